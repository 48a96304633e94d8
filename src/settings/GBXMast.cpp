#include "GBXMast.h"

#include "core/Conversions.h"
#include "core/SettingsFile.h"
#include "core/TextFile.h"
#include "forms/DesignedForm.h"
#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace GBXMast {
namespace {

struct Edges {
    float Top = 0;
    float Left = 0;
};

QPointer<QWidget> MainWindow;

// Where the main window stood when it was closed, for a save made afterwards
// from a window that outlived it.
Edges LastMainEdges;

class CloseWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched == MainWindow)
            LastMainEdges = {forms::windowTop(*MainWindow), forms::windowLeft(*MainWindow)};
        return false;
    }
};

Edges MainWindowEdges()
{
    if (!MainWindow)
        return LastMainEdges;
    return {forms::windowTop(*MainWindow), forms::windowLeft(*MainWindow)};
}

}  // namespace

void AttachMainWindow(QWidget& window)
{
    MainWindow = &window;
    window.installEventFilter(new CloseWatcher(&window));
}

void ReadSettingsFile()
{
    const auto lines =
        core::ReadTextLines(SettingsFileName, core::SettingsLines, core::SettingsLineBytes);
    const auto record = lines ? core::ParseSettingsLines(*lines) : std::nullopt;
    if (!record)
        return;
    if (MainWindow) {
        forms::setWindowTop(*MainWindow, record->Top);
        forms::setWindowLeft(*MainWindow, record->Left);
    }
    AppState.ContribFlag = record->ContribFlag;
    AppState.WorrySounds = record->WorrySounds;
}

void WriteSettingsFile()
{
    const Edges edges = MainWindowEdges();
    AppState.SavedTop = core::RoundToInt32(edges.Top);
    AppState.SavedLeft = core::RoundToInt32(edges.Left);
    const auto result = core::ReplaceTextLines(
        SettingsFileName, core::FormatSettingsLines(AppState.SavedTop, AppState.SavedLeft,
                                                    AppState.ContribFlag, AppState.WorrySounds));
    if (!result.ok) {
        platform::TheDesktop().MessageBox(
            QCoreApplication::translate("GBXMast", "The settings could not be saved to %1.\n\n%2")
                .arg(QDir::current().absoluteFilePath(SettingsFileName), result.error));
    }
}

}  // namespace GBXMast
