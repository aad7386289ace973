#!/usr/bin/env bash
# Measures the release build: start to first frame and peak memory of the
# real program on a virtual X server (median, minimum and maximum of RUNS
# starts, 10 unless set), then the medians of the command benchmarks.
# The build goes to BUILD_DIR (default build-release/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-release}"
runs="${RUNS:-10}"

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANDREL_BENCH=ON -DVANDREL_TESTS=OFF >/dev/null
cmake --build "$build" --target vandrel bench_plot bench_simultaneous bench_commands -j"$(nproc)" >/dev/null

work=$(mktemp -d)
xvfb=""
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the file.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

# The program's standard error, then the processor time the start took
# (user and system seconds, quitting included), which unlike the wall time
# hardly depends on what else the machine is doing.
start() {
    local TIMEFORMAT='cpu time %U %S'
    { time VANDREL_TIMING_START_NS=$(date +%s%N) VANDREL_TIMING_QUIT=1 timeout 30 "$build/src/vandrel" 2>&1 >/dev/null; } 2>&1
}

# One start first, not counted, so that every counted start finds the
# program and its libraries in the page cache alike.
start >/dev/null
: >"$work/frames"
: >"$work/memory"
: >"$work/cpu"
for _ in $(seq "$runs"); do
    out=$(start)
    frame=$(sed -n 's/^first frame after \([0-9.]*\) ms$/\1/p' <<<"$out")
    memory=$(sed -n 's/^peak memory \([0-9]*\) kB$/\1/p' <<<"$out")
    cpu=$(awk '/^cpu time / { printf "%.1f", ($3 + $4) * 1000 }' <<<"$out")
    if [ -z "$frame" ] || [ -z "$memory" ]; then
        echo "a start reported no timing:" >&2
        echo "$out" >&2
        exit 1
    fi
    echo "$frame" >>"$work/frames"
    echo "$memory" >>"$work/memory"
    echo "$cpu" >>"$work/cpu"
done

summary() {
    sort -g "$2" | awk -v what="$1" -v unit="$3" '
        { v[NR] = $1 }
        END {
            m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%-26s median %8.1f %s   min %8.1f %s   max %8.1f %s   (%d runs)\n", what, m, unit, v[1], unit, v[NR], unit, NR
        }'
}
echo "== start on $DISPLAY (Xvfb), release build; load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
summary "start to first frame" "$work/frames" ms
summary "processor time of a start" "$work/cpu" ms
summary "peak memory (VmHWM)" "$work/memory" kB

for bench in bench_plot bench_simultaneous bench_commands; do
    echo "== $bench (medians)"
    "$build/bench/$bench" --benchmark_repetitions=10 --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true 2>/dev/null |
        grep '_median'
done
