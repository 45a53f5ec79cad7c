// The exports of the bracket set library Pembra, their checks of the library
// number, and the set object's life.

#include "opengl/glhelper.h"
#include "setlibraries/brackettoothdata.h"
#include "setlibraries/brivant.h"

#include <new>

// C linkage keeps the exported names unmangled, so a host can look them up by name. The visibility
// attribute exports them even when the build hides symbols by default.
#define SET_EXPORT extern "C" __attribute__((visibility("default")))

namespace SetLibraries {

namespace {

// Null before Attach, after Detach, and when the allocation in Attach failed. Exports reach the
// set through SetFor, which turns null into the answer for an unknown library.
Brivant* g_set = nullptr;

const char kUnknowLibrary[] = "UnknowLibrary";
const char kUnknown[] = "Unknown";
const char kVersion[] = "/2014";

// Runs when the library is loaded, so the tooth tables and the set are in place before a host can
// call an export.
__attribute__((constructor)) void Attach()
{
    LoadBracketToothData();
    g_set = new (std::nothrow) Brivant();
}

// Runs at unload. The pointer is cleared after the delete, so an export called later finds no set
// instead of a freed one.
__attribute__((destructor)) void Detach()
{
    delete g_set;
    g_set = nullptr;
    ReleaseBracketToothData();
    Vreo::OpenGL::GLHelper::ReleaseQueuedBuffers();
}

} // namespace

// The gate of the exports that take a library number: null unless the set exists and lib is its
// own number. Each caller must test the result before using it.
Brivant* SetFor(int lib) { return g_set != nullptr && lib == Brivant::kLibraryNumber ? g_set : nullptr; }

} // namespace SetLibraries

using SetLibraries::SetFor;

SET_EXPORT bool GetAcceptWire(int lib, int wire)
{
    auto* s = SetFor(lib);
    return s != nullptr && s->GetAcceptWire(wire);
}

// For another library number nothing is written, so a, b and c keep what the caller put there. The
// same holds for the other exports that return through pointers.
SET_EXPORT void GetBF(int lib, int tooth, int torque, int index, int* a, int* b, int* c)
{
    if (auto* s = SetFor(lib)) {
        s->GetBF(tooth, torque, index, a, b, c);
    }
}

SET_EXPORT void GetBP(int lib, int tooth, int torque, int index, float* x, float* y, float* z)
{
    if (auto* s = SetFor(lib)) {
        s->GetBP(tooth, torque, index, x, y, z);
    }
}

SET_EXPORT void GetCP(int lib, int tooth, int torque, int index, float* x, float* y, float* z)
{
    if (auto* s = SetFor(lib)) {
        s->GetCP(tooth, torque, index, x, y, z);
    }
}

// The text belongs to the library and must not be freed by the caller. A pointer into the set's
// strings is dead once the library is unloaded.
SET_EXPORT const char* GetCatalogNr(int lib, int tooth, int torque)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetCatalogNr(tooth, torque) : SetLibraries::kUnknowLibrary;
}

SET_EXPORT const char* GetCatalogNrAdditonalInfo(int lib, int tooth, int torque)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetCatalogNrAdditonalInfo(tooth, torque) : SetLibraries::kUnknowLibrary;
}

SET_EXPORT float GetDistansToEdge(int lib, int tooth, int torque)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetDistansToEdge(tooth, torque) : 0.0f;
}

SET_EXPORT void GetJF(int lib, int tooth, int torque, int index, int* a, int* b, int* c)
{
    if (auto* s = SetFor(lib)) {
        s->GetJF(tooth, torque, index, a, b, c);
    }
}

SET_EXPORT void GetJP(int lib, int tooth, int torque, int index, float* x, float* y, float* z)
{
    if (auto* s = SetFor(lib)) {
        s->GetJP(tooth, torque, index, x, y, z);
    }
}

SET_EXPORT const char* GetLibraryName(int lib)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->Name.c_str() : SetLibraries::kUnknown;
}

// Takes no library number, so a host can ask for it first and pass the result as lib to the other
// exports. Without a set it is -1.
SET_EXPORT int GetLibraryNr() { return SetLibraries::g_set != nullptr ? SetLibraries::Brivant::kLibraryNumber : -1; }

SET_EXPORT const char* GetLibraryVersion() { return SetLibraries::kVersion; }

// A count of 0 for another library number means that a loop over the entries never starts.
SET_EXPORT int GetNOBF(int lib, int tooth, int torque)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNOBF(tooth, torque) : 0;
}

SET_EXPORT int GetNOBP(int lib, int tooth, int torque)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNOBP(tooth, torque) : 0;
}

SET_EXPORT int GetNOCP(int lib, int tooth, int torque)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNOCP(tooth, torque) : 0;
}

SET_EXPORT int GetNOJF(int lib, int tooth, int torque)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNOJF(tooth, torque) : 0;
}

SET_EXPORT int GetNOJP(int lib, int tooth, int torque)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNOJP(tooth, torque) : 0;
}

SET_EXPORT const char* GetNameOfTork(int lib, int tooth, int torque)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNameOfTork(tooth, torque) : SetLibraries::kUnknowLibrary;
}

SET_EXPORT int GetNumberOfAvalibleTorks(int lib, int tooth)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNumberOfAvalibleTorks(tooth) : 0;
}

// The 0.0 for another library number is also the torque of the upper third teeth, so the value
// alone does not tell the two apart.
SET_EXPORT float GetTorkValue(int lib, int tooth, int torque)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetTorkValue(tooth, torque) : 0.0f;
}

SET_EXPORT bool IsBracketAvalible(int lib, int tooth, int torque)
{
    auto* s = SetFor(lib);
    return s != nullptr && s->IsBracketAvalible(tooth, torque);
}

SET_EXPORT bool IsLingual2(int lib, int tooth, int torque)
{
    auto* s = SetFor(lib);
    return s != nullptr && s->IsLingual2(tooth, torque);
}

// The first draw of a tooth also builds its vertex buffer, so a GL context must be current here.
SET_EXPORT void OGLR(int lib, int tooth, int torque)
{
    if (auto* s = SetFor(lib)) {
        s->OGLR(tooth, torque);
    }
}
