#!/usr/bin/env bash
# Times real clicks on the running program on a virtual X server, from the
# click (sent with XTEST, as xdotool sends it) to the last change of the
# pixels it changes: the y = sin(x) menu item to the fresh graph paper (after
# a plotted curve), Plot function to the curve, Clear to the empty paper.
# Prints the medians of RUNS clicks each (10 unless set).
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
runs="${RUNS:-10}"
locate
"$bin" >/dev/null 2>&1 &
app=$!
xdotool search --sync --onlyvisible --name '^Vandrel' >/dev/null
sleep 0.5
clear=(328 430)
: >"$work/menu"
: >"$work/plot"
: >"$work/clear"
trigMenu() {
    "$work/clicktime" watch $(rect "${sineStrip[@]}") click $(at "${trig[@]}") change $(rect "${sineStrip[@]}") >/dev/null
}
# A click and the time to the last change of the paper strip.
timed() {
    "$work/clicktime" watch $(rect "${paper[@]}") click $(at "$@") settle $(rect "${paper[@]}") 300 | awk '{ print $2 }'
}
trigMenu
timed "${sineItem[@]}" >/dev/null
timed "${plotButton[@]}" >/dev/null
for _ in $(seq "$runs"); do
    # Each click changes the strip: the item clears the curve plotted before.
    trigMenu
    timed "${sineItem[@]}" >>"$work/menu"
    timed "${plotButton[@]}" >>"$work/plot"
    timed "${clear[@]}" >>"$work/clear"
    timed "${plotButton[@]}" >/dev/null
done
kill "$app"
wait "$app" 2>/dev/null || true
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors, $runs clicks each, milliseconds"
echo "menu item y = sin(x) to the fresh graph paper:   median $(median <"$work/menu") ($(sort -g "$work/menu" | tr '\n' ' '))"
echo "Plot function to the curve:                      median $(median <"$work/plot") ($(sort -g "$work/plot" | tr '\n' ' '))"
echo "Clear to the graph paper:                        median $(median <"$work/clear") ($(sort -g "$work/clear" | tr '\n' ' '))"
