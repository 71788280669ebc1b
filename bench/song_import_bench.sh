#!/usr/bin/env bash
# The song writer and the text import against programs doing the same work, in one run:
# - `tarvelo-cli song` of 26,460,000 samples (ten whole notes at tempo 4: 10 minutes at
#   44100 Hz, 16 bits, mono) against `sox -D -r 44100 -n -b 16 -c 1 OUT synth 600 sine 440`
#   (the rate given for the null input, so that sox synthesises at 44100 Hz, undithered);
#   target at least 10x faster, peak memory under 64 MB.
# - a score of 100 MB (SCORE_BYTES) of short notes: peak memory under 64 MB, as for any length;
#   one whose fourth line is 2 GB long: refused, peak memory under 64 MB.
# - `tarvelo-cli import` of a 100 MB text of integers against `wc -l` of the same text
#   (target within 4x) and against sox converting the same samples from its own text format
#   (`sox IN.dat OUT.wav`; target at least 5x faster), at least 200 MB/s, peak memory under
#   64 MB.
# Times are the best of RUNS runs, wall clock read by the shell, each program and sox in
# turn; the machine may be shared, so the best run is the one least disturbed. Peak memory comes from
# /usr/bin/time -v. A summary of every ratio ends the output. TARVELO_CLI names the binary
# when it is not in build/. Exit status 1 when a target is missed.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/bench/bench_lib.sh"
CLI="${TARVELO_CLI:-$(find_cli "$ROOT")}"
RUNS="${RUNS:-7}"
SCORE_BYTES="${SCORE_BYTES:-100000000}"
TEXT_BYTES="${TEXT_BYTES:-100000000}"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-song-import-bench.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
missed=0
summary=()

# peak_kb command...: the peak resident memory of one run, in KiB, from /usr/bin/time -v.
peak_kb() {
  /usr/bin/time -v -o "$WORK/time-v" "$@" >/dev/null 2>&1
  awk -F': *' '/Maximum resident set size/ { print $2 }' "$WORK/time-v"
}

# --- Song ---------------------------------------------------------------------------
{
  printf '1\n10000\n4\n'
  for _ in $(seq 10); do printf 'la3,rodona\n'; done
} >"$WORK/score.txt"
"$CLI" song --format 10 --score "$WORK/score.txt" -o "$WORK/song.wav" | grep -q '^sampleCount=26460000$' ||
  { echo "the song did not make 26460000 samples" >&2; exit 1; }
sox -D -r 44100 -n -b 16 -c 1 "$WORK/sox-song.wav" synth 600 sine 440
[ "$(soxi -s "$WORK/sox-song.wav")" = 26460000 ] || { echo "sox did not make 26460000 samples" >&2; exit 1; }
[ "$(soxi -s "$WORK/song.wav")" = 26460000 ] || { echo "sox does not read the song's 26460000 samples" >&2; exit 1; }

read -r song_s sox_song_s < <(best_wall_seconds_alternating "$RUNS" --then-- \
  "$CLI" song --format 10 --score "$WORK/score.txt" -o "$WORK/song.wav" --then-- \
  sox -D -r 44100 -n -b 16 -c 1 "$WORK/sox-song.wav" synth 600 sine 440)
song_kb=$(peak_kb "$CLI" song --format 10 --score "$WORK/score.txt" -o "$WORK/song.wav")
echo "song_s=$song_s"
echo "sox_synth_s=$sox_song_s"
check song_faster_than_sox "$(ratio "$sox_song_s" "$song_s")" '>=' 10
check song_peak_mb "$(echo "scale=1; $song_kb / 1024" | bc -l)" '<' 64

