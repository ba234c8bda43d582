#!/usr/bin/env bash
# Times Dravik's main window from the launch of a fresh process to its first show
# (offscreen, no interface, the start wizard asking nothing): BM_MainWindowFirstShow run
# N times (default 9), each in a process of its own, and the median of each figure.
#   bash benchmarks/first_show.sh [N] [obbench binary]
# launch_ms: launch to first show; window_ms: the window's making to its first show.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RUNS="${1:-9}"
BENCH="${2:-$ROOT/build/benchmarks/obbench}"
export QT_QPA_PLATFORM=offscreen
launch=()
window=()
for _ in $(seq "$RUNS"); do
  out="$(OB_LAUNCH_NS="$(date +%s%N)" "$BENCH" --benchmark_filter='^BM_MainWindowFirstShow' \
        --benchmark_format=csv 2>/dev/null | tail -1)"
  # The counters come last, in name order: launch_ms, window_ms.
  launch+=("$(echo "$out" | awk -F, '{print $(NF-1)}')")
  window+=("$(echo "$out" | awk -F, '{print $NF}')")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "runs: $RUNS  load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "launch to first show: median $(median "${launch[@]}") ms (all: ${launch[*]})"
echo "window made to shown: median $(median "${window[@]}") ms"
