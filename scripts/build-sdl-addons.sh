#!/usr/bin/env bash
# Builds SDL2's ttf, image and mixer libraries for the desktop from Debian's source packages, with
# only what the game reads (scripts/lib/sdl-addons.sh), as static libraries in
# build-deps/prefix, where CMake looks first. Run by install-deps.sh; a library is built again
# only when its options change.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/debian-source.sh"
source "$root/scripts/lib/sdl-addons.sh"
deps=${NUBBO_DEPS:-$root/build-deps}
prefix=$deps/prefix
mkdir -p "$prefix/lib/pkgconfig"

# build NAME PACKAGE VERSION REQUIRES OPTIONS...: configures, builds and installs one library,
# then writes its pkg-config file, which names what the static library needs.
build() {
  local name=$1 pkg=$2 version=$3 requires=$4 log=$deps/build-$1.log src
  shift 4
  local recipe="$pkg $version $*"
  [ "$(cat "$deps/done-$name" 2>/dev/null)" = "$recipe" ] && return 0
  src=$(fetch_source "$pkg" "$deps/src")
  { cmake -S "$src" -B "$deps/build/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON "$@" &&
    cmake --build "$deps/build/$name" -j"$(nproc)" &&
    cmake --install "$deps/build/$name"; } >"$log" 2>&1 ||
    { echo "build-sdl-addons: $name failed; the end of $log:" >&2; tail -30 "$log" >&2; exit 1; }
  cat > "$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
Name: $name
Description: $name, built for this game
Version: $version
Requires: $requires
Cflags: -I\${prefix}/include -I\${prefix}/include/SDL2
Libs: -L\${prefix}/lib -l$name
PC
  echo "$recipe" > "$deps/done-$name"
  echo "build-sdl-addons: $name built"
}

build SDL2_ttf libsdl2-ttf 2.20.1 "sdl2 freetype2" "${sdl_ttf_options[@]}"
build SDL2_image libsdl2-image 2.6.3 "sdl2 libpng" "${sdl_image_options[@]}"
build SDL2_mixer libsdl2-mixer 2.6.2 "sdl2" "${sdl_mixer_options[@]}"
