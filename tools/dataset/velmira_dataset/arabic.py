# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Arabic of every verse: arapca/1.txt .. 114.txt under cgi-bin, one
UTF-8 file a sura with CR LF line ends, line k = verse k.

The package's Uthmani text writes the open tanween with three code points of a
font maker's own use, which every font draws by their Unicode meaning (an
inverted damma, a fatha with two dots, a subscript alef). They are written as
Unicode's open tanween; nothing else of the text is changed."""

from . import BuildError
from .datafolder import EOL

FOLDER = "arapca"

# The package's code point, and the open tanween it stands for.
OPEN_TANWEEN = {
    "\u0657": "\u08F0",  # open fathatan
    "\u065E": "\u08F1",  # open dammatan
    "\u0656": "\u08F2",  # open kasratan
}
_REMAP = str.maketrans(OPEN_TANWEEN)


def remap_open_tanween(text):
    return text.translate(_REMAP)


def check_arabic(text, where):
    """A verse's Arabic as the package gives it: text on one line."""
    if not isinstance(text, str) or not text.strip():
        raise BuildError(f"{where}: no Arabic text")
    # A break inside a verse would shift every later verse by a line.
    if "\r" in text or "\n" in text:
        raise BuildError(f"{where}: the Arabic text holds a line break")


def write_arabic(path, lines):
    data = "".join(line + EOL for line in lines).encode("utf-8")
    with open(path, "wb") as out:
        out.write(data)


def read_arabic(path):
    """The lines of an Arabic file; a last line without CR LF raises ValueError."""
    with open(path, "rb") as src:
        lines = src.read().decode("utf-8").split(EOL)
    if lines[-1]:
        raise ValueError(f"{path}: the last line does not end in CR LF")
    return lines[:-1]
