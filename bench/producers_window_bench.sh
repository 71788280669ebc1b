#!/usr/bin/env bash
# The producers through the main window against the command-line tool doing the same work:
# - the largest expression synthesis (1 MiB of data: 524,288 samples of
#   100*SIN(2*PI*440*X/44100) at 44100 Hz, 16 bits, mono) and a song of 26,460,000 samples
#   (ten whole notes at tempo 4) from "Aceptar" to the drawn sound; target within 1.5x of
#   `tarvelo-cli synth-expr` and `tarvelo-cli song`;
# - a 100 MB text of samples chosen with "&Abrir..." and imported with "Aceptar": under 2 s
#   to the drawn sound, the dialog showing the file within 1 s, and under 100 MB of peak
#   memory for the whole window program.
# Window figures are the fastest of the repetitions in bench/producers_qt_bench.cpp (Qt's
# offscreen platform), the dialog's showing the slowest; command-line figures the best of
# RUNS runs. Exit status 1 when a
# target is missed.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
source "$ROOT/bench/bench_lib.sh"
CLI="${TARVELO_CLI:-$(find_cli "$ROOT")}"
BENCH="${TARVELO_BENCH:-$(dirname "$CLI")/tarvelo_bench}"
[ -x "$BENCH" ] || { echo "build tarvelo_bench first" >&2; exit 1; }
RUNS="${RUNS:-5}"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/tarvelo-producers-bench.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
missed=0

{
  printf '1\n10000\n4\n'
  for _ in $(seq 10); do printf 'la3,rodona\n'; done
} >"$WORK/score.txt"
python3 - "$WORK/samples.txt" <<'PY'
import random, sys
random.seed(96)
pool = [str(v) + "\r\n" for v in range(-32768, 32768)]
left = 100_000_000
with open(sys.argv[1], "w", newline="") as out:
    while left > 0:
        chunk = "".join(random.choices(pool, k=max(1, min(200000, left // 7))))
        out.write(chunk)
        left -= len(chunk)
PY

expr_cli=$(best_seconds "$RUNS" "$CLI" synth-expr --format 10 --ms 20000 --c1 '100*SIN(2*PI*440*X/44100)' -o "$WORK/expr.wav")
song_cli=$(best_seconds "$RUNS" "$CLI" song --format 10 --score "$WORK/score.txt" -o "$WORK/song.wav")
import_cli=$(best_seconds "$RUNS" "$CLI" import --format 10 --text "$WORK/samples.txt" -o "$WORK/import.wav")

TARVELO_BENCH_TEXT="$WORK/samples.txt" "$BENCH" --benchmark_filter=Window --benchmark_format=json \
  >"$WORK/window.json" 2>/dev/null
read -r expr_window song_window import_window shows_file < <(python3 - "$WORK/window.json" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
def of(name):
    return [b for b in runs if b["run_name"].startswith(name)]
def fastest(name):
    for b in of(name):
        if b.get("error_occurred"):
            sys.exit(name + ": " + b.get("error_message", "failed"))
    best = [b for b in of(name) if b.get("aggregate_name") == "min"]
    return best[0]["real_time"] / 1000.0  # the benchmarks report milliseconds
shows = max(b["dialog_shows_file_s"] for b in of("BM_WindowImportLargeTextFile") if b["run_type"] == "iteration")
print("%.4f %.4f %.4f %.4f" % (fastest("BM_WindowLargestExpressionSynthesis"), fastest("BM_WindowSong26MillionSamples"),
                               fastest("BM_WindowImportLargeTextFile"), shows))
PY
)
TARVELO_BENCH_TEXT="$WORK/samples.txt" /usr/bin/time -f '%M' -o "$WORK/rss" \
  "$BENCH" --benchmark_filter=BM_WindowImportLargeTextFile --benchmark_repetitions=1 >/dev/null 2>&1
import_mb=$(echo "scale=1; $(tail -1 "$WORK/rss") / 1024" | bc -l)

echo "expression_cli_s=$expr_cli"
echo "expression_window_s=$expr_window"
check expression_window_over_cli "$(ratio "$expr_window" "$expr_cli")" '<=' 1.5
echo "song_cli_s=$song_cli"
echo "song_window_s=$song_window"
check song_window_over_cli "$(ratio "$song_window" "$song_cli")" '<=' 1.5
echo "import_cli_s=$import_cli"
check import_window_s "$import_window" '<' 2
check import_dialog_shows_file_s "$shows_file" '<' 1
check import_window_peak_mb "$import_mb" '<' 100
exit "$missed"
