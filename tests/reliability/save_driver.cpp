// Saves GBX.stg in the current directory over and over, each time with the next contribution
// count, and reports each finished save on standard output as that count: the program's own
// save, for a test that kills this process at random moments.
#include "SaveDriver.h"
#include "core/Conversions.h"
#include "fakes/FakeDesktop.h"
#include "settings/GBXMast.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

void report(const std::string& line)
{
    // Unbuffered: a line the test reads is a save that was complete before the kill.
    const std::string text = line + '\n';
    if (write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(3);
}

}  // namespace

int main()
{
    FakeDesktop desktop;  // records a failed save's message instead of showing it
    GBXMast::ReadSettingsFile();
    report("ready " + std::to_string(GBXMast::AppState.ContribFlag));
    for (;;) {
        auto& state = GBXMast::AppState;
        state.ContribFlag = static_cast<qint16>(state.ContribFlag % LastCount + 1);
        state.WorrySounds = state.ContribFlag % 2 ? core::True : core::False;
        GBXMast::WriteSettingsFile();
        if (!desktop.messages.isEmpty()) {
            report("failed " + desktop.messages.join(u' ').toStdString());
            return 2;
        }
        report(std::to_string(state.ContribFlag));
    }
}
