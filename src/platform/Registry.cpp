/*
 * Holds registry values in memory and can fill such a store with the command of a
 * system-information program. Names are case-folded both when stored and when looked up. openKey
 * hands out a number that queryValue accepts until closeKey drops it.
 */
#include "Registry.h"

#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {
namespace {

QString folded(const QString& name)
{
    return name.toCaseFolded();
}

// Programs that show what the machine is made of, by desktop, with the
// arguments that open the right page.
struct SysInfoProgram {
    const char* program;
    const char* arguments;
};
constexpr std::array<SysInfoProgram, 5> SysInfoPrograms{{
    {"kinfocenter", ""},
    {"gnome-control-center", " info-overview"},
    {"xfce4-about", ""},
    {"hardinfo", ""},
    {"lshw-gtk", ""},
}};

// Quotes a path with blanks the way QProcess::splitCommand reads it back.
QString quotedProgram(QString path)
{
    if (!path.contains(u' ') && !path.contains(u'"'))
        return path;
    // Quotes are tripled before the outer pair is added, or that pair would be tripled too.
    path.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));
    return u'"' + path + u'"';
}

}  // namespace

MemoryRegistry::MemoryRegistry(const std::vector<Entry>& entries)
{
    // When two entries share a key and name, the later one wins.
    for (const Entry& entry : entries)
        m_keys[folded(entry.key)][folded(entry.name)] = Value{entry.type, entry.data};
}

long MemoryRegistry::openKey(RegRoot root, const QString& subKey, RegKey& key)
{
    const auto found = m_keys.find(folded(subKey));
    if (root != RegRoot::LocalMachine || found == m_keys.end())
        return RegFileNotFound;
    key = m_nextHandle++;
    // Points into this object's m_keys, so copy a registry only while no key is open.
    m_open[key] = &found->second;
    return RegSuccess;
}

long MemoryRegistry::queryValue(RegKey key, const QString& valueName, quint32& type, char* data,
                                quint32& byteCount)
{
    const auto open = m_open.find(key);
    if (open == m_open.end())
        return RegInvalidHandle;
    const auto found = open->second->find(folded(valueName));
    if (found == open->second->end())
        return RegFileNotFound;
    const Value& value = found->second;
    const auto size = static_cast<quint32>(value.data.size());
    type = value.type;
    // A value that exactly fills the buffer still fits.
    if (size > byteCount) {
        byteCount = size;
        return RegMoreData;
    }
    std::copy(value.data.begin(), value.data.end(), data);
    byteCount = size;
    return RegSuccess;
}

void MemoryRegistry::closeKey(RegKey key)
{
    m_open.erase(key);
}

QByteArray regSzData(const QString& text)
{
    QByteArray data = text.toLocal8Bit();
    // The zero counts towards the size: "abc" takes 4 bytes.
    data.append('\0');
    return data;
}

MemoryRegistry sysInfoRegistry(const QStringList& searchPaths)
{
    for (const SysInfoProgram& candidate : SysInfoPrograms) {
        const QString path =
            QStandardPaths::findExecutable(QString::fromLatin1(candidate.program), searchPaths);
        if (path.isEmpty())
            continue;
        // The arguments bring their own leading blank and stay outside the quotes.
        const QString command = quotedProgram(path) + QString::fromLatin1(candidate.arguments);
        return MemoryRegistry({{SysInfoKey, SysInfoValue, RegSz, regSzData(command)}});
    }
    // With an empty store, each openKey gives RegFileNotFound.
    return {};
}

}  // namespace platform
