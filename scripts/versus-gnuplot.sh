#!/usr/bin/env bash
# Side by side, in one run: a cold start of the program driven by three
# real clicks (Trig, y = sin(x), Plot function) until the plotted sine is on
# the screen of a virtual X server, against a cold gnuplot writing the same
# 5,281-sample sine to a 464 x 455 PNG. Prints both medians of RUNS runs
# (10 unless set) and their ratio. Installs gnuplot-nox for itself.
set -euo pipefail
if ! command -v gnuplot >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q >/dev/null
    $sudo apt-get install -y -q --no-install-recommends gnuplot-nox >/dev/null
fi
source "$(dirname "$0")/xsession.sh"
runs="${RUNS:-10}"
locate

ours() {
    local out pid
    out=$("$work/clicktime" \
        watch $(rect "${menuBar[@]}") launch "exec $bin" change $(rect "${menuBar[@]}") \
        watch $(rect "${sineStrip[@]}") click $(at "${trig[@]}") change $(rect "${sineStrip[@]}") \
        watch $(rect "${plotStrip[@]}") click $(at "${sineItem[@]}") change $(rect "${plotStrip[@]}") \
        watch $(rect "${paper[@]}") click $(at "${plotButton[@]}") settle $(rect "${paper[@]}") 300)
    pid=$(sed -n 's/^pid //p' <<<"$out")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sleep 0.2
    awk '/^settle/ { print $2 }' <<<"$out"
}

theirs() {
    local t0 t1
    t0=$(date +%s%N)
    gnuplot -e "set terminal png size 464,455; set output '$work/sine.png'; set samples 5281; plot [-360:360] sin(x*pi/180)"
    t1=$(date +%s%N)
    echo "scale=2; ($t1 - $t0) / 1000000" | bc
}

# One of each first, not counted, so that both find their files cached.
ours >/dev/null
theirs >/dev/null
: >"$work/ours"
: >"$work/theirs"
for _ in $(seq "$runs"); do
    ours >>"$work/ours"
    theirs >>"$work/theirs"
done
a=$(median <"$work/ours")
b=$(median <"$work/theirs")
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors, $runs runs each"
echo "program, cold start and three clicks to the plotted sine: median $a ms ($(sort -g "$work/ours" | tr '\n' ' '))"
echo "gnuplot, cold start to the sine PNG:                      median $b ms ($(sort -g "$work/theirs" | tr '\n' ' '))"
echo "ratio $(echo "scale=3; $a / $b" | bc)"