# --- A long score ---------------------------------------------------------------------
# Notes of one sample each (a "semifusa" at tempo 30000 and 11025 Hz), so that the parse,
# not the sound, is what is long.
python3 - "$WORK/long-score.txt" "$SCORE_BYTES" <<'PY'
import sys
line = "la,semifusa\n"
with open(sys.argv[1], "w") as out:
    out.write("1\n100\n30000\n")
    out.write(line * (int(sys.argv[2]) // len(line)))
PY
score_bytes=$(stat -c %s "$WORK/long-score.txt")
long_kb=$(peak_kb "$CLI" song --format 0 --score "$WORK/long-score.txt" -o "$WORK/long-song.wav")
"$CLI" song --format 0 --score "$WORK/long-score.txt" -o "$WORK/long-song.wav" | grep -q '^result=0$' ||
  { echo "the long score did not make a song" >&2; exit 1; }
echo "long_score_bytes=$score_bytes"
check long_score_peak_mb "$(echo "scale=1; $long_kb / 1024" | bc -l)" '<' 64

# A score whose fourth line is 2 GB long (a sparse file: the headers, then zero bytes): the
# line is refused with its number, and read past in bounded memory.
printf '1\n1000\n60\n' >"$WORK/long-line.txt"
truncate -s 2G "$WORK/long-line.txt"
refusal=$("$CLI" song --format 0 --score "$WORK/long-line.txt" -o "$WORK/long-line.wav" || true)
grep -q '^message=La línea 4 ' <<<"$refusal" || { echo "the 2 GB line was not refused" >&2; exit 1; }
line_kb=$(peak_kb "$CLI" song --format 0 --score "$WORK/long-line.txt" -o "$WORK/long-line.wav")
rm -f "$WORK/long-line.txt"
check long_line_score_peak_mb "$(echo "scale=1; $line_kb / 1024" | bc -l)" '<' 64

# --- Import -------------------------------------------------------------------------
# Random 16-bit values, one per CR LF line, until the text holds TEXT_BYTES bytes.
python3 - "$WORK/samples.txt" "$TEXT_BYTES" <<'PY'
import random, sys
random.seed(96)
pool = [str(v) + "\r\n" for v in range(-32768, 32768)]
left = int(sys.argv[2])
with open(sys.argv[1], "w", newline="") as out:
    while left > 0:
        chunk = "".join(random.choices(pool, k=max(1, min(200000, left // 7))))
        out.write(chunk)
        left -= len(chunk)
PY
text_bytes=$(stat -c %s "$WORK/samples.txt")
lines=$(wc -l <"$WORK/samples.txt")
"$CLI" import --format 10 --text "$WORK/samples.txt" -o "$WORK/import.wav" | grep -q "^sampleCount=$lines\$" ||
  { echo "the import did not make $lines samples" >&2; exit 1; }
# sox's own text format of the same samples, made from the imported sound.
sox "$WORK/import.wav" "$WORK/samples.dat"
sox "$WORK/samples.dat" "$WORK/sox-import.wav"
[ "$(soxi -s "$WORK/sox-import.wav")" = "$lines" ] || { echo "sox did not convert $lines samples" >&2; exit 1; }

read -r import_s sox_import_s < <(best_wall_seconds_alternating "$RUNS" --then-- \
  "$CLI" import --format 10 --text "$WORK/samples.txt" -o "$WORK/import.wav" --then-- \
  sox "$WORK/samples.dat" "$WORK/sox-import.wav")
import_new_s=$(best_wall_seconds_new_file "$RUNS" "$WORK/import-new.wav" "$CLI" import --format 10 --text "$WORK/samples.txt" -o "$WORK/import-new.wav")
wc_s=$(best_wall_seconds "$RUNS" wc -l "$WORK/samples.txt")
import_kb=$(peak_kb "$CLI" import --format 10 --text "$WORK/samples.txt" -o "$WORK/import.wav")
echo "import_text_bytes=$text_bytes"
echo "import_lines=$lines"
echo "import_s=$import_s"
echo "import_into_new_file_s=$import_new_s"
echo "wc_l_s=$wc_s"
echo "sox_dat_s=$sox_import_s"
check import_times_wc_l "$(ratio "$import_s" "$wc_s")" '<=' 4
# The same into a new file each run, for what replacing the output costs on this filesystem.
summary+=("import_into_new_file_times_wc_l=$(ratio "$import_new_s" "$wc_s") (for information)")
echo "import_into_new_file_times_wc_l=$(ratio "$import_new_s" "$wc_s")"
check import_faster_than_sox "$(ratio "$sox_import_s" "$import_s")" '>=' 5
check import_mb_per_s "$(printf '%.1f' "$(echo "$text_bytes / 1000000 / $import_s" | bc -l)")" '>=' 200
check import_peak_mb "$(echo "scale=1; $import_kb / 1024" | bc -l)" '<' 64

echo "== summary"
printf '%s\n' "${summary[@]}"
exit "$missed"
