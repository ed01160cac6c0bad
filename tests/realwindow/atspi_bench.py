# The bench read through AT-SPI as a screen reader reads it, and the whole experiment done from
# the keyboard alone: names, roles and values of everything a student uses, the source switched
# on and off, the ammeter and the needle read, the current reversed, the answer aid shown, and
# the menus opened by their access keys with the Latin layout active. Prints PASS/FAIL lines;
# exits non-zero on any failure. Run with Debian's /usr/bin/python3 (python3-pyatspi).
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

passed = 0
failed = 0


def check(what, ok, detail=""):
    global passed, failed
    if ok:
        passed += 1
        print(f"PASS: {what}")
    else:
        failed += 1
        print(f"FAIL: {what}" + (f" ({detail})" if detail else ""))


def wait_for(seconds, probe):
    """Polls probe() until it gives something true or the deadline passes; returns its last answer.
    Events the bus has delivered meanwhile are handled first."""
    deadline = time.monotonic() + seconds
    while True:
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            answer = probe()
        except Exception:  # the tree changes under a reader; read again
            answer = None
        if answer or time.monotonic() > deadline:
            return answer
        time.sleep(0.05)


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "tangent-galvanometer":
            return app
    return None


app = wait_for(20, application)
check("the program is on the accessibility bus", app is not None)
if app is None:
    sys.exit(1)


def own_name(accessible):
    """A control's own name: a screen reader is given its name followed by its value."""
    return accessible.name.split(", ")[0] if accessible.name else accessible.name


def named(name):
    for accessible in walk(app):
        if accessible.name and own_name(accessible) == name:
            return accessible
    return None


def state(name, which):
    accessible = named(name)
    return accessible is not None and accessible.getState().contains(which)


def description(name):
    accessible = named(name)
    return accessible.description if accessible is not None else None


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def becomes(what, seconds, probe, expected):
    got = wait_for(seconds, lambda: probe() == expected and expected)
    check(what, bool(got), f"got {probe()!r}, expected {expected!r}")


# --- What a screen reader hears at the start ------------------------------------------------

rows = [
    # name, role, value read after the name
    ("Реостат", "slider", "75 ом"),
    ("ЭДС источника", "slider", "8 вольт"),
    ("Внутреннее сопротивление источника", "slider", "10 ом"),
    ("Замедление времени", "slider", "5"),
    ("Амперметр", "label", "0.000 ампера"),
    ("Источник ЭДС", "push button", "выключен"),
    ("Ключ", "push button", "прямое направление тока"),
    ("Вольтамперметр М2044", "push button", ""),
    ("Компас", "image", "стрелка указывает на север"),
]
wait_for(10, lambda: named("Компас"))
frame = next(a for a in walk(app) if a.getRoleName() == "frame")
window = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
for name, role, value in rows:
    accessible = named(name)
    check(f"«{name}» is there", accessible is not None)
    if accessible is None:
        continue
    check(f"«{name}» is a {role}", accessible.getRoleName() == role, accessible.getRoleName())
    check(f"«{name}» reads «{value}»", accessible.description == value, repr(accessible.description))
    check(f"«{name}» is named with its value", accessible.name == (f"{name}, {value}" if value else name),
          accessible.name)
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    inside = (box.width > 0 and box.height > 0 and box.x >= window.x and box.y >= window.y
              and box.x + box.width <= window.x + window.width and box.y + box.height <= window.y + window.height)
    check(f"«{name}» has its place on the screen, inside the window", inside, f"{box.x},{box.y} {box.width}x{box.height}")
for slider, low, high in (("Реостат", 0, 100), ("ЭДС источника", 4, 12), ("Замедление времени", 1, 20)):
    value = named(slider).queryValue()
    check(f"«{slider}» runs from {low} to {high}", (value.minimumValue, value.maximumValue) == (low, high))
code_names = [a.name for a in walk(app) if a.name and any(a.name.startswith(p) for p in ("HScroll", "Picture_", "Image", "Lbl", "Kompas"))]
check("no control is heard by its code name", not code_names, ", ".join(code_names))
check("the hidden answers are not there", named("Угол отклонения стрелки") is None
      and named("Горизонтальная составляющая индукции магнитного поля Земли") is None)

# --- The experiment from the keyboard ---------------------------------------------------------

# What a screen reader is told as it happens: new descriptions and new states, by the name of
# the object they concern.
announced = []


def heard(event):
    try:
        announced.append((own_name(event.source), event.type))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-description",
                                       "object:state-changed")

