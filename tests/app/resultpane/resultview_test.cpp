// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result pane as drawn, read by a screen reader, moved through by keyboard
// and enlarged: its pixels against the toolkit's plain text pane it replaced,
// its text interface at every offset, the events a reader hears, and the zoom.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include "app/controls/skinpalette.h"
#include "app/resultpane/resultview.h"
#include "app/resultpane/resultviewaccessible.h"
#include "datatextliteral.h"
#include "picturebound.h"
#include "platform/datatext.h"
#include "platform/programfonts.h"
#include "platform/programlook.h"
#include "platform/textcodec.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// Dress gives this background to both kinds of pane. The pictures are compared pixel by pixel, so
// a difference in colour alone would fail the whole page.
const QColor kPaneBack(216, 228, 248);

// Verses long enough to wrap, references, an empty line and Turkish letters.
std::vector<ResultLine> SampleLines(int verses)
{
    std::vector<ResultLine> lines;
    for (int i = 0; i < verses; ++i) {
        std::string verse = Cp("Rahmân ve Rahîm olan Allah'ın adıyla; ŞÜKÜR ğüşıöç İ ") + std::to_string(i);
        for (int k = 0; k < i % 4; ++k)
            verse += Cp(" O, göklerin ve yerin Rabbidir; ikisinin arasındakilerin de.");
        lines.push_back({verse, LineColour::Black});
        lines.push_back({"(BAKARA/" + std::to_string(i + 1) + ")", LineColour::Blue});
        if (i % 5 == 4)
            lines.push_back({"", LineColour::Default});
    }
    return lines;
}

// Replaces the pane's contents in one batch that covers both the clear and the appends. The batch
// is closed when Fill returns, so callers may read the text and the caret right after it.
void Fill(ResultView& view, const std::vector<ResultLine>& lines)
{
    ResultView::Batch batch(view);
    view.Pane().Clear();
    for (const ResultLine& line : lines)
        view.Pane().Append(line);
}

// A template because the old pane and the new one are different widget classes that need the same
// font, colours and size. It must run before FillTextEdit, which reads the text colour from the
// palette set here.
template <typename Pane>
void Dress(Pane& pane, const QFont& font, QSize size)
{
    pane.setFont(font);
    SetSkinColours(pane, Qt::black, kPaneBack);
    pane.resize(size);
}

// The pane as it was built before: the toolkit's plain text pane, each line
// ended by a line separator, sixteen to a paragraph.
void FillTextEdit(QPlainTextEdit& edit, const std::vector<ResultLine>& lines)
{
    edit.setFrameShape(QFrame::NoFrame);
    edit.setReadOnly(true);
    edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The scroll bar is there from the start, so the width for wrapping does not change once the
    // text grows past the page.
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QTextCursor cursor(edit.document());
    int inBlock = 0;
    for (const ResultLine& line : lines) {
        QTextCharFormat format;
        // A line's colour goes into its character format, while lines without a colour of their
        // own take the palette's text colour.
        format.setForeground(ColourOfLine(line.colour, edit.palette().color(QPalette::Text)));
        QString text = FromData(line.text);
        // The counter runs from 1 to 16: the first fifteen lines of a group end in a separator,
        // the sixteenth in a newline that opens a new paragraph, and the next statement brings the
        // counter back to 0.
        text += ++inBlock < 16 ? QChar(QChar::LineSeparator) : QChar(u'\n');
        inBlock %= 16;
        cursor.insertText(text, format);
    }
}

// Takes the viewport rather than the pane, so that scroll bars and frames stay out of the
// comparison, and converts to one format so pixel values can be compared directly.
QImage Shown(QWidget& viewport)
{
    return viewport.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int DifferentPixels(const QImage& a, const QImage& b)
{
    // Pictures of different sizes cannot be compared point by point, so the whole first picture
    // counts as different instead of an overlap that might happen to match.
    if (a.size() != b.size())
        return a.width() * a.height();
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            different += a.pixel(x, y) != b.pixel(x, y);
    return different;
}

// The page once painting it has laid out what it shows and the scroll range
// has caught up.
QImage Settled(ResultView& view)
{
    QImage page = Shown(*view.viewport());
    // Painting can correct the estimated rows, and that moves the scroll range, which in turn
    // changes the next picture. The loop stops as soon as two pictures in a row are equal and
    // gives up after three further grabs.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        const QImage again = Shown(*view.viewport());
        if (again == page)
            break;
        page = again;
    }
    return page;
}

