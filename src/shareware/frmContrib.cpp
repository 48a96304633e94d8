#include "frmContrib.h"

#include "core/Translations.h"
#include "forms/DesignedForm.h"
#include "forms/FormLifetime.h"
#include "forms/Layout.h"
#include "platform/Desktop.h"
#include "settings/GBXMast.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

using forms::px;

namespace {

// Design, in twips.
constexpr int ClientWidth = 6420;
constexpr int ClientHeight = 5715;
const QRect ImageRect{60, 60, 480, 480};
constexpr int IconPixels = 32;

enum class Face { Default, Medium, MediumBold, Heading };

struct LabelDesign {
    const char* text = nullptr;
    QRect twips;
    Face face = Face::Default;
    bool rightAligned = false;
};

// By Index.
const std::array<LabelDesign, frmContrib::LabelCount> Labels{{
    {QT_TRANSLATE_NOOP("frmContrib", "Grudgebox - Contribution Form"),
     {660, 120, 4035, 315},
     Face::Heading,
     false},
    //: The captions of the printed form's boxes, each with a colon, as on a paper form
    {QT_TRANSLATE_NOOP("frmContrib", "Your Name:"), {180, 660, 1215, 255}, Face::Medium, true},
    {QT_TRANSLATE_NOOP("frmContrib", "Address:"), {180, 1020, 1215, 255}, Face::Medium, true},
    {QT_TRANSLATE_NOOP("frmContrib", "Address:"), {180, 1380, 1215, 255}, Face::Medium, true},
    {QT_TRANSLATE_NOOP("frmContrib", "City:"), {180, 1740, 1215, 255}, Face::Medium, true},
    {QT_TRANSLATE_NOOP("frmContrib", "Postal Code:"), {3300, 2100, 1215, 255}, Face::Medium, true},
    //: The state or province of a postal address
    {QT_TRANSLATE_NOOP("frmContrib", "State:"), {4080, 1740, 1215, 255}, Face::Medium, true},
    {QT_TRANSLATE_NOOP("frmContrib", "Country:"), {180, 2100, 1215, 255}, Face::Medium, true},
    {QT_TRANSLATE_NOOP("frmContrib", "Email:"), {180, 2460, 1215, 255}, Face::Medium, true},
    //: The amount stays in US dollars: the contribution is sent to the United States
    {QT_TRANSLATE_NOOP("frmContrib", "Contribution Amount (US$):"),
     {240, 2880, 2595, 255},
     Face::Medium,
     true},
    {QT_TRANSLATE_NOOP("frmContrib", "Send your contribution to:"),
     {180, 3600, 2835, 255},
     Face::MediumBold,
     false},
    {"Quillmarsh Labs", {1440, 3960, 2595, 255}, Face::Medium, false},
    {"1313 Grumble Street", {1440, 4260, 2595, 255}, Face::Medium, false},
    {"Fumeville, OR 97000", {1440, 4860, 2595, 255}, Face::Medium, false},
    {QT_TRANSLATE_NOOP("frmContrib", "(Please make checks payable to Orrin B. Halloway)"),
     {1560, 3240, 3975, 255},
     Face::Default,
     false},
    {"Suite 404", {1440, 4560, 2595, 255}, Face::Medium, false},
}};

// The caption above the postal address, and the address's lines from top to bottom, by Index.
constexpr int SendToLabel = 10;
constexpr std::array<int, 4> AddressLines{11, 12, 15, 13};

struct BoxDesign {
    const char* field = nullptr;  // the designed text, never shown
    QRect twips;
    int label = 0;                      // the caption beside it, by Index in Labels
    const char* description = nullptr;  // for assistive technology, where the caption is not enough
};

// By Index.
const std::array<BoxDesign, frmContrib::BoxCount> Boxes{{
    {"Name", {1440, 660, 4755, 315}, 1, nullptr},
    {"Address1",
     {1440, 1020, 4755, 315},
     2,
     QT_TRANSLATE_NOOP("frmContrib", "First line of the address")},
    {"Address2",
     {1440, 1380, 4755, 315},
     3,
     QT_TRANSLATE_NOOP("frmContrib", "Second line of the address")},
    {"City", {1440, 1740, 2115, 315}, 4, nullptr},
    {"State", {5340, 1740, 855, 315}, 6, nullptr},
    {"Country", {1440, 2100, 1635, 315}, 7, nullptr},
    {"Postal Code", {4560, 2100, 1635, 315}, 5, nullptr},
    {"Email Address", {1440, 2460, 4755, 315}, 8, nullptr},
    {"Amount", {2940, 2880, 855, 315}, 9, nullptr},
}};

// The country box comes after the amount box.
constexpr std::array<int, frmContrib::BoxCount> BoxFocusOrder{0, 1, 2, 3, 4, 6, 7, 8, 5};

const QRect CancelRect{5100, 5220, 1155, 375};
const QRect PrintRect{3660, 5220, 1155, 375};

QString withoutColon(QString caption)
{
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption.trimmed();
}

// The designed point sizes, in proportion to the desktop's font.
QFont fontOf(Face face, const QFont& desktopFont)
{
    constexpr qreal Medium = 9.75;
    constexpr qreal Heading = 12;
    QFont font = desktopFont;
    switch (face) {
        case Face::Default:
            break;
        case Face::Medium:
            font = forms::designedFont(desktopFont, Medium);
            break;
        case Face::MediumBold:
            font = forms::designedFont(desktopFont, Medium);
            font.setBold(true);
            break;
        case Face::Heading:
            font = forms::designedFont(desktopFont, Heading);
            font.setBold(true);
            break;
    }
    return font;
}

}  // namespace

