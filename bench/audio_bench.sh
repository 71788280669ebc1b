#!/usr/bin/env bash
# Real playback and recording on a private sound server (a null sink with its monitor as
# the default input, as tools/test starts it): the time from the play command to the
# first sample at the monitor (target < 250 ms), the time from Stop to silence (target
# < 100 ms), and a playback and a recording of AUDIO_BENCH_SECONDS (60) while every core
# is busy with another job (targets: no underrun, no phase jump, the recording's length
# within one buffer of the time asked). LOAD=0 runs the long ones on an idle machine.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BENCH="$ROOT/build/release/tarvelo_bench"
[ -x "$BENCH" ] || { echo "build the benchmarks first (cmake --build build/release)" >&2; exit 1; }
export AUDIO_BENCH_SECONDS="${AUDIO_BENCH_SECONDS:-60}"
LOAD="${LOAD:-1}"

source "$ROOT/bench/bench_lib.sh"
start_private_pulseaudio
load_pids=()
cleanup() {
  for p in "${load_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  kill "$PULSE_PID" 2>/dev/null || true
}
trap cleanup EXIT
"$BENCH" --benchmark_filter='BM_PlayLatencyAndStop'

if [ "$LOAD" = 1 ]; then
  for _ in $(seq "$(nproc)"); do sh -c 'while :; do :; done' & load_pids+=($!); done
  echo "load: $(nproc) busy loops"
fi
"$BENCH" --benchmark_filter='BM_PlayLong|BM_RecordLong'