// The height of the inked rows of a picture: from the first to the last row
// with a dark pixel.
int InkedHeight(const QImage& image)
{
    // Dark means a grey value under 128. The pane's background comes to 227, so it is never taken
    // for ink. One dark pixel settles a row, so the scan of that row stops there. A picture
    // without ink has height 0, one with a single inked row height 1.
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// The pane's contents the caret tests walk, by name.
std::vector<ResultLine> CaretFixture(const QString& name)
{
    // The fixtures are chosen by name so that a table can hold them as strings. A name matched by
    // neither condition, such as "one line", gives the single line "tek" at the end.
    if (name == "verses ending in a wrapped line") {
        std::vector<ResultLine> lines = SampleLines(6);
        lines.push_back({Cp("Son satır: göklerin ve yerin Rabbi, ikisinin arasındakilerin de Rabbi olan, "
                            "doğunun ve batının sahibi; uzun, birkaç satıra sarılır (7)"),
                         LineColour::Black});
        return lines;
    }
    // The single spaces are the lines the dictionary pane writes between entries, and the last
    // line is really empty. The two are read differently by the text interface, which the row
    // helpers below have to allow for.
    if (name == "entries with a blank line between them")
        return {{Cp("AHİRET: Öbür dünya."), LineColour::Default},
                {" ", LineColour::Default},
                {Cp("AHLAK: Huy."), LineColour::Default},
                {" ", LineColour::Default},
                {"", LineColour::Default}};
    return {{"tek", LineColour::Black}};
}

// The rows as laid out, one after another from the top, with their ranges.
struct Row {
    // Offsets into the whole text, start included and end not, so the end of one row is where the
    // search for the next begins.
    int start;
    int end;
    QString text;
};

QList<Row> LaidOutRows(QAccessibleTextInterface& text)
{
    // Collects the rows by asking for the row at an offset and going on from its end. This is done
    // through the reader's interface, so the caret tests compare the keys with what a reader is
    // told.
    QList<Row> rows;
    int offset = 0;
    while (offset < text.characterCount()) {
        Row row{};
        row.text = text.textAtOffset(offset, QAccessible::LineBoundary, &row.start, &row.end);
        rows << row;
        // Goes on by at least one character, so the walk ends even if a row were given with an end
        // that is not past the offset asked for.
        offset = std::max(row.end, offset + 1);
    }
    return rows;
}

// The row the caret is on: the first that ends after it (a blank line's row
// is given from its newline, but its space belongs to it too).
int CaretRow(const QList<Row>& rows, int caret)
{
    // With the entries fixture the first row ends at 20 and the blank line's row is given as 21 to
    // 22. A caret at 20, on the space, is before 22 and not before 20, so it is on row 1. A caret
    // at or past the last row's end gives -1.
    for (int i = 0; i < rows.size(); ++i)
        if (caret < rows[i].end)
            return caret >= (i > 0 ? rows[i - 1].end : 0) ? i : -1;
    return -1;
}

// Gives null when the view has no accessible interface. The interface belongs to QAccessible, so
// callers must not delete it.
QAccessibleTextInterface* TextOf(ResultView& view)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    return accessible ? accessible->textInterface() : nullptr;
}

} // namespace

class ResultViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsAsTheTextPaneDid_data();
    void drawsAsTheTextPaneDid();
    void everyOffsetHasItsRowPlaceAndPoint_data();
    void everyOffsetHasItsRowPlaceAndPoint();
    void rowsAreWhatIsDrawn();
    void blankEntryLineIsReadBlank_data();
    void blankEntryLineIsReadBlank();
    void caretAndSelectionAreRead();
    void caretWalksEveryRow_data();
    void caretWalksEveryRow();
    void caretEndsOnTheLastRow_data();
    void caretEndsOnTheLastRow();
    void keyboardSelectsAndCopies();
    void linesAndSelectLine();
    void contextMenuIsTurkishAndExtensible();
    void contextMenuOpensAtTheCaret_data();
    void contextMenuOpensAtTheCaret();
    void otherKeysOpenNoMenu_data();
    void otherKeysOpenNoMenu();
    void zoomEnlargesAndComesBack();
    void everyZoomKeyWorksAnywhereInTheWindow_data();
    void everyZoomKeyWorksAnywhereInTheWindow();
    void zoomKeepsTheTextAtTheTop_data();
    void zoomKeepsTheTextAtTheTop();
    void scrollRangeHoldsEveryLine();
};

void ResultViewTest::initTestCase()
{
    SetUpProgramLook(*qApp);
    // Installed before any view is queried, because Qt keeps the interface it has once made for an
    // object and would not ask a factory added later.
    QAccessible::installFactory([](const QString&, QObject* object) { return ResultViewInterface(object); });
}

// Few lines check the empty space below the text, many lines a page cut off at its lower edge. The
// entries pane has another font size and width, so its rows wrap at other places.
void ResultViewTest::drawsAsTheTextPaneDid_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("verses");
    QTest::newRow("result pane, a few lines") << TahomaFont(9, true) << QSize(342, 421) << 3;
    QTest::newRow("result pane, more than it shows") << TahomaFont(9, true) << QSize(342, 421) << 40;
    QTest::newRow("entries pane") << TahomaFont(8, true) << QSize(297, 388) << 40;
}

void ResultViewTest::drawsAsTheTextPaneDid()
{
    QFETCH(QFont, font);
    QFETCH(QSize, size);
    QFETCH(int, verses);
    const std::vector<ResultLine> lines = SampleLines(verses);
    QPlainTextEdit edit;
    Dress(edit, font, size);
    FillTextEdit(edit, lines);
    ResultView view;
    Dress(view, font, size);
    Fill(view, lines);
    edit.show();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    const QImage before = Shown(*edit.viewport());
    const QImage now = Shown(*view.viewport());
    // Compared before the pixels so that a wrong row height is reported as two heights, which says
    // more than a count of differing pixels.
    QCOMPARE(InkedHeight(now), InkedHeight(before));
    // No difference at all is allowed: both panes are drawn by the same process with the same
    // fonts, so antialiasing cannot account for any. Both pictures are saved for the eye before
    // the test fails.
    if (const int different = DifferentPixels(now, before)) {
        before.save(QDir::temp().filePath("resultview-before.png"));
        now.save(QDir::temp().filePath("resultview-now.png"));
        QFAIL(qPrintable(QString("%1 pixels differ; both pictures are in %2").arg(different).arg(QDir::tempPath())));
    }
    // A change the comparison must see: one letter less.
    std::vector<ResultLine> changed = lines;
    changed[0].text.pop_back();
    Fill(view, changed);
    QVERIFY(DifferentPixels(Shown(*view.viewport()), before) > 0);
}

void ResultViewTest::everyOffsetHasItsRowPlaceAndPoint_data()
{
    QTest::addColumn<int>("scroll");
    QTest::newRow("at the top") << 0;
    QTest::newRow("scrolled far down") << 2000;
}

