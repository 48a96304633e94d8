#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

// The three registry operations the system-information launcher reads with:
// open a key below a root, read one value with its type into the caller's
// buffer, close the key. Nothing is ever written.
namespace platform {

enum class RegRoot : quint32 { LocalMachine = 0x80000002 };

// Value types, as the Windows registry numbers them.
enum RegType : quint32 { RegNone = 0, RegSz = 1, RegExpandSz = 2, RegBinary = 3, RegDword = 4 };

// Results, as the Windows registry numbers them; 0 is success.
inline constexpr long RegSuccess = 0;
inline constexpr long RegFileNotFound = 2;
inline constexpr long RegInvalidHandle = 6;
inline constexpr long RegMoreData = 234;

using RegKey = quintptr;

class Registry {
public:
    virtual ~Registry() = default;

    virtual long openKey(RegRoot root, const QString& subKey, RegKey& key) = 0;

    // byteCount goes in as the buffer's size and comes back as the number of
    // data bytes. A value larger than the buffer gives RegMoreData, with the
    // size it would need and the buffer left alone.
    virtual long queryValue(RegKey key, const QString& valueName, quint32& type, char* data,
                            quint32& byteCount) = 0;

    virtual void closeKey(RegKey key) = 0;
};

// A read-only registry held in memory: the whole store is given at
// construction. Key and value names match regardless of case, as on Windows.
class MemoryRegistry final : public Registry {
public:
    struct Entry {
        QString key;  // below RegRoot::LocalMachine
        QString name;
        quint32 type = RegSz;
        QByteArray data;
    };

    MemoryRegistry() = default;
    explicit MemoryRegistry(const std::vector<Entry>& entries);

    long openKey(RegRoot root, const QString& subKey, RegKey& key) override;
    long queryValue(RegKey key, const QString& valueName, quint32& type, char* data,
                    quint32& byteCount) override;
    void closeKey(RegKey key) override;

    // Keys opened and not yet closed.
    [[nodiscard]] int openKeyCount() const { return static_cast<int>(m_open.size()); }

private:
    struct Value {
        quint32 type = RegNone;
        QByteArray data;
    };
    using Values = std::map<QString, Value>;

    std::map<QString, Values> m_keys;
    std::map<RegKey, const Values*> m_open;
    RegKey m_nextHandle = 1;
};

// Text as a REG_SZ holds it: the local 8-bit encoding with a terminating zero.
QByteArray regSzData(const QString& text);

// Where the registry names the system-information program.
inline const QString SysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
inline const QString SysInfoValue = QStringLiteral("PATH");
inline const QString SysInfoLocationKey =
    QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
inline const QString SysInfoLocationValue = QStringLiteral("MSINFO");

// A registry that names the first system-information program found in the
// given directories (kinfocenter, hardinfo, GNOME's and Xfce's About panels),
// as the command that starts it; empty when none is installed.
MemoryRegistry sysInfoRegistry(const QStringList& searchPaths);

// The registry the desktop reads: the store above, filled from PATH once
// when the desktop starts.
std::unique_ptr<Registry> nativeRegistry();

}  // namespace platform
