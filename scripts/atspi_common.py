"""What the AT-SPI checks share: finding the program and its objects by name
and role, pressing them, and hearing the events it sends. A program that
never comes onto the bus exits with NOT_READY (the buses start
asynchronously: the caller may try once more); any failed check exits 1."""

import sys
import time

import pyatspi
from gi.repository import GLib


NOT_READY = 75


def find_app(name, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name.lower():
                return app
        time.sleep(0.3)
    print(f"application {name!r} not on the accessibility bus", file=sys.stderr)
    sys.exit(NOT_READY)


def walk(node, depth=0):
    yield node, depth
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, depth + 1)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find(root, name, role=None, timeout=10, shown=False):
    deadline = time.time() + timeout
    while True:
        for node, _ in walk(root):
            try:
                if node.name == name and (role is None or node.getRoleName() == role) and (
                    not shown or showing(node)
                ):
                    return node
            except Exception:
                continue
        if time.time() >= deadline:
            raise SystemExit(f"no {'showing ' if shown else ''}accessible {role or 'object'} named {name!r}")
        pump(0.2)


def described(root, description, role=None):
    """The object whose description is the given one (a read-only box says
    what it shows in its description)."""
    for node, _ in walk(root):
        try:
            if node.description == description and (role is None or node.getRoleName() == role):
                return node
        except Exception:
            continue
    raise SystemExit(f"no accessible object described as {description!r}")


def focused(root):
    for node, _ in walk(root):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:
            continue
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press", "toggle", "activate"):
            action.doAction(i)
            return
    action.doAction(0)


def pump(seconds):
    """Lets the events that have come in reach the listeners."""
    context = GLib.MainContext.default()
    deadline = time.time() + seconds
    while time.time() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


HEARD = None


def wait_for(what, check, timeout=5):
    deadline = time.time() + timeout
    while True:
        try:
            value = check()
        except Exception:
            value = None
        if value:
            return value
        if time.time() >= deadline:
            if HEARD is not None:
                for h in HEARD.heard[-30:]:
                    print("   heard:", h)
            raise SystemExit(f"FAILED: {what}")
        pump(0.1)


class Ears:
    """Records the name, description and text changes and the appearing
    notifications that the program sends."""

    KINDS = ("object:property-change", "object:text-changed", "object:state-changed", "object:value-changed")

    def __init__(self):
        global HEARD
        HEARD = self
        self.heard = []
        pyatspi.Registry.registerEventListener(self._hear, *self.KINDS)

    def _hear(self, event):
        try:
            source = event.source
            name = source.name
            role = source.getRoleName()
        except Exception:
            name, role = "", ""
        self.heard.append((event.type, role, name, event.detail1))

    def clear(self):
        pump(0.1)
        self.heard = []

    def names_of(self, role):
        pump(0.1)
        return [h for h in self.heard if h[0].startswith("object:property-change:accessible-name") and h[1] == role]

    def announced(self):
        pump(0.1)
        return [h[2] for h in self.heard if h[0].startswith("object:state-changed:showing") and h[1] == "notification" and h[3] == 1]
