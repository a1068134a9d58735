#!/usr/bin/python3
"""Mensura used with the keyboard alone while the Orca screen reader listens.

Presses the keys of a whole conversion and a look at the menus and the about box into the
Mensura window (xdotool under X), reads what Orca says from its debug log ("SPEECH OUTPUT:"
lines) and checks, after every step, that Mensura still answers on the accessibility bus within
a second and that Orca said what a blind user needs to hear at that step.

Run by ci/orca.sh, which sets up the desktop, speech-dispatcher and Orca and starts Mensura.
--record prints what Orca said at each step and checks nothing but the answers. Exits 0 when
everything held, 1 naming the step that failed.
"""

import argparse
import re
import subprocess
import sys
import time

from gi.repository import Gio, GLib

# A spoken line in the log: the text, then maybe the voice and the speech settings.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?voice=\S+)? ?(?:\{.*\})?$")

# How long Mensura may take to answer a question on the accessibility bus. An answer takes
# milliseconds; a second means the program no longer works.
ANSWER_TIMEOUT_MS = 1000
# Orca speaks within a moment of a key; a step's speech is complete once it has been quiet
# this long.
QUIET_SECONDS = 0.8
STEP_TIMEOUT = 15.0


class Failure(Exception):
    pass


class OrcaLog:
    """What Orca has said so far, read from its log as it grows."""

    def __init__(self, path):
        self.file = open(path, "rb")
        self.partial = b""  # the start of a line still being written
        self.spoken = []
        self.last_change = time.monotonic()

    def read(self):
        while True:
            chunk = self.file.readline()
            if not chunk:
                return
            self.partial += chunk
            if not self.partial.endswith(b"\n"):
                return
            line = self.partial.decode("utf-8", "replace")
            self.partial = b""
            match = SPEECH.search(line)
            if match:
                self.spoken.append(match.group(1).strip())
                self.last_change = time.monotonic()

    def since(self, mark):
        self.read()
        return self.spoken[mark:]

    def mark(self):
        self.read()
        return len(self.spoken)

    def settle(self, mark, checks=(), timeout=STEP_TIMEOUT):
        """Waits until Orca said something after mark, all that the checks look for, and then
        fell quiet; returns what it said. A slow machine only makes the wait longer."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.read()
            spoken = self.spoken[mark:]
            if (spoken and all(check(spoken) for check in checks)
                    and time.monotonic() - self.last_change >= QUIET_SECONDS):
                break
            time.sleep(0.05)
        return self.since(mark)


class Answers:
    """Asks Mensura over the accessibility bus, as a screen reader does, whether it answers."""

    def __init__(self, pid):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                  None, GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE,
                                  5000, None)
        flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
                 | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
        self.bus = Gio.DBusConnection.new_for_address_sync(reply.unpack()[0], flags, None, None)
        self.pid = pid
        self.name = None

    def _call(self, name, path, interface, method, args, reply_type, timeout_ms):
        return self.bus.call_sync(name, path, interface, method, args,
                                  GLib.VariantType.new(reply_type) if reply_type else None,
                                  Gio.DBusCallFlags.NO_AUTO_START, timeout_ms, None)

    def find(self, timeout=30.0):
        """The bus name of Mensura's accessibility connection."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            names = self._call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus", "ListNames", None, "(as)", 5000)
            for name in names.unpack()[0]:
                if not name.startswith(":"):
                    continue
                try:
                    pid = self._call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                     "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                     GLib.Variant("(s)", (name,)), "(u)", 5000).unpack()[0]
                except GLib.Error:
                    continue
                if pid == self.pid:
                    self.name = name
                    return
            time.sleep(0.2)
        raise Failure("Mensura did not come onto the accessibility bus")

    def check(self, step):
        """Mensura's root accessible answers for its child count within the time allowed."""
        try:
            self._call(self.name, "/org/a11y/atspi/accessible/root",
                       "org.freedesktop.DBus.Properties", "Get",
                       GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "ChildCount")), "(v)",
                       ANSWER_TIMEOUT_MS)
        except GLib.Error as error:
            raise Failure(f"after {step} Mensura did not answer within "
                          f"{ANSWER_TIMEOUT_MS} ms: {error.message}") from None


def key(*names):
    """Presses each key, given as xdotool names with modifiers ("alt+g"), one after the other.
    The modifiers are held down around the key with a pause, as a person's fingers do: a chord
    sent in one go can reach the accessibility registry with its parts out of order."""
    for name in names:
        *modifiers, main = name.split("+")
        for modifier in modifiers:
            subprocess.run(["xdotool", "keydown", modifier], check=True)
            time.sleep(0.05)
        subprocess.run(["xdotool", "key", main], check=True)
        for modifier in reversed(modifiers):
            time.sleep(0.05)
            subprocess.run(["xdotool", "keyup", modifier], check=True)
        time.sleep(0.15)


