#pragma once

#include <QString>

#include <chrono>

namespace platform {

// Plays one sound file at a time in the background.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Returns at once while the sound goes on playing. A new sound replaces
    // the one playing; an empty or unplayable path only stops it. Sounds asked
    // for in quick succession keep their spacing, counted from when the first
    // of them began to play. `title` names the sound in the desktop's mixer.
    virtual void play(const QString& path, const QString& title) = 0;

    // Returns at once; prepares the file in the background so that a later
    // play() of the same path starts without delay.
    virtual void preload(const QString& path) = 0;

    // Stops the sound and ends the player's work, waiting at most `limit`.
    // False when a sound server that does not answer holds the player longer:
    // the process should then end without waiting for it. play() and preload() do
    // nothing afterwards.
    virtual bool close(std::chrono::milliseconds limit)
    {
        (void)limit;
        return true;
    }
};

}  // namespace platform
