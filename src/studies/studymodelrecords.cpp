#include "studies/studymodelrecords.h"

#include "geometry/geometryparameters.h"
#include "geometry/objects/geometrygroupstate.h"

namespace Vreo {
namespace Studies {

GeometryChunk GeometryChunkOf(const Geometry::GeometryParameters& p)
{
    GeometryChunk record;
    record.articulatorMatrix = p.globalMatrix;
    record.rotationAroundCondyles = p.rotationAroundCondyles;
    record.rightCondyle = p.firstCondylePoint;
    record.leftCondyle = p.secondCondylePoint;
    record.rotationAroundLeftCondyle = p.rotationAroundLeftCondyle;
    record.rotationAroundRightCondyle = p.rotationAroundRightCondyle;
    record.leftEminenceAngle = p.leftEminenceAngle;
    record.rightEminenceAngle = p.rightEminenceAngle;
    record.protrusion = p.protrusion;
    record.condyleMode = p.condyleMode;
    record.xRayIndex = p.sideXRayIndex;
    record.xRayPositionY = p.sideXRayPlacement[0];
    record.xRayPositionZ = p.sideXRayPlacement[1];
    record.xRayRotation = p.sideXRayPlacement[2];
    record.frontalXRayIndex = p.frontXRayIndex;
    // Stored as position Y, position X, rotation, position Z.
    record.frontalXRayPositionX = p.frontXRayPlacement[0];
    record.frontalXRayPositionY = p.frontXRayPlacement[1];
    record.frontalXRayPositionZ = p.frontXRayPlacement[2];
    record.frontalXRayRotation = p.frontXRayPlacement[3];
    return record;
}

GeometryGroupChunk GeometryGroupChunkOf(const Geometry::GeometryGroupState& state)
{
    GeometryGroupChunk record;
    record.visible = state.visible;
    record.color = state.color;
    record.name = state.name;
    record.rotationCentre = state.GetCurrentRotationCentre();
    record.id = state.id;
    record.followsLowerJaw = state.followsIndirectMatrix;
    record.beforeTreatment = state.beforeTreatment;
    record.afterTreatment = state.afterTreatment;
    record.groupId = state.groupId;
    record.locked = state.locked;
    record.movable = state.movable;
    return record;
}

} // namespace Studies
} // namespace Vreo
