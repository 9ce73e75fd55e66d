// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/memory/bookmarkdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/language.h"
#include "platform/messageboxes.h"

namespace velmira {

// Asks for a bookmark's note in a modal window. AskBookmarkNote builds the dialog, runs it, and
// reads Note only after it was accepted, so a dialog that was left stays distinct from one taken
// with an empty field. The constructor does all the setting up, and the Qt parents given there own
// the widgets.
BookmarkDialog::BookmarkDialog(QWidget* parent, const QString& verse, const QString& note, bool existing)
    : QDialog(parent)
{
    const QString caption =
        QString::fromStdString(existing ? WindowText("Update bookmark") : WindowText("Add bookmark"));
    setWindowTitle(caption);
    setAccessibleName(caption);
    // Heard with the caption as the window opens.
    setAccessibleDescription(verse);
    setModal(true);

    auto* place = new QLabel(verse, this);
    place->setObjectName(QStringLiteral("bookmarkVerse"));
    auto* label = new QLabel(QString::fromStdString(WindowText("&Note (optional):")), this);
    note_ = new QLineEdit(note, this);
    note_->setObjectName(QStringLiteral("bookmarkNote"));
    note_->setAccessibleName(QString::fromStdString(WindowText("Note")));
    note_->setAccessibleDescription(verse);
    note_->setMinimumWidth(320);
    // With the old note selected, typing replaces it at once.
    note_->selectAll();
    // The buddy is what lets the label's mnemonic, the letter after the ampersand, move the focus
    // to the field.
    label->setBuddy(note_);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QString::fromStdString(WindowText("OK")), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(QString::fromStdString(WindowText("Cancel")), QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    // The role each button was added with decides which of these two signals it raises.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(place);
    layout->addWidget(label);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    note_->setFocus(Qt::OtherFocusReason);
    CentreOver(*this, parent);
}

QString BookmarkDialog::Note() const
{
    // A note of nothing but spaces comes back empty.
    return note_->text().trimmed();
}

std::optional<QString> AskBookmarkNote(QWidget* parent, const QString& verse, const QString& note, bool existing)
{
    BookmarkDialog dialog(parent, verse, note, existing);
    // Escape and closing the window end here as well as Cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Note();
}

} // namespace velmira
