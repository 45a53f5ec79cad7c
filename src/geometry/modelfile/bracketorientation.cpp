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
            s.referenceSet[0] && s.referenceSet[1] && s.referenceSet[2] && s.referenceSet[3];
        if (!allSet || !s.IsAxisReady())
            continue;
        Math::Plane plane;
        plane.SetFromPoints(s.toothPoints[0].point, s.toothPoints[1].point,
                            IsFrontToothIndex(entry.first) ? s.toothPoints[2].point : s.toothPoints[3].point);
        if (!plane.IsOnPositiveSide(s.referenceEntries[0].point, Math::Plane::kSideTolerance)) {
            std::swap(s.referenceEntries[0].point, s.referenceEntries[1].point);
            std::swap(s.referenceSet[0], s.referenceSet[1]);
        }
    }
}

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
