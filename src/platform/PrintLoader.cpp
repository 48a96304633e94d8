#include "Modules.h"
#include "Print.h"
#include "config.h"

#include <QLibrary>

namespace platform {

PrintOutcome printWindowThroughModule(QWidget& window, const QString& module)
{
    // Loaded once: a later QLibrary of the same file finds it loaded.
    QLibrary library(module.isEmpty() ? modulePath(QStringLiteral(GBX_PRINT_MODULE)) : module);
    // The symbol's type is the module's promise; QLibrary only knows it as a function.
    const auto print = reinterpret_cast<GbxPrintWindow>(  // NOLINT(*-reinterpret-cast)
        library.resolve(GbxPrintWindowSymbol));
    if (!print) {
        qWarning("%s: cannot print, since the print module could not be loaded: %s",
                 config::Title.data(), qPrintable(library.errorString()));
        return PrintOutcome::Failed;
    }
    return print(&window);
}

}  // namespace platform
