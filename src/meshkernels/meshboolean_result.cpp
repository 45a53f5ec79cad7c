// Mesh boolean: the order of all steps, triangulation of the areas, face selection and the result.
#include "meshkernels/meshboolean.h"

#include "meshkernels/edgecheck.h"
#include "utils/largeblock.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

using Math::PlaneD;
using Math::PointD;

struct PolygonNode
{
    PointD point;
    int vertex = 0;
    double measure = 0.0;
    int previous = 0;
    int next = 0;
};

void MeshBoolean::SetProgressStep()
{
    if (m_progress != nullptr) {
        ++m_progressStep;
        m_progress->SetValue(m_progressStep);
    }
}

void MeshBoolean::Run(Utils::Progress* progress)
{
    if (!m_hasParameters)
        return;
    m_progress = progress;
    Utils::ProgressValueGuard guard(progress, 10);
    if (progress != nullptr) {
        progress->Init(0, 10);
        progress->SetValue(m_progressStep);
    }
    RunSteps();
    if (!m_mayMakeAgain || m_succeeded || !OperandsClosed() || m_outOfMemory)
        return;
    MeshBoolean again(kMadeAgainFactor * m_tolerance);
    again.m_mayMakeAgain = false;
    again.SetThreadCount(m_threadCount);
    again.SetSharedFaceShortcut(m_sharedFaceShortcut);
    again.SetParameters(m_a, m_b, m_operation);
    again.RunSteps();
    if (!again.m_succeeded)
        return;
    Log("Boolean object made again at a larger tolerance");
    m_resultVertices.swap(again.m_resultVertices);
    m_resultFaces.swap(again.m_resultFaces);
    m_resultClosed = again.m_resultClosed;
    m_lostAreas = again.m_lostAreas;
    m_touchingEdges = again.m_touchingEdges;
    m_resultVolume = again.m_resultVolume;
    m_succeeded = true;
}

void MeshBoolean::RunSteps()
{
    if (!LoadOperands())
        return;
    const auto fail = [this](const char* text) {
        Log("%s", text);
        m_succeeded = false;
    };
    try {
        if (!PrepareVerticesBelongingToFacesAndEdgesData()) {
            fail("Error in PrepareVerticesBelongingToFacesAndEdgesData");
            return;
        }
        if (!CheckDegenerateEdges()) {
            fail("Error in CheckDegenerateEdges");
            return;
        }
        // Without a collapsed edge the lists would come out as they are.
        if (m_collapsedEdges != 0 && !PrepareVerticesBelongingToFacesAndEdgesData()) {
            fail("Error in PrepareVerticesBelongingToFacesAndEdgesData");
            return;
        }
    } catch (const std::bad_alloc&) {
        m_outOfMemory = true;
        fail("GeometryJobBoolean::DoThreadJob memory error 1");
        return;
    }
    try {
        // The shared faces are found beside the trees: neither reads what the other writes.
        if (ThreadCount() > 1)
            Pool().Run([this] { FindSharedFaces(); });
        else
            FindSharedFaces();
        BuildBoxTrees();
        WaitForPool();
        SetProgressStep();
        FindCrossingCandidates();
        FindCrossingsPass1();
        SetProgressStep();
        FindCrossingsPass2();
        SetProgressStep();
        FindCrossingsPass3();
        SetProgressStep();
        CollectInsideVertices();
        SetProgressStep();
        PrepareFaceRecords();
        SetProgressStep();
        BuildEdgeFaceSets();
        BuildInsideEdges();
        SetProgressStep();
        if (!PrepareFaceDataForTriangulation()) {
            fail("GeometryJobBoolean::DoThreadJob PrepareFaceDataForTriangulation error");
            return;
        }
        PrepareFaceDataTriangulateParallelFaces();
        PrepareFaceDataTriangulate();
        SetProgressStep();
        const size_t faceCount = m_faces.size();
        const size_t parts = PartCount(faceCount);
        RunParts(parts, [this, parts, faceCount](size_t p) {
            for (size_t f = faceCount * p / parts; f < faceCount * (p + 1) / parts; ++f) {
                if (!m_faces[f].removed)
                    m_faces[f].faceClass = 0;
            }
        });
        for (const auto& entry : m_faceRecords)
            m_faces[static_cast<size_t>(entry.first)].removed = 1;
        // The duplicates are only counted, from what the classes leave as it is: beside them.
        int duplicates = 0;
        {
            Utils::TaskGroup counting;
            if (ThreadCount() > 1)
                counting.Run([this, &duplicates] { duplicates = CountDuplicateFaces(); });
            else
                duplicates = CountDuplicateFaces();
            PrepareFaceBelongingFlag();
            counting.Wait();
        }
        Log("Removed %d duplicate faces", duplicates);
        SelectFacesForOperation();
        SetProgressStep();
        BuildResult();
        SetProgressStep();
    } catch (const std::bad_alloc&) {
        m_outOfMemory = true;
        fail("GeometryJobBoolean::DoThreadJob memory error 2");
        m_resultFaces.clear();
        m_resultVertices.clear();
    }
}

bool MeshBoolean::PrepareFaceDataForTriangulation()
{
    // Each face's areas are traced from its own record only: side by side. A face that
    // fails stops its part, and the step fails.
    std::vector<int> faces;
    faces.reserve(m_faceRecords.size());
    for (const auto& entry : m_faceRecords)
        faces.push_back(entry.first);
    const size_t parts = PartCount(faces.size() * kPairWeight);
    std::vector<uint8_t> failed(parts, 0);
    RunParts(parts, [this, &faces, &failed, parts](size_t p) {
        for (size_t i = faces.size() * p / parts; i < faces.size() * (p + 1) / parts; ++i) {
            ConnectBoundaryInsideEdges(faces[i]);
            if (!PrepareFaceAreas(faces[i])) {
                failed[p] = 1;
                return;
            }
        }
    });
    if (std::find(failed.begin(), failed.end(), 1) == failed.end())
        return true;
    Log("GeometryJobBoolean::PrepareFaceDataForTriangulation PrepareFaceArea error");
    return false;
}

