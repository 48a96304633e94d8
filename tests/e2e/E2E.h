// Harness for end-to-end tests: drives the real program on the private services that
// tests/e2e/gbx-services starts (see the CTest fixtures in CMakeLists.txt there).
//
// Everything that waits is bounded and reports failure through its return value plus
// errorString(), so a test can write QVERIFY2(result, qPrintable(harness.errorString())).
#pragma once

#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <optional>
#include <vector>

namespace gbx::e2e {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

// Runs a command-line tool to completion within the timeout; nullopt (and *error) if it could
// not start, timed out or exited non-zero. Returns standard output.
std::optional<QByteArray> runTool(const QString& program, const QStringList& arguments,
                                  const QProcessEnvironment& environment, Milliseconds timeout,
                                  QString* error);

enum class Service { X11, Pulse, Cups };

// The services a CTest fixture started, read from $GBX_SERVICES_DIR/<service>.env.
class Services {
public:
    bool load(const QList<Service>& services);
    // A clean environment for the program under test: PATH, LANG, the sanitizers' options,
    // a private HOME (created), no session bus and the loaded services; never the machine's
    // own services.
    QProcessEnvironment environment(const QString& home) const;
    QString value(const QString& key) const;
    QString errorString() const { return m_error; }

private:
    QProcessEnvironment m_services;
    QString m_error;
};

using WindowId = quint64;

struct TopLevelWindow {
    WindowId id = 0;
    QString title;
};

// Pointer, keyboard and windows of the private X display, as a person would use them.
class Desktop {
public:
    explicit Desktop(const QProcessEnvironment& environment);

    // Visible windows whose title is exactly `title`, of the given process if any.
    std::optional<QList<WindowId>> windowsTitled(const QString& title,
                                                 std::optional<qint64> pid = {});
    std::optional<WindowId> waitForWindow(const QString& title, std::optional<qint64> pid = {},
                                          Milliseconds timeout = 15s);
    std::optional<WindowId> activeWindow();
    bool activate(WindowId window);
    bool key(const QString& keys);  // xdotool key names, e.g. "alt+x", to the focused window
    bool key(WindowId window, const QString& keys);
    bool type(const QString& text);
    bool mouseMove(QPoint screenPosition);
    std::optional<QPoint> pointerPosition();
    bool click(int button = 1);
    bool clickAt(QPoint screenPosition, int button = 1);

    // The client area in screen coordinates, without the window manager's decorations.
    std::optional<QRect> geometry(WindowId window);
    // The outer rectangle of the window manager's frame around the window: what the program
    // sees as its frame geometry and saves as its position.
    std::optional<QRect> frameGeometry(WindowId window);
    // Windows the window manager manages and shows, in the order they were first mapped.
    std::optional<QList<TopLevelWindow>> topLevelWindows();
    bool screenshot(const QString& pngPath);
    // The titles of the shown windows, for failure messages.
    QString describeWindows();

    QString errorString() const { return m_error; }

private:
    std::optional<QByteArray> run(const QString& program, const QStringList& arguments,
                                  Milliseconds timeout = 5s);
    bool xdotool(const QStringList& arguments, Milliseconds timeout = 5s);
    std::optional<QString> windowTitle(WindowId window);
    bool belongsTo(WindowId window, qint64 pid);
    std::optional<WindowId> topLevelAncestor(WindowId window);

    QProcessEnvironment m_environment;
    QString m_error;
};

// The program under test, started as a separate process on the private services.
class ProgramUnderTest {
public:
    // The program is $GBX_PROGRAM unless setProgram() says otherwise.
    explicit ProgramUnderTest(const QProcessEnvironment& environment);
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    void setProgram(const QString& path) { m_program = path; }
    bool start(const QStringList& arguments = {}, const QString& workingDirectory = {});
    std::optional<WindowId> waitForWindow(const QString& title, Milliseconds timeout = 15s);
    // The exit code of a normal exit; nullopt if it crashed or is still running.
    std::optional<int> waitForExit(Milliseconds timeout = 15s);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }

    QString standardOutput() const;
    QString standardError() const;
    QString errorString() const { return m_error; }

private:
    QString outputFile(const char* suffix) const;
    QString describeState() const;

    QProcessEnvironment m_environment;
    QString m_program;
    QTemporaryDir m_outputDir;
    int m_starts = 0;
    QProcess m_process;
    QString m_error;
};

// Records what reaches the private sound server's null sink into a 16-bit mono WAV file.
class SinkRecorder {
public:
    explicit SinkRecorder(const QProcessEnvironment& environment);
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    // Returns once data flows: an idle null sink delivers its first block up to 2 s late.
    bool start(const QString& wavPath, Milliseconds timeout = 6s);
    // Keeps recording for `tail` so that sound still in the server's buffers arrives.
    bool stop(Milliseconds tail = 300ms);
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
    static std::optional<Recording> load(const QString& wavPath, QString* error);

    int sampleRate() const { return m_sampleRate; }
    const std::vector<float>& samples() const { return m_samples; }
    double duration() const;
    std::vector<SoundWindow> windows(Milliseconds length = 50ms) const;
    // Start of the first window louder than minimumRms.
    std::optional<double> soundStart(double minimumRms = 0.01, Milliseconds window = 50ms) const;
    // Start of the first window louder than minimumRms whose strongest component lies within
    // `tolerance` Hz of `frequency`.
    std::optional<double> toneStart(double frequency, double tolerance = 15,
                                    double minimumRms = 0.01, Milliseconds window = 50ms) const;

private:
    std::vector<float> m_samples;  // mono, -1..1
    int m_sampleRate = 0;
};

struct PrintedPdf {
    QString path;
    int pages = 0;
};

// The private scheduler's default queue, which writes each job as a PDF into $GBX_PDF_DIR.
class PrintQueue {
public:
    // PDFs already in the directory count as seen.
    explicit PrintQueue(const QProcessEnvironment& environment);

    // The oldest PDF not returned before, once no job is queued and the file is complete.
    std::optional<PrintedPdf> waitForPdf(Milliseconds timeout = 30s);
    std::optional<QStringList> queuedJobs();
    bool renderPage(const QString& pdfPath, const QString& pngPath, int page = 1, int dpi = 60);
    QString errorString() const { return m_error; }

private:
    QStringList unseenPdfs() const;
    std::optional<int> pageCount(const QString& pdfPath);

    QProcessEnvironment m_environment;
    QString m_pdfDir;
    QSet<QString> m_seen;
    QString m_error;
};

}  // namespace gbx::e2e
