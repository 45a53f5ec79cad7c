// Geometry: the colours of the teeth that collide with a moved tooth or group.
#include "geometry/geometry.h"

#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "scene/meshvertex.h"
#include "math/geometryobjecttypes.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Vreo {
namespace Geometry {

namespace {

// Colours teeth by how they collide with a moved tooth or group. For a pair, MeasureCollision
// compares boxes, then meshes, and fills a contact; CollisionColor turns that into red or black,
// and Paint gives it to the tooth or, if the tooth is grouped, to its group. The distances stored
// on both objects, keyed by the partner's type code, carry over between calls, so a contact is
// judged by how far it changed since the last one. The callers remove these entries when a pair
// does not collide.
const Math::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Math::Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);

bool SameColor(const Math::Color& a, const Math::Color& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool IsCandidate(const GeometryObject* object)
{
    return object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()) && !object->IsReferenceCopy();
}

void Paint(GeometryObject& object, const Math::Color& color)
{
    // Equal colours skip the setter, so a repeated pass over unchanged teeth sets nothing. The
    // comparison is exact, without a tolerance.
    if (!SameColor(object.GetState().color, color))
        object.SetColorNoHistory(color);
}

void Paint(GeometryGroup& group, const Math::Color& color)
{
    if (!SameColor(group.GetState().color, color))
        group.SetColorNoHistory(color);
}

// The world point of the object's vertex nearest to the point (lower index on
// a tie); the point itself without vertices.
Math::Point NearestVertex(const GeometryObject& object, const Math::Point& point, const Math::Matrix& matrix)
{
    const MeshVertex* vertices = object.vertices.get();
    int best = -1;
    // A vertex at a distance of 1000000 or more is not picked; if none is nearer, the point comes
    // back unchanged.
    float bestDistance = 1000000.0f;
    for (uint32_t v = 0; vertices != nullptr && v < object.vertexCount; ++v) {
        const float d = (vertices[v].position - point).Length();
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(v);
        }
    }
    return best < 0 ? point : vertices[best].position.Transform(matrix);
}

} // namespace

bool Geometry::MeasureCollision(GeometryObject* a, GeometryObject* b, CollisionContact& contact)
{
    const Math::Matrix ma = a->GetTransform();
    const Math::Matrix mb = b->GetTransform();
    const Math::Box boxA = a->GetBoundBox();
    const Math::Box boxB = b->GetBoundBox();
    // Written even when the result is false, because HighlightCollisionsOfObject uses it to tell a
    // near miss from boxes that lie apart. The other contact fields are not written in that case.
    contact.boxesMeet = boxA.Intersects(ma, boxB, mb);
    if (!contact.boxesMeet || !IsObjectsColliding(a, b))
        return false;
    const Math::Point cA = boxA.GetCenter().Transform(ma);
    const Math::Point cB = boxB.GetCenter().Transform(mb);
    const Math::Point vA = NearestVertex(*a, cB, ma);
    const Math::Point vB = NearestVertex(*b, cA, mb);
    const float d = (cB - vA).Length();
    const float other = (cA - vB).Length();
    auto& entriesOfB = b->GetCollisionDistances();
    const auto entry = entriesOfB.find(a->GetTypeCode());
    // Only b's entry decides whether the pair is already known. A first contact has no earlier
    // distance to compare with, so its change is 0.
    if (entry == entriesOfB.end()) {
        b->SetCollisionDistance(a->GetTypeCode(), d, 0.0f);
        a->SetCollisionDistance(b->GetTypeCode(), other, 0.0f);
        contact.change = 0.0f;
    } else {
        // The old distance must be read before SetCollisionDistance is given the new one. With 4.0
        // stored and 4.3 measured the change is 0.3, the same as for a move from 4.3 to 4.0.
        contact.change = std::fabs(entry->second.first - d);
        b->SetCollisionDistance(a->GetTypeCode(), d, contact.change);
        a->SetCollisionDistance(b->GetTypeCode(), other, contact.change);
    }
    contact.centreDistance = (cA - cB).Length();
    contact.vertexDistanceA = (cA - vA).Length();
    contact.vertexDistanceB = (cB - vB).Length();
    return true;
}

Math::Color Geometry::CollisionColor(const CollisionContact& contact)
{
    // Black stands for a change above 0.99, or for a vertex farther from its own object's centre
    // than the two centres are from each other. Otherwise red fades as the change grows: 0.3 gives
    // red 0.7, and the limit keeps red from falling below about 0.01.
    if (contact.change > 0.99f || contact.vertexDistanceB > contact.centreDistance ||
        contact.vertexDistanceA > contact.centreDistance)
        return kBlack;
    return Math::Color(1.0f - contact.change, 0.0f, 0.0f, 1.0f);
}

// Resets colours only; the stored collision distances stay, so a later measurement still compares
// with them.
void Geometry::ClearCollisionHighlights()
{
    for (GeometryObject* object : objects)
        if (IsCandidate(object))
            Paint(*object, kWhite);
    for (GeometryGroup* group : groups)
        if (group != nullptr)
            Paint(*group, group->GetState().baseColor);
}

