#!/usr/bin/env bash
# Runs window tests on a virtual screen with openbox managing the windows, so that
# every resize goes through a real window manager and a real X server.
#     run_under_openbox.sh TESTS GTEST_FILTER
# Exits 77 (skipped) only when the virtual screen or openbox cannot be had here.
set -u
tests=$1
filter=$2
skip() {
  echo "SKIPPED: $*"
  exit 77
}
for tool in xvfb-run Xvfb openbox; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done
session=$(mktemp -d)
trap 'rm -rf "$session"' EXIT
cat >"$session/session.sh" <<'SESSION'
set -u
ready=$1/ready
openbox --startup "touch $ready" >"$1/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 100); do
  [ -e "$ready" ] && break
  sleep 0.1
done
if [ ! -e "$ready" ]; then
  echo "openbox did not start:"
  cat "$1/openbox.log"
  kill "$manager" 2>/dev/null
  exit 1
fi
QT_QPA_PLATFORM=xcb "$2" --gtest_filter="$3"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit $status
SESSION
exec xvfb-run -a -s "-screen 0 2560x1600x24" bash "$session/session.sh" "$session" "$tests" "$filter"
