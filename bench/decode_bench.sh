#!/usr/bin/env bash
# Decoding long compressed files into the working copy, all from the page cache:
# - a 60-minute 128 kb/s MP3 and a 60-minute 128 kb/s AAC (M4A): `tarvelo-cli info` (decoded
#   into its working copy, then opened as the window opens it) against
#   `ffmpeg -i FILE -f s16le -y /dev/null`, and the peak memory;
# - a 10-minute FLAC: the same against `flac -d` and ffmpeg.
# The two sides run alternately, RUNS rounds, the order swapped each round; the fastest run
# of each side counts. Targets: within 1.2x of ffmpeg, under 64 MB; the FLAC no slower than
# the faster of flac and ffmpeg.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/bench/bench_lib.sh"
CLI="$(find_cli "$ROOT")"
WORK="${BENCH_DIR:-/tmp/tarvelo-bench-decode}"
RUNS="${RUNS:-5}"
mkdir -p "$WORK"
# The copy goes where flac writes its output: the same disk.
export TMPDIR="$WORK"

# make_sound FILE DURATION OPTIONS...: pink noise and a tone, one per channel, 44100 Hz.
make_sound() {
  local file="$1" duration="$2"; shift 2
  [ -f "$file" ] && return
  echo "making $file ..."
  ffmpeg -v error -y -f lavfi -i "anoisesrc=c=pink:r=44100:a=0.2:d=$duration" \
    -f lavfi -i "sine=f=440:r=44100:d=$duration" -filter_complex "[0][1]amerge=inputs=2" "$@" "$file"
}
MP3="$WORK/long-60min.mp3"
AAC="$WORK/long-60min.m4a"
FLAC="$WORK/long-10min.flac"
make_sound "$MP3" 3600 -c:a libmp3lame -b:a 128k
make_sound "$AAC" 3600 -c:a aac -b:a 128k
make_sound "$FLAC" 600 -c:a flac
FLAC_OUT="$WORK/flac-out.wav"

# alternate: times `a` and `b` (functions) in turns; sets best_a and best_b.
alternate() {
  best_a="" best_b=""
  local t
  for round in $(seq "$RUNS"); do
    for side in a b; do
      if [ $((round % 2)) = 0 ]; then side=$([ "$side" = a ] && echo b || echo a); fi
      t=$(best_wall_seconds 1 "$side")
      if [ "$side" = a ]; then
        if [ -z "$best_a" ] || [ "$(echo "$t < $best_a" | bc -l)" = 1 ]; then best_a=$t; fi
      else
        if [ -z "$best_b" ] || [ "$(echo "$t < $best_b" | bc -l)" = 1 ]; then best_b=$t; fi
      fi
    done
  done
}

missed=0
summary=()
# (The timed functions read `sound`, not `file`: the timing helpers have a local of that name.)
for sound in "$MP3" "$AAC"; do
  cat "$sound" >/dev/null
  name=$(basename "$sound")
  a() { "$CLI" info "$sound"; }
  b() { ffmpeg -v error -i "$sound" -f s16le -y /dev/null; }
  alternate
  echo "$name: tarvelo_info_s=$best_a ffmpeg_s=$best_b"
  check "${name}_times_ffmpeg" "$(ratio "$best_a" "$best_b")" "<=" 1.2
  check "${name}_peak_mb" "$(peak_mb "$CLI" info "$sound")" "<" 64
done

cat "$FLAC" >/dev/null
a() { "$CLI" info "$FLAC"; }
b() { flac -s -d -f -o "$FLAC_OUT" "$FLAC"; }
alternate
ours=$best_a flacs=$best_b
b() { ffmpeg -v error -i "$FLAC" -f s16le -y /dev/null; }
alternate
ffmpegs=$best_b
[ "$(echo "$best_a < $ours" | bc -l)" = 1 ] && ours=$best_a
rm -f "$FLAC_OUT"
fastest=$flacs
[ "$(echo "$ffmpegs < $fastest" | bc -l)" = 1 ] && fastest=$ffmpegs
echo "long-10min.flac: tarvelo_info_s=$ours flac_d_s=$flacs ffmpeg_s=$ffmpegs"
check flac_times_fastest "$(ratio "$ours" "$fastest")" "<=" 1
check flac_peak_mb "$(peak_mb "$CLI" info "$FLAC")" "<" 64
echo "summary: ${summary[*]}"
exit "$missed"
