// The layer meshes checked by CGAL: closed, and wound inward (reversed, they
// are outward oriented).
#include "geometry/implants/implantlayer.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/helpers.h>

#include <gtest/gtest.h>

#include <vector>

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Mesh = CGAL::Surface_mesh<Kernel::Point_3>;
using Vreo::Implants::ImplantLayer;

namespace {

// The layer's faces, reversed when asked.
bool ToSurfaceMesh(const ImplantLayer& layer, bool reversed, Mesh& mesh)
{
    // Handles are kept in the layer's own vertex order, so a face index taken from the layer can
    // be used to look up its handle directly.
    std::vector<Mesh::Vertex_index> vertices;
    for (uint32_t v = 0; v < layer.vertexCount; ++v) {
        const auto& p = layer.vertices[v].position;
        vertices.push_back(mesh.add_vertex(Kernel::Point_3(p.x, p.y, p.z)));
    }
    for (uint32_t f = 0; f < layer.faceCount; ++f) {
        const uint32_t* c = layer.faces[f].vertices;
        // Swapping the last two corners turns the winding round and keeps the first corner: (0, 1,
        // 2) becomes (0, 2, 1). add_face also refuses a face that uses a directed edge twice, so a
        // neighbour wound the wrong way ends in the null face too.
        const Mesh::Face_index face = reversed ? mesh.add_face(vertices[c[0]], vertices[c[2]], vertices[c[1]])
                                               : mesh.add_face(vertices[c[0]], vertices[c[1]], vertices[c[2]]);
        if (face == Mesh::null_face())
            return false; // not a manifold
    }
    return true;
}

TEST(ImplantLayerCgal, ClosedAndInward)
{
    struct Case
    {
        const char* name;
        // One radius more than there are heights: a segment runs between two neighbouring radii.
        std::vector<double> heights;
        std::vector<double> radii;
        double outer;
        double angle;
    };
    const Case cases[] = {
        {"cylinder", {10}, {2, 2}, 0, 0},
        {"tapered, three segments", {1, 8, 1}, {2.1, 2.1, 1.8, 1.2}, 0, 0},
        {"tilted abutment", {3, 5}, {1.5, 1.5, 1.2}, 0, 15},
        {"tube", {5}, {1, 1}, 3, 0},
        {"tube of two segments", {2, 3}, {1, 1.5, 1}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImplantLayer layer;
        layer.SetHeights(c.heights);
        layer.SetRadii(c.radii);
        layer.topSegmentAngle = c.angle;
        // An outer radius of 0 marks a solid layer. Above 0 the radii become the bore of a tube.
        if (c.outer > 0)
            layer.SetFixedOuterRadius(c.outer);
        ASSERT_TRUE(layer.GenerateMesh());
        Mesh asMade;
        // An assertion, because the orientation check below has no meaning on a mesh that was only
        // partly built.
        ASSERT_TRUE(ToSurfaceMesh(layer, false, asMade));
        EXPECT_TRUE(CGAL::is_closed(asMade));
        EXPECT_FALSE(CGAL::Polygon_mesh_processing::is_outward_oriented(asMade));
        Mesh reversed;
        // The reversed copy must pass the same check that the original fails, so the failure comes
        // from the winding and not from some other defect of the mesh.
        ASSERT_TRUE(ToSurfaceMesh(layer, true, reversed));
        EXPECT_TRUE(CGAL::Polygon_mesh_processing::is_outward_oriented(reversed));
    }
}

} // namespace
