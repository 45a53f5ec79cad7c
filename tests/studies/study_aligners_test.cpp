// The aligner steps, row pairs and step matrices and the tooth distance tables in study files.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"

#include "support/largestallocation.h"
#include "bytebuilder.h"
#include "framingvalidator.h"
#include "savedstudies.h"
#include "studyfiletest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::StepToothDistances;
using Vreo::Math::Matrix;

namespace {

constexpr int32_t kTooth11 = 0xB00;
constexpr int32_t kTooth21 = 0x1500;
// 0x1500 is 5376, so this is -53760 - 1 = -53761; being negative, it cannot equal one of the tooth
// types above.
constexpr int32_t kAttachment21 = -(10 * kTooth21) - 1;

Matrix Translation(double x)
{
    Matrix m;
    m.SetIdentity();
    // Element 12 holds the shift along x. The tests give each step its own shift and read back
    // just this element to tell the matrices apart.
    m.m[12] = x;
    return m;
}

// Appends the 16 elements in storage order as 64-bit values. That makes 128 bytes, and with the
// 4-byte step number in front the 132 bytes per matrix that the save test counts.
ByteBuilder& MatrixBytes(ByteBuilder& b, double x)
{
    const Matrix m = Translation(x);
    double values[16];
    for (int i = 0; i < 16; ++i) {
        values[i] = m.m[i];
    }
    return b.Matrix(values);
}

// Adds nothing of its own; it gives these tests their name, while the log they check comes from
// the base class.
class StudyAlignersTest : public StudyTest::StudyFileTest
{
};

TEST_F(StudyAlignersTest, StepsMatricesAndDistancesSurviveASave)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    Geometry& model = *study->GetModels().front();
    GeometryObject& first = StudyTest::AddMeshObject(model, kTooth11, L"11", 1, 1.0f);
    GeometryObject& second = StudyTest::AddMeshObject(model, kTooth21, L"21", 1, 2.0f);
    GeometryObject& attachment = StudyTest::AddMeshObject(model, kAttachment21, L"on 21", 1, 3.0f);
    // The attachment refers to the 21 and still gets a step matrix of its own on the next line.
    // The save must leave that matrix out, which the size check of the 0x2300 chunk proves.
    attachment.SetReferenceObject(kAttachment21, &second);
    attachment.GetAlignerStepMatrixMap()[1] = Translation(9);
    first.GetAlignerStepMatrixMap()[3] = Translation(3);
    first.GetAlignerStepMatrixMap()[1] = Translation(1);
    // Step 2 is listed before step 1, and its name ends in a character beyond 16 bits. That
    // character counts as one 32-bit unit in the file, so the name takes 8 + 1 = 9 units even
    // where wchar_t needs two for it.
    model.setup.alignerStepNames[0] = {{2, L"Schritt \U0001F9B7"}, {1, L"eins"}};
    model.setup.alignerStepNames[1] = {{7, L""}};
    model.setup.alignerRowPairs = {{4, 5}, {1, 0}};
    // The same two teeth appear in both orders with different distances, so a reader that swapped
    // or sorted the ids of an entry would fail the comparison.
    StepToothDistances row(3);
    row.distances[{kTooth21, kTooth11}] = 0.25f;
    row.distances[{kTooth11, kTooth21}] = -0.5f;
    model.parameters.toothContacts.alignerDistances = {row, StepToothDistances(8)};
    model.parameters.toothContacts.setupDistances = {row};

    const std::string saved = Save(*study, "saved.qzt");
    // The attachment has no entry; the tooth without matrices has one of 8 bytes.
    const std::vector<std::string> matrices = Payloads(saved, 0x2300);
    // One model gives one chunk. The terms of the size below add up to 4 + 24 + 44 + 12 + 20 + 4 +
    // 272 + 8 = 388 bytes.
    ASSERT_EQ(1u, matrices.size());
    // Counts, the two lists (the names in 32-bit units), the pairs, the 11 with two step
    // matrices, the 21 with none.
    EXPECT_EQ(4u + (4 + 4 + 4 * 4) + (4 + 4 + 4 * 9) + (4 + 4 + 4) + (4 + 2 * 8) + 4 + (8 + 2 * 132) + 8,
              matrices[0].size());
    ASSERT_EQ(1u, Payloads(saved, 0x2450).size());
    // The row count, then for each row 8 bytes for its entry count and key and 12 bytes per entry
    // (two tooth types and a float). Row 3 takes 32 bytes and the empty row 8 still takes 8, so 44
    // in all.
    EXPECT_EQ(4u + (8 + 2 * 12) + 8, Payloads(saved, 0x2450)[0].size());

