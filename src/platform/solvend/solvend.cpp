#include "platform/solvend/solvendcalls.h"

#include "platform/setlibraryloader/setlibrarytable.h"

#include <mutex>

namespace Vreo {
namespace Platform {
namespace Solvend {

namespace {

using Table = SetLibraryLoader::SetLibraryTable<BracketSetCalls>;
using SetLibraryLoader::BindCall;

Table& State()
{
    static Table table;
    return table;
}

// Calls a library leaves out (a test's fixture) answer nothing.
BracketSetCalls Completed(BracketSetCalls c)
{
    using Text3 = const char* (*)(int, int, int);
    using Int3 = int (*)(int, int, int);
    using Float3 = float (*)(int, int, int);
    using Flag3 = bool (*)(int, int, int);
    const Text3 noText = [](int, int, int) -> const char* { return nullptr; };
    const Int3 none = [](int, int, int) { return 0; };
    const Float3 zero = [](int, int, int) { return 0.0f; };
    const Flag3 no = [](int, int, int) { return false; };
    const auto noPoint = [](int, int, int, int, float*, float*, float*) {};
    if (!c.GetLibraryVersion) c.GetLibraryVersion = []() -> const char* { return nullptr; };
    if (!c.GetLibraryName) c.GetLibraryName = [](int) -> const char* { return nullptr; };
    if (!c.IsBracketAvalible) c.IsBracketAvalible = no;
    if (!c.GetNumberOfAvalibleTorks) c.GetNumberOfAvalibleTorks = [](int, int) { return 0; };
    if (!c.GetNameOfTork) c.GetNameOfTork = noText;
    if (!c.GetTorkValue) c.GetTorkValue = zero;
    if (!c.IsLingual2) c.IsLingual2 = no;
    if (!c.GetDistansToEdge) c.GetDistansToEdge = zero;
    if (!c.GetNOCP) c.GetNOCP = none;
    if (!c.GetCP) c.GetCP = noPoint;
    if (!c.GetNOBP) c.GetNOBP = none;
    if (!c.GetBP) c.GetBP = noPoint;
    if (!c.GetNOBF) c.GetNOBF = none;
    if (!c.GetBF) c.GetBF = [](int, int, int, int, int*, int*, int*) {};
    if (!c.GetCatalogNr) c.GetCatalogNr = noText;
    if (!c.GetCatalogNrAdditonalInfo) c.GetCatalogNrAdditonalInfo = noText;
    if (!c.OGLR) c.OGLR = [](int, int, int) {};
    return c;
}

// Adds a library unless its number is -1 or taken; the caller holds the lock
// or runs inside the one-time load.
bool Add(Table& t, const BracketSetCalls& calls, bool fixture, const std::string& what)
{
    const int id = calls.GetLibraryNr != nullptr ? calls.GetLibraryNr() : -1;
    return t.Add(id, Completed(calls), fixture, what, "Bracket");
}

void Load(Table& t)
{
    const std::string folder = t.folder.empty() ? SetLibraryLoader::DefaultFolder() : t.folder;
    for (const SetLibraryLoader::OpenedLibrary& opened : SetLibraryLoader::OpenAll(folder, t.messages)) {
        void* h = opened.handle;
        BracketSetCalls c;
        if (!BindCall(h, "GetLibraryNr", c.GetLibraryNr)) {
            continue; // not a bracket set library (a motion set, for one); it stays loaded
        }
        const bool complete = 0 != (BindCall(h, "GetLibraryVersion", c.GetLibraryVersion)
            & BindCall(h, "GetLibraryName", c.GetLibraryName) & BindCall(h, "IsBracketAvalible", c.IsBracketAvalible)
            & BindCall(h, "GetNumberOfAvalibleTorks", c.GetNumberOfAvalibleTorks)
            & BindCall(h, "GetNameOfTork", c.GetNameOfTork) & BindCall(h, "GetTorkValue", c.GetTorkValue)
            & BindCall(h, "IsLingual2", c.IsLingual2) & BindCall(h, "GetDistansToEdge", c.GetDistansToEdge)
            & BindCall(h, "GetNOCP", c.GetNOCP) & BindCall(h, "GetCP", c.GetCP) & BindCall(h, "GetNOBP", c.GetNOBP)
            & BindCall(h, "GetBP", c.GetBP) & BindCall(h, "GetNOBF", c.GetNOBF) & BindCall(h, "GetBF", c.GetBF)
            & BindCall(h, "GetCatalogNr", c.GetCatalogNr)
            & BindCall(h, "GetCatalogNrAdditonalInfo", c.GetCatalogNrAdditonalInfo) & BindCall(h, "OGLR", c.OGLR));
        if (!complete) {
            t.messages.push_back("Bracket library " + opened.path + " refused: calls missing");
            continue;
        }
        Add(t, c, false, opened.path);
    }
}

Table& Loaded()
{
    return State().LoadOnce(Load);
}

const BracketSetCalls* Find(int lib) { return Loaded().Find(lib); }

const char* Text(const char* text) { return text != nullptr ? text : ""; }

} // namespace

void SetSetLibraryFolder(const std::string& folder)
{
    State().SetFolder(folder, Load, "Bracket");
}

bool AddFixtureLibrary(const BracketSetCalls& calls)
{
    Table& t = Loaded();
    std::lock_guard<std::mutex> guard(t.lock);
    return Add(t, calls, true, "fixture");
}

void RemoveFixtureLibraries()
{
    Table& t = Loaded();
    std::lock_guard<std::mutex> guard(t.lock);
    t.RemoveFixtures();
}

std::vector<std::string> LoadMessages()
{
    Table& t = Loaded();
    std::lock_guard<std::mutex> guard(t.lock);
    return t.messages;
}

// The program's names for two of the calls (declared in solvend.h, which the
// whole program includes).
MIROVA_SOLVEND_API int GetLibraryID(int index) { return ::GetLibraryID(index); }

MIROVA_SOLVEND_API bool IsLingual(int library, int number, int torque) { return ::IsLingual(library, number, torque); }

} // namespace Solvend
} // namespace Platform
} // namespace Vreo

