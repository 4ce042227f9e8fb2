#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every source file of a configured build
# folder, in parallel, and fails on any finding. BUILD names the folder (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
[ -f "$BUILD/compile_commands.json" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
run-clang-tidy -p "$BUILD" -j"$(nproc)" -quiet "$PWD/(src|tests|bench|tools|fuzz)/" >"$BUILD/lint.log" 2>&1 ||
  { grep -E "(warning|error):" "$BUILD/lint.log" | sort -u >&2; echo "lint: clang-tidy found the above" >&2; exit 1; }
echo "lint: clang-tidy found nothing"
