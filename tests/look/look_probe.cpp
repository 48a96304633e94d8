// Opens every window of the program on the display, theme, palette and font it is started
// with, and prints what each control shows as JSON: its place in the window, the room its text
// has against the room it needs, and the colours it paints the text in and behind it.
// tst_look starts it once per desktop look and judges what it prints.
#include "about/frmAbout.h"
#include "config.h"
#include "core/Translations.h"
#include "forms/Colours.h"
#include "forms/FormLifetime.h"
#include "main/frmGBXMain.h"
#include "platform/Desktop.h"
#include "settings/frmConfig.h"
#include "shareware/frmContrib.h"
#include "shareware/frmLicense.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

#include <cstdio>
#include <optional>

namespace {

QJsonArray toJson(QRect rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}
QJsonArray toJson(QSize size)
{
    return {size.width(), size.height()};
}

// Where the style sets a button's or check box's caption, and the caption's own size.
struct Caption {
    QSize need;
    QSize room;
};

Caption captionOf(const QAbstractButton& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    return {button.fontMetrics().size(Qt::TextShowMnemonic, button.text()), room.size()};
}

// What the text needs and the room it has, as the control lays it out.
Caption fitOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->wordWrap())
            return {{label->width(), label->heightForWidth(label->width())}, label->size()};
        return {label->sizeHint(), label->size()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return captionOf(*button, QStyle::SE_PushButtonContents);
    if (const auto* box = qobject_cast<const QCheckBox*>(&control))
        return captionOf(*box, QStyle::SE_CheckBoxContents);
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        // The box sets one line of its font inside its frame, and clips it there.
        QStyleOptionFrame frame;
        frame.initFrom(edit);
        frame.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
        frame.state |= QStyle::State_Sunken;
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit);
        return {{room.width(), edit->fontMetrics().height()}, room.size()};
    }
    const auto& menuBar = static_cast<const QMenuBar&>(control);
    return {{std::min(menuBar.sizeHint().width(), menuBar.width()),
             menuBar.heightForWidth(menuBar.width())},
            menuBar.size()};
}

QString textOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* menuBar = qobject_cast<const QMenuBar*>(&control)) {
        QStringList items;
        for (const QAction* action : menuBar->actions())
            items << action->text();
        return items.join(u' ');
    }
    // A text box is empty until the user types; what is typed is set in these colours.
    return QStringLiteral("(typed text)");
}

// The colours the text is painted in and behind it, from the palette the control paints
// with and the roles Qt's styles draw each kind of control in.
std::pair<QColor, QColor> coloursOf(const QWidget& control)
{
    const QPalette& palette = control.palette();
    if (qobject_cast<const QPushButton*>(&control))
        return {palette.color(QPalette::ButtonText), palette.color(QPalette::Button)};
    if (qobject_cast<const QLineEdit*>(&control))
        return {palette.color(QPalette::Text), palette.color(QPalette::Base)};
    if (qobject_cast<const QMenuBar*>(&control))
        return {palette.color(QPalette::ButtonText), palette.color(QPalette::Window)};
    // Labels and check boxes paint no background of their own: what shows behind them is
    // the nearest that fills its background, at the latest the window.
    const QWidget* behind = &control;
    while (!behind->isWindow() && !behind->autoFillBackground())
        behind = behind->parentWidget();
    return {palette.color(control.foregroundRole()),
            behind->palette().color(behind->backgroundRole())};
}

// The edge the user finds a text box or check box by, as painted: the pixel of the box's
// first few columns, halfway down, that stands out most against what lies just outside it.
struct Edge {
    QColor edge;
    QColor around;
};

std::optional<Edge> edgeOf(QWidget& window, const QWidget& control)
{
    QRect box(control.mapTo(&window, QPoint(0, 0)), control.size());
    if (const auto* check = qobject_cast<const QCheckBox*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(check);
        box = check->style()
                  ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check)
                  .translated(box.topLeft());
    } else if (!qobject_cast<const QLineEdit*>(&control)) {
        return std::nullopt;
    }
    constexpr int Outside = 2;
    constexpr int Inside = 3;
    const QImage image = window.grab(box.adjusted(-Outside, 0, 0, 0)).toImage();
    const int y = image.height() / 2;
    const QColor around = image.pixelColor(0, y);
    QColor edge = around;
    for (int x = Outside; x < Outside + Inside && x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (forms::contrastRatio(pixel, around) > forms::contrastRatio(edge, around))
            edge = pixel;
    }
    return Edge{edge, around};
}

// How a label sets its text across its room, in the window's reading direction.
QString alignmentOf(const QLabel& label)
{
    const Qt::Alignment visual =
        QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (visual.testFlag(Qt::AlignHCenter))
        return QStringLiteral("centre");
    return visual.testFlag(Qt::AlignRight) == label.isRightToLeft() ? QStringLiteral("leading")
                                                                    : QStringLiteral("trailing");
}

