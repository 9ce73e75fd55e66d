// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the X display and waits until it maps a top-level window
// of the given title (and size); prints the milliseconds from just before exec
// to that map and the program's peak resident memory, then kills the program.
// Top-level windows are the root's children when no window manager runs, so
// SubstructureNotify on the root sees every map.

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The parent subscribes to the root window before it forks, so no map can slip past, and the child
// shares one timestamp with it through a common page. The main loop then drains X events, checks
// for a lost display, an early exit and the deadline, and sleeps briefly in poll. Each map event
// has its window's title, and size if asked, compared with the request. Once the child runs, a
// match, a lost display and a timeout all kill and reap it before returning.
constexpr const char* kUsage =
    "usage: startup_mapwait [-n TITLE] [-s WIDTHxHEIGHT] [-C DIR] [-t TIMEOUT_MS] -- COMMAND [ARGS...]\n"
    "Runs COMMAND (in DIR) on $DISPLAY until it maps a top-level window titled TITLE\n"
    "(default Velmira) of that size, then kills it and prints one line:\n"
    "  ELAPSED_MS PEAK_RSS_KB\n"
    "ELAPSED_MS runs from just before exec to the map, on the monotonic clock;\n"
    "PEAK_RSS_KB is the program's VmHWM just before it is killed.\n"
    "Exit status: 0 when mapped, 1 when the program ended first or the time ran out, 2 on misuse.\n";

// The nanosecond part may be negative and still sums correctly: from 1.9 s to 2.1 s gives 1000 -
// 800 = 200 ms.
double Milliseconds(const timespec& from, const timespec& to)
{
    return double(to.tv_sec - from.tv_sec) * 1e3 + double(to.tv_nsec - from.tv_nsec) / 1e6;
}

// The 0 (only_if_exists off) lets the server create a name nobody has used yet, so XCB_ATOM_NONE
// comes back only when the request itself fails. Waits for the server's reply.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Empty optional when the window is gone or lacks the property. A property of another type yields
// an empty string instead, since the server then reports the real type with no data. The length
// 1024 counts 4-byte units, so at most 4096 bytes are read.
std::optional<std::string> TextProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                        xcb_atom_t type)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr);
    std::optional<std::string> text;
    if (reply && reply->type != XCB_ATOM_NONE)
        text.emplace(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return text;
}

struct Wanted {
    std::string title = "Velmira";
    // Negative means any size will do.
    int width = -1;
    int height = -1;
};

// The window is gone again when a reply is missing; it is not the one then.
bool IsWanted(xcb_connection_t* connection, xcb_window_t window, const Wanted& wanted, xcb_atom_t netWmName,
              xcb_atom_t utf8)
{
    // The UTF-8 title takes precedence; the older WM_NAME is asked for only when it is absent. The
    // comparison is exact, byte for byte.
    std::optional<std::string> title = TextProperty(connection, window, netWmName, utf8);
    if (!title)
        title = TextProperty(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    if (!title || *title != wanted.title)
        return false;
    if (wanted.width < 0)
        return true;
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const bool sized = geometry && geometry->width == wanted.width && geometry->height == wanted.height;
    std::free(geometry);
    return sized;
}

// Must run while the process is alive: a killed one no longer lists its memory. The offset 6 skips
// "VmHWM:", and strtol passes the blanks and stops at the unit, so "VmHWM:   51234 kB" gives
// 51234. Returns -1 when the line cannot be found.
long PeakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

void Stop(pid_t pid)
{
    // The program leads its own group, so whatever it started goes with it.
    ::kill(-pid, SIGKILL);
    // Reaps the child so no zombie stays behind; a signal that interrupts the wait only repeats
    // it.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
}

} // namespace

