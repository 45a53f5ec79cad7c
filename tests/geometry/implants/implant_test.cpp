// Implant layers made from their profiles (counts, closed inward meshes, tilt,
// rotation, tubes), hostile profiles, the definition's layers, the derived
// layers, the implant's transform, generation and picking.
#include "geometry/implants/implant.h"

#include "applicationsettings/settings.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <utility>
#include <vector>

using Vreo::ApplicationSettings::Settings;
using Vreo::Geometry::Geometry;
using Vreo::Implants::GuidingLayer;
using Vreo::Implants::Implant;
using Vreo::Implants::ImplantDefinition;
using Vreo::Implants::ImplantLayer;
using Vreo::Math::Matrix;
using Vreo::Math::Point;
namespace Keys = Vreo::Implants;

namespace {

// Sets a whole profile through the setters, which keep segmentCount in step with the heights.
// Leaving out the offset puts it back to 0, so a layer used twice does not keep its earlier one.
void SetProfile(ImplantLayer& layer, std::vector<double> heights, std::vector<double> radii, double offset = 0.0)
{
    layer.SetHeights(heights);
    layer.SetRadii(radii);
    layer.offset = offset;
}

// Every directed edge once and its reverse once (closed and consistently
// wound), and the signed volume: negative when the faces point inward.
struct MeshCheck
{
    // Starts true and is only ever cleared, so a mesh without faces counts as closed with volume
    // 0. Callers need a face count or the volume's sign beside it.
    bool closed = true;
    double volume = 0.0;
};

// Works on vertex indices, not positions: two vertices at the same place but with different
// indices leave an open seam. A layer therefore has to share its vertices between neighbouring
// faces to pass.
MeshCheck Check(const ImplantLayer& layer)
{
    MeshCheck result;
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (uint32_t f = 0; f < layer.faceCount; ++f) {
        const uint32_t* v = layer.faces[f].vertices;
        // The modulo closes the triangle: for k = 2 the edge runs from v[2] back to v[0].
        for (int k = 0; k < 3; ++k)
            ++edges[{v[k], v[(k + 1) % 3]}];
        const Point& a = layer.vertices[v[0]].position;
        const Point& b = layer.vertices[v[1]].position;
        const Point& c = layer.vertices[v[2]].position;
        // The signed volume of the tetrahedron between the origin and the face. The sum does not
        // depend on where the origin lies as long as the mesh is closed, so an offset layer can be
        // judged the same way.
        result.volume += static_cast<double>(a.Dot(b.Cross(c))) / 6.0;
    }
    for (const auto& edge : edges) {
        const auto back = edges.find({edge.first.second, edge.first.first});
        // A count of 2 means that two faces run along the edge in the same direction, so one of
        // them is wound wrongly. A missing reverse means a hole.
        if (edge.second != 1 || back == edges.end() || back->second != 1)
            result.closed = false;
    }
    return result;
}

TEST(ImplantLayerTest, MeshCountsClosedAndWoundInward)
{
    struct Case
    {
        const char* name;
        std::vector<double> heights;
        std::vector<double> radii;
        double outer; // a tube when above 0
        uint32_t vertices;
        uint32_t faces;
    };
    // A solid has 40 + 21 vertices for the top, 40 for each step down and 21 more to close the
    // bottom. A segment gets one step per whole millimetre, but at least one: 10 mm gives 61 + 10
    // * 40 + 21 = 482 vertices and 80 + 10 * 80 + 80 = 960 faces. Tubes are not cut into
    // millimetres: 5 mm still gives 4 rings of 40.
    const std::vector<Case> cases = {
        {"cylinder 10 mm", {10}, {2, 2}, 0, 482, 960},
        {"tube", {5}, {1, 1}, 3, 160, 320},
        {"below a millimetre: one step", {0.4}, {2, 2}, 0, 40 + 21 + 40 + 21, 80 + 80 + 80},
        {"2.9 mm: two steps", {2.9}, {2, 1}, 0, 40 + 21 + 2 * 40 + 21, 80 + 2 * 80 + 80},
        {"two segments", {3, 5}, {2, 2.5, 1}, 0, 40 + 21 + 8 * 40 + 21, 80 + 8 * 80 + 80},
        {"tube of two segments", {2, 3}, {1, 1.5, 1}, 3, 5 * 40, 10 * 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImplantLayer layer;
        SetProfile(layer, c.heights, c.radii);
        if (c.outer > 0)
            layer.SetFixedOuterRadius(c.outer);
        ASSERT_TRUE(layer.GenerateMesh());
        EXPECT_EQ(c.vertices, layer.GetVertexCount());
        EXPECT_EQ(c.faces, layer.GetFaceCount());
        const MeshCheck check = Check(layer);
        EXPECT_TRUE(check.closed);
        // Strictly below 0, which also rejects an empty mesh that Check would call closed.
        EXPECT_LT(check.volume, 0.0);
    }
}

// The offset is a depth: the top lies at z = -offset and the layer grows downward from there.
// Indices follow from the 61 vertices of the top, so the ring n mm down starts at 61 + (n - 1) *
// 40.
TEST(ImplantLayerTest, CylinderRingsHangFromTheOffsetOneMillimetreApart)
{
    ImplantLayer layer;
    SetProfile(layer, {10}, {2, 2});
    ASSERT_TRUE(layer.GenerateMesh());
    EXPECT_FLOAT_EQ(0.0f, layer.vertices[0].position.z);
    EXPECT_FLOAT_EQ(2.0f, layer.vertices[0].position.x);
    EXPECT_FLOAT_EQ(-10.0f, layer.vertices[61 + 9 * 40].position.z); // the last ring
    EXPECT_FLOAT_EQ(-1.0f, layer.vertices[61].position.z);
    EXPECT_FLOAT_EQ(-10.0f, layer.GetBox().min.z);
    EXPECT_FLOAT_EQ(0.0f, layer.GetBox().max.z);
    EXPECT_NEAR(2.0f, layer.GetBox().max.x, 1e-6f);
    // The face normal of a side face points to the axis.
    const Vreo::Geometry::MeshFace& side = layer.faces[80];
    const Point at = layer.vertices[side.vertices[0]].position;
    // With z set to 0 the vertex position becomes the direction away from the axis. A negative dot
    // product means the normal points against it.
    EXPECT_LT(side.normal.Dot(Point(at.x, at.y, 0)), 0.0f);

    SetProfile(layer, {10}, {2, 2}, 3.0);
    ASSERT_TRUE(layer.GenerateMesh());
    EXPECT_FLOAT_EQ(-3.0f, layer.GetBox().max.z);
    EXPECT_FLOAT_EQ(-13.0f, layer.GetBox().min.z);
}

TEST(ImplantLayerTest, RingCountAndAngles)
{
    // Pairs of the requested and the kept count. The count is held between 10 and 360 and an odd
    // one drops to the even number below, as 35 to 34.
    const std::vector<std::pair<int, int>> counts = {{7, 10}, {35, 34}, {361, 360}, {36, 36}, {-4, 10}, {14, 14}};
    for (const auto& c : counts) {
        ImplantLayer layer;
        layer.SetRingCount(c.first);
        EXPECT_EQ(c.second, layer.GetRingCount()) << c.first;
    }
    // 14 vertices: step 25, the last one at 325 degrees.
    ImplantLayer layer;
    // 360 / 14 is 25.7, cut to a whole step of 25 degrees. The last vertex lands at 13 * 25 = 325,
    // which leaves a wider gap of 35 degrees back to the first. The mesh must close across it all
    // the same.
    layer.SetRingCount(14);
    SetProfile(layer, {1}, {1, 1});
    ASSERT_TRUE(layer.GenerateMesh());
    // atan2 answers between -180 and 180 degrees, so 325 degrees is read as -35.
    const double last = std::atan2(layer.vertices[13].position.y, layer.vertices[13].position.x) * 180.0 / M_PI;
    EXPECT_NEAR(-35.0, last, 1e-4);
    const double second = std::atan2(layer.vertices[1].position.y, layer.vertices[1].position.x) * 180.0 / M_PI;
    EXPECT_NEAR(25.0, second, 1e-4);
    EXPECT_TRUE(Check(layer).closed);
    // The start angle turns every ring.
    layer.SetStartAngle(90.0);
    ASSERT_TRUE(layer.GenerateMesh());
    // Vertex 0 stood at (1, 0) on the ring of radius 1. A start angle of 90 degrees brings it to
    // (0, 1).
    EXPECT_NEAR(0.0f, layer.vertices[0].position.x, 1e-6f);
    EXPECT_NEAR(1.0f, layer.vertices[0].position.y, 1e-6f);
}

// Only the top segment leans. Its upper end is pushed sideways by tan(angle) * height and the push
// shrinks evenly to 0 at its lower end, so the segments below stay on the axis.
TEST(ImplantLayerTest, TiltedTopSegmentReturnsToTheAxis)
{
    ImplantLayer layer;
    SetProfile(layer, {3, 5}, {1, 1, 1});
    layer.topSegmentAngle = 15.0;
    ASSERT_TRUE(layer.GenerateMesh());
    // tan(15 degrees) * 3 mm is about 0.804 mm. The rings 1 and 2 mm down keep two thirds and one
    // third of it, and the ring 3 mm down none.
    const float shift = static_cast<float>(std::tan(15.0 * M_PI / 180.0) * 3.0);
    // Ring centres: the top ring, then each 1 mm ring of the first segment.
    const auto centreX = [&](uint32_t first) { return (layer.vertices[first].position.x + layer.vertices[first + 20].position.x) * 0.5f; };
    EXPECT_NEAR(shift, centreX(0), 1e-5f);
    EXPECT_NEAR(shift * 2 / 3, centreX(61), 1e-5f);
    EXPECT_NEAR(shift / 3, centreX(101), 1e-5f);
    EXPECT_NEAR(0.0f, centreX(141), 1e-5f);
    // Rings of the second segment, starting 4 mm down at 61 + 3 * 40 = 181.
    for (uint32_t ring = 181; ring < 61 + 8 * 40; ring += 40)
        EXPECT_NEAR(0.0f, centreX(ring), 1e-5f);
    EXPECT_TRUE(Check(layer).closed);
    EXPECT_LT(Check(layer).volume, 0.0);
}

// The tilt and the unequal radii matter here: the ring centres lie off the axis, so the test sees
// the whole shape turn and not just the start of the rings.
TEST(ImplantLayerTest, RotationTurnsEveryVertexAboutTheAxis)
{
    ImplantLayer plain;
    ImplantLayer turned;
    for (ImplantLayer* layer : {&plain, &turned}) {
        SetProfile(*layer, {3, 5}, {1, 2, 1});
        layer->topSegmentAngle = 20.0;
    }
    turned.rotation = 90.0;
    ASSERT_TRUE(plain.GenerateMesh());
    ASSERT_TRUE(turned.GenerateMesh());
    ASSERT_EQ(plain.GetVertexCount(), turned.GetVertexCount());
    for (uint32_t v = 0; v < plain.GetVertexCount(); ++v) {
        const Point& p = plain.vertices[v].position;
        const Point& q = turned.vertices[v].position;
        // A turn of 90 degrees takes (x, y) to (-y, x). Vertices are compared by index, so
        // rotation must not change their order either.
        EXPECT_NEAR(-p.y, q.x, 1e-5f);
        EXPECT_NEAR(p.x, q.y, 1e-5f);
        EXPECT_FLOAT_EQ(p.z, q.z);
    }
}

TEST(ImplantLayerTest, EmptyProfileMakesNoMeshAndSucceeds)
{
    ImplantLayer layer;
    // A real mesh comes first, so that the empty profile has vertices, faces and a box to clear.
    // An empty layer is a valid state and must not make the generation fail.
    SetProfile(layer, {10}, {2, 2}, 5.0);
    ASSERT_TRUE(layer.GenerateMesh());
    SetProfile(layer, {}, {}, 5.0);
    EXPECT_TRUE(layer.GenerateMesh());
    EXPECT_EQ(0u, layer.GetVertexCount());
    EXPECT_EQ(0u, layer.GetFaceCount());
    EXPECT_TRUE(layer.GetBox().min == Point() && layer.GetBox().max == Point());
}

// Profiles as a study file may bring them: none makes a mesh, none reads out
// of bounds or makes millions of rings.
TEST(ImplantLayerTest, HostileProfilesFailTheGeneration)
{
    // Any ordered comparison with NaN is false, so a check that merely asks whether a value is too
    // large would let it pass.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* name;
        std::vector<double> heights;
        std::vector<double> radii;
        uint32_t segments; // ~0u: the heights' count
        double offset;
        double outer;
        double angle;
    };
    // Each case breaks one rule. A height of 1e9 at one ring per millimetre would need 40e9
    // vertices, more than a 32-bit count can hold. A tilt of 89.99 degrees on 10 mm would push the
    // top ring about 57 m sideways.
    const std::vector<Case> cases = {
        {"one radius too few", {10, 5}, {2, 2}, ~0u, 0, 0, 0},
        {"one radius too many", {10}, {2, 2, 2}, ~0u, 0, 0, 0},
        {"segment count beyond the heights", {10}, {2, 2}, 4, 0, 0, 0},
        {"height of 1e9", {1e9}, {2, 2}, ~0u, 0, 0, 0},
        {"NaN radius", {10}, {2, nan}, ~0u, 0, 0, 0},
        {"infinite offset", {10}, {2, 2}, ~0u, inf, 0, 0},
        {"radius of 101 mm", {10}, {101, 2}, ~0u, 0, 0, 0},
        {"NaN outer radius", {10}, {2, 2}, ~0u, 0, nan, 0},
        {"tilt almost flat", {10}, {2, 2}, ~0u, 0, 0, 89.99},
        {"NaN tilt", {10}, {2, 2}, ~0u, 0, 0, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Geometry document(nullptr);
        Implant implant(&document);
        ImplantLayer& body = *implant.definition->GetLayer(Keys::LayerImplant);
        // The fields are written directly and not through the setters, so that the segment count
        // can disagree with the lists.
        body.heights = c.heights;
        body.radii = c.radii;
        body.segmentCount = c.segments == ~0u ? static_cast<uint32_t>(c.heights.size()) : c.segments;
        body.offset = c.offset;
        body.topSegmentAngle = c.angle;
        // Compared with != and not with >, because NaN != 0 is true and the NaN radius has to
        // reach the layer.
        if (c.outer != 0)
            body.SetFixedOuterRadius(c.outer);
        EXPECT_FALSE(body.HasValidProfile());
        // The mesh is refused as a whole: no vertices remain, and the failure of this one layer
        // makes the implant's Generate fail as well.
        EXPECT_FALSE(body.GenerateMesh());
        EXPECT_EQ(0u, body.GetVertexCount());
        EXPECT_FALSE(implant.Generate());
        // No zone grown from it either.
        EXPECT_TRUE(implant.definition->GetLayer(Keys::LayerSafetyZone)->heights.empty());
    }
}

TEST(ImplantLayerTest, CopyFromKeepsRingCountAndStartAngle)
{
    ImplantLayer source;
    // The values set on the source differ from those of a new layer, so a field that was not
    // copied shows up below.
    SetProfile(source, {3}, {1, 2}, 0.5);
    source.topSegmentAngle = 10;
    source.rotation = 30;
    source.SetFixedOuterRadius(4);
    source.fileName = L"sleeve.stl";
    source.SetAttachedMeshBytes({1, 2, 3});
    source.SetRingCount(20);
    source.SetStartAngle(5);
    // Sets the flag by hand without making a mesh, which shows that the copy takes over the flag
    // itself.
    source.MarkGenerated();
    ImplantLayer target;
    target.CopyFrom(source);
    EXPECT_EQ(source.heights, target.heights);
    EXPECT_EQ(source.radii, target.radii);
    EXPECT_EQ(1u, target.segmentCount);
    EXPECT_EQ(0.5, target.offset);
    EXPECT_EQ(10, target.topSegmentAngle);
    EXPECT_EQ(30, target.rotation);
    EXPECT_TRUE(target.hasFixedOuterRadius);
    EXPECT_EQ(4, target.fixedOuterRadius);
    EXPECT_EQ(L"sleeve.stl", target.fileName);
    EXPECT_EQ(source.GetAttachedMeshBytes(), target.GetAttachedMeshBytes());
    EXPECT_TRUE(target.IsGenerated());
    // The target keeps its own 40 and 0 instead of the source's 20 and 5. Code that copies a layer
    // and wants the same ring layout must set both afterwards.
    EXPECT_EQ(40, target.GetRingCount());
    EXPECT_EQ(0.0, target.GetStartAngle());

    GuidingLayer twin;
    twin.twin = true;
    twin.twinDistance = 9.0f;
    GuidingLayer guide;
    guide.CopyFrom(twin);
    EXPECT_TRUE(guide.twin);
    EXPECT_EQ(9.0f, guide.twinDistance);
    // The source is no GuidingLayer and has no twin values to give. The profile is still replaced.
    guide.CopyFrom(source); // a plain source leaves the twin values
    EXPECT_TRUE(guide.twin);
    EXPECT_EQ(source.heights, guide.heights);
}

// Builds the byte layout of an attached mesh: a 4-byte vertex count, three 4-byte coordinates per
// vertex, a 4-byte face count and three 4-byte indices per face. Four corners and four faces take
// 4 + 48 + 4 + 48 = 104 bytes.
std::vector<uint8_t> MeshBytes(const std::vector<Point>& points, const std::vector<uint32_t>& indices)
{
    std::vector<uint8_t> bytes;
    const auto put = [&bytes](const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    };
    const uint32_t v = static_cast<uint32_t>(points.size());
    put(&v, 4);
    for (const Point& p : points) {
        put(&p.x, 4);
        put(&p.y, 4);
        put(&p.z, 4);
    }
    // Integer division, while all indices are written below. The list must hold a multiple of
    // three or the count and the data disagree.
    const uint32_t f = static_cast<uint32_t>(indices.size() / 3);
    put(&f, 4);
    put(indices.data(), indices.size() * 4);
    return bytes;
}

TEST(ImplantLayerTest, AttachedMeshIsMadeOnceFromItsBytes)
{
    ImplantLayer layer;
    EXPECT_EQ(nullptr, layer.GetAttachedMesh());
    const std::vector<Point> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // A closed tetrahedron: four corners and four faces.
    layer.SetAttachedMeshBytes(MeshBytes(corners, {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3}));
    Vreo::Geometry::GeometryObject* mesh = layer.GetAttachedMesh();
    ASSERT_NE(nullptr, mesh);
    EXPECT_EQ(4u, mesh->vertexCount);
    EXPECT_EQ(4u, mesh->faceCount);
    // The same pointer on the second call: the object is kept and not built from the bytes again.
    EXPECT_EQ(mesh, layer.GetAttachedMesh());

    // An index at or past the vertex count, a cut index and fewer than 8 bytes
    // leave the object empty.
    std::vector<uint8_t> cut = MeshBytes(corners, {0, 2, 1});
    // One face makes 4 + 48 + 4 + 12 = 68 bytes. Without the last 2 the third index is incomplete
    // although the face count still promises it.
    cut.resize(cut.size() - 2);
    for (const std::vector<uint8_t>& bytes : {MeshBytes(corners, {0, 2, 1, 0, 1, 4}), cut, std::vector<uint8_t>{4, 0, 0}}) {
        ImplantLayer broken;
        broken.SetAttachedMeshBytes(bytes);
        // Unreadable bytes give an empty object, whereas a layer without bytes gives a null
        // pointer. Callers therefore have to look at the face count as well as the pointer.
        ASSERT_NE(nullptr, broken.GetAttachedMesh());
        EXPECT_EQ(0u, broken.GetAttachedMesh()->faceCount);
        EXPECT_EQ(broken.GetAttachedMesh(), broken.GetAttachedMesh());
    }
}

TEST(ImplantDefinitionTest, TwelveLayersWithTheGuideUnderKeyNine)
{
    ImplantDefinition d;
    ASSERT_EQ(12, d.GetLayerCount());
    for (int key = 0; key < 12; ++key) {
        ASSERT_NE(nullptr, d.GetLayer(key)) << key;
        // Compares two truths, so the guide's key must hold a GuidingLayer and the other eleven
        // must not.
        EXPECT_EQ(key == Keys::LayerGuide, dynamic_cast<GuidingLayer*>(d.GetLayer(key)) != nullptr) << key;
        EXPECT_TRUE(d.GetLayer(key)->heights.empty());
    }
    EXPECT_EQ(nullptr, d.GetLayer(12));
    EXPECT_EQ(nullptr, d.GetLayer(-1));
    ImplantLayer* old = d.GetLayer(0);
    SetProfile(*old, {10}, {2, 2});
    old->SetRingCount(20);
    d.CreateLayers();
    ASSERT_EQ(12, d.GetLayerCount());
    // The layer is fetched again instead of read through old, which need not be the current layer
    // once CreateLayers has run. Both the profile and the ring count are back at their starting
    // values.
    EXPECT_TRUE(d.GetLayer(0)->heights.empty());
    EXPECT_EQ(40, d.GetLayer(0)->GetRingCount());
}

class ImplantTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        // The settings are one shared instance, so the size is saved before it is changed and put
        // back in TearDown. Otherwise it would leak into tests that run later.
        m_zone = Settings::GetInstance()->SafetyZoneSize;
        Settings::GetInstance()->SafetyZoneSize = 1.5f;
    }
    void TearDown() override
    {
        Settings::GetInstance()->SafetyZoneSize = m_zone;
        DocumentTest::ResetHistory();
    }

