#!/usr/bin/env bash
# The spectrogram and the spectrum against other programs on the same file, in one run:
# - the spectrogram of a 10-minute 44100 Hz mono sound (size 1024, hop 512, Hann). Each side
#   reads the WAV file and transforms the whole sound:
#   tarvelo-cli: 51,680 transforms of 1024 frames, levels in dB, written as a 51,680 x 513
#     PNG (one column per hop, one row per bin);
#   praat: Read from file, To Spectrogram with the same window (Hanning, 1024 frames), time
#     step (512 frames) and frequency step (one bin): 51,678 frames of 513 bins, kept in
#     memory, nothing written (less than ours: no levels, no picture);
#   sox (as the issue words it): `sox FILE -n spectrogram`, its default 800-column picture
#     of the whole sound, with axes (fewer columns written than ours);
#   sox on the same grid (the same work as ours): `-x 51680 -y 513 -w Hann`, a 51,680 x 513
#     picture of 1024-frame transforms, written as PNG.
#   Targets: under 0.5 s, at least 5x faster than praat and than sox (both ways).
# - `tarvelo-cli spectrum` of a 65,536-frame stretch (the program's start, the file's open
#   and the peaks printed included), and the in-process figure of bench/analysis_bench.cpp;
#   target under 10 ms.
# Every command runs once first, untimed, and must succeed with the output it should have
# (a command that fails at once would look fast); then the programs run alternately, RUNS
# rounds, and each figure is the best round (the machine may be shared: the best is the
# least disturbed). Exit status 1 when a target is missed.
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
g = To Spectrogram: 1024 / 44100, 22050, 512 / 44100, 44100 / 1024, "Hanning (sine-squared)"
frames = Get number of frames
writeInfoLine: frames
PRAAT

# seconds command...: one run's wall time, read by the shell.
seconds() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  echo "$EPOCHREALTIME - $start" | bc -l
}
better() { if [ -z "$1" ] || [ "$(echo "$2 < $1" | bc -l)" = 1 ]; then echo "$2"; else echo "$1"; fi; }

ours_run() { "$CLI" spectrogram "$SOUND" -o "$WORK/ours.png" --size 1024 --hop 512 --window hann; }
sox_run() { sox "$SOUND" -n spectrogram -o "$WORK/sox.png"; }
sox_grid_run() { sox "$SOUND" -n spectrogram -x 51680 -y 513 -w Hann -o "$WORK/sox-grid.png"; }
praat_run() { praat --run "$WORK/spectrogram.praat"; }
spectrum_run() { "$CLI" spectrum "$WORK/short.wav" --from 1000 --count 65536 --size 65536; }

# The untimed first round: each side does what it is timed for.
expect() {
  local what="$1" got="$2"
  if [ "$got" != 1 ]; then echo "the $what run did not do its work; nothing measured" >&2; exit 2; fi
}
expect tarvelo-cli "$(ours_run 2>/dev/null | grep -c '^width=51680$')"
expect sox "$(sox_run >/dev/null 2>&1 && file -b "$WORK/sox.png" | grep -c '^PNG')"
expect "sox (same grid)" "$(sox_grid_run >/dev/null 2>&1 && file -b "$WORK/sox-grid.png" | grep -c '^PNG image data, 51[0-9]* x')"
if [ "$have_praat" = 1 ]; then expect praat "$(praat_run 2>/dev/null | grep -c '^51678$')"; fi
expect "tarvelo-cli spectrum" "$(spectrum_run 2>/dev/null | grep -c '^frequency=440')"

ours="" soxs="" soxgrid="" praats="" spectrum=""
for _ in $(seq "$RUNS"); do
  rm -f "$WORK/ours.png" "$WORK/sox.png" "$WORK/sox-grid.png"
  ours=$(better "$ours" "$(seconds ours_run)")
  soxs=$(better "$soxs" "$(seconds sox_run)")
  soxgrid=$(better "$soxgrid" "$(seconds sox_grid_run)")
  if [ "$have_praat" = 1 ]; then praats=$(better "$praats" "$(seconds praat_run)"); fi
  spectrum=$(better "$spectrum" "$(seconds spectrum_run)")
done
printf 'spectrogram (10 min, 1024/512/Hann): tarvelo-cli %.4f s, sox %.4f s, sox on the same grid %.4f s' \
  "$ours" "$soxs" "$soxgrid"
[ "$have_praat" = 1 ] && printf ', praat %.4f s' "$praats"
echo
check spectrogram_seconds "$(printf '%.4f' "$ours")" "<" 0.5
check spectrogram_faster_than_sox "$(ratio "$soxs" "$ours")" ">=" 5
check spectrogram_faster_than_sox_same_grid "$(ratio "$soxgrid" "$ours")" ">=" 5
[ "$have_praat" = 1 ] && check spectrogram_faster_than_praat "$(ratio "$praats" "$ours")" ">=" 5
echo "picture: $(file -b "$WORK/ours.png" | cut -d, -f2) ($(stat -c %s "$WORK/ours.png") bytes); peak $(peak_mb "$CLI" spectrogram "$SOUND" -o "$WORK/ours.png") MiB"
check spectrum_65536_command_ms "$(printf '%.2f' "$(echo "$spectrum * 1000" | bc -l)")" "<" 10
if [ -x "$BENCH" ]; then
  inprocess=$("$BENCH" --benchmark_filter='BM_Spectrum65536$' --benchmark_format=csv 2>/dev/null | awk -F, '/BM_Spectrum65536/ { print $3 }')
  check spectrum_65536_in_process_ms "$(printf '%.3f' "$inprocess")" "<" 10
fi
printf '%s\n' "${summary[@]}"
exit "$missed"
