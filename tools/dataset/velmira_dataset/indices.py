# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The word index (kelimeindex.txt and its tree Tre1) from kelimeler.txt, the
topic index (konuindex.txt and its tree Tre2) from konular.txt, and the
developer's report on what they reach."""

from . import BuildError
from .datafolder import MAX_INDEX_LINES, parse_reference, references, verse_count
from .definitions import definition_lines, split_definition
from .forms import Forms
from .turkish import CAPITALS, first_capital, sort_key


def build_word_index(path, vocabulary, key_words=None):
    """The index lines, the outline and each key's references; key_words, when
    given, is filled with the forms each key lists a verse for."""
    keys = {}
    for number, line in definition_lines(path):
        where = f"{path}:{number}"
        if line[0] in " \t":
            raise BuildError(f"{where}: indented line")
        key, items = split_definition(line, where)
        if key in keys:
            raise BuildError(f"{where}: key {key!r} given twice")
        if first_capital(key) is None:
            raise BuildError(f"{where}: {key!r} does not begin with a Turkish letter")
        # A bare key is its own lemma.
        forms = Forms(items if items else [key.replace(" ", "_")], where)
        verses = forms.verses(vocabulary)
        if not verses:
            raise BuildError(f"{where}: {key!r} occurs in no verse")
        keys[key] = references(verses)
        if key_words is not None:
            key_words[key] = forms.listed_forms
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


# Our own files beside the word and topic indices: for each key or topic,
# the word forms of the translation it listed verses for, so that the reader
# can mark them. A topic found by its passages alone has no line.
WORD_FORMS_FILE = "kelimebicimleri.txt"
TOPIC_FORMS_FILE = "konubicimleri.txt"


def word_forms_lines(keys, key_words):
    """One line a key, in the order given (the index's), the key, then each
    lower-cased form that made a verse of it listed, in Turkish alphabetical
    order, all joined by "|". A form is a word of the translation as it stands,
    or the words of a phrase in a row joined by single blanks (whatever stood
    between them in the verse that is no letter: a blank, a comma, the
    apostrophe of "rahim'dir"); a key without forms has no line."""
    return [key + "|" + "|".join(sorted(key_words[key], key=sort_key)) for key in keys if key_words.get(key)]


def meaning_place(ref, pointers):
    """Where the meaning of a verse stands: the verse itself, or for a verse
    whose line is our pointer, the first verse of its shared paragraph."""
    n, k = ref
    while (n, k) in pointers:
        k -= 1
    return n, k


def passage_verses(field, verse_counts, pointers, where):
    """The places a passage ("3/121-129" or "62/9") of a topic lists, each
    verse at the line where its meaning stands."""
    parsed = parse_reference(field)
    if parsed is None:
        raise BuildError(f"{where}: {field!r} is not a verse or a range like 62/9 or 3/121-129")
    sura, first, last = parsed
    if not 1 <= sura <= len(verse_counts):
        raise BuildError(f"{where}: {field}: the text has no sura {sura}")
    if first > last:
        raise BuildError(f"{where}: {field}: the range ends before it begins")
    if first < 1 or last > verse_counts[sura - 1]:
        raise BuildError(f"{where}: {field}: sura {sura} has verses 1 to {verse_counts[sura - 1]}")
    places = {(sura, k) for k in range(first, last + 1)}
    if places <= pointers:
        # Naming only lines of our own would hide where the meaning is.
        paragraph = meaning_place((sura, first), pointers)
        raise BuildError(f"{where}: {field} names only pointer lines of ours; "
                         f"the paragraph stands at {paragraph[0]}/{paragraph[1]}")
    return {meaning_place(place, pointers) for place in places}


def topic_verses(items, vocabulary, verse_counts, pointers, where, listed_forms=None):
    """A topic's verses: where its forms stand and the verses of its passages;
    how many come from the passages alone. listed_forms, when given, is filled
    with the forms (words and phrases) that listed a verse for it."""
    passages = [item for item in items if item[:1].isdigit()]
    forms = [item for item in items if not item[:1].isdigit()]
    matched = Forms(forms, where) if forms else None
    verses = matched.verses(vocabulary) if matched else set()
    if listed_forms is not None and matched:
        listed_forms.update(matched.listed_forms)
    from_passages = set()
    for field in passages:
        if verse_counts is None:
            raise BuildError(f"{where}: {field}: passages need the text's verse counts")
        from_passages |= passage_verses(field, verse_counts, pointers, where)
    return verses | from_passages, len(from_passages - verses)