    // Dereferences without a check, so the key must be one the definition has, 0 to 11.
    ImplantLayer& Layer(Implant& implant, int key) { return *implant.definition->GetLayer(key); }

    Geometry document{nullptr};
    float m_zone = 0.0f;
};

// The sleeve's height is the guide height less the body's: 14 - 10 = 4. Its offset is the body's
// less that height, 1 - 4 = -3, so it reaches from z 3 down to z -1, where the body begins.
TEST_F(ImplantTest, SleeveFromTheModelsParametersOnTheBodysTop)
{
    document.parameters.drillGuideValues[0] = 5.0f;  // diameter
    document.parameters.drillGuideValues[1] = 14.0f; // height from the apex
    Implant implant(&document);
    SetProfile(Layer(implant, Keys::LayerImplant), {10}, {2, 2}, 1.0);
    ASSERT_TRUE(implant.Generate());
    const ImplantLayer& sleeve = Layer(implant, Keys::LayerSleeve);
    EXPECT_TRUE(sleeve.IsGenerated());
    ASSERT_EQ(1u, sleeve.heights.size());
    EXPECT_NEAR(4.0, sleeve.heights[0], 1e-12);
    // Half the diameter of 5 plus a gap of 0.05.
    EXPECT_NEAR(2.5 + 0.05, sleeve.radii[0], 1e-6);
    EXPECT_NEAR(1.0 - 4.0, sleeve.offset, 1e-12);
    EXPECT_NEAR(1.0f, sleeve.GetBox().min.z * -1.0f, 1e-5f); // it ends on the body's top
    // Holder, block and channel follow it.
    const ImplantLayer& holder = Layer(implant, Keys::LayerSleeveHolder);
    EXPECT_TRUE(holder.hasFixedOuterRadius);
    EXPECT_NEAR(2.55 + 2.0, holder.fixedOuterRadius, 1e-6);
    EXPECT_EQ(sleeve.heights, holder.heights);
    // A tube of one segment has 4 rings of 40, so the holder is hollow around the sleeve.
    EXPECT_EQ(4u * 40u, holder.GetVertexCount());
    const ImplantLayer& block = Layer(implant, Keys::LayerSleeveBlock);
    // The block runs from z 3.5 down to 3.5 - 4.51 = -1.01, so it stands 0.5 above the sleeve and
    // 0.01 below it.
    EXPECT_NEAR(4.0 + 0.51, block.GetHeight(), 1e-12);
    EXPECT_NEAR(-3.0 - 0.5, block.offset, 1e-12);
    EXPECT_EQ(2.0, block.GetStartAngle());
    const ImplantLayer& channel = Layer(implant, Keys::LayerSleeveChannel);
    EXPECT_EQ(36, channel.GetRingCount());
    // From z 13 downward: 10 mm above the sleeve, a step of no height where the radius can change
    // at once, the 4 mm of the sleeve, and 10 mm below it. The first radius of 4.65 is 0.1 wider
    // than the holder's 4.55.
    EXPECT_EQ((std::vector<double>{10, 0, 4, 10}), channel.heights);
    EXPECT_NEAR(2.55 + 2.1, channel.radii[0], 1e-6);
    EXPECT_NEAR(-13.0, channel.offset, 1e-12);
    for (int key : {Keys::LayerSleeve, Keys::LayerSleeveHolder, Keys::LayerSleeveBlock, Keys::LayerSleeveChannel}) {
        EXPECT_TRUE(Check(Layer(implant, key)).closed) << key;
        EXPECT_LT(Check(Layer(implant, key)).volume, 0.0) << key;
    }
}

