# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The data set builder's rules on small inputs: Turkish capitals and order,
reference ranges, word forms, and the loud failures on bad definitions."""

import io
import json
import os
import sys
import tarfile
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "dataset"))
import build_data as b  # noqa: E402


def vocabulary(*verses):
    """Verses given as (sura, verse, text)."""
    return b.Vocabulary({(n, k): b.WORD.findall(b.turkish_lower(text)) for n, k, text in verses})


VERSES = vocabulary(
    (1, 1, "Cennete girenler ve cennetler"),
    (1, 2, "Musa'ya dedi ki: Cennet"),
    (2, 5, "Kıyamet günü gelir"),
    (2, 6, "O gün ve günah"),
    (2, 7, "Musa ve Harun"),
    (3, 1, "İbrahim ile ırmaklar"),
)


class TurkishText(unittest.TestCase):
    def test_capitals(self):
        rows = [("Kehf", "KEHF"), ("Âl-i İmrân", "ÂL-İ İMRÂN"), ("Fâtır", "FÂTIR"),
                ("İhlâs", "İHLÂS"), ("Mü'minûn", "MÜ'MİNÛN"), ("Şuarâ", "ŞUARÂ")]
        for name, capitals in rows:
            with self.subTest(name):
                self.assertEqual(b.turkish_upper(name), capitals)

    def test_alphabetical_order(self):
        words = ["zekat", "ırmak", "iman", "çocuk", "cennet", "dağ", "Ad", "abdest", "öğüt", "ölüm",
                 "şükür", "sabır", "Üzeyr", "uyku", "İsa", "Adem", "ağaç"]
        expected = ["abdest", "Ad", "Adem", "ağaç", "cennet", "çocuk", "dağ", "ırmak", "iman", "İsa",
                    "öğüt", "ölüm", "sabır", "şükür", "uyku", "Üzeyr", "zekat"]
        self.assertEqual(sorted(words, key=b.sort_key), expected)
        self.assertLess(b.sort_key("öğüt"), b.sort_key("ölüm"))
        self.assertLess(b.sort_key("ırmak"), b.sort_key("iman"))
        self.assertLess(b.sort_key("cennet"), b.sort_key("çocuk"))

    def test_filing_letter(self):
        rows = [("ırmak", "I"), ("iman", "İ"), ("İsa", "İ"), ("Âdem", "A"), ("çocuk", "Ç"), ("1x", None)]
        for word, letter in rows:
            with self.subTest(word):
                self.assertEqual(b.first_capital(word), letter)


class References(unittest.TestCase):
    def test_runs_become_ranges(self):
        rows = [
            ("single", {(2, 255)}, ["2/255"]),
            ("run", {(2, 5), (2, 6), (2, 7)}, ["2/5-7"]),
            ("gap", {(2, 5), (2, 7)}, ["2/5", "2/7"]),
            ("across suras", {(2, 286), (3, 1)}, ["2/286", "3/1"]),
            ("sura order", {(10, 1), (9, 2), (9, 1)}, ["9/1-2", "10/1"]),
        ]
        for name, verses, fields in rows:
            with self.subTest(name):
                self.assertEqual(b.references(verses), fields)


class Paragraphs(unittest.TestCase):
    def test_runs_of_one_paragraph(self):
        rows = [
            ("none", ["a", "b", "c"], []),
            ("two", ["a", "b", "b", "c"], [(2, 3)]),
            ("at both ends", ["a", "a", "b", "c", "c", "c"], [(1, 2), (4, 6)]),
            ("not neighbours", ["a", "b", "a"], []),
            ("whole sura", ["a", "a"], [(1, 2)]),
        ]
        for name, lines, runs in rows:
            with self.subTest(name):
                self.assertEqual(b.shared_paragraphs(lines), runs)

    def test_paragraph_once_on_its_first_verse(self):
        placed, pointers = b.place_paragraphs([["a", "b", "b", "b", "c"], ["d", "d"]])
        self.assertEqual(placed, [["a", "b", b.pointer_line(2, 4), b.pointer_line(2, 4), "c"],
                                  ["d", b.pointer_line(1, 2)]])
        self.assertEqual(pointers, {(1, 3), (1, 4), (2, 2)})
        self.assertEqual(b.pointer_line(124, 135), "(Meal notu: 124-135. ayetlerin meali 124. ayettedir.)")

    def test_pointer_lines_hold_no_words(self):
        placed, pointers = b.place_paragraphs([["Cennet ve ırmak", "Cennet ve ırmak"]])
        words = b.tokenize(placed, pointers)
        self.assertEqual(words, {(1, 1): ["cennet", "ve", "ırmak"]})


FORMS = vocabulary(
    (1, 1, "Kitabı ve kitapları okudular; Allah'a karşı gelmekten sakının"),
    (1, 2, "Şehre girdi, o şehirde gerçeği söyledi"),
    (1, 3, "Sakın yüz çevirmeyin, yüzleri ağardı"),
    (1, 4, "Bu yüzden onlara can yakıcı azap var"),
    (1, 5, "Canını verdi; Rabbine karşı geldiler"),
    (1, 6, "Ayakları yoruldu, ay doğdu"),
    (2, 1, "Onlar bekliyorlar ve ediyorlar"),
    (2, 2, "Rabbinizden sevablarını aldılar; düşmanlık aldatıcı"),
    (2, 3, "Düşmanın sevabı"),
    (3, 1, "Kendi yoluna döndü; onu destekleyenler yalanladılar"),
    (3, 3, "Kentine döndü"),
    (3, 2, "Seni üzmesin, üzüm bağı; oğlunun yalanı"),
    (4, 1, "Görmüyorlar mı?"),
    (4, 2, "Çığlık onları yakalayıverdi"),
)


class WordForms(unittest.TestCase):
    def test_forms(self):
        rows = [
            ("prefix", ["kitap*"], {(1, 1)}),
            ("exact", ["=şehirde"], {(1, 2)}),
            ("softened lemma", ["kitap"], {(1, 1)}),
            ("softened k", ["gerçek"], {(1, 2)}),
            ("vowel dropped", ["şehir"], {(1, 2)}),
            ("short lemma is not a longer word", ["ay"], {(1, 6)}),
            ("verb", ["sakın-"], {(1, 1), (1, 3)}),
            ("verb with t softened", ["et-"], {(2, 1)}),
            ("verb with narrowed vowel", ["bekle-"], {(2, 1)}),
            ("negation with a rounded vowel before -yor", ["gör-"], {(4, 1)}),
            ("sudden deed in -iver-", ["yakala-"], {(4, 2)}),
            ("exact word left out", ["sakın-", "-sakın"], {(1, 1)}),
            ("idiom left out by phrase", ["=karşı_gel-", "-karşı_gelmekten_sakın-"], {(1, 5)}),
            ("two senses, one kept", ["yüz", "-yüzden", "-yüz_çevir-"], {(1, 3)}),
            ("phrase left out", ["can", "-can_yakıcı"], {(1, 5)}),
            ("name before apostrophe", ["=allah_=a"], {(1, 1)}),
            ("possessive then case", ["rabb"], {(1, 5), (2, 2)}),
            ("older spelling before a consonant", ["sevap"], {(2, 2), (2, 3)}),
            ("derived noun", ["düşman"], {(2, 2), (2, 3)}),
            ("agent of a verb", ["aldat-"], {(2, 2)}),
            ("verb made from a noun", ["destek"], {(3, 1)}),
            ("a word that keeps its consonant is not softened", ["kent"], {(3, 3)}),
            ("no dropped vowel before a copula", ["üzüm"], {(3, 2)}),
            ("dropped vowel before a possessive", ["oğul"], {(3, 2)}),
            ("verb left out", ["yalan", "-yalanla-"], {(3, 2)}),
            ("dotless i", ["ırmak*"], {(3, 1)}, VERSES),
        ]
        for name, spec, verses, *words in rows:
            with self.subTest(name):
                self.assertEqual(b.Forms(spec, "test").verses(words[0] if words else FORMS), verses)

    def test_bad_forms_fail(self):
        rows = [
            ("unknown word", ["tufan"], "test: form 'tufan' matches no word"),
            ("unknown word in a phrase", ["=şehre_tufan"], "test: '=şehre_tufan': 'tufan' matches no word"),
            ("phrase that never stands", ["=kitabı_=şehre"], "test: form '=kitabı_=şehre' matches no word"),
            ("apostrophe", ["musa'ya"], "test: bad form \"musa'ya\""),
            ("exact and verb at once", ["=sakın-"], "test: bad form '=sakın-'"),
            ("only exclusions", ["-sakın"], "test: no form"),
            ("prefix exclusion", ["sakın-", "-sakın*"],
             "test: an exclusion names exact words or phrases, not '-sakın*'"),
            ("exclusion that takes nothing", ["kitap", "-şehre"], "test: exclusion '-şehre' leaves out nothing"),
        ]
        for name, spec, message in rows:
            with self.subTest(name):
                with self.assertRaises(b.BuildError) as caught:
                    b.Forms(spec, "test").verses(FORMS)
                self.assertEqual(str(caught.exception), message)


class Definitions(unittest.TestCase):
    def write(self, text):
        handle, path = tempfile.mkstemp(suffix=".txt")
        with os.fdopen(handle, "w", encoding="utf-8") as out:
            out.write(text)
        self.addCleanup(os.remove, path)
        return path

    def test_word_index_and_tree(self):
        path = self.write("# keys\nMusa: musa\ncennet\nırmak\nİbrahim: ibrahim\n")
        index, outline, _ = b.build_word_index(path, VERSES)
        self.assertEqual(index, ["cennet|1/1-2", "ırmak|3/1", "İbrahim|3/1", "Musa|1/2|2/7"])
        self.assertEqual(outline, ["C", "\tcennet", "I", "\tırmak", "İ", "\tİbrahim", "M", "\tMusa"])

    def test_topic_index_and_tree(self):
        path = self.write("Kişiler\n\tCennet: cennet*\n\tPeygamberler\n\t\tİbrahim: ibrahim\n\t\tMusa: musa\n"
                          "Yerler\n\tIrmak: ırmak*\n")
        index, outline, _ = b.build_topic_index(path, VERSES)
        self.assertEqual(index, ["1|Cennet|1/1-2", "2|İbrahim|3/1", "3|Musa|1/2|2/7", "4|Irmak|3/1"])
        self.assertEqual(outline, ["Kişiler", "\tCennet", "\tPeygamberler", "\t\tİbrahim", "\t\tMusa",
                                   "Yerler", "\tIrmak"])

    def test_bad_definitions_fail(self):
        rows = [
            ("key without verse", b.build_word_index, "Harun: harun\nİsa: =ırmaklar -ırmaklar\n",
             ":2: 'İsa' occurs in no verse"),
            ("key twice", b.build_word_index, "cennet\ncennet: cennet\n", ":2: key 'cennet' given twice"),
            ("key with a bar", b.build_word_index, "a|b: musa\n", ":1: 'a|b' holds '|'"),
            ("trailing blank", b.build_word_index, "cennet \n", ":1: blanks at the end of the line"),
            ("heading with forms", b.build_topic_index, "Kişiler: musa\n\tMusa: musa\n",
             ":1: 'Kişiler': a heading has forms"),
            ("leaf without forms", b.build_topic_index, "Kişiler\n\tMusa\n", ":2: 'Musa': a leaf has no forms"),
            ("topic without heading", b.build_topic_index, "Musa: musa\n", ":1: 'Musa': a topic needs a heading"),
            ("level jump", b.build_topic_index, "Kişiler\n\t\tMusa: musa\n", ":2: level 2 after level 0"),
            ("name twice", b.build_topic_index, "Musa\n\tMusa: musa\n", ":2: 'Musa' stands twice in the tree"),
            ("children out of order", b.build_topic_index, "Kişiler\n\tMusa: musa\n\tİbrahim: ibrahim\n",
             ":3: 'İbrahim' stands after 'Musa'; keep the children of a heading in Turkish alphabetical order"),
            ("headings out of order", b.build_topic_index,
             "Yerler\n\tIrmak: ırmak*\nKişiler\n\tMusa: musa\n",
             ":3: 'Kişiler' stands after 'Yerler'; keep the children of a heading in Turkish alphabetical order"),
        ]
        for name, build, text, message in rows:
            with self.subTest(name):
                path = self.write(text)
                with self.assertRaises(b.BuildError) as caught:
                    build(path, VERSES)
                self.assertEqual(str(caught.exception), path + message)

    def test_dictionary(self):
        path = self.write("# entries\nCennet: ahiret yurdu.\nÇile: sıkıntı.\nIrmak: nehir.\nİman: inanç.\n")
        entries, letters = b.build_dictionary(path)
        self.assertEqual(entries, ["Cennet: ahiret yurdu.", "Çile: sıkıntı.", "Irmak: nehir.", "İman: inanç."])
        self.assertEqual(letters, ["C", "Ç", "I", "İ"])

    def test_bad_dictionaries_fail(self):
        rows = [
            ("out of order", "Çile: a.\nCennet: b.\n", ": not in Turkish alphabetical order near 'Çile'"),
            ("lower case", "cennet: a.\n", ":1: 'cennet' does not begin with a capital Turkish letter"),
            ("circumflex", "Âdem: a.\n", ":1: 'Âdem' does not begin with a capital Turkish letter"),
            ("no explanation", "Cennet:\n", ":1: expected 'Term: explanation'"),
            ("no Windows-1254 form", "Cennet: a \u2192 b.\n", ":1: U+2192 ('→') has no Windows-1254 form"),
        ]
        for name, text, message in rows:
            with self.subTest(name):
                path = self.write(text)
                with self.assertRaises(b.BuildError) as caught:
                    b.build_dictionary(path)
                self.assertEqual(str(caught.exception), path + message)

    def test_verse_references(self):
        counts = [7, 286, 200]
        path = self.write("Adem: ilk insan (bkz. 2/31-37, 3/33).\nMusa: peygamber (bkz. 1/7).\n")
        self.assertEqual(len(b.build_dictionary(path, counts)[0]), 2)
        rows = [
            ("past the sura's end", "Adem: a (bkz. 2/287).\n", ":1: 2/287 names no verse of the text"),
            ("no such sura", "Adem: a (bkz. 4/1).\n", ":1: 4/1 names no verse of the text"),
            ("verse zero", "Adem: a (bkz. 2/0).\n", ":1: 2/0 names no verse of the text"),
            ("backward range", "Adem: a (bkz. 2/37-31).\n", ":1: 2/37-31 names no verse of the text"),
            ("not a reference", "Adem: a (bkz. Bakara 31).\n",
             ":1: 'Bakara 31' is not a verse reference like 2/102 or 7/11-25"),
            ("second of two", "Adem: a (bkz. 2/31, 3/201).\n", ":1: 3/201 names no verse of the text"),
        ]
        for name, text, message in rows:
            with self.subTest(name):
                path = self.write(text)
                with self.assertRaises(b.BuildError) as caught:
                    b.build_dictionary(path, counts)
                self.assertEqual(str(caught.exception), path + message)


class Source(unittest.TestCase):
    """A package tarball made here, of the real layout, so no download is needed."""

    def tarball(self, suras):
        handle, path = tempfile.mkstemp(suffix=".tgz")
        os.close(handle)
        self.addCleanup(os.remove, path)
        data = json.dumps(suras).encode("utf-8")
        with tarfile.open(path, "w:gz") as tar:
            info = tarfile.TarInfo(b.TRANSLATION_MEMBER)
            info.size = len(data)
            tar.addfile(info, io.BytesIO(data))
        return path

    def suras(self, verse_text="Rahman ve Rahim olan Allah'ın adıyla"):
        counts = [6236 - 113] + [1] * 113
        return [{"id": n, "translation": f"Sure {n}", "total_verses": count,
                 "verses": [{"id": k, "translation": verse_text} for k in range(1, count + 1)]}
                for n, count in enumerate(counts, 1)]

    def test_loads_names_and_verses(self):
        names, texts = b.load_translation(self.tarball(self.suras()))
        self.assertEqual(names[1], "Sure 2")
        self.assertEqual(sum(map(len, texts)), 6236)

    def test_bad_sources_fail(self):
        broken_break = self.suras()
        broken_break[1]["verses"][0]["translation"] = "bir\nsatır"
        short = self.suras()
        short[5]["verses"].pop()
        rows = [
            ("line break in a verse", broken_break, "sura 2 verse 1: holds a line break"),
            ("verse list and total differ", short, "sura 6: verse list does not match total_verses"),
            ("too few suras", self.suras()[:113], "package/dist/quran_tr.json: expected a list of 114 suras"),
        ]
        for name, suras, message in rows:
            with self.subTest(name):
                with self.assertRaises(b.BuildError) as caught:
                    b.load_translation(self.tarball(suras))
                self.assertEqual(str(caught.exception), message)

    def test_pointer_words_may_not_stand_in_the_translation(self):
        suras = self.suras()
        suras[1]["verses"][0]["translation"] = "Bunun meali"
        with tempfile.TemporaryDirectory() as folder:
            with self.assertRaises(b.BuildError) as caught:
                b.build(self.tarball(suras), folder, os.path.join(folder, "cgi-bin"))
        self.assertEqual(str(caught.exception),
                         "sura 1 verse 2: the pointer line's word 'meali' also stands in the translation")

    def test_unencodable_verse_fails_loudly(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "1.txt")
            with self.assertRaises(b.BuildError) as caught:
                b.write_lines(path, ["iyi", "ok \u2192 yön"], "sura 1")
            self.assertEqual(str(caught.exception), "sura 1 line 2: U+2192 ('→') has no Windows-1254 form")

    def test_lines_end_in_cr_lf(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "1.txt")
            b.write_lines(path, ["Şükür", "ırmak"], "sura 1")
            with open(path, "rb") as written:
                self.assertEqual(written.read(), b"\xde\xfck\xfcr\r\n\xfdrmak\r\n")


if __name__ == "__main__":
    unittest.main()
