// Lindor and Carvex loaded together, as the motion library layer loads them,
// and asked through their exports.

#include "setlibraries/setlibraryhandles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using SetLibraryTests::MotionCalls;
using SetLibraryTests::SetLibraryHandle;

// The number each library expects as its first argument. The two differ, so a call sent to the
// wrong library is refused instead of answered with the other's data.
constexpr int kLindor = 2;
constexpr int kCarvex = 1;

// Both libraries export the same names, so each is bound through its own handle into its own table
// of function pointers. Tests choose a library by choosing the table.
class MotionSetLibraryTest : public ::testing::Test
{
protected:
    // The handles must exist before the tables, which look up their exports while being built. If
    // a library did not open, its table is simply filled with nulls and SetUp reports the failure.
    static void SetUpTestSuite()
    {
        lindorHandle = new SetLibraryHandle("Lindor");
        carvexHandle = new SetLibraryHandle("Carvex");
        lindor = new MotionCalls(*lindorHandle);
        carvex = new MotionCalls(*carvexHandle);
    }
    // Reverse of the setup: the tables hold addresses inside the libraries, so they go before the
    // libraries are closed.
    static void TearDownTestSuite()
    {
        delete lindor;
        delete carvex;
        delete lindorHandle;
        delete carvexHandle;
    }
    // Both libraries are required for every test, even one that asks only Lindor. A fatal failure
    // here skips the test body, so the null pointers of an unopened library are not called.
    void SetUp() override
    {
        ASSERT_TRUE(lindorHandle->IsOpen()) << dlerror();
        ASSERT_TRUE(carvexHandle->IsOpen()) << dlerror();
    }

    static SetLibraryHandle* lindorHandle;
    static SetLibraryHandle* carvexHandle;
    static MotionCalls* lindor;
    static MotionCalls* carvex;
};

SetLibraryHandle* MotionSetLibraryTest::lindorHandle = nullptr;
SetLibraryHandle* MotionSetLibraryTest::carvexHandle = nullptr;
MotionCalls* MotionSetLibraryTest::lindor = nullptr;
MotionCalls* MotionSetLibraryTest::carvex = nullptr;

uint32_t Bits(float f)
{
    uint32_t b = 0;
    std::memcpy(&b, &f, 4);
    return b;
}

// Inverse of Bits. It puts an exact bit pattern into a float, which a numeric conversion from the
// integer would not do.
float FromBits(uint32_t b)
{
    float f = 0;
    std::memcpy(&f, &b, 4);
    return f;
}

// Besides the numbers and names, this checks that loading the two side by side does not mix them
// up: equal export names must still lead to different answers.
TEST_F(MotionSetLibraryTest, EachLibraryAnswersForItsOwnNumber)
{
    EXPECT_EQ(lindor->GetKinvaleNr(), kLindor);
    EXPECT_EQ(carvex->GetKinvaleNr(), kCarvex);
    EXPECT_STREQ(lindor->GetLibraryVersion(), "/2017");
    EXPECT_STREQ(carvex->GetLibraryVersion(), "/2017");
    EXPECT_EQ(std::strlen(lindor->GetKinvaleName(kLindor)), 14u);
    EXPECT_EQ(std::strlen(carvex->GetKinvaleName(kCarvex)), 12u);
    EXPECT_STRNE(lindor->GetKinvaleName(kLindor), carvex->GetKinvaleName(kCarvex));
    // Each library refuses the other's number.
    EXPECT_STREQ(lindor->GetKinvaleName(kCarvex), "Unknown");
    EXPECT_STREQ(carvex->GetKinvaleName(kLindor), "Unknown");
    EXPECT_STREQ(lindor->GetKinvaleName(3), "Unknown");
    // Length 20 exists in both libraries and the other arguments are valid, so only the library
    // number can cause the refusal.
    EXPECT_FALSE(lindor->GetAvalibleMotion(kCarvex, 20, 0, 1, 1));
    EXPECT_FALSE(carvex->GetAvalibleMotion(kLindor, 20, 0, 1, 1));
    EXPECT_STREQ(lindor->GetCatalogNr(kCarvex, 20, 0, 1, 1), "UnknowLibrary");
}

