#pragma once

#include "arches/curvetoothtable.h"
#include "math/point.h"

#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Arches {

// The Fiorelli arch of a model document: an upper and a lower tooth table and
// the four point lists it is computed from. Held by value in the document;
// computing and drawing it come with the arches.
class FiorelliArch
{
public:
    static constexpr int kPointListCount = 4;

    // The owner is not owned.
    explicit FiorelliArch(Geometry::Geometry* owner) : owner(owner) {}

    FiorelliArch(const FiorelliArch&) = delete;
    FiorelliArch& operator=(const FiorelliArch&) = delete;

    Geometry::Geometry* owner; // not owned
    CurveToothTable upper;
    CurveToothTable lower;
    std::vector<Math::Point> pointLists[kPointListCount];
};

} // namespace Arches
} // namespace Vreo
