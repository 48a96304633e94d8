/*
 * Fills in two environment variables the user left unset; the constructor's flag tells the
 * destructor whether to remove the second.
 */
#include "Accessibility.h"

#include <QByteArray>

namespace platform {
namespace {

constexpr const char* AlwaysOn = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";
constexpr const char* NoGtkBridge = "NO_AT_BRIDGE";

}  // namespace

AccessibilityStartup::AccessibilityStartup()
{
    // A variable set to empty text counts as set and is kept.
    if (!qEnvironmentVariableIsSet(AlwaysOn))
        qputenv(AlwaysOn, QByteArrayLiteral("1"));
    if (!qEnvironmentVariableIsSet(NoGtkBridge)) {
        qputenv(NoGtkBridge, QByteArrayLiteral("1"));
        m_gtkBridgeKeptOut = true;
    }
}

AccessibilityStartup::~AccessibilityStartup()
{
    if (m_gtkBridgeKeptOut)
        qunsetenv(NoGtkBridge);
}

}  // namespace platform