std::vector<int> MeshBoolean::CleanPolygon(const std::vector<int>& polygon)
{
    if (polygon.size() < 3)
        return {};
    std::vector<int> clean;
    clean.reserve(polygon.size());
    for (int v : polygon) {
        if (clean.empty() || clean.back() != v)
            clean.push_back(v);
    }
    while (clean.size() > 1 && clean.front() == clean.back())
        clean.pop_back();
    bool changed = true;
    while (changed && clean.size() >= 3) {
        changed = false;
        const size_t n = clean.size();
        for (size_t i = 0; i < n; ++i) {
            if (clean[i] == clean[(i + 2) % n]) {
                // A spike there and back: drop the tip and the repeated point.
                const size_t tip = (i + 1) % n;
                const size_t back = (i + 2) % n;
                std::vector<int> next;
                for (size_t k = 0; k < n; ++k) {
                    if (k != tip && k != back)
                        next.push_back(clean[k]);
                }
                clean.swap(next);
                changed = true;
                break;
            }
        }
    }
    if (clean.size() < 3)
        return {};
    return clean;
}

void MeshBoolean::ExtractSharedRuns(std::vector<int>& area, std::vector<int>& other,
                                    std::vector<std::vector<int>>& polygons)
{
    bool again = true;
    while (again) {
        again = false;
        const size_t nP = area.size();
        const size_t nQ = other.size();
        if (nP < 3 || nQ < 3)
            return;
        for (size_t ip = 0; ip < nP && !again; ++ip) {
            const auto match = std::find(other.begin(), other.end(), area[ip]);
            if (match == other.end())
                continue;
            const size_t iq = static_cast<size_t>(match - other.begin());
            const auto P = [&](long k) { return area[static_cast<size_t>(((k % static_cast<long>(nP)) + static_cast<long>(nP)) % static_cast<long>(nP))]; };
            const auto Q = [&](long k) { return other[static_cast<size_t>(((k % static_cast<long>(nQ)) + static_cast<long>(nQ)) % static_cast<long>(nQ))]; };
            const long p0 = static_cast<long>(ip);
            const long q0 = static_cast<long>(iq);
            long forward = 0;
            long backward = 0;
            if (nP > 3) {
                while (true) {
                    bool matched = false;
                    if (static_cast<size_t>(1 + forward + backward) < std::min(nP, nQ) &&
                        P(p0 + forward + 1) == Q(q0 + forward + 1)) {
                        ++forward;
                        matched = true;
                    }
                    if (static_cast<size_t>(1 + forward + backward) < std::min(nP, nQ) &&
                        P(p0 - backward - 1) == Q(q0 - backward - 1)) {
                        ++backward;
                        matched = true;
                    }
                    if (!matched || static_cast<size_t>(1 + forward + backward) >= nP)
                        break;
                }
            }
            // The ends are the last points that matched in both, so the run
            // needs no stepping back.
            if (forward + backward < 2)
                continue;
            std::vector<int> polygon;
            for (long k = -backward; k <= forward; ++k)
                polygon.push_back(P(p0 + k));
            polygons.push_back(polygon);
            // Both keep the run's two ends and lose the points between them.
            const auto shrink = [](std::vector<int>& list, long start, long steps) {
                const long n = static_cast<long>(list.size());
                std::vector<bool> drop(list.size(), false);
                for (long k = 1; k < steps; ++k)
                    drop[static_cast<size_t>(((start + k) % n + n) % n)] = true;
                std::vector<int> kept;
                for (size_t i = 0; i < list.size(); ++i) {
                    if (!drop[i])
                        kept.push_back(list[i]);
                }
                list.swap(kept);
            };
            shrink(area, p0 - backward, forward + backward);
            shrink(other, q0 - backward, forward + backward);
            again = true;
        }
    }
}

PointD MeshBoolean::Winding(const std::vector<int>& polygon) const
{
    PointD sum;
    for (size_t i = 0; i < polygon.size(); ++i)
        sum += Position(polygon[i]).Cross(Position(polygon[(i + 1) % polygon.size()]));
    return sum;
}

bool MeshBoolean::PrepareFaceDataTriangulateParallelFaces()
{
    std::vector<int> faces;
    std::vector<bool> coplanar;
    std::vector<int> partners;
    for (auto& entry : m_faceRecords) {
        const int face = entry.first;
        // BuildInsideEdges found the coplanar partners of every face still in use.
        partners.clear();
        if (m_faces[static_cast<size_t>(face)].removed) {
            FaceCrossingFaces(face, faces, coplanar);
            for (size_t i = 0; i < faces.size(); ++i) {
                if (coplanar[i])
                    partners.push_back(faces[i]);
            }
        } else {
            const auto found = m_coplanarPartners.find(face);
            if (found != m_coplanarPartners.end())
                partners = found->second;
        }
        for (const int g : partners) {
            auto other = m_faceRecords.find(g);
            if (other == m_faceRecords.end() || entry.second.areas.empty())
                continue;
            std::vector<std::vector<int>> polygons;
            for (auto& area : entry.second.areas) {
                for (auto& otherArea : other->second.areas) {
                    // A run is cut off only into both areas: a run that bends out of one
                    // borders it from outside (facing faces traverse a common border the
                    // same way), and its polygon would lie over both.
                    std::vector<int> keptArea = area;
                    std::vector<int> keptOther = otherArea;
                    std::vector<std::vector<int>> runs;
                    ExtractSharedRuns(keptArea, keptOther, runs);
                    const PointD along = Winding(area);
                    const PointD otherAlong = Winding(otherArea);
                    if (std::all_of(runs.begin(), runs.end(), [&](const std::vector<int>& run) {
                            const PointD winding = Winding(run);
                            return winding.Dot(along) > 0.0 && winding.Dot(otherAlong) > 0.0;
                        })) {
                        area.swap(keptArea);
                        otherArea.swap(keptOther);
                        polygons.insert(polygons.end(), runs.begin(), runs.end());
                    }
                }
            }
            const PlaneD plane = FacePlaneReversed(face);
            for (const auto& polygon : polygons) {
                const std::vector<int> clean = CleanPolygon(polygon);
                if (!clean.empty())
                    Triangulate2D(clean, face, plane);
            }
        }
    }
    return true;
}

