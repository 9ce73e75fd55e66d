// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A search in Arabic letters marks its matches in the verses' Arabic: the
// bytes the search matched become the places of the Arabic paragraph, drawn
// bold on the tint as the Turkish marks are, only while the pane shows marks
// and the Arabic; the Turkish lines get no mark of it. A screen reader finds
// the marks, the Turkish and the Arabic, as bold text on the tint.

#include <QAccessible>
#include <QTextLayout>
#include <QtTest>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/controls/skinpalette.h"
#include "app/resultpane/resultlayout.h"
#include "app/resultpane/resultview.h"
#include "app/resultpane/resultviewaccessible.h"
#include "core/arabicsearch.h"
#include "core/arabictext.h"
#include "picturebound.h"
#include "platform/programfonts.h"
#include "platform/programlook.h"
#include "scratchfolder.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// Follows marks to three outlets: the format ranges of ResultLayout, the pixels ResultView draws
// and the attributes its accessible interface reports. Fill runs an ArabicSearch over two verses
// and hands the byte spans it finds to the pane, on the line appended last; the accessibility test
// sets its marks by hand instead. The Arabic itself is not in the pane's lines but is read from a
// file found relative to the working directory, so init writes that file and enters its folder
// before each test, and cleanup undoes both.
const QColor kPaneBack(216, 228, 248);

// Sura 1 verses 1 and 3 as the data set writes them.
const char* const kBasmala = "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ";
// These are the last two words of the verse above, so one query finds them as words 2 and 3 there
// and as 0 and 1 here.
const char* const kVerseThree = "ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ";

std::vector<std::string> Words(const std::string& verse)
{
    std::vector<std::string> words;
    for (std::size_t at = 0; at <= verse.size();) {
        // Without a further blank, find gives npos and min turns it into the end; at then becomes
        // size + 1 and the loop stops. A verse "a b" gives at 0, 2 and 4, hence two words.
        const std::size_t blank = std::min(verse.find(' ', at), verse.size());
        words.push_back(verse.substr(at, blank - at));
        at = blank + 1;
    }
    return words;
}

// The verse's lines as the search lists them, each verse line with the
// matches the search finds in its Arabic.
void Fill(ResultView& view, const char* query)
{
    const auto compiled = ArabicSearch::Compile({query, MatchPlace::WordStart, false, {}, true});
    // A failed QVERIFY returns from this helper only; the test that called it goes on with nothing
    // in the pane.
    QVERIFY(std::holds_alternative<ArabicSearch>(compiled));
    const ArabicSearch& search = std::get<ArabicSearch>(compiled);
    ResultView::Batch batch(view);
    view.Pane().Clear();
    std::vector<TextSpan> spans;
    for (const auto& [verse, arabic] : {std::pair{1, kBasmala}, std::pair{3, kVerseThree}}) {
        // A verse without a match gets no lines at all, so the pane holds two lines for each verse
        // found: the Turkish at an even index, its reference at the odd one after.
        if (!search.Match(arabic, spans))
            continue;
        view.Pane().Append({"Rahman", LineColour::Black, {1, verse}});
        for (const TextSpan& span : spans)
            view.Pane().MarkLastLineArabic(span.begin, span.end);
        view.Pane().Append({"(F\xC2T\xDDHA/" + std::to_string(verse) + ")", LineColour::Blue, {1, verse}});
    }
}

using Ranges = QList<std::pair<int, int>>;
// Per verse line found: the words of its Arabic marked, as (first, last).
using FoundWords = QList<QList<std::pair<int, int>>>;

Ranges MarkRanges(const QTextLayout& layout)
{
    Ranges ranges;
    for (const QTextLayout::FormatRange& range : layout.formats()) {
        if (range.format.fontWeight() == QFont::Bold && range.format.background().color() == MarkTint())
            ranges.append({range.start, range.length});
    }
    return ranges;
}

int TintedPixels(const QImage& picture, int top, int bottom)
{
    // The alpha byte is masked off on both sides. Only pixels of exactly the tint count, so
    // blended letter edges do not.
    const QRgb tint = MarkTint().rgb() & 0xFFFFFF;
    int count = 0;
    for (int y = std::max(0, top); y < std::min(bottom, picture.height()); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += (picture.pixel(x, y) & 0xFFFFFF) == tint ? 1 : 0;
    }
    return count;
}

} // namespace

class ArabicMarksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void paragraphMarksTheWordsFound_data();
    void paragraphMarksTheWordsFound();
    void drawnInTheArabicRowsOnly();
    void readerFindsTheMarksBoldOnTheTint_data();
    void readerFindsTheMarksBoldOnTheTint();

private:
    std::unique_ptr<ScratchFolder> folder_;
    std::unique_ptr<WorkingDirectory> in_;
};

void ArabicMarksTest::initTestCase()
{
    SetUpProgramLook(*qApp);
    // Qt asks this factory when an interface is queried, so the test below talks to
    // ResultViewInterface and not to a generic widget's interface.
    QAccessible::installFactory([](const QString&, QObject* object) { return ResultViewInterface(object); });
    // Fails instead of skipping: Qt Test runs no test function once initTestCase has failed.
    QVERIFY2(!InstalledArabicFamily().isEmpty(), "no Arabic font: install fonts-hosny-amiri (scripts/setup.sh test)");
}

