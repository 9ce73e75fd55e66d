// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first-start window against stand-ins for velmira-data: one that fails as
// the real builder does without a network, one that succeeds on its second run
// and writes a data folder, one that hangs until cancelled.

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>
#include <sys/stat.h>

#include "app/startup/firststart.h"
#include "scratchfolder.h"

using namespace velmira;
using namespace velmira::test;

namespace {

// A builder script in the folder; returns its path.
QString Builder(const ScratchFolder& folder, const char* name, const std::string& body)
{
    // The fixed name inside the scratch folder matters: the retry script finds its own folder
    // through $0, and the PATH test searches for a program called velmira-data.
    const std::filesystem::path path = folder.Path() / name;
    // The shebang and the execute permission set below belong together: without either, the window
    // could not start the script as a program.
    WriteFile(path, "#!/bin/sh\n" + body);
    ::chmod(path.c_str(), 0755);
    return QString::fromStdString(path.string());
}

// Looks the button up by its Qt object name, not its label, because the label of the start button
// changes after a failure. The result is null when no child has that name, so renaming a button in
// the window breaks the tests here.
QPushButton* Button(const FirstStartWindow& window, const char* name)
{
    return window.findChild<QPushButton*>(QLatin1String(name));
}

// Presses the window's start button and waits until the builder has ended.
void RunOnce(FirstStartWindow& window)
{
    QTest::mouseClick(Button(window, "start"), Qt::LeftButton);
    // The wait is over as soon as the state is anything but Running, so it counts on the click
    // having set Running before mouseClick returns. A timeout after 20 seconds leaves only this
    // helper; the caller goes on to its own state check.
    QTRY_VERIFY_WITH_TIMEOUT(window.CurrentState() != FirstStartWindow::State::Running, 20000);
}

} // namespace

// Qt Test runs each private slot as a test of its own, in the order declared.
class FirstStartTest : public QObject {
    Q_OBJECT

private slots:
    void failureShowsTheBuildersOwnWordsAndOffersARetry();
    void retryThatSucceedsAcceptsOnceTheFolderIsThere();
    void successWithoutAFolderIsAFailure();
    void cancelStopsTheBuilder();
    void noBuilderFound();
    void builderFromTheEnvironment();
};

void FirstStartTest::failureShowsTheBuildersOwnWordsAndOffersARetry()
{
    ScratchFolder folder;
    // All output goes to stderr, and the exit code 1 marks the failure. The test later looks for
    // the builder's closing summary and for npm's own line before it.
    const QString builder = Builder(folder, "velmira-data",
                                    "echo 'velmira-data: fetching quran-json@3.1.2' >&2\n"
                                    "echo 'npm ERR! network request failed, reason: getaddrinfo EAI_AGAIN' >&2\n"
                                    "echo 'velmira-data: npm could not fetch quran-json@3.1.2: no network?' >&2\n"
                                    "exit 1\n");
    bool asked = false;
    // The callback stands for the question whether the data folder exists. It would answer yes, so
    // a window that asked in spite of exit code 1 would both set the flag and accept.
    FirstStartWindow window(builder, {QStringLiteral("/nowhere/cgi-bin")}, [&] { return asked = true; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The folder list handed to the constructor has to show up in the introduction, so that users
    // learn where the data was sought.
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("intro"))->text().contains(QStringLiteral("/nowhere/cgi-bin")));
    QCOMPARE(Button(window, "start")->text(), QStringLiteral("Hazırla"));

    RunOnce(window);
    QCOMPARE(window.CurrentState(), FirstStartWindow::State::Failed);
    QVERIFY(!asked);
    QVERIFY(window.isVisible());
    const QString failure = window.FailureText();
    // Passes the whole failure text along, so a mismatch shows what the window really displayed.
    QVERIFY2(failure.contains(QStringLiteral("npm could not fetch quran-json@3.1.2: no network?")),
             qPrintable(failure));
    QVERIFY(failure.contains(QStringLiteral("EAI_AGAIN")));
    QCOMPARE(Button(window, "start")->text(), QStringLiteral("Yeniden Dene"));
    QVERIFY(Button(window, "start")->isEnabled());
}

