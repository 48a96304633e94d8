// The program as a screen reader meets it: through AT-SPI on a private session bus, with every
// window open. Windows are announced by their kind, the sound buttons say what they do, and
// the contribution form's boxes carry their captions and read in the order they are seen.
#include "E2ETestBase.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

using namespace gbx::e2e;

namespace {

// Every object below `node` with the given role, in the order AT-SPI reports them.
void collect(const QJsonObject& node, const QString& role, QList<QJsonObject>* found)
{
    for (const QJsonValue child : node[QLatin1String("children")].toArray()) {
        const QJsonObject object = child.toObject();
        if (object[QLatin1String("role")].toString() == role)
            *found << object;
        collect(object, role, found);
    }
}

QStringList names(const QList<QJsonObject>& objects, const char* field = "name")
{
    QStringList result;
    for (const QJsonObject& object : objects)
        result << object[QLatin1String(field)].toString();
    return result;
}

}  // namespace

class TestAccessibility : public E2ETestBase {
    Q_OBJECT

public:
    // One run of the program, with every window open, is read once.
    TestAccessibility() : E2ETestBase({Service::X11}, SessionScope::TestCase) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsAreAnnouncedByKind();
    void soundButtonsSayWhatTheyDo();
    void formBoxesCarryTheirCaptions();
    void formReadsInVisualOrder();

private:
    QJsonObject window(const QString& title) const;

    QProcess m_bus;
    std::optional<WindowId> m_main;
    QJsonObject m_tree;
};

void TestAccessibility::initTestCase()
{
    GBX_E2E_BASE(initTestCase);
    const QProcessEnvironment environment = session().environment();

    // A private session bus where the harness says the session's bus is; the accessibility
    // bus and its registry start on demand from it and end with it.
    const QString address = environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_bus.setProcessEnvironment(environment);
    m_bus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_bus.start(QStringLiteral("dbus-daemon"),
                {"--session", "--nofork", "--print-address=1", "--address=" + address});
    QVERIFY2(m_bus.waitForReadyRead(10000), qPrintable(m_bus.errorString()));

    // Screen readers announce themselves through the bus; the program is told directly.
    QProcessEnvironment programEnvironment = environment;
    programEnvironment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"),
                              QStringLiteral("1"));
    program().setEnvironment(programEnvironment);
    m_main = startAndWaitForMain();
    QVERIFY2(m_main, qPrintable(errorString()));

    // Every window open, each opened as a screen reader user would: through its control's
    // AT-SPI action.
    QProcess reader;
    reader.setProcessEnvironment(environment);
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QDir(qEnvironmentVariable("GBX_SOURCE_DIR"))
                      .filePath(QStringLiteral("tests/accessibility/atspi-tree")),
                  "grudgebox", "--press", "Configure", "--press", "About", "--press",
                  "View Contribution Form", "--press", "View License Agreement", "--windows", "5"});
    QVERIFY2(reader.waitForFinished(60000), qPrintable(reader.errorString()));
    const QByteArray errors = reader.readAllStandardError();
    QVERIFY2(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0,
             qPrintable(QString::fromUtf8(errors) + u'\n' + session().describe()));
    QJsonParseError error;
    m_tree = QJsonDocument::fromJson(reader.readAllStandardOutput(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(m_tree[QLatin1String("name")].toString(), QStringLiteral("grudgebox"));
}

void TestAccessibility::cleanupTestCase()
{
    const auto end = qScopeGuard([this] { E2ETestBase::cleanupTestCase(); });
    if (m_main) {
        QVERIFY2(display().key(*m_main, QStringLiteral("alt+x")),
                 qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
    }
    m_bus.terminate();
    QVERIFY(m_bus.waitForFinished(10000));
}

QJsonObject TestAccessibility::window(const QString& title) const
{
    for (const QJsonValue child : m_tree[QLatin1String("children")].toArray()) {
        if (child[QLatin1String("name")].toString() == title)
            return child.toObject();
    }
    return {};
}

// A plain widget reaches AT-SPI as a "filler"; a screen reader then never says that a
// window opened.
void TestAccessibility::windowsAreAnnouncedByKind()
{
    QStringList windows;
    for (const QJsonValue child : m_tree[QLatin1String("children")].toArray())
        windows << child[QLatin1String("role")].toString() + ": " +
                       child[QLatin1String("name")].toString();
    windows.sort();
    QCOMPARE(windows,
             (QStringList{"dialog: About Grudgebox Jr.", "dialog: Grudgebox Jr. Configuration",
                          "dialog: Grudgebox License Agreement", "dialog: Quillmarsh Labs",
                          "frame: Grudgebox Jr."}));
}

void TestAccessibility::soundButtonsSayWhatTheyDo()
{
    QList<QJsonObject> buttons;
    collect(window(MainTitle), QStringLiteral("push button"), &buttons);
    QCOMPARE(names(buttons), (QStringList{"Dynamite", "Hit", "Smash", "Machine Gun", "Punch",
                                          "Tickle", "Flush", "Shoot", "Zap", "Die"}));
    const QStringList descriptions = names(buttons, "description");
    QCOMPARE(descriptions.front(), QStringLiteral("Plays the dynamite sound"));
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        const QString& description = descriptions[index];
        QVERIFY2(description.startsWith(QLatin1String("Plays the ")), qPrintable(description));
        QCOMPARE(descriptions.count(description), 1);
    }
}

void TestAccessibility::formBoxesCarryTheirCaptions()
{
    QList<QJsonObject> boxes;
    collect(window(FormTitle), QStringLiteral("text"), &boxes);
    const QStringList captions{"Your Name",   "Address", "Address",
                               "City",        "State",   "Country",
                               "Postal Code", "Email",   "Contribution Amount (US$)"};
    QCOMPARE(names(boxes), captions);
    for (qsizetype index = 0; index < boxes.size(); ++index) {
        const QJsonArray labels = boxes[index][QLatin1String("labelledBy")].toArray();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0].toString(), captions[index] + u':');
    }
    // The two address lines tell themselves apart.
    const QStringList descriptions = names(boxes, "description");
    QVERIFY(!descriptions[1].isEmpty());
    QVERIFY(descriptions[1] != descriptions[2]);
}

