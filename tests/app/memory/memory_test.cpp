// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window keeps for its reader: the place it shows, read back
// and restored; the bookmarks added with Ctrl+D through the note window,
// listed with Ctrl+B, opened with Return and removed with Delete; their file
// missing, damaged or unwritable; and the data folder never written.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/accessibility/announcer.h"
#include "app/memory/bookmarkdialog.h"
#include "app/memory/bookmarkstore.h"
#include "app/memory/placememory.h"
#include "app/startup/applicationsetup.h"
#include "core/bookmarks.h"
#include "core/language.h"
#include "fixture.h"

using namespace velmira;
using namespace velmira::test;
namespace fs = std::filesystem;

namespace {

// Answers the note window once it is up: types the note and presses Return,
// or presses Escape when note is empty of a value. Records what it saw.
struct NoteAnswer {
    // Three answers are possible: no value presses Escape, a value types it and presses Return,
    // and an empty value still presses Return. The last is how a bookmark without a note differs
    // from a cancelled window.
    std::optional<QString> note;
    QString caption;
    QString verse;
    QString noteBefore;
    bool centred = false;
    // Stays false until the window has been found, so a test can tell a window that never came
    // from one with nothing in it.
    bool seen = false;
};

// Callers arm this before the command that opens the note window, because that command runs the
// window and comes back after it has closed. Both answer and over are held by address and used
// when the timer fires, so they must outlive the window.
void AnswerNoteWindow(NoteAnswer& answer, QWidget* over)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &answer, over] {
        auto* dialog = qobject_cast<BookmarkDialog*>(QApplication::activeModalWidget());
        // Until the note window is the active modal one the timer keeps ticking; another modal
        // window, such as a message box, is passed over without being touched.
        if (!dialog)
            return;
        // Stopped before the wait further down, which runs the event loop: a timer still ticking
        // would enter this function again for the same window and answer it twice.
        timer->stop();
        timer->deleteLater();
        answer.seen = true;
        answer.caption = dialog->windowTitle();
        answer.verse = dialog->accessibleDescription();
        answer.noteBefore = dialog->NoteField()->text();
        // Once it has settled its size on screen.
        QTest::qWait(50);
        // Within the rounding of two centres of whole pixels.
        const QPoint offset = dialog->frameGeometry().center() - over->frameGeometry().center();
        answer.centred = std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 2;
        QLineEdit* field = dialog->NoteField();
        // What the window showed is already recorded at this point, so a cancelled window can be
        // checked for its caption, verse and old note just as an accepted one can.
        if (!answer.note) {
            QTest::keyClick(field, Qt::Key_Escape);
            return;
        }
        // Typed as one insertion: the test keyboard knows no Turkish letters.
        field->selectAll();
        // With everything selected, the insertion replaces the old note: "eski" becomes "yeni",
        // not "eskiyeni". An empty value clears the field.
        field->insert(*answer.note);
        QTest::keyClick(field, Qt::Key_Return);
    });
    timer->start();
}

// The verse's line index in the pane (a sura's verse k is line k - 1).
int LineOfVerse(ResultView* pane, VerseId verse)
{
    // Returns the first line that belongs to the verse. In a lookup or the bookmark list a verse
    // covers several lines (its text, any note lines, its reference), so the result is its text
    // line and the callers add 1 to reach the line below it.
    for (int line = 0; line < pane->LineCount(); ++line) {
        if (pane->Content().Verse(line) == verse)
            return line;
    }
    return -1;
}

void PutCaretOn(ResultView* pane, int line)
{
    // The focus comes first so that the keys a test sends next act on the pane. The caret is
    // placed as an empty selection, with both ends at the start of the line.
    pane->setFocus(Qt::OtherFocusReason);
    const int start = pane->Content().LineStart(line);
    pane->SetSelection(start, start);
}

} // namespace

// Qt Test calls init before and cleanup after every test, and again for every data row, so no row
// sees the files of another. The window is not made by init: a test first puts its files in place
// and then calls MakeWindow, so that the window starts out with them.
class MemoryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void placeOfTheWindow_data();
    void placeOfTheWindow();
    void restorePlace_data();
    void restorePlace();
    void placeFileRecalled_data();
    void placeFileRecalled();
    void placeWrittenAfterAMoment();
    void placeFolderUnwritableIsSaidOnce();

    void bookmarkAddedByKeyboard_data();
    void bookmarkAddedByKeyboard();
    void bookmarkWithoutAVerseIsRefused();
    void bookmarkListNewestFirst();
    void bookmarkListReturnOpensAndDeleteRemoves();
    void bookmarkFileTrouble_data();
    void bookmarkFileTrouble();
    void menuOffersBookmarks();
    void dataFolderNeverWritten();

private:
    void MakeWindow();
    // Must agree with init, which points XDG_DATA_HOME at the share folder; the program's own
    // folder and file name follow below it.
    fs::path BookmarkFile() const { return scratch_->Path() / "share" / "velmira" / "bookmarks.json"; }

    // Declared before the window, so that if the members are ever destroyed without cleanup the
    // window still goes first and the scratch folder last.
    std::unique_ptr<ScratchFolder> scratch_;
    std::unique_ptr<DataFolder> data_;
    std::unique_ptr<TForm1> form_;
    // True when the Turkish catalogue was really found. Tests that compare translated wording can
    // skip or leave out a check on it.
    bool turkish_ = false;
};

