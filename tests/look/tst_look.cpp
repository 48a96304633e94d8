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
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <array>

using namespace gbx::e2e;

namespace {

// Enough for body text by WCAG 2 (level AA), and for the edge of a control the user must
// find (WCAG 2.1, non-text contrast).
constexpr double LeastContrast = 4.5;
constexpr double LeastEdgeContrast = 3.0;

// The designs' own margin between a window's edge and its texts and buttons.
constexpr int WindowMargin = 8;

struct ConfigFile {
    QString path;  // under XDG_CONFIG_HOME
    QString text;
};

struct Look {
    QStringList environment;  // KEY=VALUE on top of the private services
    QList<ConfigFile> files;
    bool dark = false;
    double pointSize = 0;   // of the default font, to tell that the look took hold
    QStringList arguments;  // of the program: Qt's -reverse reads right to left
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

Look fusionLight();
QList<std::pair<QString, Look>> rightToLeftLooks();

QList<std::pair<QString, Look>> englishLooks()
{
    return {
        // Qt's own look where no desktop gives one: Fusion, light, DejaVu Sans 9 pt.
        {QStringLiteral("Fusion light"), fusionLight()},
        {QStringLiteral("GNOME light"), Look{GnomeLight.split(u' '), {}, false, 10, {}}},
        {QStringLiteral("GNOME dark"), Look{GnomeDark.split(u' '), {}, true, 10, {}}},
        // At least a quarter larger than GNOME's 10 pt: Qt takes GTK's font in whole points.
        {QStringLiteral("GNOME light, larger font"),
         Look{GnomeLight.split(u' '), {gtkFont(QStringLiteral("Sans 13"))}, false, 13, {}}},
        {QStringLiteral("GNOME dark, larger font"),
         Look{GnomeDark.split(u' '), {gtkFont(QStringLiteral("Sans 13"))}, true, 13, {}}},
        {QStringLiteral("Fusion dark"), Look{Qt6ct.split(u' '), {qt6ctLook(9, true)}, true, 9, {}}},
        // A quarter larger than Qt's 9 pt.
        {QStringLiteral("Fusion light, larger font"),
         Look{Qt6ct.split(u' '), {qt6ctLook(11.25, false)}, false, 11.25, {}}},
    };
}

struct Language {
    const char* name;
    const char* code;    // as LANGUAGE names it
    const char* locale;  // as LANG names it
};

constexpr std::array<Language, 11> Languages{{
    {"German", "de", "de_DE.UTF-8"},
    {"French", "fr", "fr_FR.UTF-8"},
    {"Spanish", "es", "es_ES.UTF-8"},
    {"Italian", "it", "it_IT.UTF-8"},
    {"Brazilian Portuguese", "pt_BR", "pt_BR.UTF-8"},
    {"Dutch", "nl", "nl_NL.UTF-8"},
    {"Polish", "pl", "pl_PL.UTF-8"},
    {"Russian", "ru", "ru_RU.UTF-8"},
    {"Japanese", "ja", "ja_JP.UTF-8"},
    {"Simplified Chinese", "zh_CN", "zh_CN.UTF-8"},
    {"Hebrew", "he", "he_IL.UTF-8"},
}};

Look inLanguage(Look look, const Language& language)
{
    look.environment << QStringLiteral("LANGUAGE=%1").arg(QLatin1String(language.code))
                     << QStringLiteral("LANG=%1").arg(QLatin1String(language.locale));
    return look;
}

bool readsRightToLeft(const Look& look)
{
    return look.arguments.contains(QStringLiteral("-reverse")) ||
           look.environment.contains(QStringLiteral("LANGUAGE=he"));
}

// Every look in every language: a probe's run takes about half a second.
void addLooks()
{
    QTest::addColumn<Look>("look");
    const QList<std::pair<QString, Look>> looks = englishLooks();
    for (const auto& [name, look] : looks)
        QTest::newRow(qPrintable(name)) << look;
    for (const Language& language : Languages) {
        for (const auto& [name, look] : looks)
            QTest::newRow(qPrintable(name + QStringLiteral(", ") + language.name))
                << inLanguage(look, language);
    }
    for (const auto& [name, look] : rightToLeftLooks())
        QTest::newRow(qPrintable(name)) << look;
}

// Qt's own look, where every window has its designed size wherever that is enough: the
// alignments of the design are read from it.
Look fusionLight()
{
    return {{QStringLiteral("QT_STYLE_OVERRIDE=Fusion")}, {}, false, 9, {}};
}

QString rightToLeft(const QString& name)
{
    return name + QStringLiteral(", right to left");
}

// Right to left, beside the same look left to right.
QList<std::pair<QString, Look>> rightToLeftLooks()
{
    const QStringList reverse{QStringLiteral("-reverse")};
    return {
        {rightToLeft(QStringLiteral("GNOME light")),
         Look{GnomeLight.split(u' '), {}, false, 10, reverse}},
        {rightToLeft(QStringLiteral("GNOME dark, larger font")),
         Look{GnomeDark.split(u' '), {gtkFont(QStringLiteral("Sans 13"))}, true, 13, reverse}},
    };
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
    void everyBoxEdgeStandsOut_data() { addLooks(); }
    void everyBoxEdgeStandsOut();
    void theToolTipIsInTheLooksColours_data() { addLooks(); }
    void theToolTipIsInTheLooksColours();
    void aGrownWindowKeepsItsDesignedAlignments_data() { addLooks(); }
    void aGrownWindowKeepsItsDesignedAlignments();
    void columnsStayColumns_data() { addLooks(); }
    void columnsStayColumns();
    void controlsSideBySideKeepApart_data() { addLooks(); }
    void controlsSideBySideKeepApart();
    void rightToLeftWindowsAreMirrorImages_data();
    void rightToLeftWindowsAreMirrorImages();

private:
    // The windows as the probe found them under the look of the current data row, or under
    // the look named.
    std::optional<QJsonObject> windowsUnder(const Look& look);
    std::optional<QJsonObject> windowsUnder(const QString& name, const Look& look);
    // Each window under the look beside itself under Qt's own look, where the design's places
    // are read from; none if a probe failed.
    QList<std::pair<QJsonObject, QJsonObject>> besideTheirDesign(const Look& look);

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
    return windowsUnder(QString::fromUtf8(QTest::currentDataTag()), look);
}

std::optional<QJsonObject> TestLook::windowsUnder(const QString& name, const Look& look)
{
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
    // No print server answers there: printing ends in the program's message.
    environment.insert(QStringLiteral("CUPS_SERVER"),
                       QDir(home).filePath(QStringLiteral("cups.sock")));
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
    probe.start(QString::fromLocal8Bit(qgetenv("GBX_LOOK_PROBE")), look.arguments);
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

QList<std::pair<QJsonObject, QJsonObject>> TestLook::besideTheirDesign(const Look& look)
{
    const auto qtsOwn = windowsUnder(QStringLiteral("Fusion light"), fusionLight());
    const auto report = qtsOwn ? windowsUnder(look) : std::nullopt;
    if (!report)
        return {};
    const QJsonArray designed = (*qtsOwn)[u"windows"].toArray();
    const QJsonArray windows = (*report)[u"windows"].toArray();
    if (windows.size() != designed.size()) {
        m_error = QStringLiteral("%1 windows, %2 under Qt's own look")
                      .arg(windows.size())
                      .arg(designed.size());
        return {};
    }
    QList<std::pair<QJsonObject, QJsonObject>> pairs;
    for (qsizetype at = 0; at < windows.size(); ++at)
        pairs.append({designed[at].toObject(), windows[at].toObject()});
    return pairs;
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
    for (const QJsonValue& window : (*report)[u"windows"].toArray())
        QVERIFY2(window[u"rightToLeft"].toBool() == readsRightToLeft(look),
                 qPrintable(window[u"title"].toString()));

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
    QCOMPARE(windows.size(), 7);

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
            const QString text = control[u"text"].toString();
            const bool keepsMargin =
                !text.isEmpty() && control[u"kind"].toString() != QLatin1String("QMenuBar");
            if (keepsMargin && !client
                                    .marginsRemoved(QMargins(WindowMargin, WindowMargin,
                                                             WindowMargin, WindowMargin))
                                    .contains(area))
                wrong << QStringLiteral(
                             "%1: at %2,%3 %4x%5 comes nearer than %6 px to the edge "
                             "of the window (%7x%8)")
                             .arg(where(window, control))
                             .arg(area.x())
                             .arg(area.y())
                             .arg(area.width())
                             .arg(area.height())
                             .arg(WindowMargin)
                             .arg(client.width())
                             .arg(client.height());
            // A quoted name, such as a button's, is never broken across lines.
            for (const QJsonValue& line : control[u"lines"].toArray()) {
                static const QRegularExpression openName(
                    QStringLiteral("[\\[［「『“][^\\]］」』”]*$"));
                if (line.toString().contains(openName))
                    wrong << QStringLiteral("%1: a quoted name breaks after \"%2\"")
                                 .arg(where(window, control), line.toString());
            }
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

// The edge of every text box and check box against what lies around it, as painted.
void TestLook::everyBoxEdgeStandsOut()
{
    QFETCH(Look, look);
    const auto report = windowsUnder(look);
    QVERIFY2(report, qPrintable(m_error));
    QStringList faint;
    int edges = 0;
    for (const QJsonValue& windowValue : (*report)[u"windows"].toArray()) {
        const QJsonObject window = windowValue.toObject();
        for (const QJsonValue& controlValue : window[u"controls"].toArray()) {
            const QJsonObject control = controlValue.toObject();
            if (!control.contains(u"edge"))
                continue;
            ++edges;
            const QColor edge(control[u"edge"].toString());
            const QColor around(control[u"around"].toString());
            const double contrast = forms::contrastRatio(edge, around);
            if (contrast < LeastEdgeContrast)
                faint << QStringLiteral("%1: edge %2 on %3, %4 : 1")
                             .arg(where(window, control), edge.name(), around.name())
                             .arg(contrast, 0, 'f', 2);
        }
    }
    // Configure's check box and the form's nine text boxes.
    QCOMPARE(edges, 10);
    for (const QString& finding : faint)
        qInfo().noquote() << finding;
    QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("%1 findings above").arg(faint.size())));
}

// A tooltip reads, and is dark where the desktop is: GNOME's own tooltips are.
void TestLook::theToolTipIsInTheLooksColours()
{
    QFETCH(Look, look);
    const auto report = windowsUnder(look);
    QVERIFY2(report, qPrintable(m_error));
    const QJsonObject tip = (*report)[u"toolTip"].toObject();
    QVERIFY2(!tip.isEmpty(), "no tooltip showed");
    const QColor ink(tip[u"ink"].toString());
    const QColor paper(tip[u"paper"].toString());
    QVERIFY2(forms::contrastRatio(ink, paper) >= LeastContrast,
             qPrintable(ink.name() + QStringLiteral(" on ") + paper.name()));
    if (look.dark)
        QVERIFY2(paper.lightnessF() < 0.5, qPrintable(paper.name()));
}

namespace {

// A window's controls by their names; one without a name by its kind and its place among
// those of its kind (their order does not change with the look).
QMap<QString, QJsonObject> controlsOf(const QJsonObject& window)
{
    QMap<QString, QJsonObject> named;
    QHash<QString, int> unnamed;
    for (const QJsonValue& value : window[u"controls"].toArray()) {
        const QJsonObject control = value.toObject();
        QString name = control[u"name"].toString();
        if (name.isEmpty()) {
            const QString kind = control[u"kind"].toString();
            name = QStringLiteral("%1 %2").arg(kind).arg(unnamed[kind]++);
        }
        named.insert(name, control);
    }
    return named;
}

// A window's controls in rows: those that overlap from top to bottom, directly or through
// another, share one. By their names.
QList<QStringList> rowsOf(const QMap<QString, QJsonObject>& controls)
{
    QList<QStringList> rows;
    for (auto control = controls.cbegin(); control != controls.cend(); ++control) {
        if ((*control)[u"kind"].toString() == QLatin1String("QMenuBar"))
            continue;
        const QRect area = rectOf((*control)[u"rect"]);
        QStringList row{control.key()};
        for (qsizetype at = rows.size() - 1; at >= 0; --at) {
            const bool joins =
                std::any_of(rows[at].cbegin(), rows[at].cend(), [&](const QString& other) {
                    const QRect them = rectOf(controls[other][u"rect"]);
                    return area.top() <= them.bottom() && area.bottom() >= them.top();
                });
            if (joins)
                row += rows.takeAt(at);
        }
        rows << row;
    }
    return rows;
}

// Where a row lies across its window: its width and its distances from the leading and the
// trailing edge, left and right, or the other way round in a window that reads from the right.
struct Span {
    int width;
    int leading;
    int trailing;
};

Span spanOf(const QJsonObject& window, const QStringList& row)
{
    const QMap<QString, QJsonObject> controls = controlsOf(window);
    QRect extent;
    for (const QString& name : row)
        extent |= rectOf(controls[name][u"rect"]);
    const int width = sizeOf(window[u"client"]).width();
    const int left = extent.left();
    const int right = width - extent.right() - 1;
    if (window[u"rightToLeft"].toBool())
        return {extent.width(), right, left};
    return {extent.width(), left, right};
}

// The edge a control is aligned by, as a distance from the window's leading edge: a caption
// set against its box by its trailing edge, anything else by its leading one.
int alignedEdgeOf(const QJsonObject& window, const QJsonObject& control)
{
    const QRect area = rectOf(control[u"rect"]);
    const bool trailing = control[u"align"].toString() == QLatin1String("trailing");
    if (!window[u"rightToLeft"].toBool())
        return trailing ? area.right() + 1 : area.left();
    const int width = sizeOf(window[u"client"]).width();
    return trailing ? width - area.left() : width - area.right() - 1;
}

// A control's trailing edge, as a distance from the window's leading edge.
int trailingEdgeOf(const QJsonObject& window, const QJsonObject& control)
{
    const QRect area = rectOf(control[u"rect"]);
    if (!window[u"rightToLeft"].toBool())
        return area.right() + 1;
    return sizeOf(window[u"client"]).width() - area.left();
}

}  // namespace

// Controls that the design sets in one column, by their leading edges (boxes, the lines of
// an address) or by their trailing edges (the captions beside the boxes, the boxes that end
// in line), stay in one.
void TestLook::columnsStayColumns()
{
    QFETCH(Look, look);
    const auto windows = besideTheirDesign(look);
    QVERIFY2(!windows.isEmpty(), qPrintable(m_error));

    QStringList broken;
    for (const auto& [design, window] : windows) {
        const QMap<QString, QJsonObject> designed = controlsOf(design);
        const QMap<QString, QJsonObject> controls = controlsOf(window);
        // By edge, and by which: the aligned edges of all, the trailing ones of boxes.
        QMap<std::pair<bool, int>, QStringList> columns;
        for (auto control = designed.cbegin(); control != designed.cend(); ++control) {
            const QString kind = (*control)[u"kind"].toString();
            if (kind == QLatin1String("QMenuBar"))
                continue;
            columns[{false, alignedEdgeOf(design, *control)}] << control.key();
            if (kind == QLatin1String("QLineEdit"))
                columns[{true, trailingEdgeOf(design, *control)}] << control.key();
        }
        for (auto column = columns.cbegin(); column != columns.cend(); ++column) {
            const auto edgeOf = [&](const QJsonObject& control) {
                return column.key().first ? trailingEdgeOf(window, control)
                                          : alignedEdgeOf(window, control);
            };
            const int edge = edgeOf(controls[column->front()]);
            for (const QString& name : *column) {
                if (edgeOf(controls[name]) != edge)
                    broken << QStringLiteral("%1: out of its column with %2 (%3, not %4)")
                                  .arg(where(window, controls[name]),
                                       where(window, controls[column->front()]))
                                  .arg(edgeOf(controls[name]))
                                  .arg(edge);
            }
        }
    }
    for (const QString& finding : broken)
        qInfo().noquote() << finding;
    QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("%1 findings above").arg(broken.size())));
}

