#pragma once

// The table a library layer keeps of its set libraries: each by its own
// number, loaded once from its folder (again when the folder changes), with
// the libraries that tests add beside them.

#include "platform/setlibraryloader/setlibraryloader.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace Vreo {
namespace Platform {
namespace SetLibraryLoader {

template <typename Calls>
struct SetLibraryTable
{
    struct Library
    {
        int id = -1;
        Calls calls;
        bool fixture = false;
    };

    std::once_flag loaded;
    std::atomic<bool> done{false}; // the one-time load has run
    std::mutex lock; // guards changes after loading (fixtures, messages, folder)
    std::string folder;
    std::vector<Library> libraries;
    std::vector<std::string> messages;

    // Adds a library unless its number is -1 or taken; the caller holds the
    // lock or runs inside the one-time load. kind names the set in messages.
    bool Add(int id, const Calls& calls, bool fixture, const std::string& what, const char* kind)
    {
        if (id == -1) {
            messages.push_back(std::string(kind) + " library " + what + " skipped: no library number");
            return false;
        }
        for (const Library& l : libraries) {
            if (l.id == id) {
                messages.push_back(std::string(kind) + " library " + what + " refused: number " +
                                   std::to_string(id) + " is taken");
                return false;
            }
        }
        libraries.push_back({id, calls, fixture});
        return true;
    }

    const Calls* Find(int id) const
    {
        for (const Library& l : libraries) {
            if (l.id == id) {
                return &l.calls;
            }
        }
        return nullptr;
    }

    // Runs load (which fills the table from folder) the first time only.
    SetLibraryTable& LoadOnce(void (*load)(SetLibraryTable&))
    {
        std::call_once(loaded, [this, load] {
            load(*this);
            done = true;
        });
        return *this;
    }

    // The folder the libraries come from. After the load, another folder
    // replaces the loaded libraries by its own at once; the fixtures stay,
    // after them.
    void SetFolder(const std::string& name, void (*load)(SetLibraryTable&), const char* kind)
    {
        std::lock_guard<std::mutex> guard(lock);
        if (name == folder)
            return;
        folder = name;
        if (!done)
            return;
        std::vector<Library> fixtures;
        for (const Library& l : libraries) {
            if (l.fixture)
                fixtures.push_back(l);
        }
        libraries.clear();
        load(*this);
        for (const Library& l : fixtures)
            Add(l.id, l.calls, true, "fixture", kind);
    }

    void RemoveFixtures()
    {
        std::vector<Library> kept;
        for (const Library& l : libraries) {
            if (!l.fixture) {
                kept.push_back(l);
            }
        }
        libraries = kept;
    }
};

// 1 when the library has the call, else 0: a number, so that calls joined by &
// are all bound whatever the earlier ones gave.
template <typename Function>
int BindCall(void* handle, const char* name, Function& call)
{
    call = Bind<Function>(handle, name);
    return call != nullptr ? 1 : 0;
}

} // namespace SetLibraryLoader
} // namespace Platform
} // namespace Vreo