void ResultViewTest::everyOffsetHasItsRowPlaceAndPoint()
{
    QFETCH(int, scroll);
    ResultView view;
    Dress(view, TahomaFont(9, true), QSize(342, 421));
    Fill(view, SampleLines(120));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The scroll bar holds the value within its range, so the lines filled in above must be enough
    // for 2000 to move the page at all.
    view.verticalScrollBar()->setValue(scroll);
    QAccessibleTextInterface* text = TextOf(view);
    QVERIFY(text);
    const QString all = view.toPlainText();
    QCOMPARE(text->characterCount(), all.size());
    QCOMPARE(text->text(0, text->characterCount()), all);

    // Every offset that shows: its character's box is on the screen where the
    // pane draws it, the point in the box gives the offset back, and its row
    // is a part of one line only.
    const QRect shown(view.viewport()->mapToGlobal(QPoint(0, 0)), view.viewport()->size());
    // Counts the offsets that got past the visibility test. Without the check at the end, the loop
    // could skip them all and still pass.
    int checked = 0;
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        const QRect box = text->characterRect(offset);
        QVERIFY2(!box.isNull() && box.height() > 5, qPrintable(QString::number(offset)));
        // Offsets outside the page have had their box checked just above. The checks from here on
        // need a character that is wholly visible.
        if (!shown.contains(box))
            continue;
        ++checked;
        // A newline or a box one pixel wide has no inside to point at. For the others the point
        // lies a quarter of the width left of the centre: a box from x 100, 8 wide, is asked at
        // 101. That is in the character's first half, so an answer rounded to the nearest caret
        // place is still this offset.
        if (all.at(offset) != u'\n' && box.width() > 1)
            QCOMPARE(text->offsetAtPoint(box.center() - QPoint(box.width() / 4, 0)), offset);
        int start = -1, end = -1;
        const QString row = text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        QVERIFY(start <= offset && offset < end);
        QCOMPARE(row, all.mid(start, end - start));
        // The last character may be the line's own newline, so it is cut off first. A newline
        // anywhere before it would mean that the row runs over into another line.
        QVERIFY2(!row.chopped(1).contains(u'\n'), qPrintable(row));
        // The row's characters share the row's top.
        QCOMPARE(text->characterRect(start).top(), box.top());
    }
    // With this many offsets the page is known to have been full of text, also in the scrolled
    // case.
    QVERIFY2(checked > 500, qPrintable(QString::number(checked)));
}

void ResultViewTest::rowsAreWhatIsDrawn()
{
    // Rows go one after another through the whole text, each on its own line
    // of the screen, and the verse that wraps gives several.
    ResultView view;
    Dress(view, TahomaFont(9, true), QSize(342, 421));
    Fill(view, SampleLines(8));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QAccessibleTextInterface* text = TextOf(view);
    QStringList rows;
    int offset = 0, start = 0, end = 0;
    int lastTop = -1;
    while (offset < text->characterCount()) {
        rows << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        // A row starts exactly where the one before it ended, so no character is skipped or given
        // twice. Together with the joined text below this shows that the rows make up the whole
        // text.
        QCOMPARE(start, offset);
        const int top = text->characterRect(start).top();
        // Every row is lower on the screen than the one before. Two rows with the same top would
        // be one drawn row given in two pieces.
        QVERIFY(top > lastTop);
        lastTop = top;
        offset = end;
    }
    QCOMPARE(rows.join(QString()), view.toPlainText());
    // More rows than lines proves that something wrapped. Without that, rows and lines would be
    // the same thing and the checks above would say little.
    QVERIFY(rows.size() > view.LineCount());
    // Before and after walk the same rows.
    QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), rows[1]);
    // The offset is the first character of the third row, so the row before it is the second. It
    // also tests that the offset's own row is not the one given.
    QCOMPARE(text->textBeforeOffset(rows[0].size() + rows[1].size(), QAccessible::LineBoundary, &start, &end), rows[1]);
    // A paragraph is a whole line with its newline, however many rows it takes, where a line
    // boundary gives one drawn row.
    QCOMPARE(text->textAtOffset(3, QAccessible::ParagraphBoundary, &start, &end), view.LineText(0) + '\n');
    // A word comes with the space after it, so a reader going from word to word leaves no
    // characters between them.
    const QString word = text->textAtOffset(1, QAccessible::WordBoundary, &start, &end);
    QCOMPARE(word, QString::fromUtf8("Rahmân "));
}

