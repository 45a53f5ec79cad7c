#include "meshprocessing/geometryjobcontour.h"

#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandtoothcontourpoint.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/indexedmesh.h"
#include "mesh/meshalgorithms.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <new>
#include <set>

namespace Vreo {
namespace Geometry {

namespace {

constexpr int kSearchSteps = 100;
constexpr int kSmoothRings = 5;
constexpr int kSmoothIterations = 5;
constexpr float kSmoothWeight = 0.2f;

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
    return (search ? 100 : 0) + (m_doClipTeeth ? 140 : 0) + (m_doAddCones ? 103 : 0) +
           (m_doCreateContour ? n + 10 : 0) + (m_doAnalyseModel ? 32 : 0) + (m_doCreateAllContours ? 448 : 0);
}

void GeometryJobContour::DoThreadJob()
{
    m_failedTeeth.clear();
    m_failedToothIndices.clear();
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
        succeeded = true;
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
        document->EnsureSelection(m_set);
        if (!m_setGiven) {
            if (!m_set->IsEmpty() && m_addToHistory) {
                History::HistoryManager::Instance().AddSet(m_set);
                m_set = nullptr;
            } else {
                FreeOwnSet();
            }
        }
    } else {
        m_set->SetSilent(true);
        m_set->Execute();
        FreeOwnSet();
    }
}

// The segmentation's jaw clipping, cone and contour runs are not built yet.
bool GeometryJobContour::ClipTeethByTeethContour(History::HistorySet* /*set*/)
{
    return false;
}

bool GeometryJobContour::AddCones(History::HistorySet* /*set*/)
{
    return false;
}

bool GeometryJobContour::CreateToothContourManualMode(History::HistorySet* /*set*/, int32_t /*index*/)
{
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
        std::set<int> seen;
        for (const Math::IndexedMesh::Edge& edge : mesh->GetBorderEdges()) {
            if (seen.insert(edge.vertex0).second) {
                grown.push_back(edge.vertex0);
            }
        }
        if (grown.empty()) {
            continue;
        }
        size_t ringStart = 0;
        for (int ring = 0; ring < kSmoothRings; ++ring) {
            const size_t ringEnd = grown.size();
            for (size_t i = ringStart; i < ringEnd; ++i) {
                for (int neighbour : mesh->GetVertexNeighbours(grown[i])) {
                    if (seen.insert(neighbour).second) {
                        grown.push_back(neighbour);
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
