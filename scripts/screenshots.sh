#!/usr/bin/env bash
# Pictures of the player list, the board in play, the statistics window and the
# help on a virtual screen of pixel ratio 2, for a person to look at: are text and
# cards sharp? The pictures land in ./build/screenshots (or the folder given).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
cmake --build build --target zandrel_screenshots zandrel_sounds
QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 2560x2048x24" ./build/bin/zandrel_screenshots "$out"
