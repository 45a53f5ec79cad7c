/*
 * Keeps one process-wide table of motion set libraries and forwards the exported C calls to the
 * library whose number the caller passes. The table is reached through Loaded(), which hands Load
 * to LoadOnce; Load opens the folder's libraries, binds their exports and adds the complete ones.
 * Add reads the library's number and lets Completed fill the empty slots, so the forwarding
 * functions check the entry returned by Find but not the single calls. Fixtures enter the same
 * table under its lock and are then served exactly like loaded libraries.
 */
#include "platform/kinvale/kinvale.h"

#include "platform/setlibraryloader/setlibrarytable.h"

#include <mutex>

namespace Vreo {
namespace Platform {
namespace Kinvale {

namespace {

using Table = SetLibraryLoader::SetLibraryTable<MotionSetCalls>;
using SetLibraryLoader::BindCall;

// The function-local static is built on first use, and C++ guards that step between threads.
// State() alone does not start the load, which is what SetSetLibraryFolder relies on; readers of
// the table go through Loaded() instead.
Table& State()
{
    static Table table;
    return table;
}

// Calls a library leaves out (a test's fixture) answer nothing.
MotionSetCalls Completed(MotionSetCalls c)
{
    using Text5 = const char* (*)(int, int, int, int, int);
    using Int5 = int (*)(int, int, int, int, int);
    // Lambdas without captures convert to plain function pointers, so one of them can fill several
    // slots of the same signature.
    const Text5 noText = [](int, int, int, int, int) -> const char* { return nullptr; };
    const Int5 none = [](int, int, int, int, int) { return 0; };
    // Leaves x, y and z as the caller set them. The counts default to 0, so a loop bounded by a
    // defaulted count never asks for a point.
    const auto noPoint = [](int, int, int, int, int, int, float*, float*, float*) {};
    const auto noDraw = [](int, int, int, int, int) {};
    // GetKinvaleNr gets no default here, because Add tests it for null itself and turns a missing
    // one into -1.
    if (!c.GetLibraryVersion) c.GetLibraryVersion = []() -> const char* { return nullptr; };
    if (!c.GetKinvaleName) c.GetKinvaleName = [](int) -> const char* { return nullptr; };
    if (!c.GetAvalibleMotion) c.GetAvalibleMotion = [](int, int, int, int, int) { return false; };
    if (!c.GetMotionLengthName) c.GetMotionLengthName = noText;
    if (!c.GetCatalogNr) c.GetCatalogNr = noText;
    if (!c.GetCatalogNrAdditonalInfo) c.GetCatalogNrAdditonalInfo = noText;
    if (!c.GetNumberOfVerticesForHead) c.GetNumberOfVerticesForHead = none;
    if (!c.GetVerticeForHeadAtIndex) c.GetVerticeForHeadAtIndex = noPoint;
    if (!c.GetNumberOfFaceForHead) c.GetNumberOfFaceForHead = none;
    if (!c.GetFaceForHeadAtIndex) c.GetFaceForHeadAtIndex = [](int, int, int, int, int, int, int*, int*, int*) {};
    if (!c.GetNumberOfCriticalPointsForHead) c.GetNumberOfCriticalPointsForHead = none;
    if (!c.GetCriticalPointsForHeadAtIndex) c.GetCriticalPointsForHeadAtIndex = noPoint;
    if (!c.GetNumberOfCriticalPointsForArm) c.GetNumberOfCriticalPointsForArm = none;
    if (!c.GetCriticalPointsForArmAtIndex) c.GetCriticalPointsForArmAtIndex = noPoint;
    if (!c.OGLRenderHead) c.OGLRenderHead = noDraw;
    if (!c.OGLRenderArm) c.OGLRenderArm = noDraw;
    return c;
}

// Adds a library unless its number is -1 or taken; the caller holds the lock
// or runs inside the one-time load.
bool Add(Table& t, const MotionSetCalls& calls, bool fixture, const std::string& what)
{
    const int id = calls.GetKinvaleNr != nullptr ? calls.GetKinvaleNr() : -1;
    // Completed works on a copy, so the caller's struct keeps its null slots.
    return t.Add(id, Completed(calls), fixture, what, "Motion");
}

// Fills the table it is given and must not call Loaded() itself, since it runs from within
// LoadOnce.
void Load(Table& t)
{
    const std::string folder = t.folder.empty() ? SetLibraryLoader::DefaultFolder() : t.folder;
    for (const SetLibraryLoader::OpenedLibrary& opened : SetLibraryLoader::OpenAll(folder, t.messages)) {
        void* h = opened.handle;
        MotionSetCalls c;
        // This export marks a motion set library and is therefore bound before the others. Without
        // it the library is passed over with no message, unlike an incomplete one, which is
        // reported below.
        if (!BindCall(h, "GetKinvaleNr", c.GetKinvaleNr)) {
            continue; // not a motion set library (a bracket set, for one); it stays loaded
        }
        // The single & runs every BindCall even after one has failed, where && would stop at the
        // first; 0 != turns the combined result back into a bool.
        const bool complete = 0 != (BindCall(h, "GetLibraryVersion", c.GetLibraryVersion)
            & BindCall(h, "GetKinvaleName", c.GetKinvaleName) & BindCall(h, "GetAvalibleMotion", c.GetAvalibleMotion)
            & BindCall(h, "GetMotionLengthName", c.GetMotionLengthName) & BindCall(h, "GetCatalogNr", c.GetCatalogNr)
            & BindCall(h, "GetCatalogNrAdditonalInfo", c.GetCatalogNrAdditonalInfo)
            & BindCall(h, "GetNumberOfVerticesForHead", c.GetNumberOfVerticesForHead)
            & BindCall(h, "GetVerticeForHeadAtIndex", c.GetVerticeForHeadAtIndex)
            & BindCall(h, "GetNumberOfFaceForHead", c.GetNumberOfFaceForHead)
            & BindCall(h, "GetFaceForHeadAtIndex", c.GetFaceForHeadAtIndex)
            & BindCall(h, "GetNumberOfCriticalPointsForHead", c.GetNumberOfCriticalPointsForHead)
            & BindCall(h, "GetCriticalPointsForHeadAtIndex", c.GetCriticalPointsForHeadAtIndex)
            & BindCall(h, "GetNumberOfCriticalPointsForArm", c.GetNumberOfCriticalPointsForArm)
            & BindCall(h, "GetCriticalPointsForArmAtIndex", c.GetCriticalPointsForArmAtIndex)
            & BindCall(h, "OGLRenderHead", c.OGLRenderHead) & BindCall(h, "OGLRenderArm", c.OGLRenderArm));
        // The check has to come before Add, because Completed would otherwise fill the gaps
        // silently and a half-bound library would be accepted.
        if (!complete) {
            t.messages.push_back("Motion library " + opened.path + " refused: calls missing");
            continue;
        }
        // The result is dropped so that one refused library does not stop the rest. If two
        // libraries both answer 7, the one opened first keeps the number.
        Add(t, c, false, opened.path);
    }
}

Table& Loaded()
{
    return State().LoadOnce(Load);
}

// Callers treat a null result as an unknown library number.
const MotionSetCalls* Find(int lib) { return Loaded().Find(lib); }

// Keeps the promise that texts are never null, also for the null answers that Completed puts in.
// The library's pointer is passed on, not copied.
const char* Text(const char* text) { return text != nullptr ? text : ""; }

} // namespace

// Uses State() and not Loaded(), so that naming a folder before the first call does not load the
// default folder first.
void SetSetLibraryFolder(const std::string& folder)
{
    State().SetFolder(folder, Load, "Motion");
}

// Loaded() runs before the number is checked, so the folder's libraries have already claimed
// theirs: a fixture numbered 3 is refused if a loaded library is 3. Slots left null are allowed
// here, as Completed fills them.
bool AddFixtureLibrary(const MotionSetCalls& calls)
{
    Table& t = Loaded();
    std::lock_guard<std::mutex> guard(t.lock);
    return Add(t, calls, true, "fixture");
}

// Finds its entries by the fixture flag that AddFixtureLibrary sets to true and Load to false.
void RemoveFixtureLibraries()
{
    Table& t = Loaded();
    std::lock_guard<std::mutex> guard(t.lock);
    t.RemoveFixtures();
}

// Starts the load if nothing has yet, so the messages are there even on a first call. The list is
// copied before the guard releases the lock.
std::vector<std::string> LoadMessages()
{
    Table& t = Loaded();
    std::lock_guard<std::mutex> guard(t.lock);
    return t.messages;
}

} // namespace Kinvale
} // namespace Platform
} // namespace Vreo

