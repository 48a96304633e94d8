#include "Registry.h"

namespace platform {

std::unique_ptr<Registry> nativeRegistry()
{
    // An empty list searches the PATH of the process.
    return std::make_unique<MemoryRegistry>(sysInfoRegistry({}));
}

}  // namespace platform
