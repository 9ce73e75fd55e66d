#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a data folder of the real size for the benchmarks: OUTDIR/cgi-bin.

114 suras with 6,236 lines in all (about 900 KB of made-up Turkish-looking
text in Windows-1254, CR LF line ends), the sura names, a word index whose key
"yağmur" has 2,000 references, a topic index, the outlines Tre1 (2,000 nodes),
Tre2 and Tre3, and a dictionary. The word "yağmur" (or "Yağmur") stands in
about 2,300 lines. The same OUTDIR always gets the same bytes.

Usage: gen-data.py OUTDIR
"""
import os
import random
import sys

TOTAL_LINES = 6236
LONGEST = 286
SEARCH_WORD = "yağmur"
SEARCH_LINES = 2300
KEY_REFERENCES = 2000
TRE1_NODES = 2000
LETTERS = ["A", "B", "C", "Ç", "D", "E", "F", "G", "H", "I", "İ", "J", "K", "L", "M",
           "N", "O", "Ö", "P", "R", "S", "Ş", "T", "U", "Ü", "V", "Y", "Z"]
SYLLABLES = ["ka", "le", "mi", "nu", "sö", "tü", "ba", "de", "gi", "ho", "ça", "şe", "ğı",
             "rı", "lo", "vu", "ye", "zi", "an", "er", "ıl", "ön", "us", "ük", "ta", "pe",
             "ko", "fı", "ca", "se", "di", "mu", "ne", "ri", "ar", "ol", "em", "iş", "çü"]
WORDS = ["ev", "yol", "su", "gök", "dağ", "deniz", "ışık", "ağaç", "kitap", "söz", "gün",
         "gece", "toprak", "rüzgâr", "kuş", "bulut", "taş", "çiçek", "yıldız", "ırmak",
         "insan", "kalp", "el", "göz", "yüz", "dil", "ses", "iz", "ateş", "kum", "orman",
         "bahçe", "şehir", "köy", "kapı", "pencere", "yaz", "kış", "bahar", "güz",
         "sabah", "akşam", "öğle", "yaprak", "kök", "dal", "meyve", "tohum", "buğday",
         "ekmek", "tuz", "bal", "süt", "yün", "ipek", "demir", "altın", "gümüş", "bakır",
         "büyük", "küçük", "uzun", "kısa", "geniş", "dar", "derin", "yüksek", "alçak",
         "güzel", "iyi", "doğru", "açık", "kapalı", "sıcak", "soğuk", "yeni", "eski",
         "ve", "ile", "için", "gibi", "kadar", "sonra", "önce", "üzerine", "altında",
         "geldi", "gitti", "gördü", "duydu", "bildi", "söyledi", "verdi", "aldı",
         "oturdu", "kalktı", "yürüdü", "bekledi", "sevdi", "güldü", "ağladı", "düşündü"]


def turkish_upper(text):
    return "".join({"i": "İ", "ı": "I"}.get(c, c.upper()) for c in text)


def capitalised(text):
    return turkish_upper(text[0]) + text[1:]


def verse_counts(rng):
    counts = [7, LONGEST]
    for n in range(3, 115):
        base = 200 * (0.965 ** (n - 3)) + 3
        counts.append(max(3, int(base * rng.uniform(0.8, 1.2))))
    counts = [min(c, LONGEST - 1) if i > 1 else c for i, c in enumerate(counts)]
    # Spread the difference over suras 3 to 60 so that the total is exact.
    n = 2
    while sum(counts) != TOTAL_LINES:
        step = 1 if sum(counts) < TOTAL_LINES else -1
        if 3 < counts[n] + step < LONGEST:
            counts[n] += step
        n = 2 if n == 59 else n + 1
    return counts


def sentence(rng, with_word):
    words = [rng.choice(WORDS) for _ in range(rng.randint(14, 40))]
    if with_word:
        at = rng.randrange(len(words))
        words[at] = SEARCH_WORD
    text = " ".join(words)
    return capitalised(text) + rng.choice([".", ".", ".", "!", "?", ","])


def made_up_word(rng, syllables):
    # No word begins with the soft g.
    first = rng.choice([s for s in SYLLABLES if not s.startswith("ğ")])
    return first + "".join(rng.choice(SYLLABLES) for _ in range(syllables - 1))


def write(root, path, lines):
    full = os.path.join(root, "cgi-bin", path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1254"))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen-data.py OUTDIR")
    root = sys.argv[1]
    rng = random.Random(6236)

    counts = verse_counts(rng)
    names = []
    seen = set()
    while len(names) < 114:
        name = turkish_upper(made_up_word(rng, rng.randint(2, 4)))
        if name not in seen:
            seen.add(name)
            names.append(name)
    write(root, "indexler/sureisimleri.txt", names)

    hits = 0
    chance = SEARCH_LINES / TOTAL_LINES
    for n, count in enumerate(counts, start=1):
        lines = []
        for _ in range(count):
            with_word = rng.random() < chance
            hits += with_word
            lines.append(sentence(rng, with_word))
        write(root, f"sureler/{n}.txt", lines)

    def reference():
        sura = rng.randrange(114)
        first = rng.randint(1, counts[sura])
        if rng.random() < 0.2 and first < counts[sura]:
            return f"{sura + 1}/{first}-{rng.randint(first + 1, min(counts[sura], first + 5))}"
        return f"{sura + 1}/{first}"

    # Word outline: one node per letter, the index keys under their letters.
    keys = set()
    while len(keys) < TRE1_NODES - len(LETTERS) - 1:
        word = made_up_word(rng, rng.randint(2, 4))
        if word != SEARCH_WORD:
            keys.add(word)
    keys = sorted(keys) + [SEARCH_WORD]
    by_letter = {letter: [] for letter in LETTERS}
    for key in keys:
        letter = turkish_upper(key[0])
        by_letter.setdefault(letter, []).append(key)
    tre1 = []
    for letter in LETTERS:
        tre1.append(letter)
        tre1.extend("\t" + key for key in sorted(by_letter[letter]))
    write(root, "indexler/Tre1", tre1)

    index = []
    for key in keys[:-1]:
        index.append("|".join([key] + [reference() for _ in range(rng.randint(1, 20))]))
    busy = "|".join([SEARCH_WORD] + [reference() for _ in range(KEY_REFERENCES)])
    index.insert(len(index) // 2, busy)
    write(root, "indexler/kelimeindex.txt", index)

    headings = sorted({capitalised(made_up_word(rng, 3)) for _ in range(20)})
    tre2 = []
    topics = []
    for heading in headings:
        tre2.append(heading)
        for _ in range(rng.randint(10, 30)):
            topic = capitalised(" ".join(rng.choice(WORDS) for _ in range(rng.randint(2, 8))))
            tre2.append("\t" + topic)
            topics.append(topic)
    write(root, "indexler/Tre2", tre2)
    write(root, "indexler/konuindex.txt",
          [f"{i}|{topic}|" + "|".join(reference() for _ in range(rng.randint(1, 40)))
           for i, topic in enumerate(topics, start=1)])

    write(root, "indexler/Tre3", LETTERS)
    entries = []
    for letter in LETTERS:
        for _ in range(rng.randint(20, 80)):
            word = letter + made_up_word(rng, rng.randint(1, 3))[1:]
            entries.append(f"{word}: " + " ".join(rng.choice(WORDS) for _ in range(rng.randint(3, 15))))
    write(root, "indexler/Sozluk.txt", entries)

    size = sum(os.path.getsize(os.path.join(root, "cgi-bin", "sureler", f"{n}.txt")) for n in range(1, 115))
    print(f"gen-data: {root}/cgi-bin: {sum(counts)} lines in 114 suras, {size} bytes; "
          f"'{SEARCH_WORD}' in {hits} lines; longest sura {max(counts)} lines")


if __name__ == "__main__":
    main()
