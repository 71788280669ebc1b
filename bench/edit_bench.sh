#!/usr/bin/env bash
# The edits of a 1 GB sound (16-bit stereo, 44100 Hz, from the page cache), each written as
# a new file on the same disk:
# - trim (all but 1000 frames at each end), cut (one second from the middle) and paste (a
#   second of another sound inserted in the middle) against `cp` of the same file, and against
#   `cp` followed by `sync OUT`: every -o of the program is flushed to the disk before it
#   replaces the old file (a crash never leaves it empty), which plain cp does not do;
# - gain and normalize against `sox FILE OUT gain -n`.
# Both sides run in turn, RUNS times each, and each keeps its fastest run, so that neither
# finds a warmer machine. Targets: edits within 1.5x of cp with its flush (the plain cp ratio
# is printed beside), gain and normalize within 2x of sox. Peak memory is printed too.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/bench/bench_lib.sh"
CLI="$(find_cli "$ROOT")"
WORK="${BENCH_DIR:-/tmp/tarvelo-bench}"
RUNS="${RUNS:-5}"
SECONDS_OF_SOUND="${SECONDS_OF_SOUND:-6087}"  # 1 GB at 44100 Hz, 16 bits, stereo
mkdir -p "$WORK"
FILE="$WORK/edit-1g-stereo16.wav"
OTHER="$WORK/edit-other.wav"
OUT="$WORK/edit-out.wav"
trap 'rm -f "$OUT"' EXIT
[ -f "$FILE" ] || { echo "making $FILE ..."; sox -n -r 44100 -b 16 -c 2 "$FILE" synth "$SECONDS_OF_SOUND" sine 440 sine 660 gain -3; }
[ -f "$OTHER" ] || sox -n -r 44100 -b 16 -c 2 "$OTHER" synth 1 sine 880
export TMPDIR="$WORK"
frames=$(( ($(stat -c %s "$FILE") - 44) / 4 ))
middle=$(( frames / 2 ))
export TARVELO_DIR="$WORK"  # the CLI's converted copies, were there any, on the same disk
cat "$FILE" >/dev/null

# keep NAME SECONDS: the fastest run of each side so far.
declare -A best
keep() {
  local name="$1" t="$2"
  if [ -z "${best[$name]:-}" ] || [ "$(echo "$t < ${best[$name]}" | bc -l)" = 1 ]; then best[$name]=$t; fi
}
for _ in $(seq "$RUNS"); do
  keep cp "$(best_wall_seconds_new_file 1 "$OUT" cp "$FILE" "$OUT")"
  keep cp_sync "$(best_wall_seconds_new_file 1 "$OUT" sh -c 'cp "$1" "$2" && sync "$2"' sh "$FILE" "$OUT")"
  keep trim "$(best_wall_seconds_new_file 1 "$OUT" "$CLI" edit "$FILE" -o "$OUT" --trim "1000,$((frames - 2000))")"
  keep cut "$(best_wall_seconds_new_file 1 "$OUT" "$CLI" edit "$FILE" -o "$OUT" --cut "$middle,44100")"
  keep paste "$(best_wall_seconds_new_file 1 "$OUT" "$CLI" edit "$FILE" -o "$OUT" --insert "$middle,$OTHER")"
  keep sox "$(best_wall_seconds_new_file 1 "$OUT" sox "$FILE" "$OUT" gain -n)"
  keep gain "$(best_wall_seconds_new_file 1 "$OUT" "$CLI" edit "$FILE" -o "$OUT" --gain -3)"
  keep normalize "$(best_wall_seconds_new_file 1 "$OUT" "$CLI" edit "$FILE" -o "$OUT" --normalize -1)"
done
rm -f "$OUT"
mem=$(peak_mb "$CLI" edit "$FILE" -o "$OUT" --normalize -1)

missed=0
summary=()
echo "file_mb=$(echo "scale=1; $(stat -c %s "$FILE") / 1048576" | bc -l)"
echo "cp_s=${best[cp]} cp_sync_s=${best[cp_sync]} sox_gain_n_s=${best[sox]}"
for edit in trim cut paste; do
  echo "${edit}_s=${best[$edit]} ${edit}_times_plain_cp=$(ratio "${best[$edit]}" "${best[cp]}")"
  check "${edit}_times_cp_sync" "$(ratio "${best[$edit]}" "${best[cp_sync]}")" "<=" 1.5
done
for edit in gain normalize; do
  echo "${edit}_s=${best[$edit]}"
  check "${edit}_times_sox" "$(ratio "${best[$edit]}" "${best[sox]}")" "<=" 2
done
echo "normalize_peak_mb=$mem"
exit "$missed"
