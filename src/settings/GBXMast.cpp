/*
 * Carries the main window's position and two settings between the running program and the settings
 * file. attachMainWindow has to come before ReadSettingsFile, or the position read is dropped.
 * Saving takes the position from the window while it exists, and afterwards from what the close
 * watcher noted.
 */
#include "GBXMast.h"

#include "core/Conversions.h"
#include "core/SettingsFile.h"
#include "core/SettingsLocation.h"
#include "core/TextFile.h"
#include "core/Translations.h"
#include "forms/DesignedForm.h"
#include "platform/Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace GBXMast {
namespace {

struct Edges {
    float top = 0;
    float left = 0;
};

// Becomes null by itself when the window is destroyed, which sends mainWindowEdges to
// lastMainEdges.
QPointer<QWidget> mainWindow;

// Where the main window stood when it was closed, for a save made afterwards
// from a window that outlived it.
Edges lastMainEdges;

class CloseWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter sees the event before the window does, so the position is read while the window
        // still exists.
        if (event->type() == QEvent::Close && watched == mainWindow)
            lastMainEdges = {forms::windowTop(*mainWindow), forms::windowLeft(*mainWindow)};
        // True would swallow the event, and the window would never get its Close.
        return false;
    }
};

Edges mainWindowEdges()
{
    if (!mainWindow)
        return lastMainEdges;
    return {forms::windowTop(*mainWindow), forms::windowLeft(*mainWindow)};
}

}  // namespace

void attachMainWindow(QWidget& window)
{
    mainWindow = &window;
    // The window owns its watcher as parent and deletes it.
    window.installEventFilter(new CloseWatcher(&window));
}

void ReadSettingsFile()
{
    const auto lines =
        core::readTextLines(SettingsReadPath, core::SettingsLines, core::SettingsLineBytes);
    const auto record = lines ? core::parseSettingsLines(*lines) : std::nullopt;
    // An unreadable or unparsable file leaves the window and AppState as they were.
    if (!record)
        return;
    if (mainWindow) {
        forms::setWindowTop(*mainWindow, record->top);
        forms::setWindowLeft(*mainWindow, record->left);
    }
    AppState.ContribFlag = record->ContribFlag;
    AppState.WorrySounds = record->WorrySounds;
}

void WriteSettingsFile()
{
    const Edges edges = mainWindowEdges();
    AppState.SavedTop = core::roundToInt32(edges.top);
    AppState.SavedLeft = core::roundToInt32(edges.left);
    // A failure here skips the write and reaches the same message below.
    auto result = core::makePrivateFolder(QFileInfo(SettingsWritePath).path());
    if (result.ok) {
        result = core::replaceTextLines(
            SettingsWritePath,
            core::formatSettingsLines(AppState.SavedTop, AppState.SavedLeft, AppState.ContribFlag,
                                      AppState.WorrySounds));
    }
    if (!result.ok) {
        platform::theDesktop().messageBox(
            //: %1 is the settings file's absolute path; %2 is the system's reason, in its words
            QCoreApplication::translate("GBXMast", "The settings could not be saved to %1.\n\n%2")
                .arg(core::leftToRight(QDir::current().absoluteFilePath(SettingsWritePath)),
                     result.error));
    }
}

}  // namespace GBXMast
