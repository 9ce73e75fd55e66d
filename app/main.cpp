// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader: the main window and the hidden dictionary window, run until the
// main window closes. Its own options are --help and --version, answered before
// the toolkit starts, and where to open (a verse, a word, a topic, a search);
// the data folder cgi-bin is looked for in the working directory, then in the
// folder velmira-data fills for the user, which the first-start window offers
// to fill when neither holds one. The place last read comes back at start
// (not with --fresh; a place given here wins) and is kept as it changes.

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <variant>
#include <vector>

#include "app/memory/placememory.h"
#include "app/openat.h"
#include "app/startup/applicationsetup.h"
#include "app/startup/firststart.h"
#include "app/startup/readercommandline.h"
#include "app/startup/readerdesktop.h"
#include "app/startup/toolkittranslation.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "core/datalocation.h"
#include "core/language.h"
#include "core/rememberedplace.h"
#include "velmiraversion.h"

namespace {

void Write(int fd, const std::string& text)
{
    (void)!::write(fd, text.data(), text.size());
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Changes to the user's data folder when the working directory has none; says
// where it looked when there is none at all. A working directory that cannot
// be read counts as found: the windows then report what they cannot open.
velmira::DataFolderChoice FindDataFolder(bool quiet)
{
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    if (error) {
        velmira::DataFolderChoice unknown;
        unknown.found = true;
        return unknown;
    }
    velmira::DataFolderChoice choice =
        velmira::ChooseDataFolder(here, velmira::PerUserDataFolder(Environment("XDG_DATA_HOME"), Environment("HOME")));
    if (!choice.found) {
        if (!quiet)
            Write(STDERR_FILENO, velmira::MissingDataMessage(choice));
    } else if (choice.changeTo && ::chdir(choice.changeTo->c_str()) != 0) {
        Write(STDERR_FILENO,
              "velmira: " + velmira::Tr("cannot change to %1: %2", {choice.changeTo->string(), std::strerror(errno)})
                  + "\n");
    }
    return choice;
}

// The first-start window, until velmira-data has built the data folder (true)
// or the person closes the window (false).
bool PrepareData(const velmira::DataFolderChoice& missing)
{
    QStringList lookedIn;
    for (const std::filesystem::path& folder : missing.lookedIn)
        lookedIn << QDir::toNativeSeparators(QString::fromStdString((folder / "cgi-bin").string()));
    velmira::FirstStartWindow window(velmira::FindDataBuilder(), lookedIn, [] { return FindDataFolder(true).found; });
    return window.exec() == QDialog::Accepted;
}

} // namespace

int main(int argc, char** argv)
{
    velmira::SetUpMessageLanguage();
    const auto parsed = velmira::ParseReaderCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* usage = std::get_if<velmira::ReaderUsageError>(&parsed)) {
        Write(STDERR_FILENO, "velmira: " + velmira::Tr("%1 (see velmira --help)", {usage->message}) + "\n");
        return 2;
    }
    const velmira::ReaderCommandLine& commandLine = std::get<velmira::ReaderCommandLine>(parsed);
    switch (commandLine.action) {
    case velmira::ReaderAction::Help:
        Write(STDOUT_FILENO, velmira::ReaderUsage());
        return 0;
    case velmira::ReaderAction::Version:
        Write(STDOUT_FILENO, "velmira " + std::string(velmira::kVersion) + "\n");
        return 0;
    case velmira::ReaderAction::Run:
        break;
    }
    const velmira::DataFolderChoice choice = FindDataFolder(false);

    QApplication app(argc, argv);
    velmira::SetUpApplication(app);
    velmira::SetUpDesktopIdentity(app);
    velmira::InstallToolkitTranslation(app);
    if (!choice.found && !PrepareData(choice))
        return 1;
    velmira::TForm1 form1;
    velmira::TForm2 form2;
    form1.SetDictionaryWindow(&form2);
    velmira::PlaceMemory memory(velmira::PlaceFile(Environment("XDG_STATE_HOME"), Environment("HOME")),
                                [&form1] { return form1.Place(); });
    const std::optional<velmira::RememberedPlace> recalled = commandLine.fresh ? std::nullopt : memory.Recall();
    // From here on, the place given on the command line included.
    QObject::connect(&form1, &velmira::TForm1::PlaceChanged, &memory, &velmira::PlaceMemory::Changed);
    const velmira::OpenResult opened = velmira::OpenAt(form1, commandLine.start);
    if (!opened.error.empty()) {
        Write(STDERR_FILENO, "velmira: " + opened.error + "\n");
        return 2;
    }
    form1.show();
    if (recalled) {
        // A place given on the command line wins over the remembered one.
        // The remembered zoom and toggles come first, so that the verse given
        // is placed among the rows they make.
        const bool withVerse = commandLine.start.kind == velmira::StartKind::None;
        QTimer::singleShot(0, &form1, [&form1, &recalled, withVerse] { form1.RestorePlace(*recalled, withVerse); });
    }
    if (opened.line >= 0) {
        // Scrolled into view once the window has its size on screen.
        QTimer::singleShot(0, &form1, [&form1, line = opened.line] { form1.SelectResultLine(line); });
    }
    const int status = app.exec();
    memory.WriteNow();
    return status;
}
