#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the reader on a private Xvfb display as a person would.

It presses "Kelimeler", picks a word in the tree, picks a sura, types a word
into the search box and presses "Ara", opens and closes "Sözlük"; after each
step it checks screen colours where the pictures must be, and copies the result
pane (Ctrl+A, Ctrl+C) to compare it with velmira-query for the same command.
Screenshots of a failed run are kept in the output folder; a passed run leaves
there a picture of the main window showing a sura (main-window.png, the one
kept in desktop/screenshots/ was taken this way on the small fixture, with
--data tests/fixtures/small).
"""

import argparse
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time

SCREEN = (1280, 1024)
MAIN_SIZE = (650, 550)
DICT_SIZE = (400, 490)


class Failed(Exception):
    pass


def run(cmd, env=None, check=True, timeout=30, cwd=None):
    result = subprocess.run(cmd, env=env, cwd=cwd, capture_output=True, timeout=timeout)
    if check and result.returncode != 0:
        raise Failed(f"{' '.join(cmd)} exited {result.returncode}: {result.stderr.decode(errors='replace')}")
    return result


def poll(what, test, timeout=30.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failed(f"timed out waiting for {what}")
        time.sleep(interval)


class Session:
    def __init__(self, args, data_dir, work, screen=SCREEN, extra_env=None):
        self.args = args
        self.data_dir = data_dir
        self.work = work
        self.screen = screen
        self.extra_env = extra_env or {}
        self.shots = []
        self.xvfb = None
        self.reader = None
        self.display = None
        self.env = None
        self.helpers = []  # other programs of the session, stopped before the X server

    # --- the X server and the program ---------------------------------------
    def start_x(self):
        # A display number well away from the usual ones, that Xvfb itself
        # confirms (-displayfd) once it takes connections; a server that lost
        # the number to another run exits without writing it, and another
        # number is tried. Never an answer from someone else's server.
        for _ in range(50):
            n = random.randint(100, 999)
            if os.path.exists(f"/tmp/.X{n}-lock") or os.path.exists(f"/tmp/.X11-unix/X{n}"):
                continue
            number = self._start_xvfb(n)
            if number:
                break
        else:
            raise Failed("no free display for Xvfb")
        self.display = f":{number.decode().strip()}"
        # The place the reader remembers is the session's own, so that no run
        # starts where another left off.
        env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                   XDG_RUNTIME_DIR=os.path.join(self.work, "runtime"),
                   XDG_STATE_HOME=os.path.join(self.work, "state"))
        env.update(self.extra_env)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        self.env = env
        # The number can come before the server takes connections.
        poll("Xvfb to answer", lambda: run(["xdpyinfo"], env=env, check=False).returncode == 0, timeout=20)

    def _start_xvfb(self, n):
        """Starts Xvfb on display n; its number once it answers, or None."""
        read_end, write_end = os.pipe()
        try:
            self.xvfb = subprocess.Popen(
                # -noreset: a server that resets when the check's client leaves
                # refuses whoever connects during the reset, the reader perhaps.
                ["Xvfb", f":{n}", "-displayfd", str(write_end), "-screen", "0",
                 f"{self.screen[0]}x{self.screen[1]}x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(write_end)
            write_end = None
            number = b""
            deadline = time.monotonic() + 20
            while not number.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
                chunk = os.read(read_end, 16) if ready else b""
                if not chunk:
                    self.stop_x()
                    return None
                number += chunk
            return number
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def stop_x(self):
        if self.xvfb and self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
        self.xvfb = None

    def start_reader(self, env=None):
        self.reader = subprocess.Popen([self.args.reader], cwd=self.data_dir, env=env or self.env,
                                       stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.work, "reader.log"), "wb"))

    def start_helper(self, cmd, env=None, log=None):
        """Starts a program the session needs beside the reader."""
        out = open(os.path.join(self.work, log), "wb") if log else subprocess.DEVNULL
        process = subprocess.Popen(cmd, env=env or self.env, stdout=out, stderr=subprocess.STDOUT)
        self.helpers.append(process)
        return process

    def stop_helpers(self):
        for process in reversed(self.helpers):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        self.helpers = []

    def stop_reader(self):
        if self.reader and self.reader.poll() is None:
            self.reader.terminate()
            try:
                self.reader.wait(10)
            except subprocess.TimeoutExpired:
                self.reader.kill()

    # --- looking and acting -------------------------------------------------
    def window_id(self, name):
        result = run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"], env=self.env, check=False)
        ids = result.stdout.decode().split()
        return ids[0] if ids else None

    def window(self, name, visible=True):
        def find():
            return self.window_id(name)
        if visible:
            wid = poll(f"window {name}", find)
            geometry = run(["xdotool", "getwindowgeometry", "--shell", wid], env=self.env).stdout.decode()
            values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
            return int(values["X"]), int(values["Y"])
        poll(f"window {name} to close", lambda: find() is None)
        return None

    def xdo(self, *args):
        run(["xdotool", *[str(a) for a in args]], env=self.env)

    def click(self, x, y):
        self.xdo("mousemove", x, y)
        time.sleep(0.05)
        self.xdo("click", 1)
        time.sleep(0.15)

    def shot(self, label):
        path = os.path.join(self.work, f"{len(self.shots):02d}-{label}.png")
        run(["import", "-window", "root", path], env=self.env)
        self.shots.append(path)
        return path

    def pixel(self, shot, x, y):
        out = run(["convert", shot, "-crop", f"1x1+{x}+{y}", "-depth", "8", "rgb:-"]).stdout
        if len(out) != 3:
            raise Failed(f"cannot read pixel ({x}, {y}) of {shot}")
        return tuple(out)

    def region(self, shot, x, y, width, height):
        """Rows of RGB triples of a part of a screenshot."""
        data = run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "rgb:-"]).stdout
        if len(data) != width * height * 3:
            raise Failed(f"cannot read a {width}x{height} region of {shot}")
        return [[tuple(data[(r * width + c) * 3:(r * width + c) * 3 + 3]) for c in range(width)] for r in range(height)]

    def expect_colour(self, shot, x, y, colour, what, tolerance=28):
        actual = self.pixel(shot, x, y)
        if any(abs(a - c) > tolerance for a, c in zip(actual, colour)):
            raise Failed(f"{what}: pixel ({x}, {y}) is {actual}, expected about {colour}")

    def settle(self, label, checks, timeout=20.0):
        """Screenshots until every (x, y, colour, what) check holds; a slow
        machine may still be drawing."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.shot(label)
            try:
                for x, y, colour, what in checks:
                    self.expect_colour(shot, x, y, colour, what)
                return shot
            except Failed:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.25)

    def copy_pane(self, x, y):
        """Selects all of the pane at (x, y) and copies it."""
        return self.copy_focused(lambda: self.click(x, y))

    def copy_focused(self, focus=None):
        """Selects all of the control with the keyboard focus (after focus()
        has put it there) and copies it."""
        # An empty clipboard first, so the copy is not mistaken for an older one;
        # xclip stays in the background to serve it, with no pipe held open.
        subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "/dev/null"], env=self.env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).wait(10)
        if focus:
            focus()
        self.xdo("key", "ctrl+a")
        self.xdo("key", "ctrl+c")

        def read():
            result = run(["xclip", "-selection", "clipboard", "-o"], env=self.env, check=False, timeout=10)
            return result.stdout.decode() if result.returncode == 0 and result.stdout else None
        return poll("the copied pane", read, timeout=15)

    # --- the query tool -----------------------------------------------------
    def query(self, *command):
        result = run([self.args.query, "-C", self.data_dir, "--porcelain", *command], check=False, timeout=120)
        records = [line.split("\t") for line in result.stdout.decode().splitlines()]
        return records

    def expected_pane(self, *command):
        return [r[2] if len(r) > 2 else "" for r in self.query(*command) if r[0] == "line"]


