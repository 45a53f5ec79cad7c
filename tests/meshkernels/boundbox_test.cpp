// The bound box of a mesh and its cell tree, checked against the cell-by-cell
// rule written out directly (every cell scans its parent's lists).
#include "meshkernels/boundboxtree.h"

#include "axisview.h"
#include "math/box.h"
#include "math/matrix.h"
#include "meshfixtures.h"
#include "scene/trianglemesh/raypick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using MeshFixtures::Mesh;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshKernels::BuildBoundBoxCells;
using Vreo::Geometry::MeshKernels::PickRayAllFaces;
using Vreo::Geometry::MeshKernels::PickRayBoxTree;
using Vreo::Geometry::MeshKernels::RayPickHit;
using Vreo::Geometry::MeshKernels::ResetBoundBox;
using Vreo::Math::Box;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

// ---- The rule, one cell at a time ----

void LiteralSplit(Box& node, const Point& origin, const Point& size, const int n[3], const Mesh& mesh, int& tag)
{
    // The last index runs fastest, and this order fixes the tags and the order of node.cells.
    // Since ++tag comes before the cell is made, the first cell kept gets the number after the one
    // passed in. The caller's tag ends at the last number used, so the next split carries on from
    // there.
    for (int i = 0; i < n[0]; ++i) {
        for (int j = 0; j < n[1]; ++j) {
            for (int k = 0; k < n[2]; ++k) {
                // The corner comes from the index times the size, not from adding sizes up, so
                // rounding does not pile up from cell to cell.
                const Point corner = origin + Point(i * size.x, j * size.y, k * size.z);
                Box cell(corner, corner + size, ++tag);
                // What goes into the cell leaves the node; the rest keeps its order (closed
                // up in one pass: an erase each would move the rest of the list every time).
                size_t kept = 0;
                // A vertex goes to the first cell that contains it. It has then left the node, so
                // a later cell sharing that border no longer sees it, and no two cells of a split
                // list the same vertex.
                for (size_t v = 0; v < node.vertices.size(); ++v) {
                    if (cell.Contains(mesh.vertices[node.vertices[v]].position))
                        cell.vertices.push_back(node.vertices[v]);
                    else
                        node.vertices[kept++] = node.vertices[v];
                }
                // Cuts off the tail left behind by the closing up. Without it, vertices already
                // handed to the cell would still be listed by the node and be handed out again.
                node.vertices.resize(kept);
                kept = 0;
                // Faces follow another rule than vertices: a face can go to several cells. With
                // two corners in this cell and one in the next, it is listed in both and also
                // stays with the node. Writing at kept while reading at f works because kept never
                // passes f.
                for (size_t f = 0; f < node.faces.size(); ++f) {
                    const uint32_t face = static_cast<uint32_t>(node.faces[f]);
                    const Point a = mesh.Corner(face, 0), b = mesh.Corner(face, 1), c = mesh.Corner(face, 2);
                    // Contains adds 1 for a corner in the cell, so 3 means the whole face lies
                    // inside. The triangle test is needed just for faces without a corner here,
                    // such as a large face cutting through the cell.
                    const int inside = cell.Contains(a) + cell.Contains(b) + cell.Contains(c);
                    if (inside > 0 || cell.MayIntersectTriangle(a, b, c))
                        cell.faces.push_back(node.faces[f]);
                    // Only a face with all three corners in the cell leaves the node. Later cells
                    // then do not see it, even if they touch it at the shared border.
                    if (inside != 3)
                        node.faces[kept++] = node.faces[f];
                }
                node.faces.resize(kept);
                // An empty cell gives its number back, so the tags of the kept cells have no gaps:
                // with the 8 inner cells of a 4 x 4 x 4 split dropped, 56 cells get 56 consecutive
                // tags.
                if (cell.vertices.empty() && cell.faces.empty())
                    --tag;
                else
                    node.cells.push_back(cell);
            }
        }
    }
}

// Number of cells along one axis: one more than the whole sizes that fit, and at least 4. An
// extent of 100 at size 20 gives 1 + 5 = 6 cells of 16.7; an extent of 10 at size 40 gives 1,
// raised to 4. A cell thus comes out smaller than the size asked for.
int LiteralCount(float extent, float size)
{
    return std::max(4, 1 + static_cast<int>(extent / size));
}

// Splits a cell over its own extent. Unlike the first level there is no margin, so what rounding
// leaves outside the sub-cells stays in the cell's own lists. The sub-cells are appended to
// cell.cells.
void LiteralSplitCell(Box& cell, float cellSize, const Mesh& mesh, int& tag)
{
    const Point extent = cell.max - cell.min;
    const int n[3] = {LiteralCount(extent.x, cellSize), LiteralCount(extent.y, cellSize),
                      LiteralCount(extent.z, cellSize)};
    const Point size(extent.x / n[0], extent.y / n[1], extent.z / n[2]);
    LiteralSplit(cell, cell.min, size, n, mesh, tag);
}

