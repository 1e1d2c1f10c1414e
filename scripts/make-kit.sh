#!/bin/bash
# The teacher's kit: one folder, zipped, with the programs, the guide, the
# worksheets and their answers, the figures and the tables, each made by
# the program's own modes, so that nothing in it can differ from what the
# window draws.
#
#   make-kit.sh PROGRAM FOLDER [--windows DIR] [--msi FILE.msi] [--page FILE.html] [--site DIR] [--address URL]
#
# PROGRAM is the native build; --windows names the folder of the Windows
# zip (the stripped exe and its NOTICES.txt), --msi its installer
# (teisekibun-<version>-x64.msi, make msi), --page the browser's page,
# --site the page's folder for a web server (make site), --address the
# site's address that the IT staff's settings give (by default a stand-in
# that they replace).
# Without them the kit holds what the native program makes alone, as the
# suite checks it. The zip, FOLDER/teisekibun-<version>-kit.zip, is written
# whole or not at all.
set -euo pipefail

usage() { echo "usage: make-kit.sh PROGRAM FOLDER [--windows DIR] [--msi FILE.msi] [--page FILE.html] [--site DIR] [--address URL]" >&2; exit 2; }
[ $# -ge 2 ] || usage
program=$(realpath "$1")
folder=$(realpath "$2")
shift 2
windows=""
msi=""
page=""
site=""
address="https://school.example/teisekibun/"
while [ $# -gt 0 ]; do
  case "$1" in
    --windows) windows=$(realpath "$2"); shift 2 ;;
    --msi) msi=$(realpath "$2"); shift 2 ;;
    --address) address="$2"; shift 2 ;;
    --page) page=$(realpath "$2"); shift 2 ;;
    --site) site=$(realpath "$2"); shift 2 ;;
    *) usage ;;
  esac
done
source_dir=$(cd "$(dirname "$0")/.." && pwd)
version=$("$program" --version | awk '{print $2}')
name="teisekibun-$version-kit"
output="$folder/$name.zip"

work=$(mktemp -d "$folder/.kit.XXXXXX")
trap 'rm -rf "$work"' EXIT
kit="$work/$name"
mkdir -p "$kit/表" "$kit/ライセンス" "$kit/管理用設定"

# Text a Windows editor shows as it is: UTF-8 with a byte-order mark, CRLF.
windows_text() {
  printf '\xEF\xBB\xBF' >"$2"
  sed -e "s/@VERSION@/$version/g" -e 's/$/\r/' "$1" >>"$2"
}

run() { "$program" "$@" 2> >(grep -v '^QStandardPaths:' >&2); }

run --guide "$kit/指導の手引き.pdf" --source "$source_dir/kit/guide.md"
run --worksheet "$kit/ワークシート.pdf"
run --worksheet "$kit/ワークシート（白黒印刷用）.pdf" --monochrome
run --answers "$kit/解答.pdf"
run --export "$kit/図（スライド用）" --size 1920x1080
run --export "$kit/図（文書用）" --trim
run --table --format spreadsheet >"$kit/表/短冊の面積の和.csv"
run --strip-table 7 --format spreadsheet >"$kit/表/短冊7本の値.csv"

windows_text "$source_dir/kit/readme.txt" "$kit/はじめにお読みください.txt"
windows_text "$source_dir/LICENSE" "$kit/ライセンス/LICENSE.txt"
windows_text /usr/share/doc/fonts-ipafont-gothic/copyright "$kit/ライセンス/IPAフォント.txt"
if [ -n "$windows" ]; then
  cp "$windows/teisekibun.exe" "$kit/"
  cp "$windows/NOTICES.txt" "$kit/ライセンス/NOTICES-teisekibun.exe.txt"
fi
# For IT staff, who install it on the PCs they manage.
if [ -n "$msi" ]; then
  cp "$msi" "$kit/"
fi
if [ -n "$page" ]; then
  cp "$page" "$kit/teisekibun.html"
fi
# What a school puts on its web server for the iPads, as it is.
if [ -n "$site" ]; then
  cp -r "$site" "$kit/ウェブサーバー用"
fi
# The programs are not signed: their hashes let the IT staff check a copy
# and write their application control's rules.
(cd "$kit" && for file in teisekibun.exe ${msi:+"$(basename "$msi")"}; do
  if [ -f "$file" ]; then sha256sum -- "$file"; fi
done) >"$work/SHA256SUMS.txt"
if [ -s "$work/SHA256SUMS.txt" ]; then
  mv "$work/SHA256SUMS.txt" "$kit/"
fi

# For the IT staff: the settings that put the site on the pupils' devices,
# with the home screen's icon as the site has it (rendered as the site
# renders it, when there is no site), and their guide.
icon="$work/icon-180.png"
if [ -n "$site" ]; then
  icon="$site/icon-180.png"
else
  rsvg-convert -w 180 -h 180 -o "$icon" "$source_dir/data/icons/teisekibun.svg"
fi
/usr/bin/python3 "$source_dir/scripts/kit-policies.py" "$address" "$source_dir/vcl/platform/web/site/manifest.webmanifest" \
  "$icon" "$kit/管理用設定"
/usr/bin/python3 "$source_dir/scripts/it-guide-text.py" "$source_dir/kit/it-guide.md" "$kit" "$version" "$address" \
  ${msi:+"$(basename "$msi")"} >"$work/it-guide.md"
run --guide "$kit/情報担当者向けの手引き.pdf" --source "$work/it-guide.md"

# Python's zipfile marks the Japanese names as UTF-8, which Windows'
# Explorer and macOS read; Info-ZIP's zip leaves that mark off.
(cd "$work" && /usr/bin/python3 - "$name" "$output.part" <<'PY'
import os, sys, zipfile
folder, target = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as kit:
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            kit.write(os.path.join(root, name))
PY
)
mv "$output.part" "$output"
echo "made $(basename "$output") ($(stat -c %s "$output") bytes)"