void ArabicMarksTest::init()
{
    folder_ = std::make_unique<ScratchFolder>();
    // Line n holds verse n; the second line only keeps verse 3 in its place.
    folder_->Write("cgi-bin/arapca/1.txt", std::string(kBasmala) + "\nٱلۡحَمۡدُ\n" + kVerseThree + "\n");
    in_ = std::make_unique<WorkingDirectory>(folder_->Path());
}

void ArabicMarksTest::cleanup()
{
    // The working directory is left before the folder is deleted, as the two hold on to the same
    // path.
    in_.reset();
    folder_.reset();
}

void ArabicMarksTest::paragraphMarksTheWordsFound_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<FoundWords>("words");
    using Found = FoundWords;
    QTest::newRow("one word: its letters with their marks, in each verse")
        << QString::fromUtf8("الرحمن") << true << Found{{{2, 2}}, {{0, 0}}};
    QTest::newRow("a word typed with its harakat and wasla")
        << QString::fromUtf8("ٱلرَّحِيمِ") << true << Found{{{3, 3}}, {{1, 1}}};
    // Only verse 1 has both words, so a single verse is listed.
    QTest::newRow("two words: each marked") << QString::fromUtf8("بسم الرحيم") << true << Found{{{0, 0}, {3, 3}}};
    QTest::newRow("a phrase: one mark over both words and the blank")
        << QString::fromUtf8("\"الرحمن الرحيم\"") << true << Found{{{2, 3}}, {{0, 1}}};
    // Both verses are still listed, with empty lists of marks: the switch hides marks, not lines.
    QTest::newRow("marks not shown: none") << QString::fromUtf8("الرحمن") << false << Found{{}, {}};
}

void ArabicMarksTest::paragraphMarksTheWordsFound()
{
    QFETCH(QString, query);
    QFETCH(bool, shown);
    QFETCH(FoundWords, words);
    ResultView view;
    Fill(view, query.toStdString().c_str());
    ResultLayout layout(view.Content());
    QWidget device;
    layout.SetFont(TahomaFont(9, true), &device);
    layout.SetWidth(330);
    ArabicText source;
    layout.SetArabic(&source, InstalledArabicFamily());
    layout.SetMarksShown(shown);
    QCOMPARE(view.LineCount(), 2 * static_cast<int>(words.size()));
    for (int found = 0; found < words.size(); ++found) {
        const int index = 2 * found;
        const QTextLayout* arabic = layout.ArabicLayout(index);
        QVERIFY(arabic);
        // Where the words stand in the paragraph, worked out from its text.
        const std::string verse = source.Verse(view.Content().Verse(index));
        const std::vector<std::string> all = Words(verse);
        const QString paragraph = layout.ArabicParagraph(index);
        // The expected places come from the Arabic text itself, not from the spans handed to the
        // pane, so an error in turning bytes into characters would show.
        Ranges expected;
        for (const auto& [first, last] : words[found]) {
            std::string span = all[static_cast<std::size_t>(first)];
            // Words 2 to 3 are joined by a blank into one text, because a phrase is expected as
            // one range.
            for (int w = first + 1; w <= last; ++w)
                span += " " + all[static_cast<std::size_t>(w)];
            const QString text = QString::fromStdString(span);
            // A word other than the first is looked for after the first blank, which keeps a like
            // text in word 0 from being taken for it.
            const int at = paragraph.indexOf(text, first == 0 ? 0 : paragraph.indexOf(' ') + 1);
            QVERIFY(at >= 0);
            // QString counts UTF-16 units, as QTextLayout does, and each vowel sign is a unit of
            // its own; the byte length would be larger.
            expected.append({at, static_cast<int>(text.size())});
        }
        QCOMPARE(MarkRanges(*arabic), expected);
        // The Turkish of the verse and its reference carry none.
        QVERIFY(layout.Layout(index).formats().isEmpty());
        QVERIFY(layout.Layout(index + 1).formats().isEmpty());
    }
}

void ArabicMarksTest::drawnInTheArabicRowsOnly()
{
    ResultView view;
    view.setFont(TahomaFont(9, true));
    SetSkinColours(view, Qt::black, kPaneBack);
    view.resize(342, 421);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    Fill(view, "الرحمن");
    view.Toggles().Set(DisplayToggle::ArabicText, true);
    QVERIFY(view.ShowsArabic());
    const QImage plain = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    view.SetMarksAlwaysShown(true);
    const QImage marked = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Drawn marks are far more than another machine's antialiasing.
    QVERIFY(!ComparePictures(plain, marked).Within(kAntialiasingBound));
    // The first verse's Arabic stands above its Turkish row: tint there, none
    // in the Turkish rows, none at all without marks.
    const QRect turkish = view.CharacterRect(0);
    QVERIFY(turkish.isValid());
    QVERIFY(TintedPixels(marked, 0, turkish.top()) > 0);
    // QRect::bottom() is the last row inside the rectangle, and TintedPixels stops before its
    // bound, hence the 1.
    QCOMPARE(TintedPixels(marked, turkish.top(), turkish.bottom() + 1), 0);
    QCOMPARE(TintedPixels(plain, 0, plain.height()), 0);
}

