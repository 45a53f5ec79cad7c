// The skirt of rows grown below a segmented crown's border and the
// smoothing of the faces around it.
#include "geometry/brackets/bracket.h"
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/toothcontour.h"
#include "math/planed.h"

#include <algorithm>

namespace Vreo {
namespace Contours {

namespace {

// The distance from the mean of a border group to its new row vertex.
constexpr float kRowDistance = 0.2f;

void AppendSideFace(ContourFaces& faces, ContourVertices& vertices, std::vector<int32_t>& sideFaces, int32_t a,
                    int32_t b, int32_t c)
{
    AppendContourFace(faces, vertices, static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c),
                      true);
    sideFaces.push_back(static_cast<int32_t>(faces.size() - 1));
}

} // namespace

// Adds rows of faces outward from the border, each new row serving as the border of the next.
// sideFaces also receives the existing faces touching the first border and may hold repeats. On
// false, rows finished earlier stay in the mesh.
bool ToothContour::GenerateAdditionalLayer(ContourFaces& faces, ContourVertices& vertices,
                                           std::vector<int32_t>& sideFaces, const Brackets::Bracket& bracket,
                                           uint32_t step, uint32_t rows)
{
    Math::PointD d = Math::PointD(bracket.settings.GetAxisDirection()) * -1.0;
    std::vector<BorderEdge> chain;
    if (!FindShapeBorder(faces, vertices, chain, false) || chain.empty())
        return false;
    // A closed border repeats its first record at the end: taken once.
    if (chain.size() > 1 && chain.back().from == chain.front().from && chain.back().to == chain.front().to)
        chain.pop_back();
    {
        // The block ends the table's use before new vertices outgrow the size it was made for.
        ConnectionTableScope scope(vertices.size());
        BuildVertexConnections(faces, scope.table, true);
        for (const BorderEdge& edge : chain) {
            for (const int32_t v : {edge.from, edge.to}) {
                const Geometry::VertexConnections& entry = scope.table[static_cast<size_t>(v)];
                for (uint32_t p = 0; p + 1 < entry.count; p += 2)
                    sideFaces.push_back(entry.entries[p + 1]);
            }
        }
    }
    // A step of 0 would keep the group loop below from advancing.
    step = std::max(step, 1u);
    std::vector<Math::PointD> sides;
    std::vector<Math::PlaneD> frames;
    for (uint32_t r = 0; r < rows; ++r) {
        // The first row thins the border to one vertex per step edges; later rows keep their
        // count. Ten edges with step 3 form groups of 3, 3, 3 and 1, so four vertices.
        const size_t s = r == 0 ? step : 1;
        if (!ComputeBorderFrames(faces, vertices, chain, sides, frames, false) || sides.size() < chain.size())
            return false;
        const size_t n = chain.size();
        // The pull along d grows by row: 1/3, 2/3, then 1.
        const auto w = static_cast<float>((r + 1) / 3.0);
        std::vector<int32_t> row;
        for (size_t g = 0; g < n; g += s) {
            const size_t k = std::min(s, n - g);
            // Averages the k + 1 vertices of the group; for a single edge that is its midpoint.
            Math::PointD c = vertices[static_cast<size_t>(chain[g].from)].position;
            for (size_t j = 0; j < k; ++j)
                c += vertices[static_cast<size_t>(chain[g + j].to)].position;
            c = c * (1.0 / static_cast<double>(static_cast<float>(k + 1)));
            sides[g] = sides[g] * -1.0;
            // d still carries the length w from the previous group, so it is normalized before
            // scaling.
            d.Normalize();
            d = d * double(w);
            Math::PointD e = d + sides[g];
            e.Normalize();
            e = e * double(kRowDistance);
            ContourClipRecord v;
            v.position = c + e;
            vertices.push_back(v);
            row.push_back(static_cast<int32_t>(vertices.size() - 1));
        }
        const size_t count = row.size();
        // Border edges connect to their group's vertex, and one more face per group bridges to the
        // next vertex. Ten edges and four groups give 14 faces.
        for (size_t t = 0; t < count; ++t) {
            for (size_t j = 0; j < s && t * s + j < n; ++j) {
                const BorderEdge& edge = chain[t * s + j];
                AppendSideFace(faces, vertices, sideFaces, edge.to, row[t], edge.from);
            }
            if (t + 1 < count)
                AppendSideFace(faces, vertices, sideFaces, row[t + 1], row[t], chain[t * s + s - 1].to);
            else
                AppendSideFace(faces, vertices, sideFaces, row[0], row[count - 1], chain[n - 1].to);
        }
        std::vector<BorderEdge> next;
        for (size_t t = 0; t < count; ++t)
            next.push_back(BorderEdge{row[t], row[(t + 1) % count], 0, 0});
        chain = std::move(next);
    }
    return true;
}

// Moves the corners of the side faces toward the mean of their neighbours. The limit applies per
// axis and per iteration, so the total shift can exceed it.
void ToothContour::SmoothFaceVertices(ContourFaces& faces, ContourVertices& vertices,
                                      const std::vector<int32_t>& sideFaces, float limit, uint32_t iterations,
                                      const std::vector<float>& shares)
{
    ConnectionTableScope scope(vertices.size());
    BuildVertexConnections(faces, scope.table, true);
    for (ContourClipRecord& v : vertices)
        v.state = 0;
    for (const int32_t index : sideFaces) {
        const ContourFace& f = faces[static_cast<size_t>(index)];
        for (int c = 0; c < 3; ++c) {
            const uint32_t v = f.Corner(c);
            // Vertices beyond the end of shares, such as ones added later, may move.
            vertices[v].state = v < shares.size() && shares[v] <= 0.0f ? 0 : 1;
        }
    }
    std::vector<Math::PointD> moved(vertices.size());
    for (uint32_t it = 0; it < iterations; ++it) {
        for (size_t v = 0; v < vertices.size(); ++v) {
            const Geometry::VertexConnections& entry = scope.table[v];
            // Without a neighbour pair the mean would divide by zero.
            if (vertices[v].state != 1 || entry.count < 2)
                continue;
            Math::PointD m;
            for (uint32_t p = 0; p + 1 < entry.count; p += 2)
                m += vertices[static_cast<size_t>(entry.entries[p])].position;
            m = m * static_cast<double>(1.0f / static_cast<float>(entry.count / 2));
            const Math::PointD& at = vertices[v].position;
            // A limit of 0.1 and a share of 0.5 allow 0.05 per axis: from x = 2, a mean of 2.3 is
            // cut to 2.05.
            const double reach = static_cast<double>(v < shares.size() ? limit * shares[v] : limit);
            const auto clamp = [reach](double value, double centre) {
                return std::max(centre - reach, std::min(centre + reach, value));
            };
            moved[v] = Math::PointD(clamp(m.x, at.x), clamp(m.y, at.y), clamp(m.z, at.z));
        }
        // Positions change after the means are all computed, so the result does not depend on
        // vertex order.
        for (size_t v = 0; v < vertices.size(); ++v) {
            if (vertices[v].state == 1 && scope.table[v].count >= 2)
                vertices[v].position = moved[v];
        }
    }
}

} // namespace Contours
} // namespace Vreo
