#pragma once

#include "geometry/importers/stlimportparameters.h"
#include "math/point.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
namespace Importers {

// The import options a caller owns and hands to an importer by pointer; the
// importers only read them.
struct ImportSettings
{
    Math::Point offset;  // added to every vertex after scaling and mirroring
    uint8_t center = 1;  // "Center 3D geometry": used by the callers, not the importers
    uint8_t invert = 0;  // "Invert 3D geometry": reverses every face and its texture pairs
    float scale = 1.0f;  // applied to every coordinate read

    ImportSettings() = default;
    explicit ImportSettings(const STLImportParameters& parameters)
        : offset(parameters.offset), center(parameters.centre ? 1 : 0), invert(parameters.invert ? 1 : 0),
          scale(parameters.scale)
    {
    }

    // A file point in the model frame: x negated, scaled, then offset.
    Math::Point ToModel(float x, float y, float z) const
    {
        return Math::Point(-x * scale + offset.x, y * scale + offset.y, z * scale + offset.z);
    }
};

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
