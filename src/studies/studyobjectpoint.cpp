#include "studies/studyobjectpoint.h"

namespace Vreo {
namespace Studies {

int ReadObjectPoint(StudyChunkReader& chunk, Math::GeometryObjectPoint& point)
{
    if (!chunk.ReadPoint(point.point)) {
        return 1;
    }
    if (!chunk.ReadI32(point.objectType)) {
        return 2;
    }
    return chunk.ReadI32(point.faceIndex) ? 0 : 3;
}

bool WriteObjectPoint(StudyFileWriter& writer, const Math::GeometryObjectPoint& point)
{
    return writer.WritePoint(point.point) && writer.WriteI32(point.objectType) && writer.WriteI32(point.faceIndex);
}

} // namespace Studies
} // namespace Vreo
