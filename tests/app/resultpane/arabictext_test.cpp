// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verses' Arabic in the result pane: off, the page is drawn as without
// it; on, each line that begins a verse has its Arabic above it, right to
// left and right-aligned in Amiri Quran at 1.6 times the pane's size, every
// mark inside the rows it takes at every zoom, while the text, its offsets and
// what a reader reads stay as the command wrote them; a copy and the export
// carry it; without a font or the Arabic files, switching it on says why and
// leaves it off. Switched on, the Turkish row read at the pane's top stays
// where it was; on and off again gives back the page pixel for pixel.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QRawFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>
#include <string>
#include <vector>

#include "app/controls/skinpalette.h"
#include "app/resultpane/resultexport.h"
#include "app/resultpane/resultview.h"
#include "app/resultpane/resultviewaccessible.h"
#include "boxcloser.h"
#include "datatextliteral.h"
#include "platform/programfonts.h"
#include "platform/programlook.h"
#include "scratchfolder.h"

using namespace velmira;
using namespace velmira::test;

namespace {

const QColor kPaneBack(216, 228, 248);

// Short and long verses of Quranic text, the long one wrapping over several
// rows with marks below its letters (kasra, open kasratan).
const std::string kShort = "\xD9\x82\xD9\x8F\xD9\x84\xDB\xA1 \xD9\x87\xD9\x8F\xD9\x88\xD9\x8E"; // "قُلۡ هُوَ"
const std::string kBasmala = "\xD8\xA8\xD9\x90\xD8\xB3\xDB\xA1\xD9\x85\xD9\x90 \xD9\xB1\xD9\x84\xD9\x84\xD9\x91\xD9\x8E"
                             "\xD9\x87\xD9\x90 \xD9\xB1\xD9\x84\xD8\xB1\xD9\x91\xD9\x8E\xD8\xAD\xDB\xA1\xD9\x85\xD9\x8E"
                             "\xD9\xB0\xD9\x86\xD9\x90 \xD9\xB1\xD9\x84\xD8\xB1\xD9\x91\xD9\x8E\xD8\xAD\xD9\x90\xD9\x8A"
                             "\xD9\x85\xD9\x90";
const std::string kUnderMarks = "\xD8\xA8\xD9\x90\xD9\x82\xD9\x8E\xD9\x84\xDB\xA1\xD8\xA8\xE0\xA3\xB2 "
                                "\xD8\xB3\xD9\x8E\xD9\x84\xD9\x90\xD9\x8A\xD9\x85\xE0\xA3\xB2"; // "بِقَلۡبࣲ سَلِيمࣲ"

std::string LongVerse()
{
    std::string verse;
    for (int i = 0; i < 6; ++i)
        verse += kBasmala + " " + kUnderMarks + " ";
    return verse + kBasmala;
}

// The Arabic of sura 2 verse k, as the data folder would hold it: verse 1
// short, verse 2 long, verse 3 absent (the file ends before it).
std::string SuraTwoArabic()
{
    return kShort + "\r\n" + LongVerse() + "\r\n";
}

ResultLine Verse(const char* text, int verse, LineColour colour = LineColour::Black)
{
    return {Cp(text), colour, {2, verse}};
}

// A sura as the reader lists it: one line a verse.
std::vector<ResultLine> SuraLines()
{
    return {Verse("Elif lam mim (1)", 1),
            Verse("Bu kitap, şüphe yok ki onda; Allah'a karşı gelmekten sakınanlar için bir yol göstericidir, "
                  "onlara doğru yolu gösterir, sakınanları kurtuluşa eriştirir (2)",
                  2),
            Verse("Onlar gaybe inanırlar (3)", 3)};
}

// A lookup's verses, each with its reference line, and a message line.
std::vector<ResultLine> LookupLines()
{
    return {Verse("-Elif lam mim", 1),
            Verse("(BAKARA/1)", 1, LineColour::Blue),
            Verse("-Bu kitap", 2),
            Verse("(BAKARA/2)", 2, LineColour::Blue),
            {Cp("Aradığınız kelime bulunamadı"), LineColour::Default}};
}

void Fill(ResultView& view, const std::vector<ResultLine>& lines)
{
    ResultView::Batch batch(view);
    view.Pane().Clear();
    for (const ResultLine& line : lines)
        view.Pane().Append(line);
}

QImage Shown(QWidget& viewport)
{
    return viewport.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pane's own layout questions, through the view.
struct Pane {
    ResultView view;
    explicit Pane(const std::vector<ResultLine>& lines, QSize size = {342, 421})
    {
        view.setFont(TahomaFont(9, true));
        SetSkinColours(view, Qt::black, kPaneBack);
        view.resize(size);
        Fill(view, lines);
        view.show();
    }
};

// The ink of every glyph of a layout, in the layout's coordinates.
QRectF InkOf(const QTextLayout& layout)
{
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF glyph = font.boundingRect(glyphs[i]).translated(positions[i]);
            if (!glyph.isEmpty())
                ink = ink.united(glyph);
        }
    }
    return ink;
}

int DarkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 100;
    return dark;
}

// Where the pane's top is before the Arabic is switched.
enum class Top { FirstPage, LineStart, InsideLine, InArabic, LastPage };

// Forty verses of several rows each, every fourth with a hyphenated run of
// names, every fifth with its reference line (no Arabic) after it; the Arabic of the odd ones short, of the even ones
// long, of the third of every ten without marks.
std::vector<ResultLine> LongSuraLines()
{
    const std::string words = "Allah'a karşı gelmekten sakınanlar için bir yol göstericidir, onlara doğru yolu "
                              "gösterir ve sakınanları kurtuluşa eriştirir; ";
    // Wrapped at its hyphens, where the pane's estimate breaks it anywhere.
    const std::string names = "Rahman-Rahim-Melik-Kuddüs-Selam-Mümin-Müheymin-Aziz-Cebbar-Mütekebbir-Halık-Bari-"
                              "Musavvir-Gaffar-Kahhar-Vehhab-Rezzak-Fettah-Alim-Kabız-Basıt-Hafız-Rafi";
    std::vector<ResultLine> lines;
    for (int verse = 1; verse <= 40; ++verse) {
        std::string text = "-" + std::to_string(verse) + " ";
        for (int i = 0; i <= verse % 3; ++i)
            text += words;
        if (verse % 4 == 1)
            text += names;
        lines.push_back(Verse(text.c_str(), verse));
        if (verse % 5 == 0)
            lines.push_back(Verse(("(BAKARA/" + std::to_string(verse) + ")").c_str(), verse, LineColour::Blue));
    }
    return lines;
}

// Letters without marks: wider for their length than the pane's estimate
// takes Quranic text to be.
std::string MarklessVerse()
{
    std::string verse;
    for (int i = 0; i < 12; ++i)
        verse += "\xD8\xA8\xD8\xB3\xD9\x85 \xD8\xA7\xD9\x84\xD9\x84\xD9\x87 \xD8\xA7\xD9\x84\xD8\xB1\xD8\xAD"
                 "\xD9\x85\xD9\x86 \xD8\xA7\xD9\x84\xD8\xB1\xD8\xAD\xD9\x8A\xD9\x85 "; // "بسم الله الرحمن الرحيم"
    return verse;
}

std::string LongSuraArabic()
{
    std::string file;
    for (int verse = 1; verse <= 40; ++verse)
        file += (verse % 10 == 3 ? MarklessVerse() : verse % 2 ? kShort : LongVerse()) + "\r\n";
    return file;
}

// The page once painting it has laid out what it shows and the scroll range
// has caught up; it must not move then.
QImage Settled(ResultView& view)
{
    QImage page = Shown(*view.viewport());
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        const QImage again = Shown(*view.viewport());
        if (again == page)
            return page;
        page = again;
    }
    return page;
}

// The first offset of each row of a line.
QList<int> RowStarts(const ResultView& view, int index)
{
    QList<int> starts;
    const int end = view.Content().LineEnd(index);
    for (int at = view.Content().LineStart(index); at <= end; at = view.RowAt(at).second)
        starts << at;
    return starts;
}

} // namespace

class ArabicTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void offDrawsThePageAsWithoutIt();
    void versesGetTheirArabicAbove_data();
    void versesGetTheirArabicAbove();
    void textAndReadingStayAsWritten();
    void spokenWhenAskedRightToLeft();
    void caretWalksTheSpokenArabic_data();
    void caretWalksTheSpokenArabic();
    void clickOnTheArabicKeepsThePage_data();
    void clickOnTheArabicKeepsThePage();
    void rightToLeftInTheArabicFont();
    void marksStayInsideTheRowsAtEveryZoom_data();
    void marksStayInsideTheRowsAtEveryZoom();
    void everyRealVerseFitsItsRows_data();
    void everyRealVerseFitsItsRows();
    void drawnAboveTheTurkishOnTheRight();
    void copyAndExportCarryIt();
    void refusedWithoutFontOrFiles_data();
    void refusedWithoutFontOrFiles();
    void fallsBackToNotoNaskh();
    void switchingKeepsTheTurkishAtTheTop_data();
    void switchingKeepsTheTurkishAtTheTop();

private:
    std::unique_ptr<ScratchFolder> folder_;
    std::unique_ptr<WorkingDirectory> in_;
};

void ArabicTextTest::initTestCase()
{
    SetUpProgramLook(*qApp);
    QAccessible::installFactory([](const QString&, QObject* object) { return ResultViewInterface(object); });
    QVERIFY2(!InstalledArabicFamily().isEmpty(), "no Arabic font: install fonts-hosny-amiri (scripts/setup.sh test)");
}

void ArabicTextTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    folder_->Write("cgi-bin/arapca/2.txt", SuraTwoArabic());
    in_ = std::make_unique<WorkingDirectory>(folder_->Path());
}

void ArabicTextTest::cleanup()
{
    in_.reset();
    folder_.reset();
}

void ArabicTextTest::offDrawsThePageAsWithoutIt()
{
    // The lines as they were before they named their verses.
    std::vector<ResultLine> plain = SuraLines();
    for (ResultLine& line : plain)
        line.verse = {};
    Pane before(plain);
    Pane now(SuraLines());
    QVERIFY(QTest::qWaitForWindowExposed(&now.view));
    QVERIFY(QTest::qWaitForWindowExposed(&before.view));
    const QImage today = Shown(*before.view.viewport());
    QCOMPARE(Shown(*now.view.viewport()), today);
    // Switched on and off again: the same page.
    now.view.Toggles().Set(DisplayToggle::ArabicText, true);
    QVERIFY(now.view.ShowsArabic());
    const QImage shown = Shown(*now.view.viewport());
    QVERIFY(shown != today);
    now.view.Toggles().Set(DisplayToggle::ArabicText, false);
    QCOMPARE(Shown(*now.view.viewport()), today);
}

void ArabicTextTest::versesGetTheirArabicAbove_data()
{
    QTest::addColumn<std::vector<ResultLine>>("lines");
    QTest::addColumn<QList<bool>>("arabic");
    QTest::newRow("a sura: each verse its Arabic, none where the file has no line")
        << SuraLines() << QList<bool>{true, true, false};
    QTest::newRow("a lookup: above the verse, not its reference nor a message")
        << LookupLines() << QList<bool>{true, false, true, false, false};
    QTest::newRow("a verse on two lines: once, above the first")
        << std::vector<ResultLine>{Verse("bir", 1), Verse("iki", 1), Verse("(BAKARA/1)", 1, LineColour::Blue),
                                   Verse("yine", 1)}
        << QList<bool>{true, false, false, true};
    QTest::newRow("another sura's verse without its file: none")
        << std::vector<ResultLine>{{"ayet", LineColour::Black, {3, 1}}} << QList<bool>{false};
}

void ArabicTextTest::versesGetTheirArabicAbove()
{
    QFETCH(std::vector<ResultLine>, lines);
    QFETCH(QList<bool>, arabic);
    Pane pane(lines);
    pane.view.Toggles().Set(DisplayToggle::ArabicText, true);
    QCOMPARE(pane.view.LineCount(), static_cast<int>(arabic.size()));
    for (int i = 0; i < pane.view.LineCount(); ++i) {
        const QString paragraph = pane.view.ArabicOf(i);
        QVERIFY2(paragraph.isEmpty() != arabic[i], qPrintable(QString("line %1").arg(i)));
        if (!arabic[i])
            continue;
        // The verse, then its end sign with its number in Arabic-Indic digits.
        const int verse = lines[static_cast<std::size_t>(i)].verse.verse;
        QVERIFY(paragraph.endsWith(QString(QChar(0x00A0)) + QChar(0x06DD) + QChar(0x0660 + verse)));
        QVERIFY(paragraph.startsWith(QString::fromStdString(verse == 1 ? kShort : kBasmala)));
    }
}

void ArabicTextTest::textAndReadingStayAsWritten()
{
    Pane pane(LookupLines());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&pane.view)->textInterface();
    const QString plain = pane.view.toPlainText();
    const auto rowsRead = [text] {
        QStringList rows;
        int start = 0, end = 0;
        for (int offset = 0; offset < text->characterCount(); ++offset)
            rows << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        return rows;
    };
    const QStringList rows = rowsRead();
    pane.view.Toggles().Set(DisplayToggle::ArabicText, true);
    QCOMPARE(pane.view.toPlainText(), plain);
    QCOMPARE(text->characterCount(), static_cast<int>(plain.size()));
    QCOMPARE(rowsRead(), rows);
    // The caret walks the Turkish rows only: Down from the first line lands on its reference.
    pane.view.setFocus();
    pane.view.SetSelection(0, 0);
    QTest::keyClick(&pane.view, Qt::Key_Down);
    QCOMPARE(pane.view.LineOf(pane.view.CursorPosition()), 1);
}

