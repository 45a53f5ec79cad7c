// Applying a bracket library to all teeth of the chosen jaws: the teeth it
// takes, the placements, the progress, the one undo step and the workers.
#include "brackets/bracket.h"
#include "geometry/crownfixture.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "meshprocessing/geometryjobonselectedlibrary.h"
#include "platform/solvend/solvendcalls.h"
#include "utils/progress.h"

#include <gtest/gtest.h>

#include <QThread>

#include <mutex>
#include <set>
#include <vector>

using Vreo::Brackets::Bracket;
using Vreo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
namespace Solvend = Vreo::Platform::Solvend;

namespace {

constexpr int kLibrary = 92;

// State shared between the tests and the library callbacks, which run on the job's worker threads.
// The mutex guards the thread set; the missing numbers are filled in before a job runs and only
// read while it does.
struct Library
{
    std::mutex mutex;
    std::set<Qt::HANDLE> threads;
    std::set<int> missing; // bracket numbers the library has no bracket for
};

// The callbacks capture nothing and reach the state through this function-local static, which
// outlives each single test.
Library& Fixture()
{
    static Library library;
    return library;
}

class LibraryToAllBracketsTest : public ::testing::Test
{
protected:
    // The library is registered once for all tests of the suite and removed after the last; what
    // differs between tests goes through Fixture().
    static void SetUpTestSuite()
    {
        Solvend::BracketSetCalls calls;
        calls.GetLibraryNr = [] { return kLibrary; };
        calls.GetNOCP = [](int, int, int) {
            // Several workers can call this at once, and inserting into a std::set is not thread
            // safe.
            const std::lock_guard<std::mutex> lock(Fixture().mutex);
            Fixture().threads.insert(QThread::currentThreadId());
            // Must agree with the four corners in GetCP, whose array is indexed without a check.
            return 4;
        };
        // The corners form a rectangle in the plane x = 1, 3 wide in y and 2 high in z.
        calls.GetCP = [](int, int, int, int i, float* x, float* y, float* z) {
            const Point corners[4] = {Point(1, -1.5f, -1), Point(1, 1.5f, -1), Point(1, 1.5f, 1), Point(1, -1.5f, 1)};
            *x = corners[i].x;
            *y = corners[i].y;
            *z = corners[i].z;
        };
        calls.GetDistansToEdge = [](int, int, int) { return 4.0f; };
        calls.IsBracketAvalible = [](int, int nr, int) { return Fixture().missing.count(nr) == 0; };
        ASSERT_TRUE(Solvend::AddFixtureLibrary(calls));
    }
    static void TearDownTestSuite() { Solvend::RemoveFixtureLibraries(); }

    void SetUp() override
    {
        // The undo counts checked by the tests assume an empty history.
        DocumentTest::ResetHistory();
        Fixture().threads.clear();
        Fixture().missing.clear();
        for (int index = 0; index < 32; ++index) {
            auto* tooth = CrownFixture::AddToModel(document, document.GetObjectTypeOfTooth(index));
            CrownFixture::MakeCrown(*tooth);
            Bracket& b = document.brackets[index];
            // Starts from a fresh bracket, which the tests expect to be unused, unplaced and with
            // library -1. The reference b stays valid because the array element is assigned, not
            // replaced.
            b = Bracket(&document, index, 0);
            auto& s = b.settings;
            // Two points lie at x = -4 and 4 on height 5 and two on the middle line at heights 10
            // and 0, with y taken from the crown so that they sit on its labial side.
            s.referenceEntries[0].point = Point(-4, CrownFixture::Labial(-4, 5), 5);
            s.referenceEntries[1].point = Point(4, CrownFixture::Labial(4, 5), 5);
            s.referenceEntries[2].point = Point(0, CrownFixture::Labial(0, 10), 10);
            s.referenceEntries[3].point = Point(0, CrownFixture::Labial(0, 0), 0);
            for (bool& set : s.referenceSet)
                set = true;
            s.param1 = 0.5f;
            s.param3 = 6.0f;
        }
    }
    // Runs before the document member is destroyed, so the history is emptied while its document
    // still exists.
    void TearDown() override { DocumentTest::ResetHistory(); }

