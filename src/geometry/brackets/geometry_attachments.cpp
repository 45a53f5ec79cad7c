// Attachments on teeth: fitting an attachment to its tooth surface with its
// critical points, and the mouse drag that slides it over the tooth.
#include "geometry/geometry.h"

#include "geometry/brackets/bracket.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "math/plane.h"
#include "platform/quillet/quillet.h"

#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

// Stands for "no hit yet": a starting value that a real distance is expected to undercut.
constexpr float kNoContact = 10000.0f;
// A miss weighs as much as a gap of ten. Two misses and one contact at 0.5 give 20.5 and lose
// against three points at 2, which give 6.
constexpr float kMissPenalty = 10.0f;

// The parameter is a copy, so the caller's matrix keeps its value.
Math::Matrix Inverse(Math::Matrix m)
{
    m.Invert();
    return m;
}

// The selected attachment that follows its tooth, and the tooth.
GeometryObject* DraggedAttachment(const Geometry& model, GeometryObject*& tooth)
{
    // The tooth is written even when the result is null, so callers must test the returned
    // attachment. An object that is its own reference, or that moves independently, is not dragged
    // along a tooth.
    GeometryObject* attachment = model.GetSelectedGeometryObject();
    tooth = attachment != nullptr ? attachment->GetReferenceObject() : nullptr;
    if (attachment == nullptr || tooth == nullptr || tooth == attachment || !attachment->IsReferenceCopy() ||
        attachment->IsCopyIndependent())
        return nullptr;
    return attachment;
}

// One rocking search: the angle (from -90 to 88 by 2) at which the critical
// points other than the skipped ones rest most evenly on the tooth. A point
// that misses costs 10, one inside the tooth rejects the angle; an angle
// counts only with a hit. Returns the winning turn (in attachment
// coordinates) and the nearest hit point of that angle, or false.
template <typename Turn>
bool Rock(const Brackets::Bracket& record, const GeometryObject* tooth, const std::vector<Math::Point>& critical,
          const Math::Matrix& frame, const Math::Matrix& inverse, std::initializer_list<int> skipped, Turn turn,
          Math::Matrix& best, int& nearest)
{
    float bestSum = kNoContact;
    bool won = false;
    for (int angle = -90; angle < 90; angle += 2) {
        const Math::Matrix rotation = turn(static_cast<float>(angle));
        // Critical points are in attachment coordinates: the turn is applied to them first, then
        // the frame takes them to the tooth.
        Math::Matrix toTooth = frame;
        toTooth.Multiply(rotation);
        // Placement points are already in tooth coordinates, so they go back through the inverse,
        // are turned, and return through the frame.
        Math::Matrix moveFrame = toTooth;
        moveFrame.Multiply(inverse);
        const Brackets::BracketSettings& s = record.settings;
        // The ray direction turns with the attachment. The order 1, 0, 3 is the order 3, 1, 0 of
        // the first contact shifted round, so both normals point the same way.
        const Math::Point direction =
            PlaneNormal(s.placementPoints[1].point.Transform(moveFrame), s.placementPoints[0].point.Transform(moveFrame),
                        s.placementPoints[3].point.Transform(moveFrame));
        float sum = 0.0f;
        int hits = 0;
        bool rejected = false;
        float nearestDistance = kNoContact * 10.0f;
        int candidate = -1;
        for (size_t j = 0; j < critical.size() && !rejected; ++j) {
            bool skip = false;
            for (int k : skipped)
                skip = skip || static_cast<int>(j) == k;
            // Skipped points lie on the turning axis and stay where they are, so they add neither
            // distance nor penalty.
            if (skip)
                continue;
            Math::Point hit;
            float distance = kNoContact;
            if (!record.CastRayOnTooth(tooth, critical[j].Transform(toTooth), direction, hit, distance, false)) {
                sum += kMissPenalty;
            } else if (distance < 0.0f) {
                // One point inside the tooth ends the loop for this angle, however well the others
                // fit.
                rejected = true;
            } else {
                sum += distance;
                ++hits;
                if (distance < nearestDistance) {
                    nearestDistance = distance;
                    candidate = static_cast<int>(j);
                }
            }
        }
        // The hit condition is needed because an angle at which everything misses has a finite sum
        // too: two misses make 20, which would beat the starting value. The strict comparison
        // keeps the lowest of equally good angles.
        if (!rejected && hits > 0 && sum < bestSum) {
            bestSum = sum;
            best = rotation;
            nearest = candidate;
            won = true;
        }
    }
    return won;
}

