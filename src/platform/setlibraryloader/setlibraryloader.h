#pragma once

// Finding and opening the appliance set libraries for the library layers:
// every lib*.so of a folder, in name order, opened with RTLD_NOW | RTLD_LOCAL.

#include <string>
#include <vector>

namespace Vreo {
namespace Platform {
namespace SetLibraryLoader {

// "setlibraries" in the folder of the running program.
std::string DefaultFolder();

struct OpenedLibrary
{
    std::string path;
    void* handle = nullptr;
};

// The libraries of the folder that could be opened; a file that cannot be
// opened is reported to messages and skipped.
std::vector<OpenedLibrary> OpenAll(const std::string& folder, std::vector<std::string>& messages);

// The address of an export of an opened library, null when it has none.
template <typename Function>
Function Bind(void* handle, const char* name);

void* Symbol(void* handle, const char* name);

template <typename Function>
Function Bind(void* handle, const char* name)
{
    return reinterpret_cast<Function>(Symbol(handle, name));
}

} // namespace SetLibraryLoader
} // namespace Platform
} // namespace Vreo
