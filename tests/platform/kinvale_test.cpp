// The motion library layer: loads the build's motion sets from a folder,
// numbers them by their own numbers and forwards by number, also from
// several threads at once.

#include "platform/kinvale/kinvale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace Kinvale = Vreo::Platform::Kinvale;

namespace {

// Runs the motion library layer through its global calls: sets are listed by index, then every
// other call picks a set by its own number. The folder, the loaded sets and the fixtures are state
// shared by the whole process. The suite therefore points the layer at the build's folder once,
// and each test's teardown drops the fixtures. The tests count on starting with exactly two sets,
// numbered 1 and 2, so a test that changes the folder has to set it back before it ends.
class KinvaleLayerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Kinvale::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR); }
    // Runs even when an ASSERT ends a test early, so a leftover fixture can't change the counts
    // that the next test expects.
    void TearDown() override { Kinvale::RemoveFixtureLibraries(); }
};

TEST_F(KinvaleLayerTest, ListsLindorAndCarvexByTheirNumbers)
{
    ASSERT_EQ(GetNumberOfKinvale(), 2);
    // Loaded in file name order: libCarvex.so, libLindor.so; Pembra is no motion set.
    EXPECT_EQ(GetKinvaleID(0), 1);
    // Index and number are different things: index 1 gives number 2. An index outside the list, on
    // either side, gives -1.
    EXPECT_EQ(GetKinvaleID(1), 2);
    EXPECT_EQ(GetKinvaleID(2), -1);
    EXPECT_EQ(GetKinvaleID(-1), -1);
    EXPECT_EQ(std::strlen(GetKinvaleName(2)), 14u);
    EXPECT_EQ(std::strlen(GetKinvaleName(1)), 12u);
    EXPECT_STREQ(GetKinvaleVersion(2), "/2017");
    // No set has number 5. EXPECT_STREQ tells a null pointer from an empty string, so the answer
    // must be a real empty text.
    EXPECT_STREQ(GetKinvaleName(5), "");
    EXPECT_STREQ(GetKinvaleVersion(5), "");
}

TEST_F(KinvaleLayerTest, ForwardsByNumber)
{
    // The catalogue calls reach the sets' GetCatalogNr and GetCatalogNrAdditonalInfo.
    const std::string left = GetMotionCatalogNr(2, 20, 0, 0, 1);
    // Only the fourth argument, the side, differs from the call above. Both texts are held as
    // strings, so the comparison doesn't depend on how long a returned pointer stays good.
    const std::string right = GetMotionCatalogNr(2, 20, 0, 1, 1);
    EXPECT_EQ(left.size(), 9u);
    EXPECT_NE(left, right);
    // A loaded set asked with a last argument of 0 still answers with a text, while number 9,
    // which nobody has, gives an empty one.
    EXPECT_STREQ(GetMotionCatalogNr(2, 20, 0, 0, 0), "Unknown motion");
    EXPECT_STREQ(GetMotionCatalogNr(9, 20, 0, 0, 1), "");
    const std::string info = GetMotionCatalogNrAdditonalInfo(1, 27, 0, 1, 1);
    EXPECT_EQ(info.substr(info.size() - 5), "27 mm");
    EXPECT_STREQ(GetMotionLengthName(1, 16, 0, 1, 1), "16 mm");
    EXPECT_TRUE(GetAvalibleMotion(1, 16, 0, 1, 1));
    // Length 17 separates the sets: set 1 lacks it and set 2 has it, so a call sent to the wrong
    // set would show here.
    EXPECT_FALSE(GetAvalibleMotion(1, 17, 0, 1, 1));
    EXPECT_TRUE(GetAvalibleMotion(2, 17, 0, 1, 1));
    EXPECT_EQ(GetNumberOfVerticesForHead(2, 12, 0, 0, 1), 5361);
    EXPECT_EQ(GetNumberOfFaceForHead(1, 27, 0, 1, 1), 13800);
    EXPECT_EQ(GetNumberOfCriticalPointsForArm(2, 12, 0, 1, 1), 17);
    EXPECT_EQ(GetNumberOfCriticalPointsForHead(1, 25, 0, 1, 1), 3);
    float x = 7, y = 7, z = 7;
    // Number 3 is not loaded, so the call must leave the outputs alone and x keeps its 7.
    GetCriticalPointsForHeadAtIndex(3, 12, 0, 0, 1, 0, &x, &y, &z);
    EXPECT_EQ(x, 7.0f);
    GetVerticeForHeadAtIndex(2, 12, 0, 0, 1, 0, &x, &y, &z);
    // The expected value is parsed from decimal text to a float, which allows an exact comparison
    // without a tolerance.
    EXPECT_EQ(x, std::strtof("1.288785", nullptr));
    int a = -1, b = -1, c = -1;
    GetFaceForHeadAtIndex(2, 12, 0, 0, 1, 1, &a, &b, &c);
    EXPECT_EQ(a, 4154);
}

