#!/usr/bin/env bash
# How often each thread of the game wakes while the player does nothing, per phase: a board
# just dealt, the timer running, paused, minimised. The game runs on a virtual X display
# under a real window manager, with no sound server to be found, or with a private one on a
# null sink when --sound-server is given. SECONDS per phase, default 60.
#     bench-wakeups.sh [--sound-server] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
server=no
if [ "${1:-}" = "--sound-server" ]; then
    server=yes
    shift
fi
seconds=${1:-60}
cmake --build build --target zandrel_wakeups zandrel_sounds >/dev/null

work=$(mktemp -d)
sound=
trap 'kill $sound "$manager" "$xserver" 2>/dev/null; rm -rf "$work"' EXIT
display=:$((200 + RANDOM % 200))
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xserver=$!
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
export DISPLAY=$display
openbox >/dev/null 2>&1 &
manager=$!
sleep 1
mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
if [ "$server" = yes ]; then
    HOME=$work/home XDG_RUNTIME_DIR=$work/runtime pulseaudio -n -F /dev/null --daemonize=no \
        --system=false --exit-idle-time=-1 --use-pid-file=false --log-target=stderr \
        --load="module-null-sink sink_name=bench" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$work/runtime/pulse/native" \
        2>"$work/pulse.log" &
    sound=$!
    for _ in $(seq 50); do
        [ -S "$work/runtime/pulse/native" ] && break
        sleep 0.1
    done
fi
HOME=$work/home XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
    ./build/bin/zandrel_wakeups "$seconds"
