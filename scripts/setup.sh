#!/usr/bin/env bash
# Installs every Debian package that building, testing and running need, and
# generates a locale with a decimal comma for the number text tests.
# Safe to run again; uses sudo when not run as root. Waits for another
# package manager to let go of the package lock rather than failing.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxkbcommon-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-dejavu-extra
  xvfb xdotool imagemagick x11-utils openbox
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus
  locales
  orca
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  # Up to ten minutes for an unattended upgrade or another install to let go
  # of its lock. apt-get install waits for dpkg's lock when told to; update
  # has no such option for the package lists' lock, so it is tried again.
  for attempt in $(seq 120); do
    if output="$($sudo apt-get update -q 2>&1)"; then
      echo "$output"
      break
    fi
    if [ "$attempt" -eq 120 ] || ! grep -q 'Could not get lock' <<<"$output"; then
      echo "$output" >&2
      exit 1
    fi
    sleep 5
  done
  $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
fi

# A locale whose decimal sign is a comma: reading and writing numbers must
# not follow it.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  if grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen --keep-existing
fi
