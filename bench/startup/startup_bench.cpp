// Starts programs on the X display in DISPLAY and measures them from outside, with no help
// from the programs themselves:
//   first paint  the first drawing into a window of the process (X Damage extension), from the
//                moment of fork;
//   ready        the end of its start-up work: the last moment it used CPU before a quiet
//                spell, after the first paint (for the program: the sounds are decoded);
//   peak memory  the largest resident set, from the kernel, once it is ready;
//   idle CPU     CPU time over a spell of doing nothing, as a share of one core.
// Runs alternate between the floor and the program so both meet the same machine; each figure
// is the median of the runs, with its ratio to the floor's. Prints bench/run's lines:
// figure<TAB>value<TAB>unit.
//
// A third start-up, the floor with the program's own libraries preloaded, shows how much of the
// difference is loading them.
//
// usage: startup_bench FLOOR PROGRAM SOUND_DIR RUNS IDLE_SECONDS PROGRAM_LIBRARIES
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include "../Stats.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using bench::Median;
using bench::Milliseconds;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto StartTimeout = 20s;
constexpr auto QuietSpell = 300ms;  // no CPU worth counting for this long: ready
constexpr auto CpuSample = 10ms;
constexpr double BusyCpuSeconds = 0.0005;  // within one sample: 5 % of a core

// The player's format: every sound is decoded to 44.1 kHz, one channel, 16 bits.
constexpr double DecodedBytesPerSecond = 44100 * 2;

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "startup_bench: %s\n", why.c_str());
    std::exit(1);
}

// CPU time of every thread the process has had, in seconds.
double CpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t end = text.rfind(')');  // the command name may hold blanks
    if (end == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    double ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14 || number == 15)  // utime, stime
            ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CPU time of the threads alive now, in seconds, to the nanosecond.
double ThreadCpuSeconds(pid_t pid)
{
    double seconds = 0;
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds)
            seconds += nanoseconds / 1e9;
    }
    return seconds;
}

class Display {
public:
    Display()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            Fail("cannot connect to the display in DISPLAY");
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            Fail("the X server has no Damage extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        pidAtom_ = Atom("_NET_WM_PID");
        xcb_flush(connection_);
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The first time anything is drawn into a window of the process.
    std::optional<Clock::time_point> WaitForFirstPaint(pid_t pid, Clock::time_point deadline)
    {
        const int fd = xcb_get_file_descriptor(connection_);
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const auto painted = Handle(*event, pid);
                free(event);
                if (painted)
                    return Clock::now();
            }
            pollfd wanted{fd, POLLIN, 0};
            poll(&wanted, 1, 5);
        }
        return std::nullopt;
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
        return atom;
    }

    // Every new top-level window is watched; only drawing into one of the process counts,
    // not a window manager's frame.
    bool Handle(const xcb_generic_event_t& event, pid_t pid)
    {
        const auto type = event.response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            const xcb_damage_damage_t damage = xcb_generate_id(connection_);
            xcb_damage_create(connection_, damage, created.window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection_);
            return false;
        }
        if (type == damageEvent_) {
            const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            return OwnerOf(damaged.drawable) == pid;
        }
        return false;
    }

    std::optional<pid_t> OwnerOf(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::optional<pid_t> owner;
        if (reply && xcb_get_property_value_length(reply) == 4)
            owner = *static_cast<const pid_t*>(xcb_get_property_value(reply));
        free(reply);
        return owner;
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    uint8_t damageEvent_ = 0;
};

// preload: libraries to load first, separated by blanks, or empty.
pid_t Start(const std::string& program, const fs::path& workingDirectory,
            const std::string& preload = {})
{
    const pid_t pid = fork();
    if (pid < 0)
        Fail("cannot fork");
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (chdir(workingDirectory.c_str()) != 0)
            _exit(126);
        if (!preload.empty())
            setenv("LD_PRELOAD", preload.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// The last moment the process was busy, once it has been quiet for QuietSpell.
Clock::time_point WaitUntilQuiet(pid_t pid, Clock::time_point since)
{
    Clock::time_point busy = since;
    double used = ThreadCpuSeconds(pid);
    while (Clock::now() - busy < QuietSpell) {
        std::this_thread::sleep_for(CpuSample);
        const double now = ThreadCpuSeconds(pid);
        if (now - used > BusyCpuSeconds)
            busy = Clock::now();
        used = now;
    }
    return busy;
}

// Ends the process and returns its peak resident memory in MiB. SIGKILL, since a program may
// hold other signals for a while.
double EndAndPeakMemory(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

struct StartUp {
    double firstPaint = 0;  // ms
    double ready = 0;       // ms
    double memory = 0;      // MiB
};

StartUp MeasureStartUp(Display& display, const std::string& program, const fs::path& directory,
                       const std::string& preload)
{
    const auto started = Clock::now();
    const pid_t pid = Start(program, directory, preload);
    const auto painted = display.WaitForFirstPaint(pid, started + StartTimeout);
    if (!painted) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        Fail(program + " drew nothing within " + std::to_string(StartTimeout.count()) + " s");
    }
    const auto ready = WaitUntilQuiet(pid, *painted);
    return {Milliseconds(*painted - started), Milliseconds(ready - started), EndAndPeakMemory(pid)};
}

// Share of one core the process uses while nobody touches it, in per cent.
std::vector<double> MeasureIdle(Display& display, const std::vector<std::string>& programs,
                                const std::vector<fs::path>& directories,
                                std::chrono::seconds spell)
{
    std::vector<pid_t> pids;
    for (size_t index = 0; index < programs.size(); ++index) {
        const auto started = Clock::now();
        pids.push_back(Start(programs[index], directories[index]));
        const auto painted = display.WaitForFirstPaint(pids.back(), started + StartTimeout);
        if (!painted)
            Fail(programs[index] + " drew nothing");
        WaitUntilQuiet(pids.back(), *painted);
    }
    std::vector<double> before;
    for (const pid_t pid : pids)
        before.push_back(CpuSeconds(pid));
    std::this_thread::sleep_for(spell);
    std::vector<double> shares;
    for (size_t index = 0; index < pids.size(); ++index) {
        shares.push_back((CpuSeconds(pids[index]) - before[index]) /
                         static_cast<double>(spell.count()) * 100);
        EndAndPeakMemory(pids[index]);
    }
    return shares;
}

// What the program's sounds take once decoded, in MiB.
double DecodedSounds(const fs::path& directory)
{
    double bytes = 0;
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("gbx") || !name.ends_with(".010"))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // RIFF chunks after the 12-byte header: "fmt " gives the format, "data" the samples.
        uint32_t rate = 0;
        uint16_t channels = 0, bits = 0;
        for (size_t at = 12; at + 8 <= data.size();) {
            uint32_t size = 0;
            std::memcpy(&size, data.data() + at + 4, 4);
            const std::string id = data.substr(at, 4);
            if (id == "fmt " && at + 24 <= data.size()) {
                std::memcpy(&channels, data.data() + at + 10, 2);
                std::memcpy(&rate, data.data() + at + 12, 4);
                std::memcpy(&bits, data.data() + at + 22, 2);
            } else if (id == "data" && rate && channels && bits) {
                const double seconds = size / (static_cast<double>(rate) * channels * bits / 8);
                bytes += seconds * DecodedBytesPerSecond;
            }
            at += 8 + size + (size & 1);
        }
    }
    return bytes / (1024 * 1024);
}

