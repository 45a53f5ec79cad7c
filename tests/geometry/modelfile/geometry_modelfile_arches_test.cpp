// The model file's arch, Fiorelli arch, tooth geometry, bracket and tooth contour chunks.
#include "geometry/geometry.h"

#include "geometry/arches/arch.h"
#include "geometry/brackets/motion.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "modelfilefixtures.h"
#include "modelfileloadtest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace ModelFileTest;
using DocumentTest::LogCapture;
using Document = Vreo::Geometry::Geometry;
using Vreo::Math::Point;

namespace {

// Builds model files in memory, loads them and compares the document with the numbers put in. The
// good file fills arches, curves, brackets and contours at once; the broken ones each carry one
// damaged chunk and must fail with that chunk's log text. ToothPoints puts the tooth and entry
// numbers into the coordinates, so a value read from the wrong place shows up. Near compares
// coordinates within 1e-4, since loading turns the points.
bool Near(const Point& a, const Point& b)
{
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

ByteBuilder ToothPoints()
{
    ByteBuilder b;
    for (int tooth = 0; tooth < 32; ++tooth) {
        for (int e = 0; e < 6; ++e) {
            // The flag is set on even entries only, and the bytes 1 and 31 name the object
            // 0x11F00, that is (1 << 16) + (31 << 8).
            Entry(b, static_cast<float>(tooth), static_cast<float>(e), 0, e % 2 == 0, 1, 31);
        }
    }
    return b;
}

// One arch is seven fields: an integer, three points and three floats. The shift moves only the
// first point, so the upper and the lower block differ there.
ByteBuilder ArchBlock(float shift)
{
    return ByteBuilder().U32(9).Point(1 + shift, 2, 3).Point(2, 3, 4).Point(0, 0, 90).F32(0.1f).F32(0.2f).F32(0.3f);
}

class ModelFileArchesTest : public ModelFileTest::ModelFileLoadTest
{
};

TEST_F(ModelFileArchesTest, EveryChunkFillsItsPartOfTheModel)
{
    ByteBuilder offsets;
    // The first 16 values go to the upper arch and the last 16 to the lower one: toothSpaces[15]
    // of the lower arch is value 31, 100 + 31 = 131.
    for (int i = 0; i < 32; ++i) {
        offsets.F32(static_cast<float>(100 + i));
    }
    // Tooth 31 (face 2 of the mesh) and tooth 11 (faces 3 and 6).
    ByteBuilder contour = ByteBuilder().U32(4).U32(3).Point(1, 2, 3).U32(2).Point(4, 5, 6).U32(6).Point(0, 0, 0).U32(99);
    // Index 5 alone is reversed, so the checks on brackets 5 and 6 catch a list read one place
    // off.
    std::vector<uint8_t> reversed(32, 0);
    reversed[5] = 1;
    ByteBuilder axis;
    for (uint8_t v : reversed) {
        axis.U8(v);
    }
    ByteBuilder toothGeometry;
    // Bytes 0 and 11 name the object 0xB00 (11 << 8). Seven points follow, numbered in x.
    toothGeometry.U8(0).U8(11);
    for (int i = 0; i < 7; ++i) {
        toothGeometry.Point(static_cast<float>(i), 10, 20);
    }
    ModelFileBuilder b(3);
    b.Chunk(256, MeshPayload(StandardMesh(), false))
        .Chunk(2301, ByteBuilder().Raw(ArchBlock(0)).Raw(ArchBlock(10)))
        .Chunk(5000, ByteBuilder().Point(1, 2, 3))
        .Chunk(5001, ByteBuilder().Point(4, 5, 6).Point(7, 8, 9))
        .Chunk(5002, ByteBuilder().U8(1).Point(1, 1, 1).U8(7).Point(2, 2, 2))
        .Chunk(5100, offsets)
        .Chunk(770, toothGeometry)
        .Chunk(6020, BracketRecords())
        .Chunk(1236, ToothPoints())
        .Chunk(6022, axis)
        .Chunk(6054, contour)
        .Chunk(6054, ByteBuilder().U32(9).U32(0));
    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));

