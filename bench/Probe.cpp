/*
 * Starts a program, follows its CPU time, memory and end through the kernel, and watches and
 * drives its windows over an X connection. The process functions stand alone, while Display's
 * methods share one connection and its event queue. Its waits all run through waitFor, which sets
 * up monitoring on each new window before the caller's test sees the event. Input is queued by
 * fakeInput and focus, and leaves with sendQueued, which also gives the time used as the start of
 * a measurement. Most failures end the process through fail, and a passed deadline gives an empty
 * optional.
 */
#include "Probe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <utility>

namespace bench {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto QuietSpell = 300ms;  // no CPU worth counting for this long: ready
constexpr auto CpuSample = 10ms;
// Compared with the CPU time gained between two samples: 0.0005 s in 10 ms is 5 %. A change to
// CpuSample changes the share this stands for.
constexpr double BusyCpuSeconds = 0.0005;  // within one sample: 5 % of a core

constexpr xcb_keysym_t AltSymbol = 0xffe9;  // Alt_L

}  // namespace

void fail(const std::string& why)
{
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    std::exit(1);
}

pid_t startProgram(const std::string& program, const fs::path& directory,
                   const std::vector<std::string>& arguments,
                   const std::vector<std::string>& extraEnvironment)
{
    // The pointers borrow from the caller's strings, which stay alive in the child's copy of
    // memory until the exec. The list is built before the fork, so the child has no need to
    // allocate for it.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        fail("cannot fork");
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        // The directory is changed before the exec, so a relative program path is looked up from
        // there; execv does not search PATH. The parent learns of a failure only from the exit
        // status, 126 here or 127 after the exec. _exit keeps the child from running the parent's
        // exit handlers.
        if (chdir(directory.c_str()) != 0)
            _exit(126);
        for (const std::string& assignment : extraEnvironment)
            putenv(const_cast<char*>(assignment.c_str()));  // the child execs at once
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

std::vector<pid_t> parsePids(const std::string& list)
{
    std::vector<pid_t> pids;
    // `<=` gives an empty list, or one that ends in a comma, a last empty piece. atoi turns that
    // into 0, and the check below rejects it. For "12,7" the pieces start at 0 and 3, and the next
    // start, 5, ends the loop.
    for (size_t at = 0; at <= list.size();) {
        const size_t comma = std::min(list.find(',', at), list.size());
        pids.push_back(std::atoi(list.substr(at, comma - at).c_str()));
        at = comma + 1;
    }
    if (std::ranges::count(pids, 0))
        fail("no process ids in '" + list + "'");
    return pids;
}

double cpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)),
                           std::istreambuf_iterator<char>());
    const size_t end = text.rfind(')');  // the command name may hold blanks
    if (end == std::string::npos)
        return 0;
    // Skips the bracket and the blank after it, so the first field read is number 3 of the line. A
    // process that is gone leaves the text empty and has already returned 0.
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    double ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14 || number == 15)  // utime, stime
            ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double threadCpuSeconds(pid_t pid)
{
    double seconds = 0;
    std::error_code error;
    // With the error code, a process that has gone gives an empty range instead of an exception,
    // and so a sum of 0. A thread that ends takes its time out of the sum, which can therefore
    // fall between two calls.
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds)
            seconds += nanoseconds / 1e9;
    }
    return seconds;
}

// Samples until QuietSpell has passed since the last busy sample, and returns that sample's time
// rather than the time of noticing. If the last busy sample is at 120 ms, it returns at about 420
// ms with the 120 ms mark. There is no deadline: a process that stays busy keeps it waiting.
Clock::time_point waitUntilQuiet(pid_t pid, Clock::time_point since)
{
    Clock::time_point busy = since;
    double used = threadCpuSeconds(pid);
    while (Clock::now() - busy < QuietSpell) {
        std::this_thread::sleep_for(CpuSample);
        const double now = threadCpuSeconds(pid);
        if (now - used > BusyCpuSeconds)
            busy = Clock::now();
        // Each sample is compared with the one before it, so a slow trickle below the threshold
        // never adds up to busy.
        used = now;
    }
    return busy;
}

