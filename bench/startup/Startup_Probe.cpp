// Measures, from outside, how long programs take from exec to the first full
// paint of their window, how much processor time they have used by then, and
// how much memory they hold.
//
// The probe is an X client: it watches the root window for new top-level
// windows, puts a DAMAGE monitor on each as it is created, and only then forks
// the program. The time runs from just before the fork to the moment that the
// damage reported on the first mapped window covers every pixel of it, when
// the processor time of all the program's threads is read too. The program's
// peak resident memory (VmHWM) is read once the program has had a moment to
// settle after that paint; then the window is closed as a user would close it
// and the program must end with exit code 0.
//
// The programs run interleaved, round after round, with their order swapped
// every round, so that a drift of the machine touches them alike.
//
//   startup_probe [--rounds N] [--warm-up N] NAME=PROGRAM NAME=PROGRAM ...
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto Launch_Timeout = std::chrono::seconds(20);
constexpr auto Exit_Timeout = std::chrono::seconds(10);
// Long enough for work that a program posts to run right after its first
// paint to show in its peak memory.
constexpr auto Settle_Time = std::chrono::milliseconds(500);

struct Program {
    std::string Name;
    std::string Path;
};

struct Sample {
    double Milliseconds;
    double Cpu_Milliseconds;
    long Peak_Kib;
};

[[noreturn]] void Fail(const std::string &message) {
    throw std::runtime_error(message);
}

// One tracked top-level window: its size and which of its pixels have been
// painted since it was mapped.
struct Window {
    int Width = 0;
    int Height = 0;
    bool Mapped = false;
    std::vector<bool> Painted;
    long Painted_Count = 0;

    void Resize(int width, int height) {
        Width = width;
        Height = height;
        Painted.assign(static_cast<std::size_t>(width) * height, false);
        Painted_Count = 0;
    }

    void Paint(int x, int y, int width, int height) {
        const int left = std::max(x, 0), top = std::max(y, 0);
        const int right = std::min(x + width, Width), bottom = std::min(y + height, Height);
        for (int row = top; row < bottom; ++row) {
            for (int column = left; column < right; ++column) {
                const std::size_t index = static_cast<std::size_t>(row) * Width + column;
                if (!Painted[index]) {
                    Painted[index] = true;
                    ++Painted_Count;
                }
            }
        }
    }

    bool Fully_Painted() const {
        return Mapped && Width > 0 && Painted_Count == static_cast<long>(Width) * Height;
    }
};

struct Free_Deleter {
    void operator()(void *p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, Free_Deleter>;

class Display {
public:
    Display() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            Fail("cannot connect to the X server named by DISPLAY");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || damage->present == 0) {
            Fail("the X server has no DAMAGE extension");
        }
        damage_event_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        if (!version) {
            Fail("the DAMAGE extension does not answer");
        }
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        protocols_ = Atom("WM_PROTOCOLS");
        delete_window_ = Atom("WM_DELETE_WINDOW");
        Sync();
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    // Starts Path and follows it to its first fully painted window.
    Sample Measure(const std::string &path) {
        Sync();
        Drain();
        std::map<xcb_window_t, Window> windows;
        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child < 0) {
            Fail("fork failed");
        }
        if (child == 0) {
            execl(path.c_str(), path.c_str(), static_cast<char *>(nullptr));
            std::perror(path.c_str());
            _exit(127);
        }
        try {
            const xcb_window_t window = Follow(windows, start, child);
            const double elapsed = Milliseconds(Clock::now() - start).count();
            const double cpu = Cpu_Milliseconds(child);
            std::this_thread::sleep_for(Settle_Time);
            const long peak = Peak_Kib(child);
            Close(window);
            End(child, path);
            Forget();
            return {elapsed, cpu, peak};
        } catch (...) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            Forget();
            throw;
        }
    }

