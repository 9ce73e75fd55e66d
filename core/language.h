// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The command lines' messages in the user's language: English as written in
// the code, and the catalogue's translation where the locale asks for one
// (LC_ALL, LC_MESSAGES, LANG and LANGUAGE, as gettext reads them). No toolkit,
// so the query tool and the reader share it. Only messages follow the
// language: numbers, character classes and every machine-read output stay as
// in the C locale.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmira {

// The catalogues' folder of an installed or a built program: share/locale
// beside the program's bin folder (the build tree has the same layout).
[[nodiscard]] std::filesystem::path LocaleFolderBeside(const std::filesystem::path& program);

// Takes the message language from the environment and reads the catalogue
// from LocaleFolderBeside(the running program).
void SetUpMessageLanguage();
// The same with the catalogues in the folder given.
void SetUpMessageLanguage(const std::filesystem::path& localeFolder);

// The message in the user's language.
[[nodiscard]] std::string Tr(const char* english);
// The same with %1, %2, ... replaced by the arguments in order, so that a
// translation may put them where its word order wants them.
[[nodiscard]] std::string Tr(const char* english, std::initializer_list<std::string_view> arguments);

// The windows' own texts, which are Turkish whatever the locale: the Turkish
// catalogue's translation, read from the catalogues' folder (as set up above,
// else beside the running program), the English where there is none.
[[nodiscard]] std::string WindowText(const char* english);
[[nodiscard]] std::string WindowText(const char* english, std::initializer_list<std::string_view> arguments);
// The translations of a compiled catalogue (.mo) file; empty when it cannot be
// read or is not one.
[[nodiscard]] std::unordered_map<std::string, std::string> ReadCatalogue(const std::filesystem::path& file);

// Replaces %1 to %9 in the pattern by the arguments; "%%" is one "%".
[[nodiscard]] std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);
[[nodiscard]] std::string FillIn(std::string_view pattern, const std::vector<std::string>& arguments);

} // namespace velmira
