// The exports of a motion set library (Lindor or Carvex, chosen by the
// build), their checks of the library number, and the set object's life.

#include "opengl/glhelper.h"
#include "setlibraries/motionmodelset.h"

#if defined(MIROVA_SET_CARVEX)
#include "setlibraries/vevuzudoviz.h"
#else
#include "setlibraries/rezeduvmotion.h"
#endif

#include <cstdio>
#include <new>

// C linkage keeps the names unmangled, so a host can look them up by plain name, and default
// visibility keeps them exported even when the build hides symbols. C linkage also rules out
// overloads among the exports.
#define SET_EXPORT extern "C" __attribute__((visibility("default")))

namespace SetLibraries {

namespace {

#if defined(MIROVA_SET_CARVEX)
using SetClass = VevuzuDoviz;
#else
using SetClass = RezeduvMotion;
#endif

// The one set object of the library: created by Attach, deleted by Detach, and null before, after,
// or when its allocation failed.
SetClass* g_set = nullptr;

// These texts have static storage, so a returned pointer stays valid while the library is loaded.
// Callers receive the spelling as it stands.
const char kUnknowLibrary[] = "UnknowLibrary";
const char kUnknown[] = "Unknown";
const char kVersion[] = "/2017";

// Null means either that no set exists or that the number belongs to another library; callers
// cannot tell the two apart. Each export that takes a library number turns null into its own
// neutral answer: a fixed text, zero, false, or no action.
SetClass* SetFor(int lib) { return g_set != nullptr && lib == SetClass::kLibraryNumber ? g_set : nullptr; }

std::string LengthName(int length) { return std::to_string(length) + " mm"; }

// The catalogue argument must be a printf format that takes an int and then a char. With
// "8325-%02d%cC" and length 7 the record gets "8325-07LC" and "8325-07RC"; the length name is "7
// mm", and that is also appended to the info text, which must therefore end in a space.
void FillTexts(MotionLengthTexts& r, int length, const char* catalogue, const char* info)
{
    char code[32]; // room for any int length
    for (int side = 0; side < 2; ++side) {
        std::snprintf(code, sizeof(code), catalogue, length, side == 0 ? 'L' : 'R');
        r.CatalogNr[side] = code;
        r.AdditionalInfo[side] = std::string(info) + LengthName(length);
        r.LengthName[side] = LengthName(length);
    }
}

// Runs when the library is loaded, before the host can call an export. The model sets are loaded
// before the set object exists. If the object cannot be allocated, g_set stays null and the
// exports answer as for an unknown library.
__attribute__((constructor)) void Attach()
{
    LoadMotionModelSets();
    g_set = new (std::nothrow) SetClass();
}

// Runs at unload or normal process exit and undoes Attach in reverse: the set object goes first,
// then the model sets. The buffer queue is released last, so it also covers whatever the two
// earlier steps put there.
__attribute__((destructor)) void Detach()
{
    delete g_set;
    // Cleared so that a later export call takes the unknown library path and does not reach the
    // deleted object.
    g_set = nullptr;
    ReleaseMotionModelSets();
    Vreo::OpenGL::GLHelper::ReleaseQueuedBuffers();
}

} // namespace

#if defined(MIROVA_SET_CARVEX)
// Before C++17 a static constexpr array indexed at run time needs this definition outside the
// class, or linking can fail.
constexpr int VevuzuDoviz::kLengths[];

VevuzuDoviz::VevuzuDoviz()
{
    Name = "Carvex Glide";
    // Here k is a position and not a length: the length comes from kLengths, and RecordAt(k) must
    // be the record for that same entry.
    for (int k = 0; k < kLengthCount; ++k) {
        FillTexts(RecordAt(k), kLengths[k], "8325-%02d%cC", "Carvex Glide Class II corrector ");
    }
    UnknownVariation = "Unknown variation";
    UnknownMotion = "Unknown motion";
}
#else
RezeduvMotion::RezeduvMotion()
{
    Name = "Lindor Sagitta";
    // Lengths in this set are consecutive, so the record of a length sits at that length minus
    // kFirstLength.
    for (int k = 0; k < kLengthCount; ++k) {
        FillTexts(Lengths[k], kFirstLength + k, "7410-%02d%cA", "Lindor Sagitta Class II appliance ");
    }
    UnknownVariation = "Unknown variation";
    UnknownMotion = "Unknown motion";
}
#endif

} // namespace SetLibraries

using SetLibraries::SetFor;

// The exports repeat the set's methods with the library number put in front; the other selectors
// pass through unchanged. An unknown library has no available motion.
SET_EXPORT bool GetAvalibleMotion(int lib, int length, int variation, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr && s->GetAvalibleMotion(length, variation, side, jaw);
}

SET_EXPORT const char* GetCatalogNr(int lib, int length, int variation, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetCatalogNr(length, variation, side, jaw) : SetLibraries::kUnknowLibrary;
}

SET_EXPORT const char* GetCatalogNrAdditonalInfo(int lib, int length, int variation, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetCatalogNrAdditonalInfo(length, variation, side, jaw) : SetLibraries::kUnknowLibrary;
}

