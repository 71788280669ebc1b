#!/usr/bin/env bash
# The engine against its yardsticks in one run: opening a 500 MB WAV against cat, the text
# import against wc -l, the song and the largest expression synthesis against sox synth.
# Runs the three comparison scripts and prints their four ratios together at the end.
# Exit status 1 when a goal is missed.
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
LOG="$(mktemp "${TMPDIR:-/tmp}/tarvelo-engine-limits.XXXXXX")"
trap 'rm -f "$LOG"' EXIT
status=0
for script in open_bench.sh song_import_bench.sh synth_bench.sh; do
  echo "== $script"
  bash "$ROOT/bench/$script" | tee -a "$LOG" || status=1
done
pick() { grep -o "$1=[^ ]*\( (target[^)]*)\)\?" "$LOG" | tail -1; }
echo "== the four ratios"
pick open_vs_cat
pick import_times_wc_l
pick song_faster_than_sox
pick synth_expr_faster_than_sox
exit "$status"
