#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The chart of verses per sura with a real screen reader, Orca, on the
harness of orca_e2e.py: after a search, F7 opens the chart and Orca reads it
as a table, one row a sura: its number, its name and the verses listed there,
under the column headers Sure, Ad and Ayet; the arrow keys go from row to
row and Return lists the sura's verses of the search in the main window,
whose header and count Orca tells; on a sura of no verse it says so.

What is checked is the program's own texts and numbers, never Orca's words for
roles and states, so the checks hold whatever language Orca speaks.
"""

import json
import os
import subprocess
import sys
import time

from orca_e2e import expect_spoken, key, run_beside_orca
from orca_lists_e2e import start_alone
from run_e2e import Failed, poll, run

WORD = "deniz"


def begin(session):
    """Orca, then the reader with the search's result on its page."""
    def searching(env=None):
        log = open(os.path.join(session.work, "reader.log"), "wb")
        session.reader = subprocess.Popen([session.args.reader, "--search", WORD], cwd=session.data_dir,
                                          env=env or session.env, stdout=subprocess.DEVNULL, stderr=log)
    session.start_reader = searching
    start_alone(session)


def rows(s):
    """The verses per sura of the search and the names of the suras it lists."""
    out = run([s.args.query, "-C", s.data_dir, "--json", "search", WORD], check=False, timeout=120).stdout.decode()
    objects = [json.loads(line) for line in out.splitlines()]
    counts = {int(k): v for k, v in objects[-1]["suras"].items()}
    named = {o["sura"]: o["sura_name"] for o in objects if o["kind"] == "verse"}
    return counts, named


def bus_table(s):
    """The chart as the accessibility bus shows it to Orca (pyatspi in this
    process, on the session's private bus)."""
    os.environ.update(DISPLAY=s.env["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=s.env["DBUS_SESSION_BUS_ADDRESS"])
    try:
        import pyatspi
    except ImportError:
        raise Failed("pyatspi is missing (python3-pyatspi)")

    def find():
        for app in pyatspi.Registry.getDesktop(0):
            for window in (app or []):
                if window is None:
                    continue
                found = pyatspi.findDescendant(window, lambda x: x and x.getRole() == pyatspi.ROLE_TABLE
                                               and x.name == "Surelere göre dağılım")
                if found:
                    return found
        return None
    return poll("the chart's table on the accessibility bus", find, timeout=20, interval=0.5)


def check_bus_table(s, counts, named):
    table = bus_table(s).queryTable()
    headers = [table.getColumnHeader(c).name for c in range(table.nColumns)]
    first = min(counts)
    row = [table.getAccessibleAt(first - 1, c).name for c in range(table.nColumns)]
    seen = (table.nRows, table.nColumns, headers, row)
    wanted = (114, 3, ["Sure", "Ad", "Ayet"], [str(first), named[first], str(counts[first])])
    if seen != wanted:
        raise Failed(f"on the accessibility bus the chart's table is {seen}, not {wanted}")
    return f"{table.nRows} rows, columns {headers}, row {first}: {row}"


def scenario(s):
    s.window("Velmira")
    counts, named = rows(s)
    first = min(counts)
    expect_spoken(s, "the search's header", "KELİMESİNİN GEÇTİĞİ AYETLER", timeout=45)
    time.sleep(1.0)

    s.speech.mark()
    key(s, "F7", pause=1.0)
    # The window by its title, the table by its name, then its size.
    expect_spoken(s, "the chart's window", "Surelere göre dağılım")
    expect_spoken(s, "the table's rows and columns", "114")
    time.sleep(1.0)
    opening = s.speech.since()
    print(f"Orca on opening the chart: {opening}")
    if not any(named[first] in line for line in opening):
        raise Failed(f"Orca did not name sura {first}, the first listed, when the chart opened: {opening}")
    print("on the accessibility bus: " + check_bus_table(s, counts, named))

    # Down: the next sura's row, cell by cell.
    s.speech.mark()
    key(s, "Down", pause=1.5)
    after = first + 1
    spoken = s.speech.since()
    print(f"Orca on Down: {spoken}")
    cells = [f"{after}", named.get(after, ""), str(counts.get(after, 0))]
    said = " ".join(spoken)
    missing = [cell for cell in cells if cell and cell not in said]
    if missing:
        raise Failed(f"Orca read the row of sura {after} as {spoken}, without {missing}")

    # A bar of no verse opens nothing, and says so.
    if counts.get(after, 0) == 0:
        s.speech.mark()
        key(s, "Return", pause=1.0)
        expect_spoken(s, "the bar of no verse", "bu surede ayet yok")
        spoken = s.speech.since()
        print(f"Orca on Return on a bar of no verse: {spoken}")
        if not any(line.startswith(f"{after}. ") or f" {after}. " in line for line in spoken
                   if "bu surede ayet yok" in line):
            raise Failed(f"Orca did not name sura {after} as it said it lists no verse: {spoken}")

    # Back up and open it: the main window lists the sura's verses of the search.
    s.speech.mark()
    key(s, "Up", "Return", pause=1.0)
    words = f"{named[first]} SURESİNDE {WORD} KELİMESİNİN GEÇTİĞİ AYETLER, {counts[first]} ayet"
    expect_spoken(s, "the sura's verses of the search", words, timeout=20)
    print(f"Orca on Return: {s.speech.since()}")


def main():
    return run_beside_orca(scenario, "orca-chart",
                           "Orca read the chart as a table of sura, name and verses, row by row, and the header "
                           "and count of the sura's verses its bar listed", begin=begin)


if __name__ == "__main__":
    sys.exit(main())
