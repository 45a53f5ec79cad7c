#pragma once

#include "brackets/bracketsettings.h"
#include "math/matrix.h"
#include "math/point.h"
#include "platform/solvend/solvend.h"

#include <cstdint>

namespace Vreo {
namespace Geometry {
class Geometry;
class GeometryObject;
}
namespace Brackets {

// The per-tooth bracket record of a model, as far as the mesh objects and
// the indirect matrix read it. The placement, the library queries and the
// undo of the record come with the bracket code.
class Bracket
{
public:
    Bracket() = default;

    bool IsAxisReady() const { return settings.IsAxisReady(); }
    // i is 0 or 1 / 0 to 3 / 0 or 1; object coordinates of the tooth.
    Math::Point GetDerivedPoint(int i) const { return settings.derivedPoints[i]; }
    Math::Point GetToothPoint(int i) const { return settings.toothPoints[i]; }
    Math::Point GetReferencePoint(int i) const { return settings.referencePoints[i]; }
    // Both reference points of the tooth are set.
    bool HasToothPoints() const { return settings.referencePointSet[0] && settings.referencePointSet[1]; }
    // All four reference points of the tooth are set.
    bool HasAllReferencePoints() const
    {
        return settings.referencePointSet[0] && settings.referencePointSet[1] && settings.referencePointSet[2] &&
               settings.referencePointSet[3];
    }
    // The four reference points of the tooth, unset.
    void ClearReferencePoints()
    {
        for (int i = 0; i < 4; ++i) {
            settings.referencePoints[i] = Math::Point();
            settings.referencePointTags[i][0] = settings.referencePointTags[i][1] = 0;
            settings.referencePointSet[i] = false;
        }
    }
    bool IsUsedAndFitted() const { return settings.used && settings.fitted; }
    bool IsPlaced() const { return settings.placed; }
    // The stored lingual flag, else the bracket library's answer for the
    // library id, bracket number and torque index.
    bool IsLingual() const
    {
        return storedLingual ||
               Platform::Solvend::IsLingual(settings.libraryId, settings.bracketNumber, settings.torqueIndex);
    }
    // The bracket's placement frame from the placement points P0..P3: origin
    // (P0 + P2) / 2, Y from P2 towards P1, Z from P3 towards P1, X = Y x Z.
    // Maps bracket coordinates into tooth coordinates.
    Math::Matrix GetBracketFrameMatrix() const
    {
        const Math::Point& p0 = settings.placementPoints[0].point;
        const Math::Point& p1 = settings.placementPoints[1].point;
        const Math::Point& p2 = settings.placementPoints[2].point;
        const Math::Point& p3 = settings.placementPoints[3].point;
        const Math::Point centre = (p0 + p2) * 0.5f;
        Math::Matrix rotation;
        rotation.SetRotationFromAxes(p1 - p2, p1 - p3);
        rotation.Invert();
        Math::Matrix frame;
        frame.Translate(centre.x, centre.y, centre.z);
        frame.Multiply(rotation);
        return frame;
    }

    // Handles of a drag (pickedHandle).
    enum Handle : int32_t {
        kCrossArrow = 1, // X handle: the mesio-distal position
        kLongArrow = 4,  // Y handle: the distance along the surface profile
    };

    // One mouse move of a handle drag over the tooth: view maps model
    // coordinates to those of the two mouse points; firstEvent records the
    // drag's one undo step (the record before the move). Only for a used,
    // unaccepted bracket with all four reference points; in normal mode.
    // Defined with the model document it notifies (geometry/bracketmove.cpp).
    void MoveOnTooth(Geometry::GeometryObject* tooth, const Math::Matrix& view, const Math::Point& start,
                     const Math::Point& end, bool firstEvent, bool attachment);

    BracketSettings settings;
    // The handle the current drag moves (Handle), set by the handle picking.
    int32_t pickedHandle = 0;
    // Upper bound of the profile distance (value 3) during a long-arrow drag.
    float profileLength = 0.0f;
    // A full placement is due when the drag ends.
    bool pendingPlacement = false;
    // Where the bracket sits on the arch wire and its angle about z (degrees),
    // read from the study's laboratory bracket chunks.
    Math::Point wirePosition;
    float wireAngle = 0.0f;
    // An attachment whose record has this set no longer follows its tooth's bracket frame.
    bool independent = false;
    bool storedLingual = false;
    // The document that keeps the record (not owned); its undo commands
    // mute and refresh it.
    Geometry::Geometry* owner = nullptr;
};

} // namespace Brackets
} // namespace Vreo
