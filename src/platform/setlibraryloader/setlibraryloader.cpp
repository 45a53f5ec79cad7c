#include "platform/setlibraryloader/setlibraryloader.h"

#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>

namespace Vreo {
namespace Platform {
namespace SetLibraryLoader {

std::string DefaultFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        return "setlibraries";
    }
    std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return (slash == std::string::npos ? std::string(".") : program.substr(0, slash)) + "/setlibraries";
}

std::vector<OpenedLibrary> OpenAll(const std::string& folder, std::vector<std::string>& messages)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 6 && name.compare(0, 3, "lib") == 0 && name.compare(name.size() - 3, 3, ".so") == 0) {
                names.push_back(name);
            }
        }
        closedir(dir);
    } else {
        messages.push_back("Set library folder " + folder + " not found");
    }
    std::sort(names.begin(), names.end());
    std::vector<OpenedLibrary> opened;
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* error = dlerror();
            messages.push_back("Set library " + path + " not loaded: " + (error != nullptr ? error : ""));
            continue;
        }
        opened.push_back({path, handle});
    }
    return opened;
}

void* Symbol(void* handle, const char* name) { return handle != nullptr ? dlsym(handle, name) : nullptr; }

} // namespace SetLibraryLoader
} // namespace Platform
} // namespace Vreo