// Without sleeve parameters in the document the sleeve takes the insert's profile and offset. Ring
// count and start angle stay the sleeve's own, as with any CopyFrom.
TEST_F(ImplantTest, SleeveCopiesTheInsertOrStaysEmpty)
{
    Implant implant(&document);
    SetProfile(Layer(implant, Keys::LayerImplant), {10}, {2, 2});
    ImplantLayer& insert = Layer(implant, Keys::LayerInsert);
    SetProfile(insert, {3, 2}, {2, 2, 1.5}, -2.0);
    insert.SetRingCount(20);
    insert.SetStartAngle(7);
    ASSERT_TRUE(implant.Generate());
    const ImplantLayer& sleeve = Layer(implant, Keys::LayerSleeve);
    EXPECT_EQ(insert.heights, sleeve.heights);
    EXPECT_EQ(insert.radii, sleeve.radii);
    EXPECT_EQ(-2.0, sleeve.offset);
    EXPECT_EQ(40, sleeve.GetRingCount());
    EXPECT_EQ(0.0, sleeve.GetStartAngle());
    EXPECT_EQ(insert.heights, Layer(implant, Keys::LayerSleeveHolder).heights);

    // No insert profile and no sleeve parameters: all four empty, the three not generated.
    Implant bare(&document);
    SetProfile(Layer(bare, Keys::LayerImplant), {10}, {2, 2});
    ASSERT_TRUE(bare.Generate());
    EXPECT_TRUE(Layer(bare, Keys::LayerSleeve).heights.empty());
    // The empty sleeve still counts as generated, while the three layers derived from it do not.
    // The flag alone does not say that a layer has a mesh.
    EXPECT_TRUE(Layer(bare, Keys::LayerSleeve).IsGenerated());
    for (int key : {Keys::LayerSleeveHolder, Keys::LayerSleeveBlock, Keys::LayerSleeveChannel}) {
        EXPECT_TRUE(Layer(bare, key).heights.empty()) << key;
        EXPECT_FALSE(Layer(bare, key).IsGenerated()) << key;
        EXPECT_EQ(0u, Layer(bare, key).GetVertexCount()) << key;
    }
}