bool MeshBoolean::PrepareFaceDataTriangulate()
{
    // The ears of the areas read only positions, so they are cut side by side; the faces
    // are then added in the order of the areas.
    struct Area
    {
        const std::vector<int>* polygon = nullptr;
        int parent = 0;
        bool complete = true;
        std::vector<int> corners;
    };
    std::vector<Area> areas;
    for (const auto& entry : m_faceRecords) {
        for (const auto& area : entry.second.areas) {
            areas.emplace_back();
            areas.back().polygon = &area;
            areas.back().parent = entry.first;
        }
    }
    const size_t parts = PartCount(areas.size() * kPairWeight);
    RunParts(parts, [this, &areas, parts](size_t p) {
        for (size_t i = areas.size() * p / parts; i < areas.size() * (p + 1) / parts; ++i) {
            Area& area = areas[i];
            const std::vector<int> clean = CleanPolygon(*area.polygon);
            if (!clean.empty())
                area.complete = EarTriangles(clean, area.parent, FacePlaneReversed(area.parent), area.corners);
        }
    });
    for (const Area& area : areas)
        AddTriangles(area.corners, area.complete, area.parent);
    return true;
}

void MeshBoolean::UpdateCornerMeasure(std::vector<PolygonNode>& ring, int node, const PlaneD& plane) const
{
    const auto measureAt = [&](int i) {
        const PolygonNode& n = ring[static_cast<size_t>(i)];
        PointD u = ring[static_cast<size_t>(n.previous)].point - n.point;
        PointD w = ring[static_cast<size_t>(n.next)].point - n.point;
        u.Normalize();
        w.Normalize();
        const double d = u.Dot(w);
        return u.Cross(plane.normal).Dot(w) >= 0.0 ? d : -2.0 - d;
    };
    double measure = measureAt(node);
    if (measure > -0.9848) {
        const int neighbours[2] = {ring[static_cast<size_t>(node)].next, ring[static_cast<size_t>(node)].previous};
        for (int neighbour : neighbours) {
            const double m = measureAt(neighbour);
            if (m > -1.0152 && m < -0.9848)
                measure += 2.0;
        }
    }
    ring[static_cast<size_t>(node)].measure = measure;
}

bool MeshBoolean::EarTriangles(const std::vector<int>& polygon, int parent, const PlaneD& plane,
                               std::vector<int>& corners) const
{
    corners.clear();
    if (polygon.size() < 3)
        return true;
    if (IsDegenerateFace(parent)) {
        // A face without area: its pieces are fanned, all without area too.
        for (size_t i = 1; i + 1 < polygon.size(); ++i)
            corners.insert(corners.end(), {polygon[0], polygon[i], polygon[i + 1]});
        return true;
    }
    std::vector<PolygonNode> ring(polygon.size());
    const int n = static_cast<int>(polygon.size());
    for (int i = 0; i < n; ++i) {
        ring[static_cast<size_t>(i)].point = plane.ProjectPoint(Position(polygon[static_cast<size_t>(i)]));
        ring[static_cast<size_t>(i)].vertex = polygon[static_cast<size_t>(i)];
        ring[static_cast<size_t>(i)].previous = (i + n - 1) % n;
        ring[static_cast<size_t>(i)].next = (i + 1) % n;
    }
    int head = 0;
    int count = n;
    for (int i = 0; i < n; ++i)
        UpdateCornerMeasure(ring, i, plane);
    std::vector<int> order;
    std::vector<int> triangle(3);
    while (count >= 3) {
        order.clear();
        for (int i = head, k = 0; k < count; ++k, i = ring[static_cast<size_t>(i)].next)
            order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
            return ring[static_cast<size_t>(x)].measure > ring[static_cast<size_t>(y)].measure;
        });
        int ear = -1;
        for (int candidate : order) {
            const PolygonNode& node = ring[static_cast<size_t>(candidate)];
            triangle[0] = ring[static_cast<size_t>(node.previous)].vertex;
            triangle[1] = node.vertex;
            triangle[2] = ring[static_cast<size_t>(node.next)].vertex;
            bool empty = true;
            for (int i = node.next, k = 0; k < count; ++k, i = ring[static_cast<size_t>(i)].next) {
                const int v = ring[static_cast<size_t>(i)].vertex;
                if (v == triangle[0] || v == triangle[1] || v == triangle[2])
                    continue;
                if (IsPointInPolygon(Position(v), triangle, plane)) {
                    empty = false;
                    break;
                }
            }
            if (empty) {
                ear = candidate;
                break;
            }
        }
        if (ear < 0)
            return false;
        const PolygonNode node = ring[static_cast<size_t>(ear)];
        corners.insert(corners.end(), {ring[static_cast<size_t>(node.previous)].vertex, node.vertex,
                                       ring[static_cast<size_t>(node.next)].vertex});
        ring[static_cast<size_t>(node.previous)].next = node.next;
        ring[static_cast<size_t>(node.next)].previous = node.previous;
        if (ear == head)
            head = node.next;
        --count;
        if (count >= 3) {
            UpdateCornerMeasure(ring, node.previous, plane);
            UpdateCornerMeasure(ring, node.next, plane);
        }
    }
    return true;
}

bool MeshBoolean::AddTriangles(const std::vector<int>& corners, bool complete, int parent)
{
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        if (!AddFace(parent, corners[i], corners[i + 1], corners[i + 2])) {
            Log("GeometryJobBoolean::Triangulate2D add face error");
            ++m_lostAreas;
            return false;
        }
    }
    if (!complete) {
        Log("Error Can not triangulate area");
        ++m_lostAreas;
        return false;
    }
    return true;
}

bool MeshBoolean::Triangulate2D(const std::vector<int>& polygon, int parent, const PlaneD& plane)
{
    std::vector<int> corners;
    const bool complete = EarTriangles(polygon, parent, plane, corners);
    return AddTriangles(corners, complete, parent);
}

bool MeshBoolean::AddFace(int parent, int a, int b, int c)
{
    if (a == b || b == c || a == c)
        Log("GeometryJobBoolean::AddFace wrong face vertices");
    BooleanFace face;
    face.face.vertices[0] = static_cast<uint32_t>(a);
    face.face.vertices[1] = static_cast<uint32_t>(b);
    face.face.vertices[2] = static_cast<uint32_t>(c);
    face.face.flags = m_faces[static_cast<size_t>(parent)].face.flags;
    face.operand = m_faces[static_cast<size_t>(parent)].operand;
    try {
        m_faces.push_back(face);
    } catch (const std::bad_alloc&) {
        Log("GeometryJobBoolean::AddFace memory error 1 ");
        return false;
    }
    const int index = static_cast<int>(m_faces.size() - 1);
    for (int k = 0; k < 3; ++k) {
        if (!AddVerticesBelongingToFaceAndEdgesData(index, k))
            return false;
    }
    try {
        m_parents[index] = parent;
    } catch (const std::bad_alloc&) {
        Log("GeometryJobBoolean::AddFace memory error 2");
        return false;
    }
    return true;
}

