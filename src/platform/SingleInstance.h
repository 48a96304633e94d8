#pragma once

#include "WindowSystem.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

class QWidget;

namespace platform {

// How long one program per settings file waits for the other side.
struct HandOverWaits {
    // A later start, for the running program's answer: it answers at once once its window is
    // painted, and lets go of the file at once when it ends; one that takes longer hangs.
    std::chrono::milliseconds answer{2000};
    // A later start, between two tries while the running program does not listen yet.
    std::chrono::milliseconds retry{20};
    // The running program, for a later start's one line: it sends it as it connects.
    std::chrono::milliseconds read{1000};
};

// One program per settings file. The first start for a file holds a lock named after it for
// as long as it runs; the system drops the lock with the process however it ends, so a crashed
// copy never stands in the way. A later start for the same file hands its launch tokens to the
// first, which brings its window forward, and ends.
//
// Lock and socket live in a folder that only this user may write: the runtime folder
// (XDG_RUNTIME_DIR) when it is one, else a folder of the user's own in the temporary folder,
// runtime-<user>, made for the user alone. A folder, lock or socket that another user made or
// could have, or a link in their place, is never used.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& canonicalPath, HandOverWaits waits = {},
                            QObject* parent = nullptr);
    ~SingleInstance() override;
    Q_DISABLE_COPY_MOVE(SingleInstance)

    enum class Claim {
        Taken,       // this start runs the program
        HandedOver,  // the running program brought its window forward; this start ends
        NoAnswer,    // another program holds the file but does not answer
        Unguarded,   // no place to be trusted: this start runs, but so may others; errorString()
    };
    Q_ENUM(Claim)

    // Takes the lock for the file without waiting. While another program holds it, hands that
    // program `tokens`; only then does it wait, while that program is still starting or
    // already ending, `answer` at most. Needs no application object.
    Claim claim(const LaunchTokens& tokens);

    // Once the file is taken: from now on a later start's hand-over brings `window` forward.
    // The hand-over is read as it comes, never waited for.
    void listen(QWidget& window);

    // Why the claim was Unguarded, or why a later start cannot reach this one.
    [[nodiscard]] QString errorString() const { return m_error; }

private:
    bool openLock();
    void answer(int connection, const QByteArray& line);

    HandOverWaits m_waits;
    QString m_name;  // the socket's path; the lock file's is this with ".lock"; empty: no place
    int m_lock = -1;
    bool m_locked = false;
    int m_listener = -1;
    QPointer<QWidget> m_window;
    QString m_error;
};

}  // namespace platform
