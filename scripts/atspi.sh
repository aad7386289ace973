#!/usr/bin/env bash
# Runs the real program under Xvfb with the accessibility bus and checks it
# with an AT-SPI client (scripts/atspi_check.py).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bin="${VANDREL_BIN:-$root/build/src/vandrel}"
sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus
fi
work="$(mktemp -d)"
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"; chmod 700 "$XDG_RUNTIME_DIR"
# Xvfb picks a free display itself; -noreset keeps it up when the
# accessibility bus launcher disconnects.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 75; }
export DISPLAY=":$(cat "$work/display")"
dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 VANDREL_PACE=0 "$0" & app=$!
  sleep 2
  /usr/bin/python3 "${ATSPI_SCRIPT:-$1/scripts/atspi_check.py}" vandrel; rc=$?
  kill $app 2>/dev/null; exit $rc
' "$bin" "$root"