using Vreo::Platform::Kinvale::MotionSetCalls;

namespace {

const MotionSetCalls* Lib(int lib) { return Vreo::Platform::Kinvale::Find(lib); }

} // namespace

// Counts fixtures too, and gives the upper bound for the index of GetKinvaleID.
int GetNumberOfKinvale() { return static_cast<int>(Vreo::Platform::Kinvale::Loaded().libraries.size()); }

// Turns a position in the table into the library number that the other calls expect. With two
// libraries, 0 and 1 are valid and 2 gives -1, which no entry can have because Add refuses it.
int GetKinvaleID(int index)
{
    const auto& libraries = Vreo::Platform::Kinvale::Loaded().libraries;
    return index >= 0 && static_cast<std::size_t>(index) < libraries.size() ? libraries[index].id : -1;
}

const char* GetKinvaleName(int lib)
{
    const MotionSetCalls* c = Lib(lib);
    return c != nullptr ? Vreo::Platform::Kinvale::Text(c->GetKinvaleName(lib)) : "";
}

const char* GetKinvaleVersion(int lib)
{
    const MotionSetCalls* c = Lib(lib);
    return c != nullptr ? Vreo::Platform::Kinvale::Text(c->GetLibraryVersion()) : "";
}

// The && keeps an unknown library from being called and makes it answer false. The flags right and
// upper go on as full ints, without being reduced here.
bool GetAvalibleMotion(int lib, int len, int type, int right, int upper)
{
    const MotionSetCalls* c = Lib(lib);
    return c != nullptr && c->GetAvalibleMotion(lib, len, type, right, upper);
}