def activate_window(pid, timeout=20.0):
    """Brings Mensura's main window to the front with the keyboard focus."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid),
                                "--name", "^Mensura$"], capture_output=True, text=True)
        windows = found.stdout.split()
        if windows:
            subprocess.run(["xdotool", "windowactivate", "--sync", windows[0]], check=False)
            return
        time.sleep(0.2)
    raise Failure("the Mensura window did not appear")


def said(*words):
    """A check that Orca said all the words, in that order, during the step."""
    pattern = re.compile(".*".join(re.escape(w) for w in words), re.IGNORECASE | re.DOTALL)

    def check(spoken):
        return bool(pattern.search(" ".join(spoken)))

    check.description = " ... ".join(words)
    return check


# The walk: what is pressed, and what Orca must say then. The Area group and its first type are
# what Down picks in a list where nothing is chosen yet; 10 square millimetres are .0155 square
# inches at four decimal places.
ABOUT_LINES = ["About Mensura", "A Metric / Standard conversion utility for Windows.", "Date:",
               "Febuary 25, 1996", "Version:", "1.8.0", "E-Mail:", "mensura@example.org"]
STEPS = [
    ("window shown", [], [said("Mensura frame", "Conversion Group", "List with 5 items")]),
    ("Alt+G", ["alt+g"], []),  # the group list has the focus already
    ("Down", ["Down"], [said("Area Conversions", "1 of 5")]),
    ("Alt+T", ["alt+t"], [said("Conversion Type", "List with 12 items")]),
    ("Down", ["Down"], [said("Sq. Millimeter to Sq. Inches", "1 of 12")]),
    # The input box comes before the group list in the tab order.
    ("Shift+Tab", ["shift+Tab"], [said("Conversion Group", "Area Conversions", "1 of 5")]),
    ("Shift+Tab", ["shift+Tab"], [said("Sq. Millimeters", "text", "Number to convert")]),
    ("type 10", ["1", "0"], [said("1", "0")]),
    ("Ctrl+L", ["ctrl+l"], [said("notification", ".0155 Sq. Inches")]),
    # The caret to the start, so that Ctrl+Right moves it to the end of "10" and the screen
    # reader asks for the word there.
    ("Home", ["Home"], [said("1")]),
    ("Ctrl+Right", ["ctrl+Right"], [said("10")]),
    ("Alt+F", ["alt+f"], [said("Calculate", "Ctrl+L", "1 of 5")]),
    ("Alt+H", ["alt+h"], [said("Contents...", "F1", "1 of 2")]),
    ("A", ["a"], [said("alert", *ABOUT_LINES), said("OK push button")]),
    ("Escape", ["Escape"], [said("Mensura frame", "Number to convert")]),
    ("Alt+E Down", ["alt+e", "Down"], [said("Precision", "3 of 3")]),
    ("Right", ["Right"], [said("Two Decimal Places", "1 of 6")]),
    ("Down", ["Down"], [said("Three Decimal Places", "2 of 6")]),
    ("Down", ["Down"], [said("Four Decimal Places", "checked", "3 of 6")]),
    ("Escape three times", ["Escape", "Escape", "Escape"], [said("Number to convert")]),
    # Copy the result, Clear, Paste it back: each change is told.
    ("Ctrl+O Ctrl+C", ["ctrl+o", "ctrl+c"], [said("notification", "Input and result cleared")]),
    ("Ctrl+V", ["ctrl+v"], [said("notification", ".0155 Sq. Millimeters")]),
]


def walk(log, answers, pid, record):
    activate_window(pid)
    faults = []
    for number, (step, keys, checks) in enumerate(STEPS):
        # The window may have been spoken before the walk began to read.
        mark = 0 if number == 0 else log.mark()
        key(*keys)
        spoken = log.settle(mark, [] if record else checks)
        answers.check(step)
        print(f"--- {step}")
        for line in spoken:
            print(f"    {line}")
        if record:
            continue
        for check in checks:
            if not check(spoken):
                faults.append(f"{step}: Orca did not say '{check.description}'")
    if faults:
        raise Failure("\n  ".join(faults))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True, help="Mensura's process id")
    parser.add_argument("--log", required=True, help="Orca's debug log, as it is written")
    parser.add_argument("--record", action="store_true", help="print what Orca says, check less")
    args = parser.parse_args()
    try:
        answers = Answers(args.pid)
        answers.find()
        walk(OrcaLog(args.log), answers, args.pid, args.record)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    print("PASS: Orca spoke every step of the keyboard walk and Mensura answered at each")
    return 0


if __name__ == "__main__":
    sys.exit(main())
