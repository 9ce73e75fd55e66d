// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/context/contextmenu.h"

#include <QMenu>

#include "core/language.h"

namespace velmira {
namespace {

QString Text(const char* english)
{
    return QString::fromStdString(WindowText(english));
}

} // namespace

QKeySequence GoToVerseShortcut()
{
    // Bound on its own: the toolkit's Find next is Ctrl+G on some desktops,
    // and both on one key would fire neither.
    return QKeySequence(Qt::CTRL | Qt::Key_G);
}

QKeySequence CopyWithSourcesShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
}

QKeySequence OpenVerseShortcut()
{
    return QKeySequence(Qt::Key_Return);
}

void AddContextEntries(QMenu& menu, const ContextState& state, const ContextCommands& commands)
{
    menu.addSeparator();
    QAction* open = menu.addAction(Text("Open in its sura"), OpenVerseShortcut(), commands.openVerse);
    open->setEnabled(state.onVerse);
    QAction* copy = menu.addAction(Text("Copy with source"), CopyWithSourcesShortcut(), commands.copyWithSources);
    copy->setEnabled(state.selection);
    menu.addAction(Text("Go to verse…"), GoToVerseShortcut(), commands.goToVerse);
}

void AddOpenVerseEntry(QMenu& menu, bool onReference, const std::function<void()>& openVerse)
{
    menu.addSeparator();
    QAction* open = menu.addAction(Text("Open in its sura"), OpenVerseShortcut(), openVerse);
    open->setEnabled(onReference);
}

} // namespace velmira
