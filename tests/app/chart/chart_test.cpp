// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The chart of a result's verses per sura: what a screen reader reads of it
// (a table of sura, name and verses), how the keys and the pointer move and
// open its bars, the bars it draws, the PNG and SVG files it writes, and the
// main window opening it over itself, and a bar listing that sura's verses of
// the charted result as a page of its own.

#include <QAccessible>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <clocale>
#include <cstdlib>

#include "app/accessibility/announcer.h"
#include "app/chart/chartaccessible.h"
#include "app/chart/chartpicture.h"
#include "app/chart/chartview.h"
#include "app/chart/chartwindow.h"
#include "app/controls/keyhelp.h"
#include "app/startup/applicationsetup.h"
#include "app/history/windowhistory.h"
#include "core/foldedsearch.h"
#include "core/language.h"
#include "core/suracounts.h"
#include "fixture.h"
#include "picturebound.h"
#include "platform/textcodec.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// Verses listed in Bakara (2/3, 2/7, 2/255), Âl-i İmrân (3/18), Kehf (18/1 to
// 18/10) and Nâs (114/1): Kehf is the highest bar.
SuraCounts SampleCounts()
{
    // Out of order and with 2/3 twice on purpose: the counts must come out as 3 for sura 2, 1 for
    // sura 3, 10 for sura 18 and 1 for sura 114, whatever the order and the repeat. The tests
    // below rest on these numbers, so a verse added here changes their expected rows and heights.
    std::vector<VerseId> verses{{2, 255}, {2, 3}, {2, 7}, {3, 18}, {114, 1}, {2, 3}};
    // Ten verses make the scale easy to check: Bakara's bar with 3 must be three tenths of this
    // one.
    for (int k = 1; k <= 10; ++k)
        verses.push_back({18, k});
    return SuraCounts(verses);
}

QStringList SampleNames()
{
    // The list counts from 0 and suras from 1, so sura n has its name at n - 1: names[17] below is
    // sura 18. The placeholder names let a shift by one show up in a test, as with SURE114 in the
    // last row.
    QStringList names;
    for (int sura = 1; sura <= kSuraCount; ++sura)
        names << QStringLiteral("SURE%1").arg(sura);
    names[0] = QStringLiteral("FATİHA");
    names[1] = QStringLiteral("BAKARA");
    names[17] = QStringLiteral("KEHF");
    return names;
}

using PerSura = QMap<int, int>;

