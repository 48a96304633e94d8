#include "Registry.h"

namespace platform {

std::unique_ptr<Registry> NativeRegistry()
{
    // An empty list searches the PATH of the process.
    return std::make_unique<MemoryRegistry>(SysInfoRegistry({}));
}

}  // namespace platform
