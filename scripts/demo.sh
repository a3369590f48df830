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
# The その他 tab's owner correspondence: labels for the owners witnessed on one day (every
# co-owner, organisations "御中"), and the inheritance chart on the sample chart template.
build/Zamru/zamru-cli labels "$site" --out build/demo/labels --witness-date 2024/10/15 --with-co-owners --set 14=1
build/Zamru/zamru-cli chart "$site" --template build/examples/templates/相続関係説明図.xlsx --out build/demo
