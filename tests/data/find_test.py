#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""velmira-query find on the real data set: QUERY DATA_DIR.

The verses each query must list are worked out here from the sura files with
Python's own strings and regular expressions, not with the program's folding:
Turkish letters to plain ones, apostrophes allowed anywhere between letters, a
word start where no letter (or a letter and an apostrophe) comes before. Every
marked span, folded, must be one of the query's words."""

import json
import pathlib
import re
import subprocess
import sys
import unittest

QUERY = DATA = None
NOTE = "(Meal notu: "
APOSTROPHES = "'`\u2018\u2019\u00b4"
PLAIN = str.maketrans("ışğçöüâîû", "isgcouaiu")


def lower(text):
    return text.replace("I", "ı").replace("İ", "i").lower()


def fold(text, exact=False):
    text = lower(text)
    return text if exact else text.translate(PLAIN)


def drop_apostrophes(text):
    return "".join(c for c in text if c not in APOSTROPHES)


def suras():
    folder = pathlib.Path(DATA) / "cgi-bin" / "sureler"
    for n in range(1, 115):
        lines = (folder / f"{n}.txt").read_bytes().decode("cp1254").split("\r\n")[:-1]
        for k, line in enumerate(lines, 1):
            if not line.startswith(NOTE):
                yield n, k, line


def pattern(word, place):
    apostrophe = f"[{APOSTROPHES}]?"
    body = apostrophe.join(re.escape(c) for c in drop_apostrophes(word))
    letter = r"[^\W_]"
    before = "" if place == "anywhere" else rf"(?<!{letter})(?<!{letter}[{APOSTROPHES}])"
    after = rf"(?!{letter})" if place == "whole" else ""
    return re.compile(before + body + after)


def expected(words, place="start", exact=False, first=1, last=114):
    patterns = [pattern(fold(w, exact), place) for w in words]
    return {(n, k) for n, k, line in suras()
            if first <= n <= last and all(p.search(fold(line, exact)) for p in patterns)}


def find(*args):
    run = subprocess.run([QUERY, "-C", DATA, "--json", "find", *args], capture_output=True, text=True)
    records = [json.loads(line) for line in run.stdout.splitlines()]
    return run.returncode, [r for r in records if r["kind"] == "verse"], records[-1] if records else None