    const Vreo::Arches::Arch& upper = *document.upperArch;
    EXPECT_EQ(9u, upper.storedShapePosition); // the library lists no shapes
    // The scale swaps x and y but takes no sign: (2, 3, 4) becomes (3, 2, 4).
    EXPECT_TRUE(Near(Point(3, 2, 4), upper.scale));
    EXPECT_FLOAT_EQ(0.2f, upper.parameters[1]);
    // Rotated by 90 degrees about z.
    EXPECT_NEAR(90.0f, upper.rotation.z, 1e-3f);
    EXPECT_FLOAT_EQ(108.0f, upper.toothSpaces[8]); // the 9th value: tooth index 8
    EXPECT_FLOAT_EQ(131.0f, document.lowerArch->toothSpaces[15]);

    ASSERT_EQ(1u, document.fiorelliArch.maxillaCurve.size());
    // This curve point has both swapped coordinates negated: (1, 2, 3) gives (-2, -1, 3), while
    // the bracket and contour points below turn (x, y, z) to (-y, x, z).
    EXPECT_TRUE(Near(Point(-2, -1, 3), document.fiorelliArch.maxillaCurve[0]));
    EXPECT_EQ(2u, document.fiorelliArch.mandibleCurve.size());
    EXPECT_EQ(1u, document.fiorelliArch.contactPoints[1].size()); // list 7 consumed without effect

    const Vreo::Geometry::GeometryObject* tooth11 = document.GetGeometryObjectOfType(0xB00);
    ASSERT_NE(nullptr, tooth11);
    // The centre matches the fourth of the seven points: (3, 10, 20) turns to (-10, 3, 20).
    EXPECT_TRUE(Near(Point(-10, 3, 20), tooth11->GetState().rotationCentres[0]));

    ASSERT_EQ(32u, document.brackets.size());
    const Vreo::Brackets::BracketSettings& s = document.brackets.at(31).settings;
    EXPECT_EQ(30, s.toothIndex); // key 31 is made for tooth index 30
    EXPECT_EQ(12, document.brackets.at(12).settings.toothIndex);
    EXPECT_TRUE(Near(Point(-1, 31, 2), s.referenceEntries[0].point));
    EXPECT_EQ(0xB00, s.referenceEntries[2].objectType);
    EXPECT_FLOAT_EQ(31.5f, s.angle);
    EXPECT_TRUE(s.used);
    EXPECT_FALSE(s.fitted);
    EXPECT_TRUE(s.placed);
    EXPECT_EQ(7, s.spareFlag);
    EXPECT_TRUE(Near(Point(-2, 1, 3), s.wirePoint.point));
    EXPECT_TRUE(Near(Point(0, 7, 0), s.labPoints[3].point));
    // The axis normalised to 10 units from its first point.
    EXPECT_TRUE(Near(Point(-10, 0, 0), s.axisPoints[1].point));
    EXPECT_EQ(55u, s.labInteger);
    EXPECT_EQ(66u, s.labWord);
    EXPECT_TRUE(s.text1.empty());
    // Entry 0 was written with its flag set and entry 1 without.
    EXPECT_TRUE(s.toothPointSet[0]);
    EXPECT_FALSE(s.toothPointSet[1]);
    EXPECT_EQ(0x11F00, s.toothPoints[3].objectType);
    EXPECT_TRUE(Near(Point(0, 31, 0), s.toothPoints[0].point));
    // The sixth entry of tooth 31, (31, 5, 0), turns to (-5, 31, 0) and is expected here.
    EXPECT_TRUE(Near(Point(-5, 31, 0), s.derivedPoints[1].point));
    EXPECT_TRUE(s.loadedPoints);
    EXPECT_TRUE(document.brackets.at(5).settings.axisReversed);
    EXPECT_FALSE(document.brackets.at(6).settings.axisReversed);
    ASSERT_EQ(4u, document.motions.size());
    EXPECT_EQ(1u, document.motions.count(13));

