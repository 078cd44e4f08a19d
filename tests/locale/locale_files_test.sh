#!/usr/bin/env bash
# Files written under an Italian desktop locale are byte for byte the files written under C.
# The window programs take the desktop's locale when they start, so the same work is done
# twice in the same folder, once under each locale: the workstation's scripted runs (the first
# rating, options and target life, check mode with the editor, the case-depth check), the
# editor alone, and the tkz command (rate, report, compare, sweep, plot, case export,
# case-depth). The two folders must be equal; a PDF is compared by its text (it carries the
# time it was made), a PNG is left out (screenshots).
# Usage: locale_files_test.sh BUILD_BIN_DIR SOURCE_DIR
set -euo pipefail

bin="$(cd "$1" && pwd)"
source="$(cd "$2" && pwd)"
scripts="$source/tools/screenshots"
examples="$source/data/examples"
italian="$(locale -a | grep -i '^it_IT\.utf-\?8$' | head -1 || true)"
[ -n "$italian" ] || { echo "FAIL: locale it_IT.UTF-8 missing (./tkz setup generates it)" >&2; exit 1; }

scratch="$(mktemp -d "${TMPDIR:-/tmp}/tkz-locale-test.XXXXXX")"
trap '[ -n "${TKZ_KEEP:-}" ] || rm -rf "$scratch"' EXIT
export TKZ_DATA_DIR="$source/data" TKZ_GEOMETRY_DIR="$source/data"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/tkz-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"
unset TKZ_PRINTER LANGUAGE
w="$scratch/w"

replay() { # folder program script
  (cd "$w/$1" && "$bin/$2" --offscreen --events "$scripts/$3" >/dev/null 2>&1) \
    || { echo "FAIL: $2 $3 under $LC_ALL" >&2; return 1; }
}
fresh() { "$bin/tkz" init "$w/$1" >/dev/null; }

work() { # locale
  export LC_ALL="$1" LANG="$1" TKZ_LAUNCH="record:$w/launched.txt"
  rm -rf "$w" && mkdir -p "$w"
  fresh first && replay first tkzaut_m first_rating.txt
  fresh more && replay more tkzaut_m workstation_more.txt
  fresh check && replay check tkzaut_m check_mode.txt && replay check tkzdati editor_check.txt
  fresh editor && replay editor tkzdati editor.txt
  fresh depth && replay depth tkzaut_m case_depth.txt
  local t="$bin/tkz" c
  fresh cli
  for c in file1 file2 file3; do
    "$t" rate "$examples/$c.toml" --dir "$w/cli" --json "$w/cli/$c.json" >"$w/cli/$c.out"
  done
  "$t" report --lang it --dir "$w/cli" --text "$w/cli/report-it.txt" --pdf "$w/cli/report-it.pdf" >/dev/null
  "$t" report --lang en --dir "$w/cli" --text "$w/cli/report-en.txt" --plots >/dev/null
  "$t" report --lang it --dir "$w/depth" --text "$w/depth/report-it.txt" >/dev/null
  "$t" compare "$examples/file1.toml" --dir "$w/cli" --json "$w/cli/compare.json" >"$w/cli/compare.out"
  "$t" sweep "$examples/file2.toml" --dir "$w/cli" --vary torque_scale=0.5:1.5:0.25 \
    --out "$w/cli/sweep.csv" --plot "$w/cli/sweep.svg" --threads 1 >/dev/null
  "$t" plot "$examples/file3.toml" --dir "$w/cli" --out "$w/cli/plots" --lang it >/dev/null
  "$t" case export --duty "$examples/file1.toml" --geometry 1 --factors 1 --dir "$w/cli" \
    --out "$w/cli/file1-inline.toml" >/dev/null
  (cd "$w/cli" && "$t" factors show 1 >factors.out && "$t" factors list >list.out)
  # A PDF by its text, screenshots and raster plots left out.
  find "$w" -name '*.pdf' -print0 | while IFS= read -r -d '' f; do
    pdftotext -layout "$f" "$f.txt" && rm "$f"
  done
  find "$w" -name '*.png' -delete
}

work C
# The runs did their work (a replay that wrote nothing would compare equal too).
for f in first/RH first/RF more/WXY check/Dhf depth/INDUR1 editor/Dhf7 editor/tkzdati-7.pdf.txt \
         cli/GEOCAR cli/report-it.txt cli/report-it.pdf.txt cli/sweep.csv cli/compare.json; do
  [ -s "$w/$f" ] || { echo "FAIL: the run under C did not write $f" >&2; exit 1; }
done
mv "$w" "$scratch/C"
work "$italian"
mv "$w" "$scratch/it"
if ! diff -r "$scratch/C" "$scratch/it" >"$scratch/diff"; then
  echo "FAIL: files written under $italian differ from those written under C:" >&2
  head -60 "$scratch/diff" >&2
  exit 1
fi
echo "locale: $(find "$scratch/C" -type f | wc -l) files written alike under C and $italian"