// Has to be asked before the split, which moves entries out of these lists. The faces counted
// include those that merely touch the cell.
bool Worth(const Box& cell)
{
    return cell.vertices.size() >= 50 && cell.faces.size() >= 50;
}

// Depth first: a cell is split completely, then its children are refined in turn, so siblings have
// consecutive tags and the grandchildren are numbered after them. depth is the number of further
// splits allowed; starting at size 10 with depth 3, the sizes are 10, 5 and 2.5.
void LiteralRefine(Box& cell, float size, int depth, const Mesh& mesh, int& tag)
{
    if (depth == 0 || !Worth(cell))
        return;
    LiteralSplitCell(cell, size, mesh, tag);
    for (Box& child : cell.cells)
        LiteralRefine(child, size * 0.5f, depth - 1, mesh, tag);
}

// Expects root.min and root.max to be set already. The root starts out listing all vertices and
// faces, and the splits move them down; what no cell takes over completely remains with the root.
void LiteralBuild(Box& root, const Mesh& mesh)
{
    root.cells.clear();
    root.vertices.resize(mesh.VertexCount());
    std::iota(root.vertices.begin(), root.vertices.end(), 0);
    root.faces.resize(mesh.FaceCount());
    std::iota(root.faces.begin(), root.faces.end(), 0);
    // The grid is 0.002 wider than the box and starts 0.001 below its minimum, which keeps the
    // outermost vertices off the outer borders. It also gives a flat mesh cells of some thickness:
    // an extent of 0 becomes four cells of 0.0005.
    const Point s = root.max - root.min + Point(0.002f, 0.002f, 0.002f);
    const int n[3] = {LiteralCount(s.x, 40), LiteralCount(s.y, 40), LiteralCount(s.z, 40)};
    const Point size(s.x / n[0], s.y / n[1], s.z / n[2]);
    // Counts in a copy, so the root keeps its own tag and the first cell gets the next number.
    int tag = root.tag;
    LiteralSplit(root, root.min - Point(0.001f, 0.001f, 0.001f), size, n, mesh, tag);
    // All first-level cells exist before the first one is refined, so their tags come before those
    // of any deeper cell. The loop refines them in place; root.cells itself does not grow here.
    for (Box& cell : root.cells) {
        if (!Worth(cell))
            continue;
        // Together with the check above this does what LiteralRefine would do with size 20 and
        // depth 4. Counting the 40 of the first level, the tree has at most five levels below the
        // root.
        LiteralSplitCell(cell, 20.0f, mesh, tag);
        for (Box& child : cell.cells)
            LiteralRefine(child, 10.0f, 3, mesh, tag);
    }
}

// ---- Helpers ----

Box Build(const Mesh& mesh, int rootTag = 0)
{
    // The reset must come first: the cells are laid out over the root's extent, which the builder
    // gets only through root.
    Box root(Point(), Point(), rootTag);
    ResetBoundBox(root, mesh.vertices.data(), mesh.VertexCount());
    BuildBoundBoxCells(root, mesh.vertices.data(), mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount());
    return root;
}

// Uses the same ResetBoundBox as Build, so comparing the two trees checks the cells and not the
// extent of the root; the reset has tests of its own.
Box BuildLiterally(const Mesh& mesh, int rootTag = 0)
{
    Box root(Point(), Point(), rootTag);
    ResetBoundBox(root, mesh.vertices.data(), mesh.VertexCount());
    LiteralBuild(root, mesh);
    return root;
}

// The first difference of two trees, or "".
std::string Difference(const Box& expected, const Box& actual, const std::string& path = "root")
{
    // Only the first mismatch of a node is reported, tag before extent before lists. Extents are
    // compared exactly, so a NaN in one would count as a difference even between equal trees.
    std::ostringstream out;
    if (expected.tag != actual.tag)
        out << path << ": tag " << expected.tag << " vs " << actual.tag;
    else if (!(expected.min.x == actual.min.x && expected.min.y == actual.min.y && expected.min.z == actual.min.z
               && expected.max.x == actual.max.x && expected.max.y == actual.max.y && expected.max.z == actual.max.z))
        out << path << ": extent " << expected.min.ToString().toStdString() << " / "
            << expected.max.ToString().toStdString() << " vs " << actual.min.ToString().toStdString() << " / "
            << actual.max.ToString().toStdString();
    else if (expected.vertices != actual.vertices)
        out << path << ": vertex list of " << expected.vertices.size() << " vs " << actual.vertices.size();
    else if (expected.faces != actual.faces)
        out << path << ": face list of " << expected.faces.size() << " vs " << actual.faces.size();
    else if (expected.cells.size() != actual.cells.size())
        out << path << ": " << expected.cells.size() << " cells vs " << actual.cells.size();
    if (!out.str().empty())
        return out.str();
    // Reached only when the nodes agree, so both have the same number of cells and the index is
    // valid in both. The path names the cell by position: root/3/0 is the first child of the
    // root's fourth cell.
    for (size_t c = 0; c < expected.cells.size(); ++c) {
        const std::string d = Difference(expected.cells[c], actual.cells[c], path + "/" + std::to_string(c));
        if (!d.empty())
            return d;
    }
    return "";
}