// Browsing the form reads each caption with its box and the mailing address line by line, as
// the page shows them.
void TestAccessibility::formReadsInVisualOrder()
{
    QStringList read;
    for (const QJsonValue child : window(FormTitle)[QLatin1String("children")].toArray()) {
        const QString role = child[QLatin1String("role")].toString();
        if (role == u"label" || role == u"text")
            read << child[QLatin1String("name")].toString();
    }
    const QStringList fields{"Your Name:",
                             "Your Name",
                             "Address:",
                             "Address",
                             "Address:",
                             "Address",
                             "City:",
                             "City",
                             "State:",
                             "State",
                             "Country:",
                             "Country",
                             "Postal Code:",
                             "Postal Code",
                             "Email:",
                             "Email",
                             "Contribution Amount (US$):",
                             "Contribution Amount (US$)"};
    const qsizetype start = read.indexOf(fields.front());
    QVERIFY2(start >= 0, qPrintable(read.join(u'|')));
    QCOMPARE(read.mid(start, fields.size()), fields);

    const QStringList address{"Send your contribution to:", "Quillmarsh Labs",
                              "1313 Grumble Street", "Suite 404", "Fumeville, OR 97000"};
    const qsizetype from = read.indexOf(address.front());
    QVERIFY2(from >= 0, qPrintable(read.join(u'|')));
    QCOMPARE(read.mid(from, address.size()), address);
}

QTEST_GUILESS_MAIN(TestAccessibility)
#include "e2e_accessibility.moc"
