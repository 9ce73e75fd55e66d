#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reader on a real Wayland compositor: Weston with its X11 back-end inside
a private Xvfb display, driven with xdotool.

A Wayland client cannot move its own window: a drag of the main window's title
strip must hand the move to the compositor, so that the window's picture on
the screen moves by exactly the drag distance. The dictionary window must be
declared transient for the main window (read from the client's own protocol
log), so that the compositor keeps it over its parent.
"""

import os
import re
import shutil
import sys
import tempfile
import time

from run_e2e import SCREEN, MAIN_SIZE, Failed, Session, data_folder, drive, finish, parse_args, poll, run, tools_missing

SKIP = 77

BACKGROUND = (0x33, 0x66, 0x99)
WESTON_INI = f"""[core]
idle-time=0

[shell]
panel-position=none
background-color=0xff{BACKGROUND[0]:02x}{BACKGROUND[1]:02x}{BACKGROUND[2]:02x}
animation=none
startup-animation=none
close-animation=none
focus-animation=none
locking=false
"""
# Where the pointer rests between steps: its picture, which the compositor
# draws into the screen, stays out of the window's picture.
PARK = (SCREEN[0] - 1, SCREEN[1] - 1)


class NoCompositor(Exception):
    """Weston did not come up: the machine's fault, not the reader's."""


def start(s):
    """Starts Weston and the reader on it. Should the desktop stay unpainted, or
    the pointer never reach the window, both are started anew."""
    config = os.path.join(s.work, "weston.ini")
    with open(config, "w") as f:
        f.write(WESTON_INI)
    runtime = s.env["XDG_RUNTIME_DIR"]
    log = os.path.join(s.work, "reader.log")
    for attempt in range(3):
        socket = f"velmira-{os.getpid()}-{attempt}"
        s.start_helper(["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={socket}",
                        f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", "--idle-time=0", f"--config={config}"],
                       log=f"weston-{attempt}.log")
        try:
            poll("Weston's socket", lambda: os.path.exists(os.path.join(runtime, socket)), timeout=30)
            # Weston's X11 back-end draws nothing until its window is exposed,
            # and it can miss the first exposure while it starts: showing its
            # window again gives it one.
            window = poll("Weston's window", lambda: re.findall(r"(0x[0-9a-f]+) \"Weston Compositor", run(
                ["xwininfo", "-root", "-children"], env=s.env, check=False).stdout.decode()), timeout=30)[0]
            s.xdo("windowunmap", "--sync", window)
            s.xdo("windowmap", "--sync", window)
            poll("Weston's desktop", lambda: s.pixel(s.shot("desktop"), 10, 10) == BACKGROUND, timeout=6,
                 interval=0.3)
            env = dict(s.env, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket, WAYLAND_DEBUG="client")
            env.pop("DISPLAY", None)
            s.start_reader(env)
            (x, y, _, _), _ = settled_box(s, "start")
            s.xdo("mousemove", x + 300, y + 10)
            poll("the pointer on the window", lambda: re.search(r"wl_pointer@\d+\.enter\(", open(
                log, encoding="utf-8", errors="replace").read()), timeout=5, interval=0.2)
            s.xdo("mousemove", *PARK)
            return
        except Failed as failure:
            print(f"Weston attempt {attempt + 1}: {failure}; starting it again")
            s.stop_reader()
            s.stop_helpers()
    raise NoCompositor("Weston never came up with a painted desktop and a working pointer")


def window_box(s, shot):
    """The main window's place on the screen: the rows and columns in which
    most pixels are not the desktop's colour."""
    desktop = "#%02x%02x%02x" % BACKGROUND
    mask = ["convert", shot, "-fill", "white", "+opaque", desktop, "-fill", "black", "-opaque", desktop,
            "-colorspace", "gray"]
    rows = run(mask + ["-scale", f"1x{SCREEN[1]}!", "-depth", "8", "gray:-"]).stdout
    cols = run(mask + ["-scale", f"{SCREEN[0]}x1!", "-depth", "8", "gray:-"]).stdout
    # A row of the window is at least half of the window's width wide.
    ys = [y for y, v in enumerate(rows) if v > 255 * MAIN_SIZE[0] // 2 // SCREEN[0]]
    xs = [x for x, v in enumerate(cols) if v > 255 * MAIN_SIZE[1] // 2 // SCREEN[1]]
    if not ys or not xs:
        return None
    return xs[0], ys[0], xs[-1] - xs[0] + 1, ys[-1] - ys[0] + 1


def settled_box(s, label):
    """The window's box once it has its full size and two shots agree."""
    last = None
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        shot = s.shot(label)
        box = window_box(s, shot)
        if box and box[2:] == MAIN_SIZE and box == last:
            return box, shot
        last = box
        time.sleep(0.3)
    raise Failed(f"the main window did not settle on the screen ({label}): last seen {last}")


def differing_pixels(s, shot_a, box_a, shot_b, box_b):
    width, height = MAIN_SIZE
    a = os.path.join(s.work, "a.png")
    b = os.path.join(s.work, "b.png")
    run(["convert", shot_a, "-crop", f"{width}x{height}+{box_a[0]}+{box_a[1]}", "+repage", a])
    run(["convert", shot_b, "-crop", f"{width}x{height}+{box_b[0]}+{box_b[1]}", "+repage", b])
    result = run(["compare", "-metric", "AE", "-fuzz", "10%", a, b, "null:"], check=False)
    return int(float(result.stderr.decode().split()[0]))


def drag(s, start, distance, button):
    """Presses the button at start, moves by distance in steps, lets go, and
    parks the pointer."""
    s.xdo("mousemove", *start)
    time.sleep(0.2)
    s.xdo("mousedown", button)
    for step in range(1, 7):
        s.xdo("mousemove", start[0] + distance[0] * step // 6, start[1] + distance[1] * step // 6)
        time.sleep(0.05)
    s.xdo("mouseup", button)
    s.xdo("mousemove", *PARK)


def window_at(s, place, label, what):
    try:
        return poll(f"the window at {place}", lambda: (lambda r: r if r[0][:2] == place else None)(settled_box(s, label)),
                    timeout=20, interval=0.3)
    except Failed:
        raise Failed(f"{what}: the window is at {settled_box(s, label)[0][:2]}, expected at {place}")


def scenario(s):
    (x, y, _, _), before = settled_box(s, "start")
    # A drag on the title strip, away from the screen's nearer edges.
    dx = 60 if x + MAIN_SIZE[0] + 60 < SCREEN[0] else -60
    dy = 40 if y + MAIN_SIZE[1] + 40 < SCREEN[1] else -40
    drag(s, (x + 300, y + 10), (dx, dy), 1)
    (mx, my, _, _), after = window_at(s, (x + dx, y + dy), "dragged", f"after a drag of {(dx, dy)} from {(x, y)}")
    changed = differing_pixels(s, before, (x, y), after, (mx, my))
    if changed > MAIN_SIZE[0] * MAIN_SIZE[1] // 100:
        raise Failed(f"the window's picture changed in {changed} pixels on its way from {(x, y)} to {(mx, my)}")
    print(f"dragged by {(dx, dy)}: the window went from {(x, y)} to {(mx, my)}; {changed} of its pixels differ")

    # Any button drags: back with the right one, from the bare background.
    drag(s, (mx + 400, my + 30), (-dx, -dy), 3)
    window_at(s, (x, y), "dragged-back", "after a drag back with the right button")
    mx, my = x, y

    # Sözlük: the dictionary window is made a transient of the main window.
    s.click(mx + 550 + 37, my + 512 + 12)
    log = os.path.join(s.work, "reader.log")

    def parent_set():
        text = open(log, encoding="utf-8", errors="replace").read()
        main = re.search(r"(xdg_toplevel@\d+)\.set_title\(\"Velmira\"\)", text)
        dictionary = re.search(r"(xdg_toplevel@\d+)\.set_title\(\"S\u00f6zl\u00fck\"\)", text)
        if not (main and dictionary):
            return None
        return re.search(re.escape(dictionary.group(1)) + r"\.set_parent\(" + re.escape(main.group(1)) + r"\)", text)
    poll("the dictionary window's parent", parent_set, timeout=20, interval=0.3)
    print("the dictionary window is transient for the main window")


def main():
    args = parse_args()
    if tools_missing(("Xvfb", "xdotool", "import", "convert", "compare", "xdpyinfo", "xwininfo", "weston")):
        return 1
    work = tempfile.mkdtemp(prefix="velmira-wayland-")
    failure = drive(Session(args, data_folder(args.source), work), scenario, start)
    if isinstance(failure, NoCompositor):
        print(f"skipped: {failure}")
        shutil.rmtree(work, ignore_errors=True)
        return SKIP
    return finish(work, args.output, failure,
                  "on Weston: the title strip's drag (left and right button) moved the window by the compositor, "
                  "the dictionary window is transient for the main window")


if __name__ == "__main__":
    sys.exit(main())