TEST_F(ImplantTest, SafetyZoneGrowsTheBody)
{
    struct Case
    {
        float size;
        double radius;
    };
    // The body's radius of 2 grows by the size: 3.5 for 1.5 and 2.5 for 0.5. Two sizes show that
    // the zone follows the setting.
    for (const Case& c : {Case{1.5f, 3.5}, Case{0.5f, 2.5}}) {
        SCOPED_TRACE(c.size);
        Settings::GetInstance()->SafetyZoneSize = c.size;
        Implant implant(&document);
        SetProfile(Layer(implant, Keys::LayerImplant), {10}, {2, 2}, 1.0);
        ASSERT_TRUE(implant.Generate());
        const ImplantLayer& zone = Layer(implant, Keys::LayerSafetyZone);
        EXPECT_TRUE(zone.IsGenerated());
        ASSERT_FALSE(zone.heights.empty());
        EXPECT_EQ(zone.heights.size() + 1, zone.radii.size());
        EXPECT_NEAR(c.radius, zone.GetMaxRadius(), 0.05); // quantised in steps of 0.05
        // The zone starts one size above the body: for 1.5 the offset is 1 - 1.5 = -0.5.
        EXPECT_NEAR(1.0 - c.size, zone.offset, 0.06);
        // Rounded ends: the first radius is well below the largest.
        EXPECT_LT(zone.radii.front(), zone.GetMaxRadius() - 0.2);
        // One size is added at both ends, so 10 mm become 13 for a size of 1.5 and 11 for 0.5.
        EXPECT_NEAR(10.0 + 2 * c.size, zone.GetHeight(), 0.2);
        EXPECT_TRUE(Check(zone).closed);
        // The drill channel: a 10 mm collar of the top radius above the body.
        const ImplantLayer& drill = Layer(implant, Keys::LayerDrillChannel);
        // The collar starts 10 mm above the body's top, hence the offset 1 - 10 = -9, and the last
        // 10 mm are the body itself. Three heights need four radii, also for the step of no
        // height.
        EXPECT_EQ((std::vector<double>{10, 0, 10}), drill.heights);
        EXPECT_EQ((std::vector<double>{2, 2, 2, 2}), drill.radii);
        EXPECT_EQ(-9.0, drill.offset);
    }
    // A body without heights leaves both as they were.
    Implant implant(&document);
    // The zone gets a profile of its own first, so the test can tell a layer left alone from one
    // that was emptied.
    SetProfile(Layer(implant, Keys::LayerSafetyZone), {1}, {1, 1});
    ASSERT_TRUE(implant.Generate());
    EXPECT_EQ((std::vector<double>{1}), Layer(implant, Keys::LayerSafetyZone).heights);
    EXPECT_FALSE(Layer(implant, Keys::LayerDrillChannel).IsGenerated());
}

