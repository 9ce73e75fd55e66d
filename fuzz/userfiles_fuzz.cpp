// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The files the reader keeps for its user, as any bytes: the bookmark file
// and the place file. Each is read or refused with a message; whatever is read
// is written back and read again as the same, and what is written is always
// the program's own form, read back unchanged.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/bookmarks.h"
#include "core/jsontext.h"
#include "core/rememberedplace.h"

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "userfiles fuzz: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto bookmarks = velmira::ParseBookmarks(text);
    if (const auto* list = std::get_if<std::vector<velmira::Bookmark>>(&bookmarks)) {
        for (const velmira::Bookmark& bookmark : *list)
            Check(velmira::IsUtf8(bookmark.note) && velmira::IsUtf8(bookmark.added), "a text that is not UTF-8");
        const std::string written = velmira::FormatBookmarks(*list);
        const auto again = velmira::ParseBookmarks(written);
        Check(std::holds_alternative<std::vector<velmira::Bookmark>>(again), "written bookmarks refused");
        Check(std::get<std::vector<velmira::Bookmark>>(again) == *list, "bookmarks changed on the way back");
        Check(velmira::FormatBookmarks(std::get<std::vector<velmira::Bookmark>>(again)) == written,
              "bookmarks written twice differ");
    } else {
        Check(!std::get<std::string>(bookmarks).empty(), "a refusal without a message");
    }

    const auto place = velmira::ParsePlaceFile(text);
    if (const auto* read = std::get_if<velmira::RememberedPlace>(&place)) {
        const std::string written = velmira::FormatPlaceFile(*read);
        const auto again = velmira::ParsePlaceFile(written);
        Check(std::holds_alternative<velmira::RememberedPlace>(again), "written place refused");
        Check(std::get<velmira::RememberedPlace>(again) == *read, "place changed on the way back");
    } else {
        Check(!std::get<std::string>(place).empty(), "a refusal without a message");
    }
    return 0;
}
