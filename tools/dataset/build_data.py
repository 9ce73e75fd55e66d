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
nothing is guessed or silently dropped. Needs the Snowball stemmer (Debian's
python3-snowballstemmer) besides the standard library.
"""

import argparse
import bisect
import json
import os
import re
import sys
import tarfile

try:
    import snowballstemmer
except ImportError:  # reported when a build starts, so that --help still works
    snowballstemmer = None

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

VOWELS = "aeıioöuüâîû"
# Softening before a vowel ending: kitap/kitabı, gerçek/gerçeği, ağaç/ağacı,
# renk/rengi, kanat/kanadı.
SOFTENED = {"p": "b", "ç": "c", "t": "d", "k": "ğ"}


def _alternatives(*groups):
    return "(?:" + "|".join(sorted({a for group in groups for a in group.split()},
                                   key=len, reverse=True)) + ")"


# Noun endings in their usual order (plural, possessive, case, -ki, copula),
# with every vowel of the harmony; the order alone keeps them honest.
_PLURAL = _alternatives("lar ler")
_POSSESSIVE = _alternatives("m ım im um üm n ın in un ün ı i u ü sı si su sü",
                            "mız miz muz müz ımız imiz umuz ümüz nız niz nuz nüz ınız iniz unuz ünüz",
                            "ları leri")
_CASE = _alternatives("ı i u ü yı yi yu yü a e ya ye da de ta te dan den tan ten",
                      "ın in un ün nın nin nun nün la le yla yle ca ce ça çe")
# After a possessive the case takes an n: kitabını, evinde, yoluna.
_CASE_AFTER_POSSESSIVE = _alternatives("nı ni nu nü na ne nda nde ndan nden nca nce",
                                       "la le yla yle ın in un ün")
_COPULA = _alternatives("dır dir dur dür tır tir tur tür dı di du dü tı ti tu tü",
                        "ydı ydi ydu ydü mış miş muş müş ymış ymiş ymuş ymüş sa se ysa yse",
                        "ken yken sın sin sun sün sınız siniz sunuz sünüz",
                        "ım im um üm yım yim yum yüm ız iz uz üz yız yiz yuz yüz",
                        "lar ler dırlar dirler durlar dürler")
_NOUN = (rf"(?:{_PLURAL})?(?:{_POSSESSIVE}(?:{_CASE_AFTER_POSSESSIVE}|{_CASE})?|{_CASE})?"
         rf"(?:(?:ki|kü)(?:{_CASE_AFTER_POSSESSIVE}|{_CASE})?)?")
# A lemma of four letters or more also stands in its derived nouns and
# adjectives: düşmanlık, kervancı, hikmetli, günahkar, oğulcuk (but not in
# -sız, which says the opposite).
_DERIVATION = _alternatives("lık lik luk lük lığ liğ luğ lüğ cı ci cu cü çı çi çu çü",
                            "cık cik cuk cük cığ ciğ cuğ cüğ lı li lu lü kar")
NOUN_ENDING = re.compile(rf"(?:{_DERIVATION})?{_NOUN}(?:{_COPULA}){{0,2}}")
DROPPED_VOWEL_ENDING = re.compile(_NOUN)
# A lemma of two or three letters takes only -dır after its case: with more,
# other words creep in (su, susun; ay, aydın).
SHORT_NOUN_ENDING = re.compile(rf"{_NOUN}(?:dır|dir|dur|dür|tır|tir|tur|tür)?")

# Verb endings: voice (passive, causative), negation, then a tense, mood or
# participle, after which any ending may follow (person, case, copula).
_VOICE = _alternatives("ıl il ul ül l ın in un ün n dır dir dur dür tır tir tur tür t")
_NEGATION = _alternatives("ma me mı mi")
_CORE = _alternatives(
    "ıyor iyor uyor üyor yor acak ecek acağ eceğ yacak yecek yacağ yeceğ",
    "mış miş muş müş dı di du dü tı ti tu tü ar er ır ir ur ür r maz mez z",
    "sa se malı meli ıp ip up üp yıp yip yup yüp arak erek yarak yerek",
    "ınca ince unca ünce yınca yince yunca yünce an en yan yen",
    "dık dik duk dük tık tik tuk tük dığ diğ duğ düğ tığ tiğ tuğ tüğ",
    "mak mek ma me mağ meğ ış iş uş üş yış yiş yuş yüş madan meden",
    "alı eli yalı yeli ken yken ası esi yası yesi abil ebil yabil yebil",
    "ın in un ün yın yin yun yün ınız iniz unuz ünüz yınız yiniz yunuz yünüz",
    "sın sin sun sün sınlar sinler sunlar sünler a e ya ye dıkça dikçe dukça dükçe",
    "ıcı ici ucu ücü yıcı yici yucu yücü",
    # a sudden deed, the stem joined to ver- (yakalayıverdi, çöküverdiler, koyuver)
    "ıver iver uver üver yıver yiver yuver yüver")
# Before -yor the negation takes the stem's rounded vowel too (görmüyor,
# düşünmüyorlar), which it takes before nothing else.
_VERB = (rf"(?:{_VOICE}){{0,2}}(?:(?:{_NEGATION})?(?:{_CORE})|(?:mu|mü)yor)"
         rf"[^\W\d_]*")
VERB_ENDING = re.compile(rf"{_VERB}|(?:{_NEGATION})")
# A noun of four letters or more also stands in the verbs made from it with
# -la-, -lan-, -laş- (destekleyen, tozlanmış, zenginleştirecek, mühürlediği).
DENOMINAL_ENDING = re.compile(rf"(?:la|le)(?:n|ş)?(?:{_VERB})?")


class Vocabulary:
    """Every word of the text with the verses it occurs in, for quick lookups,
    and the Snowball stems of the words asked about."""

    def __init__(self, words_of):
        self.words_of = words_of
        self.verses_of = {}
        for ref, words in words_of.items():
            for word in words:
                self.verses_of.setdefault(word, set()).add(ref)
        self.sorted = sorted(self.verses_of)
        self._stems = {}
        self._stemmer = None

    def words(self, stem, prefix):
        if not prefix:
            return [stem] if stem in self.verses_of else []
        first = bisect.bisect_left(self.sorted, stem)
        last = bisect.bisect_left(self.sorted, stem + "\U0010FFFF")
        return self.sorted[first:last]

    def stem(self, word):
        if word not in self._stems:
            if self._stemmer is None:
                if snowballstemmer is None:
                    raise BuildError("the Snowball stemmer is missing "
                                     "(Debian package python3-snowballstemmer)")
                self._stemmer = snowballstemmer.stemmer("turkish")
            self._stems[word] = self._stemmer.stemWord(word)
        return self._stems[word]

    def lemma_words(self, lemma):
        """The words of a noun, adjective or name: the lemma itself, what the
        stemmer takes back to it, and the lemma softened (kitabı) or without
        its last vowel (şehri, ağzı) before a vowel, with the usual endings.
        A base's flag says whether it stands only before a vowel: False for
        the lemma, True when softened, None when without its vowel."""
        if len(lemma) < 2:
            return set(self.words(lemma, False))
        bases = [(lemma, False)]
        if len(lemma) > 2 and lemma[-1] in SOFTENED:
            # The translation's older spelling keeps b, c and d before a
            # consonant too (kitablar, sevablarını); ğ stands only before a vowel.
            bases.append((lemma[:-1] + SOFTENED[lemma[-1]], lemma[-1] == "k"))
            if lemma.endswith("nk"):
                bases.append((lemma[:-1] + "g", True))
        vowels = [i for i, ch in enumerate(lemma) if ch in VOWELS]
        if (len(vowels) >= 2 and vowels[-1] == len(lemma) - 2 and lemma[-2] in "ıiuü"
                and lemma[-3] not in VOWELS):
            bases.append((lemma[:-2] + lemma[-1], None))
        # A word either softens or keeps its consonant (kitabı, but kenti):
        # when the text has the lemma whole before a vowel, the softened base
        # is another word's (kendi is not kent's).
        if any(w[len(lemma)] in VOWELS for w in self.words(lemma, True) if len(w) > len(lemma)):
            bases = [base for n, base in enumerate(bases) if n == 0 or base[1] is None]
        stems = {lemma, self.stem(lemma)} | {base for base, _ in bases}
        found = set()
        for base, before_vowel in bases:
            for word in self.words(base, True):
                ending = word[len(base):]
                if before_vowel is not False and (not ending or ending[0] not in VOWELS):
                    continue
                # The stemmer's word for a short lemma is too often another
                # word's; and a dropped vowel is seen before a possessive or a
                # case only (şehrine, ömrünün), never before a copula (üzmesin
                # is no form of üzüm).
                grammar = NOUN_ENDING if len(lemma) > 3 else SHORT_NOUN_ENDING
                if before_vowel is None:
                    grammar = DROPPED_VOWEL_ENDING
                verb = len(lemma) > 3 and not before_vowel and DENOMINAL_ENDING.fullmatch(ending)
                if (grammar.fullmatch(ending) and self._joins(base, ending)) or verb or (
                        not before_vowel and len(lemma) > 3 and self.stem(word) in stems):
                    found.add(word)
        return found

    @staticmethod
    def _joins(base, ending):
        """After a vowel an ending begins with a consonant (dünyaya, suyu);
        after a consonant it takes no buffer y or n, no -sı and no lone m or n
        (ayı, not ayn)."""
        if not ending:
            return True
        if base[-1] in VOWELS:
            return ending[0] not in VOWELS
        if ending[0] in "yn" or ending in ("m", "n"):
            return False
        return not (ending[:2] in ("sı", "si", "su", "sü") and ending[:3] not in ("sın", "sin", "sun", "sün"))

    def verb_words(self, stem):
        """The words of a verb given by its stem (sakın-, et-): the stem alone
        and the stem with verb endings; a last t softens before a vowel
        (ediyor), a last vowel narrows before -yor (bekliyor)."""
        bases = [stem]
        if len(stem) > 1 and stem[-1] == "t":
            bases.append(stem[:-1] + "d")
        narrowed = []
        if stem[-1] in VOWELS:
            narrowed = [stem[:-1] + v for v in "ıiuü"]
        found = set(self.words(stem, False))
        for base in bases:
            for word in self.words(base, True):
                ending = word[len(base):]
                if base != stem and (not ending or ending[0] not in VOWELS):
                    continue
                if ending and VERB_ENDING.fullmatch(ending):
                    found.add(word)
        for base in narrowed:
            found.update(w for w in self.words(base + "yor", True))
        return found


class Forms:
    """What a key or topic matches, written as kelimeler.txt's header says:
    items of one or more parts joined by "_"; a part is a lemma, "=word",
    "stem-" (a verb) or "prefix*"; an item written with a leading "-" is an
    exclusion: one exact word, one verb, or a phrase of parts without
    prefixes."""

    PART = re.compile(r"(=?)([^\W\d_]+)([-*]?)")

    def __init__(self, spec, where):
        self.where = where
        self.take, self.leave = [], []
        for item in spec:
            target, text = self.take, item
            if item.startswith("-"):
                target, text = self.leave, item[1:]
            parts = []
            for part in text.split("_"):
                match = self.PART.fullmatch(part)
                if not match or (match.group(1) and match.group(3)):
                    raise BuildError(f"{where}: bad form {item!r}")
                exact, word, kind = match.groups()
                if target is self.leave and kind == "*":
                    raise BuildError(f"{where}: an exclusion names exact words or phrases, "
                                     f"not {item!r}")
                kind = "=" if exact else (kind or "lemma")
                if target is self.leave and "_" not in text and kind != "-":
                    kind = "="
                parts.append((kind, turkish_lower(word)))
            target.append((item, parts))
        if not self.take:
            raise BuildError(f"{where}: no form")

    @staticmethod
    def part_words(part, vocabulary):
        kind, word = part
        if kind == "=":
            return set(vocabulary.words(word, False))
        if kind == "*":
            return set(vocabulary.words(word, True))
        if kind == "-":
            return vocabulary.verb_words(word)
        return vocabulary.lemma_words(word)

    def _places(self, item, vocabulary):
        """Every (verse, first word, last word) where the item stands."""
        text, parts = item
        sets = [self.part_words(part, vocabulary) for part in parts]
        if not all(sets):
            empty = next(part for part, words in zip(parts, sets) if not words)
            what = f"form {text!r}" if len(parts) == 1 else f"{text!r}: {empty[1]!r}"
            raise BuildError(f"{self.where}: {what} matches no word")
        places = []
        candidates = set().union(*(vocabulary.verses_of[w] for w in sets[0]))
        for ref in candidates:
            words = vocabulary.words_of[ref]
            for i in range(len(words) - len(sets) + 1):
                if all(words[i + j] in sets[j] for j in range(len(sets))):
                    places.append((ref, i, i + len(sets) - 1))
        if not places:
            raise BuildError(f"{self.where}: form {text!r} matches no word")
        return places

    def words(self, vocabulary):
        """The words each item of the key matches, for the builder's report."""
        return {text: [self.part_words(part, vocabulary) for part in parts]
                for text, parts in self.take}

    def verses(self, vocabulary):
        left_out = {}
        for item in self.leave:
            for ref, first, last in self._places(item, vocabulary):
                left_out.setdefault(ref, []).append((first, last, item[0]))
        used = set()
        found = set()
        self.listed_words = set()
        for item in self.take:
            for ref, first, last in self._places(item, vocabulary):
                spans = [span for span in left_out.get(ref, ()) if span[0] <= last and first <= span[1]]
                if spans:
                    used.update(span[2] for span in spans)
                else:
                    found.add(ref)
                    self.listed_words.update(vocabulary.words_of[ref][first:last + 1])
        unused = [text for text, _ in self.leave if text not in used]
        if unused:
            # An exclusion that takes nothing away is a typing error too.
            raise BuildError(f"{self.where}: exclusion {unused[0]!r} leaves out nothing")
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


