// GeometryObject: construction, reference count, observers, notifications,
// undo recording, the small edits, duplication, visibility, measures and
// aligner steps.
#include "geometry/objects/geometryobject.h"

#include "geometry/geometry.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/objects/collisiontrees.h"
#include "geometry/objects/geometryobjectobserver.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/indexedmesh.h"
#include "meshkernels/meshmeasures.h"
#include "scene/duplicaterequest.h"
#include "scene/recordtarget.h"
#include "utils/objectcolor.h"

#include <QCoreApplication>
#include <QOpenGLContext>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

// Turns the owner into its NamedMatricesManager base for the constructor's initializer list; a
// null owner stays null.
NamedMatrices::NamedMatricesManager* ManagerOf(Geometry* owner)
{
    return owner != nullptr ? static_cast<NamedMatrices::NamedMatricesManager*>(owner) : nullptr;
}

void Notify(const std::vector<GeometryObjectObserver*>& observers, void (GeometryObjectObserver::*event)())
{
    // The loop walks the object's own list, so an observer must not add or clear observers of the
    // same object from inside its event. An observer that was added twice is called twice.
    for (GeometryObjectObserver* observer : observers)
        (observer->*event)();
}

} // namespace

GeometryObject::GeometryObject(Geometry* owner, bool nerve)
    : Moveable(owner)
    , NamedMatrices::NamedMatricesOwner(ManagerOf(owner))
    , m_nerve(nerve)
{
    axes.sagittal = Math::Point(HandleAxes::kLength, 0.0f, 0.0f);
    axes.coronal = Math::Point(0.0f, HandleAxes::kLength, 0.0f);
    axes.axial = Math::Point(0.0f, 0.0f, -HandleAxes::kLength);
}

GeometryObject::~GeometryObject()
{
    SetCutSource(nullptr);
    // Done while this object still exists, because its address is the key that is handed over and
    // a later object may get the same address.
    CollisionTrees::Drop(this);
}

void GeometryObject::AddRef()
{
    ++m_referenceCount;
}

bool GeometryObject::Release()
{
    // Only counts and never deletes. After one AddRef on a new object the count is 2: the first
    // Release leaves 1 and returns false, the second leaves 0 and returns true, and that caller
    // deletes the object.
    return --m_referenceCount == 0;
}

void GeometryObject::AddObserver(GeometryObjectObserver* observer)
{
    if (observer != nullptr)
        m_observers.push_back(observer);
}

void GeometryObject::ClearObservers()
{
    m_observers.clear();
}

// All but Modified wait while an update is open.
void GeometryObject::NotifyRepaint()
{
    // With an update open the call returns without remembering the event here. The three
    // notifications below follow the same test.
    if (GetUpdateCount() == 0)
        Notify(m_observers, &GeometryObjectObserver::Repaint);
}

void GeometryObject::NotifyLayersChanged()
{
    if (GetUpdateCount() == 0)
        Notify(m_observers, &GeometryObjectObserver::LayersChanged);
}

void GeometryObject::NotifyObjectsRepaint()
{
    if (GetUpdateCount() == 0)
        Notify(m_observers, &GeometryObjectObserver::ObjectsRepaint);
}

void GeometryObject::NotifyComponentsChanged()
{
    if (GetUpdateCount() == 0)
        Notify(m_observers, &GeometryObjectObserver::ComponentsChanged);
}

void GeometryObject::NotifyModified()
{
    // Does not look at the update count, so observers learn of a change even while the repaint
    // events are muted.
    Notify(m_observers, &GeometryObjectObserver::Modified);
}

// ---- Undo recording ----

