// Geometry: the occlusion and collision jobs, their launchers and display switches.
#include "geometry/geometry.h"

#include "geometry/history/historycommandgeometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/boxseparation.h"
#include "math/geometryobjecttypes.h"
#include "math/plane.h"
#include "meshkernels/occlusion.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <unordered_set>

namespace Vreo {
namespace Geometry {

namespace {

using History::Geometry::HistoryCommandGeometry;
using Types = GeometryObjectTypes;

// Runs the occlusion and collision calculations over the objects and switches their display, with
// history records. RunJob stores the job and starts it through the progress object or directly;
// the two Thread methods do the work. Vertex colours serve as workspace: red, green and blue hold
// world positions and alpha a distance or collision mark, until a last loop turns them into
// display colours. Positions must therefore be stored before pairs are measured, and alpha read
// before it is overwritten. Display mode 1 is occlusion, 2 is collisions and 0 is off.
constexpr uint32_t kLastJawCode = 0x20000;

bool CodeIn(int32_t code, uint32_t low, uint32_t high)
{
    // The cast turns a negative code into a large unsigned one: -1 becomes 0xFFFFFFFF and falls
    // outside the ranges used here. Both bounds belong to the range.
    const auto c = static_cast<uint32_t>(code);
    return c >= low && c <= high;
}

std::wstring Translated(const char* text)
{
    return QCoreApplication::translate("Geometry", text).toStdWString();
}

// Writes every vertex's position under the matrix into its colour's red,
// green and blue.
void StoreWorldPositions(GeometryObject& object, const Math::Matrix& world)
{
    MeshVertex* vertices = object.vertices.get();
    if (vertices == nullptr)
        return;
    // Alpha is left alone, since it carries the distance or the collision mark.
    for (uint32_t v = 0; v < object.vertexCount; ++v) {
        const Math::Point p = vertices[v].position.Transform(world);
        vertices[v].color.r = p.x;
        vertices[v].color.g = p.y;
        vertices[v].color.b = p.z;
    }
}

void SetAlpha(GeometryObject& object, float alpha)
{
    MeshVertex* vertices = object.vertices.get();
    if (vertices == nullptr)
        return;
    for (uint32_t v = 0; v < object.vertexCount; ++v)
        vertices[v].color.a = alpha;
}

MeshKernels::ColoredMesh Colored(GeometryObject& object, const Math::Matrix& matrix)
{
    // A missing array is passed with count 0, so the kernel is not told of elements behind a null
    // pointer.
    return MeshKernels::ColoredMesh{object.vertices.get(), object.vertices ? object.vertexCount : 0u,
                                    object.faces.get(), object.faces ? object.faceCount : 0u, matrix};
}

// The root item of the object is itself or visible.
bool RootShown(const Geometry& document, GeometryObject* object)
{
    // An object that is its own root passes even when hidden, so the caller must check the
    // object's own visibility as well. A null root counts as shown.
    const Moveable* root = document.GetRootItem(object);
    return root == object || root == nullptr || root->IsVisible();
}

// The id of the object's outermost group, or its own group id.
int32_t RootGroupOf(const Geometry& document, GeometryObject* object)
{
    return document.GetRootGroupId(object);
}

// The display switched off into the set: the refresh entry and the record
// before the change, then flag and mode cleared and the region colours back.
void SwitchDisplayOff(Geometry& document, History::HistorySet* set)
{
    document.AddToHistoryParameters(set);
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, &document, &document.parameters));
    // Mode and flag change only after both records above are in the set. The region colours come
    // back even if the display was already off.
    if (document.parameters.occlusionDisplay) {
        document.parameters.occlusionDisplay = false;
        document.parameters.occlusionMode = 0;
    }
    document.UseRegionColors(true);
}

void Advance(Utils::Progress* progress, int& count)
{
    ++count;
    if (progress != nullptr)
        progress->SetValue(count);
}

} // namespace

Math::Matrix Geometry::GetOcclusionWorldMatrix(const GeometryObject* object) const
{
    // Builds the same product in the same order as IsObjectsColliding, so both place an object
    // alike. The const_cast is there because the helper is constructed from a non-const pointer.
    const GeometryObjectIndirectMatrix indirect(const_cast<Geometry*>(this), GeometryObjectIndirectMatrix::kAll);
    Math::Matrix m = indirect.GetMatrixForObject(object);
    m.Multiply(parameters.globalMatrix);
    m.Multiply(object->GetTransform());
    return m;
}