void MemoryTest::initTestCase()
{
    SetUpApplication(*qApp);
    // Both variables are set before the message language is set up, since GNU gettext lets
    // LANGUAGE take precedence over the locale's own language. A value inherited from the user's
    // session would otherwise choose the wording.
    qputenv("LC_MESSAGES", "tr_TR.UTF-8");
    qputenv("LANGUAGE", "tr");
    SetUpMessageLanguage();
    // A message without a translation comes back as it is, so "OK" turning into "Tamam" shows that
    // the catalogue was loaded.
    turkish_ = WindowText("OK") == "Tamam";
}

void MemoryTest::init()
{
    scratch_ = std::make_unique<ScratchFolder>();
    // The bookmarks go to the scratch folder's own user data folder.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((scratch_->Path() / "share").string()));
    data_ = std::make_unique<DataFolder>(WindowData());
}

// Waits until the window is both on screen and active: QApplication::focusWidget() gives the focus
// widget of the active window, and the tests send Ctrl+D and Ctrl+B to it.
void MemoryTest::MakeWindow()
{
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Runs after a failed test too. The window goes first, while the folders it works with still
// exist, then the data folder, then the scratch folder around them; XDG_DATA_HOME is cleared last
// so that it does not go on naming a folder that is gone.
void MemoryTest::cleanup()
{
    form_.reset();
    data_.reset();
    scratch_.reset();
    qunsetenv("XDG_DATA_HOME");
}

// --- the place --------------------------------------------------------------

void MemoryTest::placeOfTheWindow_data()
{
    QTest::addColumn<std::function<void(TForm1&)>>("act");
    QTest::addColumn<RememberedPlace>("expected");
    // Place reports every toggle, also those that are off, and the maps are compared whole: a
    // toggle added to the pane has to be added to both maps here, or all rows fail.
    const std::map<std::string, bool> off{
        {"arabic-text", false}, {"highlight-matches", false}, {"arabic-spoken", false}};
    const std::map<std::string, bool> highlighted{
        {"arabic-text", false}, {"highlight-matches", true}, {"arabic-spoken", false}};
    // Sura 0 with verse 0 stands for no verse at all; the mode and the zoom are reported even so.
    QTest::newRow("NothingRead") << std::function<void(TForm1&)>([](TForm1&) {})
                                 << RememberedPlace{0, 0, "sura", 100, off};
    QTest::newRow("VerseOpened") << std::function<void(TForm1&)>([](TForm1& f) { f.OpenVerse(2, 4); })
                                 << RememberedPlace{2, 4, "sura", 100, off};
    // The caret stands at the start of the verse opened; Down takes it to the
    // next one.
    QTest::newRow("CaretMovedDown") << std::function<void(TForm1&)>([](TForm1& f) {
        f.OpenVerse(2, 2);
        QTest::keyClick(MainControls(f).resultPane, Qt::Key_Down);
    }) << RememberedPlace{2, 3, "sura", 100, off};
    // The toggle is set through its enumerator but reported under its text key, so this row also
    // ties HighlightMatches to "highlight-matches".
    QTest::newRow("ZoomAndToggle") << std::function<void(TForm1&)>([](TForm1& f) {
        f.OpenVerse(1, 2);
        MainControls(f).resultPane->SetZoom(150);
        MainControls(f).resultPane->Toggles().Set(DisplayToggle::HighlightMatches, true);
    }) << RememberedPlace{1, 2, "sura", 150, highlighted};
    // The caret is put on the line under the verse's text. It still counts as verse 2:2, and the
    // mode has become "word" through the lookup alone.
    QTest::newRow("ReferenceLineOfALookup") << std::function<void(TForm1&)>([](TForm1& f) {
        QCOMPARE(f.LookUpWord(QStringLiteral("rahmet")), NodeLookup::Listed);
        ResultView* pane = MainControls(f).resultPane;
        PutCaretOn(pane, LineOfVerse(pane, {2, 2}) + 1);
    }) << RememberedPlace{2, 2, "word", 100, off};
    // A mode button empties the pane: the verse last seen stays.
    QTest::newRow("TreeShownAfterReading") << std::function<void(TForm1&)>([](TForm1& f) {
        // Place is asked for between the two steps so that 2:5 has been seen while the pane still
        // holds it. After Browse the mode is "topic", with nothing in the pane to read a verse
        // from.
        f.OpenVerse(2, 5);
        (void)f.Place();
        f.Browse(BrowsingMode::TopicTree);
    }) << RememberedPlace{2, 5, "topic", 100, off};
}

void MemoryTest::placeOfTheWindow()
{
    QFETCH(std::function<void(TForm1&)>, act);
    QFETCH(RememberedPlace, expected);
    MakeWindow();
    // Set up before the action, so that an unexpected message box is closed and its text recorded
    // instead of holding up the run; the empty list below then shows that none came.
    BoxCloser boxes;
    act(*form_);
    QCOMPARE(boxes.Texts(), QStringList());
    const RememberedPlace place = form_->Place();
    QCOMPARE(place.sura, expected.sura);
    QCOMPARE(place.verse, expected.verse);
    QCOMPARE(place.mode, expected.mode);
    QCOMPARE(place.zoom, expected.zoom);
    QVERIFY(place.toggles == expected.toggles);
}

void MemoryTest::restorePlace_data()
{
    QTest::addColumn<RememberedPlace>("place");
    // False when a place from elsewhere has already been chosen: the last row shows that the sura,
    // the verse and the browsing mode are then left alone and the zoom is still taken over.
    QTest::addColumn<bool>("withVerse");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("selectedLine"); // -1: nothing selected
    // The object name of the list or tree that must be visible after restoring, which is how the
    // test tells which browsing mode was taken.
    QTest::addColumn<QString>("listShown");
    QTest::addColumn<int>("zoom");
    // The announcer's whole text. Empty means that restoring said nothing, which is expected
    // wherever no sura is opened.
    QTest::addColumn<QString>("spoken");
    QTest::newRow("SuraAtItsVerse") << RememberedPlace{2, 4, "sura", 100, {}} << true << "BAKARA SURES\u0130" << 3
                                    << "suraList" << 100 << "BAKARA SURES\u0130, 5 ayet; 4. ayet";
    QTest::newRow("TreeBesideTheSura") << RememberedPlace{1, 3, "word", 100, {}} << true << "FAT\u0130HA SURES\u0130"
                                       << 2 << "wordTree" << 100 << "FAT\u0130HA SURES\u0130, 3 ayet; 3. ayet";
    QTest::newRow("VerseBeyondTheSuraTakesTheLast")
        << RememberedPlace{1, 40, "sura", 100, {}} << true << "FAT\u0130HA SURES\u0130" << 2 << "suraList" << 100
        << "FAT\u0130HA SURES\u0130, 3 ayet; 3. ayet";
    // There are 114 suras, so 115 cannot be opened. It is passed over quietly: no header, no
    // selection, no message box and nothing spoken.
    QTest::newRow("SuraBeyondTheListIsLeft")
        << RememberedPlace{115, 1, "sura", 100, {}} << true << "" << -1 << "suraList" << 100 << "";
    // A zoom of 900 is brought down to the pane's maximum instead of being refused. The mode and
    // the toggle are restored even though no verse was remembered.
    QTest::newRow("ZoomCappedAndUnannounced") << RememberedPlace{0, 0, "topic", 900, {{"highlight-matches", true}}}
                                              << true << "" << -1 << "topicTree" << ResultView::kMaxZoom << "";
    QTest::newRow("PlaceOfTheCommandLineWins")
        << RememberedPlace{2, 4, "word", 150, {}} << false << "" << -1 << "suraList" << 150 << "";
}

void MemoryTest::restorePlace()
{
    QFETCH(RememberedPlace, place);
    QFETCH(bool, withVerse);
    QFETCH(QString, header);
    QFETCH(int, selectedLine);
    QFETCH(QString, listShown);
    QFETCH(int, zoom);
    QFETCH(QString, spoken);
    MakeWindow();
    BoxCloser boxes;
    form_->RestorePlace(place, withVerse);
    QCOMPARE(boxes.Texts(), QStringList());
    MainControls controls(*form_);
    QCOMPARE(controls.header->text(), header);
    QCOMPARE(form_->findChild<QWidget*>(listShown)->isVisible(), true);
    QCOMPARE(controls.resultPane->Zoom(), zoom);
    const std::pair<int, int> selection = controls.resultPane->SelectionRange();
    // With nothing selected both ends of the range are equal, wherever the caret stands, so the
    // caret's position is not checked for these rows.
    if (selectedLine < 0) {
        QCOMPARE(selection.first, selection.second);
    } else {
        QCOMPARE(selection.first, controls.resultPane->Content().LineStart(selectedLine));
        QCOMPARE(form_->Place().verse, selectedLine + 1);
    }
    // Checked just for a row that names the toggle; the other rows pass an empty map, which says
    // nothing about any toggle.
    if (place.toggles.count("highlight-matches"))
        QVERIFY(controls.resultPane->Toggles().IsOn(DisplayToggle::HighlightMatches));
    auto* announcer = form_->findChild<Announcer*>(QStringLiteral("announcer"));
    QCOMPARE(announcer->Text(), spoken);
}

void MemoryTest::placeFileRecalled_data()
{
    // Lays out the state folder for the row and returns the path where the place file is to be
    // looked for, whether or not a file is there.
    QTest::addColumn<std::function<fs::path(const ScratchFolder&)>>("make");
    QTest::addColumn<bool>("recalled");
    QTest::addColumn<QString>("warningEnd"); // empty: no warning at all
    QTest::newRow("Missing") << std::function<fs::path(const ScratchFolder&)>([](const ScratchFolder& f) {
        return f.Path() / "state" / "velmira" / "place";
    }) << false << "";
    // Gives no mode and no toggles, so a file that leaves keys out is still recalled. The zoom of
    // 120 is the value the test looks for, as it differs from the usual 100.
    QTest::newRow("Sound") << std::function<fs::path(const ScratchFolder&)>([](const ScratchFolder& f) {
        f.Write("state/velmira/place", "sura=2\nverse=4\nzoom=120\n");
        return f.Path() / "state" / "velmira" / "place";
    }) << true << "";
    QTest::newRow("Damaged") << std::function<fs::path(const ScratchFolder&)>([](const ScratchFolder& f) {
        f.Write("state/velmira/place", "sura=2\nverse=4\x01garbage\n");
        return f.Path() / "state" / "velmira" / "place";
    }) << false << "velmira/place: line 2: verse is not a verse's number";
    QTest::newRow("AFolderInItsPlace") << std::function<fs::path(const ScratchFolder&)>([](const ScratchFolder& f) {
        fs::create_directories(f.Path() / "state" / "velmira" / "place");
        return f.Path() / "state" / "velmira" / "place";
    }) << false << "velmira/place: not a regular file";
    // No folder there: nothing to recall, and writing it says why, once.
    QTest::newRow("UnderARegularFile") << std::function<fs::path(const ScratchFolder&)>([](const ScratchFolder& f) {
        // The path then leads through a regular file, so the place file cannot exist. Recall
        // treats this like a missing file and gives no warning.
        f.Write("state", "a file");
        return f.Path() / "state" / "velmira" / "place";
    }) << false << "";
}

void MemoryTest::placeFileRecalled()
{
    QFETCH(std::function<fs::path(const ScratchFolder&)>, make);
    QFETCH(bool, recalled);
    QFETCH(QString, warningEnd);
    QStringList warnings;
    // Takes the file, a function that supplies the present place and one that receives warnings.
    // Nothing is written in this test, so the supplied place is a blank one.
    PlaceMemory memory(
        make(*scratch_), [] { return RememberedPlace{}; },
        [&](const std::string& line) { warnings << QString::fromStdString(line); });
    const std::optional<RememberedPlace> place = memory.Recall();
    QCOMPARE(place.has_value(), recalled);
    if (recalled)
        QCOMPARE(place->zoom, 120);
    if (warningEnd.isEmpty()) {
        QCOMPARE(warnings, QStringList());
    } else {
        // One line, in the user's language, that names the file and the trouble.
        QCOMPARE(warnings.size(), 1);
        // Filling the message with an empty argument leaves its translated opening words, which
        // works because %1 stands at the end of the message. The path and the reason are then
        // checked from the other end, without spelling out the scratch folder.
        QVERIFY2(
            warnings[0].startsWith(QString::fromStdString(WindowText("the remembered place is ignored: %1", {""}))),
            qPrintable(warnings[0]));
        QVERIFY2(warnings[0].endsWith(warningEnd), qPrintable(warnings[0]));
    }
}

void MemoryTest::placeWrittenAfterAMoment()
{
    const fs::path file = scratch_->Path() / "state" / "velmira" / "place";
    // Handed to the memory by reference through the lambda, so a later change to it is what gets
    // written; Changed itself carries no place.
    RememberedPlace now{2, 4, "sura", 100, {}};
    QStringList warnings;
    PlaceMemory memory(
        file, [&] { return now; }, [&](const std::string& line) { warnings << QString::fromStdString(line); });
    memory.Changed();
    QVERIFY(memory.Waiting());
    QTest::qWait(PlaceMemory::kDelayMs * 4 / 5);
    // A change restarts the wait: the first one's moment passes unwritten.
    QElapsedTimer sinceRestart;
    // Started before Changed, so the time measured can never be shorter than the true wait.
    // Started after it, the check for a full delay further down could fail on a correct write.
    sinceRestart.start();
    memory.Changed();
    // By now 4/5 + 1/2 = 1.3 delays have passed since the first change but just half a delay since
    // the second. A wait that was not restarted would have written the file at 1.0.
    QTest::qWait(PlaceMemory::kDelayMs / 2);
    // Only where the machine kept time well enough to tell.
    if (sinceRestart.elapsed() < PlaceMemory::kDelayMs * 9 / 10)
        QVERIFY(!fs::exists(file));
    // Allows up to five delays for a slow machine; the lower bound is checked separately on the
    // next line.
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(file), 5 * PlaceMemory::kDelayMs);
    QVERIFY(sinceRestart.elapsed() >= PlaceMemory::kDelayMs);
    QCOMPARE(ReadFile(file), FormatPlaceFile(now));
    // At exit a change still waiting is written at once.
    now.verse = 5;
    memory.Changed();
    // The verse was changed first, so that the file read afterwards can only match if it was
    // written again, and no time is given for the delay to run out.
    memory.WriteNow();
    QVERIFY(!memory.Waiting());
    QCOMPARE(ReadFile(file), FormatPlaceFile(now));
    QCOMPARE(warnings, QStringList());
}