void ArabicTextTest::spokenWhenAskedRightToLeft()
{
    Pane pane(LookupLines());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&pane.view)->textInterface();
    const QString plain = pane.view.toPlainText();
    // Asked for while the Arabic is hidden, nothing is added.
    pane.view.Toggles().Set(DisplayToggle::ArabicSpoken, true);
    QCOMPARE(text->text(0, -1), plain);
    pane.view.Toggles().Set(DisplayToggle::ArabicText, true);
    const QString first = pane.view.ArabicOf(0);
    const QString second = pane.view.ArabicOf(2);
    const int secondLine = pane.view.Content().LineStart(2);
    const QString spoken = first + "\n" + plain.left(secondLine) + second + "\n" + plain.mid(secondLine);
    QCOMPARE(text->text(0, -1), spoken);
    QCOMPARE(text->characterCount(), static_cast<int>(spoken.size()));
    int start = 0, end = 0;
    // The Arabic's row, marked right to left, then the verse's own row.
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), first + "\n");
    QCOMPARE(text->attributes(2, &start, &end).contains(QStringLiteral("direction:rtl")), true);
    QCOMPARE(std::pair(start, end), std::pair(0, static_cast<int>(first.size()) + 1));
    const int verse = static_cast<int>(first.size()) + 1;
    QCOMPARE(text->textAtOffset(verse, QAccessible::LineBoundary, &start, &end), pane.view.LineText(0) + "\n");
    QVERIFY(!text->attributes(verse, &start, &end).contains(QStringLiteral("direction")));
    QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), pane.view.LineText(0) + "\n");
    // The caret stays in the Turkish: at the start it is after the Arabic.
    pane.view.SetSelection(0, 0);
    QCOMPARE(text->cursorPosition(), verse);
    text->setCursorPosition(2);
    QCOMPARE(pane.view.CursorPosition(), 0);
    text->setCursorPosition(static_cast<int>(spoken.indexOf(second)) + 1);
    QCOMPARE(pane.view.CursorPosition(), secondLine);
    // The Arabic hidden again: the text as the commands wrote it.
    pane.view.Toggles().Set(DisplayToggle::ArabicText, false);
    QCOMPARE(text->text(0, -1), plain);
    QCOMPARE(text->cursorPosition(), secondLine);
}

// Where a caret key lands, told as the row a reader reads there: a row of
// the Arabic above a line, counted from its top (-1: its last), or the line's
// own first row.
struct ReadRow {
    int line = 0;
    int arabicRow = 0;
    bool arabic = true;
};
Q_DECLARE_METATYPE(ReadRow)

void ArabicTextTest::caretWalksTheSpokenArabic_data()
{
    QTest::addColumn<bool>("spoken");
    QTest::addColumn<int>("from"); // the caret at this line's start
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<ReadRow>("read");
    const auto arabic = [](int line, int row) { return ReadRow{line, row, true}; };
    const auto turkish = [](int line) { return ReadRow{line, 0, false}; };
    QTest::newRow("Down from a verse reads the next verse's Arabic")
        << true << 0 << QList<int>{Qt::Key_Down} << arabic(1, 0);
    QTest::newRow("Down again: the Arabic's next row")
        << true << 0 << QList<int>{Qt::Key_Down, Qt::Key_Down} << arabic(1, 1);
    QTest::newRow("Up from a verse: its Arabic's last row") << true << 1 << QList<int>{Qt::Key_Up} << arabic(1, -1);
    QTest::newRow("Up from the first verse: its own Arabic") << true << 0 << QList<int>{Qt::Key_Up} << arabic(0, 0);
    QTest::newRow("Left from a verse's start: the newline ends the Arabic's last row")
        << true << 1 << QList<int>{Qt::Key_Left} << arabic(1, -1);
    QTest::newRow("Right from there: the verse again")
        << true << 1 << QList<int>{Qt::Key_Left, Qt::Key_Right} << turkish(1);
    QTest::newRow("Home and End keep the Arabic's row")
        << true << 1 << QList<int>{Qt::Key_Up, Qt::Key_Home, Qt::Key_End} << arabic(1, -1);
    QTest::newRow("a verse without Arabic: Down to its Turkish")
        << true << 2 << QList<int>{Qt::Key_Up, Qt::Key_Down} << turkish(2);
    QTest::newRow("not spoken: Down skips the Arabic shown") << false << 0 << QList<int>{Qt::Key_Down} << turkish(1);
}

void ArabicTextTest::caretWalksTheSpokenArabic()
{
    QFETCH(bool, spoken);
    QFETCH(int, from);
    QFETCH(QList<int>, keys);
    QFETCH(ReadRow, read);
    Pane pane(SuraLines());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&pane.view)->textInterface();
    pane.view.Toggles().Set(DisplayToggle::ArabicText, true);
    pane.view.Toggles().Set(DisplayToggle::ArabicSpoken, spoken);
    pane.view.setFocus();
    const int lineStart = pane.view.Content().LineStart(from);
    pane.view.SetSelection(lineStart, lineStart);
    for (const int key : keys)
        QTest::keyClick(&pane.view, Qt::Key(key));
    QString expected;
    if (read.arabic) {
        // The paragraph's rows as drawn, each with the newline on the last.
        const QString paragraph = pane.view.ArabicOf(read.line) + QLatin1Char('\n');
        QStringList rows;
        for (int at = 0; at < paragraph.size();) {
            const auto [rowStart, rowEnd] = pane.view.ArabicRowAt(read.line, at);
            QCOMPARE(rowStart, at);
            rows << paragraph.mid(rowStart, rowEnd - rowStart);
            at = rowEnd;
        }
        QVERIFY(rows.size() > 1 || read.line == 0);
        expected = read.arabicRow < 0 ? rows.last() : rows.at(read.arabicRow);
        // The selection and a copy go by the text: the caret is at the line's start.
        QCOMPARE(pane.view.CursorPosition(), pane.view.Content().LineStart(read.line));
    } else {
        const auto [rowStart, rowEnd] = pane.view.RowAt(pane.view.Content().LineStart(read.line));
        expected = pane.view.Text(rowStart, rowEnd);
        QCOMPARE(pane.view.CursorPosition(), rowStart);
    }
    int start = 0, end = 0;
    QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end), expected);
    // A reader setting the caret where it is finds it there again.
    const int caret = text->cursorPosition();
    text->setCursorPosition(caret);
    QCOMPARE(text->cursorPosition(), caret);
}

