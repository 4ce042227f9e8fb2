#!/usr/bin/env bash
# Sets up, builds and runs every test. Screen tests get a virtual display when none is there.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
run_tests() { ctest --test-dir build --output-on-failure -j"$(nproc)"; }
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f run_tests); run_tests"
else
  run_tests
fi
