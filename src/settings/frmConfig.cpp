#include "frmConfig.h"

#include "GBXMast.h"
#include "config.h"
#include "core/Conversions.h"
#include "core/Translations.h"
#include "forms/DesignedForm.h"
#include "forms/FormLifetime.h"
#include "forms/Layout.h"

#include <QCheckBox>
#include <QPushButton>

using forms::px;

namespace {

// Design, in twips.
constexpr int ClientWidth = 3840;
constexpr int ClientHeight = 1245;
const QRect CheckBoxRect{240, 180, 3195, 255};
const QRect ExitRect{2460, 720, 1155, 375};

}  // namespace

frmConfig::frmConfig(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(core::leftToRight(tr("Grudgebox Jr. Configuration"), {config::Title}));
    setWindowIcon(forms::picture(QStringLiteral("dynamite")));
    forms::makeFixedToolWindow(*this);
    forms::fixClientSize(*this, ClientWidth, ClientHeight);
    createControls();
    Form_Load();
}

void frmConfig::createControls()
{
    cmdConfigExit = forms::makeButton(this, tr("E&xit"), ExitRect);
    connect(cmdConfigExit, &QPushButton::clicked, this, [this] { cmdConfig_Click(0); });

    //: Worry sounds: the computer frets whenever the pointer moves onto another button
    chkWSounds = new QCheckBox(tr("Play Worry Sounds (checked = yes)"), this);
    chkWSounds->setGeometry(px(CheckBoxRect));
    //: The check box's name for screen readers: its caption without the hint in brackets, since
    //: a screen reader says itself whether the box is checked
    chkWSounds->setAccessibleName(tr("Play Worry Sounds"));
    // The caption needs more room than designed in today's fonts: it runs toward the
    // window's edge, and the window grows where that is not enough; Exit stays in its corner.
    forms::fitWindow(*this, {{
                                {forms::Align::Leading, {chkWSounds}},
                                {forms::Align::Trailing, {cmdConfigExit}},
                            }});

    setTabOrder(cmdConfigExit, chkWSounds);
    cmdConfigExit->setFocus();
}

void frmConfig::Form_Load()
{
    forms::centreWindow(*this);
    chkWSounds->setChecked(GBXMast::AppState.WorrySounds == core::True);
}

void frmConfig::cmdConfig_Click(qint16 /*Index*/)
{
    GBXMast::AppState.WorrySounds = chkWSounds->isChecked() ? core::True : core::False;
    GBXMast::WriteSettingsFile();
    forms::unload(*this);
}
