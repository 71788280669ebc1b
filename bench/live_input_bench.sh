#!/usr/bin/env bash
# The live panel on a private sound server: the time from a tone switched on in the server
# until the panel has painted the moved meter (target < 60 ms, worst of 10), and the
# processor time of listening and the panel at 44100 Hz stereo while a tone plays (target
# < 10 % of one core). RUNS (3) repeats both, alternately.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BENCH="$ROOT/build/release/tarvelo_bench"
[ -x "$BENCH" ] || { echo "build the benchmarks first (cmake --build build/release)" >&2; exit 1; }
source "$ROOT/bench/bench_lib.sh"
start_private_pulseaudio
trap 'kill "$PULSE_PID" 2>/dev/null || true' EXIT
missed=0
summary=()
for run in $(seq "${RUNS:-3}"); do
  out="$("$BENCH" --benchmark_filter='BM_LiveInput' --benchmark_format=json 2>/dev/null || true)"  # Qt's sound backend may abort at exit
  figure() { echo "$out" | python3 -c "import json,sys; print(max(b['$1'] for b in json.load(sys.stdin)['benchmarks'] if '$1' in b))"; }
  check "run${run}_sound_to_screen_ms_worst" "$(figure sound_to_screen_ms_worst)" "<" 60
  check "run${run}_sound_to_screen_ms_mean" "$(figure sound_to_screen_ms_mean)" "<" 60
  check "run${run}_panel_cpu_percent" "$(figure cpu_percent_of_one_core)" "<" 10
done
exit "$missed"