// The carvex flag picks the table that is asked, while lib is the number passed to it. They are
// separate so that a row can pair a library with the wrong number.
struct AvailableCase
{
    bool carvex;
    int lib, length, variation, side, jaw;
    bool expected;
};

// Side and jaw count only by their low byte, while the variation is compared whole. Jaw 256 is
// 0x100 with low byte 0 and is refused; jaw 257 has low byte 1 and is accepted; variation 0x100 is
// refused although its low byte is 0.
TEST_F(MotionSetLibraryTest, AvailabilityByLengthVariationJawAndLowByteOfFlags)
{
    // Lindor is probed on both sides of its limits, 11 and 12, then 34 and 35. Carvex has gaps
    // between its lengths, so 17 is refused although 16 and 27 are offered.
    const AvailableCase cases[] = {
        {false, 2, 12, 0, 0, 1, true},   {false, 2, 34, 0, 1, 1, true},  {false, 2, 11, 0, 1, 1, false},
        {false, 2, 35, 0, 1, 1, false},  {false, 2, 20, 1, 1, 1, false}, {false, 2, 20, 0, 1, 0, false},
        {false, 1, 20, 0, 1, 1, false},  {false, 2, 20, 0, 1, 256, false}, {false, 2, 20, 0, 256, 257, true},
        {false, 2, 20, 0x100, 1, 1, false}, {true, 1, 17, 0, 1, 1, false}, {true, 1, 16, 0, 1, 1, true},
        {true, 1, 27, 0, 0, 1, true},    {true, 1, 12, 0, 0, 1, false},  {true, 2, 16, 0, 1, 1, false},
    };
    for (const AvailableCase& c : cases) {
        const MotionCalls* calls = c.carvex ? carvex : lindor;
        EXPECT_EQ(calls->GetAvalibleMotion(c.lib, c.length, c.variation, c.side, c.jaw), c.expected)
            << (c.carvex ? "Carvex " : "Lindor ") << c.lib << ' ' << c.length << ' ' << c.variation << ' '
            << c.side << ' ' << c.jaw;
    }
}

TEST_F(MotionSetLibraryTest, CatalogueTextsOfBothSidesDifferOnlyInTheSideLetter)
{
    for (const MotionCalls* calls : {lindor, carvex}) {
        const int lib = calls->GetKinvaleNr();
        // These are Carvex's lengths, and they all fall within Lindor's 12 to 34, so one list
        // serves both libraries.
        for (int length : {16, 18, 20, 23, 25, 27}) {
            const std::string left = calls->GetCatalogNr(lib, length, 0, 0, 1);
            const std::string right = calls->GetCatalogNr(lib, length, 0, 1, 1);
            // Both sizes must be equal before the loop below, which reads the two strings at the
            // same positions.
            ASSERT_EQ(left.size(), 9u) << left;
            ASSERT_EQ(right.size(), 9u) << right;
            EXPECT_NE(left.find(std::to_string(length)), std::string::npos) << left;
            int differences = 0;
            // The position of the side letter is left open. What counts is that exactly one
            // character differs, and that it is L on the left and R on the right.
            for (std::size_t i = 0; i < left.size(); ++i) {
                if (left[i] != right[i]) {
                    ++differences;
                    EXPECT_EQ(left[i], 'L');
                    EXPECT_EQ(right[i], 'R');
                }
            }
            EXPECT_EQ(differences, 1) << left << ' ' << right;
            const std::string info = calls->GetCatalogNrAdditonalInfo(lib, length, 0, 0, 1);
            // For length 16 the ending is "16 mm". The additional text must end with it, and the
            // motion length name must be exactly that. The additional text must be at least as
            // long as the ending for the start position below to be valid.
            const std::string ending = std::to_string(length) + " mm";
            EXPECT_EQ(info.substr(info.size() - ending.size()), ending) << info;
            // Unlike the catalogue code, this text does not name the side, so left and right must
            // match completely.
            EXPECT_EQ(info, calls->GetCatalogNrAdditonalInfo(lib, length, 0, 1, 1));
            EXPECT_EQ(ending, calls->GetMotionLengthName(lib, length, 0, 1, 1));
        }
    }
    // The two systems' codes differ in digits and in their last letter.
    const std::string l = lindor->GetCatalogNr(kLindor, 20, 0, 0, 1);
    const std::string c = carvex->GetCatalogNr(kCarvex, 20, 0, 0, 1);
    EXPECT_NE(l.back(), c.back());
    EXPECT_NE(l.substr(0, 4), c.substr(0, 4));
}

