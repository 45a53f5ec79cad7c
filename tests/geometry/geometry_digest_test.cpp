// The model digest: the bulk feeds equal the per-value feeds byte for byte,
// the document feeds its state in the fixed order, every fed value counts,
// values within the same thousandth do not, and IsModelOriginal compares with
// the stored digest.
#include "geometry/geometry.h"

#include "documentfixtures.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometryobjecttestsupport.h"
#include "math/md5.h"
#include "meshkernels/meshdigest.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

using namespace DocumentTest;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Math::MD5;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;
namespace Kernels = Vreo::Geometry::MeshKernels;

namespace {

using Digest = std::array<unsigned char, 16>;

// Finalizing ends the context, so a test finishes each MD5 once, after its last feed. The result
// comes back as a std::array, which EXPECT_EQ compares by value over all 16 bytes.
Digest Finish(MD5& md5)
{
    Digest digest;
    md5.Finalize(digest.data());
    return digest;
}

Digest StateDigest(const Document& document)
{
    Digest digest;
    document.GetStateDigest(digest.data());
    return digest;
}

// The document's state fed value by value, in the documented order, with the
// objects' and groups' own feeds.
Digest ReferenceStateDigest(const Document& document)
{
    MD5 md5;
    const Vreo::Geometry::GeometryParameters& p = document.parameters;
    // The order of these feeds is itself what is checked: MD5 depends on the sequence, so feeding
    // the second condyle point first would give a different digest from the same values.
    for (const Point& point : {p.firstCondylePoint, p.secondCondylePoint}) {
        md5.AddFloat(point.x);
        md5.AddFloat(point.y);
        md5.AddFloat(point.z);
    }
    for (float value : {p.rotationAroundCondyles, p.rotationAroundLeftCondyle, p.rotationAroundRightCondyle,
                        p.leftEminenceAngle, p.rightEminenceAngle, p.protrusion})
        md5.AddFloat(value);
    md5.AddInt(p.condyleMode);
    for (double element : p.globalMatrix.m)
        md5.AddFloat(static_cast<float>(element));
    // Objects go in by list order, then groups by theirs. Because their own AddToDigest does the
    // work here, this function checks the order of the parts, while the content of an object's
    // feed is checked by the edits in EveryFedValueCounts.
    for (const GeometryObject* object : document.objects)
        object->AddToDigest(md5);
    for (const GeometryGroup* group : document.groups)
        group->AddToDigest(md5);
    return Finish(md5);
}

// The values sit where a conversion to thousandths can go wrong: both zeros, magnitudes under
// 0.001, a denormal, and both sides of the int32 limit of 2147483647. 2147483.5 gives 2147483500
// and still fits, 3.0e6 gives 3000000000 and does not.
const float kEdgeFloats[] = {0.0f,
                             -0.0f,
                             1.0f,
                             -1.0f,
                             0.0009f,
                             -0.0009f,
                             0.0015f,
                             12.3456f,
                             -98.7654f,
                             2147483.5f,
                             -2147483.5f,
                             3.0e6f,
                             -3.0e6f,
                             1.0e-40f, // denormal
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};

class DigestTest : public ::testing::Test
{
protected:
    // The undo history outlives a single document, so it is emptied before each test and again
    // after it, and no test sees steps left by another.
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }
};

// A document with a cube in group 40, a tetrahedron outside, and groups 40 and 41.
struct DigestDocument
{
    DigestDocument()
    {
        cube = AddObject(document, 0x1500, 40);
        ObjectTestSupport::SetCube(*cube, Point(1.0f, 2.0f, 3.0f), 10.0f);
        tetra = AddObject(document, 0x20001);
        ObjectTestSupport::SetTetrahedron(*tetra);
        tetra->GetState().movementMatrix.Translate(0.5f, -0.25f, 7.0f);
        AddGroup(document, 40);
        AddGroup(document, 41, 40);
        // The rotation is fed as 2500 here, and the row of EveryFedValueCounts that sets it to 1.0
        // turns that into 1000. The 15 degree turn gives the global matrix fractional elements,
        // such as the cosine 0.9659, fed as 965.
        document.parameters.rotationAroundCondyles = 2.5f;
        document.parameters.globalMatrix.RotateZ(15.0f);
    }
    Document document{nullptr};
    GeometryObject* cube = nullptr;
    GeometryObject* tetra = nullptr;
};

} // namespace

