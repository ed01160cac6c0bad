# Prints, one a line, what a window of the bench says through AT-SPI: the names of its
# parts (labels, buttons), what they read out and the text they hold; of every such window where
# two share a name (a message box titled as the window it speaks for). Usage:
# atspi_texts.py TITLE — the windows whose name is TITLE; waits for one up to 20 seconds. Run with Debian's /usr/bin/python3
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


def windows(title):
    return [child for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name == "tangent-galvanometer"
            for child in app if child is not None and child.name == title]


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
        lines = [line for found in windows(sys.argv[1]) for line in said(found)]
    except Exception:  # the tree changes under a reader; read again
        lines = None
    if lines or time.monotonic() > deadline:
        break
    time.sleep(0.05)
if not lines:
    sys.exit(f"no window named {sys.argv[1]!r} on the accessibility bus")
print("\n".join(line for line in lines if line))
