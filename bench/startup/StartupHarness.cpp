// Times a program from its start to its first painted window and back out (Escape, then
// its exit), and takes its peak memory, against a reference program measured in the same
// run. Needs an X server without a window manager (DISPLAY), with the DAMAGE and XTEST
// extensions, as Xvfb has.
//
// vistamat_startup_bench <Vistamat> <reference dialog> [rounds]
#include "BmpWriter.h"
#include "LargeBitmap.h"
#include "ScanJpeg.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kMiB = 1024.0 * 1024.0;

// One way of starting a program: its window's title and the settings it finds.
struct Case {
    std::string name;
    std::string program;
    std::string title;
    std::string settings; // the settings file's text; empty: no settings at all
    double extraBytes;    // memory the case may take beyond the reference's and 8 MiB
    bool scan = false;    // the 6000 x 4000 JPEG: its limits are those of the photograph
    std::vector<double> seconds{};
    std::vector<double> peakBytes{};
    std::vector<double> paintSeconds{};
    std::vector<double> cpuSeconds{};
};

struct Sample {
    double seconds;   // start to exit
    double paint;     // start to the first paint
    double peakBytes; // the child's largest resident set
    double cpu;       // the child's processor time, user and system
};

int IgnoreErrors(Display*, XErrorEvent*) {
    // Windows of the child may be gone before the damage for them is asked for.
    return 0;
}

class Server {
public:
    Server() : display_(XOpenDisplay(nullptr)) {
        if (!display_)
            Fail("no X server (DISPLAY)");
        int error = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &error))
            Fail("the X server has no DAMAGE extension");
        int major = 0, minor = 0;
        if (!XTestQueryExtension(display_, &error, &error, &major, &minor))
            Fail("the X server has no XTEST extension");
        XSetErrorHandler(IgnoreErrors);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        escape_ = XKeysymToKeycode(display_, XK_Escape);
        XSync(display_, False);
    }
    ~Server() { XCloseDisplay(display_); }

    // Starts the case's program with its own empty settings folder, waits for its window
    // and its first paint, presses Escape and waits for it to end. Nothing when a step
    // failed to show in time.
    std::optional<Sample> Run(const Case& run, const fs::path& home) {
        fs::remove_all(home);
        const fs::path config = home / "config";
        const fs::path runtime = home / "runtime";
        fs::create_directories(config);
        fs::create_directories(runtime);
        fs::permissions(runtime, fs::perms::owner_all);
        if (!run.settings.empty()) {
            fs::create_directories(config / "AV Holvaro");
            std::ofstream(config / "AV Holvaro" / "Vistamat.conf") << run.settings;
        }
        Drain();

        const Clock::time_point start = Clock::now();
        const pid_t pid = fork();
        if (pid == 0) {
            setenv("XDG_CONFIG_HOME", config.c_str(), 1);
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            const int log = open((home / "run.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            execl(run.program.c_str(), run.program.c_str(), nullptr);
            _exit(127);
        }
        const int exited = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
        if (pid < 0 || exited < 0)
            Fail("cannot start " + run.program);

        Window window = 0;
        std::optional<Clock::time_point> painted;
        bool ended = false;
        const Clock::time_point deadline = start + std::chrono::seconds(30);
        while (!ended && Clock::now() < deadline) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == CreateNotify) {
                    XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
                } else if (event.type == MapNotify && !window &&
                           Title(event.xmap.window) == run.title) {
                    window = event.xmap.window;
                } else if (event.type == damageEvent_ + XDamageNotify) {
                    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                    XDamageSubtract(display_, damage.damage, None, None);
                    if (window && damage.drawable == window && !painted) {
                        painted = Clock::now();
                        PressEscape(window);
                    }
                }
            }
            pollfd watched[] = {{ConnectionNumber(display_), POLLIN, 0}, {exited, POLLIN, 0}};
            poll(watched, 2, 100);
            ended = watched[1].revents != 0;
        }
        if (!ended)
            kill(pid, SIGKILL);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        const Clock::time_point end = Clock::now();
        close(exited);
        if (!ended || !painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "%s: %s\n", run.name.c_str(),
                         !window    ? "no window"
                         : !painted ? "no paint"
                         : !ended   ? "did not end after Escape"
                                    : "ended with an error");
            return std::nullopt;
        }
        const auto cpu = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
        return Sample{Seconds(end - start), Seconds(*painted - start),
                      static_cast<double>(usage.ru_maxrss) * 1024.0,
                      cpu(usage.ru_utime) + cpu(usage.ru_stime)};
    }

private:
    static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

    [[noreturn]] static void Fail(const std::string& why) {
        std::fprintf(stderr, "vistamat_startup_bench: %s\n", why.c_str());
        std::exit(2);
    }

    void Drain() {
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    std::string Title(Window window) {
        const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(display_, window, name, 0, 1024, False, utf8, &type, &format, &items,
                               &left, &data) == Success &&
            data) {
            title.assign(reinterpret_cast<const char*>(data), items);
            XFree(data);
        }
        return title;
    }

    void PressEscape(Window window) {
        XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
        XTestFakeKeyEvent(display_, escape_, True, CurrentTime);
        XTestFakeKeyEvent(display_, escape_, False, CurrentTime);
        XFlush(display_);
    }

    Display* display_;
    int damageEvent_ = 0;
    KeyCode escape_ = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The ratio of each round's value to the reference's in the same round: a load that comes
