#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""velmira-query find in Arabic letters on the real data set: QUERY DATA_DIR.

The verses each query must list are worked out here from cgi-bin/arapca with
a folding of this test's own, by regular expressions: the marks removed, the
hamza forms of alef, alef wasla and a hamza before an alef read as alef, a word
start where no letter comes before. Every span of arabicMatches, folded the same
way, must be one of the query's words, and the Turkish lines carry no marks."""

import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

QUERY = DATA = None
MARKS = re.compile("[\u064b-\u065f\u06d6-\u06ed\u0670\u08f0-\u08f2\u0640]")
NOT_LETTER = "\\s\u060c\u061b\u061f\u06d4"


def fold(text):
    text = MARKS.sub("", text)
    text = re.sub("[\u0622\u0623\u0625\u0671]", "\u0627", text)
    text = text.replace("\u0621\u0627", "\u0627")
    return re.sub(r"\s+", " ", text)


def verses():
    folder = pathlib.Path(DATA) / "cgi-bin" / "arapca"
    for n in range(1, 115):
        for k, line in enumerate((folder / f"{n}.txt").read_text(encoding="utf-8").splitlines(), 1):
            yield n, k, line


def pattern(word, place):
    before = "" if place == "anywhere" else f"(?<![^{NOT_LETTER}])"
    after = f"(?![^{NOT_LETTER}])" if place == "whole" else ""
    return re.compile(before + re.escape(fold(word)) + after)


def expected(words, place="start", first=1, last=114):
    patterns = [pattern(w, place) for w in words]
    return {(n, k) for n, k, line in verses() if first <= n <= last and all(p.search(fold(line)) for p in patterns)}


def find(*args, data=None):
    run = subprocess.run([QUERY, "-C", data or DATA, "--json", "find", *args], capture_output=True, text=True)
    records = [json.loads(line) for line in run.stdout.splitlines()]
    return run.returncode, [r for r in records if r["kind"] == "verse"], records[-1] if records else None


class Finds(unittest.TestCase):
    # name: (arguments, words, place, suras)
    ROWS = {
        "rahman": (["الرحمن"], ["الرحمن"], "start", (1, 114)),
        "allah_in_a_range": (["--suras", "2-3", "الله"], ["الله"], "start", (2, 3)),
        "amanu_without_its_hamza": (["امنوا"], ["امنوا"], "start", (1, 114)),
        "amanu_with_madda_and_harakat": (["آمَنُوا"], ["امنوا"], "start", (1, 114)),
        "phrase": (['"بسم الله"'], ["بسم الله"], "start", (1, 114)),
        "two_words_in_one_verse": (["موسى", "فرعون"], ["موسى", "فرعون"], "start", (1, 114)),
        "word_start": (["رسول"], ["رسول"], "start", (1, 114)),
        "whole_word": (["--whole", "رسول"], ["رسول"], "whole", (1, 114)),
        "anywhere": (["--anywhere", "رسول"], ["رسول"], "anywhere", (1, 114)),
    }

    def test_rows(self):
        for name, (args, words, place, (first, last)) in self.ROWS.items():
            with self.subTest(name):
                status, found, end = find(*args)
                want = expected(words, place, first, last)
                self.assertTrue(want, name)
                self.assertEqual(status, 0)
                self.assertEqual({(v["sura"], v["verse"]) for v in found}, want)
                self.assertEqual(end["count"], len(want))
                folded = [fold(w) for w in words]
                for verse in found:
                    self.assertEqual(verse["matches"], [], name)
                    self.assertTrue(verse["arabicMatches"], name)
                    for begin, stop in verse["arabicMatches"]:
                        span = fold(verse["arabic"][begin:stop])
                        self.assertIn(span, folded, f"{name}: {verse['sura']}/{verse['verse']} [{begin}, {stop})")

    def test_whole_word_and_anywhere_bound_word_start(self):
        start = expected(["رسول"])
        self.assertLess(expected(["رسول"], "whole"), start)
        self.assertLess(start, expected(["رسول"], "anywhere"))

    def test_rahman_lists_the_fatihas_turkish(self):
        status, found, end = find("--suras", "1", "الرحمن")
        self.assertEqual(status, 0)
        self.assertEqual([(v["verse"], v["text"]) for v in found],
                         [(1, "Rahman ve Rahim olan Allah'ın adıyla"), (3, "O Rahman ve Rahim'dir")])
        self.assertEqual(end["header"], "ARAPÇA KELİMENİN GEÇTİĞİ AYETLER")

    def test_a_mark_is_highlighted_with_its_letter(self):
        found = find("--suras", "1", "الرحمن")[1]
        # The third word of the basmala whole: the span runs on to the kasra
        # after its last letter.
        arabic = found[0]["arabic"]
        self.assertEqual(found[0]["arabicMatches"], [[15, 27]])
        self.assertEqual(arabic[15:27], arabic.split(" ")[2])
        self.assertEqual(arabic[26], "\u0650")


class Refuses(unittest.TestCase):
    NO_ARABIC = ("Arapça harflerle aranamıyor: veri klasöründe Arapça metin yok (cgi-bin/arapca). "
                 "Veri kümesini velmira-data ile yeniden oluşturun.")
    ROWS = {
        "under_three_letters": (["ال"], "3 harften kısa kelime aratamazsınız!"),
        "open_quote": (['"بسم الله'], "Tırnak işareti kapanmamış!"),
        "marks_only": (["\u064e\u0651\u064f"], "Aranacak kelimeyi yazınız!"),
    }

    def test_rows(self):
        for name, (args, message) in self.ROWS.items():
            with self.subTest(name):
                status, found, end = find(*args)
                self.assertEqual((status, found, end["messages"]), (2, [], [message]))

    def test_a_data_folder_without_the_arabic(self):
        with tempfile.TemporaryDirectory() as scratch:
            folder = pathlib.Path(scratch) / "cgi-bin"
            folder.mkdir()
            for entry in (pathlib.Path(DATA) / "cgi-bin").iterdir():
                if entry.name != "arapca":
                    os.symlink(entry.resolve(), folder / entry.name)
            status, found, end = find("الله", data=scratch)
            self.assertEqual((status, found, end["messages"]), (2, [], [self.NO_ARABIC]))
            run = subprocess.run([QUERY, "-C", scratch, "find", "الله"], capture_output=True, text=True)
            self.assertEqual((run.returncode, run.stdout), (2, self.NO_ARABIC + "\n"))
            # A Turkish query there runs as before.
            self.assertEqual(find("rahman", data=scratch)[0], 0)


if __name__ == "__main__":
    QUERY, DATA = sys.argv[1], sys.argv[2]
    if not (pathlib.Path(DATA) / "cgi-bin" / "arapca").is_dir():
        sys.exit(f"no Arabic at {DATA}/cgi-bin/arapca (scripts/data.sh builds it)")
    unittest.main(argv=sys.argv[:1] + ["-v"])
