#include "GBXMast.h"

#include "SettingsFile.h"
#include "platform/Conversions.h"
#include "platform/Desktop.h"
#include "platform/Forms.h"
#include "platform/TextFile.h"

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
            LastMainEdges = {platform::WindowTop(*MainWindow), platform::WindowLeft(*MainWindow)};
        return false;
    }
};

Edges MainWindowEdges()
{
    if (!MainWindow)
        return LastMainEdges;
    return {platform::WindowTop(*MainWindow), platform::WindowLeft(*MainWindow)};
}

}  // namespace

void AttachMainWindow(QWidget& window)
{
    MainWindow = &window;
    window.installEventFilter(new CloseWatcher(&window));
}

void ReadSettingsFile()
{
    const auto lines = platform::ReadTextLines(SettingsFileName, SettingsLines, SettingsLineBytes);
    const auto record = lines ? ParseSettingsLines(*lines) : std::nullopt;
    if (!record)
        return;
    if (MainWindow) {
        platform::SetWindowTop(*MainWindow, record->Top);
        platform::SetWindowLeft(*MainWindow, record->Left);
    }
    AppState.ContribFlag = record->ContribFlag;
    AppState.WorrySounds = record->WorrySounds;
}

void WriteSettingsFile()
{
    const Edges edges = MainWindowEdges();
    AppState.SavedTop = platform::RoundToInt32(edges.Top);
    AppState.SavedLeft = platform::RoundToInt32(edges.Left);
    const auto result = platform::ReplaceTextLines(
        SettingsFileName, FormatSettingsLines(AppState.SavedTop, AppState.SavedLeft,
                                              AppState.ContribFlag, AppState.WorrySounds));
    if (!result.ok) {
        platform::TheDesktop().MessageBox(
            QCoreApplication::translate("GBXMast", "The settings could not be saved to %1.\n\n%2")
                .arg(QDir::current().absoluteFilePath(SettingsFileName), result.error));
    }
}

}  // namespace GBXMast
