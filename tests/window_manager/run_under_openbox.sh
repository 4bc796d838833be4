#!/usr/bin/env bash
# Starts a virtual X display with openbox managing it, then runs in it the window
# test program given. Where Xvfb or openbox is missing the test is skipped (77).
# usage: run_under_openbox.sh WINDOW_MANAGER_TEST_PROGRAM
set -uo pipefail
tests=$1

for tool in xvfb-run openbox xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chmod 700 "$home"

# Openbox with its shipped settings, not a developer's own.
HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home \
    xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" bash -c '
    openbox >"$HOME/openbox.log" 2>&1 &
    manager=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    if ! xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; then
        echo "openbox did not start:"; cat "$HOME/openbox.log"; exit 1
    fi
    QT_QPA_PLATFORM=xcb "$0"
    status=$?
    kill "$manager"
    exit $status' "$tests"