void MemoryTest::placeFolderUnwritableIsSaidOnce()
{
    // Root writes through permission bits: the folder cannot be made because
    // its parent is a regular file.
    scratch_->Write("state", "a file");
    QStringList warnings;
    RememberedPlace now{2, 4, "sura", 100, {}};
    PlaceMemory memory(
        scratch_->Path() / "state" / "velmira" / "place", [&] { return now; },
        [&](const std::string& line) { warnings << QString::fromStdString(line); });
    // The first attempt fails and gives the one warning that is expected.
    memory.WriteNow();
    now.verse = 5;
    // After a failed write a change no longer starts the wait, although the verse is a new one. An
    // explicit WriteNow stays allowed and must not repeat the warning.
    memory.Changed();
    QVERIFY(!memory.Waiting());
    memory.WriteNow();
    QCOMPARE(warnings.size(), 1);
    // The message names the folder that could not be made, state/velmira, and not the place file
    // inside it, followed by the system's words for ENOTDIR.
    QCOMPARE(warnings[0], QString::fromStdString(WindowText(
                              "cannot keep the place read: %1",
                              {(scratch_->Path() / "state" / "velmira").string() + ": " + std::strerror(ENOTDIR)})));
    // The regular file standing in the way must keep its content: it is not replaced to make room
    // for the folder.
    QCOMPARE(ReadFile(scratch_->Path() / "state"), std::string("a file"));
}

