#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader under a dark desktop theme (GTK's Adwaita:dark through Qt's gtk3
platform theme) on a private Xvfb.

The skin is light whatever the theme, so the controls on it must keep their
own colours. After a sura has filled the pane and a word has been typed into
the search box, the text contrast (WCAG relative luminance) in the sura list,
the pane and the search box must be at least 4.5:1. A message box, which is
no part of the skin, shows that the dark theme really was in force. The header label, on the skin itself, is
measured as well.
"""

import collections
import glob
import sys
import tempfile

import run_e2e as e2e

DARK = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}
MINIMUM = 4.5
# Text areas in the main window's coordinates: left, top, width, height. The
# list rows start below the picked (highlighted) entry; the pane leaves out its
# scroll bar.
AREAS = [
    ("sura list", (24, 81 + 3 * 14, 200, 14 * 12)),
    ("result pane", (286, 84, 300, 200)),
    ("search box", (114, 516, 100, 17)),
    ("header label", (283, 40, 60, 13)),
]


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def text_contrast(rows):
    """The background is the commonest colour; the text is the commonest of
    the colours that stand out from it (the full strokes, not the anti-aliased
    edges). Returns (contrast, text colour, background colour)."""
    counts = collections.Counter(p for row in rows for p in row)
    background = counts.most_common(1)[0][0]
    inks = [(n, p) for p, n in counts.items() if contrast(p, background) >= 1.5]
    if not inks:
        raise e2e.Failed(f"no text found on {background}")
    text = max(inks)[1]
    return contrast(text, background), text, background


def scenario(s):
    x, y = s.window("Velmira")
    s.settle("start", [(x + 300, y + 8, (24, 34, 100), "navy title strip")])
    s.click(x + 21 + 60, y + 81 + 14 + 7)           # the second sura
    s.click(x + 113 + 50, y + 515 + 9)              # the search box
    s.xdo("key", "ctrl+a")
    s.xdo("type", "--delay", "30", "rahmet")

    def pane_filled():
        shot = s.shot("filled")
        rows = s.region(shot, x + 286, y + 84, 300, 40)
        return shot if any(luminance(p) < 0.2 for row in rows for p in row) else None
    shot = e2e.poll("the sura in the pane", pane_filled, timeout=20, interval=0.3)
    worst = None
    for name, (left, top, width, height) in AREAS:
        ratio, text, background = text_contrast(s.region(shot, x + left, y + top, width, height))
        print(f"{name}: text {text} on {background}, contrast {ratio:.2f}:1")
        if ratio < MINIMUM and worst is None:
            worst = f"{name}: text {text} on {background} has a contrast of {ratio:.2f}:1, below {MINIMUM}:1"

    # Too short a search word: the message box is the theme's own.
    s.click(x + 113 + 50, y + 515 + 9)
    s.xdo("key", "ctrl+a")
    s.xdo("type", "ab")
    s.click(x + 230 + 17, y + 511 + 12)
    main_id = e2e.run(["xdotool", "search", "--onlyvisible", "--name", "^Velmira$"], env=s.env).stdout.split()[0]

    def box():
        ids = e2e.run(["xdotool", "search", "--onlyvisible", "--name", "^Velmira$"], env=s.env,
                      check=False).stdout.split()
        others = [i for i in ids if i != main_id]
        return others[0].decode() if others else None
    box_id = e2e.poll("the message box", box, timeout=20)
    geometry = e2e.run(["xdotool", "getwindowgeometry", "--shell", box_id], env=s.env).stdout.decode()
    values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
    bx, by = int(values["X"]), int(values["Y"])

    def dark_box():
        shot = s.shot("box")
        return luminance(s.pixel(shot, bx + 4, by + 4)) < 0.1
    try:
        e2e.poll("the message box in the dark theme", dark_box, timeout=10, interval=0.3)
    except e2e.Failed:
        raise e2e.Failed(f"the message box is {s.pixel(s.shots[-1], bx + 4, by + 4)}: the dark theme was not in force")
    finally:
        s.xdo("key", "Return")
    if worst:
        raise e2e.Failed(worst)


def main():
    args = e2e.parse_args()
    plugin = glob.glob("/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so")
    if e2e.tools_missing(("Xvfb", "xdotool", "import", "convert", "xdpyinfo"),
                         also_missing=() if plugin else ("qt6-gtk-platformtheme",)):
        return 1
    work = tempfile.mkdtemp(prefix="velmira-dark-")
    failure = e2e.drive(e2e.Session(args, e2e.data_folder(args.source), work, extra_env=DARK), scenario)
    return e2e.finish(work, args.output, failure, f"text contrast of at least {MINIMUM}:1 in the sura list, "
                      "the pane, the search box and the header")


if __name__ == "__main__":
    sys.exit(main())