struct TextCase
{
    int lib, length, variation, side, jaw;
    const char* expected;
};

// The library number is checked first and gives its own text. A wrong jaw, variation or length all
// lead to the same "Unknown motion", so the text does not tell which argument was refused.
TEST_F(MotionSetLibraryTest, TextFallbacks)
{
    const TextCase catalogue[] = {{2, 20, 0, 0, 0, "Unknown motion"}, {2, 20, 1, 0, 1, "Unknown motion"},
                                  {7, 20, 0, 0, 1, "UnknowLibrary"},  {2, 40, 0, 0, 1, "Unknown motion"}};
    for (const TextCase& c : catalogue) {
        EXPECT_STREQ(lindor->GetCatalogNr(c.lib, c.length, c.variation, c.side, c.jaw), c.expected);
        EXPECT_STREQ(lindor->GetCatalogNrAdditonalInfo(c.lib, c.length, c.variation, c.side, c.jaw), c.expected);
        EXPECT_STREQ(lindor->GetMotionLengthName(c.lib, c.length, c.variation, c.side, c.jaw), c.expected);
    }
    EXPECT_STREQ(lindor->GetMotionLengthName(2, 27, 0, 1, 1), "27 mm");
    EXPECT_STREQ(carvex->GetMotionLengthName(1, 17, 0, 1, 1), "Unknown motion");
    // Length 99 and jaw 0 are invalid too, yet the answer speaks only of the variation. The next
    // line shows that the library number still comes first.
    EXPECT_STREQ(lindor->GetNameOfVariation(2, 99, 4, 0, 0), "Unknown variation");
    EXPECT_STREQ(lindor->GetNameOfVariation(1, 20, 0, 0, 1), "UnknowLibrary");
    EXPECT_EQ(lindor->GetMotionLength(2, 20, 0, 0, 1), 20);
    // Zero stands for a rejected motion here; an accepted one returns the length that was passed
    // in.
    EXPECT_EQ(lindor->GetMotionLength(2, 20, 3, 0, 1), 0);
    // This export has no variation parameter: the arguments are library, length, side and jaw. The
    // second call fails on jaw 0, the third on length 35.
    EXPECT_EQ(lindor->GetNumberOfAvalibleVariations(2, 34, 0, 1), 1);
    EXPECT_EQ(lindor->GetNumberOfAvalibleVariations(2, 34, 1, 0), 0);
    EXPECT_EQ(lindor->GetNumberOfAvalibleVariations(2, 35, 1, 1), 0);
    EXPECT_EQ(lindor->GetNumberOfAvalibleVariations(3, 34, 1, 1), 0);
}

// Mesh counts are stored once because both sides share them in Lindor. Critical points can differ,
// so they are arrays indexed by side, 0 for left and 1 for right.
struct CountRow
{
    int length;
    int headVertices, headFaces, armVertices, armFaces;
    int headPoints[2];
    int armPoints[2];
};

