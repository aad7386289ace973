#!/usr/bin/python3
"""Drives the running program through the accessibility bus, by name only:
opens Linear Functions > y=ax+c > y=2x+1, presses Plot function and reads
the main window's caption. Also lists every named control it can find."""

import sys
import time

import pyatspi


def find_app(name, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name.lower():
                return app
        time.sleep(0.3)
    raise SystemExit(f"application {name!r} not on the accessibility bus")


def walk(node, depth=0):
    yield node, depth
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def find(root, name, role=None, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for node, _ in walk(root):
            try:
                if node.name == name and (role is None or node.getRoleName() == role):
                    return node
            except Exception:
                continue
        time.sleep(0.2)
    raise SystemExit(f"no accessible {role or 'object'} named {name!r}")


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press", "toggle", "activate"):
            action.doAction(i)
            return
    action.doAction(0)


def main():
    app = find_app(sys.argv[1] if len(sys.argv) > 1 else "vandrel")
    press(find(app, "Linear Functions", "menu item"))
    time.sleep(0.3)
    press(find(app, "y=ax+c", "menu item"))
    time.sleep(0.3)
    press(find(app, "y=2x+1", "menu item"))
    time.sleep(0.5)
    press(find(app, "Plot function", "push button"))
    time.sleep(0.5)
    # The top-level windows are the application's children, named by caption.
    captions = [app.getChildAtIndex(i).name for i in range(app.childCount)]
    print("window captions:", captions)
    if "Plotting Function y = 2x+1 " not in captions:
        raise SystemExit("the main window's caption is not the preset's")
    named = sorted({(n.getRoleName(), n.name) for n, _ in walk(app) if n.name})
    print(f"{len(named)} named accessible objects, for example:")
    for role, name in named[:40]:
        print(f"  {role}: {name}")
    print("ok")


if __name__ == "__main__":
    main()