double endAndPeakMemory(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child and reaps it, so the pid must not be waited for
    // again. Linux counts ru_maxrss in KiB: 51200 becomes 50 MiB.
    wait4(pid, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Polls with WNOHANG, which gives 0 while the child runs, so the time of the end is late by about
// the 1 ms sleep. Success reaps the child; a second call for the same pid would fail as having no
// such child.
std::optional<Ending> waitForEnd(pid_t pid, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended < 0)
            fail("process " + std::to_string(pid) + " is no child of this one");
        if (ended == pid)
            return Ending{Clock::now(), status};
        std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
}

Display::Display()
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection))
        fail("cannot connect to the display in DISPLAY");
    const std::pair<xcb_extension_t*, const char*> extensions[]{{&xcb_damage_id, "DAMAGE"},
                                                                {&xcb_test_id, "XTEST"}};
    for (const auto& [extension, name] : extensions) {
        const xcb_query_extension_reply_t* present =
            xcb_get_extension_data(m_connection, extension);
        if (!present || !present->present)
            fail(std::string("the X server lacks the extension ") + name);
    }
    // The server assigns extension event numbers at run time, so this one is kept in a member and
    // compared with `if` rather than as a case label.
    m_damageEvent =
        xcb_get_extension_data(m_connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    // The server expects a client to announce its DAMAGE version before other requests of that
    // extension. Only the exchange matters, so the reply is freed unread.
    free(xcb_damage_query_version_reply(m_connection, xcb_damage_query_version(m_connection, 1, 1),
                                        nullptr));
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    // Reports the creation of the root's children, which is what watch needs to find new top-level
    // windows.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
    const char pidName[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, sizeof pidName - 1, pidName), nullptr);
    m_pidAtom = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(atom);
    xcb_flush(m_connection);
}

Display::~Display()
{
    xcb_disconnect(m_connection);
}

// Every new top-level window gets a damage monitor as it is created, before anything can be
// drawn into it, and reports its own mapping and unmapping: a window manager reparents a
// client into its frame, after which the root window no longer hears of it.
void Display::watch(const xcb_generic_event_t& event)
{
    // The mask drops the top bit, which marks events sent by another client, and leaves the
    // event's type.
    if ((event.response_type & 0x7f) != XCB_CREATE_NOTIFY)
        return;
    const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
    // This level reports only when the damage goes from empty to non-empty. The damage is never
    // cleared here, so a window reports its first drawing and then stays silent.
    xcb_damage_create(m_connection, xcb_generate_id(m_connection), created.window,
                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, created.window, XCB_CW_EVENT_MASK, &events);
    // Without the flush the requests would sit in the client's buffer while the program goes on to
    // map and draw.
    xcb_flush(m_connection);
}

// Hands each event to `done` until it returns true, and gives the time just after that. The event
// is freed right after the call, so `done` must copy what it wants to keep.
template <class Done>
std::optional<Clock::time_point> Display::waitFor(Clock::time_point deadline, Done done)
{
    const int fd = xcb_get_file_descriptor(m_connection);
    while (Clock::now() < deadline) {
        // Empties the queue before sleeping. The round trips made inside `done` can pull events
        // off the socket into xcb's own queue, where poll would not see them.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            watch(*event);
            const bool finished = done(*event);
            free(event);
            if (finished)
                return Clock::now();
        }
        if (xcb_connection_has_error(m_connection))
            fail("lost the display");
        pollfd wanted{fd, POLLIN, 0};
        // The short timeout brings the loop back to the deadline even when no event comes.
        poll(&wanted, 1, 5);
    }
    return std::nullopt;
}

// Goes through waitForShown, so it also waits for a window to become viewable; a paint alone does
// not end the wait.
std::optional<Paint> Display::waitForFirstPaint(pid_t pid, Clock::time_point deadline)
{
    const auto shown = waitForShown(pid, deadline);
    return shown ? std::optional(shown->paint) : std::nullopt;
}

// A window becomes viewable when it and every window around it are mapped. With a window
// manager the client is mapped first and its frame after it, or the other way round; either
// report may be the last, so each one looks again at the process's mapped windows.
std::optional<Shown> Display::waitForShown(pid_t pid, Clock::time_point deadline)
{
    std::vector<xcb_window_t> mapped;
    std::optional<Clock::time_point> viewable;
    std::optional<Paint> paint;
    const auto lookAgain = [&] {
        if (!viewable && std::ranges::any_of(mapped, [&](auto w) { return isViewable(w); }))
            viewable = Clock::now();
    };
    const auto done = waitFor(deadline, [&](const xcb_generic_event_t& event) {
        const uint8_t type = event.response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY) {
            const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            // A mapping can be reported twice, once to the root and once to the window itself.
            // Only the window's own report has both fields equal, so the window is listed once.
            // Any mapping, even of a frame with another owner, still leads to another look below.
            if (map.event == map.window && ownerOf(map.window) == pid)
                mapped.push_back(map.window);
            lookAgain();
        } else if (type == m_damageEvent && !paint) {
            const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            if (ownerOf(damaged.drawable) == pid) {
                paint = Paint{Clock::now(), damaged.drawable};
                // Drawn into, so mapped, though its mapping may have come before we watched.
                mapped.push_back(damaged.drawable);
                lookAgain();
            }
        }
        // The two moments may come in either order, and each is kept from its first occurrence;
        // the event that completes the pair ends the wait.
        return viewable && paint;
    });
    if (!done)
        return std::nullopt;
    return Shown{*viewable, *paint};
}

