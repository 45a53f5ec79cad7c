#pragma once

// Checks of the plane-cut tests: closedness through the mesh edge check plus
// the winding of every edge, and the signed volume of a mesh.

#include "meshkernels/edgecheck.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace PlaneCutTest {

using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;

// Closed and consistently wound: the edge check finds no edge that is not
// shared by exactly two faces, and every directed edge (a, b) occurs once,
// together with (b, a) once.
inline ::testing::AssertionResult IsClosed(const MeshFace* faces, uint32_t faceCount)
{
    std::vector<Vreo::Geometry::MeshKernels::EdgeCounter> bad;
    if (!Vreo::Geometry::MeshKernels::FindBadEdges(faces, faceCount, bad))
        return ::testing::AssertionFailure() << "edge check without memory";
    if (!bad.empty())
        return ::testing::AssertionFailure() << bad.size() / 2 << " bad edges, the first " << bad[0].first << "-"
                                             << bad[0].second << " used " << bad[0].counter << " times";
    std::vector<std::pair<uint32_t, uint32_t>> directed;
    directed.reserve(3 * static_cast<size_t>(faceCount));
    for (uint32_t f = 0; f < faceCount; ++f) {
        for (int k = 0; k < 3; ++k)
            directed.emplace_back(faces[f].vertices[k], faces[f].vertices[(k + 1) % 3]);
    }
    std::sort(directed.begin(), directed.end());
    for (size_t i = 0; i < directed.size(); ++i) {
        if (i + 1 < directed.size() && directed[i] == directed[i + 1])
            return ::testing::AssertionFailure()
                   << "edge " << directed[i].first << "->" << directed[i].second << " runs the same way twice";
        const std::pair<uint32_t, uint32_t> back(directed[i].second, directed[i].first);
        if (!std::binary_search(directed.begin(), directed.end(), back))
            return ::testing::AssertionFailure()
                   << "edge " << directed[i].first << "->" << directed[i].second << " has no opposite";
    }
    return ::testing::AssertionSuccess();
}

// Sum of a . (b x c) / 6 in double precision: positive for a closed mesh
// wound counter-clockwise seen from outside.
inline double SignedVolume(const MeshVertex* vertices, const MeshFace* faces, uint32_t faceCount)
{
    double sum = 0.0;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const auto& a = vertices[faces[f].vertices[0]].position;
        const auto& b = vertices[faces[f].vertices[1]].position;
        const auto& c = vertices[faces[f].vertices[2]].position;
        sum += double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) -
               double(a.y) * (double(b.x) * c.z - double(b.z) * c.x) +
               double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
    }
    return sum / 6.0;
}

} // namespace PlaneCutTest