int MeshBoolean::CountDuplicateFaces() const
{
    // Faces on the same three vertices, counted only (both stay).
    std::unordered_map<uint64_t, std::vector<int>> byCorners;
    int count = 0;
    for (const auto& entry : m_parents) {
        const BooleanFace& f = m_faces[static_cast<size_t>(entry.first)];
        if (f.removed)
            continue;
        uint32_t v[3] = {f.face.vertices[0], f.face.vertices[1], f.face.vertices[2]};
        std::sort(v, v + 3);
        const uint64_t key = (static_cast<uint64_t>(v[0]) * 2654435761u) ^ (static_cast<uint64_t>(v[1]) << 21) ^
                             (static_cast<uint64_t>(v[2]) << 42);
        auto& list = byCorners[key];
        for (int other : list) {
            uint32_t w[3] = {m_faces[static_cast<size_t>(other)].face.vertices[0],
                             m_faces[static_cast<size_t>(other)].face.vertices[1],
                             m_faces[static_cast<size_t>(other)].face.vertices[2]};
            std::sort(w, w + 3);
            if (v[0] == w[0] && v[1] == w[1] && v[2] == w[2])
                ++count;
        }
        list.push_back(entry.first);
    }
    return count;
}

void MeshBoolean::SelectFacesForOperation()
{
    if (m_operation < 0 || m_operation > 2)
        return;
    const size_t faceCount = m_faces.size();
    const size_t parts = PartCount(faceCount);
    RunParts(parts, [this, parts, faceCount](size_t p) {
        for (size_t i = faceCount * p / parts; i < faceCount * (p + 1) / parts; ++i)
            SelectFace(m_faces[i]);
    });
}

void MeshBoolean::SelectFace(BooleanFace& f) const
{
    if (f.removed)
        return;
    const int c = f.faceClass;
    bool keep = false;
    bool turn = false;
    if (f.operand == 0) {
        switch (m_operation) {
        case 0:
            keep = c != 10 && c != 13;
            break;
        case 1:
            keep = c != 10 && c != 12;
            break;
        default:
            keep = c == 11 || c == 13;
            break;
        }
    } else {
        switch (m_operation) {
        case 0:
            keep = c != 10 && c != 12 && c != 13;
            break;
        default:
            keep = c == 10;
            turn = keep;
            break;
        }
    }
    if (!keep) {
        f.removed = 1;
        return;
    }
    f.faceClass = 10;
    if (turn)
        std::swap(f.face.vertices[0], f.face.vertices[2]);
}

