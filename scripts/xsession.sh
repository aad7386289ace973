# Sourced by click-latency.sh and versus-gnuplot.sh: builds the release
# program and the click timer, and starts a virtual X server with a window
# manager. XVFB_DISPLAY picks the display number (a free one otherwise).
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build-release}"
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVANDREL_BENCH=ON >/dev/null
cmake --build "$build" --target vandrel -j8 >/dev/null
bin="$build/src/vandrel"

work=$(mktemp -d)
cc -O2 -o "$work/clicktime" "$root/scripts/clicktime.c" -lX11 -ldl
xvfb="" wm=""
cleanup() {
    for p in $wm $xvfb; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
if [ -n "${XVFB_DISPLAY:-}" ]; then
    Xvfb ":$XVFB_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    echo "$XVFB_DISPLAY" >"$work/display"
    sleep 0.5
else
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
fi
export DISPLAY=":$(head -1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
export VANDREL_PACE=0

# The main window's client area on the screen, from a start that is not
# timed: sets ox and oy (the menu bar's top left corner).
locate() {
    "$bin" >/dev/null 2>&1 &
    local app=$!
    local w
    w=$(xdotool search --sync --onlyvisible --name '^Vandrel' | head -1)
    sleep 0.5
    ox=$(xwininfo -id "$w" | sed -n 's/.*Absolute upper-left X: *//p')
    oy=$(xwininfo -id "$w" | sed -n 's/.*Absolute upper-left Y: *//p')
    kill "$app"
    wait "$app" 2>/dev/null || true
}

# Places in the main window, from its menu bar's top left corner, in
# pixels at a device scale of 1: the Trig menu, its first item (y = sin(x))
# and the strip the open menu shows it in, the Plot function button, and a
# strip of the graph paper around the x axis, which every curve crosses
# (small, so that reading it often keeps the X server free for the program).
# The menu's places follow its texts' widths: when they change, set
# TRIG_AT, SINE_AT and SINE_STRIP ("x y" and "x y width height"). A click
# that misses shows as a step that gives up after 10 s.
read -r -a trig <<<"${TRIG_AT:-361 8}"
read -r -a sineItem <<<"${SINE_AT:-390 28}"
read -r -a sineStrip <<<"${SINE_STRIP:-330 19 130 20}"
plotButton=(112 430)
plotStrip=(72 418 81 25)
paper=(40 200 352 36)
menuBar=(300 0 100 17)
at() { echo $(($1 + ox)) $(($2 + oy)); }
rect() { echo $(($1 + ox)) $(($2 + oy)) "$3" "$4"; }

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) exit 1; print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}
