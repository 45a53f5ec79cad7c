// The contour job's jaw clipping: the teeth cut out of each jaw model along
// their contours, the jaw's holes filled, the jaw models replaced by the jaw
// objects and the tooth objects.
#include "jobs/geometryjobcontour.h"

#include "applicationsettings/settings.h"
#include "geometry/brackets/bracket.h"
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/objectworkingmesh.h"
#include "geometry/contours/teethjoin.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandgeometryobject.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/macroprogram.h"
#include "geometry/measurements/macroprogramitem.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/measurement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "utils/log.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <memory>
#include <set>

namespace Vreo {
namespace Geometry {

using History::Geometry::HistoryCommandGeometryObject;

namespace {

constexpr uint32_t kSmallPieceLimit = 5000;
constexpr float kCollapseLength = 0.15f;
constexpr int kCollapsePasses = 5;
constexpr uint32_t kSmoothLevels = 6;
constexpr float kSmoothLimit = 5.0f;
constexpr int kSmoothFillIterations = 8;
constexpr double kUnfoldLimit = -0.25;
constexpr int kUnfoldRounds = 30;

int32_t ToothFdi(int32_t tooth)
{
    return 11 + (tooth / 8) * 10 + tooth % 8;
}

// The working mesh as it was before a cut, to cut again from. Put back by
// assignment, so the arrays keep the room reserved for the splits.
struct MeshCopy
{
    MeshCopy(const Contours::ContourFaces& f, const Contours::ContourVertices& v, const std::vector<int32_t>& c,
             const Contours::TeethJoin& j)
        : faces(f), vertices(v), candidates(c), join(j)
    {}
    void Restore(Contours::ContourFaces& f, Contours::ContourVertices& v, std::vector<int32_t>& c,
                 Contours::TeethJoin& j) const
    {
        f = faces;
        v = vertices;
        c = candidates;
        j = join;
    }
    Contours::ContourFaces faces;
    Contours::ContourVertices vertices;
    std::vector<int32_t> candidates;
    Contours::TeethJoin join;
};

} // namespace

int32_t GeometryJobContour::ToothTypeCode(int32_t tooth)
{
    const int32_t code = ToothFdi(tooth) << 8;
    return tooth >= 16 ? GeometryObjectTypes::MandibleFirstCode() + code : code;
}

GeometryObject* GeometryJobContour::ObjectFromWorkingMesh(const Contours::ContourFaces& faces,
                                                          const Contours::ContourVertices& vertices, int32_t part,
                                                          const GeometryObjectState& state, Geometry* owner)
{
    // Only the part's faces and the vertices they use go in, the vertices in
    // ascending order: the object is the one the whole mesh would give.
    // Written straight into the object's arrays, as CreateFromMeshPart
    // would make them.
    const size_t n = vertices.size();
    const auto taken = [part, n](const Contours::ContourFace& f) {
        return f.part == part && f.corner0 < n && f.corner1 < n && f.corner2 < n;
    };
    std::vector<uint32_t> chosen;
    uint32_t low = 0xffffffffu, high = 0;
    for (size_t j = 0; j < faces.size(); ++j) {
        const Contours::ContourFace& f = faces[j];
        if (!taken(f))
            continue;
        chosen.push_back(static_cast<uint32_t>(j));
        low = std::min({low, f.corner0, f.corner1, f.corner2});
        high = std::max({high, f.corner0, f.corner1, f.corner2});
    }
    if (chosen.empty() || chosen.size() > std::numeric_limits<uint32_t>::max())
        return nullptr;
    // The used vertices numbered in ascending order, over the span of
    // vertices the faces use.
    constexpr uint32_t kUnused = 0xffffffffu;
    std::vector<uint32_t> index(size_t{high} - low + 1, kUnused);
    size_t usedCount = 0;
    for (const uint32_t j : chosen) {
        const Contours::ContourFace& f = faces[j];
        for (const uint32_t c : {f.corner0, f.corner1, f.corner2}) {
            usedCount += index[c - low] == kUnused ? 1 : 0;
            index[c - low] = 0;
        }
    }
    std::vector<uint32_t> used;
    used.reserve(usedCount);
    for (size_t k = 0; k < index.size(); ++k) {
        if (index[k] != kUnused) {
            index[k] = static_cast<uint32_t>(used.size());
            used.push_back(static_cast<uint32_t>(low + k));
        }
    }
    auto created = std::make_unique<GeometryObject>(owner, false);
    if (!created->CreateFaces(static_cast<uint32_t>(chosen.size())) ||
        !created->CreateVertices(static_cast<uint32_t>(used.size())))
        return nullptr;
    MeshFace* out = created->faces.get();
    for (const uint32_t j : chosen) {
        const Contours::ContourFace& f = faces[j];
        MeshFace& e = *out++;
        e.vertices[0] = index[f.corner0 - low];
        e.vertices[1] = index[f.corner1 - low];
        e.vertices[2] = index[f.corner2 - low];
        e.normal = f.normal;
        e.flags = static_cast<uint8_t>(f.flags & Contours::kRenderFlags);
    }
    MeshVertex* point = created->vertices.get();
    for (const uint32_t v : used) {
        const Math::PointD& p = vertices[v].position;
        MeshVertex vertex;
        vertex.position = Math::Point(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
        *point++ = vertex;
    }
    created->GetVertexPairs().clear();
    created->GetState() = state;
    created->CalculateNormals();
    created->ResetBoundBox();
    created->CalculateAxes();
    return created.release();
}

bool GeometryJobContour::TakesPart(int32_t tooth) const
{
    const Contours::ToothContour* contour = owner->GetContourOfTooth(tooth);
    return contour != nullptr && !contour->points.empty() && owner->GetToothBracket(tooth) != nullptr;
}

bool GeometryJobContour::ClipTeethByTeethContour(History::HistorySet* set)
{
    if (set == nullptr)
        return true;
    GeometryObject* upperJaw = nullptr;
    GeometryObject* lowerJaw = nullptr;
    std::vector<GeometryObject*> upperTeeth;
    std::vector<GeometryObject*> lowerTeeth;
    bool done = ClipUpperJawByTeethContour(set, &upperJaw, upperTeeth);
    if (done)
        done = ClipLowerJawByTeethContour(set, &lowerJaw, lowerTeeth);
    if (!done) {
        for (GeometryObject* object : {upperJaw, lowerJaw})
            delete object;
        for (GeometryObject* object : upperTeeth)
            delete object;
        for (GeometryObject* object : lowerTeeth)
            delete object;
        return false;
    }

    std::vector<GeometryObject*>& objects = owner->objects;
    // A jaw whose teeth were all it held (crowns scanned without a gum)
    // leaves no rest: its model goes all the same.
    const bool upperClipped = upperJaw != nullptr || !upperTeeth.empty();
    const bool lowerClipped = lowerJaw != nullptr || !lowerTeeth.empty();
    for (size_t i = 0; i < objects.size();) {
        GeometryObject* object = objects[i];
        const int32_t code = object != nullptr ? object->GetTypeCode() : -1;
        const bool replaced = object != nullptr && ((upperClipped && GeometryObjectTypes::IsMaxillaModel(code)) ||
                                                    (lowerClipped && GeometryObjectTypes::IsMandibleModel(code)));
        if (!replaced) {
            ++i;
            continue;
        }
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kOutOfDocument, owner, object,
                                                  nullptr));
        object->ClearObservers();
    }
    int32_t lowerType = GeometryObjectTypes::MandibleFirstCode();
    int32_t upperType = 0;
    const auto add = [this, set, &objects](GeometryObject* object) {
        objects.push_back(object);
        set->Add(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::kInDocument, owner, object,
                                                  nullptr));
    };
    if (upperJaw != nullptr) {
        add(upperJaw);
        upperType = upperJaw->GetTypeCode();
    }
    if (lowerJaw != nullptr) {
        add(lowerJaw);
        lowerType = lowerJaw->GetTypeCode();
    }
    for (GeometryObject* object : upperTeeth)
        add(object);
    for (GeometryObject* object : lowerTeeth)
        add(object);
    RetargetMeasurements(lowerType, upperType, set);
    owner->SetSegmentationState(4, set);
    owner->SortGeometryObjects();
    return true;
}