void Geometry::RunJob(int32_t kind, const char* caption)
{
    // Caption and kind are stored before the job is started by either route. Without a progress
    // object DoThreadJob is called directly.
    this->caption = Translated(caption);
    jobKind = kind;
    if (m_progress != nullptr)
        m_progress->RunJob(this);
    else
        DoThreadJob();
}

void Geometry::ThreadCalculateOcclusion()
{
    const MeshKernels::OcclusionColorTable table =
        MeshKernels::BuildOcclusionColorTable(parameters.occlusionContactsOnly);
    // An empty set stands for a full run, which is why UpdateOcclusion clears it and
    // PartialUpdateOcclusion leaves it as it is.
    const bool everything = occlusionRecomputeSet.empty();
    const auto recompute = [&](const GeometryObject* object) {
        return everything || occlusionRecomputeSet.count(object->GetTypeCode()) != 0;
    };

    std::vector<GeometryObject*> jawObjects;
    std::vector<GeometryObject*> upper;
    std::vector<GeometryObject*> lower;
    const bool segmented = parameters.segmentationState == 5;
    for (GeometryObject* object : objects) {
        if (object == nullptr || !CodeIn(object->GetTypeCode(), 0, kLastJawCode))
            continue;
        // Hidden teeth enter this list although they join neither side below, so they still get a
        // matrix and, when recomputed, a fresh starting distance instead of an old one.
        jawObjects.push_back(object);
        const int32_t code = object->GetTypeCode();
        if (!object->IsVisible() && (Types::IsTooth(code) || Types::IsPartKind6(code)))
            continue;
        // Code 0x20000 passes the jaw test above but fits neither range, so such an object is
        // prepared and coloured without being measured. In segmentation state 5 the gingiva is
        // kept off both sides in the same way.
        if (CodeIn(code, 0, 0xFF00) && !(segmented && Types::IsMaxillaGingiva(code)))
            upper.push_back(object);
        else if (CodeIn(code, 0x10000, 0x1FF00) && !(segmented && Types::IsMandibleGingiva(code)))
            lower.push_back(object);
    }
    // One step for each prepared object and one for each upper and lower pair: 32 jaw objects with
    // 16 upper and 14 lower make 32 + 224 = 256.
    const int total = static_cast<int>(jawObjects.size() + upper.size() * lower.size());
    Utils::Progress* progress = m_progress;
    if (progress != nullptr)
        progress->Init(0, total);
    Utils::ProgressValueGuard guard(progress, total);
    QElapsedTimer timer;
    timer.start();
    int count = 0;

    // A partial run reads the world positions only of the objects it
    // recomputes and of those they face.
    const auto anyRecomputed = [&](const std::vector<GeometryObject*>& side) {
        return std::any_of(side.begin(), side.end(), recompute);
    };
    const bool upperRecomputed = anyRecomputed(upper);
    const bool lowerRecomputed = anyRecomputed(lower);
    const auto onSide = [](const std::vector<GeometryObject*>& side, const GeometryObject* object) {
        return std::find(side.begin(), side.end(), object) != side.end();
    };
    // If only one lower tooth is recomputed, it needs its own positions and those of the whole
    // upper side, while the other lower objects are skipped. Skipped objects keep their red, green
    // and blue until the final colouring.
    const auto positionsRead = [&](const GeometryObject* object) {
        return recompute(object) || (lowerRecomputed && onSide(upper, object))
            || (upperRecomputed && onSide(lower, object));
    };

    std::map<const GeometryObject*, Math::Matrix> worlds;
    for (GeometryObject* object : jawObjects) {
        object->SetBoundBoxCellsBuilt(!object->GetBoundBoxTree().cells.empty());
        object->CalculateBoundBox();
        const Math::Matrix world = GetOcclusionWorldMatrix(object);
        worlds[object] = world;
        if (positionsRead(object))
            StoreWorldPositions(*object, world);
        if (recompute(object)) {
            // The starting distance lies above the 1.2 at which the sum below is capped, and a
            // vertex that no pair changes keeps it. Objects outside a partial run keep the alpha
            // they already have.
            SetAlpha(*object, 10.0f);
            object->MarkColorsDirty();
        }
        Advance(progress, count);
    }

    for (GeometryObject* a : upper) {
        for (GeometryObject* b : lower) {
            // Both sides were drawn from jawObjects, so the lookups find existing matrices and
            // insert nothing.
            const Math::Matrix& ma = worlds[a];
            const Math::Matrix& mb = worlds[b];
            // Pairs with nothing to recompute are passed too, with both flags false, and each pair
            // advances the count to match the total.
            MeshKernels::CalculateOcclusionDistances(Colored(*a, ma), a->GetBoundBoxTree(), recompute(a),
                                                     Colored(*b, mb), b->GetBoundBoxTree(), recompute(b));
            Advance(progress, count);
        }
    }

    double sum = 0.0;
    for (GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        object->MarkColorsDirty();
        MeshVertex* vertices = object->vertices.get();
        if (vertices == nullptr)
            continue;
        // Objects outside the jaw codes take no part in the measurement and simply turn white.
        if (!CodeIn(object->GetTypeCode(), 0, kLastJawCode)) {
            for (uint32_t v = 0; v < object->vertexCount; ++v)
                vertices[v].color = Math::Color(1.0f, 1.0f, 1.0f, 1.0f);
            continue;
        }
        int counts[9] = {};
        float areas[9] = {};
        const MeshFace* faces = object->faces.get();
        // The areas must be summed before the vertex loop below, which replaces the alpha values
        // they are sorted by.
        for (uint32_t f = 0; faces != nullptr && f < object->faceCount; ++f) {
            // A face with a corner index beyond the vertices would read past the array, so it adds
            // no area.
            if (!faces[f].CornersBelow(object->vertexCount))
                continue;
            // A face is sorted by the mean of its three corner distances: 0.1, 0.2 and 0.6 give
            // 0.3, and its whole area goes to that band. The band must be an index from 0 to 8,
            // here and in the counts below.
            const float value = (vertices[faces[f].vertices[0]].color.a + vertices[faces[f].vertices[1]].color.a +
                                 vertices[faces[f].vertices[2]].color.a) *
                                0.33333334f;
            areas[MeshKernels::OcclusionBand(value)] += object->GetFaceArea(static_cast<int>(f));
        }
        for (uint32_t v = 0; v < object->vertexCount; ++v) {
            const float d = vertices[v].color.a;
            ++counts[MeshKernels::OcclusionBand(d)];
            // The sum serves only the log line. Far vertices are capped and those below -0.2 count
            // a fixed 5.0: distances 10, 0.5 and -0.3 add 1.2 + 0.5 + 5.0 = 6.7.
            if (d >= 1.2f)
                sum += 1.2;
            else if (d < -0.2f)
                sum += 5.0;
            else
                sum += d;
            vertices[v].color = MeshKernels::OcclusionColor(table, d);
        }
        object->SetContactStats(counts, areas);
    }
    Log("Oclussion calculated in %d ms, distance %.4f", static_cast<int>(timer.elapsed()), sum);
}

