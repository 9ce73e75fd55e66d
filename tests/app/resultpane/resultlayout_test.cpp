// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result pane's lines and their layout without a widget: offsets and
// lines of the text, the rows every line takes at a width, the row a scroll
// position lands on across the blocks of lines, and the characters measured
// only as the text brings them.

#include <QImage>
#include <QTextLayout>
#include <QtTest>
#include <string>

#include "app/resultpane/resultlayout.h"
#include "app/resultpane/resulttext.h"
#include "platform/programfonts.h"

using namespace velmira;

namespace {

ResultText TextOf(const std::vector<std::string>& lines)
{
    ResultText text;
    for (const std::string& line : lines)
        text.Append({line, LineColour::Black});
    return text;
}

// Lines of growing length, so rows differ from line to line: "k1 k1 …" with
// (i % 7) * 9 words.
std::vector<std::string> GrowingLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line = "sat\xFDr " + std::to_string(i);
        for (int w = 0; w < (i % 7) * 9; ++w)
            line += " kelime";
        lines.push_back(line);
    }
    return lines;
}

} // namespace

class ResultLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { LoadProgramFonts(); }
    void offsetsFindTheirLines_data();
    void offsetsFindTheirLines();
    void charactersAreTheCodePages();
    void rowsBeforeEveryLineAddUp_data();
    void rowsBeforeEveryLineAddUp();
    void estimateMatchesTheLayoutOfPlainLines_data();
    void estimateMatchesTheLayoutOfPlainLines();
    void onlyTheTextsCharactersAreMeasured();
    void keptLayoutsStayExactPastTheirLimit();
};

void ResultLayoutTest::offsetsFindTheirLines_data()
{
    // "ab\n" "\n" "cde\n": offsets 0-2, 3, 4-7.
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("rangeStart");
    QTest::addColumn<int>("rangeEnd");
    QTest::newRow("first character") << 0 << 0 << 0 << 3;
    QTest::newRow("a line's newline is its own") << 2 << 0 << 0 << 3;
    QTest::newRow("an empty line") << 3 << 1 << 3 << 4;
    QTest::newRow("last line's first character") << 4 << 2 << 4 << 8;
    QTest::newRow("the end of the text is the last line") << 8 << 2 << 4 << 8;
    QTest::newRow("before the text is the first line") << -5 << 0 << 0 << 3;
}

void ResultLayoutTest::offsetsFindTheirLines()
{
    QFETCH(int, offset);
    QFETCH(int, line);
    QFETCH(int, rangeStart);
    QFETCH(int, rangeEnd);
    const ResultText text = TextOf({"ab", "", "cde"});
    QCOMPARE(text.CharacterCount(), 8);
    QCOMPARE(text.LineOf(offset), line);
    QCOMPARE(text.LineRangeAt(offset), std::make_pair(rangeStart, rangeEnd));
}

void ResultLayoutTest::charactersAreTheCodePages()
{
    // Turkish letters, and the bytes the code page leaves undefined kept as
    // the code points of their value, so no byte is lost.
    ResultText text = TextOf({"\xFD\xFE\xF0\xDD", std::string("\x81\x8D\x9E", 3)});
    text.Append({"mavi", LineColour::Blue});
    QCOMPARE(text.LineText(0), QString::fromUtf8("ışğİ"));
    QCOMPARE(text.LineText(1), QString(QChar(0x81)) + QChar(0x8D) + QChar(0x9E));
    QCOMPARE(text.PlainText(), text.LineText(0) + u'\n' + text.LineText(1) + u'\n' + QStringLiteral("mavi\n"));
    QCOMPARE(text.Text(2, 100), QString::fromUtf8("ğİ\n") + text.LineText(1) + QStringLiteral("\nmavi\n"));
    QCOMPARE(text.Colour(2), LineColour::Blue);
    const std::vector<ResultLine> lines = text.Lines();
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[1].text, std::string("\x81\x8D\x9E", 3));
    QVERIFY(lines[2] == (ResultLine{"mavi", LineColour::Blue}));
    text.Clear();
    QCOMPARE(text.CharacterCount(), 0);
    QCOMPARE(text.LineRangeAt(0), std::make_pair(0, 0));
}

void ResultLayoutTest::rowsBeforeEveryLineAddUp_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << 1;
    QTest::newRow("within one block") << 40;
    QTest::newRow("a block exactly") << 64;
    QTest::newRow("across many blocks") << 500;
}

