// The program as a screen reader meets it: through AT-SPI on a private session bus, with every
// window open. Windows are announced by their kind, the sound buttons say what they do, and
// the contribution form's boxes carry their captions and read in the order they are seen.
#include "Accessibility.h"
#include "E2ETestBase.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTest>

using namespace gbx::e2e;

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
    void namesSayWhatAScreenReaderNeeds();

private:
    QJsonObject window(const QString& title) const;

    std::unique_ptr<AccessibilityBus> m_bus;
    std::optional<WindowId> m_main;
    QJsonObject m_tree;
};

void TestAccessibility::initTestCase()
{
    GBX_E2E_BASE(initTestCase);
    m_bus = std::make_unique<AccessibilityBus>(session().environment());
    QVERIFY2(m_bus->start(), qPrintable(m_bus->errorString()));
    m_main = startAndWaitForMain();
    QVERIFY2(m_main, qPrintable(errorString()));

    // Every window open, each opened as a screen reader user would: through its control's
    // AT-SPI action.
    const auto tree =
        m_bus->read(QStringLiteral("grudgebox"),
                    {"Configure", "About", "View Contribution Form", "View License Agreement"}, 5);
    QVERIFY2(tree, qPrintable(m_bus->errorString() + u'\n' + session().describe()));
    m_tree = *tree;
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
    m_bus.reset();
}

QJsonObject TestAccessibility::window(const QString& title) const
{
    for (const QJsonObject& child : windows(m_tree)) {
        if (child[QLatin1String("name")].toString() == title)
            return child;
    }
    return {};
}

// A plain widget reaches AT-SPI as a "filler"; a screen reader then never says that a
// window opened.
void TestAccessibility::windowsAreAnnouncedByKind()
{
    QStringList shown;
    for (const QJsonObject& child : windows(m_tree))
        shown << child[QLatin1String("role")].toString() + ": " +
                     child[QLatin1String("name")].toString();
    shown.sort();
    QCOMPARE(shown,
             (QStringList{"dialog: About Grudgebox Jr.", "dialog: Grudgebox Jr. Configuration",
                          "dialog: Grudgebox License Agreement", "dialog: Quillmarsh Labs",
                          "frame: Grudgebox Jr."}));
}

void TestAccessibility::soundButtonsSayWhatTheyDo()
{
    const QList<QJsonObject> buttons =
        descendants(window(MainTitle), QStringLiteral("push button"));
    QCOMPARE(fields(buttons), (QStringList{"Dynamite", "Hit", "Smash", "Machine Gun", "Punch",
                                           "Tickle", "Flush", "Shoot", "Zap", "Die"}));
    const QStringList descriptions = fields(buttons, "description");
    QCOMPARE(descriptions.front(), QStringLiteral("Plays the dynamite sound"));
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        const QString& description = descriptions[index];
        QVERIFY2(description.startsWith(QLatin1String("Plays the ")), qPrintable(description));
        QCOMPARE(descriptions.count(description), 1);
    }
}

void TestAccessibility::formBoxesCarryTheirCaptions()
{
    const QList<QJsonObject> boxes = descendants(window(FormTitle), QStringLiteral("text"));
    const QStringList captions{"Your Name",   "Address", "Address",
                               "City",        "State",   "Country",
                               "Postal Code", "Email",   "Contribution Amount (US$)"};
    QCOMPARE(fields(boxes), captions);
    for (qsizetype index = 0; index < boxes.size(); ++index) {
        const QJsonArray labels = boxes[index][QLatin1String("labelledBy")].toArray();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0].toString(), captions[index] + u':');
    }
    // The two address lines tell themselves apart.
    const QStringList descriptions = fields(boxes, "description");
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

    // The caption names the whole address, since a screen reader passes over short lines.
    const QStringList address{
        "Send your contribution to: Quillmarsh Labs, 1313 Grumble Street, "
        "Suite 404, Fumeville, OR 97000",
        "Quillmarsh Labs", "1313 Grumble Street", "Suite 404", "Fumeville, OR 97000"};
    const qsizetype from = read.indexOf(address.front());
    QVERIFY2(from >= 0, qPrintable(read.join(u'|')));
    QCOMPARE(read.mid(from, address.size()), address);
}

// A screen reader says a check box's state itself, and passes over labels of one or two words
// when it reads a window out: the names carry neither the caption's hint for the eye nor a
// version alone.
void TestAccessibility::namesSayWhatAScreenReaderNeeds()
{
    QCOMPARE(fields(descendants(window(ConfigTitle), QStringLiteral("check box"))),
             QStringList{"Play Worry Sounds"});
    const QStringList labels = fields(descendants(window(AboutTitle), QStringLiteral("label")));
    QVERIFY2(labels.contains(u"Grudgebox Jr. Version 1.0.0"), qPrintable(labels.join(u'|')));
}

QTEST_GUILESS_MAIN(TestAccessibility)
#include "e2e_accessibility.moc"
