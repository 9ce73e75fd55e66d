# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The data set builder's rules on small inputs: Turkish capitals and order,
reference ranges and their parsing, word forms, the loud failures on bad
definitions, the report that only --verbose prints, and the install rules."""

import contextlib
import io
import json
import os
import pathlib
import re
import sys
import tarfile
import tempfile
import unittest

sys.dont_write_bytecode = True
DATASET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "dataset")
sys.path.insert(0, DATASET)
import build_data  # noqa: E402
from velmira_dataset import BuildError  # noqa: E402
from velmira_dataset.arabic import read_arabic, remap_open_tanween, write_arabic  # noqa: E402
from velmira_dataset.build import build as build_folder  # noqa: E402
from velmira_dataset.datafolder import (parse_reference, read_lines, reference_verses, references,  # noqa: E402
                                        verse_count, write_lines)
from velmira_dataset.dictionary import build_dictionary  # noqa: E402
from velmira_dataset.forms import Forms, Vocabulary  # noqa: E402
from velmira_dataset.indices import build_topic_index, build_word_index, word_forms_lines  # noqa: E402
from velmira_dataset.paragraphs import place_paragraphs, pointer_line, shared_paragraphs, tokenize  # noqa: E402
from velmira_dataset.source import TRANSLATION_MEMBER, load_translation  # noqa: E402
from velmira_dataset.turkish import first_capital, sort_key, turkish_upper  # noqa: E402
from velmira_dataset.turkish import words as text_words  # noqa: E402


def vocabulary(*verses):
    """Verses given as (sura, verse, text)."""
    return Vocabulary({(n, k): text_words(text) for n, k, text in verses})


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
                self.assertEqual(turkish_upper(name), capitals)

    def test_alphabetical_order(self):
        words = ["zekat", "ırmak", "iman", "çocuk", "cennet", "dağ", "Ad", "abdest", "öğüt", "ölüm",
                 "şükür", "sabır", "Üzeyr", "uyku", "İsa", "Adem", "ağaç"]
        expected = ["abdest", "Ad", "Adem", "ağaç", "cennet", "çocuk", "dağ", "ırmak", "iman", "İsa",
                    "öğüt", "ölüm", "sabır", "şükür", "uyku", "Üzeyr", "zekat"]
        self.assertEqual(sorted(words, key=sort_key), expected)
        self.assertLess(sort_key("öğüt"), sort_key("ölüm"))
        self.assertLess(sort_key("ırmak"), sort_key("iman"))
        self.assertLess(sort_key("cennet"), sort_key("çocuk"))

    def test_filing_letter(self):
        rows = [("ırmak", "I"), ("iman", "İ"), ("İsa", "İ"), ("Âdem", "A"), ("çocuk", "Ç"), ("1x", None)]
        for word, letter in rows:
            with self.subTest(word):
                self.assertEqual(first_capital(word), letter)


class References(unittest.TestCase):
    def test_each_verse_its_own_field(self):
        rows = [
            ("single", {(2, 255)}, ["2/255"]),
            ("a run stays verse by verse", {(2, 5), (2, 6), (2, 7)}, ["2/5", "2/6", "2/7"]),
            ("gap", {(2, 5), (2, 7)}, ["2/5", "2/7"]),
            ("across suras", {(2, 286), (3, 1)}, ["2/286", "3/1"]),
            ("sura order", {(10, 1), (9, 2), (9, 1)}, ["9/1", "9/2", "10/1"]),
        ]
        for name, verses, fields in rows:
            with self.subTest(name):
                self.assertEqual(references(verses), fields)
                # What the builder writes, the readers of the folder read back.
                self.assertEqual(reference_verses(fields), verses)
                self.assertEqual(verse_count(fields), len(verses))

    def test_parsing(self):
        rows = [
            ("verse", "2/255", (2, 255, 255)),
            ("range", "2/5-7", (2, 5, 7)),
            ("key name", "Cennet", None),
            ("topic number", "12", None),
            ("no verse", "2/", None),
            ("open range", "2/5-", None),
            ("two ranges", "2/5-7-9", None),
            ("blank before", " 2/5", None),
            ("blank after", "2/5 ", None),
            ("sura and verse as words", "Bakara 31", None),
        ]
        for name, field, parsed in rows:
            with self.subTest(name):
                self.assertEqual(parse_reference(field), parsed)

    def test_bad_field_is_named(self):
        with self.assertRaises(ValueError) as caught:
            reference_verses(["2/5", "2/7-"])
        self.assertEqual(str(caught.exception), "bad reference '2/7-'")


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
                self.assertEqual(shared_paragraphs(lines), runs)

    def test_paragraph_once_on_its_first_verse(self):
        placed, pointers = place_paragraphs([["a", "b", "b", "b", "c"], ["d", "d"]])
        self.assertEqual(placed, [["a", "b", pointer_line(2, 4), pointer_line(2, 4), "c"],
                                  ["d", pointer_line(1, 2)]])
        self.assertEqual(pointers, {(1, 3), (1, 4), (2, 2)})
        self.assertEqual(pointer_line(124, 135), "(Meal notu: 124-135. ayetlerin meali 124. ayettedir.)")

    def test_pointer_lines_hold_no_words(self):
        placed, pointers = place_paragraphs([["Cennet ve ırmak", "Cennet ve ırmak"]])
        words = tokenize(placed, pointers)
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
        for name, items, verses, *words in rows:
            with self.subTest(name):
                self.assertEqual(Forms(items, "test").verses(words[0] if words else FORMS), verses)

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
        for name, items, message in rows:
            with self.subTest(name):
                with self.assertRaises(BuildError) as caught:
                    Forms(items, "test").verses(FORMS)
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
        index, outline, _ = build_word_index(path, VERSES)
        self.assertEqual(index, ["cennet|1/1|1/2", "ırmak|3/1", "İbrahim|3/1", "Musa|1/2|2/7"])
        self.assertEqual(outline, ["C", "\tcennet", "I", "\tırmak", "İ", "\tİbrahim", "M", "\tMusa"])

    def test_word_forms_each_key_listed(self):
        # The forms that made a verse listed, nothing the key's rules allow
        # but the text lacks; a phrase is one form, its words in a row joined
        # by a blank, across an apostrophe too ("Musa'ya" is musa and ya).
        path = self.write("Musa: musa\ncennet\nırmak\nİbrahim: ibrahim\nGün: gün_ve\nMusa'ya: musa_=ya\n")
        key_words = {}
        _, _, keys = build_word_index(path, VERSES, key_words)
        self.assertEqual(word_forms_lines(sorted(keys, key=sort_key), key_words),
                         ["cennet|cennet|cennete|cennetler", "Gün|gün ve", "ırmak|ırmaklar", "İbrahim|ibrahim",
                          "Musa|musa", "Musa'ya|musa ya"])

    def test_topic_forms_each_topic_listed(self):
        # In the tree's order; a topic of passages alone has no forms to mark.
        path = self.write("Kişiler\n\tCennet: cennet*\n\tGünler: 2/5-6\n\tMusa: musa\n\tOgün: =gün_ve musa\n")
        topic_words = {}
        _, _, topics = build_topic_index(path, VERSES, self.COUNTS, topic_words=topic_words)
        self.assertEqual(word_forms_lines(list(topics), topic_words),
                         ["Cennet|cennet|cennete|cennetler", "Musa|musa", "Ogün|gün ve|musa"])

    def test_topic_index_and_tree(self):
        path = self.write("Kişiler\n\tCennet: cennet*\n\tPeygamberler\n\t\tİbrahim: ibrahim\n\t\tMusa: musa\n"
                          "Yerler\n\tIrmak: ırmak*\n")
        index, outline, _ = build_topic_index(path, VERSES)
        self.assertEqual(index, ["1|Cennet|1/1|1/2", "2|İbrahim|3/1", "3|Musa|1/2|2/7", "4|Irmak|3/1"])
        self.assertEqual(outline, ["Kişiler", "\tCennet", "\tPeygamberler", "\t\tİbrahim", "\t\tMusa",
                                   "Yerler", "\tIrmak"])

    # Suras of 2, 9 and 3 verses; 2/2-4 and 2/8-9 are shared paragraphs,
    # so the lines of 2/3, 2/4 and 2/9 are our pointers.
    COUNTS = [2, 9, 3]
    POINTERS = frozenset({(2, 3), (2, 4), (2, 9)})

    def test_topic_passages(self):
        rows = [
            ("a verse beside the forms", "musa 3/2", "1|Musa|1/2|2/7|3/2", 1),
            ("a range", "musa 3/2-3", "1|Musa|1/2|2/7|3/2|3/3", 2),
            ("a verse a form lists already stands once", "musa 2/7", "1|Musa|1/2|2/7", 0),
            ("a range ended inside a paragraph", "ibrahim 2/1-3", "1|Musa|2/1|2/2|3/1", 2),
            ("a range over a paragraph lists it once", "ibrahim 2/1-5", "1|Musa|2/1|2/2|2/5|3/1", 3),
            ("a range begun inside a paragraph", "ibrahim 2/4-5", "1|Musa|2/2|2/5|3/1", 2),
            ("passages without forms", "2/8-9 1/1", "1|Musa|1/1|2/8", 2),
        ]
        for name, items, line, added in rows:
            with self.subTest(name):
                path = self.write(f"Kişiler\n\tMusa: {items}\n")
                report = {}
                index, _, _ = build_topic_index(path, VERSES, self.COUNTS, self.POINTERS, report)
                self.assertEqual(index, [line])
                self.assertEqual(report, {"Musa": added})

    def test_bad_passages_fail(self):
        rows = [
            ("no such sura", "musa 4/1", "4/1: the text has no sura 4"),
            ("sura nought", "musa 0/1", "0/1: the text has no sura 0"),
            ("past the sura's end", "musa 3/2-4", "3/2-4: sura 3 has verses 1 to 3"),
            ("verse nought", "musa 2/0-2", "2/0-2: sura 2 has verses 1 to 9"),
            ("range backwards", "musa 2/5-3", "2/5-3: the range ends before it begins"),
            ("only pointer lines", "musa 2/3-4",
             "2/3-4 names only pointer lines of ours; the paragraph stands at 2/2"),
            ("only one pointer line", "musa 2/9", "2/9 names only pointer lines of ours; the paragraph stands at 2/8"),
            ("open range", "musa 2/5-", "'2/5-' is not a verse or a range like 62/9 or 3/121-129"),
            ("two ranges in one", "musa 2/1-2-3", "'2/1-2-3' is not a verse or a range like 62/9 or 3/121-129"),
        ]
        for name, items, message in rows:
            with self.subTest(name):
                path = self.write(f"Kişiler\n\tMusa: {items}\n")
                with self.assertRaises(BuildError) as caught:
                    build_topic_index(path, VERSES, self.COUNTS, self.POINTERS)
                self.assertEqual(str(caught.exception), f"{path}:2: {message}")

    def test_bad_definitions_fail(self):
        rows = [
            ("key without verse", build_word_index, "Harun: harun\nİsa: =ırmaklar -ırmaklar\n",
             ":2: 'İsa' occurs in no verse"),
            ("key twice", build_word_index, "cennet\ncennet: cennet\n", ":2: key 'cennet' given twice"),
            ("key with a bar", build_word_index, "a|b: musa\n", ":1: 'a|b' holds '|'"),
            ("trailing blank", build_word_index, "cennet \n", ":1: blanks at the end of the line"),
            ("heading with forms", build_topic_index, "Kişiler: musa\n\tMusa: musa\n",
             ":1: 'Kişiler': a heading has forms"),
            ("leaf without forms", build_topic_index, "Kişiler\n\tMusa\n", ":2: 'Musa': a leaf has no forms"),
            ("topic without heading", build_topic_index, "Musa: musa\n", ":1: 'Musa': a topic needs a heading"),
            ("level jump", build_topic_index, "Kişiler\n\t\tMusa: musa\n", ":2: level 2 after level 0"),
            ("name twice", build_topic_index, "Musa\n\tMusa: musa\n", ":2: 'Musa' stands twice in the tree"),
            ("children out of order", build_topic_index, "Kişiler\n\tMusa: musa\n\tİbrahim: ibrahim\n",
             ":3: 'İbrahim' stands after 'Musa'; keep the children of a heading in Turkish alphabetical order"),
            ("headings out of order", build_topic_index,
             "Yerler\n\tIrmak: ırmak*\nKişiler\n\tMusa: musa\n",
             ":3: 'Kişiler' stands after 'Yerler'; keep the children of a heading in Turkish alphabetical order"),
        ]
        for name, build, text, message in rows:
            with self.subTest(name):
                path = self.write(text)
                with self.assertRaises(BuildError) as caught:
                    build(path, VERSES)
                self.assertEqual(str(caught.exception), path + message)

    def test_dictionary(self):
        path = self.write("# entries\nCennet: ahiret yurdu.\nÇile: sıkıntı.\nIrmak: nehir.\nİman: inanç.\n")
        entries, letters = build_dictionary(path)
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
                with self.assertRaises(BuildError) as caught:
                    build_dictionary(path)
                self.assertEqual(str(caught.exception), path + message)

    def test_verse_references(self):
        counts = [7, 286, 200]
        path = self.write("Adem: ilk insan (bkz. 2/31-37, 3/33).\nMusa: peygamber (bkz. 1/7).\n")
        self.assertEqual(len(build_dictionary(path, counts)[0]), 2)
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
                with self.assertRaises(BuildError) as caught:
                    build_dictionary(path, counts)
                self.assertEqual(str(caught.exception), path + message)


# 2/2 as the package writes it: U+0657 (open fathatan) in "hudan".
ARABIC_2_2 = "ذَٰلِكَ ٱلۡكِتَٰبُ لَا رَيۡبَۛ فِيهِۛ هُدٗى لِّلۡمُتَّقِينَ"


class Arabic(unittest.TestCase):
    def test_open_tanween_remapped_and_nothing_else(self):
        rows = [
            ("open fathatan", "هُدٗى", "هُدࣰى"),
            ("open dammatan", "غِشَٰوَةٞ", "غِشَٰوَةࣱ"),
            ("open kasratan", "بِقَلۡبٖ سَلِيمٖ", "بِقَلۡبࣲ سَلِيمࣲ"),
            ("ordinary tanween kept", "عَذَابًا أَلِيمًا", "عَذَابًا أَلِيمًا"),
            ("other marks kept", "ٱلرَّحۡمَٰنِ ۝", "ٱلرَّحۡمَٰنِ ۝"),
        ]
        for name, text, written in rows:
            with self.subTest(name):
                self.assertEqual(remap_open_tanween(text), written)

    def test_lines_utf8_with_cr_lf(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "1.txt")
            write_arabic(path, ["هُدࣰى", "لَا"])
            with open(path, "rb") as written:
                self.assertEqual(written.read(), "هُدࣰى\r\nلَا\r\n".encode("utf-8"))
            self.assertEqual(read_arabic(path), ["هُدࣰى", "لَا"])
            with open(path, "ab") as out:
                out.write("son".encode("utf-8"))
            with self.assertRaises(ValueError):
                read_arabic(path)


class Source(unittest.TestCase):
    """A package tarball made here, of the real layout, so no download is needed."""

    def tarball(self, suras):
        handle, path = tempfile.mkstemp(suffix=".tgz")
        os.close(handle)
        self.addCleanup(os.remove, path)
        data = json.dumps(suras).encode("utf-8")
        with tarfile.open(path, "w:gz") as tar:
            info = tarfile.TarInfo(TRANSLATION_MEMBER)
            info.size = len(data)
            tar.addfile(info, io.BytesIO(data))
        return path

    def suras(self, verse_text="Rahman ve Rahim olan Allah'ın adıyla"):
        counts = [6236 - 113] + [1] * 113
        return [{"id": n, "translation": f"Sure {n}", "total_verses": count,
                 "verses": [{"id": k, "translation": verse_text, "text": ARABIC_2_2}
                            for k in range(1, count + 1)]}
                for n, count in enumerate(counts, 1)]

    def arabic(self, n, k, text):
        suras = self.suras()
        if text is None:
            del suras[n - 1]["verses"][k - 1]["text"]
        else:
            suras[n - 1]["verses"][k - 1]["text"] = text
        return suras

    def test_arabic_folder_one_file_a_sura(self):
        suras = self.suras()
        suras[1]["verses"][0]["text"] = "غِشَٰوَةٞ"
        with tempfile.TemporaryDirectory() as folder:
            for name, text in (("kelimeler.txt", "Rahman\n"), ("konular.txt", "Sıfatlar\n\tRahman: rahman\n"),
                               ("sozluk.txt", "Rahman: esirgeyen.\n")):
                with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
                    out.write(text)
            out = os.path.join(folder, "cgi-bin")
            build_folder(self.tarball(suras), folder, out)
            self.assertEqual(read_lines(os.path.join(out, "indexler", "kelimebicimleri.txt")), ["Rahman|rahman"])
            self.assertEqual(read_lines(os.path.join(out, "indexler", "konubicimleri.txt")), ["Rahman|rahman"])
            arabic = os.path.join(out, "arapca")
            self.assertEqual(sorted(os.listdir(arabic)), sorted(f"{n}.txt" for n in range(1, 115)))
            first = read_arabic(os.path.join(arabic, "1.txt"))
            self.assertEqual(len(first), 6236 - 113)
            self.assertEqual(first[0], "ذَٰلِكَ ٱلۡكِتَٰبُ لَا رَيۡبَۛ فِيهِۛ هُدࣰى لِّلۡمُتَّقِينَ")
            self.assertEqual(read_arabic(os.path.join(arabic, "2.txt")), ["غِشَٰوَةࣱ"])

    def test_loads_names_and_verses(self):
        names, texts = load_translation(self.tarball(self.suras()))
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
            ("no Arabic", self.arabic(3, 1, None), "sura 3 verse 1: no Arabic text"),
            ("blank Arabic", self.arabic(3, 1, " "), "sura 3 verse 1: no Arabic text"),
            ("line break in the Arabic", self.arabic(2, 1, "هُدٗى\nلِّلۡمُتَّقِينَ"),
             "sura 2 verse 1: the Arabic text holds a line break"),
        ]
        for name, suras, message in rows:
            with self.subTest(name):
                with self.assertRaises(BuildError) as caught:
                    load_translation(self.tarball(suras))
                self.assertEqual(str(caught.exception), message)

    def test_pointer_words_may_not_stand_in_the_translation(self):
        suras = self.suras()
        suras[1]["verses"][0]["translation"] = "Bunun meali"
        with tempfile.TemporaryDirectory() as folder:
            with self.assertRaises(BuildError) as caught:
                build_folder(self.tarball(suras), folder, os.path.join(folder, "cgi-bin"))
        self.assertEqual(str(caught.exception),
                         "sura 1 verse 2: the pointer line's word 'meali' also stands in the translation")

    def test_unencodable_verse_fails_loudly(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "1.txt")
            with self.assertRaises(BuildError) as caught:
                write_lines(path, ["iyi", "ok \u2192 yön"], "sura 1")
            self.assertEqual(str(caught.exception), "sura 1 line 2: U+2192 ('→') has no Windows-1254 form")

    def test_lines_read_back(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "1.txt")
            write_lines(path, ["Şükür", "", "ırmak"], "sura 1")
            self.assertEqual(read_lines(path), ["Şükür", "", "ırmak"])
            with open(path, "ab") as out:
                out.write(b"son")
            # A last line without its CR LF is a cut file, not one line less.
            with self.assertRaises(ValueError):
                read_lines(path)

    def test_report_only_with_verbose(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, text in (("kelimeler.txt", "Rahman\n"), ("konular.txt", "Sıfatlar\n\tRahman: rahman\n"),
                               ("sozluk.txt", "Rahman: esirgeyen.\n")):
                with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
                    out.write(text)
            tarball = self.tarball(self.suras())
            rows = [
                ("silent without --verbose", [], None),
                ("report on stderr with --verbose", ["--verbose"],
                 ["build_data: 6236 verses, 6122 of them pointing to a shared paragraph, 1 keys, 1 topics, ",
                  "build_data: word index: 1 keys, ",
                  "build_data: topic index: 1 topics, 0 list a single verse, 0 at most two; "]),
            ]
            built = []
            for name, options, report in rows:
                with self.subTest(name):
                    out = os.path.join(folder, name, "cgi-bin")
                    stdout, stderr = io.StringIO(), io.StringIO()
                    with contextlib.redirect_stdout(stdout), contextlib.redirect_stderr(stderr):
                        code = build_data.main([tarball, out, "--definitions", folder, *options])
                    self.assertEqual(code, 0, stderr.getvalue())
                    self.assertEqual(stdout.getvalue(), "")
                    lines = stderr.getvalue().splitlines()
                    if report is None:
                        self.assertEqual(lines, [])
                    else:
                        self.assertEqual(len(lines), len(report), lines)
                        for line, start in zip(lines, report):
                            self.assertTrue(line.startswith(start), line)
                        self.assertIn("most frequent content words have a key", lines[1])
                    built.append({path.relative_to(out): path.read_bytes()
                                  for path in pathlib.Path(out).rglob("*") if path.is_file()})
            # The report changes nothing in the folder.
            # 114 suras, 9 index files of indexler/ and 114 Arabic files.
            self.assertEqual(len(built[0]), 114 + 9 + 114)
            self.assertEqual(built[0], built[1])

    def test_lines_end_in_cr_lf(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "1.txt")
            write_lines(path, ["Şükür", "ırmak"], "sura 1")
            with open(path, "rb") as written:
                self.assertEqual(written.read(), b"\xde\xfck\xfcr\r\n\xfdrmak\r\n")


class Installation(unittest.TestCase):
    def test_every_module_is_installed(self):
        # velmira-data runs the installed builder: a module the install rules
        # leave out breaks the build for every user, and only there.
        with open(os.path.join(DATASET, "CMakeLists.txt"), encoding="utf-8") as rules:
            installed = set(re.findall(r"\bvelmira_dataset/(\w+\.py)\b", rules.read()))
        present = {name for name in os.listdir(os.path.join(DATASET, "velmira_dataset")) if name.endswith(".py")}
        self.assertEqual(installed, present)


if __name__ == "__main__":
    unittest.main()