SET_EXPORT void GetCriticalPointsForArmAtIndex(int lib, int length, int variation, int side, int jaw, int index,
                                               float* x, float* y, float* z)
{
    // For an unknown library the outputs keep their old values, so a caller should set them
    // beforehand. The matching count export returns zero in that case, so a loop bounded by it
    // never gets here.
    if (auto* s = SetFor(lib)) {
        s->GetCriticalPointsForArmAtIndex(length, variation, side, jaw, index, x, y, z);
    }
}

SET_EXPORT void GetCriticalPointsForHeadAtIndex(int lib, int length, int variation, int side, int jaw, int index,
                                                float* x, float* y, float* z)
{
    if (auto* s = SetFor(lib)) {
        s->GetCriticalPointsForHeadAtIndex(length, variation, side, jaw, index, x, y, z);
    }
}

SET_EXPORT void GetFaceForArmAtIndex(int lib, int length, int variation, int side, int jaw, int index, int* a,
                                     int* b, int* c)
{
    if (auto* s = SetFor(lib)) {
        s->GetFaceForArmAtIndex(length, variation, side, jaw, index, a, b, c);
    }
}

SET_EXPORT void GetFaceForHeadAtIndex(int lib, int length, int variation, int side, int jaw, int index, int* a,
                                      int* b, int* c)
{
    if (auto* s = SetFor(lib)) {
        s->GetFaceForHeadAtIndex(length, variation, side, jaw, index, a, b, c);
    }
}

// Needs neither a library number nor the set object, so it answers even when Attach could not
// create one.
SET_EXPORT const char* GetLibraryVersion() { return SetLibraries::kVersion; }

SET_EXPORT int GetMotionLength(int lib, int length, int variation, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetMotionLength(length, variation, side, jaw) : 0;
}

SET_EXPORT const char* GetMotionLengthName(int lib, int length, int variation, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetMotionLengthName(length, variation, side, jaw) : SetLibraries::kUnknowLibrary;
}

// The pointer refers to the set's own string and is valid only until Detach deletes the set. The
// fallback text here differs from that of the other text exports.
SET_EXPORT const char* GetKinvaleName(int lib)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->Name.c_str() : SetLibraries::kUnknown;
}

// Gives the host the number to pass as lib in the other calls, or -1 when there is no set object.
SET_EXPORT int GetKinvaleNr() { return SetLibraries::g_set != nullptr ? SetLibraries::SetClass::kLibraryNumber : -1; }

SET_EXPORT const char* GetNameOfVariation(int lib, int length, int variation, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNameOfVariation(length, variation, side, jaw) : SetLibraries::kUnknowLibrary;
}

// Takes no variation, since the variations are what it counts; zero also stands for an unknown
// library.
SET_EXPORT int GetNumberOfAvalibleVariations(int lib, int length, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNumberOfAvalibleVariations(length, side, jaw) : 0;
}

SET_EXPORT int GetNumberOfCriticalPointsForArm(int lib, int length, int variation, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNumberOfCriticalPointsForArm(length, variation, side, jaw) : 0;
}

SET_EXPORT int GetNumberOfCriticalPointsForHead(int lib, int length, int variation, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNumberOfCriticalPointsForHead(length, variation, side, jaw) : 0;
}

SET_EXPORT int GetNumberOfFaceForArm(int lib, int length, int variation, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNumberOfFaceForArm(length, variation, side, jaw) : 0;
}

SET_EXPORT int GetNumberOfFaceForHead(int lib, int length, int variation, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNumberOfFaceForHead(length, variation, side, jaw) : 0;
}

SET_EXPORT int GetNumberOfVerticesForArm(int lib, int length, int variation, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNumberOfVerticesForArm(length, variation, side, jaw) : 0;
}

SET_EXPORT int GetNumberOfVerticesForHead(int lib, int length, int variation, int side, int jaw)
{
    auto* s = SetFor(lib);
    return s != nullptr ? s->GetNumberOfVerticesForHead(length, variation, side, jaw) : 0;
}

SET_EXPORT void GetVerticeForArmAtIndex(int lib, int length, int variation, int side, int jaw, int index, float* x,
                                        float* y, float* z)
{
    if (auto* s = SetFor(lib)) {
        s->GetVerticeForArmAtIndex(length, variation, side, jaw, index, x, y, z);
    }
}

SET_EXPORT void GetVerticeForHeadAtIndex(int lib, int length, int variation, int side, int jaw, int index,
                                         float* x, float* y, float* z)
{
    if (auto* s = SetFor(lib)) {
        s->GetVerticeForHeadAtIndex(length, variation, side, jaw, index, x, y, z);
    }
}

// An unknown library draws nothing and reports nothing; GetAvalibleMotion returns false for it, so
// a caller that needs to know can ask there first.
SET_EXPORT void OGLRenderArm(int lib, int length, int variation, int side, int jaw)
{
    if (auto* s = SetFor(lib)) {
        s->OGLRenderArm(length, variation, side, jaw);
    }
}

SET_EXPORT void OGLRenderHead(int lib, int length, int variation, int side, int jaw)
{
    if (auto* s = SetFor(lib)) {
        s->OGLRenderHead(length, variation, side, jaw);
    }
}
