#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora in fuzz/corpus/<target>/ from the small data folder,
the skin pictures and the line, number and reference cases the tests check.
Run from the repository's top folder; the output is committed, so a build never
needs this script. JPEG variants are made with ImageMagick's convert."""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(TOP, "tests", "fixtures", "small", "cgi-bin")
OUT = os.path.join(TOP, "fuzz", "corpus")


def write(target, name, data):
    folder = os.path.join(OUT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def read(*parts):
    with open(os.path.join(DATA, *parts), "rb") as f:
        return f.read()


LINE_CASES = {
    "crlf": b"ab\r\ncd\r\n",
    "lf-no-final-break": b"ab\ncd",
    "lone-cr": b"a\rb\r\n",
    "crlf-crlf": b"ab\r\n\r\n",
    "empty": b"",
    "ctrl-z": b"ab\r\n\x1acd\r\n",
    "blanks": b"  KEHF \r\n",
    "lf-cr": b"a\n\rb",
    "nul": b"a\r\nb\x00c\r\n",
    "line-1000": b"x" * 1000 + b"\r\n",
}


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)

    # Line reading: real data files and the line-rule cases.
    for name in ["sureisimleri.txt", "kelimeindex.txt", "konuindex.txt", "Sozluk.txt", "Tre1"]:
        write("datafile", name, read("indexler", name))
    for n in ["1", "2", "114"]:
        write("datafile", "sura-" + n, read("sureler", n + ".txt"))
    for name, data in LINE_CASES.items():
        write("datafile", name, data)
        write("splitlines", name, data)
    for name in ["sureisimleri.txt", "Tre1", "Tre2", "Tre3"]:
        write("splitlines", name, read("indexler", name))

    # Numbers.
    numbers = [" 12", "+7", "007", "-0", "$1F", "0x7FFFFFFF", "X80000000", "-2147483648", "2147483648",
               "2147483647", "12 ", "", "-", "+", "2a", "0x", "$123456789", "00000000002147483647", "255"]
    for i, text in enumerate(numbers):
        write("number", "n%02d" % i, text.encode())

    # Outlines: the three files and the nesting cases.
    for name in ["Tre1", "Tre2", "Tre3"]:
        write("outline", name, read("indexler", name))
    outlines = {
        "drop-two": b"A\r\n\tB\r\n\t\tC\r\nD\r\n",
        "blank-and-tab": b"A\r\n B\r\n\tC\r\n  X\r\n",
        "level-error": b"A\r\n\t\tB\r\n",
        "first-indented": b"\tA\r\n\tB\r\n",
        "empty-line": b"A\r\n\r\n\tB\r\n",
        "lone-cr": b"A\r\tB\r\tC\rD",
        "trailing-blank": b"KEHF \r\n\r\n",
    }
    for name, data in outlines.items():
        write("outline", name, data)

    # Reference fields: the index lines' references and the damaged ones.
    for index, skip in [("kelimeindex.txt", 1), ("konuindex.txt", 2)]:
        for i, line in enumerate(read("indexler", index).splitlines()):
            parts = line.split(b"|")
            if len(parts) > skip:
                write("verseref", "%s-%d" % (index.split(".")[0], i), b"|".join(parts[skip:]))
    refs = [b"2/255", b"2/5-7", b"3/3-3", b"2/7-5", b"2/1-2000000000", b"../2/1", b"2/../../x",
            b"/etc/passwd/1", b" " * 300 + b"2/1", b"115/1", b"0/1", b"2/0", b"02/1", b"2/1 ", b"2/", b"",
            b"$2/$3", b"2/-1-3", b"2/3-"]
    for i, ref in enumerate(refs):
        write("verseref", "ref%02d" % i, ref)

    # JPEG: the small skin pictures and variants of one of them.
    pictures = os.path.join(TOP, "skin", "pictures")
    jpegs = {}
    for name in sorted(os.listdir(pictures)):
        path = os.path.join(pictures, name)
        if name.endswith(".jpg") and os.path.getsize(path) <= 4096:
            with open(path, "rb") as f:
                jpegs[name[:-4]] = f.read()
    source = os.path.join(pictures, "close-up.jpg")
    variants = {
        "gray": ["-colorspace", "Gray"],
        "progressive": ["-interlace", "JPEG"],
        "cmyk": ["-colorspace", "CMYK"],
        "small-q10": ["-resize", "9x7!", "-quality", "10"],
        "restart": ["-define", "jpeg:restart-interval=1"],
        "sampling-444": ["-sampling-factor", "1x1", "-resize", "17x5!"],
    }
    with tempfile.TemporaryDirectory() as tmp:
        for name, options in variants.items():
            out = os.path.join(tmp, name + ".jpg")
            try:
                subprocess.run(["convert", source] + options + ["-strip", out], check=True)
            except (OSError, subprocess.CalledProcessError) as error:
                print("skipping %s: %s" % (name, error), file=sys.stderr)
                continue
            with open(out, "rb") as f:
                jpegs[name] = f.read()
    for name, data in jpegs.items():
        write("jpegdecode", name, data)
        write("jpegblob", name, len(data).to_bytes(4, "little") + data)
    sample = jpegs["close-up"]
    write("jpegdecode", "cut-before-scan", sample[: len(sample) // 4])
    write("jpegdecode", "cut-in-scan", sample[: len(sample) - 40])
    write("jpegblob", "count-too-big", (len(sample) + 1).to_bytes(4, "little") + sample)
    write("jpegblob", "count-negative", b"\xff\xff\xff\xff" + sample)
    write("jpegblob", "short", b"\x10\x00")
    write("jpegblob", "not-jpeg", b"\x04\x00\x00\x00abcd")


if __name__ == "__main__":
    main()
