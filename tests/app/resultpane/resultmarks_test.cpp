// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a command marks in the result pane: kept per line, drawn bold on a
// pale tint that keeps the black and the blue lines readable, only while the
// pane shows marks, and left out of the text a screen reader or a copy gets.

#include <QTextLayout>
#include <QtTest>

#include "app/controls/skinpalette.h"
#include "app/resultpane/resultlayout.h"
#include "app/resultpane/resultview.h"
#include "datatextliteral.h"
#include "picturebound.h"
#include "platform/programfonts.h"
#include "platform/programlook.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// Every view that is grabbed gets this background through SetSkinColours. It has to differ from
// the tint: were the two equal, TintedPixels would count the bare background and the pictures
// would prove nothing.
const QColor kPaneBack(216, 228, 248);

// A line and the ranges to mark in it. A range is half-open and counted in characters from the
// line's start, so {0, 6} covers characters 0 to 5.
struct Marked {
    ResultLine line;
    std::vector<std::pair<std::size_t, std::size_t>> marks;
};

// Replaces what the pane holds. MarkLastLine has no line argument, so a line's marks must follow
// its own Append, before the next line is added. The batch ends when Fill returns, before a test
// reads the view.
void Fill(ResultView& view, const std::vector<Marked>& lines)
{
    ResultView::Batch batch(view);
    view.Pane().Clear();
    for (const Marked& marked : lines) {
        view.Pane().Append(marked.line);
        for (const auto& [begin, end] : marked.marks)
            view.Pane().MarkLastLine(begin, end);
    }
}

// A verse with two matches of "seytan" and its reference line.
std::vector<Marked> SearchLines()
{
    const std::string verse = Cp("Şeytan'ın adımlarına uymayın; şeytan size apaçık bir düşmandır");
    return {{{verse, LineColour::Black, {2, 168}}, {{0, 6}, {31, 37}}},
            {{"(BAKARA/168)", LineColour::Blue, {2, 168}}, {}}};
}

// Counts the pixels that have exactly the tint's colour. The masks drop the alpha byte, which
// carries no colour here. Where a letter's edge blends with the tint the pixel no longer matches,
// so the count is less than the marked area.
int TintedPixels(const QImage& picture)
{
    const QRgb tint = MarkTint().rgb();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += (picture.pixel(x, y) & 0xFFFFFF) == (tint & 0xFFFFFF) ? 1 : 0;
    }
    return count;
}

// Grabs the viewport alone, without the scroll bar, and converts it to one format so that pixel
// values from two grabs can be compared directly.
QImage Shown(ResultView& view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ResultMarksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void contrastIsComputedByLuminance_data();
    void contrastIsComputedByLuminance();
    void tintKeepsEveryLineColourReadable_data();
    void tintKeepsEveryLineColourReadable();
    void marksAreKeptPerLine();
    void marksAreDrawnOnlyWhileShown_data();
    void marksAreDrawnOnlyWhileShown();
    void marksAreTintedWhereMatched();
    void textAndCopyKeepNoMarks();
    void layoutFormatsTheMarksBold_data();
    void layoutFormatsTheMarksBold();
};

// Runs once before the first test, so the views and fonts of all the tests are made under the same
// program look.
void ResultMarksTest::initTestCase()
{
    SetUpProgramLook(*qApp);
}

void ResultMarksTest::contrastIsComputedByLuminance_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The ratios of the web's accessibility guidelines for these pairs.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // Equal colours give the smallest ratio there is, 1. Black and white give the largest: with
    // luminances 0 and 1 it is (1 + 0.05) / (0 + 0.05) = 21.
    QTest::newRow("one colour") << QColor(0, 0, 255) << QColor(0, 0, 255) << 1.0;
    QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
    // Just under the 4.5 that the tint test asks for, so a small error in the luminance curve
    // would show here.
    QTest::newRow("middle grey on white") << QColor(119, 119, 119) << QColor(Qt::white) << 4.48;
}

