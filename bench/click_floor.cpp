// The floors of the click figures: the same-widgets window whose Punch button plays the file
// named on the command line, so that the way from the pointer to the button (X server, Qt's
// event loop) is in the floor as it is in the program. By default through a raw PulseAudio
// client that connects for each sound; with --native SERVER through a stream made ready before
// the click (NativePlayback.h), the fastest the server allows.
//
// usage: click_floor WAV_FILE [--native pulse|pipewire] [Qt options such as -qwindowgeometry +X+Y]
#include "NativePlayback.h"
#include "RawPlayback.h"
#include "SameWidgets.h"

#include <cstdio>
#include <thread>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const auto wav =
        arguments.size() > 1 ? bench::readWav(arguments[1].toStdString()) : std::nullopt;
    if (!wav) {
        std::fprintf(stderr, "usage: click_floor WAV_FILE [--native pulse|pipewire]\n");
        return 2;
    }
    std::unique_ptr<bench::NativePlayback> native;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--native"));
        at > 0 && at + 1 < arguments.size())
        native = bench::makeNativePlayback(arguments[at + 1].toStdString(), *wav, "click_floor");
    QMainWindow window;
    const auto buttons = bench::buildSameWidgets(window);
    std::jthread player;  // plays off the window's thread, as the program's player does
    QObject::connect(buttons[4], &QPushButton::clicked, [&] {
        if (native) {
            native->play();  // returns at once: the stream's own thread writes
            return;
        }
        player = std::jthread([&wav] {
            if (const auto problem = bench::playWithPulseAudio(*wav, "click_floor"))
                std::fprintf(stderr, "click_floor: %s\n", problem->c_str());
        });
    });
    window.show();
    return QApplication::exec();
}