// A corner of the cut faces kept for the result moves into the axis plane of the operand
// faces that its kept faces nearly in such a plane were cut from, when those all lie in one
// (faces joined within the tolerance of each other, where the corner came from the other
// operand's plane or was moved onto its face), so that those faces keep it. Where they lie in
// two (a corner where the parts of both joined faces beside the other meet), the corner
// splits (see SplitCornerBetweenPlanes); not where in three.
void MeshBoolean::SnapResultVerticesToAxisPlanes()
{
    const size_t firstNew = static_cast<size_t>(m_operandB.firstFace + m_operandB.faceCount);
    std::vector<int> corners;
    for (size_t i = firstNew; i < m_faces.size(); ++i) {
        const BooleanFace& f = m_faces[i];
        if (f.removed || f.faceClass != 10)
            continue;
        for (uint32_t v : f.face.vertices)
            corners.push_back(static_cast<int>(v));
    }
    // Also those of faces no crossing cut, moved onto a face of the other operand.
    corners.insert(corners.end(), m_movedOntoFaces.begin(), m_movedOntoFaces.end());
    if (corners.empty())
        return;
    std::sort(corners.begin(), corners.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    std::unordered_map<int, AxisSnap> cache;
    std::unordered_map<int, std::vector<int>> added;
    std::vector<int> faces;
    std::vector<int> split;
    for (int v : corners) {
        KeptFacesOn(v, added, faces);
        double planes[3][2] = {{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}};
        int counts[3] = {0, 0, 0};
        ParentPlanesAt(faces, cache, planes, counts);
        const PointD p = Position(v);
        double q[3] = {p.x, p.y, p.z};
        bool moved = false;
        bool two = false;
        for (int k = 0; k < 3; ++k) {
            two = two || counts[k] == 2;
            if (counts[k] != 1 || q[k] == planes[k][0] || !(std::fabs(q[k] - planes[k][0]) <= m_tolerance))
                continue;
            q[k] = planes[k][0];
            moved = true;
        }
        if (moved)
            m_vertices[static_cast<size_t>(v)].position = PointD(q[0], q[1], q[2]);
        if (two)
            split.push_back(v);
    }
    // After the moves, so that the faces beside a split lie in their planes; a split may wait
    // for a neighbour's: a few passes while any goes through.
    for (int pass = 0; pass < 3 && !split.empty(); ++pass) {
        const size_t before = split.size();
        split.erase(std::remove_if(split.begin(), split.end(),
                                   [&](int v) { return SplitCornerBetweenPlanes(v, cache, added); }),
                    split.end());
        if (split.size() == before)
            break;
    }
}

// The axis planes that the operand face a kept face was cut from lies exactly in, from the
// operands' own positions (a corner moved onto a near face of the other operand left its
// faces' plane); none for a face made here from no operand face.
MeshBoolean::AxisSnap MeshBoolean::ParentPlanesOf(int face, std::unordered_map<int, AxisSnap>& cache) const
{
    const int firstNew = m_operandB.firstFace + m_operandB.faceCount;
    int root = face;
    if (face >= firstNew) {
        const auto parent = m_parents.find(face);
        if (parent == m_parents.end() || parent->second >= firstNew)
            return AxisSnap();
        root = parent->second;
    }
    const auto found = cache.find(root);
    if (found != cache.end())
        return found->second;
    AxisSnap planes;
    const uint32_t* c = m_faces[static_cast<size_t>(root)].face.vertices;
    if (static_cast<int>(std::max({c[0], c[1], c[2]})) < m_crossingVertexStart) {
        const auto original = [this](uint32_t v) {
            const bool inA = static_cast<int>(v) < m_operandB.firstVertex;
            const BooleanOperandMesh& mesh = inA ? m_a : m_b;
            const uint32_t i = inA ? v : v - static_cast<uint32_t>(m_operandB.firstVertex);
            return PointD(mesh.vertices[i].position).Transform(mesh.transform);
        };
        const PointD a = original(c[0]);
        const PointD b = original(c[1]);
        const PointD d = original(c[2]);
        const double pa[3] = {a.x, a.y, a.z};
        const double pb[3] = {b.x, b.y, b.z};
        const double pd[3] = {d.x, d.y, d.z};
        for (int k = 0; k < 3; ++k) {
            if (pa[k] == pb[k] && pa[k] == pd[k]) {
                planes.mask |= static_cast<uint8_t>(1u << k);
                planes.value[k] = pa[k];
            }
        }
    }
    cache.emplace(root, planes);
    return planes;
}

// The kept faces on v, each once, with those a split added.
void MeshBoolean::KeptFacesOn(int v, const std::unordered_map<int, std::vector<int>>& added, std::vector<int>& faces) const
{
    faces.clear();
    const VertexConnections& c = m_connections[static_cast<size_t>(v)];
    for (uint32_t i = 0; i + 2 < c.count; i += 3)
        faces.push_back(c.entries[i + 1]);
    const auto extra = added.find(v);
    if (extra != added.end())
        faces.insert(faces.end(), extra->second.begin(), extra->second.end());
    faces.erase(std::remove_if(faces.begin(), faces.end(),
                               [&](int f) {
                                   const BooleanFace& face = m_faces[static_cast<size_t>(f)];
                                   const uint32_t* on = face.face.vertices;
                                   return face.removed != 0 || face.faceClass != 10 ||
                                          (static_cast<int>(on[0]) != v && static_cast<int>(on[1]) != v &&
                                           static_cast<int>(on[2]) != v);
                               }),
                faces.end());
    std::sort(faces.begin(), faces.end());
    faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
}

// For each axis, the planes across it of the operand faces that the faces nearly in such a
// plane were cut from: how many (0 to 2, -1 for more or for such a face from none), and which.
void MeshBoolean::ParentPlanesAt(const std::vector<int>& faces, std::unordered_map<int, AxisSnap>& cache,
                                 double planes[3][2], int counts[3]) const
{
    for (int f : faces) {
        const uint32_t* on = m_faces[static_cast<size_t>(f)].face.vertices;
        const PointD a = Position(static_cast<int>(on[0]));
        const PointD normal = (Position(static_cast<int>(on[1])) - a).Cross(Position(static_cast<int>(on[2])) - a);
        const double nk[3] = {std::fabs(normal.x), std::fabs(normal.y), std::fabs(normal.z)};
        const double limit = (1.0 - 1e-6) * normal.Length();
        const int axis = nk[0] > limit ? 0 : nk[1] > limit ? 1 : nk[2] > limit ? 2 : -1;
        if (axis < 0 || counts[axis] < 0)
            continue;
        const AxisSnap parent = ParentPlanesOf(f, cache);
        int& count = counts[axis];
        const double value = parent.value[axis];
        if ((parent.mask & (1u << axis)) == 0 || (count == 2 && planes[axis][0] != value && planes[axis][1] != value)) {
            count = -1;
            continue;
        }
        if ((count > 0 && planes[axis][0] == value) || (count > 1 && planes[axis][1] == value))
            continue;
        planes[axis][count++] = value;
    }
}

// Corner v, whose kept faces nearly in a plane across one axis were cut from operand faces
// in two such planes within the tolerance of each other, goes into one of them and a new
// corner into the other, each with the faces of its plane: between the two sets of faces lie
// faces in a plane along that axis (beside the corner where the parts of two joined faces
// meet), and on each side a sliver on the two corners and one of theirs joins them. Only
// where the faces go round the corner in that order and each side's faces lie in one axis
// plane with v; false otherwise.
bool MeshBoolean::SplitCornerBetweenPlanes(int v, std::unordered_map<int, AxisSnap>& cache,
                                           std::unordered_map<int, std::vector<int>>& added)
{
    std::vector<int> faces;
    KeptFacesOn(v, added, faces);
    if (faces.size() < 4)
        return false;
    // The faces round v: each one's corner after v is the next one's corner before it.
    struct Spoke
    {
        int face;
        int out; // the corner after v
        int in;  // the corner before v
        int side = 0; // 1, 2: in the first or second plane; 0 between them
    };
    std::vector<Spoke> fan;
    for (int f : faces) {
        const uint32_t* corners = m_faces[static_cast<size_t>(f)].face.vertices;
        int at = -1;
        for (int k = 0; k < 3; ++k) {
            if (static_cast<int>(corners[k]) == v)
                at = k;
        }
        if (at < 0)
            return false;
        fan.push_back({f, static_cast<int>(corners[(at + 1) % 3]), static_cast<int>(corners[(at + 2) % 3])});
    }
    std::vector<Spoke> ring;
    ring.reserve(fan.size());
    std::vector<uint8_t> taken(fan.size(), 0);
    ring.push_back(fan[0]);
    taken[0] = 1;
    while (ring.size() < fan.size()) {
        size_t next = fan.size();
        for (size_t i = 0; i < fan.size(); ++i) {
            if (taken[i] == 0 && fan[i].in == ring.back().out) {
                if (next != fan.size())
                    return false;
                next = i;
            }
        }
        if (next == fan.size())
            return false;
        taken[next] = 1;
        ring.push_back(fan[next]);
    }
    if (ring.back().out != ring.front().in)
        return false;
    const PointD p = Position(v);
    const double pv[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) {
        const uint8_t bit = static_cast<uint8_t>(1u << k);
        double plane[2] = {0.0, 0.0};
        int planes = 0;
        bool conflict = false;
        for (Spoke& s : ring) {
            s.side = 0;
            const PointD normal = (Position(s.out) - p).Cross(Position(s.in) - p);
            const double nk[3] = {std::fabs(normal.x), std::fabs(normal.y), std::fabs(normal.z)};
            if (!(nk[k] > (1.0 - 1e-6) * normal.Length()))
                continue;
            const AxisSnap parent = ParentPlanesOf(s.face, cache);
            if ((parent.mask & bit) == 0) {
                conflict = true;
                break;
            }
            for (int i = 0; i < planes && s.side == 0; ++i) {
                if (plane[i] == parent.value[k])
                    s.side = i + 1;
            }
            if (s.side == 0 && planes < 2) {
                plane[planes++] = parent.value[k];
                s.side = planes;
            }
            conflict = conflict || s.side == 0;
        }
        if (conflict || planes != 2 || !(std::fabs(pv[k] - plane[0]) <= m_tolerance) ||
            !(std::fabs(pv[k] - plane[1]) <= m_tolerance))
            continue;
        // Round from the first face of the first plane: its faces, those between, the
        // second plane's, those between.
        size_t start = ring.size();
        for (size_t i = 0; i < ring.size(); ++i) {
            if (ring[i].side == 1 && ring[(i + ring.size() - 1) % ring.size()].side != 1) {
                start = i;
                break;
            }
        }
        if (start == ring.size())
            return false;
        std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(start), ring.end());
        size_t runStart[4] = {0, 0, 0, 0};
        size_t runEnd[4] = {0, 0, 0, 0};
        const int runSide[4] = {1, 0, 2, 0};
        size_t at = 0;
        for (int r = 0; r < 4; ++r) {
            runStart[r] = at;
            while (at < ring.size() && ring[at].side == runSide[r])
                ++at;
            runEnd[r] = at;
            if (runEnd[r] == runStart[r])
                return false;
        }
        if (at != ring.size())
            return false;
        double low[3] = {pv[0], pv[1], pv[2]};
        double high[3] = {pv[0], pv[1], pv[2]};
        low[k] = plane[0];
        high[k] = plane[1];
        const PointD first(low[0], low[1], low[2]);
        const PointD second(high[0], high[1], high[2]);
        // Each side between: in one axis plane with v, and the spoke whose sliver faces the
        // way of those faces, the widest.
        int spoke[2] = {-1, -1};
        for (int side = 0; side < 2; ++side) {
            const size_t from = runStart[1 + 2 * side];
            const size_t to = runEnd[1 + 2 * side];
            bool flat = false;
            for (int j = 0; j < 3 && !flat; ++j) {
                if (j == k)
                    continue;
                flat = true;
                for (size_t i = from; i < to && flat; ++i) {
                    const PointD a = Position(ring[i].out);
                    const PointD b = Position(ring[i].in);
                    const double pa[3] = {a.x, a.y, a.z};
                    const double pb[3] = {b.x, b.y, b.z};
                    flat = pa[j] == pv[j] && pb[j] == pv[j];
                }
            }
            if (!flat)
                return false;
            PointD facing;
            for (size_t i = from; i < to; ++i)
                facing += (Position(ring[i].out) - p).Cross(Position(ring[i].in) - p);
            // From the first plane's corner to the second's on the first side, back on the other.
            const PointD along = side == 0 ? second - first : first - second;
            const PointD base = side == 0 ? first : second;
            double widest = 0.0;
            for (size_t i = from; i <= to; ++i) {
                const int corner = i < to ? ring[i].in : ring[to - 1].out;
                const double width = along.Cross(Position(corner) - base).Dot(facing);
                if (width > widest) {
                    widest = width;
                    spoke[side] = static_cast<int>(i);
                }
            }
            if (spoke[side] < 0)
                return false;
        }
        // v goes into the first plane, its twin into the second with the faces from the
        // first side's spoke to the other side's.
        const int twin = static_cast<int>(m_vertices.size());
        BooleanVertex twinVertex;
        twinVertex.position = second;
        m_vertices.push_back(twinVertex);
        m_vertices[static_cast<size_t>(v)].position = first;
        for (size_t i = static_cast<size_t>(spoke[0]); i < static_cast<size_t>(spoke[1]); ++i) {
            uint32_t* corners = m_faces[static_cast<size_t>(ring[i].face)].face.vertices;
            for (int m = 0; m < 3; ++m) {
                if (static_cast<int>(corners[m]) == v)
                    corners[m] = static_cast<uint32_t>(twin);
            }
        }
        for (int side = 0; side < 2; ++side) {
            const size_t i = static_cast<size_t>(spoke[side]);
            const size_t to = runEnd[1 + 2 * side];
            const int tip = i < to ? ring[i].in : ring[to - 1].out;
            BooleanFace sliver = m_faces[static_cast<size_t>(ring[std::min(i, to - 1)].face)];
            sliver.face.vertices[0] = static_cast<uint32_t>(side == 0 ? v : twin);
            sliver.face.vertices[1] = static_cast<uint32_t>(side == 0 ? twin : v);
            sliver.face.vertices[2] = static_cast<uint32_t>(tip);
            // Cut from the operand face of the faces beside it.
            const int beside = ring[std::min(i, to - 1)].face;
            m_faces.push_back(sliver);
            const int index = static_cast<int>(m_faces.size() - 1);
            const auto root = m_parents.find(beside);
            m_parents[index] = root != m_parents.end() ? root->second : beside;
            added[tip].push_back(index);
            added[v].push_back(index);
            added[twin].push_back(index);
        }
        return true;
    }
    return false;
}

