#pragma once

// The outside bracket library Solvend: plain C calls that the program links
// at load time. It loads the bracket set libraries of the "setlibraries"
// folder beside the program (once, on the first call), numbers them by their
// own GetLibraryNr and forwards every call by library number. Selectors:
// library id, bracket number, torque index. Texts are never null ("" for an
// unknown library).

#include <string>
#include <vector>

#define MIROVA_SOLVEND_API __attribute__((visibility("default")))

extern "C" {
MIROVA_SOLVEND_API int GetNumberOfLibrary();
MIROVA_SOLVEND_API int GetLibraryID(int index);
MIROVA_SOLVEND_API const char* GetLibraryName(int lib);
MIROVA_SOLVEND_API const char* GetLibraryVersion(int lib);
MIROVA_SOLVEND_API bool IsBracketAvalible(int lib, int nr, int tork);
MIROVA_SOLVEND_API int GetNumberOfAvalibleTorks(int lib, int nr);
MIROVA_SOLVEND_API const char* GetNameOfTork(int lib, int nr, int tork);
MIROVA_SOLVEND_API float GetTorkValue(int lib, int nr, int tork);
MIROVA_SOLVEND_API bool IsLingual(int lib, int nr, int tork);
MIROVA_SOLVEND_API float GetDistansToEdge(int lib, int nr, int tork);
MIROVA_SOLVEND_API int GetNOCP(int lib, int nr, int tork);
MIROVA_SOLVEND_API void GetCP(int lib, int nr, int tork, int i, float* x, float* y, float* z);
MIROVA_SOLVEND_API int GetNOBP(int lib, int nr, int tork);
MIROVA_SOLVEND_API void GetBP(int lib, int nr, int tork, int i, float* x, float* y, float* z);
MIROVA_SOLVEND_API int GetNOBF(int lib, int nr, int tork);
MIROVA_SOLVEND_API void GetBF(int lib, int nr, int tork, int i, int* a, int* b, int* c);
MIROVA_SOLVEND_API const char* GetCatalogNr(int lib, int nr, int tork);
MIROVA_SOLVEND_API const char* GetCatalogNrAdditonalInfo(int lib, int nr, int tork);
MIROVA_SOLVEND_API void OGLR(int lib, int nr, int tork);
}

namespace Vreo {
namespace Platform {
namespace Solvend {

// The calls of one bracket set library, as bound from its exports.
struct BracketSetCalls
{
    int (*GetLibraryNr)() = nullptr;
    const char* (*GetLibraryVersion)() = nullptr;
    const char* (*GetLibraryName)(int) = nullptr;
    bool (*IsBracketAvalible)(int, int, int) = nullptr;
    int (*GetNumberOfAvalibleTorks)(int, int) = nullptr;
    const char* (*GetNameOfTork)(int, int, int) = nullptr;
    float (*GetTorkValue)(int, int, int) = nullptr;
    bool (*IsLingual2)(int, int, int) = nullptr;
    float (*GetDistansToEdge)(int, int, int) = nullptr;
    int (*GetNOCP)(int, int, int) = nullptr;
    void (*GetCP)(int, int, int, int, float*, float*, float*) = nullptr;
    int (*GetNOBP)(int, int, int) = nullptr;
    void (*GetBP)(int, int, int, int, float*, float*, float*) = nullptr;
    int (*GetNOBF)(int, int, int) = nullptr;
    void (*GetBF)(int, int, int, int, int*, int*, int*) = nullptr;
    const char* (*GetCatalogNr)(int, int, int) = nullptr;
    const char* (*GetCatalogNrAdditonalInfo)(int, int, int) = nullptr;
    void (*OGLR)(int, int, int) = nullptr;
};

// The folder the set libraries are loaded from (tests name their own); a
// folder named after the first call replaces the libraries loaded so far by
// its own, the fixtures stay. Default: "setlibraries" beside the program.
MIROVA_SOLVEND_API void SetSetLibraryFolder(const std::string& folder);
// Adds a library that lives in this process (tests); refused like a loaded
// one when its number is -1 or already taken. False when refused.
MIROVA_SOLVEND_API bool AddFixtureLibrary(const BracketSetCalls& calls);
// Removes the libraries added by AddFixtureLibrary.
MIROVA_SOLVEND_API void RemoveFixtureLibraries();
// What the loading reported (libraries skipped or refused), oldest first;
// the program writes them to its log.
MIROVA_SOLVEND_API std::vector<std::string> LoadMessages();

} // namespace Solvend
} // namespace Platform
} // namespace Vreo
