#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A search hit followed to its verse on a private Xvfb display: a double-click
on the blue "(BAKARA/105)" of a search result reads sura 2 and selects verse
105 in the upper third of the pane, with the pane's focus.

The pane is compared with the pane of the reader started at 2/105, which puts
the verse there as the window's own command does, within the bound the tree
pictures are held to (tests/support/picturebound.h: no channel off by more
than 2 steps, at most 1% of the pixels off at all), never byte for byte; the
same bound is shown to catch verse 104 selected instead, and a one-pixel line
drawn across the pane.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from run_e2e import Failed, Session, difference, drive, finish, parse_args, poll, run, tools_missing
from run_e2e import within as pictures_within

# The result pane in the main window.
PANE = (283, 81, 342, 421)
# As kAntialiasingBound: the largest step of any channel, the share of pixels
# that differ at all.
LARGEST_STEP = 2
SHARE = 0.01
VERSES = 286
WORD = "kürsüsü"


def write_data(work, source):
    """The small data set with sura 2 named BAKARA and 286 verses long, the
    word of the search only in its verse 105."""
    root = os.path.join(work, "data")
    shutil.copytree(os.path.join(source, "tests/fixtures/small/cgi-bin"), os.path.join(root, "cgi-bin"))
    names_path = os.path.join(root, "cgi-bin/indexler/sureisimleri.txt")
    with open(names_path, "rb") as f:
        names = f.read().decode("cp1254").split("\r\n")
    names[1] = "BAKARA"
    with open(names_path, "wb") as f:
        f.write("\r\n".join(names).encode("cp1254"))
    verses = ["Bakara suresinin bir ayeti, sıradaki satır" for _ in range(VERSES)]
    verses[104] = f"Onun {WORD} gökleri ve yeri kaplar"
    with open(os.path.join(root, "cgi-bin/sureler/2.txt"), "wb") as f:
        f.write("".join(v + "\r\n" for v in verses).encode("cp1254"))
    return root


def within(a, b):
    return pictures_within(a, b, LARGEST_STEP, SHARE)


def with_line(rows):
    """The picture with a one-pixel magenta line from its top-left corner to
    its bottom-right one: the smallest real change the bound must catch."""
    copy = [list(row) for row in rows]
    height, width = len(copy), len(copy[0])
    for c in range(width):
        copy[c * (height - 1) // (width - 1)][c] = (255, 0, 255)
    return copy


def blue_rows(rows):
    """The first band of rows holding the reference lines' blue ink."""
    inked = [any(b > 200 and r < 60 and g < 60 for r, g, b in row) for row in rows]
    first = next((i for i, ink in enumerate(inked) if ink), None)
    if first is None:
        return None
    last = first
    while last + 1 < len(inked) and inked[last + 1]:
        last += 1
    return first, last


class Context:
    def __init__(self, session):
        self.s = session

    def start(self, *arguments):
        s = self.s
        s.reader = subprocess.Popen([s.args.reader, *arguments], cwd=s.data_dir, env=s.env,
                                    stdout=subprocess.DEVNULL,
                                    stderr=open(os.path.join(s.work, "reader.log"), "ab"))
        x, y = s.window("Velmira")
        main = poll("the main window's id", lambda: s.window_id("Velmira"))
        s.xdo("mousemove", 0, 0)
        s.xdo("windowfocus", "--sync", main)
        s.settle("start", [(x + 300, y + 8, (24, 34, 100), "navy title strip")])
        return x, y

    def stop(self):
        self.s.stop_reader()
        self.s.window("Velmira", visible=False)

    def pane(self, label, x, y):
        return self.s.region(self.s.shot(label), x + PANE[0], y + PANE[1], PANE[2], PANE[3])

    def copied_selection(self):
        """What Ctrl+C copies of the pane's selection."""
        s = self.s
        subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "/dev/null"], env=s.env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).wait(10)
        s.xdo("key", "ctrl+c")

        def read():
            result = run(["xclip", "-selection", "clipboard", "-o"], env=s.env, check=False, timeout=10)
            return result.stdout.decode() if result.returncode == 0 and result.stdout else None
        return poll("the copied selection", read, timeout=15)


def scenario(s):
    c = Context(s)
    # The places the command line opens, to compare with.
    x, y = c.start("2/105")
    time.sleep(0.5)
    opened = c.pane("opened-105", x, y)
    c.stop()
    x, y = c.start("2/104")
    time.sleep(0.5)
    other = c.pane("opened-104", x, y)
    c.stop()
    if within(opened, other):
        raise Failed("the bound does not tell verse 104 selected from verse 105")
    if within(opened, with_line(opened)):
        raise Failed("the bound does not catch a line drawn across the pane")

    # The search, its hit first and its blue reference line under it.
    x, y = c.start("--search", WORD)
    band = poll("the reference line of the hit", lambda: blue_rows(c.pane("search", x, y)), timeout=20, interval=0.3)
    s.xdo("mousemove", x + PANE[0] + 30, y + PANE[1] + (band[0] + band[1]) // 2)
    time.sleep(0.1)
    s.xdo("click", "--repeat", "2", "--delay", "80", 1)

    def shown():
        pane = c.pane("followed", x, y)
        return within(opened, pane)
    try:
        poll("sura 2 with verse 105 selected in the upper third", shown, timeout=20, interval=0.3)
    except Failed:
        largest, share = difference(opened, c.pane("followed-last", x, y))
        raise Failed(f"the followed verse's pane differs from the opened one in {share:.2%} of its pixels, "
                     f"by up to {largest} steps")
    selected = c.copied_selection()
    if selected != f"Onun {WORD} gökleri ve yeri kaplar (105)\n":
        raise Failed(f"the selection is {selected!r}, not verse 105")
    c.stop()


def main():
    args = parse_args()
    if tools_missing(("Xvfb", "xdotool", "xclip", "import", "convert", "xdpyinfo")):
        return 1
    work = tempfile.mkdtemp(prefix="velmira-context-")
    # The X server for the whole scenario; the scenario starts its readers.
    failure = drive(Session(args, write_data(work, args.source), work), scenario, start=lambda s: None)
    return finish(work, args.output, failure,
                  "a double-click on (BAKARA/105) showed sura 2 with verse 105 selected in the upper third")


if __name__ == "__main__":
    sys.exit(main())