void GeometryObject::RecordHistory(History::HistorySet* pSet)
{
    using History::Geometry::HistoryCommandGeometryObject;
    // The command gets the address of the live state, so the setters call this before they change
    // m_state. The raw pointer then goes either to the given set or to the history manager, as an
    // undo step of its own.
    auto* command = new HistoryCommandGeometryObject(pSet, HistoryCommandGeometryObject::kState, m_owner, this, &m_state);
    if (pSet != nullptr)
        pSet->Add(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

// ---- Small edits ----

void GeometryObject::SetColor(const Math::Color& color, History::HistorySet* pSet)
{
    const uint32_t packed = color.ToRGB();
    if (packed == m_state.color.ToRGB())
        return;

    RecordTarget records(pSet);
    RecordHistory(records.Get());
    // Stores the packed value and not the caller's colour, so the stored colour is exactly what
    // the comparison above sees and setting the same colour again is a no-op.
    m_state.color.FromRGB(packed);
    m_bufferDirty = true;

    // With the caller's set the edit ends here. A caller that recolours many objects into one set
    // sends the notifications itself once it is done.
    if (!records.Commit())
        return;
    NotifyModified();
    NotifyComponentsChanged();
    NotifyObjectsRepaint();
}

void GeometryObject::SetColorNoHistory(const Math::Color& color)
{
    const uint32_t packed = color.ToRGB();
    if (packed == m_state.color.ToRGB())
        return;
    m_state.color.FromRGB(packed);
    m_bufferDirty = true;
    NotifyModified();
    NotifyComponentsChanged();
    NotifyObjectsRepaint();
}

// Nothing tells the observers, so the new colour shows only at the next repaint that something
// else causes.
void GeometryObject::SetColorSilent(const Math::Color& color)
{
    const uint32_t packed = color.ToRGB();
    if (packed == m_state.color.ToRGB())
        return;
    m_state.color.FromRGB(packed);
    m_bufferDirty = true;
}

void GeometryObject::SetTransparency(float alpha, bool record)
{
    if (record)
        RecordHistory(nullptr);
    // There is no test for an equal value: setting the same alpha again still notifies and, with
    // record, still makes an undo step.
    m_state.color.a = alpha;
    // A buffer without colours is drawn in the current colour: no alpha in it.
    if (m_bufferHasColors)
        m_bufferDirty = true;
    NotifyModified();
    NotifyComponentsChanged();
    NotifyObjectsRepaint();
}

void GeometryObject::SetTransparency(float alpha, History::HistorySet* pSet)
{
    // A null set means no undo at all here, unlike SetColor and the flag setters, where it means a
    // step of its own.
    if (pSet != nullptr)
        RecordHistory(pSet);
    m_state.color.a = alpha;
    if (m_bufferHasColors)
        m_bufferDirty = true;
}

void GeometryObject::SetName(const std::wstring& name, bool record)
{
    // Leaving before RecordHistory keeps a rename to the same name from adding an empty undo step.
    if (name == m_state.name)
        return;
    if (record)
        RecordHistory(nullptr);
    m_state.name = name;
    NotifyComponentsChanged();
    NotifyModified();
}

namespace {

// The edit pattern of the three flag setters: nothing for an equal value;
// else recorded into the given set or a set of its own, which is committed
// and followed by the notifications.
template <typename Apply>
void SetRecordedFlag(GeometryObject& object, bool current, bool value, History::HistorySet* pSet, Apply apply)
{
    if (current == value)
        return;
    RecordTarget records(pSet);
    // Must run before apply(), so that the command meets the state with the old flag value.
    object.RecordHistory(records.Get());
    apply();
    if (!records.Commit())
        return;
    object.NotifyModified();
    object.NotifyObjectsRepaint();
    object.NotifyComponentsChanged();
}

} // namespace

void GeometryObject::SetFollowsIndirectMatrix(bool follows, History::HistorySet* pSet)
{
    SetRecordedFlag(*this, m_state.followsIndirectMatrix, follows, pSet,
                    [this, follows] { m_state.followsIndirectMatrix = follows; });
}

void GeometryObject::SetBeforeTreatment(bool value, History::HistorySet* pSet)
{
    SetRecordedFlag(*this, m_state.beforeTreatment, value, pSet, [this, value] { m_state.beforeTreatment = value; });
}

void GeometryObject::SetAfterTreatment(bool value, History::HistorySet* pSet)
{
    SetRecordedFlag(*this, m_state.afterTreatment, value, pSet, [this, value] { m_state.afterTreatment = value; });
}

void GeometryObject::ApplyTransform(const Math::Matrix& m, History::HistorySet* pSet)
{
    RecordHistory(pSet);
    // This is a reference into m_state, so the assignment below changes the stored centre. The
    // centre moves by m alone, since it already lies where the earlier movement left it.
    Math::Point& centre = m_state.GetCurrentRotationCentre();
    centre = centre.Transform(m);
    Math::Matrix movement = m;
    // Multiply changes its left operand, hence the copy of m. The product applies the old movement
    // first and m after it: with an old shift of 10 along x and m a quarter turn about z, the
    // origin goes to (10, 0, 0) and then to (0, 10, 0). The other order would leave it at (10, 0,
    // 0).
    movement.Multiply(m_state.movementMatrix);
    m_state.movementMatrix = movement;
    if (pSet == nullptr) {
        NotifyComponentsChanged();
        NotifyObjectsRepaint();
    }
    NotifyModified();
}

// ---- Matrix sets ----

void GeometryObject::SetLiveMatrix(Math::Matrix& previous, const Math::Matrix& matrix, History::HistorySet*)
{
    // Read out before the overwrite. The two arguments must be different variables, or this line
    // would replace the new matrix with the old one.
    previous = m_state.movementMatrix;
    m_state.movementMatrix = matrix;
    CalculateAxes();
}

// ---- Duplication ----

Moveable* GeometryObject::Duplicate(DuplicateRequest& request)
{
    // The unique_ptr frees the half-made copy on the early returns below. The copy of a nerve is
    // not a nerve object itself: it gets the finished mesh as it is.
    auto copy = std::make_unique<GeometryObject>(m_owner, false);

    // The arrays first: the "added" command is recorded only for a complete
    // copy, so a failed duplicate leaves nothing in the caller's set.
    if (!copy->CreateVertices(vertexCount) || !copy->CreateFaces(faceCount))
        return nullptr;
    const bool mirror = request.mirror == 1;
    for (uint32_t i = 0; i < vertexCount; ++i) {
        MeshVertex& target = copy->vertices[i];
        target = vertices[i];
        if (mirror)
            target.position.x = static_cast<float>(static_cast<double>(target.position.x) * -1.0);
    }
    for (uint32_t i = 0; i < faceCount; ++i) {
        MeshFace& target = copy->faces[i];
        target = faces[i];
        // Negating x turns every triangle inside out. Swapping two corners turns it back: (4, 7,
        // 9) becomes (9, 7, 4).
        if (mirror)
            std::swap(target.vertices[0], target.vertices[2]);
    }
    if (HasTextureCoordinates()) {
        if (!copy->CreateTextureCooridnates(textureCoordinateCount))
            return nullptr;
        for (uint32_t i = 0; i < textureCoordinateCount; ++i) {
            MeshTextureCoordinates& target = copy->textureCoordinates[i];
            target = textureCoordinates[i];
            // The corners were swapped above; their (u, v) go with them.
            if (mirror && i < faceCount) {
                // Corner k has its u at 2k and its v at 2k + 1, so corners 0 and 2 are the pairs
                // 0, 1 and 4, 5; corner 1 stays at 2, 3.
                std::swap(target.uv[0], target.uv[4]);
                std::swap(target.uv[1], target.uv[5]);
            }
        }
        copy->image = image;
        copy->textureBytes = textureBytes;
        // A GL texture name belongs to one object: the copy uploads its own
        // when the source's is live (and so a context is current).
        if (texture != 0 && QOpenGLContext::currentContext() != nullptr)
            copy->UploadTexture();
    }

    // Without a set no undo command is made, not even as a step of its own.
    if (request.pSet != nullptr) {
        using History::Geometry::HistoryCommandGeometryObject;
        request.pSet->Add(new HistoryCommandGeometryObject(request.pSet, HistoryCommandGeometryObject::kInDocument,
                                                           m_owner, copy.get(), nullptr));
    }

    // Copies the whole state, so the name, colour and group id of the copy have to be set after
    // this line or they would be overwritten.
    copy->m_state = m_state;
    copy->m_state.name = m_state.name + L" " + QCoreApplication::translate("QLabel", "Duplicate").toStdWString();
    std::wstring colorName;
    copy->m_state.color.FromRGB(Utils::GetNextObjectColor(colorName));
    copy->m_typeCode = NoTypeCode();
    copy->m_sourceTypeCode = m_typeCode;
    // The vertex records came over whole, normals included. For a mirrored copy those no longer
    // fit the positions and windings, so they are computed anew.
    copy->CalculateNormals();
    copy->m_state.groupId = request.groupId;

    GeometryObject* result = copy.release();
    // The list and the return value name the same object, which carries a single reference from
    // its construction; only one of them may be treated as its holder.
    if (request.createdItems != nullptr)
        request.createdItems->push_back(result);
    return result;
}

// ---- Visibility ----

bool GeometryObject::IsVisible() const
{
    if (!m_state.visible)
        return false;
    return IsJawShown();
}

bool GeometryObject::IsJawShown() const
{
    if (m_owner == nullptr)
        return true;
    const GeometryDisplayFlags& display = m_owner->display;
    // In this mode only the secondary type tests count: an object of neither secondary jaw is
    // shown even with both jaw flags off.
    if (display.secondaryModels) {
        if (IsMaxillaSecondaryType(m_typeCode))
            return display.showMaxilla;
        if (IsMandibleSecondaryType(m_typeCode))
            return display.showMandible;
        return true;
    }
    if (IsMaxilla(m_typeCode))
        return display.showMaxilla;
    if (IsMandible(m_typeCode))
        return display.showMandible;
    return true;
}

// ---- Measures ----

float GeometryObject::GetVolume() const
{
    if (faceCount == 0 || faces == nullptr || vertices == nullptr)
        return 0.0f;
    // Sums signed tetrahedra between the origin and each face, which gives a volume only for a
    // closed mesh. For the corners (0, 0, 0), (1, 0, 0), (0, 1, 0) and (0, 0, 1), the three faces
    // at the origin add 0 and the fourth adds 1, so the result is 1/6. The movement matrix plays
    // no part.
    return MeshKernels::MeshVolume(vertices.get(), faces.get(), faceCount);
}

float GeometryObject::GetSurfaceArea() const
{
    if (faceCount == 0 || faces == nullptr || vertices == nullptr)
        return 0.0f;
    return MeshKernels::MeshSurfaceArea(vertices.get(), faces.get(), faceCount);
}

float GeometryObject::GetFaceArea(int face) const
{
    // The sign is tested before the cast, since -1 would become 4294967295. With 12 faces the
    // valid indices are 0 to 11.
    if (face < 0 || static_cast<uint32_t>(face) >= faceCount || faces == nullptr || vertices == nullptr)
        return 0.0f;
    return MeshKernels::FaceArea(vertices.get(), faces[static_cast<uint32_t>(face)]);
}

float GeometryObject::GetMaxZ(const Math::Matrix& a, const Math::Matrix& b) const
{
    // The same product the fixed-function stack builds: load b, multiply by a,
    // then by the movement matrix.
    Math::Matrix product = b;
    product.Multiply(a);
    product.Multiply(m_state.movementMatrix);
    Math::Point corners[8];
    // Eight corners stand in for all vertices. Under a rotation a box corner can reach beyond
    // every vertex, so the result may be larger than the mesh's own largest z.
    m_boundBox.GetCorners(corners);
    // Starts from a real corner and not from 0, so a box between z -9 and -3 gives -3.
    float maxZ = corners[0].Transform(product).z;
    for (int i = 1; i < 8; ++i)
        maxZ = std::max(maxZ, corners[i].Transform(product).z);
    return maxZ;
}

// ---- Aligner steps ----

std::vector<Math::Matrix> GeometryObject::GetAlignerStepMatrices() const
{
    std::vector<Math::Matrix> result;
    const Math::Matrix* previous = nullptr;
    for (const auto& entry : m_alignerStepMatrices) {
        // Compares with the neighbour before only, so a matrix that returns later is listed again:
        // A, A, B, A gives A, B, A.
        if (previous == nullptr || entry.second != *previous)
            result.push_back(entry.second);
        previous = &entry.second;
    }
    return result;
}

int GeometryObject::CountAlignerSteps() const
{
    // Needed before back() below, which must not be called on an empty vector.
    if (m_alignerStepMatrices.empty())
        return 0;
    const std::vector<int> indices = GetAlignerStepIndices();
    // The indices never fall, so the last one is the largest. A, A, B, A has the indices 0, 0, 1,
    // 2 and so 3 steps, the length of the GetAlignerStepMatrices list.
    return indices.back() + 1;
}

std::vector<int> GeometryObject::GetAlignerStepIndices() const
{
    std::vector<int> result;
    result.reserve(m_alignerStepMatrices.size());
    const Math::Matrix* previous = nullptr;
    int changes = 0;
    for (const auto& entry : m_alignerStepMatrices) {
        if (previous != nullptr && entry.second != *previous)
            ++changes;
        // Each value is also the position of that entry's matrix in the GetAlignerStepMatrices
        // list, because both loops use the same comparison. Gaps between the map keys do not
        // count.
        result.push_back(changes);
        previous = &entry.second;
    }
    return result;
}

} // namespace Geometry
} // namespace Vreo
