#include "geometry/modelfile/bracketorientation.h"

#include "math/plane.h"

#include <utility>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

void OrientReferencePoints(std::map<int32_t, Brackets::Bracket>& brackets)
{
    for (auto& entry : brackets) {
        if (entry.first < 0 || entry.first > 31)
            continue;
        Brackets::BracketSettings& s = entry.second.settings;
        const bool allSet =
            s.referencePointSet[0] && s.referencePointSet[1] && s.referencePointSet[2] && s.referencePointSet[3];
        if (!allSet || !s.IsAxisReady())
            continue;
        Math::Plane plane;
        plane.SetFromPoints(s.toothPoints[0], s.toothPoints[1],
                            IsFrontToothIndex(entry.first) ? s.toothPoints[2] : s.toothPoints[3]);
        if (!plane.IsOnPositiveSide(s.referencePoints[0], Math::Plane::kSideTolerance)) {
            std::swap(s.referencePoints[0], s.referencePoints[1]);
            std::swap(s.referencePointSet[0], s.referencePointSet[1]);
        }
    }
}

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