void ResultMarksTest::contrastIsComputedByLuminance()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // The table gives two decimals, hence the tolerance of 0.01. The message prints the ratio that
    // was computed.
    QVERIFY2(std::abs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
}

void ResultMarksTest::tintKeepsEveryLineColourReadable_data()
{
    QTest::addColumn<int>("colour");
    QTest::newRow("verse lines, black") << static_cast<int>(LineColour::Black);
    QTest::newRow("reference lines, blue") << static_cast<int>(LineColour::Blue);
    QTest::newRow("dictionary lines, the pane's own") << static_cast<int>(LineColour::Default);
}

void ResultMarksTest::tintKeepsEveryLineColourReadable()
{
    QFETCH(int, colour);
    // Black is passed as the pane's own text colour, the same that the drawing tests give to
    // SetSkinColours, so the Default row is judged against the colour such lines have there.
    const QColor drawn = ColourOfLine(static_cast<LineColour>(colour), QColor(Qt::black));
    // 4.5 to 1 is the least contrast the accessibility guidelines ask for text of normal size.
    QVERIFY2(ContrastRatio(drawn, MarkTint()) >= 4.5, qPrintable(QString::number(ContrastRatio(drawn, MarkTint()))));
    // And the tint stands out from the pane behind the lines.
    QVERIFY(MarkTint() != kPaneBack);
}

void ResultMarksTest::marksAreKeptPerLine()
{
    ResultView view;
    {
        ResultView::Batch batch(view);
        view.Pane().MarkLastLine(0, 3); // before any line: nothing to mark
        view.Pane().Append({"abcdef", LineColour::Black});
        view.Pane().MarkLastLine(1, 3);
        view.Pane().MarkLastLine(4, 99); // cut to the line
        view.Pane().MarkLastLine(2, 2);  // empty
        view.Pane().Append({"(X/1)", LineColour::Blue});
        view.Pane().Append({"ghij", LineColour::Black});
        view.Pane().MarkLastLine(0, 4);
    }
    const ResultText& text = view.Content();
    const std::vector<LineMark> first(text.Marks(0).begin(), text.Marks(0).end());
    // A mark is read back as its line, begin and end. The range 4 to 99 ends at 6, the length of
    // "abcdef", and the empty range 2 to 2 has left no entry.
    QCOMPARE(first, (std::vector<LineMark>{{0, 1, 3}, {0, 4, 6}}));
    QVERIFY(text.Marks(1).empty());
    const std::vector<LineMark> third(text.Marks(2).begin(), text.Marks(2).end());
    QCOMPARE(third, (std::vector<LineMark>{{2, 0, 4}}));
    // Marks are kept by line number, so any that outlived the text would fall on the new lines
    // that take the same numbers.
    view.Pane().Clear();
    QVERIFY(!view.Content().HasMarks());
}

// Marks are drawn when highlighting is on, or when they were asked for always and the pane has not
// been cleared since. The last row has both a clear and highlighting, and highlighting alone is
// enough.
void ResultMarksTest::marksAreDrawnOnlyWhileShown_data()
{
    QTest::addColumn<bool>("always");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<bool>("clearedSince");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("a lookup's marks, highlighting off") << false << false << false << false;
    QTest::newRow("a lookup's marks, highlighting on") << false << true << false << true;
    QTest::newRow("a detailed search's marks, highlighting off") << true << false << false << true;
    QTest::newRow("the next command's marks, highlighting off") << true << false << true << false;
    QTest::newRow("the next command's marks, highlighting on") << true << true << true << true;
}

