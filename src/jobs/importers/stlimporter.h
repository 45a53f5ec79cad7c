#pragma once

#include "jobs/importers/geometryobjectimporter.h"

#include <string>

namespace Vreo {
namespace Geometry {
namespace Importers {

// STL in binary (recognised by its size, 84 + 50 n bytes, whatever its first
// bytes say) or ASCII (case-insensitive keywords, any number of solids) into
// one object. Stored normals and attribute words are not read; corners with
// the same coordinates in the file share one vertex (the tolerant weld is the
// caller's MergeDuplicateVertices). A truncated file, a file without facets
// and non-finite coordinates give a log line and no object.
class STLImporter : public GeometryObjectImporter
{
public:
    using GeometryObjectImporter::GeometryObjectImporter;

    std::vector<GeometryObject*> Import() override;

    // The same on bytes in memory (the fuzz target and the file read).
    std::vector<GeometryObject*> ImportBytes(const std::string& bytes);
};

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
