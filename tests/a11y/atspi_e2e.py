#!/usr/bin/python3
"""Mensura driven through the desktop accessibility bus (AT-SPI), as a screen reader user would.

Finds the application "mensura" on the AT-SPI desktop, picks "Length Conversions" in the group
list and "Feet to Meters" in the type list, types 10 into the input box, asks it for its text
before, at and after every offset by every boundary (each answer within two seconds), presses the toolbar's
Calculate button and reads the labels: the units must read "Feet" and "Meters" and the result
"3.048", and each of these changes must be announced (an accessible-name change event). Then it
opens the options dialog from the File menu, picks "Use this Application", puts a path into the
path box, asks it every text query the same way and closes the dialog with Cancel.

Run by ci/a11y.sh, which sets up the desktop and starts Mensura. Exits 0 when everything held,
1 with a message naming the step that failed. --dump prints the application's tree instead.
"""

import argparse
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

APP_NAME = "mensura"


class Failure(Exception):
    pass


def pump(seconds=0.0):
    """Lets the bus deliver what is waiting (events, replies) for about the given time."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, probe, timeout=20.0):
    """Polls probe until it returns something true; fails naming what after timeout seconds."""
    end = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except GLib.Error as error:  # an object that went away while it was looked at
            last_error = error
        if time.monotonic() >= end:
            detail = f" (last error: {last_error.message})" if last_error else ""
            raise Failure(f"gave up after {timeout:.0f} s waiting for {what}{detail}")
        pump(0.1)


def fresh(accessible):
    """The accessible with what the client library cached about it dropped."""
    try:
        accessible.clear_cache()
    except (AttributeError, GLib.Error):
        pass
    return accessible


def name_of(accessible):
    return fresh(accessible).name or ""


def description_of(accessible):
    return fresh(accessible).description or ""


def children(accessible):
    try:
        count = accessible.childCount
    except GLib.Error:
        return []
    found = []
    for i in range(count):
        try:
            child = accessible.getChildAtIndex(i)
        except GLib.Error:
            continue
        if child is not None:
            found.append(child)
    return found


def walk(accessible, depth=0):
    """Every accessible below this one, depth first."""
    if depth > 40:
        return
    for child in children(accessible):
        yield child
        yield from walk(child, depth + 1)


def find(root, test):
    for accessible in walk(root):
        try:
            if test(accessible):
                return accessible
        except GLib.Error:
            continue
    return None


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app.name != APP_NAME:
                continue
            if pid is None or app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def by_description_or_role(app, description, role, name=None):
    """The control described so; else the only one of its role, or the one of its role named so."""
    found = find(app, lambda a: a.getRole() == role and description_of(a) == description)
    if found is None and name is not None:
        found = find(app, lambda a: a.getRole() == role and name_of(a) == name)
    return found


def item_named(container, text):
    for index, child in enumerate(children(container)):
        if name_of(child) == text:
            return index, child
    return None, None


def select_item(lst, text, what):
    """Selects the entry named text in the list lst: through the list's Selection interface, else
    by doing the entry's own action (a click on it)."""
    index, item = wait_for(f"the entry '{text}' in {what}",
                           lambda: item_named(lst, text)[1] is not None and item_named(lst, text))
    selection = None
    try:
        selection = lst.querySelection()
    except NotImplementedError:
        pass
    if selection is not None and selection.selectChild(index):
        how = "Selection.selectChild"
    else:
        action = item.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        for wanted in ("toggle", "click", "press", "activate", "select"):
            if wanted in names:
                action.doAction(names.index(wanted))
                how = f"the entry's action '{wanted}'"
                break
        else:
            raise Failure(f"the entry '{text}' in {what} can be neither selected nor clicked "
                          f"(actions: {names})")
    wait_for(f"'{text}' to be the selected entry of {what}",
             lambda: fresh(item).getState().contains(pyatspi.STATE_SELECTED))
    print(f"  selected '{text}' in {what} through {how}")


def press(button, what):
    action = button.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        raise Failure(f"{what} has no Press action (actions: {names})")
    if not action.doAction(names.index("press")):
        raise Failure(f"{what} refused its Press action")


def press_into_modal(control, action_name, what):
    """Does the control's action that opens a modal dialog. The application answers such a call
    only once the dialog is closed again, so the call is left unanswered after a moment; the
    dialog opens all the same."""
    action = control.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if action_name not in names:
        raise Failure(f"{what} has no {action_name} action (actions: {names})")
    Atspi.set_timeout(500, 15000)
    try:
        action.doAction(names.index(action_name))
    except GLib.Error:
        pass  # no answer while the dialog is open
    finally:
        Atspi.set_timeout(QUERY_TIMEOUT_MS, 15000)


