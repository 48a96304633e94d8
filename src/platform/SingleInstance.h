#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace platform {

// What a launcher hands the program it starts so that its window may take the focus: the
// X11 startup notification id and the Wayland activation token; either may be empty.
struct LaunchTokens {
    QByteArray startupId;
    QByteArray activationToken;

    static LaunchTokens fromEnvironment();
};

// One program per settings file. The first start for a file holds a lock named after it for
// as long as it runs; the system drops the lock with the process however it ends, so a crashed
// copy never stands in the way. A later start for the same file hands its launch tokens to the
// first, which brings its window forward, and ends.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& canonicalPath, QObject* parent = nullptr);
    ~SingleInstance() override;
    Q_DISABLE_COPY_MOVE(SingleInstance)

    enum class Claim {
        Taken,       // this start runs the program
        HandedOver,  // the running program brought its window forward; this start ends
        NoAnswer,    // another program holds the file but does not answer
    };

    // Takes the lock for the file without waiting. While another program holds it, hands that
    // program `tokens`; only then does it wait, while that program is still starting or
    // already ending, a few seconds at most. Where no lock can be had (no folder to keep it
    // in), the start runs the program and says so on standard error. Needs no application
    // object.
    Claim claim(const LaunchTokens& tokens);

    // Once the file is taken: from now on a later start's hand-over brings `window` forward.
    void listen(QWidget& window);

private:
    bool tryLock();
    void answer(int connection, const QPointer<QWidget>& main);

    QString m_name;  // the socket's path; the lock file's is this with ".lock"
    int m_lock = -1;
    int m_listener = -1;
    QString m_error;
};

// Brings `window` forward with the focus, as far as the launch that `tokens` come from allows:
// under a window manager that keeps new programs from stealing the focus, the launch's time
// decides.
void activateWindow(QWidget& window, const LaunchTokens& tokens);

}  // namespace platform