// Applies a turn found by Rock to the placement points. The frame and its inverse must be the ones
// the search used, as the turn is expressed in those coordinates.
void MapPlacement(Brackets::BracketSettings& s, const Math::Matrix& frame, const Math::Matrix& turn,
                  const Math::Matrix& inverse)
{
    Math::Matrix m = frame;
    m.Multiply(turn);
    m.Multiply(inverse);
    for (Math::GeometryObjectPoint& p : s.placementPoints)
        p.point = p.point.Transform(m);
}

} // namespace

// Fits the attachment in stages: position on the surface, push along the normal to the first
// contact, rock about that contact to find a second, then rock about the line through both. Each
// stage moves the placement points, from which the frame matrix is read again. A missing argument
// or tooth record ends the call with nothing changed.
void Geometry::PlaceAttachmentOnTooth(GeometryObject* tooth, GeometryObject* attachment, bool copyRecord,
                                      bool storeFrame, bool skipRotation)
{
    if (tooth == nullptr || attachment == nullptr)
        return;
    const Brackets::Bracket* toothRecord = GetBracketOfType(tooth->GetTypeCode());
    if (toothRecord == nullptr)
        return;
    Brackets::Bracket& record = attachment->GetState().attachmentRecord;
    // This replaces the whole record, library and size included, so it is for an attachment that
    // should take over the tooth's bracket.
    if (copyRecord)
        record = *toothRecord;
    record.owner = this;
    if (record.IsAxisReady())
        record.PositionOnSurface(tooth, true);
    else
        record.PositionOnSurfaceWithoutAxis(tooth, true, false);
    Brackets::BracketSettings& s = record.settings;
    // Without all reference points no frame can be built; the movement matrix then keeps its
    // former value.
    if (!record.HasAllReferencePoints())
        return;

    // The critical points, in the attachment's own coordinates.
    std::vector<Math::Point> critical;
    // With a count of zero there is no contact, hence no push and no rocking; the surface position
    // alone decides.
    const int count = ::A_GetNOCP(s.libraryId, s.bracketNr);
    for (int i = 0; i < count; ++i) {
        Math::Point p;
        ::A_GetCP(s.libraryId, s.bracketNr, i, &p.x, &p.y, &p.z);
        critical.push_back(p);
    }

    // First contact along the frame normal.
    Math::Matrix frame = record.GetBracketFrameMatrix();
    const Math::Point normal =
        PlaneNormal(s.placementPoints[3].point, s.placementPoints[1].point, s.placementPoints[0].point);
    float best = kNoContact;
    int first = -1;
    for (size_t i = 0; i < critical.size(); ++i) {
        Math::Point hit;
        float distance = kNoContact;
        // Only points in front of the surface count, and the nearest wins. Distances 0.8, 0.3 and
        // -0.1 give a push of 0.3 with the second point as first contact.
        if (record.CastRayOnTooth(tooth, critical[i].Transform(frame), normal, hit, distance, false) &&
            distance > 0.0f && distance < best) {
            best = distance;
            first = static_cast<int>(i);
        }
    }
    // The value is still 10000 when no ray hit, and the points then stay put.
    if (best <= kNoContact - 1.0f) {
        for (Math::GeometryObjectPoint& p : s.placementPoints)
            p.point = p.point + normal * best;
    }

    if (!skipRotation && first >= 0) {
        // Rock about the attachment's Y axis through the first contact.
        frame = record.GetBracketFrameMatrix();
        Math::Matrix inverse = Inverse(frame);
        const Math::Point c1 = critical[static_cast<size_t>(first)];
        Math::Matrix turn;
        int second = -1;
        // Read from the last step to the first: the contact moves to the origin, the turn is made,
        // and the contact moves back. It therefore stays on the tooth at any angle.
        const auto aboutY = [&c1](float angle) {
            Math::Matrix g;
            g.Translate(c1.x, c1.y, c1.z);
            g.RotateY(angle);
            g.Translate(-c1.x, -c1.y, -c1.z);
            return g;
        };
        // The nearest hit of the winning angle becomes the second contact, so the next search has
        // a line to turn about.
        if (Rock(record, tooth, critical, frame, inverse, {first}, aboutY, turn, second) && second >= 0) {
            MapPlacement(s, frame, turn, inverse);
            // The first rock moved the placement points, so the frame and its inverse are out of
            // date for the second search.
            frame = record.GetBracketFrameMatrix();
            inverse = Inverse(frame);
            // Rock about the line through both contacts.
            const Math::Point c2 = critical[static_cast<size_t>(second)];
            // q lays the contact line along the Y axis and r undoes that, so RotateY between them
            // turns about the line itself.
            Math::Matrix q;
            q.SetRotationFromAxes(c1 - c2, PlaneNormal(c1, c2, Math::Point()));
            const Math::Matrix r = Inverse(q);
            const auto aboutContacts = [&](float angle) {
                Math::Matrix g;
                g.Translate(c2.x, c2.y, c2.z);
                g.Multiply(r);
                g.RotateY(angle);
                g.Multiply(q);
                g.Translate(-c2.x, -c2.y, -c2.z);
                return g;
            };
            int unused = -1;
            // If no angle qualifies, the result of the first rock stands.
            if (Rock(record, tooth, critical, frame, inverse, {first, second}, aboutContacts, turn, unused))
                MapPlacement(s, frame, turn, inverse);
        }
    }

    // Frame point 3 one unit from frame point 1; the frame kept and shown.
    Math::Point& p1 = s.placementPoints[1].point;
    // Only the direction from point 1 to point 3 matters, so its length is brought back to one
    // after the moves.
    s.placementPoints[3].point = p1 + Unit(s.placementPoints[3].point - p1);
    if (storeFrame) {
        for (int i = 0; i < 4; ++i)
            s.framePoints[i] = s.placementPoints[i];
    }
    attachment->GetState().movementMatrix = record.GetBracketFrameMatrix();
    attachment->MarkBufferDirty();
}