    std::unique_ptr<Study> back = Load(saved);
    Geometry& read = *back->GetModels().front();
    EXPECT_EQ(model.setup.alignerStepNames[0], read.setup.alignerStepNames[0]);
    EXPECT_EQ(model.setup.alignerStepNames[1], read.setup.alignerStepNames[1]);
    EXPECT_EQ(model.setup.alignerRowPairs, read.setup.alignerRowPairs);
    GeometryObject* tooth = read.GetGeometryObjectOfType(kTooth11);
    ASSERT_NE(nullptr, tooth);
    ASSERT_EQ(2u, tooth->GetAlignerStepMatrixMap().size());
    EXPECT_DOUBLE_EQ(3, tooth->GetAlignerStepMatrixMap().at(3).m[12]);
    EXPECT_TRUE(read.GetGeometryObjectOfType(kTooth21)->GetAlignerStepMatrixMap().empty());
    const std::vector<StepToothDistances>& rows = read.parameters.toothContacts.alignerDistances;
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(3, rows[0].key);
    EXPECT_EQ(row.distances, rows[0].distances);
    EXPECT_EQ(8, rows[1].key);
    EXPECT_TRUE(rows[1].distances.empty());
    ASSERT_EQ(1u, read.parameters.toothContacts.setupDistances.size());
    // The attachment follows its tooth again after the load: no entry of its own.
    ASSERT_NE(nullptr, read.GetGeometryObjectOfType(kAttachment21));
    EXPECT_TRUE(read.GetGeometryObjectOfType(kAttachment21)->IsReferenceCopy());
    // The load puts the attachment's centre where its tooth has it: from then on
    // each save writes what it read.
    const std::string again = Save(*back, "again.qzt");
    std::unique_ptr<Study> third = Load(again);
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*third, "third.qzt")) == StudyTest::WithoutSaveCounters(again));
    // The aligner chunk already equals that of the first save, so the moved centre does not reach
    // it.
    EXPECT_EQ(Payloads(again, 0x2300), Payloads(saved, 0x2300));

    // A model without aligner data: four zero counts and empty tables.
    std::unique_ptr<Study> empty = StudyTest::SampleStudy(1, 1);
    const std::string plain = Save(*empty, "plain.qzt");
    // The counts are those of the two name lists, the row pairs and the teeth. The last is 0
    // although the model holds an object, because its type 0x10000 gets no entry.
    EXPECT_EQ(std::string(16, '\0'), Payloads(plain, 0x2300).at(0));
    EXPECT_EQ(std::string(4, '\0'), Payloads(plain, 0x2450).at(0));
    EXPECT_EQ(std::string(4, '\0'), Payloads(plain, 0x2500).at(0));
}

TEST_F(StudyAlignersTest, ShortFormsRepeatedTeethAndReplacedTables)
{
    // Both lists name step 4, each with a different text, so reading one list into the other would
    // show in the lookups below.
    ByteBuilder lists;
    lists.U32(1).I32(4).WString(U"vier").U32(1).I32(4).WString(U"unten");
    ByteBuilder full = lists;
    // One row pair, (2, 3), then the count of the three tooth entries that follow.
    full.U32(1).U32(2).U32(3).U32(3);
    // Tooth 11 twice: both entries go to the first such object; a tooth no object has.
    full.I32(kTooth11).U32(1).I32(1);
    MatrixBytes(full, 1);
    full.I32(kTooth11).U32(1).I32(2);
    MatrixBytes(full, 2);
    full.I32(0x1200).U32(1).I32(5);
    MatrixBytes(full, 5);
    ByteBuilder distances;
    // In the file the entry count of a row stands before its key: one row, one entry, key 6.
    distances.U32(1).U32(1).U32(6).I32(kTooth11).I32(kTooth21).F32(0.75f);
    const std::string file =
        WithObjects({0x10000, kTooth11, kTooth11, kTooth21},
                    ByteBuilder()
                        .Chunk(0x2300, ByteBuilder())
                        .Chunk(0x2300, ByteBuilder().U32(5).U32(0))
                        .Chunk(0x2300, ByteBuilder().U32(0))
                        .Chunk(0x2300, ByteBuilder().U32(0).U32(0).U32(0))
                        .Chunk(0x2300, full)
                        .Chunk(0x2450, distances)
                        .Chunk(0x2500, distances)
                        .Chunk(0x2500, ByteBuilder().U32(0))
                        .Chunk(0x202, ByteBuilder().U32(1)));
    // The four short 0x2300 chunks must neither fail the load nor get in the way of the full one
    // after them. They are empty, 8 bytes with a first count of 5 and no entries behind it, 4 zero
    // bytes, and 12 zero bytes.
    std::unique_ptr<Study> study = Load(file);
    Geometry& model = *study->GetModels().front();
    EXPECT_EQ(L"vier", model.setup.alignerStepNames[0].at(4));
    EXPECT_EQ(L"unten", model.setup.alignerStepNames[1].at(4));
    ASSERT_EQ(1u, model.setup.alignerRowPairs.size());
    EXPECT_EQ(2u, model.setup.alignerRowPairs[0].first);
    ASSERT_EQ(4u, model.objects.size());
    // The second entry for tooth 11 adds to the map instead of replacing it, so steps 1 and 2 both
    // end up on objects[1], while objects[2] of the same type gets nothing.
    EXPECT_EQ(2u, model.objects[1]->GetAlignerStepMatrixMap().size());
    EXPECT_DOUBLE_EQ(2, model.objects[1]->GetAlignerStepMatrixMap().at(2).m[12]);
    EXPECT_TRUE(model.objects[2]->GetAlignerStepMatrixMap().empty());
    // 4608 is 0x1200 in decimal. Its matrix has to be read past without failing the load.
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES object not found: type 4608, entry skipped"));
    ASSERT_EQ(1u, model.parameters.toothContacts.alignerDistances.size());
    EXPECT_EQ(6, model.parameters.toothContacts.alignerDistances[0].key);
    EXPECT_FLOAT_EQ(0.75f, model.parameters.toothContacts.alignerDistances[0].distances.at({kTooth11, kTooth21}));
    // The later chunk replaces the table, also with no rows.
    EXPECT_TRUE(model.parameters.toothContacts.setupDistances.empty());
}

