#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its tools need, then builds SDL2 and its
# ttf, image and mixer libraries from their source packages (scripts/build-sdl.sh). Safe to run
# again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/debian-source.sh"

packages=(
  build-essential cmake pkg-config git dpkg-dev
  libsdl2-dev libfreetype-dev libpng-dev  # libsdl2-dev: the headers of the backends SDL2 is built with
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev uuid-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-dejavu-core fonts-wqy-microhei
  xvfb xauth libgl1-mesa-dri
  clang libclang-rt-14-dev  # scripts/fuzz.sh: libFuzzer and the sanitizer runtimes
)

install_packages "${packages[@]}"
"$root/scripts/build-sdl.sh"