// Prepares a drag at mouse press and tells whether a handle was hit. The handle is kept in the
// record, where DragAttachment looks for it, and in the object.
bool Geometry::BeginAttachmentDrag(const Math::Matrix& view, const Math::Point& point)
{
    GeometryObject* tooth = nullptr;
    GeometryObject* attachment = DraggedAttachment(*this, tooth);
    // Reset before the early return, so that no flag from an earlier drag survives a press without
    // an attachment.
    drag.attachmentMoved = false;
    if (attachment == nullptr)
        return false;
    Brackets::Bracket& record = attachment->GetState().attachmentRecord;
    const uint32_t handle = attachment->HitTestAxisHandles(view, point, true);
    record.pickedHandle = static_cast<int32_t>(handle);
    attachment->SetPickedHandle(static_cast<int32_t>(handle));
    if (handle == DragState::kSagittalArrow || handle == DragState::kAxialArrow)
        attachment->drag.dragging = false;
    if (handle == DragState::kCoronalRing)
        attachment->drag.rotating = false;

    // The ring angle under the press, in the tooth's screen frame.
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
    // The global matrix is multiplied in here, unlike in DragAttachment, whose view already has
    // it.
    Math::Matrix screen = view;
    screen.Multiply(indirect.GetMatrixForObject(tooth));
    screen.Multiply(parameters.globalMatrix);
    screen.Multiply(tooth->GetTransform());
    const float angle = record.GetAngulationRingAngle(screen, point);
    // Start and current angle begin equal, so the object's drag starts with no sweep.
    attachment->drag.startAngle = angle;
    attachment->drag.currentAngle = angle;
    record.angulationRing[0] = 0.0f;
    record.angulationRing[1] = angle;
    record.angulationRing[2] = angle;
    return handle != 0;
}