def build_topic_index(path, vocabulary, verse_counts=None, pointers=frozenset(), passage_report=None,
                      topic_words=None):
    """The topic file is an outline indented by tabs: headings without forms,
    topics (the leaves) with "name: forms and passages". passage_report, when
    given, is filled with how many verses each topic owes to its passages alone;
    topic_words with the forms that listed verses for each topic."""
    nodes = []  # (level, text, forms or None, where)
    for number, line in definition_lines(path):
        where = f"{path}:{number}"
        stripped = line.lstrip("\t")
        if stripped.startswith(" "):
            raise BuildError(f"{where}: indent with tabs only")
        level = len(line) - len(stripped)
        name, items = split_definition(stripped, where)
        if items is not None and not items:
            raise BuildError(f"{where}: topic {name!r} without forms")
        previous = nodes[-1][0] if nodes else -1
        if level > previous + 1 or level > 2:
            raise BuildError(f"{where}: level {level} after level {previous}")
        nodes.append((level, name, items, where))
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
    for i, (level, name, items, where) in enumerate(nodes):
        has_children = i + 1 < len(nodes) and nodes[i + 1][0] > level
        if name in seen:
            raise BuildError(f"{where}: {name!r} stands twice in the tree")
        seen.add(name)
        if has_children == (items is not None):
            what = "a heading has forms" if has_children else "a leaf has no forms"
            raise BuildError(f"{where}: {name!r}: {what}")
        if level == 0 and not has_children:
            raise BuildError(f"{where}: {name!r}: a topic needs a heading")
        outline.append("\t" * level + name)
        if items is not None:
            words = set()
            verses, added = topic_verses(items, vocabulary, verse_counts, pointers, where, words)
            if topic_words is not None and words:
                topic_words[name] = words
            if passage_report is not None:
                passage_report[name] = added
            if not verses:
                raise BuildError(f"{where}: topic {name!r} occurs in no verse")
            topics[name] = references(verses)
            index.append(f"{len(topics)}|{name}|" + "|".join(topics[name]))
    if len(index) > MAX_INDEX_LINES:
        raise BuildError(f"{path}: {len(index)} topics, at most {MAX_INDEX_LINES} can be found")
    return index, outline, topics


# Words that carry no content of their own (pronouns, conjunctions,
# postpositions, auxiliaries, question and copula particles) and the endings
# that an apostrophe cuts off a name; then the inflected forms of such words
# and the adverbs that stand among the text's 2,000 most frequent words. The
# rest of the text's words are its content words: nouns, verbs, adjectives
# and names.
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
""".split()) | frozenset("""
    başka şey şeyi sadece yalnız beraber halde şeye çoğu katından şekilde aralarında nice budur
    olanı ındır hepsi içlerinden kimseye öyleyse üzerinde denir öyleyken hepsini demişlerdi
    içinizden şeyler biri olandır ardından edenlere içindir misiniz olmayan hangisini olsa
    kimselere kimseyi zaten asla aranızda kimsenin yüzden şeyleri haline hem mutlaka olduğuna
    aittir dedik misin nundur olsaydı olanlardır şeyin birer nedir sizler katımızdan yana
    birbirlerine dair kendilerinin kimdir kimselerin midir miydi mısınız önceden altında
    bunlarda edendir musunuz üzerlerine başkası gibidir oldukları olurlar zira başkasına birine
    daima ederse içindedirler olma diyen dışındadır edecek ederiz kimin kimselerdir olun
    onlaradır birçok herhangi olabilir olduklarını olmasaydı altına böyledir herşeyi uğrunda
    yanına üzerinize şeyden şeylerden birbirine birşey bunlardır demek değilim etme etmiştir
    hala içinizde olanlara onlardır aleyhine ederim katındadır kimseleri mıdır nitekim olmadan
    olurdu takdirde yüzünden ötürüdür arasına araya diyerek ettiği kimseden muhakkak olsalardı
    şeydir başkasını birini demiştik edenlerden esasen içine kendisinin oldular olursunuz sanki
    şeylere arasını başkasının beraberdir birbiri birbirinize biziz değilsin etmeleri içlerinde
    kimselerden mudur musun olması olursun oluruz onlarda ortadan çoğunu aramızda birdir
    dediklerini deyince ediyorsunuz halim halinde hep herşeye hususta isen katındandır nadır
    nerdeyse olacaktır olmasını olmayın olmuş arada aralarından aranızdan derlerdi deyip değildi
    diyecekler diyenler ediyorlar henüz hepiniz olduklarına olduğumuz olmadığı sensin vardı
    yanlarında yoktu önceleri altlarından arasından beraberinde biraz birbirinden denildi
    değillerdir diğer edemezler edenlerdir katımızda kendileriyle kendinizi olana olanın
    olsaydık sin tamamen birisin dendiği deriz diyorlar diğeri ediyorlardı ediyoruz etmekten
    ettiğiniz hepinizi hepsine ibarettir idiler kendiniz kimini olmayı olmuştur oluyor şeylerde
    şeylerin şeylerle birbirinizi birbirlerinin biridir birkaç değilsiniz edersiniz edilmiş
    miyim nasılmış nereden olanlardan olduktan olduğunuz olmadığını olmaksızın olmaktan olmağa
    olursanız orası aleyhlerine aranızdaki ardlarından aslında asıl bilakis demeyin denince
    değiliz diyorlardı edilmiştir etmelerinden etmeye etmişlerdi etsinler ettiniz ettiğin
    hepsinin hiçbirini hususunda kendime kimselerdi mıydı oldunuz olmadıkça olmakla olmanız
    olsalar olsanız olsunlar olurum oradaki peşinden sizlere sizleri suretiyle tandır çoğunun
    şeyle aleyhinedir aralarındaki başkalarını