void ResultViewTest::blankEntryLineIsReadBlank_data()
{
    // The dictionary pane: each entry followed by the space the pane writes for
    // the blank line between entries; an empty line last.
    QTest::addColumn<QString>("query"); // at, before or after
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("from"); // a place named in the test
    // The words FIRST and SECOND in this column are replaced by the entries' texts in the test, so
    // the table need not repeat them.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("start"); // where the text starts
    const int line = QAccessible::LineBoundary;
    // Asked at the space, the reader gets the newline after it, and the start given is the
    // newline's own offset, one past the offset asked for.
    QTest::newRow("line at the space") << "at" << line << "blank"
                                       << "\n"
                                       << "blank newline";
    QTest::newRow("line at the blank line's newline") << "at" << line << "blank newline"
                                                      << "\n"
                                                      << "blank newline";
    QTest::newRow("paragraph at the space") << "at" << int(QAccessible::ParagraphBoundary) << "blank"
                                            << "\n"
                                            << "blank newline";
    QTest::newRow("sentence at the space") << "at" << int(QAccessible::SentenceBoundary) << "blank"
                                           << "\n"
                                           << "blank newline";
    QTest::newRow("the last blank line") << "at" << line << "last blank"
                                         << "\n"
                                         << "last blank newline";
    // A line with no characters has only its newline, so the offset asked for and the start given
    // are the same.
    QTest::newRow("an empty line stays as it was") << "at" << line << "empty"
                                                   << "\n"
                                                   << "empty";
    QTest::newRow("an entry is read whole") << "at" << line << "first entry"
                                            << "FIRST\n"
                                            << "first entry";
    QTest::newRow("after an entry comes the blank line") << "after" << line << "first entry"
                                                         << "\n"
                                                         << "blank newline";
    QTest::newRow("after the blank line comes the next entry") << "after" << line << "blank"
                                                               << "SECOND\n"
                                                               << "second entry";
    QTest::newRow("before the next entry is the blank line") << "before" << line << "second entry"
                                                             << "\n"
                                                             << "blank newline";
    QTest::newRow("before the blank line is the entry") << "before" << line << "blank"
                                                        << "FIRST\n"
                                                        << "first entry";
    // Moving by character also gives the newline on the space, so a reader does not say "space" on
    // a line that is meant to be blank.
    QTest::newRow("the space as a character is the newline") << "at" << int(QAccessible::CharBoundary) << "blank"
                                                             << "\n"
                                                             << "blank newline";
    QTest::newRow("a character of an entry is itself") << "at" << int(QAccessible::CharBoundary) << "second entry"
                                                       << "A"
                                                       << "second entry";
    // Words are the exception: the space is given as it is, at its own offset.
    QTest::newRow("a word of the blank line is still the space") << "at" << int(QAccessible::WordBoundary) << "blank"
                                                                 << " "
                                                                 << "blank";
}

void ResultViewTest::blankEntryLineIsReadBlank()
{
    QFETCH(QString, query);
    QFETCH(int, boundary);
    QFETCH(QString, from);
    QFETCH(QString, text);
    QFETCH(QString, start);
    const QString first = QString::fromUtf8("AHİRET: Öbür dünya.");
    const QString second = QString::fromUtf8("AHLAK: Huy.");
    ResultView view;
    Dress(view, TahomaFont(8, true), QSize(297, 388));
    Fill(view, {{DataTextOf(first), LineColour::Default},
                {" ", LineColour::Default},
                {DataTextOf(second), LineColour::Default},
                {" ", LineColour::Default},
                {"", LineColour::Default}});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The first entry has 19 characters and a newline, so the blank line's space is at 20 and its
    // newline at 21. The second entry starts at 22 and has 11 characters, which puts the last
    // space at 34 and the empty line at 36.
    const int blank = static_cast<int>(first.size()) + 1;
    const int lastBlank = blank + 2 + static_cast<int>(second.size()) + 1;
    const QMap<QString, int> places{{"first entry", 0},           {"blank", blank},
                                    {"blank newline", blank + 1}, {"second entry", blank + 2},
                                    {"last blank", lastBlank},    {"last blank newline", lastBlank + 1},
                                    {"empty", lastBlank + 2}};
    text.replace(QStringLiteral("FIRST"), first).replace(QStringLiteral("SECOND"), second);
    QAccessibleTextInterface* access = TextOf(view);
    const auto type = QAccessible::TextBoundaryType(boundary);
    int gotStart = -1, gotEnd = -1;
    // The query column picks the call. All three are given the same place and boundary, so a row
    // differs only in the direction it looks.
    const QString got = query == QStringLiteral("at") ? access->textAtOffset(places[from], type, &gotStart, &gotEnd)
                        : query == QStringLiteral("before")
                            ? access->textBeforeOffset(places[from], type, &gotStart, &gotEnd)
                            : access->textAfterOffset(places[from], type, &gotStart, &gotEnd);
    QCOMPARE(got, text);
    QCOMPARE(gotStart, places[start]);
    // The range must fit the text that was given, even where it starts after the offset asked for.
    // A reader uses the two offsets to go on from there, so a wrong end would make it repeat or
    // skip a line.
    QCOMPARE(gotEnd, places[start] + text.size());
    QCOMPARE(access->text(gotStart, gotEnd), text);
    // The text itself keeps the spaces, as a copy gives them.
    QCOMPARE(access->text(0, access->characterCount()), view.toPlainText());
    // The empty line's newline is the last character, at 36, so the text has 37: the spaces are
    // counted although they are read as blank.
    QCOMPARE(access->characterCount(), places["empty"] + 1);
}

void ResultViewTest::caretAndSelectionAreRead()
{
    ResultView view;
    Dress(view, TahomaFont(9, true), QSize(342, 421));
    Fill(view, SampleLines(8));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(accessible->state().multiLine);
    QAccessibleTextInterface* text = accessible->textInterface();
    // Down goes to the next row as drawn, not to the next line: the verse of
    // line 6 wraps.
    const int verse = static_cast<int>(view.toPlainText().indexOf(view.LineText(6)));
    // The caret starts at the beginning of a line that wraps, so one press of Down must end on the
    // first character of that line's second row.
    text->setCursorPosition(verse);
    QTest::keyClick(&view, Qt::Key_Down);
    int start = 0, end = 0;
    text->textAtOffset(verse, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, verse);
    // The row ends before the line does. This makes sure the line really wraps, without which the
    // next row and the next line would be the same.
    QVERIFY(end < verse + view.LineText(6).size());
    QCOMPARE(view.CursorPosition(), end);
    QCOMPARE(text->cursorPosition(), end);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(end - start, 1);
    // Shift+Right extends the selection forwards, so the caret is at its end and the anchor stays
    // where Down had put it.
    QCOMPARE(end, text->cursorPosition());
    // A reader moving the caret moves the pane's.
    text->setCursorPosition(5);
    QCOMPARE(view.CursorPosition(), 5);
    QCOMPARE(text->selectionCount(), 0);
    // The end is not part of the selection: 2 to 9 selects seven characters, from 2 to 8.
    text->setSelection(0, 2, 9);
    QCOMPARE(view.selectedText(), view.LineText(0).mid(2, 7));
}

