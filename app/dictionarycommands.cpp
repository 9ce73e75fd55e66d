#include "app/dictionarycommands.h"

#include "core/lookups.h"
#include "core/paths.h"

namespace velmira {

void DictionaryCommands::Shown()
{
    const unsigned before = letterOutline_.Generation();
    try {
        LoadOutline(letterOutline_, std::string(kLetterOutlineFile));
    } catch (...) {
        // A level error has replaced the nodes with those placed before it.
        if (letterOutline_.Generation() != before)
            display_.ShowTree(letterOutline_);
        throw;
    }
    display_.ShowTree(letterOutline_);
}

void DictionaryCommands::LetterClicked(const std::optional<std::string>& nodeText)
{
    if (!nodeText)
        return;
    ListLetterEntries(*nodeText, display_.Pane());
}

} // namespace velmira