class Finds(unittest.TestCase):
    # name: (arguments, words, place, exact letters, suras)
    ROWS = {
        "seytan": (["seytan"], ["seytan"], "start", False, (1, 114)),
        "sabir": (["sabir"], ["sabir"], "start", False, (1, 114)),
        "isik": (["isik"], ["isik"], "start", False, (1, 114)),
        "kuran_with_apostrophe": (["Kur'an"], ["kuran"], "start", False, (1, 114)),
        "allahin": (["allahin"], ["allahin"], "start", False, (1, 114)),
        "capital_i_typed_for_i": (["ALLAH'IN"], ["allahin"], "start", False, (1, 114)),
        "isa_at_word_start": (["isa"], ["isa"], "start", False, (1, 114)),
        "musa_at_word_start": (["musa"], ["musa"], "start", False, (1, 114)),
        "two_words": (["musa", "firavun"], ["musa", "firavun"], "start", False, (1, 114)),
        "quoted_phrase": (['"Rahman ve Rahim"'], ["rahman ve rahim"], "start", False, (1, 114)),
        "whole_word": (["--whole", "şeytan"], ["şeytan"], "whole", False, (1, 114)),
        "anywhere": (["--anywhere", "musa"], ["musa"], "anywhere", False, (1, 114)),
        "exact_letters": (["--exact-letters", "sabır"], ["sabır"], "start", True, (1, 114)),
        "sura_range": (["--suras", "2-5", "seytan"], ["seytan"], "start", False, (2, 5)),
    }

    def test_rows(self):
        for name, (args, words, place, exact, (first, last)) in self.ROWS.items():
            with self.subTest(name):
                status, verses, end = find(*args)
                want = expected(words, place, exact, first, last)
                got = {(v["sura"], v["verse"]) for v in verses}
                self.assertEqual(status, 0 if want else 1)
                self.assertEqual(got, want)
                self.assertEqual(end["count"], len(want))
                folded = [drop_apostrophes(fold(w, exact)) for w in words]
                for verse in verses:
                    for begin, stop in verse["matches"]:
                        span = drop_apostrophes(fold(verse["text"][begin:stop], exact))
                        self.assertIn(span, folded, f"{name}: {verse['sura']}/{verse['verse']} [{begin}, {stop})")
                    self.assertTrue(verse["matches"])

    def test_counts_of_the_words_people_type(self):
        # The quick search finds none of these; at word starts, folded, the
        # text holds them in this many verses.
        for word, count in {"seytan": 87, "sabir": 18, "isik": 15}.items():
            with self.subTest(word):
                self.assertEqual(len(find(word)[1]), count)

    def test_rahman_ve_rahim_is_the_fatiha_only(self):
        for args in (['"Rahman ve Rahim"'], ["Rahman ve Rahim"]):
            with self.subTest(args):
                self.assertEqual({(v["sura"], v["verse"]) for v in find(*args)[1]}, {(1, 1), (1, 3)})

    def test_isa_not_inside_misal_nor_musa_inside_yumusak(self):
        for word, inside in (("isa", "misal"), ("musa", "yumuşak")):
            with self.subTest(word):
                verses = find(word)[1]
                anywhere = find("--anywhere", word)[1]
                listed = {(v["sura"], v["verse"]) for v in verses}
                only_inside = [v for v in anywhere if (v["sura"], v["verse"]) not in listed]
                self.assertLess(len(verses), len(anywhere))
                # The verses that hold the word only inside another are there
                # anywhere, and not at word starts.
                self.assertTrue(any(fold(inside) in fold(v["text"]) for v in only_inside))
                for verse in only_inside:
                    self.assertIsNone(pattern(fold(word), "start").search(fold(verse["text"])), verse["text"])

    def test_whole_words_lose_the_forms(self):
        whole = {(v["sura"], v["verse"]) for v in find("--whole", "şeytan")[1]}
        start = {(v["sura"], v["verse"]) for v in find("şeytan")[1]}
        self.assertLess(len(whole), len(start) / 2)
        self.assertLessEqual(whole, start)

    def test_meal_finds_nothing_in_our_notes(self):
        status, verses, end = find("meal")
        self.assertEqual((status, verses, end["count"]), (1, [], 0))
        self.assertEqual(end["messages"], ["Aradığınız kelime bulunamadı!"])


class Refuses(unittest.TestCase):
    ROWS = {
        "under_three_letters": (["ab"], "3 harften kısa kelime aratamazsınız!"),
        "open_quote": (['"rahman ve'], "Tırnak işareti kapanmamış!"),
        "only_an_empty_phrase": (['""'], "Aranacak kelimeyi yazınız!"),
    }

    def test_rows(self):
        for name, (args, message) in self.ROWS.items():
            with self.subTest(name):
                status, verses, end = find(*args)
                self.assertEqual((status, verses, end["messages"]), (2, [], [message]))

    def test_bad_range_is_a_usage_error(self):
        run = subprocess.run([QUERY, "-C", DATA, "find", "--suras", "0-3", "rahman"], capture_output=True, text=True,
                             env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"})
        self.assertEqual(run.returncode, 2)
        self.assertEqual(run.stderr, "velmira-query: --suras takes a sura or a range of suras from 1 to 114, "
                                     "such as 2-5, not '0-3' (see velmira-query --help)\n")


if __name__ == "__main__":
    QUERY, DATA = sys.argv[1], sys.argv[2]
    if not (pathlib.Path(DATA) / "cgi-bin").is_dir():
        sys.exit(f"no data set at {DATA}/cgi-bin (scripts/data.sh builds it)")
    unittest.main(argv=sys.argv[:1] + ["-v"])
