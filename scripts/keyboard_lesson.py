#!/usr/bin/python3
"""A lesson with the keyboard alone (xdotool keys, no mouse event at all),
each result read back through the accessibility bus: the Axes, Maximum /
Minimum and Divisions tutorials to their ends, a scale triangle, a linear
preset plotted and traced, the Modulation preset's n raised by a click and
by the double-click key, and ten Plot presses of the point table."""

import json
import os
import re
import subprocess
import sys

import pyatspi

from atspi_common import find, find_app, focused, pump, showing, wait_for, walk

COMPLETE = "Tutorial Complete Choose Next Menu Option to Continue"


# What a screen reader must have said, in order: each entry a list of texts
# that one utterance holds (scripts/orca_check.py reads it).
EXPECTED = []


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)
    pump(0.3)


def step(text):
    print(f"== {text}", flush=True)


def tab_to(app, name, limit=40):
    """Tab until the control of that name has the focus."""
    for _ in range(limit):
        node = focused(app)
        if node is not None and node.name == name:
            return node
        keys("Tab")
    raise SystemExit(f"FAILED: Tab never reached {name!r}")


def active_window(app):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
            return window
    return None


def alt_tab_to(app, caption, limit=5):
    """Alt held, Tab pressed once, twice, ... until that window is active."""
    for presses in range(limit):
        window = active_window(app)
        if window is not None and window.name == caption:
            return window
        subprocess.run(["xdotool", "keydown", "alt", *(["key", "Tab"] * (presses + 1)), "keyup", "alt"], check=True)
        pump(0.6)
    raise SystemExit(f"FAILED: Alt+Tab never reached the window {caption!r}")


def menu(access, downs=0, rights=()):
    """Alt and the menu's access key, then Down and Right as given, then Return."""
    keys(f"alt+{access}")
    for _ in range(downs):
        keys("Down")
    for extra in rights:
        keys("Right")
        for _ in range(extra):
            keys("Down")
    keys("Return")
    pump(0.5)


def help_shows(app, start):
    """A help text or message beginning so shows (a read-only box or a label)."""
    return wait_for(f"a text beginning {start!r} shows", lambda: next(
        (node for node, _ in walk(app) if node.name.startswith(start) and showing(node)), None))


def shown(app, name, role=None):
    return wait_for(f"{name!r} shows", lambda: find(app, name, role, timeout=0.5, shown=True))


def text_of(app, described_as):
    """A read-only box is named by its text and described by what it is."""
    for node, _ in walk(app):
        try:
            if node.description == described_as and showing(node):
                return node.name
        except Exception:
            continue
    return None


def number(text):
    return float(re.sub(r"[^0-9eE.+-]", "", text))


def message_line(app):
    """The main window's message line: the label that one clicks to hide."""
    return wait_for("the message line", lambda: next(
        (node for node, _ in walk(app)
         if node.getRoleName() == "label" and "CLICK TO HIDE ME" in node.name), None))


def press_key(app, name, key="space"):
    tab_to(app, name)
    keys(key)


def main():
    app = find_app(sys.argv[1] if len(sys.argv) > 1 else "vandrel")
    pump(1)
    main_window = active_window(app)
    if main_window is None:
        raise SystemExit("FAILED: the main window is not active at the start")

    step("Tutorials > Axes")
    menu("t")
    for pointer, said in (("the y axis", "This is called the y axis"), ("the x axis", "This is called the x axis"),
                          ("y increases upwards", "This shows y increasing upwards"),
                          ("x increases to the right", "This shows x increasing to the right"),
                          ("the origin", "This is called the origin")):
        shown(app, pointer, "push button")
        press_key(app, pointer)
        help_shows(app, said)
        print(f"   pressed {pointer!r}: {said} ...")
    shown(app, COMPLETE)

    step("Tutorials > Maximum / Minimum")
    menu("t", 1)
    for pointer, said in (("the largest x value", "This is the largest value of x"),
                          ("the largest y value", "This is the largest value of y")):
        shown(app, pointer, "push button")
        press_key(app, pointer)
        help_shows(app, said)
        print(f"   pressed {pointer!r}: {said} ...")
    shown(app, COMPLETE)

    step("Tutorials > Divisions")
    menu("t", 2)
    shown(app, "one division", "push button")
    press_key(app, "one division")
    help_shows(app, "Whatever the maximum value")
    shown(app, COMPLETE)

    step("Scale settings: x max 10 -> 100 with the triangle")
    alt_tab_to(app, "Scale settings")
    tab_to(app, "x max")
    box = focused(app)
    wait_for("x max starts at 10", lambda: box.queryText().getText(0, -1) == "10")
    press_key(app, "multiply x max by 10")
    wait_for("x max is 100", lambda: box.queryText().getText(0, -1) == "100")
    print("   x max:", box.queryText().getText(0, -1))
    # Back to 10 for the presets that follow.
    press_key(app, "divide x max by 10")
    wait_for("x max is 10 again", lambda: box.queryText().getText(0, -1) == "10")
    alt_tab_to(app, main_window.name)

    step("Linear Functions > y=ax+c > y=2x+1, Plot function, three steps of the slider")
    menu("l", 1, rights=(3,))
    press_key(app, "Plot function")
    wait_for("the caption tells of y = 2x+1",
             lambda: any(app.getChildAtIndex(i).name == "Plotting Function y = 2x+1 " for i in range(app.childCount)))
    EXPECTED.append(["Plotting Function y = 2x+1"])
    tab_to(app, "trace x")
    last = None
    for i in range(3):
        keys("Right")
        x = wait_for(f"traced x after step {i + 1}", lambda: text_of(app, "traced x"))
        value = number(x)
        y = text_of(app, "traced y")
        print(f"   step {i + 1}: x = {x}, y = {y}")
        EXPECTED.append([x, y])
        if last is not None and not value > last:
            raise SystemExit(f"FAILED: the x readout did not grow ({last} -> {value})")
        last = value

    step("Trig > Modulation: n 1.01 -> 1.02 by a click, -> 1.13 by the double-click key")
    menu("r", 4)
    n = wait_for("the n box", lambda: find(app, "n", "text", timeout=0.5, shown=True))
    wait_for("n starts at 1.01", lambda: n.queryText().getText(0, -1) == "1.01")
    raise_n = "raise n by 0.01 (double-click or Shift+Space: 0.1 more)"
    press_key(app, raise_n)
    wait_for("n is 1.02", lambda: n.queryText().getText(0, -1) == "1.02")
    print("   after Space:", n.queryText().getText(0, -1))
    keys("shift+space")
    wait_for("n is 1.13", lambda: n.queryText().getText(0, -1) == "1.13")
    print("   after Shift+Space:", n.queryText().getText(0, -1))

    step("Tutorials > Plotting points, ten presses of Plot")
    menu("t", 3)
    shown(app, "Plot", "push button")
    alt_tab_to(app, "Databox")
    tab_to(app, "Plot")
    line = message_line(app)
    for i in range(10):
        before = line.name
        keys("space")
        wait_for(f"a new message after Plot {i + 1}", lambda: line.name != before)
        print(f"   Plot {i + 1}: {line.name!r}")
        EXPECTED.append([line.name])
    if os.environ.get("LESSON_EXPECTED"):
        with open(os.environ["LESSON_EXPECTED"], "w") as out:
            json.dump(EXPECTED, out, indent=1)
    print("ok")


if __name__ == "__main__":
    main()
