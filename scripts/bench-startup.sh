#!/usr/bin/env bash
# How soon the game's main window can be seen, against a bare Qt main window built
# beside it, and how much memory each holds three seconds after start. Both run on
# one virtual X display with no window manager, alternating, RUNS times each
# (default 7); the medians and their ratio are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
cmake --build build --target zandrel zandrel_bare_window zandrel_map_watch >/dev/null

work=$(mktemp -d)
trap 'kill "$xserver" 2>/dev/null; rm -rf "$work"' EXIT
display=:$((200 + RANDOM % 200))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb

# The game starts as a returning player does: a roster of one, the first start's
# offers already made. No sound server: both programs start alike.
home=$work/home
mkdir -p "$home"
game_start() {
    HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$work ./build/bin/zandrel_map_watch "$@"
}
# A first run makes the data folder; it is not counted.
game_start Zandrel ./build/bin/zandrel >/dev/null || true

resident_after_three_seconds() {
    HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$work "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep 3
    awk '/^VmRSS/ {print $2}' "/proc/$pid/status"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

: >"$work/game.ms"
: >"$work/bare.ms"
for _ in $(seq "$runs"); do
    game_start Zandrel ./build/bin/zandrel >>"$work/game.ms"
    game_start "Bare Qt Window" ./build/bin/zandrel_bare_window >>"$work/bare.ms"
done
game=$(median <"$work/game.ms")
bare=$(median <"$work/bare.ms")
echo "main window viewable, median of $runs: Zandrel $game ms, bare Qt window $bare ms," \
     "ratio $(awk -v g="$game" -v b="$bare" 'BEGIN {printf "%.2f", g / b}')"
echo "  Zandrel: $(tr '\n' ' ' <"$work/game.ms")"
echo "  bare:    $(tr '\n' ' ' <"$work/bare.ms")"

: >"$work/game.kb"
: >"$work/bare.kb"
for _ in $(seq 3); do
    resident_after_three_seconds ./build/bin/zandrel >>"$work/game.kb"
    resident_after_three_seconds ./build/bin/zandrel_bare_window >>"$work/bare.kb"
done
megabytes() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
echo "resident 3 s after start, median of 3: Zandrel $(megabytes "$(median <"$work/game.kb")") MB," \
     "bare Qt window $(megabytes "$(median <"$work/bare.kb")") MB"
