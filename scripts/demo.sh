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
# The ministry tab's second set and the owner ledger (co-owners on lines of their own).
build/Zamru/zamru-cli make "$site" ministry-set-2 owner-ledger --set 165=1 --out build/demo/ministry
# The land record with its summary and totals, the personal register record and the
# regional-bureau and prefecture tables, each in a workbook of its own.
build/Zamru/zamru-cli make "$site" land-record land-record-list --cmb1 1 --set 2=1 --out build/demo/ministry
build/Zamru/zamru-cli make "$site" personal-record bureau-tables --out build/demo/ministry
build/Zamru/zamru-cli make "$site" aichi-tables --cmb2 2 --out build/demo/ministry
# The tab "地籍" on the cadastral sample: every sheet of the cadastral workbook after the
# survey (item 150 = 1) and the Article 14 workbook.
cadastral=build/examples/cadastral-site/ZamruDAT.xlsx
build/Zamru/zamru-cli make "$cadastral" cadastral-field-sheet cadastral-data-sheet cadastral-register \
  pre-survey-ledger change-items-list district-category-table parcel-count-changes district-area-counts \
  result-confirmation inspection-record category-change-statement change-item-counts article-14 \
  --set 150=1 --set 165=1 --set 152=12 --set "160=北見沢市長　北見　太郎" --out build/demo/cadastral
# The tab その他 with the sample letter templates: letters for the first witness day,
# the consent list (its own folder: it shares the working copy name ORGCOPY.xlsx), the
# confirmation letters (every co-owner) and the rights-holder papers.
build/Zamru/zamru-cli make "$site" request-letters --witness-date 2024/10/15 \
  --template build/examples/templates/立会依頼書雛形.xlsx --out build/demo
build/Zamru/zamru-cli make "$site" consent-list --out build/demo/consent-list
build/Zamru/zamru-cli make "$site" confirmation-letters --set 3=1 \
  --template build/examples/templates/立会確認書雛形.xlsx --out build/demo
build/Zamru/zamru-cli make "$site" rights-holder-list rights-holder-survey --set 95=1 --out build/demo
# The prefecture edition (tab 県): all four documents in one workbook of their own.
build/Zamru/zamru-cli make "$site" prefecture-list transcript prefecture-land-record prefecture-confirmation --out build/demo/県 --set 55=1 --set 89=1 --set 90=1
# The その他 tab's owner correspondence: labels for the owners witnessed on one day (every
# co-owner, organisations "御中"), and the inheritance chart on the sample chart template.
build/Zamru/zamru-cli labels "$site" --out build/demo/labels --witness-date 2024/10/15 --with-co-owners --set 14=1
build/Zamru/zamru-cli chart "$site" --template build/examples/templates/相続関係説明図.xlsx --out build/demo
