#!/usr/bin/env bash
# Runs Orca's game on a virtual screen with a private session bus, Orca speaking
# through speech-dispatcher's dummy output into its own debug log.
#     run_orca_test.sh GAME SCRIPT PART
# Exits 77 (skipped) only when Orca, the speech server, the buses or the virtual
# screen cannot be had here.
set -u
game=$1
script=$2
part=$3
skip() {
  echo "SKIPPED: $*"
  exit 77
}
for tool in xvfb-run dbus-run-session orca speech-dispatcher openbox wmctrl xdotool; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done
[ -x /usr/lib/speech-dispatcher-modules/sd_dummy ] || skip "speech-dispatcher's dummy output is not installed"
python=/usr/bin/python3
"$python" -c "import pyatspi, speechd" 2>/dev/null || skip "python3-pyatspi or python3-speechd is not installed"
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || skip "at-spi2-core is not installed"

# Orca, the speech server and the desktop settings keep to a home of their own.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
  XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
xvfb-run -a -s "-screen 0 1280x1024x24" \
  dbus-run-session -- "$python" -u "$script" "$game" "$home" "$part"
