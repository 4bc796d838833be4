#!/usr/bin/env bash
# How soon a returning player sees a still, dealt board: one who presses a key at the
# title and Enter at the player list, against one who lets the title run and presses
# Enter at the list, as every player did before the title could be skipped. Both start
# with a fresh data folder holding a roster of one, on one virtual X display with no
# window manager and no sound device, alternating, RUNS times each (default 5); the
# medians and their ratio are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
cmake --build build --target zandrel_returning_player >/dev/null

work=$(mktemp -d)
trap 'kill "$xserver" 2>/dev/null; rm -rf "$work"' EXIT
display=:$((200 + RANDOM % 200))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work

start() {
    local data
    data=$(mktemp -d "$work/data.XXXXXX")
    ./build/bin/zandrel_returning_player "$1" "$data" 2>/dev/null
    rm -rf "$data"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

: >"$work/full.ms"
: >"$work/quick.ms"
for _ in $(seq "$runs"); do
    start full >>"$work/full.ms"
    start quick >>"$work/quick.ms"
done
full=$(median <"$work/full.ms")
quick=$(median <"$work/quick.ms")
echo "still, dealt board, median of $runs: key at the title $quick ms, title watched $full ms," \
     "ratio $(awk -v q="$quick" -v f="$full" 'BEGIN {printf "%.2f", q / f}')"
echo "  key at the title: $(tr '\n' ' ' <"$work/quick.ms")"
echo "  title watched:    $(tr '\n' ' ' <"$work/full.ms")"
