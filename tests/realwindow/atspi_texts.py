# Prints, one a line, what a window of the bench says through AT-SPI: the names of its
# parts (labels, buttons), what they read out and the text they hold. Usage:
# atspi_texts.py TITLE — the window whose name is TITLE; waits for it up to 20 seconds. Run with Debian's /usr/bin/python3
# (python3-pyatspi).
import sys
import time

import pyatspi
from gi.repository import GLib


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def window(title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "tangent-galvanometer":
            for child in app:
                if child is not None and child.name == title:
                    return child
    return None


def said(found):
    lines = []
    for part in walk(found):
        if part.name:
            lines.append(part.name)
        if part.description:
            lines.append(part.description)
        try:
            text = part.queryText()
        except NotImplementedError:
            continue
        lines.append(text.getText(0, text.characterCount))
    return lines


deadline = time.monotonic() + 20
while True:
    while GLib.MainContext.default().iteration(False):
        pass
    try:
        found = window(sys.argv[1])
        lines = said(found) if found is not None else None
    except Exception:  # the tree changes under a reader; read again
        lines = None
    if lines or time.monotonic() > deadline:
        break
    time.sleep(0.05)
if not lines:
    sys.exit(f"no window named {sys.argv[1]!r} on the accessibility bus")
print("\n".join(line for line in lines if line))
