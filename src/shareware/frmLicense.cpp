#include "frmLicense.h"

#include "forms/DesignedForm.h"
#include "forms/FormLifetime.h"
#include "forms/Layout.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace {

// Design, in twips.
constexpr int ClientWidth = 4680;
constexpr int ClientHeight = 3405;
const QRect LicenseRect{60, 120, 4575, 2895};
const QRect OkayRect{60, 3060, 4575, 315};

// The agreement binds in its English original, whatever language the program
// speaks: one paragraph, two blanks between sentences.
constexpr std::array<const char*, 9> Agreement{
    "Grudgebox Jr. may be distributed freely, but only in the form in which its "
    "author released it, complete and with nothing added.",
    "No charge may be made for its use or for its distribution, apart from "
    "minor handling and media charges.",
    "The program and its files may not be altered or modified in any way.",
    "It may be distributed together with other software products on CD-ROM or "
    "any other mass-distribution media.",
    "Using Grudgebox Jr. costs nothing at all.",
    "The program is supported entirely by the monetary contributions of the "
    "people who enjoy it.",
    "If you feel so inclined, please fill out the contribution form and send "
    "it, together with a modest contribution, to the address given on that "
    "form.",
    "All rights to Grudgebox Jr. are reserved by Quillmarsh Labs.",
    "Any deviation from this agreement requires the written authorization of "
    "Quillmarsh Labs.",
};

QString agreementText()
{
    QStringList sentences;
    for (const char* sentence : Agreement)
        sentences << QString::fromUtf8(sentence);
    return sentences.join(QStringLiteral("  "));
}

// Said above the agreement in every language but English.
const char* const BindingOriginal =
    QT_TRANSLATE_NOOP("frmLicense", "This agreement is binding in its English original:");

}  // namespace

frmLicense::frmLicense(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Grudgebox License Agreement"));
    forms::makeFixedToolWindow(*this);
    forms::fixClientSize(*this, ClientWidth, ClientHeight);
    createControls();
    forms::centreWindow(*this);
}

void frmLicense::createControls()
{
    lblLicense = forms::makeTextBlock(this, agreementText(), LicenseRect);
    lblLicense->setObjectName(QStringLiteral("lblLicense"));
    if (const QString binding = tr(BindingOriginal);
        binding != QLatin1StringView(BindingOriginal)) {
        // The note reads in the window's language and direction, the agreement in English
        // from left to right whatever the window's direction; an empty line between them.
        lblLicense->setTextFormat(Qt::RichText);
        lblLicense->setText(
            QStringLiteral("<p style=\"white-space:pre-wrap; margin-top:0px; margin-bottom:%1px\">"
                           "%2</p><p dir=\"ltr\" align=\"left\" style=\"white-space:pre-wrap; "
                           "margin-top:0px; margin-bottom:0px\">%3</p>")
                .arg(lblLicense->fontMetrics().lineSpacing())
                .arg(binding.toHtmlEscaped(), lblLicense->text().toHtmlEscaped()));
    }

    cmdOkay = forms::makeButton(this, tr("&Ok"), OkayRect);
    cmdOkay->setObjectName(QStringLiteral("cmdOkay"));
    connect(cmdOkay, &QPushButton::clicked, this, &frmLicense::cmdOkay_Click);
    cmdOkay->setFocus();

    // The desktop's font may set the agreement taller than designed: the
    // window grows rather than cut it off.
    forms::fitWindow(*this, {{
                                {forms::Align::Span, {lblLicense}, lblLicense},
                                {forms::Align::Span, {cmdOkay}, cmdOkay},
                            }});
}

void frmLicense::cmdOkay_Click()
{
    forms::unload(*this);
}
