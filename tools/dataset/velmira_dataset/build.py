# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole data folder: sureler/1.txt .. 114.txt, indexler/{sureisimleri.txt,
kelimeindex.txt, kelimebicimleri.txt, Tre1, konuindex.txt, konubicimleri.txt, Tre2, Sozluk.txt, Tre3} and
the Arabic
arapca/1.txt .. 114.txt, built from the package tarball and the definition files into a folder that must not exist yet."""

import os

from . import BuildError
from .arabic import FOLDER as ARABIC_FOLDER
from .arabic import read_arabic, remap_open_tanween, write_arabic
from .datafolder import read_lines, write_lines
from .dictionary import build_dictionary
from .forms import Vocabulary
from .indices import (TOPIC_FORMS_FILE, WORD_FORMS_FILE, build_topic_index, build_word_index, report,
                      word_forms_lines)
from .turkish import sort_key
from .paragraphs import place_paragraphs, tokenize
from .source import load_source
from .turkish import turkish_upper, words


def build(tarball, definitions, out):
    """Writes the folder out; gives the lines of the developer's report."""
    names, texts, arabic = load_source(tarball)
    placed, pointers = place_paragraphs(texts)
    vocabulary = Vocabulary(tokenize(placed, pointers))
    # No key or topic can list a pointer line, nor the quick search find one
    # by a whole word of the translation: its words are not the translation's.
    for n, k in sorted(pointers):
        for word in words(placed[n - 1][k - 1]):
            if word in vocabulary.verses_of:
                raise BuildError(f"sura {n} verse {k}: the pointer line's word {word!r} "
                                 "also stands in the translation")
    key_words = {}
    word_index, word_outline, keys = build_word_index(
        os.path.join(definitions, "kelimeler.txt"), vocabulary, key_words)
    passage_report = {}
    topic_words = {}
    topic_index, topic_outline, topics = build_topic_index(
        os.path.join(definitions, "konular.txt"), vocabulary,
        [len(lines) for lines in texts], pointers, passage_report, topic_words)
    entries, letters = build_dictionary(os.path.join(definitions, "sozluk.txt"),
                                        [len(lines) for lines in texts])

    os.makedirs(os.path.join(out, "sureler"))
    os.makedirs(os.path.join(out, "indexler"))
    os.makedirs(os.path.join(out, ARABIC_FOLDER))
    for n, lines in enumerate(placed, 1):
        path = os.path.join(out, "sureler", f"{n}.txt")
        write_lines(path, lines, f"sura {n}")
        # Read it back as the reader will: the same verses, line k = verse k.
        try:
            back = read_lines(path)
        except ValueError:
            back = None
        if back != lines:
            raise BuildError(f"sura {n}: the written file does not read back as its verses")
    for n, verses in enumerate(arabic, 1):
        lines = [remap_open_tanween(text) for text in verses]
        path = os.path.join(out, ARABIC_FOLDER, f"{n}.txt")
        write_arabic(path, lines)
        if read_arabic(path) != lines:
            raise BuildError(f"sura {n}: the written Arabic file does not read back as its verses")
    index_dir = os.path.join(out, "indexler")
    files = {
        "sureisimleri.txt": [turkish_upper(name) for name in names],
        "kelimeindex.txt": word_index,
        WORD_FORMS_FILE: word_forms_lines(sorted(keys, key=sort_key), key_words),
        "Tre1": word_outline,
        "konuindex.txt": topic_index,
        TOPIC_FORMS_FILE: word_forms_lines(list(topics), topic_words),
        "Tre2": topic_outline,
        "Sozluk.txt": entries,
        "Tre3": letters,
    }
    for name, lines in files.items():
        write_lines(os.path.join(index_dir, name), lines, name)
    return report(texts, pointers, vocabulary, key_words, keys, topics, entries, letters, passage_report)
