#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target nubbo
exec ./build/nubbo "$@"
