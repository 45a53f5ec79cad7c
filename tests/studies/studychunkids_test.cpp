/*
 * Holds the table of study chunk families to the file format. One test walks the whole table and
 * proves that no identifier is listed twice and that lookup leads back to the same entry. The next
 * looks up a sample written out by hand, unknown identifiers included, and the last compares named
 * constants with literal numbers. The expected values are typed in here instead of being derived
 * from the table, so a change to the table has to be repeated here on purpose.
 */
#include "studies/studychunkids.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

using namespace Vreo::Studies;

namespace {

TEST(StudyChunkIdsTest, EveryIdentifierBelongsToOneFamilyThatReadsIt)
{
    size_t count = 0;
    const StudyChunkFamily* families = StudyChunkFamilies(count);
    std::set<uint32_t> seen;
    for (size_t i = 0; i < count; ++i) {
        const StudyChunkFamily& f = families[i];
        SCOPED_TRACE(f.name);
        // These bounds are asserted, not merely expected, because the loops below index ids and
        // written by the two counts.
        ASSERT_GE(f.idCount, 1u);
        ASSERT_LE(f.idCount, 8u);
        ASSERT_LE(f.writtenCount, 3u);
        for (size_t k = 0; k < f.idCount; ++k) {
            // insert() reports false for an identifier already met, whether in this family or an
            // earlier one.
            EXPECT_TRUE(seen.insert(f.ids[k]).second) << std::hex << f.ids[k];
            // Compares addresses: the lookup must return this very table entry, not another one
            // with equal content.
            EXPECT_EQ(FindStudyChunkFamily(f.ids[k]), &f);
        }
        // What a family writes it must also read, or a saved file could not be loaded again.
        for (size_t k = 0; k < f.writtenCount; ++k) {
            EXPECT_TRUE(f.Reads(f.written[k])) << std::hex << f.written[k];
        }
    }
    EXPECT_EQ(seen.size(), 162u); // the read column of the format's chunk table, and the card companion 0x1B14
}

// A sample of the table, written out from the file format as it stands.
TEST(StudyChunkIdsTest, TableHoldsTheFamiliesOfTheFileFormat)
{
    struct Case
    {
        uint32_t id;
        const char* family; // null: unknown, skipped on reading
        bool written;
    } cases[] = {
        {0x100, "DICOMBITMAP", true},
        {0x201, "FILTERRANGE", false},
        {0x202, "COMPARISON", true},
        {0x302, "GEOMETRY", false},
        {0x303, "GEOMETRY", true},
        {0x310, "GEOMETRYOBJECT", false},
        {0x311, "GEOMETRYOBJECT", true},
        {0x312, "GEOMETRYOBJECT", false},
        {0x1650, "GEOMETRYOBJECT", true},
        {0x320, "GEOMETRYGROUP", false},
        {0x324, "GEOMETRYGROUP", true},
        {0x325, nullptr, false},
        {0x95A, "LAB_BRACKET", false},
        {0x1021, "LAB_BRACKET", true},
        {0x2511, "LAB_BRACKET", true},
        {0x900, "TOOTH_CONTOUR", true},
        {0x1750, "TOOTH_CONTOUR", true},
        {0xF05, "IMPLANT", false},
        {0xF09, "IMPLANT", true},
        {0x1202, "CEFALOMETRYPOINT", true},
        {0x1401, "CEFALOMETRYPOINT", true},
        {0x1872, "FC_NEXTGEOMETRY", true},
        {0x1870, "FC_NEXTGEOMETRY", false},
        {0x1B12, nullptr, false},
        {0x1B13, "RusianData", true},
        {0x1B31, nullptr, false},
        {0x1C51, "DoctorInterview", true},
        {0x1B70, "GEOMETRYOBJECT_SURGERY_SCALE", true},
        {0x1D60, "MOTION", false},
        {0x2000, "ArchCurve", true},
        {0x2100, "ArchCurve", true},
        {0x2504, "CephalometryDiagnosisField", true},
        {0x2506, "DSDAdditionalAttachments", true},
        {0x2507, nullptr, false},
        {0x0, nullptr, false},
    };
    // Several identifiers may share a family and differ only in writing: 0x302 and 0x303 both find
    // GEOMETRY, but only 0x303 is written.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.id);
        const StudyChunkFamily* f = FindStudyChunkFamily(c.id);
        if (c.family == nullptr) {
            EXPECT_EQ(f, nullptr);
            continue;
        }
        // Stops the test on a missing family, since the next lines dereference the pointer.
        ASSERT_NE(f, nullptr);
        EXPECT_STREQ(f->name, c.family);
        EXPECT_EQ(f->Writes(c.id), c.written);
    }
}

TEST(StudyChunkIdsTest, NamedConstantsCarryTheirIdentifiers)
{
    struct Case
    {
        // The left value comes from the header, the right one is a literal, so a renumbered
        // constant fails here.
        uint32_t constant;
        uint32_t id;
    } cases[] = {
        {ChunkId::DICOMBITMAP, 0x100},
        {ChunkId::GEOMETRYOBJECT_311, 0x311},
        {ChunkId::GEOMETRYOBJECT_1650, 0x1650},
        {ChunkId::GEOMETRYGROUP_WRITTEN, 0x324},
        {ChunkId::FC_NEXTGEOMETRY_WRITTEN, 0x1872},
        {ChunkId::PersonalInformation_WRITTEN, 0x1882},
        {ChunkId::RusianData_WRITTEN, 0x1B13},
        {ChunkId::INTERNALIMAGE_WRITTEN, 0x604},
        {ChunkId::REGIONNOTES_WRITTEN, 0x623},
        {ChunkId::LAB_BRACKET_2511, 0x2511},
        {ChunkId::CEFALOMETRYPOINT_1301, 0x1301},
        {ChunkId::DoctorInterview_1B53, 0x1B53},
        {ChunkId::TOOTH_MEASUREMENT_1B20, 0x1B20},
        {ChunkId::IMPLANT_F09, 0xF09},
        {ChunkId::GEOMETRYOBJECT_SURGERY_SCALE_340, 0x340},
        {ChunkId::CephalometryDiagnosisField, 0x2504},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.constant, c.id);
    }
}

} // namespace
