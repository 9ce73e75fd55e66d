#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader on a scaling screen: QT_SCALE_FACTOR 2 and 1.5 on a private Xvfb.

The main window must take 650 x 550 times the scale in device pixels, and the
skin must be drawn from its pictures at twice the size, not blown up from the
1x pictures. Blown up by 2, every aligned 2 x 2 block of device pixels is four
equal pixels; drawn from the design at scale 2, few are. The share of such
blocks is measured in the background (the title band) and in the face of the
"Sözlük" button, both in the screenshot and in the 1x picture scaled up by
nearest neighbour as Qt would draw it; the screenshot must stay below a bound
set between the two. The columns and rows that merely repeat their neighbour,
as a picture blown up by 1.5 has them, are counted the same way.
"""

import os
import sys
import tempfile

import run_e2e as e2e

SCREEN = (1600, 1200)
# (QT_SCALE_FACTOR, device size of the main window)
SCALES = [("2", (1300, 1100)), ("1.5", (975, 825))]
# Parts of the window in its own 1x coordinates: left, top, width, height, and
# the 1x picture drawn there.
REGIONS = [
    ("background", (0, 0, 620, 38), "main-background.jpg", (0, 0)),
    ("Sözlük face", (550, 512, 75, 25), "sozluk-up.jpg", (550, 512)),
]
# A blown-up picture has every block uniform (1.0 at scale 2); one drawn from
# the design has far fewer. The measured shares are printed on every run.
BOUND = 0.75
# Blown up by 1.5 or 2 by nearest neighbour, one in three or one in two
# columns and rows repeat their neighbour, besides those the design repeats
# itself (a face shaded from top to bottom has equal columns); drawn from the
# design at its scale, far fewer. The bound is this share of the blown-up count.
REPEATED = 0.75


def uniform_share(rows):
    """The share of the aligned 2 x 2 blocks whose four pixels are equal."""
    height, width = len(rows) // 2 * 2, len(rows[0]) // 2 * 2
    equal = total = 0
    for y in range(0, height, 2):
        top, bottom = rows[y], rows[y + 1]
        for x in range(0, width, 2):
            total += 1
            p = top[x]
            if p == top[x + 1] == bottom[x] == bottom[x + 1]:
                equal += 1
    return equal / total


def repeated_lines(rows):
    """The share of neighbouring columns and rows that are equal all along:
    a picture blown up by 1.5 by nearest neighbour repeats one in three."""
    columns = list(zip(*rows))
    same_columns = sum(columns[i] == columns[i + 1] for i in range(len(columns) - 1))
    same_rows = sum(rows[i] == rows[i + 1] for i in range(len(rows) - 1))
    return (same_columns + same_rows) / (len(columns) + len(rows) - 2)


def picture_rows(path):
    """The decoded 1x picture, as rows of RGB triples."""
    size = e2e.run(["identify", "-format", "%w %h", path]).stdout.decode().split()
    width, height = int(size[0]), int(size[1])
    data = e2e.run(["convert", path, "-depth", "8", "rgb:-"]).stdout
    return [[tuple(data[(r * width + c) * 3:(r * width + c) * 3 + 3]) for c in range(width)] for r in range(height)]


def nearest(rows, scale, width, height):
    """The picture scaled by nearest neighbour to width x height, sampling at
    pixel centres as a painter without smoothing does."""
    src_h, src_w = len(rows), len(rows[0])
    cols = [min(src_w - 1, int((x + 0.5) / scale)) for x in range(width)]
    return [[rows[min(src_h - 1, int((y + 0.5) / scale))][c] for c in cols] for y in range(height)]


def measure(session, pictures, scale_text, size):
    scale = float(scale_text)
    x, y = session.window("Velmira")
    geometry = e2e.run(["xdotool", "search", "--onlyvisible", "--name", "^Velmira$", "getwindowgeometry", "--shell"],
                       env=session.env).stdout.decode()
    values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
    actual = (int(values["WIDTH"]), int(values["HEIGHT"]))
    if actual != size:
        raise e2e.Failed(f"at scale {scale_text} the main window is {actual[0]} x {actual[1]}, expected {size[0]} x {size[1]}")
    strip = (x + round(300 * scale), y + round(12 * scale))
    shot = session.settle(f"scale-{scale_text}", [(*strip, (24, 34, 100), "navy title strip")])
    results = []
    for name, (left, top, width, height), picture, origin in REGIONS:
        dx, dy = round(left * scale), round(top * scale)
        dw, dh = round(width * scale) // 2 * 2, round(height * scale) // 2 * 2
        seen = session.region(shot, x + dx, y + dy, dw, dh)
        source = pictures[picture]
        sub = [row[left - origin[0]:left - origin[0] + width] for row in source[top - origin[1]:top - origin[1] + height]]
        blown = nearest(sub, scale, dw, dh)
        screen, doubled = uniform_share(seen), uniform_share(nearest(sub, 2.0, dw, dh))
        repeated, blown_repeated = repeated_lines(seen), repeated_lines(blown)
        print(f"scale {scale_text}, {name}: uniform 2x2 blocks {screen:.3f} in the screenshot, {doubled:.3f} in the "
              f"1x picture pixel-doubled (bound {BOUND}); repeated lines {repeated:.3f} in the screenshot, "
              f"{blown_repeated:.3f} in the 1x picture scaled by {scale_text} by nearest neighbour "
              f"(bound {REPEATED * blown_repeated:.3f})")
        if not screen < BOUND < doubled:
            results.append(f"{name}: {screen:.3f} of the 2x2 blocks are uniform ({doubled:.3f} pixel-doubled)")
        if not repeated < REPEATED * blown_repeated:
            results.append(f"{name}: {repeated:.3f} of the lines repeat their neighbour ({blown_repeated:.3f} "
                           "blown up by nearest neighbour)")
    if results:
        raise e2e.Failed(f"scale {scale_text}: the skin is blown up, not drawn at its scale: " + "; ".join(results))


def main():
    args = e2e.parse_args()
    if e2e.tools_missing(("Xvfb", "xdotool", "import", "convert", "identify", "xdpyinfo")):
        return 1
    data_dir = os.path.join(args.source, "tests/fixtures/small")
    pictures = {picture: picture_rows(os.path.join(args.source, "skin/pictures", picture))
                for _, _, picture, _ in REGIONS}

    failure = None
    work = tempfile.mkdtemp(prefix="velmira-hidpi-")
    for scale_text, size in SCALES:
        session = e2e.Session(args, data_dir, os.path.join(work, scale_text), screen=SCREEN,
                              extra_env={"QT_SCALE_FACTOR": scale_text, "QT_ENABLE_HIGHDPI_SCALING": "1"})
        os.makedirs(session.work)
        error = e2e.drive(session, lambda s: measure(s, pictures, scale_text, size))
        failure = failure or error
    return e2e.finish(work, args.output, failure,
                      "window sizes and skin drawn from the pictures at twice the size, at scales 2 and 1.5")


if __name__ == "__main__":
    sys.exit(main())
