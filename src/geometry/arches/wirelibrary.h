#pragma once

namespace Vreo {
namespace Arches {

// The calls of the outside wire library that build one jaw's wire shapes.
struct WireLibraryCalls
{
    int (*numberOfLibraries)();
    int (*libraryId)(int index);
    int (*wiresSize)(int library);
    int (*wireId)(int library, int index);
    const char* (*wireName)(int library, int wire);
    int (*wirePointsSize)(int library, int wire);
    void (*wirePoints)(int library, int wire, int k, float* x, float* y, float* z);
};

// The outside wire library's calls for the upper and the lower jaw.
const WireLibraryCalls& MaxillaWireLibrary();
const WireLibraryCalls& MandibleWireLibrary();

} // namespace Arches
} // namespace Vreo
