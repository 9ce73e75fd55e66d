# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Turkish translation in the quran-json package tarball, read in place,
never unpacked."""

import json
import tarfile

from . import BuildError
from .arabic import check_arabic
from .datafolder import SURA_COUNT, VERSE_TOTAL
from .turkish import check_field_text

TRANSLATION_MEMBER = "package/dist/quran_tr.json"


def load_translation(tarball):
    """The suras' Turkish names and, per sura, its verses' texts in order."""
    names, texts, _ = load_source(tarball)
    return names, texts


def load_source(tarball):
    """The suras' Turkish names and, per sura, its verses' texts and their
    Arabic (as the package writes it), in order."""
    with tarfile.open(tarball, "r:gz") as tar:
        try:
            member = tar.getmember(TRANSLATION_MEMBER)
        except KeyError:
            raise BuildError(f"{tarball}: no {TRANSLATION_MEMBER}")
        raw = tar.extractfile(member).read()
    suras = json.loads(raw.decode("utf-8"))
    if not isinstance(suras, list) or len(suras) != SURA_COUNT:
        raise BuildError(f"{TRANSLATION_MEMBER}: expected a list of {SURA_COUNT} suras")
    names, texts, arabic = [], [], []
    for n, sura in enumerate(suras, 1):
        if sura.get("id") != n:
            raise BuildError(f"sura {n}: id is {sura.get('id')!r}")
        verses = sura.get("verses")
        if not isinstance(verses, list) or len(verses) != sura.get("total_verses"):
            raise BuildError(f"sura {n}: verse list does not match total_verses")
        lines, originals = [], []
        for k, verse in enumerate(verses, 1):
            text = verse.get("translation")
            if verse.get("id") != k or not isinstance(text, str):
                raise BuildError(f"sura {n} verse {k}: bad id or translation")
            # A break inside a verse would shift every later verse by a line.
            if "\r" in text or "\n" in text:
                raise BuildError(f"sura {n} verse {k}: holds a line break")
            lines.append(text)
            check_arabic(verse.get("text"), f"sura {n} verse {k}")
            originals.append(verse["text"])
        name = sura.get("translation")
        if not isinstance(name, str):
            raise BuildError(f"sura {n}: no Turkish name")
        check_field_text(name, f"sura {n} name")
        names.append(name)
        texts.append(lines)
        arabic.append(originals)
    total = sum(len(lines) for lines in texts)
    if total != VERSE_TOTAL:
        raise BuildError(f"{total} verses, expected {VERSE_TOTAL}")
    return names, texts, arabic
