#!/usr/bin/env bash
# Starts the rating workstation in a working folder seeded with the shipped factor sets and
# CODICI (tkz init), reading the geometry files from the shipped samples unless
# TKZ_GEOMETRY_DIR says otherwise.
# Usage: tools/gui.sh BUILD_BIN_DIR [tkzaut_m options: --offscreen, --events FILE ...]
# Environment: TKZ_WORK (working folder, default ./work of the checkout),
#              TKZ_GUI_PROGRAM (tkzaut_m, or tkzaut for the variant without target life).
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: tools/gui.sh BUILD_BIN_DIR [program options]" >&2
  exit 2
fi
bin="$(cd "$1" && pwd)"
shift
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="${TKZ_WORK:-$root/work}"
program="${TKZ_GUI_PROGRAM:-tkzaut_m}"
case "$program" in
  tkzaut_m|tkzaut) ;;
  *) echo "TKZ_GUI_PROGRAM must be tkzaut_m or tkzaut" >&2; exit 2 ;;
esac

export TKZ_DATA_DIR="${TKZ_DATA_DIR:-$root/data}"
export TKZ_GEOMETRY_DIR="${TKZ_GEOMETRY_DIR:-$root/data}"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/tkz-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 0700 "$XDG_RUNTIME_DIR"

# Files already there (an earlier session's CODICI and archive sets) are kept.
"$bin/tkz" init "$work" >/dev/null
cd "$work"
exec "$bin/$program" "$@"
