// What reaches the private sound server: recorded from its null sink into a WAV file, and
// analysed in short windows for loudness and pitch.
#pragma once

#include "Services.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <optional>
#include <vector>

namespace gbx::e2e {

// Records what reaches the private sound server's null sink into a 16-bit mono WAV file.
class SinkRecorder {
public:
    explicit SinkRecorder(const QProcessEnvironment& environment);
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    // Returns once data flows: an idle null sink delivers its first block up to 2 s late.
    [[nodiscard]] bool start(const QString& wavPath, Milliseconds timeout = 6s);
    // Keeps recording for `tail` so that sound still in the server's buffers arrives.
    [[nodiscard]] bool stop(Milliseconds tail = 300ms);
    QString errorString() const { return m_error; }

private:
    bool dataFlows() const;

    QProcessEnvironment m_environment;
    QProcess m_process;
    QString m_path;
    QString m_error;
};

struct SoundWindow {
    double start = 0;      // seconds from the start of the recording
    double rms = 0;        // 1.0 is a full-scale square wave
    double frequency = 0;  // Hz of the strongest component; 0 in digital silence
};

// A 16-bit PCM WAV file, analysed in short windows.
class Recording {
public:
    [[nodiscard]] static std::optional<Recording> load(const QString& wavPath, QString* error);

    int sampleRate() const { return m_sampleRate; }
    const std::vector<float>& samples() const { return m_samples; }
    double duration() const;
    std::vector<SoundWindow> windows(Milliseconds length = 50ms) const;
    // Start of the first window louder than minimumRms.
    [[nodiscard]] std::optional<double> soundStart(double minimumRms = 0.01,
                                                   Milliseconds window = 50ms) const;
    // Start of the first window louder than minimumRms whose strongest component lies within
    // `tolerance` Hz of `frequency`.
    [[nodiscard]] std::optional<double> toneStart(double frequency, double tolerance = 15,
                                                  double minimumRms = 0.01,
                                                  Milliseconds window = 50ms) const;

private:
    std::vector<float> m_samples;  // mono, -1..1
    int m_sampleRate = 0;
};

}  // namespace gbx::e2e
