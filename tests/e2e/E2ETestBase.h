// The base of every end-to-end test class: it loads the services the test needs and gives each
// test function a fresh Session (or one for the whole test case), and when a test function
// fails it tells what the screen showed and what the program said.
//
// A test class lists its own test functions as private slots. When it needs more than the base
// does in initTestCase() or init(), it declares the slot too and starts it with
// GBX_E2E_BASE(init); its own cleanup() or cleanupTestCase() calls the base's last.
#pragma once

#include "Design.h"
#include "ProgramUnderTest.h"
#include "Services.h"
#include "Session.h"
#include "XDisplay.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <memory>
#include <optional>

// Runs the base fixture's `slot` and ends the calling slot if that failed.
#define GBX_E2E_BASE(slot)              \
    do {                                \
        E2ETestBase::slot();            \
        if (QTest::currentTestFailed()) \
            return;                     \
    } while (false)

namespace gbx::e2e {

class E2ETestBase : public QObject {
    Q_OBJECT

public:
    enum class SessionScope {
        TestFunction,  // a fresh session, and so a fresh start of the program, per test function
        TestCase,      // one for all: the program runs from initTestCase() to cleanupTestCase()
    };

protected:
    explicit E2ETestBase(QList<Service> services, SessionScope scope = SessionScope::TestFunction,
                         QObject* parent = nullptr);

    Session& session() { return *m_session; }
    const Session& session() const { return *m_session; }
    XDisplay& display() { return m_session->display(); }
    ProgramUnderTest& program() { return m_session->program(); }

    // GBX.stg in the session's working directory; settings() reads "<missing>" when there is
    // none.
    [[nodiscard]] bool writeSettings(const QByteArray& bytes);
    QByteArray settings() const { return m_session->settings(); }

    // Starts the program in the session's working directory unless told otherwise, and waits
    // for its main window.
    [[nodiscard]] std::optional<WindowId> startAndWaitForMain(const QStringList& arguments = {},
                                                              const QString& workingDirectory = {});
    // `keys` on the opener; the window titled `title` once it has the focus.
    [[nodiscard]] std::optional<WindowId> openByKeys(WindowId opener, const QString& keys,
                                                     const QString& title);
    // Within 2 px of the screen's centre, the window manager's frame included; errorString()
    // describes the frame.
    [[nodiscard]] bool frameIsCentred(WindowId window);
    // Clicks the main window's sound button `index` in its middle.
    [[nodiscard]] bool clickButton(WindowId main, int index);
    // Why the last of the base's or a test's own helpers failed.
    QString errorString() const { return m_error; }
    void setErrorString(const QString& error) { m_error = error; }

protected slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

private:
    void newSession();
    void reportFailure();

    QList<Service> m_serviceList;
    SessionScope m_scope;
    Services m_services;
    std::unique_ptr<Session> m_session;
    QString m_error;
};

}  // namespace gbx::e2e