bool GeometryJobContour::ClipUpperJawByTeethContour(History::HistorySet* set, GeometryObject** jaw,
                                                    std::vector<GeometryObject*>& teeth)
{
    return ClipJawByTeethContour(set, false, jaw, teeth);
}

bool GeometryJobContour::ClipLowerJawByTeethContour(History::HistorySet* set, GeometryObject** jaw,
                                                    std::vector<GeometryObject*>& teeth)
{
    return ClipJawByTeethContour(set, true, jaw, teeth);
}

bool GeometryJobContour::ClipJawByTeethContour(History::HistorySet* set, bool lower, GeometryObject** jaw,
                                               std::vector<GeometryObject*>& teeth)
{
    *jaw = nullptr;
    const int32_t first = lower ? 16 : 0;
    const auto isModel = [lower](int32_t code) {
        return lower ? GeometryObjectTypes::IsMandibleModel(code) : GeometryObjectTypes::IsMaxillaModel(code);
    };
    Contours::ContourFaces faces;
    Contours::ContourVertices vertices;
    GeometryObjectState jawState;
    bool stateTaken = false;
    // Room for the split faces and vertices the cuts add (a tenth or so
    // here), so the jaw's arrays are not moved mid-way.
    size_t faceRoom = 0, vertexRoom = 0;
    for (const GeometryObject* object : owner->objects) {
        if (object != nullptr && isModel(object->GetTypeCode())) {
            faceRoom += object->faceCount;
            vertexRoom += object->vertexCount;
        }
    }
    faces.reserve(faceRoom + faceRoom / 4);
    vertices.reserve(vertexRoom + vertexRoom / 4);
    for (const GeometryObject* object : owner->objects) {
        if (object == nullptr || !isModel(object->GetTypeCode()))
            continue;
        Contours::AppendObjectToWorkingMesh(*object, faces, vertices);
        if (!stateTaken) {
            jawState = object->GetState();
            stateTaken = true;
        }
    }
    // An open scan's own border stays open; only the cuts are filled.
    const Contours::ScanBorder scanBorder = Contours::ScanBorder::Of(faces, vertices);
    for (Contours::ContourFace& f : faces)
        f.marker = false;
    Step();

    std::vector<int32_t> candidates;
    Contours::TeethJoin teethJoin;
    // Crowns scanned each on its own (a jaw of several pieces) may be taken
    // whole; a gum joins the crowns of a scan into one.
    const bool pieces = Contours::HasSeveralPieces(faces, vertices, 100);
    for (int32_t t = first; t < first + 16; ++t) {
        Step();
        Step();
        if (!TakesPart(t))
            continue;
        Contours::ToothContour* contour = owner->GetContourOfTooth(t);
        const Brackets::Bracket* bracket = owner->GetToothBracket(t);
        contour->SetupNeighbours(t);
        contour->OrientContour(t, set);
        contour->UpdatePointFacesAndGatherRegion(faces, vertices, set, candidates, bracket);
        const char* const clipFailure = lower ? "GeometryJobContour::ClipLowerJawByTeethContour failed for %ls "
                                              : "GeometryJobContour::ClipUpperJawByTeethContour failed for %ls ";
        const char* const openCut =
            QT_TRANSLATE_NOOP("Geometry", "its contour's cut line does not close round the crown");
        const char* failure = clipFailure;
        // The tooth is named with what was not found.
        const char* cause = contour->points.empty()
                                ? QT_TRANSLATE_NOOP("Geometry", "its contour's points lie on no face of the jaw")
                                : openCut;
        // A crown scanned on its own that the contour goes round is taken
        // whole, uncut: its margin is the scan's own.
        const bool whole = pieces && contour->TakeEnclosedCrown(faces, vertices, t + 11);
        if (whole) {
            contour->clipPlanes.clear();
            teethJoin.gumOnly = false;
        }
        const auto clip = [&]() {
            if (!contour->ClipToothByToothContour(faces, vertices, candidates))
                return false;
            if (contour->FindClipedTeeth(faces, vertices, candidates, t + 11, teethJoin))
                return true;
            failure = "GeometryJobContour::FindClipedTeeth failed for %ls ";
            cause = QT_TRANSLATE_NOOP("Geometry", "no crown of more than 100 faces lies inside its contour");
            return false;
        };
        // Neighbouring contours may cross at the contact (on a coarse scan
        // the paths run along face corners), so some points lie on a crown
        // cut out before. The contour is cut as it is first; only when that
        // fails is it cut again, from the mesh as it was, without them.
        std::unique_ptr<MeshCopy> before;
        if (!whole && contour->OnCutCrowns(faces))
            before = std::make_unique<MeshCopy>(faces, vertices, candidates, teethJoin);
        bool cut = whole || clip();
        if (!cut && before != nullptr) {
            before->Restore(faces, vertices, candidates, teethJoin);
            before.reset();
            if (contour->LeaveCutCrowns(faces, set)) {
                Log("GeometryJobContour: %ls cut again without its points on a crown cut out before",
                    contour->name.c_str());
                contour->GatherRegionFaces(faces, vertices, candidates, bracket);
                failure = clipFailure;
                cause = openCut;
                cut = clip();
            }
        }
        if (!cut) {
            Log(failure, contour->name.c_str());
            m_failedTeeth.push_back(contour->name + L" (" +
                                    QCoreApplication::translate("Geometry", cause).toStdWString() + L")");
            m_failedToothIndices.push_back(t);
            return false;
        }
        GeometryObjectState toothState = jawState;
        toothState.name = contour->name;
        if (bracket->HasAllReferencePoints()) {
            toothState.GetCurrentRotationCentre() = bracket->settings.GetReferenceCenter();
        } else {
            Math::PointD sum;
            for (const Math::GeometryObjectPoint& p : contour->points)
                sum += Math::PointD(p.point);
            toothState.GetCurrentRotationCentre() =
                Math::Point(sum * (1.0 / static_cast<double>(static_cast<float>(contour->points.size()))));
        }
        GeometryObject* tooth = ObjectFromWorkingMesh(faces, vertices, t + 11, toothState, owner);
        if (tooth != nullptr) {
            tooth->SetTypeCode(ToothTypeCode(t));
            tooth->AddObserver(owner);
            teeth.push_back(tooth);
        }
    }
    Contours::RemoveLabelledFaces(faces);
    for (Contours::ContourFace& f : faces)
        f.marker = false;
    // The pieces of the scan no cut reached (crowns scanned each on its own,
    // without a contour) stay in the jaw as they are: the gum's steps below
    // neither open nor drop them.
    Contours::ContourFaces uncut;
    Contours::TakeUncutPieces(faces, vertices, uncut);

    // The gum opened between touching crowns, the small pieces dropped, the
    // contact edges placed.
    for (int32_t t = first; t < first + 16; ++t) {
        Step();
        if (!TakesPart(t))
            continue;
        Contours::ToothContour* contour = owner->GetContourOfTooth(t);
        contour->GatherRegionFaces(faces, vertices, candidates, owner->GetToothBracket(t));
        contour->SpotContactZone();
        contour->OpenContactGap(faces, vertices, candidates, t);
        Contours::RemoveMarkedFaces(faces);
    }
    Contours::RemoveSmallPieces(faces, vertices, kSmallPieceLimit);
    Step();
    for (int32_t t = first; t < first + 16; ++t) {
        if (!TakesPart(t))
            continue;
        Contours::ToothContour* contour = owner->GetContourOfTooth(t);
        contour->GatherRegionFaces(faces, vertices, candidates, owner->GetToothBracket(t));
        contour->SetContactEdge(faces, vertices, candidates);
    }
    Step();
    const auto firstFill = static_cast<uint32_t>(faces.size());
    // From one end of the arch to the other: lower 23 down to 16, then 24 up
    // to 31; upper 15 down to 8, then 0 up to 7.
    std::vector<int32_t> order;
    const int32_t down = lower ? first + 7 : first + 15;
    const int32_t up = lower ? first + 8 : first;
    for (int32_t t = down; t > down - 8; --t)
        order.push_back(t);
    for (int32_t t = up; t < up + 8; ++t)
        order.push_back(t);
    // From here to the holes' filling faces and vertices are only added.
    Contours::BorderEdgeTable borders;
    for (const int32_t t : order) {
        Step();
        Contours::ToothContour* contour = owner->GetContourOfTooth(t);
        if (contour != nullptr && contour->contactEdge != nullptr)
            contour->CloseContactGap(faces, vertices, &borders);
    }

    Contours::FillJawHoles(faces, vertices, &borders, &scanBorder);
    Contours::CollapseShortFillEdges(faces, vertices, kCollapseLength, kCollapsePasses);
    Contours::SmoothFillVertices(faces, vertices, firstFill, kSmoothLevels, kSmoothLimit, kSmoothLimit, kSmoothLimit,
                                 kSmoothFillIterations);
    Contours::RemoveMarkedFaces(faces);
    Contours::UnfoldMadeFaces(faces, vertices, kUnfoldLimit, kUnfoldRounds);
    Step();
    faces.insert(faces.end(), uncut.begin(), uncut.end());
    for (Contours::ContourFace& f : faces)
        f.part = f.label != 0 ? 1 : 0;
    if (!faces.empty()) {
        GeometryObject* made = ObjectFromWorkingMesh(faces, vertices, 0, jawState, owner);
        if (made == nullptr)
            return false;
        made->SetTypeCode(lower ? 0x10700 : 0x700);
        made->AddObserver(owner);
        made->GetState().color = ApplicationSettings::Settings::GetInstance()->GetColor(29);
        *jaw = made;
    }
    Step();
    return true;
}

