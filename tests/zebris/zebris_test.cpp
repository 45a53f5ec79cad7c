/*
 * Checks how a Zebris recording is read from text, mapped by its calibration points and split into
 * movements. String builders assemble a header, a calibration line and frame lines; the fixture
 * writes the result to a temporary file, and Read turns that file into a record or an error text.
 * One table covers accepted and rejected files, and a second test follows the values of a single
 * good file through the mapping. The last two tests use no file: they call TranslateSpace directly
 * and construct frames by hand.
 */
#include "zebris/zebris.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

using Vreo::Math::Point;
using Vreo::Zebris::kHeaderTexts;
using Vreo::Zebris::Zebris;
using Vreo::Zebris::ZebrisFrame;

// Calibration points 1-3 at (11,0,0), (9,0,0), (10,2,0): the normal is -Z, the
// midpoint (10,0,0) and the mapping p -> (-(x + 10), y, -z).
const char* const kCalibration = "Calibr 11 0 0  9 0 0  10 2 0  4 40 0  5 0 0  6 0 0  7 0 0  8 0 0\n";

// The adjacent literals join into one string, so this is a single text of four lines. Some blocks
// leave out coordinates on purpose: "Infraorbital x X 4" is expected to read as (4, 0, 0).
const char* const kHeader = "Person John  Smith Sex m Born 1970 Code 12 HomePhone 555 Record r1\n"
                            "Application App Creation at 2026-01-01 Jaw Lower\n"
                            "Static x X 1 Y 2 Z 3 Static x X 9 Y 9 Z 9\n"
                            "Right x Y 5 Left x Z 7 X -1 17 x X 1 Y 1 Z 1 27 x Z 2 Infraorbital x X 4\n";

// A frame line: number, eight points of which point k is (k, 10 k, 0) unless
// given, and the three values.
std::string Frame(const std::string& number, const std::string& second = "1", const std::string& value = "0.5")
{
    // The second argument lands in token 1 of the line, counting from 0, which is the x of point
    // 1. Passing "NaN" there gives a frame line that the reader drops.
    std::string line = number + " " + second + " 10 0";
    for (int k = 2; k <= 8; ++k)
        line += " " + std::to_string(k) + " " + std::to_string(10 * k) + " 0";
    // Only the first of the three values can be varied; the other two stay 2 and 3. The line has 1
    // + 8 * 3 + 3 = 28 tokens.
    return line + " " + value + " 2 3\n";
}

// Numbers are passed as text so that a case can also put "NaN" in the number's place.
std::string Frames(const std::vector<std::string>& numbers)
{
    std::string text;
    for (const std::string& n : numbers)
        text += Frame(n);
    return text;
}