void ArabicTextTest::clickOnTheArabicKeepsThePage_data()
{
    QTest::addColumn<bool>("spoken");
    QTest::addColumn<int>("zoom");
    QTest::newRow("not spoken, 100%") << false << 100;
    QTest::newRow("not spoken, 200%") << false << 200;
    QTest::newRow("spoken, 200%") << true << 200;
}

// A click on a verse's Arabic, whose Turkish line is below the pane, puts the
// caret on that line's first row and leaves the page where it was: what was clicked stays
// under the pointer.
void ArabicTextTest::clickOnTheArabicKeepsThePage()
{
    QFETCH(bool, spoken);
    QFETCH(int, zoom);
    Pane pane(SuraLines(), {342, 150});
    pane.view.Toggles().Set(DisplayToggle::ArabicText, true);
    pane.view.Toggles().Set(DisplayToggle::ArabicSpoken, spoken);
    pane.view.SetZoom(zoom);
    QScrollBar* bar = pane.view.verticalScrollBar();
    bar->setValue(bar->value() + pane.view.ArabicCharacterRect(1, 0).top() - 2);
    const int top = bar->value();
    const QRect first = pane.view.ArabicCharacterRect(1, 0);
    QVERIFY(first.top() >= 0 && first.bottom() < pane.view.viewport()->height());
    QVERIFY2(pane.view.CharacterRect(pane.view.Content().LineStart(1)).top() >= pane.view.viewport()->height(),
             "the verse's Turkish line is meant to be below the pane");
    QTest::mouseClick(pane.view.viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(bar->value(), top);
    QCOMPARE(pane.view.RowAt(pane.view.CursorPosition()).first, pane.view.Content().LineStart(1));
}

void ArabicTextTest::rightToLeftInTheArabicFont()
{
    Pane pane(SuraLines());
    pane.view.Toggles().Set(DisplayToggle::ArabicText, true);
    const QFont font = pane.view.ArabicFont();
    QCOMPARE(font.family(), QStringLiteral("Amiri Quran"));
    QCOMPARE(font.pixelSize(), qRound(pane.view.font().pixelSize() * kArabicScale));
    // Zoomed, it follows the pane's size.
    pane.view.SetZoom(200);
    QCOMPARE(pane.view.ArabicFont().pixelSize(), qRound(pane.view.font().pixelSize() * 2 * kArabicScale));
}

void ArabicTextTest::marksStayInsideTheRowsAtEveryZoom_data()
{
    QTest::addColumn<int>("zoom");
    for (const int zoom : {100, 110, 125, 150, 175, 200, 250, 300})
        QTest::newRow(qPrintable(QString("%1%").arg(zoom))) << zoom;
}

void ArabicTextTest::marksStayInsideTheRowsAtEveryZoom()
{
    QFETCH(int, zoom);
    // The pane's lines under the layout the pane uses, at the zoomed size.
    Pane pane({Verse("Bu kitap (2)", 2), Verse("Elif lam mim (1)", 1)});
    ResultLayout layout(pane.view.Content());
    QFont shown = pane.view.font();
    shown.setPixelSize(qRound(shown.pixelSize() * zoom / 100.0));
    layout.SetFont(shown, pane.view.viewport());
    layout.SetWidth(pane.view.viewport()->width() - 8);
    ArabicText source;
    layout.SetArabic(&source, InstalledArabicFamily());
    for (int index = 0; index < 2; ++index) {
        const QTextLayout& text = layout.Layout(index);
        const QTextLayout* arabic = layout.ArabicLayout(index);
        QVERIFY(arabic);
        const qreal slot = layout.ArabicRows(index) * layout.RowHeight();
        const QRectF ink = InkOf(*arabic);
        QVERIFY2(
            ink.top() >= 0 && ink.bottom() <= slot,
            qPrintable(
                QString("line %1: ink %2 to %3, rows 0 to %4").arg(index).arg(ink.top()).arg(ink.bottom()).arg(slot)));
        // The Turkish begins on the row after the Arabic's last.
        QCOMPARE(text.lineAt(0).y(), slot);
        QCOMPARE(layout.Rows(index), layout.ArabicRows(index) + text.lineCount());
        // Long verses wrap, right-aligned: every line ends at one right edge,
        // near the pane's.
        const qreal right = arabic->lineAt(0).naturalTextRect().right();
        QVERIFY(right > layout.Width() * 0.9);
        for (int l = 0; l < arabic->lineCount(); ++l)
            QVERIFY(std::abs(arabic->lineAt(l).naturalTextRect().right() - right) < 0.5);
    }
    QVERIFY(layout.ArabicLayout(0)->lineCount() > 1);
    QCOMPARE(layout.ArabicLayout(1)->lineCount(), 1);
    QCOMPARE(layout.ArabicLayout(1)->textOption().textDirection(), Qt::RightToLeft);
}

void ArabicTextTest::everyRealVerseFitsItsRows_data()
{
    QTest::addColumn<int>("zoom");
    for (const int zoom : {100, 200, 300})
        QTest::newRow(qPrintable(QString("%1%").arg(zoom))) << zoom;
}

// All 6,236 verses of the data set scripts/data.sh builds, when it is there:
// no mark of any verse leaves the rows its paragraph takes.
void ArabicTextTest::everyRealVerseFitsItsRows()
{
    QFETCH(int, zoom);
    const WorkingDirectory real(VELMIRA_DATA_DIR);
    if (!ArabicFolderPresent())
        QSKIP("no real data set: run scripts/data.sh");
    ResultText text;
    for (int sura = 1; sura <= 114; ++sura) {
        const std::vector<std::string> verses = ReadArabicLines(sura);
        for (int verse = 1; verse <= static_cast<int>(verses.size()); ++verse)
            text.Append({"ayet", LineColour::Black, {sura, verse}});
    }
    QCOMPARE(text.LineCount(), 6236);
    QWidget device;
    ResultLayout layout(text);
    QFont font = TahomaFont(9, true);
    font.setPixelSize(qRound(font.pixelSize() * zoom / 100.0));
    layout.SetFont(font, &device);
    layout.SetWidth(342 - 8 - 16);
    ArabicText source;
    layout.SetArabic(&source, InstalledArabicFamily());
    for (int index = 0; index < text.LineCount(); ++index) {
        const QTextLayout* arabic = layout.ArabicLayout(index);
        QVERIFY(arabic);
        const QRectF ink = InkOf(*arabic);
        const qreal slot = layout.ArabicRows(index) * layout.RowHeight();
        // Sideways a letter may reach into the pane's margin of 4 pixels, not past it.
        if (ink.top() < 0 || ink.bottom() > slot || ink.right() > layout.Width() + 4 || ink.left() < -4) {
            const VerseId verse = text.Verse(index);
            QFAIL(qPrintable(QString("%1/%2: ink %3 to %4 (left %5, right %6) outside rows 0 to %7, width %8")
                                 .arg(verse.sura)
                                 .arg(verse.verse)
                                 .arg(ink.top())
                                 .arg(ink.bottom())
                                 .arg(ink.left())
                                 .arg(ink.right())
                                 .arg(slot)
                                 .arg(layout.Width())));
        }
    }
}

void ArabicTextTest::drawnAboveTheTurkishOnTheRight()
{
    Pane pane({Verse("Elif lam mim (1)", 1)});
    QVERIFY(QTest::qWaitForWindowExposed(&pane.view));
    const QImage off = Shown(*pane.view.viewport());
    pane.view.Toggles().Set(DisplayToggle::ArabicText, true);
    const QImage on = Shown(*pane.view.viewport());
    const int half = on.width() / 2;
    // Off, the Turkish starts at the top left. On, the short verse stands in
    // the right half of the first rows, nothing at their left, and the
    // Turkish starts at the left below them.
    const QRect firstRow(0, 4, 40, 12);
    QVERIFY(DarkPixels(off, firstRow) > 0);
    QCOMPARE(DarkPixels(on, firstRow), 0);
    QVERIFY(DarkPixels(on, QRect(half, 0, half, 40)) > 20);
    QCOMPARE(DarkPixels(on, QRect(0, 0, half - 20, 40)), 0);
    const int down = 45;
    QVERIFY(DarkPixels(on, QRect(0, down, 40, 40)) > 0);
}

void ArabicTextTest::copyAndExportCarryIt()
{
    Pane pane(LookupLines());
    pane.view.Toggles().Set(DisplayToggle::ArabicText, true);
    pane.view.selectAll();
    const QString selected = pane.view.selectedText();
    const QString shortArabic = pane.view.ArabicOf(0);
    const QString longArabic = pane.view.ArabicOf(2);
    QCOMPARE(selected, shortArabic + "\n" + pane.view.Text(0, pane.view.Content().LineStart(2)) + longArabic + "\n"
                           + pane.view.Text(pane.view.Content().LineStart(2), pane.view.CharacterCount()));
    // From the middle of a line: its Arabic stays behind.
    pane.view.SetSelection(3, pane.view.Content().LineStart(1));
    QVERIFY(!pane.view.selectedText().contains(shortArabic));

    // The saved document: an Arabic paragraph, right to left, before its verse.
    const ResultPage page{QStringLiteral("rahmet"),
                          QStringLiteral("2 ayet"),
                          &pane.view.Content(),
                          pane.view.font(),
                          [&pane](int i) { return pane.view.ArabicOf(i); },
                          pane.view.ArabicFont()};
    const auto document = ResultDocument(page);
    QTextBlock block = document->begin();
    while (block.isValid() && block.text() != shortArabic)
        block = block.next();
    QVERIFY(block.isValid());
    QCOMPARE(block.blockFormat().layoutDirection(), Qt::RightToLeft);
    QCOMPARE(block.next().text(), pane.view.LineText(0));
    QVERIFY(ResultPlainText(page).contains(shortArabic + "\n" + pane.view.LineText(0) + "\n"));
    // A web page gives the paragraph its direction.
    const QString html = document->toHtml();
    const qsizetype at = html.indexOf(shortArabic);
    QVERIFY(at > 0);
    const qsizetype paragraph = html.lastIndexOf(QStringLiteral("<p "), at);
    const QString tag = html.mid(paragraph, html.indexOf(u'>', paragraph) - paragraph);
    QVERIFY2(tag.contains(QStringLiteral("dir='rtl'")), qPrintable(tag));
    QVERIFY(html.mid(paragraph, at - paragraph).contains(QStringLiteral("Amiri Quran")));
    // Without the Arabic shown, the page is as before.
    const ResultPage without{page.header, page.count, page.text, page.font, {}, {}};
    QVERIFY(!ResultPlainText(without).contains(shortArabic));
}

void ArabicTextTest::refusedWithoutFontOrFiles_data()
{
    QTest::addColumn<bool>("font");
    QTest::addColumn<bool>("files");
    QTest::addColumn<QString>("message");
    QTest::newRow("no Arabic font") << false << true
                                    << "Arapça metin gösterilemiyor: ne Amiri Quran ne de Noto Naskh Arabic yazı tipi "
                                       "kurulu (Debian paketi fonts-hosny-amiri).";
    QTest::newRow("no Arabic in the data folder")
        << true << false
        << "Arapça metin gösterilemiyor: veri klasöründe Arapça metin yok (cgi-bin/arapca). Veri kümesini "
           "velmira-data ile yeniden oluşturun.";
}

void ArabicTextTest::refusedWithoutFontOrFiles()
{
    QFETCH(bool, font);
    QFETCH(bool, files);
    QFETCH(QString, message);
    if (!files)
        folder_->Remove("cgi-bin/arapca");
    Pane pane(SuraLines());
    QVERIFY(QTest::qWaitForWindowExposed(&pane.view));
    if (!font)
        pane.view.FindArabicFamilyWith([] { return QString(); });
    pane.view.clearFocus();
    const QImage before = Shown(*pane.view.viewport());
    QList<bool> changes;
    connect(&pane.view.Toggles(), &DisplayToggles::Changed, this,
            [&changes](DisplayToggle, bool on) { changes << on; });
    BoxCloser closer;
    pane.view.Toggles().Set(DisplayToggle::ArabicText, true);
    QTRY_COMPARE(closer.Texts(), QStringList{message});
    QVERIFY(!pane.view.Toggles().IsOn(DisplayToggle::ArabicText));
    QCOMPARE(changes, (QList<bool>{true, false}));
    QVERIFY(!pane.view.ShowsArabic());
    // The box took the focus, and the caret with it; the page is as it was.
    pane.view.clearFocus();
    QCOMPARE(Shown(*pane.view.viewport()), before);
}

void ArabicTextTest::fallsBackToNotoNaskh()
{
    QCOMPARE(ArabicFamilyAmong({"DejaVu Sans", "Noto Naskh Arabic", "Amiri Quran"}), QStringLiteral("Amiri Quran"));
    QCOMPARE(ArabicFamilyAmong({"DejaVu Sans", "Noto Naskh Arabic", "Amiri"}), QStringLiteral("Noto Naskh Arabic"));
    QCOMPARE(ArabicFamilyAmong({"DejaVu Sans", "Amiri", "Scheherazade"}), QString());
    Pane pane(SuraLines());
    pane.view.FindArabicFamilyWith([] { return QStringLiteral("Noto Naskh Arabic"); });
    pane.view.Toggles().Set(DisplayToggle::ArabicText, true);
    QCOMPARE(pane.view.ArabicFont().family(), QStringLiteral("Noto Naskh Arabic"));
}

void ArabicTextTest::switchingKeepsTheTurkishAtTheTop_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<Top>("top");
    QTest::newRow("top inside a long line at 100%") << 100 << Top::InsideLine;
    QTest::newRow("top inside a long line at 200%") << 200 << Top::InsideLine;
    QTest::newRow("top at a line start: the line from its Arabic") << 100 << Top::LineStart;
    QTest::newRow("top at a line start at 200%") << 200 << Top::LineStart;
    QTest::newRow("off with the top in an Arabic block: its Turkish from the top") << 100 << Top::InArabic;
    QTest::newRow("off with the top in an Arabic block at 200%") << 200 << Top::InArabic;
    QTest::newRow("last page, at the scroll range's end") << 100 << Top::LastPage;
    QTest::newRow("last page at 200%") << 200 << Top::LastPage;
    QTest::newRow("first page: the first verse's Arabic at the top") << 100 << Top::FirstPage;
}

