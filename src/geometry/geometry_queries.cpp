// Geometry: lookups by tooth and jaw, poses and bound boxes of objects, and
// the bulk operations on all objects (visibility by code range, colouring,
// saved visibility, axes, taking over another document's objects).
#include "geometry/geometry.h"

#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/implants/implant.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

// The lower codes are the upper ones plus 0x10000, and in both jaws the gingiva lies 0x700 above
// the jaw model.
constexpr int32_t kUpperJawModel = 0x00000;
constexpr int32_t kUpperGingiva = 0x00700;
constexpr int32_t kLowerJawModel = 0x10000;
constexpr int32_t kLowerGingiva = 0x10700;
constexpr float kPoseTolerance = 0.001f;

// Merges the eight corners of the box under the matrix; the first corner
// merged into an empty result starts it.
void MergeCorners(Math::Box& result, bool& started, const Math::Box& box, const Math::Matrix& matrix)
{
    // All eight corners are needed: after a rotation the two extreme corners of the box no longer
    // bound it.
    Math::Point corners[8];
    box.GetCorners(corners);
    for (const Math::Point& corner : corners) {
        const Math::Point p = corner.Transform(matrix);
        // Without this flag the box would grow from its initial point at the origin: a single box
        // from 5 to 6 on an axis would be reported as 0 to 6.
        if (!started) {
            result.SetPoint(p);
            started = true;
        } else {
            result.Include(p);
        }
    }
}

// A reference copy is measured by the box of the object it follows.
Math::Box BoxFor(const GeometryObject& object)
{
    // A copy whose reference object is null falls back to its own box.
    const GeometryObject* reference = object.IsReferenceCopy() ? object.GetReferenceObject() : nullptr;
    return reference != nullptr ? reference->GetBoundBox() : object.GetBoundBox();
}

bool SamePose(const Math::Point& a, const Math::Point& b)
{
    // The tolerance applies to each component on its own, and GetGroupPose uses it for angles and
    // translations alike: a difference of 0.0005 passes, one of 0.002 does not.
    return std::fabs(a.x - b.x) <= kPoseTolerance && std::fabs(a.y - b.y) <= kPoseTolerance &&
           std::fabs(a.z - b.z) <= kPoseTolerance;
}

} // namespace

GeometryObject* Geometry::GetGeometryObjectOfTooth(int32_t toothIndex) const
{
    // Indices 0 to 15 are upper teeth and 16 to 31 lower ones. For index 20 the search tries the
    // tooth's own object, then code 0x10000, then 0x10700; the result is null when none of them
    // exists.
    if (toothIndex < 0 || toothIndex >= 32)
        return nullptr;
    if (GeometryObject* tooth = GetGeometryObjectOfType(GetObjectTypeOfTooth(toothIndex)))
        return tooth;
    // On a model that is not segmented the tooth is part of its jaw.
    const bool upper = toothIndex < 16;
    if (GeometryObject* jaw = GetGeometryObjectOfType(upper ? kUpperJawModel : kLowerJawModel))
        return jaw;
    return GetGeometryObjectOfType(upper ? kUpperGingiva : kLowerGingiva);
}

void Geometry::GetJawsWithObjects(bool& upper, bool& lower) const
{
    // Both results are reset first, so an empty list yields false for both. Hidden objects count
    // too, as visibility is not consulted.
    upper = false;
    lower = false;
    for (const GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        upper = upper || GeometryObjectTypes::IsMaxilla(object->GetTypeCode());
        lower = lower || GeometryObjectTypes::IsMandible(object->GetTypeCode());
    }
}

Measurements::CustomPlane* Geometry::GetCustomPlane(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= customPlanes.size())
        return nullptr;
    return customPlanes[static_cast<size_t>(index)];
}

bool Geometry::GetCustomPlaneIndex(const Measurements::CustomPlane* plane, int32_t& index) const
{
    const auto found = std::find(customPlanes.begin(), customPlanes.end(), plane);
    // A null plane is refused even if the list holds a null entry that find would match. The index
    // -1 set here makes GetCustomPlane return null.
    if (plane == nullptr || found == customPlanes.end()) {
        index = -1;
        return false;
    }
    index = static_cast<int32_t>(found - customPlanes.begin());
    return true;
}

Implants::Implant* Geometry::GetSelectedImplant() const
{
    // A negative index, like one past the end of the list, yields null.
    const int32_t index = parameters.selectedImplant;
    if (index < 0 || static_cast<size_t>(index) >= implants.size())
        return nullptr;
    return implants[static_cast<size_t>(index)];
}

void Geometry::SortGeometryObjects()
{
    // The stable sort keeps objects with equal type codes in the order in which they were added.
    std::stable_sort(objects.begin(), objects.end(), [](const GeometryObject* a, const GeometryObject* b) {
        // A null entry (tolerated in the list) sorts last.
        if (a == nullptr || b == nullptr)
            return a != nullptr;
        return a->GetTypeCode() < b->GetTypeCode();
    });
}