void FirstStartTest::retryThatSucceedsAcceptsOnceTheFolderIsThere()
{
    ScratchFolder folder;
    // Lies inside the scratch folder but is not created here; only the second run of the script
    // makes it.
    const std::filesystem::path data = folder.Path() / "data";
    // Fails the first time, then goes through its stages and writes the folder.
    const QString builder =
        Builder(folder, "velmira-data",
                "marker=\"$(dirname \"$0\")/tried\"\n"
                "if [ ! -e \"$marker\" ]; then touch \"$marker\"; echo 'velmira-data: python3 is missing: "
                "apt install python3' >&2; exit 1; fi\n"
                "echo 'velmira-data: fetching quran-json@3.1.2' >&2\n"
                "echo 'velmira-data: checking the download' >&2\n"
                "echo 'velmira-data: building "
                    + data.string()
                    + "/cgi-bin' >&2\n"
                      "mkdir -p '"
                    + data.string() + "/cgi-bin/indexler' '" + data.string() + "/cgi-bin/sureler'\n");
    // This callback looks at the disk, so acceptance depends on the script's mkdir having really
    // happened and not on its exit code alone.
    FirstStartWindow window(builder, {}, [&] { return std::filesystem::is_directory(data / "cgi-bin"); });
    // The spy has to exist before the first run, as it counts only signals sent after its
    // creation.
    QSignalSpy accepted(&window, &QDialog::accepted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    RunOnce(window);
    QCOMPARE(window.CurrentState(), FirstStartWindow::State::Failed);
    QVERIFY(window.FailureText().contains(QStringLiteral("apt install python3")));
    QCOMPARE(accepted.count(), 0);

    RunOnce(window);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // A finished run fills the bar to its last step, although the script names just three stages.
    QCOMPARE(window.ProgressValue(), FirstStartWindow::kSteps);
    // The python3 message of the first run must be gone once the second has succeeded.
    QVERIFY(window.FailureText().isEmpty());
}

void FirstStartTest::successWithoutAFolderIsAFailure()
{
    ScratchFolder folder;
    const QString builder = Builder(folder, "velmira-data", "exit 0\n");
    // The builder ends with code 0 while the callback still finds no folder; both have to agree
    // before the window accepts.
    FirstStartWindow window(builder, {}, [] { return false; });
    QSignalSpy accepted(&window, &QDialog::accepted);
    window.show();
    RunOnce(window);
    QCOMPARE(window.CurrentState(), FirstStartWindow::State::Failed);
    QVERIFY(window.FailureText().contains(QStringLiteral("veri klasörü yine bulunamadı")));
    QCOMPARE(accepted.count(), 0);
}

void FirstStartTest::cancelStopsTheBuilder()
{
    ScratchFolder folder;
    // The script's TERM trap creates this file. The sleep runs in the background under wait
    // because a shell puts off a trap until a foreground command ends, whereas wait is interrupted
    // at once. The trap also kills the sleep, then exits with 143, which is 128 plus signal 15.
    const std::filesystem::path stopped = folder.Path() / "stopped";
    // Says it fetches, then waits; a polite stop is seen and noted.
    const QString builder = Builder(folder, "velmira-data",
                                    "trap 'touch \"" + stopped.string()
                                        + "\"; kill $!; exit 143' TERM\n"
                                          "echo 'velmira-data: checking the download' >&2\n"
                                          "sleep 60 & wait\n");
    // The callback would say yes, so a cancelled run must not be mistaken for a finished one.
    FirstStartWindow window(builder, {}, [] { return true; });
    QSignalSpy rejected(&window, &QDialog::rejected);
    window.show();
    QTest::mouseClick(Button(window, "start"), Qt::LeftButton);
    // Step 1 follows from the line about checking the download. Since the script sets its trap
    // before printing that line, reaching step 1 also proves that the trap is ready for the cancel
    // below.
    QTRY_COMPARE_WITH_TIMEOUT(window.ProgressValue(), 1, 10000);
    QVERIFY(!Button(window, "start")->isEnabled());

    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(Button(window, "cancel"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(window.CurrentState(), FirstStartWindow::State::Waiting, 10000);
    // The file shows that the builder got a TERM signal it could handle, and was not simply
    // killed.
    QVERIFY(std::filesystem::exists(stopped));
    // Far below the 60 seconds of the sleep, so the builder was stopped and did not run out by
    // itself.
    QVERIFY(timer.elapsed() < 5000);
    // The window stays for another try; a second Cancel closes it.
    QVERIFY(window.isVisible());
    QVERIFY(Button(window, "start")->isEnabled());
    QCOMPARE(window.ProgressValue(), 0);
    QCOMPARE(rejected.count(), 0);
    QTest::mouseClick(Button(window, "cancel"), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
}

void FirstStartTest::noBuilderFound()
{
    // An empty path means that no builder was found. Nothing is started, so the state is compared
    // right after the click, without waiting.
    FirstStartWindow window(QString(), {}, [] { return true; });
    window.show();
    QTest::mouseClick(Button(window, "start"), Qt::LeftButton);
    QCOMPARE(window.CurrentState(), FirstStartWindow::State::Failed);
    QVERIFY(window.FailureText().contains(QStringLiteral("velmira-data bulunamadı")));
}

void FirstStartTest::builderFromTheEnvironment()
{
    // The variable's value comes back unchanged, though the test creates no such file.
    qputenv("VELMIRA_DATA_COMMAND", "/opt/stub/velmira-data");
    QCOMPARE(FindDataBuilder(), QStringLiteral("/opt/stub/velmira-data"));
    qunsetenv("VELMIRA_DATA_COMMAND");
    // Unset, it is looked for beside the program and on the PATH.
    const QByteArray path = qgetenv("PATH");
    ScratchFolder folder;
    const QString onPath = Builder(folder, "velmira-data", "exit 0\n");
    // The scratch folder goes first, so its script is found before a velmira-data installed
    // elsewhere on the PATH.
    qputenv("PATH", QByteArray(folder.Path().c_str()) + ':' + path);
    QCOMPARE(FindDataBuilder(), onPath);
    // The environment belongs to the whole process, so the old PATH is put back.
    qputenv("PATH", path);
}

// Supplies a main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class lives in this source file and not in a header.
QTEST_MAIN(FirstStartTest)
#include "firststart_test.moc"