namespace {

// The room between two controls across; negative where they overlap across.
int gapBetween(QRect one, QRect other)
{
    return std::max(one.left() - other.right(), other.left() - one.right()) - 1;
}

}  // namespace

// The margin rule between the controls of a row: a text keeps apart from the control beside
// it by the designs' margin, or by the room the design leaves where that is less (a caption
// and its box).
void TestLook::controlsSideBySideKeepApart()
{
    QFETCH(Look, look);
    const auto windows = besideTheirDesign(look);
    QVERIFY2(!windows.isEmpty(), qPrintable(m_error));

    QStringList close;
    for (const auto& [design, window] : windows) {
        const QMap<QString, QJsonObject> designed = controlsOf(design);
        const QMap<QString, QJsonObject> controls = controlsOf(window);
        QCOMPARE(controls.keys(), designed.keys());
        for (auto one = controls.cbegin(); one != controls.cend(); ++one) {
            for (auto other = std::next(one); other != controls.cend(); ++other) {
                const bool holdsText = one->contains(u"text") || other->contains(u"text");
                const bool menuBar = (*one)[u"kind"] == QLatin1String("QMenuBar") ||
                                     (*other)[u"kind"] == QLatin1String("QMenuBar");
                const QRect a = rectOf((*one)[u"rect"]);
                const QRect b = rectOf((*other)[u"rect"]);
                if (!holdsText || menuBar || a.top() > b.bottom() || b.top() > a.bottom())
                    continue;
                const int least =
                    std::min(WindowMargin, gapBetween(rectOf(designed[one.key()][u"rect"]),
                                                      rectOf(designed[other.key()][u"rect"])));
                if (gapBetween(a, b) < least)
                    close << QStringLiteral("%1 and %2: %3 px apart, not %4")
                                 .arg(where(window, *one), where(window, *other))
                                 .arg(gapBetween(a, b))
                                 .arg(least);
            }
        }
    }
    for (const QString& finding : close)
        qInfo().noquote() << finding;
    QVERIFY2(close.isEmpty(), qPrintable(QStringLiteral("%1 findings above").arg(close.size())));
}