def type_into(box, text, what="the input box"):
    """Puts text into the box through the EditableText interface."""
    if not fresh(box).getState().contains(pyatspi.STATE_ENABLED):
        raise Failure(f"{what} is not enabled")
    editable = box.queryEditableText()
    if not editable.setTextContents(text):
        editable.insertText(0, text, len(text))
    wait_for(f"{what} to hold '{text}'",
             lambda: box.queryText().getText(0, -1) == text)


# The text boundaries of the AT-SPI Text interface, by their numbers on the bus.
BOUNDARIES = {
    pyatspi.TEXT_BOUNDARY_CHAR: "character",
    pyatspi.TEXT_BOUNDARY_WORD_START: "word start",
    pyatspi.TEXT_BOUNDARY_WORD_END: "word end",
    pyatspi.TEXT_BOUNDARY_SENTENCE_START: "sentence start",
    pyatspi.TEXT_BOUNDARY_SENTENCE_END: "sentence end",
    pyatspi.TEXT_BOUNDARY_LINE_START: "line start",
    pyatspi.TEXT_BOUNDARY_LINE_END: "line end",
}
# How long one text query may take: an answer comes in milliseconds.
QUERY_TIMEOUT_MS = 2000


def text_queries_answer(box, content):
    """Asks the box for the text before, at and after every offset from -1 to one past the end,
    by every boundary, as a screen reader does when the caret moves. Each answer must come within
    the time allowed and be a part of the text that lies where its offsets say."""
    Atspi.set_timeout(QUERY_TIMEOUT_MS, 15000)
    text = fresh(box).queryText()
    queries = {"before": text.getTextBeforeOffset, "at": text.getTextAtOffset,
               "after": text.getTextAfterOffset}
    asked = 0
    for boundary, boundary_name in BOUNDARIES.items():
        for side, query in queries.items():
            for offset in range(-1, len(content) + 2):
                what = f"the text {side} offset {offset} by {boundary_name}"
                started = time.monotonic()
                try:
                    found, start, end = query(offset, boundary)
                except GLib.Error as error:
                    raise Failure(f"{what} was not answered within {QUERY_TIMEOUT_MS} ms: "
                                  f"{error.message}") from None
                asked += 1
                if time.monotonic() - started > QUERY_TIMEOUT_MS / 1000:
                    raise Failure(f"{what} took {time.monotonic() - started:.1f} s")
                if found and content[start:end] != found:
                    raise Failure(f"{what} is '{found}' but its range {start}-{end} holds "
                                  f"'{content[start:end]}'")
    # The one answer the guard exists for: the word at the caret's place after the last digit.
    found, start, end = text.getTextAtOffset(len(content), pyatspi.TEXT_BOUNDARY_WORD_START)
    if (found, start, end) != (content, 0, len(content)):
        raise Failure(f"the word at the end of '{content}' is '{found}' ({start}-{end})")
    print(f"  {asked} text queries at every offset and boundary answered")


def expect_name(accessible, expected, what):
    try:
        wait_for(f"{what} to read '{expected}'", lambda: name_of(accessible) == expected,
                 timeout=10)
    except Failure:
        raise Failure(f"{what} reads '{name_of(accessible)}', expected '{expected}'") from None


class Announcements:
    """The accessible-name changes the application announces, as (source, name it then had)."""

    EVENT = "object:property-change:accessible-name"

    def __init__(self):
        self.seen = []

    def __enter__(self):
        pyatspi.Registry.registerEventListener(self._on_event, self.EVENT)
        return self

    def __exit__(self, *exc):
        pyatspi.Registry.deregisterEventListener(self._on_event, self.EVENT)

    def _on_event(self, event):
        try:
            self.seen.append((event.source, name_of(event.source)))
        except GLib.Error:
            pass

    def expect(self, accessible, name, what):
        wait_for(f"the announcement of {what} '{name}'",
                 lambda: (accessible, name) in self.seen, timeout=10)


def run(pid):
    app = wait_for(f"the application '{APP_NAME}' on the AT-SPI desktop",
                   lambda: find_application(pid), timeout=30)
    print(f"found application '{app.name}'")

    # Listening from the start: the application learns of a new listener only after a while.
    with Announcements() as announcements:
        drive(app, announcements)


