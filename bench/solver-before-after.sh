#!/usr/bin/env bash
# The solver of an earlier commit and this tree's, one after the other in the same
# run, on numbered deals 1..N (default 200), each through its own tree's solver_bench
# at that tree's default budget on every processor: the same figures, counted the
# same way (the earlier commit must have bench/solver_bench.cpp).
#   bench/solver-before-after.sh BEFORE_COMMIT [N]     N: 10 or 200, the sizes solver_bench runs
# Needs this tree built in build/ (cmake --build build --target solver_bench).
set -euo pipefail
cd "$(dirname "$0")/.."
before_commit=${1:?usage: bench/solver-before-after.sh BEFORE_COMMIT [N]}
deals=${2:-200}
[[ "$deals" == 10 || "$deals" == 200 ]] || { echo "N must be 10 or 200" >&2; exit 2; }

scratch=$(mktemp -d)
before_tree="$scratch/tree"
cleanup() {
  git worktree remove --force "$before_tree" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
git worktree add --detach "$before_tree" "$before_commit" >/dev/null
[[ -f "$before_tree/bench/solver_bench.cpp" ]] || {
  echo "$before_commit has no bench/solver_bench.cpp" >&2
  exit 2
}
cmake -S "$before_tree" -B "$before_tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$before_tree/build" --target solver_bench >/dev/null

filter="^Deals/$deals/"
echo "== before: $before_commit, deals 1..$deals"
"$before_tree/build/bin/solver_bench" --benchmark_filter="$filter" --benchmark_counters_tabular=true
echo "== after: this tree, deals 1..$deals"
build/bin/solver_bench --benchmark_filter="$filter" --benchmark_counters_tabular=true