private:
    xcb_atom_t Atom(const char *name) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        if (!reply) {
            Fail(std::string("cannot intern ") + name);
        }
        return reply->atom;
    }

    // A round trip: every request sent so far has taken effect.
    void Sync() {
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

    void Drain() {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection_)) {
            std::free(event);
        }
    }

    xcb_window_t Follow(std::map<xcb_window_t, Window> &windows, Clock::time_point start,
                        pid_t child) {
        for (;;) {
            xcb_generic_event_t *raw = xcb_poll_for_event(connection_);
            if (raw == nullptr) {
                if (xcb_connection_has_error(connection_) != 0) {
                    Fail("lost the X server");
                }
                if (Clock::now() - start > Launch_Timeout) {
                    Fail("no fully painted window in time");
                }
                int status = 0;
                if (waitpid(child, &status, WNOHANG) == child) {
                    Fail("the program ended before its window was painted");
                }
                pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
                poll(&fd, 1, 100);
                continue;
            }
            const Reply<xcb_generic_event_t> event(raw);
            const int type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(raw);
                if (created->parent == root_ && created->override_redirect == 0) {
                    // Watched before it can be mapped, so no paint is missed.
                    xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    xcb_flush(connection_);
                    windows[created->window].Resize(created->width, created->height);
                }
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                const auto *configured = reinterpret_cast<xcb_configure_notify_event_t *>(raw);
                auto found = windows.find(configured->window);
                if (found != windows.end() && (found->second.Width != configured->width ||
                                               found->second.Height != configured->height)) {
                    found->second.Resize(configured->width, configured->height);
                }
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *mapped = reinterpret_cast<xcb_map_notify_event_t *>(raw);
                auto found = windows.find(mapped->window);
                if (found != windows.end()) {
                    found->second.Mapped = true;
                }
            } else if (type == damage_event_) {
                const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(raw);
                auto found = windows.find(damage->drawable);
                if (found != windows.end() && found->second.Mapped) {
                    found->second.Paint(damage->area.x, damage->area.y, damage->area.width,
                                        damage->area.height);
                    if (found->second.Fully_Painted()) {
                        return damage->drawable;
                    }
                }
            }
        }
    }

    // What a user's click on the close box sends.
    void Close(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols_;
        message.data.data32[0] = delete_window_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection_);
    }

    void End(pid_t child, const std::string &path) {
        const Clock::time_point asked = Clock::now();
        int status = 0;
        while (waitpid(child, &status, WNOHANG) != child) {
            if (Clock::now() - asked > Exit_Timeout) {
                Fail(path + " did not end when its window was closed");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Fail(path + " did not end with exit code 0");
        }
    }

    // The time that all threads of the program have run on a processor, which
    // unlike the elapsed time does not grow while others use the machine.
    static double Cpu_Milliseconds(pid_t child) {
        const std::filesystem::path tasks = "/proc/" + std::to_string(child) + "/task";
        double total = 0;
        std::error_code error;
        for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
            std::ifstream schedstat(task.path() / "schedstat");
            double nanoseconds = 0;
            if (schedstat >> nanoseconds) {
                total += nanoseconds / 1e6;
            }
        }
        return total;
    }

    static long Peak_Kib(pid_t child) {
        std::ifstream status("/proc/" + std::to_string(child) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmHWM:", 0) == 0) {
                return std::stol(line.substr(6));
            }
        }
        Fail("no VmHWM for the program");
    }

    // The monitors went with their windows; no event of a round outlives it.
    void Forget() {
        Sync();
        Drain();
    }

    xcb_connection_t *connection_ = nullptr;
    xcb_window_t root_ = 0;
    int damage_event_ = 0;
    xcb_atom_t protocols_ = 0;
    xcb_atom_t delete_window_ = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Run(int argc, char **argv) {
    int rounds = 15;
    int warm_up = 2;
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--rounds" || argument == "--warm-up") && i + 1 < argc) {
            (argument == "--rounds" ? rounds : warm_up) = std::atoi(argv[++i]);
        } else if (const auto equals = argument.find('='); equals != std::string::npos) {
            programs.push_back({argument.substr(0, equals), argument.substr(equals + 1)});
        } else {
            std::fprintf(stderr,
                         "usage: %s [--rounds N] [--warm-up N] NAME=PROGRAM NAME=PROGRAM ...\n",
                         argv[0]);
            return 2;
        }
    }
    if (programs.empty() || rounds < 1 || warm_up < 0) {
        std::fprintf(stderr, "nothing to measure\n");
        return 2;
    }

    Display display;
    // Per program: elapsed milliseconds, processor milliseconds, peak MiB.
    std::vector<std::vector<double>> times(programs.size()), cpus(programs.size()),
        peaks(programs.size());
    std::printf("%-6s", "");
    for (const Program &program : programs) {
        std::printf("   %-26s", program.Name.c_str());
    }
    std::printf("\n%-6s", "round");
    for (std::size_t index = 0; index < programs.size(); ++index) {
        std::printf("   %8s %8s %8s", "ms", "cpu ms", "MiB");
    }
    std::printf("\n");
    for (int round = 0; round < warm_up + rounds; ++round) {
        std::vector<Sample> samples(programs.size());
        for (std::size_t k = 0; k < programs.size(); ++k) {
            // Every other round runs the programs in the reverse order.
            const std::size_t index = round % 2 == 0 ? k : programs.size() - 1 - k;
            samples[index] = display.Measure(programs[index].Path);
        }
        const bool counted = round >= warm_up;
        const std::string label =
            counted ? std::to_string(round - warm_up + 1) : "w" + std::to_string(round + 1);
        std::printf("%-6s", label.c_str());
        for (std::size_t index = 0; index < programs.size(); ++index) {
            const Sample &sample = samples[index];
            std::printf("   %8.1f %8.1f %8.1f", sample.Milliseconds, sample.Cpu_Milliseconds,
                        sample.Peak_Kib / 1024.0);
            if (counted) {
                times[index].push_back(sample.Milliseconds);
                cpus[index].push_back(sample.Cpu_Milliseconds);
                peaks[index].push_back(sample.Peak_Kib / 1024.0);
            }
        }
        std::printf("\n");
        std::fflush(stdout);
    }

    std::printf("\nmedians of %d rounds after %d warm-up rounds, ratios against %s:\n", rounds,
                warm_up, programs.back().Name.c_str());
    const double base_time = Median(times.back());
    const double base_cpu = Median(cpus.back());
    const double base_peak = Median(peaks.back());
    for (std::size_t index = 0; index < programs.size(); ++index) {
        const double time = Median(times[index]);
        const double cpu = Median(cpus[index]);
        const double peak = Median(peaks[index]);
        std::printf("%-12s exec to first full paint %6.1f ms (x %.2f), processor %6.1f ms "
                    "(x %.2f), peak memory %5.1f MiB (x %.2f)\n",
                    programs[index].Name.c_str(), time, time / base_time, cpu, cpu / base_cpu, peak,
                    peak / base_peak);
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "startup_probe: %s\n", e.what());
        return 1;
    }
}