// Covers each whole millimetre from 12 to 34. The point counts follow no simple rule: at 12 mm the
// arm has 20 points on the left and 17 on the right, while at 14 mm both have 18.
TEST_F(MotionSetLibraryTest, LindorCountsOfEveryLengthAndSide)
{
    const CountRow rows[] = {
        {12, 5361, 10718, 9569, 19134, {5, 5}, {20, 17}},  {13, 5361, 10718, 9675, 19346, {5, 6}, {17, 17}},
        {14, 5361, 10718, 9920, 19836, {5, 5}, {18, 18}},  {15, 5361, 10718, 10210, 20416, {5, 5}, {18, 18}},
        {16, 5361, 10718, 10610, 21216, {5, 5}, {19, 18}}, {17, 5373, 10738, 11272, 22540, {5, 5}, {19, 18}},
        {18, 5373, 10738, 10679, 21354, {5, 5}, {20, 19}}, {19, 5373, 10738, 10664, 21324, {5, 5}, {20, 19}},
        {20, 5373, 10738, 11021, 22038, {5, 5}, {21, 21}}, {21, 5373, 10738, 10604, 21204, {5, 5}, {20, 21}},
        {22, 5373, 10738, 10902, 21800, {5, 7}, {21, 20}}, {23, 5373, 10738, 11533, 23062, {5, 5}, {21, 21}},
        {24, 5373, 10738, 11182, 22360, {5, 5}, {22, 21}}, {25, 5373, 10738, 11535, 23066, {5, 5}, {22, 24}},
        {26, 5373, 10738, 11250, 22496, {5, 5}, {22, 22}}, {27, 5361, 10718, 8886, 17768, {5, 5}, {22, 22}},
        {28, 5373, 10738, 11301, 22598, {5, 5}, {23, 21}}, {29, 5373, 10738, 12060, 24116, {5, 5}, {23, 23}},
        {30, 5373, 10738, 12195, 24386, {5, 5}, {23, 23}}, {31, 5417, 10822, 12298, 24592, {5, 5}, {23, 25}},
        {32, 5373, 10738, 12313, 24622, {5, 5}, {25, 24}}, {33, 5373, 10738, 12505, 25006, {5, 5}, {25, 24}},
        {34, 5373, 10738, 13070, 26136, {5, 5}, {24, 25}},
    };
    for (const CountRow& r : rows) {
        for (int side = 0; side < 2; ++side) {
            // Tags each failure with length and side, as the six checks below are otherwise the
            // same for every row.
            SCOPED_TRACE(std::to_string(r.length) + (side != 0 ? " right" : " left"));
            EXPECT_EQ(lindor->GetNumberOfVerticesForHead(2, r.length, 0, side, 1), r.headVertices);
            EXPECT_EQ(lindor->GetNumberOfFaceForHead(2, r.length, 0, side, 1), r.headFaces);
            EXPECT_EQ(lindor->GetNumberOfVerticesForArm(2, r.length, 0, side, 1), r.armVertices);
            EXPECT_EQ(lindor->GetNumberOfFaceForArm(2, r.length, 0, side, 1), r.armFaces);
            EXPECT_EQ(lindor->GetNumberOfCriticalPointsForHead(2, r.length, 0, side, 1), r.headPoints[side]);
            EXPECT_EQ(lindor->GetNumberOfCriticalPointsForArm(2, r.length, 0, side, 1), r.armPoints[side]);
        }
    }
}

// Carvex needs a row for each side, since its left and right meshes differ in size.
struct CarvexRow
{
    int length, side, headVertices, headFaces, armVertices, armFaces, headPoints, armPoints;
};

