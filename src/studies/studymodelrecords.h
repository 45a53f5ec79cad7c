#pragma once

#include "studies/studymodelchunkreader.h"

namespace Vreo {
namespace Geometry {
struct GeometryParameters;
struct GeometryGroupState;
} // namespace Geometry

namespace Studies {

// A model's and a group's current values as the GEOMETRY and GEOMETRYGROUP records hold
// them: what the writer stores, and what the readers start from (the fields a chunk does
// not store keep them).
GeometryChunk GeometryChunkOf(const Geometry::GeometryParameters& parameters);
GeometryGroupChunk GeometryGroupChunkOf(const Geometry::GeometryGroupState& state);

} // namespace Studies
} // namespace Vreo
