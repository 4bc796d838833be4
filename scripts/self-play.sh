#!/usr/bin/env bash
# Plays many whole games with the simulator (default 100,000 from seed 1), which
# checks the board and the tally after every play and stops at the first broken
# invariant. Prints the simulator's figures, the wall-clock time and the
# processor time (on a busy machine the two differ a lot).
#   scripts/self-play.sh [GAMES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

games=${1:-100000}
seed=${2:-1}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target zandrel-sim

TIMEFORMAT='wall time: %R s, processor time: %U s user + %S s system'
time ./build/bin/zandrel-sim --seed "$seed" --games "$games"