// The 25 mm head breaks the pattern of the others: its mesh counts are equal on both sides, but it
// has 5 critical points on the left and 3 on the right.
TEST_F(MotionSetLibraryTest, CarvexCountsOfEveryLengthAndSide)
{
    const CarvexRow rows[] = {
        {16, 0, 6860, 13716, 18600, 37196, 5, 23}, {16, 1, 6902, 13800, 18647, 37290, 5, 25},
        {18, 0, 6860, 13716, 18461, 36918, 5, 18}, {18, 1, 6902, 13800, 18524, 37044, 5, 19},
        {20, 0, 6860, 13716, 16939, 33874, 5, 17}, {20, 1, 6902, 13800, 16973, 33942, 5, 21},
        {23, 0, 6860, 13716, 19180, 38356, 5, 19}, {23, 1, 6902, 13800, 19202, 38400, 5, 20},
        {25, 0, 6864, 13724, 19514, 39024, 5, 27}, {25, 1, 6864, 13724, 19609, 39214, 3, 25},
        {27, 0, 6860, 13716, 21497, 42990, 5, 20}, {27, 1, 6902, 13800, 21536, 43068, 5, 24},
    };
    for (const CarvexRow& r : rows) {
        SCOPED_TRACE(std::to_string(r.length) + (r.side != 0 ? " right" : " left"));
        EXPECT_EQ(carvex->GetNumberOfVerticesForHead(1, r.length, 0, r.side, 1), r.headVertices);
        EXPECT_EQ(carvex->GetNumberOfFaceForHead(1, r.length, 0, r.side, 1), r.headFaces);
        EXPECT_EQ(carvex->GetNumberOfVerticesForArm(1, r.length, 0, r.side, 1), r.armVertices);
        EXPECT_EQ(carvex->GetNumberOfFaceForArm(1, r.length, 0, r.side, 1), r.armFaces);
        EXPECT_EQ(carvex->GetNumberOfCriticalPointsForHead(1, r.length, 0, r.side, 1), r.headPoints);
        EXPECT_EQ(carvex->GetNumberOfCriticalPointsForArm(1, r.length, 0, r.side, 1), r.armPoints);
    }
    // A length between two offered ones is not rounded to a neighbour; it counts zero.
    EXPECT_EQ(carvex->GetNumberOfVerticesForHead(1, 17, 0, 1, 1), 0);
}

// Geometry calls are looser than GetAvalibleMotion, which refuses variations other than 0: here
// variation 7 returns the same 5373 vertices as variation 0. The jaw is still tested by its low
// byte, so 256 counts as 0 and gives nothing.
TEST_F(MotionSetLibraryTest, GeometryIgnoresTheVariationButNeedsTheUpperJaw)
{
    EXPECT_EQ(lindor->GetNumberOfVerticesForHead(2, 20, 7, 0, 1), 5373);
    EXPECT_EQ(lindor->GetNumberOfVerticesForHead(2, 20, 7, 0, 0), 0);
    EXPECT_EQ(lindor->GetNumberOfVerticesForHead(2, 20, 0, 0, 256), 0);
    // Side 256 reads as left: the left 12 mm arm has 20 critical points, the right 17.
    EXPECT_EQ(lindor->GetNumberOfCriticalPointsForArm(2, 12, 0, 256, 1), 20);
    EXPECT_EQ(lindor->GetNumberOfCriticalPointsForArm(2, 12, 0, 257, 1), 17);
    float x = 0, y = 0, z = 0;
    // Variation 5 must return the same first vertex as variation 0, not merely the same count.
    lindor->GetVerticeForHeadAtIndex(2, 12, 5, 0, 1, 0, &x, &y, &z);
    EXPECT_EQ(Bits(x), Bits(std::strtof("1.288785", nullptr)));
}

