#!/usr/bin/env bash
# Opening a long WAV file: the summary pass of `tarvelo-cli info` against `sox FILE -n stat`
# and against `cat FILE > /dev/null`, all from the page cache, and the reader's peak memory.
# Targets: at least 5x faster than sox, within 2x of cat, under 64 MB whatever the size.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/bench/bench_lib.sh"
CLI="$(find_cli "$ROOT")"
WORK="${BENCH_DIR:-/tmp/tarvelo-bench}"
SECONDS_OF_SOUND="${SECONDS_OF_SOUND:-2835}"  # 500 MB at 44100 Hz, 16 bits, stereo
mkdir -p "$WORK"
FILE="$WORK/long-stereo16.wav"
if [ ! -f "$FILE" ]; then
  echo "making $FILE ..."
  sox -n -r 44100 -b 16 -c 2 "$FILE" synth "$SECONDS_OF_SOUND" sine 440 sine 660
fi
size_mb=$(echo "scale=1; $(stat -c %s "$FILE") / 1048576" | bc -l)
cat "$FILE" >/dev/null  # into the page cache

ours=$(best_seconds 3 "$CLI" info "$FILE")
soxs=$(best_seconds 1 sox "$FILE" -n stat)
cats=$(best_seconds 3 sh -c "cat '$FILE' > /dev/null")
mem=$(peak_mb "$CLI" info "$FILE")

echo "file_mb=$size_mb"
echo "tarvelo_info_s=$ours"
echo "sox_stat_s=$soxs"
echo "cat_s=$cats"
echo "faster_than_sox=$(ratio "$soxs" "$ours")x (target >= 5)"
echo "times_cat=$(ratio "$ours" "$cats")x (target <= 2)"
echo "peak_mb=$mem (target < 64)"
