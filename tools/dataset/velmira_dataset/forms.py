# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The words a key or topic stands for: the text's vocabulary, the Turkish
endings of nouns and verbs, and the forms that kelimeler.txt and konular.txt
give. Needs the Snowball stemmer (Debian's python3-snowballstemmer)."""

import bisect
import re

try:
    import snowballstemmer
except ImportError:  # reported when a stem is first asked for, so that --help still works
    snowballstemmer = None

from . import BuildError
from .turkish import turkish_lower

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

    def __init__(self, items, where):
        self.where = where
        self.take, self.leave = [], []
        for item in items:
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
        # A phrase is one form, its words joined by blanks: the reader marks
        # its words only where they stand in a row, as here.
        self.listed_forms = set()
        for item in self.take:
            for ref, first, last in self._places(item, vocabulary):
                spans = [span for span in left_out.get(ref, ()) if span[0] <= last and first <= span[1]]
                if spans:
                    used.update(span[2] for span in spans)
                else:
                    found.add(ref)
                    self.listed_forms.add(" ".join(vocabulary.words_of[ref][first:last + 1]))
        unused = [text for text, _ in self.leave if text not in used]
        if unused:
            # An exclusion that takes nothing away is a typing error too.
            raise BuildError(f"{self.where}: exclusion {unused[0]!r} leaves out nothing")
        return found

