#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The verses' Arabic on a private Xvfb display with the real data set: sura 1
(verses 1-7), 2/255 and sura 112, at 100% and at 200%.

Each page is reached twice, by two paths that share nothing but the program:
once as a person gets there (the reader started with nothing remembered,
Ctrl+Shift+A, Ctrl+plus up to the size, Ctrl+G and the verse typed into the
search box), once as the reader comes back to it (the verse, the toggle and the
size in the remembered place); for sura 1 and 112 also as the reader started
with the verse on its command line opens it. The two panes must agree
within the bound drawn pictures are held to across runs (no channel off by
more than 2 steps, at most 1% of the pixels off at all), and the same bound
must fail on the page with one Arabic row one row lower and on the page with
the top of an Arabic row's marks cut off.

No row may be clipped: the pane's ink is cut into bands at its blank pixel
rows; the Arabic bands (ink that ends at the right and does not start at the
left margin) must lie inside the pane, and a band with both the Arabic's
right-aligned ink and a Turkish row's ink from the left margin, which is what
marks running into a neighbouring row look like, fails. The check is shown to
fail on an Arabic band moved onto its Turkish row.

Switching the Arabic on and off again leaves every page exactly as before
(same machine, same run: pixel for pixel), also 2/255's, whose top is inside
a line of several rows. Screenshots of a failed run are kept in
the output folder; a passed run keeps the pages it compared there too, as
nothing of them is committed.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from run_e2e import Failed, Session, difference, drive, finish, parse_args, poll, run, tools_missing
from run_e2e import within as pictures_within

# The result pane in the main window (it has no frame).
PANE = (283, 81, 342, 421)
# As kAntialiasingBound: the largest step of any channel, the share of pixels
# that differ at all.
LARGEST_STEP = 2
SHARE = 0.01
# (label, verse typed and remembered, Ctrl+plus presses, zoom, whether the
# verse given on the command line opens as remembered, whether the page comes
# back pixel for pixel after the Arabic is switched on and off). 2/255 opens
# with the pane's top inside a line of several rows: the Turkish row there
# stays where it was.
CASES = [
    ("1-1", "1/1", 0, 100, True, True),
    ("1-1-200", "1/1", 5, 200, True, True),
    ("2-255", "2/255", 0, 100, True, True),
    ("2-255-200", "2/255", 5, 200, True, True),
    ("112-1", "112/1", 0, 100, True, True),
    ("112-1-200", "112/1", 5, 200, True, True),
]
# The part of a pixel row that tells a Turkish row from another: the text area
# is wider with or without a scroll bar.
KEY_WIDTH = 300
# A pixel is ink when a channel is this far from both backgrounds.
INK = 30


def within(a, b):
    return pictures_within(a, b, LARGEST_STEP, SHARE)


def inside(pane):
    """The pane's text area: without its scroll bar, where one is shown (the
    first column from the right that holds the text area's colour)."""
    counts = {}
    for row in pane:
        for p in row:
            counts[p] = counts.get(p, 0) + 1
    base = max(counts, key=counts.get)
    width = len(pane[0])
    while width > 0 and all(row[width - 1] != base for row in pane):
        width -= 1
    return [row[:width] for row in pane]


def grounds(rows):
    """The page's background colours: the text area's and the selection's
    (every page has one, as the verse opened is selected): the commonest pale
    and the commonest strong colour that are neither black nor white."""
    counts = {}
    for row in rows:
        for p in row:
            counts[p] = counts.get(p, 0) + 1
    plain = [p for p in counts if distance(p, (0, 0, 0)) > INK and distance(p, (255, 255, 255)) > INK]
    pale = [p for p in plain if max(p) - min(p) <= 60]
    strong = [p for p in plain if max(p) - min(p) > 60]
    found = [max(colours, key=counts.get) for colours in (pale, strong) if colours]
    return tuple(found) if found else (max(counts, key=counts.get),)


def distance(p, q):
    return max(abs(a - b) for a, b in zip(p, q))


def ink_rows(rows):
    """For every pixel row, the first and last x of its ink, or None: ink is
    what is far from both backgrounds (white letters on the selection are
    nearer the text area's colour than black ones)."""
    backgrounds = grounds(rows)
    ink = {}
    spans = []
    for row in rows:
        xs = []
        for x, p in enumerate(row):
            if p not in ink:
                ink[p] = min(distance(p, g) for g in backgrounds) > INK
            if ink[p]:
                xs.append(x)
        spans.append((xs[0], xs[-1]) if xs else None)
    return spans


