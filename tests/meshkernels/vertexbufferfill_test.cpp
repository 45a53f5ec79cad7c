// The vertex buffer fill kernel: normals, positions with offsets, texture
// coordinates, and the colour rules (vertex colours, flat average, base
// colour, region notes, the highlight, alpha and the view multipliers).
#include "meshkernels/vertexbufferfill.h"

#include "scene/meshface.h"
#include "scene/meshtexturecoordinates.h"
#include "scene/meshvertex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

using namespace Vreo;
using Geometry::MeshFace;
using Geometry::MeshTextureCoordinates;
using Geometry::MeshVertex;
using Geometry::MeshKernels::FillVertexBufferArrays;
using Geometry::MeshKernels::VertexFillColors;
using Math::Color;
using Math::Point;

namespace {

using Rgba = std::array<float, 4>;

// One triangle with red, green and blue corners, offsets on the corners and
// distinct vertex and face normals.
struct Triangle
{
    // The flags keep their default here, and MultipliersScaleEveryColourButNotAlpha counts on that
    // default meaning a flat face.
    Triangle()
    {
        const Point positions[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        // The alphas 0.9, 0.8 and 0.7 match no alpha the tests expect, so a vertex alpha leaking
        // into the output would fail the comparison.
        const Color colors[3] = {{1, 0, 0, 0.9f}, {0, 1, 0, 0.8f}, {0, 0, 1, 0.7f}};
        for (int i = 0; i < 3; ++i) {
            vertices[i].position = positions[i];
            // The offsets are 0, 0.5 and 1 along z, so corner 2 at (0, 1, 0) has to come out as
            // (0, 1, 1).
            vertices[i].offset = Point(0, 0, 0.5f * static_cast<float>(i));
            // The normals (0, 0, 1), (1, 0, 1) and (2, 0, 1) are not of unit length; the smooth
            // test expects them back unchanged, so the kernel must not normalise them.
            vertices[i].normal = Point(static_cast<float>(i), 0, 1);
            vertices[i].color = colors[i];
        }
        face.vertices[0] = 0;
        face.vertices[1] = 1;
        face.vertices[2] = 2;
        face.normal = Point(0, 0, 1);
        // Region 7 differs from the 0 that ColourRules starts its recorded key with, which tells a
        // lookup from no lookup.
        face.region = 7;
    }

    // Runs the kernel over the one face into fresh arrays (colours pre-set to -1).
    void Fill(const VertexFillColors& colors, const MeshTextureCoordinates* texture = nullptr)
    {
        // Three corners take 3 floats each for positions and normals, 4 for colours and 2 for
        // texture coordinates. No expected value is -1, so a slot the kernel skipped stays
        // recognisable.
        positions.assign(9, -1.0f);
        normals.assign(9, -1.0f);
        colorArray.assign(12, -1.0f);
        textureArray.assign(6, -1.0f);
        FillVertexBufferArrays(vertices, &face, 1, texture, colors, positions.data(), normals.data(),
                               colorArray.data(), textureArray.data());
    }

    // Colours lie four floats to a corner, so corner 2 is read from elements 8 to 11; k must be 0
    // to 2.
    Rgba Corner(int k) const
    {
        return {colorArray[4 * k], colorArray[4 * k + 1], colorArray[4 * k + 2], colorArray[4 * k + 3]};
    }

    MeshVertex vertices[3];
    MeshFace face;
    std::vector<float> positions, normals, colorArray, textureArray;
};

// The tolerance takes up float rounding in the average of three colours and in the multiplier
// products.
void ExpectRgba(const Rgba& actual, const Rgba& expected)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "channel " << i;
}

} // namespace

TEST(VertexBufferFill, PositionsAddOffsetsAndNormalsFollowTheSmoothFlag)
{
    Triangle t;
    VertexFillColors colors;
    t.face.flags = MeshFace::kSmooth;
    t.Fill(colors);
    // Exact comparison works because the inputs and sums, such as 0 + 0.5 for the z of corner 1,
    // are exact in binary floats.
    EXPECT_EQ(t.positions, (std::vector<float>{0, 0, 0, 1, 0, 0.5f, 0, 1, 1}));
    EXPECT_EQ(t.normals, (std::vector<float>{0, 0, 1, 1, 0, 1, 2, 0, 1}));

    // Without the smooth flag the face normal (0, 0, 1) goes to all three corners, and the
    // differing vertex normals must not show.
    t.face.flags = 0;
    t.Fill(colors);
    EXPECT_EQ(t.normals, (std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1}));
}

