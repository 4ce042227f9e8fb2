#!/usr/bin/env bash
# Checks every source file against .clang-format, then runs clang-tidy (the checks of
# .clang-tidy) over every source file of a configured build folder, in parallel, and fails on
# any finding. BUILD names the folder (default build/).
set -euo pipefail
cd "$(dirname "$0")/.."
# The layout of .clang-format, in every source file.
git ls-files src tests bench fuzz tools | grep -E '\.(h|cpp)$' | xargs clang-format --dry-run -Werror ||
  { echo "lint: clang-format would change the lines above" >&2; exit 1; }
BUILD=${BUILD:-build}
[ -f "$BUILD/compile_commands.json" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
run-clang-tidy -p "$BUILD" -j"$(nproc)" -quiet "$PWD/(src|tests|bench|tools|fuzz)/" >"$BUILD/lint.log" 2>&1 ||
  { grep -E "(warning|error):" "$BUILD/lint.log" | sort -u >&2; echo "lint: clang-tidy found the above" >&2; exit 1; }
echo "lint: clang-tidy found nothing"