// AddFloat gives no result to look at, so the check runs in two parts: DigestFloatValue against
// worked numbers, then its value fed through AddInt against AddFloat by comparing the finished
// digests.
TEST(MeshDigest, FloatValueIsWhatAddFloatFeeds)
{
    // Scaling by 1000 truncates toward zero, so 0.0009 and -0.0009 both become 0 and not 1 or -1.
    // The expected 2147483500 is not a float value, since floats of that size lie 128 apart, so
    // the product must be formed in a wider type. Results out of range and NaN give INT32_MIN.
    const struct {
        float value;
        int32_t expected;
    } known[] = {
        {1.0f, 1000},       {-1.0f, -1000},         {0.0009f, 0},      {-0.0009f, 0},
        {-2.5f, -2500},     {2147483.5f, 2147483500}, {3.0e6f, INT32_MIN}, {std::nanf(""), INT32_MIN},
    };
    for (const auto& k : known)
        EXPECT_EQ(Kernels::DigestFloatValue(k.value), k.expected) << k.value;
    for (float value : kEdgeFloats) {
        MD5 perValue, asInt;
        perValue.AddFloat(value);
        asInt.AddInt(Kernels::DigestFloatValue(value));
        EXPECT_EQ(Finish(perValue), Finish(asInt)) << value;
    }
}

TEST(MeshDigest, BulkFeedsEqualPerValueFeeds)
{
    std::mt19937 random(57);
    std::uniform_real_distribution<float> coordinate(-200.0f, 200.0f);
    // Around the gathering chunk of 4096 values, and after a single byte so
    // that the digest's own buffer is not on a block boundary.
    for (size_t count : {size_t(0), size_t(1), size_t(4095), size_t(4096), size_t(4097), size_t(10001)}) {
        SCOPED_TRACE(count);
        std::vector<float> floats(count);
        std::vector<int32_t> ints(count);
        for (size_t i = 0; i < count; ++i) {
            // The first 18 slots take the edge values and the rest random coordinates, so at the
            // larger counts one bulk call meets both. With count 1 only 0.0 is fed, with count 0
            // nothing.
            floats[i] = i < std::size(kEdgeFloats) ? kEdgeFloats[i] : coordinate(random);
            ints[i] = static_cast<int32_t>(random());
        }
        MD5 bulk, perValue;
        bulk.AddChar(7);
        perValue.AddChar(7);
        // Floats and integers go into one context one after the other, so the second bulk feed
        // starts wherever the first one left the digest's buffer. The reference loops must keep
        // the same order.
        Kernels::AddFloatsToDigest(bulk, floats.data(), count);
        Kernels::AddIntsToDigest(bulk, ints.data(), count);
        for (float value : floats)
            perValue.AddFloat(value);
        for (int32_t value : ints)
            perValue.AddInt(value);
        EXPECT_EQ(Finish(bulk), Finish(perValue));
    }
}

