/*
 * Cuts triangle meshes by a plane, either into two capped halves or into bare section segments.
 * SplitByPlane sorts the vertices by side, keys the whole faces, and sends each crossing face
 * through EdgePlanePoint, which supplies the two cut vertices its pieces need. The cut edges
 * collect in the filler, whose BuildShapes, MatchShapes and Fill must run in that order over the
 * finished vertex array. Positions stay in the plane's coordinates until the caps are done.
 * CollectPlaneSegments works face by face and shares no points between neighbours.
 */
#include "meshkernels/planecut.h"

#include "meshkernels/planecutfiller.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "utils/log.h"

#include <cstddef>
#include <limits>
#include <new>
#include <utility>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

constexpr double kSideTolerance = Math::Plane::kSideTolerance; // 2^-52

inline bool IsIdentity(const Math::Matrix& m)
{
    return m == Math::Matrix();
}

} // namespace

int32_t EdgePlanePoint(EdgePointCache& cache, const Math::Plane& plane, std::vector<MeshVertexEntry>& vertices,
                       uint32_t a, uint32_t b)
{
    // Two faces that share an edge walk it in opposite directions. Ordering the pair gives both
    // the same key: (7, 3) and (3, 7) both become 3 << 32 | 7, so the rim edges of the two faces
    // meet in one vertex index and can be chained.
    const uint32_t lower = a < b ? a : b;
    const uint32_t higher = a < b ? b : a;
    const uint64_t key = (static_cast<uint64_t>(lower) << 32) | higher;
    const auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    const Math::Point position = plane.IntersectLine(vertices[lower].vertex.position, vertices[higher].vertex.position);
    // Taken before the append, so it is the slot the new entry lands in.
    const int32_t index = static_cast<int32_t>(vertices.size());
    vertices.emplace_back(position);
    cache.emplace(key, index);
    return index;
}

