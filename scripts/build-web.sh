#!/usr/bin/env bash
# Builds the game for the browser into build-web/ (index.html, nubbo.js, nubbo.wasm, nubbo.data).
# Everything comes from the system: emscripten from its package, and the libraries (SDL2 and its
# ttf/image/mixer, freetype, libpng, zlib, Box2D, SQLite, nlohmann-json) from the source packages,
# built once into build-web/deps/prefix. Safe to run again: each library is skipped once built.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/debian-source.sh"
source "$root/scripts/lib/sdl-addons.sh"
out=${NUBBO_WEB_BUILD:-$root/build-web}  # where everything goes; kept between runs
deps=$out/deps
prefix=$deps/prefix
jobs=${JOBS:-$(nproc)}  # JOBS=N to share the machine
# Debian's emcc finds its node modules only there.
export NODE_PATH=/usr/share/nodejs
# A cache of our own: the system's copy is read-only for a normal user.
export EM_CACHE=$deps/emcache

# ---- the tools --------------------------------------------------------------------------
packages=(emscripten chromium dpkg-dev build-essential tcl cmake pkg-config python3 fonttools
  fonts-dejavu-core fonts-wqy-microhei vorbis-tools)
install_packages "${packages[@]}"

# Everything built with another emscripten is built again.
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
if [ "$(cat "$deps/emscripten-version" 2>/dev/null)" != "$emscripten_version" ]; then
  rm -rf "$deps/build" "$prefix" "$EM_CACHE" "$out/game" "$deps"/done-*
  mkdir -p "$deps"
  echo "$emscripten_version" > "$deps/emscripten-version"
fi
mkdir -p "$deps/src" "$prefix/include" "$prefix/lib" "$EM_CACHE"
# Seed our cache with the system's prebuilt runtime libraries, once.
[ -d "$EM_CACHE/sysroot" ] || cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"

# ---- the libraries ----------------------------------------------------------------------
fetch() { fetch_source "$1" "$deps/src" || exit 1; }
built() { [ -f "$deps/done-$1" ]; }
mark() { touch "$deps/done-$1"; echo "build-web: $1 built"; }
cflags="-O2"

# Writes a pkg-config file where the library's own build leaves none: pc NAME VERSION LIBS [REQUIRES].
pc() {
  cat > "$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
Name: $1
Description: $1 for the web
Version: $2
Requires: ${4:-}
Cflags: -I\${prefix}/include -I\${prefix}/include/SDL2
Libs: -L\${prefix}/lib $3
EOF
}
mkdir -p "$prefix/lib/pkgconfig"

# Configures, builds and installs a CMake project into the prefix.
cmake_dep() {
  local name=$1 src=$2 log=$deps/build-$1.log
  shift 2
  { emcmake cmake -S "$src" -B "$deps/build/$name" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build "$deps/build/$name" -j"$jobs" &&
    cmake --install "$deps/build/$name"; } >"$log" 2>&1 ||
    { echo "build-web: $name failed; the end of $log:" >&2; tail -30 "$log" >&2; exit 1; }
}

