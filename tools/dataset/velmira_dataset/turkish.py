# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turkish text as the reader files, sorts and shows it, and the Windows-1254
form every line of the data folder takes."""

import re

from . import BuildError

ENCODING = "cp1254"

# The Turkish alphabet; a circumflexed vowel sorts with its plain letter.
ALPHABET = "abcçdefgğhıijklmnoöprsştuüvyz"
CAPITALS = "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"
PLAIN = {"â": "a", "î": "i", "û": "u"}

WORD = re.compile(r"[^\W\d_]+")


def turkish_lower(text):
    return text.replace("I", "ı").replace("İ", "i").lower()


def turkish_upper(text):
    # Python's upper() would turn i into I; Turkish keeps the dot.
    return text.replace("i", "İ").replace("ı", "I").upper()


def words(text):
    """The lower-cased words of a text in order. An apostrophe ends a word, so
    "Musa'ya" gives "musa" and "ya"."""
    return WORD.findall(turkish_lower(text))


def sort_key(text):
    """Turkish alphabetical order; other characters after the letters."""
    key = []
    for ch in turkish_lower(text):
        ch = PLAIN.get(ch, ch)
        pos = ALPHABET.find(ch)
        key.append((0, pos) if pos >= 0 else (1, ord(ch)))
    return key


def first_capital(text):
    """The letter under which a key or entry is filed, as a capital."""
    ch = PLAIN.get(turkish_lower(text[:1]), turkish_lower(text[:1]))
    pos = ALPHABET.find(ch)
    return CAPITALS[pos] if pos >= 0 else None


def encode(text, where):
    try:
        return text.encode(ENCODING)
    except UnicodeEncodeError as err:
        bad = text[err.start]
        raise BuildError(f"{where}: U+{ord(bad):04X} ({bad!r}) has no Windows-1254 form")


def check_field_text(text, where):
    """Keys, topics and index lines may hold no bar, no line break and no edge blanks."""
    if text != text.strip() or not text:
        raise BuildError(f"{where}: {text!r} is empty or has blanks at an end")
    for bad in "|\r\n\t":
        if bad in text:
            raise BuildError(f"{where}: {text!r} holds {bad!r}")
