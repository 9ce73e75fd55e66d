// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/openat.h"

#include <variant>

#include "app/unit1.h"
#include "core/lookups.h"
#include "core/versereference.h"
#include "platform/textcodec.h"

namespace velmira {
namespace {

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
    if (!form.ReadSura(reference.sura))
        return {}; // the read failed and its error box has been shown
    const int count = form.VerseCount();
    if (reference.firstVerse > count) {
        return {"sura " + std::to_string(reference.sura) + " has " + std::to_string(count) + " verses, not "
                    + std::to_string(reference.firstVerse),
                -1};
    }
    return {{}, reference.firstVerse - 1};
}

OpenResult OpenInTree(TForm1& form, const std::string& text, bool topic)
{
    const QString node = QString::fromUtf8(text);
    switch (topic ? form.LookUpTopic(node) : form.LookUpWord(node)) {
    case NodeLookup::Listed:
    case NodeLookup::Failed: // its error box has been shown
        return {};
    case NodeLookup::NoNode:
        break;
    }
    return {std::string(topic ? "no topic '" : "no word '") + text
                + (topic ? "' in the topic tree" : "' in the word tree"),
            -1};
}

OpenResult OpenSearch(TForm1& form, const std::string& text)
{
    const std::optional<std::string> data = Utf8ToData(text);
    if (!data)
        return {"'" + text + "' has letters the data does not know", -1};
    if (SearchTooShort(*data))
        return {"'" + text + "' is too short to search for: 3 letters or more", -1};
    form.Search(QString::fromUtf8(text));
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

} // namespace velmira
