// Every window under the looks people give their desktops: GNOME's theme light and dark,
// Fusion light and dark, and a default font a quarter larger. Each text reads against its
// background and fits its room, and no control covers another. look_probe opens the windows
// on the private X display under each look and reports what it finds; this judges it.
#include "Services.h"
#include "forms/Colours.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

using namespace gbx::e2e;

namespace {

// Enough for body text by WCAG 2 (level AA).
constexpr double LeastContrast = 4.5;

struct ConfigFile {
    QString path;  // under XDG_CONFIG_HOME
    QString text;
};

struct Look {
    QStringList environment;  // KEY=VALUE on top of the private services
    QList<ConfigFile> files;
    bool dark = false;
    double pointSize = 0;  // of the default font, to tell that the look took hold
};

const QString GnomeLight = QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita");
const QString GnomeDark = QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark");
const QString Qt6ct = QStringLiteral("QT_QPA_PLATFORMTHEME=qt6ct QT_STYLE_OVERRIDE=Fusion");

// GTK takes its font from the settings file when no settings daemon runs.
ConfigFile gtkFont(const QString& font)
{
    return {QStringLiteral("gtk-3.0/settings.ini"),
            QStringLiteral("[Settings]\ngtk-font-name=%1\n").arg(font)};
}

ConfigFile qt6ctLook(double pointSize, bool dark)
{
    QString text = QStringLiteral("[Appearance]\nstyle=Fusion\n");
    if (dark)
        text += QStringLiteral(
            "custom_palette=true\n"
            "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n");
    text += QStringLiteral("[Fonts]\ngeneral=\"DejaVu Sans,%1,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n")
                .arg(pointSize);
    return {QStringLiteral("qt6ct/qt6ct.conf"), text};
}

void addLooks()
{
    QTest::addColumn<Look>("look");
    // Qt's own look where no desktop gives one: Fusion, light, DejaVu Sans 9 pt.
    QTest::newRow("Fusion light") << Look{
        {QStringLiteral("QT_STYLE_OVERRIDE=Fusion")}, {}, false, 9};
    QTest::newRow("GNOME light") << Look{GnomeLight.split(u' '), {}, false, 10};
    QTest::newRow("GNOME dark") << Look{GnomeDark.split(u' '), {}, true, 10};
    // At least a quarter larger than GNOME's 10 pt: Qt takes GTK's font in whole points.
    QTest::newRow("GNOME light, larger font")
        << Look{GnomeLight.split(u' '), {gtkFont(QStringLiteral("Sans 13"))}, false, 13};
    QTest::newRow("GNOME dark, larger font")
        << Look{GnomeDark.split(u' '), {gtkFont(QStringLiteral("Sans 13"))}, true, 13};
    QTest::newRow("Fusion dark") << Look{Qt6ct.split(u' '), {qt6ctLook(9, true)}, true, 9};
    // A quarter larger than Qt's 9 pt.
    QTest::newRow("Fusion light, larger font")
        << Look{Qt6ct.split(u' '), {qt6ctLook(11.25, false)}, false, 11.25};
}

QRect rectOf(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return {a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()};
}

QSize sizeOf(const QJsonValue& value)
{
    const QJsonArray a = value.toArray();
    return {a[0].toInt(), a[1].toInt()};
}

QString where(const QJsonObject& window, const QJsonObject& control)
{
    const QString name = control[u"name"].toString();
    return QStringLiteral("%1 / %2 \"%3\"")
        .arg(window[u"title"].toString(), name.isEmpty() ? control[u"kind"].toString() : name,
             control[u"text"].toString().left(40));
}

}  // namespace

Q_DECLARE_METATYPE(Look)

class TestLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextReadsAgainstItsBackground_data() { addLooks(); }
    void everyTextReadsAgainstItsBackground();
    void everyTextFitsAndNoControlCoversAnother_data() { addLooks(); }
    void everyTextFitsAndNoControlCoversAnother();

private:
    // The windows as the probe found them under the look of the current data row.
    std::optional<QJsonObject> windowsUnder(const Look& look);

    Services m_services;
    QTemporaryDir m_homes;
    QHash<QString, QJsonObject> m_reports;
    QString m_error;
};

void TestLook::initTestCase()
{
    QVERIFY2(m_services.load({Service::X11}), qPrintable(m_services.errorString()));
    QVERIFY(m_homes.isValid());
}