    // The contour with key 9 has no points, so only key 4 makes a contour.
    ASSERT_EQ(1u, document.toothContours.size());
    const Vreo::Contours::ToothContour& c = *document.toothContours.at(4);
    EXPECT_TRUE(c.created);
    ASSERT_EQ(2u, c.points.size()); // face 99 is not in the mesh: skipped
    EXPECT_EQ(0x11F00, c.points[0].objectType);
    EXPECT_EQ(0xB00, c.points[1].objectType);
    EXPECT_EQ(0, c.points[1].faceIndex); // tooth 11's near face comes first after the sort
    EXPECT_TRUE(Near(Point(-5, 4, 6), c.points[1].point));
    EXPECT_EQ(1, m_log.Count("Geometry::LoadVREOToothContours chunk 6054: face 99 is not below 11: point skipped"));
    EXPECT_EQ(5, document.parameters.segmentationState); // the mesh has teeth
}

TEST_F(ModelFileArchesTest, BrokenChunksFailWithTheirText)
{
    struct Case
    {
        uint32_t id;
        ByteBuilder payload;
        const char* text;
    };
    // For chunk 2301 the number counts on over both blocks: seven fields of the first, the integer
    // of the second as the eighth, then its first point as the ninth, which has 4 of its 12 bytes.
    const std::vector<Case> cases = {
        {2301, ByteBuilder().Raw(ArchBlock(0)).U32(1).F32(1), "Geometry::LoadVREOArches read error (9)"},
        {5000, ByteBuilder().F32(1), "Geometry::LoadVREOFiorelliArchUpper read error (1)"},
        {5001, ByteBuilder().Point(1, 1, 1).U16(0), "Geometry::LoadVREOFiorelliArchLower read error (1)"},
        {5002, ByteBuilder().U8(1).F32(0), "Geometry::LoadVREOFiorelliArchPoints read error (2)"},
        {5100, ByteBuilder().Raw(std::string(40, '\0')), "Geometry::LoadVREOArchesOffsets read error (2)"},
        {770, ByteBuilder().U8(0), "Geometry::LoadVREOToothGeometry read error (2)"},
        {770, ByteBuilder().U8(0).U8(11).Point(1, 1, 1).F32(1), "Geometry::LoadVREOToothGeometry read error (4)"},
        {6020, ByteBuilder().Raw(BracketRecords().Prefix(325 + 60)), "Geometry::LoadVREOLabBrackets read error (13)"},
        {6022, ByteBuilder().U8(1), "Geometry::LoadVREOLabBracketsIsAxisRevert read error (1)"},
        {6054, ByteBuilder().U32(1), "Geometry::LoadVREOToothContours read error (2)"},
        {6054, ByteBuilder().U32(1).U32(0x7FFFFFFF).Point(1, 1, 1), "Geometry::LoadVREOToothContours read error (3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Chunk 7777 follows the damaged one, so the file does not end where the short payload
        // runs out.
        ModelFileBuilder b(3);
        b.Chunk(256, MeshPayload(StandardMesh(), false)).Chunk(c.id, c.payload).Chunk(7777, ByteBuilder().U32(1));
        Document document(nullptr);
        EXPECT_FALSE(Load(document, b.Build().bytes));
        // The texts all differ, so the count is 1 even if the log still holds the lines of earlier
        // cases.
        EXPECT_EQ(1, m_log.Count(c.text));
    }
    // A model without arches.
    ModelFileBuilder b(3);
    // 128 bytes are 32 full floats, so the load fails on the missing arch and not on a short read.
    b.Chunk(256, MeshPayload(StandardMesh(), false)).Chunk(5100, ByteBuilder().Raw(std::string(128, '\0')));
    Document document(nullptr);
    document.upperArch.reset();
    // The load clears the document, not its arches.
    EXPECT_FALSE(Load(document, b.Build().bytes));
    EXPECT_EQ(1, m_log.Count("Geometry::LoadVREOArchesOffsets arch objects not found"));
}

} // namespace
