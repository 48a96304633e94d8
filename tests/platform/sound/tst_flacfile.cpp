// The FLAC module through its entry point, as the player calls it: what it makes of a sound
// that does not fit in memory, and of a damaged one.
#include "platform/Modules.h"
#include "platform/sound/FlacFile.h"

#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <limits>
#include <new>

namespace {

// Allocations larger than this fail while it is set, as they would on a machine short of
// memory. The module's allocations come here too: the program's operator new serves every
// library it loads.
std::atomic<std::size_t> allocationLimit{std::numeric_limits<std::size_t>::max()};

}  // namespace

void* operator new(std::size_t size)
{
    if (size > allocationLimit.load(std::memory_order_relaxed))
        throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size))  // NOLINT(*-no-malloc)
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);  // NOLINT(*-no-malloc)
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);  // NOLINT(*-no-malloc)
}

namespace {

constexpr int Rate = 44100;
constexpr int Frames = Rate * 3;  // 3 s of mono 16-bit: 258 KiB of samples

// A tone that never repeats a sample pattern for long, as 16-bit mono samples.
QByteArray tone()
{
    QByteArray samples(Frames * 2, '\0');
    for (int i = 0; i < Frames; ++i)
        qToLittleEndian(qint16((i * 37) % 20000 - 10000), samples.data() + 2 * i);
    return samples;
}

}  // namespace

class TestFlacFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QLibrary m_module{platform::modulePath(QStringLiteral(GBX_FLAC_MODULE))};
    GbxReadFlacFile m_read = nullptr;
    QString m_flac;

    platform::FlacReading read(const QString& path, std::vector<std::byte>& data)
    {
        platform::SoundFormat format;
        platform::FlacReading reading;
        m_read(QFile::encodeName(path).constData(), &format, &data, &reading);
        return reading;
    }

    QString copyOfFlac(const QString& name, const std::function<void(QByteArray&)>& change)
    {
        QFile original(m_flac);
        if (!original.open(QIODevice::ReadOnly))
            return {};
        QByteArray bytes = original.readAll();
        change(bytes);
        const QString path = m_dir.filePath(name);
        QFile copy(path);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size())
            return {};
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The symbol's type is the module's promise; QLibrary only knows it as a function.
        m_read = reinterpret_cast<GbxReadFlacFile>(  // NOLINT(*-reinterpret-cast)
            m_module.resolve(GbxReadFlacFileSymbol));
        QVERIFY2(m_read, qPrintable(m_module.errorString()));
        m_flac = m_dir.filePath(QStringLiteral("tone.flac"));
        QProcess sox;
        sox.start(QStringLiteral("sox"),
                  {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("raw"),
                   QStringLiteral("-r"), QString::number(Rate), QStringLiteral("-e"),
                   QStringLiteral("signed"), QStringLiteral("-b"), QStringLiteral("16"),
                   QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-"), m_flac});
        QVERIFY(sox.waitForStarted());
        sox.write(tone());
        sox.closeWriteChannel();
        QVERIFY(sox.waitForFinished());
        QCOMPARE(sox.exitCode(), 0);

        std::vector<std::byte> data;
        const platform::FlacReading reading = read(m_flac, data);
        QVERIFY(reading.read);
        QVERIFY(!reading.problem);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(data.data()), qsizetype(data.size())),
                 tone());
    }

    // The samples are set aside at once when the file says how many there are, and grow block
    // by block when it does not; either way a want of memory ends the reading with a reason,
    // instead of an exception through libFLAC's frames, and leaves the module usable.
    void aSoundTooLargeForMemoryIsRefusedWithAReason_data()
    {
        QTest::addColumn<bool>("lengthKnown");
        QTest::newRow("length in the file") << true;
        QTest::newRow("length not in the file") << false;
    }
    void aSoundTooLargeForMemoryIsRefusedWithAReason()
    {
        QFETCH(bool, lengthKnown);
        const QString name =
            lengthKnown ? QStringLiteral("known.flac") : QStringLiteral("unknown.flac");
        const QString path = copyOfFlac(name, [&](QByteArray& bytes) {
            // The stream's length is the low 36 bits of the 8 bytes from 18 on; 0 is unknown.
            if (!lengthKnown) {
                bytes[21] = char(bytes[21] & 0xF0);
                bytes.replace(22, 4, QByteArray(4, '\0'));
            }
        });
        QVERIFY(!path.isEmpty());

        std::vector<std::byte> data;
        allocationLimit = 64 * 1024;
        const platform::FlacReading starved = read(path, data);
        allocationLimit = std::numeric_limits<std::size_t>::max();
        QVERIFY(!starved.read);
        QVERIFY(starved.problem);
        QVERIFY2(QByteArray(starved.problem).contains("memory"), starved.problem);

        const platform::FlacReading fed = read(path, data);
        QVERIFY(fed.read);
        QCOMPARE(qsizetype(data.size()), tone().size());
    }

    // A damaged frame costs that frame, not the sound, and is told.
    void aDamagedFrameIsToldAndTheRestIsKept()
    {
        const QString path = copyOfFlac(QStringLiteral("damaged.flac"), [](QByteArray& bytes) {
            for (qsizetype at = bytes.size() / 2; at < bytes.size() / 2 + 16; ++at)
                bytes[at] = char(bytes[at] ^ 0x5A);
        });
        QVERIFY(!path.isEmpty());
        std::vector<std::byte> data;
        const platform::FlacReading reading = read(path, data);
        QVERIFY(reading.read);
        QVERIFY(reading.damagedFrames >= 1);
        QVERIFY(reading.problem);
        QVERIFY(!data.empty());
        const QByteArray whole = tone();
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(data.data()), 4096), whole.first(4096));
    }
};

QTEST_GUILESS_MAIN(TestFlacFile)
#include "tst_flacfile.moc"
