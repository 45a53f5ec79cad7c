// The before-setup lengths and the recorded jaw motion of a model in the study file.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "zebris/zebris.h"

#include "support/largestallocation.h"
#include "studyfiletest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using Vreo::Geometry::Geometry;
using Vreo::Math::Point;
using Vreo::Zebris::Zebris;

namespace {

// Adds nothing to its base; it only gives these tests a suite name of their own, and m_log is
// inherited.
class StudyJawMotionTest : public StudyTest::StudyFileTest
{
};

// Gives lengths to the first model only and a recording to the second only, so data stored under
// the wrong model would show after loading.
TEST_F(StudyJawMotionTest, LengthsAndJawMotionComeBackPerModel)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(2, 1);
    Geometry& first = *study->GetModels()[0];
    Geometry& second = *study->GetModels()[1];
    for (int i = 0; i < 8; ++i) {
        // Index i gets 1.5 * (i + 1), so the last value is 12.0, which floats hold exactly and the
        // later equality check relies on.
        first.studyFields.beforeSetupLengths[i] = 1.5f * static_cast<float>(i + 1);
    }
    auto record = std::make_unique<Zebris>();
    record->person = L"Person \U0001F9B7";
    record->creation = L"2024";
    record->left = Point(1, 2, 3);
    record->calibration8 = Point(4, 5, 6);
    record->reference17 = Point(9, 9, 9); // not stored
    Zebris::Movement movement;
    for (int f = 0; f < 100; ++f) {
        Vreo::Zebris::ZebrisFrame frame;
        // The number differs from the frame's index (frame 99 has 198), so a number rebuilt from
        // the position would be noticed.
        frame.number = f * 2;
        frame.points.assign(8, Point(static_cast<float>(f), 1, 2));
        frame.values[2] = 0.5f * static_cast<float>(f);
        movement.push_back(frame);
    }
    // The empty second recording checks that a recording without frames keeps its place in the
    // list.
    record->movements = {movement, {}};
    second.virtualArticulator = std::move(record);
    // Set to a nonzero value so that the 0 expected after loading shows that the frame position
    // does not come back.
    second.parameters.articulatorFrame = 7;
    study->SelectGeometry(0);
    const std::string saved = Save(*study, "saved.qzt");
    const std::vector<std::string> motions = Payloads(saved, 0x1000);
    ASSERT_EQ(1u, motions.size()); // the first model has none
    // Each model writes its lengths, even the second one, whose values are all zero.
    EXPECT_EQ(2u, Payloads(saved, 0x1B41).size());
    // Texts 4 + 4 x characters, points and count 112, two recordings, 100 frames.
    EXPECT_EQ(8u * 4 + 4 * 8 + 4 * 4 + 112 + 4 * 2 + 7600, motions.front().size());

    std::unique_ptr<Study> back = Load(saved);
    const Geometry& a = *back->GetModels()[0];
    const Geometry& b = *back->GetModels()[1];
    EXPECT_EQ(nullptr, a.GetVirtualArticulator());
    EXPECT_EQ(12.0f, a.studyFields.beforeSetupLengths[7]);
    EXPECT_EQ(0.0f, b.studyFields.beforeSetupLengths[0]);
    const Zebris* r = b.GetVirtualArticulator();
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(L"Person \U0001F9B7", r->person);
    EXPECT_EQ(L"2024", r->creation);
    EXPECT_TRUE(r->left == Point(1, 2, 3));
    EXPECT_TRUE(r->calibration8 == Point(4, 5, 6));
    EXPECT_TRUE(r->reference17 == Point());
    ASSERT_EQ(2u, r->movements.size());
    ASSERT_EQ(100u, r->movements[0].size());
    EXPECT_TRUE(r->movements[1].empty());
    const Vreo::Zebris::ZebrisFrame& last = r->movements[0][99];
    EXPECT_EQ(198, last.number);
    ASSERT_EQ(8u, last.points.size());
    EXPECT_TRUE(last.points[4] == Point(99, 1, 2));
    EXPECT_TRUE(last.points[5] == Point()); // positions 6 to 8 are not stored
    EXPECT_EQ(49.5f, last.values[2]);
    EXPECT_EQ(0, b.parameters.articulatorFrame);
    // The values lost in loading were not in the first file either, so a second save must give the
    // same bytes apart from the save counters.
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*back, "again.qzt")) == StudyTest::WithoutSaveCounters(saved));
}

TEST_F(StudyJawMotionTest, ReadingRulesAndFailures)
{
    // An older chunk of six values leaves 7 and 8; one of 32 bytes sets all eight.
    ByteBuilder six;
    ByteBuilder eight;
    for (int i = 0; i < 8; ++i) {
        if (i < 6) {
            six.F32(static_cast<float>(i + 1));
        }
        eight.F32(static_cast<float>(10 + i));
    }
    // The order matters: the eight values 10 to 17 are read first, then 1 to 6 replace the first
    // six. Index 5 therefore ends as 6 and index 6 keeps 16.
    std::unique_ptr<Study> study = Load(WithModel(ByteBuilder().Chunk(0x1B40, eight).Chunk(0x1B40, six)));
    const float* lengths = study->GetModels().front()->studyFields.beforeSetupLengths;
    EXPECT_EQ(6.0f, lengths[5]);
    EXPECT_EQ(16.0f, lengths[6]);

    struct Case
    {
        uint32_t id;
        ByteBuilder payload;
        const char* text;
    };
    ByteBuilder texts;
    for (int i = 0; i < 8; ++i) {
        texts.WString(U"");
    }
    // Eight empty texts and nine points form a complete beginning, so the next number read is the
    // count of recordings.
    ByteBuilder points = ByteBuilder().Raw(texts);
    for (int i = 0; i < 9; ++i) {
        points.Point(1, 1, 1);
    }
    // The number in a length error is the value that failed: two floats and two spare bytes fail
    // at the third, a single float at the second.
    const std::vector<Case> cases = {
        {0x1B41, ByteBuilder().F32(1).F32(2).U16(0), "Study::LoadBeforeSetupLengths read error(3)"},
        {0x1B40, ByteBuilder().F32(1), "Study::LoadBeforeSetupLengths read error(2)"},
        {0x1000, ByteBuilder().WString(U"a").U32(5), "Study::LoadZerbisData read error( QString )"},
        // Counts beyond the chunk: failed before the lists grow.
        {0x1000, ByteBuilder().Raw(points).U32(0x7FFFFFFF), "Study::LoadZerbisData read error(movements)"},
        {0x1000, ByteBuilder().Raw(points).U32(1).U32(0x7FFFFFFF).U32(0), "Study::LoadZerbisData read error(frames)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, since the count below must be exactly one and two cases share a
        // chunk id.
        m_log.Clear();
        // The chunk after the broken one puts more bytes behind it, so a read running past the
        // payload would not simply meet the end of the file.
        const size_t largest = TestSupport::LargestAllocationDuring(
            [&] { Load(WithModel(ByteBuilder().Chunk(c.id, c.payload).Chunk(0x202, ByteBuilder().U32(1))), false); });
        EXPECT_LE(largest, 1u << 20); // the read buffer of the file
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

} // namespace