// The calls that must leave their outputs alone, pre-filled with a NaN
// pattern that any write would change.
TEST_F(MotionSetLibraryTest, RejectedCallsLeaveOutputsBitIdentical)
{
    // Being a NaN, the pattern cannot be checked with float equality, so the checks below go
    // through Bits.
    const uint32_t pattern = 0x7FC0BEEFu;
    // The flags pick the export: face first, then point for critical points or vertices, and arm
    // for arm or head. When face is true, point is not read.
    struct Case
    {
        const char* what;
        int lib, length, side, jaw, index;
        bool face;
        bool arm;
        bool point;
    };
    // Asked of the library so that the "at count" rows sit exactly one past the last valid index.
    const int armFaces = lindor->GetNumberOfFaceForArm(2, 12, 0, 0, 1);
    const int headVertices = lindor->GetNumberOfVerticesForHead(2, 12, 0, 0, 1);
    // The two arm point rows depend on the side. The left 12 mm arm has 20 points, so 20 is its
    // first bad index; the right has 17, so index 17 is refused there although the left would
    // answer it.
    const Case cases[] = {
        {"arm vertex, other library", 1, 12, 0, 1, 0, false, true, false},
        {"arm face at count", 2, 12, 0, 1, armFaces, true, true, false},
        {"arm face at -1", 2, 12, 0, 1, -1, true, true, false},
        {"head vertex at count", 2, 12, 0, 1, headVertices, false, false, false},
        {"head vertex, lower jaw", 2, 12, 0, 0, 0, false, false, false},
        {"head vertex, length 40", 2, 40, 0, 1, 0, false, false, false},
        {"head critical point 5", 2, 12, 0, 1, 5, false, false, true},
        {"arm critical point 20", 2, 12, 0, 1, 20, false, true, true},
        {"right arm critical point 17", 2, 12, 1, 1, 17, false, true, true},
        {"head critical point -1", 2, 12, 0, 1, -1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.face) {
            int a = static_cast<int>(pattern), b = a, d = a;
            (c.arm ? lindor->GetFaceForArmAtIndex : lindor->GetFaceForHeadAtIndex)(c.lib, c.length, 0, c.side, c.jaw,
                                                                                  c.index, &a, &b, &d);
            EXPECT_EQ(static_cast<uint32_t>(a), pattern);
            EXPECT_EQ(static_cast<uint32_t>(b), pattern);
            EXPECT_EQ(static_cast<uint32_t>(d), pattern);
        } else {
            float x = FromBits(pattern), y = x, z = x;
            // The four exports share one signature, which lets a single call below serve them all.
            auto call = c.point ? (c.arm ? lindor->GetCriticalPointsForArmAtIndex : lindor->GetCriticalPointsForHeadAtIndex)
                                : (c.arm ? lindor->GetVerticeForArmAtIndex : lindor->GetVerticeForHeadAtIndex);
            call(c.lib, c.length, 0, c.side, c.jaw, c.index, &x, &y, &z);
            EXPECT_EQ(Bits(x), pattern);
            EXPECT_EQ(Bits(y), pattern);
            EXPECT_EQ(Bits(z), pattern);
        }
    }
    // The last entries are answered.
    int a = -1, b = -1, d = -1;
    lindor->GetFaceForArmAtIndex(2, 12, 0, 0, 1, armFaces - 1, &a, &b, &d);
    EXPECT_GE(a, 0);
    float x = FromBits(pattern), y = x, z = x;
    // Index 16 is the last of the right arm's 17 points, the neighbour of the refused 17.
    lindor->GetCriticalPointsForArmAtIndex(2, 12, 0, 1, 1, 16, &x, &y, &z);
    EXPECT_NE(Bits(x), pattern);
    // The previous call overwrote x. Without this reset the next check would pass even if that
    // call wrote nothing.
    x = FromBits(pattern);
    lindor->GetCriticalPointsForArmAtIndex(2, 12, 0, 0, 1, 19, &x, &y, &z);
    EXPECT_NE(Bits(x), pattern);
}

// Coordinates are kept as text so that a failure message can show the decimal exactly as it is
// listed.
struct Row
{
    const char* x;
    const char* y;
    const char* z;
};

// The array reference fixes the length at three, so a shorter or longer array does not compile.
// Each coordinate must match bit for bit the float that strtof makes from the text.
void ExpectPoint(const float (&p)[3], const Row& r)
{
    EXPECT_EQ(Bits(p[0]), Bits(std::strtof(r.x, nullptr))) << r.x;
    EXPECT_EQ(Bits(p[1]), Bits(std::strtof(r.y, nullptr))) << r.y;
    EXPECT_EQ(Bits(p[2]), Bits(std::strtof(r.z, nullptr))) << r.z;
}