// Both bounds are inclusive. Objects outside the range are hidden, not left alone; members of
// groups keep their visibility.
void Geometry::ShowObjectsInCodeRange(int32_t low, int32_t high)
{
    auto set = std::make_unique<History::HistorySet>();
    for (GeometryObject* object : objects) {
        if (object == nullptr || object->IsInGroup())
            continue;
        // Recorded before the visibility changes, so that the history gets the old state.
        object->RecordHistory(set.get());
        const int32_t code = object->GetTypeCode();
        object->GetState().visible = low <= code && code <= high;
    }
    // With nothing recorded, for instance when the list has only null entries and group members,
    // the set is freed here and no history step or repaint follows.
    if (set->IsEmpty())
        return;
    History::HistoryManager::Instance().AddSet(set.release());
    Modified();
    Repaint();
    ComponentsChanged();
}

void Geometry::UseRegionColors(bool regionColors)
{
    for (GeometryObject* object : objects) {
        if (object != nullptr)
            object->SetRegionColoring(regionColors, !regionColors);
    }
}

void Geometry::ValidateObjects()
{
    // Nothing is checked here: the current visibility of each object is copied into its saved
    // visibility.
    for (GeometryObject* object : objects) {
        if (object != nullptr)
            object->GetState().savedVisible = object->GetState().visible;
    }
}

void Geometry::CalculateObjectAxes()
{
    for (GeometryObject* object : objects) {
        if (object != nullptr)
            object->CalculateAxes();
    }
}

// Moves the objects over and keeps those already here, even when type codes coincide;
// TakeOverModel is the variant that replaces them.
void Geometry::TakeObjectsFrom(Geometry* other)
{
    if (other == nullptr || other == this)
        return;
    auto set = std::make_unique<History::HistorySet>();
    std::vector<GeometryObject*> moved;
    // The swap empties the other document's list before the first adoption, so that no object is
    // listed in both documents. Null entries are dropped on the way.
    moved.swap(other->objects);
    for (GeometryObject* object : moved) {
        if (object != nullptr)
            AdoptObject(object, set.get());
    }
    if (!set->IsEmpty())
        History::HistoryManager::Instance().AddSet(set.release());
    // AdoptObject appends at the end, so the code order is restored once, after the last object.
    SortGeometryObjects();
}

// Each incoming object pushes out the objects here that share its type code. Adopted objects join
// the list at once, so of two incoming objects with the same code the later one replaces the
// earlier.
void Geometry::TakeOverModel(Geometry& other)
{
    using History::Geometry::HistoryCommandGeometryObject;
    auto set = std::make_unique<History::HistorySet>();
    std::vector<GeometryObject*> incoming;
    incoming.swap(other.objects);
    for (GeometryObject* object : incoming) {
        if (object == nullptr)
            continue;
        for (auto it = objects.begin(); it != objects.end();) {
            GeometryObject* old = *it;
            if (old != nullptr && old->GetTypeCode() == object->GetTypeCode()) {
                // The iterator returned by erase already points to the next entry, so it is not
                // advanced again; the loop goes on to remove further objects with the same code.
                it = objects.erase(it);
                // The command holds the replaced object until the step is discarded.
                set->Add(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::kOutOfDocument,
                                                          this, old, nullptr));
            } else {
                ++it;
            }
        }
        AdoptObject(object, set.get());
    }
    if (!set->IsEmpty())
        History::HistoryManager::Instance().AddSet(set.release());
    SortGeometryObjects();
}

void Geometry::AdoptObject(GeometryObject* object, History::HistorySet* set)
{
    using History::Geometry::HistoryCommandGeometryObject;
    // The object must not be null; both callers check this. Clearing the observers first detaches
    // it from its former document, so that only this one is notified from now on.
    object->ClearObservers();
    object->AddObserver(this);
    object->SetGeometry(this);
    // Its matrix sets are this document's from now on.
    object->SetNamedMatricesManager(this);
    objects.push_back(object);
    set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kInDocument, this, object, nullptr));
}

Math::Matrix Geometry::GetTransformOfMandible(const Math::Matrix& m) const
{
    // The jaw model takes precedence over the gingiva; with neither present the matrix comes back
    // unchanged.
    const GeometryObject* jaw = GetGeometryObjectOfType(kLowerJawModel);
    if (jaw == nullptr)
        jaw = GetGeometryObjectOfType(kLowerGingiva);
    if (jaw == nullptr)
        return m;
    // The helper takes a non-const document, hence the cast in this const method.
    const GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(this), GeometryObjectIndirectMatrix::kAll);
    Math::Matrix result = m;
    // The order of the factors matters: first m, then the jaw's indirect matrix, then its own
    // transform.
    result.Multiply(indirect.GetMatrixForObject(jaw));
    result.Multiply(jaw->GetTransform());
    return result;
}