TEST(VertexBufferFill, ColourRules)
{
    // Every expected colour carries alpha 0.6, the value of colors.alpha, whichever rule supplies
    // the red, green and blue.
    const Rgba red{1, 0, 0, 0.6f}, green{0, 1, 0, 0.6f}, blue{0, 0, 1, 0.6f};
    // The average of the pure red, green and blue corners: each channel is (1 + 0 + 0) / 3.
    const Rgba third{1.0f / 3, 1.0f / 3, 1.0f / 3, 0.6f};
    const Rgba base{0.2f, 0.4f, 0.8f, 0.6f};
    const Rgba region{0.5f, 0.25f, 0.125f, 0.6f};
    const Rgba highlight{0.05f, 0.7f, 0.9f, 0.6f};
    // kNoRegions leaves the callback empty, kShown makes it return true with a colour, and kHidden
    // makes it return false.
    enum RegionNote { kNoRegions, kShown, kHidden };
    struct Case
    {
        const char* name;
        uint8_t flags;
        bool vertexColors;
        RegionNote note;
        std::array<Rgba, 3> corners;
    };
    // The cases fix an order of precedence: the highlight wins over a region colour, a region
    // colour over vertex colours, and vertex colours over the base colour. A region whose callback
    // returns false falls through to the next rule, so the smooth face in that case shows its own
    // corner colours.
    const Case cases[] = {
        {"smooth, vertex colours", MeshFace::kSmooth, true, kNoRegions, {red, green, blue}},
        {"flat, vertex colours average", 0, true, kNoRegions, {third, third, third}},
        {"base colour", MeshFace::kSmooth, false, kNoRegions, {base, base, base}},
        {"region shown", MeshFace::kRegion, true, kShown, {region, region, region}},
        {"region not shown", MeshFace::kRegion | MeshFace::kSmooth, true, kHidden, {red, green, blue}},
        {"region colours off", MeshFace::kRegion, false, kNoRegions, {base, base, base}},
        {"no region flag", 0, false, kShown, {base, base, base}},
        {"highlight", MeshFace::kMarked | MeshFace::kSmooth, true, kNoRegions, {highlight, highlight, highlight}},
        {"highlight over region", MeshFace::kMarked | MeshFace::kRegion, true, kShown,
         {highlight, highlight, highlight}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Triangle t;
        t.face.flags = c.flags;
        VertexFillColors colors;
        colors.vertexColors = c.vertexColors;
        colors.base = Color(0.2f, 0.4f, 0.8f, 0.1f); // its alpha is not used
        colors.alpha = 0.6f;
        // Stays 0 unless the callback runs, in which case it becomes the face's region, 7.
        uint8_t asked = 0;
        if (c.note != kNoRegions) {
            const bool shown = c.note == kShown;
            // The callback holds a reference to a local of this loop pass, which is fine because
            // colors lives no longer than that local. The 0.3 alpha it hands out must be replaced
            // by 0.6.
            colors.regionColor = [shown, &asked](uint8_t key, Color& color) {
                asked = key;
                // Returns before writing the colour, so after false the kernel has no region
                // colour to use.
                if (!shown)
                    return false;
                color = Color(0.5f, 0.25f, 0.125f, 0.3f);
                return true;
            };
        }
        t.Fill(colors);
        for (int k = 0; k < 3; ++k)
            ExpectRgba(t.Corner(k), c.corners[k]);
        // The lookup depends on the region flag alone. It is expected even for the face that is
        // highlighted over its region, where the colour returned is then not shown.
        if (c.note != kNoRegions && (c.flags & MeshFace::kRegion) != 0)
            EXPECT_EQ(asked, 7);
        else
            EXPECT_EQ(asked, 0);
    }
}

TEST(VertexBufferFill, MultipliersScaleEveryColourButNotAlpha)
{
    Triangle t;
    VertexFillColors colors;
    colors.vertexColors = true;
    colors.alpha = 0.5f;
    // One factor per channel, all different, so that swapped channels would be noticed; the blue
    // factor above 1 also shows whether results are clamped.
    colors.multipliers[0] = 0.5f;
    colors.multipliers[1] = 0.25f;
    colors.multipliers[2] = 2.0f;
    t.Fill(colors); // flat face: the average (1/3 each)
    // A third of each channel is scaled to about 0.167, 0.083 and 0.667, while alpha stays 0.5.
    ExpectRgba(t.Corner(0), {0.5f / 3, 0.25f / 3, 2.0f / 3, 0.5f});

    t.face.flags = MeshFace::kMarked;
    t.Fill(colors);
    // The highlight colour is scaled as well, and its blue becomes 0.9 * 2 = 1.8: values above 1
    // are passed on unclamped.
    ExpectRgba(t.Corner(2), {0.05f * 0.5f, 0.7f * 0.25f, 0.9f * 2.0f, 0.5f});
}

TEST(VertexBufferFill, TexturedFacesGetCoordinatesAndNoColours)
{
    Triangle t;
    // Each of these flags would select a colour on an untextured face, so an untouched colour
    // array shows that texture coordinates switch colouring off altogether.
    t.face.flags = MeshFace::kMarked | MeshFace::kRegion | MeshFace::kSmooth;
    MeshTextureCoordinates uv;
    for (int i = 0; i < 6; ++i)
        uv.uv[i] = 0.1f * static_cast<float>(i + 1);
    VertexFillColors colors;
    colors.vertexColors = true;
    colors.regionColor = [](uint8_t, Color&) { return true; };
    t.Fill(colors, &uv);
    EXPECT_EQ(t.textureArray, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}));
    EXPECT_EQ(t.colorArray, std::vector<float>(12, -1.0f));
    // Element 5 is the z of corner 1, 0 + 0.5: positions are still written for textured faces.
    EXPECT_EQ(t.positions[5], 0.5f);
}

