// The second floor for the start-up and memory figures: what any window with the program's menu
// bar and ten picture buttons costs, with no sound and no settings.
#include "SameWidgets.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    bench::buildSameWidgets(window);
    window.show();
    return QApplication::exec();
}
