#pragma once

#include <cstdint>
#include <string>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Cephalometry {

// The cephalometric analysis of one X-ray picture, which owns it. Its
// points, lines, functions, pictures, soft tissue contours and help lines
// come with the cephalometry.
class Cephalometry
{
public:
    // The owner is not owned.
    explicit Cephalometry(Geometry::Geometry* owner) : owner(owner) {}

    Cephalometry(const Cephalometry&) = delete;
    Cephalometry& operator=(const Cephalometry&) = delete;

    Geometry::Geometry* owner; // not owned
    std::wstring name;         // the definition's "Name"
    int32_t currentPointIndex = -1; // the point to place next; -1 none
    bool useR = false;              // the definition's "UseR"
    std::wstring diagnosisText;
};

} // namespace Cephalometry
} // namespace Vreo
