#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader as a screen reader sees it, through AT-SPI on a private D-Bus
session and Xvfb display.

Every control must have its role and name; the three mode buttons are radio
buttons whose checked state follows the mode. Only AT-SPI drives the program:
the press action of Kelimeler switches to the word tree, whose children are
its headings (not the header it hides), the search box's text
is set through its editable text and Ara's press action searches; the result
pane read through its Text interface must equal what velmira-query prints.
With "Eşleşmeleri vurgula" on (Ctrl+E), the pane's text attributes carry the
search's first match as bold on the mark tint, and the lines' colours.
"""

import os
import sys
import tempfile

from run_e2e import (Failed, Session, check_lines, data_folder, drive, finish, pane_lines, parse_args, poll,
                     tools_missing)

# Run again inside a private session bus, which starts the accessibility bus.
if not os.environ.get("VELMIRA_PRIVATE_BUS"):
    if tools_missing(("dbus-run-session",)):
        sys.exit(1)
    os.environ["VELMIRA_PRIVATE_BUS"] = "1"
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])

try:
    import pyatspi
except ImportError:
    # Debian's package serves Debian's own Python, which may not be the first
    # python3 on the path.
    system = "/usr/bin/python3"
    if os.path.exists(system) and os.path.realpath(sys.executable) != os.path.realpath(system):
        os.execv(system, [system, *sys.argv])
    tools_missing((), ("python3-pyatspi",))
    sys.exit(1)

# (role, name) of each control a screen reader must find in the main window.
EXPECTED = [
    ("radio button", "Sureler"),
    ("radio button", "Kelimeler"),
    ("radio button", "Konular"),
    ("push button", "Ara"),
    ("push button", "Sözlük"),
    ("push button", "Kapat"),
    ("list", "Sureler"),
    ("tree", "Kelimeler"),
    ("tree", "Konular"),
    ("text", "Sonuçlar"),
    ("text", "Hızlı Arama"),
]
# And in the dictionary window.
DICTIONARY = [("push button", "Kapat"), ("tree", "Harfler"), ("text", "Sözlük")]


def walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def reader_window(title="Velmira"):
    """A window of the reader that shows, found among the applications on the
    accessibility bus by its title."""
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
    return None


def controls(window):
    """(role name, name) -> the accessible, for the named controls that show."""
    found = {}
    for node in walk(window):
        name = node.name
        if name:
            found.setdefault((node.getRoleName(), name), node)
    return found


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("press", "click", "Press"):
        if wanted in names:
            action.doAction(names.index(wanted))
            return
    raise Failed(f"{node.name!r} has no press action, only {names}")


def states(node):
    return node.getState()


def scenario(s):
    window = poll("the main window on the accessibility bus", reader_window, timeout=60, interval=0.3)
    found = {}

    def complete():
        found.clear()
        found.update(controls(window))
        return all(e in found for e in EXPECTED)
    try:
        poll("the named controls", complete, timeout=20, interval=0.3)
    except Failed:
        missing = [e for e in EXPECTED if e not in found]
        raise Failed(f"not found through AT-SPI: {missing}; named: {sorted(found)}")

    # The search box is labelled by the "Hızlı Arama" label.
    box = found[("text", "Hızlı Arama")]
    labels = [r.getTarget(i).name for r in box.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
    if "Hızlı Arama" not in labels:
        raise Failed(f"the search box is labelled by {labels}, not by the label Hızlı Arama")

    # The mode buttons: Sureler is not yet down, but the sura list shows, so
    # it alone is checked; Kelimeler's press action checks it and shows the
    # word tree in place of the list.
    tabs = {name: found[("radio button", name)] for name in ("Sureler", "Kelimeler", "Konular")}
    for name, tab in tabs.items():
        if states(tab).contains(pyatspi.STATE_CHECKED) != (name == "Sureler"):
            raise Failed(f"{name} is {'not ' if name == 'Sureler' else ''}checked at start-up")
        # Qt 6.4 reports no "checkable" state over AT-SPI; the radio role says it.
    word_tree = found[("tree", "Kelimeler")]
    sura_list = found[("list", "Sureler")]
    if states(word_tree).contains(pyatspi.STATE_SHOWING) or not states(sura_list).contains(pyatspi.STATE_SHOWING):
        raise Failed("the word tree shows, or the sura list does not, at start-up")
    press(tabs["Kelimeler"])
    poll("Kelimeler to be checked", lambda: states(tabs["Kelimeler"]).contains(pyatspi.STATE_CHECKED),
         timeout=15, interval=0.2)
    poll("the word tree to show", lambda: states(word_tree).contains(pyatspi.STATE_SHOWING)
         and not states(sura_list).contains(pyatspi.STATE_SHOWING), timeout=15, interval=0.2)
    if states(tabs["Sureler"]).contains(pyatspi.STATE_CHECKED):
        raise Failed("Sureler is checked beside Kelimeler")

    # The word tree's children are its headings and nothing else (not the
    # header the tree hides, labelled "1"); a heading is closed, so its words
    # are not among its children yet.
    headings = [r[3] for r in s.query("outline", "tre1") if r[0] == "node" and r[1] == "0"]
    children = [word_tree.getChildAtIndex(i) for i in range(word_tree.childCount)]
    if [child.name for child in children] != headings:
        raise Failed(f"the word tree's children are {[child.name for child in children][:5]}..., "
                     f"not its headings {headings[:5]}...")
    heading = states(children[0])
    if not heading.contains(pyatspi.STATE_EXPANDABLE) or heading.contains(pyatspi.STATE_EXPANDED) \
            or children[0].childCount:
        raise Failed(f"the first heading, closed, has states {heading.getStates()} and "
                     f"{children[0].childCount} children")

    # A search by the search box's text and Ara's press action.
    word = next(w for w in ("rahmet", "satır", "deniz") if s.expected_pane("search", w))
    box.queryEditableText().setTextContents(word)
    poll("the search box's text", lambda: box.queryText().getText(0, -1) == word, timeout=10, interval=0.2)
    press(found[("push button", "Ara")])
    pane = found[("text", "Sonuçlar")]
    expected = s.expected_pane("search", word)

    def pane_text():
        text = pane.queryText()
        return pane_lines(text.getText(0, -1).replace("\u2028", "\n"))
    try:
        poll("the pane to hold the search", lambda: pane_text() == expected, timeout=20, interval=0.3)
    except Failed:
        check_lines(pane_text(), expected, f"search {word!r} read through AT-SPI")
    print(f"read {len(expected)} lines of search {word!r} through the Text interface")
    marks(s, pane, word)

    # Sözlük's press action opens the dictionary; its close button's closes it.
    press(found[("push button", "Sözlük")])
    dictionary = poll("the dictionary window", lambda: reader_window("Sözlük"), timeout=20, interval=0.3)
    named = poll("the dictionary's controls", lambda: (lambda c: c if all(
        e in c for e in DICTIONARY) else None)(controls(dictionary)), timeout=20, interval=0.3)
    press(named[("push button", "Kapat")])
    poll("the dictionary window to close", lambda: reader_window("Sözlük") is None, timeout=20, interval=0.3)


def attribute_runs(text, limit=40):
    """The first runs of like attributes: (text, {name: value})."""
    runs, offset = [], 0
    while offset < text.characterCount and len(runs) < limit:
        attributes, start, end = text.getAttributeRun(offset, False)
        runs.append((text.getText(start, end), dict(a.split(":", 1) for a in attributes)))
        if end <= offset:
            break
        offset = end
    return runs


def marks(s, pane, word):
    """The search's marks, shown by Ctrl+E in the pane, as AT-SPI's text
    attributes: the first is the word found, bold on the tint, in the verse
    line's black; the reference line is blue and not bold."""
    s.xdo("windowfocus", "--sync", s.window_id("Velmira"))
    pane.queryComponent().grabFocus()
    poll("the pane to have the focus", lambda: states(pane).contains(pyatspi.STATE_FOCUSED), timeout=10, interval=0.2)
    s.xdo("key", "ctrl+e")
    text = pane.queryText()

    def marked():
        return next((run for run in attribute_runs(text) if run[1].get("weight") == "bold"), None)
    found, attributes = poll("a marked run", marked, timeout=10, interval=0.3)
    if found.lower() != word or attributes.get("bg-color") != "255,236,140" or attributes.get("fg-color") != "0,0,0":
        raise Failed(f"the first mark is {found!r} with {attributes}, not {word!r} bold on 255,236,140 in black")
    reference = next((run for run in attribute_runs(text) if run[0].startswith("(")), None)
    if not reference or reference[1].get("fg-color") != "0,0,255" or "weight" in reference[1]:
        raise Failed(f"the first reference line has the attributes {reference}, not fg-color 0,0,255 alone")
    print(f"through AT-SPI, the first mark {found!r}: {attributes}; the reference line: {reference[1]}")


def start(session):
    session.env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    # The accessibility bus is tied to the display it serves.
    os.environ["DISPLAY"] = session.display
    session.start_reader()


def main():
    args = parse_args()
    if tools_missing(("Xvfb", "xdotool", "import", "convert", "xdpyinfo")):
        return 1
    work = tempfile.mkdtemp(prefix="velmira-atspi-")
    failure = drive(Session(args, data_folder(args.source), work), scenario, start)
    return finish(work, args.output, failure,
                  "through AT-SPI: names and roles, the label, Kelimeler's press action and checked state, the word "
                  "tree's headings as its children, a search "
                  "by Ara's press action read back through the Text interface, its marks as bold on the tint in the "
                  "text attributes, the dictionary opened and closed by press actions")


if __name__ == "__main__":
    sys.exit(main())
