#include "frmConfig.h"

#include "GBXMast.h"
#include "platform/Controls.h"
#include "platform/Conversions.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"

#include <QCheckBox>
#include <QPushButton>

using platform::Px;

namespace {

// Design, in twips.
constexpr int ClientWidth = 3840;
constexpr int ClientHeight = 1245;
const QRect CheckBoxRect{240, 180, 3195, 255};
const QRect ExitRect{2460, 720, 1155, 375};

}  // namespace

frmConfig::frmConfig(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(tr("Grudgebox Jr. Configuration"));
    setWindowIcon(platform::Picture(QStringLiteral("dynamite")));
    platform::MakeFixedToolWindow(*this);
    platform::FixClientSize(*this, ClientWidth, ClientHeight);
    createControls();
    Form_Load();
}

void frmConfig::createControls()
{
    cmdConfigExit = platform::MakeButton(this, tr("E&xit"), ExitRect);
    connect(cmdConfigExit, &QPushButton::clicked, this, [this] { cmdConfig_Click(0); });

    chkWSounds = new QCheckBox(tr("Play Worry Sounds (checked = yes)"), this);
    // The caption needs more room than designed in today's fonts; let it run
    // to the window's edge rather than clip it.
    const int width = std::max(Px(CheckBoxRect.width()), chkWSounds->sizeHint().width());
    chkWSounds->setGeometry(Px(CheckBoxRect.x()), Px(CheckBoxRect.y()),
                            std::min(width, Px(ClientWidth) - Px(CheckBoxRect.x())),
                            std::max(Px(CheckBoxRect.height()), chkWSounds->sizeHint().height()));

    setTabOrder(cmdConfigExit, chkWSounds);
    cmdConfigExit->setFocus();
}

void frmConfig::Form_Load()
{
    platform::CentreWindow(*this);
    chkWSounds->setChecked(GBXMast::AppState.WorrySounds == platform::True);
}

void frmConfig::cmdConfig_Click(qint16 /*Index*/)
{
    GBXMast::AppState.WorrySounds = chkWSounds->isChecked() ? platform::True : platform::False;
    GBXMast::WriteSettingsFile();
    platform::Unload(*this);
}