void ResultViewTest::caretWalksEveryRow_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("down"); // else up, from Ctrl+End
    // Two fixtures in two directions: rows that come from wrapping, and rows that are blank lines,
    // where a caret could easily jump over one.
    for (const char* fixture : {"verses ending in a wrapped line", "entries with a blank line between them"}) {
        QTest::addRow("Down from the top, %s", fixture) << QString::fromLatin1(fixture) << true;
        QTest::addRow("Up from Ctrl+End, %s", fixture) << QString::fromLatin1(fixture) << false;
    }
}

void ResultViewTest::caretWalksEveryRow()
{
    // Each Down or Up puts the caret on the next row as laid out, none
    // skipped, and the caret stays on the first or the last row at the ends.
    QFETCH(QString, fixture);
    QFETCH(bool, down);
    ResultView view;
    Dress(view, TahomaFont(9, true), QSize(342, 421));
    Fill(view, CaretFixture(fixture));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    QAccessibleTextInterface* text = TextOf(view);
    // Taken before the first key. The keys change neither the text nor the width, so the list
    // holds for the whole walk.
    const QList<Row> rows = LaidOutRows(*text);
    // The verses must give more rows than lines, or no wrapped row would be walked. The entries
    // are there for their blank lines and need not wrap.
    QVERIFY(rows.size() > view.LineCount() || fixture.startsWith("entries"));
    if (!down)
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    int expected = down ? 0 : static_cast<int>(rows.size()) - 1;
    QCOMPARE(CaretRow(rows, text->cursorPosition()), expected);
    // Two presses more than it takes to go from one end to the other. With five rows that is six
    // presses: four reach the far end and the last two must leave the caret on that row.
    for (qsizetype step = 0; step < rows.size() + 1; ++step) {
        QTest::keyClick(&view, down ? Qt::Key_Down : Qt::Key_Up);
        expected = std::clamp(expected + (down ? 1 : -1), 0, static_cast<int>(rows.size()) - 1);
        const int caret = text->cursorPosition();
        QVERIFY2(CaretRow(rows, caret) == expected, qPrintable(QString("step %1: caret %2 on row %3, not %4 (%5)")
                                                                   .arg(step)
                                                                   .arg(caret)
                                                                   .arg(CaretRow(rows, caret))
                                                                   .arg(expected)
                                                                   .arg(rows[expected].text)));
        int start = -1, end = -1;
        // What a reader is given at the caret is the same row the key went to, so the caret and
        // the spoken text agree at every step.
        QCOMPARE(text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end), rows[expected].text);
    }
}

void ResultViewTest::caretEndsOnTheLastRow_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("from");   // top, end or everything (all selected)
    QTest::addColumn<bool>("atTextEnd"); // else anywhere on the last row
    const int control = Qt::ControlModifier;
    const int none = Qt::NoModifier;
    const QString verses = QStringLiteral("verses ending in a wrapped line");
    QTest::newRow("Ctrl+End") << verses << int(Qt::Key_End) << control << "top" << true;
    QTest::newRow("Ctrl+End, one line") << "one line" << int(Qt::Key_End) << control << "top" << true;
    QTest::newRow("Ctrl+End on an empty last line")
        << "entries with a blank line between them" << int(Qt::Key_End) << control << "top" << true;
    QTest::newRow("Right past the end") << verses << int(Qt::Key_Right) << none << "end" << true;
    QTest::newRow("Ctrl+Right past the end") << verses << int(Qt::Key_Right) << control << "end" << true;
    QTest::newRow("Down past the end") << verses << int(Qt::Key_Down) << none << "end" << true;
    // Up may land at any column of the last row, so here only the row is checked and not the exact
    // offset.
    QTest::newRow("Up from all selected") << verses << int(Qt::Key_Up) << none << "everything" << false;
}

void ResultViewTest::caretEndsOnTheLastRow()
{
    // The keys never leave the caret past the last newline, where a reader
    // finds no row and says the line is blank; Up from a selection of
    // everything comes to the last row.
    QFETCH(QString, fixture);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, from);
    QFETCH(bool, atTextEnd);
    ResultView view;
    Dress(view, TahomaFont(9, true), QSize(342, 421));
    Fill(view, CaretFixture(fixture));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    QAccessibleTextInterface* text = TextOf(view);
    // The last of these rows is where each key has to end. The list is taken before the key is
    // sent, because the test compares the caret with the layout and not with itself.
    const QList<Row> rows = LaidOutRows(*text);
    if (from == "end")
        QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    else if (from == "everything")
        view.selectAll();
    QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const int caret = text->cursorPosition();
    // The text ends in a newline, so its end for the caret is the offset of that newline, one less
    // than the character count. For "tek" the count is 4 and the caret goes to 3.
    if (atTextEnd)
        QCOMPARE(caret, text->characterCount() - 1);
    QCOMPARE(CaretRow(rows, caret), rows.size() - 1);
    int start = -1, end = -1;
    QCOMPARE(text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end), rows.last().text);
    // The row read at the caret takes in the last newline. The caret stands before that newline,
    // so there is still a row for it to be on.
    QCOMPARE(end, text->characterCount());
}

