#!/usr/bin/env bash
# The synthesis writer against other programs making the same sound, in one run:
# - `tarvelo-cli synth-expr` of the largest sound (1 MiB of data: 524288 samples, 44100 Hz,
#   16 bits, mono, 100*SIN(2*PI*440*X/44100)) against `praat --run` building the same samples
#   from the formula 100/32768*sin(2*pi*440*x) and saving them as WAV, and against
#   `sox -D -r 44100 -n -b 16 -c 1 OUT synth` of the same length (the rate given for the
#   null input, so that sox synthesises at 44100 Hz instead of at 48000 Hz then resampling,
#   and no dither, since the sine is written as it is computed); targets at least 3x faster
#   than praat (skipped when praat is not installed) and at least 10x faster than sox.
# - partial synthesis of 500 partials into the largest sound; target under 0.5 s of CPU.
# Each figure is the best of RUNS runs, wall clock read by the shell (the machine may be
# shared: the best run is the one least disturbed); the program and sox run in turn, and
# their processor time (user + system) is reported too, which the load does not stretch.
# A summary of every ratio ends the output.
# TARVELO_CLI names the binary when it is not in build/. Exit status 1 when a target is missed.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/bench/bench_lib.sh"
CLI="${TARVELO_CLI:-$(find_cli "$ROOT")}"
RUNS="${RUNS:-15}"
missed=0
summary=()
have_praat=0
command -v praat >/dev/null 2>&1 && have_praat=1
WORK="$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-synth-bench.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
SAMPLES=524288
LENGTH=$(echo "scale=12; $SAMPLES / 44100" | bc -l)

cat >"$WORK/make.praat" <<PRAAT
Create Sound from formula: "tone", 1, 0, $SAMPLES / 44100, 44100, "100/32768*sin(2*pi*440*x)"
Save as WAV file: "$WORK/praat.wav"
PRAAT

# Every run must make the sound it is timed for.
"$CLI" synth-expr --format 10 --ms 20000 --c1 '100*SIN(2*PI*440*X/44100)' -o "$WORK/ours.wav" | grep -q '^sampleCount=524288$'
[ "$have_praat" = 1 ] && praat --run "$WORK/make.praat"
sox -D -r 44100 -n -b 16 -c 1 "$WORK/sox.wav" synth "$LENGTH" sine 440
others=sox
[ "$have_praat" = 1 ] && others="praat sox"
for f in $others; do
  n=$(soxi -s "$WORK/$f.wav")
  [ "$n" = "$SAMPLES" ] || { echo "$f made $n samples, not $SAMPLES" >&2; exit 1; }
done

read -r ours soxs < <(best_wall_seconds_alternating "$RUNS" --then-- \
  "$CLI" synth-expr --format 10 --ms 20000 --c1 '100*SIN(2*PI*440*X/44100)' -o "$WORK/ours.wav" --then-- \
  sox -D -r 44100 -n -b 16 -c 1 "$WORK/sox.wav" synth "$LENGTH" sine 440)
echo "tarvelo_synth_expr_s=$ours"
echo "sox_s=$soxs"
if [ "$have_praat" = 1 ]; then
  praats=$(best_wall_seconds "$RUNS" praat --run "$WORK/make.praat")
  echo "praat_s=$praats"
  check synth_expr_faster_than_praat "$(ratio "$praats" "$ours")" '>=' 3
else
  echo "praat is not installed: no comparison with it"
fi
check synth_expr_faster_than_sox "$(ratio "$soxs" "$ours")" '>=' 10
# The processor time of both, in turn: what the load of a shared machine does not stretch.
read -r oursCpu soxCpu < <(best_cpu_seconds_alternating "$RUNS" --then-- \
  "$CLI" synth-expr --format 10 --ms 20000 --c1 '100*SIN(2*PI*440*X/44100)' -o "$WORK/ours.wav" --then-- \
  sox -D -r 44100 -n -b 16 -c 1 "$WORK/sox.wav" synth "$LENGTH" sine 440)
echo "tarvelo_synth_expr_cpu_s=$oursCpu sox_cpu_s=$soxCpu (sox / tarvelo: $(ratio "$soxCpu" "$oursCpu")x)"
summary+=("synth_expr_cpu_s=$oursCpu sox_cpu_s=$soxCpu")

# 500 partials, harmonics of 37 Hz with falling amplitudes, then the terminator row.
for k in $(seq 1 500); do printf '%d\t%d\r\n' $((k * 37)) $((20000 / k + 1)); done >"$WORK/partials.txt"
"$CLI" synth-partials --format 10 --ms 20000 --table "$WORK/partials.txt" -o "$WORK/partials.wav" | grep -q '^count=500$'
cpu=$(best_cpu_seconds "$RUNS" "$CLI" synth-partials --format 10 --ms 20000 --table "$WORK/partials.txt" -o "$WORK/partials.wav")
check partials_500_cpu_s "$cpu" '<' 0.5

echo "== summary"
printf '%s\n' "${summary[@]}"
exit "$missed"
