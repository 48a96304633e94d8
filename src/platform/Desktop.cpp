#include "Desktop.h"

#include "Process.h"
#include "config.h"
#include "platform/sound/ThreadedSoundPlayer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

#include <chrono>
#include <cmath>
#include <random>

namespace platform {
namespace {

// A name a message quotes, such as a button's ("[印刷]", “打印”), reads as one word: word
// joiners keep it on one line, where Chinese and Japanese may otherwise break between any
// two characters.
QString withQuotedNamesWhole(const QString& text)
{
    static const QRegularExpression quoted(
        QStringLiteral("[\\[［「『“]([^\\]］」』”\\s]+)[\\]］」』”]"));
    constexpr QChar WordJoiner(0x2060);
    QString whole;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(text)) {
        for (; from < match.capturedEnd(1); ++from) {
            whole += text[from];
            const bool inside = from >= match.capturedStart(1) && from + 1 < match.capturedEnd(1);
            if (inside && !text[from].isHighSurrogate())
                whole += WordJoiner;
        }
    }
    return whole + text.mid(from);
}

// Linux and other systems where Qt serves for the windowing layer.
class QtDesktop final : public Desktop {
public:
    SoundPlayer& sounds() override { return m_sounds; }

    void messageBox(const QString& text) override
    {
        const QPointer<QWidget> opener = QApplication::activeWindow();
        QMessageBox box(QMessageBox::NoIcon, config::Title, withQuotedNamesWhole(text),
                        QMessageBox::Ok);
        box.exec();
        // The focus goes back to the window the message came from; otherwise the
        // window manager picks one, often the main window.
        if (opener && opener->isVisible() && !opener->isMinimized()) {
            opener->raise();
            opener->activateWindow();
        }
    }

    void randomize() override
    {
        m_generator.seed(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
    }

    float rnd() override
    {
        // Narrowing a double just below 1 to float can round it up to 1.
        const auto value = static_cast<float>(m_distribution(m_generator));
        return value < 1.0F ? value : std::nextafter(1.0F, 0.0F);
    }

    // Looked for when first asked: searching the PATH need not hold up the window.
    Registry& systemRegistry() override
    {
        if (!m_registry)
            m_registry = nativeRegistry();
        return *m_registry;
    }

    void startProcess(const QString& program, const QStringList& arguments) override
    {
        startDetached(program, arguments);
    }

    PrintOutcome printWindow(QWidget& window) override { return printWindowThroughModule(window); }

private:
    ThreadedSoundPlayer m_sounds;
    std::mt19937 m_generator;
    std::uniform_real_distribution<double> m_distribution{0.0, 1.0};
    std::unique_ptr<Registry> m_registry;
};

Desktop*& currentDesktop()
{
    static QtDesktop native;
    static Desktop* current = &native;
    return current;
}

}  // namespace

Desktop& theDesktop()
{
    return *currentDesktop();
}

DesktopOverride::DesktopOverride(Desktop& desktop) : m_previous(currentDesktop())
{
    currentDesktop() = &desktop;
}

DesktopOverride::~DesktopOverride()
{
    currentDesktop() = m_previous;
}

}  // namespace platform
