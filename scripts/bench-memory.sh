#!/usr/bin/env bash
# How much memory the game holds after a whole game with every window opened once:
# the screenshot tool, taking no pictures, plays it on a virtual X display of ratio 1,
# RUNS times (default 5), and the median of its resident set is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
cmake --build build --target zandrel_screenshots zandrel_sounds zandrel_help >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/kb"
for _ in $(seq "$runs"); do
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work \
        xvfb-run -a -s "-screen 0 1280x1024x24" ./build/bin/zandrel_screenshots --memory |
        awk '/^resident after a whole game/ {print $(NF - 1)}' >>"$work/kb"
done
median=$(sort -n "$work/kb" | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}')
echo "resident after a whole game with every window opened, median of $runs:" \
     "$(awk -v k="$median" 'BEGIN {printf "%.1f", k / 1024}') MB"
echo "  kB: $(tr '\n' ' ' <"$work/kb")"
