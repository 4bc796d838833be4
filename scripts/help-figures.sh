#!/usr/bin/env bash
# Measures the figures the help pages give with the developer tools of a build, keeps
# them in help/figures.txt with the command that made each, and writes them into the
# pages of every language.
#     scripts/help-figures.sh [BUILD_DIR] [OUTPUT_DIR]
# BUILD_DIR defaults to build. The tools' outputs are kept in OUTPUT_DIR (default
# BUILD_DIR/help-figures): one found there is read instead of measured again, so a
# measurement broken off goes on where it stopped. Empty that folder to measure afresh,
# as after any change to the solver; the whole takes about half an hour on 15 processors.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
outputs=${2:-$build/help-figures}
cmake --build "$build" --target zandrel-deal-odds zandrel-solve
python3 scripts/help_figures.py measure "$build/bin" "$outputs"
python3 scripts/help_figures.py apply
python3 scripts/help_figures.py check