// Visits a box before its cells, in stored order. The box passed in has the given depth, and its
// cells one more.
void Walk(const Box& box, int depth, const std::function<void(const Box&, int)>& visit)
{
    visit(box, depth);
    for (const Box& cell : box.cells)
        Walk(cell, depth + 1, visit);
}

// Levels of cells below the root; a root without cells gives 0.
int Depth(const Box& root)
{
    int deepest = 0;
    Walk(root, 0, [&](const Box&, int depth) { deepest = std::max(deepest, depth); });
    return deepest;
}

// Random triangles of about the given size scattered over a box.
Mesh RandomTriangles(uint32_t count, const Point& low, const Point& high, float size, unsigned seed)
{
    // The fixed seed makes a run repeatable. The draws for one Point happen in an order the
    // language leaves open, so another compiler may give other triangles; tests should compare
    // trees or check rules, not rely on exact counts from this mesh.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> ux(low.x, high.x), uy(low.y, high.y), uz(low.z, high.z);
    std::uniform_real_distribution<float> offset(-size, size);
    Mesh mesh;
    for (uint32_t t = 0; t < count; ++t) {
        const Point a(ux(random), uy(random), uz(random));
        // The other two corners lie up to size away from the first along each axis, so the mesh
        // can reach beyond low and high by that much.
        mesh.AddTriangle(a, a + Point(offset(random), offset(random), offset(random)),
                         a + Point(offset(random), offset(random), offset(random)));
    }
    return mesh;
}

// Faces not listed by the root nor by a cell that, with all its ancestors,
// holds their three corners (what the pick ray relies on).
std::vector<uint32_t> HomelessFaces(const Mesh& mesh, const Box& root)
{
    // A face listed by the root counts as home without a look at its corners, since faces that
    // cross cell borders stay there.
    std::vector<bool> home(mesh.FaceCount(), false);
    for (int f : root.faces)
        home[static_cast<size_t>(f)] = true;
    // The path is passed by value: each call adds its own box to its own copy, and nothing has to
    // be taken off again when it returns to a sibling.
    std::function<void(const Box&, std::vector<const Box*>)> visit = [&](const Box& box, std::vector<const Box*> path) {
        path.push_back(&box);
        for (int f : box.faces) {
            const uint32_t face = static_cast<uint32_t>(f);
            bool inside = true;
            // All boxes from the first-level cell down to this one must hold the three corners. A
            // cell that lists the face but misses a corner, or has an ancestor that does, gives it
            // no home.
            for (const Box* b : path)
                for (int corner = 0; corner < 3; ++corner)
                    inside = inside && b->Contains(mesh.Corner(face, corner));
            if (inside)
                home[face] = true;
        }
        for (const Box& cell : box.cells)
            visit(cell, path);
    };
    for (const Box& cell : root.cells)
        visit(cell, {});
    std::vector<uint32_t> homeless;
    for (uint32_t f = 0; f < mesh.FaceCount(); ++f)
        if (!home[f])
            homeless.push_back(f);
    return homeless;
}

// Copies of one triangle, each with its own corners.
Mesh Copies(uint32_t count, const Point& a, const Point& b, const Point& c)
{
    // With corners of its own for each copy, 4000 copies bring 12000 vertices. A cell that holds
    // the triangle is therefore well above the 50 and 50 needed for a split.
    Mesh mesh;
    for (uint32_t t = 0; t < count; ++t)
        mesh.AddTriangle(a, b, c);
    return mesh;
}

// ---- Tests ----

TEST(BoundBox, ResetTakesTheExtentOfTheVerticesAndKeepsTheLists)
{
    Mesh mesh = MeshFixtures::Tetrahedron();
    mesh.AddVertex(Point(-2, 5, 0.5f));
    // The old extent lies apart from the mesh: had the reset merely grown it, the maximum would
    // come out as 8 and not as (1, 5, 1).
    Box root(Point(7, 7, 7), Point(8, 8, 8), 3);
    root.vertices = {1, 2};
    root.faces = {0};
    root.cells.emplace_back(Point(), Point(1, 1, 1), 4);
    ResetBoundBox(root, mesh.vertices.data(), mesh.VertexCount());
    EXPECT_EQ(Point(-2, 0, 0), root.min);
    EXPECT_EQ(Point(1, 5, 1), root.max);
    EXPECT_EQ(3, root.tag);
    EXPECT_EQ((std::vector<int>{1, 2}), root.vertices);
    EXPECT_EQ((std::vector<int>{0}), root.faces);
    EXPECT_EQ(1u, root.cells.size());

    // A single vertex gives a point box.
    ResetBoundBox(root, mesh.vertices.data() + 4, 1);
    EXPECT_EQ(Point(-2, 5, 0.5f), root.min);
    EXPECT_EQ(Point(-2, 5, 0.5f), root.max);
}