    Vreo::Geometry::Geometry document{nullptr};
};

TEST_F(LibraryToAllBracketsTest, BothJawsTakeTheLibraryOnTwentyEightTeethAsOneUndoStep)
{
    Vreo::Utils::InlineProgress progress;
    GeometryJobOnSelectedLibraryToAllBrackets job(&document);
    // The two flags after the library choose teeth 0 to 15 and 16 to 31, the third asks for a
    // reset, and a null set makes the job record its own undo step.
    job.SetParameters(kLibrary, true, true, false, nullptr);
    job.Run(&progress, L"Creating brackets set...");
    EXPECT_TRUE(job.Succeeded());
    // The total counts all 32 teeth, including the four that are skipped.
    EXPECT_EQ(32u, progress.GetTotal());
    EXPECT_EQ(32, progress.GetHighestValue());
    int used = 0;
    for (int index = 0; index < 32; ++index) {
        const Bracket& b = document.brackets[index];
        // Indices 7, 15, 23 and 31, the last tooth of each quadrant, which leaves 32 - 4 = 28.
        if (index % 8 == 7) {
            EXPECT_FALSE(b.IsUsed()) << index << ": third molars untouched";
            EXPECT_EQ(-1, b.GetLibraryId()) << index;
            EXPECT_FALSE(b.IsPlaced()) << index;
            continue;
        }
        ++used;
        EXPECT_TRUE(b.IsUsed()) << index;
        EXPECT_EQ(kLibrary, b.GetLibraryId()) << index;
        EXPECT_EQ(index, b.GetBracketNr()) << index;
        EXPECT_TRUE(b.IsPlaced()) << index << ": a tooth without a library is placed afresh";
        EXPECT_FLOAT_EQ(0.5f, b.settings.param2) << index;
    }
    EXPECT_EQ(28, used);
    // GetNOCP records the thread of each call, so the size of the set is the number of threads
    // that asked for corners.
    EXPECT_GE(Fixture().threads.size(), 2u) << "placed on at least two workers";
    ASSERT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    for (int index = 0; index < 32; ++index) {
        EXPECT_FALSE(document.brackets[index].IsUsed()) << index;
        EXPECT_EQ(-1, document.brackets[index].GetLibraryId()) << index;
    }
}

TEST_F(LibraryToAllBracketsTest, TeethWithoutABracketLoseTheUseFlagAndPlacedTeethStayWithoutReset)
{
    Fixture().missing = {3, 20};
    // Set beforehand so that clearing the flag on tooth 3 is visible, and leaving it on tooth 20,
    // also missing but in the other jaw, is too.
    for (int index : {3, 20})
        document.brackets[index].settings.used = true;
    // Tooth 1 already has a library and a position of its own.
    Bracket& kept = document.brackets[1];
    // Any library other than -1 makes the tooth count as already fitted, so without reset only its
    // library changes and the position values stay.
    kept.settings.libraryId = 5;
    kept.settings.param2 = 0.3f;
    kept.settings.angle = 7.0f;
    Vreo::Utils::InlineProgress progress;
    GeometryJobOnSelectedLibraryToAllBrackets job(&document);
    job.SetParameters(kLibrary, true, false, false, nullptr);
    job.Run(&progress, L"Creating brackets set...");
    EXPECT_FALSE(document.brackets[3].IsUsed());
    EXPECT_TRUE(document.brackets[20].IsUsed()) << "the lower jaw was not asked";
    EXPECT_EQ(-1, document.brackets[20].GetLibraryId());
    EXPECT_EQ(kLibrary, kept.GetLibraryId());
    EXPECT_FLOAT_EQ(0.3f, kept.settings.param2);
    EXPECT_FLOAT_EQ(7.0f, kept.settings.angle);
    EXPECT_FALSE(kept.IsPlaced()) << "no reset: not placed again";
    // Progress reaches the full 32 although just one jaw was asked for.
    EXPECT_EQ(32, progress.GetHighestValue()) << "the guard ends at 32";

    // With reset the kept tooth is placed afresh.
    GeometryJobOnSelectedLibraryToAllBrackets again(&document);
    again.SetParameters(kLibrary, true, false, true, nullptr);
    // Progress is optional: the job also runs with a null pointer.
    again.Run(nullptr, L"Creating brackets set...");
    EXPECT_FLOAT_EQ(0.5f, kept.settings.param2);
    EXPECT_FLOAT_EQ(0.0f, kept.settings.angle);
    EXPECT_TRUE(kept.IsPlaced());
    // Takes back the reset job alone, which returns to the state after the first job; the next
    // undo takes back the first job too, so library 5 reappears.
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(0.3f, kept.settings.param2);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(document.brackets[3].IsUsed()) << "undo brings the cleared use flag back";
    EXPECT_EQ(5, kept.GetLibraryId());
}

TEST_F(LibraryToAllBracketsTest, NoJawChangesNothingAndACallersSetIsLeftToTheCaller)
{
    GeometryJobOnSelectedLibraryToAllBrackets none(&document);
    none.SetParameters(kLibrary, false, false, false, nullptr);
    none.Run(nullptr, L"Creating brackets set...");
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount()) << "the empty own set is dropped";
    for (int index = 0; index < 32; ++index)
        EXPECT_FALSE(document.brackets[index].IsUsed());

    // With a set from the caller the job records its changes there but does not add it to the
    // history, so the undo count stays 0 until AddSet below.
    auto* set = new Vreo::History::HistorySet();
    GeometryJobOnSelectedLibraryToAllBrackets job(&document);
    job.workerCount = 3;
    job.SetParameters(kLibrary, false, true, false, set);
    job.Run(nullptr, L"Creating brackets set...");
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_TRUE(document.brackets[16].IsUsed());
    HistoryManager::Instance().AddSet(set);
    // Undoing through the caller's set proves that the job's changes were recorded in it.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(document.brackets[16].IsUsed());
}

} // namespace
