#!/usr/bin/env bash
# The roster kill test in its long form: a child rewriting the roster is killed
# KILLS times (default 1,000) at random moments, and after each kill the roster
# must be whole, every player there once with an old or a new value.
#   scripts/kill-test-long.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target players_tests
TIMEFORMAT='kill test: %R s'
time ZANDREL_ROSTER_KILLS="${1:-1000}" ./build/bin/players_tests --gtest_filter='RosterCrashTest.*'
