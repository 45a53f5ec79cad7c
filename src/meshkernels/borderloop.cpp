#include "meshkernels/borderloop.h"

#include "scene/meshface.h"
#include "utils/log.h"
#include "utils/lowestrootsets.h"

#include <algorithm>
#include <new>
#include <unordered_map>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// One face edge at its lower vertex: the higher vertex and whether the face
// runs lower -> higher.
struct EdgeAtLower
{
    uint32_t other;
    uint32_t forward;
};

} // namespace

void FindBorderEdges(uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount, std::vector<BorderEdge>& edges)
{
    // Counting sort of the face edges by their lower vertex, in face order:
    // the undirected edge-face lists in two flat arrays.
    // Both sweeps visit the edges a -> b of the usable faces in face order.
    const auto forEachEdge = [faces, faceCount, vertexCount](const auto& visit) {
        for (uint32_t f = 0; f < faceCount; ++f) {
            if (!faces[f].CornersBelow(vertexCount))
                continue;
            for (int k = 0; k < 3; ++k)
                visit(faces[f].vertices[k], faces[f].vertices[(k + 1) % 3]);
        }
    };
    std::vector<size_t> offsets(static_cast<size_t>(vertexCount) + 1, 0);
    forEachEdge([&offsets](uint32_t a, uint32_t b) { ++offsets[std::min(a, b) + 1]; });
    for (uint32_t v = 0; v < vertexCount; ++v)
        offsets[v + 1] += offsets[v];
    std::vector<EdgeAtLower> lists(offsets[vertexCount]);
    {
        std::vector<size_t> fill(offsets.begin(), offsets.end() - 1);
        forEachEdge([&fill, &lists](uint32_t a, uint32_t b) {
            const uint32_t lower = std::min(a, b);
            lists[fill[lower]++] = {std::max(a, b), a == lower ? 1u : 0u};
        });
    }

    std::vector<uint32_t> sorted;
    for (uint32_t h = 0; h < vertexCount; ++h) {
        const EdgeAtLower* begin = lists.data() + offsets[h];
        const EdgeAtLower* end = lists.data() + offsets[h + 1];
        const size_t k = static_cast<size_t>(end - begin);
        // Long lists (a fan around one vertex) are counted through a sorted copy.
        const bool useSorted = k > 32;
        if (useSorted) {
            sorted.clear();
            for (const EdgeAtLower* e = begin; e != end; ++e)
                sorted.push_back(e->other);
            std::sort(sorted.begin(), sorted.end());
        }
        for (const EdgeAtLower* e = begin; e != end; ++e) {
            size_t occurrences = 0;
            if (useSorted) {
                const auto range = std::equal_range(sorted.begin(), sorted.end(), e->other);
                occurrences = static_cast<size_t>(range.second - range.first);
            } else {
                for (const EdgeAtLower* g = begin; g != end && occurrences < 2; ++g)
                    occurrences += g->other == e->other ? 1 : 0;
            }
            if (occurrences != 1)
                continue;
            BorderEdge edge;
            edge.from = static_cast<int32_t>(e->forward ? e->other : h);
            edge.to = static_cast<int32_t>(e->forward ? h : e->other);
            edges.push_back(edge);
        }
    }
}

void KeepLongestLoop(std::vector<BorderEdge>& edges)
{
    const size_t m = edges.size();
    if (m == 0)
        return;

    // Compact ids of the end vertices.
    std::unordered_map<int32_t, uint32_t> ids;
    ids.reserve(2 * m);
    std::vector<uint32_t> fromId(m);
    std::vector<uint32_t> toId(m);
    const auto idOf = [&ids](int32_t v) {
        return ids.emplace(v, static_cast<uint32_t>(ids.size())).first->second;
    };
    for (size_t i = 0; i < m; ++i) {
        fromId[i] = idOf(edges[i].from);
        toId[i] = idOf(edges[i].to);
    }
    const size_t n = ids.size();

    // Loops: connected through shared end vertices, numbered by their first edge.
    Utils::LowestRootSets components(n);
    for (size_t i = 0; i < m; ++i)
        components.Join(fromId[i], toId[i]);
    std::vector<uint32_t> numberOfRoot(n, 0);
    std::vector<size_t> edgesOfNumber(1, 0);
    std::vector<uint32_t> number(m);
    for (size_t i = 0; i < m; ++i) {
        uint32_t& assigned = numberOfRoot[components.Find(fromId[i])];
        if (assigned == 0) {
            assigned = static_cast<uint32_t>(edgesOfNumber.size());
            edgesOfNumber.push_back(0);
        }
        number[i] = assigned;
        ++edgesOfNumber[assigned];
    }
    uint32_t best = 1;
    for (uint32_t k = 2; k < edgesOfNumber.size(); ++k) {
        if (edgesOfNumber[k] > edgesOfNumber[best])
            best = k;
    }

    // The kept loop's edges in stored order, with their ids.
    std::vector<BorderEdge> kept;
    std::vector<uint32_t> keptFrom;
    std::vector<uint32_t> keptTo;
    kept.reserve(edgesOfNumber[best]);
    keptFrom.reserve(edgesOfNumber[best]);
    keptTo.reserve(edgesOfNumber[best]);
    for (size_t i = 0; i < m; ++i) {
        if (number[i] != best)
            continue;
        kept.push_back(edges[i]);
        kept.back().mark = 0;
        keptFrom.push_back(fromId[i]);
        keptTo.push_back(toId[i]);
    }
    const size_t k = kept.size();

    // Edges by start vertex, each list in stored order.
    std::vector<size_t> outOffsets(n + 1, 0);
    for (size_t i = 0; i < k; ++i)
        ++outOffsets[keptFrom[i] + 1];
    for (size_t v = 0; v < n; ++v)
        outOffsets[v + 1] += outOffsets[v];
    std::vector<uint32_t> out(k);
    {
        std::vector<size_t> fill(outOffsets.begin(), outOffsets.end() - 1);
        for (size_t i = 0; i < k; ++i)
            out[fill[keptFrom[i]]++] = static_cast<uint32_t>(i);
    }

    // The passes: within a pass the scan goes on after the edge just taken;
    // a new pass starts from the front while the last one took something.
    std::vector<BorderEdge> chain;
    chain.reserve(k);
    kept[0].mark = 1;
    chain.push_back(kept[0]);
    uint32_t end = keptTo[0];
    int64_t position = -1;
    bool tookInPass = false;
    for (;;) {
        int64_t found = -1;
        for (size_t j = outOffsets[end]; j < outOffsets[end + 1]; ++j) {
            const uint32_t i = out[j];
            if (!kept[i].mark && static_cast<int64_t>(i) > position) {
                found = i;
                break;
            }
        }
        if (found >= 0) {
            BorderEdge& edge = kept[static_cast<size_t>(found)];
            edge.mark = 1;
            chain.push_back(edge);
            end = keptTo[static_cast<size_t>(found)];
            position = found;
            tookInPass = true;
            continue;
        }
        if (!tookInPass)
            break;
        position = -1;
        tookInPass = false;
    }
    edges.swap(chain);
}

bool FindLongestBorderLoop(uint32_t vertexCount, const MeshFace* faces, uint32_t faceCount,
                           std::vector<BorderEdge>& loop)
{
    loop.clear();
    try {
        FindBorderEdges(vertexCount, faces, faceCount, loop);
        if (loop.empty())
            return false;
        KeepLongestLoop(loop);
    } catch (const std::bad_alloc&) {
        loop.clear();
        Log("MeshKernels::FindLongestBorderLoop memory error");
        return false;
    }
    return true;
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
