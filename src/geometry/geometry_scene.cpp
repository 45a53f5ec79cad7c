// Geometry: scene, selection and segmentation-state operations.
#include "geometry/geometry.h"

#include "applicationsettings/settings.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "platform/quillet/quillet.h"
#include "utils/log.h"

#include <algorithm>
#include <memory>
#include <new>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometryObject;

constexpr int32_t kUpperGingivaCode = 0x700;
constexpr int32_t kLowerGingivaCode = 0x10700;
// Key of tooth 0 in toothMeasurements; the 32 teeth take the keys 76 to 107.
constexpr int32_t kToothWidthKeyBase = 76;

// The object type is derived from the tooth index, unlike in ToothPoint, which uses the type
// stored with the point.
Math::GeometryObjectPoint ReferencePoint(const Brackets::Bracket& record, int i, int32_t toothIndex)
{
    Math::GeometryObjectPoint point;
    point.point = record.GetReferencePoint(i);
    point.objectType = Geometry::GetObjectTypeOfTooth(toothIndex);
    return point;
}

// Two different ids mean that an item lies in no group, so both have to be excluded.
bool InAGroup(const Moveable& item)
{
    const int32_t id = item.GetGroupId();
    return id != MoveableState::kNoGroup && id != MoveableState::kTopLevelGroup;
}

} // namespace

bool Geometry::HasSectionedObjects() const
{
    for (const GeometryObject* object : objects) {
        if (object != nullptr && object->GetOtherSectionPart() != nullptr) {
            return true;
        }
    }
    return false;
}

void Geometry::ClearPicking()
{
    GeometryParameters& p = parameters;
    // With nothing picked and no interaction mode set, the method returns early, so that no undo
    // step arises that changes nothing. The polygon values alone do not count as something to
    // clear.
    if (p.pickedPoints.empty() && p.secondPickedPoints.empty() && p.thirdPickedPoints.empty() &&
        p.polygonPoints.empty() && p.interactionMode == 0) {
        return;
    }
    auto set = std::make_unique<History::HistorySet>();
    // The parameters have to be recorded before the lists are cleared, as undo needs the picks as
    // they were.
    RecordParameters(set.get());
    History::HistoryManager::Instance().AddSet(set.release());
    p.pickedPoints.clear();
    p.secondPickedPoints.clear();
    p.thirdPickedPoints.clear();
    p.polygonPoints.clear();
    p.polygonValues[0] = 10.0f;
    p.polygonValues[1] = 1.0f;
    p.polygonValues[2] = 2.0f;
    p.interactionMode = 0;
    Modified();
    ObjectsRepaint();
    ComponentsChanged();
}

// Keeps a selection that still names something, otherwise picks a new one. It neither repaints nor
// notifies; it only changes the parameters and, if a set is given, records them there beforehand.
void Geometry::EnsureSelection(History::HistorySet* pSet)
{
    if (!objects.empty() || !groups.empty()) {
        if (!parameters.objectSelectionMode) {
            // A selected group only has to exist; it may be nested or hidden. A selected object
            // must also lie outside of groups, because an object inside a group is not accepted as
            // a selection of its own here.
            if (GetGeometryGroup(parameters.selectedGroupId) != nullptr) {
                return;
            }
        } else {
            for (const GeometryObject* object : objects) {
                if (object != nullptr && object->GetTypeCode() == parameters.selectedObjectId &&
                    !InAGroup(*object)) {
                    return;
                }
            }
        }
    }
    if (pSet != nullptr)
        RecordParameters(pSet);
    // As long as there are groups, the choice falls on the first visible one at the top level. If
    // there is none, the selection stays as it was; single objects are not considered.
    if (!groups.empty()) {
        for (const GeometryGroup* group : groups) {
            if (group != nullptr && !InAGroup(*group) && group->IsVisible()) {
                parameters.objectSelectionMode = false;
                parameters.selectedGroupId = group->GetId();
                return;
            }
        }
        return;
    }
    // Without groups the first object is selected. An empty list or a null first entry gives -1,
    // which stands for no object.
    parameters.objectSelectionMode = true;
    parameters.selectedObjectId = objects.empty() || objects.front() == nullptr ? -1 : objects.front()->GetTypeCode();
}

// Fills the snapshot that RestoreSegmentationSnapshot brings back. It holds the same objects with
// a reference of its own, not copies, so later changes made to an object in place show in the
// snapshot too.
void Geometry::KeepObjectsAside()
{
    for (GeometryObject* object : savedObjects) {
        // Release returns true when the last reference is gone, and only then may the object be
        // deleted; others may still hold it.
        if (object != nullptr && object->Release()) {
            delete object;
        }
    }
    savedObjects.clear();
    for (GeometryObject* object : objects) {
        if (object != nullptr) {
            object->AddRef();
            savedObjects.push_back(object);
        }
    }
}

