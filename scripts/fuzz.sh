#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in ./build-fuzz and runs each in turn
# for SECONDS seconds (default 60), then prints its executions and corpus size.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     targets: record_cipher roster_file ...
# Each target starts from its committed seeds (fuzz/corpus/<target>/, never
# written to) and from what earlier runs here found (build-fuzz/corpus/<target>/).
# An input that breaks a reader is kept in build-fuzz/artifacts/<target>/ and
# fails the run; copy it into fuzz/corpus/<target>/ once the fault is fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

seconds=${1:-60}
shift || true
if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in fuzz/targets/*.cpp; do
    targets+=("$(basename "$source" .cpp)")
  done
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDREL_FUZZ=ON \
  -DBUILD_TESTING=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=0
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  artifacts=build-fuzz/artifacts/$target/
  log=build-fuzz/fuzz_$target.log
  mkdir -p "$corpus" "$artifacts"
  status=0
  "build-fuzz/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" "fuzz/corpus/$target" \
    >"$log" 2>&1 || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  inputs=$(find "$corpus" "fuzz/corpus/$target" -type f | wc -l)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "fuzz $target: FAILED after ${executions:-?} executions (exit $status); log $log"
    grep -E 'ERROR|invariant broken|runtime error|SUMMARY' "$log" | head -20 || true
  else
    echo "fuzz $target: ${executions:-?} executions in ${seconds} s, corpus ${inputs} inputs, ${coverage:-cov: ?}"
  fi
done
exit "$failed"
