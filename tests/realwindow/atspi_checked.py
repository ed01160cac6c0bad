# Prints, one a line, the menu items of the bench that are shown checked, as a screen reader
# finds them through AT-SPI, once an open menu shows at least one. Usage: atspi_checked.py —
# waits up to 20 seconds. Run with Debian's /usr/bin/python3 (python3-pyatspi).
import sys
import time

import pyatspi
from gi.repository import GLib

MENU_ITEMS = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM}


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def checked():
    names = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "tangent-galvanometer":
            continue
        for part in walk(app):
            states = part.getState()
            if part.getRole() in MENU_ITEMS and states.contains(pyatspi.STATE_SHOWING) \
                    and states.contains(pyatspi.STATE_CHECKED):
                names.append(part.name)
    return names


deadline = time.monotonic() + 20
names = []
while not names and time.monotonic() < deadline:
    while GLib.MainContext.default().iteration(False):
        pass
    try:
        names = checked()
    except Exception:  # the tree changes under a reader; read again
        names = []
    time.sleep(0.05)
if not names:
    sys.exit("no checked menu item shown on the accessibility bus")
print("\n".join(names))
