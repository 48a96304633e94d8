#include "Desktop.h"

#include "Process.h"
#include "SdlSoundPlayer.h"
#include "config.h"
#include "forms/FormLifetime.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <chrono>
#include <cmath>
#include <random>

namespace platform {
namespace {

// Linux and other systems where Qt serves for the windowing layer.
class QtDesktop final : public Desktop {
public:
    SoundPlayer& Sounds() override { return sounds_; }

    void MessageBox(const QString& text) override
    {
        const QPointer<QWidget> opener = QApplication::activeWindow();
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral(GBX_TITLE), text, QMessageBox::Ok);
        box.exec();
        forms::returnFocus(opener);
    }

    void Randomize() override
    {
        generator_.seed(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
    }

    float Rnd() override
    {
        // Narrowing a double just below 1 to float can round it up to 1.
        const auto value = static_cast<float>(distribution_(generator_));
        return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
    }

    Registry& SystemRegistry() override { return *registry_; }

    void StartProcess(const QString& program, const QStringList& arguments) override
    {
        StartDetached(program, arguments);
    }

    PrintOutcome PrintWindow(QWidget& window) override { return platform::PrintWindow(window); }

private:
    SdlSoundPlayer sounds_;
    std::mt19937 generator_;
    std::uniform_real_distribution<double> distribution_{0.0, 1.0};
    std::unique_ptr<Registry> registry_ = NativeRegistry();
};

Desktop*& Current()
{
    static QtDesktop native;
    static Desktop* current = &native;
    return current;
}

}  // namespace

Desktop& TheDesktop()
{
    return *Current();
}

DesktopOverride::DesktopOverride(Desktop& desktop) : previous_(Current())
{
    Current() = &desktop;
}

DesktopOverride::~DesktopOverride()
{
    Current() = previous_;
}

}  // namespace platform
