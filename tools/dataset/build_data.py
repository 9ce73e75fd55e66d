#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the Turkish data folder cgi-bin from the quran-json package.

Input: the package tarball (read in place, never unpacked), and our own three
definition files beside this script: the word keys (kelimeler.txt), the topic
tree (konular.txt) and the dictionary (sozluk.txt), all UTF-8.

Output, under OUT (which must not exist yet): sureler/1.txt .. 114.txt and
indexler/{sureisimleri.txt, kelimeindex.txt, Tre1, konuindex.txt, Tre2,
Sozluk.txt, Tre3}, in Windows-1254 with CR LF line ends; and the Arabic of
every verse, arapca/1.txt .. 114.txt, in UTF-8 with CR LF line ends, line k =
verse k, the package's three private open tanween written as Unicode's
(U+0657 as U+08F0, U+065E as U+08F1, U+0656 as U+08F2) and nothing else changed.

Where the source gives a run of verses one shared paragraph, the paragraph is
written once, on the run's first verse; every other verse of the run gets a
line of our own that says where its meaning stands.

Every defect in the inputs stops the build with a message naming the place;
nothing is guessed or silently dropped. A build that succeeds prints nothing;
with --verbose it reports on stderr what it built and how much of the text's
vocabulary the word index reaches. The work is done by the velmira_dataset
package beside this script, which needs the Snowball stemmer (Debian's
python3-snowballstemmer) besides the standard library.
"""

import argparse
import os
import sys
import tarfile

# An installed builder's folder is not the user's to write into, and a
# source tree keeps no byte-code caches.
sys.dont_write_bytecode = True

from velmira_dataset import BuildError  # noqa: E402
from velmira_dataset.build import build  # noqa: E402


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tarball", help="quran-json package tarball")
    parser.add_argument("out", help="the cgi-bin folder to create (must not exist)")
    parser.add_argument("--definitions", default=os.path.dirname(os.path.abspath(__file__)),
                        help="folder of kelimeler.txt, konular.txt and sozluk.txt")
    parser.add_argument("--verbose", action="store_true",
                        help="report on stderr what was built and what the word index reaches")
    args = parser.parse_args(argv)
    if os.path.exists(args.out):
        print(f"build_data: {args.out} already exists", file=sys.stderr)
        return 1
    try:
        lines = build(args.tarball, args.definitions, args.out)
    except (BuildError, OSError, ValueError, tarfile.TarError) as err:
        print(f"build_data: {err}", file=sys.stderr)
        return 1
    if args.verbose:
        print("\n".join("build_data: " + line for line in lines), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