TEST(BoundBox, ResetWithoutVerticesGivesTheFreshZeroBox)
{
    // Without vertices the tag and the lists are cleared as well, while the test above expects
    // them to survive a reset with vertices.
    Box root(Point(1, 2, 3), Point(4, 5, 6), 9);
    root.vertices = {0};
    root.faces = {0, 1};
    root.cells.emplace_back(Point(), Point(1, 1, 1), 10);
    ResetBoundBox(root, nullptr, 0);
    EXPECT_EQ(Point(), root.min);
    EXPECT_EQ(Point(), root.max);
    EXPECT_EQ(0, root.tag);
    EXPECT_TRUE(root.vertices.empty());
    EXPECT_TRUE(root.faces.empty());
    EXPECT_TRUE(root.cells.empty());
}

TEST(BoundBox, TenMillimetreCubeGetsFourCellsASideAndKeepsOnlyTouchedOnes)
{
    // s = 10.002, n = 1 + trunc(10.002 / 40) = 1, raised to 4: cells of
    // 2.5005 from -0.001. The cube's faces span whole sides, so every cell at
    // the surface is touched; the 8 inner cells are not and are dropped.
    const Mesh cube = MeshFixtures::Cube(10.0f);
    // A root tag of 100 shows that the numbering starts from the root's tag and not from zero.
    const Box root = Build(cube, 100);
    // 4 x 4 x 4 = 64 cells less the 2 x 2 x 2 inner ones.
    ASSERT_EQ(56u, root.cells.size());
    int expectedTag = 101;
    size_t c = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            for (int k = 0; k < 4; ++k) {
                const bool inner = i > 0 && i < 3 && j > 0 && j < 3 && k > 0 && k < 3;
                if (inner)
                    continue;
                // Both c and the expected tag advance for surface cells only, which checks that
                // dropped cells leave a gap neither in the list nor in the numbers.
                const Box& cell = root.cells[c++];
                SCOPED_TRACE(testing::Message() << i << " " << j << " " << k);
                EXPECT_EQ(expectedTag++, cell.tag);
                EXPECT_NEAR(-0.001f + 2.5005f * i, cell.min.x, 1e-5f);
                EXPECT_NEAR(-0.001f + 2.5005f * j, cell.min.y, 1e-5f);
                EXPECT_NEAR(-0.001f + 2.5005f * k, cell.min.z, 1e-5f);
                EXPECT_NEAR(2.5005f, cell.max.x - cell.min.x, 1e-5f);
                EXPECT_TRUE(cell.cells.empty());
                // The corners sit in the corner cells.
                const bool cornerCell = (i == 0 || i == 3) && (j == 0 || j == 3) && (k == 0 || k == 3);
                // The last cell along an axis runs from -0.001 + 3 * 2.5005 = 7.5005 to 10.001, so
                // it holds the corners at 10.
                EXPECT_EQ(cornerCell ? 1u : 0u, cell.vertices.size());
            }
        }
    }
    // No face lies inside one cell: all stay with the root.
    EXPECT_EQ(12u, root.faces.size());
    EXPECT_TRUE(root.vertices.empty());
    EXPECT_EQ("", Difference(BuildLiterally(cube, 100), root));
}

