#!/usr/bin/env bash
# Refreshes every picture of the user's guide (docs/guide/*.png) and of the README (docs/menu.png,
# docs/editor.png, docs/report_page.png): the real window programs replay the event scripts of
# tools/screenshots/ offscreen on a 1280 x 1024 screen in a fresh working folder, and the
# report pages are the PDF pages that tkz report prints, rasterised with pdftoppm. Nothing is
# started beyond the scripted programs (the workstation's launches are only recorded).
# Usage: tools/screenshots.sh BUILD_BIN_DIR     (or ./tkz screenshots)
# Environment: TKZ_SHOTS_DIR, the scratch folder (default /tmp/tkz-guide; emptied first);
#              TKZ_SHOTS_OUT, where the guide's pictures go instead of docs/guide (the README's
#              pictures are then left alone): the test of the scripts uses it.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: tools/screenshots.sh BUILD_BIN_DIR" >&2
  exit 2
fi
bin="$(cd "$1" && pwd)"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
scripts="$root/tools/screenshots"
out="${TKZ_SHOTS_OUT:-$root/docs/guide}"
scratch="${TKZ_SHOTS_DIR:-/tmp/tkz-guide}"

export TKZ_DATA_DIR="$root/data"
export TKZ_GEOMETRY_DIR="$root/data"
export TKZ_LAUNCH="record:$scratch/launched.txt"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/tkz-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
unset TKZ_PRINTER

rm -rf "$scratch"
mkdir -p "$scratch" "$out"
rm -f "$out"/*.png

# A fresh working folder named TKZ, as the menu entries use; the pictures go to $out.
fresh() {
  rm -rf "$scratch/TKZ"
  "$bin/tkz" init "$scratch/TKZ" >/dev/null
}
replay() { # program script
  (cd "$scratch/TKZ" && "$bin/$1" --offscreen --events "$scripts/$2")
  mv "$scratch"/TKZ/*.png "$out/"
}
pdf_pages() { # pdf prefix dpi [first last]
  local pdf="$1" prefix="$2" dpi="$3" pages p
  pages="$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')"
  for p in $(seq "${4:-1}" "${5:-$pages}"); do
    pdftoppm -r "$dpi" -png -f "$p" -l "$p" -singlefile "$pdf" "$out/$prefix-$p"
  done
}

echo "== the first rating and its Italian report"
fresh
replay tkzaut_m first_rating.txt
grep -qx Vuvori "$scratch/launched.txt"
"$bin/tkz" report --lang it --dir "$scratch/TKZ" --pdf "$scratch/first.pdf" >/dev/null
pdf_pages "$scratch/first.pdf" report 80
"$bin/tkz" report --lang en --dir "$scratch/TKZ" --pdf "$scratch/first-en.pdf" >/dev/null
pdf_pages "$scratch/first-en.pdf" report-en 80 1 1

echo "== help, ISO options, target life, method and version"
fresh
replay tkzaut_m workstation_more.txt

echo "== check mode: the workstation hands the set to the editor"
fresh
replay tkzaut_m check_mode.txt
grep -qx tkzdati "$scratch/launched.txt"
replay tkzdati editor_check.txt

echo "== the editor started alone, and its printed sheet"
fresh
replay tkzdati editor.txt
pdf_pages "$scratch/TKZ/tkzdati-7.pdf" ed-sheet 80

echo "== the hardened-case depth check and its report page"
fresh
replay tkzaut_m case_depth.txt
"$bin/tkz" report --lang it --dir "$scratch/TKZ" --pdf "$scratch/depth.pdf" >/dev/null
pdf_pages "$scratch/depth.pdf" cd-report 80

if [ -z "${TKZ_SHOTS_OUT:-}" ]; then
  echo "== the README's pictures"
  cp "$out/ws-menu.png" "$root/docs/menu.png"
  cp "$out/ed-data.png" "$root/docs/editor.png"
  pdftoppm -r 90 -png -f 1 -l 1 -singlefile "$scratch/first.pdf" "$root/docs/report_page"
fi

ls "$out"
