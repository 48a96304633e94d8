// What the bench tools share: starting a program on the private display and watching it from
// outside, with no help from the program itself. Windows are seen through the X Damage extension,
// the user's pointer and keys are faked through XTest, CPU time and memory come from the kernel.
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& why);

// Starts the program in that directory with its output thrown away. extraEnvironment holds
// NAME=VALUE lines that replace the inherited ones.
pid_t startProgram(const std::string& program, const std::filesystem::path& directory,
                   const std::vector<std::string>& arguments = {},
                   const std::vector<std::string>& extraEnvironment = {});

// Process ids written "1,2,3"; fails on anything else.
std::vector<pid_t> parsePids(const std::string& list);

// CPU time of every thread the process has had, in seconds (clock ticks).
double cpuSeconds(pid_t pid);

// CPU time of the threads alive now, in seconds, to the nanosecond.
double threadCpuSeconds(pid_t pid);

// The last moment the process was busy, once it has stayed quiet for 300 ms after `since`.
Clock::time_point waitUntilQuiet(pid_t pid, Clock::time_point since);

// Ends the process with SIGKILL (a program may hold other signals for a while) and returns its
// peak resident memory in MiB.
double endAndPeakMemory(pid_t pid);

struct Ending {
    Clock::time_point at;
    int status = 0;  // as waitpid gives it
};

// When and how the process ended, or nothing if it still runs at the deadline.
std::optional<Ending> waitForEnd(pid_t pid, Clock::time_point deadline);

struct Paint {
    Clock::time_point at;
    xcb_window_t window = 0;
};

// A window of the process on the screen: when it became viewable (mapped, inside a mapped
// frame), as a user or xdotool sees it, and when the process first drew into it.
struct Shown {
    Clock::time_point viewable;
    Paint paint;
};

struct Rect {
    int x = 0;  // on the screen, of the window's client area
    int y = 0;
    int width = 0;
    int height = 0;
};

class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The first drawing into a window of the process; a window manager's frame does not count.
    std::optional<Paint> waitForFirstPaint(pid_t pid, Clock::time_point deadline);

    // The first window of the process to become viewable, and its first paint: both seen
    // through X events, each at the moment its event arrives.
    std::optional<Shown> waitForShown(pid_t pid, Clock::time_point deadline);

    // The moment the window was unmapped or destroyed after this call.
    std::optional<Clock::time_point> waitForWindowGone(xcb_window_t window,
                                                       Clock::time_point deadline);

    Rect geometryOf(xcb_window_t window);

    // Gives the window the keyboard focus, as a click on it would, and moves the pointer there;
    // returns once the X server has handled it.
    void approach(xcb_window_t window, int x, int y);

    // Moves the pointer there, presses and releases the first button. Returns once the X server
    // has handled it, with the moment the request left.
    Clock::time_point click(int x, int y);

    // Gives the window the keyboard focus and presses Alt with the key of that letter; returns
    // like click().
    Clock::time_point pressAlt(xcb_window_t window, char letter);

private:
    void focus(xcb_window_t window);
    template <class Done>
    std::optional<Clock::time_point> waitFor(Clock::time_point deadline, Done done);
    void watch(const xcb_generic_event_t& event);
    std::optional<pid_t> ownerOf(xcb_window_t window);
    bool isViewable(xcb_window_t window);
    xcb_keycode_t keyCode(xcb_keysym_t symbol);
    void fakeInput(uint8_t type, uint8_t detail, int x = 0, int y = 0);
    Clock::time_point sendQueued();

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    uint8_t m_damageEvent = 0;
};

}  // namespace bench
