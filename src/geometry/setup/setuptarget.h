#pragma once

#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Vreo {
namespace Brackets {
class ToothPrescription;
}
namespace Geometry {

class Geometry;
class GeometryObject;

// What a target on the Fiorelli arch needs: the tooth, the prescription and
// the arch's four tooth point lists (upper right, upper left, lower right,
// lower left; two points per tooth).
struct FiorelliTargetRequest
{
    const GeometryObject* tooth = nullptr;                 // not owned
    const Brackets::ToothPrescription* prescription = nullptr; // not owned
    std::vector<Math::Point> lists[4];
};

// What a target on the wire arch needs: per jaw (upper, lower) the two wire
// points of each tooth index.
struct ArchTargetRequest
{
    const GeometryObject* tooth = nullptr;                 // not owned
    const Brackets::ToothPrescription* prescription = nullptr; // not owned
    std::map<int32_t, std::pair<Math::Point, Math::Point>> teeth[2];
};

// The planned placement of a tooth on an arch form, from the prescription
// and the tooth's own frame. Each target is the identity when it cannot be
// computed (no tooth, no appliance record, a tooth outside the request).
struct SetupTarget
{
    Math::Matrix FromFiorelliArch(const Geometry& model, const FiorelliTargetRequest& request) const;
    Math::Matrix FromArch(const Geometry& model, const ArchTargetRequest& request) const;

    // The tooth's own frame from its measurement points (true) or its long axis.
    bool positionFromMeasurements = true;
};

} // namespace Geometry
} // namespace Vreo