const char* GetMotionLengthName(int lib, int len, int type, int right, int upper)
{
    const MotionSetCalls* c = Lib(lib);
    return c != nullptr ? Vreo::Platform::Kinvale::Text(c->GetMotionLengthName(lib, len, type, right, upper)) : "";
}

// The exported name differs from the library's own, which is GetCatalogNr.
const char* GetMotionCatalogNr(int lib, int len, int type, int right, int upper)
{
    const MotionSetCalls* c = Lib(lib);
    return c != nullptr ? Vreo::Platform::Kinvale::Text(c->GetCatalogNr(lib, len, type, right, upper)) : "";
}

const char* GetMotionCatalogNrAdditonalInfo(int lib, int len, int type, int right, int upper)
{
    const MotionSetCalls* c = Lib(lib);
    return c != nullptr ? Vreo::Platform::Kinvale::Text(c->GetCatalogNrAdditonalInfo(lib, len, type, right, upper))
                        : "";
}

// An unknown library has 0 vertices, so a caller's loop over them does not run.
int GetNumberOfVerticesForHead(int lib, int len, int type, int right, int upper)
{
    const MotionSetCalls* c = Lib(lib);
    return c != nullptr ? c->GetNumberOfVerticesForHead(lib, len, type, right, upper) : 0;
}

// For an unknown library the outputs stay untouched. The index i is handed on as given, so callers
// keep it below GetNumberOfVerticesForHead for the same selectors.
void GetVerticeForHeadAtIndex(int lib, int len, int type, int right, int upper, int i, float* x, float* y, float* z)
{
    if (const MotionSetCalls* c = Lib(lib)) {
        c->GetVerticeForHeadAtIndex(lib, len, type, right, upper, i, x, y, z);
    }
}

int GetNumberOfFaceForHead(int lib, int len, int type, int right, int upper)
{
    const MotionSetCalls* c = Lib(lib);
    return c != nullptr ? c->GetNumberOfFaceForHead(lib, len, type, right, upper) : 0;
}

void GetFaceForHeadAtIndex(int lib, int len, int type, int right, int upper, int i, int* a, int* b, int* c)
{
    // Named calls here because c is already the third output parameter.
    if (const MotionSetCalls* calls = Lib(lib)) {
        calls->GetFaceForHeadAtIndex(lib, len, type, right, upper, i, a, b, c);
    }
}

int GetNumberOfCriticalPointsForHead(int lib, int len, int type, int right, int upper)
{
    const MotionSetCalls* c = Lib(lib);
    return c != nullptr ? c->GetNumberOfCriticalPointsForHead(lib, len, type, right, upper) : 0;
}

void GetCriticalPointsForHeadAtIndex(int lib, int len, int type, int right, int upper, int i, float* x, float* y,
                                     float* z)
{
    if (const MotionSetCalls* c = Lib(lib)) {
        c->GetCriticalPointsForHeadAtIndex(lib, len, type, right, upper, i, x, y, z);
    }
}

int GetNumberOfCriticalPointsForArm(int lib, int len, int type, int right, int upper)
{
    const MotionSetCalls* c = Lib(lib);
    return c != nullptr ? c->GetNumberOfCriticalPointsForArm(lib, len, type, right, upper) : 0;
}

void GetCriticalPointsForArmAtIndex(int lib, int len, int type, int right, int upper, int i, float* x, float* y,
                                    float* z)
{
    if (const MotionSetCalls* c = Lib(lib)) {
        c->GetCriticalPointsForArmAtIndex(lib, len, type, right, upper, i, x, y, z);
    }
}

// Does nothing for an unknown library and reports nothing back, as does OGLRenderArm.
void OGLRenderHead(int lib, int len, int type, int right, int upper)
{
    if (const MotionSetCalls* c = Lib(lib)) {
        c->OGLRenderHead(lib, len, type, right, upper);
    }
}

void OGLRenderArm(int lib, int len, int type, int right, int upper)
{
    if (const MotionSetCalls* c = Lib(lib)) {
        c->OGLRenderArm(lib, len, type, right, upper);
    }
}
