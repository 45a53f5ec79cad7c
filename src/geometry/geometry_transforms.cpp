// Geometry: the object transformation commands (apply, reset, typed values,
// initial position, first contact, arrow-key nudges).
//
// Placement: an object is drawn with G x transform (G the global matrix).
// Moving an object by M multiplies its movement matrix by M on the left and
// carries its current rotation centre by M (GeometryObject::ApplyTransform).
// Lower-jaw parts and bracket-placed lower teeth take the lower jaw model's
// movement into their transform (GeometryObject::GetTransform); when the lower
// jaw is moved they ride along and are not moved a second time.
#include "geometry/geometry.h"
#include "geometry/objectbake.h"

#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandgeometrygroup.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "scene/matrixproducts.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;
using History::Geometry::HistoryCommandGeometryGroup;
using History::Geometry::HistoryCommandGeometryObject;

constexpr int32_t kUpperJawModel = 0;
constexpr int32_t kLowerJawModel = 0x10000;
constexpr int32_t kInitialMatrixSet = 1;
constexpr int kPlanePointsBlockingMoves = 3;
// One step of MoveUpToFirstContact, millimetres along +x.
constexpr float kFirstContactStep = 1.0f;

bool Inverse(const Math::Matrix& m, Math::Matrix& inverse)
{
    inverse = m;
    return inverse.Invert();
}

// A change so small that applying it would leave the placement as it is.
bool IsIdentity(const Math::Matrix& m)
{
    const Math::Matrix identity;
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(m.m[i] - identity.m[i]) > 1e-12)
            return false;
    }
    return true;
}

bool IsLowerJawBase(int32_t code)
{
    return GeometryObjectTypes::IsMandibleModel(code) || GeometryObjectTypes::IsMandibleGingiva(code);
}

// Whether the object's transform starts with the lower jaw model's movement
// (Geometry::GetBaseObjectMatrix); mirrors GeometryObject::GetTransform.
bool FollowsLowerJawBase(const Geometry& document, const GeometryObject& object)
{
    if (object.IsReferenceCopy())
        return false;
    const int32_t code = object.GetTypeCode();
    if (!GeometryObjectTypes::IsMandible(code) || IsLowerJawBase(code))
        return false;
    if (!GeometryObjectTypes::IsTooth(code) && code >= 0)
        return true;
    const Brackets::Bracket* record = document.GetBracketOfType(code);
    if (record == nullptr || !record->IsAxisReady())
        return false;
    return !(document.setup.alignerMode && GeometryObjectTypes::IsTooth(code));
}

// The objects of the lower jaw that move on their own when the lower jaw
// moves (reference copies follow their tooth, followers the jaw model).
std::vector<GeometryObject*> LowerJawMovers(const Geometry& document)
{
    std::vector<GeometryObject*> movers;
    for (GeometryObject* object : document.objects) {
        if (object != nullptr && GeometryObjectTypes::IsMandible(object->GetTypeCode())
            && !object->IsReferenceCopy() && !FollowsLowerJawBase(document, *object))
            movers.push_back(object);
    }
    return movers;
}

GeometryObject* SelectedObject(const Geometry& document)
{
    if (!document.parameters.objectSelectionMode)
        return nullptr;
    return document.GetGeometryObjectOfType(document.parameters.selectedObjectId);
}

GeometryGroup* SelectedGroup(const Geometry& document)
{
    if (document.parameters.objectSelectionMode)
        return nullptr;
    return document.GetGeometryGroup(document.parameters.selectedGroupId);
}

// The objects whose outermost group is the group, in list order.
std::vector<GeometryObject*> ObjectsOfRootGroup(const Geometry& document, const GeometryGroup* group)
{
    std::vector<GeometryObject*> members;
    for (GeometryObject* object : document.objects) {
        if (object != nullptr && document.GetRootItem(object) == group)
            members.push_back(object);
    }
    return members;
}

