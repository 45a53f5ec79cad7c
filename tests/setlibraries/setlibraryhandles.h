/*
 * Gives the tests access to a shared library by name: a path is built, the library is opened, and
 * its exports are looked up as typed function pointers. SetLibraryHandle owns the loaded library,
 * and MotionCalls gathers the pointers for one motion library in a single table. A handle must
 * outlive the pointers taken from it. Failure to open or to find a symbol shows up as null and
 * throws nothing, so callers check IsOpen first.
 */
#pragma once

// The set libraries of the build, opened with dlopen and bound by name, as
// an outside loader would reach them.

#include <dlfcn.h>

#include <string>

namespace SetLibraryTests {

// The build must define the directory macro as a string. "Pembra" becomes that directory followed
// by "/libPembra.so".
inline std::string SetLibraryPath(const char* name)
{
    return std::string(MIROVA_SET_LIBRARY_DIR) + "/lib" + name + ".so";
}

// Sole owner of the loaded library. Copying is deleted because two owners would each call dlclose
// for a single dlopen.
class SetLibraryHandle
{
public:
    // RTLD_NOW resolves undefined symbols at once, so an unmet dependency fails here and not in a
    // later call. RTLD_LOCAL keeps the exports out of the lookup for libraries loaded later, which
    // matters when two of them use the same names.
    explicit SetLibraryHandle(const char* name)
        : m_handle(dlopen(SetLibraryPath(name).c_str(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~SetLibraryHandle()
    {
        if (m_handle != nullptr) {
            dlclose(m_handle);
        }
    }
    SetLibraryHandle(const SetLibraryHandle&) = delete;
    SetLibraryHandle& operator=(const SetLibraryHandle&) = delete;

    bool IsOpen() const { return m_handle != nullptr; }

    // Returns null both for a library that is not open and for an unknown symbol. The cast takes
    // the caller's signature on trust, so it must match the export.
    template <typename Function>
    Function Bind(const char* symbol) const
    {
        return m_handle != nullptr ? reinterpret_cast<Function>(dlsym(m_handle, symbol)) : nullptr;
    }

private:
    void* m_handle;
};

using TextCall = const char* (*)(int, int, int, int, int);
using IntCall = int (*)(int, int, int, int, int);
using BoolCall = bool (*)(int, int, int, int, int);
using PointCall = void (*)(int, int, int, int, int, int, float*, float*, float*);
using FaceCall = void (*)(int, int, int, int, int, int, int*, int*, int*);

// The motion exports of one library.
struct MotionCalls
{
    // Only the addresses are kept, not the handle. A missing export leaves its member null without
    // any report.
    explicit MotionCalls(const SetLibraryHandle& h)
        : GetAvalibleMotion(h.Bind<BoolCall>("GetAvalibleMotion")),
          GetCatalogNr(h.Bind<TextCall>("GetCatalogNr")),
          GetCatalogNrAdditonalInfo(h.Bind<TextCall>("GetCatalogNrAdditonalInfo")),
          GetMotionLengthName(h.Bind<TextCall>("GetMotionLengthName")),
          GetNameOfVariation(h.Bind<TextCall>("GetNameOfVariation")),
          GetMotionLength(h.Bind<IntCall>("GetMotionLength")),
          GetNumberOfAvalibleVariations(h.Bind<int (*)(int, int, int, int)>("GetNumberOfAvalibleVariations")),
          GetKinvaleName(h.Bind<const char* (*)(int)>("GetKinvaleName")),
          GetKinvaleNr(h.Bind<int (*)()>("GetKinvaleNr")),
          GetLibraryVersion(h.Bind<const char* (*)()>("GetLibraryVersion")),
          GetNumberOfVerticesForHead(h.Bind<IntCall>("GetNumberOfVerticesForHead")),
          GetNumberOfFaceForHead(h.Bind<IntCall>("GetNumberOfFaceForHead")),
          GetNumberOfVerticesForArm(h.Bind<IntCall>("GetNumberOfVerticesForArm")),
          GetNumberOfFaceForArm(h.Bind<IntCall>("GetNumberOfFaceForArm")),
          GetNumberOfCriticalPointsForHead(h.Bind<IntCall>("GetNumberOfCriticalPointsForHead")),
          GetNumberOfCriticalPointsForArm(h.Bind<IntCall>("GetNumberOfCriticalPointsForArm")),
          GetVerticeForHeadAtIndex(h.Bind<PointCall>("GetVerticeForHeadAtIndex")),
          GetVerticeForArmAtIndex(h.Bind<PointCall>("GetVerticeForArmAtIndex")),
          GetCriticalPointsForHeadAtIndex(h.Bind<PointCall>("GetCriticalPointsForHeadAtIndex")),
          GetCriticalPointsForArmAtIndex(h.Bind<PointCall>("GetCriticalPointsForArmAtIndex")),
          GetFaceForHeadAtIndex(h.Bind<FaceCall>("GetFaceForHeadAtIndex")),
          GetFaceForArmAtIndex(h.Bind<FaceCall>("GetFaceForArmAtIndex")),
          OGLRenderHead(h.Bind<void (*)(int, int, int, int, int)>("OGLRenderHead")),
          OGLRenderArm(h.Bind<void (*)(int, int, int, int, int)>("OGLRenderArm"))
    {
    }

    BoolCall GetAvalibleMotion;
    TextCall GetCatalogNr;
    TextCall GetCatalogNrAdditonalInfo;
    TextCall GetMotionLengthName;
    TextCall GetNameOfVariation;
    IntCall GetMotionLength;
    // One int fewer than IntCall, since a count of variations takes no variation.
    int (*GetNumberOfAvalibleVariations)(int, int, int, int);
    const char* (*GetKinvaleName)(int);
    int (*GetKinvaleNr)();
    const char* (*GetLibraryVersion)();
    IntCall GetNumberOfVerticesForHead;
    IntCall GetNumberOfFaceForHead;
    IntCall GetNumberOfVerticesForArm;
    IntCall GetNumberOfFaceForArm;
    IntCall GetNumberOfCriticalPointsForHead;
    IntCall GetNumberOfCriticalPointsForArm;
    PointCall GetVerticeForHeadAtIndex;
    PointCall GetVerticeForArmAtIndex;
    PointCall GetCriticalPointsForHeadAtIndex;
    PointCall GetCriticalPointsForArmAtIndex;
    FaceCall GetFaceForHeadAtIndex;
    FaceCall GetFaceForArmAtIndex;
    void (*OGLRenderHead)(int, int, int, int, int);
    void (*OGLRenderArm)(int, int, int, int, int);
};

} // namespace SetLibraryTests