# ---------------------------------------------------------------- report

# Words that carry no content of their own (pronouns, conjunctions,
# postpositions, auxiliaries, question and copula particles) and the endings
# that an apostrophe cuts off a name; the rest of the text's words are its
# content words.
FUNCTION_WORDS = frozenset("""
    ve veya ya yahut ile ki de da mi mı mu mü ne ise iken ama fakat ancak oysa halbuki
    yoksa eğer çünkü şayet hatta bile dahi belki elbette şüphesiz doğrusu işte hani
    bu şu o bunlar şunlar onlar bunu şunu onu bunun onun bunların onların buna şuna ona
    bunlara onlara bunları onları bundan ondan bunlardan onlardan bununla onunla
    onlarla bunda onda orada burada oraya buraya oradan buradan
    ben sen biz siz beni seni bizi sizi bana sana bize size benim senin bizim sizin
    benden senden bizden sizden bende sende bizde sizde benimle seninle bizimle sizinle
    kendi kendisi kendisine kendisini kendinize kendilerine kendilerini kendileri
    kendini kendine kendimize kendinden kendilerinden kendisinden
    için gibi kadar göre doğru karşı rağmen dolayı ötürü üzere beri önce sonra üzerine
    arasında içinde yanında katında hakkında dışında
    her hiç hiçbir bazı bütün tüm çok az daha en pek gayet artık yine tekrar hemen
    şimdi böyle şöyle öyle böylece nasıl niçin neden niye nerede kim kimi kime kimse
    kimseler hangi hangisi ey evet hayır değil değildir yok yoktur var vardır
    olan olur olsun olarak olduğu olduğunu olup oldu olmak olmaz olanlar olanları
    olanların olduğunda olacak olursa idi imiş ise iseniz iseler
    etmek eder ederler eden edenler edin et etti ettiler edip etmeyin
    dedi dediler der derler de demişti diye deyin
    ın in un ün nın nin nun nün a e ya ye ı i u ü yı yi na ne ta te tan ten dan den
    ndan nden dır dir dur dür tır tir tur tür la le yla yle
""".split())