// Replaces the current objects and tooth contours by the saved ones and sets the segmentation
// state back to 3. The object exchange is recorded in the caller's set, or in a set of its own
// that goes to the history at the end.
void Geometry::RestoreSegmentationSnapshot(History::HistorySet* pSet)
{
    auto ownSet = std::make_unique<History::HistorySet>();
    History::HistorySet* set = pSet != nullptr ? pSet : ownSet.get();
    while (!objects.empty()) {
        GeometryObject* object = objects.front();
        // The entry leaves the list before its command is made, so the command is created when the
        // object is already out of the document. Null entries are dropped without a command.
        objects.erase(objects.begin());
        if (object != nullptr) {
            set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kOutOfDocument, this, object,
                                                      nullptr));
        }
    }
    for (GeometryObject* object : savedObjects) {
        if (object == nullptr) {
            continue;
        }
        // The document's list gets its own reference while savedObjects keeps its one, so the
        // snapshot survives the restore and can be used again.
        object->AddRef();
        // Old observers are removed first, so that the geometry is registered exactly once, even
        // if the object already had it as observer.
        object->ClearObservers();
        object->AddObserver(this);
        objects.push_back(object);
        set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kInDocument, this, object,
                                                  nullptr));
    }
    // The contours are owned by the map and are deleted before it is cleared. The new ones are
    // copies, so the saved contours stay untouched for a later restore.
    for (auto& entry : toothContours) {
        delete entry.second;
    }
    toothContours.clear();
    for (const auto& entry : savedContours[1]) {
        if (entry.second != nullptr) {
            toothContours[entry.first] = new Contours::ToothContour(*entry.second);
        }
    }
    // The parameters must be recorded before the state is set to 3. They are recorded only for a
    // caller's set, not for the method's own one.
    if (pSet != nullptr)
        RecordParameters(pSet);
    parameters.segmentationState = 3;
    // Without a set of the caller the objects' commands are kept all the same,
    // so that the taken objects stay owned.
    if (pSet == nullptr && !ownSet->IsEmpty()) {
        History::HistoryManager::Instance().AddSet(ownSet.release());
    }
}

// Works only while the note still exists. RemoveRegionNote erases the note first and therefore
// calls ClearRegionFacesInto directly, which does not check for it.
void Geometry::ClearRegionFaces(uint8_t key)
{
    if (regions.find(key) == regions.end()) {
        return;
    }
    auto set = std::make_unique<History::HistorySet>();
    // If no face carried the key, the unused set is freed here and neither an undo step nor a
    // repaint follows.
    if (!ClearRegionFacesInto(key, set.get())) {
        return;
    }
    History::HistoryManager::Instance().AddSet(set.release());
    RegionFacesChanged();
}

// Returns whether any face was changed. Handing the set to the history and calling
// RegionFacesChanged is up to the caller, so that several changes can share one undo step.
bool Geometry::ClearRegionFacesInto(uint8_t key, History::HistorySet* set)
{
    bool cleared = false;
    for (GeometryObject* object : objects) {
        if (object == nullptr || object->faces == nullptr || object->faceCount == 0) {
            continue;
        }
        // The command is created at the first matching face, so objects without such faces leave
        // nothing in the set.
        HistoryCommandGeometryObject* command = nullptr;
        for (uint32_t f = 0; f < object->faceCount; ++f) {
            MeshFace& face = object->faces[f];
            // The key alone is not enough: cleared faces have region 0, so without the flag test
            // they would match a note with key 0.
            if ((face.flags & MeshFace::kRegion) == 0 || face.region != key) {
                continue;
            }
            if (command == nullptr) {
                command = new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kFaceStates, this,
                                                           object, nullptr);
                set->Add(command);
                cleared = true;
            }
            // The face is handed to the command before it is changed, because undo needs its old
            // flags and key.
            command->AddFaceState(f);
            // Only the region bit is taken away; the other flags of the face stay. The cast is
            // needed because the bit operations yield an int.
            face.flags = static_cast<uint8_t>(face.flags & ~MeshFace::kRegion);
            face.region = 0;
        }
    }
    return cleared;
}