void Geometry::ThreadCalculateCollisions()
{
    QElapsedTimer timer;
    timer.start();
    collisionTriangleCount = 0;

    std::vector<GeometryObject*> teeth;
    for (GeometryObject* object : objects)
        if (object != nullptr && Types::IsTooth(object->GetTypeCode()))
            teeth.push_back(object);
    // Both teeth must be grouped, so two ungrouped teeth are never taken for one unit, whatever
    // root ids they return.
    const auto sameRoot = [this](GeometryObject* a, GeometryObject* b) {
        return a->IsInGroup() && b->IsInGroup() && RootGroupOf(*this, a) == RootGroupOf(*this, b);
    };
    // Counts one step per tooth and one per pair that is not in the same root group. Four teeth,
    // two of them sharing a root group, give 4 + 5 = 9. The pair loop must skip by the same rule,
    // or the progress would not end at the total.
    int total = static_cast<int>(teeth.size());
    for (size_t i = 0; i < teeth.size(); ++i)
        for (size_t j = i + 1; j < teeth.size(); ++j)
            if (!sameRoot(teeth[i], teeth[j]))
                ++total;
    Utils::Progress* progress = m_progress;
    if (progress != nullptr)
        progress->Init(0, total);
    Utils::ProgressValueGuard guard(progress, total);
    int count = 0;

    // Every object starts clean: an earlier occlusion run left distances in the alpha.
    for (GeometryObject* object : objects)
        if (object != nullptr)
            SetAlpha(*object, 1.0f);

    std::map<const GeometryObject*, Math::Matrix> worlds;
    std::map<const GeometryObject*, bool> shown;
    for (GeometryObject* tooth : teeth) {
        const Math::Matrix world = GetOcclusionWorldMatrix(tooth);
        worlds[tooth] = world;
        StoreWorldPositions(*tooth, world);
        tooth->MarkColorsDirty();
        // Visibility is worked out once per tooth, since each tooth appears in many pairs.
        shown[tooth] = tooth->IsVisible() && RootShown(*this, tooth);
        // Only pairs of shown teeth read the box trees, so hidden teeth need no box.
        if (shown[tooth])
            tooth->CalculateBoundBox();
        Advance(progress, count);
    }

    for (size_t i = 0; i < teeth.size(); ++i) {
        GeometryObject* t = teeth[i];
        for (size_t j = i + 1; j < teeth.size(); ++j) {
            GeometryObject* u = teeth[j];
            if (sameRoot(t, u))
                continue;
            // A pair with a hidden tooth is not tested but still advances the count, because the
            // total includes it.
            if (shown[t] && shown[u]) {
                // The boxes are placed by the same world matrices as the triangles.
                std::unordered_set<uint64_t> seen;
                // The seen set starts empty for each pair, while collisionTriangleCount is zeroed
                // once per run and handed on from pair to pair.
                MeshKernels::MarkCollidingTriangles(Colored(*t, worlds[t]), t->GetBoundBoxTree(), worlds[t],
                                                    Colored(*u, worlds[u]), u->GetBoundBoxTree(), worlds[u], seen,
                                                    collisionTriangleCount);
            }
            Advance(progress, count);
        }
    }

    for (GeometryObject* object : objects) {
        if (object == nullptr || object->vertices == nullptr)
            continue;
        MeshVertex* vertices = object->vertices.get();
        for (uint32_t v = 0; v < object->vertexCount; ++v) {
            // An alpha below 0.1 is read as the collision mark and gives red (1, 0, 0); others
            // turn white. Non-teeth and hidden teeth were set to 1 and not passed to the kernel,
            // so they end up white. Alpha returns to 1 for display.
            const float gb = vertices[v].color.a >= 0.1f ? 1.0f : 0.0f;
            vertices[v].color = Math::Color(1.0f, gb, gb, 1.0f);
        }
        object->MarkColorsDirty();
    }
    Log("Collision calculated in %d ms. Collision triangles: %d", static_cast<int>(timer.elapsed()),
        collisionTriangleCount);
}

