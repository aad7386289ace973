#!/usr/bin/env bash
# A whole lesson with the keyboard alone (scripts/keyboard_lesson.py) on the
# real program under Xvfb with openbox, checked through the accessibility
# bus. With --orca LOG, Orca runs through it too and logs what it would
# speak to LOG; scripts/orca_check.py then checks that it spoke the
# caption, the readouts and the messages the lesson saw (LOG.expected).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${VANDREL_BIN:-$root/build/src/vandrel}"
orca_log=""
if [ "${1:-}" = "--orca" ]; then
  orca_log="$(realpath -m "${2:?usage: $0 [--orca LOG]}")"
fi
work="$(mktemp -d)"
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export XDG_DATA_HOME="$work/data" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 75; }
export DISPLAY=":$(cat "$work/display")"
export ORCA_LOG="$orca_log" LESSON_EXPECTED="${orca_log:+$orca_log.expected}"
dbus-run-session -- bash -c '
  set -u
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  openbox >/dev/null 2>&1 & wm=$!
  pids=($wm)
  if [ -n "$ORCA_LOG" ]; then
    rm -f "$ORCA_LOG"
    orca --replace --debug-file="$ORCA_LOG" >/dev/null 2>&1 & orca=$!
    # Orca listens once it has registered for the events it presents.
    for _ in $(seq 100); do grep -q "registering listener for: object:property-change:accessible-name" "$ORCA_LOG" 2>/dev/null && break; sleep 0.1; done
  fi
  sleep 1
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 VANDREL_PACE=0 "$0" & pids+=($!)
  sleep 2
  cd "$1/scripts" && /usr/bin/python3 keyboard_lesson.py vandrel; rc=$?
  if [ -n "$ORCA_LOG" ]; then
    # Orca presents the last events some time after they came, and writes
    # the end of its log as it shuts down.
    sleep 2
    kill -TERM $orca 2>/dev/null
    for _ in $(seq 100); do kill -0 $orca 2>/dev/null || break; sleep 0.1; done
  fi
  kill "${pids[@]}" 2>/dev/null
  exit $rc
' "$bin" "$root"
if [ -n "$orca_log" ]; then
  /usr/bin/python3 "$root/scripts/orca_check.py" "$orca_log" "$orca_log.expected"
fi
