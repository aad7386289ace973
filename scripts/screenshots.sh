#!/bin/bash
# Screenshots of the real program on a virtual X server, driven through its
# menus with the keyboard and the mouse as a pupil would.
# Usage: scripts/screenshots.sh OUTDIR
# The program is $VANDREL_BIN, else build/src/vandrel. A window manager
# (openbox) is used when installed and SCREENSHOT_WM is not "none"; without
# one the windows have no title bars. VANDREL_PACE passes on to the program
# (0 here unless set).
set -euo pipefail

out=${1:?usage: $0 OUTDIR}
bin=${VANDREL_BIN:-build/src/vandrel}
display=${SCREENSHOT_DISPLAY:-:99}
mkdir -p "$out"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done

if [ "${SCREENSHOT_WM:-openbox}" != none ] && command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime VANDREL_PACE=${VANDREL_PACE:-0} "$bin" &
pids+=($!)

main=""
for _ in $(seq 100); do
    main=$(xdotool search --name "^Vandrel for GCSE Mathematics$" 2>/dev/null | head -1 || true)
    [ -n "$main" ] && break
    sleep 0.1
done
if [ -z "$main" ]; then
    echo "the main window did not appear" >&2
    exit 1
fi
sleep 1

shot() {
    sleep 0.8
    import -window root "$out/$1.png"
    echo "$out/$1.png"
}

# Keys go to the main window; a menu opens with its access key.
keys() {
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.25
    done
}

# Clicks at a place given in pixels of the drawing surface, below the
# menu bar of the main window (about 22 pixels high).
click_surface() {
    xdotool mousemove --window "$main" "$1" $(($2 + ${MENU_HEIGHT:-22})) click 1
    sleep 0.5
}

shot start

# Linear Functions > y=ax+c > Input your function > Single
keys alt+l Down Right Up Right Return
shot linear-single

# Linear Functions > y=ax+c > y=2x+1, then Plot function
keys alt+l Down Right Down Down Down Return
shot preset-2x+1
click_surface 112 412
shot preset-2x+1-plotted

# Quadratic > Input your function > single
keys alt+q Up Right Return
shot quadratic-single

# Linear Functions > y=ax+c > Input your function > Simultaneous
keys alt+l Down Right Up Right Down Return
shot linear-simultaneous

# Introduction
keys alt+i
shot introduction

# Tutorials > Axes
keys alt+t Return
shot tutorial-axes

# Tutorials > Plotting points, then the table's Plot button twice: the
# marker goes along to the first x, then up to its y and leaves a cross.
keys alt+t Up Return
shot tutorial-plotting
table=$(xdotool search --name "^Databox$" 2>/dev/null | head -1 || true)
if [ -n "$table" ]; then
    # Command1 "Plot" at (1440, 6120) twips, 855 x 375: its centre in pixels.
    xdotool mousemove --window "$table" 124 420 click 1
    shot point-table-x
    xdotool mousemove --window "$table" 124 420 click 1
    shot point-table-y
fi

# Trig > Modulation, then Plot function
keys alt+r Up Return
shot trig-modulation
click_surface 112 412
shot trig-modulation-plotted

# Help off, then Linear Functions > y=ax > y=-2x: no explanation text
keys alt+h alt+l Right Down Down Down Down Down Return
shot help-off-preset