void Geometry::UpdateOcclusion()
{
    occlusionRecomputeSet.clear();
    RunJob(kOcclusionJob, "Calculating occlusion...");
}

void Geometry::PartialUpdateOcclusion()
{
    // The recompute set must be filled beforehand; if it is empty, this becomes a full run.
    RunJob(kOcclusionJob, "Calculating occlusion...");
}

void Geometry::UpdateOcclusionNow()
{
    // Does nothing unless occlusion is the mode on display, so a collision display is not
    // overwritten.
    if (!parameters.occlusionDisplay || parameters.occlusionMode != 1)
        return;
    Utils::Progress* progress = m_progress;
    // ThreadCalculateOcclusion copies this pointer when it starts, so it has to be null before the
    // call for the run to report no progress. It is put back at the end.
    m_progress = nullptr;
    occlusionRecomputeSet.clear();
    ThreadCalculateOcclusion();
    Repaint();
    ComponentsChanged();
    m_progress = progress;
}

void Geometry::UpdateCollisions()
{
    RunJob(kCollisionsJob, "Calculating collisions...");
}

void Geometry::CalculateOcclusion(bool show, History::HistorySet* pSet)
{
    // Without a set from the caller, a new one is made and handed to the history manager here.
    // With one, handing it over and repainting are left to the caller.
    History::HistorySet* set = pSet != nullptr ? pSet : new History::HistorySet();
    if (show) {
        UpdateOcclusion();
        // The record is created before the flag and mode below change, so it is built on the
        // parameters from before the switch.
        set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
        if (pSet == nullptr)
            History::HistoryManager::Instance().AddSet(set);
        parameters.occlusionDisplay = true;
        parameters.occlusionMode = 1;
    } else {
        SwitchDisplayOff(*this, set);
        if (pSet == nullptr)
            History::HistoryManager::Instance().AddSet(set);
    }
    if (pSet != nullptr)
        return;
    Repaint();
    ComponentsChanged();
}

