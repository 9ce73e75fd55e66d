# SPDX-FileCopyrightText: 2026 Velmira developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Turkish data folder cgi-bin, built from the quran-json package and our
own definition files: Turkish text rules (turkish), the data folder's files
and verse references (datafolder), the package's translation (source), the
verses' Arabic (arabic), shared
paragraphs (paragraphs), word forms (forms), the definition files
(definitions), the word and topic indices with the developer's report
(indices), the dictionary (dictionary), and the whole build (build).

Every defect in the inputs raises BuildError with a message naming the place;
nothing is guessed or silently dropped."""


class BuildError(Exception):
    pass
