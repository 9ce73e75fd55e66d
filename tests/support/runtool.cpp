// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtool.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "scratchfolder.h"

namespace velmira::test {
namespace {

// argv for execv; the strings must outlive it.
std::vector<char*> Argv(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    // execv takes pointers to non-const char but does not change the strings, so the cast is
    // sound.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    return argv;
}

int ExitCode(pid_t pid)
{
    int status = 0;
    // A signal to this process can interrupt the wait; without the retry, status would be read
    // before it is set.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // A program ended by a signal gives 128 plus its number, as in a shell: SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& scratch, const ToolOptions& options)
{
    const std::string outPath = options.stdoutTo.empty() ? (scratch / "tool.out").string() : options.stdoutTo;
    const std::string errPath = (scratch / "tool.err").string();
    std::vector<char*> argv = Argv(program, arguments);
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("cannot start " + program);
    if (pid == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // 127 also stands for a failed execv, so that code can mean the program never ran. _exit
        // keeps the child from flushing stream buffers copied from the parent.
        if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0)
            ::_exit(127);
        ::close(out);
        ::close(err);
        if (options.inChild)
            options.inChild();
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ToolRun run;
    run.exitCode = ExitCode(pid);
    // Only the file made here is read and removed; a target named by the caller is left alone.
    if (options.stdoutTo.empty()) {
        run.out = ReadFile(outPath);
        std::filesystem::remove(outPath);
    }
    run.err = ReadFile(errPath);
    std::filesystem::remove(errPath);
    return run;
}

std::optional<ToolRun> RunToolOnTerminal(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv = Argv(program, arguments);
    int terminal = -1;
    // The child gets the terminal as stdin, stdout and stderr, so both outputs arrive mixed in out
    // and err stays empty.
    const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ToolRun run;
    char buffer[4096];
    for (;;) {
        // The output is drained before the wait: a child blocked on a full terminal buffer would
        // never exit.
        const ssize_t n = ::read(terminal, buffer, sizeof buffer);
        if (n > 0)
            run.out.append(buffer, static_cast<std::size_t>(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break; // EIO once the program has gone
    }
    ::close(terminal);
    run.exitCode = ExitCode(pid);
    return run;
}

} // namespace velmira::test