void ResultViewTest::keyboardSelectsAndCopies()
{
    ResultView view;
    Dress(view, TahomaFont(9, true), QSize(342, 421));
    Fill(view, {{"ab cd", LineColour::Black}, {"(X/1)", LineColour::Blue}});
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    // Ctrl+Shift+Right stops at the end of the word and leaves out the space after it, unlike the
    // reader's word, which includes it.
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(view.selectedText(), QStringLiteral("ab"));
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    // The selection still starts at 0, so it now reaches from there to the end of the second
    // line's text. Its newline is not taken, which is why the copied text does not end in one.
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ab cd\n(X/1)"));
    // Home without Shift drops the selection and goes to the start of the caret's row, the "(" at
    // offset 6. The next selection starts there.
    QTest::keyClick(&view, Qt::Key_Home);
    QCOMPARE(view.selectedText(), QString());
    // To the end of the last line's text; Ctrl+A takes its newline too.
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(view.selectedText(), QStringLiteral("(X/1)"));
    // Typing changes nothing.
    QTest::keyClicks(&view, "xyz");
    QCOMPARE(view.toPlainText(), QStringLiteral("ab cd\n(X/1)\n"));
}

void ResultViewTest::linesAndSelectLine()
{
    ResultView view;
    Dress(view, TahomaFont(9, true), QSize(342, 421));
    const std::vector<ResultLine> lines = SampleLines(60);
    Fill(view, lines);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.Lines(), lines);
    // The sixtieth verse is followed by an empty line, so the last line, number 131, has no text
    // and selecting it gives just a newline.
    const int last = static_cast<int>(lines.size()) - 1;
    view.SelectLine(last);
    QCOMPARE(view.selectedText(), FromData(lines.back().text) + '\n');
    QVERIFY(view.verticalScrollBar()->value() > 0);
    // The caret is left after the selected newline, at the end of the text, so the character
    // before it is the one that must be in view.
    const QRect box = view.CharacterRect(view.CursorPosition() - 1);
    QVERIFY(view.viewport()->rect().contains(box));
    view.SelectLine(0);
    QCOMPARE(view.verticalScrollBar()->value(), 0);
    // A new result is read from its start and forgets the old lines.
    Fill(view, {{"one", LineColour::Black}});
    QCOMPARE(view.Lines(), (std::vector<ResultLine>{{"one", LineColour::Black}}));
    // The caret was somewhere else before the new text came. Kept as it was, it could lie past the
    // end of the shorter text, and the selection would cover characters that are gone.
    QCOMPARE(view.CursorPosition(), 0);
    QCOMPARE(view.selectedText(), QString());
}

void ResultViewTest::contextMenuIsTurkishAndExtensible()
{
    ResultView view;
    Fill(view, {{"one", LineColour::Black}});
    connect(&view, &ResultView::ExtendContextMenu, &view, [](QMenu* menu) { menu->addAction(QStringLiteral("Ek")); });
    // CreateContextMenu hands the menu over to its caller, which the unique_ptr deletes. The
    // signal is sent while the menu is being made, so the added entry comes after the pane's own
    // two.
    std::unique_ptr<QMenu> menu(view.CreateContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{QStringLiteral("Kopyala"), QString::fromUtf8("Tümünü Seç"), QStringLiteral("Ek")}));
    // Nothing is selected yet, so there is nothing to copy and the entry is greyed.
    QVERIFY(!menu->actions()[0]->isEnabled());
    menu->actions()[1]->trigger();
    QCOMPARE(view.selectedText(), QStringLiteral("one\n"));
    // Whether copying is possible is settled when a menu is made, so a new one is needed to see
    // the selection that the second entry has just made.
    menu.reset(view.CreateContextMenu());
    QVERIFY(menu->actions()[0]->isEnabled());
    QCOMPARE(menu->actions()[0]->shortcut(), QKeySequence(QKeySequence::Copy));
}

void ResultViewTest::contextMenuOpensAtTheCaret_data()
{
    // How the menu is asked for: "menu key" as the toolkit gives the key to
    // the focused widget, "menu event" as the platform gives it (a keyboard
    // context menu event), or "shift f10".
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QString>("current"); // the entry a reader hears first
    // Without a selection the copy entry is disabled, so the first entry that can be chosen is the
    // one that selects everything. With a selection it is the copy entry.
    QTest::newRow("Menu key") << "menu key" << false << QString::fromUtf8("Tümünü Seç");
    QTest::newRow("Menu key with a selection") << "menu key" << true << QStringLiteral("Kopyala");
    QTest::newRow("keyboard menu event") << "menu event" << false << QString::fromUtf8("Tümünü Seç");
    QTest::newRow("Shift+F10") << "shift f10" << true << QStringLiteral("Kopyala");
    QTest::newRow("Menu key twice: one menu") << "menu key twice" << false << QString::fromUtf8("Tümünü Seç");
}