def drive(app, announcements):
    groups = wait_for("the group list", lambda: by_description_or_role(
        app, "Conversion group", pyatspi.ROLE_LIST, "Conversion Group"))
    if name_of(groups) != "Conversion Group":
        raise Failure(f"the group list is named '{name_of(groups)}', expected 'Conversion Group'")
    wait_for("the group list to be filled", lambda: len(children(groups)) >= 5)
    select_item(groups, "Length Conversions", "the group list")

    types = wait_for("the type list", lambda: by_description_or_role(
        app, "Conversion type", pyatspi.ROLE_LIST, "Conversion Type"))
    select_item(types, "Feet to Meters", "the type list")

    source = wait_for("the source unit label",
                      lambda: by_description_or_role(app, "Source unit", pyatspi.ROLE_LABEL))
    target = wait_for("the target unit label",
                      lambda: by_description_or_role(app, "Target unit", pyatspi.ROLE_LABEL))
    result = wait_for("the result label",
                      lambda: by_description_or_role(app, "Result", pyatspi.ROLE_LABEL))
    expect_name(source, "Feet", "the source unit label")
    expect_name(target, "Meters", "the target unit label")
    announcements.expect(source, "Feet", "the source unit")
    announcements.expect(target, "Meters", "the target unit")
    print("  units read 'Feet' and 'Meters' and were announced")

    box = wait_for("the input box", lambda: by_description_or_role(
        app, "Number to convert", pyatspi.ROLE_TEXT, "Number to convert"))
    type_into(box, "10")
    print("  typed 10")
    text_queries_answer(box, "10")

    calculate = wait_for("the toolbar button 'Calculate'", lambda: find(
        app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and name_of(a) == "Calculate"))
    press(calculate, "the toolbar button 'Calculate'")
    print("  pressed Calculate")
    expect_name(result, "3.048", "the result label")
    announcements.expect(result, "3.048", "the result")
    print("  the result reads '3.048' and was announced")

    # The units stay as they were.
    expect_name(source, "Feet", "the source unit label")
    expect_name(target, "Meters", "the target unit label")

    options_path_box(app)


def options_path_box(app):
    """The options dialog's path box answers every text query as the input box does."""
    options = wait_for("the menu item 'Options...'", lambda: find(
        app, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and name_of(a) == "Options..."))
    press_into_modal(options, "press", "the menu item 'Options...'")
    dialog = wait_for("the dialog 'Mensura Options'", lambda: find(
        app, lambda a: a.getRole() == pyatspi.ROLE_DIALOG and name_of(a) == "Mensura Options"))
    print("  opened the options dialog")
    use_app = wait_for("the option 'Use this Application'", lambda: find(
        dialog, lambda a: a.getRole() == pyatspi.ROLE_RADIO_BUTTON
        and name_of(a) == "Use this Application"))
    action = use_app.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    wanted = next((n for n in ("toggle", "press", "click") if n in names), None)
    if wanted is None:
        raise Failure(f"the option 'Use this Application' has no action to pick it ({names})")
    action.doAction(names.index(wanted))
    path_box = wait_for("the path box", lambda: find(
        dialog, lambda a: a.getRole() == pyatspi.ROLE_TEXT and name_of(a) == "Path"))
    path = "/usr/bin/gnome-calculator"
    type_into(path_box, path, "the path box")
    print(f"  typed {path} into the path box")
    text_queries_answer(path_box, path)

    cancel = wait_for("the button 'Cancel'", lambda: find(
        dialog, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and name_of(a) == "Cancel"))
    press(cancel, "the button 'Cancel'")
    wait_for("the options dialog to close", lambda: find(
        app, lambda a: a.getRole() == pyatspi.ROLE_DIALOG
        and name_of(a) == "Mensura Options"
        and fresh(a).getState().contains(pyatspi.STATE_SHOWING)) is None)
    print("  closed the options dialog with Cancel")


def dump(pid):
    app = wait_for(f"the application '{APP_NAME}'", lambda: find_application(pid), timeout=30)

    def show(accessible, depth):
        try:
            print("  " * depth + f"{accessible.getRoleName()} name='{accessible.name}' "
                  f"description='{accessible.description}'")
        except GLib.Error as error:
            print("  " * depth + f"? ({error.message})")
        for child in children(accessible):
            show(child, depth + 1)

    show(app, 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, help="the process id of the Mensura to drive")
    parser.add_argument("--dump", action="store_true", help="print the accessible tree")
    args = parser.parse_args()
    try:
        if args.dump:
            dump(args.pid)
        else:
            run(args.pid)
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    except GLib.Error as error:
        print(f"FAIL: the accessibility bus answered with an error: {error.message}",
              file=sys.stderr)
        return 1
    print("PASS: Mensura converts 10 feet to 3.048 meters through AT-SPI, and its line edits "
          "answer every text query")
    return 0


if __name__ == "__main__":
    sys.exit(main())
