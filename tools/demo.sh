#!/usr/bin/env bash
# The main job on the shipped sample data. Until the rating engine exists this is a
# short self-check of the numeric kernel.
set -euo pipefail
bin="$1"
exec "$bin/tkz" selfcheck
