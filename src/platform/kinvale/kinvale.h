#pragma once

// The outside motion appliance library Kinvale: plain C calls that the
// program links at load time. It loads the motion set libraries of the
// "setlibraries" folder beside the program (once, on the first call), numbers
// them by their own GetKinvaleNr and forwards every call by library number.
// Selectors: library id, length, variant, right side, upper jaw; of the two
// flags only the low byte counts. Texts are never null ("" for an unknown library).

#include <string>
#include <vector>

#define MIROVA_KINVALE_API __attribute__((visibility("default")))

extern "C" {
MIROVA_KINVALE_API int GetNumberOfKinvale();
MIROVA_KINVALE_API int GetKinvaleID(int index);
MIROVA_KINVALE_API const char* GetKinvaleName(int lib);
MIROVA_KINVALE_API const char* GetKinvaleVersion(int lib);
MIROVA_KINVALE_API bool GetAvalibleMotion(int lib, int len, int type, int right, int upper);
MIROVA_KINVALE_API const char* GetMotionLengthName(int lib, int len, int type, int right, int upper);
MIROVA_KINVALE_API const char* GetMotionCatalogNr(int lib, int len, int type, int right, int upper);
MIROVA_KINVALE_API const char* GetMotionCatalogNrAdditonalInfo(int lib, int len, int type, int right, int upper);
MIROVA_KINVALE_API int GetNumberOfVerticesForHead(int lib, int len, int type, int right, int upper);
MIROVA_KINVALE_API void GetVerticeForHeadAtIndex(int lib, int len, int type, int right, int upper, int i, float* x,
                                                 float* y, float* z);
MIROVA_KINVALE_API int GetNumberOfFaceForHead(int lib, int len, int type, int right, int upper);
MIROVA_KINVALE_API void GetFaceForHeadAtIndex(int lib, int len, int type, int right, int upper, int i, int* a,
                                              int* b, int* c);
MIROVA_KINVALE_API int GetNumberOfCriticalPointsForHead(int lib, int len, int type, int right, int upper);
MIROVA_KINVALE_API void GetCriticalPointsForHeadAtIndex(int lib, int len, int type, int right, int upper, int i,
                                                        float* x, float* y, float* z);
MIROVA_KINVALE_API int GetNumberOfCriticalPointsForArm(int lib, int len, int type, int right, int upper);
MIROVA_KINVALE_API void GetCriticalPointsForArmAtIndex(int lib, int len, int type, int right, int upper, int i,
                                                       float* x, float* y, float* z);
MIROVA_KINVALE_API void OGLRenderHead(int lib, int len, int type, int right, int upper);
MIROVA_KINVALE_API void OGLRenderArm(int lib, int len, int type, int right, int upper);
}

namespace Vreo {
namespace Platform {
namespace Kinvale {

// The program's names for the calls.
using ::GetCriticalPointsForArmAtIndex;
using ::GetCriticalPointsForHeadAtIndex;
using ::GetFaceForHeadAtIndex;
using ::GetMotionCatalogNr;
using ::GetMotionCatalogNrAdditonalInfo;
using ::GetNumberOfCriticalPointsForArm;
using ::GetNumberOfCriticalPointsForHead;
using ::GetNumberOfFaceForHead;
using ::GetNumberOfVerticesForHead;
using ::GetVerticeForHeadAtIndex;

// The calls of one motion set library, as bound from its exports.
struct MotionSetCalls
{
    int (*GetKinvaleNr)() = nullptr;
    const char* (*GetLibraryVersion)() = nullptr;
    const char* (*GetKinvaleName)(int) = nullptr;
    bool (*GetAvalibleMotion)(int, int, int, int, int) = nullptr;
    const char* (*GetMotionLengthName)(int, int, int, int, int) = nullptr;
    const char* (*GetCatalogNr)(int, int, int, int, int) = nullptr;
    const char* (*GetCatalogNrAdditonalInfo)(int, int, int, int, int) = nullptr;
    int (*GetNumberOfVerticesForHead)(int, int, int, int, int) = nullptr;
    void (*GetVerticeForHeadAtIndex)(int, int, int, int, int, int, float*, float*, float*) = nullptr;
    int (*GetNumberOfFaceForHead)(int, int, int, int, int) = nullptr;
    void (*GetFaceForHeadAtIndex)(int, int, int, int, int, int, int*, int*, int*) = nullptr;
    int (*GetNumberOfCriticalPointsForHead)(int, int, int, int, int) = nullptr;
    void (*GetCriticalPointsForHeadAtIndex)(int, int, int, int, int, int, float*, float*, float*) = nullptr;
    int (*GetNumberOfCriticalPointsForArm)(int, int, int, int, int) = nullptr;
    void (*GetCriticalPointsForArmAtIndex)(int, int, int, int, int, int, float*, float*, float*) = nullptr;
    void (*OGLRenderHead)(int, int, int, int, int) = nullptr;
    void (*OGLRenderArm)(int, int, int, int, int) = nullptr;
};

// The folder the set libraries are loaded from (tests name their own); a
// folder named after the first call replaces the libraries loaded so far by
// its own, the fixtures stay. Default: "setlibraries" beside the program.
MIROVA_KINVALE_API void SetSetLibraryFolder(const std::string& folder);
// Adds a library that lives in this process (tests); refused like a loaded
// one when its number is -1 or already taken. False when refused.
MIROVA_KINVALE_API bool AddFixtureLibrary(const MotionSetCalls& calls);
// Removes the libraries added by AddFixtureLibrary.
MIROVA_KINVALE_API void RemoveFixtureLibraries();
// What the loading reported (libraries skipped or refused), oldest first;
// the program writes them to its log.
MIROVA_KINVALE_API std::vector<std::string> LoadMessages();

} // namespace Kinvale
} // namespace Platform
} // namespace Vreo
