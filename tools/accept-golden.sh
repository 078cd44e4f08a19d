#!/usr/bin/env bash
# Accepts the bytes of a failed golden-file test: copies every NAME.out under tests/data/golden,
# tests/data/regression and tests/data/report over NAME; a regression golden also goes to data/verify/samples,
# where tkz verify keeps the same records. Check each .out by hand (diff it against its golden) before running
# this.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
GOLDEN=("$ROOT/tests/data/golden" "$ROOT/tests/data/regression" "$ROOT/tests/data/report")
found=0
while IFS= read -r -d '' out; do
  target="${out%.out}"
  if [ -f "$target" ] && cmp -s "$out" "$target"; then
    echo "unchanged ${target#"$ROOT"/}"
  else
    echo "accepted  ${target#"$ROOT"/}"
    cp "$out" "$target"
  fi
  if [ "$(dirname "$target")" = "$ROOT/tests/data/regression" ]; then
    cp "$target" "$ROOT/data/verify/samples/$(basename "$target")"
  fi
  rm "$out"
  found=1
done < <(find "${GOLDEN[@]}" -name '*.out' -type f -print0)
[ "$found" -eq 1 ] || echo "no .out files under tests/data/golden, tests/data/regression or tests/data/report"
