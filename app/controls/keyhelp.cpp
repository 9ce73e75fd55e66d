// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls/keyhelp.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/controls/currententry.h"
#include "core/language.h"

namespace velmira {
namespace {

// The key table, read by a screen reader from the row it stands on when the
// focus comes to it.
class KeyTable : public QTableWidget {
public:
    KeyTable(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        // The base class takes the focus first; the call after it only queues the notice for the
        // current cell, which is sent once control is back in the event loop.
        QTableWidget::focusInEvent(event);
        NotifyCurrentEntryAfterFocus(this);
    }
};

} // namespace

// The list is plain text and binds no key. Ctrl+G and Ctrl+Shift+C, for example, are bound through
// GoToVerseShortcut and CopyWithSourcesShortcut, so a changed shortcut has to be changed here as
// well.
const std::vector<std::pair<QString, QString>>& KeyHelpEntries()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The texts from WindowText keep the wording they had at that first call; the others
    // are fixed Turkish.
    static const std::vector<std::pair<QString, QString>> entries{
        {QStringLiteral("Tab, Shift+Tab"), QStringLiteral("Sonraki, önceki denetime geçer")},
        {QStringLiteral("Yukarı, Aşağı oku"), QStringLiteral("Listede ve ağaçta satır seçer, sonuçlarda kaydırır")},
        {QStringLiteral("Sağ, Sol oku"), QStringLiteral("Ağaçta dalı açar, kapatır")},
        {QStringLiteral("Enter, Boşluk"),
         QStringLiteral("Seçili sureyi, kelimeyi ya da konuyu gösterir; odaktaki düğmeye basar")},
        {QStringLiteral("Enter (Hızlı Arama)"), QStringLiteral("Kutudaki kelimeyi arar")},
        {QStringLiteral("Ctrl+F"), QStringLiteral("Ayrıntılı Arama penceresini açar")},
        {QStringLiteral("Escape"), QStringLiteral("Sözlük penceresini ve bu pencereyi kapatır")},
        {QStringLiteral("Ctrl+A, Ctrl+C"), QStringLiteral("Sonuçların tümünü seçer, seçileni kopyalar")},
        {QString::fromStdString(WindowText("Menu key, Shift+F10")),
         QString::fromStdString(WindowText("Opens the results' menu, which also holds Read the Arabic aloud"))},
        {QString::fromStdString(WindowText("Enter, double-click (results)")),
         QString::fromStdString(
             WindowText("Opens the verse of a result line or of a dictionary reference in its sura"))},
        {QStringLiteral("Ctrl+G"),
         QString::fromStdString(WindowText("Goes to the search box: a verse such as 2/255 or Bakara 255, or a word"))},
        {QStringLiteral("Ctrl+Shift+C"),
         QString::fromStdString(WindowText("Copies the selection with each verse's reference"))},
        {QStringLiteral("Ctrl+artı, Ctrl+eksi"), QStringLiteral("Yazıyı büyütür, küçültür")},
        {QStringLiteral("Ctrl+0"), QStringLiteral("Yazıyı ilk boyutuna döndürür")},
        {QString::fromStdString(WindowText("Alt+Left, Alt+Right")),
         QString::fromStdString(WindowText("Back to the page shown before, forward again"))},
        {QStringLiteral("Ctrl+P"), QStringLiteral("Sonuçları yazdırır")},
        {QStringLiteral("Ctrl+S"), QStringLiteral("Sonuçları metin, HTML ya da OpenDocument olarak kaydeder")},
        {QStringLiteral("F1"), QStringLiteral("Bu tuş listesini açar")},
        {QStringLiteral("F7"), QString::fromStdString(WindowText("Opens the chart of the listed verses per sura"))},
        {QStringLiteral("Ctrl+E"),
         QString::fromStdString(WindowText("Highlights what a lookup or search matched, or stops"))},
        {QStringLiteral("Ctrl+Shift+A"),
         QString::fromStdString(WindowText("Shows each verse's Arabic above its Turkish line, or hides it"))},
        {QStringLiteral("Ctrl+D"), QString::fromStdString(WindowText("Bookmarks the verse at the caret, with a note"))},
        {QStringLiteral("Ctrl+B"), QString::fromStdString(WindowText("Lists the bookmarks, newest first"))},
        {QString::fromStdString(WindowText("Enter, Delete (bookmarks)")),
         QString::fromStdString(WindowText("Opens the bookmarked verse in its sura, removes the bookmark"))},
    };
    return entries;
}

// Fills the table from KeyHelpEntries and then derives the window's width from the columns, so the
// cells have to be filled and the columns fitted before the widths are added up at the end.
KeyHelpWindow::KeyHelpWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Klavye"));
    setObjectName(QStringLiteral("keyHelp"));
    auto* layout = new QVBoxLayout(this);
    const auto& entries = KeyHelpEntries();
    // The row count comes from the list, so a new entry needs no change here. The dialog owns the
    // table as its parent.
    auto* table = new KeyTable(static_cast<int>(entries.size()), 2, this);
    table->setObjectName(QStringLiteral("keys"));
    table->setAccessibleName(QStringLiteral("Tuşlar"));
    table->setHorizontalHeaderLabels({QStringLiteral("Tuş"), QStringLiteral("Ne yapar")});
    table->verticalHeader()->hide();
    // Table items are editable by default; without this a double click or the edit key would open
    // an editor on a key's text.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click marks the key together with what it does, not one cell of the two.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Each text stays on one line, so a long description asks for a wider column and not for a
    // taller row.
    table->setWordWrap(false);
    // Tab leaves the table for the close button; the arrows read the rows.
    table->setTabKeyNavigation(false);
    for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
        // The table takes ownership of the items, so nothing here deletes them.
        table->setItem(row, 0, new QTableWidgetItem(entries[static_cast<std::size_t>(row)].first));
        table->setItem(row, 1, new QTableWidgetItem(entries[static_cast<std::size_t>(row)].second));
    }
    // The first row is where the reading starts, so the first Down goes on
    // to the second; nothing is selected, as before a key is pressed.
    table->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    // Fits the columns to the texts just filled in; called before the loop, it would have only the
    // headers to measure.
    table->resizeColumnsToContents();
    // The description column takes the width left over, also when the user widens the window.
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Kapat"), QDialogButtonBox::RejectRole);
    // As the default button it also answers Return when the control with the focus leaves that key
    // unused. Escape needs no button, as QDialog itself rejects on it.
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    int width = table->verticalHeader()->width() + 4;
    for (int column = 0; column < 2; ++column)
        width += table->columnWidth(column);
    // The window is never opened narrower than 420: a sum of 300 gives 340 and so 420, while a sum
    // of 500 gives 540. The height does not follow the number of rows; the table scrolls.
    resize(qMax(420, width + 40), 360);
}

void ShowKeyHelp(QWidget* parent)
{
    // The window can live on the stack because exec runs its own event loop and returns only when
    // the window has closed.
    KeyHelpWindow window(parent);
    window.exec();
}

} // namespace velmira
