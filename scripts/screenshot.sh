#!/usr/bin/env bash
# Refreshes the README pictures of the main window and the system dialog (docs/*.png):
# builds the sample site and the renderer, then runs it on a virtual X display so that
# the window is drawn as on a desktop, with the installed IPA fonts.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
cmake -S . -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" --target zamru-sample-site shell_screenshots -j2
xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/tests/shell/shell_screenshots" docs
ls -l docs/*.png