void ResultLayoutTest::rowsBeforeEveryLineAddUp()
{
    QFETCH(int, lines);
    const ResultText text = TextOf(GrowingLines(lines));
    QImage device(10, 10, QImage::Format_RGB32);
    ResultLayout layout(text);
    layout.SetFont(TahomaFont(9, true), &device);
    layout.SetWidth(334);
    long long sum = 0;
    for (int i = 0; i < lines; ++i) {
        QCOMPARE(layout.RowsBefore(i), sum);
        long long firstRow = -1;
        // Every row of the line, its first and its last, finds the line.
        QCOMPARE(layout.LineAtRow(sum, &firstRow), i);
        QCOMPARE(firstRow, sum);
        QCOMPARE(layout.LineAtRow(sum + layout.Rows(i) - 1, &firstRow), i);
        sum += layout.Rows(i);
    }
    QCOMPARE(layout.TotalRows(), sum);
    long long firstRow = -1;
    QCOMPARE(layout.LineAtRow(sum + 10, &firstRow), lines - 1);

    // Laying out a line exactly keeps every sum true, also after a correction.
    for (int i = lines - 1; i >= 0; i -= 3)
        QCOMPARE(std::max(1, layout.Layout(i).lineCount()), layout.Rows(i));
    sum = 0;
    for (int i = 0; i < lines; ++i) {
        QCOMPARE(layout.RowsBefore(i), sum);
        sum += layout.Rows(i);
    }
    QCOMPARE(layout.TotalRows(), sum);
}

void ResultLayoutTest::estimateMatchesTheLayoutOfPlainLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty line") << QByteArray();
    QTest::newRow("short line") << QByteArray("Rahman ve Rahim");
    QTest::newRow("words wrap whole") << QByteArray("bir iki \xFC\xE7 d\xF6rt be\xFE alt\xFD yedi sekiz dokuz on "
                                                    "on bir on iki on \xFC\xE7 on d\xF6rt on be\xFE on alt\xFD");
    QTest::newRow("a word longer than a row breaks anywhere")
        << QByteArray("a ") + QByteArray(120, 'm') + QByteArray(" son");
}

void ResultLayoutTest::estimateMatchesTheLayoutOfPlainLines()
{
    QFETCH(QByteArray, line);
    const ResultText text = TextOf({line.toStdString()});
    QImage device(10, 10, QImage::Format_RGB32);
    ResultLayout layout(text);
    layout.SetFont(TahomaFont(9, true), &device);
    layout.SetWidth(200);
    const int estimate = layout.EstimatedRows(0);
    QCOMPARE(estimate, std::max(1, layout.Layout(0).lineCount()));
    QVERIFY(!layout.TakeRowsCorrected());
}

void ResultLayoutTest::onlyTheTextsCharactersAreMeasured()
{
    ResultText text;
    QImage device(10, 10, QImage::Format_RGB32);
    ResultLayout layout(text);
    layout.SetFont(TahomaFont(9, true), &device);
    layout.SetWidth(300);
    // An empty pane measures nothing but its row height.
    QVERIFY(layout.RowHeight() > 1);
    QCOMPARE(layout.TotalRows(), 0);
    QCOMPARE(layout.MeasuredCharacters(), std::size_t(0));

    // Three letters; the newline is never measured.
    text.Append({"abba", LineColour::Black});
    text.Append({"c", LineColour::Blue});
    layout.Reset();
    QCOMPARE(layout.TotalRows(), 2);
    QCOMPARE(layout.MeasuredCharacters(), std::size_t(3));

    // A new font measures again, and again only what the text holds.
    layout.SetFont(TahomaFont(18, true), &device);
    QCOMPARE(layout.MeasuredCharacters(), std::size_t(0));
    QCOMPARE(layout.TotalRows(), 2);
    QCOMPARE(layout.MeasuredCharacters(), std::size_t(3));

    // Replaced text with other letters: they are measured, the old ones stay.
    text.Clear();
    text.Append({"xyz", LineColour::Black});
    layout.Reset();
    QCOMPARE(layout.TotalRows(), 1);
    QCOMPARE(layout.MeasuredCharacters(), std::size_t(6));
}

void ResultLayoutTest::keptLayoutsStayExactPastTheirLimit()
{
    const int lines = static_cast<int>(ResultLayout::kKeptLayouts) + 40;
    const ResultText text = TextOf(GrowingLines(lines));
    QImage device(10, 10, QImage::Format_RGB32);
    ResultLayout layout(text);
    layout.SetFont(TahomaFont(9, true), &device);
    layout.SetWidth(250);
    std::vector<int> rows;
    for (int i = 0; i < lines; ++i)
        rows.push_back(layout.Layout(i).lineCount());
    // The first lines' layouts were let go; laid out again they are the same.
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(layout.Layout(i).lineCount(), rows[static_cast<std::size_t>(i)]);
        QCOMPARE(layout.Layout(i).text(), text.LineText(i));
    }
}

QTEST_MAIN(ResultLayoutTest)
#include "resultlayout_test.moc"