// Transform takes the complete new matrix, not a step to add. The rotation centre moves by the
// difference between old and new, so handing in the current matrix leaves it where it is.
TEST_F(ImplantTest, TransformCarriesTheCentreAndGenerateCentresIt)
{
    Implant implant(&document);
    Matrix start;
    start.Translate(1, 2, 3);
    implant.SetMatrix(start);
    implant.parameters.GetCurrentRotationCentre() = Point(4, 4, 4);
    implant.Transform(implant.GetTransform(), false);
    EXPECT_TRUE(implant.parameters.GetCurrentRotationCentre().IsNear(Point(4, 4, 4), 1e-5));
    Matrix moved;
    moved.Translate(5, 0, 0);
    moved.Multiply(implant.GetTransform());
    implant.Transform(moved, true);
    // The 5 mm along x take the centre from 4 to 9, although the implant itself stands at x 1 + 5
    // = 6.
    EXPECT_TRUE(implant.parameters.GetCurrentRotationCentre().IsNear(Point(9, 4, 4), 1e-5));
    EXPECT_TRUE(implant.GetTransform() == moved);

    SetProfile(Layer(implant, Keys::LayerImplant), {10}, {2, 2});
    ASSERT_TRUE(implant.Generate());
    // The centre of the layers box (drill channel up to z 10, safety zone down to
    // about -11.5) in the world.
    const Vreo::Math::Box& box = implant.GetLayersBox();
    // Generate has replaced the centre set above with the middle of the layers box.
    const Point centre = implant.parameters.GetCurrentRotationCentre();
    EXPECT_TRUE(centre.IsNear(((box.min + box.max) * 0.5f).Transform(moved), 1e-5));
    EXPECT_NEAR(6.0f, centre.x, 1e-4f);
    EXPECT_NEAR(2.0f, centre.y, 1e-4f);
    // The box's middle is (10 - 11.5) / 2 = -0.75 below the implant's origin at z 3. The tolerance
    // leaves room for the rounded steps of the safety zone.
    EXPECT_NEAR(3.0f - 0.75f, centre.z, 0.06f);
    EXPECT_FLOAT_EQ(10.0f, implant.GetLayersBox().max.z);
    // The body's box is kept apart from the layers box, which the drill channel raises to z 10.
    EXPECT_FLOAT_EQ(0.0f, implant.GetBodyBox().max.z);
}

