#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader's first minutes on a private Xvfb display.

First start: with no data folder anywhere, the reader opens the first-start
window; Return runs a stand-in for velmira-data that fails as the real one
does without a network, the window shows its words and offers a retry; Return
again runs it to success (it copies the small fixture into the user's folder)
and the main window comes up.

Open at a verse: `velmira 2/255` on a sura of 286 verses shows the main window
with verse 255 selected: a band of the selection's colour across the result
pane, well below its first screen (open-at-verse.png is kept in the output
folder, as is first-start-failed.png).
"""

import os
import shutil
import subprocess
import sys
import tempfile

from run_e2e import MAIN_SIZE, Failed, Session, finish, parse_args, poll, run, tools_missing

# The result pane within the main window.
PANE = (283, 81, 342, 421)
PANE_BACKGROUND = (216, 228, 248)

FAILING_THEN_SUCCEEDING = """#!/bin/sh
marker="$HOME/.tried"
echo "velmira-data: fetching quran-json@3.1.2" >&2
if [ ! -e "$marker" ]; then
  touch "$marker"
  echo "velmira-data: npm could not fetch quran-json@3.1.2; is there a network connection?" >&2
  exit 1
fi
echo "velmira-data: checking quran-json@3.1.2" >&2
echo "velmira-data: building $HOME/.local/share/velmira/cgi-bin" >&2
mkdir -p "$HOME/.local/share/velmira"
cp -r "$FIXTURE/cgi-bin" "$HOME/.local/share/velmira/cgi-bin"
echo "velmira-data: ready $HOME/.local/share/velmira/cgi-bin" >&2
"""


class Reader(Session):
    """A session whose reader gets arguments and an environment of its own."""

    def start_with(self, arguments, cwd, env):
        log = open(os.path.join(self.work, "reader.log"), "ab")
        self.reader = subprocess.Popen([self.args.reader, *arguments], cwd=cwd, env=env,
                                       stdout=subprocess.DEVNULL, stderr=log)

    def windows(self):
        """The visible windows named Velmira, each as (id, x, y, width, height)."""
        found = []
        ids = run(["xdotool", "search", "--onlyvisible", "--name", "^Velmira$"], env=self.env,
                  check=False).stdout.decode().split()
        for wid in ids:
            shell = run(["xdotool", "getwindowgeometry", "--shell", wid], env=self.env, check=False).stdout.decode()
            values = dict(line.split("=", 1) for line in shell.split() if "=" in line)
            if "WIDTH" in values:
                found.append((wid, int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])))
        return found

    def main_window(self):
        return next((w for w in self.windows() if (w[3], w[4]) == MAIN_SIZE), None)

    def first_start_window(self):
        return next((w for w in self.windows() if (w[3], w[4]) != MAIN_SIZE), None)


def first_start(s):
    home = os.path.join(s.work, "home")
    empty = os.path.join(s.work, "empty")
    os.makedirs(home)
    os.makedirs(empty)
    builder = os.path.join(s.work, "velmira-data")
    with open(builder, "w") as f:
        f.write(FAILING_THEN_SUCCEEDING)
    os.chmod(builder, 0o755)
    env = dict(s.env, HOME=home, VELMIRA_DATA_COMMAND=builder,
               FIXTURE=os.path.join(s.args.source, "tests/fixtures/small"))
    env.pop("XDG_DATA_HOME", None)
    s.start_with([], empty, env)

    window = poll("the first-start window", s.first_start_window)
    if s.main_window():
        raise Failed("the main window came up without data")
    # No window manager: the window is given the keyboard directly.
    s.xdo("windowfocus", "--sync", window[0])
    s.xdo("key", "Return")
    # Failed: the builder's own words are shown, and the window stays.
    poll("the builder to run once", lambda: os.path.exists(os.path.join(home, ".tried")))
    failed_shot = s.shot("first-start-failed")
    if s.main_window():
        raise Failed("the main window came up although the builder failed")
    if not s.first_start_window():
        raise Failed("the first-start window went away after a failure")
    shutil.copy(failed_shot, os.path.join(s.work, "first-start-failed.png"))
    s.xdo("key", "Return")  # the retry button has the focus
    poll("the main window after the data was built", s.main_window, timeout=30)
    if not os.path.isdir(os.path.join(home, ".local/share/velmira/cgi-bin")):
        raise Failed("the builder did not run again")
    poll("the first-start window to go", lambda: s.first_start_window() is None)
    s.shot("first-start-done")
    s.stop_reader()


def long_sura_data(s):
    data = os.path.join(s.work, "data")
    shutil.copytree(os.path.join(s.args.source, "tests/fixtures/small"), data)
    with open(os.path.join(data, "cgi-bin/sureler/2.txt"), "wb") as f:
        for verse in range(1, 287):
            f.write(f"ayet {verse} metni, satiri dolduracak kadar uzun bir deneme metni\r\n".encode("cp1254"))
    return data


def open_at_verse(s):
    data = long_sura_data(s)
    s.start_with(["2/255"], data, s.env)
    _, x, y, _, _ = poll("the main window at 2/255", s.main_window)

    def selected_rows():
        shot = s.shot("open-at-verse")
        rows = s.region(shot, x + PANE[0], y + PANE[1], PANE[2] - 20, PANE[3])
        # A selected line is a band of rows mostly in one colour that is neither
        # the pane's background nor text.
        band = []
        for index, row in enumerate(rows):
            counts = {}
            for pixel in row:
                counts[pixel] = counts.get(pixel, 0) + 1
            colour, count = max(counts.items(), key=lambda item: item[1])
            off_background = max(abs(a - b) for a, b in zip(colour, PANE_BACKGROUND)) > 40
            if off_background and count > len(row) // 3 and max(colour) > 60:
                band.append(index)
        return band, shot

    band, shot = poll("a selected verse in the pane", lambda: (lambda r: r if r[0] else None)(selected_rows()),
                      timeout=15, interval=0.5)
    shutil.copy(shot, os.path.join(s.work, "open-at-verse.png"))
    # One selection (the line's rows together), not at the pane's top: scrolled to.
    if len(band) < 4 or band[-1] - band[0] > 40:
        raise Failed(f"no single selection band in the pane: rows {band}")
    if band[0] < 40:
        raise Failed(f"the selection is at the pane's top (rows {band}), not scrolled to")
    s.stop_reader()


def main():
    args = parse_args()
    if tools_missing(("Xvfb", "xdotool", "import", "convert", "xdpyinfo")):
        return 1
    failures = []
    for name, steps in (("first start", first_start), ("open at a verse", open_at_verse)):
        work = tempfile.mkdtemp(prefix="velmira-e2e-")
        s = Reader(args, None, work)
        try:
            s.start_x()
            steps(s)
            error = None
        except Exception as caught:
            try:
                s.shot("failure")
            except Exception:
                pass
            error = f"{name}: {caught}"
        finally:
            s.stop_reader()
            s.stop_x()
        if not error:
            os.makedirs(args.output, exist_ok=True)
            for picture in ("first-start-failed.png", "open-at-verse.png"):
                if os.path.exists(os.path.join(work, picture)):
                    shutil.copy(os.path.join(work, picture), args.output)
        status = finish(work, os.path.join(args.output, name.replace(" ", "-")) if error else args.output,
                        error, name)
        if status:
            failures.append(name)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