# zlib's own CMake file fails under emcmake: its few sources are compiled directly.
if ! built zlib; then
  src=$(fetch zlib)
  rm -rf "$deps/build/zlib" && mkdir -p "$deps/build/zlib"
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
    emcc $cflags -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$src/$f.c" -o "$deps/build/zlib/$f.o"
  done
  emar rcs "$prefix/lib/libz.a" "$deps/build/zlib"/*.o
  cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
  pc zlib 1.2.13 -lz
  mark zlib
fi

# libpng with its prebuilt configuration header, likewise.
if ! built libpng; then
  src=$(fetch libpng1.6)
  rm -rf "$deps/build/libpng" && mkdir -p "$deps/build/libpng"
  cp "$src/scripts/pnglibconf.h.prebuilt" "$deps/build/libpng/pnglibconf.h"
  for f in png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans pngwio pngwrite pngwtran pngwutil; do
    emcc $cflags -I"$deps/build/libpng" -I"$prefix/include" -c "$src/$f.c" -o "$deps/build/libpng/$f.o"
  done
  emar rcs "$prefix/lib/libpng16.a" "$deps/build/libpng"/*.o
  cp "$prefix/lib/libpng16.a" "$prefix/lib/libpng.a"
  cp "$src/png.h" "$src/pngconf.h" "$deps/build/libpng/pnglibconf.h" "$prefix/include/"
  pc libpng 1.6.39 -lpng16 zlib
  mark libpng
fi

# SQLite's source tree makes its one-file amalgamation with host tools; that file is compiled.
# No threads on the web, and no dynamic extensions.
if ! built sqlite; then
  src=$(fetch sqlite3)
  mkdir -p "$deps/build/sqlite-host"
  (cd "$deps/build/sqlite-host" && [ -f sqlite3.c ] ||
    { "$src/configure" >/dev/null && make -j"$jobs" sqlite3.c >/dev/null; })
  emcc $cflags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$deps/build/sqlite-host/sqlite3.c" \
    -o "$deps/build/sqlite-host/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$deps/build/sqlite-host/sqlite3.o"
  cp "$deps/build/sqlite-host/sqlite3.h" "$prefix/include/"
  pc sqlite3 3.40.1 -lsqlite3
  mark sqlite
fi

# With the zlib above: without one, freetype compiles in a copy of its own.
if ! built freetype; then
  src=$(fetch freetype)
  cmake_dep freetype "$src" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  mark freetype
fi

if ! built box2d; then
  src=$(fetch box2d)
  cmake_dep box2d "$src" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  mark box2d
fi

if ! built json; then
  src=$(fetch nlohmann-json3)
  cmake_dep json "$src" -DJSON_BuildTests=OFF
  mark json
fi

# SDL2 without threads: the browser's main loop drives the game.
if ! built sdl2; then
  src=$(fetch libsdl2)
  cmake_dep sdl2 "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL_PTHREADS=OFF
  mark sdl2
fi

sdl2_dir=-DSDL2_DIR="$prefix/lib/cmake/SDL2"
if ! built sdl2_ttf; then
  src=$(fetch libsdl2-ttf)
  cmake_dep sdl2_ttf "$src" "$sdl2_dir" "${sdl_ttf_options[@]}"
  pc SDL2_ttf 2.20.1 -lSDL2_ttf "sdl2 freetype2"
  mark sdl2_ttf
fi

if ! built sdl2_image; then
  src=$(fetch libsdl2-image)
  # PNG alone: every other format would come into the download, as the game loads by name.
  cmake_dep sdl2_image "$src" "$sdl2_dir" "${sdl_image_options[@]}" -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  pc SDL2_image 2.6.3 -lSDL2_image "sdl2 libpng"
  mark sdl2_image
fi

if ! built sdl2_mixer; then
  src=$(fetch libsdl2-mixer)
  cmake_dep sdl2_mixer "$src" "$sdl2_dir" "${sdl_mixer_options[@]}"
  pc SDL2_mixer 2.6.2 -lSDL2_mixer sdl2
  mark sdl2_mixer
fi

echo "build-web: libraries ready in $prefix"

# ---- the sounds -------------------------------------------------------------------------
# The desktop build synthesises them as WAV (3.7 MB); the same tool runs here on the host, and
# the set goes out as Ogg Vorbis at 24 kHz, 130 KB gzipped: a phone's speaker loses little.
sounds=$out/sounds
if [ ! -f "$sounds.stamp" ] || [ "$root/tools/make_sounds.cpp" -nt "$sounds.stamp" ]; then
  rm -rf "$sounds" "$deps/build/sounds-wav" && mkdir -p "$sounds" "$deps/build"
  g++ -std=c++20 -O2 "$root/tools/make_sounds.cpp" -o "$deps/build/make_sounds"
  "$deps/build/make_sounds" "$deps/build/sounds-wav"
  for wav in "$deps/build/sounds-wav"/*.wav; do
    oggenc --quiet --quality 0 --resample 24000 -o "$sounds/$(basename "$wav" .wav).ogg" "$wav"
  done
  touch "$sounds.stamp"
  echo "build-web: sounds made"
fi

# ---- the game ---------------------------------------------------------------------------
# Only the prefix's libraries: the host's must never be picked up.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:$prefix/share/pkgconfig
unset PKG_CONFIG_PATH
emcmake cmake -S "$root" -B "$out/game" -DCMAKE_BUILD_TYPE=MinSizeRel -DNUBBO_TESTS=OFF -DNUBBO_BENCHMARKS=OFF \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DNUBBO_WEB_OUT="$out" \
  -DNUBBO_WEB_SOUNDS="$sounds" >"$out/game-configure.log" 2>&1 ||
  { tail -30 "$out/game-configure.log"; exit 1; }
cmake --build "$out/game" -j"$jobs"
echo "build-web: the page is $out/index.html (serve it with scripts/play-web.sh)"
du -cbh "$out"/{index.html,nubbo.js,nubbo.wasm,nubbo.data}.gz | tail -1 | sed 's/^/build-web: first download, gzipped: /'