TEST(MeshDigest, MeshFeedIsFacesThenVertices)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f);
    // No mesh, a tiny one, and two whose coordinates exceed the gathering chunk: 1500 vertices
    // give 4500 floats, 5000 give 15000, against 4096 per chunk.
    for (uint32_t vertexCount : {0u, 3u, 1500u, 5000u}) {
        SCOPED_TRACE(vertexCount);
        const uint32_t faceCount = vertexCount * 2;
        std::vector<MeshVertex> vertices(vertexCount);
        std::vector<MeshFace> faces(faceCount);
        for (MeshVertex& v : vertices) {
            v.position = Point(coordinate(random), coordinate(random), coordinate(random));
            v.normal = Point(1, 0, 0); // not fed
        }
        for (MeshFace& f : faces) {
            for (uint32_t& index : f.vertices)
                index = vertexCount == 0 ? 0 : random() % vertexCount;
            f.flags = 3; // not fed
        }
        MD5 bulk, perValue;
        Kernels::AddMeshToDigest(bulk, vertices.data(), vertexCount, faces.data(), faceCount);
        // Indices are fed face by face in corner order, then positions as x, y, z. Normals and
        // flags are left out of the reference, so a bulk feed that took them in would give another
        // digest.
        for (const MeshFace& f : faces)
            for (uint32_t index : f.vertices)
                perValue.AddInt(static_cast<int32_t>(index));
        for (const MeshVertex& v : vertices) {
            perValue.AddFloat(v.position.x);
            perValue.AddFloat(v.position.y);
            perValue.AddFloat(v.position.z);
        }
        EXPECT_EQ(Finish(bulk), Finish(perValue));
    }
    // Missing arrays feed nothing.
    MD5 none, empty;
    // The counts are nonzero on purpose: a null array has to win over its count. Both contexts are
    // then finished without a single fed byte and agree.
    Kernels::AddMeshToDigest(none, nullptr, 10, nullptr, 10);
    Kernels::AddFloatsToDigest(none, nullptr, 5);
    Kernels::AddIntsToDigest(none, nullptr, 5);
    EXPECT_EQ(Finish(none), Finish(empty));
}

TEST_F(DigestTest, DocumentFeedsItsStateInOrder)
{
    DigestDocument fixture;
    EXPECT_EQ(StateDigest(fixture.document), ReferenceStateDigest(fixture.document));
    // An empty document too.
    Document empty(nullptr);
    EXPECT_EQ(StateDigest(empty), ReferenceStateDigest(empty));
    // AddStateToDigest adds to what the context already holds.
    MD5 md5;
    fixture.document.AddStateToDigest(md5);
    EXPECT_EQ(Finish(md5), StateDigest(fixture.document));
}

TEST_F(DigestTest, FreshDocumentIsNotOriginal)
{
    Document document(nullptr);
    const unsigned char zero[16] = {};
    EXPECT_EQ(std::memcmp(document.modelDigest, zero, 16), 0);
    EXPECT_FALSE(document.IsModelOriginal());
    // Writing the current digest into modelDigest is what declares the present state the original;
    // before that the field holds 16 zero bytes and the comparison fails.
    document.GetStateDigest(document.modelDigest);
    EXPECT_TRUE(document.IsModelOriginal());
}

