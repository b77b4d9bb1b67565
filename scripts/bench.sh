#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks (bench preset) and runs them all: each
# figure is printed as a ratio against its limit, measured in the same run. The start-up
# benchmark runs under an Xvfb of its own. Extra arguments go to the Google Benchmark
# programs (e.g. --benchmark_repetitions=20). The summary is also written to
# build/bench/figures.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset bench
cmake --build --preset bench

out=build/bench
bin=$out/bench
log=$(mktemp)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -f "$log" "$log.display"
}
trap cleanup EXIT

for program in vistamat_preview_bench vistamat_picture_bench vistamat_photo_bench vistamat_slider_bench \
  vistamat_table_bench vistamat_room_plan_bench; do
  echo "== $program"
  "$bin/$program" "$@" | tee -a "$log"
done

echo "== vistamat_startup_bench (own Xvfb)"
exec 3>"$log.display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$log.display" ] && break; sleep 0.1; done
DISPLAY=":$(head -1 "$log.display")" \
  "$bin/vistamat_startup_bench" "$out/src/app/Vistamat" "$bin/vistamat_reference_dialog" |
  tee -a "$log"

{
  echo "Figures of $(date -u +%Y-%m-%d) on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg):"
  grep '^ratio' "$log"
} | tee "$out/figures.txt"
