#!/usr/bin/env bash
# Sets up, builds and runs all tests. With --sanitize, in a separate build
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"

build="$root/build"
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-asan"
  extra=(-DVANDREL_SANITIZE=ON)
  export BUILD_TYPE=Debug
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  export VANDREL_MONKEY_SLOWDOWN="${VANDREL_MONKEY_SLOWDOWN:-8}"
  # The random pupil's seeds run about twenty times slower here: fewer
  # actions each, still every deep state many times.
  export VANDREL_MONKEY_ACTIONS="${VANDREL_MONKEY_ACTIONS:-6000}"
fi
# Tests on explicitly: run.sh configures the same build/ with them off.
BUILD_DIR="$build" BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$root/scripts/build.sh" -DVANDREL_TESTS=ON "${extra[@]}"

# Widget tests need no display: Qt's offscreen platform and a private runtime dir.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "${XDG_RUNTIME_DIR}" ]; then
  XDG_RUNTIME_DIR="$(mktemp -d)"
  export XDG_RUNTIME_DIR
fi
chmod 700 "$XDG_RUNTIME_DIR"
export VANDREL_PACE=0

cd "$build"
ctest --output-on-failure --no-tests=error -j"$(nproc)"
