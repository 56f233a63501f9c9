// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and resident memory of programs, seen from outside: each run
// starts the program and watches the X server until its window of the given
// title is mapped, then until the first drawing reaches that window (the X
// DAMAGE extension reports it), which is when a person sees it. Times are
// from the start of the program; the memory is its resident set once shown.
// The programs take turns, after a warm-up run each, so that a busy machine
// slows them alike; medians and their ratios to the first program (the
// baseline) are printed.
//
// Usage: bench_startup RUNS PROGRAM TITLE [PROGRAM TITLE]...
// Runs each PROGRAM in the current folder on $DISPLAY (under xvfb-run, say).
// Linux only.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string path;
    std::string title;
    std::vector<double> mappedMs;
    std::vector<double> shownMs;
    std::vector<double> mebibytes;
};

struct Moments {
    std::optional<Clock::time_point> mapped;
    std::optional<Clock::time_point> shown;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::optional<double> residentMebibytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return std::nullopt;
}

// Windows of other programs, and windows that take no drawing, refuse a
// damage watch; that is no error here.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

class Watcher {
public:
    explicit Watcher(Display* display) : display_(display) {
        int errorBase = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &errorBase)) {
            throw std::runtime_error("the X server has no DAMAGE extension");
        }
        XSetErrorHandler(ignoreErrors);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    }

    // Drops what earlier runs left.
    void clear() {
        XSync(display_, True);
        for (Damage damage : damages_) {
            XDamageDestroy(display_, damage);
        }
        damages_.clear();
        XSync(display_, True);
    }

    // Waits until the titled window is mapped and drawn on; false after the deadline.
    bool waitUntilShown(const std::string& title, Clock::time_point deadline, Moments& moments) {
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                handle(event, title, moments);
                if (moments.shown) {
                    return true;
                }
            }
            poll(&connection, 1, 50);
        }
        return false;
    }

private:
    void handle(const XEvent& event, const std::string& title, Moments& moments) {
        if (event.type == CreateNotify) {
            // Watched from its creation, so that no drawing goes unseen.
            damages_.push_back(
                XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty));
        } else if (event.type == MapNotify && hasTitle(event.xmap.window, title)) {
            moments.mapped = Clock::now();
            window_ = event.xmap.window;
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (moments.mapped && damage.drawable == window_) {
                moments.shown = Clock::now();
            }
            XDamageSubtract(display_, damage.damage, None, None);
        }
    }

    bool hasTitle(Window window, const std::string& title) {
        char* name = nullptr;
        if (XFetchName(display_, window, &name) == 0 || name == nullptr) {
            return false;
        }
        const bool same = title == name;
        XFree(name);
        return same;
    }

    Display* display_;
    int damageEvent_ = 0;
    std::vector<Damage> damages_;
    Window window_ = None;
};

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// One start of the program: its times to the mapped and to the shown window,
// and its memory then.
bool measure(Watcher& watcher, Program& program, bool keep) {
    watcher.clear();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {program.path.data(), nullptr};
    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int failed = posix_spawn(&pid, program.path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.path.c_str());
        return false;
    }
    Moments moments;
    const bool shown =
        watcher.waitUntilShown(program.title, start + std::chrono::seconds(20), moments);
    const std::optional<double> memory = residentMebibytes(pid);
    stop(pid);
    if (!shown || !memory) {
        std::fprintf(stderr, "%s: no window \"%s\" shown\n", program.path.c_str(),
                     program.title.c_str());
        return false;
    }
    if (keep) {
        program.mappedMs.push_back(millisecondsBetween(start, *moments.mapped));
        program.shownMs.push_back(millisecondsBetween(start, *moments.shown));
        program.mebibytes.push_back(*memory);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: bench_startup RUNS PROGRAM TITLE [PROGRAM TITLE]...\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i + 1 < argc; i += 2) {
        programs.push_back({argv[i], argv[i + 1], {}, {}, {}});
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "bench_startup: no X display\n");
        return 2;
    }
    try {
        Watcher watcher(display);
        for (int run = -1; run < runs; ++run) {
            for (Program& program : programs) {
                if (!measure(watcher, program, run >= 0)) {
                    return 1;
                }
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 2;
    }
    XCloseDisplay(display);

    const Program& baseline = programs.front();
    const double baseMapped = median(baseline.mappedMs);
    const double baseShown = median(baseline.shownMs);
    const double baseMiB = median(baseline.mebibytes);
    std::printf("Start-up, median of %d runs after a warm-up (ratios to the first line):\n", runs);
    std::printf("  %-22s %15s %15s %18s\n", "program", "window mapped", "window shown",
                "resident, shown");
    for (const Program& program : programs) {
        const double mapped = median(program.mappedMs);
        const double shown = median(program.shownMs);
        const double mib = median(program.mebibytes);
        std::printf("  %-22s %6.1f ms x%4.2f %6.1f ms x%4.2f %8.1f MiB x%4.2f\n",
                    program.path.c_str(), mapped, mapped / baseMapped, shown, shown / baseShown,
                    mib, mib / baseMiB);
    }
    return 0;
}
