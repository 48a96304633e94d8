#pragma once

#include "platform/Desktop.h"
#include "platform/Registry.h"

#include <QStringList>

#include <deque>
#include <functional>

// Records what the program asks of the desktop, and answers from a script.
class FakeDesktop final : public platform::Desktop, public platform::SoundPlayer {
public:
    FakeDesktop() : override_(*this) {}

    platform::SoundPlayer& Sounds() override { return *this; }
    void Play(const QString& path) override;
    void Preload(const QString& path) override { preloaded << path; }
    void MessageBox(const QString& text) override { messages << text; }
    void Randomize() override { ++randomizeCalls; }
    float Rnd() override;
    platform::Registry& SystemRegistry() override { return registry; }
    void StartProcess(const QString& program, const QStringList& arguments) override;
    platform::PrintOutcome PrintWindow(QWidget& window) override;

    QStringList played;
    QStringList preloaded;
    std::function<void(const QString&)> onPlay;  // runs after each Play is recorded
    QStringList messages;
    int randomizeCalls = 0;
    std::deque<float> draws;  // served by Rnd in order; 0 when empty
    int drawsTaken = 0;

    platform::MemoryRegistry registry;  // empty: nothing recorded
    QList<QStringList> started;         // program, then its arguments
    bool startFails = false;            // as if nothing could be started
    bool startForReal = false;          // starts the program after recording it
    platform::PrintOutcome printOutcome = platform::PrintOutcome::Printed;
    QStringList printed;  // titles of the windows printed

private:
    platform::DesktopOverride override_;
};