// Asks the server afresh each time. A window that has been destroyed gives no reply and counts as
// not viewable, so stale entries in the caller's list do no harm.
bool Display::isViewable(xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    return viewable;
}

std::optional<Clock::time_point> Display::waitForWindowGone(xcb_window_t window,
                                                            Clock::time_point deadline)
{
    return waitFor(deadline, [&](const xcb_generic_event_t& event) {
        switch (event.response_type & 0x7f) {
            case XCB_UNMAP_NOTIFY:
                return reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window == window;
            case XCB_DESTROY_NOTIFY:
                return reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window == window;
            default:
                return false;
        }
    });
}

// Reads one 32-bit unit of the window's _NET_WM_PID. A missing window, property or atom gives an
// empty optional, which compares unequal to any pid, so callers need no separate check.
std::optional<pid_t> Display::ownerOf(xcb_window_t window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    std::optional<pid_t> owner;
    if (reply && xcb_get_property_value_length(reply) == 4)
        owner = *static_cast<const pid_t*>(xcb_get_property_value(reply));
    free(reply);
    return owner;
}

Rect Display::geometryOf(xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
    // The geometry's own x and y are relative to the parent, which may be a window manager's
    // frame. Translating the window's corner to the root gives the screen position: a client at
    // 4,24 in a borderless frame at 100,100 lies at 104,124.
    xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr);
    if (!geometry || !origin)
        fail("the window is gone");
    const Rect rect{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
    free(geometry);
    free(origin);
    return rect;
}

// Only queues the event; sendQueued has to follow. `detail` is the button or key code, and 0 for a
// motion, which makes x and y absolute on the root.
void Display::fakeInput(uint8_t type, uint8_t detail, int x, int y)
{
    xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME, m_root,
                        static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
}

// Sends what is queued and returns when the X server has handled it, with the moment it was sent.
Clock::time_point Display::sendQueued()
{
    const Clock::time_point sent = Clock::now();
    // The server handles one client's requests in order, so a reply to this small request means
    // that everything queued before it has been handled. Waiting for the reply also flushes the
    // queue, which is why the time is taken first.
    free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return sent;
}

// Queued like the faked input, so it takes effect before any events queued after it.
void Display::focus(xcb_window_t window)
{
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
}

void Display::approach(xcb_window_t window, int x, int y)
{
    focus(window);
    fakeInput(XCB_MOTION_NOTIFY, 0, x, y);
    sendQueued();
}

Clock::time_point Display::click(int x, int y)
{
    fakeInput(XCB_MOTION_NOTIFY, 0, x, y);
    fakeInput(XCB_BUTTON_PRESS, 1);
    fakeInput(XCB_BUTTON_RELEASE, 1);
    return sendQueued();
}

xcb_keycode_t Display::keyCode(xcb_keysym_t symbol)
{
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const uint8_t count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count), nullptr);
    if (!mapping)
        fail("cannot read the keyboard mapping");
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perCode = mapping->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    for (int index = 0; index < count * perCode && !found; ++index) {
        // The table holds perCode symbols for each key code in turn, so the division gives the
        // row. With a lowest code of 8 and 7 symbols per code, index 395 is row 56, code 64. The
        // first match ends the loop, and 0 can mean "none" because X key codes start at 8.
        if (symbols[index] == symbol)
            found = static_cast<xcb_keycode_t>(setup->min_keycode + index / perCode);
    }
    free(mapping);
    if (!found)
        fail("no key gives the symbol " + std::to_string(symbol));
    return found;
}

Clock::time_point Display::pressAlt(xcb_window_t window, char letter)
{
    // Both codes are looked up before anything is queued, so the round trips for the keyboard
    // mapping stay out of the time returned. A Latin letter's symbol has the same number as its
    // character, hence the plain cast.
    const xcb_keycode_t alt = keyCode(AltSymbol);
    const xcb_keycode_t key = keyCode(static_cast<xcb_keysym_t>(letter));
    focus(window);
    sendQueued();  // the focus change is through before the keys come
    fakeInput(XCB_KEY_PRESS, alt);
    fakeInput(XCB_KEY_PRESS, key);
    fakeInput(XCB_KEY_RELEASE, key);
    fakeInput(XCB_KEY_RELEASE, alt);
    return sendQueued();
}

}  // namespace bench