bool Contains(const std::vector<GeometryObject*>& objects, const GeometryObject* object)
{
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

// Drops the followers of the lower jaw base when the base itself is among
// the objects: they move with it.
std::vector<GeometryObject*> WithoutRidingFollowers(const Geometry& document, std::vector<GeometryObject*> objects)
{
    const bool baseMoves = std::any_of(objects.begin(), objects.end(), [](const GeometryObject* object) {
        return IsLowerJawBase(object->GetTypeCode());
    });
    if (!baseMoves)
        return objects;
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [&document](const GeometryObject* object) {
                                     return FollowsLowerJawBase(document, *object);
                                 }),
                  objects.end());
    return objects;
}

// Ends a command whose record flag may continue the step of an earlier call:
// the set becomes a new undo step when asked, or when the step of the series
// is no longer the newest (so no change is ever left without undo); else the
// set is dropped and the newest step, which holds the state from before the
// series, covers the change too.
void FinishSeriesStep(Geometry& document, std::unique_ptr<History::HistorySet> set, bool record, int32_t& serial)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (!record && history.LastSetContainsSerial(serial))
        return;
    set->Add(new HistoryCommandGeometry(set.get(), HistoryCommandGeometry::kParameters, &document,
                                        &document.parameters));
    serial = set->GetFirstSerial();
    history.AddSet(set.release());
}

} // namespace

void Geometry::AddToHistoryParameters(History::HistorySet* pSet)
{
    if (pSet == nullptr || !parameters.occlusionDisplay)
        return;
    const int32_t mode = parameters.occlusionMode == 1 ? HistoryCommandGeometry::kRecomputeOcclusion
                                                       : HistoryCommandGeometry::kRepaintOcclusion;
    pSet->Add(new HistoryCommandGeometry(pSet, mode, this, nullptr));
}

// ---- Apply ----

namespace {

// How an object's transform is made (GeometryObject::GetTransform).
enum class Placing {
    kOwn,         // its movement (and scale)
    kLowerJaw,    // the lower jaw model's movement, then its own
    kCopy,        // its reference's transform, its scale and its local matrix
    kBracketFrame // its reference's transform, its scale and its bracket frame
};

Placing PlacingOf(const Geometry& document, const GeometryObject& object)
{
    if (object.IsReferenceCopy()) {
        const GeometryObjectState& state = object.GetState();
        return state.attachmentKind != 0 && !state.attachmentRecord.independent ? Placing::kBracketFrame
                                                                                 : Placing::kCopy;
    }
    return FollowsLowerJawBase(document, object) ? Placing::kLowerJaw : Placing::kOwn;
}

struct Bake
{
    GeometryObject* object;
    Math::Matrix placement; // G x transform, taken before anything changes
    Placing placing;
};

// The local matrix that gives a reference copy the transform wanted, with
// its scale and local matrix cleared first when bake is set. False (nothing
// changed) when its reference's placement cannot be inverted.
bool SetCopyTransform(GeometryObject& copy, const Math::Matrix& wanted, bool bake)
{
    GeometryObjectState& state = copy.GetState();
    const Math::Matrix scale = state.scaleMatrix;
    const Math::Matrix local = state.localMatrix;
    if (bake)
        state.scaleMatrix.SetIdentity();
    state.localMatrix.SetIdentity();
    Math::Matrix inverse;
    if (!Inverse(copy.GetTransform(), inverse)) {
        state.scaleMatrix = scale;
        state.localMatrix = local;
        return false;
    }
    state.localMatrix = Product(inverse, wanted);
    return true;
}

} // namespace

