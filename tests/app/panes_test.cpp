// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result pane's lines and colours, its edit block across a failing command,
// and the Tahoma clone as the program loads it.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainterPath>
#include <QRawFont>
#include <QtTest>

#include "app/resultpane/resultview.h"
#include "app/startup/applicationsetup.h"
#include "core/failure.h"
#include "fixture.h"
#include "platform/programfonts.h"
#include "platform/textcodec.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// One line in a pane of the given font, as the pane draws it on white.
QImage PaneLine(const QFont& font, const QString& text)
{
    // The view is never shown; grab paints its viewport all the same. The fixed size makes
    // pictures from separate calls comparable column by column.
    ResultView view;
    view.resize(342, 60);
    view.setFont(font);
    QPalette palette = view.palette();
    palette.setColor(QPalette::Base, Qt::white);
    view.setPalette(palette);
    {
        // The block closes the batch before the grab, so that the line is laid out when the
        // picture is taken.
        ResultView::Batch batch(view);
        view.Pane().Clear();
        // ToData's result is dereferenced unchecked, so text may only hold letters that the data
        // can write.
        view.Pane().Append({*ToData(text), LineColour::Black});
    }
    return view.viewport()->grab().toImage();
}

bool Dark(QRgb pixel)
{
    // qGray runs from 0 for black to 255 for white. A pixel half covered by black text comes to
    // about 127 and counts as ink; one covered a quarter, about 191, does not.
    return qGray(pixel) < 160;
}

int Ink(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += Dark(image.pixel(x, y));
    return dark;
}

bool InkedColumn(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y)
        if (Dark(image.pixel(x, y)))
            return true;
    return false;
}

// The last inked column, -1 when none.
int InkEnd(const QImage& image)
{
    for (int x = image.width() - 1; x >= 0; --x)
        if (InkedColumn(image, x))
            return x;
    return -1;
}

// Blank columns between the ink of text's first `length` characters and the
// ink of the character after them, both drawn as the pane draws the whole text.
int GapAfter(const QFont& font, const QString& text, int length)
{
    // The first picture tells where the ink of the beginning ends, and the second adds one
    // character. Ink ending at column 20 and starting again at 23 gives 23 - 20 - 1 = 2 blank
    // columns; touching letters give 0. A character without ink, such as a blank, runs the search
    // to the picture's edge.
    const int end = InkEnd(PaneLine(font, text.left(length)));
    const QImage next = PaneLine(font, text.left(length + 1));
    int x = end + 1;
    while (x < next.width() && !InkedColumn(next, x))
        ++x;
    return x - end - 1;
}

} // namespace

class PanesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void boldPanesDrawBold_data();
    void boldPanesDrawBold();
    void slashIsSpacedAsLetters_data();
    void slashIsSpacedAsLetters();
    void linesKeepTheirColours();
    void manyLinesKeepOrderColourAndCopy();
    void linesBeforeAFailureStay();
    void messageBoxSeesTheLinesSoFar();
    void tahomaCloneIsLoadedWithItsOutlines();
    void otherBytesAreNoFont();
};

void PanesTest::initTestCase()
{
    SetUpApplication(*qApp);
}

void PanesTest::boldPanesDrawBold_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("result pane, 9 pt") << 9;
    QTest::newRow("dictionary pane, 8 pt") << 8;
}

void PanesTest::boldPanesDrawBold()
{
    QFETCH(int, points);
    const QString line = QString::fromUtf8("Rahmet ve merhamet sahibi İBRAHİM (BAKARA/31)");
    const int bold = Ink(PaneLine(TahomaFont(points, true), line));
    const int regular = Ink(PaneLine(TahomaFont(points, false), line));
    // An empty picture would pass the comparison below, as 0 >= 0, so there has to be ink first.
    QVERIFY2(regular > 100, qPrintable(QString::number(regular)));
    // Bold needs at least a quarter more ink, in whole numbers: for 400 regular pixels, 500 bold
    // ones.
    QVERIFY2(bold * 4 >= regular * 5, qPrintable(QString("bold %1, regular %2").arg(bold).arg(regular)));
}

void PanesTest::slashIsSpacedAsLetters_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("result pane") << TahomaFont(9, true);
    QTest::newRow("dictionary pane") << TahomaFont(8, true);
    QTest::newRow("regular 9 pt") << TahomaFont(9, false);
}

void PanesTest::slashIsSpacedAsLetters()
{
    QFETCH(QFont, font);
    const QString line = QStringLiteral("(BAKARA/31)");
    const int slash = int(line.indexOf('/'));
    int letters = 0;
    // The widest gap inside BAKARA is the measure. The slash has index 7, so length runs from 2 to
    // 6, from the gap between B and A to that between R and the last A; the opening bracket's own
    // gap is left out.
    for (int length = 2; length < slash; ++length)
        letters = qMax(letters, GapAfter(font, line, length));
    const int before = GapAfter(font, line, slash);
    const int after = GapAfter(font, line, slash + 1);
    const QString report = QString("before / %1, after / %2, between letters %3").arg(before).arg(after).arg(letters);
    QVERIFY2(before <= letters + 1, qPrintable(report));
    QVERIFY2(after <= letters + 1, qPrintable(report));
}

