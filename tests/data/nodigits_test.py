# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built sura files hold no digit in any line of the translation (our own
notes, which the search skips, aside): a text with a digit typed into the
quick search can then be read as a verse reference without losing a search
that could have found something.

Usage: nodigits_test.py CGI_BIN"""

import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "dataset"))
from velmira_dataset.datafolder import read_lines  # noqa: E402
from velmira_dataset.paragraphs import OWN_NOTE_START  # noqa: E402

DIGIT = re.compile(r"[0-9]")


def main(cgi_bin):
    faults, lines = [], 0
    for n in range(1, 115):
        for k, text in enumerate(read_lines(f"{cgi_bin}/sureler/{n}.txt"), start=1):
            lines += 1
            if not text.startswith(OWN_NOTE_START) and DIGIT.search(text):
                faults.append(f"{n}/{k}: {text}")
    if lines < 6000:
        faults.append(f"only {lines} lines: not the whole data set")
    for fault in faults[:20]:
        print(fault)
    print(f"{lines} verse lines, {len(faults)} with a digit")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
