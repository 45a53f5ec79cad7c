#pragma once

#include "math/geometryobjectpoint.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"

namespace Vreo {
namespace Studies {

// A point on an object: position, object id, face index (20 bytes).
constexpr uint64_t kObjectPointSize = kPointSize + 4 + 4;
// An object point and its picked flag (21 bytes).
constexpr uint64_t kPickedPointSize = kObjectPointSize + 1;

// 0 when all three fields are read, else the number of the field that failed (1 to 3).
int ReadObjectPoint(StudyChunkReader& chunk, Math::GeometryObjectPoint& point);
bool WriteObjectPoint(StudyFileWriter& writer, const Math::GeometryObjectPoint& point);

} // namespace Studies
} // namespace Vreo
