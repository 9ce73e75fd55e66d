// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/language.h"

#include <clocale>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <libintl.h>
#include <mutex>
#include <system_error>

namespace velmira {
namespace {

// Gives out the program's texts in two ways. Tr asks gettext, which follows the locale; WindowText
// ignores the locale and searches a map that ReadCatalogue fills from the Turkish catalogue at the
// first call. SetUpMessageLanguage serves both, binding the folder for gettext and storing it for
// the map, so it has to run before the first WindowText to have an effect there. FillIn then puts
// the arguments into either kind of text.
constexpr const char* kDomain = "velmira";

std::filesystem::path& ChosenLocaleFolder()
{
    // Empty until a folder is set up, which TurkishCatalogue takes as a sign to look beside the
    // program. No lock guards it, so set it before other threads ask for texts.
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path ProgramLocaleFolder()
{
    std::error_code error;
    // On Linux this link names the running executable, wherever it was started from.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("/usr/share/locale") : LocaleFolderBeside(program);
}

const std::unordered_map<std::string, std::string>& TurkishCatalogue()
{
    static std::once_flag once;
    static std::unordered_map<std::string, std::string> catalogue;
    // Threads may ask at once, yet the file is read a single time and the map stays unchanged
    // afterwards. A failed read is not repeated: the map stays empty and the windows show English.
    std::call_once(once, [] {
        const std::filesystem::path folder =
            ChosenLocaleFolder().empty() ? ProgramLocaleFolder() : ChosenLocaleFolder();
        catalogue = ReadCatalogue(folder / "tr" / "LC_MESSAGES" / (std::string(kDomain) + ".mo"));
    });
    return catalogue;
}

} // namespace

std::filesystem::path LocaleFolderBeside(const std::filesystem::path& program)
{
    // Works on the path's text alone, so the folder need not exist.
    return (program.parent_path() / VELMIRA_LOCALE_FROM_BIN).lexically_normal();
}

void SetUpMessageLanguage()
{
    SetUpMessageLanguage(ProgramLocaleFolder());
}

void SetUpMessageLanguage(const std::filesystem::path& localeFolder)
{
    ChosenLocaleFolder() = localeFolder;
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
    // Without a translation dgettext hands back the English. An empty text must not be passed: its
    // entry is the catalogue's header.
    return ::dgettext(kDomain, english);
}

std::string Tr(const char* english, std::initializer_list<std::string_view> arguments)
{
    // Filled in after the lookup, because the catalogue's key is the pattern with its %1 still in
    // it.
    return FillIn(Tr(english), arguments);
}

std::string WindowText(const char* english)
{
    const auto& catalogue = TurkishCatalogue();
    const auto found = catalogue.find(english);
    return found == catalogue.end() ? std::string(english) : found->second;
}

std::string WindowText(const char* english, std::initializer_list<std::string_view> arguments)
{
    return FillIn(WindowText(english), arguments);
}

std::unordered_map<std::string, std::string> ReadCatalogue(const std::filesystem::path& file)
{
    // A file that cannot be opened gives no bytes, and the first word read then fails.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::unordered_map<std::string, std::string> catalogue;
    constexpr std::uint32_t kMagic = 0x950412de;
    const auto word = [&](std::size_t at, bool swapped, std::uint32_t& value) {
        // Written as a subtraction so that a large offset from the file cannot overflow the test.
        if (at > bytes.size() || bytes.size() - at < 4)
            return false;
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
        };
        value = swapped ? (byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3))
                        : (byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0));
        return true;
    };
    std::uint32_t magic = 0;
    if (!word(0, false, magic))
        return catalogue;
    // A catalogue may have either byte order. If the magic number does not fit read low byte
    // first, it is tried high byte first, and that order holds for all later words.
    const bool swapped = magic != kMagic;
    if (swapped && (!word(0, true, magic) || magic != kMagic))
        return catalogue;
    std::uint32_t count = 0, originals = 0, translations = 0;
    if (!word(8, swapped, count) || !word(12, swapped, originals) || !word(16, swapped, translations))
        return catalogue;
    // A table entry is eight bytes, a length and then an offset, so entry 3 starts 24 bytes into
    // its table. The offset is tested before it is subtracted, which would otherwise wrap.
    const auto text = [&](std::size_t table, std::uint32_t index, std::string& out) {
        std::uint32_t length = 0, offset = 0;
        if (!word(table + 8 * std::size_t{index}, swapped, length)
            || !word(table + 8 * std::size_t{index} + 4, swapped, offset) || offset > bytes.size()
            || bytes.size() - offset < length)
            return false;
        out.assign(bytes, offset, length);
        return true;
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string english, turkish;
        // One entry that points outside the file discards the whole catalogue, so no partly read
        // one is used.
        if (!text(originals, i, english) || !text(translations, i, turkish))
            return {};
        // The header (empty id), and entries with a context or plural forms,
        // are no window texts.
        if (!english.empty() && english.find('\0') == std::string::npos && english.find('\4') == std::string::npos
            && !turkish.empty())
            catalogue.emplace(std::move(english), std::move(turkish));
    }
    return catalogue;
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    return FillIn(pattern, std::vector<std::string>(arguments.begin(), arguments.end()));
}

// Goes over the pattern once and does not look at inserted text again, so an argument holding "%2"
// stays as it is. A "%5" with only two arguments, or a "%" at the end, is copied unchanged.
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
            // '3' gives index 2. A byte below '1' wraps to a huge index, which the range test on
            // the byte keeps from being used. Only one digit counts: "%10" is the first argument
            // and a 0.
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
