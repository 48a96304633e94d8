#include "DesignedForm.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>

namespace forms {
namespace {

float toTwips(int pixels)
{
    return static_cast<float>(pixels * TwipsPerPixel);
}

// Far beyond any desktop, yet safe to hand to the window system.
constexpr float FarthestPixel = 1 << 20;

int toPixels(float twips)
{
    if (std::isnan(twips))
        return 0;
    const float pixels = std::clamp(twips / TwipsPerPixel, -FarthestPixel, FarthestPixel);
    return static_cast<int>(std::lround(pixels));
}

QScreen* screenOf(const QWidget& window)
{
    QScreen* screen = window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

float screenWidth(const QWidget& window)
{
    return toTwips(screenOf(window)->geometry().width());
}
float screenHeight(const QWidget& window)
{
    return toTwips(screenOf(window)->geometry().height());
}

// Room the window manager's caption bar takes; the frame is unknown before
// the first show, so a typical height stands in.
constexpr int CaptionBarPixels = 24;

QRect captionBar(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    return {frame.topLeft(), QSize(frame.width(), CaptionBarPixels)};
}

QScreen* nearestScreen(QPoint point)
{
    QScreen* nearest = QGuiApplication::primaryScreen();
    qint64 best = std::numeric_limits<qint64>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const qint64 dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
        const qint64 dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = screen;
        }
    }
    return nearest;
}

QMargins frameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The outer frame's size. Before the window manager has framed the window,
// the frame of another of our windows stands in: it frames them alike.
QSize frameSize(const QWidget& window)
{
    if (!frameMargins(window).isNull())
        return window.frameGeometry().size();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && !frameMargins(*other).isNull())
            return window.geometry().marginsAdded(frameMargins(*other)).size();
    }
    return window.geometry().size();
}

// Qt shows a plain widget to assistive technology as a "filler"; a window of
// ours is a dialog, so that a screen reader announces it as one.
QAccessibleInterface* toolWindowAsDialog(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow() || widget->windowType() != Qt::Tool ||
        qobject_cast<QDialog*>(widget))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Dialog);  // Qt's cache owns it
}

constexpr QChar LeftToRightIsolate{0x2066};
constexpr QChar PopDirectionalIsolate{0x2069};

// A label aligns its text by the text's own direction: an English name or address in a
// right-to-left window would start at the left of its mirrored place. Its designed
// alignment is mirrored as the place is, whatever the text.
void alignForReading(QLabel& label)
{
    // A line without a right-to-left letter (a name, an address line, the copyright) is set
    // apart as a left-to-right isolate, so that its punctuation stays where it is written while
    // the label keeps its place in the window's column.
    const QString text = label.text();
    if (!label.wordWrap() && !text.isEmpty() && !text.startsWith(LeftToRightIsolate) &&
        std::ranges::none_of(text, [](QChar c) {
            return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
        }))
        label.setText(LeftToRightIsolate + text + PopDirectionalIsolate);
    const Qt::Alignment alignment = label.alignment();
    const Qt::Alignment across = alignment & Qt::AlignHorizontal_Mask;
    if (across.testAnyFlags(Qt::AlignHCenter | Qt::AlignJustify | Qt::AlignAbsolute))
        return;
    const Qt::Alignment mirrored = across.testFlag(Qt::AlignRight) ? Qt::AlignLeft : Qt::AlignRight;
    label.setAlignment((alignment & ~Qt::AlignHorizontal_Mask) | mirrored | Qt::AlignAbsolute);
}

}  // namespace

float windowTop(const QWidget& window)
{
    return toTwips(window.frameGeometry().top());
}
float windowLeft(const QWidget& window)
{
    return toTwips(window.frameGeometry().left());
}

// pos() rather than the frame geometry: a move just asked for may not have
// reached the frame yet.
void setWindowTop(QWidget& window, float twips)
{
    window.move(window.pos().x(), toPixels(twips));
}

void setWindowLeft(QWidget& window, float twips)
{
    window.move(toPixels(twips), window.pos().y());
}

void centreWindow(QWidget& window)
{
    const QSize frame = frameSize(window);
    setWindowTop(window, screenHeight(window) / 2 - toTwips(frame.height()) / 2);
    setWindowLeft(window, screenWidth(window) / 2 - toTwips(frame.width()) / 2);
}

void keepReachable(QWidget& window)
{
    const QRect caption = captionBar(window);
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(caption))
            return;
    }
    const QRect area = nearestScreen(caption.center())->availableGeometry();
    const QSize size = window.frameGeometry().size();
    const int left = std::clamp(caption.left(), area.left(), area.right() - size.width() + 1);
    const int top = std::clamp(caption.top(), area.top(), area.bottom() - size.height() + 1);
    window.move(std::max(left, area.left()), std::max(top, area.top()));
}

void fixClientSize(QWidget& window, int widthTwips, int heightTwips)
{
    window.setFixedSize(px(widthTwips), px(heightTwips));
}

void makeFixedToolWindow(QWidget& window)
{
    static const bool announcedAsDialogs = (QAccessible::installFactory(&toolWindowAsDialog), true);
    Q_UNUSED(announcedAsDialogs);
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Tool windows do not keep the program running by default; these do.
    window.setAttribute(Qt::WA_QuitOnClose, true);
}

QLabel* makeLabel(QWidget* parent, const QString& text, QRect twips)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(px(twips));
    return label;
}

QLabel* makeTextBlock(QWidget* parent, const QString& text, QRect twips)
{
    QLabel* label = makeLabel(parent, text, twips);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(2);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, QRect twips)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(px(twips));
    // Enter presses the focused button, as people expect of a desktop dialog.
    button->setAutoDefault(true);
    return button;
}

QFont designedFont(const QFont& desktopFont, qreal designedPointSize)
{
    constexpr qreal DesignDefaultPointSize = 8.25;
    const qreal scale = designedPointSize / DesignDefaultPointSize;
    QFont font = desktopFont;
    if (desktopFont.pointSizeF() > 0)
        font.setPointSizeF(desktopFont.pointSizeF() * scale);
    else
        font.setPixelSize(qRound(desktopFont.pixelSize() * scale));
    return font;
}

void mirrorForReading(QWidget& parent)
{
    if (!parent.isRightToLeft())
        return;
    for (QWidget* control : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->move(parent.width() - control->x() - control->width(), control->y());
        if (auto* label = qobject_cast<QLabel*>(control))
            alignForReading(*label);
    }
}

QIcon picture(const QString& name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(name), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/%1@2x.png").arg(name), QSize(64, 64));
    return icon;
}

}  // namespace forms
