#!/usr/bin/env bash
# Builds the whole project and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in ./build-sanitized and runs the whole suite there.
# Any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh

start=$(date +%s)
cmake -S . -B build-sanitized -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDREL_SANITIZE=ON >/dev/null
cmake --build build-sanitized
built=$(date +%s)

# Nothing is suppressed: a leak or a fault reported from Qt's own code would
# fail the run like one of ours.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitized --output-on-failure -j2
done_at=$(date +%s)
echo "sanitized suite: build $((built - start)) s, tests $((done_at - built)) s"
