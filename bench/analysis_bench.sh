#!/usr/bin/env bash
# The spectrogram and the spectrum against other programs on the same file, in one run:
# - `tarvelo-cli spectrogram` of a 10-minute 44100 Hz mono sound (size 1024, hop 512, Hann;
#   the whole picture, one column per hop and one row per bin, written as PNG) against
#   `sox FILE -n spectrogram` and praat's spectrogram of the same file (To Spectrogram with
#   the same window length and time step, read from the file as praat reads it); targets:
#   under 0.5 s, and at least 5x faster than each.
# - `tarvelo-cli spectrum` of a 65,536-frame stretch (the program's start, the file's open
#   and the peaks printed included), and the in-process figure of bench/analysis_bench.cpp;
#   target under 10 ms.
# The programs run alternately, RUNS rounds; each figure is the best round (the machine may
# be shared: the best is the least disturbed). Exit status 1 when a target is missed.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/bench/bench_lib.sh"
CLI="${TARVELO_CLI:-$(find_cli "$ROOT")}"
BENCH="$(dirname "$CLI")/tarvelo_bench"
RUNS="${RUNS:-7}"
missed=0
summary=()
WORK="$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-analysis-bench.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
SOUND="$WORK/ten-minutes.wav"
sox -n -r 44100 -b 16 -c 1 "$SOUND" synth 600 sine 220-880 sine 1000 remix 1-2 vol 0.5
sox -n -r 44100 -b 16 -c 1 "$WORK/short.wav" synth 3 sine 440 vol 0.5
have_praat=0
command -v praat >/dev/null 2>&1 && have_praat=1
cat >"$WORK/spectrogram.praat" <<PRAAT
s = Read from file: "$SOUND"
g = To Spectrogram: 1024 / 44100, 22050, 512 / 44100, 44100 / 1024, "Hanning"
PRAAT

# seconds command...: one run's wall time, read by the shell.
seconds() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  echo "$EPOCHREALTIME - $start" | bc -l
}
better() { if [ -z "$1" ] || [ "$(echo "$2 < $1" | bc -l)" = 1 ]; then echo "$2"; else echo "$1"; fi; }

ours="" soxs="" praats="" spectrum=""
for _ in $(seq "$RUNS"); do
  rm -f "$WORK/ours.png" "$WORK/sox.png"
  ours=$(better "$ours" "$(seconds "$CLI" spectrogram "$SOUND" -o "$WORK/ours.png" --size 1024 --hop 512 --window hann)")
  soxs=$(better "$soxs" "$(seconds sox "$SOUND" -n spectrogram -o "$WORK/sox.png")")
  if [ "$have_praat" = 1 ]; then praats=$(better "$praats" "$(seconds praat --run "$WORK/spectrogram.praat")"); fi
  spectrum=$(better "$spectrum" "$(seconds "$CLI" spectrum "$WORK/short.wav" --from 1000 --count 65536 --size 65536)")
done
printf 'spectrogram (10 min, 1024/512/Hann): tarvelo-cli %.4f s, sox %.4f s' "$ours" "$soxs"
[ "$have_praat" = 1 ] && printf ', praat %.4f s' "$praats"
echo
check spectrogram_seconds "$(printf '%.4f' "$ours")" "<" 0.5
check spectrogram_faster_than_sox "$(ratio "$soxs" "$ours")" ">=" 5
[ "$have_praat" = 1 ] && check spectrogram_faster_than_praat "$(ratio "$praats" "$ours")" ">=" 5
echo "picture: $(file -b "$WORK/ours.png" | cut -d, -f2) ($(stat -c %s "$WORK/ours.png") bytes); peak $(peak_mb "$CLI" spectrogram "$SOUND" -o "$WORK/ours.png") MiB"
check spectrum_65536_command_ms "$(printf '%.2f' "$(echo "$spectrum * 1000" | bc -l)")" "<" 10
if [ -x "$BENCH" ]; then
  inprocess=$("$BENCH" --benchmark_filter='BM_Spectrum65536$' --benchmark_format=csv 2>/dev/null | awk -F, '/BM_Spectrum65536/ { print $3 }')
  check spectrum_65536_in_process_ms "$(printf '%.3f' "$inprocess")" "<" 10
fi
printf '%s\n' "${summary[@]}"
exit "$missed"