focused = lambda name: state(name, pyatspi.STATE_FOCUSED)
check("the rheostat has the focus at the start", bool(wait_for(10, lambda: focused("Реостат"))))
key("Tab", "Tab", "Tab", "Tab", "Tab")
check("five Tabs reach the source", bool(wait_for(10, lambda: focused("Источник ЭДС"))))
key("space")
check("Space switches the source on: it reads as pressed",
      bool(wait_for(10, lambda: state("Источник ЭДС", pyatspi.STATE_CHECKED))))
becomes("the ammeter reads the current", 10, lambda: description("Амперметр"), "0.094 ампера")
becomes("the needle is read as deflected east", 10, lambda: description("Компас"), "стрелка отклонена на 9° к востоку")
for name, event in (("Амперметр", "object:property-change:accessible-description"),
                    ("Компас", "object:property-change:accessible-description"),
                    ("Источник ЭДС", "object:state-changed:checked")):
    check(f"the change of «{name}» is announced ({event})",
          bool(wait_for(10, lambda: (name, event) in announced)), repr(announced[-6:]))
check("the EMF slider is hidden while the source is on", not state("ЭДС источника", pyatspi.STATE_SHOWING))

key("Tab")
check("Tab goes on to the switch", bool(wait_for(10, lambda: focused("Ключ"))))
key("Return")
becomes("Enter reverses the switch", 10, lambda: description("Ключ"), "обратное направление тока")
becomes("the needle is read as deflected west", 10, lambda: description("Компас"), "стрелка отклонена на 9° к западу")
check("the ammeter reads the same current", description("Амперметр") == "0.094 ампера", description("Амперметр"))

key("Tab")
check("Tab goes on to the voltammeter", bool(wait_for(10, lambda: focused("Вольтамперметр М2044"))))
key("space")
check("Space shows the answers", bool(wait_for(10, lambda: state("Угол отклонения стрелки", pyatspi.STATE_SHOWING))))
angle = description("Угол отклонения стрелки") or ""
field = description("Горизонтальная составляющая индукции магнитного поля Земли") or ""
check("the angle answer reads as text", angle.startswith("α = -9.1"), angle)
check("the field answer reads as text", field.startswith("Bг = 20.4"), field)

key("Tab")
check("Tab goes on to the compass", bool(wait_for(10, lambda: focused("Компас"))))
key("Tab", "Tab")
check("round the cycle the hidden sliders are skipped: rheostat, then the ammeter",
      bool(wait_for(10, lambda: focused("Амперметр"))))
key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
check("Shift+Tab goes back to the source", bool(wait_for(10, lambda: focused("Источник ЭДС"))))
key("space")
check("Space switches the source off", bool(wait_for(10, lambda: not state("Источник ЭДС", pyatspi.STATE_CHECKED))))
becomes("the ammeter reads zero", 10, lambda: description("Амперметр"), "0.000 ампера")
becomes("the needle is read as pointing north", 10, lambda: description("Компас"), "стрелка указывает на север")
check("the EMF slider is back", bool(wait_for(10, lambda: state("ЭДС источника", pyatspi.STATE_SHOWING))))

# --- Menus from the keyboard, the Latin layout active -----------------------------------------


def menu_item_showing(name):
    return state(name, pyatspi.STATE_SHOWING)


key("alt+a")
check("Alt and the key of «Ф» open Файл", bool(wait_for(10, lambda: menu_item_showing("Справка"))))
key("Escape", "Escape")
check("Escape closes it", bool(wait_for(10, lambda: not menu_item_showing("Справка"))))
key("F10")
check("F10 opens the menu bar's first menu", bool(wait_for(10, lambda: menu_item_showing("Справка"))))
key("Escape", "Escape")
wait_for(10, lambda: not menu_item_showing("Справка"))
key("alt+g")
check("Alt and the key of «П» open Помощь", bool(wait_for(10, lambda: menu_item_showing("О программе"))))
key("j")
about = lambda: next((a for a in walk(app) if a.name == "О ПРОГРАММЕ" and a.getState().contains(pyatspi.STATE_SHOWING)), None)
check("the key of «О» chooses О программе: the About box opens", bool(wait_for(10, about)))
key("Escape")
check("Escape closes the About box", bool(wait_for(10, lambda: not about())))
key("alt+g", "Down", "Down", "Return")
authors = lambda: next((a for a in walk(app) if a.name == "Авторы" and a.getRoleName() == "frame"
                        and a.getState().contains(pyatspi.STATE_SHOWING)), None)
check("the authors window opens from the keyboard", bool(wait_for(10, authors)))
key("Escape")
check("Escape closes the authors window", bool(wait_for(10, lambda: not authors())))

print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
