// The bracket library layer: loads the build's bracket set from a folder,
// numbers it by its own number and forwards by number, also from several
// threads at once.

#include "platform/solvend/solvendcalls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace Solvend = Vreo::Platform::Solvend;

namespace {

// Calls the bracket functions by library number and compares the answers with fixed values, first
// for the libraries of the build's folder and then for small call tables made from lambdas.
// Folder, loaded libraries and fixtures are state shared by the whole process. The folder is
// therefore set once before the first test, fixtures are dropped after each one, and the test that
// switches folders switches back. Library 1 comes from the folder; 40 and 41 exist just while
// their test runs.
class SolvendLayerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR); }
    // Runs even when an ASSERT has left the test early, so a fixture cannot raise the library
    // count seen by the next test.
    void TearDown() override { Solvend::RemoveFixtureLibraries(); }
};

TEST_F(SolvendLayerTest, ListsPembraByItsNumber)
{
    // Lindor and Carvex are motion sets: loaded, but not listed.
    ASSERT_EQ(GetNumberOfLibrary(), 1);
    // GetLibraryID takes a position and returns a number, while the name and version calls take
    // that number. With one library listed, position 0 gives 1 and position 1 is already past the
    // end.
    EXPECT_EQ(GetLibraryID(0), 1);
    EXPECT_EQ(GetLibraryID(1), -1);
    EXPECT_EQ(GetLibraryID(-1), -1);
    EXPECT_STREQ(GetLibraryName(1), "Pembra Roth 22");
    EXPECT_STREQ(GetLibraryVersion(1), "/2014");
    // An unanswered text has to be an empty string, not null: EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(GetLibraryName(2), "");
    EXPECT_STREQ(GetLibraryVersion(2), "");
}

struct ForwardCase
{
    int lib, nr, tork;
    bool available;
    // Counted per bracket, whatever tork is: row {1, 0, 1} expects 1 although index 1 is not
    // available.
    int torques;
    float torque, distance;
    int vertices, faces, points;
};

TEST_F(SolvendLayerTest, ForwardsByNumber)
{
    // Library 1 still gives -3 and -4 for its two unavailable rows, so a torque value does not
    // show that a bracket exists. Unknown libraries give 0.
    const ForwardCase cases[] = {
        {1, 0, 0, true, 1, 12.0f, 2.0f, 257, 510, 6},       {1, 2, 0, true, 1, 0.0f, 4.5f, 346, 688, 6},
        {1, 21, 0, true, 1, -30.0f, 3.5f, 11296, 22588, 14}, {1, 7, 0, false, 0, -3.0f, 2.0f, 0, 0, 0},
        {1, 0, 1, false, 1, -4.0f, 2.0f, 0, 0, 0},           {2, 0, 0, false, 0, 0.0f, 0.0f, 0, 0, 0},
        {-1, 0, 0, false, 0, 0.0f, 0.0f, 0, 0, 0},
    };
    for (const ForwardCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.lib) + " " + std::to_string(c.nr) + " " + std::to_string(c.tork));
        EXPECT_EQ(IsBracketAvalible(c.lib, c.nr, c.tork), c.available);
        EXPECT_EQ(GetNumberOfAvalibleTorks(c.lib, c.nr), c.torques);
        EXPECT_EQ(GetTorkValue(c.lib, c.nr, c.tork), c.torque);
        EXPECT_EQ(GetNOBP(c.lib, c.nr, c.tork), c.vertices);
        EXPECT_EQ(GetNOBF(c.lib, c.nr, c.tork), c.faces);
        EXPECT_EQ(GetNOCP(c.lib, c.nr, c.tork), c.points);
        EXPECT_FALSE(IsLingual(c.lib, c.nr, c.tork));
    }
    EXPECT_EQ(GetDistansToEdge(1, 2, 0), 4.5f);
    EXPECT_STREQ(GetNameOfTork(1, 10, 0), "ROTH HK -2");
    EXPECT_STREQ(GetNameOfTork(3, 0, 0), "");
    EXPECT_EQ(std::strlen(GetCatalogNr(1, 0, 0)), 28u);
    EXPECT_EQ(std::strlen(GetCatalogNrAdditonalInfo(1, 0, 0)), 45u);
    // A loaded library answers a torque index out of range with its own text; an unknown library
    // number gives an empty one.
    EXPECT_STREQ(GetCatalogNr(1, 0, 1), "UnknownTork");
    EXPECT_STREQ(GetCatalogNr(0, 0, 0), "");
    // Mesh and point accessors: a face's indices lie among the vertices; an
    // unknown library leaves the outputs alone.
    int a = -1, b = -1, c = -1;
    // The outputs start at -1, so a call that wrote nothing would fail the check on a.
    GetBF(1, 5, 0, 0, &a, &b, &c);
    EXPECT_GE(a, 0);
    EXPECT_LT(c, GetNOBP(1, 5, 0));
    float x = 7, y = 7, z = 7;
    GetCP(1, 0, 0, 0, &x, &y, &z);
    EXPECT_FALSE(x == 7 && y == 7 && z == 7);
    x = y = z = 7;
    GetBP(4, 0, 0, 0, &x, &y, &z);
    GetCP(4, 0, 0, 0, &x, &y, &z);
    EXPECT_EQ(x, 7.0f);
    a = 9;
    GetBF(4, 0, 0, 0, &a, &b, &c);
    EXPECT_EQ(a, 9);
    OGLR(4, 0, 0);
}