void ArabicMarksTest::readerFindsTheMarksBoldOnTheTint_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("at");  // the run is asked for at this text's first character
    QTest::addColumn<QString>("run"); // the run of like attributes holding it
    QTest::addColumn<bool>("marked");
    const QString rahman = QString::fromUtf8("ٱلرَّحۡمَٰنِ");
    QTest::newRow("in a Turkish mark: the mark") << true << "ahman"
                                                 << "Rahman" << true;
    // The marks cover 0 to 6 and 10 to 15, ends excluded, which leaves places 6 to 9, the two
    // blanks included.
    QTest::newRow("between two marks: the text between") << true << "ve"
                                                         << " ve " << false;
    QTest::newRow("the second mark") << true << "him"
                                     << "Rahim" << true;
    QTest::newRow("after the last mark: the newline") << true << "\n(F"
                                                      << "\n"
                                                      << false;
    QTest::newRow("a line without marks: all of it") << true << "(F"
                                                     << "(F\u00c2T\u0130HA/1)\n"
                                                     << false;
    // Asks two characters into the word, so the run has to reach back to the word's start.
    QTest::newRow("in the Arabic's mark: the word marked") << true << rahman.mid(2) << rahman << true;
    QTest::newRow("the Arabic before its mark") << true << QString::fromUtf8(kBasmala).left(3)
                                                << QString::fromUtf8(kBasmala).section(u' ', 0, 1) + u' ' << false;
    QTest::newRow("marks not shown: the whole line") << false << "ahman"
                                                     << "Rahman ve Rahim\n"
                                                     << false;
    // Without marks the run takes in what the paragraph adds after the verse: a no-break space,
    // the end-of-ayah sign and the Arabic digit one.
    QTest::newRow("marks not shown: the whole Arabic")
        << false << rahman.mid(2) << QString::fromUtf8(kBasmala) + QChar(0x00A0) + QChar(0x06DD) + QChar(0x0661) + u'\n'
        << false;
}

void ArabicMarksTest::readerFindsTheMarksBoldOnTheTint()
{
    QFETCH(bool, shown);
    QFETCH(QString, at);
    QFETCH(QString, run);
    QFETCH(bool, marked);
    ResultView view;
    {
        ResultView::Batch batch(view);
        view.Pane().Append({"Rahman ve Rahim", LineColour::Black, {1, 1}});
        view.Pane().MarkLastLine(0, 6);
        view.Pane().MarkLastLine(10, 15);
        const std::string basmala = kBasmala;
        // The span is in bytes of UTF-8, as the search would give it; a character count would end
        // too early.
        const std::size_t word = basmala.find("ٱلرَّحۡمَٰنِ");
        view.Pane().MarkLastLineArabic(word, word + std::string("ٱلرَّحۡمَٰنِ").size());
        view.Pane().Append({"(F\xC2T\xDDHA/1)", LineColour::Blue, {1, 1}});
    }
    view.Toggles().Set(DisplayToggle::ArabicText, true);
    // The expected Arabic texts are looked up in what is spoken, so the Arabic has to be both
    // shown and spoken.
    view.Toggles().Set(DisplayToggle::ArabicSpoken, true);
    view.SetMarksAlwaysShown(shown);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&view)->textInterface();
    const QString spoken = text->text(0, -1);
    const int offset = static_cast<int>(spoken.indexOf(at));
    QVERIFY(offset >= 0);
    int start = -1, end = -1;
    const QString attributes = text->attributes(offset, &start, &end);
    QCOMPARE(text->text(start, end), run);
    QCOMPARE(attributes.contains(QStringLiteral("font-weight:bold;")), marked);
    QCOMPARE(attributes.contains(QStringLiteral("background-color:rgb(255,236,140);")), marked);
    // The line's colour, named as the toolkit hands colours on to a reader.
    const QColor colour = view.ShownColour(view.FromSpoken(offset).line);
    QVERIFY2(attributes.startsWith(
                 QStringLiteral("color:rgb(%1,%2,%3);").arg(colour.red()).arg(colour.green()).arg(colour.blue())),
             qPrintable(attributes));
    QCOMPARE(colour, QColor(at.startsWith(u'(') ? Qt::blue : Qt::black));
    // Each run is one: its last character gives the same.
    int lastStart = -1, lastEnd = -1;
    // end is exclusive, so end - 1 is the run's last character. For Rahim, asked at h before, m
    // has to give the same bounds.
    QCOMPARE(text->attributes(end - 1, &lastStart, &lastEnd), attributes);
    QCOMPARE(std::pair(lastStart, lastEnd), std::pair(start, end));
}

QTEST_MAIN(ArabicMarksTest)
#include "arabicmarks_test.moc"