bool BakeObjects(Geometry& document, const std::vector<GeometryObject*>& objects, const Math::Matrix& inWorld,
                 History::HistorySet& into)
{
    Math::Matrix inverseGlobal;
    if (objects.empty() || !Inverse(document.parameters.globalMatrix, inverseGlobal))
        return false;

    History::HistorySet* const set = &into;
    document.AddToHistoryParameters(set);

    // Every placement before anything changes; objects placed through others
    // come after those others.
    const Math::Matrix baseBefore = document.GetBaseObjectMatrix();
    std::vector<Math::Matrix> before;
    for (const GeometryObject* object : document.objects)
        before.push_back(object != nullptr ? object->GetTransform() : Math::Matrix());
    std::vector<Bake> bakes;
    for (GeometryObject* object : objects) {
        const Placing placing = PlacingOf(document, *object);
        // An attachment placed by its bracket frame follows its tooth; its
        // frame cannot take a baked placement.
        if (placing != Placing::kBracketFrame)
            bakes.push_back(
                {object, Product(inWorld, Product(document.parameters.globalMatrix, object->GetTransform())), placing});
    }
    std::stable_sort(bakes.begin(), bakes.end(),
                     [](const Bake& a, const Bake& b) { return static_cast<int>(a.placing) < static_cast<int>(b.placing); });

    for (const Bake& bake : bakes) {
        GeometryObject* object = bake.object;
        const GeometryObjectState previous = object->GetState();
        switch (bake.placing) {
        case Placing::kOwn:
            object->SetMatrix(inverseGlobal);
            object->SetScaleMatrix(Math::Matrix());
            break;
        case Placing::kLowerJaw: {
            Math::Matrix inverseBase;
            if (!Inverse(document.GetBaseObjectMatrix(), inverseBase))
                inverseBase.SetIdentity();
            object->SetMatrix(Product(inverseBase, inverseGlobal));
            object->SetScaleMatrix(Math::Matrix());
            break;
        }
        case Placing::kCopy:
            if (!SetCopyTransform(*object, inverseGlobal, true))
                continue; // its reference cannot be undone: left as it is
            break;
        case Placing::kBracketFrame:
            continue;
        }
        set->Add(new HistoryCommandGeometryObject(set, &document, object, &previous, bake.placement));
        for (uint32_t i = 0; i < object->vertexCount; ++i)
            object->vertices[i].position = object->vertices[i].position.Transform(bake.placement);
        object->RefreshMesh();
    }

    // Objects placed through a baked one stay where they were.
    const Math::Matrix baseNow = document.GetBaseObjectMatrix();
    Math::Matrix inverseBaseNow;
    const bool baseMoved = baseNow != baseBefore && Inverse(baseNow, inverseBaseNow);
    for (size_t i = 0; i < document.objects.size(); ++i) {
        GeometryObject* object = document.objects[i];
        if (object == nullptr || Contains(objects, object) || object->GetTransform() == before[i])
            continue;
        const GeometryObjectState previous = object->GetState();
        const Placing placing = PlacingOf(document, *object);
        bool kept = false;
        if (placing == Placing::kLowerJaw && baseMoved) {
            object->SetMatrix(Product(Product(inverseBaseNow, baseBefore), object->GetMatrix()));
            kept = true;
        } else if (placing == Placing::kCopy) {
            kept = SetCopyTransform(*object, before[i], false);
        }
        if (kept)
            set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kState, &document, object,
                                                      &previous));
    }

    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, &document, &document.parameters));
    document.Modified();
    document.ObjectsRepaint();
    document.ComponentsChanged();
    return true;
}

namespace {

// Apply transformations: the objects' placements into their meshes as one undo step; the
// occlusion shown is put off (its contacts were of the placements before).
void BakeObjects(Geometry& document, const std::vector<GeometryObject*>& objects)
{
    auto set = std::make_unique<History::HistorySet>();
    if (!BakeObjects(document, objects, Math::Matrix(), *set))
        return;
    if (document.parameters.occlusionDisplay) {
        document.parameters.occlusionDisplay = false;
        document.parameters.occlusionMode = 0;
    }
    History::HistoryManager::Instance().AddSet(set.release());
}

} // namespace

void Geometry::ApplyTransformations()
{
    if (GeometryObject* object = SelectedObject(*this)) {
        BakeObjects(*this, {object});
        return;
    }
    if (GeometryGroup* group = SelectedGroup(*this))
        BakeObjects(*this, ObjectsOfRootGroup(*this, group));
}

void Geometry::ApplyTransformationsOnAll()
{
    std::vector<GeometryObject*> all;
    for (GeometryObject* object : objects) {
        if (object != nullptr)
            all.push_back(object);
    }
    BakeObjects(*this, all);
}

// ---- Reset ----

