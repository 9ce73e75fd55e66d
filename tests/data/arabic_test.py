# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The built Arabic files against the source package: every verse once, in
order, line k of arapca/n.txt = verse k of sura n; the package's three private
open tanween all written as Unicode's (2,901 open fathatan, 1,807 open
dammatan, 1,935 open kasratan) and nothing else changed; no open tanween
before a throat letter, no ordinary tanween before any other letter.

Usage: arabic_test.py TARBALL CGI_BIN"""

import json
import os
import sys
import tarfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "dataset"))
from velmira_dataset.arabic import FOLDER, OPEN_TANWEEN, read_arabic  # noqa: E402
from velmira_dataset.source import TRANSLATION_MEMBER  # noqa: E402

EXPECTED = {"\u08F0": 2901, "\u08F1": 1807, "\u08F2": 1935}
OPEN = set(OPEN_TANWEEN.values())
ORDINARY = {"\u064B", "\u064C", "\u064D"}
# Hamza and its seats, ayn, ha, ghayn, kha, he; alef wasla, where the
# tanween's nun is voiced before it, counts with them.
THROAT = set("\u0621\u0622\u0623\u0624\u0625\u0626\u0639\u062D\u063A\u062E\u0647\u0671")


def is_letter(char):
    return "\u0621" <= char <= "\u064A" or char == "\u0671"


def next_word_letter(line, at):
    """The first letter of the word after the one at position at; None at the verse's end."""
    space = line.find(" ", at)
    if space < 0:
        return None
    return next((char for char in line[space + 1:] if is_letter(char)), None)


def verse_faults(place, line):
    faults = []
    for old in OPEN_TANWEEN:
        if old in line:
            faults.append(f"{place}: U+{ord(old):04X} left")
    for at, char in enumerate(line):
        if char not in OPEN and char not in ORDINARY:
            continue
        letter = next_word_letter(line, at)
        if letter is None:
            continue
        if char in OPEN and letter in THROAT:
            faults.append(f"{place}: open tanween U+{ord(char):04X} before the throat letter {letter}")
        if char in ORDINARY and letter not in THROAT:
            faults.append(f"{place}: tanween U+{ord(char):04X} before {letter}")
    return faults


def main(tarball, cgi_bin):
    with tarfile.open(tarball, "r:gz") as tar:
        suras = json.load(tar.extractfile(TRANSLATION_MEMBER))
    back = str.maketrans({new: old for old, new in OPEN_TANWEEN.items()})
    faults, counts, verses = [], dict.fromkeys(EXPECTED, 0), 0
    for sura in suras:
        n = sura["id"]
        source = [verse["text"] for verse in sura["verses"]]
        built = read_arabic(os.path.join(cgi_bin, FOLDER, f"{n}.txt"))
        if len(built) != len(source):
            faults.append(f"sura {n}: {len(built)} lines for {len(source)} verses")
            continue
        for k, (line, text) in enumerate(zip(built, source), 1):
            verses += 1
            # Written back with the package's code points, the line is the source verse.
            if line.translate(back) != text:
                faults.append(f"{n}/{k}: not the source verse with its open tanween remapped")
            faults += verse_faults(f"{n}/{k}", line)
            for char in counts:
                counts[char] += line.count(char)
    if counts != EXPECTED:
        faults.append(f"open tanween {counts}, expected {EXPECTED}")
    if verses != 6236:
        faults.append(f"{verses} verses, expected 6236")
    for fault in faults[:20]:
        print("FAIL: " + fault, file=sys.stderr)
    if faults:
        return 1
    print(f"{verses} verses in order; open tanween " + ", ".join(f"U+{ord(c):04X} {n}" for c, n in counts.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
