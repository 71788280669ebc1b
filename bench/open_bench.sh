#!/usr/bin/env bash
# Opening long WAV files, all from the page cache:
# - a 500 MB 16-bit stereo file: the summary pass of `tarvelo-cli info` against
#   `cat FILE > /dev/null` and `sox FILE -n stat`, and the reader's peak memory;
# - a 500 MB 24-bit 48000 Hz stereo file, which is shown through a 16-bit copy: `tarvelo-cli
#   info` (the copy written, then read as above) against `sox IN -b 16 OUT`.
# - a 4 GB 16-bit stereo file, sparse but for 1 MB of sound every 256 MB, made in $WORK and
#   removed at the end: the reader's peak memory against that of BASE_CLI (the tarvelo-cli of
#   the code before the summary at every scale, when given), and in process (tarvelo_bench)
#   a query of 1920 columns over 1,000 frames to the whole sound and ReadFrames of 4096 frames
#   at random places.
# Targets: no slower than cat, at least 5x faster than sox stat, the conversion no slower
# than sox, under 64 MB of memory for the 500 MB files and under 64 MB more than BASE_CLI for
# the 4 GB one, a query under 2 ms, ReadFrames under 0.1 ms. The last line sums the ratios up.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/bench/bench_lib.sh"
CLI="$(find_cli "$ROOT")"
WORK="${BENCH_DIR:-/tmp/tarvelo-bench}"
RUNS="${RUNS:-5}"
SECONDS_OF_SOUND="${SECONDS_OF_SOUND:-2835}"        # 500 MB at 44100 Hz, 16 bits, stereo
SECONDS_OF_24BIT="${SECONDS_OF_24BIT:-1736}"        # 500 MB at 48000 Hz, 24 bits, stereo
mkdir -p "$WORK"
FILE="$WORK/long-stereo16.wav"
FILE24="$WORK/long-stereo24-48k.wav"
if [ ! -f "$FILE" ]; then
  echo "making $FILE ..."
  sox -D -r 44100 -n -b 16 -c 2 "$FILE" synth "$SECONDS_OF_SOUND" sine 440 sine 660
fi
if [ ! -f "$FILE24" ]; then
  echo "making $FILE24 ..."
  sox -D -r 48000 -n -b 24 -c 2 "$FILE24" synth "$SECONDS_OF_24BIT" sine 440 sine 660 vol 0.9
fi
mb() { echo "scale=1; $(stat -c %s "$1") / 1048576" | bc -l; }
# The copy goes where sox writes its output: the same disk.
export TMPDIR="$WORK"
OUT="$WORK/sox-out-16.wav"

cat "$FILE" >/dev/null  # into the page cache
# Both sides in turn, so that neither finds a warmer machine.
read -r ours cats < <(best_wall_seconds_alternating "$RUNS" --then-- "$CLI" info "$FILE" --then-- \
  sh -c "cat '$FILE' > /dev/null")
soxs=$(best_seconds "$RUNS" sox "$FILE" -n stat)
mem=$(peak_mb "$CLI" info "$FILE")

cat "$FILE24" >/dev/null
read -r conv soxconv < <(best_wall_seconds_alternating "$RUNS" --then-- "$CLI" info "$FILE24" --then-- \
  sox "$FILE24" -b 16 "$OUT")
cat24=$(best_seconds "$RUNS" sh -c "cat '$FILE24' > /dev/null")
mem24=$(peak_mb "$CLI" info "$FILE24")
rm -f "$OUT"

echo "file_mb=$(mb "$FILE")"
echo "tarvelo_info_s=$ours"
echo "cat_s=$cats"
echo "sox_stat_s=$soxs"
echo "faster_than_sox=$(ratio "$soxs" "$ours")x (target >= 5)"
echo "times_cat=$(ratio "$ours" "$cats")x (target <= 1)"
echo "peak_mb=$mem (target < 64)"
echo "file24_mb=$(mb "$FILE24")"
echo "tarvelo_convert_and_open_s=$conv"
echo "sox_to_16_bits_s=$soxconv"
echo "cat24_s=$cat24"
echo "convert_times_sox=$(ratio "$conv" "$soxconv")x (target <= 1)"
echo "convert_peak_mb=$mem24 (target < 64)"
# The 4 GB sound.
FILE4G="$WORK/long-4g-stereo16.wav"
trap 'rm -f "$FILE4G"' EXIT
make_long_wav "$FILE4G"
mem4g=$(peak_mb "$CLI" info "$FILE4G")
base4g="n/a"
[ -n "${BASE_CLI:-}" ] && base4g=$(peak_mb "$BASE_CLI" info "$FILE4G")
BENCH="$(dirname "$CLI")/tarvelo_bench"
queries=""
if [ -x "$BENCH" ]; then
  queries=$(TARVELO_BENCH_LONG_WAV="$FILE4G" "$BENCH" --benchmark_filter='BM_QueryColumns|BM_ReadFrames' \
    --benchmark_repetitions="$RUNS" --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/_max"/ { gsub(/"/, "", $1); printf "%s=%.1fus ", $1, $3 }')
fi

echo "file4g_mb=$(mb "$FILE4G")"
echo "peak_4g_mb=$mem4g (before: $base4g; target < before + 64)"
echo "queries (slowest of $RUNS repetitions; targets: BM_QueryColumns < 2000us, BM_ReadFrames < 100us): $queries"
echo "summary: open_vs_cat=$(ratio "$ours" "$cats")x (goal <= 1) convert_vs_sox=$(ratio "$conv" "$soxconv")x (goal <= 1) open_vs_sox_stat=$(ratio "$ours" "$soxs")x (goal <= 0.2) peak_mb=$mem/$mem24 (goal < 64) peak_4g_mb=$mem4g (before $base4g)"