TEST_F(DigestTest, EveryFedValueCounts)
{
    using Edit = std::function<void(DigestDocument&)>;
    // One edit a row, and the small shifts are clear of the truncation: 0.01 is ten thousandths.
    // The face row swaps two corners and the object row two list entries, so the same values in
    // another order have to count too.
    const struct {
        const char* name;
        Edit edit;
    } fed[] = {
        {"first condyle point", [](DigestDocument& f) { f.document.parameters.firstCondylePoint.z += 0.01f; }},
        {"second condyle point", [](DigestDocument& f) { f.document.parameters.secondCondylePoint.x -= 0.01f; }},
        {"rotation around condyles", [](DigestDocument& f) { f.document.parameters.rotationAroundCondyles = 1.0f; }},
        {"rotation around left", [](DigestDocument& f) { f.document.parameters.rotationAroundLeftCondyle = 1.0f; }},
        {"rotation around right", [](DigestDocument& f) { f.document.parameters.rotationAroundRightCondyle = 1.0f; }},
        {"left eminence", [](DigestDocument& f) { f.document.parameters.leftEminenceAngle = 41.0f; }},
        {"right eminence", [](DigestDocument& f) { f.document.parameters.rightEminenceAngle = 39.0f; }},
        {"protrusion", [](DigestDocument& f) { f.document.parameters.protrusion = 0.5f; }},
        {"condyle mode", [](DigestDocument& f) { f.document.parameters.condyleMode = 2; }},
        {"global matrix", [](DigestDocument& f) { f.document.parameters.globalMatrix.Translate(0.01f, 0, 0); }},
        {"object visible", [](DigestDocument& f) { f.tetra->GetState().visible = false; }},
        {"object follows indirect",
         [](DigestDocument& f) { f.tetra->GetState().followsIndirectMatrix = !f.tetra->GetState().followsIndirectMatrix; }},
        {"object movement", [](DigestDocument& f) { f.cube->GetState().movementMatrix.Translate(0, 0, 0.01f); }},
        {"object group id", [](DigestDocument& f) { f.cube->GetState().groupId = 41; }},
        {"face index", [](DigestDocument& f) { std::swap(f.cube->faces[3].vertices[0], f.cube->faces[3].vertices[1]); }},
        {"vertex moved 0.01 mm", [](DigestDocument& f) { f.tetra->vertices[2].position.y += 0.01f; }},
        {"group visible", [](DigestDocument& f) { f.document.groups[1]->GetState().visible = false; }},
        {"group follows indirect",
         [](DigestDocument& f) {
             bool& follows = f.document.groups[0]->GetState().followsIndirectMatrix;
             follows = !follows;
         }},
        {"group id", [](DigestDocument& f) { f.document.groups[1]->SetId(42); }},
        {"empty group added", [](DigestDocument& f) { AddGroup(f.document, 43); }},
        {"object order", [](DigestDocument& f) { std::swap(f.document.objects[0], f.document.objects[1]); }},
    };
    for (const auto& c : fed) {
        SCOPED_TRACE(c.name);
        DigestDocument fixture;
        fixture.document.GetStateDigest(fixture.document.modelDigest);
        // Stops the test if the stored digest does not match yet, because the EXPECT_FALSE after
        // the edit would then pass without the edit having done anything.
        ASSERT_TRUE(fixture.document.IsModelOriginal());
        c.edit(fixture);
        EXPECT_FALSE(fixture.document.IsModelOriginal());
        EXPECT_EQ(StateDigest(fixture.document), ReferenceStateDigest(fixture.document));
    }
}

TEST_F(DigestTest, UnfedValuesAndSameThousandthKeepTheModelOriginal)
{
    using Edit = std::function<void(DigestDocument&)>;
    const struct {
        const char* name;
        Edit edit;
    } kept[] = {
        // Fed as thousandths truncated toward zero: 11.0001 and 11.0004 both give 11000.
        {"vertex within the thousandth", [](DigestDocument& f) {
             // The caller stored its digest with the vertex at its starting place, and the move
             // from there to 11.0001 is not what this row is about. So the digest is stored again
             // between the two values and only the step from 11.0001 to 11.0004 is judged.
             f.cube->vertices[0].position.x = 11.0001f;
             f.document.GetStateDigest(f.document.modelDigest);
             f.cube->vertices[0].position.x = 11.0004f;
         }},
        {"protrusion within the thousandth", [](DigestDocument& f) {
             f.document.parameters.protrusion = 0.0002f;
         }},
        {"articulator reference point", [](DigestDocument& f) {
             f.document.parameters.articulatorReferencePoint.y = 3.0f;
         }},
        {"object colour", [](DigestDocument& f) { f.cube->GetState().color.r = 0.2f; }},
        {"vertex normal", [](DigestDocument& f) { f.cube->vertices[0].normal = Point(0, 0, 1); }},
        {"articulator frame", [](DigestDocument& f) { f.document.parameters.articulatorFrame = 4; }},
    };
    for (const auto& c : kept) {
        SCOPED_TRACE(c.name);
        DigestDocument fixture;
        fixture.document.GetStateDigest(fixture.document.modelDigest);
        c.edit(fixture);
        EXPECT_TRUE(fixture.document.IsModelOriginal());
    }
}
