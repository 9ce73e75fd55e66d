// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixture.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include "app/resultview.h"
#include "platform/textcodec.h"

namespace velmira::test {

// Sets the stage for the window tests: a data folder of Windows-1254 files under cgi-bin, the
// windows' controls looked up by name, mouse clicks sent through the top-level window, and line
// lists to compare panes with. Cp turns readable literals into the bytes the data files hold.
// ShownLines reads a pane and Expected converts the core's lines, both into the same ShownLine
// list, so a test can compare text and colour in one step.
std::string Cp(const char* utf8)
{
    return *ToData(QString::fromUtf8(utf8));
}

namespace {

// The window's control of that name; a missing one stops the test run.
template <typename Control>
Control* Find(const QWidget& window, const char* name)
{
    // findChild searches recursively, so a control nested inside the background container is found
    // too; both the type and the object name must match.
    auto* control = window.findChild<Control*>(QLatin1String(name));
    if (!control)
        qFatal("%s has no control named %s", qPrintable(window.windowTitle()), name);
    return control;
}

} // namespace

// The pointers are borrowed from the form, so this struct must not be used after the form is gone.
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
    // The events go to the native window, which takes window coordinates, so the point is mapped
    // there first. The window must have been shown, or windowHandle() may be null.
    const QPoint p = target->mapTo(top, local);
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
    // A node under a collapsed parent has no rectangle to click, so the tree is opened first.
    tree->expandAll();
    QTreeWidgetItem* item = tree->FindNode(text);
    QVERIFY2(item, qPrintable("no node " + text));
    // Scrolling comes before the rectangle is taken, because visualItemRect is relative to the
    // viewport as it is scrolled now.
    tree->scrollToItem(item);
    // Near the text's start: a narrow tree shows only the beginning of a node.
    const QRect rect = tree->visualItemRect(item);
    ClickAt(tree->viewport(), QPoint(rect.left() + 6, rect.center().y()));
}


DataFolder::DataFolder()
{
    std::string names = Cp("FATİHA\r\nBAKARA\r\n");
    // Two names above and 112 here make 114 lines; sura n stands at zero-based row n - 1.
    for (int n = 3; n <= 114; ++n)
        names += "SURE" + std::to_string(n) + "\r\n";
    Write("indexler/sureisimleri.txt", names);
    Write("sureler/1.txt", Cp("Hamd Allah'adır\r\nO rahmet sahibidir\r\nDin gününün sahibi\r\n"));
    Write("sureler/2.txt", Cp("Elif lam mim\r\nRahmet ve merhamet\r\nAllah rahmet eder\r\nNamaz kılın\r\nSon ayet\r\n"));
    // An empty file gives a sura with no verses.
    Write("sureler/3.txt", "");
    for (int n = 4; n <= 114; ++n)
        Write("sureler/" + std::to_string(n) + ".txt", "bir ayet\r\n");
    // rahmet names 1 + 2 = 3 verses; bozuk starts with a valid reference and then names sura 115,
    // beyond the last; the range of hiç runs backwards.
    Write("indexler/kelimeindex.txt", Cp("rahmet|1/2|2/1-2\r\nHarfler|2/4\r\nbozuk|1/1|115/1\r\nhiç|2/9-8\r\n"));
    // A tab puts a node under the heading before it. Harfler is a heading that also has an index
    // line, while bilinmez has none.
    Write("indexler/Tre1", Cp("R\r\n\trahmet\r\n\tbilinmez\r\nHarfler\r\n\tbozuk\r\n"));
    Write("indexler/konuindex.txt",
          Cp("1|Namaz|2/4\r\n2|Peygamberlerin kıssaları ve onlardan alınan dersler|1/3\r\n"));
    Write("indexler/Tre2", Cp("İbadetler\r\n\tNamaz\r\n\tPeygamberlerin kıssaları ve onlardan alınan dersler\r\n"));
    Write("indexler/Tre3", Cp("A\r\nB\r\nÇ\r\n"));
    Write("indexler/Sozluk.txt",
          Cp("Ahiret: öbür dünya\r\nAyet: Kuran'ın bir cümlesi\r\nBerat: kurtuluş belgesi\r\nÇile: sıkıntı\r\n"));
}

void DataFolder::Write(const std::string& relative, const std::string& bytes) const
{
    folder_.Write("cgi-bin/" + relative, bytes);
}

void DataFolder::Remove(const std::string& relative) const
{
    folder_.Remove("cgi-bin/" + relative);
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
    QList<ShownLine> expected;
    for (const ResultLine& line : lines) {
        // Core lines hold Windows-1254 bytes, and the pane shows QString text.
        const QString text = FromData(line.text);
        expected.append({text, ResultView::ColourOf(line.colour, paneDefault)});
    }
    return expected;
}

} // namespace velmira::test