Math::Matrix Geometry::GetBaseObjectRotation() const
{
    Math::Matrix rotation;
    for (const GeometryObject* object : objects) {
        if (object == nullptr || !GeometryObjectTypes::IsMandibleGingiva(object->GetTypeCode()))
            continue;
        const Math::Matrix& movement = object->GetMoveableState().movementMatrix;
        for (int column = 0; column < 3; ++column) {
            // Only the 3 x 3 part is copied, so column 2, row 1 is element 9. The translation in
            // elements 12 to 14 stays as the default constructor left it.
            for (int row = 0; row < 3; ++row)
                rotation.m[4 * column + row] = movement.m[4 * column + row];
        }
        // The first matching object in list order decides; without one the default matrix is
        // returned.
        break;
    }
    return rotation;
}

bool Geometry::GetObjectPoint(const Math::GeometryObjectPoint& point, Math::Point& world) const
{
    // The existence check comes first, so on false the world point is left untouched.
    if (GetGeometryObjectOfType(point.objectType) == nullptr)
        return false;
    world = point.point.Transform(GetGeometryObjectMatrix(point.objectType));
    return true;
}

bool Geometry::GetObjectPose(const GeometryObject* object, Math::Point& angles, Math::Point& translation) const
{
    if (object == nullptr)
        return false;
    // The typed pose V of the transformation commands gives the movement
    // V x inverse(G), so the pose read back is movement x G.
    Math::Matrix pose = object->GetMoveableState().movementMatrix;
    // The pose is a copy, so the multiplication leaves the object's stored movement alone. On a
    // movement V x inverse(G) it gives back V.
    pose.Multiply(parameters.globalMatrix);
    pose.GetEulerAngles(angles);
    translation = pose.GetTranslation();
    return true;
}

// Succeeds only if all members share one pose within the tolerance. The first member found sets
// the reference and the others are compared with it; a group without members yields false.
bool Geometry::GetGroupPose(const GeometryGroup* group, Math::Point& angles, Math::Point& translation) const
{
    if (group == nullptr)
        return false;
    bool found = false;
    for (GeometryObject* object : objects) {
        if (object == nullptr || GetRootItem(object) != group)
            continue;
        Math::Point a;
        Math::Point t;
        GetObjectPose(object, a, t);
        if (!found) {
            angles = a;
            translation = t;
            found = true;
        } else if (!SamePose(a, angles) || !SamePose(t, translation)) {
            // The outputs already hold the first member's pose at this point, so callers must go
            // by the return value.
            return false;
        }
    }
    return found;
}

Math::Box Geometry::GetBoundBoxOfCodeRange(uint32_t first, uint32_t last, int& count) const
{
    Math::Box result(Math::Point(), Math::Point(), 0);
    bool started = false;
    count = 0;
    for (const GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        // The comparison is unsigned, so a negative code counts as a very large one: -1 becomes
        // 0xFFFFFFFF.
        const auto code = static_cast<uint32_t>(object->GetTypeCode());
        if (code < first || code > last)
            continue;
        MergeCorners(result, started, object->GetBoundBox(), GetGeometryObjectMatrix(object->GetTypeCode()));
        ++count;
    }
    // If nothing matched, this is the initial box at the origin; a count of 0 tells that case from
    // a real box.
    return result;
}

Math::Box Geometry::GetModelBoundBox() const
{
    const bool anyReferenceCopy = std::any_of(objects.begin(), objects.end(), [](const GeometryObject* object) {
        return object != nullptr && object->IsReferenceCopy();
    });
    if (!anyReferenceCopy) {
        int count = 0;
        // The range takes in every code except 0xFFFFFFFF, which is -1 as a signed value.
        return GetBoundBoxOfCodeRange(0, 0xFFFFFFFEu, count);
    }
    Math::Box result(Math::Point(), Math::Point(), 0);
    bool started = false;
    for (const GeometryObject* object : objects) {
        // Reference copies need this separate pass, because the code range query uses each
        // object's own box. The matrix is still looked up by the copy's own type code.
        if (object != nullptr)
            MergeCorners(result, started, BoxFor(*object), GetGeometryObjectMatrix(object->GetTypeCode()));
    }
    return result;
}

Math::Box Geometry::GetLocalBoundBox() const
{
    Math::Box result(Math::Point(), Math::Point(), 0);
    bool started = false;
    // The identity leaves the corners as they are: the boxes are merged in local co-ordinates,
    // without regard to where the objects stand in the world.
    const Math::Matrix identity;
    for (const GeometryObject* object : objects) {
        if (object != nullptr)
            MergeCorners(result, started, BoxFor(*object), identity);
    }
    return result;
}

} // namespace Geometry
} // namespace Vreo
