#pragma once

#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

namespace Vreo {
namespace Utils {

// Sanitizer builds: Mesa unloads its DRI driver when the application closes the
// display, and the blocks the driver's globals still point at then look leaked
// to the leak check at exit, with no frame left to name them. Called before the
// application object goes, it keeps every loaded driver in memory. Does nothing
// in other builds.
inline void KeepGraphicsDriversLoaded()
{
#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "/dri/") != nullptr)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

} // namespace Utils
} // namespace Vreo
