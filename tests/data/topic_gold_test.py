# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The topic judgement measure on small indexes: ranges, relevance and recall
bounds, a stale table, and the skip when no data set has been built."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "dataset"))
import topic_gold as g  # noqa: E402

INDEX = ["1|Diriliş|22/5-7|75/3", "2|Huriler|44/54|55/72"]


class TopicGold(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        os.makedirs(os.path.join(self.dir.name, "indexler"))
        with open(os.path.join(self.dir.name, "indexler", "konuindex.txt"), "wb") as out:
            out.write("".join(line + "\r\n" for line in INDEX).encode("cp1254"))

    def gold(self, text):
        path = os.path.join(self.dir.name, "gold.tsv")
        with open(path, "w", encoding="utf-8") as out:
            out.write("# judgements\n" + text)
        return path

    def run_main(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            code = g.main([self.dir.name, *args])
        return code, out.getvalue() + err.getvalue()

    def test_ranges_expand(self):
        topics = g.read_topic_index(os.path.join(self.dir.name, "indexler", "konuindex.txt"))
        self.assertEqual(topics["Diriliş"], {(22, 5), (22, 6), (22, 7), (75, 3)})

    def test_bounds(self):
        rows = [
            ("all relevant", "Diriliş\t22/6\t+\nHuriler\t55/72\t+\n", [], 0),
            ("an unlisted wrong verse is a guard, not a fault", "Diriliş\t22/6\t+\nDiriliş\t6/122\t-\n", [], 0),
            ("a listed wrong verse", "Diriliş\t22/6\t+\nHuriler\t44/54\t-\n",
             ["relevance 50.0% is below 97%", "listed but not about it: Huriler 44/54"], 1),
            ("a missed verse", "Huriler\t55/72\t+\nHuriler\t56/22\t+\n",
             ["recall 50.0% is below 95%", "about it but not listed: Huriler 56/22"], 1),
        ]
        for name, text, messages, code in rows:
            with self.subTest(name):
                got, output = self.run_main(self.gold(text), "--rows", "1")
                self.assertEqual(got, code, output)
                for message in messages:
                    self.assertIn(message, output)

    def test_too_few_rows(self):
        code, output = self.run_main(self.gold("Diriliş\t22/6\t+\n"), "--rows", "2")
        self.assertEqual(code, 1)
        self.assertIn("only 1 judged rows are listed, at least 2 are needed", output)

    def test_bad_tables(self):
        rows = [
            ("topic the index lacks", "Melekler\t2/30\t+\n", "the index has no topic 'Melekler'"),
            ("range instead of a verse", "Diriliş\t22/5-7\t+\n", "gold.tsv:2: expected"),
            ("no judgement", "Diriliş\t22/5\n", "gold.tsv:2: expected"),
            ("unknown judgement", "Diriliş\t22/5\t?\n", "gold.tsv:2: expected"),
        ]
        for name, text, message in rows:
            with self.subTest(name):
                code, output = self.run_main(self.gold(text), "--rows", "0")
                self.assertEqual(code, 2)
                self.assertIn(message, output)

    def test_no_data_set_skips(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            code = g.main([os.path.join(self.dir.name, "missing"), self.gold("")])
        self.assertEqual(code, 77)
        self.assertIn("skipped, no built topic index", out.getvalue())


if __name__ == "__main__":
    unittest.main()