// --- bookmarks --------------------------------------------------------------

void MemoryTest::bookmarkAddedByKeyboard_data()
{
    // The dash is needed because an empty string is a real case: a bookmark that has no note.
    QTest::addColumn<QString>("before"); // the bookmark's note before; "-" for no bookmark
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("noteAfter"); // "-" for no bookmark
    // Empty means that the announcer keeps the text it had before the window opened, not that its
    // text is empty.
    QTest::addColumn<QString>("spoken");
    QTest::newRow("NewWithANote") << "-" << std::optional<QString>(QString::fromUtf8("Ayetel kürsi \"çok\" güzel"))
                                  << "Yer imi ekle" << QString::fromUtf8("Ayetel kürsi \"çok\" güzel")
                                  << "Yer imi eklendi: BAKARA 4. ayet";
    // The optional holds a value here, an empty string, so Return is pressed and a bookmark with
    // an empty note is stored. The next row leaves the optional without a value and gets Escape.
    QTest::newRow("NewWithoutANote") << "-" << std::optional<QString>(QString()) << "Yer imi ekle"
                                     << ""
                                     << "Yer imi eklendi: BAKARA 4. ayet";
    QTest::newRow("EscapeAddsNothing") << "-" << std::optional<QString>() << "Yer imi ekle"
                                       << "-"
                                       << "";
    // For a verse that has a bookmark already the window changes its caption and offers the old
    // note; the file must still hold one bookmark afterwards, not two.
    QTest::newRow("AgainUpdatesTheNote") << "eski" << std::optional<QString>(QStringLiteral("yeni"))
                                         << QString::fromUtf8("Yer imini güncelle") << "yeni"
                                         << QString::fromUtf8("Yer imi güncellendi: BAKARA 4. ayet");
    QTest::newRow("EscapeKeepsTheOldNote")
        << "eski" << std::optional<QString>() << QString::fromUtf8("Yer imini güncelle") << "eski"
        << "";
}

