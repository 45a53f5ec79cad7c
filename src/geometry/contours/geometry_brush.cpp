// Geometry: the document's entry to the face brush.
#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

namespace {

constexpr int32_t kBrushInteractionMode = 31;

} // namespace

void Geometry::ClearSelectionBrush()
{
    if (parameters.interactionMode == kBrushInteractionMode && selection != nullptr)
        selection->ClearWithHistory();
}

} // namespace Geometry
} // namespace Vreo