TEST_F(KinvaleLayerTest, FixtureLibrariesAreNumberedLikeLoadedOnes)
{
    Kinvale::MotionSetCalls noNumber;
    noNumber.GetKinvaleNr = [] { return -1; };
    // A set whose number is -1 is turned away, and so is one whose number is already taken, as 2
    // is here. Neither changes the count of two.
    EXPECT_FALSE(Kinvale::AddFixtureLibrary(noNumber));
    Kinvale::MotionSetCalls duplicate;
    duplicate.GetKinvaleNr = [] { return 2; };
    EXPECT_FALSE(Kinvale::AddFixtureLibrary(duplicate));
    EXPECT_EQ(GetNumberOfKinvale(), 2);
    const std::vector<std::string> messages = Kinvale::LoadMessages();
    ASSERT_GE(messages.size(), 2u);
    // The last two messages belong to the two attempts above in their order: no number first, then
    // the duplicate. The size check before this keeps the unsigned subtraction from wrapping.
    EXPECT_NE(messages[messages.size() - 2].find("skipped"), std::string::npos);
    EXPECT_NE(messages.back().find("refused"), std::string::npos);

    // Null texts read as empty, missing calls answer nothing.
    Kinvale::MotionSetCalls empty;
    empty.GetKinvaleNr = [] { return 40; };
    empty.GetCatalogNr = [](int, int, int, int, int) -> const char* { return nullptr; };
    ASSERT_TRUE(Kinvale::AddFixtureLibrary(empty));
    EXPECT_EQ(GetNumberOfKinvale(), 3);
    EXPECT_EQ(GetKinvaleID(2), 40);
    EXPECT_STREQ(GetMotionCatalogNr(40, 20, 0, 0, 1), "");
    EXPECT_STREQ(GetKinvaleName(40), "");
    EXPECT_EQ(GetNumberOfVerticesForHead(40, 20, 0, 0, 1), 0);
    // The fixture has no render call, so this passes simply by returning.
    OGLRenderHead(40, 20, 0, 0, 1);
    Kinvale::RemoveFixtureLibraries();
    EXPECT_EQ(GetNumberOfKinvale(), 2);
}

TEST_F(KinvaleLayerTest, AnswersSeveralThreadsAtOnce)
{
    // Walks 2 sets, 23 lengths and 2 sides, 92 combinations, in a fixed order. Doubles added in
    // the same order give the same bits, which is why the results can be compared exactly.
    auto sums = [] {
        double sum = 0;
        for (int lib : {1, 2}) {
            for (int length = 12; length <= 34; ++length) {
                for (int side = 0; side < 2; ++side) {
                    const int n = GetNumberOfCriticalPointsForHead(lib, length, 0, side, 1);
                    for (int i = 0; i < n; ++i) {
                        float x = 0, y = 0, z = 0;
                        GetCriticalPointsForHeadAtIndex(lib, length, 0, side, 1, i, &x, &y, &z);
                        sum += x + y + z;
                    }
                    const int m = GetNumberOfCriticalPointsForArm(lib, length, 0, side, 1);
                    for (int i = 0; i < m; ++i) {
                        float x = 0, y = 0, z = 0;
                        GetCriticalPointsForArmAtIndex(lib, length, 0, side, 1, i, &x, &y, &z);
                        // The weights 1, 2 and 3 make swapped coordinates change the sum.
                        sum += x + 2 * y + 3 * z;
                    }
                    sum += GetAvalibleMotion(lib, length, 0, side, 1) ? 1 : 0;
                }
            }
        }
        return sum;
    };
    // The single-threaded run comes first, so it gives the reference value.
    const double expected = sums();
    std::vector<double> results(4, 0.0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t) {
        // Each thread writes only its own element of a vector that is already full size, so no
        // lock is needed. The index is captured by value because the loop goes on changing it.
        threads.emplace_back([&results, &sums, t] { results[t] = sums(); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (double r : results) {
        EXPECT_EQ(r, expected);
    }
}

TEST_F(KinvaleLayerTest, AnotherFolderReplacesTheLoadedLibrariesAndKeepsTheFixtures)
{
    // mkdtemp writes the final name over the X characters, so this must be a writable array; it
    // then serves as the path to load from and to remove.
    char empty[] = "/tmp/kinvale-empty-XXXXXX";
    ASSERT_NE(mkdtemp(empty), nullptr);
    // Loaded from the build's folder first (or at the first call below).
    EXPECT_EQ(GetNumberOfKinvale(), 2);
    Kinvale::SetSetLibraryFolder(empty);
    EXPECT_EQ(GetNumberOfKinvale(), 0) << "the empty folder's libraries are none";
    Kinvale::MotionSetCalls fixture;
    fixture.GetKinvaleNr = [] { return 41; };
    ASSERT_TRUE(Kinvale::AddFixtureLibrary(fixture));
    Kinvale::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
    // The fixture was added while no set was loaded, yet it comes after the reloaded ones: 1, 2,
    // then 41.
    ASSERT_EQ(GetNumberOfKinvale(), 3) << "the build's two sets and the fixture";
    EXPECT_EQ(GetKinvaleID(0), 1);
    EXPECT_EQ(GetKinvaleID(1), 2);
    EXPECT_EQ(GetKinvaleID(2), 41);
    EXPECT_EQ(GetNumberOfVerticesForHead(2, 12, 0, 0, 1), 5361);
    rmdir(empty);
}

} // namespace