TEST(VertexBufferFill, SeveralFacesAndMissingArrays)
{
    // Two faces over four vertices; the second face's corners land at 3..5.
    MeshVertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i].position = Point(static_cast<float>(i), 0, 0);
    MeshFace faces[2];
    faces[0].vertices[0] = 0, faces[0].vertices[1] = 1, faces[0].vertices[2] = 2;
    // The corners run backwards, 3, 2, 1, so output that followed vertex order instead of the
    // face's corners would differ.
    faces[1].vertices[0] = 3, faces[1].vertices[1] = 2, faces[1].vertices[2] = 1;
    faces[1].flags = MeshFace::kMarked;
    // Two faces have six corners, hence 6 * 3 position floats and 6 * 4 colour floats.
    std::vector<float> positions(18, -1.0f), colorArray(24, -1.0f);
    VertexFillColors colors;
    // Null normal and texture arrays ask the kernel to leave those outputs out.
    FillVertexBufferArrays(vertices, faces, 2, nullptr, colors, positions.data(), nullptr, colorArray.data(), nullptr);
    // Corner 3 starts at element 9 and is vertex 3 with x = 3; corner 4 starts at element 12 and
    // is vertex 2 with x = 2.
    EXPECT_EQ(positions[9], 3.0f);
    EXPECT_EQ(positions[12], 2.0f);
    // Colours have a stride of 4, so element 12 is the red of corner 3, the first corner of the
    // marked face. Element 0 belongs to the unmarked face.
    EXPECT_FLOAT_EQ(colorArray[12], 0.05f);
    EXPECT_FLOAT_EQ(colorArray[0], 1.0f);

    // Without vertices or faces nothing is written.
    std::vector<float> untouched(18, -1.0f);
    // The face count stays 2 in both calls, so the null pointers alone have to stop the kernel.
    FillVertexBufferArrays(nullptr, faces, 2, nullptr, colors, untouched.data(), nullptr, nullptr, nullptr);
    FillVertexBufferArrays(vertices, nullptr, 2, nullptr, colors, untouched.data(), nullptr, nullptr, nullptr);
    EXPECT_EQ(untouched, std::vector<float>(18, -1.0f));
}