void ResultMarksTest::marksAreDrawnOnlyWhileShown()
{
    QFETCH(bool, always);
    QFETCH(bool, highlight);
    QFETCH(bool, clearedSince);
    QFETCH(bool, drawn);
    ResultView view;
    view.setFont(TahomaFont(9, true));
    SetSkinColours(view, Qt::black, kPaneBack);
    view.resize(342, 421);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.Toggles().Set(DisplayToggle::HighlightMatches, highlight);
    Fill(view, SearchLines());
    // Must come after Fill: clearing the pane ends the request to show marks always, which is what
    // the second Fill below relies on.
    view.SetMarksAlwaysShown(always);
    if (clearedSince)
        Fill(view, SearchLines()); // a command that does not ask for its marks always
    QCOMPARE(view.MarksShown(), drawn);
    const QImage picture = Shown(view);
    QCOMPARE(TintedPixels(picture) > 0, drawn);
}

void ResultMarksTest::marksAreTintedWhereMatched()
{
    ResultView view;
    view.setFont(TahomaFont(9, true));
    SetSkinColours(view, Qt::black, kPaneBack);
    view.resize(342, 421);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Fill(view, SearchLines());
    // Taken with the highlighting toggle left as a new view has it. The comparison below needs it
    // to be off, or both pictures would hold the tint.
    const QImage plain = Shown(view);
    view.SetMarksAlwaysShown(true);
    const QImage marked = Shown(view);
    // Drawn marks are far more than another machine's antialiasing.
    QVERIFY(!ComparePictures(plain, marked).Within(kAntialiasingBound));
    // Each of the two matches is tinted: two runs of columns of the first
    // row with tint in them (the letters cross the tint, never a whole column).
    const QRect row = view.CharacterRect(0);
    // Both marks must fit in this first row at the width set above. A mark wrapped to the second
    // row would leave only one run to count.
    QVERIFY(row.isValid());
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < marked.width(); ++x) {
        bool tinted = false;
        for (int y = row.top(); y <= row.bottom() && !tinted; ++y)
            tinted = (marked.pixel(x, y) & 0xFFFFFF) == (MarkTint().rgb() & 0xFFFFFF);
        // A run is counted where a tinted column follows an untinted one, so two marks with a gap
        // between them give 2 however wide they are.
        runs += tinted && !inRun ? 1 : 0;
        inRun = tinted;
    }
    QCOMPARE(runs, 2);
}

void ResultMarksTest::textAndCopyKeepNoMarks()
{
    ResultView view;
    Fill(view, SearchLines());
    view.SetMarksAlwaysShown(true);
    const std::string verse = SearchLines()[0].line.text;
    QCOMPARE(view.toPlainText(), CharactersOf(verse) + QStringLiteral("\n(BAKARA/168)\n"));
    QCOMPARE(view.Lines()[0].text, verse);
}

void ResultMarksTest::layoutFormatsTheMarksBold_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("marks shown") << true;
    QTest::newRow("marks not shown") << false;
}

void ResultMarksTest::layoutFormatsTheMarksBold()
{
    QFETCH(bool, shown);
    ResultText text;
    for (const Marked& marked : SearchLines()) {
        text.Append(marked.line);
        for (const auto& [begin, end] : marked.marks)
            text.MarkLastLine(begin, end);
    }
    ResultLayout layout(text);
    QWidget device;
    layout.SetFont(TahomaFont(9, true), &device);
    layout.SetWidth(330);
    (void)layout.Layout(0);
    layout.SetMarksShown(shown);
    QList<std::pair<int, int>> bold;
    for (const QTextLayout::FormatRange& range : layout.Layout(0).formats()) {
        if (range.format.fontWeight() == QFont::Bold && range.format.background().color() == MarkTint())
            bold.append({range.start, range.length});
    }
    using Ranges = QList<std::pair<int, int>>;
    // Formats give a start and a length where marks give a begin and an end, so the mark {31, 37}
    // is expected as {31, 6}.
    const Ranges expected = shown ? Ranges{{0, 6}, {31, 6}} : Ranges{};
    QCOMPARE(bold, expected);
    QVERIFY(layout.Layout(1).formats().isEmpty());
}

QTEST_MAIN(ResultMarksTest)
#include "resultmarks_test.moc"
