// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/language.h"

#include <clocale>
#include <libintl.h>
#include <system_error>

namespace velmira {
namespace {

constexpr const char* kDomain = "velmira";

} // namespace

std::filesystem::path LocaleFolderBeside(const std::filesystem::path& program)
{
    return (program.parent_path() / VELMIRA_LOCALE_FROM_BIN).lexically_normal();
}

void SetUpMessageLanguage()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    SetUpMessageLanguage(error ? std::filesystem::path("/usr/share/locale") : LocaleFolderBeside(program));
}

void SetUpMessageLanguage(const std::filesystem::path& localeFolder)
{
    // Messages only: a Turkish LC_CTYPE or LC_NUMERIC would change how the
    // data's bytes are classed and how numbers are written.
    std::setlocale(LC_MESSAGES, "");
    ::bindtextdomain(kDomain, localeFolder.c_str());
    ::bind_textdomain_codeset(kDomain, "UTF-8");
    // The C library's own messages (strerror) come in the same language;
    // without a UTF-8 LC_CTYPE they would lose their Turkish letters.
    ::bind_textdomain_codeset("libc", "UTF-8");
}

std::string Tr(const char* english)
{
    return ::dgettext(kDomain, english);
}

std::string Tr(const char* english, std::initializer_list<std::string_view> arguments)
{
    return FillIn(Tr(english), arguments);
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    return FillIn(pattern, std::vector<std::string>(arguments.begin(), arguments.end()));
}

std::string FillIn(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                text += '%';
                ++i;
                continue;
            }
            const std::size_t index = static_cast<std::size_t>(next - '1');
            if (next >= '1' && next <= '9' && index < arguments.size()) {
                text += arguments[index];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace velmira