void MeshBoolean::BuildResult()
{
    m_resultVertices.clear();
    m_resultFaces.clear();
    SnapResultVerticesToAxisPlanes();
    // The faces and vertices are counted and written in parts side by side, each part at
    // the offset of the kept ones before it, so in the order of one pass.
    const size_t parts = PartCount(m_faces.size());
    const auto partBegin = [this, parts](size_t p) { return m_faces.size() * p / parts; };
    const auto vertexBegin = [this, parts](size_t p) { return m_vertices.size() * p / parts; };
    // offsets[p + 1]: what part p keeps, then where part p's first goes.
    const auto sumUp = [parts](std::vector<size_t>& offsets) {
        for (size_t p = 0; p < parts; ++p)
            offsets[p + 1] += offsets[p];
    };
    RunParts(parts, [this, &vertexBegin](size_t p) {
        for (size_t v = vertexBegin(p); v < vertexBegin(p + 1); ++v) {
            m_vertices[v].used = 0;
            m_vertices[v].newIndex = 0;
        }
    });
    std::vector<size_t> partOffsets(parts + 1, 0);
    RunParts(parts, [this, &partBegin, &partOffsets](size_t p) {
        size_t kept = 0;
        for (size_t i = partBegin(p); i < partBegin(p + 1); ++i) {
            const BooleanFace& f = m_faces[i];
            if (f.removed || f.faceClass != 10)
                continue;
            ++kept;
            // Parts mark shared corners at once.
            for (uint32_t v : f.face.vertices)
                __atomic_store_n(&m_vertices[v].used, 1, __ATOMIC_RELAXED);
        }
        partOffsets[p + 1] = kept;
    });
    sumUp(partOffsets);
    std::vector<size_t> vertexOffsets(parts + 1, 0);
    RunParts(parts, [this, &vertexBegin, &vertexOffsets](size_t p) {
        size_t used = 0;
        for (size_t v = vertexBegin(p); v < vertexBegin(p + 1); ++v)
            used += m_vertices[v].used != 0 ? 1 : 0;
        vertexOffsets[p + 1] = used;
    });
    sumUp(vertexOffsets);
    const size_t kept = partOffsets[parts];
    Utils::ReserveLarge(m_resultVertices, vertexOffsets[parts]);
    Utils::ReserveLarge(m_resultFaces, kept);
    // The fresh storage of the result is faulted in by several threads at once.
    PopulateSideBySide({{m_resultVertices.data(), m_resultVertices.capacity() * sizeof(MeshVertex)},
                        {m_resultFaces.data(), m_resultFaces.capacity() * sizeof(MeshFace)}});
    SideBySide({[this, &vertexOffsets, parts] { m_resultVertices.resize(vertexOffsets[parts]); },
                [this, kept] { m_resultFaces.resize(kept); }});
    // Each part's bounds of the result's positions too (for ResultBoundsFit).
    std::vector<AxisBounds> boundsOfPart(parts);
    RunParts(parts, [this, &vertexBegin, &vertexOffsets, &boundsOfPart](size_t p) {
        size_t next = vertexOffsets[p];
        AxisBounds& bounds = boundsOfPart[p];
        for (size_t v = vertexBegin(p); v < vertexBegin(p + 1); ++v) {
            BooleanVertex& vertex = m_vertices[v];
            if (!vertex.used)
                continue;
            vertex.newIndex = static_cast<int32_t>(next);
            const Math::Point position(vertex.position);
            m_resultVertices[next].position = position;
            const double c[3] = {position.x, position.y, position.z};
            const bool first = next == vertexOffsets[p];
            for (int k = 0; k < 3; ++k) {
                bounds.lo[k] = first ? c[k] : std::min(bounds.lo[k], c[k]);
                bounds.hi[k] = first ? c[k] : std::max(bounds.hi[k], c[k]);
            }
            ++next;
        }
    });
    AxisBounds resultBounds;
    bool noVertex = true;
    for (size_t p = 0; p < parts; ++p) {
        if (vertexOffsets[p + 1] == vertexOffsets[p])
            continue;
        if (noVertex)
            resultBounds = boundsOfPart[p];
        else
            resultBounds.Include(boundsOfPart[p]);
        noVertex = false;
    }
    RunParts(parts, [this, &partBegin, &partOffsets](size_t p) {
        MeshFace* out = m_resultFaces.data() + partOffsets[p];
        for (size_t i = partBegin(p); i < partBegin(p + 1); ++i) {
            const BooleanFace& f = m_faces[i];
            if (f.removed || f.faceClass != 10)
                continue;
            *out = f.face;
            for (uint32_t& v : out->vertices)
                v = static_cast<uint32_t>(m_vertices[v].newIndex);
            const PointD a = m_vertices[f.face.vertices[0]].position;
            const PointD b = m_vertices[f.face.vertices[1]].position;
            const PointD c = m_vertices[f.face.vertices[2]].position;
            PointD n = (b - a).Cross(c - a);
            n.Normalize();
            out->normal = Math::Point(n);
            ++out;
        }
    });
    // Closed also where the result touches itself along an edge (operands that meet
    // only there): four faces on it, two walking it each way.
    std::vector<EdgeCounter> unpaired;
    std::vector<EdgeCounter> crowded;
    const bool checked = !m_resultFaces.empty() &&
                         FindUnpairedEdges(m_resultFaces.data(), static_cast<uint32_t>(m_resultFaces.size()), unpaired,
                                           &crowded, PartCount(m_resultFaces.size()));
    // Summed in runs of a fixed length, added in order: the same on any number of threads.
    constexpr size_t kRun = size_t(1) << 16;
    const size_t runs = (m_resultFaces.size() + kRun - 1) / kRun;
    std::vector<double> volumes(runs, 0.0);
    const size_t runParts = std::max<size_t>(1, std::min(runs, PartCount(m_resultFaces.size())));
    RunParts(runParts, [this, &volumes, runs, runParts](size_t p) {
        for (size_t r = runs * p / runParts; r < runs * (p + 1) / runParts; ++r) {
            double volume = 0.0;
            for (size_t i = r * kRun; i < std::min(m_resultFaces.size(), (r + 1) * kRun); ++i) {
                const MeshFace& f = m_resultFaces[i];
                const PointD a(m_resultVertices[f.vertices[0]].position);
                const PointD b(m_resultVertices[f.vertices[1]].position);
                const PointD c(m_resultVertices[f.vertices[2]].position);
                volume -= a.Dot(b.Cross(c));
            }
            volumes[r] = volume;
        }
    });
    m_resultVolume = 0.0;
    for (double volume : volumes)
        m_resultVolume += volume;
    m_resultVolume /= 6.0;
    if (OperandsClosed() && !ResultVolumeFits()) {
        Log("Boolean object volume error");
        m_succeeded = false;
    }
    if (OperandsClosed() && !ResultBoundsFit(resultBounds, noVertex)) {
        Log("Boolean object extent error");
        m_succeeded = false;
    }
    if (m_resultFaces.empty()) {
        m_resultVertices.clear();
        return;
    }
    m_resultClosed = checked && unpaired.empty();
    if (!m_resultClosed)
        Log("Boolean object mesh error");
    Log("Triangles in object: %d", static_cast<int>(m_resultFaces.size()));
    // Closed operands must give a closed result with every area triangulated.
    if (OperandsClosed() && (!m_resultClosed || m_lostAreas > 0))
        m_succeeded = false;
    // And every edge on two faces, but where the operands meet along an edge only.
    const int touching = m_resultClosed ? CountTouchingEdges(crowded) : 0;
    m_touchingEdges = std::max(touching, 0);
    if (OperandsClosed() && touching < 0) {
        Log("Boolean object edge of more than two faces");
        m_succeeded = false;
    }
}