TEST_F(SolvendLayerTest, FixtureLibrariesAreNumberedLikeLoadedOnes)
{
    Solvend::BracketSetCalls noNumber;
    noNumber.GetLibraryNr = [] { return -1; };
    EXPECT_FALSE(Solvend::AddFixtureLibrary(noNumber));
    Solvend::BracketSetCalls duplicate;
    // Number 1 belongs to the loaded library, which must stay: the fixture is turned away and the
    // count remains 1.
    duplicate.GetLibraryNr = [] { return 1; };
    EXPECT_FALSE(Solvend::AddFixtureLibrary(duplicate));
    EXPECT_EQ(GetNumberOfLibrary(), 1);
    const std::vector<std::string> messages = Solvend::LoadMessages();
    // Stops the test before size() - 2 could wrap around. Counting from the end passes over
    // messages left by earlier loading.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_NE(messages[messages.size() - 2].find("skipped"), std::string::npos);
    EXPECT_NE(messages.back().find("refused"), std::string::npos);

    // Null texts read as empty, missing calls answer nothing; IsLingual reaches IsLingual2.
    Solvend::BracketSetCalls lingual;
    lingual.GetLibraryNr = [] { return 40; };
    lingual.GetCatalogNr = [](int, int, int) -> const char* { return nullptr; };
    // True for exactly 40, 3, 2, so arguments passed on in another order would show.
    lingual.IsLingual2 = [](int lib, int nr, int tork) { return lib == 40 && nr == 3 && tork == 2; };
    ASSERT_TRUE(Solvend::AddFixtureLibrary(lingual));
    EXPECT_EQ(GetNumberOfLibrary(), 2);
    EXPECT_EQ(GetLibraryID(1), 40);
    EXPECT_STREQ(GetCatalogNr(40, 0, 0), "");
    EXPECT_STREQ(GetLibraryName(40), "");
    EXPECT_EQ(GetNOBF(40, 0, 0), 0);
    EXPECT_TRUE(IsLingual(40, 3, 2));
    EXPECT_FALSE(IsLingual(40, 3, 1));
    OGLR(40, 0, 0);
    Solvend::RemoveFixtureLibraries();
    EXPECT_EQ(GetNumberOfLibrary(), 1);
    EXPECT_FALSE(IsLingual(40, 3, 2));
}

TEST_F(SolvendLayerTest, AnswersSeveralThreadsAtOnce)
{
    // The placement calls, for every tooth, as the workers make them.
    auto sums = [] {
        // The different weights make swapped coordinates or mixed-up answers change the sum.
        double sum = 0;
        for (int nr = 0; nr < 32; ++nr) {
            sum += IsBracketAvalible(1, nr, 0) ? 1 : 0;
            sum += GetTorkValue(1, nr, 0) + 2 * GetDistansToEdge(1, nr, 0) + (IsLingual(1, nr, 0) ? 5 : 0);
            const int n = GetNOCP(1, nr, 0);
            for (int i = 0; i < n; ++i) {
                float x = 0, y = 0, z = 0;
                GetCP(1, nr, 0, i, &x, &y, &z);
                sum += x + 2 * y + 3 * z;
            }
        }
        return sum;
    };
    const double expected = sums();
    // Sized before the threads start and not resized after, so each thread writes its own element
    // without a lock.
    std::vector<double> results(4, 0.0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t) {
        // t is copied because the loop goes on changing it; results and sums outlive the joins
        // below.
        threads.emplace_back([&results, &sums, t] { results[t] = sums(); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (double r : results) {
        // Exact equality is right here: the same additions in the same order give the same double.
        EXPECT_EQ(r, expected);
    }
}

TEST_F(SolvendLayerTest, AnotherFolderReplacesTheLoadedLibrariesAndKeepsTheFixtures)
{
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char empty[] = "/tmp/solvend-empty-XXXXXX";
    ASSERT_NE(mkdtemp(empty), nullptr);
    EXPECT_EQ(GetNumberOfLibrary(), 1);
    Solvend::SetSetLibraryFolder(empty);
    EXPECT_EQ(GetNumberOfLibrary(), 0) << "the empty folder's libraries are none";
    Solvend::BracketSetCalls fixture;
    fixture.GetLibraryNr = [] { return 41; };
    ASSERT_TRUE(Solvend::AddFixtureLibrary(fixture));
    // The fixture was added while no library was loaded, yet it must come after the reloaded one,
    // at position 1.
    Solvend::SetSetLibraryFolder(MIROVA_SET_LIBRARY_DIR);
    ASSERT_EQ(GetNumberOfLibrary(), 2) << "the build's set and the fixture";
    EXPECT_EQ(GetLibraryID(0), 1);
    EXPECT_EQ(GetLibraryID(1), 41);
    EXPECT_EQ(std::strncmp(GetLibraryName(1), "Pembra", 6), 0) << GetLibraryName(1);
    rmdir(empty);
}

} // namespace
