// Renderable: the binary STL export.
#include "scene/renderable.h"

#include "scene/trianglemesh/stlwriter.h"

namespace Vreo {
namespace Geometry {

bool Renderable::ExportToSTL(Utils::Progress* progress)
{
    return MeshKernels::WriteBinaryStl(stlFileName, vertices.get(), vertexCount, faces.get(), faceCount, progress,
                                       "Renderable::ExportToSTL", true);
}

} // namespace Geometry
} // namespace Vreo
