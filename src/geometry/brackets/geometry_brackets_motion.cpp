// The motion appliance record: construction, library texts, the head mesh
// for picking and the setters the motion tab and the document call.
#include "geometry/brackets/motion.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "platform/kinvale/kinvale.h"
#include "utils/log.h"

#include <algorithm>
#include <iterator>

namespace Vreo {
namespace Brackets {

namespace Kinvale = Platform::Kinvale;

// Keeps the settings of one motion appliance on a tooth and turns changes to them into a new seat,
// a repaint or a history step. The setters write the settings first, and those that affect the
// seat then call GlueBracket or Place, which work from the stored values. Library, length, type,
// side and jaw together select the catalogue texts and the head's shape. The head mesh exists only
// for picking: it is built on demand with the current head matrix and thrown away afterwards.
// Owner may be null, in which case notifications are skipped.
Motion::Motion(Geometry::Geometry* owner_, int32_t toothIndex, int32_t torqueWord) : owner(owner_)
{
    settings.toothIndex = toothIndex;
    settings.torkIndex = torqueWord;
    settings.libraryId = 0;
    // Holds the appliance's length despite its name: SetLength and ApplyLibrary write it, and the
    // arm ring takes it as its radius.
    settings.bracketNr = 0;
}

Motion::~Motion()
{
    DestroyHeadMesh();
}

void Motion::DestroyHeadMesh()
{
    // Deleting null does nothing, so repeated calls are harmless; the null left behind makes the
    // next HitTestHead build a new mesh.
    delete headMesh;
    headMesh = nullptr;
}

// Without an owner nothing happens. A repaint is always requested: objects only chooses
// ObjectsRepaint over the plain Repaint.
void Motion::Notify(bool modified, bool objects, bool components) const
{
    if (owner == nullptr)
        return;
    if (modified)
        owner->Modified();
    if (objects)
        owner->ObjectsRepaint();
    else
        owner->Repaint();
    if (components)
        owner->ComponentsChanged();
}

const char* Motion::GetCatalogNr() const
{
    return Kinvale::GetMotionCatalogNr(Lib(), Len(), motionType, rightSide, upperJaw);
}

const char* Motion::GetCatalogNrAdditonalInfo() const
{
    return Kinvale::GetMotionCatalogNrAdditonalInfo(Lib(), Len(), motionType, rightSide, upperJaw);
}

// The caller owns the returned mesh. Its vertices are already transformed by m, so it goes stale
// as soon as the head moves. Null means that the library has no such head, creation failed or a
// face was invalid.
Geometry::GeometryObject* Motion::CreateHeadMesh(const Math::Matrix& m) const
{
    const int faceCount = Kinvale::GetNumberOfFaceForHead(Lib(), Len(), motionType, rightSide, upperJaw);
    if (faceCount <= 0)
        return nullptr;
    const int vertexCount = Kinvale::GetNumberOfVerticesForHead(Lib(), Len(), motionType, rightSide, upperJaw);
    if (vertexCount <= 0)
        return nullptr;
    auto* head = new Geometry::GeometryObject(nullptr, false);
    if (!head->CreateFaces(static_cast<uint32_t>(faceCount)) ||
        !head->CreateVertices(static_cast<uint32_t>(vertexCount))) {
        delete head;
        return nullptr;
    }
    for (int i = 0; i < vertexCount; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        Kinvale::GetVerticeForHeadAtIndex(Lib(), Len(), motionType, rightSide, upperJaw, i, &x, &y, &z);
        head->vertices[i].position = Math::Point(x, y, z).Transform(m);
    }
    for (int i = 0; i < faceCount; ++i) {
        int a = 0;
        int b = 0;
        int c = 0;
        Kinvale::GetFaceForHeadAtIndex(Lib(), Len(), motionType, rightSide, upperJaw, i, &a, &b, &c);
        const int v[3] = {a, b, c};
        for (int k = 0; k < 3; ++k) {
            // Faces index the vertex array directly: with 100 vertices only 0 to 99 are valid, and
            // a single 100 rejects the whole mesh.
            if (v[k] < 0 || v[k] >= vertexCount) {
                Log("Motion::CreateHeadMesh library %d length %d: face %d names vertex %d of %d", Lib(), Len(), i,
                    v[k], vertexCount);
                delete head;
                return nullptr;
            }
            head->faces[i].vertices[k] = static_cast<uint32_t>(v[k]);
        }
    }
    return head;
}

void Motion::SetXAxisVisible(bool visible)
{
    settings.showXAxis = visible;
    // Showing an axis is a view change, so the document isn't marked as modified.
    Notify(false, false, true);
}

void Motion::SetYAxisVisible(bool visible)
{
    settings.showYAxis = visible;
    Notify(false, false, true);
}

void Motion::SetZAxisVisible(bool visible)
{
    settings.showZAxis = visible;
    Notify(false, false, true);
}

void Motion::SetUsed(bool used, History::HistorySet* pSet, bool record)
{
    // Without recording only the flag changes: no history set, no repaint and no modified mark.
    if (!record) {
        settings.used = used;
        return;
    }
    // Nothing is recorded into the set: the history drops it when empty.
    History::HistoryManager::Instance().AddSet(pSet != nullptr ? pSet : new History::HistorySet());
    settings.used = used;
    Notify(true, true, true);
}

void Motion::SetAccepted(bool accepted)
{
    settings.accepted = accepted;
    // Accepting hides these handles and reopening shows them again; Drag also refuses to act while
    // accepted is set.
    settings.showXAxis = settings.showYAxis = settings.showZAxis = settings.showExtraHandle = !accepted;
    if (owner != nullptr) {
        owner->Repaint();
        owner->ComponentsChanged();
        owner->Modified();
    }
}

void Motion::Reset(Geometry::GeometryObject* tooth)
{
    settings.accepted = false;
    canineAngulationRequest = true;
    // The middle of the 0.01 to 0.99 range that the X arrow can reach.
    settings.param2 = 0.5f;
    settings.SetAngulation(0.0f);
    settings.showXAxis = settings.showYAxis = settings.showZAxis = true;
    auto* set = new History::HistorySet();
    // Place gets the set before AddSet hands it to the history, because an empty set would be
    // dropped there.
    Place(tooth, 2.5, true, set, true);
    History::HistoryManager::Instance().AddSet(set);
    Notify(true, false, true);
}

void Motion::SetAngulation(Geometry::GeometryObject* tooth, float angle, bool)
{
    settings.SetAngulation(angle);
    // The false asks for the full glue rather than the quick one used during ring drags.
    GlueBracket(tooth, false, true);
    Notify(true, true, true);
}

void Motion::SetLength(int32_t length, Geometry::GeometryObject* tooth)
{
    settings.bracketNr = length;
    // A mesh of the old length must not be picked again.
    DestroyHeadMesh();
    GlueBracket(tooth, false, true);
}

void Motion::ApplyLibrary(int32_t toothIndex, int32_t libraryId, int32_t length, int32_t type, bool right,
                          bool upper, Geometry::GeometryObject* tooth)
{
    settings.toothIndex = toothIndex;
    // A motion library id is not a bracket library: the last-used bracket library stays.
    settings.SetLibraryId(libraryId);
    settings.bracketNr = length;
    motionType = type;
    rightSide = right ? 1 : 0;
    upperJaw = upper ? 1 : 0;
    settings.used = true;
    DestroyHeadMesh();
    canineAngulationRequest = true;
    // The starting distance depends on the jaw, 2.5 for upper and 3.5 for lower; the null set
    // leaves this placement without a history set of its own.
    Place(tooth, upper ? 2.5 : 3.5, false, nullptr, true);
}

void Motion::RequestCanineAngulation()
{
    canineAngulationRequest = true;
}

// Copies only the tooth's measured points, their flags and the axis state from the molar's
// settings. Library, length, angulation and position values stay this appliance's own.
void Motion::TakeToothMeasurements(const BracketSettings& molar)
{
    BracketSettings& s = settings;
    std::copy(std::begin(molar.referenceEntries), std::end(molar.referenceEntries), s.referenceEntries);
    std::copy(std::begin(molar.referenceSet), std::end(molar.referenceSet), s.referenceSet);
    std::copy(std::begin(molar.toothPoints), std::end(molar.toothPoints), s.toothPoints);
    std::copy(std::begin(molar.toothPointSet), std::end(molar.toothPointSet), s.toothPointSet);
    std::copy(std::begin(molar.derivedPoints), std::end(molar.derivedPoints), s.derivedPoints);
    std::copy(std::begin(molar.frontAxisFlags), std::end(molar.frontAxisFlags), s.frontAxisFlags);
    std::copy(std::begin(molar.axisPoints), std::end(molar.axisPoints), s.axisPoints);
    s.axisReady = molar.axisReady;
    s.axisReversed = molar.axisReversed;
}

bool Motion::HitTestHead(float x, float y, const Math::Matrix& view, float& bestDistance,
                         Math::GeometryObjectPoint& hit)
{
    if (!HasAllReferencePoints())
        return false;
    if (owner != nullptr)
        owner->SetActiveTool(1);
    if (headMesh == nullptr)
        headMesh = CreateHeadMesh(GetHeadMatrix());
    if (headMesh == nullptr)
        return false;
    // The filter accepts every candidate, so distance alone decides; bestDistance is shared with
    // the caller.
    const bool picked =
        headMesh->Pick(x, y, view, bestDistance, hit, [](uint32_t, const Math::Point&) { return true; });
    // The head may move before the next pick, and the mesh has this matrix baked in.
    DestroyHeadMesh();
    return picked;
}

} // namespace Brackets
} // namespace Vreo
