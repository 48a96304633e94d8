#pragma once

#include "platform/Desktop.h"

#include <QStringList>

#include <deque>

// Records what the program asks of the desktop, and answers from a script.
class FakeDesktop final : public platform::Desktop, public platform::SoundPlayer {
public:
    FakeDesktop() : override_(*this) {}

    platform::SoundPlayer& Sounds() override { return *this; }
    void Play(const QString& path) override { played << path; }
    void MessageBox(const QString& text) override { messages << text; }
    void Randomize() override { ++randomizeCalls; }
    float Rnd() override;

    QStringList played;
    QStringList messages;
    int randomizeCalls = 0;
    std::deque<float> draws;  // served by Rnd in order; 0 when empty
    int drawsTaken = 0;

private:
    platform::DesktopOverride override_;
};
