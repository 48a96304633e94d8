/*
 * Forwards opening, reading and closing of keys to the Windows registry API, in its 8-bit
 * variants, and returns the API's result codes unchanged. A key is the API's own handle cast to an
 * integer, so each one opened must be closed.
 */
#include "Registry.h"

#include <windows.h>

namespace platform {
namespace {

// The Windows registry itself, opened for reading only.
class WinRegistry final : public Registry {
public:
    long OpenKey(RegRoot root, const QString& subKey, RegKey& key) override
    {
        HKEY handle = nullptr;
        const LONG result =
            RegOpenKeyExA(reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(root)),
                          subKey.toLocal8Bit().constData(), 0, KEY_QUERY_VALUE, &handle);
        key = reinterpret_cast<RegKey>(handle);
        return result;
    }

    long QueryValue(RegKey key, const QString& valueName, quint32& type, char* data,
                    quint32& byteCount) override
    {
        DWORD valueType = 0;
        // DWORD and quint32 are distinct types, so the API gets a local to write to.
        DWORD count = byteCount;
        const LONG result =
            RegQueryValueExA(reinterpret_cast<HKEY>(key), valueName.toLocal8Bit().constData(),
                             nullptr, &valueType, reinterpret_cast<LPBYTE>(data), &count);
        // Copied back whatever the result, since after RegMoreData the caller needs the size.
        type = valueType;
        byteCount = count;
        return result;
    }

    void CloseKey(RegKey key) override { RegCloseKey(reinterpret_cast<HKEY>(key)); }
};

}  // namespace

std::unique_ptr<Registry> NativeRegistry()
{
    return std::make_unique<WinRegistry>();
}

}  // namespace platform