void GeometryJobContour::RetargetMeasurements(int32_t lowerType, int32_t upperType, History::HistorySet* set)
{
    std::set<int32_t> done;
    // A tooth's own measurements follow the tooth object; the index comes
    // from its type code, so a tooth without contour binds no other tooth's.
    for (const GeometryObject* object : owner->objects) {
        if (object == nullptr)
            continue;
        const int32_t code = object->GetTypeCode();
        const int32_t tooth = Geometry::ToothIndexOfTypeCode(code);
        if (!GeometryObjectTypes::IsTooth(code) || tooth < 0 || tooth > 31)
            continue;
        for (const int32_t key : {tooth, tooth + 76}) {
            const auto found = owner->toothMeasurements.find(key);
            if (found == owner->toothMeasurements.end() || found->second == nullptr || done.count(key) != 0)
                continue;
            found->second->RetargetJaws(code, code, set);
            done.insert(key);
        }
    }
    for (const auto& entry : owner->toothMeasurements) {
        if (entry.second != nullptr && done.count(entry.first) == 0)
            entry.second->RetargetJaws(lowerType, upperType, set);
    }
    for (Measurements::Measurement* measurement : owner->measurements) {
        if (measurement != nullptr)
            measurement->RetargetJaws(lowerType, upperType, set);
    }
    for (Measurements::CustomPlane* plane : owner->customPlanes) {
        if (plane != nullptr)
            plane->RebindJawObjects(lowerType, upperType, set);
    }
    for (Measurements::GuideLine* line : owner->guideLines) {
        if (line != nullptr)
            line->RebindJawObjects(lowerType, upperType, set);
    }
    if (owner->macroPrograms != nullptr) {
        for (const auto& program : owner->macroPrograms->programs) {
            for (const auto& item : program->items) {
                if (item != nullptr && item->GetMeasurement() != nullptr)
                    item->GetMeasurement()->RetargetJaws(lowerType, upperType, set);
            }
        }
    }
}

} // namespace Geometry
} // namespace Vreo