// The verses a key lists, read here from the index's own lines: each field
// "n/k" or "n/a-b", the first field skipped in the topic index.
PerSura FromIndex(const std::string& indexBytes, const QString& key, bool topic)
{
    // A set, so that a verse named by two references of the same key, say "2/3" and "2/1-5", is
    // counted once, as the chart counts it.
    QSet<QPair<int, int>> places;
    for (const QString& line : FromData(indexBytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList fields = line.split(u'|');
        // The topic index carries one more field before the key. It has to go first, since the
        // test below takes whatever stands first as the key.
        if (topic)
            fields.removeFirst();
        // The empty check comes first because takeFirst needs an element. takeFirst also removes
        // the key, so that on a match only the references are left for the loop.
        if (fields.isEmpty() || fields.takeFirst() != key)
            continue;
        static const QRegularExpression reference(QStringLiteral("^(\\d+)/(\\d+)(?:-(\\d+))?$"));
        for (const QString& field : fields) {
            const QRegularExpressionMatch m = reference.match(field);
            // A reference without a range ends where it starts: "2/7" runs from 7 to 7 and adds
            // one place, "2/1-5" runs from 1 to 5 and adds five.
            const int last = m.captured(3).isEmpty() ? m.captured(2).toInt() : m.captured(3).toInt();
            for (int k = m.captured(2).toInt(); k <= last; ++k)
                places.insert({m.captured(1).toInt(), k});
        }
    }
    PerSura counts;
    // A sura gets an entry only once a place falls in it, starting from 0. Suras with nothing
    // listed stay out of the map, which Charted matches.
    for (const auto& place : places)
        ++counts[place.first];
    return counts;
}

// The verses holding the word, read here from the sura files in any case.
PerSura FromSuras(const ReaderFiles& files, const QString& word)
{
    // Counts lines, not occurrences: a line with the word twice adds 1. The line is lowered and
    // the word is not, so the word must be given in lower case. Suras whose file the data does not
    // have are passed over.
    PerSura counts;
    for (int sura = 1; sura <= kSuraCount; ++sura) {
        const auto file = files.find("sureler/" + std::to_string(sura) + ".txt");
        if (file == files.end())
            continue;
        for (const QString& line : FromData(file->second).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            if (line.toLower().contains(word))
                ++counts[sura];
        }
    }
    return counts;
}

// The chart's counts in the form FromIndex and FromSuras give. Suras at 0 are left out, because a
// map with a zero entry would not equal one that lacks the sura.
PerSura Charted(const ChartView& view)
{
    PerSura counts;
    for (int sura = 1; sura <= kSuraCount; ++sura) {
        if (view.Counts().Count(sura) > 0)
            counts[sura] = view.Counts().Count(sura);
    }
    return counts;
}

// A line of a pane with what a bar's page must keep of it.
struct PaneLine {
    // The defaulted comparison takes in every field, so two lists of these are equal only if text,
    // colour, verse and marks agree line by line and in the same order.
    QString text;
    int colour = 0;
    int sura = 0;
    int verse = 0;
    // Begin and end of each mark within the line's text, the end not included: a mark of 3 to 9
    // covers six characters.
    QList<QPair<int, int>> marks;
    bool operator==(const PaneLine&) const = default;
};

// Copies the lines out of the text, so the list still holds what the pane showed after another
// page has replaced it. The index in the list is the line number in the pane.
QList<PaneLine> PaneLinesOf(const ResultText& text)
{
    QList<PaneLine> lines;
    for (int line = 0; line < text.LineCount(); ++line) {
        PaneLine shown{text.LineText(line), int(text.Colour(line)), text.Verse(line).sura, text.Verse(line).verse, {}};
        for (const LineMark& mark : text.Marks(line))
            shown.marks << qMakePair(int(mark.begin), int(mark.end));
        lines << shown;
    }
    return lines;
}

// A result of that kind (search, word, topic, detailed) listed in the window.
void RunLookup(TForm1& form, const QString& kind, const QString& text)
{
    // A failed QCOMPARE or QVERIFY returns only from this function, not from the test that called
    // it. The test is marked as failed but runs on, so later failures there may merely follow from
    // this one. A kind other than the three named runs the quick search.
    if (kind == QStringLiteral("word"))
        QCOMPARE(form.LookUpWord(text), NodeLookup::Listed);
    else if (kind == QStringLiteral("topic"))
        QCOMPARE(form.LookUpTopic(text), NodeLookup::Listed);
    else if (kind == QStringLiteral("detailed")) {
        SearchQuery query;
        query.text = text.toStdString();
        QVERIFY(form.DetailedSearch(query));
    } else
        form.Search(text);
}

// Finds an entry by its exact text, so the text must be in the language set in initTestCase and
// carry the mnemonic's ampersand if the entry has one. Gives null when no entry has it.
QAction* MenuEntry(QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test of its own. Where a slot has a twin ending in _data,
// the slot runs once for each row the twin adds, and QFETCH reads the row's values by column name.
// Views and windows are made anew in each run, so no test leans on what another left behind.
class ChartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Done before any window is made, so that the tests meet the application set up once and
        // in the same way.
        SetUpApplication(*qApp);
        // The texts as a Turkish desktop shows them.
        ::unsetenv("LANGUAGE");
        // The explicit setlocale follows this call, so that it has the last word on the language
        // of the messages. setlocale gives null when the system lacks the locale; skipping here
        // skips all the tests, as their expected texts are Turkish.
        SetUpMessageLanguage();
        if (!std::setlocale(LC_MESSAGES, "tr_TR.UTF-8"))
            QSKIP("the locale tr_TR.UTF-8 is missing (scripts/setup.sh test generates it)");
    }
    // The locale belongs to the whole process, so it is put back once the last test is done.
    void cleanupTestCase() { std::setlocale(LC_MESSAGES, "C"); }

    void readAsATable()
    {
        ChartView view(SampleCounts(), SampleNames());
        // The interface is kept and owned by Qt's accessibility cache, so the test must not delete
        // it.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Table);
        QAccessibleTableInterface* table = face->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 114);
        // 345 children in all: 0 to 2 are the headers, and the first cell of sura 1 is child 3.
        QCOMPARE(table->columnCount(), 3);
        // The headers, then the cells row by row.
        QCOMPARE(face->childCount(), 3 + 114 * 3);
        const QStringList headers{QStringLiteral("Sure"), QStringLiteral("Ad"), QStringLiteral("Ayet")};
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface* header = face->child(column);
            QCOMPARE(header->role(), QAccessible::ColumnHeader);
            QCOMPARE(header->text(QAccessible::Name), headers[column]);
            QCOMPARE(table->columnDescription(column), headers[column]);
            // Row 5 stands for the others here. Its header cell is compared by pointer, so it must
            // be the very object that the table hands out as child 0, 1 or 2, not another one with
            // the same text.
            QAccessibleTableCellInterface* cell = table->cellAt(5, column)->tableCellInterface();
            QVERIFY(cell);
            QCOMPARE(cell->columnHeaderCells(), QList<QAccessibleInterface*>{header});
        }
    }

    void cellsOfTheRows_data()
    {
        // Rows count from 0, so row 17 is sura 18. The cells are the number, the name and the
        // count as text; a sura without verses reads "0" rather than being blank or left out.
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("first sura, nothing listed") << 0 << QStringList{"1", QStringLiteral("FATİHA"), "0"};
        QTest::newRow("a verse listed twice counts once") << 1 << QStringList{"2", "BAKARA", "3"};
        QTest::newRow("the highest") << 17 << QStringList{"18", "KEHF", "10"};
        QTest::newRow("last sura") << 113 << QStringList{"114", "SURE114", "1"};
    }
    void cellsOfTheRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        ChartView view(SampleCounts(), SampleNames());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
        QAccessibleTableInterface* table = face->tableInterface();
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->text(QAccessible::Name), cells[column]);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            // The same object each time, at its place among the children.
            QCOMPARE(table->cellAt(row, column), cell);
            // The way from a cell to its child index and back: the name in row 17 is child 3 + 17
            // * 3 + 1 = 55. Both directions are checked, since a screen reader may go either way.
            QCOMPARE(face->indexOfChild(cell), 3 + row * 3 + column);
            QCOMPARE(face->child(3 + row * 3 + column), cell);
            QCOMPARE(cell->parent(), face);
        }
    }

    void focusStandsOnTheCurrentRow()
    {
        ChartView view(SampleCounts(), SampleNames());
        view.show();
        // Keyboard focus holds only in an active window, so the window is activated and waited for
        // before setFocus. Without that the cell's focused state could not be relied on.
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.setFocus();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
        // The first sura that lists anything is current.
        QCOMPARE(view.Current(), 2);
        // Row 1 is sura 2: sura 1 lists nothing in the sample, so the view starts past it. The
        // focus is reported on the row's first cell.
        QCOMPARE(face->focusChild(), face->tableInterface()->cellAt(1, 0));
        QVERIFY(face->tableInterface()->cellAt(1, 0)->state().focused);
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(face->focusChild(), face->tableInterface()->cellAt(2, 0));
        // Sura 3 is row 2. The old row has to lose its focused state as well, otherwise two rows
        // would claim the focus.
        QCOMPARE(face->tableInterface()->selectedRows(), QList<int>{2});
        QVERIFY(!face->tableInterface()->cellAt(1, 0)->state().focused);
    }

    void keysMoveAndOpen_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("opened");
        using K = QList<int>;
        QTest::newRow("starts on the first listed sura") << K{} << 2 << K{};
        // From 2 over 3 to 4. Sura 4 lists nothing in the sample, so the keys go from column to
        // column and do not jump to the next sura with verses.
        QTest::newRow("Right and Down go on") << K{Qt::Key_Right, Qt::Key_Down} << 4 << K{};
        // From 2 to 3, back to 2, then to 1: the empty first sura can be reached too, though the
        // view does not start there.
        QTest::newRow("Left and Up go back") << K{Qt::Key_Right, Qt::Key_Left, Qt::Key_Up} << 1 << K{};
        QTest::newRow("Left stops at the first") << K{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left} << 1 << K{};
        // At either end the key is without effect; it does not wrap round to the other end.
        QTest::newRow("End and Right stop at the last") << K{Qt::Key_End, Qt::Key_Right} << 114 << K{};
        QTest::newRow("Home") << K{Qt::Key_End, Qt::Key_Home} << 1 << K{};
        // Opening leaves the current sura where it was, so both columns say 3 after one step to
        // the right.
        QTest::newRow("Return opens the current") << K{Qt::Key_Right, Qt::Key_Return} << 3 << K{3};
        QTest::newRow("Enter of the keypad too") << K{Qt::Key_Enter} << 2 << K{2};
    }
    void keysMoveAndOpen()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, current);
        QFETCH(QList<int>, opened);
        ChartView view(SampleCounts(), SampleNames());
        // The spy is set up before the first key, as it records only signals sent from then on.
        QSignalSpy spy(&view, &ChartView::Opened);
        for (const int key : keys)
            QTest::keyClick(&view, static_cast<Qt::Key>(key));
        QCOMPARE(view.Current(), current);
        // The suras opened, in the order of the signals. Comparing the whole list also catches an
        // opening too many, or one where the row expects none.
        QList<int> seen;
        for (const QList<QVariant>& signal : spy)
            seen << signal.at(0).toInt();
        QCOMPARE(seen, opened);
    }

    void doubleClickOpensTheBar_data()
    {
        QTest::addColumn<int>("sura");
        QTest::newRow("a bar") << 18;
        QTest::newRow("the first column") << 1;
        QTest::newRow("the last column") << 114;
    }
    void doubleClickOpensTheBar()
    {
        QFETCH(int, sura);
        ChartView view(SampleCounts(), SampleNames());
        // Columns are found from the view's own size, so the size is settled before the picture is
        // asked where a column lies.
        view.resize(view.sizeHint());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy spy(&view, &ChartView::Opened);
        // Aims at the column and not at the bar: sura 1 has no bar in the sample, yet a double
        // click in its column has to open it as well.
        const QPoint at = view.Picture().Column(sura).center().toPoint();
        QTest::mouseDClick(&view, Qt::LeftButton, {}, at);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), sura);
        QCOMPARE(view.Current(), sura);
    }

    // SuraAt must undo Column at the sizes tried, down to the smallest the view asks for, where
    // the 114 columns are narrowest. PictureAt works the layout out for a given size, so the view
    // need not be resized or shown.
    void pointerFindsEveryColumn()
    {
        ChartView view(SampleCounts(), SampleNames());
        for (const QSize size : {view.sizeHint(), view.minimumSizeHint(), QSize(1000, 400)}) {
            const ChartPicture picture = view.PictureAt(size);
            for (int sura = 1; sura <= kSuraCount; ++sura)
                QCOMPARE(picture.SuraAt(picture.Column(sura).center()), sura);
            // One unit to the left of the plot lies in no column, which SuraAt tells by 0, a
            // number no sura has.
            QCOMPARE(picture.SuraAt(picture.Plot().topLeft() - QPointF(1, 0)), 0);
        }
    }

    void tooltipNamesTheBar()
    {
        ChartView view(SampleCounts(), SampleNames());
        QCOMPARE(view.BarText(18), QStringLiteral("18. KEHF: 10 ayet"));
        QCOMPARE(view.BarText(1), QStringLiteral("1. FATİHA: 0 ayet"));
    }

    void barsStandAsHighAsTheirCounts()
    {
        ChartView view(SampleCounts(), SampleNames());
        const ChartPicture picture = view.PictureAt(QSize(800, 300));
        // The highest count fills the plot's whole height and the others are in proportion: 10
        // verses give the full height, 3 give three tenths, and none gives an empty rectangle.
        const qreal full = picture.Plot().height();
        QCOMPARE(picture.Bar(18).height(), full);
        QCOMPARE(picture.Bar(2).height(), full * 3 / 10);
        QVERIFY(picture.Bar(1).isEmpty());
        // Drawn: the top of Kehf's bar in the bar colour (Kehf is not current),
        // the plot's top above an empty sura in the background's.
        QImage image(picture.Size(), QImage::Format_RGB32);
        QPainter painter(&image);
        // A new QImage has undefined pixels, so the background check below also needs Paint to
        // fill the ground itself.
        picture.Paint(painter);
        painter.end();
        // From the middle of the bar up by half its height less 2, which ends about 2 pixels below
        // its top edge. In a plot 240 high, the middle lies 120 down and the point goes up 118.
        // Right on the edge, antialiasing could mix the colours.
        const QPoint kehfTop = picture.Bar(18).center().toPoint() - QPoint(0, int(full / 2) - 2);
        QCOMPARE(image.pixelColor(kehfTop), QColor(0, 0, 255));
        // Sura 60 lists nothing, so no bar covers the point. A quarter of the way down keeps it
        // off the scale's line at the top of the plot.
        const QPoint aboveEmpty(int(picture.Column(60).center().x()), int(picture.Plot().top() + full / 4));
        QCOMPARE(image.pixelColor(aboveEmpty), view.palette().color(QPalette::Base));
    }

    void barsStandOutOfADarkBase()
    {
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        dark.setColor(QPalette::Highlight, QColor(40, 90, 160));
        const ChartColours colours = ChartColours::FromPalette(dark);
        // The base has a lightness of 30, so the bars need at least 130. Pure blue, the bar colour
        // of a light palette, has about 128 and would just miss it: on a dark base the bars must
        // come out lighter than that.
        QVERIFY(colours.bar.lightness() - colours.background.lightness() >= 100);
        QVERIFY(colours.current.lightness() - colours.background.lightness() >= 60);
        // On a light palette the bars stay pure blue, the colour barsStandAsHighAsTheirCounts
        // looks for in the drawing.
        const ChartColours light = ChartColours::FromPalette(QPalette(QColor(240, 240, 240)));
        QCOMPARE(light.bar, QColor(0, 0, 255));
    }

    // The scale's lines stand out of the base, fainter than the text, on a
    // light palette and on a dark desktop's, whose Mid is about its base.
    void scaleLinesStandOutOfTheBase_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("mid");
        // Here Mid itself would do: 255 - 184 = 71, above the 60 asked for.
        QTest::newRow("light") << QColor(255, 255, 255) << QColor(0, 0, 0) << QColor(184, 184, 184);
        // Mid is only 2 away from the base here, so grid lines drawn in it would hardly be seen.
        // The grid colour has to come from something else in such a palette.
        QTest::newRow("dark, Mid as dark as the base")
            << QColor(36, 36, 36) << QColor(255, 255, 255) << QColor(38, 38, 38);
    }
    void scaleLinesStandOutOfTheBase()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QFETCH(QColor, mid);
        QPalette palette;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::Mid, mid);
        const ChartColours colours = ChartColours::FromPalette(palette);
        // The distance is taken without its sign, since the lines are darker than a light base and
        // lighter than a dark one.
        const int fromBase = std::abs(colours.grid.lightness() - base.lightness());
        QVERIFY2(fromBase >= 60, qPrintable(QString("the lines are %1 from the base").arg(fromBase)));
        QVERIFY(fromBase < std::abs(text.lightness() - base.lightness()));
        // Drawn: the scale's top line, in the middle of the plot.
        const ChartPicture picture(SampleCounts(), QSize(800, 300), colours);
        QImage image(picture.Size(), QImage::Format_RGB32);
        QPainter painter(&image);
        picture.Paint(painter);
        painter.end();
        // Column 60 has no bar in the sample, so nothing hides the line at this point.
        const QPoint onTop(int(picture.Column(60).center().x()), int(picture.Plot().top()));
        QCOMPARE(image.pixelColor(onTop), colours.grid);
    }

    void savedFiles_data()
    {
        QTest::addColumn<QString>("name");
        // The format goes through the table as an int and is cast back to ChartFormat in the test.
        QTest::addColumn<int>("format");
        QTest::newRow("PNG") << "chart.png" << int(ChartFormat::Png);
        QTest::newRow("SVG") << "chart.svg" << int(ChartFormat::Svg);
    }
    void savedFiles()
    {
        QFETCH(QString, name);
        QFETCH(int, format);
        const ScratchFolder folder;
        ChartWindow window(SampleCounts(), SampleNames(), QStringLiteral("RAHMET"), nullptr);
        // The view's size decides the size of the file: the PNG's pixels and the SVG's view box
        // below are both 700 by 280.
        window.View().resize(700, 280);
        const QString path = QString::fromStdString((folder.Path() / name.toStdString()).string());
        QCOMPARE(ChartFormatFor(path), ChartFormat(format));
        // Save hands back the message of what went wrong, so an empty one means the file was
        // written. savingRefused checks the messages.
        QCOMPARE(window.Save(path, ChartFormat(format)), QString());
        if (ChartFormat(format) == ChartFormat::Png) {
            // Naming the format makes Qt read the file as PNG, so a file of another kind under
            // this name would give a null image and fail on the size.
            const QImage saved(path, "PNG");
            QCOMPARE(saved.size(), QSize(700, 280));
            // The picture itself, within the antialiasing bound of a drawing here.
            QImage drawn(saved.size(), QImage::Format_RGB32);
            QPainter painter(&drawn);
            // A painter on an image starts with the default font, which need not be the view's.
            // With another font the labels would differ from the saved ones.
            painter.setFont(window.View().font());
            window.View().Picture().Paint(painter);
            painter.end();
            // Both pictures are brought to the same pixel format before they are compared.
            const QImage shown = saved.convertToFormat(QImage::Format_RGB32);
            QVERIFY2(ComparePictures(shown, drawn).Within(kAntialiasingBound),
                     qPrintable(ComparePictures(shown, drawn).Describe()));
            // The bound still catches a real change.
            QVERIFY(!ComparePictures(shown, WithLine(drawn)).Within(kAntialiasingBound));
        } else {
            QSvgRenderer svg(path);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBox(), QRect(0, 0, 700, 280));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            // The search goes over the file's raw bytes, so the title must stand in it as UTF-8.
            // The description is the text handed to the window as its third argument.
            QVERIFY(text.contains("<title>Surelere göre dağılım</title>"));
            QVERIFY(text.contains("<desc>RAHMET</desc>"));
        }
    }

    void savingRefused_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("message");
        // The paths are relative, so they are resolved against the folder the process stands in.
        // The first two rows and the last differ in their message: a place inside the data folder
        // is refused for what it is, a missing folder only shows when the file cannot be opened.
        QTest::newRow("into the data folder")
            << "cgi-bin/chart.png" << QStringLiteral("veri klasörü yalnızca okunur, içine yazılmaz");
        QTest::newRow("into a folder of the data folder")
            << "cgi-bin/indexler/chart.svg" << QStringLiteral("veri klasörü yalnızca okunur, içine yazılmaz");
        QTest::newRow("into a folder that does not exist")
            << "yok/chart.png" << QStringLiteral("dosya yazmak için açılamadı");
    }
    void savingRefused()
    {
        QFETCH(QString, where);
        QFETCH(QString, message);
        // Declared before the window here, and before the form in the tests below: locals are
        // destroyed in reverse order, so the folder outlives the window that uses it.
        DataFolder data{WindowData()};
        ChartWindow window(SampleCounts(), SampleNames(), QStringLiteral("RAHMET"), nullptr);
        QCOMPARE(window.Save(where, ChartFormatFor(where)), message);
        // A refusal must not leave an empty or half-written file behind.
        QVERIFY(!QFile::exists(where));
    }

    void mainWindowOpensTheChartOverItself()
    {
        DataFolder data{WindowData()};
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        MainControls controls(form);
        // What a lookup lists: verses of Fatiha and Bakara with their reference lines.
        {
            // The inner block ends the batch, so the pane is done with the appended lines before
            // the header is set and the chart is opened.
            ResultView::Batch batch(*controls.resultPane);
            // Verse 3 of Bakara comes before verse 1, so that the page of the bar shows whether
            // the result's order is kept. Each verse takes two lines carrying the same reference,
            // yet the counts below are 1 and 2, not 2 and 4: verses are counted, not lines.
            for (const VerseId verse : {VerseId{1, 2}, VerseId{2, 3}, VerseId{2, 1}}) {
                form.Pane().Append({"-ayet", LineColour::Black, verse});
                form.Pane().Append({"(yer)", LineColour::Blue, verse});
            }
        }
        form.SetHeader("DENEME");
        QTest::keyClick(&form, Qt::Key_F7);
        // Found by object name among the form's children, so the test relies on the chart being a
        // child of the main window.
        auto* chart = form.findChild<ChartWindow*>(QStringLiteral("chartWindow"));
        QVERIFY(chart);
        QVERIFY(QTest::qWaitForWindowExposed(chart));
        QCOMPARE(chart->View().Counts().Count(1), 1);
        QCOMPARE(chart->View().Counts().Count(2), 2);
        QCOMPARE(chart->View().Counts().Total(), 3);
        // Centred within the width of the frame the platform draws round it.
        const QPoint off = chart->frameGeometry().center() - form.frameGeometry().center();
        QVERIFY2(qAbs(off.x()) <= 3 && qAbs(off.y()) <= 3,
                 qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
        QCOMPARE(chart->findChild<QLabel*>(QStringLiteral("chartCurrent"))->text(),
                 QStringLiteral("1. FATİHA: 1 ayet"));
        // F1 lists the keys here too, as in the other windows.
        QString keyHelp;
        QTimer closer;
        // The key help is modal, so the key press below does not return while it is open. The
        // timer fires inside that window's own event loop, notes the title and closes it. Started
        // after the key press it would come too late and the test would hang.
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* help = qobject_cast<KeyHelpWindow*>(QApplication::activeModalWidget())) {
                keyHelp = help->windowTitle();
                help->reject();
            }
        });
        closer.start(20);
        QTest::keyClick(&chart->View(), Qt::Key_F1);
        closer.stop();
        QCOMPARE(keyHelp, QStringLiteral("Klavye"));

        // Bakara's bar: its verses of the result, in the result's order.
        QTest::keyClick(&chart->View(), Qt::Key_Right);
        QTest::keyClick(&chart->View(), Qt::Key_Return);
        QCOMPARE(controls.header->text(), QStringLiteral("BAKARA SURESİNDE DENEME"));
        QCOMPARE(controls.count->text(), QStringLiteral("2 ayet"));
        // Only Bakara's four lines are left, 2/3 still ahead of 2/1, each with its colour and its
        // verse. The header is the result's own with the sura put in front.
        QCOMPARE(PaneLinesOf(controls.resultPane->Content()),
                 (QList<PaneLine>{{"-ayet", int(LineColour::Black), 2, 3, {}},
                                  {"(yer)", int(LineColour::Blue), 2, 3, {}},
                                  {"-ayet", int(LineColour::Black), 2, 1, {}},
                                  {"(yer)", int(LineColour::Blue), 2, 1, {}}}));
        // The chart stays for the next bar.
        QVERIFY(chart->isVisible());
    }

    void barListsTheSurasVersesOfTheResult_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sura");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("count");
        // Two separate things: whether the lines carry marks at all, and whether the pane draws
        // them. A search's lines are marked but not drawn while the highlighting is off; the
        // detailed search's are drawn all the same, on the bar's page too.
        QTest::addColumn<bool>("marked");     // the result marked what it matched
        QTest::addColumn<bool>("marksShown"); // with the highlighting off
        QTest::newRow("a search's verses of Bakara, beside Fatiha's")
            << "search"
            << "rahmet" << 2 << QStringLiteral("BAKARA SURESİNDE rahmet KELİMESİNİN GEÇTİĞİ AYETLER") << "2 ayet"
            << true << false;
        QTest::newRow("a word's verse of Fatiha, beside Bakara's")
            << "word"
            << "rahmet" << 1 << QStringLiteral("FATİHA SURESİNDE rahmet KELİMESİ İLE İLGİLİ AYETLER") << "1 ayet"
            << false << false;
        QTest::newRow("a topic's verse, its header's words kept")
            << "topic"
            << "Namaz" << 2 << QStringLiteral("BAKARA SURESİNDE Namaz KONUSU İLE İLGİLİ AYETLER") << "1 ayet" << false
            << false;
        QTest::newRow("the detailed search's marks, drawn whatever the highlighting")
            << "detailed"
            << "rahmet" << 2 << QStringLiteral("BAKARA SURESİNDE rahmet KELİMESİNİN GEÇTİĞİ AYETLER") << "2 ayet"
            << true << true;
    }
    void barListsTheSurasVersesOfTheResult()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, sura);
        QFETCH(QString, header);
        QFETCH(QString, count);
        QFETCH(bool, marked);
        QFETCH(bool, marksShown);
        DataFolder data{WindowData()};
        TForm1 form;
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        MainControls controls(form);
        RunLookup(form, kind, text);
        // What the bar lists: the result's own lines of the sura, read here
        // from the pane before the chart opens.
        QList<PaneLine> expected;
        // Taken before the bar is opened, because opening it replaces the pane's content.
        // Filtering by sura keeps the order of the lines.
        for (const PaneLine& line : PaneLinesOf(controls.resultPane->Content())) {
            if (line.sura == sura)
                expected << line;
        }
        // A verse has at least its text and its blue reference line. These checks keep the
        // comparison below from passing on a list that is empty or has lost its references.
        QVERIFY(expected.size() >= 2);
        QVERIFY(std::any_of(expected.begin(), expected.end(),
                            [](const PaneLine& line) { return line.colour == int(LineColour::Blue); }));
        QCOMPARE(
            std::any_of(expected.begin(), expected.end(), [](const PaneLine& line) { return !line.marks.isEmpty(); }),
            marked);
        ChartWindow* chart = form.ShowChart();
        QVERIFY(chart);
        // A copy of the counts, to be held against the chart's own after the bar has changed the
        // main window.
        const SuraCounts charted = chart->View().Counts();
        chart->View().SetCurrent(sura);
        QTest::keyClick(&chart->View(), Qt::Key_Return);

        QCOMPARE(controls.header->text(), header);
        QCOMPARE(controls.count->text(), count);
        // A header too long for its place is read whole by resting on it.
        QCOMPARE(controls.header->Hint(), header);
        QVERIFY(controls.header->HintShown());
        QCOMPARE(PaneLinesOf(controls.resultPane->Content()), expected);
        QCOMPARE(controls.resultPane->MarksShown(), marksShown);
        // Verses and not lines: the page has more lines than verses, and the number must be the
        // one the bar stood for.
        QCOMPARE(form.VerseCount(), charted.Count(sura));
        // The reader is put at the first verse, and hears what is listed.
        QCOMPARE(form.focusWidget(), controls.resultPane);
        QCOMPARE(controls.resultPane->CursorPosition(), 0);
        auto* announcer = controls.background->findChild<Announcer*>(QStringLiteral("announcer"));
        QVERIFY(announcer);
        QCOMPARE(announcer->Text(), header + ", " + count);
        QCOMPARE(controls.resultPane->accessibleDescription(), header + ", " + count);
        // The chart stays as it was opened, for the next bar.
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->View().Counts(), charted);

        // A verse of the list opens in its sura, as in any result.
        QTest::keyClick(controls.resultPane, Qt::Key_Return);
        QVERIFY(controls.header->text().endsWith(QStringLiteral(" SURESİ")));
        // In a sura's page verse n stands on line n - 1, so the first verse of the list is looked
        // up there. The selection takes in the line's end, hence the newline.
        QCOMPARE(controls.resultPane->selectedText(),
                 PaneLinesOf(controls.resultPane->Content()).at(expected.first().verse - 1).text + u'\n');
    }

    void barPagesGoBackAndForward()
    {
        DataFolder data{WindowData()};
        TForm1 form;
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        MainControls controls(form);
        form.Search(QStringLiteral("rahmet"));
        // A selection unlike the one a fresh page would have, so that going back can show it was
        // restored and not set anew.
        controls.resultPane->SetSelection(3, 9);
        const QStringList result{controls.header->text(), controls.count->text(), controls.resultPane->toPlainText()};
        ChartWindow* chart = form.ShowChart();
        QVERIFY(chart);
        chart->View().SetCurrent(2);
        QTest::keyClick(&chart->View(), Qt::Key_Return);
        const QStringList bakara{controls.header->text(), controls.count->text(), controls.resultPane->toPlainText()};
        // The main window shows Bakara's page by now, but the chart still holds the whole result,
        // so Fatiha's bar can be opened from it.
        chart->View().SetCurrent(1);
        QTest::keyClick(&chart->View(), Qt::Key_Return);
        const QStringList fatiha{controls.header->text(), controls.count->text(), controls.resultPane->toPlainText()};
        QCOMPARE(fatiha.first(), QStringLiteral("FATİHA SURESİNDE rahmet KELİMESİNİN GEÇTİĞİ AYETLER"));
        // Captures by reference and reads the window at each call, unlike the three lists above,
        // which are fixed copies.
        const auto shown = [&] {
            return QStringList{controls.header->text(), controls.count->text(), controls.resultPane->toPlainText()};
        };
        auto* announcer = controls.background->findChild<Announcer*>(QStringLiteral("announcer"));
        QVERIFY(announcer);

        // Bar after bar, each a page; back to the whole result as it was left.
        QVERIFY(form.History().Back());
        QCOMPARE(shown(), bakara);
        QCOMPARE(announcer->Text(), bakara[0] + ", " + bakara[1]);
        QVERIFY(form.History().Back());
        QCOMPARE(shown(), result);
        QCOMPARE(controls.resultPane->SelectionRange(), std::make_pair(3, 9));
        QVERIFY(form.History().Forward());
        QCOMPARE(shown(), bakara);
        // Still there once the chart has closed.
        chart->close();
        // The closed window goes away only once the event loop has run, so the check is repeated
        // until it does. The pointer chart must not be used after this.
        QTRY_VERIFY(!form.findChild<ChartWindow*>());
        QVERIFY(form.History().Forward());
        QCOMPARE(shown(), fatiha);
        QCOMPARE(announcer->Text(), fatiha[0] + ", " + fatiha[1]);
    }

    void keyOfTheChartOnItsResultOrABarsPageBringsItBack()
    {
        DataFolder data{WindowData()};
        TForm1 form;
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        MainControls controls(form);
        form.Search(QStringLiteral("rahmet"));
        ChartWindow* chart = form.ShowChart();
        QVERIFY(chart);
        // Moves away from the starting bar first, so that the chart being at sura 2 later comes
        // from the bar opened and not from where it began.
        QTest::keyClick(&chart->View(), Qt::Key_End);
        chart->View().SetCurrent(2);
        QTest::keyClick(&chart->View(), Qt::Key_Return);
        QCOMPARE(form.focusWidget(), controls.resultPane);
        // F7 on the bar's page: the same chart, at that bar, not a chart of one sura.
        QCOMPARE(form.ShowChart(), chart);
        QCOMPARE(chart->View().Current(), 2);
        QCOMPARE(chart->focusWidget(), &chart->View());
        // Two suras show that it is still the chart of the whole search. A chart made from the
        // page in the pane would list Bakara alone.
        QCOMPARE(chart->View().Counts().SurasListed(), 2);
        // On the whole result again, the same chart too; another result has its own.
        QVERIFY(form.History().Back());
        // Back on the whole result, asking for the chart again leaves its current bar as it is,
        // here at 1.
        chart->View().SetCurrent(1);
        QCOMPARE(form.ShowChart(), chart);
        QCOMPARE(chart->View().Current(), 1);
        // The same word, but looked up in the index instead of searched for: that is another
        // result, so it gets a chart of its own beside the first.
        QCOMPARE(form.LookUpWord(QStringLiteral("rahmet")), NodeLookup::Listed);
        ChartWindow* another = form.ShowChart();
        QVERIFY(another && another != chart);
        QCOMPARE(another->View().Counts().Total(), form.VerseCount());
    }

    void barOfNoVerseChangesNothing()
    {
        DataFolder data{WindowData()};
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        MainControls controls(form);
        form.Search(QStringLiteral("rahmet"));
        const QStringList result{controls.header->text(), controls.count->text(), controls.resultPane->toPlainText()};
        // The number of pages in the history, to show later that the empty bar added none.
        const std::size_t entries = form.History().Entries().Entries().size();
        ChartWindow* chart = form.ShowChart();
        QVERIFY(chart);
        chart->View().SetCurrent(18);
        // Makes sure the data still has no match in sura 18. If it had one, the rest of the test
        // would check the wrong case.
        QCOMPARE(chart->View().Counts().Count(18), 0);
        QTest::keyClick(&chart->View(), Qt::Key_Return);
        QCOMPARE((QStringList{controls.header->text(), controls.count->text(), controls.resultPane->toPlainText()}),
                 result);
        QCOMPARE(form.History().Entries().Entries().size(), entries);
        // Said below the bars and to a reader, the focus left on the bar.
        const QString said = QStringLiteral("18. %1: bu surede ayet yok").arg(chart->View().Name(18));
        QCOMPARE(chart->findChild<QLabel*>(QStringLiteral("chartCurrent"))->text(), said);
        QCOMPARE(chart->findChild<Announcer*>(QStringLiteral("chartAnnouncer"))->Text(), said);
        QVERIFY(chart->isVisible());
        // The next bar shows its own line again.
        QTest::keyClick(&chart->View(), Qt::Key_Right);
        QCOMPARE(chart->findChild<QLabel*>(QStringLiteral("chartCurrent"))->text(), chart->View().BarText(19));
    }

    void barOfASuraReadOpensTheSura()
    {
        DataFolder data{WindowData()};
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        MainControls controls(form);
        QVERIFY(form.ReadSura(2));
        ChartWindow* chart = form.ShowChart();
        QVERIFY(chart);
        // No bar is chosen first. A sura being read lists verses of itself alone, so the chart
        // starts on it.
        QTest::keyClick(&chart->View(), Qt::Key_Return);
        // The page is the sura itself, as its plain header shows, not a list of verses under a
        // header with the sura put before it. Its first verse is selected.
        QCOMPARE(controls.header->text(), QStringLiteral("BAKARA SURESİ"));
        QCOMPARE(controls.resultPane->selectedText(), QStringLiteral("Elif lam mim (1)\n"));
    }

    void lookupsCountedPerSura_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<PerSura>("expected");
        // The expected counts are worked out from the raw bytes of the files by the helpers above
        // and not by the program's own reading, so a mistake in its counting cannot hide in both
        // sides.
        const ReaderFiles files = WindowData();
        QTest::newRow("a word's verses, a range counted verse by verse")
            << "word"
            << "rahmet" << FromIndex(files.at("indexler/kelimeindex.txt"), QStringLiteral("rahmet"), false);
        QTest::newRow("a topic's verses")
            << "topic"
            << "Namaz" << FromIndex(files.at("indexler/konuindex.txt"), QStringLiteral("Namaz"), true);
        QTest::newRow("a search's verses in every sura") << "search"
                                                         << "rahmet" << FromSuras(files, QStringLiteral("rahmet"));
    }
    void lookupsCountedPerSura()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(PerSura, expected);
        // Without this, a key missing from the data would compare one empty map with another and
        // pass.
        QVERIFY(!expected.isEmpty());
        DataFolder data{WindowData()};
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (kind == QStringLiteral("word"))
            QCOMPARE(form.LookUpWord(text), NodeLookup::Listed);
        else if (kind == QStringLiteral("topic"))
            QCOMPARE(form.LookUpTopic(text), NodeLookup::Listed);
        else
            form.Search(text);
        ChartWindow* chart = form.ShowChart();
        QVERIFY(chart);
        QCOMPARE(Charted(chart->View()), expected);
        // The first line names the result as the main window shows it.
        MainControls controls(form);
        // Only the beginning is compared, so the line may go on after the header.
        QVERIFY(chart->findChild<QLabel*>(QStringLiteral("chartQuery"))->text().startsWith(controls.header->text()));
    }

    void highlightToggleInTheMenuAndOnItsKey()
    {
        DataFolder data{WindowData()};
        TForm1 form;
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        MainControls controls(form);
        DisplayToggles& toggles = controls.resultPane->Toggles();
        form.Search(QStringLiteral("rahmet"));
        // Off at first: the page as it always was.
        QVERIFY(!toggles.IsOn(DisplayToggle::HighlightMatches));
        QVERIFY(!controls.resultPane->MarksShown());
        // The test owns the menu and never shows it; its entries are looked up and triggered
        // directly.
        std::unique_ptr<QMenu> menu(controls.resultPane->CreateContextMenu());
        QAction* chart = MenuEntry(*menu, QStringLiteral("Surelere göre dağılım…"));
        QAction* marks = MenuEntry(*menu, QStringLiteral("Eşleşmeleri vurgula"));
        QVERIFY(chart && marks);
        QCOMPARE(chart->shortcut(), QKeySequence(Qt::Key_F7));
        QCOMPARE(marks->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
        QVERIFY(marks->isCheckable() && !marks->isChecked());
        // Triggering a checkable action flips it as a click would, and the toggle and the pane
        // have to follow at once.
        marks->trigger();
        QVERIFY(toggles.IsOn(DisplayToggle::HighlightMatches));
        QVERIFY(controls.resultPane->MarksShown());
        // The key switches it back, and the next menu shows it so.
        QTest::keyClick(&form, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(!toggles.IsOn(DisplayToggle::HighlightMatches));
        // A new menu is built for each look, since an entry's check has to reflect the toggle at
        // the time the menu is made. The checks cover both states, off and then on.
        menu.reset(controls.resultPane->CreateContextMenu());
        QVERIFY(!MenuEntry(*menu, QStringLiteral("Eşleşmeleri vurgula"))->isChecked());
        QTest::keyClick(&form, Qt::Key_E, Qt::ControlModifier);
        menu.reset(controls.resultPane->CreateContextMenu());
        QVERIFY(MenuEntry(*menu, QStringLiteral("Eşleşmeleri vurgula"))->isChecked());
        // What the quick search marked: the word in each verse line.
        const ResultText& text = controls.resultPane->Content();
        int marked = 0;
        for (int line = 0; line < text.LineCount(); ++line) {
            for (const LineMark& mark : text.Marks(line)) {
                // The end is not part of the mark, so its length is end less begin: 6 for this
                // word. The text is lowered because a match may be written in capitals.
                QCOMPARE(text.LineText(line).mid(int(mark.begin), int(mark.end - mark.begin)).toLower(),
                         QStringLiteral("rahmet"));
                ++marked;
            }
        }
        // One mark for each of the three verses found, two in Bakara and one in Fatiha. It also
        // keeps the loop from passing when no line has any mark.
        QCOMPARE(marked, 3);
        // F1 lists both keys.
        QStringList keys;
        for (const auto& [key, what] : KeyHelpEntries())
            keys << key;
        QVERIFY(keys.contains(QStringLiteral("F7")));
        QVERIFY(keys.contains(QStringLiteral("Ctrl+E")));
    }

    void nothingToChart()
    {
        DataFolder data{WindowData()};
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Set up before ShowChart is called, so that it is there to close the message box and keep
        // its text.
        BoxCloser boxes;
        QCOMPARE(form.ShowChart(), nullptr);
        QCOMPARE(boxes.Texts(), QStringList{QStringLiteral("Sonuç bölmesinde dağılımı gösterilecek ayet yok.")});
        // A refusal must not leave a hidden chart window behind among the form's children.
        QVERIFY(!form.findChild<ChartWindow*>());
    }
};

// Creates the application object before the tests run, which initTestCase reaches as qApp. As the
// class is declared in this source file, its moc output has to be included below it.
QTEST_MAIN(ChartTest)
#include "chart_test.moc"