namespace {

// A base colour, alpha, a green multiplier and region 3 shown in blue.
void SetStripColours(VertexFillColors& colors)
{
    colors.base = Color(0.9f, 0.8f, 0.7f, 1);
    colors.alpha = 0.6f;
    // Halves green only: the base green of 0.8 turns into 0.4, which shows whether an array was
    // written without the multipliers.
    colors.multipliers[1] = 0.5f;
    // The colour is written before the answer is known, so for region 4 the callback leaves blue
    // behind and returns false. The kernels have to go by the return value, not by a changed
    // colour.
    colors.regionColor = [](uint8_t region, Color& color) {
        color = Color(0, 0, 1, 1);
        return region == 3;
    };
}

// A strip of four faces over six vertices with distinct positions, offsets,
// normals and colours; region 3 is shown, region 4 is not.
struct Strip
{
    Strip()
    {
        for (int i = 0; i < 6; ++i) {
            const float x = static_cast<float>(i);
            vertices[i].position = Point(x, static_cast<float>(i % 2), 0);
            vertices[i].offset = Point(0, 0, 0.25f * x);
            vertices[i].normal = Point(0.1f * x, 0, 1);
            vertices[i].color = Color(0.1f * x, 1 - 0.1f * x, 0.5f, 1);
        }
        for (uint32_t f = 0; f < 4; ++f) {
            // Faces run 0-1-2, 1-2-3, 2-3-4 and 3-4-5, so neighbours have two vertices in common
            // and the four faces need only six.
            faces[f].vertices[0] = f;
            faces[f].vertices[1] = f + 1;
            faces[f].vertices[2] = f + 2;
            // Each face has a different normal, so a flat face that wrongly shared a vertex could
            // not match the flat arrays.
            faces[f].normal = Point(0, 0.2f * static_cast<float>(f), 1);
            faces[f].flags = MeshFace::kSmooth;
        }
        SetStripColours(colors);
    }

    MeshVertex vertices[6];
    MeshFace faces[4];
    VertexFillColors colors;
};

} // namespace