// Pins actual data, not only counts, so a table that is swapped between head and arm, or shifted
// by a row, is noticed.
TEST_F(MotionSetLibraryTest, TellingRowsOfLindorTwelveMillimetres)
{
    const Row headVertices[] = {{"1.288785", "0.186793", "2.017721"},
                                {"1.279132", "0.278140", "2.021684"},
                                {"1.671485", "0.459160", "2.024308"}};
    const Row headPoints[] = {{"1.885547", "1.119334", "-1.675999"}, {"1.246596", "3.107571", "0.213258"},
                              {"1.752750", "0.756612", "1.836360"},  {"2.617175", "-2.004671", "1.043738"},
                              {"2.602078", "-1.982216", "-0.953567"}};
    const Row armVertices[] = {{"1.485089", "-4.483074", "-0.642028"},
                               {"1.508375", "-4.576932", "-0.642028"},
                               {"1.491601", "-4.581102", "-0.641392"}};
    const Row armPoints[] = {{"1.332890", "-1.817261", "-0.062629"},
                             {"1.541566", "-2.908941", "-0.094973"},
                             {"1.776846", "-4.046278", "-0.091638"}};
    const int headFaces[3][3] = {{4, 0, 1}, {4154, 1, 0}, {2, 1, 3}};
    const int armFaces[3][3] = {{299, 3, 1}, {0, 1, 3}, {297, 299, 1}};
    float p[3];
    // One buffer is reused for all point calls, so each result must be checked before the next
    // call overwrites it.
    for (int i = 0; i < 3; ++i) {
        lindor->GetVerticeForHeadAtIndex(2, 12, 0, 0, 1, i, &p[0], &p[1], &p[2]);
        ExpectPoint(p, headVertices[i]);
        lindor->GetVerticeForArmAtIndex(2, 12, 0, 0, 1, i, &p[0], &p[1], &p[2]);
        ExpectPoint(p, armVertices[i]);
        lindor->GetCriticalPointsForArmAtIndex(2, 12, 0, 0, 1, i, &p[0], &p[1], &p[2]);
        ExpectPoint(p, armPoints[i]);
        int f[3];
        lindor->GetFaceForHeadAtIndex(2, 12, 0, 0, 1, i, &f[0], &f[1], &f[2]);
        EXPECT_EQ(f[0], headFaces[i][0]);
        EXPECT_EQ(f[1], headFaces[i][1]);
        EXPECT_EQ(f[2], headFaces[i][2]);
        lindor->GetFaceForArmAtIndex(2, 12, 0, 0, 1, i, &f[0], &f[1], &f[2]);
        EXPECT_EQ(f[0], armFaces[i][0]);
        EXPECT_EQ(f[1], armFaces[i][1]);
        EXPECT_EQ(f[2], armFaces[i][2]);
    }
    // The 12 mm left head has five critical points, so this checks its complete list.
    for (int i = 0; i < 5; ++i) {
        lindor->GetCriticalPointsForHeadAtIndex(2, 12, 0, 0, 1, i, &p[0], &p[1], &p[2]);
        ExpectPoint(p, headPoints[i]);
    }
    // The right side mirrors the left in y.
    lindor->GetVerticeForHeadAtIndex(2, 12, 0, 1, 1, 0, &p[0], &p[1], &p[2]);
    // Same x and z as the left side's first vertex, with the sign of y turned.
    ExpectPoint(p, {"1.288785", "-0.186793", "2.017721"});
    int f[3];
    // The faces are not the left ones reused: the left starts with 4, 0, 1 and the right with 147,
    // 1, 0. The edge between vertices 0 and 1 runs the opposite way.
    lindor->GetFaceForHeadAtIndex(2, 12, 0, 1, 1, 0, &f[0], &f[1], &f[2]);
    EXPECT_EQ(f[0], 147);
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(f[2], 0);
}

} // namespace