def bands(rows):
    """The ink bands between blank pixel rows: (top, bottom, left, right)."""
    found = []
    for y, span in enumerate(ink_rows(rows)):
        if span is None:
            continue
        if found and found[-1][1] == y - 1:
            top, _, left, right = found[-1]
            found[-1] = (top, y, min(left, span[0]), max(right, span[1]))
        else:
            found.append((y, y, span[0], span[1]))
    return found


def row_key(row, width):
    return tuple(row[:KEY_WIDTH])


def turkish_rows(off_page):
    """The pixel rows of ink of the page with the Arabic off: the Turkish rows,
    drawn the same with the Arabic on, only lower."""
    width = len(off_page[0])
    known = {row_key(row, width) for row, span in zip(off_page, ink_rows(off_page)) if span}
    in_order = [[row_key(off_page[y], width) for y in range(top, bottom + 1)] for top, bottom, _, _ in bands(off_page)]
    return known, width, in_order


def turkish_run(rows, kinds, turkish):
    """Where the Turkish rows of the page, in order and without the blank ones,
    begin among the ink rows of the page with the Arabic off, or None where
    they are not one unbroken run of them."""
    _, _, in_order = turkish
    seen = [row_key(rows[y], 0) for kind, top, bottom in kinds if kind == "turkish" for y in range(top, bottom + 1)]
    off = [key for band in in_order for key in band]
    return next((k for k in range(len(off) - len(seen) + 1) if off[k:k + len(seen)] == seen), None)


def row_kinds(rows, turkish):
    """Each band with its kind: Turkish (every pixel row of it as on the page
    with the Arabic off), Arabic (none), or both at once."""
    known, known_width, _ = turkish
    width = min(len(rows[0]), known_width)
    kinds = []
    for top, bottom, _, _ in bands(rows):
        seen = [row_key(rows[y], width) in known for y in range(top, bottom + 1)]
        kinds.append(("turkish" if all(seen) else "arabic" if not any(seen) else "both", top, bottom))
    return kinds


def clipping(rows, label, turkish):
    """Why a row of the page is clipped, or None."""
    width = len(rows[0])
    kinds = row_kinds(rows, turkish)
    if not any(k[0] == "arabic" for k in kinds):
        return f"{label}: no Arabic row on the page"
    if not any(k[0] == "turkish" for k in kinds):
        return f"{label}: no Turkish row on the page"
    # The page with the Arabic off begins with the same line (the toggle keeps
    # the line at the top), so its Turkish rows must all be there, in order,
    # from its first row (which the pane's top may cut differently) on.
    start = turkish_run(rows, kinds, turkish)
    if start is None or start > len(turkish[2][0]):
        return f"{label}: a Turkish row is drawn over: the page's Turkish rows are not those of the page without " \
               "the Arabic, one after the other"
    for kind, top, bottom in kinds:
        if kind == "both":
            return f"{label}: the Arabic's ink runs into a Turkish row at pixel rows {top}-{bottom} of the pane"
        if kind == "arabic" and top == 0:
            # The pane opens a verse whole in its upper third and keeps a
            # margin above the first row: an Arabic row cut at the top is cut.
            return f"{label}: an Arabic row at pixel rows {top}-{bottom} is cut by the pane's top"
    arabic = {(top, bottom) for kind, top, bottom in kinds if kind == "arabic"}
    for top, bottom, left, right in bands(rows):
        if (top, bottom) in arabic and (left == 0 or right == width - 1):
            return f"{label}: the Arabic row at pixel rows {top}-{bottom} is cut by the pane's side"
    return None


def first_arabic(rows, turkish):
    _, top, bottom = next(k for k in row_kinds(rows, turkish) if k[0] == "arabic")
    return top, bottom


def arabic_lower(rows, band, by):
    """The page with the Arabic band drawn `by` pixels lower (or higher), over what is
    there, as a row placed wrongly would be painted."""
    top, bottom = band
    copy = [list(row) for row in rows]
    backgrounds = grounds(rows)
    for y in range(top, bottom + 1):
        copy[y] = [backgrounds[0]] * len(rows[y])
    for y in range(max(top, -by), min(bottom + 1, len(copy) - by)):
        for x, p in enumerate(rows[y]):
            if min(distance(p, g) for g in backgrounds) > INK:
                copy[y + by][x] = p
    return copy


