#pragma once

#include "math/matrix.h"
#include "math/point.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {

class GeometryObject;
namespace MeshKernels {
class TrialFixedSide;
}

// One vertex of a moved object in a best-occlusion trial: its position in
// model coordinates and its distance to the opposing jaw (10 when nothing is near).
struct VertexDistance
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float distance = 10.0f;
};

// One trial of the best-occlusion search, handed to a worker and read back
// once it has finished.
struct OcclusionTrial
{
    // Set by the scoring once a score is stored; never cleared.
    bool done = false;
    // The sum of the clamped distances; lower is better.
    float score = 0.0f;
    Math::Point rotation;    // degrees about X, Y and Z
    Math::Point translation; // mm along X, Y and Z
    // Applied in model space on top of each moved object's own transform.
    Math::Matrix transform;
    // One list per moved object, one entry per vertex of its mesh.
    std::vector<std::vector<VertexDistance>> vertexLists;
    // The list of each moved object, by type code.
    std::map<uint32_t, size_t> listIndex;
    // The type code of the moved object, or the id of the moved group.
    int32_t objectId = 0;
    bool isGroup = false;
};

// The search form of a jaw part: what the workers read of it, fixed before
// they start.
struct OcclusionTrialObject
{
    GeometryObject* object = nullptr; // not owned
    // Indirect matrix x the model's matrix; the trial transform follows it.
    Math::Matrix base;
    // The object's own transform.
    Math::Matrix transform;
    bool upper = false; // type code 0 to 0xFF00
    bool lower = false; // type code 0x10000 to 0x1FF00
    // A side that no trial moves but a moved side pairs with, prepared once.
    std::shared_ptr<const MeshKernels::TrialFixedSide> fixedSide;
};

} // namespace Geometry
} // namespace Vreo