// The lines a wrapped label breaks its text into, as it lays it out at its width.
QJsonArray linesOf(const QLabel& label)
{
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int width = label.contentsRect().width() - 2 * std::max(label.margin(), 0);
    QJsonArray lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(label.text().mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

bool isControl(const QWidget& widget)
{
    return qobject_cast<const QLabel*>(&widget) || qobject_cast<const QAbstractButton*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QMenuBar*>(&widget);
}

QJsonObject describe(QWidget& window)
{
    QJsonArray controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!isControl(*control) || !control->isVisibleTo(&window))
            continue;
        const auto* label = qobject_cast<const QLabel*>(control);
        const bool picture = label && label->text().isEmpty();
        QJsonObject entry{
            {QStringLiteral("name"), control->objectName()},
            {QStringLiteral("kind"), QString::fromLatin1(control->metaObject()->className())},
            {QStringLiteral("rect"),
             toJson(QRect(control->mapTo(&window, QPoint(0, 0)), control->size()))},
        };
        if (!picture) {
            const Caption fit = fitOf(*control);
            const auto [ink, paper] = coloursOf(*control);
            entry.insert(QStringLiteral("text"), textOf(*control));
            entry.insert(QStringLiteral("need"), toJson(fit.need));
            entry.insert(QStringLiteral("room"), toJson(fit.room));
            entry.insert(QStringLiteral("ink"), ink.name());
            entry.insert(QStringLiteral("paper"), paper.name());
        }
        if (label && !picture)
            entry.insert(QStringLiteral("align"), alignmentOf(*label));
        if (label && label->wordWrap() && !picture)
            entry.insert(QStringLiteral("lines"), linesOf(*label));
        if (qobject_cast<const QCheckBox*>(control))  // its text follows its box
            entry.insert(QStringLiteral("align"), QStringLiteral("leading"));
        if (const std::optional<Edge> edge = edgeOf(window, *control)) {
            entry.insert(QStringLiteral("edge"), edge->edge.name());
            entry.insert(QStringLiteral("around"), edge->around.name());
        }
        controls.append(entry);
    }
    return {{QStringLiteral("title"), window.windowTitle()},
            {QStringLiteral("client"), toJson(window.size())},
            {QStringLiteral("rightToLeft"), window.isRightToLeft()},
            {QStringLiteral("controls"), controls}};
}

// The tooltip of a control as the desktop shows it when the pointer rests there.
QJsonObject toolTipOf(QWidget& control)
{
    QToolTip::showText(control.mapToGlobal(control.rect().center()), control.toolTip(), &control);
    QWidget* tip = nullptr;
    const bool showing = QTest::qWaitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible())
                tip = widget;
        }
        return tip != nullptr;
    });
    if (!showing)
        return {};
    const QJsonObject colours{
        {QStringLiteral("ink"), tip->palette().color(tip->foregroundRole()).name()},
        {QStringLiteral("paper"), tip->palette().color(QPalette::ToolTipBase).name()},
    };
    QToolTip::hideText();
    return colours;
}

bool shown(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    core::useDesktopLanguage(application, QStringLiteral(GBX_TRANSLATIONS_DIR),
                             QString(config::Languages).split(u' ', Qt::SkipEmptyParts));
    forms::useReadableColours();
    QJsonArray windows;
    QStringList failures;
    const auto record = [&](QWidget* window) {
        if (window && shown(*window))
            windows.append(describe(*window));
        else
            failures << QStringLiteral("a window did not show");
    };

    frmGBXMain main;
    record(&main);
    const QJsonObject toolTip = toolTipOf(*main.findChild<QPushButton*>());
    record(forms::showForm<frmConfig>());
    record(forms::showForm<frmAbout>());
    record(forms::showForm<frmLicense>());
    frmContrib* form = forms::showForm<frmContrib>();
    record(form);
    // The program's message boxes, as the desktop shows them; each described while it waits.
    const auto recordMessage = [&] {
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                box = qobject_cast<QMessageBox*>(QApplication::focusWidget());
            record(box);
            if (box)
                box->close();
        });
    };
    recordMessage();
    platform::theDesktop().messageBox(
        frmAbout::tr("System Information Is Unavailable At This Time"));
    // With no print server to reach, printing the form ends in a message that names the
    // Print button.
    recordMessage();
    form->findChild<QPushButton*>(QStringLiteral("cmdContribForm1"))->click();

    const QFont font = QApplication::font();
    const QJsonObject report{
        {QStringLiteral("style"), QApplication::style()->name()},
        {QStringLiteral("font"), font.family()},
        {QStringLiteral("pointSize"), font.pointSizeF()},
        {QStringLiteral("window"), QApplication::palette().color(QPalette::Window).name()},
        {QStringLiteral("windows"), windows},
        {QStringLiteral("toolTip"), toolTip},
        {QStringLiteral("failures"), QJsonArray::fromStringList(failures)},
    };
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Indented).constData(), stdout);
    forms::unloadAll();
    return 0;
}
