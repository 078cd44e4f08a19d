#!/usr/bin/env bash
# The main job on the shipped sample data: seed a demo working folder, then rate the example
# case of each sample geometry file and print its screen summary.
# Usage: tools/demo.sh BUILD_BIN_DIR
set -euo pipefail

bin="$(cd "$1" && pwd)"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$root/work/demo"
examples="$root/data/examples"

export TKZ_DATA_DIR="${TKZ_DATA_DIR:-$root/data}"

echo "== tkz init $work"
"$bin/tkz" init "$work"

for sample in file1 file2 file3; do
  echo
  echo "== tkz rate data/examples/$sample.toml (geometry data/$sample)"
  "$bin/tkz" rate "$examples/$sample.toml" --dir "$work" --json "$work/$sample.json" --summary
done

echo
echo "== result files of the last run and the JSON of each run in $work"
ls "$work"

echo
echo "== tkz report of the last run: the Italian (Vuvori) and the English (Vidu) PDF"
"$bin/tkz" report --lang it --dir "$work"
"$bin/tkz" report --lang en --dir "$work"