def difference(a, b):
    """The largest step of any channel and the share of pixels that differ."""
    largest, differ = 0, 0
    for ra, rb in zip(a, b):
        for pa, pb in zip(ra, rb):
            step = max(abs(x - y) for x, y in zip(pa, pb))
            largest = max(largest, step)
            differ += step > 0
    return largest, differ / sum(len(row) for row in a)


def within(a, b, largest_step, share):
    """Two pictures of one size that differ by no more than the bound."""
    largest, differ = difference(a, b)
    return len(a) == len(b) and largest <= largest_step and differ <= share


def pane_lines(text):
    lines = text.replace("\u2029", "\n").split("\n")
    while lines and lines[-1] == "":
        lines.pop()
    return lines


def compare_pane(session, x, y, expected, what, attempts=3):
    """Copies the pane and compares it. On a loaded machine a click can reach
    the window before it has settled, so a copy that took the wrong control's
    text is tried again; a pane that is wrong every time fails."""
    for attempt in range(attempts):
        lines = pane_lines(session.copy_pane(x, y))
        if lines == expected:
            return
        time.sleep(0.5)
    check_lines(lines, expected, what)


def check_lines(lines, expected, what):
    if lines != expected:
        for i, (a, b) in enumerate(zip(lines, expected)):
            if a != b:
                raise Failed(f"{what}: line {i + 1} of the pane is {a!r}, velmira-query gives {b!r}")
        raise Failed(f"{what}: the pane has {len(lines)} lines, velmira-query gives {len(expected)}")


