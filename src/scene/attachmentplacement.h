#pragma once

#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {

// Placement data that subclasses of Moveable keep for themselves; a mesh
// object uses it for an attachment on its tooth.
struct AttachmentPlacement
{
    // Offset of the attachment from its anchor vertex, in the tooth's frame.
    Math::Point offset;
    // The three handle points of the attachment, in its own coordinates.
    Math::Point handlePoints[3];
    // Index of the tooth mesh vertex the attachment is anchored to.
    int32_t anchorVertexIndex = 0;
};

} // namespace Geometry
} // namespace Vreo