void WriteSettings(const fs::path& directory, bool worrySounds)
{
    fs::create_directories(directory);
    std::ofstream(directory / "GBX.stg", std::ios::binary) << "1500\r\n3000\r\n0\r\n"
                                                           << (worrySounds ? "1" : "0") << "\r\n";
}

// One line for bench/run: figure, value, unit.
void Figure(const std::string& figure, double value, const char* unit)
{
    std::printf("%s\t%.*f\t%s\n", figure.c_str(), value < 10 ? 2 : 1, value, unit);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 7)
        Fail("usage: startup_bench FLOOR PROGRAM SOUND_DIR RUNS IDLE_SECONDS PROGRAM_LIBRARIES");
    const std::string floor = argv[1];
    const std::string program = argv[2];
    const fs::path sounds = argv[3];
    const int runs = std::max(1, std::atoi(argv[4]));
    const auto idleSpell = std::chrono::seconds(std::max(1, std::atoi(argv[5])));
    const std::string libraries = argv[6];

    const fs::path work = fs::temp_directory_path() / ("gbx-bench-" + std::to_string(getpid()));
    WriteSettings(work / "quiet", false);
    WriteSettings(work / "worry", true);
    Display display;

    std::map<std::string, std::vector<double>> figures;
    struct Variant {
        std::string name;
        std::string path;
        std::string preload;
    };
    const std::vector<Variant> variants{
        {"floor", floor, {}}, {"program", program, {}}, {"floor+libraries", floor, libraries}};
    for (int run = 0; run < runs; ++run) {
        for (const Variant& variant : variants) {
            const StartUp startUp =
                MeasureStartUp(display, variant.path, work / "quiet", variant.preload);
            figures[variant.name + " paint"].push_back(startUp.firstPaint);
            figures[variant.name + " ready"].push_back(startUp.ready);
            figures[variant.name + " memory"].push_back(startUp.memory);
        }
    }
    const std::vector<double> idle =
        MeasureIdle(display, {floor, program, program},
                    {work / "quiet", work / "quiet", work / "worry"}, idleSpell);
    fs::remove_all(work);

    const double decoded = DecodedSounds(sounds);
    const auto median = [&](const char* key) { return Median(figures[key]); };
    const auto compare = [&](const std::string& what, const char* key, const char* unit,
                             const char* target) {
        const double floorValue = median(("floor " + std::string(key)).c_str());
        const double programValue = median(("program " + std::string(key)).c_str());
        Figure(what + ", bare Qt window", floorValue, unit);
        Figure(what + ", grudgebox", programValue, unit);
        Figure(what + ", ratio", programValue / floorValue, target);
        Figure(what + ", bare Qt window with grudgebox's libraries",
               median(("floor+libraries " + std::string(key)).c_str()), unit);
    };
    compare("start-up to first paint", "paint", "ms", "x (target <= 1.15)");
    compare("start-up to ready", "ready", "ms", "x");
    compare("peak resident memory", "memory", "MiB", "x");
    Figure("decoded sounds", decoded, "MiB");
    Figure("peak resident memory less decoded sounds, ratio",
           (median("program memory") - decoded) / median("floor memory"), "x (target <= 1.3)");
    const std::string spell = " over " + std::to_string(idleSpell.count()) + " s";
    Figure("idle CPU" + spell + ", bare Qt window", idle[0], "% of a core");
    Figure("idle CPU" + spell + ", worry sounds off", idle[1], "% of a core (target ~0)");
    Figure("idle CPU" + spell + ", worry sounds on", idle[2], "% of a core (target ~0)");
    return 0;
}
