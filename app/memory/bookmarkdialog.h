// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small window Ctrl+D opens: which verse is bookmarked, a labelled field
// for an optional note, and "Tamam" and "İptal". Return takes it, Escape
// leaves it; a screen reader hears its caption and the verse as it opens, then
// the note field by its label. It opens centred over its window, as the
// message boxes do.

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmira {

class BookmarkDialog : public QDialog {
    Q_OBJECT

public:
    // verse: the verse as a person reads it ("BAKARA 255. ayet"); note: the
    // bookmark's note when the verse already has one.
    BookmarkDialog(QWidget* parent, const QString& verse, const QString& note, bool existing);

    [[nodiscard]] QString Note() const;
    QLineEdit* NoteField() const { return note_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

private:
    QLineEdit* note_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Shows the dialog modal over parent; the note when it was taken, nothing when
// it was left.
[[nodiscard]] std::optional<QString> AskBookmarkNote(QWidget* parent, const QString& verse, const QString& note,
                                                     bool existing);

} // namespace velmira