TEST_F(StudyAlignersTest, BrokenChunksFailWithTheirFieldAndBoundedMemory)
{
    struct Case
    {
        const char* name;
        ByteBuilder payload;
        uint32_t id;
        std::string text;
    };
    // The number in brackets tells at which field reading stopped. In "row cut" a row count of 1
    // needs 8 more bytes but only 6 are left, so the failure is that of the count, (1), and not of
    // the row. In "matrix cut" one matrix needs 132 bytes and 4 + 120 = 124 are there.
    const std::string m = "Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES read error";
    const std::string d = "Study::LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES read error";
    const std::string s = "Study::LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES read error";
    // Every count is checked against the bytes left, so a record that the chunk end cuts
    // fails as its count.
    const Case cases[] = {
        {"first count cut", ByteBuilder().U16(1).U32(0).U32(0), 0x2300, m + "(1)"},
        {"hostile first count", ByteBuilder().U32(0x7FFFFFFF).U32(0).U32(0), 0x2300, m + "(1)"},
        {"step name beyond the chunk", ByteBuilder().U32(1).I32(0).U32(0x3FFFFFFF).U32(0), 0x2300, m + "(2)"},
        {"second count cut", ByteBuilder().U32(0).U16(0), 0x2300, m + "(3)"},
        {"second entry cut", ByteBuilder().U32(0).U32(1).I32(0).U32(5).U32(0), 0x2300, m + "(4)"},
        {"tooth count missing", ByteBuilder().U32(0).U32(0).U32(0).U16(0), 0x2300, m + "(5)"},
        {"hostile pair count", ByteBuilder().U32(0).U32(0).U32(0x40000000).U32(0), 0x2300, m + "(5)"},
        {"hostile tooth count", ByteBuilder().U32(0).U32(0).U32(0).U32(0x7FFFFFFF).U32(0), 0x2300, m + "(5)"},
        {"hostile matrix count", ByteBuilder().U32(0).U32(0).U32(0).U32(1).I32(0x10000).U32(0x7FFFFFFF), 0x2300,
         m + "(6 - object size)"},
        {"matrix cut", ByteBuilder().U32(0).U32(0).U32(0).U32(1).I32(0x10000).U32(1).I32(1).Raw(std::string(120, '\0')),
         0x2300, m + "(6 - object size)"},
        {"row count cut", ByteBuilder().U16(0), 0x2450, d + "(1)"},
        {"hostile row count", ByteBuilder().U32(0xFFFFFFFF), 0x2450, d + "(1)"},
        {"row cut", ByteBuilder().U32(1).U16(0).U16(0).U16(0), 0x2500, s + "(1)"},
        {"hostile entry count", ByteBuilder().U32(1).U32(0x7FFFFFFF).U32(0).U32(0), 0x2450, d + "(2 - rowSize)"},
        {"entry cut", ByteBuilder().U32(1).U32(1).U32(0).U32(0).U32(0), 0x2500, s + "(2 - rowSize)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases expect the same text, so without clearing, the second of them would count
        // 2 instead of 1.
        m_log.Clear();
        // Built before the measurement starts, so that only the allocations of the load itself are
        // measured.
        const std::string file = WithModel(ByteBuilder().Chunk(c.id, c.payload).Chunk(0x202, ByteBuilder().U32(1)));
        const size_t largest = TestSupport::LargestAllocationDuring([&] { Load(file, false); });
        // No single allocation may exceed 1 MiB. A table reserved from a count of 0x7FFFFFFF would
        // need gigabytes, so this fails if a count is used before it is compared with the bytes
        // left.
        EXPECT_LE(largest, 1u << 20);
        EXPECT_EQ(1, m_log.Count(QString::fromStdString(c.text)));
    }
}

} // namespace