def scenario(s):
    x, y = s.window("Velmira")
    expected_place = ((SCREEN[0] - MAIN_SIZE[0]) // 2, (SCREEN[1] - MAIN_SIZE[1]) // 2)
    if (x, y) != expected_place:
        raise Failed(f"main window at {(x, y)}, expected centred at {expected_place}")
    shot = s.settle("start", [(x + 300, y + 8, (24, 34, 100), "navy title strip")])
    s.expect_colour(shot, x + 21, y + 14, (64, 224, 234), "title Velmira", tolerance=70)
    s.expect_colour(shot, x + 24 + 3, y + 39 + 12, (51, 57, 179), "Sureler idle face")
    s.expect_colour(shot, x + 625 + 0, y + 7 + 7, (255, 255, 255), "close button rim", tolerance=40)
    s.expect_colour(shot, x + 348, y + 55, s.pixel(shot, x + 348, y + 45), "no plate at start-up", tolerance=12)
    s.expect_colour(shot, x + 550 + 3, y + 512 + 12, (147, 145, 169), "Sözlük idle face", tolerance=35)
    icon = run(["xprop", "-id", s.window_id("Velmira"), "_NET_WM_ICON"], env=s.env).stdout.decode()
    if "(CARDINAL)" not in icon:
        raise Failed(f"the main window has no icon: {icon[:200]!r}")

    # Kelimeler: the word tree in place of the sura list.
    s.click(x + 106 + 37, y + 39 + 12)
    s.settle("kelimeler", [(x + 106 + 3, y + 39 + 12, (174, 188, 227), "Kelimeler held face"),
                           (x + 24 + 3, y + 39 + 12, (51, 57, 179), "Sureler idle face")])

    # A word: select the first heading, open it with the keyboard, and click its
    # first word, found on the screen as the first line of blue tree text (the
    # heading itself is drawn highlighted).
    nodes = [r for r in s.query("outline", "tre1") if r[0] == "node"]
    first_word = nodes[1][3]
    if nodes[0][2] != "1" or nodes[1][1] != "1":
        raise Failed("the word outline does not start with a heading and its first word")
    s.click(x + 21 + 30, y + 81 + 6)
    s.xdo("key", "Right")

    def word_lines():
        tree = s.region(s.shot("opened"), x + 21 + 19, y + 81, 120, 200)
        inked = [any(b > 150 and r < 120 and g < 120 for r, g, b in row) for row in tree]
        bands = []
        for row, ink in enumerate(inked):
            if ink and (row == 0 or not inked[row - 1]):
                bands.append([row, row])
            elif ink:
                bands[-1][1] = row
        return bands
    bands = poll("the opened word tree to show its words", word_lines, timeout=20, interval=0.3)
    s.click(x + 21 + 38 + 8, y + 81 + (bands[0][0] + bands[0][1]) // 2)
    s.settle("word", [(x + 345 + 3, y + 52 + 3, (164, 175, 229), "plate shown after the word lookup")])
    compare_pane(s, x + 283 + 150, y + 81 + 200, s.expected_pane("word", first_word), f"word {first_word!r}")

    # A sura: back to the list and pick its second entry.
    s.click(x + 24 + 37, y + 39 + 12)
    s.click(x + 21 + 60, y + 81 + 14 + 7)
    s.shot("sura")
    compare_pane(s, x + 283 + 150, y + 81 + 200, s.expected_pane("sura", "2"), "sura 2")
    # The picture for the desktop's software catalogue: the sura, unselected.
    s.click(x + 283 + 150, y + 81 + 200)
    os.makedirs(s.args.output, exist_ok=True)
    run(["convert", s.shot("screenshot"), "-crop", f"{MAIN_SIZE[0]}x{MAIN_SIZE[1]}+{x}+{y}", "+repage",
         "-strip", os.path.join(s.args.output, "main-window.png")])

    # The quick search.
    word = next(w for w in ("rahmet", "satır", "deniz") if s.expected_pane("search", w))
    s.click(x + 113 + 50, y + 515 + 9)
    s.xdo("key", "ctrl+a")
    s.xdo("type", "--delay", "30", word)
    s.click(x + 230 + 17, y + 511 + 12)
    s.settle("search", [(x + 345 + 3, y + 52 + 3, (164, 175, 229), "plate shown after the search")])
    compare_pane(s, x + 283 + 150, y + 81 + 200, s.expected_pane("search", word), f"search {word!r}")

    # Sözlük opens centred over the desktop, and its close button hides it.
    s.click(x + 550 + 37, y + 512 + 12)
    dx, dy = s.window("Sözlük")
    expected_place = ((SCREEN[0] - DICT_SIZE[0]) // 2, (SCREEN[1] - DICT_SIZE[1]) // 2)
    if (dx, dy) != expected_place:
        raise Failed(f"dictionary window at {(dx, dy)}, expected centred at {expected_place}")
    shot = s.settle("dictionary", [(dx + 200, dy + 8, (24, 34, 100), "dictionary title strip")])
    s.expect_colour(shot, dx + 376 + 7, dy + 6 + 0, (255, 255, 255), "dictionary close rim", tolerance=40)
    letters = [r[3] for r in s.query("outline", "tre3") if r[0] == "node"]
    s.click(dx + 24 + 8, dy + 48 + 6)
    compare_pane(s, dx + 72 + 150, dy + 48 + 200, s.expected_pane("letter", letters[0]), f"letter {letters[0]!r}")
    s.click(dx + 376 + 7, dy + 6 + 7)
    s.window("Sözlük", visible=False)
    s.shot("closed")

    # Dragging the main window by its background moves it and nothing else.
    s.xdo("mousemove", x + 400, y + 30)
    s.xdo("mousedown", 1)
    for step in range(1, 6):
        s.xdo("mousemove", x + 400 - 10 * step, y + 30 + 8 * step)
        time.sleep(0.03)
    s.xdo("mouseup", 1)
    try:
        moved = poll("the dragged window", lambda: s.window("Velmira") == (x - 50, y + 40) and (x - 50, y + 40),
                     timeout=10, interval=0.2)
    except Failed:
        raise Failed(f"main window dragged to {s.window('Velmira')}, expected {(x - 50, y + 40)}")

    # The close button ends the program.
    s.click(moved[0] + 625 + 7, moved[1] + 7 + 7)
    poll("the reader to end", lambda: s.reader.poll() is not None, timeout=15)
    if s.reader.returncode != 0:
        raise Failed(f"the reader ended with {s.reader.returncode}")


# --- what every desktop test shares ------------------------------------------
def parse_args():
    """The command line of every desktop test, with its paths made absolute."""
    parser = argparse.ArgumentParser()
    for name in ("reader", "query", "source", "output"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--data", help="the folder holding cgi-bin (default: data/, else the small fixture)")
    args = parser.parse_args()
    for name in ("reader", "query", "source", "output"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    return args


def tools_missing(tools, also_missing=()):
    """Says which of the tools are not installed; true when any is. scripts/setup.sh
    installs them all, so a missing one fails the test rather than skipping it."""
    missing = [t for t in tools if not shutil.which(t)] + list(also_missing)
    if missing:
        print("missing " + ", ".join(missing) + " (scripts/setup.sh installs them)")
    return bool(missing)


def data_folder(source):
    """The real data set once scripts/data.sh has built it, else the small fixture."""
    real = os.path.join(source, "data")
    data_dir = real if os.path.isdir(os.path.join(real, "cgi-bin")) else os.path.join(source, "tests/fixtures/small")
    print(f"data folder: {data_dir}")
    return data_dir


def drive(session, steps, start=None):
    """Starts the X server and the reader (or what start(session) starts once
    the X server is up), runs steps(session) and stops them all. Gives the
    failure (after a screenshot of it), or None."""
    try:
        session.start_x()
        if start:
            start(session)
        else:
            session.start_reader()
        steps(session)
    except Exception as error:  # every failure keeps its screenshots
        try:
            session.shot("failure")
        except Exception:
            pass
        return error
    finally:
        session.stop_reader()
        session.stop_helpers()
        session.stop_x()
    return None


def finish(work, output, failure, passed):
    """Removes the work folder, first copying it to output when the test failed,
    and says how it went; gives the exit status."""
    if failure:
        shutil.rmtree(output, ignore_errors=True)
        shutil.copytree(work, output)
        print(f"FAILED: {failure}")
        print(f"screenshots and the reader's log: {output}")
    else:
        print("passed: " + passed)
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failure else 0


def main():
    args = parse_args()
    if tools_missing(("Xvfb", "xdotool", "xclip", "import", "convert", "xdpyinfo", "xprop")):
        return 1
    work = tempfile.mkdtemp(prefix="velmira-e2e-")
    data_dir = os.path.abspath(args.data) if args.data else data_folder(args.source)
    failure = drive(Session(args, data_dir, work), scenario)
    return finish(work, args.output, failure,
                  "Kelimeler, a word, a sura, the search, Sözlük, a drag and the close button")


if __name__ == "__main__":
    sys.exit(main())
