// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/openat.h"

#include <QLocale>
#include <QTreeWidgetItemIterator>
#include <variant>

#include "app/controls/outlineview.h"
#include "app/controls/searchbox.h"
#include "app/controls/suralistbox.h"
#include "app/resultpane/resultview.h"
#include "app/unit1.h"
#include "core/lookups.h"
#include "core/versereference.h"
#include "platform/textcodec.h"
#include "skin/jpgbutton.h"

namespace velmira {
namespace {

template <typename T>
T* Control(TForm1& form, const char* name)
{
    return form.findChild<T*>(QString::fromLatin1(name));
}

// The node of that text: written exactly first, else in any Turkish letter case.
QTreeWidgetItem* NodeOf(const OutlineView& tree, const QString& text)
{
    if (QTreeWidgetItem* exact = tree.FindNode(text))
        return exact;
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const QString folded = turkish.toLower(text.trimmed());
    for (QTreeWidgetItemIterator it(const_cast<OutlineView*>(&tree)); *it; ++it) {
        if (turkish.toLower((*it)->text(0)) == folded)
            return *it;
    }
    return nullptr;
}

OpenResult OpenVerse(TForm1& form, const std::string& text)
{
    const std::optional<std::string> data = Utf8ToData(text);
    if (!data)
        return {"'" + text + "' has letters the data does not know", -1};
    const std::vector<std::string>& names = form.Commands().SuraList();
    if (names.empty())
        return {"the sura names could not be read, so '" + text + "' cannot be opened", -1};
    const auto parsed = ParseVerseReference(*data, names);
    if (const auto* error = std::get_if<VerseReferenceError>(&parsed))
        return {FromData(error->message).toStdString(), -1};
    const VerseReference reference = std::get<VerseReference>(parsed);
    auto* suraList = Control<SuraListBox>(form, "suraList");
    suraList->setCurrentRow(reference.sura - 1);
    suraList->scrollToItem(suraList->currentItem());
    form.ListBox1Click();
    const auto* pane = Control<ResultView>(form, "resultPane");
    const auto count = static_cast<int>(pane->Lines().size());
    if (count == 0)
        return {}; // the read failed and its error box has been shown
    if (reference.firstVerse > count) {
        return {"sura " + std::to_string(reference.sura) + " has " + std::to_string(count) + " verses, not "
                    + std::to_string(reference.firstVerse),
                -1};
    }
    return {{}, reference.firstVerse - 1};
}

OpenResult OpenInTree(TForm1& form, const std::string& text, bool topic)
{
    // The mode button pressed as a person presses it; its tree loads.
    Control<TJpgButton>(form, topic ? "konular" : "kelimeler")->Click();
    auto* tree = Control<OutlineView>(form, topic ? "topicTree" : "wordTree");
    QTreeWidgetItem* node = NodeOf(*tree, QString::fromUtf8(text));
    if (!node) {
        if (tree->topLevelItemCount() == 0)
            return {}; // the tree did not load and its error box has been shown
        return {std::string(topic ? "no topic '" : "no word '") + text
                    + (topic ? "' in the topic tree" : "' in the word tree"),
                -1};
    }
    tree->setCurrentItem(node);
    tree->scrollToItem(node);
    if (topic)
        form.TreeView2Click();
    else
        form.TreeView1Click();
    return {};
}

OpenResult OpenSearch(TForm1& form, const std::string& text)
{
    const std::optional<std::string> data = Utf8ToData(text);
    if (!data)
        return {"'" + text + "' has letters the data does not know", -1};
    if (SearchTooShort(*data))
        return {"'" + text + "' is too short to search for: 3 letters or more", -1};
    Control<SearchBox>(form, "searchBox")->setText(QString::fromUtf8(text));
    Control<TJpgButton>(form, "ara")->Click();
    return {};
}

} // namespace

OpenResult OpenAt(TForm1& form, const StartRequest& request)
{
    switch (request.kind) {
    case StartKind::None:
        return {};
    case StartKind::Verse:
        return OpenVerse(form, request.text);
    case StartKind::Word:
        return OpenInTree(form, request.text, false);
    case StartKind::Topic:
        return OpenInTree(form, request.text, true);
    case StartKind::Search:
        return OpenSearch(form, request.text);
    }
    return {};
}

void SelectResultLine(TForm1& form, int line)
{
    if (line < 0)
        return;
    auto* pane = Control<ResultView>(form, "resultPane");
    pane->setFocus(Qt::OtherFocusReason);
    pane->SelectLine(line);
}

} // namespace velmira
