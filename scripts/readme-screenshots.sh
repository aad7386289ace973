#!/bin/bash
# The README's pictures, taken from the real program on a virtual X server
# with a window manager, driven through its menus and buttons as a pupil
# would. Usage: scripts/readme-screenshots.sh [OUTDIR] (default docs/screenshots)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out=${1:-$root/docs/screenshots}
bin=${VANDREL_BIN:-$root/build/src/vandrel}
display=${SCREENSHOT_DISPLAY:-:98}
mkdir -p "$out"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xsetroot -solid '#3a5f7f' 2>/dev/null || true
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

runtime=$(mktemp -d); chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime "$bin" &
pids+=($!)
main=""
for _ in $(seq 100); do
    main=$(xdotool search --name "^Vandrel for GCSE Mathematics$" 2>/dev/null | head -1 || true)
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 1

# The part of the screen that holds the program's windows.
shot() {
    sleep 1
    import -window root -crop 820x600+0+40 +repage "$out/$1.png"
    echo "$out/$1.png"
}
keys() {
    xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
    for key in "$@"; do xdotool key --clearmodifiers "$key"; sleep 0.3; done
}
menu_height() {
    # The surface starts below the menu bar: the client height less 455 px.
    local h
    h=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    echo $(( h > 455 ? h - 455 : 22 ))
}
click_main() { # pixels of the surface
    xdotool mousemove --window "$main" "$1" $(( $2 + $(menu_height) )) click 1
    sleep 0.4
}
click_window() { # window caption, pixels of its client area
    local w
    w=$(xdotool search --name "^$1\$" 2>/dev/null | head -1)
    xdotool mousemove --window "$w" "$2" "$3" click 1
    sleep 0.4
}

shot start

# Linear Functions > y=ax+c > y=2x+1, Plot function, then three steps of the
# trace slider (clicks on its track right of the thumb).
keys alt+l Down Right Down Down Down Return
click_main 112 412
for _ in 1 2 3; do click_main 330 393; done
shot linear-preset-traced

# Linear Functions > y=ax+c > Input your function > Simultaneous: y = x + 1,
# then the slope box stepped up once and the constant down twice: y = 2x - 1.
keys alt+l Down Right Up Right Down Return
click_main 112 412
click_window Linear 64 64
click_window Linear 121 144
click_window Linear 121 144
click_main 112 412
shot simultaneous-pair

# Trig > y = sin(x), Plot function
keys alt+r Return
click_main 112 412
shot trig-sine

# Tutorials > Plotting points, then the table's Plot button seven times:
# three points marked, the marker on its way to the fourth.
keys alt+t Up Return
for _ in 1 2 3 4 5 6 7; do click_window Databox 124 420; sleep 0.5; done
shot point-table