void Geometry::CalculateCollisions(bool show)
{
    auto* set = new History::HistorySet();
    if (show) {
        UpdateCollisions();
        // The repaint entry goes in ahead of the parameters record, and both are added before the
        // display flag and mode change.
        set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kRepaintOcclusion, this, nullptr));
        set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
        History::HistoryManager::Instance().AddSet(set);
        parameters.occlusionDisplay = true;
        parameters.occlusionMode = 2;
    } else {
        SwitchDisplayOff(*this, set);
        History::HistoryManager::Instance().AddSet(set);
    }
    Repaint();
    ComponentsChanged();
}

void Geometry::SetAutomaticOcclusionUpdate(bool on)
{
    // An unchanged setting returns early, so it starts no calculation and leaves no empty step in
    // the history.
    if (parameters.automaticOcclusionUpdate == on)
        return;
    auto* set = new History::HistorySet();
    set->Add(new HistoryCommandGeometry(set, HistoryCommandGeometry::kParameters, this, &parameters));
    // Passing the set joins the display change and this setting in one history step. It also makes
    // CalculateOcclusion skip its own repaint, so the calls at the end are needed.
    CalculateOcclusion(on, set);
    parameters.automaticOcclusionUpdate = on;
    History::HistoryManager::Instance().AddSet(set);
    ComponentsChanged();
    ObjectsRepaint();
}

std::vector<GeometryObject*> Geometry::GetCollidingTeeth(int32_t typeCode) const
{
    std::vector<GeometryObject*> result;
    const GeometryObject* tooth = GetGeometryObjectOfType(typeCode);
    // The result is empty for a missing, grouped or copied tooth and for a code that is no tooth.
    // Other teeth are not checked for a group, so grouped ones can be returned.
    if (tooth == nullptr || !Types::IsTooth(typeCode) || tooth->IsInGroup() || tooth->IsReferenceCopy())
        return result;
    const bool mandible = Types::IsMandible(typeCode);
    // Box::Intersects, with the tooth's placed corners and face planes made once.
    const auto placedCorners = [](const GeometryObject& object, Math::Point (&corners)[8]) {
        object.GetBoundBoxTree().GetCorners(corners);
        // Uses the object's own transform alone, without the global and indirect matrices that
        // IsObjectsColliding adds.
        const Math::Matrix matrix = object.GetTransform();
        for (Math::Point& corner : corners)
            corner = corner.Transform(matrix);
    };
    Math::Point corners[8];
    placedCorners(*tooth, corners);
    Math::Plane planes[6];
    Math::Detail::BoxFacePlanes(corners, planes);
    for (GeometryObject* other : objects) {
        if (other == nullptr || other == tooth || !Types::IsTooth(other->GetTypeCode()) || other->IsReferenceCopy())
            continue;
        const int32_t code = other->GetTypeCode();
        // Only teeth of the same jaw are compared.
        if (mandible ? !Types::IsMandible(code) : !Types::IsMaxilla(code))
            continue;
        Math::Point otherCorners[8];
        placedCorners(*other, otherCorners);
        // A face plane of either box may separate the two, so both directions must fail before the
        // tooth is added. Only boxes are compared, not meshes, so a returned tooth need not touch
        // the given one.
        if (!Math::Detail::FacePlanesSeparate(planes, otherCorners) &&
            !Math::Detail::FacePlanesSeparate<Math::Plane>(otherCorners, corners))
            result.push_back(other);
    }
    return result;
}

} // namespace Geometry
} // namespace Vreo
