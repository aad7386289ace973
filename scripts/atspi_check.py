#!/usr/bin/python3
"""Drives the running program through the accessibility bus, by name only,
and listens to the events it sends: Linear Functions > y=ax+c > y=2x+1 and
Plot function (the caption, and an event that tells of it), three steps of
the trace slider (an event for each readout at each step), x max set to
"abc" through EditableText and Clear (the error caption, the box back at
10), and a point-table box set through EditableText, read in the next
message."""

import sys

from atspi_common import Ears, find, find_app, press, pump, wait_for, walk


def captions(app):
    return [app.getChildAtIndex(i).name for i in range(app.childCount)]


def readout(app, what):
    for node, _ in walk(app):
        try:
            if node.description == what:
                return node
        except Exception:
            continue
    raise SystemExit(f"FAILED: no readout described as {what!r}")


def main():
    app = find_app(sys.argv[1] if len(sys.argv) > 1 else "vandrel")
    ears = Ears()
    press(find(app, "Linear Functions", "menu item"))
    pump(0.3)
    press(find(app, "y=ax+c", "menu item"))
    pump(0.3)
    # The preset writes the caption; Plot function writes it again, the same.
    ears.clear()
    press(find(app, "y=2x+1", "menu item"))
    pump(0.5)
    press(find(app, "Plot function", "push button"))
    caption = "Plotting Function y = 2x+1 "
    wait_for("the main window's caption is the preset's", lambda: caption in captions(app))
    print("window captions:", captions(app))
    wait_for("a name-changed event for the caption",
             lambda: any(h[2] == caption for h in ears.names_of("frame")))
    print("heard the caption:", caption)

    slider = find(app, "trace x", "scroll bar")
    x, y = readout(app, "traced x"), readout(app, "traced y")
    for step in range(1, 4):
        ears.clear()
        slider.queryValue().currentValue = step
        wait_for(f"the x readout after step {step}", lambda: x.name not in ("", "traced x"))
        for box, what in ((x, "traced x"), (y, "traced y")):
            text = box.name
            wait_for(f"a name- or text-changed event for {what} after step {step}",
                     lambda: any(h[2] == text and (h[0].startswith("object:property-change:accessible-name")
                                                   or h[0].startswith("object:text-changed"))
                                 for h in ears.heard) or (pump(0.1) or False))
        print(f"step {step}: heard x = {x.name}, y = {y.name}; slider description {slider.description!r}")
        if slider.description != x.name:
            raise SystemExit("FAILED: the slider's description is not the x it stands for")

    xmax = find(app, "x max", "text")
    xmax.queryEditableText().setTextContents("abc")
    pump(0.3)
    ears.clear()
    press(find(app, "Clear", "push button"))
    error = "Error in input now using default settings"
    wait_for("the error caption after x max abc and Clear", lambda: error in captions(app))
    wait_for("a name-changed event for the error caption",
             lambda: any(h[2] == error for h in ears.names_of("frame")))
    wait_for("x max back at 10", lambda: xmax.queryText().getText(0, -1) == "10")
    print("x max abc + Clear:", error, "/ x max", xmax.queryText().getText(0, -1))

    press(find(app, "Tutorials", "menu item"))
    pump(0.3)
    press(find(app, "Plotting points", "menu item"))
    box = find(app, "x value 1", "text")
    wait_for("x value 1 starts at 1", lambda: box.queryText().getText(0, -1) == "1")
    box.queryEditableText().setTextContents("7")
    pump(0.3)
    press(find(app, "Plot", "push button"))
    line = wait_for("the message line", lambda: next(
        (n for n, _ in walk(app) if n.getRoleName() == "label" and n.name.startswith("We go along")), None))
    wait_for("the message reads the box set through EditableText", lambda: "7 (x value)" in line.name)
    print("point table message:", repr(line.name))
    named = sorted({(n.getRoleName(), n.name) for n, _ in walk(app) if n.name})
    print(f"{len(named)} named accessible objects")
    print("ok")


if __name__ == "__main__":
    main()
