// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixture.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include "app/resultpane/resultview.h"
#include "platform/textcodec.h"

namespace velmira::test {

namespace {

// The window's control of that name; a missing one stops the test run.
template <typename Control>
Control* Find(const QWidget& window, const char* name)
{
    // The search goes through all descendants and needs both the name and the class to match: a
    // control of that name but another class counts as missing.
    auto* control = window.findChild<Control*>(QLatin1String(name));
    // QVERIFY can only leave a void function, so a helper that returns a value ends the run with
    // qFatal.
    if (!control)
        qFatal("%s has no control named %s", qPrintable(window.windowTitle()), name);
    return control;
}

} // namespace

// The pointers belong to the form, so this struct must not be used after the form is gone.
MainControls::MainControls(const TForm1& form)
    : background(Find<TKontrolTasiyici>(form, "background")),
      header(Find<HintLabel>(form, "header")),
      plate(Find<TJpgButton>(form, "plate")),
      count(Find<HintLabel>(form, "count")),
      suraList(Find<SuraListBox>(form, "suraList")),
      wordTree(Find<OutlineView>(form, "wordTree")),
      topicTree(Find<OutlineView>(form, "topicTree")),
      resultPane(Find<ResultView>(form, "resultPane")),
      searchBox(Find<SearchBox>(form, "searchBox")),
      sureler(Find<TJpgButton>(form, "sureler")),
      kelimeler(Find<TJpgButton>(form, "kelimeler")),
      konular(Find<TJpgButton>(form, "konular")),
      ara(Find<TJpgButton>(form, "ara")),
      sozluk(Find<TJpgButton>(form, "sozluk")),
      close(Find<TJpgButton>(form, "close"))
{
}

// "background" and "close" are names in both windows; the form passed in decides which are found.
DictionaryControls::DictionaryControls(const TForm2& form)
    : background(Find<TKontrolTasiyici>(form, "background")),
      close(Find<TJpgButton>(form, "close")),
      letterTree(Find<OutlineView>(form, "letterTree")),
      entriesPane(Find<ResultView>(form, "entriesPane"))
{
}

void ClickAt(QWidget* target, QPoint local, Qt::MouseButton button)
{
    QWidget* top = target->window();
    const QPoint p = target->mapTo(top, local);
    // Starting from the corner makes the next move enter the control even if the last click left
    // the pointer on it. The window must have been shown, or it may have no handle yet.
    QTest::mouseMove(top->windowHandle(), QPoint(1, 1));
    QTest::mouseMove(top->windowHandle(), p);
    QTest::mouseClick(top->windowHandle(), button, {}, p);
}

void Click(QWidget* target)
{
    ClickAt(target, target->rect().center());
}

void ClickNode(OutlineView* tree, const QString& text)
{
    // Opening everything first gives nested nodes a place on the screen to click; the tree stays
    // open afterwards.
    tree->expandAll();
    QTreeWidgetItem* item = tree->FindNode(text);
    QVERIFY2(item, qPrintable("no node " + text));
    // Scrolling comes before the rectangle is asked for, since that is in viewport coordinates and
    // shifts with the scroll position.
    tree->scrollToItem(item);
    // Near the text's start: a narrow tree shows only the beginning of a node.
    const QRect rect = tree->visualItemRect(item);
    ClickAt(tree->viewport(), QPoint(rect.left() + 6, rect.center().y()));
}

QList<ShownLine> ShownLines(const ResultView& pane)
{
    QList<ShownLine> lines;
    for (int i = 0; i < pane.LineCount(); ++i)
        lines.append({pane.LineText(i), pane.ShownColour(i)});
    return lines;
}

QList<ShownLine> Expected(const std::vector<ResultLine>& lines, const QColor& paneDefault)
{
    // Goes through the same text decoding and colour choice for each line, in order, so the result
    // compares directly with ShownLines.
    QList<ShownLine> expected;
    for (const ResultLine& line : lines) {
        const QString text = FromData(line.text);
        expected.append({text, ColourOfLine(line.colour, paneDefault)});
    }
    return expected;
}

} // namespace velmira::test