bool Geometry::ResetGroupTransformations(GeometryGroup* group)
{
    if (group == nullptr)
        return false;
    Math::Matrix inverseGlobal;
    if (!Inverse(parameters.globalMatrix, inverseGlobal))
        return false;
    const std::vector<GeometryObject*> members = ObjectsOfRootGroup(*this, group);
    auto set = std::make_unique<History::HistorySet>();
    std::vector<GeometryObject*> followers;
    for (GeometryObject* object : members) {
        if (FollowsLowerJawBase(*this, *object))
            followers.push_back(object);
        else
            object->ResetMovement(set.get());
    }
    // A follower is shown through the lower jaw's movement: its own movement
    // takes that out again, so that it returns to its model position as well.
    Math::Matrix inverseBase;
    if (!Inverse(GetBaseObjectMatrix(), inverseBase))
        inverseBase.SetIdentity();
    for (GeometryObject* object : followers) {
        object->RecordHistory(set.get());
        object->SetMatrix(Product(inverseBase, inverseGlobal));
        object->GetState().GetCurrentRotationCentre() = Math::Point();
        object->NotifyModified();
    }
    History::HistoryManager::Instance().AddSet(set.release());
    ComponentsChanged();
    ObjectsRepaint();
    return true;
}

bool Geometry::ResetObjectTransformations(GeometryObject* object)
{
    if (object == nullptr)
        return false;
    Math::Matrix inverseGlobal;
    Math::Matrix inverseTransform;
    if (!Inverse(parameters.globalMatrix, inverseGlobal) || !Inverse(object->GetTransform(), inverseTransform))
        return false;
    const int32_t code = object->GetTypeCode();
    auto set = std::make_unique<History::HistorySet>();
    if (IsLowerJawBase(code)) {
        const Math::Matrix q = Product(inverseGlobal, inverseTransform);
        for (GeometryObject* mover : LowerJawMovers(*this))
            mover->ApplyTransform(q, set.get());
    } else {
        Math::Matrix q = Product(inverseGlobal, inverseTransform);
        if (GeometryObjectTypes::IsMandible(code)) {
            const auto base = std::find_if(objects.begin(), objects.end(), [](const GeometryObject* candidate) {
                return candidate != nullptr && IsLowerJawBase(candidate->GetTypeCode());
            });
            if (base != objects.end()) {
                if (FollowsLowerJawBase(*this, *object)) {
                    // Already shown through the jaw's movement: its own movement becomes the identity.
                    Math::Matrix inverseMovement;
                    if (!Inverse(object->GetMatrix(), inverseMovement))
                        return false;
                    q = inverseMovement;
                } else {
                    q = Product((*base)->GetTransform(), inverseTransform);
                }
            }
        }
        object->ApplyTransform(q, set.get());
    }
    History::HistoryManager::Instance().AddSet(set.release());
    ComponentsChanged();
    ObjectsRepaint();
    return true;
}

// ---- Typed values ----

void Geometry::SetSelectionTransformValues(float angleX, float angleY, float angleZ, const Math::Point& translation,
                                           bool pivot, bool record)
{
    GeometryObject* object = SelectedObject(*this);
    GeometryGroup* group = object == nullptr ? SelectedGroup(*this) : nullptr;
    Math::Matrix inverseGlobal;
    if ((object == nullptr && group == nullptr) || !Inverse(parameters.globalMatrix, inverseGlobal))
        return;

    Math::Matrix v = Translation(translation);
    v.RotateZ(angleZ);
    v.RotateY(angleY);
    v.RotateX(angleX);

    // (object, change) pairs, all computed before anything moves.
    std::vector<std::pair<GeometryObject*, Math::Matrix>> moves;
    if (object != nullptr) {
        Math::Matrix m;
        if (pivot) {
            Math::Matrix frame;
            frame.SetRotationFromAxes(object->axes.coronal, object->axes.axial);
            Math::Matrix inverseFrame;
            if (!Inverse(frame, inverseFrame))
                return;
            const Math::Point p = object->GetState().GetCurrentRotationCentre();
            m = Product(Product(Product(Translation(p), inverseFrame), Product(v, frame)), Translation(-p));
        } else {
            Math::Matrix inverseMovement;
            if (!Inverse(object->GetMatrix(), inverseMovement))
                return;
            m = Product(Product(v, inverseGlobal), inverseMovement);
        }
        if (IsLowerJawBase(object->GetTypeCode())) {
            for (GeometryObject* mover : LowerJawMovers(*this))
                moves.emplace_back(mover, m);
        } else {
            moves.emplace_back(object, m);
        }
    } else {
        const std::vector<GeometryObject*> members = WithoutRidingFollowers(*this, ObjectsOfRootGroup(*this, group));
        const Math::Point p = group->GetState().GetCurrentRotationCentre();
        const Math::Matrix aboutPivot = Product(Product(Translation(p), v), Translation(-p));
        for (GeometryObject* member : members) {
            if (pivot) {
                moves.emplace_back(member, aboutPivot);
                continue;
            }
            Math::Matrix inverseMovement;
            if (Inverse(member->GetMatrix(), inverseMovement))
                moves.emplace_back(member, Product(Product(v, inverseGlobal), inverseMovement));
        }
    }
    if (std::all_of(moves.begin(), moves.end(), [](const auto& move) { return IsIdentity(move.second); }))
        return;

    auto set = std::make_unique<History::HistorySet>();
    for (const auto& move : moves)
        move.first->ApplyTransform(move.second, set.get());
    FinishSeriesStep(*this, std::move(set), record, transformValuesSerial);

    parameters.toothContacts.Clear();
    ComponentsChanged();
    ObjectsRepaint();
}

