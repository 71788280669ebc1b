# Shared by the comparison scripts in bench/: timing and peak memory of whole commands.

# best_seconds N command...: the fastest of N runs, in seconds.
best_seconds() {
  local runs="$1"; shift
  local best=""
  for _ in $(seq "$runs"); do
    local start end t
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc -l)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
  done
  printf '%.4f\n' "$best"
}

# peak_mb command...: the peak resident memory of one run, in MiB.
peak_mb() {
  /usr/bin/time -f '%M' -o /tmp/tarvelo-bench-rss "$@" >/dev/null 2>&1
  echo "scale=1; $(tail -1 /tmp/tarvelo-bench-rss) / 1024" | bc -l
}

# check NAME VALUE OP LIMIT: prints the figure with its target and remembers a miss (in
# missed, and the line in summary for the scripts that repeat them at the end).
check() {
  local name="$1" value="$2" op="$3" limit="$4" verdict="ok"
  if [ "$(echo "$value $op $limit" | bc -l)" != 1 ]; then verdict="MISSED"; missed=1; fi
  echo "$name=$value (target $op $limit: $verdict)"
  summary+=("$name=$value (target $op $limit: $verdict)")
}

ratio() { printf '%.2f\n' "$(echo "$1 / $2" | bc -l)"; }

find_cli() {
  local root="$1"
  for d in build/release build/dev; do
    [ -x "$root/$d/tarvelo-cli" ] && { echo "$root/$d/tarvelo-cli"; return; }
  done
  echo "build tarvelo-cli first (bash tools/run or tools/test)" >&2
  exit 1
}

# best_wall_seconds N command...: the fastest of N runs of a command, in seconds. The clock is
# read by the shell itself (EPOCHREALTIME), so no timing process of its own is counted: a
# command of a few milliseconds is measured as exactly as one of seconds.
best_wall_seconds() {
  local runs="$1"; shift
  _best_wall_seconds_removing "$runs" "" "$@"
}

# best_wall_seconds_new_file N FILE command...: as best_wall_seconds, with FILE removed before
# each run (untimed), so that the command writes a new file instead of replacing one; on
# ext4 replacing a written file costs the freeing of its blocks at the open and the writing
# out of the new ones at the close.
best_wall_seconds_new_file() {
  local runs="$1" file="$2"; shift 2
  _best_wall_seconds_removing "$runs" "$file" "$@"
}

# _wall_seconds command...: one run's wall clock, read by the shell, in seconds.
_wall_seconds() {
  local start end
  start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  end=$EPOCHREALTIME
  echo "$end - $start" | bc -l
}

# _lower BEST T: the smaller of the two (T when BEST is empty).
_lower() {
  if [ -z "$1" ] || [ "$(echo "$2 < $1" | bc -l)" = 1 ]; then echo "$2"; else echo "$1"; fi
}

# _best_wall_seconds_removing N FILE command...: the two above; an empty FILE removes nothing.
_best_wall_seconds_removing() {
  local runs="$1" file="$2"; shift 2
  local best=""
  for _ in $(seq "$runs"); do
    if [ -n "$file" ]; then rm -f "$file"; fi
    best=$(_lower "$best" "$(_wall_seconds "$@")")
  done
  printf '%.4f\n' "$best"
}

# start_private_pulseaudio: a sound server of the benchmark's own, as tools/test starts one
# (a null sink whose monitor, remapped, is the default input), stopped when the script ends.
start_private_pulseaudio() {
  export XDG_RUNTIME_DIR="$(mktemp -d /tmp/tarvelo-bench-pulse.XXXXXX)"
  export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
  mkdir -p "$PULSE_RUNTIME_PATH"
  pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit --system=false \
    -n --load="module-native-protocol-unix" \
    --load="module-null-sink sink_name=tarvelo_null norewinds=1" \
    --load="module-remap-source source_name=tarvelo_input master=tarvelo_null.monitor" \
    --load="module-always-sink" >"$XDG_RUNTIME_DIR/pulse.log" 2>&1 &
  PULSE_PID=$!
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl set-default-sink tarvelo_null
  pactl set-default-source tarvelo_input
}

# best_wall_seconds_alternating N SEP command... SEP other...: both commands N times each, in
# turn (one, the other, one, ...), so that a change in the machine's load falls on both
# alike; prints the fastest run of each, "ONE OTHER", clocked as best_wall_seconds does.
best_wall_seconds_alternating() {
  _best_alternating _wall_seconds '%.4f %.4f\n' "$@"
}

# _best_alternating MEASURE FORMAT N SEP command... SEP other...: the two above, with MEASURE
# giving one run's figure.
_best_alternating() {
  local measure="$1" format="$2" runs="$3" sep="$4"; shift 4
  local one=() other=() second=0 arg
  for arg in "$@"; do
    if [ "$second" = 0 ] && [ "$arg" = "$sep" ]; then second=1; continue; fi
    if [ "$second" = 0 ]; then one+=("$arg"); else other+=("$arg"); fi
  done
  local bestOne="" bestOther=""
  for _ in $(seq "$runs"); do
    bestOne=$(_lower "$bestOne" "$("$measure" "${one[@]}")")
    bestOther=$(_lower "$bestOther" "$("$measure" "${other[@]}")")
  done
  printf "$format" "$bestOne" "$bestOther"
}

# _cpu_seconds command...: one run's processor time (user + system, of every thread), in
# seconds. A shared machine's load stretches the wall clock of a parallel command far more
# than the work it does, so the comparison scripts report this beside the wall clock.
# (The shell's own clock of its child, to the millisecond; /usr/bin/time gives hundredths.)
_cpu_seconds() {
  local TIMEFORMAT='%3U %3S' times
  times=$({ time "$@" >/dev/null 2>&1; } 2>&1)
  echo "$times" | awk '{ print $1 + $2 }'
}

# best_cpu_seconds N command...: the least processor time of N runs, in seconds.
best_cpu_seconds() {
  local runs="$1"; shift
  local best=""
  for _ in $(seq "$runs"); do best=$(_lower "$best" "$(_cpu_seconds "$@")"); done
  printf '%.3f\n' "$best"
}

# best_cpu_seconds_alternating N SEP command... SEP other...: as best_wall_seconds_alternating,
# in processor time ("ONE OTHER").
best_cpu_seconds_alternating() {
  _best_alternating _cpu_seconds '%.3f %.3f\n' "$@"
}

# A 4 GB 16-bit stereo 44100 Hz WAV (6.8 hours) at $1, sparse but for 1 MB of sound every
# 256 MB.
make_long_wav() {
  python3 - "$1" <<'PY'
import os, random, struct, sys
data = 4294967256  # the largest data chunk whose RIFF size still fits 32 bits, whole frames
with open(sys.argv[1], "wb") as f:
    f.write(b"RIFF" + struct.pack("<I", 36 + data) + b"WAVEfmt " +
            struct.pack("<IHHIIHH", 16, 1, 2, 44100, 44100 * 4, 4, 16) + b"data" + struct.pack("<I", data))
    block = random.Random(1).randbytes(1 << 20)
    for k in range(16):
        f.seek(44 + k * (256 << 20))
        f.write(block)
    f.truncate(44 + data)
PY
}
