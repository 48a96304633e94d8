#pragma once

#include <QString>

namespace platform {

// Plays one sound file at a time in the background.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Returns at once while the sound goes on playing. A new sound replaces
    // the one playing; an empty or unplayable path only stops it.
    virtual void Play(const QString& path) = 0;

    // Returns at once; prepares the file in the background so that a later
    // Play of the same path starts without delay.
    virtual void Preload(const QString& path) = 0;
};

}  // namespace platform
