#!/usr/bin/env bash
# Pictures of the player list, the board in play, the statistics window and the
# help on a virtual screen of pixel ratio 2 (or QT_SCALE_FACTOR), for a person to
# look at: are text and cards sharp? The pictures land in ./build/screenshots (or
# the folder given). Given a screen size too (WIDTHxHEIGHT), they are taken on a
# screen of that size with openbox framing the windows, as on a real desktop.
# usage: screenshots.sh [FOLDER [WIDTHxHEIGHT]]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
cmake --build build --target zandrel_screenshots zandrel_sounds
export QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-2}
if [ $# -ge 2 ]; then
    ZANDREL_VIRTUAL_SCREEN=$2 bash tests/window_manager/run_under_openbox.sh \
        ./build/bin/zandrel_screenshots "$out"
else
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 2560x2048x24" \
        ./build/bin/zandrel_screenshots "$out"
fi