// ---- Initial position ----

void Geometry::SetInitialPosition(GeometryObject* object)
{
    if (object == nullptr)
        return;
    auto set = std::make_unique<History::HistorySet>();
    SetOwnerMatrix(object, kInitialMatrixSet, object->GetTransform(), set.get());
    History::HistoryManager::Instance().AddSet(set.release());
    Modified();
}

// ---- First contact ----

bool Geometry::MoveUpToFirstContact()
{
    GeometryObject* upper = GetGeometryObjectOfType(kUpperJawModel);
    GeometryObject* lower = GetGeometryObjectOfType(kLowerJawModel);
    if (upper == nullptr || lower == nullptr)
        return false;
    if (IsObjectsColliding(upper, lower))
        return true;

    const Math::Vector step(kFirstContactStep, 0.0f, 0.0f);
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (history.LastSetContainsSerial(firstContactSerial)) {
        // The step of this run holds the placement from before the run.
        lower->Translate(step, false, nullptr, false);
        return false;
    }
    auto set = std::make_unique<History::HistorySet>();
    lower->Translate(step, true, set.get(), false);
    firstContactSerial = set->GetFirstSerial();
    history.AddSet(set.release());
    ComponentsChanged();
    ObjectsRepaint();
    return false;
}

// ---- Arrow keys ----

void Geometry::NudgeSelection(const Math::Matrix& delta, bool record)
{
    GeometryObject* object = SelectedObject(*this);
    GeometryGroup* group = object == nullptr ? SelectedGroup(*this) : nullptr;
    Moveable* item = object != nullptr ? static_cast<Moveable*>(object) : group;
    if (item == nullptr || item->IsLocked()
        || parameters.pickedPoints.size() >= static_cast<size_t>(kPlanePointsBlockingMoves))
        return;
    Math::Matrix inverseGlobal;
    if (!Inverse(parameters.globalMatrix, inverseGlobal))
        return;
    const Math::Matrix m = Product(Product(inverseGlobal, delta), parameters.globalMatrix);
    if (IsIdentity(m))
        return;

    auto set = std::make_unique<History::HistorySet>();
    if (object != nullptr) {
        if (IsLowerJawBase(object->GetTypeCode())) {
            for (GeometryObject* mover : LowerJawMovers(*this))
                mover->ApplyTransform(m, set.get());
        } else {
            object->ApplyTransform(m, set.get());
        }
    } else {
        for (GeometryObject* member : WithoutRidingFollowers(*this, ObjectsOfRootGroup(*this, group)))
            member->ApplyTransform(m, set.get());
        set->Add(new HistoryCommandGeometryGroup(set.get(), 0, this, group, &group->GetState()));
        Math::Point& pivot = group->GetState().GetCurrentRotationCentre();
        pivot = pivot.Transform(m);
    }
    FinishSeriesStep(*this, std::move(set), record, nudgeSerial);

    parameters.toothContacts.Clear();
    ComponentsChanged();
    ObjectsRepaint();
}

} // namespace Geometry
} // namespace Vreo
