#!/usr/bin/env bash
# The user's guide and its pictures: the scripted runs of tools/screenshots.sh still replay on
# the programs of this build (a renamed control or a changed dialogue fails the replay), they make
# every picture that docs/guide.md shows, and the repository holds each of them.
# Usage: guide_test.sh BUILD_BIN_DIR SOURCE_DIR
set -euo pipefail

bin="$(cd "$1" && pwd)"
source="$(cd "$2" && pwd)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/tkz-guide-test.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

TKZ_SHOTS_DIR="$scratch/run" TKZ_SHOTS_OUT="$scratch/out" \
  "$source/tools/screenshots.sh" "$bin" >"$scratch/log" 2>&1 || { cat "$scratch/log" >&2; exit 1; }

failures=0
shown="$(grep -o '(guide/[^)]*\.png)' "$source/docs/guide.md" | tr -d '()' | sort -u)"
[ -n "$shown" ] || { echo "FAIL: the guide shows no picture" >&2; exit 1; }
for picture in $shown; do
  name="$(basename "$picture")"
  [ -s "$scratch/out/$name" ] || { echo "FAIL: the scripts do not make $name" >&2; failures=$((failures + 1)); }
  [ -s "$source/docs/$picture" ] || { echo "FAIL: docs/$picture is not in the repository" >&2; failures=$((failures + 1)); }
done
# Every picture made is shown somewhere (the report pages may be shown in part).
for made in "$scratch"/out/*.png; do
  name="$(basename "$made")"
  case "$name" in report-*) continue ;; esac
  grep -q "guide/$name" "$source/docs/guide.md" || { echo "FAIL: $name is made but not shown" >&2; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] || exit 1
echo "guide pictures: $(echo "$shown" | wc -l) shown, all made by the scripts"
