#include "frmAbout.h"

#include "config.h"

#include "core/Conversions.h"
#include "core/TextFile.h"
#include "core/Translations.h"
#include "forms/Colours.h"
#include "forms/DesignedForm.h"
#include "forms/FormLifetime.h"
#include "forms/Layout.h"
#include "platform/Desktop.h"
#include "platform/Process.h"
#include "shareware/frmContrib.h"
#include "shareware/frmLicense.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

// Design, in twips.
constexpr int ClientWidth = 5730;
constexpr int ClientHeight = 4605;
const QRect IconRect{60, 60, 540, 540};
const QRect TitleRect{720, 60, 3885, 240};
const QRect VersionRect{720, 360, 1545, 225};
const QRect CopyrightRect{120, 660, 5505, 240};
const QRect DescriptionRect{120, 1020, 5505, 990};
const QRect DisclaimerRect{120, 2160, 5490, 1965};
const QRect OrderRect{0, 4200, 1800, 345};
const QRect LicenseRect{1860, 4200, 1980, 345};
const QRect SysInfoRect{3900, 4200, 1125, 345};
const QRect OKRect{5100, 4200, 600, 345};
constexpr int IconPixels = 32;

const char* const Copyright = QT_TRANSLATE_NOOP("frmAbout", "Copyright © 2026 Quillmarsh Labs");

// Two blanks between sentences, as designed.
const char* const Description = QT_TRANSLATE_NOOP(
    "frmAbout",
    "If you're like me, you can get very frustrated at your computer.  Grudgebox is for those "
    "frustrating times when you want revenge.  At least it will help you to feel better.  Many "
    "thanks to 'Grim Gopher' Lester, who's ranting at his PC gave me inspiration.");

// The notice's two paragraphs are parted by two carriage returns; the
// contact address and two blanks close it.
const char* const Shareware = QT_TRANSLATE_NOOP(
    "frmAbout",
    "Grudgebox Jr. is shareware.  You may try it for free and share it with your friends.  If it "
    "earns its place on your desktop, please support it with a contribution (see the "
    "contribution form).");
//: %1 is the e-mail address
const char* const MailUs = QT_TRANSLATE_NOOP(
    "frmAbout",
    "Feel free to also send me email and let me know what you think.  I'll add you to the GBX "
    "Users List for future announcements of new versions of Grudgebox.  Send mail to: %1");
const QString ContactEmail = config::ContactEmail;

// Registry values are read into a buffer of this size; larger ones count as
// missing.
constexpr quint32 ValueBufferSize = 1024;

// Appended to the directory the second registry location names.
const QString SysInfoProgramName = QStringLiteral("\\MSINFO32.EXE");

// A label shows a carriage return as nothing at all; a line feed breaks
// the line, so two of them leave the one empty line between paragraphs.
QString displayed(QString text)
{
    return text.replace(u'\r', u'\n');
}

