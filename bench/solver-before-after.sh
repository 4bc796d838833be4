#!/usr/bin/env bash
# The solver of an earlier commit and this tree's, one after the other in the same
# run, on numbered deals 1..N (default 200): the earlier one through a small driver
# built against that commit's core (its budget two seconds of one thread), this one
# through solver_bench at Analyse Deal's budget on every processor.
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
cmake -S "$before_tree" -B "$before_tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$before_tree/build" --target zandrel_core >/dev/null

cat >"$scratch/before.cpp" <<'CPP'
#include <cstdio>
#include <cstdlib>
#include "board/deal.h"
#include "rules/solver.h"
int main(int, char** argv) {
    const unsigned deals = static_cast<unsigned>(std::atoi(argv[1]));
    double total = 0;
    for (unsigned number = 1; number <= deals; ++number) {
        zandrel::Board board;
        zandrel::DealNumberedBoard(board, number);
        const auto result = zandrel::SolveBoard(board, zandrel::GameTally{}, {});
        total += result.bestScore;
        std::printf("deal %u best %d proven %s won %s positions %llu\n", number, result.bestScore,
                    result.exact ? "yes" : "no", result.won ? "yes" : "no",
                    static_cast<unsigned long long>(result.positions));
    }
    std::printf("mean best: %.0f\n", total / deals);
}
CPP
g++ -std=c++20 -O2 -I"$before_tree/src" "$scratch/before.cpp" \
  "$before_tree/build/src/libzandrel_core.a" -o "$scratch/before"

echo "== before: $before_commit, deals 1..$deals"
start=$(date +%s.%N)
"$scratch/before" "$deals" | tee "$scratch/before.txt" | tail -1
end=$(date +%s.%N)
awk -v deals="$deals" -v seconds="$(echo "$end - $start" | bc)" \
  '/^deal/ { proven += ($6 == "yes") } END {
     printf "proven: %.3f  s_per_deal: %.2f\n", proven / deals, seconds / deals }' \
  "$scratch/before.txt"

echo "== after: this tree, deals 1..$deals"
build/bin/solver_bench --benchmark_filter="^Deals/$deals/" --benchmark_counters_tabular=true