int MeshBoolean::CountTouchingEdges(const std::vector<EdgeCounter>& crowded) const
{
    if (crowded.empty())
        return 0;
    for (const EdgeCounter& e : crowded) {
        if (e.counter != 4)
            return -1;
    }
    // The faces on each crowded edge, in one pass over the result.
    std::unordered_map<uint64_t, std::vector<uint32_t>> around;
    const auto key = [](uint32_t p, uint32_t q) { return (uint64_t(std::min(p, q)) << 32) | std::max(p, q); };
    for (const EdgeCounter& e : crowded)
        around[key(e.first, e.second)];
    for (size_t f = 0; f < m_resultFaces.size(); ++f) {
        const uint32_t* c = m_resultFaces[f].vertices;
        for (int k = 0; k < 3; ++k) {
            const auto found = around.find(key(c[k], c[(k + 1) % 3]));
            if (found != around.end())
                found->second.push_back(static_cast<uint32_t>(f));
        }
    }
    const auto position = [this](uint32_t v) { return PointD(m_resultVertices[v].position); };
    // Two solid wedges that meet along the edge only: around it the faces alternate in the
    // way they walk it, and each face's far corner keeps off the planes of its neighbours
    // by more than the tolerance (faces closer than that would have been joined).
    const double apart = kMadeAgainFactor * m_tolerance;
    for (const EdgeCounter& e : crowded) {
        const std::vector<uint32_t>& faces = around[key(e.first, e.second)];
        if (faces.size() != 4)
            return -1;
        const PointD p = position(e.first);
        PointD axis = position(e.second) - p;
        axis.Normalize();
        PointD x(1.0, 0.0, 0.0);
        if (std::fabs(axis.x) > 0.5)
            x = PointD(0.0, 1.0, 0.0);
        x = x - axis * x.Dot(axis);
        x.Normalize();
        const PointD y = axis.Cross(x);
        struct Side
        {
            double angle;
            double height;
            bool forwards;
        };
        Side sides[4];
        for (int i = 0; i < 4; ++i) {
            const uint32_t* c = m_resultFaces[faces[static_cast<size_t>(i)]].vertices;
            int k = 0;
            while (c[k] == e.first || c[k] == e.second)
                ++k;
            PointD w = position(c[k]) - p;
            w = w - axis * w.Dot(axis);
            const bool forwards = c[(k + 1) % 3] == e.first;
            sides[i] = {std::atan2(w.Dot(y), w.Dot(x)), w.Length(), forwards};
        }
        std::sort(sides, sides + 4, [](const Side& a, const Side& b) { return a.angle < b.angle; });
        for (int i = 0; i < 4; ++i) {
            const Side& a = sides[i];
            const Side& b = sides[(i + 1) % 4];
            if (a.forwards == b.forwards)
                return -1;
            double between = b.angle - a.angle;
            if (between < 0.0)
                between += 2.0 * M_PI;
            const double reach = std::min(a.height, b.height) * std::sin(std::min(between, M_PI / 2));
            if (!(reach > apart))
                return -1;
        }
    }
    return static_cast<int>(crowded.size());
}

