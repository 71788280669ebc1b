# best_wall_seconds N command...: the fastest of N runs of a command, in seconds. The clock is
# read by the shell itself (EPOCHREALTIME), so no timing process of its own is counted: a
# command of a few milliseconds is measured as exactly as one of seconds.
best_wall_seconds() {
  local runs="$1"; shift
  local best="" start end t
  for _ in $(seq "$runs"); do
    start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1
    end=$EPOCHREALTIME
    t=$(echo "$end - $start" | bc -l)
    if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
  done
  printf '%.4f\n' "$best"
}
