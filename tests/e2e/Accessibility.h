// The program as a screen reader meets it: AT-SPI on a private session bus, read through
// tests/accessibility/atspi-tree.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace gbx::e2e {

class AccessibilityBus {
public:
    // The session bus where `environment` says it is; the accessibility bus and its registry
    // start from it on demand and end with it.
    explicit AccessibilityBus(const QProcessEnvironment& environment);
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    [[nodiscard]] bool start();
    // org.a11y.Status's IsEnabled, as a screen reader sets it when it starts or stops; this
    // also starts the accessibility bus.
    [[nodiscard]] bool setEnabled(bool enabled);

    // The application's tree once it shows at least `windows` windows, after pressing the
    // named buttons or menu items through their AT-SPI action.
    [[nodiscard]] std::optional<QJsonObject> read(const QString& application,
                                                  const QStringList& press = {}, int windows = 1);
    // Every application on the bus: name, toolkit, pid.
    [[nodiscard]] std::optional<QList<QJsonObject>> applications();
    QString errorString() const { return m_error; }

private:
    std::optional<QByteArray> runTree(const QStringList& arguments);

    QProcessEnvironment m_environment;
    QProcess m_bus;
    QString m_error;
};

// Every object below `node` with the given role, in the order AT-SPI reports them.
QList<QJsonObject> descendants(const QJsonObject& node, const QString& role);
// The field (name, description, role) of each object.
QStringList fields(const QList<QJsonObject>& objects, const char* field = "name");
// Every name and description below and of `node`, one a line, to search.
QString allText(const QJsonObject& node);
// The windows of an application's tree.
QList<QJsonObject> windows(const QJsonObject& application);

}  // namespace gbx::e2e
