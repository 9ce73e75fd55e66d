#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the Turkish data folder cgi-bin from the quran-json package.

Input: the package tarball (read in place, never unpacked), and our own three
definition files beside this script: the word keys (kelimeler.txt), the topic
tree (konular.txt) and the dictionary (sozluk.txt), all UTF-8.

Output, under OUT (which must not exist yet): sureler/1.txt .. 114.txt and
indexler/{sureisimleri.txt, kelimeindex.txt, Tre1, konuindex.txt, Tre2,
Sozluk.txt, Tre3}, in Windows-1254 with CR LF line ends.

Where the source gives a run of verses one shared paragraph, the paragraph is
written once, on the run's first verse; every other verse of the run gets a
line of our own that says where its meaning stands.

Every defect in the inputs stops the build with a message naming the place;
nothing is guessed or silently dropped. Standard library only.
"""

import argparse
import bisect
import json
import os
import re
import sys
import tarfile

ENCODING = "cp1254"
EOL = "\r\n"
SURA_COUNT = 114
VERSE_TOTAL = 6236
# The reader compares keys only within the first 2,001 lines of an index.
MAX_INDEX_LINES = 2000
TRANSLATION_MEMBER = "package/dist/quran_tr.json"

# The Turkish alphabet; a circumflexed vowel sorts with its plain letter.
ALPHABET = "abcçdefgğhıijklmnoöprsştuüvyz"
CAPITALS = "ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"
PLAIN = {"â": "a", "î": "i", "û": "u"}


class BuildError(Exception):
    pass


def turkish_lower(text):
    return text.replace("I", "ı").replace("İ", "i").lower()


def turkish_upper(text):
    # Python's upper() would turn i into I; Turkish keeps the dot.
    return text.replace("i", "İ").replace("ı", "I").upper()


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


def write_lines(path, lines, where):
    data = b"".join(encode(line, f"{where} line {n}") + EOL.encode("ascii")
                    for n, line in enumerate(lines, 1))
    with open(path, "wb") as out:
        out.write(data)


def check_field_text(text, where):
    """Keys, topics and index lines may hold no bar, no line break and no edge blanks."""
    if text != text.strip() or not text:
        raise BuildError(f"{where}: {text!r} is empty or has blanks at an end")
    for bad in "|\r\n\t":
        if bad in text:
            raise BuildError(f"{where}: {text!r} holds {bad!r}")


# ---------------------------------------------------------------- the source

def load_translation(tarball):
    with tarfile.open(tarball, "r:gz") as tar:
        try:
            member = tar.getmember(TRANSLATION_MEMBER)
        except KeyError:
            raise BuildError(f"{tarball}: no {TRANSLATION_MEMBER}")
        raw = tar.extractfile(member).read()
    suras = json.loads(raw.decode("utf-8"))
    if not isinstance(suras, list) or len(suras) != SURA_COUNT:
        raise BuildError(f"{TRANSLATION_MEMBER}: expected a list of {SURA_COUNT} suras")
    names, texts = [], []
    for n, sura in enumerate(suras, 1):
        if sura.get("id") != n:
            raise BuildError(f"sura {n}: id is {sura.get('id')!r}")
        verses = sura.get("verses")
        if not isinstance(verses, list) or len(verses) != sura.get("total_verses"):
            raise BuildError(f"sura {n}: verse list does not match total_verses")
        lines = []
        for k, verse in enumerate(verses, 1):
            text = verse.get("translation")
            if verse.get("id") != k or not isinstance(text, str):
                raise BuildError(f"sura {n} verse {k}: bad id or translation")
            # A break inside a verse would shift every later verse by a line.
            if "\r" in text or "\n" in text:
                raise BuildError(f"sura {n} verse {k}: holds a line break")
            lines.append(text)
        name = sura.get("translation")
        if not isinstance(name, str):
            raise BuildError(f"sura {n}: no Turkish name")
        check_field_text(name, f"sura {n} name")
        names.append(name)
        texts.append(lines)
    total = sum(len(lines) for lines in texts)
    if total != VERSE_TOTAL:
        raise BuildError(f"{total} verses, expected {VERSE_TOTAL}")
    return names, texts


# ---------------------------------------------------------------- paragraphs

def shared_paragraphs(lines):
    """(first, last), numbered from 1, of every run of two or more verses in a
    row that the source gives one and the same paragraph."""
    runs, k = [], 0
    while k < len(lines):
        last = k
        while last + 1 < len(lines) and lines[last + 1] == lines[k]:
            last += 1
        if last > k:
            runs.append((k + 1, last + 1))
        k = last + 1
    return runs


def pointer_line(first, last):
    """Our own line for a verse whose meaning the source gives together with
    its neighbours; in parentheses and unlike any line of the translation."""
    return f"(Meal notu: {first}-{last}. ayetlerin meali {first}. ayettedir.)"


def place_paragraphs(texts):
    """The lines to write for each sura, each paragraph once on the first verse
    of its run, and the (sura, verse) places whose line is our own pointer."""
    placed, pointers = [], set()
    for n, lines in enumerate(texts, 1):
        out = list(lines)
        for first, last in shared_paragraphs(lines):
            for k in range(first + 1, last + 1):
                out[k - 1] = pointer_line(first, last)
                pointers.add((n, k))
        placed.append(out)
    return placed, pointers


WORD = re.compile(r"[^\W\d_]+")


def tokenize(texts, skip=frozenset()):
    """Per verse (sura, verse): its lower-cased words in order. An apostrophe
    ends a word, so "Musa'ya" gives "musa" and "ya". The places in skip (our
    pointer lines) hold no words of the translation and are left out."""
    return {(n, k): WORD.findall(turkish_lower(text))
            for n, lines in enumerate(texts, 1)
            for k, text in enumerate(lines, 1) if (n, k) not in skip}


# ---------------------------------------------------------------- forms

class Vocabulary:
    """Every word of the text with the verses it occurs in, for quick lookups."""

    def __init__(self, words_of):
        self.words_of = words_of
        self.verses_of = {}
        for ref, words in words_of.items():
            for word in words:
                self.verses_of.setdefault(word, set()).add(ref)
        self.sorted = sorted(self.verses_of)

    def words(self, stem, prefix):
        if not prefix:
            return [stem] if stem in self.verses_of else []
        first = bisect.bisect_left(self.sorted, stem)
        last = bisect.bisect_left(self.sorted, stem + "\U0010FFFF")
        return self.sorted[first:last]


class Forms:
    """What a key or topic matches: words, or runs of words joined by "_"; a
    trailing "*" means any ending; a form written with a leading "-" takes
    its words away (a single word only)."""

    def __init__(self, spec, where):
        self.where = where
        self.take, self.leave = [], []
        for form in spec:
            target = self.take
            if form.startswith("-"):
                target, form = self.leave, form[1:]
            parts = form.split("_")
            if not all(WORD.fullmatch(p.rstrip("*")) for p in parts) or (
                    target is self.leave and len(parts) > 1):
                raise BuildError(f"{where}: bad form {form!r}")
            target.append([(turkish_lower(p.rstrip("*")), p.endswith("*")) for p in parts])
        if not self.take:
            raise BuildError(f"{where}: no form")

    def verses(self, vocabulary):
        left_out = {w for form in self.leave for w in vocabulary.words(*form[0])}
        found = set()
        for form in self.take:
            heads = [w for w in vocabulary.words(*form[0]) if w not in left_out]
            if not heads:
                # A form that names no word of the text is a typing error.
                raise BuildError(f"{self.where}: form {form[0][0]!r} matches no word")
            if len(form) == 1:
                for word in heads:
                    found |= vocabulary.verses_of[word]
                continue
            heads = set(heads)
            rest = form[1:]
            candidates = set().union(*(vocabulary.verses_of[w] for w in heads))
            for ref in candidates:
                words = vocabulary.words_of[ref]
                for i, word in enumerate(words):
                    if word in heads and i + len(rest) < len(words) and all(
                            (words[i + 1 + j].startswith(stem) if prefix else words[i + 1 + j] == stem)
                            for j, (stem, prefix) in enumerate(rest)):
                        found.add(ref)
                        break
        return found


def references(verses):
    """ "n/k" fields in sura and verse order, runs of consecutive verses as "n/a-b"."""
    fields = []
    for n, k in sorted(verses):
        if fields and fields[-1][0] == n and fields[-1][2] == k - 1:
            fields[-1][2] = k
        else:
            fields.append([n, k, k])
    return [f"{n}/{a}" if a == b else f"{n}/{a}-{b}" for n, a, b in fields]


def definition_lines(path):
    """(line number, raw line) of a definition file, comments and empty lines left out."""
    with open(path, encoding="utf-8") as src:
        for number, line in enumerate(src, 1):
            line = line.rstrip("\n")
            if line.endswith("\r"):
                raise BuildError(f"{path}:{number}: CR LF line end; use LF")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line != line.rstrip():
                raise BuildError(f"{path}:{number}: blanks at the end of the line")
            yield number, line


def split_definition(line, where):
    """ "key: form form" gives (key, [forms]); "key" alone gives (key, None)."""
    key, colon, rest = line.partition(":")
    key = key.strip()
    check_field_text(key, where)
    return key, (rest.split() if colon else None)


# ---------------------------------------------------------------- word index

def build_word_index(path, vocabulary):
    keys = {}
    for number, line in definition_lines(path):
        where = f"{path}:{number}"
        if line[0] in " \t":
            raise BuildError(f"{where}: indented line")
        key, spec = split_definition(line, where)
        if key in keys:
            raise BuildError(f"{where}: key {key!r} given twice")
        if first_capital(key) is None:
            raise BuildError(f"{where}: {key!r} does not begin with a Turkish letter")
        # A bare key matches every word that begins with it.
        forms = Forms(spec if spec else [key.replace(" ", "_") + "*"], where)
        verses = forms.verses(vocabulary)
        if not verses:
            raise BuildError(f"{where}: {key!r} occurs in no verse")
        keys[key] = references(verses)
    if len(keys) > MAX_INDEX_LINES:
        raise BuildError(f"{path}: {len(keys)} keys, at most {MAX_INDEX_LINES} can be found")
    ordered = sorted(keys, key=sort_key)
    index = [key + "|" + "|".join(keys[key]) for key in ordered]
    outline = []
    for letter in CAPITALS:
        filed = [key for key in ordered if first_capital(key) == letter]
        if filed:
            outline.append(letter)
            outline.extend("\t" + key for key in filed)
    return index, outline, keys


# ---------------------------------------------------------------- topic index

def build_topic_index(path, vocabulary):
    """The topic file is an outline indented by tabs: headings without forms,
    topics (the leaves) with "name: forms"."""
    nodes = []  # (level, text, forms or None, where)
    for number, line in definition_lines(path):
        where = f"{path}:{number}"
        stripped = line.lstrip("\t")
        if stripped.startswith(" "):
            raise BuildError(f"{where}: indent with tabs only")
        level = len(line) - len(stripped)
        name, spec = split_definition(stripped, where)
        if spec is not None and not spec:
            raise BuildError(f"{where}: topic {name!r} without forms")
        previous = nodes[-1][0] if nodes else -1
        if level > previous + 1 or level > 2:
            raise BuildError(f"{where}: level {level} after level {previous}")
        nodes.append((level, name, spec, where))
    index, outline, topics, seen = [], [], {}, set()
    # The tree reads as an index: the children of each heading in Turkish order.
    previous_at = {}
    for level, name, _, where in nodes:
        before = previous_at.get(level)
        if before is not None and sort_key(name) < sort_key(before):
            raise BuildError(f"{where}: {name!r} stands after {before!r}; "
                             "keep the children of a heading in Turkish alphabetical order")
        previous_at = {lv: text for lv, text in previous_at.items() if lv < level}
        previous_at[level] = name
    for i, (level, name, spec, where) in enumerate(nodes):
        has_children = i + 1 < len(nodes) and nodes[i + 1][0] > level
        if name in seen:
            raise BuildError(f"{where}: {name!r} stands twice in the tree")
        seen.add(name)
        if has_children == (spec is not None):
            what = "a heading has forms" if has_children else "a leaf has no forms"
            raise BuildError(f"{where}: {name!r}: {what}")
        if level == 0 and not has_children:
            raise BuildError(f"{where}: {name!r}: a topic needs a heading")
        outline.append("\t" * level + name)
        if spec is not None:
            verses = Forms(spec, where).verses(vocabulary)
            if not verses:
                raise BuildError(f"{where}: topic {name!r} occurs in no verse")
            topics[name] = references(verses)
            index.append(f"{len(topics)}|{name}|" + "|".join(topics[name]))
    if len(index) > MAX_INDEX_LINES:
        raise BuildError(f"{path}: {len(index)} topics, at most {MAX_INDEX_LINES} can be found")
    return index, outline, topics


# ---------------------------------------------------------------- dictionary

SEE_ALSO = re.compile(r"\(bkz\. ([^)]*)\)")
VERSE_FIELD = re.compile(r"(\d+)/(\d+)(?:-(\d+))?")


def check_see_also(text, verse_counts, where):
    """ "(bkz. 2/102, 7/11-25)" in an entry must name verses that exist."""
    for match in SEE_ALSO.finditer(text):
        for field in match.group(1).split(", "):
            parts = VERSE_FIELD.fullmatch(field)
            if not parts:
                raise BuildError(f"{where}: {field!r} is not a verse reference like 2/102 or 7/11-25")
            sura, first = int(parts[1]), int(parts[2])
            last = int(parts[3] or first)
            if not 1 <= sura <= len(verse_counts) or not 1 <= first <= last <= verse_counts[sura - 1]:
                raise BuildError(f"{where}: {field} names no verse of the text")


def build_dictionary(path, verse_counts=None):
    """Entries "Term: explanation", kept in file order; Tre3 lists their letters.
    With the verse count of each sura, the references an entry gives are checked."""
    entries, letters = [], set()
    for number, line in definition_lines(path):
        where = f"{path}:{number}"
        term, colon, text = line.partition(":")
        if not colon or not term.strip() or not text.strip() or line[0] == " ":
            raise BuildError(f"{where}: expected 'Term: explanation'")
        letter = line[0]
        # The reader files an entry by its first byte: it must be one of the capitals.
        if letter not in CAPITALS:
            raise BuildError(f"{where}: {term!r} does not begin with a capital Turkish letter")
        encode(line, where)
        if verse_counts is not None:
            check_see_also(text, verse_counts, where)
        entries.append(line)
        letters.add(letter)
    ordered = sorted(entries, key=lambda line: sort_key(line.partition(":")[0]))
    if ordered != entries:
        first = next(a for a, b in zip(entries, ordered) if a != b)
        raise BuildError(f"{path}: not in Turkish alphabetical order near {first.split(':')[0]!r}")
    return entries, [letter for letter in CAPITALS if letter in letters]


# ---------------------------------------------------------------- main

def build(tarball, definitions, out):
    names, texts = load_translation(tarball)
    placed, pointers = place_paragraphs(texts)
    vocabulary = Vocabulary(tokenize(placed, pointers))
    # No key or topic can list a pointer line, nor the quick search find one
    # by a whole word of the translation: its words are not the translation's.
    for n, k in sorted(pointers):
        for word in WORD.findall(turkish_lower(placed[n - 1][k - 1])):
            if word in vocabulary.verses_of:
                raise BuildError(f"sura {n} verse {k}: the pointer line's word {word!r} "
                                 "also stands in the translation")
    word_index, word_outline, keys = build_word_index(
        os.path.join(definitions, "kelimeler.txt"), vocabulary)
    topic_index, topic_outline, topics = build_topic_index(
        os.path.join(definitions, "konular.txt"), vocabulary)
    entries, letters = build_dictionary(os.path.join(definitions, "sozluk.txt"),
                                        [len(lines) for lines in texts])

    os.makedirs(os.path.join(out, "sureler"))
    os.makedirs(os.path.join(out, "indexler"))
    for n, lines in enumerate(placed, 1):
        path = os.path.join(out, "sureler", f"{n}.txt")
        write_lines(path, lines, f"sura {n}")
        # Read it back as the reader will: the same verses, line k = verse k.
        with open(path, "rb") as written:
            back = written.read().decode(ENCODING).split(EOL)
        if back[-1] != "" or back[:-1] != lines:
            raise BuildError(f"sura {n}: the written file does not read back as its verses")
    index_dir = os.path.join(out, "indexler")
    files = {
        "sureisimleri.txt": [turkish_upper(name) for name in names],
        "kelimeindex.txt": word_index,
        "Tre1": word_outline,
        "konuindex.txt": topic_index,
        "Tre2": topic_outline,
        "Sozluk.txt": entries,
        "Tre3": letters,
    }
    for name, lines in files.items():
        write_lines(os.path.join(index_dir, name), lines, name)

    def verse_count(fields):
        return sum(int(b) - int(a) + 1 for a, _, b in
                   (field.split("/")[1].partition("-") if "-" in field
                    else (field.split("/")[1],) * 3 for field in fields))

    largest = max(list(keys.items()) + list(topics.items()),
                  key=lambda item: verse_count(item[1]))
    return (f"{sum(map(len, texts))} verses, {len(pointers)} of them pointing to a shared "
            f"paragraph, {len(keys)} keys, {len(topics)} topics, "
            f"{len(entries)} dictionary entries in {len(letters)} letters; "
            f"largest reference list: {largest[0]} ({verse_count(largest[1])} verses "
            f"in {len(largest[1])} fields)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tarball", help="quran-json package tarball")
    parser.add_argument("out", help="the cgi-bin folder to create (must not exist)")
    parser.add_argument("--definitions", default=os.path.dirname(os.path.abspath(__file__)),
                        help="folder of kelimeler.txt, konular.txt and sozluk.txt")
    args = parser.parse_args()
    if os.path.exists(args.out):
        print(f"build_data: {args.out} already exists", file=sys.stderr)
        return 1
    try:
        print("build_data: " + build(args.tarball, args.definitions, args.out))
    except (BuildError, OSError, ValueError, tarfile.TarError) as err:
        print(f"build_data: {err}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
