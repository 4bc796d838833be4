#!/usr/bin/env bash
# Starts a virtual X display with openbox managing it, then runs in it the window
# test program given, with the arguments that follow it. Where Xvfb or openbox is
# missing the test is skipped (77). The screen is 1600x1200 unless
# ZANDREL_VIRTUAL_SCREEN gives another size (WIDTHxHEIGHT).
# usage: run_under_openbox.sh WINDOW_MANAGER_TEST_PROGRAM [ARGUMENT...]
set -uo pipefail
tests=$1
shift

for tool in Xvfb openbox xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done

home=$(mktemp -d)
chmod 700 "$home"
server=
manager=
trap 'kill $manager $server 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT

# The server picks a free display itself, so that runs side by side never share one.
screen=${ZANDREL_VIRTUAL_SCREEN:-1600x1200}
if [[ ! $screen =~ ^[0-9]+x[0-9]+$ ]]; then
    echo "ZANDREL_VIRTUAL_SCREEN is not WIDTHxHEIGHT: $screen"
    exit 1
fi
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$home/display" \
    >"$home/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 100); do
    [ -s "$home/display" ] && break
    sleep 0.1
done
if [ ! -s "$home/display" ]; then
    echo "Xvfb did not start:"
    cat "$home/xvfb.log"
    exit 1
fi
export DISPLAY=:$(head -n1 "$home/display")

# Openbox with its shipped settings, not a developer's own.
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home
openbox >"$home/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; then
    echo "openbox did not start:"
    cat "$home/openbox.log"
    exit 1
fi

LSAN_OPTIONS="suppressions=$(dirname "$0")/qt_xcb_leaks.supp" QT_QPA_PLATFORM=xcb "$tests" "$@"