void MemoryTest::bookmarkAddedByKeyboard()
{
    if (!turkish_)
        QSKIP("the build's Turkish catalogue is not beside this program");
    QFETCH(QString, before);
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, caption);
    QFETCH(QString, noteAfter);
    QFETCH(QString, spoken);
    if (before != QLatin1String("-"))
        WriteFile(BookmarkFile(), FormatBookmarks({{{2, 4}, before.toStdString(), "2027-01-01T00:00:00Z"}}));
    MakeWindow();
    QVERIFY(form_->OpenVerse(2, 4));
    auto* announcer = form_->findChild<Announcer*>(QStringLiteral("announcer"));
    // Opening the verse has already been announced, so the text is kept here to compare with when
    // Escape is expected to add no announcement.
    const QString spokenBefore = announcer->Text();
    NoteAnswer answer;
    answer.note = typed;
    AnswerNoteWindow(answer, form_.get());
    // Sent to whichever widget has the focus, not to the form, so the shortcut is tested from
    // where a reader's keyboard really is after opening a verse.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    QTRY_VERIFY(answer.seen);
    QCOMPARE(answer.caption, caption);
    QCOMPARE(answer.verse, QStringLiteral("BAKARA 4. ayet"));
    QCOMPARE(answer.noteBefore, before == QLatin1String("-") ? QString() : before);
    QVERIFY(answer.centred);
    QCOMPARE(announcer->Text(), spoken.isEmpty() ? spokenBefore : spoken);
    // Read from the file and not asked of the window, which shows that the bookmark was saved and
    // not merely kept in memory. After Escape with no earlier bookmark there is no file, and that
    // reads as no bookmarks.
    const BookmarksLoad load = ReadBookmarks(BookmarkFile());
    if (noteAfter == QLatin1String("-")) {
        QCOMPARE(load.bookmarks.size(), std::size_t(0));
        return;
    }
    QCOMPARE(load.bookmarks.size(), std::size_t(1));
    QCOMPARE(load.bookmarks[0].verse, (VerseId{2, 4}));
    QCOMPARE(QString::fromStdString(load.bookmarks[0].note), noteAfter);
}

void MemoryTest::bookmarkWithoutAVerseIsRefused()
{
    MakeWindow();
    BoxCloser boxes;
    QVERIFY(!form_->BookmarkVerseAtCaret());
    QCOMPARE(boxes.Texts(), QStringList{QString::fromStdString(
                                WindowText("To add a bookmark, first put the caret on a verse in the results."))});
    // A refusal must not leave even an empty file behind.
    QVERIFY(!fs::exists(BookmarkFile()));
}