TEST(BoundBox, FaceAcrossTwoCellsIsListedInBothAndStaysWithTheRoot)
{
    // Cells of 2.5005 from -0.001 (the two far vertices span the box to 10).
    Mesh mesh;
    mesh.AddVertex(Point(0, 0, 0));
    mesh.AddVertex(Point(10, 10, 10));
    // The border between the first two cells in x is at 2.4995. This triangle ends at 1.5 and lies
    // in the first cell; the next one runs from 2 to 3 and crosses the border.
    const uint32_t inside = mesh.AddTriangle(Point(0.5f, 0.5f, 0.5f), Point(1.5f, 0.5f, 0.5f), Point(0.5f, 1.5f, 0.5f));
    const uint32_t across = mesh.AddTriangle(Point(2.0f, 0.5f, 0.5f), Point(3.0f, 0.5f, 0.5f), Point(2.0f, 1.0f, 0.5f));
    const Box root = Build(mesh);
    // The inner triangle has left the root; the crossing one is still there although two cells
    // list it too.
    EXPECT_EQ((std::vector<int>{static_cast<int>(across)}), root.faces);
    // Cell (0, 0, 0) is the first, cell (1, 0, 0) comes after the 16 of i = 0.
    ASSERT_EQ(3u, root.cells.size()); // (0,0,0), (1,0,0), (3,3,3)
    EXPECT_EQ((std::vector<int>{static_cast<int>(inside), static_cast<int>(across)}), root.cells[0].faces);
    EXPECT_EQ((std::vector<int>{static_cast<int>(across)}), root.cells[1].faces);
    EXPECT_TRUE(root.cells[2].faces.empty());
    EXPECT_EQ((std::vector<int>{1}), root.cells[2].vertices);
    // By position these are the 1st, 17th and 64th cells of the grid; the tags are 1, 2 and 3
    // because the empty cells between them returned their numbers.
    EXPECT_EQ((std::vector<int>{1, 2, 3}), (std::vector<int>{root.cells[0].tag, root.cells[1].tag, root.cells[2].tag}));
    EXPECT_EQ("", Difference(BuildLiterally(mesh), root));
}

TEST(BoundBox, CellIsSplitOnlyWithFiftyVerticesAndFiftyFaces)
{
    // n vertices packed into first-level cell (0, 0, 0) with f faces on them,
    // and a far vertex that spans the box.
    struct Case
    {
        uint32_t vertices;
        uint32_t faces;
        bool split;
    };
    // Each limit is tried alone: one vertex short with plenty of faces, one face short with enough
    // vertices, then exactly 50 of both.
    const Case cases[] = {{49, 200, false}, {50, 49, false}, {50, 50, true}, {200, 50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertices << " vertices, " << c.faces << " faces");
        Mesh mesh;
        // Sheets of 7 x 7 vertices 0.04 apart, stacked 0.3 apart: vertex 49 starts the second
        // sheet at z = 0.4. Even 200 vertices reach only z = 1.3, well within the first cell,
        // which is about 7.5 wide.
        for (uint32_t v = 0; v < c.vertices; ++v)
            mesh.AddVertex(Point(0.1f + 0.04f * (v % 7), 0.1f + 0.04f * (v / 7 % 7), 0.1f + 0.3f * (v / 49)));
        // The indices wrap around, so 200 faces can share 49 vertices. The offsets 0, 1 and 3 keep
        // the three corners of a face different.
        for (uint32_t f = 0; f < c.faces; ++f)
            mesh.AddFace(f % c.vertices, (f + 1) % c.vertices, (f + 3) % c.vertices);
        mesh.AddVertex(Point(30, 30, 30));
        const Box root = Build(mesh);
        // The packed cell and the one kept for the far vertex alone.
        ASSERT_EQ(2u, root.cells.size());
        // A split moves vertices down, so the cell's own list and those of its descendants must
        // add up to the packed count. The walk skips depth 0, which would count the cell's own
        // list twice.
        EXPECT_EQ(c.vertices, root.cells[0].vertices.size() + [&] {
            size_t moved = 0;
            Walk(root.cells[0], 0, [&](const Box& b, int depth) { moved += depth > 0 ? b.vertices.size() : 0; });
            return moved;
        }());
        EXPECT_EQ(c.split, !root.cells[0].cells.empty());
        EXPECT_EQ("", Difference(BuildLiterally(mesh), root));
    }
}