// Each row of controls that the design centres stays centred when its window grows, and
// one that the design sets against the window's right edge stays there.
void TestLook::aGrownWindowKeepsItsDesignedAlignments()
{
    QFETCH(Look, look);
    const auto windows = besideTheirDesign(look);
    QVERIFY2(!windows.isEmpty(), qPrintable(m_error));

    constexpr int Slack = 2;
    QStringList moved;
    for (const auto& [design, window] : windows) {
        const QMap<QString, QJsonObject> controls = controlsOf(window);
        QCOMPARE(controls.keys(), controlsOf(design).keys());
        for (const QStringList& row : rowsOf(controlsOf(design))) {
            const Span designed = spanOf(design, row);
            const Span now = spanOf(window, row);
            const QString what = where(window, controls[row.front()]);
            // A lone text is aligned as its text is: one set from its leading edge stays
            // where it begins.
            const QString align = controls[row.front()][u"align"].toString();
            if (row.size() == 1 && align == QLatin1String("leading"))
                continue;
            if (std::abs(designed.leading - designed.trailing) <= Slack) {
                if (std::abs(now.leading - now.trailing) > Slack)
                    moved << QStringLiteral("%1: centred as designed (%2 | %3), now %4 | %5")
                                 .arg(what)
                                 .arg(designed.leading)
                                 .arg(designed.trailing)
                                 .arg(now.leading)
                                 .arg(now.trailing);
                continue;
            }
            // A row set against the trailing edge stays there; one that grew may have
            // grown into the room before that edge from its leading one.
            const bool grewFromItsLead =
                now.width > designed.width && now.leading == designed.leading;
            if (designed.trailing < designed.leading && now.trailing != designed.trailing &&
                !grewFromItsLead)
                moved << QStringLiteral("%1: %2 | %3 from the edges as designed, now %4 | %5")
                             .arg(what)
                             .arg(designed.leading)
                             .arg(designed.trailing)
                             .arg(now.leading)
                             .arg(now.trailing);
        }
    }
    for (const QString& finding : moved)
        qInfo().noquote() << finding;
    QVERIFY2(moved.isEmpty(), qPrintable(QStringLiteral("%1 findings above").arg(moved.size())));
}