void MemoryTest::bookmarkListNewestFirst()
{
    // The older bookmark comes first in the file, so the list has to turn the order round. The
    // other note has a line break, which must give two note lines.
    WriteFile(BookmarkFile(), FormatBookmarks({{{2, 4}, "namaz", "2027-01-01T00:00:00Z"},
                                               {{1, 3}, "ilk\nikinci ☪ 𝔸", "2027-01-02T00:00:00Z"}}));
    MakeWindow();
    QVERIFY(form_->OpenVerse(2, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    MainControls controls(*form_);
    QVERIFY(form_->BookmarksShown());
    QCOMPARE(controls.header->text(), QStringLiteral("Yer imleri"));
    QCOMPARE(controls.count->text(), QStringLiteral("2 ayet"));
    // The note's letter outside the code page shows as "?"; the file keeps it.
    const QStringList lines = controls.resultPane->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Each entry is the verse's text, a "Not:" line for each line of its note, then the reference.
    // The last letter of the first note takes two UTF-16 units in a QString but must show as a
    // single "?".
    QCOMPARE(lines, (QStringList{QString::fromUtf8("-Din gününün sahibi"), QStringLiteral("Not: ilk"),
                                 QStringLiteral("Not: ikinci ? ?"), QString::fromUtf8("(FATİHA/3)"),
                                 QString::fromUtf8("-Namaz kılın"), QStringLiteral("Not: namaz"),
                                 QStringLiteral("(BAKARA/4)")}));
    // Listed after a sura, its reference lines are links as a lookup's are.
    const QPoint reference = controls.resultPane->CharacterRect(controls.resultPane->Content().LineStart(3)).center();
    // Built by hand and sent straight to the viewport, so the cursor shape does not depend on
    // where the real pointer is.
    QMouseEvent move(QEvent::MouseMove, reference, controls.resultPane->viewport()->mapToGlobal(reference),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(controls.resultPane->viewport(), &move);
    QCOMPARE(controls.resultPane->viewport()->cursor().shape(), Qt::PointingHandCursor);
    auto* announcer = form_->findChild<Announcer*>(QStringLiteral("announcer"));
    QCOMPARE(announcer->Text(), QStringLiteral("Yer imleri, 2 ayet"));
    QCOMPARE(controls.resultPane->accessibleDescription(), QStringLiteral("Yer imleri, 2 ayet"));
    // Any other command leaves the list.
    form_->ReadSura(1);
    QVERIFY(!form_->BookmarksShown());
}

void MemoryTest::bookmarkListReturnOpensAndDeleteRemoves()
{
    // Newest first these are listed as 1:3, 2:2, 2:4, so the one with a note stands in the middle
    // and the two deletions below meet first a middle entry and then the last one.
    WriteFile(BookmarkFile(), FormatBookmarks({{{2, 4}, "", "2027-01-01T00:00:00Z"},
                                               {{2, 2}, "orta", "2027-01-02T00:00:00Z"},
                                               {{1, 3}, "", "2027-01-03T00:00:00Z"}}));
    MakeWindow();
    QVERIFY(form_->ShowBookmarks());
    MainControls controls(*form_);
    ResultView* pane = controls.resultPane;
    // Delete on the middle one's note: the list is drawn again and the caret
    // stands on the one after it.
    PutCaretOn(pane, LineOfVerse(pane, {2, 2}) + 1);
    QTest::keyClick(pane, Qt::Key_Delete);
    QCOMPARE(controls.count->text(), QStringLiteral("2 ayet"));
    QCOMPARE(ReadBookmarks(BookmarkFile()).bookmarks.size(), std::size_t(2));
    // With 2:2 gone the list is 1:3, 2:4, and the caret must be on 2:4. The next Delete relies on
    // this, as it is sent without placing the caret again.
    QCOMPARE(pane->Content().Verse(pane->LineOf(pane->CursorPosition())), (VerseId{2, 4}));
    QVERIFY(pane->hasFocus());
    auto* announcer = form_->findChild<Announcer*>(QStringLiteral("announcer"));
    if (turkish_)
        QCOMPARE(announcer->Text(), QStringLiteral("Yer imi silindi: BAKARA 2. ayet; Yer imleri, 2 ayet"));
    // Delete on the last one keeps the caret on the one now last.
    QTest::keyClick(pane, Qt::Key_Delete);
    QCOMPARE(controls.count->text(), QStringLiteral("1 ayet"));
    // 2:4 was the last entry and has none after it, so the caret falls back to 1:3.
    QCOMPARE(pane->Content().Verse(pane->LineOf(pane->CursorPosition())), (VerseId{1, 3}));
    // Return on its reference line opens it in its sura.
    PutCaretOn(pane, 1);
    QTest::keyClick(pane, Qt::Key_Return);
    QVERIFY(!form_->BookmarksShown());
    QCOMPARE(controls.header->text(), QString::fromUtf8("FATİHA SURESİ"));
    QCOMPARE(pane->SelectionRange().first, pane->Content().LineStart(2));
    QCOMPARE(announcer->Text(), QString::fromUtf8("FATİHA SURESİ, 3 ayet; 3. ayet"));
    // Delete in a sura removes nothing.
    QTest::keyClick(pane, Qt::Key_Delete);
    // The caret is on verse 1:3, which does have a bookmark, so the count of 1 shows that Delete
    // acts in the bookmark list and not on a verse read in its sura.
    QCOMPARE(ReadBookmarks(BookmarkFile()).bookmarks.size(), std::size_t(1));
    // A double-click on a bookmark opens it as Return does.
    QVERIFY(form_->ShowBookmarks());
    const QRect line = pane->CharacterRect(pane->Content().LineStart(0));
    // The click goes to the viewport, the child widget of a scroll area that receives the mouse,
    // and CharacterRect is used in the viewport's coordinates.
    QTest::mouseDClick(pane->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(controls.header->text(), QString::fromUtf8("FATİHA SURESİ"));
}

using BoxText = std::function<QString(const fs::path& file, const fs::path& aside)>;

void MemoryTest::bookmarkFileTrouble_data()
{
    QTest::addColumn<std::function<void(const fs::path&)>>("make"); // given bookmarks.json's path
    QTest::addColumn<BoxText>("box");
    QTest::addColumn<bool>("fileKept"); // the file is left exactly as it was
    QTest::addColumn<bool>("written");  // the new bookmark reached bookmarks.json
    // The JSON breaks off inside an object. This is the one row where the old file is moved away,
    // which frees the name, so the new bookmark can be written.
    QTest::newRow("Damaged") << std::function<void(const fs::path&)>([](const fs::path& file) {
        WriteFile(file, "{\"version\": 1, \"bookmarks\": [{\"sura\": 2,");
    }) << BoxText([](const fs::path& file, const fs::path& aside) {
        return QString::fromStdString(
            WindowText("The bookmark file was damaged and could not be read. It was not deleted but "
                       "moved to:\n%1\n\nNew bookmarks will be saved in %2.",
                       {aside.string(), file.string()}));
    }) << false << true;
    // The folder holds another one, so it is not empty. The box speaks of reading, and nothing is
    // moved aside or saved.
    QTest::newRow("AFolderInItsPlace") << std::function<void(const fs::path&)>([](const fs::path& file) {
        fs::create_directories(file / "inside");
    }) << BoxText([](const fs::path& file, const fs::path&) {
        return QString::fromStdString(
            WindowText("The bookmark file could not be read:\n%1\n\nThe file was left as it is. "
                       "Bookmarks added now are kept only until the program closes.",
                       {file.string() + ": not a regular file"}));
    }) << true << false;
    // Here it is the parent folder that is a regular file. Reading gives no complaint, as if there
    // were no bookmarks yet; the trouble shows when saving, hence a different message that names
    // the parent.
    QTest::newRow("FolderUnderARegularFile") << std::function<void(const fs::path&)>([](const fs::path& file) {
        WriteFile(file.parent_path(), "a file, not a folder");
    }) << BoxText([](const fs::path& file, const fs::path&) {
        return QString::fromStdString(
            WindowText("The bookmarks could not be saved:\n%1\n\nThey are kept until the program "
                       "closes; what could not be saved is lost then.",
                       {file.parent_path().string() + ": " + std::strerror(ENOTDIR)}));
    }) << true << false;
}

void MemoryTest::bookmarkFileTrouble()
{
    QFETCH(std::function<void(const fs::path&)>, make);
    QFETCH(BoxText, box);
    QFETCH(bool, fileKept);
    QFETCH(bool, written);
    make(BookmarkFile());
    // Picks the regular file whose bytes can be compared: bookmarks.json itself when damaged,
    // otherwise its parent. With a folder in the file's place neither is a regular file, so before
    // stays empty and the comparison below is left out.
    const fs::path watched = fs::is_regular_file(BookmarkFile()) ? BookmarkFile() : BookmarkFile().parent_path();
    const std::string before = fs::is_regular_file(watched) ? ReadFile(watched) : std::string();
    MakeWindow();
    QVERIFY(form_->OpenVerse(2, 3));
    BoxCloser boxes;
    NoteAnswer answer;
    answer.note = QStringLiteral("not");
    AnswerNoteWindow(answer, form_.get());
    QVERIFY(form_->BookmarkVerseAtCaret());
    // One box for the whole command, even where both reading and saving are affected.
    QCOMPARE(boxes.Boxes().size(), 1);
    if (fileKept && !before.empty())
        QCOMPARE(ReadFile(watched), before);
    // The damaged bytes are kept whole beside, under the name the box gives.
    fs::path aside;
    // In the last row the parent is a regular file, and iterating over it would throw.
    if (fs::is_directory(BookmarkFile().parent_path())) {
        for (const auto& entry : fs::directory_iterator(BookmarkFile().parent_path())) {
            // Searching backwards from position 0 can match at the very start alone, so this tests
            // for a prefix. What follows it in the name is left open and taken from the folder.
            if (entry.path().filename().string().rfind("bookmarks.json.bad-", 0) == 0)
                aside = entry.path();
        }
    }
    // A file set aside must exist exactly when the original was not kept.
    QCOMPARE(aside.empty(), fileKept);
    if (!fileKept)
        QCOMPARE(ReadFile(aside), before);
    QCOMPARE(boxes.Texts()[0], box(BookmarkFile(), aside));
    // The file test comes first and ends the expression for the rows where no bookmark file
    // exists, so ReadBookmarks is not called on a folder.
    QCOMPARE(fs::is_regular_file(BookmarkFile()) && ReadBookmarks(BookmarkFile()).bookmarks.size() == 1, written);
    // Kept in memory in any case, and listed; a second change says nothing more.
    QVERIFY(form_->ShowBookmarks());
    QCOMPARE(MainControls(*form_).count->text(), QStringLiteral("1 ayet"));
    // A second change, which would have to be saved again: in the rows where saving fails it must
    // not bring up a second box.
    form_->Bookmarks().Remove({2, 3});
    QCOMPARE(boxes.Boxes().size(), 1);
}

void MemoryTest::menuOffersBookmarks()
{
    if (!turkish_)
        QSKIP("the build's Turkish catalogue is not beside this program");
    MakeWindow();
    ResultView* pane = MainControls(*form_).resultPane;
    // Makes a new menu on every call, since what is enabled depends on the caret at that moment,
    // and deletes it on return; just the text, the enabled state and the shortcut are copied out.
    auto entries = [&] {
        std::unique_ptr<QMenu> menu(pane->CreateContextMenu());
        QMap<QString, QPair<bool, QString>> found;
        for (QAction* action : menu->actions())
            found[action->text()] = {action->isEnabled(), action->shortcut().toString()};
        return found;
    };
    // Without a verse at the caret only the list can be asked for.
    auto before = entries();
    // A missing entry would give false with an empty shortcut, so comparing the shortcut as well
    // tells an entry that is disabled from one that is not there.
    QCOMPARE(before.value(QStringLiteral("Yer imi ekle")), qMakePair(false, QStringLiteral("Ctrl+D")));
    QCOMPARE(before.value(QStringLiteral("Yer imleri")), qMakePair(true, QStringLiteral("Ctrl+B")));
    QVERIFY(form_->OpenVerse(1, 2));
    QCOMPARE(entries().value(QStringLiteral("Yer imi ekle")), qMakePair(true, QStringLiteral("Ctrl+D")));
}

// Every entry under the folder: its path, kind, size and bytes.
std::string Listing(const fs::path& folder)
{
    // Entries come in the order the file system gives them, so two listings are meant to be
    // compared for the same folder at two moments, not for two copies of it.
    std::string listing;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        listing += entry.path().lexically_relative(folder).string();
        // The bytes are included, so a change that leaves the size alike still shows.
        if (entry.is_regular_file())
            listing += " " + std::to_string(entry.file_size()) + " " + ReadFile(entry.path());
        listing += "\n";
    }
    return listing;
}

void MemoryTest::dataFolderNeverWritten()
{
    // The user's data folder holds the data set cgi-bin, which the reader
    // reads from there, and beside it the bookmarks; the place goes to the
    // state folder.
    data_.reset();
    const fs::path userFolder = scratch_->Path() / "share" / "velmira";
    // The data set is written into the scratch folder and then moved. The target's parent has to
    // be created before the move, as a rename makes no folders.
    WriteReaderData(*scratch_, WindowData());
    fs::create_directories(userFolder);
    fs::rename(scratch_->Path() / "cgi-bin", userFolder / "cgi-bin");
    const std::string before = Listing(userFolder / "cgi-bin");
    const WorkingDirectory in(userFolder);
    {
        MakeWindow();
        // The place is supplied by form_ at the moment of writing, so WriteNow has to come before
        // the window is destroyed at the end of this block.
        PlaceMemory memory(scratch_->Path() / "state" / "velmira" / "place", [this] { return form_->Place(); });
        QVERIFY(form_->OpenVerse(2, 3));
        NoteAnswer answer;
        answer.note = QStringLiteral("not");
        AnswerNoteWindow(answer, form_.get());
        QVERIFY(form_->BookmarkVerseAtCaret());
        QVERIFY(form_->ShowBookmarks());
        // Adding and then removing makes the bookmarks be changed twice, so both kinds of change
        // are covered by the comparison of the data set.
        form_->Bookmarks().Remove({2, 3});
        memory.WriteNow();
        form_.reset();
    }
    QCOMPARE(QString::fromStdString(Listing(userFolder / "cgi-bin")), QString::fromStdString(before));
    // Only the bookmarks came beside it.
    QStringList beside;
    for (const auto& entry : fs::directory_iterator(userFolder))
        beside << QString::fromStdString(entry.path().filename().string());
    beside.sort();
    // The bookmark file stays after its last bookmark is removed. Any other name here, such as a
    // temporary file left over or the place file, would fail the comparison.
    QCOMPARE(beside, (QStringList{QStringLiteral("bookmarks.json"), QStringLiteral("cgi-bin")}));
    QVERIFY(fs::exists(scratch_->Path() / "state" / "velmira" / "place"));
}

// Creates the QApplication before the tests run, which initTestCase needs for qApp. The class is
// declared in a source file and not in a header, so its moc output has to be included after it.
QTEST_MAIN(MemoryTest)
#include "memory_test.moc"
