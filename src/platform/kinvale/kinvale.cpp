#include "platform/kinvale/kinvale.h"

#include <cstddef>

namespace Vreo {
namespace Platform {
namespace Kinvale {

std::vector<MotionLibrary>& InstalledMotionLibraries()
{
    static std::vector<MotionLibrary> libraries;
    return libraries;
}

namespace {

const MotionAppliance* Find(int lib, int len, int type, int right, int upper)
{
    const bool isRight = (right & 0xFF) != 0;
    const bool isUpper = (upper & 0xFF) != 0;
    for (const MotionLibrary& library : InstalledMotionLibraries()) {
        if (library.id != lib)
            continue;
        for (const MotionAppliance& appliance : library.appliances) {
            if (appliance.length == len && appliance.type == type && appliance.right == isRight &&
                appliance.upper == isUpper)
                return &appliance;
        }
    }
    return nullptr;
}

int Count(const std::vector<float>& points)
{
    return static_cast<int>(points.size() / 3);
}

// Triple i of a list; zeros past its end.
template <typename T>
void ReadTriple(const std::vector<T>* values, int i, T* x, T* y, T* z)
{
    T a = T();
    T b = T();
    T c = T();
    if (values != nullptr && i >= 0 && static_cast<size_t>(i) * 3 + 2 < values->size()) {
        a = (*values)[static_cast<size_t>(i) * 3];
        b = (*values)[static_cast<size_t>(i) * 3 + 1];
        c = (*values)[static_cast<size_t>(i) * 3 + 2];
    }
    if (x != nullptr)
        *x = a;
    if (y != nullptr)
        *y = b;
    if (z != nullptr)
        *z = c;
}

} // namespace

const char* GetMotionCatalogNr(int lib, int len, int type, int right, int upper)
{
    const MotionAppliance* appliance = Find(lib, len, type, right, upper);
    return appliance != nullptr ? appliance->catalogNr.c_str() : "";
}

const char* GetMotionCatalogNrAdditonalInfo(int lib, int len, int type, int right, int upper)
{
    const MotionAppliance* appliance = Find(lib, len, type, right, upper);
    return appliance != nullptr ? appliance->catalogInfo.c_str() : "";
}

int GetNumberOfVerticesForHead(int lib, int len, int type, int right, int upper)
{
    const MotionAppliance* appliance = Find(lib, len, type, right, upper);
    return appliance != nullptr ? Count(appliance->headVertices) : 0;
}

void GetVerticeForHeadAtIndex(int lib, int len, int type, int right, int upper, int i, float* x, float* y, float* z)
{
    const MotionAppliance* appliance = Find(lib, len, type, right, upper);
    ReadTriple(appliance != nullptr ? &appliance->headVertices : nullptr, i, x, y, z);
}

int GetNumberOfFaceForHead(int lib, int len, int type, int right, int upper)
{
    const MotionAppliance* appliance = Find(lib, len, type, right, upper);
    return appliance != nullptr ? static_cast<int>(appliance->headFaces.size() / 3) : 0;
}

void GetFaceForHeadAtIndex(int lib, int len, int type, int right, int upper, int i, int* a, int* b, int* c)
{
    const MotionAppliance* appliance = Find(lib, len, type, right, upper);
    ReadTriple(appliance != nullptr ? &appliance->headFaces : nullptr, i, a, b, c);
}

int GetNumberOfCriticalPointsForHead(int lib, int len, int type, int right, int upper)
{
    const MotionAppliance* appliance = Find(lib, len, type, right, upper);
    return appliance != nullptr ? Count(appliance->headCriticalPoints) : 0;
}

void GetCriticalPointsForHeadAtIndex(int lib, int len, int type, int right, int upper, int i, float* x, float* y,
                                     float* z)
{
    const MotionAppliance* appliance = Find(lib, len, type, right, upper);
    ReadTriple(appliance != nullptr ? &appliance->headCriticalPoints : nullptr, i, x, y, z);
}

int GetNumberOfCriticalPointsForArm(int lib, int len, int type, int right, int upper)
{
    const MotionAppliance* appliance = Find(lib, len, type, right, upper);
    return appliance != nullptr ? Count(appliance->armCriticalPoints) : 0;
}

void GetCriticalPointsForArmAtIndex(int lib, int len, int type, int right, int upper, int i, float* x, float* y,
                                    float* z)
{
    const MotionAppliance* appliance = Find(lib, len, type, right, upper);
    ReadTriple(appliance != nullptr ? &appliance->armCriticalPoints : nullptr, i, x, y, z);
}

} // namespace Kinvale
} // namespace Platform
} // namespace Vreo
