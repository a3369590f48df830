#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job on the bundled sample site.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
site=build/examples/site/ZamruDAT.xlsx
build/Zamru/zamru-cli load "$site"
build/Zamru/zamru-cli make "$site" land-survey --out build/demo
build/Zamru/zamru-cli make "$site" land-survey witness-list building-table building-list --out build/demo/common \
  --set 80=立会人名簿 --set 84=1 --municipality 北見沢市
# The ministry tab's survey list and confirmation sheet share one working copy of the same
# name as the common batch's, so they go to a folder of their own.
build/Zamru/zamru-cli make "$site" survey-list boundary-confirmation --out build/demo/ministry
build/Zamru/zamru-cli make "$site" witness-roll --municipality 北見沢市 --out build/demo/ministry
