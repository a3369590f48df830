#!/usr/bin/env bash
# Lays out an update server folder for kovur from a program folder: the program and the
# three workbooks under their server names, Ver.TXT with the version, and SHA256SUMS with
# the SHA-256 of every file, which kovur checks before it installs anything.
#   bash examples/update-server/publish.sh PROGRAM_FOLDER OUT_FOLDER VERSION
# e.g. bash examples/update-server/publish.sh build/Zamru /srv/www/Zamru 2.16
set -euo pipefail
if (($# != 3)); then
  echo "usage: $0 PROGRAM_FOLDER OUT_FOLDER VERSION" >&2
  exit 2
fi
program=$1 out=$2 version=$3
mkdir -p "$out"
install -m 0644 "$program/zamru" "$out/Zamru"
# The workbooks go out only when the program folder has them (the box "歩掛マスタ・雛形書式
# ファイルを上書きする。" asks for all three).
for pair in "18地籍歩掛.xlsx:BEX.xlsx" "見積書式T1.xlsx:T1.xlsx" "見積書式Y.xlsx:Y.xlsx"; do
  local_name=${pair%%:*} server_name=${pair##*:}
  if [ -f "$program/$local_name" ]; then install -m 0644 "$program/$local_name" "$out/$server_name"; fi
done
printf '%s\r\n' "$version" >"$out/Ver.TXT"
# Last, once every file is in place. The old list goes first: the shell lists the folder
# before it creates the new one, so the list never names itself.
cd "$out"
rm -f SHA256SUMS
sha256sum * > SHA256SUMS
cat SHA256SUMS