bool SplitByPlane(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                  const Math::Matrix& toPlane, PlaneCutFiller& filler, std::vector<MeshVertexEntry>& vertexEntries,
                  std::vector<MeshFaceEntry>& faceEntries)
{
    constexpr uint64_t kIndexLimit = static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    const Math::Plane& plane = filler.GetPlane();
    // With no transform the mapping is skipped in both directions, so the original vertices keep
    // their exact positions.
    const bool identity = IsIdentity(toPlane);
    try {
        vertexEntries.resize(vertexCount);
        for (uint32_t i = 0; i < vertexCount; ++i) {
            MeshVertexEntry& entry = vertexEntries[i];
            entry.vertex = vertices[i];
            if (!identity)
                entry.vertex.position = vertices[i].position.Transform(toPlane);
            // A corner lying on the plane counts as positive. From here on newIndex holds the
            // side, 1 or 0, and the sum over a face's corners tells whether it crosses.
            entry.newIndex = plane.IsOnPositiveSide(entry.vertex.position, kSideTolerance) ? 1 : 0;
            entry.used = 0;
        }

        faceEntries.resize(faceCount);
        uint64_t crossing = 0;
        for (uint32_t i = 0; i < faceCount; ++i) {
            MeshFaceEntry& entry = faceEntries[i];
            entry.face = faces[i];
            entry.tag = 0;
            entry.key = 0;
            entry.removed = 0;
            if (!entry.face.CornersBelow(vertexCount)) {
                // The entry stays in the array, so entry i still belongs to input face i. Its
                // corners must not be used as indices afterwards.
                entry.removed = 1;
                continue;
            }
            const int sum = vertexEntries[entry.face.vertices[0]].newIndex +
                            vertexEntries[entry.face.vertices[1]].newIndex +
                            vertexEntries[entry.face.vertices[2]].newIndex;
            if (sum == 3)
                entry.key = PlaneCutFiller::kPositiveKey;
            else if (sum == 0)
                entry.key = PlaneCutFiller::kNegativeKey;
            else
                ++crossing;
        }
        // Each split face adds at most two cut vertices; the filler's indices are signed 32-bit.
        if (vertexCount + 2 * crossing > kIndexLimit || faceCount + 7 * crossing + 16 > kIndexLimit) {
            Log("MeshKernels::SplitByPlane too many vertices or faces for the cut (%u, %u)", vertexCount, faceCount);
            return false;
        }
        // Enough for the pieces and, as a rule, the caps, so the big arrays are not moved.
        vertexEntries.reserve(vertexCount + 2 * crossing);
        // Three of the seven are the pieces of a crossing face. The others are for the caps, where
        // a loop of n entries gives up to n - 2 triangles, each stored twice.
        faceEntries.reserve(faceCount + 7 * crossing + 16);

        EdgePointCache cache;
        cache.reserve(static_cast<size_t>(2 * crossing));
        for (uint32_t i = 0; i < faceCount; ++i) {
            if (faceEntries[i].key != 0 || faceEntries[i].removed)
                continue;
            // A copy, not a reference, because addPiece appends to the array this entry lives in.
            const MeshFace face = faceEntries[i].face;
            const int s0 = vertexEntries[face.vertices[0]].newIndex;
            const int s1 = vertexEntries[face.vertices[1]].newIndex;
            const int s2 = vertexEntries[face.vertices[2]].newIndex;
            // Finds the corner whose side differs from the other two. Sides 1, 0, 1 give lone = 1,
            // so cL is corner 1, cN corner 2 and cP corner 0, which keeps the face's cyclic order.
            const int lone = s1 == s2 ? 0 : (s2 == s0 ? 1 : 2);
            const uint32_t cL = face.vertices[lone];
            const uint32_t cN = face.vertices[(lone + 1) % 3];
            const uint32_t cP = face.vertices[(lone + 2) % 3];
            const bool lonePositive = vertexEntries[cL].newIndex == 1;
            faceEntries[i].removed = 1;

            // a lies on the edge cL-cN and b on cL-cP. Appended cut vertices carry newIndex 0, but
            // no side is read from them, since the loop visits input faces only.
            const int32_t a = EdgePlanePoint(cache, plane, vertexEntries, cL, cN);
            const int32_t b = EdgePlanePoint(cache, plane, vertexEntries, cL, cP);
            // The rim is handed over against the winding of the lone corner's
            // piece, so that outer rims wind clockwise about the plane normal
            // as the filler expects.
            const bool added = lonePositive ? filler.AddEdge(b, a) : filler.AddEdge(a, b);
            if (!added)
                return false;

            const int32_t loneKey = lonePositive ? PlaneCutFiller::kPositiveKey : PlaneCutFiller::kNegativeKey;
            const int32_t otherKey = lonePositive ? PlaneCutFiller::kNegativeKey : PlaneCutFiller::kPositiveKey;
            const auto addPiece = [&faceEntries, &face](uint32_t p, uint32_t q, uint32_t r, int32_t key) {
                MeshFaceEntry piece;
                piece.face = face;
                piece.face.vertices[0] = p;
                piece.face.vertices[1] = q;
                piece.face.vertices[2] = r;
                piece.key = key;
                faceEntries.push_back(piece);
            };
            const uint32_t ua = static_cast<uint32_t>(a);
            const uint32_t ub = static_cast<uint32_t>(b);
            // All three pieces keep the winding of cL, cN, cP. The quad on the far side is divided
            // along the diagonal from a to cP.
            addPiece(cL, ua, ub, loneKey);
            addPiece(ua, cN, cP, otherKey);
            addPiece(ua, cP, ub, otherKey);
        }

        const size_t capStart = faceEntries.size();
        // The steps depend on each other's loops and stop at the first failure. They read
        // positions in the plane's coordinates, so the mapping back has to wait until after them.
        if (!filler.BuildShapes(vertexEntries) || !filler.MatchShapes(vertexEntries) ||
            !filler.Fill(vertexEntries, faceEntries))
            return false;
        // The filler's key-10 triangle faces along the normal: out of the
        // negative half. Each half takes the copy that faces out of itself.
        for (size_t i = capStart; i < faceEntries.size(); ++i) {
            int32_t& key = faceEntries[i].key;
            key = key == PlaneCutFiller::kPositiveKey ? PlaneCutFiller::kNegativeKey : PlaneCutFiller::kPositiveKey;
        }

        if (!identity) {
            // The cut vertices were computed in the plane's coordinates too, so the whole array is
            // mapped back, not just the first vertexCount entries.
            Math::Matrix back = toPlane;
            if (back.Invert()) {
                for (MeshVertexEntry& entry : vertexEntries)
                    entry.vertex.position = entry.vertex.position.Transform(back);
            }
        }
    } catch (const std::bad_alloc&) {
        Log("MeshKernels::SplitByPlane memory error");
        // Both arrays may be partly filled at this point, so their contents mean nothing after a
        // false return.
        return false;
    }
    return true;
}

void CollectPlaneSegments(const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                          uint32_t faceCount, const Math::Matrix& matrix, const Math::Plane& plane,
                          std::vector<PlaneSegment>& segments)
{
    // Segments are appended to whatever the list already holds, and an allocation failure passes
    // to the caller as an exception.
    for (uint32_t f = 0; f < faceCount; ++f) {
        const MeshFace& face = faces[f];
        if (!face.CornersBelow(vertexCount))
            continue;
        Math::Point p[3];
        bool side[3];
        for (int k = 0; k < 3; ++k) {
            p[k] = vertices[face.vertices[k]].position.Transform(matrix);
            side[k] = plane.IsOnPositiveSide(p[k], kSideTolerance);
        }
        // Sides true, true, false reach the third test and give lone = 2, so the segment runs from
        // edge 2-0 to edge 2-1. Three equal sides match no test and the face is passed over.
        int lone;
        if (side[0] != side[1] && side[0] != side[2])
            lone = 0;
        else if (side[1] != side[0] && side[1] != side[2])
            lone = 1;
        else if (side[2] != side[0] && side[2] != side[1])
            lone = 2;
        else
            continue;
        const Math::Point& l = p[lone];
        // Each line starts at the lone corner, not at the lower index as in EdgePlanePoint, so
        // neighbouring faces may compute their common end in opposite directions and differ by
        // rounding.
        segments.push_back({plane.IntersectLine(l, p[(lone + 1) % 3]), plane.IntersectLine(l, p[(lone + 2) % 3])});
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