def index_report(vocabulary, key_words, keys):
    """What the builder prints about the word index: its size and how much
    of the text's most frequent content words it reaches."""
    listed = set().union(*key_words.values()) if key_words else set()
    content = sorted((w for w in vocabulary.verses_of if len(w) > 2 and w not in FUNCTION_WORDS),
                     key=lambda w: (-len(vocabulary.verses_of[w]), w))
    shares = []
    for top in (500, 2000):
        head = content[:top]
        shares.append(f"{sum(w in listed for w in head) * 100 / len(head):.0f}% of the {top} most "
                      f"frequent content words have a key")
    forms = sorted(len(words) for words in key_words.values())
    single = sum(1 for refs in keys.values() if len(refs) == 1 and "-" not in refs[0])
    return (f"word index: {len(keys)} keys, {single} with one verse; " + "; ".join(shares)
            + f"; forms per key: median {forms[len(forms) // 2]}, mean {sum(forms) / len(forms):.1f}, "
            f"most {forms[-1]}")


# ---------------------------------------------------------------- word index

def build_word_index(path, vocabulary, key_words=None):
    """The index lines, the outline and each key's references; key_words, when
    given, is filled with the words each key lists a verse for."""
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
        # A bare key is its own lemma.
        forms = Forms(spec if spec else [key.replace(" ", "_")], where)
        verses = forms.verses(vocabulary)
        if not verses:
            raise BuildError(f"{where}: {key!r} occurs in no verse")
        keys[key] = references(verses)
        if key_words is not None:
            key_words[key] = forms.listed_words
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
    key_words = {}
    word_index, word_outline, keys = build_word_index(
        os.path.join(definitions, "kelimeler.txt"), vocabulary, key_words)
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
    single_topics = sum(verse_count(fields) == 1 for fields in topics.values())
    return (f"{sum(map(len, texts))} verses, {len(pointers)} of them pointing to a shared "
            f"paragraph, {len(keys)} keys, {len(topics)} topics, "
            f"{len(entries)} dictionary entries in {len(letters)} letters; "
            f"largest reference list: {largest[0]} ({verse_count(largest[1])} verses "
            f"in {len(largest[1])} fields); {single_topics} topics list a single verse\n"
            + index_report(vocabulary, key_words, keys))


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
        print("\n".join("build_data: " + line
                        for line in build(args.tarball, args.definitions, args.out).splitlines()))
    except (BuildError, OSError, ValueError, tarfile.TarError) as err:
        print(f"build_data: {err}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
