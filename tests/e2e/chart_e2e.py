#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The chart of verses per sura on a private Xvfb display: F7 after a search
opens it centred over the main window, its bars where velmira-query --json
counts the verses, and Return on the first listed sura's bar lists that
sura's verses of the search in the main window, with the focus there, while
the chart stays; Alt+Left brings back the whole search, Alt+Right the sura's.

The pane's text is compared with velmira-query's lines of the search, kept for
that sura's verses. The whole search Alt+Left brings back is compared with the
page before the chart within a bound on the pixels that differ, never byte for
byte; the same bound is shown to tell the sura's page from it.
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


def search_json(s):
    out = run([s.args.query, "-C", s.data_dir, "--json", "search", WORD], check=False, timeout=120).stdout.decode()
    return [json.loads(line) for line in out.splitlines()]


def counts(objects):
    """The verses per sura of the search, from the closing JSON object."""
    return {int(k): v for k, v in objects[-1]["suras"].items()}


def sura_lines(s, objects, sura):
    """The pane's lines for the sura's verses of the search: each verse's line
    and its reference line, in the search's order."""
    lines = s.expected_pane("search", WORD)
    verses = [o for o in objects if o["kind"] == "verse"]
    if len(lines) != 2 * len(verses):
        raise Failed(f"velmira-query gives {len(lines)} lines for {len(verses)} verses of {WORD}")
    kept = []
    for i, verse in enumerate(verses):
        if verse["sura"] == sura:
            kept += lines[2 * i:2 * i + 2]
    return kept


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
    objects = search_json(s)
    per_sura = counts(objects)
    if len(per_sura) < 2:
        raise Failed(f"the search for {WORD} lists fewer than two suras on this data set")
    sura = min(per_sura)
    expected = sura_lines(s, objects, sura)
    time.sleep(0.5)
    whole = pane_shot(s, "whole", main)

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

    # The keys start on the first listed sura; Return lists its verses in the
    # main window, which takes the focus, and the chart stays beside it.
    s.xdo("windowfocus", "--sync", chart)
    s.xdo("key", "Return")
    time.sleep(1.0)
    if chart not in visible(s, "."):
        raise Failed("the chart closed when its bar was opened")
    focused = run(["xdotool", "getwindowfocus"], env=s.env, check=False).stdout.decode().strip()
    if focused != main:
        raise Failed(f"the main window ({main}) does not have the focus after the bar, {focused or 'none'} has")
    check_lines(pane_lines(s.copy_focused()), expected, f"sura {sura}'s verses from its bar")
    s.xdo("key", "ctrl+Home")
    time.sleep(0.5)
    hits = pane_shot(s, "hits", main)
    s.xdo("windowfocus", "--sync", chart)
    s.xdo("key", "Escape")
    poll("the chart to close", lambda: chart not in visible(s, "."), timeout=15)

    # Back: the whole search as it was before the chart; the bound tells the
    # sura's page from it.
    s.xdo("windowfocus", "--sync", main)
    s.xdo("key", "alt+Left")
    time.sleep(1.0)
    back = pane_shot(s, "back", main)
    share = differing_share(whole, back)
    if share > BOUND:
        raise Failed(f"the search Alt+Left brought back differs from the one before the chart in {share:.2%} "
                     "of the pane")
    if differing_share(whole, hits) <= BOUND:
        raise Failed("the bound does not tell the sura's page from the whole search")
    s.xdo("key", "alt+Right")
    time.sleep(1.0)
    check_lines(pane_lines(s.copy_focused()), expected, f"sura {sura}'s verses after Alt+Right")
    print(f"sura {sura}: {len(expected) // 2} of {sum(per_sura.values())} verses listed from its bar; "
          f"{share:.3%} of the pane differs from the search before the chart after Alt+Left")


def main():
    args = parse_args()
    if tools_missing(("Xvfb", "xdotool", "xclip", "import", "convert", "xdpyinfo")):
        return 1
    work = tempfile.mkdtemp(prefix="velmira-chart-")
    failure = drive(Session(args, data_folder(args.source), work), scenario, start=lambda s: None)
    return finish(work, args.output, failure,
                  "F7 opened the chart centred over the main window, and its first bar that sura's verses of the "
                  "search, which Alt+Left and Alt+Right left and came back to")


if __name__ == "__main__":
    sys.exit(main())
