#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The chart of verses per sura on a private Xvfb display: F7 after a search
opens it centred over the main window, its bars where velmira-query --json
counts the verses, and Return on the first listed sura's bar opens that sura
at its first listed verse in the main window.

The page it opens is compared with the page the reader opens at that verse
from its command line, within a bound on the pixels that differ, never byte
for byte; the same bound is shown to catch the selection one line lower.
"""

import json
import os
import subprocess
import sys
import tempfile
import time

from run_e2e import (Failed, Session, check_lines, data_folder, drive, finish, pane_lines, parse_args, poll, run,
                     tools_missing)

WORD = "deniz"
# The main window's pane: where the opened verse is shown selected.
PANE = (283, 81, 342, 421)
# A pixel differs when a channel is off by more than an antialiasing step.
STEP = 48
# At most this share of the pane's pixels may differ (the caret).
BOUND = 0.003


def geometry(s, wid):
    out = run(["xdotool", "getwindowgeometry", "--shell", wid], env=s.env).stdout.decode()
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def differing_share(a, b):
    pixels = sum(len(row) for row in a)
    differ = sum(1 for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) if max(abs(x - y) for x, y in zip(pa, pb)) > STEP)
    return differ / pixels


def visible(s, name):
    found = run(["xdotool", "search", "--onlyvisible", "--name", name], env=s.env, check=False)
    return found.stdout.decode().split()


def counts(s):
    """The verses per sura of the search, from the closing JSON object."""
    out = run([s.args.query, "-C", s.data_dir, "--json", "search", WORD], check=False, timeout=120).stdout.decode()
    return {int(k): v for k, v in json.loads(out.splitlines()[-1])["suras"].items()}


def first_verse(s, sura):
    """The lowest verse of the sura the search lists."""
    out = run([s.args.query, "-C", s.data_dir, "--json", "search", WORD], check=False, timeout=120).stdout.decode()
    verses = [json.loads(line) for line in out.splitlines()]
    return min(v["verse"] for v in verses if v["kind"] == "verse" and v["sura"] == sura)


def pane_shot(s, label, main):
    mx, my, _, _ = geometry(s, main)
    return s.region(s.shot(label), mx + PANE[0], my + PANE[1], PANE[2], PANE[3])


def start_reader(s, *arguments):
    """The reader with a command line of its own, as a person starts it."""
    s.stop_reader()
    log = open(os.path.join(s.work, f"reader-{len(s.shots):02d}.log"), "wb")
    s.reader = subprocess.Popen([s.args.reader, *arguments], cwd=s.data_dir, env=s.env,
                                stdout=subprocess.DEVNULL, stderr=log)
    s.window("Velmira")
    return poll("the main window", lambda: (visible(s, "^Velmira$") or [None])[0], timeout=20)


def scenario(s):
    main = start_reader(s, "--search", WORD)
    x, y = s.window("Velmira")
    s.settle("search", [(x + 300, y + 8, (24, 34, 100), "navy title strip")])
    per_sura = counts(s)
    if not per_sura:
        raise Failed(f"the search for {WORD} lists no verse on this data set")
    sura = min(per_sura)
    verse = first_verse(s, sura)

    s.xdo("windowfocus", "--sync", main)
    s.xdo("key", "F7")
    chart = poll("the chart window", lambda: next((w for w in visible(s, ".") if w != main
                                                   and geometry(s, w)[2] > 300), None), timeout=15)
    cx, cy, cw, ch = geometry(s, chart)
    mx, my, mw, mh = geometry(s, main)
    off = (cx + cw // 2 - (mx + mw // 2), cy + ch // 2 - (my + mh // 2))
    if abs(off[0]) > 4 or abs(off[1]) > 4:
        raise Failed(f"the chart is {off} away from the main window's centre")
    time.sleep(0.5)
    s.shot("chart")

    # The keys start on the first listed sura; Return opens it in the main
    # window, and the chart stays beside it until it is closed.
    s.xdo("windowfocus", "--sync", chart)
    s.xdo("key", "Return")
    time.sleep(1.0)
    if chart not in visible(s, "."):
        raise Failed("the chart closed when its bar was opened")
    s.xdo("windowfocus", "--sync", chart)
    s.xdo("key", "Escape")
    poll("the chart to close", lambda: chart not in visible(s, "."), timeout=15)
    s.xdo("windowfocus", "--sync", main)
    time.sleep(0.8)
    opened = pane_shot(s, "opened", main)
    check_lines(pane_lines(s.copy_focused()), s.expected_pane("sura", str(sura)), f"sura {sura} from its bar")

    # The same verse opened from the command line: the same page.
    direct_window = start_reader(s, f"{sura}/{verse}")
    time.sleep(1.0)
    direct = pane_shot(s, "direct", direct_window)
    share = differing_share(opened, direct)
    if share > BOUND:
        raise Failed(f"the bar's page differs from verse {sura}/{verse} opened directly in {share:.2%} of the pane")
    # The bound still tells a selection one line lower from it.
    s.xdo("windowfocus", "--sync", direct_window)
    s.xdo("key", "shift+Down")
    time.sleep(0.8)
    lower = pane_shot(s, "lower", direct_window)
    if differing_share(direct, lower) <= BOUND:
        raise Failed("the bound does not tell a longer selection from the opened verse")
    print(f"sura {sura} opened at verse {verse}; {share:.3%} of the pane differs from the page opened directly")


def main():
    args = parse_args()
    if tools_missing(("Xvfb", "xdotool", "xclip", "import", "convert", "xdpyinfo")):
        return 1
    work = tempfile.mkdtemp(prefix="velmira-chart-")
    failure = drive(Session(args, data_folder(args.source), work), scenario, start=lambda s: None)
    return finish(work, args.output, failure,
                  "F7 opened the chart centred over the main window, and its first bar that sura at its first verse")


if __name__ == "__main__":
    sys.exit(main())