void Geometry::HighlightCollisionsOfObject(GeometryObject* moved)
{
    // Checked before the moved tooth, so that a null or unsuitable one still clears the highlights
    // when the option is off.
    if (!parameters.collisionHighlight) {
        ClearCollisionHighlights();
        return;
    }
    if (!IsCandidate(moved))
        return;
    std::set<int32_t> coloured;
    for (GeometryObject* other : objects) {
        if (other == moved || !IsCandidate(other))
            continue;
        GeometryGroup* group = other->IsInGroup() ? GetGeometryGroup(other->GetGroupId()) : nullptr;
        CollisionContact contact;
        if (MeasureCollision(moved, other, contact)) {
            const Math::Color color = CollisionColor(contact);
            if (group != nullptr) {
                // A group has a single colour, so if several of its teeth collide, the last one
                // measured decides it.
                Paint(*group, color);
                coloured.insert(group->GetId());
            } else {
                Paint(*other, color);
            }
            continue;
        }
        // With both entries dropped, the next touch of this pair counts as a first contact with
        // change 0.
        moved->RemoveCollisionDistance(other->GetTypeCode());
        other->RemoveCollisionDistance(moved->GetTypeCode());
        // A grouped tooth whose box meets the moved one's without a mesh collision is not painted
        // here; the loop below settles its group's colour.
        if (group == nullptr || !contact.boxesMeet)
            Paint(*other, kWhite);
    }
    for (GeometryGroup* group : groups)
        if (group != nullptr && coloured.count(group->GetId()) == 0)
            Paint(*group, group->GetState().baseColor);
}

// Measures each outside candidate against the gathered members and colours it by one kept contact.
// The result is 0 on every path, so it tells the caller nothing about collisions.
int32_t Geometry::HighlightCollisionsOfGroup(int32_t groupId)
{
    if (!parameters.collisionHighlight) {
        ClearCollisionHighlights();
        return 0;
    }
    std::vector<GeometryObject*> members;
    for (GeometryObject* object : objects)
        if (object != nullptr && object->IsInGroup() && object->GetGroupId() == groupId)
            members.push_back(object);
    for (GeometryObject* object : objects) {
        if (object == nullptr || !object->IsInGroup() || object->GetGroupId() == groupId)
            continue;
        // Takes in objects one level down, whose own group belongs to the given group; deeper
        // nesting is not followed.
        const GeometryGroup* parent = GetGeometryGroup(object->GetGroupId());
        if (parent != nullptr && parent->GetGroupId() == groupId)
            members.push_back(object);
    }
    if (objects.empty())
        return 0;
    std::set<int32_t> coloured;
    for (GeometryObject* other : objects) {
        if (!IsCandidate(other) || (other->IsInGroup() && other->GetGroupId() == groupId))
            continue;
        bool found = false;
        CollisionContact kept;
        for (GeometryObject* member : members) {
            CollisionContact contact;
            if (!MeasureCollision(member, other, contact)) {
                member->RemoveCollisionDistance(other->GetTypeCode());
                other->RemoveCollisionDistance(member->GetTypeCode());
                continue;
            }
            const float margin = contact.centreDistance - contact.vertexDistanceB;
            const float keptMargin = kept.centreDistance - kept.vertexDistanceB;
            const float marginA = contact.centreDistance - contact.vertexDistanceA;
            const float keptMarginA = kept.centreDistance - kept.vertexDistanceA;
            // Any one condition is enough, so a contact with a smaller change can still replace
            // the kept one through a smaller margin. A margin below 0 is what CollisionColor
            // paints black. The first contact is taken through the found flag, whatever the
            // initial values of kept are.
            if (!found || contact.change > kept.change || margin < keptMargin || marginA < keptMarginA)
                kept = contact;
            found = true;
        }
        GeometryGroup* group = other->IsInGroup() ? GetGeometryGroup(other->GetGroupId()) : nullptr;
        if (found) {
            const Math::Color color = CollisionColor(kept);
            if (group != nullptr) {
                Paint(*group, color);
                coloured.insert(group->GetId());
            } else {
                Paint(*other, color);
            }
        } else if (group != nullptr) {
            // An earlier tooth of the same group may have coloured it already, and a reset here
            // would wipe out that collision.
            if (coloured.count(group->GetId()) == 0)
                Paint(*group, group->GetState().baseColor);
        } else {
            Paint(*other, kWhite);
        }
    }
    for (GeometryGroup* group : groups)
        if (group != nullptr && coloured.count(group->GetId()) == 0)
            Paint(*group, group->GetState().baseColor);
    return 0;
}

void Geometry::UpdateSelectedToothCollisions()
{
    // Outside object selection mode null is passed on, which clears the highlights if the option
    // is off and otherwise leaves the colours as they are.
    GeometryObject* selected = parameters.objectSelectionMode ? GetSelectedGeometryObject() : nullptr;
    HighlightCollisionsOfObject(selected);
}

} // namespace Geometry
} // namespace Vreo