void PanesTest::linesKeepTheirColours()
{
    ResultView view;
    QPalette palette = view.palette();
    // A colour that is neither black nor blue, so that a line in LineColour::Default can be told
    // from the other two.
    palette.setColor(QPalette::Text, QColor(10, 20, 30));
    view.setPalette(palette);
    {
        ResultView::Batch batch(view);
        view.Pane().Clear();
        view.Pane().Append({"verse", LineColour::Black});
        view.Pane().Append({"(REF/1)", LineColour::Blue});
        view.Pane().Append({"entry", LineColour::Default});
    }
    const QList<ShownLine> expected{
        {"verse", QColor(0, 0, 0)}, {"(REF/1)", QColor(0, 0, 255)}, {"entry", QColor(10, 20, 30)}};
    QCOMPARE(ShownLines(view), expected);
    // Each line ends with a break, as in a rich text pane.
    QCOMPARE(view.toPlainText(), QStringLiteral("verse\n(REF/1)\nentry\n"));

    view.Pane().Clear();
    QVERIFY(ShownLines(view).isEmpty());
}

void PanesTest::manyLinesKeepOrderColourAndCopy()
{
    // More lines than the pane lays out at once.
    ResultView view;
    QList<ShownLine> expected;
    QStringList texts;
    {
        ResultView::Batch batch(view);
        view.Pane().Clear();
        for (int i = 0; i < 1000; ++i) {
            const bool blue = i % 3 == 2;
            const std::string text = "line " + std::to_string(i);
            view.Pane().Append({text, blue ? LineColour::Blue : LineColour::Black});
            expected.append({QString::fromStdString(text), blue ? QColor(0, 0, 255) : QColor(0, 0, 0)});
            texts << QString::fromStdString(text);
        }
    }
    QCOMPARE(ShownLines(view), expected);
    view.selectAll();
    view.copy();
    QCOMPARE(QApplication::clipboard()->text(), texts.join('\n') + '\n');
}

void PanesTest::linesBeforeAFailureStay()
{
    ResultView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    bool failed = false;
    try {
        // Unwinding from the throw destroys the batch before the handler runs, which is the case
        // under test: its destructor has to close the edit block during an exception.
        ResultView::Batch batch(view);
        view.Pane().Clear();
        view.Pane().Append({"one", LineColour::Black});
        view.Pane().Append({"two", LineColour::Blue});
        throw Failure("File not found");
    } catch (const Failure&) {
        failed = true;
    }
    QVERIFY(failed);
    QCOMPARE(ShownLines(view).size(), 2);
    // The batch is closed: the lines are laid out and the pane takes the next command.
    QVERIFY(!view.CharacterRect(0).isNull());
    {
        ResultView::Batch batch(view);
        view.Pane().Clear();
        view.Pane().Append({"three", LineColour::Black});
    }
    QCOMPARE(ShownLines(view), (QList<ShownLine>{{"three", QColor(0, 0, 0)}}));
}

void PanesTest::messageBoxSeesTheLinesSoFar()
{
    ResultView view;
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // This batch stays open to the end of the test, so it is Flush that has to bring the line into
    // the pane before the repaint.
    ResultView::Batch batch(view);
    view.Pane().Clear();
    view.Pane().Append({"before the box", LineColour::Black});
    view.Flush();
    // The window repaints behind a box while the command still runs.
    view.repaint();
    QCOMPARE(ShownLines(view), (QList<ShownLine>{{"before the box", QColor(0, 0, 0)}}));
    QVERIFY(!view.CharacterRect(0).isNull());
}

void PanesTest::tahomaCloneIsLoadedWithItsOutlines()
{
    QFile file("/usr/share/wine/fonts/tahoma.ttf");
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("fonts-wine is not installed");
    const QByteArray original = file.readAll();
    const QByteArray patched = OutlineOnlyFont(original);
    QCOMPARE(patched.size(), original.size());
    // The font must have the table to begin with, or its absence below would prove nothing.
    QVERIFY(original.contains("EBDT"));
    // A font file starts with a 12-byte header and a 16-byte record for each table, so 12 + 16 *
    // 32 = 524 bytes cover a directory of up to 32 tables. The tag is looked for only there.
    QVERIFY(!patched.left(12 + 16 * 32).contains("EBDT"));
    QVERIFY(!patched.left(12 + 16 * 32).contains("EBLC"));

    // The dotted capital I fits within the line the controls give the text.
    const QRawFont raw(patched, 12);
    QVERIFY(raw.isValid());
    const QString dottedI = QString::fromUtf8("İ");
    const quint32 glyph = raw.glyphIndexesForString(dottedI).value(0);
    // Glyph 0 is the one a font draws for characters it lacks.
    QVERIFY(glyph != 0);
    // Heights grow downwards from the baseline in this path, so top is negative above it and -top
    // is the height to compare with the ascent.
    const QRectF bounds = raw.pathForGlyph(glyph).boundingRect();
    // Its advance is its stem with a bearing each side, not the serifed I's.
    const qreal advance = raw.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x();
    // For a left bearing of 1 and a stem 2 wide the advance may be at most 2 * 1 + 2 + 1 = 5.
    QVERIFY2(advance <= 2 * bounds.left() + bounds.width() + 1, qPrintable(QString::number(advance)));
    QVERIFY(advance >= bounds.right());
    QVERIFY2(-bounds.top() <= raw.ascent() + 0.5,
             qPrintable(QString("glyph top %1, ascent %2").arg(-bounds.top()).arg(raw.ascent())));
}

void PanesTest::otherBytesAreNoFont()
{
    const QByteArray notAFont("plain text, not a font at all");
    QCOMPARE(OutlineOnlyFont(notAFont), notAFont);
    QCOMPARE(OutlineOnlyFont(QByteArray()), QByteArray());
    // The length is given because the bytes hold zeros, at which a plain string would end. 48
    // records would reach to 12 + 48 * 16 = 780, far beyond these 6 bytes.
    QByteArray truncated("\x00\x01\x00\x00\x00\x30", 6); // claims 48 tables, holds none
    QCOMPARE(OutlineOnlyFont(truncated), truncated);
}

QTEST_MAIN(PanesTest)
#include "panes_test.moc"