frmContrib::frmContrib(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Quillmarsh Labs"));
    setWindowIcon(forms::picture(QStringLiteral("dynamite")));
    forms::makeFixedToolWindow(*this);
    forms::fixClientSize(*this, ClientWidth, ClientHeight);
    choosePaper();
    setAutoFillBackground(true);
    createControls();
    Form_Load();
}

// A paper form in the desktop's colour for documents: the labels take the
// background role from the window, and with it the text on it. A dark
// theme's document colour is no paper, and its text boxes, drawn in that
// colour too, would vanish into it: there the form keeps the window colour,
// and its boxes stand out as in any other window.
void frmContrib::choosePaper()
{
    const bool darkDocuments = palette().color(QPalette::Base).lightnessF() < 0.5;
    const QPalette::ColorRole paper = darkDocuments ? QPalette::Window : QPalette::Base;
    // Setting the role tells of a palette change again.
    if (backgroundRole() != paper)
        setBackgroundRole(paper);
}

void frmContrib::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        choosePaper();
    QWidget::changeEvent(event);
}

void frmContrib::createControls()
{
    Image1 = forms::makeLabel(this, QString(), ImageRect);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(forms::picture(QStringLiteral("dynamite")).pixmap(IconPixels));
    createLabels();
    createBoxes();
    createButtons();
    fitTexts();
    readInVisualOrder();

    QWidget* previous = txtContrib[BoxFocusOrder.front()];
    for (int index : BoxFocusOrder) {
        setTabOrder(previous, txtContrib[index]);
        previous = txtContrib[index];
    }
    setTabOrder(previous, cmdContribForm[0]);
    setTabOrder(cmdContribForm[0], cmdContribForm[1]);
    txtContrib[0]->setFocus();
}

void frmContrib::createLabels()
{
    for (int index = 0; index < LabelCount; ++index) {
        const LabelDesign& design = Labels[index];
        QLabel* label = forms::makeLabel(this, tr(design.text), design.twips);
        label->setObjectName(QStringLiteral("lblContrib%1").arg(index));
        label->setFont(fontOf(design.face, font()));
        if (design.rightAligned)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblContrib[index] = label;
    }
    // A screen reader reading out the window passes over lines of one or two words, such as
    // "Suite 404": the caption names the whole address.
    QStringList address;
    for (int index : AddressLines)
        address << core::leftToRight(lblContrib[index]->text());
    QLabel* sendTo = lblContrib[SendToLabel];
    sendTo->setAccessibleName(sendTo->text() + u' ' + address.join(QStringLiteral(", ")));
}