class ZebrisReadTest : public ::testing::Test
{
protected:
    // Every call overwrites the same motion.txt, so a returned path is good only until the next
    // call. EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
    std::wstring Write(const std::string& text)
    {
        const QString path = dir.filePath("motion.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.data(), static_cast<qint64>(text.size()));
        // Closing flushes the buffered text to disk before the reader opens the path.
        file.close();
        return path.toStdWString();
    }

    // Deletes the folder with its files when the fixture is destroyed; each test gets its own
    // fixture and so its own folder.
    QTemporaryDir dir;
};

TEST_F(ZebrisReadTest, GoodFilesReadAndBadOrShortFilesFailWithAReason)
{
    struct Case
    {
        const char* name;
        std::string text;
        bool ok;
        std::string error;
        // Frames expected in each movement, in file order. Number 0 opens a new movement: 0 1 2 0
        // 1 gives {3, 2}, while 3 4 0 gives {2, 1} because the leading frames form a movement of
        // their own.
        std::vector<size_t> movementSizes;
    };
    const std::string header = std::string(kHeader) + kCalibration;
    const std::vector<Case> cases = {
        {"good file", header + Frames({"0", "1", "2", "0", "1"}), true, "", {3, 2}},
        {"without header", Frames({"0", "1", "0"}), true, "", {2, 1}},
        {"last frame cut short", header + Frames({"0", "1"}) + "0 1 2 3", true, "", {2}},
        {"dropped frame line", header + Frame("0") + Frame("1", "NaN") + Frame("2"), true, "", {2}},
        {"NaN number keeps the previous", header + Frames({"0", "1", "NaN", "0"}), true, "", {3, 1}},
        {"frame before any frame 0", Frames({"3", "4", "0"}), true, "", {2, 1}},
        {"short file inside the calibration", std::string(kHeader) + "Calibr 11 0 0 9", false,
         "Calibration value 5 cannot be read.", {}},
        {"short file inside the header", "Person John Sex m Born", false, "The file ends inside its header.", {}},
        {"header without calibration", kHeader, false, "The file ends inside its header.", {}},
        {"wrong calibration", std::string(kHeader) + "Calibr 11 0 zero", false,
         "Calibration value 3 cannot be read.", {}},
        {"wrong coordinate", "Person a Sex b Born c Code d HomePhone e Record f Application g Creation h i Jaw "
                             "Right x X left",
         false, "A coordinate of the header cannot be read.", {}},
        {"wrong header", "Patient John\n" + Frames({"0"}), false, "The file is not a Zebris recording.", {}},
        {"header but no frame", header, false, "The file holds no recorded frame.", {}},
        {"empty file", "  \n", false, "The file is empty.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zebris record;
        EXPECT_EQ(record.Read(Write(c.text)), c.ok);
        EXPECT_EQ(record.error, c.error);
        std::vector<size_t> sizes;
        for (const Zebris::Movement& movement : record.movements)
            sizes.push_back(movement.size());
        // Sizes are compared only for files that read well, so the empty lists of the failing
        // cases state nothing about what a failed Read leaves behind.
        if (c.ok) {
            EXPECT_EQ(sizes, c.movementSizes);
        }
    }

    Zebris missing;
    EXPECT_FALSE(missing.Read(dir.filePath("absent.txt").toStdWString()));
    EXPECT_EQ(missing.error, "The file cannot be opened.");
}

TEST_F(ZebrisReadTest, HeaderTextsPointsAndFramesAreReadAndMapped)
{
    // Numbers 0, 1, 7 show that a gap does not split a movement: all three frames end up in one.
    const std::string text = std::string(kHeader) + kCalibration + Frame("0") + Frame("1", "1", "NaN") + Frame("7");
    Zebris record;
    ASSERT_TRUE(record.Read(Write(text)));

    // The order must match kHeaderTexts, since both arrays share the index. The name loses its
    // spaces: "John  Smith" becomes "JohnSmith".
    const std::wstring texts[Zebris::kTextCount] = {L"JohnSmith", L"m", L"1970", L"12",
                                                   L"555",       L"r1", L"App", L"2026-01-01"};
    for (int i = 0; i < Zebris::kTextCount; ++i)
        EXPECT_EQ(record.*kHeaderTexts[i], texts[i]) << i;

    // File values stay; the first Static block is the one mapped (then replaced by calibration point 3).
    EXPECT_TRUE(record.staticRead);
    EXPECT_EQ(record.infraorbital, Point(4, 0, 0));
    EXPECT_EQ(record.tooth17, Point(1, 1, 1));
    EXPECT_EQ(record.tooth27, Point(0, 0, 2));
    EXPECT_EQ(record.calibration1, Point(11, 0, 0));
    EXPECT_EQ(record.calibration7, Point(7, 0, 0));
    EXPECT_EQ(record.calibration8, Point(8, 0, 0));
    EXPECT_EQ(record.calibration4, Point(4, 40, 0));
    EXPECT_EQ(record.calibration6, Point(6, 0, 0));

    // Mapped: p -> (-(x + 10), y, -z), whatever the Right, Left and Static blocks held.
    EXPECT_EQ(record.right, Point(-21, 0, 0));
    // Comes from calibration point 2: x = 9 gives -(9 + 10) = -19. The header's Left block, X -1 Z
    // 7, would have given (-9, 0, -7).
    EXPECT_EQ(record.left, Point(-19, 0, 0));
    EXPECT_EQ(record.staticPoint, Point(-20, 2, 0));
    // The mapped copy of tooth17: (1, 1, 1) becomes (-11, 1, -1), while tooth17 itself keeps the
    // file's value.
    EXPECT_EQ(record.reference17, Point(-11, 1, -1));
    EXPECT_EQ(record.reference27, Point(-10, 0, -2));

    ASSERT_EQ(record.movements.size(), 1u);
    const Zebris::Movement& frames = record.movements[0];
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2].number, 7);
    const ZebrisFrame& frame = frames[0];
    ASSERT_EQ(frame.points.size(), static_cast<size_t>(Zebris::kFramePoints));
    // Stored order 1, 2, 3, 7, 8, 4, 5, 6.
    const int fileOrder[Zebris::kFramePoints] = {1, 2, 3, 7, 8, 4, 5, 6};
    // At i = 3 the stored point is file point 7, (7, 70, 0), which maps to (-17, 70, 0).
    for (int i = 1; i < Zebris::kFramePoints; ++i) {
        const float k = static_cast<float>(fileOrder[i]);
        EXPECT_EQ(frame.points[static_cast<size_t>(i)], Point(-(k + 10), 10 * k, 0)) << i;
    }
    EXPECT_EQ(frame.points[0], Point(-11, 10, 0));
    EXPECT_FLOAT_EQ(frame.values[0], 0.5f);
    EXPECT_FLOAT_EQ(frame.values[2], 3.0f);
    // "NaN" past token 1 reads as 0.
    EXPECT_FLOAT_EQ(frames[1].values[0], 0.0f);
}

TEST(ZebrisTranslateSpace, CalibrationPointsWithoutAPlaneMoveNothing)
{
    Zebris record;
    record.movements.push_back({ZebrisFrame(0, {Point(1, 2, 3)}, 0, 0, 0)});
    // With no calibration set there is no plane to map to, so the call must report failure and
    // leave both the frame's point and right as they were.
    EXPECT_FALSE(record.TranslateSpace());
    EXPECT_EQ(record.movements[0][0].points[0], Point(1, 2, 3));
    EXPECT_EQ(record.right, Point(0, 0, 0));
}

TEST(ZebrisFrameTest, AFrameIsBuiltFromAllItsValuesOrAllZero)
{
    const ZebrisFrame zero;
    EXPECT_EQ(zero.number, 0);
    ASSERT_EQ(zero.points.size(), static_cast<size_t>(Zebris::kFramePoints));
    for (const Point& p : zero.points)
        EXPECT_EQ(p, Point(0, 0, 0));
    for (float value : zero.values)
        EXPECT_EQ(value, 0.0f);

    // All eight points are equal, so this checks their count and values but not their order; the
    // order is covered by the reading test above.
    const std::vector<Point> points(Zebris::kFramePoints, Point(1, 2, 3));
    const ZebrisFrame frame(7, points, 0.25f, -1.0f, 4.0f);
    EXPECT_EQ(frame.number, 7);
    EXPECT_EQ(frame.points, points);
    EXPECT_FLOAT_EQ(frame.values[0], 0.25f);
    EXPECT_FLOAT_EQ(frame.values[1], -1.0f);
    EXPECT_FLOAT_EQ(frame.values[2], 4.0f);
}

} // namespace
