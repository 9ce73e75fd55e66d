// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/openat.h"

#include <variant>

#include "app/unit1.h"
#include "core/language.h"
#include "core/lookups.h"
#include "core/versereference.h"
#include "platform/textcodec.h"

namespace velmira {
namespace {

// A reference's error in the user's language, its quoted parts as UTF-8.
std::string ForPeople(const VerseReferenceError& error)
{
    if (!error.pattern)
        return FromData(error.message).toStdString();
    std::vector<std::string> arguments;
    for (const std::string& argument : error.arguments)
        arguments.push_back(DataToUtf8(argument));
    return FillIn(Tr(error.pattern), arguments);
}

OpenResult OpenVerse(TForm1& form, const std::string& text)
{
    const std::optional<std::string> data = Utf8ToData(text);
    if (!data)
        return {Tr("'%1' has letters the data does not know", {text}), -1};
    const std::vector<std::string>& names = form.Commands().SuraList();
    if (names.empty())
        return {Tr("the sura names could not be read, so '%1' cannot be opened", {text}), -1};
    const auto parsed = ParsePlace(*data, names);
    if (const auto* error = std::get_if<VerseReferenceError>(&parsed))
        return {ForPeople(*error), -1};
    const VerseReference reference = std::get<VerseReference>(parsed);
    if (!form.ReadSura(reference.sura))
        return {}; // the read failed and its error box has been shown
    const int count = form.VerseCount();
    if (reference.firstVerse > count) {
        return {Tr("sura %1 has %2 verses, not %3",
                   {std::to_string(reference.sura), std::to_string(count), std::to_string(reference.firstVerse)}),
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
    return {topic ? Tr("no topic '%1' in the topic tree", {text}) : Tr("no word '%1' in the word tree", {text}), -1};
}

OpenResult OpenSearch(TForm1& form, const std::string& text)
{
    const std::optional<std::string> data = Utf8ToData(text);
    if (!data)
        return {Tr("'%1' has letters the data does not know", {text}), -1};
    if (SearchTooShort(*data))
        return {Tr("'%1' is too short to search for: 3 letters or more", {text}), -1};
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
    // Reached only if kind holds a value outside the enumeration.
    return {};
}

} // namespace velmira
