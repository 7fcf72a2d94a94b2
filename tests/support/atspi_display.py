"""Reads the running Zifferlo's window as a screen reader does, over AT-SPI.

atspi_display.py runs TEXT: waits until the display shows TEXT, then checks that the text
attributes answer one run over the whole text at every offset, from the start to the end, as
getAttributeRun and getAttributes give them. Exits 1 with a line per wrong answer.

atspi_display.py value TEXT NUMBER: waits until the display shows TEXT, then checks that its
value, as the value interface gives it, is NUMBER.

atspi_display.py centre NAME: prints "x y", the centre on the screen of the button of that
accessible name.
"""

import sys
import time

import pyatspi

PATIENCE = 30  # seconds, as tests/window/await.sh waits


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def find(matches):
    """The first object of the program's that `matches`, None while there is none."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Zifferlo":
            found = pyatspi.findDescendant(app, matches)
            if found is not None:
                return found
    return None


def find_display():
    return find(lambda o: o.getRole() == pyatspi.ROLE_TEXT)


def await_text(expected):
    """The display once it shows `expected`; fails after PATIENCE seconds."""
    give_up = time.monotonic() + PATIENCE
    shown = None
    while True:
        display = find_display()
        if display is not None:
            shown = display.queryText().getText(0, -1)
            if shown == expected:
                return display
        if time.monotonic() > give_up:
            fail(f"the display shows {shown!r}, not {expected!r}")
        time.sleep(0.05)


def check_runs(expected):
    text = await_text(expected).queryText()
    length = len(expected)
    wrong = []
    for offset in range(length + 1):
        answers = {
            "getAttributeRun": text.getAttributeRun(offset, False),
            "getAttributeRun with defaults": text.getAttributeRun(offset, True),
            "getAttributes": text.getAttributes(offset),
        }
        for call, (_, start, end) in answers.items():
            if (start, end) != (0, length):
                wrong.append(f"{call} at {offset} of {expected!r}: {start}-{end}, not 0-{length}")
    for line in wrong:
        print(f"FAIL: {line}", file=sys.stderr)
    if wrong:
        sys.exit(1)
    print(f"one run 0-{length} at each offset of {expected!r}")


def check_value(expected, number):
    try:
        value = await_text(expected).queryValue().currentValue
    except NotImplementedError:
        fail("the display has no value interface")
    if value != float(number):
        fail(f"the display shows {expected!r} with the value {value}, not {number}")
    print(f"{expected!r} has the value {value}")


def print_centre(name):
    button = find(lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == name)
    if button is None:
        fail(f"no button named {name!r}")
    box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x + box.width // 2, box.y + box.height // 2)


def main():
    commands = {"runs": (check_runs, 1), "value": (check_value, 2), "centre": (print_centre, 1)}
    command, count = commands.get(sys.argv[1] if len(sys.argv) > 1 else "", (None, 0))
    if command is None or len(sys.argv) != 2 + count:
        fail("usage: atspi_display.py runs TEXT | value TEXT NUMBER | centre NAME")
    command(*sys.argv[2:])


main()
