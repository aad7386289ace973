#!/usr/bin/env bash
# shellcheck disable=SC2317  # the patch_ functions are called by name
# Plants each fault below, one at a time, in a scratch work tree of the
# committed HEAD, builds only the random pupil's test and runs its CI seeds:
# a check that no planted fault trips is a check that cannot fail.
# Prints, for each fault, the seeds that catch it and where; fails when the
# unchanged tree fails or a fault escapes every seed.
# Usage: scripts/mutants.sh [SEED...]   (default: the CI seeds 1 to 8)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3 4 5 6 7 8)
jobs="${JOBS:-8}"

scratch="$(mktemp -d /tmp/vandrel-mutants.XXXXXX)"
tree="$scratch/tree"
git -C "$root" worktree add -q --detach "$tree" HEAD
trap 'git -C "$root" worktree remove --force "$tree"; rm -rf "$scratch"' EXIT

export QT_QPA_PLATFORM=offscreen VANDREL_PACE=0
cmake -S "$tree" -B "$scratch/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANDREL_TESTS=ON >/dev/null

# Each fault is a patch against src/; the name says what it plants.
faults=(slider-y-plus-one curve-never-drawn busy-loop-at-step-8 marker-skips-frames caption-wrong-sign
        clearup-keeps-the-kind table-never-wraps)

patch_slider-y-plus-one() {
  cat <<'PATCH'
--- a/src/engine/trace.cpp
+++ b/src/engine/trace.cpp
@@ -74,3 +74,3 @@ void Vandrel::HScroll1_Change()
         y = forms::finite((a2 * (x * x) + a1 * x) + c);
-        yvaltext.setText(numberText(y));
+        yvaltext.setText(numberText(y + 1));
     } catch (const NumberError &) {
PATCH
}

patch_curve-never-drawn() {
  cat <<'PATCH'
--- a/src/engine/plot.cpp
+++ b/src/engine/plot.cpp
@@ -130,3 +130,3 @@ void Vandrel::Plotfunction_Click()
             if (!polynomial || (screenX > 600 && screenY > 0 && screenY < 8000))
-                curve.line(lastX, lastY, screenX, screenY, kCurveColour);
+                (void)curve;
             lastX = screenX;
PATCH
}

patch_busy-loop-at-step-8() {
  cat <<'PATCH'
--- a/src/lessons/pointtable.cpp
+++ b/src/lessons/pointtable.cpp
@@ -3,2 +3,3 @@
 
+#include <chrono>
 #include <cmath>
@@ -95,2 +96,7 @@ void Lessons::Command1_Click()
         const int n = plotstep;
+        if (n == 8) {
+            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
+            while (std::chrono::steady_clock::now() < until) {
+            }
+        }
         if (n % 2 == 1) {
PATCH
}

patch_marker-skips-frames() {
  cat <<'PATCH'
--- a/src/lessons/pointtable.cpp
+++ b/src/lessons/pointtable.cpp
@@ -115,3 +115,3 @@ void Lessons::Command1_Click()
                 marker.setTop(kRestTop);
-                if (step % kUnseenStride == 0 || markerOnWindow(v.form(), p, kRestTop) ||
+                if (step % kUnseenStride == 0 || (markerOnWindow(v.form(), p, kRestTop) && step % 2 == 0) ||
                     (dir > 0 ? p + 1 > end : p - 1 < end))
PATCH
}

patch_caption-wrong-sign() {
  cat <<'PATCH'
--- a/src/engine/entry.cpp
+++ b/src/engine/entry.cpp
@@ -81,3 +81,3 @@ Value Vandrel::equation(std::initializer_list<Value> terms, const Value &con)
     if (con.toNumber() > 0)
-        caption = caption + " + ";
+        caption = caption + " - ";
     if (con.toNumber() != 0)
PATCH
}

patch_clearup-keeps-the-kind() {
  cat <<'PATCH'
--- a/src/engine/reset.cpp
+++ b/src/engine/reset.cpp
@@ -20,3 +20,2 @@ void Vandrel::clearup()
 
-    functype = 0;
     asmult = 0;
PATCH
}

patch_table-never-wraps() {
  cat <<'PATCH'
--- a/src/lessons/pointtable.cpp
+++ b/src/lessons/pointtable.cpp
@@ -161,4 +161,2 @@ void Lessons::Command1_Click()
         }
-        if (n == 20)
-            plotstep = 0;
     } catch (const Error &) {
PATCH
}

# Builds the random pupil and runs every seed at once; prints one line per
# seed: "caught <seed> <first failure>" or "missed <seed>".
run_seeds() {
  cmake --build "$scratch/build" --target lessons_test_monkey -j"$jobs" >"$scratch/build.log" 2>&1 ||
    { cat "$scratch/build.log" >&2; return 1; }
  local seed
  for seed in "${seeds[@]}"; do
    ( if "$scratch/build/tests/lessons_test_monkey" --gtest_filter="Seeds/RandomPupil.*/seed$seed" \
          >"$scratch/seed$seed.log" 2>&1; then
        echo "missed $seed"
      else
        echo "caught $seed $(grep -m1 -o "seed $seed, action [0-9]*: .*" "$scratch/seed$seed.log" || echo '(no action named)')"
      fi ) &
  done
  wait
}

echo "== unchanged tree"
baseline="$(run_seeds | sort -k2n)"
echo "$baseline"
status=0
if grep -q '^caught' <<<"$baseline"; then
  echo "the unchanged tree fails: fix that first" >&2
  exit 1
fi

summary=()
for fault in "${faults[@]}"; do
  git -C "$tree" checkout -q -- .
  "patch_$fault" | git -C "$tree" apply -
  echo "== $fault"
  result="$(run_seeds | sort -k2n)"
  while read -r line; do echo "  $line"; done <<<"$result"
  caught="$(awk '$1 == "caught" { printf "%s ", $2 }' <<<"$result")"
  summary+=("$(printf '%-22s caught by seeds: %s' "$fault" "${caught:-none}")")
  [ -n "$caught" ] || status=1
done
git -C "$tree" checkout -q -- .

echo "== summary (${#seeds[@]} seeds: ${seeds[*]})"
printf '%s\n' "${summary[@]}"
exit $status