void ResultViewTest::contextMenuOpensAtTheCaret()
{
    QFETCH(QString, how);
    QFETCH(bool, selection);
    QFETCH(QString, current);
    ResultView view;
    Dress(view, TahomaFont(9, true), QSize(342, 421));
    Fill(view, SampleLines(8));
    view.show();
    QApplication::setActiveWindow(&view);
    // The window must be active and not just shown, since the keys have to reach a pane that has
    // the focus.
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    // The caret down in the text, away from the pointer and the pane's corner.
    const int caret = static_cast<int>(view.toPlainText().indexOf(view.LineText(6))) + 5;
    // The selection is the three characters before the caret, so the caret is at the same offset
    // in both cases and the menu is expected at the same place. Equal ends give a caret without a
    // selection.
    view.SetSelection(selection ? caret - 3 : caret, caret);
    if (how.startsWith("menu key")) {
        QTest::keyClick(&view, Qt::Key_Menu);
        if (how.endsWith("twice"))
            QTest::keyClick(&view, Qt::Key_Menu);
    } else if (how == "menu event") {
        // The event's own position is the pane's corner. A menu that followed it would open far
        // from the caret and fail the check below.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), view.mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(&view, &event);
    } else {
        QTest::keyClick(&view, Qt::Key_F10, Qt::ShiftModifier);
    }
    // The menu has to open without blocking. If the key press waited for the menu to close, the
    // test would not get this far.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(view.findChildren<QMenu*>().size(), 1);
    // Entry and position are read while the menu is open, and the menu is closed before they are
    // checked: a failed check leaves the test at once and would otherwise leave the popup open for
    // the tests after it.
    const QString active = menu->activeAction() ? menu->activeAction()->text() : QString();
    const QPoint at = menu->pos();
    menu->close();
    QCOMPARE(active, current);
    const QRect box = view.CharacterRect(caret);
    const QPoint expected = view.viewport()->mapToGlobal(box.bottomLeft());
    // The menu's corner belongs at the lower left of the caret's character, so the row being read
    // is not covered. Two pixels in all, across and down together, are allowed for.
    QVERIFY2((at - expected).manhattanLength() <= 2, qPrintable(QString("menu at %1,%2, caret's row ends at %3,%4")
                                                                    .arg(at.x())
                                                                    .arg(at.y())
                                                                    .arg(expected.x())
                                                                    .arg(expected.y())));
    // The caret and the selection stay.
    QCOMPARE(view.CursorPosition(), caret);
}

void ResultViewTest::otherKeysOpenNoMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F10") << int(Qt::Key_F10) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+F10") << int(Qt::Key_F10) << int(Qt::ControlModifier);
    QTest::newRow("Shift+F9") << int(Qt::Key_F9) << int(Qt::ShiftModifier);
    // Only the plain Menu key and Shift+F10 are meant to open the menu. The rows here change
    // either the key or the modifier by one step.
    QTest::newRow("Ctrl+Menu") << int(Qt::Key_Menu) << int(Qt::ControlModifier);
}

void ResultViewTest::otherKeysOpenNoMenu()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ResultView view;
    Dress(view, TahomaFont(9, true), QSize(342, 421));
    Fill(view, SampleLines(2));
    view.show();
    QApplication::setActiveWindow(&view);
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QWidget* popup = QApplication::activePopupWidget();
    // Closed before the check for the same reason as above: a failing QVERIFY returns at once.
    // Afterwards the pointer is only compared with null and not used.
    if (popup)
        popup->close();
    QVERIFY(!popup);
}

void ResultViewTest::zoomEnlargesAndComesBack()
{
    ResultView view;
    Dress(view, TahomaFont(9, true), QSize(342, 421));
    Fill(view, SampleLines(3));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    // The picture, row height and row length at 100% are taken before any zoom key; the later
    // checks compare against these.
    const QImage normal = Shown(*view.viewport());
    const int normalRows = view.CharacterRect(0).height();
    QAccessibleTextInterface* text = TextOf(view);
    int start = 0, end = 0;
    text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    const int normalRowLength = end - start;

    QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(view.Zoom() > 100);
    // Equals counts as plus, because on many keyboards plus is the same key with Shift.
    QTest::keyClick(&view, Qt::Key_Equal, Qt::ControlModifier);
    const int twoSteps = view.Zoom();
    QVERIFY(twoSteps > 110);
    QTest::keyClick(&view, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(view.Zoom() < twoSteps && view.Zoom() > 100);
    // Far more presses than there are steps, so this also shows that the zoom stays at its limit.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view.Zoom(), ResultView::kMaxZoom);
    // Three times the text: taller rows, rewrapped to fewer characters a row.
    QVERIFY2(view.CharacterRect(0).height() >= 3 * normalRows - 2,
             qPrintable(QString("%1 against %2").arg(view.CharacterRect(0).height()).arg(normalRows)));
    text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    // Less than half and not exactly a third, because rows break at words and their lengths do not
    // shrink in strict proportion.
    QVERIFY(end - start < normalRowLength / 2);
    QVERIFY(view.verticalScrollBar()->maximum() > 0);

    QTest::keyClick(&view, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(view.Zoom(), 100);
    // Zooming back must restore the page pixel for pixel. A font size worked out from the last
    // zoom instead of the normal size would gather rounding errors and show here.
    QCOMPARE(DifferentPixels(Shown(*view.viewport()), normal), 0);

    // Ctrl+wheel, one notch at a time, down to the least.
    QWheelEvent up(QPointF(20, 20), view.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // An angle of 120 is one notch of an ordinary wheel and makes one zoom step.
    QApplication::sendEvent(view.viewport(), &up);
    QVERIFY(view.Zoom() > 100);
    QWheelEvent down(QPointF(20, 20), view.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    // One notch up is followed by five down, so the zoom meets its lower limit. The page there
    // equals the one at 100%, which means the text does not get smaller than normal.
    for (int i = 0; i < 5; ++i)
        QApplication::sendEvent(view.viewport(), &down);
    QCOMPARE(view.Zoom(), ResultView::kMinZoom);
    QCOMPARE(DifferentPixels(Shown(*view.viewport()), normal), 0);
}

void ResultViewTest::everyZoomKeyWorksAnywhereInTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("zoom");
    const int control = int(Qt::ControlModifier);
    // The zoom column is what follows from the 150 the test sets first: one step of 25 gives 175
    // or 125, and a key that is no zoom key leaves 150.
    QTest::newRow("Ctrl+plus enlarges") << int(Qt::Key_Plus) << control << 175;
    QTest::newRow("Ctrl+plus on the keypad enlarges")
        << int(Qt::Key_Plus) << (control | int(Qt::KeypadModifier)) << 175;
    QTest::newRow("Ctrl+equals enlarges") << int(Qt::Key_Equal) << control << 175;
    QTest::newRow("Ctrl+minus shrinks") << int(Qt::Key_Minus) << control << 125;
    QTest::newRow("Ctrl+0 comes back") << int(Qt::Key_0) << control << 100;
    QTest::newRow("plus alone does nothing") << int(Qt::Key_Plus) << 0 << 150;
    QTest::newRow("Ctrl+Alt+0 does nothing") << int(Qt::Key_0) << (control | int(Qt::AltModifier)) << 150;
}

void ResultViewTest::everyZoomKeyWorksAnywhereInTheWindow()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, zoom);
    // The pane's own keys and the window's are one list: each works with the
    // focus in the pane and with the focus elsewhere in the window.
    for (const bool inPane : {true, false}) {
        // A new window for each place of the focus, so the zoom and the focus of the first round
        // do not carry over. The pane and the line edit are its children and go with it.
        QWidget window;
        window.resize(400, 480);
        auto* view = new ResultView(&window);
        view->setGeometry(0, 0, 342, 421);
        auto* other = new QLineEdit(&window);
        other->setGeometry(0, 440, 100, 20);
        // Gives the window the pane's zoom keys. In the second round the key goes to the line
        // edit, so the pane sees it only by way of the window.
        AddZoomKeys(window, *view);
        Fill(*view, SampleLines(3));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* focus = inPane ? static_cast<QWidget*>(view) : other;
        focus->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return focus->hasFocus(); }));
        // Away from both limits and from 100, so a step up, a step down, the return to 100 and no
        // change at all give different results.
        view->SetZoom(150);
        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY2(
            view->Zoom() == zoom,
            qPrintable(
                QString("%1 with the focus %2").arg(view->Zoom()).arg(inPane ? "in the pane" : "in the line edit")));
    }
}