// Moves the attachment by one mouse step from last to current and fits it again. It needs a handle
// picked by BeginAttachmentDrag; without one it returns false and changes nothing.
bool Geometry::DragAttachment(const Math::Matrix& view, const Math::Point& current, const Math::Point& last)
{
    GeometryObject* tooth = nullptr;
    GeometryObject* attachment = DraggedAttachment(*this, tooth);
    if (attachment == nullptr || GetBracketOfType(tooth->GetTypeCode()) == nullptr)
        return false;
    Brackets::Bracket& record = attachment->GetState().attachmentRecord;
    if (record.pickedHandle == 0)
        return false;
    const bool first = !drag.attachmentMoved;
    // Recorded at the first movement and not at the press, so a plain click leaves no undo step.
    // It must come before the record is changed below.
    if (first) {
        // The whole attachment before the drag: one undo step restores it.
        History::HistoryManager::Instance().AddCommand(new History::Geometry::HistoryCommandGeometryObject(
            nullptr, History::Geometry::HistoryCommandGeometryObject::kState, this, attachment,
            &attachment->GetState()));
        drag.attachmentMoved = true;
    }
    // The moves' view already carries the global matrix.
    const GeometryObjectIndirectMatrix indirect(this, GeometryObjectIndirectMatrix::kAll);
    Math::Matrix screen = view;
    screen.Multiply(indirect.GetMatrixForObject(tooth));
    screen.Multiply(tooth->GetTransform());

    record.owner = this;
    // The surface data is renewed for the present position before MoveOnTooth slides the bracket
    // over it.
    if (record.IsAxisReady())
        record.PositionOnSurface(tooth, true);
    else
        record.PositionOnSurfaceWithoutAxis(tooth, true, false);
    record.MoveOnTooth(tooth, screen, last, current, first, true);
    // MoveOnTooth gets the ring in the record; the object's own drag angle is then brought into
    // line with it.
    attachment->drag.currentAngle = record.angulationRing[1];
    // The stored frame stays as at the press, so that the ring angle keeps its reference.
    PlaceAttachmentOnTooth(tooth, attachment, false, false, false);
    Modified();
    ObjectsRepaint();
    return true;
}

// Ends the drag and clears the picked handle. After a real movement it fits once more, this time
// storing the frame that the moves had left as it was.
bool Geometry::EndAttachmentDrag()
{
    GeometryObject* tooth = nullptr;
    GeometryObject* attachment = DraggedAttachment(*this, tooth);
    // Saved first, because the flag is cleared on every path, including the one without an
    // attachment.
    const bool moved = drag.attachmentMoved;
    drag.attachmentMoved = false;
    if (attachment == nullptr)
        return false;
    Brackets::Bracket& record = attachment->GetState().attachmentRecord;
    record.pickedHandle = 0;
    record.pendingPlacement = false;
    attachment->SetPickedHandle(0);
    attachment->drag.dragging = false;
    attachment->drag.rotating = false;
    if (moved) {
        PlaceAttachmentOnTooth(tooth, attachment, false, true, false);
        ComponentsChanged();
        ObjectsRepaint();
    }
    return true;
}

} // namespace Geometry
} // namespace Vreo