TEST(BoundBox, EqualsTheCellByCellRule)
{
    struct Case
    {
        std::string name;
        Mesh mesh;
    };
    std::vector<Case> cases;
    cases.push_back({"torus", MeshFixtures::TorusGrid(96, 48, 20.0f, 6.0f, Point(3, -1, 2))});
    cases.push_back({"dense icosphere", MeshFixtures::Icosphere(5, 4.0f, Point(-0.5f, 0.25f, 0))});
    cases.push_back({"random triangles", RandomTriangles(4000, Point(-30, -20, -5), Point(50, 25, 15), 3.0f, 11)});
    cases.push_back({"stl soup", MeshFixtures::StlSoup(MeshFixtures::Icosphere(3, 12.0f))});
    // Vertices on the cell borders: a 10 mm grid puts every coordinate on a
    // multiple of 2.5 near the borders at -0.001 + 2.5005 k.
    Mesh grid;
    // The third border is at -0.001 + 2 * 2.5005 = 5, so vertices with a coordinate of 5 sit on it
    // up to rounding, and both builds must decide them alike. z climbs with i + j and falls from
    // 10 to 0 between sums 40 and 41, which makes the faces there span the whole height.
    for (int i = 0; i <= 40; ++i)
        for (int j = 0; j <= 40; ++j)
            grid.AddVertex(Point(0.25f * i, 0.25f * j, 0.25f * ((i + j) % 41)));
    for (int i = 0; i < 40; ++i) {
        for (int j = 0; j < 40; ++j) {
            const uint32_t a = static_cast<uint32_t>(41 * i + j);
            grid.AddFace(a, a + 41, a + 42);
            grid.AddFace(a, a + 42, a + 1);
        }
    }
    cases.push_back({"grid on cell borders", grid});
    // A flat mesh: one axis of zero extent.
    Mesh flat = MeshFixtures::TorusGrid(64, 16, 15.0f, 5.0f);
    // The z extent of 0 becomes 0.002, four cells of 0.0005 from -0.001, so the plane z = 0 lies
    // on the border between the second and third layers.
    for (auto& v : flat.vertices)
        v.position.z = 0.0f;
    cases.push_back({"flat", flat});
    // Enough faces that the build runs in parts on several threads: the
    // lists and the tags come out as one pass makes them.
    cases.push_back({"torus built in parts", MeshFixtures::TorusGrid(400, 300, 20.0f, 6.0f, Point(1, 2, -3))});
    // A dense cluster inside a 10 mm cube: cells of 2.5, 0.625, 0.156, 0.039
    // and 0.0098 mm, each still holding 50 vertices and faces.
    Mesh cluster = MeshFixtures::Cube(10.0f);
    const Mesh dense = RandomTriangles(2000, Point(3.1f, 3.1f, 3.1f), Point(3.11f, 3.11f, 3.11f), 0.001f, 5);
    // The loop variable has to stay a reference: the face index is computed as its address less
    // the start of the array, which a copy would break.
    for (const MeshFace& f : dense.faces)
        cluster.AddTriangle(dense.Corner(&f - dense.faces.data(), 0), dense.Corner(&f - dense.faces.data(), 1),
                            dense.Corner(&f - dense.faces.data(), 2));
    // Must stay the last case, as the depth check at the end of the test takes cases.back().
    cases.push_back({"dense cluster", cluster});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Box expected = BuildLiterally(c.mesh, 5);
        const Box actual = Build(c.mesh, 5);
        EXPECT_EQ("", Difference(expected, actual));
        // Every vertex is in exactly one list, every face in at least one.
        std::vector<int> vertexHits(c.mesh.VertexCount(), 0);
        std::vector<int> faceHits(c.mesh.FaceCount(), 0);
        // The walk includes the root, so entries that no cell took over are counted too.
        Walk(actual, 0, [&](const Box& b, int) {
            for (int v : b.vertices)
                ++vertexHits[static_cast<size_t>(v)];
            for (int f : b.faces)
                ++faceHits[static_cast<size_t>(f)];
        });
        EXPECT_EQ(std::vector<int>(c.mesh.VertexCount(), 1), vertexHits);
        EXPECT_EQ(0, std::count(faceHits.begin(), faceHits.end(), 0));
    }
    // The cluster goes down all levels: first, 20, 10, 5 and 2.5.
    EXPECT_EQ(5, Depth(Build(cases.back().mesh)));
}

