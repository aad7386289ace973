#!/usr/bin/python3
"""Reads what Orca would have spoken (the SPEECH OUTPUT lines of its
--debug-file log) during the keyboard lesson, prints it, and fails unless
every utterance the lesson expects (its LESSON_EXPECTED file: the caption
after the preset, the x and y readouts after each slider step, each point
table message after its Plot) was spoken, in order."""

import json
import re
import sys

START = re.compile(r"^\S+ - SPEECH OUTPUT: '(.*)$")
END = re.compile(r"'\s*\{'established'")


def utterances(path):
    said, current = [], None
    with open(path, errors="replace") as log:
        for line in log:
            line = line.rstrip("\n")
            match = START.match(line)
            if match:
                current = [match.group(1)]
            elif current is not None:
                current.append(line.strip())
            else:
                continue
            end = END.search(current[-1])
            if end:
                current[-1] = current[-1][: end.start()]
                said.append(" ".join(current))
                current = None
    return said


def main():
    log, expected_file = sys.argv[1], sys.argv[2]
    said = utterances(log)
    with open(expected_file) as f:
        expected = json.load(f)
    keys = re.compile(r"^(tab|space|return|left alt|left shift|alt|Down|down|Right|right) ?$")
    print("Orca said:")
    for text in said:
        if not keys.match(text.strip()):
            print("   ", text[:160])
    at, missing = 0, []
    for group in expected:
        for i in range(at, len(said)):
            if all(part in said[i] for part in group):
                at = i + 1
                break
        else:
            missing.append(group)
    for group in missing:
        print("FAILED: Orca never said", " and ".join(repr(p) for p in group), "in its turn")
    if not said:
        print("FAILED: the log holds no speech at all")
    if missing or not said:
        sys.exit(1)
    print(f"ok: all {len(expected)} expected utterances spoken, in order")


if __name__ == "__main__":
    main()
