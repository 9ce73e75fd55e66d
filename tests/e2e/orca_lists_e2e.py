#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lists, the trees and the dictionary with a real screen reader, Orca, on
the harness of orca_e2e.py.

The keyboard moves as a blind reader moves, and Orca's debug log says what it
spoke. A tree node is read by its own text, never by the words of an open
heading's children, with its place among its siblings and its depth ("1 / 27",
"düzey 1"), the three levels of the topic tree apart; Return opens a heading.
Coming back to the sura list or a tree speaks its current entry with its
place, and where-am-I reads it there too; the dictionary opened again speaks
the window, then the letter it shows, and the arrow keys go on from that
letter. The opened heading is also read from the accessibility bus as Orca
gets it: no children of its own. The key table's first row is read when it opens, and the search box
coming back is read with its whole word selected.

What is checked is the program's own texts and numbers, never Orca's words for
roles and states, so the checks hold whatever language Orca speaks.
"""

import os
import re
import sys
import time

import orca_e2e
from orca_e2e import expect_spoken, key, run_beside_orca, start
from run_e2e import Failed, poll


def other_orcas():
    """Orca will not start beside another Orca of the same user."""
    found = orca_e2e.subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True)
    return found.stdout.split()


def start_alone(session):
    poll("another Orca of this user to end", lambda: not other_orcas(), timeout=150, interval=1)
    start(session)


def nodes(s, outline):
    """(depth, has children, text) of every node of the outline, in order."""
    return [(int(r[1]), r[2] == "1", r[3]) for r in s.query("outline", outline) if r[0] == "node" and len(r) > 3]


def tab_to(s, name, limit=12):
    """Tabs until Orca names the control (a line beginning with its name)."""
    for _ in range(limit):
        s.speech.mark()
        key(s, "Tab", pause=0.2)
        try:
            s.speech.wait_for(name, lambda line: line.startswith(name), timeout=1.5)
            time.sleep(0.5)
            return
        except Failed:
            continue
    raise Failed(f"Tab never reached {name}; Orca spoke {s.speech.since()}")


def starts_with(text):
    """A test for a spoken line that begins with text as a whole word."""
    pattern = re.compile(re.escape(text) + r"(\W|$)")
    return lambda line: pattern.match(line) is not None


def spoken_after(s, what, test, settle=1.0, timeout=20):
    """Waits for a line passing test, then a moment more; gives the line and
    everything spoken since the mark."""
    line = s.speech.wait_for(what, test, timeout=timeout)
    time.sleep(settle)
    return line, s.speech.since()


def press(s, keys, what, test, settle=1.0):
    s.speech.mark()
    key(s, *keys)
    return spoken_after(s, what, test, settle)


def node_line(s, keys, what, text, description, foreign=()):
    """The keys move to the node of that text: Orca must read its text first,
    then its description, and none of the foreign texts (its children's)."""
    line, spoken = press(s, keys, what, starts_with(text))
    for other in foreign:
        if any(re.search(r"(^|\W)" + re.escape(other) + r"(\W|$)", said) for said in spoken):
            raise Failed(f"{what}: Orca read {other!r} with the node {text!r}: {spoken}")
    if description not in " ".join(spoken):
        raise Failed(f"{what}: Orca did not say {description!r}: {spoken}")
    return " | ".join(spoken)


def bus_tree(s, name):
    """The reader's tree of that name as the accessibility bus shows it to
    Orca (pyatspi in this process, on the session's private bus)."""
    os.environ.update(DISPLAY=s.env["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=s.env["DBUS_SESSION_BUS_ADDRESS"])
    try:
        import pyatspi
    except ImportError:
        raise Failed("pyatspi is missing (python3-pyatspi)")

    def find():
        for app in pyatspi.Registry.getDesktop(0):
            for window in (app or []):
                if window is None or window.name != "Velmira":
                    continue
                found = pyatspi.findDescendant(window, lambda x: x and x.getRole() == pyatspi.ROLE_TREE
                                               and x.name == name and x.getState().contains(pyatspi.STATE_SHOWING))
                if found:
                    return found
        return None
    return poll(f"the tree {name} on the accessibility bus", find, timeout=20, interval=0.5)


def check_bus_nodes(s, heading, children, headings):
    """The opened heading on the bus: no children of its own, its place and
    depth in its description, its words right below it among the tree's."""
    tree = bus_tree(s, "Kelimeler")
    node, word = tree.getChildAtIndex(0), tree.getChildAtIndex(1)
    seen = (node.name, node.childCount, node.description, word.name, word.description, word.getIndexInParent(),
            tree.childCount)
    wanted = (heading, 0, f"1 / {headings}, düzey 1", children[0], f"1 / {len(children)}, düzey 2", 1,
              headings + len(children))
    if seen != wanted:
        raise Failed(f"on the accessibility bus the opened heading and its first word are {seen}, not {wanted}")
    return f"{node.name}: {node.childCount} children, {node.description!r}; {word.name}: {word.description!r}"


def scenario(s):
    s.window("Velmira")
    heard = {}
    expect_spoken(s, "the sura list", "Sureler", timeout=45)
    time.sleep(1)

    # The sura list: RÛM (30) chosen, the pane, then back by Shift+Tab.
    rum = "RÛM"
    s.speech.mark()
    key(s, "Home", pause=0.8)
    for _ in range(29):
        key(s, "Down", pause=0.15)
    expect_spoken(s, "the sura RÛM chosen", rum)
    time.sleep(1.5)
    key(s, "Tab", pause=1.0)
    line, spoken = press(s, ["shift+Tab"], "the sura list's current entry", lambda line: rum in line)
    if "30 / 114" not in " ".join(spoken):
        raise Failed(f"coming back to the sura list did not say its place, 30 / 114: {spoken}")
    heard["sura list, coming back"] = " | ".join(spoken)
    line, spoken = press(s, ["KP_Enter"], "where-am-I in the sura list", lambda line: rum in line)
    heard["sura list, where am I"] = " | ".join(spoken)

    # The word tree: its first heading, opened, its first word and back.
    words = nodes(s, "tre1")
    headings = [n for n in words if n[0] == 0]
    heading = headings[0][2]
    children = []
    for n in words[1:]:
        if n[0] == 0:
            break
        children.append(n[2])
    tab_to(s, "Kelimeler")
    key(s, "space", pause=1.0)
    # The tree comes after the buttons; with nothing current it says its name.
    tab_to(s, "Kelimeler")
    total = len(headings)
    first = f"1 / {total}, düzey 1"
    heard["heading"] = node_line(s, ["Down"], "the first heading", heading, first, children[:3])
    s.speech.mark()
    key(s, "Right", pause=1.5)
    heard["heading opened"] = " | ".join(s.speech.since())
    if any(child in " ".join(s.speech.since()) for child in children[:5]):
        raise Failed(f"opening {heading!r} read its words: {s.speech.since()}")
    on_bus = check_bus_nodes(s, heading, children, total)
    heard["first word"] = node_line(s, ["Down"], "the first word", children[0], f"1 / {len(children)}, düzey 2")
    heard["back up to the opened heading"] = node_line(s, ["Up"], "the opened heading", heading, first,
                                                       children)
    key(s, "Down", "Down", pause=0.6)
    heard["Left from a word"] = node_line(s, ["Left"], "the heading from its word", heading, first, children)
    key(s, "Down", pause=0.6)
    heard["Home"] = node_line(s, ["Home"], "Home", heading, first, children)
    # Return closes the open heading and opens it again: its first word is
    # then right below it.
    key(s, "Return", pause=1.0)
    s.speech.mark()
    key(s, "Down", pause=1.0)
    if any(starts_with(children[0])(line) for line in s.speech.since()):
        raise Failed(f"Return did not close {heading!r}: Down went to {s.speech.since()}")
    key(s, "Up", "Return", pause=1.0)
    heard["Return opened the heading"] = node_line(s, ["Down"], "the first word after Return", children[0],
                                                   f"1 / {len(children)}, düzey 2")

    # Coming back to the tree: the word it stands on.
    key(s, "Tab", pause=1.0)
    line, spoken = press(s, ["shift+Tab"], "the word tree's current node", starts_with(children[0]))
    heard["word tree, coming back"] = " | ".join(spoken)
    if "düzey 2" not in " ".join(spoken):
        raise Failed(f"coming back to the word tree did not say the depth: {spoken}")
    line, spoken = press(s, ["KP_Enter"], "where-am-I in the word tree", lambda line: children[0] in line)
    if "düzey 2" not in " ".join(spoken):
        raise Failed(f"where-am-I in the word tree did not say the depth: {spoken}")
    heard["word tree, where am I"] = " | ".join(spoken)

    # The topic tree: a heading, a group and a topic at three depths.
    topics = nodes(s, "tre2")
    top, group, leaf = topics[0], topics[1], topics[2]
    if (top[0], group[0], leaf[0]) != (0, 1, 2):
        raise Failed(f"the topic outline does not begin with three levels: {topics[:3]}")
    tab_to(s, "Konular")
    key(s, "space", pause=1.0)
    tab_to(s, "Konular")
    heard["topic heading"] = node_line(s, ["Down"], "the first topic heading", top[2], "düzey 1")
    key(s, "Right", pause=1.0)
    heard["topic group"] = node_line(s, ["Down"], "its first group", group[2], "düzey 2")
    key(s, "Right", pause=1.0)
    heard["topic"] = node_line(s, ["Down"], "its first topic", leaf[2], "düzey 3")

    # The search box coming back by Shift+Tab selects its word, and a reader
    # hears all of it; where-am-I reads it whole too. (What Orca makes of the
    # same box with the focus, a stock edit line gets from it alike.)
    tab_to(s, "Hızlı Arama")
    s.xdo("type", "--delay", "40", "rahmet")
    time.sleep(1)
    key(s, "Tab", pause=1.0)
    line, spoken = press(s, ["shift+Tab"], "the search box's word selected", lambda line: line.strip(" .") == "rahmet")
    heard["search box, coming back"] = " | ".join(spoken)
    line, spoken = press(s, ["KP_Enter"], "where-am-I on the search box", lambda line: "rahmet" in line)
    heard["search box, where am I"] = " | ".join(spoken)

    # The key table: its first row when it opens, the second after Down.
    line, spoken = press(s, ["F1"], "the key table's first row", lambda line: "Tab, Shift+Tab" in line, settle=1.5)
    heard["key table"] = " | ".join(spoken)
    line, spoken = press(s, ["Down"], "the key table's second row", lambda line: "Yukarı, Aşağı oku" in line)
    heard["key table, Down"] = " | ".join(spoken)
    key(s, "Escape", pause=1.0)

    # The dictionary: a letter listed, the window closed and opened again.
    letters = [n[2] for n in nodes(s, "tre3")]
    letter, after = letters[4], letters[5]
    entry = s.expected_pane("letter", letter)[0]
    tab_to(s, "Sözlük")
    key(s, "space", pause=1.5)
    s.window("Sözlük")
    key(s, *(["Down"] * 5), pause=0.4)
    s.speech.mark()
    key(s, "Return", pause=0.5)
    expect_spoken(s, "the letter's first entry", entry[:30])
    time.sleep(1)
    # Closed, the focus is back on the button that opened it.
    s.speech.mark()
    key(s, "Escape", pause=0.5)
    expect_spoken(s, "the Sözlük button", "Sözlük")
    time.sleep(1)
    s.speech.mark()
    key(s, "space", pause=0.5)
    s.window("Sözlük")
    line, spoken = spoken_after(s, "the letter shown", starts_with(letter), settle=1.5)
    window_at = next((i for i, said in enumerate(spoken) if "Sözlük" in said), None)
    letter_at = next(i for i, said in enumerate(spoken) if starts_with(letter)(said))
    if window_at is None or window_at > letter_at:
        raise Failed(f"the dictionary opened again did not speak the window before the letter: {spoken}")
    if any(entry[:30] in said for said in spoken[:letter_at]):
        raise Failed(f"the dictionary opened again read the old entry first: {spoken}")
    heard["dictionary opened again"] = " | ".join(spoken)
    heard["dictionary, Down"] = node_line(s, ["Down"], "the letter after it", after,
                                          f"{letters.index(after) + 1} / {len(letters)}")
    key(s, "Escape")

    print(f"On the accessibility bus, the opened heading: {on_bus}")
    for what, line in heard.items():
        print(f"Orca spoke, {what}: {line}")


def main():
    return run_beside_orca(scenario, "orca-lists",
                           "Orca read the tree nodes by their own text with their place and depth, the three topic levels "
                           "apart, Return opening a heading, the current entry of the sura list and of a tree coming back, "
                           "the dictionary opened again on its letter, the key table's first row and the whole search box", begin=start_alone)


if __name__ == "__main__":
    sys.exit(main())
