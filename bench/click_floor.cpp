// The floor of the click figures: the same-widgets window whose Punch button plays the file named
// on the command line through a raw PulseAudio client, so that the way from the pointer to the
// button (X server, Qt's event loop) is in the floor as it is in the program.
//
// usage: click_floor WAV_FILE [Qt options such as -qwindowgeometry +X+Y]
#include "RawPlayback.h"
#include "SameWidgets.h"

#include <cstdio>
#include <thread>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const auto wav = argc > 1 ? bench::readWav(argv[1]) : std::nullopt;
    if (!wav) {
        std::fprintf(stderr, "usage: click_floor WAV_FILE\n");
        return 2;
    }
    QMainWindow window;
    const auto buttons = bench::buildSameWidgets(window);
    std::jthread player;  // plays off the window's thread, as the program's player does
    QObject::connect(buttons[4], &QPushButton::clicked, [&] {
        player = std::jthread([&wav] {
            if (const auto problem = bench::playWithPulseAudio(*wav, "click_floor"))
                std::fprintf(stderr, "click_floor: %s\n", problem->c_str());
        });
    });
    window.show();
    return QApplication::exec();
}
