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

# A menu command by its place: the bar's access key, then for each level
# the item's index (0 = first), opening each submenu on the way.
menu() {
    local path=("$1")
    shift
    local first=1 n
    for n in "$@"; do
        [ "$first" = 1 ] || path+=(Right)
        first=0
        for _ in $(seq "$n"); do path+=(Down); done
    done
    path+=(Return)
    keys "${path[@]}"
}

# Clicks at a place given in pixels of a side window's client area.
click_window() {
    local w
    w=$(xdotool search --name "^$1\$" 2>/dev/null | head -1 || true)
    if [ -z "$w" ]; then
        echo "no window $1" >&2
        return
    fi
    # Clicks further apart than a double-click.
    xdotool mousemove --window "$w" "$2" "$3" click --repeat "${4:-1}" --delay 600 1
    sleep 0.5
}

# Replaces the text of a box of a side window, as a pupil selects it and types.
type_into() {
    click_window "$1" "$2" "$3"
    xdotool key --clearmodifiers ctrl+a BackSpace
    [ -z "$4" ] || xdotool type --delay 60 -- "$4"
    sleep 0.3
}

plot() { click_surface 112 412; }

shot start

# Every preset, plotted, with help on and then with help off. Linear
# Functions holds y=ax (8 presets) and y=ax+c (9, then Input your
# function); Quadratic 9 presets; Trig 5.
linear=(a1 a2 a3 a4 am1 am2 am3 am4)
linearc=(a1c1 a1c2 a1c3 a2c1 a2c4 a2mc4 ma1c1 ma2c1 ma2mc2)
quadratic=(as1 as1m as1c2 asmc2 as2 as2a2 as2ma4 as2a2c2 mas2a4m2c)
trig=(sine cosine sinsq sawtooth modulation)
for help in on off; do
    for i in "${!linear[@]}"; do menu alt+l 0 "$i"; plot; shot "preset-help-$help-${linear[$i]}"; done
    for i in "${!linearc[@]}"; do menu alt+l 1 "$i"; plot; shot "preset-help-$help-${linearc[$i]}"; done
    for i in "${!quadratic[@]}"; do menu alt+q "$i"; plot; shot "preset-help-$help-${quadratic[$i]}"; done
    for i in "${!trig[@]}"; do menu alt+r "$i"; plot; shot "preset-help-$help-${trig[$i]}"; done
    # Help off (the same item then reads Help on).
    keys alt+h
done

# The trace slider (HScroll1) at both ends of its track, by its keys: the
# readouts below the graph.
menu alt+q 8
plot
click_surface 300 392
xdotool key End
shot trace-right
xdotool key Home
shot trace-left

# The entry windows and both simultaneous equations.
menu alt+l 1 9 0
shot linear-single
plot
shot linear-single-plotted
menu alt+q 9 0
shot quadratic-single
plot
shot quadratic-single-plotted
menu alt+l 1 9 1
shot linear-simultaneous
plot
shot linear-simultaneous-1
plot
shot linear-simultaneous-2
menu alt+q 9 1
shot quadratic-simultaneous
plot
shot quadratic-simultaneous-1
plot
shot quadratic-simultaneous-2

# Introduction
keys alt+i
shot introduction

# The tutorials, step by step: the arrows' centres in pixels of the surface.
menu alt+t 0
shot tutorial-axes
click_surface 192 48
shot tutorial-axes-1-y-axis
click_surface 300 220
shot tutorial-axes-2-x-axis
click_surface 192 88
shot tutorial-axes-3-y-up
click_surface 352 220
shot tutorial-axes-4-x-right
click_surface 192 224
shot tutorial-axes-5-origin
menu alt+t 1
shot tutorial-maxmin
click_surface 376 168
shot tutorial-maxmin-1-largest-x
click_surface 192 48
shot tutorial-maxmin-2-largest-y
menu alt+t 2
shot tutorial-divisions
click_surface 92 228
shot tutorial-divisions-1-division
# After a quadratic preset the help boxes are taller.
menu alt+q 1
menu alt+t 1
click_surface 376 168
click_surface 192 48
shot tutorial-maxmin-after-quadratic
menu alt+t 2
click_surface 92 228
shot tutorial-divisions-after-quadratic

# Tutorials > Plotting points, then a whole pass of the table's Plot button
# (Command1 "Plot" at (1440, 6120) twips, 855 x 375: its centre 124, 420):
# the marker goes along to each x, then up to its y and leaves a cross.
menu alt+t 3
shot point-table
click_window Databox 124 420
shot point-table-x
click_window Databox 124 420
shot point-table-y
click_window Databox 124 420 18
shot point-table-pass

# Each way a plot of the table fails: the scale boxes (Textx and Texty of
# the scale window), a box of the table (x1, y1), the clicks of Plot.
errors=(
    "10 0 - - 1 ymax-zero"
    "10 '' - - 1 ymax-empty"
    "ten 100 - - 1 xmax-no-number"
    "10 100 x1 a 1 letter-in-x1"
    "10 100 y1 '' 2 empty-y1"
    "10 100 y1 2000 2 y-beyond-16-bits"
    "10 100 x1 1e6 1 x-beyond-16-bits"
    "0.001 100 - - 1 x-on-a-tiny-scale"
    "10 1 y1 -11.27 2 cross-beyond-16-bits"
)
for e in "${errors[@]}"; do
    eval "set -- $e"
    menu alt+t 3
    # The table keeps what was typed: the first pair as designed again.
    type_into Databox 52 88 1
    type_into Databox 124 88 10
    type_into "Scale settings" 88 121 "$1"
    type_into "Scale settings" 88 145 "$2"
    case "$3" in
    x1) type_into Databox 52 88 "$4" ;;
    y1) type_into Databox 124 88 "$4" ;;
    esac
    click_window Databox 124 420 "$5"
    shot "point-table-error-$6"
done
# The message hides on a click; Clear wipes the crosses.
click_surface 232 413
shot point-table-message-hidden
click_window Databox 52 420
shot point-table-cleared

# Trig > Modulation, plotted, then n raised and lowered with its triangles.
menu alt+r 4
plot
shot modulation
click_surface 444 356
click_surface 444 356
shot modulation-n-up
click_surface 444 410
click_surface 444 410
click_surface 444 410
shot modulation-n-down

# The scale triangles to both ends of their range (10000 and 0.001): the
# axis labels show the longest numbers they can reach from the menus.
menu alt+l 1 3
for t in "104 56 xscaleup" "40 56 xscaledown" "72 24 yscaleup" "72 88 yscaledown"; do
    set -- $t
    click_window "Scale settings" "$1" "$2" 9
    plot
    shot "scale-$3-to-the-end"
done
