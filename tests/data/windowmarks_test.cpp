// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The marks the main window's pane draws with "Eşleşmeleri vurgula" and the
// "matches" velmira-query --json gives, for the same lookups on the real data
// set (built into data/cgi-bin by scripts/data.sh before ctest): word keys and
// topics with a phrase among their forms, and quick searches. Each verse's
// offsets must be the window's, counted in the same characters of the same
// text.

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/resultpane/displaytoggles.h"
#include "app/resultpane/resultview.h"
#include "commands/maincommands.h"
#include "core/datafile.h"
#include "core/wordforms.h"
#include "runtool.h"
#include "scratchfolder.h"

using namespace velmira;

namespace {

using Spans = std::vector<std::pair<int, int>>;

struct VerseMarks {
    QString text;
    Spans marks;
};

// The main window's part the lookups touch: its result pane.
class PaneDisplay : public MainDisplay {
public:
    explicit PaneDisplay(ResultView& view) : view_(view) {}
    void SetHeader(const std::string&) override {}
    void SetHeaderHint(const std::string&) override {}
    void SetHintShown(bool) override {}
    void SetPlateVisible(bool) override {}
    void SetCount(const std::string&) override {}
    void SetBrowsingMode(BrowsingMode) override {}
    void FillSuraList(const std::vector<std::string>&) override {}
    void ShowTree(BrowsingMode, const Outline&) override {}
    ResultPane& Pane() override { return view_.Pane(); }
    void ShowMessage(const std::string&) override {}
    void FocusSearchBox() override {}
    void ShowDictionary() override {}

private:
    ResultView& view_;
};

enum class Lookup { Word, Topic, Search };

// The first keys of a forms file that have a phrase among their forms.
std::vector<std::string> KeysWithAPhrase(std::string_view path, std::size_t count)
{
    std::vector<std::string> keys;
    DataFile file;
    file.Open(path);
    while (!file.AtEnd() && keys.size() < count) {
        const std::string line = file.NextLine();
        const auto bar = line.find('|');
        if (bar != std::string::npos && line.find(' ', bar) != std::string::npos)
            keys.push_back(line.substr(0, bar));
    }
    file.Finish();
    return keys;
}

// The window's verse lines and their marks as drawn: a line before each blue
// reference line, without the reader's "-" of an index lookup.
std::vector<VerseMarks> WindowMarks(Lookup lookup, const std::string& key)
{
    ResultView view;
    view.Toggles().Set(DisplayToggle::HighlightMatches, true);
    PaneDisplay display(view);
    MainCommands commands(display);
    commands.Start();
    {
        ResultView::Batch batch(view);
        if (lookup == Lookup::Word)
            commands.WordLookup(SelectedNode{key, false});
        else if (lookup == Lookup::Topic)
            commands.TopicLookup(SelectedNode{key, false});
        else
            commands.QuickSearch(key);
    }
    std::vector<VerseMarks> verses;
    const ResultText& content = view.Content();
    for (int line = 0; line + 1 < content.LineCount(); ++line) {
        if (content.Colour(line) == LineColour::Blue || content.Colour(line + 1) != LineColour::Blue)
            continue;
        QString text = content.LineText(line);
        Spans marks = view.MarksOf(line);
        if (lookup != Lookup::Search && text.startsWith(u'-')) {
            text.remove(0, 1);
            for (auto& [begin, end] : marks) {
                --begin;
                --end;
            }
        }
        verses.push_back({text, marks});
    }
    return verses;
}

// The tool's verses and their "matches"; nullopt for a verse without them.
std::vector<std::optional<VerseMarks>> ToolMarks(Lookup lookup, const std::string& key)
{
    const test::ScratchFolder scratch;
    const char* command = lookup == Lookup::Word ? "word" : lookup == Lookup::Topic ? "topic" : "search";
    const test::ToolRun run =
        test::RunTool(VELMIRA_QUERY_PATH, {"-C", VELMIRA_DATA_DIR, command, CharactersOf(key).toStdString(), "--json"},
                      scratch.Path());
    std::vector<std::optional<VerseMarks>> verses;
    for (const QByteArray& line : QByteArray::fromStdString(run.out).split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.value("kind").toString() != "verse")
            continue;
        if (!object.value("matches").isArray()) {
            verses.push_back(std::nullopt);
            continue;
        }
        VerseMarks verse{object.value("text").toString(), {}};
        for (const QJsonValue& match : object.value("matches").toArray())
            verse.marks.emplace_back(match.toArray().at(0).toInt(), match.toArray().at(1).toInt());
        verses.push_back(verse);
    }
    return verses;
}

} // namespace

class WindowMarksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(std::filesystem::is_directory(std::filesystem::path(VELMIRA_DATA_DIR) / "cgi-bin"),
                 "no data set in data/cgi-bin (scripts/data.sh builds it)");
        std::filesystem::current_path(VELMIRA_DATA_DIR);
    }

    void toolGivesTheWindowsMarks_data()
    {
        QTest::addColumn<int>("lookup");
        QTest::addColumn<QByteArray>("key");
        const std::vector<std::string> words = KeysWithAPhrase(kWordFormsFile, 3);
        const std::vector<std::string> topics = KeysWithAPhrase(kTopicFormsFile, 3);
        QVERIFY2(!words.empty() && !topics.empty(), "the forms files hold no phrase: scripts/data.sh builds them");
        for (const std::string& key : words)
            QTest::addRow("word %s", CharactersOf(key).toUtf8().constData())
                << static_cast<int>(Lookup::Word) << QByteArray::fromStdString(key);
        for (const std::string& key : topics)
            QTest::addRow("topic %s", CharactersOf(key).toUtf8().constData())
                << static_cast<int>(Lookup::Topic) << QByteArray::fromStdString(key);
        // \xFE is the small s with cedilla: a word marked after Turkish letters.
        for (const char* word : {"rahmet", "\xFE"
                                           "eytan"})
            QTest::addRow("search %s", CharactersOf(word).toUtf8().constData())
                << static_cast<int>(Lookup::Search) << QByteArray(word);
    }

    void toolGivesTheWindowsMarks()
    {
        QFETCH(int, lookup);
        QFETCH(QByteArray, key);
        const std::vector<VerseMarks> window = WindowMarks(static_cast<Lookup>(lookup), key.toStdString());
        const std::vector<std::optional<VerseMarks>> tool = ToolMarks(static_cast<Lookup>(lookup), key.toStdString());
        QCOMPARE(tool.size(), window.size());
        QVERIFY(!window.empty());
        int marked = 0;
        for (std::size_t n = 0; n < window.size(); ++n) {
            QVERIFY2(tool[n].has_value(), qPrintable(QStringLiteral("verse %1 has no matches").arg(n)));
            QCOMPARE(tool[n]->text, window[n].text);
            QCOMPARE(tool[n]->marks, window[n].marks);
            marked += window[n].marks.empty() ? 0 : 1;
        }
        // A key whose forms mark nothing would prove nothing.
        QVERIFY(marked > 0);
    }
};

QTEST_MAIN(WindowMarksTest)
#include "windowmarks_test.moc"