void ArabicTextTest::switchingKeepsTheTurkishAtTheTop()
{
    QFETCH(int, zoom);
    QFETCH(Top, top);
    folder_->Write("cgi-bin/arapca/2.txt", LongSuraArabic());
    Pane pane(LongSuraLines());
    ResultView& view = pane.view;
    QScrollBar* bar = view.verticalScrollBar();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetZoom(zoom);
    (void)Settled(view);
    // The text's margin: where the first row stands on the first page.
    const int margin = view.CharacterRect(0).top();
    const int rowHeight = view.CharacterRect(0).height();
    const QPoint topPoint(margin, margin);
    const bool startsOn = top == Top::InArabic;
    view.Toggles().Set(DisplayToggle::ArabicText, startsOn);
    (void)Settled(view);

    // A long verse in the middle, its Arabic long: the pane's top put where
    // the row asks, and put there again once the page is drawn.
    // A line start below an Arabic without marks, whose estimate is wrong:
    // painting the line above in the margin must not move it.
    const QString verse = top == Top::LineStart ? "-14 " : "-20 ";
    int index = 0;
    while (!view.LineText(index).startsWith(verse))
        ++index;
    const QList<int> rows = RowStarts(view, index);
    QVERIFY(rows.size() >= 3);
    for (int round = 0; round < 3; ++round) {
        if (top == Top::FirstPage)
            bar->setValue(0);
        else if (top == Top::LastPage)
            bar->setValue(bar->maximum());
        else if (top == Top::LineStart)
            bar->setValue(bar->value() + view.CharacterRect(rows[0]).top() - margin);
        else if (top == Top::InsideLine)
            bar->setValue(bar->value() + view.CharacterRect(rows[2]).top() - (margin - rowHeight / 3));
        else // the Turkish starts half a row below the top: the top is in its Arabic
            bar->setValue(bar->value() + view.CharacterRect(rows[0]).top() - (margin + rowHeight / 2));
        (void)Settled(view);
    }
    if (top == Top::LastPage)
        QCOMPARE(bar->value(), bar->maximum());

    QImage before = Settled(view);
    int value = bar->value();
    // The Turkish row at the top, and where it is drawn.
    const int topLine = view.LineOf(view.OffsetAt(topPoint));
    const int topRow = view.RowAt(view.OffsetAt(topPoint)).first;
    const int rowTop = view.CharacterRect(topRow).top();
    if (top == Top::InArabic) {
        QCOMPARE(topLine, index);
        QVERIFY(view.CharacterRect(rows[0]).top() > margin);
    }

    view.Toggles().Set(DisplayToggle::ArabicText, !startsOn);
    (void)Settled(view);
    int arabicLine = -1;
    switch (top) {
    case Top::FirstPage:
        QCOMPARE(bar->value(), 0);
        [[fallthrough]];
    case Top::LineStart:
        // The line from its start: its Arabic above its Turkish at the top.
        QVERIFY(view.ArabicPlaceAt(QPoint(view.viewport()->width() / 2, margin + 1), &arabicLine) >= 0);
        QCOMPARE(arabicLine, topLine);
        break;
    case Top::InsideLine:
    case Top::LastPage:
        QCOMPARE(view.CharacterRect(topRow).top(), rowTop);
        QVERIFY(view.ShowsArabic());
        break;
    case Top::InArabic:
        QCOMPARE(view.CharacterRect(rows[0]).top(), margin);
        break;
    }

    // Off again: the page as it was, the same scroll value; from the Arabic
    // block, the page it left, on and off again.
    if (startsOn) {
        QVERIFY(!view.ShowsArabic());
        before = Settled(view);
        value = bar->value();
        view.Toggles().Set(DisplayToggle::ArabicText, true);
        (void)Settled(view);
    }
    view.Toggles().Set(DisplayToggle::ArabicText, false);
    QCOMPARE(bar->value(), value);
    QCOMPARE(Settled(view), before);
    QCOMPARE(bar->value(), value);
}

QTEST_MAIN(ArabicTextTest)
#include "arabictext_test.moc"