TEST(BoundBox, EveryFaceHasAHomeCellInsideAllItsAncestors)
{
    // What the pick ray relies on: a face is listed by the root, or by a cell
    // that holds all three corners and whose ancestor cells hold them too (a
    // face can also be listed by a cell it merely touches).
    struct Case
    {
        std::string name;
        Mesh mesh;
    };
    const Case cases[] = {
        {"torus", MeshFixtures::TorusGrid(128, 64, 20.0f, 6.0f)},
        {"random triangles", RandomTriangles(3000, Point(-8, -8, -8), Point(8, 8, 8), 1.0f, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Box root = Build(c.mesh);
        // Comparing with an empty vector, not just testing for emptiness, makes a failure print
        // the face numbers.
        EXPECT_EQ(std::vector<uint32_t>(), HomelessFaces(c.mesh, root));
        // And cells do list faces they only touch, next to their home.
        size_t touching = 0;
        // Guards the check above against passing for lack of hard cases: some cell must list a
        // face it does not hold completely. The root is left out because it lists such faces
        // anyway.
        Walk(root, 0, [&](const Box& b, int depth) {
            for (int f : b.faces) {
                const uint32_t face = static_cast<uint32_t>(f);
                if (depth > 0 && !(b.Contains(c.mesh.Corner(face, 0)) && b.Contains(c.mesh.Corner(face, 1))
                                   && b.Contains(c.mesh.Corner(face, 2))))
                    ++touching;
            }
        });
        EXPECT_GT(touching, 0u);
    }
}

TEST(BoundBox, DegenerateMeshesGiveABoundedTreeThatListsEveryFace)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        std::string name;
        Mesh mesh;
    };
    std::vector<Case> cases;
    cases.push_back({"copies of one face", Copies(4000, Point(1, 2, 3), Point(11, 2, 3), Point(1, 12, 4))});
    cases.push_back({"copies of a 100 m face", Copies(4000, Point(0, 0, 0), Point(1e5f, 0, 0), Point(0, 1e5f, 0))});
    cases.push_back({"faces at one point", Copies(4000, Point(5, -3, 7), Point(5, -3, 7), Point(5, -3, 7))});
    // Near 1e6 neighbouring floats are 0.0625 apart, so the margin of 0.001 and the cell size of
    // 0.0005 vanish when added to the coordinates.
    cases.push_back({"faces at one far point",
                     Copies(4000, Point(1e6f, 2e6f, -3e6f), Point(1e6f, 2e6f, -3e6f), Point(1e6f, 2e6f, -3e6f))});
    // At 1e7 the step between floats is 1, so these triangles are a single step wide.
    cases.push_back({"copies far from the origin",
                     Copies(4000, Point(1e7f, 1e7f, 1e7f), Point(1e7f + 1, 1e7f, 1e7f), Point(1e7f, 1e7f + 1, 1e7f))});
    // The third corner is the midpoint of the other two, so the triangle has no area although its
    // box is large along all axes.
    cases.push_back(
        {"tilted needle of 100 m", Copies(4000, Point(0, 0, 0), Point(6e4f, 7e4f, 3e4f), Point(3e4f, 3.5e4f, 1.5e4f))});
    // Long thin triangles over a flat square of 100 m: z has no extent.
    Mesh flat;
    for (int i = 0; i < 2000; ++i) {
        const float x = 50.0f * static_cast<float>(i);
        flat.AddTriangle(Point(x, 0, 0), Point(x + 50.0f, 1e5f, 0), Point(x + 50.0f, 0, 0));
        flat.AddTriangle(Point(x, 0, 0), Point(x, 1e5f, 0), Point(x + 50.0f, 1e5f, 0));
    }
    cases.push_back({"flat square of long faces", flat});
    Mesh huge = Copies(4000, Point(1, 2, 3), Point(11, 2, 3), Point(1, 12, 4));
    huge.AddTriangle(Point(1e30f, 0, 0), Point(0, 1e30f, 0), Point(0, 0, -1e30f));
    cases.push_back({"copies and a face of 1e30", huge});
    Mesh infinite = Copies(4000, Point(1, 2, 3), Point(11, 2, 3), Point(1, 12, 4));
    infinite.AddTriangle(Point(-inf, 0, 0), Point(0, inf, 0), Point(0, 0, inf));
    cases.push_back({"copies and an infinite face", infinite});
    Mesh undefined = Copies(4000, Point(1, 2, 3), Point(11, 2, 3), Point(1, 12, 4));
    // 100 such faces rather than one, enough to pass the limit of 50 by themselves.
    for (int t = 0; t < 100; ++t)
        undefined.AddTriangle(Point(nan, 0, 0), Point(1, 2, 3), Point(11, 2, 3));
    cases.push_back({"copies and faces with a NaN corner", undefined});
    // Copies of a face over a dense cloud of loose vertices in its plane: every
    // cell down to a fraction of a millimetre holds enough to split.
    Mesh cloud = Copies(4000, Point(0, 0, 3), Point(20, 0, 3), Point(0, 20, 3));
    for (int i = 0; i < 400; ++i)
        for (int j = 0; j < 400; ++j)
            cloud.AddVertex(Point(0.02f * static_cast<float>(i), 0.02f * static_cast<float>(j), 3.0f));
    cases.push_back({"copies over a cloud of loose vertices", cloud});
    cases.push_back({"torus", MeshFixtures::TorusGrid(96, 48, 20.0f, 6.0f, Point(3, -1, 2))});

    // These meshes are not compared with the literal rule: a square of 1e5 at size 40 would mean
    // 2501 x 2501 x 4, about 25 million, cells to scan. Instead the size of the tree is bounded
    // and picking through it is compared with a scan of all faces.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh& mesh = c.mesh;
        Box root(Point(), Point(), 0);
        ASSERT_NO_THROW(root = Build(mesh));
        size_t cells = 0;
        size_t listings = 0;
        Walk(root, 0, [&](const Box& b, int) {
            ++cells;
            listings += b.faces.size();
        });
        // The root is counted as a cell here.
        EXPECT_LE(cells, 16u * mesh.FaceCount());
        // Up to 8 listings a face on the first level, 64 below for each of those.
        EXPECT_LE(listings, (8u + 8u * 64u) * mesh.FaceCount());
        EXPECT_EQ(std::vector<uint32_t>(), HomelessFaces(mesh, root));

        // A ray through the middle of a face, seen along each axis, finds what
        // every face finds, with only that face accepted and with all.
        Box seen(Point(), Point(), 0);
        // The box starts at the first finite vertex; starting from the default box would pull the
        // origin into the view of meshes far away from it. root.min and root.max are not used
        // because infinite or NaN corners could spoil the view.
        bool first = true;
        for (const auto& v : mesh.vertices) {
            const Point& p = v.position;
            if (!(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
                continue;
            if (first)
                seen.min = seen.max = p;
            seen.Include(p);
            first = false;
        }
        // Every 401st face and the last (the odd faces come last).
        std::vector<uint32_t> sampled;
        for (uint32_t f = 0; f < mesh.FaceCount(); f += 401)
            sampled.push_back(f);
        // Needs a mesh with at least one face, as the count is unsigned. A face sampled twice does
        // no harm.
        sampled.push_back(mesh.FaceCount() - 1);
        for (int axis = 0; axis < 3; ++axis) {
            const Matrix m = MeshFixtures::AxisView(seen, axis, 1.0f);
            std::vector<Point> scratch;
            for (uint32_t f : sampled) {
                const Point middle = (mesh.Corner(f, 0) + mesh.Corner(f, 1) + mesh.Corner(f, 2)) * (1.0f / 3.0f);
                const Point at = middle.Transform(m);
                // With only face f accepted, the tree has to reach that very face even when others
                // lie in front of it; with an empty filter the nearest hit decides.
                for (bool onlyThis : {true, false}) {
                    Vreo::Geometry::MeshKernels::RayPickFilter filter;
                    if (onlyThis)
                        filter = [f](uint32_t face, const Point&) { return face == f; };
                    RayPickHit all;
                    RayPickHit tree;
                    // Both picks start from their own depth of 1, so a hit of one cannot limit the
                    // other.
                    float allDepth = 1.0f;
                    float treeDepth = 1.0f;
                    const bool allHit = PickRayAllFaces(at.x, at.y, allDepth, m, mesh.vertices.data(),
                                                        mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount(), filter,
                                                        all, scratch);
                    const bool treeHit = PickRayBoxTree(at.x, at.y, treeDepth, m, root, mesh.vertices.data(),
                                                        mesh.VertexCount(), mesh.faces.data(), mesh.FaceCount(), filter,
                                                        tree);
                    // A hit is not required, only agreement: a face seen edge-on or with a NaN
                    // corner may be missed, but then by both.
                    ASSERT_EQ(allHit, treeHit) << "face " << f << " axis " << axis << " only " << onlyThis;
                    if (allHit) {
                        // The copies lie at the same depth, so this also checks ties: the tree
                        // must name the same face as the plain scan, in whatever order it visits
                        // the cells.
                        ASSERT_EQ(all.face, tree.face) << "face " << f << " axis " << axis;
                        // Exact on purpose, without a tolerance: the tree may only choose which
                        // faces are tested, not change the depth computed.
                        ASSERT_EQ(allDepth, treeDepth) << "face " << f << " axis " << axis;
                    }
                }
            }
        }
    }
}

TEST(BoundBox, FacesWithAMissingVertexStayWithTheRoot)
{
    Mesh mesh = MeshFixtures::Cube(10.0f);
    // The cube has vertices 0 to 7, so index 8 does not exist. The face is number 12, after the
    // cube's twelve.
    mesh.AddFace(0, 1, 8);
    const Box root = Build(mesh);
    // The cube's own faces span whole sides and stay with the root as well, hence 12 + 1.
    EXPECT_EQ(13u, root.faces.size());
    EXPECT_EQ(12, root.faces.back());
    Walk(root, 0, [](const Box& b, int depth) {
        if (depth > 0) {
            EXPECT_EQ(0, std::count(b.faces.begin(), b.faces.end(), 12));
        }
    });
}

TEST(BoundBox, EmptyMeshGivesNoCells)
{
    Box root(Point(), Point(), 0);
    ResetBoundBox(root, nullptr, 0);
    BuildBoundBoxCells(root, nullptr, 0, nullptr, 0);
    EXPECT_TRUE(root.cells.empty());
    EXPECT_TRUE(root.vertices.empty());
    EXPECT_TRUE(root.faces.empty());
}

TEST(BoundBox, RebuildReplacesTheOldTree)
{
    const Mesh torus = MeshFixtures::TorusGrid(48, 24);
    Box root = Build(torus);
    const Box first = root;
    // A stale entry that a rebuild adding to the old lists would keep.
    root.faces.push_back(12345);
    // No reset in between: extent and tag are still those of the first build, so the new cells
    // must get the same tags again.
    BuildBoundBoxCells(root, torus.vertices.data(), torus.VertexCount(), torus.faces.data(), torus.FaceCount());
    EXPECT_EQ("", Difference(first, root));
}

} // namespace
