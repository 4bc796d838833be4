#!/usr/bin/env bash
# Runs the screen reader's game on a virtual screen with a private session bus, on
# which the accessibility bus starts when the game and the reader first ask for it.
#     run_screen_reader_test.sh GAME SCRIPT
# Exits 77 (skipped) only when the buses or the virtual screen cannot be had here.
set -u
game=$1
script=$2
skip() {
  echo "SKIPPED: $*"
  exit 77
}
for tool in xvfb-run dbus-run-session; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done
# The system's own Python, which has the accessibility bindings.
python=/usr/bin/python3
"$python" -c "import pyatspi" 2>/dev/null || skip "python3-pyatspi is not installed"
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || skip "at-spi2-core is not installed"
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- "$python" -u "$script" "$game"
