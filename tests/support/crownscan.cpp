/*
 * Builds crown-only jaws from the sample arches and records, for each crown, its axis and ten
 * points picked round it. Each jaw is first filtered to the crown faces, then rebuilt in place
 * with new vertex and face numbers, and finally measured from the rebuilt mesh. The per-face tooth
 * numbers of the sample fit only the old face numbering, so the filtering has to come before the
 * rebuild. One union-find over vertex numbers serves both the filtering and the count of separate
 * pieces.
 */
#include "support/crownscan.h"

#include "app/samplestudy/samplestudy.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

namespace CrownScan {

namespace {

using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Math::Point;

// A root is its own parent, so the array must start as 0, 1, 2 and so on. The walk points each
// vertex it visits at its grandparent, which shortens later walks without changing any root.
uint32_t Root(std::vector<uint32_t>& parent, uint32_t v)
{
    while (parent[v] != v)
        v = parent[v] = parent[parent[v]];
    return v;
}

// The faces the crowns keep: a crown face whose corners no face of the gum
// or of another crown holds (the margin ring goes, the crowns part), of the
// crown's largest piece.
std::vector<uint32_t> CrownFaces(const GeometryObject& jaw, const Vreo::App::SampleJaw& sample)
{
    constexpr int32_t kUnseen = -2, kShared = -1;
    std::vector<int32_t> owner(jaw.vertexCount, kUnseen);
    // A vertex takes the first tooth number it meets, and a different one turns it into kShared
    // for good. Faces of teeth 3, 4 and 3 at one vertex give 3, then -1, then still -1.
    for (uint32_t f = 0; f < jaw.faceCount; ++f) {
        const int32_t tooth = sample.faceTooth[f];
        for (const uint32_t v : jaw.faces[f].vertices)
            owner[v] = owner[v] == kUnseen || owner[v] == tooth ? tooth : kShared;
    }
    std::vector<uint32_t> kept;
    for (uint32_t f = 0; f < jaw.faceCount; ++f) {
        const int32_t tooth = sample.faceTooth[f];
        const uint32_t* v = jaw.faces[f].vertices;
        // A single shared corner drops the whole face, so no two crowns keep a vertex in common
        // and each piece joined below belongs to one tooth.
        if (tooth >= 0 && owner[v[0]] == tooth && owner[v[1]] == tooth && owner[v[2]] == tooth)
            kept.push_back(f);
    }
    std::vector<uint32_t> parent(jaw.vertexCount);
    std::iota(parent.begin(), parent.end(), 0u);
    for (const uint32_t f : kept) {
        const uint32_t* v = jaw.faces[f].vertices;
        parent[Root(parent, v[1])] = Root(parent, v[0]);
        parent[Root(parent, v[2])] = Root(parent, v[0]);
    }
    std::map<uint32_t, size_t> pieceSize;
    for (const uint32_t f : kept)
        ++pieceSize[Root(parent, jaw.faces[f].vertices[0])];
    std::map<int32_t, std::pair<size_t, uint32_t>> largest; // tooth: size, root
    for (const uint32_t f : kept) {
        const uint32_t root = Root(parent, jaw.faces[f].vertices[0]);
        std::pair<size_t, uint32_t>& best = largest[sample.faceTooth[f]];
        // The strict comparison leaves the piece met first in face order as the winner between
        // pieces of equal size.
        if (pieceSize[root] > best.first)
            best = {pieceSize[root], root};
    }
    std::vector<uint32_t> crowns;
    for (const uint32_t f : kept) {
        if (Root(parent, jaw.faces[f].vertices[0]) == largest[sample.faceTooth[f]].second)
            crowns.push_back(f);
    }
    return crowns;
}

// The jaw cut down to its crowns, moved by shift; what each crown is.
Jaw MakeCrownsOnly(GeometryObject& jaw, const Vreo::App::SampleJaw& sample, const Point& shift)
{
    const std::vector<uint32_t> keptFaces = CrownFaces(jaw, sample);
    // Maps old vertex numbers to new ones, -1 meaning not yet copied. New numbers follow first
    // use: a first face with corners 7, 9, 4 becomes 0, 1, 2. The shift is applied in the same
    // branch, so a vertex shared by several faces moves only once.
    std::vector<int32_t> vertexTo(jaw.vertexCount, -1);
    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;
    std::vector<int32_t> faceTooth;
    for (const uint32_t f : keptFaces) {
        MeshFace face = jaw.faces[f];
        for (uint32_t& v : face.vertices) {
            if (vertexTo[v] < 0) {
                vertexTo[v] = static_cast<int32_t>(vertices.size());
                MeshVertex moved = jaw.vertices[v];
                moved.position = moved.position + shift;
                vertices.push_back(moved);
            }
            v = static_cast<uint32_t>(vertexTo[v]);
        }
        faces.push_back(face);
        faceTooth.push_back(sample.faceTooth[f]);
    }
    jaw.CreateVertices(static_cast<uint32_t>(vertices.size()));
    jaw.CreateFaces(static_cast<uint32_t>(faces.size()));
    std::copy(vertices.begin(), vertices.end(), jaw.vertices.get());
    std::copy(faces.begin(), faces.end(), jaw.faces.get());
    jaw.CalculateNormals();
    jaw.ResetBoundBox();

    // The margin: the vertices of edges one face holds.
    std::map<std::pair<uint32_t, uint32_t>, int> edgeUse;
    // The smaller vertex number goes first in the key, so edge 5-8 of one face and 8-5 of its
    // neighbour count as the same edge, used twice. A count of one marks the open rim.
    for (const MeshFace& face : faces) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = face.vertices[k], b = face.vertices[(k + 1) % 3];
            ++edgeUse[{std::min(a, b), std::max(a, b)}];
        }
    }
    std::map<int32_t, std::vector<uint32_t>> margin, crownVertices;
    std::map<uint32_t, uint32_t> faceOfVertex;
    std::map<int32_t, uint32_t> crownFaces;
    for (uint32_t j = 0; j < faces.size(); ++j) {
        ++crownFaces[faceTooth[j]];
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = faces[j].vertices[k], b = faces[j].vertices[(k + 1) % 3];
            // emplace keeps the first face that holds the vertex; any of them would do as the face
            // of a pick. The number refers to the rebuilt face array.
            faceOfVertex.emplace(a, j);
            crownVertices[faceTooth[j]].push_back(a);
            if (edgeUse[{std::min(a, b), std::max(a, b)}] == 1)
                margin[faceTooth[j]].push_back(a);
        }
    }

    Jaw out;
    out.typeCode = jaw.GetTypeCode();
    out.faceCount = jaw.faceCount;
    out.centre = (jaw.GetBoundBox().min + jaw.GetBoundBox().max) * 0.5f;
    for (const Vreo::App::SampleTooth& tooth : sample.teeth) {
        Crown crown;
        crown.toothIndex = tooth.toothIndex;
        crown.tip = tooth.tip + shift;
        crown.faceCount = crownFaces[tooth.toothIndex];
        const Point base = tooth.base + shift;
        crown.base = base;
        Point axis = crown.tip - base;
        axis.Normalize();
        // Across the crown along the arch (its width points), and the other way.
        const auto& refs = tooth.bracket.settings.referenceEntries;
        // Taking away the part along the axis makes u square to it, so u, v and the axis form a
        // frame in which an angle runs round the crown.
        Point u = refs[0].point - refs[1].point;
        u = u - axis * u.Dot(axis);
        u.Normalize();
        const Point v = axis.Cross(u);
        const auto sideways = [&](const Point& p) {
            Point d = p - base;
            d = d - axis * d.Dot(axis);
            d.Normalize();
            return d;
        };
        const std::vector<uint32_t>& rim = margin[tooth.toothIndex];
        const std::vector<uint32_t>& all = crownVertices[tooth.toothIndex];
        // Five picks lie on each side of the crown. The angle starts 0.45 radians past u and ends
        // 0.45 before the opposite direction, in steps of about 0.56, which leaves a gap of 0.9
        // around both contacts. For k = 2, f is 0.5 and the angle is pi/2, straight along v; k = 7
        // points the opposite way. A crown with no rim gets no picks.
        for (int k = 0; k < 10 && !rim.empty(); ++k) {
            const double pi = 3.14159265358979;
            const int side = k / 5;
            const double f = (k % 5) / 4.0;
            const double angle = side * pi + 0.45 + f * (pi - 0.9);
            const Point dir = u * static_cast<float>(std::cos(angle)) + v * static_cast<float>(std::sin(angle));
            // Both vectors have unit length and lie across the axis, so the largest dot product is
            // the rim vertex closest in angle to dir, however far it is from the axis.
            const uint32_t edge = *std::max_element(rim.begin(), rim.end(), [&](uint32_t a, uint32_t b) {
                return sideways(vertices[a].position).Dot(dir) < sideways(vertices[b].position).Dot(dir);
            });
            const Point target = vertices[edge].position + (crown.tip - vertices[edge].position) * 0.2f;
            // The target generally lies off the mesh, so the pick moves to the nearest vertex of
            // the same crown. Vertices repeat in the list, once per face corner, which does not
            // affect the minimum.
            const uint32_t at = *std::min_element(all.begin(), all.end(), [&](uint32_t a, uint32_t b) {
                return (vertices[a].position - target).Length() < (vertices[b].position - target).Length();
            });
            Vreo::Math::GeometryObjectPoint pick;
            pick.point = vertices[at].position;
            pick.objectType = out.typeCode;
            pick.faceIndex = static_cast<int32_t>(faceOfVertex[at]);
            crown.picks.push_back(pick);
        }
        out.crowns.push_back(crown);
    }
    return out;
}

} // namespace

