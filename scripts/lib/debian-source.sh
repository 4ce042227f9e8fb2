# Sourced by the scripts that install Debian's packages and build libraries from its source
# packages.

# Adds the source lists apt-get source needs (the main suite only, not its security updates).
# Succeeds when it added them, so that the caller knows to run apt-get update.
add_debian_source_list() {
  local list=/etc/apt/sources.list.d/debian-src-web.sources as_root=()
  [ -f "$list" ] && return 1
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  "${as_root[@]}" tee "$list" >/dev/null <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
}

# fetch_source PACKAGE FOLDER: unpacks the source package (patches applied) into FOLDER/PACKAGE,
# once, and prints that folder. Its log is FOLDER/fetch-PACKAGE.log. The first adds the source
# lists that apt-get source needs.
fetch_source() {
  local pkg=$1 into=$2 log=$2/fetch-$1.log as_root=()
  if [ ! -d "$into/$pkg" ]; then
    mkdir -p "$into"
    [ "$(id -u)" -ne 0 ] && as_root=(sudo)
    if add_debian_source_list; then "${as_root[@]}" apt-get update -q >"$log" 2>&1; fi
    (cd "$into" && rm -rf "tmp-$pkg" && mkdir "tmp-$pkg" && cd "tmp-$pkg" &&
      apt-get source -q --download-only "$pkg" >>"$log" 2>&1 &&
      dpkg-source -q -x --no-check ./*.dsc unpacked >>"$log" 2>&1 &&
      mv unpacked "$into/$pkg" && cd .. && rm -rf "tmp-$pkg") ||
      { echo "could not get the source of $pkg:" >&2; tail -5 "$log" >&2; return 1; }
  fi
  echo "$into/$pkg"
}

# install_packages PACKAGE...: installs those not installed yet.
install_packages() {
  local missing=() as_root=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "$(basename "$0"): every package is installed"
    return 0
  fi
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}