using Vreo::Platform::Solvend::BracketSetCalls;

namespace {

const BracketSetCalls* Lib(int lib) { return Vreo::Platform::Solvend::Find(lib); }

const char* Text(const char* text) { return Vreo::Platform::Solvend::Text(text); }

} // namespace

int GetNumberOfLibrary() { return static_cast<int>(Vreo::Platform::Solvend::Loaded().libraries.size()); }

int GetLibraryID(int index)
{
    const auto& libraries = Vreo::Platform::Solvend::Loaded().libraries;
    return index >= 0 && static_cast<std::size_t>(index) < libraries.size() ? libraries[index].id : -1;
}

const char* GetLibraryName(int lib)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr ? Text(c->GetLibraryName(lib)) : "";
}

const char* GetLibraryVersion(int lib)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr ? Text(c->GetLibraryVersion()) : "";
}

bool IsBracketAvalible(int lib, int nr, int tork)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr && c->IsBracketAvalible(lib, nr, tork);
}

int GetNumberOfAvalibleTorks(int lib, int nr)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr ? c->GetNumberOfAvalibleTorks(lib, nr) : 0;
}

const char* GetNameOfTork(int lib, int nr, int tork)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr ? Text(c->GetNameOfTork(lib, nr, tork)) : "";
}

float GetTorkValue(int lib, int nr, int tork)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr ? c->GetTorkValue(lib, nr, tork) : 0.0f;
}

bool IsLingual(int lib, int nr, int tork)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr && c->IsLingual2(lib, nr, tork);
}

float GetDistansToEdge(int lib, int nr, int tork)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr ? c->GetDistansToEdge(lib, nr, tork) : 0.0f;
}

int GetNOCP(int lib, int nr, int tork)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr ? c->GetNOCP(lib, nr, tork) : 0;
}

void GetCP(int lib, int nr, int tork, int i, float* x, float* y, float* z)
{
    if (const BracketSetCalls* c = Lib(lib)) {
        c->GetCP(lib, nr, tork, i, x, y, z);
    }
}

int GetNOBP(int lib, int nr, int tork)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr ? c->GetNOBP(lib, nr, tork) : 0;
}

void GetBP(int lib, int nr, int tork, int i, float* x, float* y, float* z)
{
    if (const BracketSetCalls* c = Lib(lib)) {
        c->GetBP(lib, nr, tork, i, x, y, z);
    }
}

int GetNOBF(int lib, int nr, int tork)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr ? c->GetNOBF(lib, nr, tork) : 0;
}

void GetBF(int lib, int nr, int tork, int i, int* a, int* b, int* c)
{
    if (const BracketSetCalls* calls = Lib(lib)) {
        calls->GetBF(lib, nr, tork, i, a, b, c);
    }
}

const char* GetCatalogNr(int lib, int nr, int tork)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr ? Text(c->GetCatalogNr(lib, nr, tork)) : "";
}

const char* GetCatalogNrAdditonalInfo(int lib, int nr, int tork)
{
    const BracketSetCalls* c = Lib(lib);
    return c != nullptr ? Text(c->GetCatalogNrAdditonalInfo(lib, nr, tork)) : "";
}

void OGLR(int lib, int nr, int tork)
{
    if (const BracketSetCalls* c = Lib(lib)) {
        c->OGLR(lib, nr, tork);
    }
}