Scan AddCrownScan(Vreo::Geometry::Geometry& model, uint32_t trianglesPerArch, const Point& shift)
{
    // Taken before the arches are added, so that objects already in the model are skipped: the
    // upper jaw is at this index and the lower one follows.
    const size_t first = model.objects.size();
    const Vreo::App::SampleArches arches = Vreo::App::AddSampleArches(model, trianglesPerArch, 1, true);
    Scan scan;
    scan.upper = MakeCrownsOnly(*model.objects[first], arches.upper, shift);
    scan.lower = MakeCrownsOnly(*model.objects[first + 1], arches.lower, shift);
    return scan;
}

// Counts the distinct roots reached from faces, so vertices without a face add nothing and an
// object without faces gives 0. Faces join by vertex number, not by position: corners at the same
// place with different numbers stay apart.
size_t Pieces(const GeometryObject& object)
{
    std::vector<uint32_t> parent(object.vertexCount);
    std::iota(parent.begin(), parent.end(), 0u);
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const uint32_t* c = object.faces[f].vertices;
        parent[Root(parent, c[1])] = Root(parent, c[0]);
        parent[Root(parent, c[2])] = Root(parent, c[0]);
    }
    std::vector<uint8_t> seen(object.vertexCount, 0);
    size_t pieces = 0;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const uint32_t root = Root(parent, object.faces[f].vertices[0]);
        pieces += seen[root] == 0 ? 1 : 0;
        seen[root] = 1;
    }
    return pieces;
}

// The scan is filled in before anything is written, so it is set even when the result is false.
// The upper jaw is written first, and its file stays if the lower one fails.
bool WriteCrownScan(const std::wstring& folder, uint32_t trianglesPerArch, Scan& scan, const Point& shift)
{
    Vreo::Geometry::Geometry model(nullptr);
    scan = AddCrownScan(model, trianglesPerArch, shift);
    const QDir dir(QString::fromStdWString(folder));
    for (size_t jaw = 0; jaw < 2; ++jaw) {
        const QString file = dir.filePath(QString::fromWCharArray(Vreo::App::kSampleScanFiles[jaw]));
        if (!model.objects[jaw]->SaveAsSTL(file.toStdWString()))
            return false;
    }
    return true;
}

} // namespace CrownScan