// The indexed arrays read through their indices give the flat arrays corner
// by corner; only faces that cannot share their vertices add corners.
TEST(VertexBufferFill, IndexedCornersEqualTheFlatOnes)
{
    struct Case
    {
        const char* name;
        uint8_t flags[4];
        uint8_t regions[4];
        bool vertexColors;
        bool withColors;
        // How many of the four faces must get three corners of their own instead of using the
        // shared vertices.
        int ownFaces;
    };
    const uint8_t kS = MeshFace::kSmooth, kR = MeshFace::kRegion, kM = MeshFace::kMarked;
    // A flat face needs its own corners because its normal is not that of its vertices. A
    // highlight or a shown region needs them only when colours are written: in the last case faces
    // 0 and 1 share again and just the flat face 2 is left.
    const Case cases[] = {
        {"all smooth", {kS, kS, kS, kS}, {0, 0, 0, 0}, true, true, 0},
        {"flat faces", {0, kS, 0, kS}, {0, 0, 0, 0}, true, true, 2},
        {"flat faces, base colour", {0, kS, 0, kS}, {0, 0, 0, 0}, false, true, 2},
        {"marked and shown region", {kS | kM, kS | kR, kS, kS}, {0, 3, 0, 0}, true, true, 2},
        {"hidden region shares", {kS | kR, kS | kR, kS, kS}, {4, 4, 0, 0}, true, true, 0},
        {"no colours: only flat faces", {kS | kM, kS | kR, 0, kS}, {0, 3, 0, 0}, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strip s;
        s.colors.vertexColors = c.vertexColors;
        for (int f = 0; f < 4; ++f) {
            s.faces[f].flags = c.flags[f];
            s.faces[f].region = c.regions[f];
        }
        int own = 0;
        for (const MeshFace& face : s.faces)
            own += Geometry::MeshKernels::HasOwnCorners(face, s.colors, c.withColors) ? 1 : 0;
        EXPECT_EQ(own, c.ownFaces);

        std::vector<float> flatPositions(36), flatNormals(36), flatColors(48);
        FillVertexBufferArrays(s.vertices, s.faces, 4, nullptr, s.colors, flatPositions.data(), flatNormals.data(),
                               c.withColors ? flatColors.data() : nullptr, nullptr);
        // The six shared vertices come first in the count, and each face with its own corners adds
        // three: two such faces make 6 + 3 * 2 = 12.
        const size_t count = 6 + 3 * static_cast<size_t>(own);
        std::vector<float> positions(3 * count, -1.0f), normals(3 * count, -1.0f), colorArray(4 * count, -1.0f);
        // 99 lies above any vertex count here, so an index left unwritten fails the range check
        // below.
        std::vector<uint32_t> indices(12, 99);
        Geometry::MeshKernels::FillIndexedBufferArrays(s.vertices, 6, s.faces, 4, s.colors, positions.data(),
                                                       normals.data(), c.withColors ? colorArray.data() : nullptr,
                                                       indices.data());
        for (size_t k = 0; k < 12; ++k) {
            // This has to stop the test, since the index is used to read the arrays right after.
            ASSERT_LT(indices[k], count) << "corner " << k;
            for (int i = 0; i < 3; ++i) {
                // Corner k of the flat arrays is compared with the vertex its index points to,
                // exactly, so both kernels must arrive at the same floats.
                EXPECT_EQ(positions[3 * indices[k] + i], flatPositions[3 * k + i]) << "corner " << k;
                EXPECT_EQ(normals[3 * indices[k] + i], flatNormals[3 * k + i]) << "corner " << k;
            }
            for (int i = 0; c.withColors && i < 4; ++i)
                EXPECT_EQ(colorArray[4 * indices[k] + i], flatColors[4 * k + i]) << "corner " << k;
        }
        // Every vertex is written: none keeps the fill value.
        EXPECT_EQ(std::count(positions.begin(), positions.end(), -1.0f), 0);
    }
}

namespace {

// A closed mesh of flat faces given by its corners, positions from a formula
// that keeps them distinct, each face with a normal and flags of its own.
struct FlatMesh
{
    FlatMesh(uint32_t vertexCount, std::vector<std::array<uint32_t, 3>> corners) : vertices(vertexCount)
    {
        for (uint32_t i = 0; i < vertexCount; ++i) {
            const float x = static_cast<float>(i);
            // The x values alone keep the vertices distinct, which lets the test recognise a
            // corner by its position. No coordinate is negative, so -1 still marks an unwritten
            // slot.
            vertices[i].position = Point(x, x * x, 1.0f / (1.0f + x));
            vertices[i].offset = Point(0, 0, 0.125f * x);
            // No face has this normal, so a vertex that kept its own normal instead of taking its
            // face's would be found.
            vertices[i].normal = Point(1, 0, 0);
            vertices[i].color = Color(0.1f * x, 1 - 0.05f * x, 0.5f, 1);
        }
        faces.resize(corners.size());
        for (size_t f = 0; f < corners.size(); ++f) {
            for (int k = 0; k < 3; ++k)
                faces[f].vertices[k] = corners[f][k];
            faces[f].normal = Point(0.1f * static_cast<float>(f), 0.5f, 1);
            // Faces 1, 4, 7 and 10 are marked and faces 2, 6 and 10 lie in the shown region, so
            // face 10 of the cube has both. The smooth flag is never set, which DrawsFlatShaded
            // requires.
            faces[f].flags = f % 3 == 1 ? MeshFace::kMarked : 0;
            if (f % 4 == 2) {
                faces[f].flags |= MeshFace::kRegion;
                faces[f].region = 3;
            }
        }
    }

    std::vector<MeshVertex> vertices;
    std::vector<MeshFace> faces;
};

} // namespace

// Flat shading shows each face in the normal and colour of its last vertex:
// read that way, and with its corners in their winding, every face equals the
// flat per-corner arrays; no two faces share a last vertex; copies are made
// only where every corner of a face is already another face's last.
TEST(VertexBufferFill, FlatShadedCornersEqualTheFlatOnes)
{
    struct Case
    {
        const char* name;
        uint32_t vertexCount;
        std::vector<std::array<uint32_t, 3>> corners;
        // The original vertices plus the copies made for faces that found no free last vertex.
        uint64_t expectedVertices;
    };
    // A vertex can be the last of one face only, so the count is never below the number of faces
    // or of vertices. The last case has 4 faces over 3 vertices and therefore needs one copy.
    const Case cases[] = {
        {"tetrahedron: a vertex a face", 4, {{0, 1, 2}, {0, 3, 1}, {1, 3, 2}, {0, 2, 3}}, 4},
        {"fan: the rim takes the faces", 7, {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}, {0, 5, 6}, {0, 6, 1}}, 7},
        // 12 faces over 8 vertices: at least 4 copies.
        {"cube",
         8,
         {{0, 2, 1},
          {0, 3, 2},
          {4, 5, 6},
          {4, 6, 7},
          {0, 1, 5},
          {0, 5, 4},
          {1, 2, 6},
          {1, 6, 5},
          {2, 3, 7},
          {2, 7, 6},
          {3, 0, 4},
          {3, 4, 7}},
         12},
        {"every corner taken before", 3, {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}, {0, 2, 1}}, 4},
    };
    for (const bool withColors : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withColors ? ", colours" : ", no colours"));
            FlatMesh mesh(c.vertexCount, c.corners);
            const uint32_t faceCount = static_cast<uint32_t>(mesh.faces.size());
            VertexFillColors colors;
            SetStripColours(colors);
            colors.vertexColors = true;
            ASSERT_TRUE(Geometry::MeshKernels::DrawsFlatShaded(mesh.faces.data(), faceCount));

            std::vector<float> flatPositions(9 * faceCount), flatNormals(9 * faceCount), flatColors(12 * faceCount);
            FillVertexBufferArrays(mesh.vertices.data(), mesh.faces.data(), faceCount, nullptr, colors,
                                   flatPositions.data(), flatNormals.data(), flatColors.data(), nullptr);

            // AssignLastCorners fills this and returns the vertex count. It must run first,
            // because the count sizes the arrays and the choices are handed on to
            // FillFlatIndexedBufferArrays.
            std::vector<uint8_t> lastCorners;
            const uint64_t count =
                Geometry::MeshKernels::AssignLastCorners(c.vertexCount, mesh.faces.data(), faceCount, lastCorners);
            EXPECT_EQ(count, c.expectedVertices);
            std::vector<float> positions(3 * count, -1.0f), normals(3 * count, -1.0f), colorArray(4 * count, -1.0f);
            std::vector<uint32_t> indices(3 * faceCount, 99);
            Geometry::MeshKernels::FillFlatIndexedBufferArrays(
                mesh.vertices.data(), c.vertexCount, mesh.faces.data(), faceCount, lastCorners, colors,
                positions.data(), normals.data(), withColors ? colorArray.data() : nullptr, indices.data());

            std::set<uint32_t> lasts;
            for (uint32_t f = 0; f < faceCount; ++f) {
                SCOPED_TRACE("face " + std::to_string(f));
                const uint32_t* corner = &indices[3 * f];
                for (int k = 0; k < 3; ++k)
                    ASSERT_LT(corner[k], count);
                // insert reports false when an earlier face already ended in this vertex; the two
                // faces would then overwrite each other's normal and colour.
                EXPECT_TRUE(lasts.insert(corner[2]).second) << "last vertex shared";
                // The same corners, turned: the winding is kept.
                int turn = -1;
                // Tries the three rotations: with t = 1 a face 0, 1, 2 is stored as 1, 2, 0, so
                // vertex 0 is its last. A mirrored order such as 0, 2, 1 matches no rotation and
                // leaves turn at -1.
                for (int t = 0; t < 3 && turn < 0; ++t) {
                    bool same = true;
                    for (int k = 0; k < 3; ++k)
                        for (int i = 0; i < 3; ++i)
                            same = same && positions[3 * corner[k] + i] == flatPositions[9 * f + 3 * ((k + t) % 3) + i];
                    turn = same ? t : -1;
                }
                EXPECT_GE(turn, 0) << "corners not those of the face in its winding";
                // Only the last vertex is compared, since the other two may carry the values of
                // other faces. Reading corner 0 of the flat arrays is enough, as a flat face has
                // the same normal and colour at all its corners.
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(normals[3 * corner[2] + i], flatNormals[9 * f + i]);
                for (int i = 0; withColors && i < 4; ++i)
                    EXPECT_EQ(colorArray[4 * corner[2] + i], flatColors[12 * f + i]);
            }
            EXPECT_EQ(std::count(positions.begin(), positions.end(), -1.0f), 0);
        }
    }
}

TEST(VertexBufferFill, OnlyMeshesOfFlatFacesDrawFlatShaded)
{
    // Default faces count as flat.
    MeshFace faces[3];
    EXPECT_TRUE(Geometry::MeshKernels::DrawsFlatShaded(faces, 3));
    // One smooth face among three is enough to rule flat shading out.
    faces[2].flags = MeshFace::kSmooth;
    EXPECT_FALSE(Geometry::MeshKernels::DrawsFlatShaded(faces, 3));
    // An empty or null face list is not flat either, so a caller cannot take this path without
    // faces.
    EXPECT_FALSE(Geometry::MeshKernels::DrawsFlatShaded(faces, 0));
    EXPECT_FALSE(Geometry::MeshKernels::DrawsFlatShaded(nullptr, 3));
}