// The number the bytes hold, least significant first: their hexadecimal
// digits from the last byte to the first, read back as one number.
QString dwordText(const QByteArray& bytes)
{
    QString digits;
    for (qsizetype at = bytes.size() - 1; at >= 0; --at)
        digits += QStringLiteral("%1").arg(static_cast<uchar>(bytes[at]), 2, 16, QChar(u'0'));
    if (digits.isEmpty())
        return QStringLiteral("0");
    bool ok = false;
    const qulonglong number = digits.toULongLong(&ok, 16);
    if (!ok)
        throw std::overflow_error("registry number too large");
    return QString::number(number);
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QWidget(parent)
{
    setWindowIcon(forms::picture(QStringLiteral("dynamite")));
    forms::makeFixedToolWindow(*this);
    forms::fixClientSize(*this, ClientWidth, ClientHeight);
    createControls();
    Form_Load();
}

void frmAbout::createControls()
{
    picIcon = forms::makeLabel(this, QString(), IconRect);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(forms::picture(QStringLiteral("dynamite")).pixmap(IconPixels));
    picIcon->resize(IconPixels, IconPixels);

    lblTitle = forms::makeLabel(this, QString(), TitleRect);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblVersion = forms::makeLabel(this, QString(), VersionRect);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    // The title and the copyright are black as designed: the window text of a
    // light desktop, and so they follow the window text onto a dark one.
    lblCopyright = forms::makeLabel(this, tr(Copyright), CopyrightRect);
    lblCopyright->setObjectName(QStringLiteral("lblCopyright"));

    lblDescription = forms::makeTextBlock(this, QString(), DescriptionRect);
    lblDisclaimer = forms::makeTextBlock(this, QString(), DisclaimerRect);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    paintDisclaimer();

    cmdOrder = forms::makeButton(this, tr("View &Contribution Form"), OrderRect);
    cmdOrder->setObjectName(QStringLiteral("cmdOrder"));
    cmdOrder->setToolTip(tr("Click here to fill out and print the contribution form"));
    connect(cmdOrder, &QPushButton::clicked, this, [this] { cmdOrder_Click(0); });

    cmdLicense = forms::makeButton(this, tr("View License Agreement"), LicenseRect);
    cmdLicense->setObjectName(QStringLiteral("cmdLicense"));
    connect(cmdLicense, &QPushButton::clicked, this, &frmAbout::cmdLicense_Click);

    cmdSysInfo = forms::makeButton(this, tr("&System Info..."), SysInfoRect);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setToolTip(tr("Display information about your PC"));
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    cmdOK = forms::makeButton(this, tr("&OK"), OKRect);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setToolTip(tr("Done looking. Go back to Grudgebox"));
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    // The icon and the labels never take the focus, so Tab goes round the
    // buttons in this order.
    setTabOrder(cmdOK, cmdSysInfo);
    setTabOrder(cmdSysInfo, cmdOrder);
    setTabOrder(cmdOrder, cmdLicense);
    cmdOK->setFocus();
}

// The notice is set in the dark shadow of the desktop's 3-D frames. Themes
// make that a mid grey (Fusion) or black on a dark window (GNOME's dark
// theme): there it darkens or lightens toward the window text until it reads.
void frmAbout::paintDisclaimer()
{
    QPalette ink;
    ink.setColor(QPalette::WindowText, forms::readableColour(palette(), QPalette::Shadow));
    lblDisclaimer->setPalette(ink);
}

void frmAbout::changeEvent(QEvent* event)
{
    // Qt tells of a palette change while the box is still being built, too.
    if (event->type() == QEvent::PaletteChange && lblDisclaimer)
        paintDisclaimer();
    QWidget::changeEvent(event);
}

// The design's rows from the top, and how each stands across the box when the desktop's
// font sets the texts wider or taller than designed. The icon keeps its place.
void frmAbout::fitTexts()
{
    using forms::Align;
    forms::fitWindow(*this, {{
                                {Align::Leading, {lblTitle}},
                                {Align::Leading, {lblVersion}},
                                {Align::Span, {lblCopyright}, lblCopyright},
                                {Align::Span, {lblDescription}, lblDescription},
                                {Align::Span, {lblDisclaimer}, lblDisclaimer},
                                {Align::Centre, {cmdOrder, cmdLicense, cmdSysInfo, cmdOK}},
                            }});
}

void frmAbout::Form_Load()
{
    //: %1 is the program's name
    setWindowTitle(tr("About %1").arg(core::leftToRight(config::Title)));
    //: %1 is the version number, such as 1.0.0
    lblVersion->setText(tr("Version %1")
                            .arg(QStringLiteral("%1.%2.%3")
                                     .arg(config::VersionMajor)
                                     .arg(config::VersionMinor)
                                     .arg(config::VersionPatch)));
    lblTitle->setText(config::Title);
    // A screen reader reading out the box passes over lines of one or two words: the version
    // is named with the program.
    lblVersion->setAccessibleName(core::leftToRight(config::Title) + u' ' + lblVersion->text());
    lblDescription->setText(core::leftToRight(
        tr(Description), {config::Title, QStringLiteral("'Grim Gopher' Lester")}));
    lblDisclaimer->setText(
        displayed(core::leftToRight(tr(Shareware), {config::Title}) + QStringLiteral("\r\r") +
                  tr(MailUs).arg(core::leftToRight(ContactEmail)) + QStringLiteral("  ")));
    fitTexts();
    forms::centreWindow(*this);
}

void frmAbout::cmdOK_Click()
{
    forms::unload(*this);
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::cmdLicense_Click()
{
    forms::showForm<frmLicense>();
}

void frmAbout::cmdOrder_Click(qint16 Index)
{
    if (Index == 0)
        forms::showForm<frmContrib>();
}

void frmAbout::StartSysInfo()
{
    // Whatever goes wrong on the way ends in the one message below.
    try {
        QString KeyVal;
        if (GetKeyValue(platform::RegRoot::LocalMachine, platform::SysInfoKey,
                        platform::SysInfoValue, KeyVal) == core::True) {
            platform::startCommandLine(KeyVal);
            return;
        }
        if (GetKeyValue(platform::RegRoot::LocalMachine, platform::SysInfoLocationKey,
                        platform::SysInfoLocationValue, KeyVal) == core::True) {
            const QString program = KeyVal + SysInfoProgramName;
            if (!core::fileLookup(program).isEmpty()) {
                // A path names one file: started as it is, never split at its
                // blanks.
                platform::theDesktop().startProcess(core::localPath(program), {});
                return;
            }
        }
    } catch (const std::exception&) {
    }
    platform::theDesktop().messageBox(tr("System Information Is Unavailable At This Time"));
}

qint16 frmAbout::GetKeyValue(platform::RegRoot KeyRoot, const QString& KeyName,
                             const QString& SubKeyRef, QString& KeyVal)
{
    platform::Registry& registry = platform::theDesktop().systemRegistry();
    platform::RegKey hKey = 0;
    if (registry.openKey(KeyRoot, KeyName, hKey) != platform::RegSuccess) {
        KeyVal.clear();
        return core::False;
    }
    const auto closeKey = qScopeGuard([&] { registry.closeKey(hKey); });

    std::array<char, ValueBufferSize> tmpVal{};
    quint32 keyValSize = ValueBufferSize;
    quint32 keyValType = platform::RegNone;
    if (registry.queryValue(hKey, SubKeyRef, keyValType, tmpVal.data(), keyValSize) !=
        platform::RegSuccess) {
        KeyVal.clear();
        return core::False;
    }
    if (keyValSize == 0)
        throw std::invalid_argument("registry value without data");

    // A text stored with its terminating zero reads without it.
    qsizetype kept = std::min(keyValSize, ValueBufferSize);
    if (tmpVal[kept - 1] == '\0')
        --kept;
    const QByteArray bytes(tmpVal.data(), kept);
    switch (keyValType) {
        case platform::RegSz:
            KeyVal = QString::fromLocal8Bit(bytes);
            break;
        case platform::RegDword:
            KeyVal = dwordText(bytes);
            break;
        default:
            break;
    }
    return core::True;
}