// To be called after faces lost or changed their region. The colours of each object are marked,
// not just those of the objects that were changed, before the repaint is requested.
void Geometry::RegionFacesChanged()
{
    Modified();
    for (GeometryObject* object : objects) {
        if (object != nullptr) {
            object->MarkColorsDirty();
        }
    }
    ObjectsRepaint();
    ComponentsChanged();
}

void Geometry::ResetGingivaVertexData()
{
    for (const int32_t code : {kLowerGingivaCode, kUpperGingivaCode}) {
        if (GeometryObject* gingiva = GetGeometryObjectOfType(code)) {
            gingiva->ClearVertexWeights();
        }
    }
}

// Builds a mesh object from the library's vertices and faces. The caller owns the result, which is
// not added to the object list here. Negative counts or failed allocations give nullptr, and the
// unique_ptr frees a half-built object on each early return.
GeometryObject* Geometry::CreateAttachmentObject(int library, int index)
{
    // index: the attachment's size value.
    const int vertexCount = ::A_GetNOBP(library, index);
    const int faceCount = ::A_GetNOBF(library, index);
    if (vertexCount < 0 || faceCount < 0) {
        Log("Geometry::CreateAttachmentObject attachment %d of library %d has %d vertices and %d faces", index,
            library, vertexCount, faceCount);
        return nullptr;
    }
    std::unique_ptr<GeometryObject> object(new (std::nothrow) GeometryObject(this, false));
    // Zero vertices are allowed: no vertex array is requested, and the corner test below then
    // drops each face.
    if (!object || (vertexCount > 0 && !object->CreateVertices(static_cast<uint32_t>(vertexCount)))) {
        return nullptr;
    }
    object->SetTypeCode(0);
    for (int i = 0; i < vertexCount; ++i) {
        Math::Point& p = object->vertices[static_cast<size_t>(i)].position;
        ::A_GetBP(library, index, i, &p.x, &p.y, &p.z);
    }
    // Faces are gathered first because the object's face array is created with a fixed count,
    // known only after the bad ones are dropped: of 100 faces with 2 dropped, 98 are created.
    std::vector<MeshFace> faces;
    int dropped = 0;
    for (int j = 0; j < faceCount; ++j) {
        int a = 0, b = 0, c = 0;
        ::A_GetBF(library, index, j, &a, &b, &c);
        // The corners are tested while still signed; after the cast to uint32_t a negative index
        // would be a huge one. With 8 vertices, 0 to 7 are valid.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
            ++dropped;
            continue;
        }
        MeshFace face;
        face.vertices[0] = static_cast<uint32_t>(a);
        face.vertices[1] = static_cast<uint32_t>(b);
        face.vertices[2] = static_cast<uint32_t>(c);
        face.flags = MeshFace::kSmooth;
        faces.push_back(face);
    }
    if (dropped > 0) {
        Log("Geometry::CreateAttachmentObject attachment %d of library %d: dropped %d faces with a corner outside "
            "the %d vertices",
            index, library, dropped, vertexCount);
    }
    // An attachment without any usable face still yields an object, with its vertices only.
    if (!faces.empty()) {
        if (!object->CreateFaces(static_cast<uint32_t>(faces.size()))) {
            return nullptr;
        }
        std::copy(faces.begin(), faces.end(), object->faces.get());
    }
    object->RefreshMesh();
    object->RebuildMesh();
    return object.release();
}

// Returns a new object owned by the caller, or nullptr if an allocation fails. Faces are copied
// whole with their flags, but of the vertices only the positions are taken over, moved by the
// matrix.
GeometryObject* Geometry::CreateTransformedCopy(const Renderable& mesh, const Math::Matrix& matrix)
{
    std::unique_ptr<GeometryObject> copy(new (std::nothrow) GeometryObject(nullptr, false));
    if (!copy || (mesh.faceCount > 0 && !copy->CreateFaces(mesh.faceCount)) ||
        (mesh.vertexCount > 0 && !copy->CreateVertices(mesh.vertexCount))) {
        return nullptr;
    }
    // A mesh may state a count without having the array; the loop is skipped then.
    for (uint32_t f = 0; f < mesh.faceCount && mesh.faces != nullptr; ++f) {
        copy->faces[f] = mesh.faces[f];
    }
    for (uint32_t v = 0; v < mesh.vertexCount && mesh.vertices != nullptr; ++v) {
        copy->vertices[v].position = mesh.vertices[v].position.Transform(matrix);
    }
    // Normals and bounding box are not copied, so they have to be worked out from the transformed
    // positions, after the loop above.
    copy->CalculateNormals();
    copy->ResetBoundBox();
    return copy.release();
}

