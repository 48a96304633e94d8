// The private sound server: what reaches it, recorded from its null sink into a WAV file and
// analysed in short windows for loudness and pitch; the streams it plays, as a mixer lists
// them; and the server itself, to make it hang, go away and come back.
#pragma once

#include "Services.h"

#include <QList>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace gbx::e2e {

// A stream playing into the server, as `pactl list sink-inputs` shows it to a mixer.
struct SinkInput {
    int index = 0;
    bool corked = false;
    QMap<QString, QString> properties;  // application.name, media.role, media.name ...
};

// The streams playing into the server that `environment` reaches, from `pactl`'s JSON.
[[nodiscard]] std::optional<QList<SinkInput>> listSinkInputs(const QProcessEnvironment& environment,
                                                             QString* error);

// The sound server the test runs on (soundServerName()), as its CTest fixture started it.
class SoundServer {
public:
    // `environment` reaches the server, as the program's does.
    explicit SoundServer(const QProcessEnvironment& environment);

    [[nodiscard]] std::optional<QList<SinkInput>> sinkInputs();
    // The streams of one process.
    [[nodiscard]] std::optional<QList<SinkInput>> sinkInputsOf(qint64 pid);
    // Until the process plays nothing into the server, not even silence: it has no stream
    // there, or only corked ones.
    [[nodiscard]] bool waitUntilNothingPlays(qint64 pid, Milliseconds timeout = 10s);

    // SIGSTOP and SIGCONT to every daemon of the server: it then neither plays nor answers.
    [[nodiscard]] bool freeze();
    [[nodiscard]] bool thaw();
    // Ends the server, and starts it again at the same address, through gbx-services.
    [[nodiscard]] bool stop();
    [[nodiscard]] bool start();
    bool isStopped() const { return !m_stoppedEnvironment.isEmpty(); }

    QString errorString() const { return m_error; }

private:
    bool signalDaemons(int signal);
    bool runServices(const QString& action);
    QString environmentFile() const;

    QProcessEnvironment m_environment;
    QByteArray m_stoppedEnvironment;  // the client's side of the server that stop() ended
    QString m_error;
};

// Records what reaches the private sound server's null sink into a 16-bit WAV file. Both
// channels of the sink are kept: PipeWire mixes a mono recording of it too loud, so it clips.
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
    std::vector<float> m_samples;  // the channels' mean, -1..1
    int m_sampleRate = 0;
};

}  // namespace gbx::e2e