void frmContrib::createBoxes()
{
    for (int index = 0; index < BoxCount; ++index) {
        const BoxDesign& design = Boxes[index];
        auto* box = new QLineEdit(QString::fromLatin1(design.field), this);
        box->setObjectName(QStringLiteral("txtContrib%1").arg(index));
        // A screen reader reads the caption with the box, as a sighted user sees it.
        QLabel* caption = lblContrib[design.label];
        caption->setBuddy(box);
        box->setAccessibleName(withoutColon(caption->text()));
        if (design.description)
            box->setAccessibleDescription(tr(design.description));
        box->setGeometry(px(design.twips));
        txtContrib[index] = box;
    }
}

void frmContrib::createButtons()
{
    cmdContribForm[0] = forms::makeButton(this, tr("&Cancel"), CancelRect);
    cmdContribForm[1] = forms::makeButton(this, tr("&Print"), PrintRect);
    for (qint16 index = 0; index < 2; ++index) {
        cmdContribForm[index]->setObjectName(QStringLiteral("cmdContribForm%1").arg(index));
        connect(cmdContribForm[index], &QPushButton::clicked, this,
                [this, index] { cmdContribForm_Click(index); });
    }
}

// The design's rows from the top, and its columns: the captions set against their boxes,
// and the boxes with the address below them. The desktop's font may set captions wider and
// lines taller than designed: the captions widen, the rows grow, and the window with them.
void frmContrib::fitTexts()
{
    using forms::Align;
    const auto& lbl = lblContrib;
    const auto& txt = txtContrib;
    forms::fitWindow(
        *this,
        {{
             {Align::Leading, {lbl[0]}},
             {Align::Span, {lbl[1], txt[0]}, txt[0]},
             {Align::Span, {lbl[2], txt[1]}, txt[1]},
             {Align::Span, {lbl[3], txt[2]}, txt[2]},
             {Align::Span, {lbl[4], txt[3], lbl[6], txt[4]}, txt[3]},
             {Align::Span, {lbl[7], txt[5], lbl[5], txt[6]}, txt[5]},
             {Align::Span, {lbl[8], txt[7]}, txt[7]},
             {Align::Leading, {lbl[9], txt[8]}},
             {Align::Leading, {lbl[14]}},
             {Align::Leading, {lbl[10]}},
             {Align::Leading, {lbl[11]}},
             {Align::Leading, {lbl[12]}},
             {Align::Leading, {lbl[15]}},
             {Align::Leading, {lbl[13]}},
             {Align::Trailing, {cmdContribForm[1], cmdContribForm[0]}},
         },
         {
             {lbl[1], lbl[2], lbl[3], lbl[4], lbl[7], lbl[8]},
             {txt[0], txt[1], txt[2], txt[3], txt[5], txt[7], lbl[11], lbl[12], lbl[15], lbl[13]},
         }});
}

// Assistive technology reads a window's controls in the order they were made;
// this reads the form top to bottom, left to right, like the printed page (the
// Tab order stays as designed).
void frmContrib::readInVisualOrder()
{
    QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (QWidget* control : controls)
        control->raise();
}

void frmContrib::Form_Load()
{
    for (QLineEdit* box : txtContrib)
        box->clear();
    forms::centreWindow(*this);
}

void frmContrib::cmdContribForm_Click(qint16 Index)
{
    switch (Index) {
        case 0:
            forms::unload(*this);
            break;
        case 1:
            GBXMast::AppState.ContribFlag = 1;
            printForm();
            break;
        default:
            break;
    }
}

void frmContrib::printForm()
{
    platform::Desktop& desktop = platform::theDesktop();
    switch (desktop.printWindow(*this)) {
        case platform::PrintOutcome::Printed:
            break;
        case platform::PrintOutcome::NoDefaultPrinter:
            desktop.messageBox(
                tr("The contribution form was not printed: there is no default printer.  Choose "
                   "one in your printer settings, then press Print again."));
            break;
        case platform::PrintOutcome::Failed:
            desktop.messageBox(
                tr("Printing the contribution form failed.  Please check your "
                   "printer, then press Print again."));
            break;
    }
}