def marks_cut(rows, band):
    """The page with the top third of the Arabic band's ink erased, as a clip
    would cut the marks above the letters."""
    top, bottom = band
    copy = [list(row) for row in rows]
    for y in range(top, top + max(1, (bottom - top + 1) // 3)):
        copy[y] = [max(set(rows[y]), key=rows[y].count)] * len(rows[y])
    return copy


def row_pitch(off_page):
    """The commonest distance between the tops of two Turkish rows."""
    tops = [top for top, _, _, _ in bands(off_page)]
    steps = [b - a for a, b in zip(tops, tops[1:])]
    return max(set(steps), key=steps.count)


def save(rows, path):
    height, width = len(rows), len(rows[0])
    data = bytes(c for row in rows for p in row for c in p)
    subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", "rgb:-", path], input=data, check=True)


class Reader:
    def __init__(self, session):
        self.s = session
        self.runs = 0

    def start(self, place_file, *arguments):
        """The reader with its own remembered place (text of the place file,
        or None for nothing remembered)."""
        s = self.s
        self.runs += 1
        state = os.path.join(s.work, f"state-{self.runs}")
        os.makedirs(os.path.join(state, "velmira"))
        if place_file is not None:
            with open(os.path.join(state, "velmira/place"), "w", encoding="utf-8") as f:
                f.write(place_file)
        env = dict(s.env, XDG_STATE_HOME=state)
        s.reader = subprocess.Popen([s.args.reader, *arguments], cwd=s.data_dir, env=env, stdout=subprocess.DEVNULL,
                                    stderr=open(os.path.join(s.work, "reader.log"), "ab"))
        x, y = s.window("Velmira")
        main = poll("the main window's id", lambda: s.window_id("Velmira"))
        s.xdo("mousemove", 0, 0)
        s.xdo("windowfocus", "--sync", main)
        s.settle("start", [(x + 300, y + 8, (24, 34, 100), "navy title strip")])
        self.x, self.y = x, y

    def stop(self):
        self.s.stop_reader()
        self.s.window("Velmira", visible=False)

    def pane(self, label):
        return inside(self.s.region(self.s.shot(label), self.x + PANE[0], self.y + PANE[1], PANE[2], PANE[3]))

    def steady(self, label, test=lambda rows: True):
        """The pane once two shots in a row agree and test holds."""
        last = [None]

        def same():
            rows = self.pane(label)
            settled = rows == last[0] and test(rows)
            last[0] = rows
            return rows if settled else None
        return poll(f"the pane to settle ({label})", same, timeout=25, interval=0.3)


def scenario(s, kept, figures):
    r = Reader(s)
    for label, verse, presses, zoom, given_opens, keeps_page in CASES:
        # Coming back: the verse, the toggle and the size remembered.
        sura, number = verse.split("/")
        r.start(f"sura={sura}\nverse={number}\nmode=sura\nzoom={zoom}\ntoggle.arabic-text=1\n")
        reference = r.steady(f"{label}-remembered", bands)
        r.stop()

        # The verse on the command line, the toggle and the size remembered.
        if given_opens:
            r.start(f"zoom={zoom}\ntoggle.arabic-text=1\n", verse)
            given = r.steady(f"{label}-command-line", bands)
            r.stop()
            if not within(reference, given):
                largest, share = difference(reference, given)
                raise Failed(f"{label}: the verse given on the command line differs from the remembered one in "
                             f"{share:.2%} of its pixels, by up to {largest} steps")

        # Getting there by hand.
        r.start(None)
        s.xdo("key", "ctrl+shift+a")
        for _ in range(presses):
            s.xdo("key", "ctrl+plus")
            time.sleep(0.1)
        s.xdo("key", "ctrl+g")
        time.sleep(0.2)
        s.xdo("type", "--delay", "30", verse)
        s.xdo("key", "Return")
        try:
            shown = poll(f"{label}: the page reached by hand", lambda: (lambda p: p if within(reference, p) else None)(
                r.pane(f"{label}-by-hand")), timeout=25, interval=0.3)
        except Failed:
            largest, share = difference(reference, r.pane(f"{label}-by-hand-last"))
            raise Failed(f"{label}: the page reached by hand differs from the remembered one in {share:.2%} of its "
                         f"pixels, by up to {largest} steps")
        largest, share = difference(reference, shown)
        figures.append(f"{label}: the two paths differ in {share:.3%} of the pixels, by up to {largest} steps")
        for name, rows in (("remembered", reference), ("by-hand", shown)):
            save(rows, os.path.join(kept, f"{label}-{name}.png"))

        # The page with the Arabic off gives the Turkish rows.
        s.xdo("key", "ctrl+shift+a")
        before = r.steady(f"{label}-off", lambda rows: rows != shown)
        turkish = turkish_rows(before)
        problem = clipping(shown, label, turkish)
        if problem:
            raise Failed(problem)

        # The bound and the clipping check catch real changes: the Arabic one
        # row (the Turkish rows' pitch) lower, its marks cut, the Arabic drawn
        # onto its Turkish row.
        band = first_arabic(shown, turkish)
        pitch = row_pitch(before)
        lower, cut = arabic_lower(shown, band, pitch), marks_cut(shown, band)
        if within(shown, lower):
            raise Failed(f"{label}: the bound does not catch the Arabic one row lower")
        if within(shown, cut):
            raise Failed(f"{label}: the bound does not catch an Arabic row's marks cut off")
        figures[-1] += (f"; one row lower differs in {difference(shown, lower)[1]:.2%}, marks cut in "
                        f"{difference(shown, cut)[1]:.2%}")
        # An Arabic line beside a Turkish row, its marks running three pixel
        # rows into that row.
        kinds = row_kinds(shown, turkish)
        pairs = [(a, b) for a, b in zip(kinds, kinds[1:]) if {a[0], b[0]} == {"arabic", "turkish"}]
        if not pairs:
            raise Failed(f"{label}: no Arabic row beside a Turkish one on the page")
        a, b = pairs[0]
        if a[0] == "arabic":
            merged = arabic_lower(shown, a[1:], b[1] - a[2] + 2)
        else:
            merged = arabic_lower(shown, b[1:], a[2] - b[1] - 2)
        if clipping(merged, label, turkish) is None:
            save(merged, os.path.join(s.work, f"{label}-merged.png"))
            raise Failed(f"{label}: the clipping check does not catch the Arabic drawn onto its Turkish row")
        figures[-1] += f"; rows {pitch} pixels apart"

        # On and off again: the page as before, pixel for pixel.
        if not keeps_page:
            r.stop()
            continue
        s.xdo("key", "ctrl+shift+a")
        again = r.steady(f"{label}-on-again", lambda rows: rows != before)
        s.xdo("key", "ctrl+shift+a")
        after = r.steady(f"{label}-off-again", lambda rows: rows != again)
        if after != before:
            largest, share = difference(before, after)
            raise Failed(f"{label}: with the Arabic on and off again the page differs from the page before in "
                         f"{share:.2%} of its pixels, by up to {largest} steps")
        r.stop()


def main():
    args = parse_args()
    if tools_missing(("Xvfb", "xdotool", "import", "convert", "xdpyinfo")):
        return 1
    data_dir = os.path.join(args.source, "data")
    if not os.path.isdir(os.path.join(data_dir, "cgi-bin/arapca")):
        print(f"FAILED: {data_dir} holds no Arabic text: scripts/data.sh builds the data set")
        return 1
    work = tempfile.mkdtemp(prefix="velmira-arabicshots-")
    kept = os.path.join(work, "pages")
    os.makedirs(kept)
    figures = []
    failure = drive(Session(args, data_dir, work), lambda s: scenario(s, kept, figures), start=lambda s: None)
    for line in figures:
        print(line)
    if not failure:
        # The pages compared, for a person to look at; never committed.
        shutil.rmtree(args.output, ignore_errors=True)
        shutil.copytree(kept, args.output)
        print(f"pages compared: {args.output}")
    return finish(work, args.output, failure,
                  "sura 1, 2/255 and sura 112 with the Arabic at 100% and 200%: the same page by hand and remembered, "
                  "no row clipped, and each page as before with the Arabic on and off again")


if __name__ == "__main__":
    sys.exit(main())
