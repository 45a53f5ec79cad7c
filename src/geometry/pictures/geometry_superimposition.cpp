// Geometry: the point pairs of the superimposition view and the fit that
// carries the first model onto the second.
#include "geometry/geometry.h"

#include "geometry/objects/geometryobject.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometryObject;
using Types = GeometryObjectTypes;

constexpr uint32_t kFirstComparedLow = 0x20001;
constexpr uint32_t kFirstComparedHigh = 0x20200;

bool InFirstComparedModel(int32_t code)
{
    // As unsigned, a negative code becomes a very large number and fails the upper bound, so two
    // comparisons are enough.
    const auto u = static_cast<uint32_t>(code);
    return u >= kFirstComparedLow && u <= kFirstComparedHigh;
}

// The last point of the list as one undo step; false for an empty list.
bool RemoveLastPoint(Geometry& model, std::vector<Math::GeometryObjectPoint>& list)
{
    if (list.empty())
        return false;
    // The parameters are recorded while the point is still in the list; recording after the pop
    // would lose it for undo.
    model.RecordParameters(nullptr);
    list.pop_back();
    model.ComponentsChanged();
    model.Repaint();
    return true;
}

} // namespace

// Hands out pointers to the document's own lists, not copies. A change made through them is not
// recorded here, so the caller has to call RecordParameters first if it is to be undone.
void Geometry::GetSuperimpositionPoints(std::vector<Math::GeometryObjectPoint>*& first,
                                        std::vector<Math::GeometryObjectPoint>*& second)
{
    first = &parameters.firstSuperimpositionPoints;
    second = &parameters.secondSuperimpositionPoints;
}

bool Geometry::IsComparisonModel() const
{
    return studyFields.comparisonMark;
}

bool Geometry::IsSingleMode() const
{
    return parameters.superimpositionOption;
}

// In a comparison model the object's type code picks the list: the first compared model feeds the
// first list, everything else the second. Otherwise the point goes to the first list, and single
// mode may refuse it. A refused point returns false before anything is recorded.
bool Geometry::AddSuperimpositionPoint(const Math::GeometryObjectPoint& point)
{
    std::vector<Math::GeometryObjectPoint>& first = parameters.firstSuperimpositionPoints;
    if (IsComparisonModel()) {
        RecordParameters(nullptr);
        if (InFirstComparedModel(point.objectType)) {
            first.push_back(point);
            interaction.lastSuperimpositionPointFirst = true;
        } else {
            Math::GeometryObjectPoint world = point;
            if (!GetObjectPoint(point, world.point))
                world.point = point.point;
            // A second point is kept as a bare position, without a tie to the object it was picked
            // on, just as AddSecondSuperimpositionPoint stores it.
            world.objectType = Types::NoTypeCode();
            parameters.secondSuperimpositionPoints.push_back(world);
            interaction.lastSuperimpositionPointFirst = false;
        }
        Repaint();
        ComponentsChanged();
        return true;
    }
    if (!first.empty() && IsSingleMode()) {
        // The point must lie on the part that the first point moves.
        GeometryObject* firstObject = GetGeometryObjectOfType(first.front().objectType);
        GeometryObject* object = GetGeometryObjectOfType(point.objectType);
        const int32_t a = first.front().objectType;
        const int32_t b = point.objectType;
        bool same = false;
        // The group decides before the jaw: a first object in a group accepts just objects under
        // the same root group, even when both lie in one jaw. Without a group the jaw decides, and
        // for other types the code must be equal.
        if (firstObject != nullptr && object != nullptr && firstObject->IsInGroup())
            same = object->IsInGroup() && GetRootGroupId(firstObject) == GetRootGroupId(object);
        else if (Types::IsMandible(a))
            same = Types::IsMandible(b);
        else if (Types::IsMaxilla(a))
            same = Types::IsMaxilla(b);
        else
            same = a == b;
        if (!same)
            return false;
    }
    RecordParameters(nullptr);
    first.push_back(point);
    interaction.lastSuperimpositionPointFirst = true;
    Repaint();
    ComponentsChanged();
    return true;
}

bool Geometry::AddSecondSuperimpositionPoint(const Math::Point& point)
{
    RecordParameters(nullptr);
    Math::GeometryObjectPoint entry;
    entry.objectType = Types::NoTypeCode();
    entry.point = point;
    parameters.secondSuperimpositionPoints.push_back(entry);
    interaction.lastSuperimpositionPointFirst = false;
    ObjectsRepaint();
    ComponentsChanged();
    return true;
}

// The result is true whatever the check finds, so it tells the caller nothing about the points.
bool Geometry::CheckSuperimpositionPair(bool toFirstList)
{
    CheckSuspiciousPoints(toFirstList);
    return true;
}

bool Geometry::LastSuperimpositionPointWentFirst() const
{
    return interaction.lastSuperimpositionPointFirst;
}

bool Geometry::SetSingleMode(bool single)
{
    if (parameters.superimpositionOption == single)
        return false;
    RecordParameters(nullptr);
    parameters.superimpositionOption = single;
    ComponentsChanged();
    ObjectsRepaint();
    return true;
}