// Creates a width measurement for each tooth with both reference points set. The result is true
// even if no tooth had them.
bool Geometry::CreateToothWidthMeasurements()
{
    for (int32_t tooth = 0; tooth < 32; ++tooth) {
        const auto record = brackets.find(tooth);
        const bool widthPoints = record != brackets.end() && record->second.settings.referenceSet[0] &&
                                 record->second.settings.referenceSet[1];
        // A tooth without both points is passed over, and a measurement already stored for it
        // stays.
        if (!widthPoints) {
            continue;
        }
        auto* width = new Measurements::PointToPointMeasurement(this, 0);
        for (int i = 0; i < 2; ++i) {
            width->data.points[i] = ReferencePoint(record->second, i, tooth);
            width->data.picked[i] = true;
        }
        width->data.visible = true;
        // The reference creates a null slot if the key is new, and deleting null does nothing; an
        // older measurement is freed before being replaced. Tooth 5 uses key 81.
        Measurements::Measurement*& slot = toothMeasurements[tooth + kToothWidthKeyBase];
        delete slot;
        slot = width;
    }
    return true;
}

void Geometry::CreateMidlineMeasurement()
{
    if (!ApplicationSettings::Settings::GetInstance()->DoFrontMeasurement) {
        return;
    }
    // Indexes 0 and 24 are the two teeth that the label 11-41 names. The first reference point of
    // each becomes an end of the measurement, but both points must be set on both teeth.
    const auto upper = brackets.find(0);
    const auto lower = brackets.find(24);
    const auto widthPoints = [](const Brackets::Bracket& b) {
        return b.settings.referenceSet[0] && b.settings.referenceSet[1];
    };
    if (upper == brackets.end() || lower == brackets.end() || !widthPoints(upper->second) ||
        !widthPoints(lower->second)) {
        return;
    }
    auto* midline = new Measurements::PointToPointMeasurement(this, 0);
    midline->data.name = L"11-41";
    midline->data.points[0] = ReferencePoint(upper->second, 0, 0);
    midline->data.points[1] = ReferencePoint(lower->second, 0, 24);
    midline->data.picked[0] = true;
    midline->data.picked[1] = true;
    // Unlike the tooth widths, this measurement starts hidden, and it goes into the general list
    // rather than into a keyed slot.
    midline->data.visible = false;
    measurements.push_back(midline);
}

namespace {

bool HasBothToothPoints(const Brackets::Bracket& record)
{
    return record.settings.toothPointSet[0] && record.settings.toothPointSet[1];
}

Math::GeometryObjectPoint ToothPoint(const Brackets::Bracket& record, int i)
{
    Math::GeometryObjectPoint point;
    point.point = record.settings.toothPoints[i].point;
    point.objectType = record.settings.toothPoints[i].objectType;
    return point;
}

} // namespace

// Does for the tooth points what CreateToothWidthMeasurements does for the reference points. Both
// write to the same keys, so whichever runs later replaces the other's measurement of a tooth.
void Geometry::CreateToothPointMeasurements()
{
    for (int32_t tooth = 0; tooth < 32; ++tooth) {
        const auto record = brackets.find(tooth);
        if (record == brackets.end() || !HasBothToothPoints(record->second)) {
            continue;
        }
        auto* width = new Measurements::PointToPointMeasurement(this, 0);
        for (int i = 0; i < 2; ++i) {
            width->data.points[i] = ToothPoint(record->second, i);
            width->data.picked[i] = true;
        }
        width->data.visible = true;
        Measurements::Measurement*& slot = toothMeasurements[tooth + kToothWidthKeyBase];
        delete slot;
        slot = width;
    }
}

// Counterpart of CreateMidlineMeasurement with the tooth points as its source: same setting, same
// teeth, same label, also hidden. Nothing is created unless both teeth have both points.
void Geometry::CreateFrontMeasurement()
{
    if (!ApplicationSettings::Settings::GetInstance()->DoFrontMeasurement) {
        return;
    }
    const auto upper = brackets.find(0);
    const auto lower = brackets.find(24);
    if (upper == brackets.end() || lower == brackets.end() || !HasBothToothPoints(upper->second) ||
        !HasBothToothPoints(lower->second)) {
        return;
    }
    auto* front = new Measurements::PointToPointMeasurement(this, 0);
    front->data.name = L"11-41";
    front->data.points[0] = ToothPoint(upper->second, 0);
    front->data.points[1] = ToothPoint(lower->second, 0);
    front->data.picked[0] = true;
    front->data.picked[1] = true;
    front->data.visible = false;
    measurements.push_back(front);
}

} // namespace Geometry
} // namespace Vreo