// Picking coordinates: x and y scaled by 0.05, z from 10.5 mm above to 9.5 mm below.
Matrix PickView()
{
    Matrix view;
    view.Scale(0.05f, 0.05f, 0.05f);
    view.Translate(0, 0, 10.5f);
    return view;
}

TEST_F(ImplantTest, PickHitsTheShownLayersOfAVisibleImplant)
{
    auto* implant = new Implant(&document);
    // Another implant stands first in the list, so the expected index is 1 and cannot be mistaken
    // for a zero.
    document.implants.push_back(new Implant(&document));
    document.implants.push_back(implant);
    SetProfile(Layer(*implant, Keys::LayerImplant), {10}, {2, 2});
    // The abutment stands on the body, from z 2 down to z 0, so both layers can be hit at x = 0
    // and the switches decide which of them counts.
    SetProfile(Layer(*implant, Keys::LayerAbutment), {2}, {1, 1}, -2.0);
    ASSERT_TRUE(implant->Generate());
    struct Case
    {
        const char* name;
        bool visible;
        bool bodySwitch;
        bool abutmentSwitch;
        float x;
        bool hit;
    };
    // An x of 0.2 is 4 mm at a scale of 0.05, outside the body's radius of 2 and the abutment's
    // radius of 1.
    const std::vector<Case> cases = {
        {"body", true, true, false, 0.0f, true},
        {"hidden", false, true, false, 0.0f, false},
        {"body switch off", true, false, false, 0.0f, false},
        {"abutment only", true, false, true, 0.0f, true},
        {"beside it", true, true, true, 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        implant->parameters.visible = c.visible;
        document.parameters.displayBytes[0] = c.bodySwitch;
        document.parameters.displayBytes[1] = c.abutmentSwitch;
        // Pick both reads and lowers the distance, so it starts afresh for each case. A value left
        // from an earlier hit could hide the next one.
        float distance = 2.0f;
        Vreo::Math::GeometryObjectPoint hit;
        // A value that is no index in the list, so the check below fails unless Pick writes the
        // field.
        hit.objectType = -7;
        EXPECT_EQ(c.hit, implant->Pick(c.x, 0.0f, PickView(), distance, hit));
        if (c.hit) {
            EXPECT_EQ(1, hit.objectType); // its index in the list
            EXPECT_EQ(0, hit.faceIndex);
            EXPECT_LT(distance, 2.0f);
        }
    }
    // Its handles never hit while hidden.
    implant->parameters.visible = false;
    // The manipulation mode is switched on, so that being hidden is what keeps the handles from
    // being hit.
    document.parameters.manipulationModes[0] = true;
    EXPECT_EQ(0u, implant->HitTestHandles(PickView(), Point(0, 0, 0), false));
    // An implant without a document has no display switches or list to consult, and Pick must
    // report a miss.
    Implant loose(nullptr);
    float distance = 2.0f;
    EXPECT_FALSE(loose.Pick(0, 0, PickView(), distance));
}

} // namespace