// and goes falls on both.
std::vector<double> Paired(const std::vector<double>& values,
                           const std::vector<double>& reference) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < values.size(); ++i)
        ratios.push_back(values[i] / reference[i]);
    return ratios;
}

void PrintFigure(const std::string& what, double ratio, double goal, const std::string& detail) {
    std::printf("ratio %6.2f x (goal <= %.1f x) %-7s %s: %s\n", ratio, goal,
                ratio <= goal ? "met" : "MISSED", what.c_str(), detail.c_str());
}

template <class... Values> std::string Format(const char* format, Values... values) {
    char text[96];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <Vistamat> <reference dialog> [rounds]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 61;

    std::string folder = (fs::temp_directory_path() / "vistamat-startup-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return 2;
    const fs::path work = folder;
    const fs::path picture = work / "largest.bmp";
    WriteFileBytes(picture, LargeBitmapFile(kLargestPictureFile));

    const fs::path scan = work / "scan.jpg";
    if (!WriteScanJpeg(scan.string()))
        return 2;
    std::vector<double> readerSeconds; // Qt's reader on the scan, once per round

    std::vector<Case> cases{
        {"reference dialog", argv[2], "Vistamat reference dialog", "", 0},
        {"Vistamat", argv[1], "AV Holvaro - Vistamat", "", 0},
        {"Vistamat with a 6000000-byte picture", argv[1], "AV Holvaro - Vistamat",
         "[Settings]\nLast%20Image%20File=\"" + picture.string() + "\"\n",
         static_cast<double>(kLargestPictureFile)},
        {"Vistamat with a 6000x4000 JPEG", argv[1], "AV Holvaro - Vistamat",
         "[Settings]\nLast%20Image%20File=\"" + scan.string() + "\"\n", 0, true},
    };

    Server server;
    // A first round that warms the caches is not counted; then the cases take turns, each
    // round starting with another one, so a load on the machine falls on all alike.
    for (int round = -1; round < rounds; ++round) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            Case& run = cases[(i + static_cast<std::size_t>(std::max(round, 0))) % cases.size()];
            const std::optional<Sample> sample = server.Run(run, work / "home");
            if (!sample) {
                std::fprintf(stderr, "see %s\n", (work / "home" / "run.log").c_str());
                return 1;
            }
            if (round < 0)
                continue;
            if (i == 0)
                readerSeconds.push_back(ReadScanWithQt(scan.string()));
            run.seconds.push_back(sample->seconds);
            run.paintSeconds.push_back(sample->paint);
            run.peakBytes.push_back(sample->peakBytes);
            run.cpuSeconds.push_back(sample->cpu);
        }
    }

    const std::string heading = "median of " + std::to_string(rounds) + " runs";
    std::printf("%-40s %12s %12s %12s %12s\n", heading.c_str(), "first paint", "round trip",
                "processor", "peak memory");
    for (const Case& run : cases)
        std::printf("%-40s %9.1f ms %9.1f ms %9.1f ms %8.1f MiB\n", run.name.c_str(),
                    Median(run.paintSeconds) * 1e3, Median(run.seconds) * 1e3,
                    Median(run.cpuSeconds) * 1e3, Median(run.peakBytes) / kMiB);
    std::printf("\n");
    const Case& reference = cases[0];
    // The photograph may take the reference's time plus what Qt's reader takes to decode it.
    std::vector<double> referenceWithReader;
    for (std::size_t i = 0; i < reference.seconds.size(); ++i)
        referenceWithReader.push_back(reference.seconds[i] + readerSeconds[i]);
    for (std::size_t i = 1; i < cases.size(); ++i) {
        const Case& run = cases[i];
        if (run.scan) {
            PrintFigure("start-up round trip, " + run.name,
                        Median(Paired(run.seconds, referenceWithReader)), 1.3,
                        Format("%.1f ms vs %.1f ms + reader %.1f ms", Median(run.seconds) * 1e3,
                               Median(reference.seconds) * 1e3, Median(readerSeconds) * 1e3));
            continue;
        }
        PrintFigure("start-up round trip, " + run.name,
                    Median(Paired(run.seconds, reference.seconds)), 1.3,
                    Format("%.1f ms vs %.1f ms", Median(run.seconds) * 1e3,
                           Median(reference.seconds) * 1e3) +
                        Format(" (processor %.2f x)",
                               Median(Paired(run.cpuSeconds, reference.cpuSeconds))));
    }
    for (std::size_t i = 1; i < cases.size(); ++i) {
        const Case& run = cases[i];
        if (run.scan) {
            // The photograph: at most 32 MiB above the program without a picture.
            const double limit = Median(cases[1].peakBytes) + 32 * kMiB;
            PrintFigure("peak memory, " + run.name, Median(run.peakBytes) / limit, 1.0,
                        Format("%.1f MiB vs %.1f MiB", Median(run.peakBytes) / kMiB, limit / kMiB));
            continue;
        }
        // The goal is the reference's peak plus the case's picture plus 8 MiB.
        const double limit = Median(reference.peakBytes) + run.extraBytes + 8 * kMiB;
        PrintFigure("peak memory, " + run.name, Median(run.peakBytes) / limit, 1.0,
                    Format("%.1f MiB vs %.1f MiB", Median(run.peakBytes) / kMiB, limit / kMiB));
    }
    fs::remove_all(work);
    return 0;
}
