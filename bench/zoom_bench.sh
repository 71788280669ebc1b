#!/usr/bin/env bash
# The view at every zoom over a 4 GB, 6.8-hour 16-bit stereo sound (made in $WORK, sparse,
# removed at the end), in process (tarvelo_bench, offscreen): the real painting at 1920 x
# 1080 at 1/32, 1, 64 and 4096 frames a column and the whole sound, a Ctrl+wheel zoom step
# until drawn, and one tick of the play cursor. Slowest of RUNS repetitions each.
# Targets: a painting under 8 ms, a zoom step under 16 ms, the cursor under 5 % of a core
# at its 40 ticks a second.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/bench/bench_lib.sh"
RUNS="${RUNS:-5}"
WORK="${WORK:-$(mktemp -d)}"
BENCH="${TARVELO_BENCH:-$ROOT/build/release/tarvelo_bench}"
[ -x "$BENCH" ] || { echo "build tarvelo_bench first" >&2; exit 1; }
FILE4G="$WORK/long-4g-stereo16.wav"
trap 'rm -f "$FILE4G"' EXIT
make_long_wav "$FILE4G"
TARVELO_BENCH_LONG_WAV="$FILE4G" "$BENCH" --benchmark_filter='BM_PaintAtZoom|BM_ZoomStepUntilDrawn|BM_PlayCursorTick' \
  --benchmark_repetitions="$RUNS" --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, '/_max"/ { gsub(/"/, "", $1); printf "%s=%.2fms\n", $1, $3 }
           /BM_PlayCursorTick_mean/ { printf "play_cursor_core_share=%.1f%% (40 ticks a second)\n", $3 * 40 / 10 }'
