#!/usr/bin/env bash
# Starts a headless Wayland compositor with no X anywhere, then runs in it the
# window test program given and the game itself, which must come up natively.
# usage: run_under_weston.sh WAYLAND_TEST_PROGRAM GAME_PROGRAM
set -uo pipefail
tests=$1
game=$2

if ! command -v weston >/dev/null; then
    echo "weston is not installed: scripts/setup.sh installs it"
    exit 1
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
home=$(mktemp -d)
trap 'kill "$compositor" 2>/dev/null; wait 2>/dev/null; rm -rf "$runtime" "$home"' EXIT

export XDG_RUNTIME_DIR=$runtime
unset DISPLAY QT_QPA_PLATFORM
socket=zandrel-test
weston --backend=headless-backend.so --socket=$socket --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
    echo "the compositor did not start:"
    cat "$runtime/weston.log"
    exit 1
fi
export WAYLAND_DISPLAY=$socket

LSAN_OPTIONS="suppressions=$(dirname "$0")/qt_wayland_leaks.supp" \
    QT_QPA_PLATFORM=wayland "$tests" || exit 1

# The game itself, as a player starts it on such a desktop: it must take the
# compositor natively and still be running, its first window up, seconds later.
HOME=$home "$game" >"$home/game.log" 2>&1 &
player=$!
sleep 5
if ! kill -0 "$player" 2>/dev/null; then
    echo "the game ended under Wayland:"
    cat "$home/game.log"
    exit 1
fi
kill "$player"
if grep -q "platform plugin" "$home/game.log"; then
    cat "$home/game.log"
    exit 1
fi
echo "the game runs natively under a Wayland compositor"