void TestLook::rightToLeftWindowsAreMirrorImages_data()
{
    QTest::addColumn<QString>("leftToRight");
    QTest::addColumn<Look>("look");
    for (const auto& [name, look] : rightToLeftLooks())
        QTest::newRow(qPrintable(name)) << name.section(u',', 0, -2) << look;
}

// Under a right-to-left language every window is its left-to-right self mirrored: each
// control sits as far from the right edge as it does from the left one there.
void TestLook::rightToLeftWindowsAreMirrorImages()
{
    QFETCH(QString, leftToRight);
    QFETCH(Look, look);
    Look mirrored = look;
    mirrored.arguments.clear();
    const auto reading = windowsUnder(leftToRight, mirrored);
    QVERIFY2(reading, qPrintable(m_error));
    const auto report = windowsUnder(look);
    QVERIFY2(report, qPrintable(m_error));
    const QJsonArray expectedWindows = (*reading)[u"windows"].toArray();
    const QJsonArray windows = (*report)[u"windows"].toArray();
    QCOMPARE(windows.size(), expectedWindows.size());

    QStringList unmirrored;
    for (qsizetype w = 0; w < windows.size(); ++w) {
        const QJsonObject window = windows[w].toObject();
        const QJsonObject expected = expectedWindows[w].toObject();
        QVERIFY(window[u"rightToLeft"].toBool());
        QCOMPARE(window[u"client"], expected[u"client"]);
        const int width = sizeOf(window[u"client"]).width();
        const QMap<QString, QJsonObject> controls = controlsOf(window);
        const QMap<QString, QJsonObject> expectedControls = controlsOf(expected);
        QCOMPARE(controls.keys(), expectedControls.keys());
        for (auto control = controls.cbegin(); control != controls.cend(); ++control) {
            const QRect area = rectOf((*control)[u"rect"]);
            const QRect ltr = rectOf(expectedControls[control.key()][u"rect"]);
            const QRect mirror(width - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height());
            if (area != mirror)
                unmirrored << QStringLiteral("%1: at %2,%3, the mirror image is at %4,%5")
                                  .arg(where(window, *control))
                                  .arg(area.x())
                                  .arg(area.y())
                                  .arg(mirror.x())
                                  .arg(mirror.y());
        }
    }
    for (const QString& finding : unmirrored)
        qInfo().noquote() << finding;
    QVERIFY2(unmirrored.isEmpty(),
             qPrintable(QStringLiteral("%1 findings above").arg(unmirrored.size())));
}

QTEST_GUILESS_MAIN(TestLook)
#include "tst_look.moc"