""".split())


def index_report(vocabulary, key_words, keys):
    """What the builder prints about the word index: its size and how much
    of the text's most frequent content words it reaches."""
    listed = {word for forms in key_words.values() for form in forms for word in form.split(" ")}
    content = sorted((w for w in vocabulary.verses_of if len(w) > 2 and w not in FUNCTION_WORDS),
                     key=lambda w: (-len(vocabulary.verses_of[w]), w))
    shares = []
    for top in (500, 2000):
        head = content[:top]
        shares.append(f"{sum(w in listed for w in head) * 100 / len(head):.0f}% of the {top} most "
                      f"frequent content words have a key")
    missing = [w for w in content[:2000] if w not in listed][:12]
    shares.append("the most frequent without one: "
                  + ", ".join(f"{w} ({len(vocabulary.verses_of[w])})" for w in missing))
    forms = sorted(len(words) for words in key_words.values())
    single = sum(1 for refs in keys.values() if len(refs) == 1 and "-" not in refs[0])
    return (f"word index: {len(keys)} keys, {single} with one verse; " + "; ".join(shares)
            + f"; forms per key: median {forms[len(forms) // 2]}, mean {sum(forms) / len(forms):.1f}, "
            f"most {forms[-1]}")


def topic_report(topics, passage_report):
    """What the builder prints about the topic index: how many topics list
    only one or two verses, their median size, and what the passages add."""
    counts = sorted(verse_count(fields) for fields in topics.values())
    single = sum(count == 1 for count in counts)
    two = sum(count <= 2 for count in counts)
    added = passage_report or {}
    with_passages = sorted((name for name, extra in added.items() if extra),
                           key=lambda name: -added[name])
    return (f"topic index: {len(topics)} topics, {single} list a single verse, {two} at most two; "
            f"verses per topic: median {counts[len(counts) // 2]}, "
            f"mean {sum(counts) / len(counts):.1f}, most {counts[-1]}; "
            f"passages add {sum(added.values())} verses to {len(with_passages)} topics")


def report(texts, pointers, vocabulary, key_words, keys, topics, entries, letters, passage_report=None):
    """The lines the builder prints for the developer with --verbose: what was
    built, then the word index's and the topic index's reach."""
    largest = max(list(keys.items()) + list(topics.items()),
                  key=lambda item: verse_count(item[1]))
    return [f"{sum(map(len, texts))} verses, {len(pointers)} of them pointing to a shared "
            f"paragraph, {len(keys)} keys, {len(topics)} topics, "
            f"{len(entries)} dictionary entries in {len(letters)} letters; "
            f"largest reference list: {largest[0]} ({verse_count(largest[1])} verses "
            f"in {len(largest[1])} fields)",
            index_report(vocabulary, key_words, keys),
            topic_report(topics, passage_report)]
