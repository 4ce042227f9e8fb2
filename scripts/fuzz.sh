#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60), starting from the shipped corpus in
# fuzz/corpus/<target>. Builds them with clang in build-fuzz. Prints the inputs tried per target;
# a crash stops the script with the failing input left in build-fuzz/crashes/<target> and copied
# into fuzz/corpus/<target>, so that it stays in the corpus once mended.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(level_json stored_records progress_load input_script hint_json language_table)

./scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNUBBO_FUZZ=ON -DNUBBO_TESTS=OFF -DNUBBO_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/%/_fuzz}"

for target in "${targets[@]}"; do
  # Inputs found along the way go to a working copy, not into the shipped corpus.
  work=build-fuzz/corpus/$target crashes=build-fuzz/crashes/$target
  mkdir -p "$work" "$crashes"
  log=build-fuzz/$target.log
  # Leaks are the sanitizer suite's business; here only crashes and wrong answers count.
  if ! ASAN_OPTIONS=detect_leaks=0 "build-fuzz/${target}_fuzz" -detect_leaks=0 -max_total_time="$seconds" -print_final_stats=1 \
       -max_len=65536 -timeout=10 -artifact_prefix="$crashes/" "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -40 "$log"
    cp "$crashes"/* "fuzz/corpus/$target/" 2>/dev/null || true
    echo "fuzz: $target FAILED (input in $crashes, copied into fuzz/corpus/$target)"
    exit 1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  echo "fuzz: $target ${seconds}s, $runs inputs, no crash"
done
