# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Our definition files beside the builder (kelimeler.txt, konular.txt,
sozluk.txt): UTF-8 with LF line ends, "#" comments and empty lines."""

from . import BuildError
from .turkish import check_field_text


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
