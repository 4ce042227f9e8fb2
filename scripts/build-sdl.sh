#!/usr/bin/env bash
# The lean SDL2 for a release build of the desktop game: SDL2 and its ttf, image and mixer
# libraries from Debian's source packages into build-deps/prefix, which cmake -DNUBBO_LEAN_SDL=ON
# uses. SDL2 is a shared library that loads a video or sound backend (X11, Wayland, PulseAudio,
# ALSA...) only when it starts that one; Debian's links them all, some forty libraries that each
# start loaded. The add-ons are static, with only what the game reads (scripts/lib/sdl-addons.sh).
# Needs scripts/install-deps.sh first (libsdl2-dev: the headers of the backends SDL2 is built
# with); a library is built again only when its recipe changes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/debian-source.sh"
source "$root/scripts/lib/sdl-addons.sh"
deps=${NUBBO_DEPS:-$root/build-deps}
prefix=$deps/prefix
mkdir -p "$prefix/lib/pkgconfig"
install_packages dpkg-dev libfreetype-dev libpng-dev

# Debian's backends, less the sound servers it leaves out too; each loaded when first used.
sdl_options=(-DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL_RPATH=OFF -DSDL_JACK=OFF -DSDL_ESD=OFF
  -DSDL_ARTS=OFF -DSDL_NAS=OFF -DSDL_FUSIONSOUND=OFF)

# build NAME PACKAGE RECIPE OPTIONS...: configures, builds and installs one library, unless the
# recipe it was last built with is this one.
build() {
  local name=$1 pkg=$2 recipe=$3 log=$deps/build-$1.log src
  shift 3
  [ "$(cat "$deps/done-$name" 2>/dev/null)" = "$recipe" ] && return 0
  src=$(fetch_source "$pkg" "$deps/src")
  { cmake -S "$src" -B "$deps/build/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" &&
    cmake --build "$deps/build/$name" -j"$(nproc)" &&
    cmake --install "$deps/build/$name"; } >"$log" 2>&1 ||
    { echo "build-sdl: $name failed; the end of $log:" >&2; tail -30 "$log" >&2; exit 1; }
  echo "$recipe" > "$deps/done-$name"
  echo "build-sdl: $name built"
}

# add_on NAME PACKAGE VERSION REQUIRES OPTIONS...: one static add-on, built against the SDL2 above
# (and again when that changes), and its pkg-config file, which names what it needs.
add_on() {
  local name=$1 pkg=$2 version=$3 requires=$4
  shift 4
  build "$name" "$pkg" "$pkg $version $* on $(cat "$deps/done-SDL2")" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2" "$@"
  cat > "$prefix/lib/pkgconfig/$name.pc" <<PC
prefix=$prefix
Name: $name
Description: $name, built for this game
Version: $version
Requires: $requires
Cflags: -I\${prefix}/include -I\${prefix}/include/SDL2
Libs: -L\${prefix}/lib -l$name
PC
}

build SDL2 libsdl2 "libsdl2 2.26.5 ${sdl_options[*]}" "${sdl_options[@]}"
add_on SDL2_ttf libsdl2-ttf 2.20.1 "sdl2 freetype2" "${sdl_ttf_options[@]}"
add_on SDL2_image libsdl2-image 2.6.3 "sdl2 libpng" "${sdl_image_options[@]}"
add_on SDL2_mixer libsdl2-mixer 2.6.2 "sdl2" "${sdl_mixer_options[@]}"