void ResultViewTest::scrollRangeHoldsEveryLine()
{
    // Scrolled to the end, the last line shows, laid out as drawn.
    ResultView view;
    Dress(view, TahomaFont(9, true), QSize(342, 421));
    Fill(view, SampleLines(300));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Rows of lines not yet laid out are estimates. Painting the last page can correct them and
    // move the maximum, so the bar is sent to the end again until the range has settled.
    for (int i = 0; i < 3; ++i) {
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
        view.repaint();
        QCoreApplication::processEvents();
    }
    const QRect last = view.CharacterRect(view.CharacterCount() - 1);
    QVERIFY2(view.viewport()->rect().contains(last), qPrintable(QString("%1,%2").arg(last.x()).arg(last.y())));
    // The last line must also be near the lower edge, within two rows of it. A range that is too
    // long would show it higher up, with empty space below.
    QVERIFY(last.bottom() >= view.viewport()->height() - 2 * last.height());
}

void ResultViewTest::zoomKeepsTheTextAtTheTop_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("inside");
    QTest::newRow("top inside a long line, 100% to 200%: its row at the top") << 100 << 200 << true;
    QTest::newRow("top inside a long line, 200% to 100%") << 200 << 100 << true;
    QTest::newRow("top at a line start, 100% to 300%: the line from its start") << 100 << 300 << false;
    QTest::newRow("top at a line start, 250% to 110%") << 250 << 110 << false;
}

void ResultViewTest::zoomKeepsTheTextAtTheTop()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, inside);
    ResultView view;
    Dress(view, TahomaFont(9, true), QSize(342, 421));
    Fill(view, SampleLines(40));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The top of the first row before any scrolling: the distance between the viewport's edge and
    // the text, where a row at the top is expected to stand.
    const int margin = view.CharacterRect(0).top();
    view.SetZoom(from);
    (void)Settled(view);
    // A verse of several rows in the middle (the 24th: three sentences added).
    int index = 0;
    while (!view.LineText(index).contains(QString::fromUtf8("İ 23")))
        ++index;
    const int start = view.Content().LineStart(index);
    QScrollBar* bar = view.verticalScrollBar();
    // Repeated because the rows above are estimates until they have been laid out. Each scroll can
    // correct some of them and shift the row a little, and the next round makes up for that.
    for (int round = 0; round < 3; ++round) {
        // Inside: in its last row, which is not its first at either size.
        const int last = view.RowAt(view.Content().LineEnd(index)).first;
        QVERIFY(last > start);
        const QRect row = view.CharacterRect(inside ? last : start);
        const int height = row.height();
        // Moves the bar by the distance between where the row is and where it should be. For the
        // inside case the target is a third of a row above the margin, so a row 15 high is placed
        // with its top 5 pixels too high, cut as in ordinary scrolling.
        bar->setValue(bar->value() + row.top() - (inside ? margin - height / 3 : margin));
        (void)Settled(view);
    }
    const int atTop = view.OffsetAt(QPoint(margin, margin));
    QCOMPARE(view.LineOf(atTop), index);
    // RowAt gives a row's start and end, so an offset at or past the end of the line's first row
    // is in a later one. This makes sure the page stands as the table says before the zoom
    // changes.
    QCOMPARE(atTop >= view.RowAt(start).second, inside);

    view.SetZoom(to);
    (void)Settled(view);
    // The row holding what was at the top stands at the top, whole.
    const int kept = inside ? view.RowAt(atTop).first : start;
    // In the inside case the row was cut before the zoom, yet it must now be whole: the row with
    // the top character is aligned with the margin instead of keeping its old shift.
    QCOMPARE(view.CharacterRect(kept).top(), margin);
    // Late updates of the scroll range are let through and the place is checked again, since a
    // correction that comes after the zoom must not move the text away from the top.
    QCoreApplication::processEvents();
    QCOMPARE(view.CharacterRect(kept).top(), margin);
}

QTEST_MAIN(ResultViewTest)
#include "resultview_test.moc"
