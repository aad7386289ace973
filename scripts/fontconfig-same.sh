#!/usr/bin/env bash
# Checks that the program's way of loading fontconfig's configuration
# (src/app/main.cpp: the same files, without fontconfig's scan of its
# template files) gives fontconfig's own answers: the same matches with
# every rendering setting, fallback orders, font list, directories and
# configuration files, for the families and sizes the program asks for.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O1 "$root/scripts/fontconfigsame.c" -o "$work/fontconfigsame" $(pkg-config --cflags --libs fontconfig)
"$work/fontconfigsame" >"$work/own-first-use"
"$work/fontconfigsame" own >"$work/loaded-first"
if cmp -s "$work/own-first-use" "$work/loaded-first"; then
    echo "same answers: $(wc -l <"$work/own-first-use") lines"
else
    diff "$work/own-first-use" "$work/loaded-first" | head -20
    echo "the answers differ" >&2
    exit 1
fi