bool MeshBoolean::ResultBoundsFit(const AxisBounds& result, bool empty) const
{
    if (m_operation != 0 && m_operation != 1)
        return true; // open by design
    if (m_operandA.vertexCount == 0 || m_operandB.vertexCount == 0)
        return true;
    // The reaches are the operands' bounds widened by four tolerances.
    const AxisBounds& a = m_operandReach[0];
    const AxisBounds& b = m_operandReach[1];
    const double margin = 8.0 * m_tolerance;
    if (m_operation == 0) {
        if (empty)
            return false;
        for (int k = 0; k < 3; ++k) {
            if (result.lo[k] > std::min(a.lo[k], b.lo[k]) + margin || result.hi[k] < std::max(a.hi[k], b.hi[k]) - margin)
                return false;
        }
        return true;
    }
    for (int k = 0; k < 3 && !empty; ++k) {
        if (result.lo[k] < a.lo[k] || result.hi[k] > a.hi[k])
            return false;
    }
    const auto outsideB = [&b](const PointD& p) {
        return p.x < b.lo[0] || p.x > b.hi[0] || p.y < b.lo[1] || p.y > b.hi[1] || p.z < b.lo[2] || p.z > b.hi[2];
    };
    const double reach = 4.0 * m_tolerance;
    for (int i = 0; i < m_operandA.vertexCount; ++i) {
        const PointD p = m_vertices[static_cast<size_t>(m_operandA.firstVertex + i)].position;
        if (!outsideB(p))
            continue;
        if (empty || p.x < result.lo[0] - reach || p.x > result.hi[0] + reach || p.y < result.lo[1] - reach ||
            p.y > result.hi[1] + reach || p.z < result.lo[2] - reach || p.z > result.hi[2] + reach)
            return false;
    }
    return true;
}

bool MeshBoolean::ResultVolumeFits() const
{
    const double va = m_operandVolumes[0];
    const double vb = m_operandVolumes[1];
    if (!(va > 0.0) || !(vb > 0.0) || !std::isfinite(va + vb))
        return true; // no solids to measure against
    // Points move by up to the tolerance where the operands meet.
    const double slack = 4.0 * m_tolerance * (m_operandAreas[0] + m_operandAreas[1]) + 1e-9 * (va + vb);
    const double v = m_resultVolume;
    switch (m_operation) {
    case 0:
        return v >= std::max(va, vb) - slack && v <= va + vb + slack;
    case 1:
        return v >= std::max(0.0, va - vb) - slack && v <= va + slack;
    default:
        return true; // open by design
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
