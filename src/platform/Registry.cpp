#include "Registry.h"

#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {
namespace {

QString Folded(const QString& name)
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
QString QuotedProgram(QString path)
{
    if (!path.contains(u' ') && !path.contains(u'"'))
        return path;
    path.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));
    return u'"' + path + u'"';
}

}  // namespace

MemoryRegistry::MemoryRegistry(const std::vector<Entry>& entries)
{
    for (const Entry& entry : entries)
        keys_[Folded(entry.key)][Folded(entry.name)] = Value{entry.type, entry.data};
}

long MemoryRegistry::OpenKey(RegRoot root, const QString& subKey, RegKey& key)
{
    const auto found = keys_.find(Folded(subKey));
    if (root != RegRoot::LocalMachine || found == keys_.end())
        return RegFileNotFound;
    key = nextHandle_++;
    open_[key] = &found->second;
    return RegSuccess;
}

long MemoryRegistry::QueryValue(RegKey key, const QString& valueName, quint32& type, char* data,
                                quint32& byteCount)
{
    const auto open = open_.find(key);
    if (open == open_.end())
        return RegInvalidHandle;
    const auto found = open->second->find(Folded(valueName));
    if (found == open->second->end())
        return RegFileNotFound;
    const Value& value = found->second;
    const auto size = static_cast<quint32>(value.data.size());
    type = value.type;
    if (size > byteCount) {
        byteCount = size;
        return RegMoreData;
    }
    std::copy(value.data.begin(), value.data.end(), data);
    byteCount = size;
    return RegSuccess;
}

void MemoryRegistry::CloseKey(RegKey key)
{
    open_.erase(key);
}

QByteArray RegSzData(const QString& text)
{
    QByteArray data = text.toLocal8Bit();
    data.append('\0');
    return data;
}

MemoryRegistry SysInfoRegistry(const QStringList& searchPaths)
{
    for (const SysInfoProgram& candidate : SysInfoPrograms) {
        const QString path =
            QStandardPaths::findExecutable(QString::fromLatin1(candidate.program), searchPaths);
        if (path.isEmpty())
            continue;
        const QString command = QuotedProgram(path) + QString::fromLatin1(candidate.arguments);
        return MemoryRegistry({{SysInfoKey, SysInfoValue, RegSz, RegSzData(command)}});
    }
    return {};
}

}  // namespace platform