// Moves the chosen objects by the superimposition matrix, writing the movement into their
// vertices, then empties both point lists. Everything goes into one history set, so the fit and
// the clearing are undone together. Returns false, with the lists kept, when no object was chosen.
bool Geometry::Superimpose()
{
    // Taken before the lists are cleared further down.
    const Math::Matrix s = GetSuperimpositionMatrix();
    const std::vector<Math::GeometryObjectPoint>& first = parameters.firstSuperimpositionPoints;

    // The objects that move: the first compared model, both jaws, or the part
    // of the first point in single mode.
    uint32_t low = 0;
    // Without a narrower choice the range spans both jaws, 0 to 0xFF00 and 0x10000 to 0x1FF00, and
    // so leaves out the compared models from 0x20001 on.
    uint32_t high = 0x1FF00;
    int32_t rootGroup = MoveableState::kNoGroup;
    bool byGroup = false;
    // The comparison model is tested first, so single mode has no influence on it.
    if (IsComparisonModel()) {
        low = kFirstComparedLow;
        high = kFirstComparedHigh;
    } else if (IsSingleMode() && !first.empty()) {
        const int32_t code = first.front().objectType;
        GeometryObject* object = GetGeometryObjectOfType(code);
        if (object != nullptr && object->IsInGroup()) {
            byGroup = true;
            rootGroup = GetRootGroupId(object);
        } else if (Types::IsMandible(code)) {
            low = 0x10000;
            high = 0x1FF00;
        } else if (Types::IsMaxilla(code)) {
            low = 0;
            high = 0xFF00;
        } else {
            // A part in neither jaw nor group moves alone: the range shrinks to its one code.
            low = high = static_cast<uint32_t>(code);
        }
    }
    const auto chosen = [&](GeometryObject* object) {
        // With a group chosen the code range is ignored, so objects of different types move
        // together when their root group is the same.
        if (byGroup)
            return GetRootGroupId(object) == rootGroup;
        const auto code = static_cast<uint32_t>(object->GetTypeCode());
        return code >= low && code <= high;
    };

    const Math::Matrix& w = parameters.globalMatrix;
    Math::Matrix inverseW = w;
    if (!inverseW.Invert())
        inverseW = w;

    // The set belongs to this method until its release at the end. When nothing moves it is
    // destroyed on return, and no empty step reaches the history.
    auto set = std::make_unique<History::HistorySet>();
    AddToHistoryParameters(set.get());
    bool moved = false;
    for (GeometryObject* object : objects) {
        if (object == nullptr || !chosen(object))
            continue;
        // The product applies the object's own transform first, then the global matrix, then the
        // fit. The vertices therefore end up where the object is to be seen under the global
        // matrix.
        Math::Matrix m = s;
        m.Multiply(w);
        m.Multiply(object->GetTransform());
        // The state must be taken before the matrices are replaced below, as the command needs the
        // object as it was.
        const GeometryObjectState before = object->GetState();
        for (uint32_t i = 0; i < object->vertexCount && object->vertices != nullptr; ++i)
            object->vertices[i].position = object->vertices[i].position.Transform(m);
        // The vertices now contain the global matrix already. Its inverse as the object's matrix
        // cancels the one applied when the object is shown, and the identity scale keeps the old
        // scale from counting twice.
        object->SetMatrix(inverseW);
        object->SetScaleMatrix(Math::Matrix());
        set->Add(new HistoryCommandGeometryObject(set.get(), this, object, &before, m));
        object->RefreshMesh();
        moved = true;
    }
    // Nothing to move: the points stay for another try.
    if (!moved)
        return false;
    // Recorded into the same set before the lists are cleared, so that undo can bring the points
    // back.
    RecordParameters(set.get());
    parameters.firstSuperimpositionPoints.clear();
    parameters.secondSuperimpositionPoints.clear();
    History::HistoryManager::Instance().AddSet(set.release());
    ObjectsRepaint();
    ComponentsChanged();
    Repaint();
    return true;
}

bool Geometry::ClearSuperimpositionPoints()
{
    RecordParameters(nullptr);
    parameters.firstSuperimpositionPoints.clear();
    parameters.secondSuperimpositionPoints.clear();
    ComponentsChanged();
    Repaint();
    return true;
}

bool Geometry::RemoveLastFirstListPoint()
{
    return RemoveLastPoint(*this, parameters.firstSuperimpositionPoints);
}

bool Geometry::RemoveLastSecondListPoint()
{
    return RemoveLastPoint(*this, parameters.secondSuperimpositionPoints);
}

void Geometry::SetSuperimpositionActive(bool active)
{
    // An unchanged flag returns early and spares the repaint of the objects.
    if (display.superimpositionActive == active)
        return;
    display.superimpositionActive = active;
    // Every superimposed object is drawn and picked at its new place.
    ObjectsRepaint();
}

} // namespace Geometry
} // namespace Vreo