int main(int argc, char** argv)
{
    Wanted wanted;
    const char* directory = nullptr;
    long timeoutMs = 30000;
    int opt;
    // The leading "+" stops parsing at the first non-option, so the command's own options are left
    // for it.
    while ((opt = ::getopt(argc, argv, "+n:s:C:t:h")) != -1) {
        switch (opt) {
        case 'n':
            wanted.title = optarg;
            break;
        case 's':
            // Both numbers are required: "400x490" fills two fields, "400" only one and is
            // refused.
            if (std::sscanf(optarg, "%dx%d", &wanted.width, &wanted.height) != 2) {
                std::fputs(kUsage, stderr);
                return 2;
            }
            break;
        case 'C':
            directory = optarg;
            break;
        case 't':
            timeoutMs = std::strtol(optarg, nullptr, 10);
            break;
        case 'h':
            std::fputs(kUsage, stdout);
            return 0;
        default:
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (optind >= argc) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_mapwait: cannot open display %s\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(unset)");
        return 1;
    }
    // The display string picks the screen, and its root is reached by stepping that many entries
    // along the setup's list.
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t netWmName = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server listens before the program can map anything.
    if (xcb_generic_error_t* error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::fprintf(stderr, "startup_mapwait: cannot watch the root window (X error %d)\n", error->error_code);
        return 1;
    }

    // The child stamps the clock itself, the last thing before exec.
    auto* started = static_cast<timespec*>(
        ::mmap(nullptr, sizeof(timespec), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    // The mapping is shared because fork gives the child a private copy of ordinary memory; its
    // stamp would never reach the parent. The parent's view also outlives the child's exec.
    if (started == MAP_FAILED) {
        std::perror("startup_mapwait: mmap");
        return 1;
    }
    const int displayFd = xcb_get_file_descriptor(connection);
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("startup_mapwait: fork");
        return 1;
    }
    // Parent and child both call setpgid, so the group exists whichever runs first and Stop can
    // signal it. The child drops its copy of the display socket, which belongs to the parent's
    // connection.
    if (pid == 0) {
        ::close(displayFd);
        ::setpgid(0, 0);
        if (directory && ::chdir(directory) != 0) {
            std::fprintf(stderr, "startup_mapwait: cannot change to %s: %s\n", directory, std::strerror(errno));
            ::_exit(127);
        }
        ::clock_gettime(CLOCK_MONOTONIC, started);
        ::execvp(argv[optind], argv + optind);
        // Reached only when exec fails. _exit leaves without running the exit handlers or flushing
        // the stdio buffers inherited from the parent.
        std::fprintf(stderr, "startup_mapwait: cannot run %s: %s\n", argv[optind], std::strerror(errno));
        ::_exit(127);
    }
    ::setpgid(pid, pid);

    timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // The timeout counts from here in the parent, not from the child's stamp.
    const double deadline = double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6 + double(timeoutMs);
    for (;;) {
        // Empties xcb's own queue before the poll below, which sees only the socket and would
        // sleep over events already read.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // The top bit only marks events sent by another client, so it is masked off before
            // comparing.
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (!mapped)
                continue;
            // Stamped before the title and size queries, so their round trips do not count as
            // startup time.
            timespec at;
            ::clock_gettime(CLOCK_MONOTONIC, &at);
            if (!IsWanted(connection, window, wanted, netWmName, utf8))
                continue;
            const long peak = PeakResidentKb(pid);
            Stop(pid);
            std::printf("%.2f %ld\n", Milliseconds(*started, at), peak);
            return 0;
        }
        // xcb_poll_for_event returns null for a broken connection as well as for an empty queue,
        // so the two are told apart here.
        if (xcb_connection_has_error(connection)) {
            std::fputs("startup_mapwait: lost the display\n", stderr);
            Stop(pid);
            return 1;
        }
        int status;
        // This call has already reaped the child, so Stop is not needed on this path.
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_mapwait: %s ended before mapping a window titled \"%s\"\n", argv[optind],
                         wanted.title.c_str());
            return 1;
        }
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        if (double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6 > deadline) {
            std::fprintf(stderr, "startup_mapwait: no window titled \"%s\" within %ld ms\n", wanted.title.c_str(),
                         timeoutMs);
            Stop(pid);
            return 1;
        }
        // Events wake the poll at once; the slice only bounds how late an early exit is seen.
        pollfd display{displayFd, POLLIN, 0};
        ::poll(&display, 1, 20);
    }
}
