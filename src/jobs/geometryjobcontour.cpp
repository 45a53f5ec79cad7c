#include "jobs/geometryjobcontour.h"

#include "geometry/brackets/bracket.h"
#include "geometry/contours/geometryobjecthelperdata.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandgeometry.h"
#include "geometry/history/historycommandtoothbracket.h"
#include "geometry/history/historycommandtoothcontour.h"
#include "geometry/history/historycommandtoothcontourpoint.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/meshalgorithms.h"
#include "math/geometryobjecttypes.h"
#include "math/indexedmesh.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <tuple>

namespace Vreo {
namespace Geometry {

namespace {

constexpr int kSearchSteps = 100;
constexpr int kSmoothRings = 5;
constexpr int kSmoothIterations = 5;
constexpr float kSmoothWeight = 0.2f;
// The smoothed band's vertices lie this near the border vertex they grew
// from: a coarse scan's five rings would reach a crown's top and smooth it
// away.
constexpr float kSmoothReach = 2.5f;

// Reference point i of the bracket with the object type and face it was picked on.
Math::GeometryObjectPoint ReferenceEntry(const Brackets::Bracket& bracket, int i)
{
    Math::GeometryObjectPoint entry;
    entry.point = bracket.settings.referenceEntries[i].point;
    entry.objectType = bracket.settings.referenceEntries[i].objectType;
    entry.faceIndex = bracket.settings.referenceEntries[i].faceIndex;
    return entry;
}

// The linked path is a ring over mesh vertices; where the paths to and from
// a point share their last edges it runs out to the point and back again.
// A vertex met twice splits the ring in two loops: the shorter one goes.
void RemoveRepeatedVertices(Contours::ToothContour::PointList& path)
{
    using Key = std::tuple<float, float, float>;
    for (bool repeated = true; repeated && path.size() > 3;) {
        repeated = false;
        std::map<Key, size_t> seen;
        for (size_t j = 0; j < path.size(); ++j) {
            const Math::Point& p = path[j].point;
            const auto found = seen.emplace(Key(p.x, p.y, p.z), j);
            if (found.second)
                continue;
            const size_t i = found.first->second;
            // Loop one from i up to j, loop two from j round to i.
            double inner = 0.0;
            double total = 0.0;
            const size_t n = path.size();
            for (size_t k = 0; k < n; ++k) {
                const double d = (Math::PointD(path[(k + 1) % n].point) - Math::PointD(path[k].point)).Length();
                total += d;
                if (k >= i && k < j)
                    inner += d;
            }
            if (inner < total - inner) {
                path.erase(path.begin() + static_cast<std::ptrdiff_t>(i), path.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                path.erase(path.begin() + static_cast<std::ptrdiff_t>(j), path.end());
                path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(i));
            }
            repeated = true;
            break;
        }
    }
}

// The least area that picked points must span, as a share of the square of
// their largest distance: a square of picks spans half of it, picks round a
// crown about 0.6, picks on one line across a crown seen from its top less
// than 0.07.
constexpr double kLeastEnclosedShare = 0.15;

// Whether the picks go round something. They are seen from the side they
// were picked on (the mean normal of their faces); picks taken from every
// side, whose normals cancel, are seen from where they look largest.
bool PicksEncloseArea(const Geometry& document, const Contours::ToothContour::PointList& picks)
{
    const size_t n = picks.size();
    if (n < 3)
        return false;
    Math::PointD centre;
    for (const Math::GeometryObjectPoint& p : picks)
        centre += Math::PointD(p.point);
    centre *= 1.0 / static_cast<double>(n);
    Math::PointD twiceArea;
    Math::PointD normal;
    double size = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const Math::PointD a = Math::PointD(picks[i].point) - centre;
        twiceArea += a.Cross(Math::PointD(picks[(i + 1) % n].point) - centre);
        for (size_t j = i + 1; j < n; ++j)
            size = std::max(size, (Math::PointD(picks[j].point) - Math::PointD(picks[i].point)).Length());
        const GeometryObject* object = document.GetGeometryObjectOfType(picks[i].objectType);
        if (object != nullptr && object->faces != nullptr && picks[i].faceIndex >= 0 &&
            static_cast<uint32_t>(picks[i].faceIndex) < object->faceCount)
            normal += Math::PointD(object->faces[picks[i].faceIndex].normal);
    }
    double seen = twiceArea.Length();
    if (normal.Length() >= 0.5 * static_cast<double>(n)) {
        normal.Normalize();
        seen = std::abs(twiceArea.Dot(normal));
    }
    return size > 0.0 && 0.5 * seen >= kLeastEnclosedShare * size * size;
}

} // namespace

GeometryJobContour::GeometryJobContour(Geometry* owner) : GeometryJob(owner) {}

GeometryJobContour::~GeometryJobContour()
{
    FreeOwnSet();
}

void GeometryJobContour::FreeOwnSet()
{
    if (!m_setGiven) {
        delete m_set;
        m_set = nullptr;
    }
}

void GeometryJobContour::SetParameters(bool searchContours, bool clipTeeth, bool addCones, bool createContour,
                                       bool analyseModel, bool fromBrackets, bool createAllContours,
                                       History::HistorySet* set, bool addToHistory)
{
    FreeOwnSet();
    m_doSearchContours = searchContours;
    m_doClipTeeth = clipTeeth;
    m_doAddCones = addCones;
    m_doCreateContour = createContour;
    m_doAnalyseModel = analyseModel;
    m_fromBrackets = fromBrackets;
    m_doCreateAllContours = createAllContours;
    m_addToHistory = addToHistory;
    m_setGiven = set != nullptr;
    m_set = set != nullptr ? set : new (std::nothrow) History::HistorySet();
}

int GeometryJobContour::Budget(int n) const
{
    const bool search = m_doSearchContours && !(m_doClipTeeth && m_doAddCones);
    return (search ? 100 : 0) + (m_doClipTeeth ? 140 : 0) + (m_doAddCones ? ConeSteps() : 0) +
           (m_doCreateContour ? n + 10 : 0) + (m_doAnalyseModel ? 32 : 0) +
           (m_doCreateAllContours ? AllContourSteps() : 0);
}

int GeometryJobContour::ConeSteps() const
{
    // Five steps a tooth and one a jaw; the clip of the same run makes a
    // tooth of each contour that takes part.
    int teeth = 0;
    for (const GeometryObject* object : owner->objects)
        teeth += object != nullptr && GeometryObjectTypes::IsTooth(object->GetTypeCode()) ? 1 : 0;
    if (m_doClipTeeth) {
        for (int32_t tooth = 0; tooth < 32; ++tooth)
            teeth += TakesPart(tooth) ? 1 : 0;
    }
    return 5 * teeth + 2;
}

int GeometryJobContour::AllContourSteps() const
{
    // A contour of n points takes n + 7 steps; 14 a tooth at the least.
    int steps = 0;
    for (int32_t tooth = 0; tooth < 32; ++tooth) {
        const Contours::ToothContour* contour = owner->GetContourOfTooth(tooth);
        const int points = contour != nullptr ? static_cast<int>(contour->points.size()) : 0;
        steps += std::max(14, points + 7);
    }
    return steps;
}

void GeometryJobContour::DoThreadJob()
{
    try {
        RunSteps();
    } catch (...) {
        // A run cut short keeps nothing, as a failed one: what the set holds
        // is put back before the exception goes on.
        succeeded = false;
        PutBack();
        throw;
    }
}

void GeometryJobContour::RunSteps()
{
    m_failedTeeth.clear();
    m_failedToothIndices.clear();
    m_unclosedTeeth.clear();
    Geometry* document = owner;
    if (document == nullptr || (!m_fromBrackets && document->toothContours.empty() && !m_doAnalyseModel)) {
        succeeded = false;
        FreeOwnSet();
        return;
    }
    if (m_set == nullptr) {
        return;
    }
    if (m_doClipTeeth && m_doAddCones) {
        m_doSearchContours = false;
    }
    int points = 0;
    if (m_doCreateContour) {
        const auto current = document->toothContours.find(document->parameters.contourTooth);
        if (current == document->toothContours.end() || current->second == nullptr) {
            succeeded = false;
            FreeOwnSet();
            return;
        }
        points = static_cast<int>(current->second->points.size());
    }
    const int total = Budget(points);
    const Utils::ProgressValueGuard guard(progress, total);
    if (progress != nullptr) {
        progress->Init(0, total);
        progress->SetValue(0);
    }
    const auto step = [this]() {
        if (progress != nullptr) {
            progress->Step();
        }
    };

    // Undo restores the parameters (the segmentation state among them) and every contour point.
    m_set->Add(new History::Geometry::HistoryCommandGeometry(
        m_set, History::Geometry::HistoryCommandGeometry::kParameters, document, &document->parameters));
    for (const auto& entry : document->toothContours) {
        if (entry.second == nullptr) {
            continue;
        }
        const std::vector<Math::GeometryObjectPoint>& contourPoints = entry.second->points;
        for (size_t i = 0; i < contourPoints.size(); ++i) {
            m_set->Add(new History::Contours::HistoryCommandToothContourPoint(
                m_set, History::Contours::HistoryCommandToothContourPoint::kPoint, document, entry.first,
                static_cast<int32_t>(i), contourPoints[i]));
        }
    }

    if (m_doSearchContours) {
        for (int i = 0; i < kSearchSteps; ++i) {
            step();
        }
        document->parameters.segmentationState = 3;
        succeeded = true;
    }
    if (m_doCreateAllContours) {
        for (int32_t tooth = 0; tooth < 32; ++tooth) {
            CreateToothContourManualMode(m_set, tooth);
        }
        // A tooth whose picks enclose no area, or could not be closed into
        // its contour, fails the run: nothing is kept.
        succeeded = m_failedTeeth.empty() && m_unclosedTeeth.empty();
    }
    if (m_doClipTeeth && !ClipTeethByTeethContour(m_set)) {
        Log("GeometryJobContour::ClipTeethByTeethContour() failed");
        succeeded = false;
    }
    SmoothToothBorders();
    if (m_doAddCones && succeeded && !AddCones(m_set)) {
        Log("GeometryJobContour::AddCones() failed");
        succeeded = false;
    }
    if (m_doCreateContour && !CreateToothContourManualMode(m_set, -1)) {
        Log("GeometryJobContour::CreateToothContourManualMode() failed");
        succeeded = false;
    }
    if (m_doAnalyseModel) {
        bool found = false;
        for (int32_t tooth = 0; tooth < 32 && !found; ++tooth) {
            const auto record = document->brackets.find(tooth);
            if (record != document->brackets.end() && record->second.HasAllReferencePoints() &&
                record->second.IsAxisReady()) {
                found = true;
            } else {
                step();
            }
        }
        succeeded = found;
    }

    if (succeeded) {
        // Where the cut took the selected jaw away nothing is selected: a
        // tooth the user did not choose would show its handles and its
        // movement text over the crowns, on every tab.
        if (document->GetSelectedGeometryObject() == nullptr && document->GetSelectedGeometryGroup() == nullptr) {
            document->RecordParameters(m_set);
            document->parameters.objectSelectionMode = true;
            document->parameters.selectedObjectId = -1;
        }
        if (!m_setGiven) {
            if (!m_set->IsEmpty() && m_addToHistory) {
                History::HistoryManager::Instance().AddSet(m_set);
                m_set = nullptr;
            } else {
                FreeOwnSet();
            }
        }
    } else {
        PutBack();
    }
}

// What the set recorded is undone silently and the set let go.
void GeometryJobContour::PutBack()
{
    if (m_set == nullptr)
        return;
    m_set->SetSilent(true);
    m_set->Execute();
    FreeOwnSet();
}

void GeometryJobContour::Step()
{
    if (progress != nullptr)
        progress->Step();
}

Contours::GeometryObjectHelperData* GeometryJobContour::PathDataOf(int32_t typeCode)
{
    std::unique_ptr<Contours::GeometryObjectHelperData>& data = m_pathData[typeCode];
    if (data == nullptr) {
        GeometryObject* object = owner->GetGeometryObjectOfType(typeCode);
        if (object == nullptr)
            return nullptr;
        data = std::make_unique<Contours::GeometryObjectHelperData>(object);
    }
    return data.get();
}

bool GeometryJobContour::CreateToothContourManualMode(History::HistorySet* set, int32_t index)
{
    using History::Contours::HistoryCommandToothContourPoint;
    using PointList = Contours::ToothContour::PointList;
    Geometry* document = owner;
    const int32_t tooth = index < 0 ? document->parameters.contourTooth : index;
    const auto record = [&](int32_t mode, size_t i, const Math::GeometryObjectPoint& point) {
        set->Add(new HistoryCommandToothContourPoint(set, mode, document, tooth, static_cast<int32_t>(i), point));
    };

    // Seeding from the bracket's reference entries 2 and 3, recorded so that
    // undo and roll-back give the contour back as it was.
    PointList references;
    Math::Point a0;
    Math::Point a1;
    if (m_fromBrackets) {
        const auto found = document->brackets.find(tooth);
        Contours::ToothContour* seeded = document->GetContourOfTooth(tooth);
        if (found != document->brackets.end() && found->second.HasAllReferencePoints() &&
            (seeded == nullptr || !seeded->created)) {
            const Brackets::Bracket& bracket = found->second;
            const bool front = bracket.IsFrontTooth();
            if (seeded == nullptr) {
                seeded = new Contours::ToothContour(document);
                seeded->SetToothIndex(tooth);
                document->toothContours[tooth] = seeded;
                set->Add(new History::Contours::HistoryCommandToothContour(
                    set, History::Contours::HistoryCommandToothContour::kIn, document, seeded, tooth));
            } else {
                for (size_t i = seeded->points.size(); i-- > 0;)
                    record(HistoryCommandToothContourPoint::kRemoved, i, seeded->points[i]);
            }
            seeded->points.clear();
            for (int entry : {2, 3}) {
                seeded->points.push_back(ReferenceEntry(bracket, entry));
                record(HistoryCommandToothContourPoint::kAdded, seeded->points.size() - 1, seeded->points.back());
            }
            for (int entry = 0; entry < 4; ++entry)
                references.push_back(ReferenceEntry(bracket, entry));
            if (bracket.IsAxisReady()) {
                const auto tp = [&bracket](int i) { return bracket.GetToothPoint(i); };
                a0 = front ? (tp(0) + tp(2)) * 0.5f : (tp(0) + tp(3)) * 0.5f;
                a1 = front ? tp(1) : (tp(1) + tp(2)) * 0.5f;
            } else {
                a0 = (references[2].point + references[3].point) * 0.5f;
                a1 = (references[0].point + references[1].point) * 0.5f;
            }
        }
    }

    Contours::ToothContour* contour = document->GetContourOfTooth(tooth);
    if (contour == nullptr)
        return false;
    if (contour->created)
        return true;
    // A removed contour (no points left) is no contour: the tooth is left out.
    if (references.empty() && contour->points.empty())
        return true;
    // Picks that enclose no area (on one line) would cut a sliver of a tooth.
    if (references.empty() && !PicksEncloseArea(*document, contour->points)) {
        Log("GeometryJobContour: the points of %ls enclose no area", contour->name.c_str());
        m_failedTeeth.push_back(contour->name);
        m_failedToothIndices.push_back(tooth);
        return false;
    }

    // Each way the picks fail to close is named with the tooth.
    const char* const kNotJoined =
        QT_TRANSLATE_NOOP("Geometry", "its points could not be joined into a closed line round the crown");
    if (document->GetGeometryObjectOfType(contour->points.front().objectType) == nullptr)
        return Unclosed(*contour, QT_TRANSLATE_NOOP("Geometry", "its points lie on no jaw"));

    std::vector<int32_t> region;
    if (m_fromBrackets && !references.empty())
        contour->CollectRegionFacesAround(region, references, false);
    else
        contour->CollectRegionFaces(region, false);

    // The picks are placed on the region; each value change and each
    // dropped point is recorded.
    const PointList picked = contour->points;
    for (size_t i = 0; i < picked.size(); ++i)
        record(HistoryCommandToothContourPoint::kPoint, i, picked[i]);
    std::vector<size_t> dropped;
    contour->ProjectPointsOnRegion(region, contour->points, &dropped);
    for (auto it = dropped.rbegin(); it != dropped.rend(); ++it)
        record(HistoryCommandToothContourPoint::kRemoved, *it, picked[*it]);
    Step();

    PointList path;
    const PointList& placed = contour->points;
    for (size_t j = 0; j < placed.size(); ++j) {
        const Math::GeometryObjectPoint& from = placed[j];
        const Math::GeometryObjectPoint& to = placed[(j + 1) % placed.size()];
        Contours::GeometryObjectHelperData* data = PathDataOf(from.objectType);
        if (data == nullptr)
            return Unclosed(*contour, QT_TRANSLATE_NOOP("Geometry", "its points lie on no jaw"));
        if (!data->ClearShortestPathVertexDat(region))
            return Unclosed(*contour, QT_TRANSLATE_NOOP("Geometry", "no faces of the jaw lie round its points"));
        if (m_fromBrackets && references.size() == 4) {
            data->ExcludeBeyondSegmentPlane(a0, a1, from.point, to.point);
            data->ExcludeCrownCore(a0, a1, references[0].point, references[1].point, references[2].point,
                                   references[3].point);
        }
        contour->LinkPoints(region, path, *data, from, to);
        Step();
    }

    if (path.empty())
        return Unclosed(*contour, kNotJoined);
    RemoveRepeatedVertices(path);
    contour->ResamplePath(path);
    Step();
    if (path.empty())
        return Unclosed(*contour, kNotJoined);
    if (m_fromBrackets && !references.empty())
        contour->SmoothPathNearReferences(path, references);
    else
        contour->SmoothPath(path);
    Step();
    if (path.empty())
        return Unclosed(*contour, kNotJoined);
    contour->ProjectPointsOnRegion(region, path);
    Step();
    if (path.empty())
        return Unclosed(*contour, kNotJoined);
    Contours::ToothContour::RemoveUnplacedPoints(path);
    Step();
    if (path.empty())
        return Unclosed(*contour, kNotJoined);
    if (m_fromBrackets && !references.empty())
        contour->SmoothPathOnSurfaceNearReferences(path, references);
    else
        contour->SmoothPathOnSurface(path);
    Step();
    if (path.empty() || contour->points.empty())
        return Unclosed(*contour, kNotJoined);

    for (size_t i = contour->points.size(); i-- > 0;)
        record(HistoryCommandToothContourPoint::kRemoved, i, contour->points[i]);
    contour->points = path;
    for (size_t i = 0; i < contour->points.size(); ++i)
        record(HistoryCommandToothContourPoint::kAdded, i, contour->points[i]);
    set->Add(new HistoryCommandToothContourPoint(set, document, tooth, HistoryCommandToothContourPoint::kState,
                                                 contour->created ? 1 : 0));
    contour->created = true;
    document->parameters.interactionMode = 0;

    // The axis goes into the tooth's bracket record (made with the first
    // molars' motion records); a new bracket record and the old axis are
    // both taken back by undo.
    const bool fresh = document->brackets.count(tooth) == 0;
    if (!fresh)
        document->brackets.find(tooth)->second.SaveUndoState(set);
    Brackets::Bracket& bracket = document->AddToothRecords(tooth);
    if (fresh)
        set->Add(new History::Brackets::HistoryCommandToothBracket(set, document, tooth));
    contour->SetAxisFromContour(&bracket);
    Step();
    return true;
}

bool GeometryJobContour::Unclosed(const Contours::ToothContour& contour, const char* cause)
{
    Log("GeometryJobContour: the contour of %ls is not closed: %s", contour.name.c_str(), cause);
    m_unclosedTeeth.push_back(contour.name + L" (" + QCoreApplication::translate("Geometry", cause).toStdWString() +
                              L")");
    return false;
}

void GeometryJobContour::SmoothToothBorders()
{
    for (GeometryObject* object : owner->objects) {
        if (object == nullptr || !GeometryObjectTypes::IsTooth(object->GetTypeCode())) {
            continue;
        }
        object->BuildMesh();
        Math::IndexedMesh* mesh = object->GetMesh();
        if (mesh == nullptr) {
            continue;
        }
        std::vector<int> grown;
        std::vector<Math::Point> from; // the border vertex each grew from
        // Each vertex once: a flag per mesh vertex, a set for anything else.
        std::vector<uint8_t> flagged(static_cast<size_t>(std::max(mesh->GetVertexCount(), 0)), 0);
        std::set<int> others;
        const auto firstSeen = [&flagged, &others](int v) {
            if (v >= 0 && static_cast<size_t>(v) < flagged.size()) {
                if (flagged[static_cast<size_t>(v)] != 0) {
                    return false;
                }
                flagged[static_cast<size_t>(v)] = 1;
                return true;
            }
            return others.insert(v).second;
        };
        for (const Math::IndexedMesh::Edge& edge : mesh->GetBorderEdges()) {
            if (firstSeen(edge.vertex0)) {
                grown.push_back(edge.vertex0);
                from.push_back(mesh->GetVertexPoint(edge.vertex0));
            }
        }
        if (grown.empty()) {
            continue;
        }
        size_t ringStart = 0;
        for (int ring = 0; ring < kSmoothRings; ++ring) {
            const size_t ringEnd = grown.size();
            for (size_t i = ringStart; i < ringEnd; ++i) {
                for (int neighbour : mesh->GetVertexTriangles(grown[i])) {
                    // One out of reach may still join from a border vertex nearer it.
                    const Math::Point root = from[i];
                    if ((mesh->GetVertexPoint(neighbour) - root).Length() <= kSmoothReach && firstSeen(neighbour)) {
                        grown.push_back(neighbour);
                        from.push_back(root);
                    }
                }
            }
            ringStart = ringEnd;
        }
        Mesh::SmoothVertexPath(*mesh, grown, kSmoothIterations, kSmoothWeight);
        object->ApplyMesh();
    }
}

} // namespace Geometry
} // namespace Vreo
