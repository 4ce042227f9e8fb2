#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its tools need, SDL2 and its ttf, image
# and mixer libraries among them. Safe to run again. A release build may use the lean SDL2 of
# scripts/build-sdl.sh instead (cmake -DNUBBO_LEAN_SDL=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/debian-source.sh"

packages=(
  build-essential cmake pkg-config git dpkg-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev uuid-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-dejavu-core fonts-wqy-microhei
  xvfb xauth libgl1-mesa-dri
  imagemagick  # tools/contact_sheet.sh
  clang libclang-rt-14-dev  # scripts/fuzz.sh: libFuzzer and the sanitizer runtimes
  clang-format clang-tidy  # scripts/lint.sh
)

install_packages "${packages[@]}"