std::optional<QJsonObject> TestLook::windowsUnder(const Look& look)
{
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    if (const auto known = m_reports.constFind(name); known != m_reports.cend())
        return *known;

    const QString home = m_homes.filePath(QString::number(m_reports.size()));
    const QString config = QDir(home).filePath(QStringLiteral("config"));
    QProcessEnvironment environment = m_services.environment(home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // GTK keeps its settings in memory, and looks for no accessibility bus.
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    for (const QString& pair : look.environment)
        environment.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    for (const ConfigFile& file : look.files) {
        const QString path = QDir(config).filePath(file.path);
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.text.toUtf8()) < 0) {
            m_error = QStringLiteral("cannot write %1").arg(path);
            return std::nullopt;
        }
    }

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.setWorkingDirectory(home);
    probe.start(QString::fromLocal8Bit(qgetenv("GBX_LOOK_PROBE")), {});
    if (!probe.waitForFinished(60'000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0) {
        probe.kill();
        m_error =
            QStringLiteral("the probe failed: %1\n%2")
                .arg(probe.errorString(), QString::fromLocal8Bit(probe.readAllStandardError()));
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument report =
        QJsonDocument::fromJson(probe.readAllStandardOutput(), &parseError);
    if (report.isNull()) {
        m_error = QStringLiteral("the probe's report: %1").arg(parseError.errorString());
        return std::nullopt;
    }
    m_reports.insert(name, report.object());
    return report.object();
}

// Every text against what is painted behind it: labels, captions, the menu bar and what the
// user types into a text box.
void TestLook::everyTextReadsAgainstItsBackground()
{
    QFETCH(Look, look);
    const auto report = windowsUnder(look);
    QVERIFY2(report, qPrintable(m_error));
    QVERIFY2((*report)[u"failures"].toArray().isEmpty(),
             qPrintable((*report)[u"failures"].toVariant().toStringList().join(u'\n')));
    // The look took hold: a dark window is dark, the font has the size asked for.
    QCOMPARE(QColor((*report)[u"window"].toString()).lightnessF() < 0.5, look.dark);
    QCOMPARE((*report)[u"pointSize"].toDouble(), look.pointSize);

    QStringList faint;
    int texts = 0;
    for (const QJsonValue& windowValue : (*report)[u"windows"].toArray()) {
        const QJsonObject window = windowValue.toObject();
        for (const QJsonValue& controlValue : window[u"controls"].toArray()) {
            const QJsonObject control = controlValue.toObject();
            if (!control.contains(u"ink"))
                continue;
            ++texts;
            const QColor ink(control[u"ink"].toString());
            const QColor paper(control[u"paper"].toString());
            const double contrast = forms::contrastRatio(ink, paper);
            if (contrast < LeastContrast)
                faint << QStringLiteral("%1: %2 on %3, %4 : 1")
                             .arg(where(window, control), ink.name(), paper.name())
                             .arg(contrast, 0, 'f', 2);
        }
    }
    QVERIFY2(texts > 40, qPrintable(QString::number(texts)));
    for (const QString& finding : faint)
        qInfo().noquote() << finding;
    QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("%1 findings above").arg(faint.size())));
}

// Each text has the room it needs, each control lies inside its window's client area, and
// no two controls overlap.
void TestLook::everyTextFitsAndNoControlCoversAnother()
{
    QFETCH(Look, look);
    const auto report = windowsUnder(look);
    QVERIFY2(report, qPrintable(m_error));
    const QJsonArray windows = (*report)[u"windows"].toArray();
    QCOMPARE(windows.size(), 6);

    QStringList wrong;
    for (const QJsonValue& windowValue : windows) {
        const QJsonObject window = windowValue.toObject();
        const QRect client(QPoint(0, 0), sizeOf(window[u"client"]));
        const QJsonArray controls = window[u"controls"].toArray();
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QJsonObject control = controls[i].toObject();
            const QRect area = rectOf(control[u"rect"]);
            if (!client.contains(area))
                wrong << QStringLiteral("%1: at %2,%3 %4x%5 reaches out of the window (%6x%7)")
                             .arg(where(window, control))
                             .arg(area.x())
                             .arg(area.y())
                             .arg(area.width())
                             .arg(area.height())
                             .arg(client.width())
                             .arg(client.height());
            if (control.contains(u"need")) {
                const QSize need = sizeOf(control[u"need"]);
                const QSize room = sizeOf(control[u"room"]);
                if (need.width() > room.width() || need.height() > room.height())
                    wrong << QStringLiteral("%1: needs %2x%3, has %4x%5")
                                 .arg(where(window, control))
                                 .arg(need.width())
                                 .arg(need.height())
                                 .arg(room.width())
                                 .arg(room.height());
            }
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QJsonObject other = controls[j].toObject();
                if (area.intersects(rectOf(other[u"rect"])))
                    wrong << QStringLiteral("%1 overlaps %2")
                                 .arg(where(window, control), where(window, other));
            }
        }
    }
    for (const QString& finding : wrong)
        qInfo().noquote() << finding;
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 findings above").arg(wrong.size())));
}

QTEST_GUILESS_MAIN(TestLook)
#include "tst_look.moc"
