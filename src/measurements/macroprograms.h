#pragma once

#include "math/matrix.h"
#include "measurements/macroprogram.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Measurements {

// The macro programs of a model document, with the program and the step
// being edited. Built and deleted with the document; running and drawing the
// programs come with the measurements.
class MacroPrograms
{
public:
    static constexpr int32_t kNone = -1;

    // The owner is not owned.
    explicit MacroPrograms(Geometry::Geometry* owner) : owner(owner) {}

    MacroPrograms(const MacroPrograms&) = delete;
    MacroPrograms& operator=(const MacroPrograms&) = delete;

    // The point of the current item's measurement under (x, y), -1 none or
    // without a current item (geometry/measurementpicks.cpp).
    int32_t HitTest(float x, float y, const Math::Matrix& view, bool recordUndo);

    Geometry::Geometry* owner; // not owned
    std::vector<std::unique_ptr<MacroProgram>> programs;
    int32_t currentProgram = kNone;
    int32_t currentItem = kNone;
};

} // namespace Measurements
} // namespace Vreo
