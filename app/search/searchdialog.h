// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Ayrıntılı Arama: a small modal dialog, centred over the main window, that
// asks for the words of a detailed search and how they match. Every field has
// a label with a mnemonic and an accessible name; Return searches, Escape
// closes. A query that cannot run is told in a message box and the dialog
// stays open with what was typed, so that it can be mended.
//
// The controls, by object name:
//   "query"        QLineEdit     the words, and phrases in double quotes
//   "wordStart"    QRadioButton  match at the start of a word (the default)
//   "anywhere"     QRadioButton  match anywhere
//   "wholeWord"    QRadioButton  match whole words
//   "exactLetters" QCheckBox     only letter case folded
//   "suras"        QLineEdit     an optional range of suras, A-B
//   "search"       QPushButton   searches (the default button)
//   "close"        QPushButton   closes without searching

#include <QDialog>
#include <optional>

#include "core/foldedsearch.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace velmira {

class SearchDialog : public QDialog {
    Q_OBJECT

public:
    // Filled with the query asked for before.
    explicit SearchDialog(const SearchQuery& last, QWidget* parent = nullptr);

    // The query as the fields give it; its range is the whole text when the
    // range field cannot be read (Accepted never leaves it so).
    [[nodiscard]] SearchQuery Query() const;

    // Opens the dialog modal over parent; the query once Ara accepted it.
    [[nodiscard]] static std::optional<SearchQuery> Ask(QWidget* parent, const SearchQuery& last);

private:
    // Ara: the query checked as the search will check it.
    void SearchClicked();

    QLineEdit* query_ = nullptr;
    QRadioButton* wordStart_ = nullptr;
    QRadioButton* anywhere_ = nullptr;
    QRadioButton* wholeWord_ = nullptr;
    QCheckBox* exactLetters_ = nullptr;
    QLineEdit* suras_ = nullptr;
};

// "2-5" for suras 2 to 5, "36" for one sura, "" for the whole text.
[[nodiscard]] QString SuraRangeText(const SuraRange& range);

} // namespace velmira
