#!/usr/bin/env bash
# Refreshes the README pictures of the windows (docs/*.png): the main window and the
# system dialog, Kovur, ZamruUTIL, "ファイル処理", "土地調査表詳細設定", "立会名簿詳細設定",
# "詳細設定（国交省）", the detail dialogs of the tab 県, "地籍詳細設定", "権利者調書詳細設定" and the
# owner dialogs. Builds the sample
# site and the renderers, then runs
# them on a virtual X display so that the windows are drawn as on a desktop, with the
# installed IPA fonts.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
cmake -S . -B "$BUILD" -G Ninja >/dev/null
cmake --build "$BUILD" --target zamru-sample-site shell_screenshots window_pictures -j2
for renderer in shell/shell_screenshots exchange_gui/window_pictures; do
  xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/tests/$renderer" docs
done
ls -l docs/*.png
