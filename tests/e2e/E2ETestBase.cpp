/*
 * Gives each test class its session with the program and turns failures into readable messages. Qt
 * Test calls the four slots: initTestCase() loads the services, init() and cleanup() bracket each
 * test function, and cleanupTestCase() ends the run. The scope decides whether a session is
 * created and dropped per test function or kept for the whole test case. The helpers drive the
 * program through that session and copy the failing object's error into m_error, so a test needs
 * to ask only errorString().
 */
#include "E2ETestBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <utility>

namespace gbx::e2e {

E2ETestBase::E2ETestBase(QList<Service> services, SessionScope scope, QObject* parent)
    : QObject(parent), m_serviceList(std::move(services)), m_scope(scope)
{
}

void E2ETestBase::initTestCase()
{
    const bool loaded = m_services.load(m_serviceList);
    // Even without its services, so that a test class going on after a failure finds one.
    if (m_scope == SessionScope::TestCase)
        newSession();
    QVERIFY2(loaded, qPrintable(m_services.errorString()));
}

void E2ETestBase::init()
{
    if (m_scope == SessionScope::TestFunction)
        newSession();
}

void E2ETestBase::cleanup()
{
    // Must come before the reset below, because the report reads the program's output and the
    // screen through the session.
    if (QTest::currentTestFailed())
        reportFailure();
    // With one session for the whole test case, newSession() does not run between test functions,
    // so an old message would otherwise carry over.
    m_error.clear();
    // Ends what the test function left running, before the next one starts.
    if (m_scope == SessionScope::TestFunction)
        m_session.reset();
}

void E2ETestBase::cleanupTestCase()
{
    m_session.reset();
}

void E2ETestBase::newSession()
{
    // The new Session is built before the assignment destroys any old one; per test function,
    // cleanup() has already dropped it, so the two do not overlap.
    m_session = std::make_unique<Session>(m_services);
    m_error.clear();
}

bool E2ETestBase::writeSettings(const QByteArray& bytes)
{
    if (m_session->writeSettings(bytes))
        return true;
    m_error = QStringLiteral("cannot write ") + m_session->settingsPath();
    return false;
}

std::optional<WindowId> E2ETestBase::openByKeys(WindowId opener, const QString& keys,
                                                const QString& title)
{
    if (!display().key(opener, keys)) {
        m_error = display().errorString();
        return std::nullopt;
    }
    const auto window = program().waitForWindow(title);
    if (!window) {
        m_error = program().errorString();
        return std::nullopt;
    }
    // A window can be shown before it has the focus; waiting here lets the caller's next keys
    // reach it and not the opener.
    if (!display().waitUntilActive(*window)) {
        m_error = display().errorString();
        return std::nullopt;
    }
    return window;
}

bool E2ETestBase::frameIsCentred(WindowId window)
{
    const auto frame = display().frameGeometry(window);
    if (!frame) {
        m_error = display().errorString();
        return false;
    }
    // Set even when the check passes, so a non-empty errorString() alone does not mean failure
    // here.
    m_error = describeFrame(*frame);
    return isCentredOnScreen(*frame);
}

bool E2ETestBase::clickButton(WindowId main, int index)
{
    const auto centre = m_session->buttonCentre(main, index);
    if (!centre) {
        m_error = m_session->errorString();
        return false;
    }
    if (!display().clickAt(*centre)) {
        m_error = display().errorString();
        return false;
    }
    return true;
}

std::optional<WindowId> E2ETestBase::startAndWaitForMain(const QStringList& arguments,
                                                         const QString& workingDirectory)
{
    const auto window = m_session->startMain(arguments, workingDirectory);
    if (!window)
        m_error = m_session->errorString();
    return window;
}

// The windows shown and the program's standard error, and a picture of the screen, which
// shows what no title does (a message box's text, a window off the screen).
void E2ETestBase::reportFailure()
{
    // Without X11 there is no screen to describe or capture, so only the program's standard error
    // is reported.
    if (!m_serviceList.contains(Service::X11)) {
        qWarning("stderr: %s", qPrintable(program().standardError()));
        return;
    }
    QString description = m_session->describe();
    // The name holds the test function but no data tag, so all rows of a data-driven test share
    // one path.
    const QString picture =
        QDir::temp().filePath(QStringLiteral("%1-%2-failure.png")
                                  .arg(QCoreApplication::applicationName(),
                                       QString::fromLatin1(QTest::currentTestFunction())));
    description += display().screenshot(picture)
                       ? QStringLiteral("\nthe screen: ") + picture
                       : QStringLiteral("\nno picture of the screen: ") + display().errorString();
    qWarning("%s", qPrintable(description));
}

}  // namespace gbx::e2e
