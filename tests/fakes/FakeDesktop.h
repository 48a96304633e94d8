#pragma once

#include "platform/Desktop.h"
#include "platform/Registry.h"

#include <QStringList>

#include <deque>
#include <functional>

// Records what the program asks of the desktop, and answers from a script.
class FakeDesktop final : public platform::Desktop, public platform::SoundPlayer {
public:
    FakeDesktop() : m_override(*this) {}

    platform::SoundPlayer& sounds() override { return *this; }
    void play(const QString& path, const QString& title) override;
    void preload(const QString& path) override { preloaded << path; }
    void messageBox(const QString& text) override { messages << text; }
    void randomize() override { ++randomizeCalls; }
    float rnd() override;
    platform::Registry& systemRegistry() override { return registry; }
    void startProcess(const QString& program, const QStringList& arguments) override;
    platform::PrintOutcome printWindow(QWidget& window) override;

    QStringList played;
    QStringList titles;  // beside each of played
    QStringList preloaded;
    std::function<void(const QString&)> onPlay;  // runs after each play() is recorded
    QStringList messages;
    int randomizeCalls = 0;
    std::deque<float> draws;  // served by rnd() in order; 0 when empty
    int drawsTaken = 0;

    platform::MemoryRegistry registry;  // empty: nothing recorded
    QList<QStringList> started;         // program, then its arguments
    bool startFails = false;            // as if nothing could be started
    bool startForReal = false;          // starts the program after recording it
    platform::PrintOutcome printOutcome = platform::PrintOutcome::Printed;
    QStringList printed;  // titles of the windows printed

private:
    platform::DesktopOverride m_override;
};
