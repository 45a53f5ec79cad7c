// Applying a bracket library to all teeth of the chosen jaws: the teeth it
// takes, the placements, the progress, the one undo step and the workers.
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/crownfixture.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometrybracketservices.h"
#include "jobs/geometryjobonselectedlibrary.h"
#include "platform/kinvale/kinvale.h"
#include "platform/solvend/solvendcalls.h"
#include "utils/progress.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QThread>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

using Vreo::Brackets::Bracket;
using Vreo::Brackets::Motion;
using Vreo::Geometry::GeometryJobOnSelectedLibraryToAllMotion;
using Vreo::Geometry::GeometryJobOnSelectedLibraryToAllBrackets;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
namespace Solvend = Vreo::Platform::Solvend;
namespace Kinvale = Vreo::Platform::Kinvale;

namespace {

constexpr int kLibrary = 92;

// State shared by the library callbacks and the tests. The callbacks capture nothing, so they
// reach it through Fixture().
struct Library
{
    // Guards threads, which several workers fill at once. IsBracketAvalible reads missing without
    // it, so a test must fill missing before Run and not touch it while the job is working.
    std::mutex mutex;
    std::set<Qt::HANDLE> threads;
    std::set<int> missing; // bracket numbers the library has no bracket for
};

// One instance serves the whole suite, so what a test leaves in it lasts until SetUp clears it.
Library& Fixture()
{
    static Library library;
    return library;
}

// Registers one fixture library for the suite and gives every test a document of 32 measured teeth
// whose brackets have no library yet. The index runs through the quadrants in blocks of eight: 0
// to 7 are teeth 11 to 18, 8 to 15 are 21 to 28, 16 to 23 are 31 to 38 and 24 to 31 are 41 to 48.
class LibraryToAllBracketsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Solvend::BracketSetCalls calls;
        calls.GetLibraryNr = [] { return kLibrary; };
        // Doubles as the probe for the worker threads: each call notes the thread it runs on. The
        // count of 4 must match the corners array in GetCP, which uses its index unchecked.
        calls.GetNOCP = [](int, int, int) {
            const std::lock_guard<std::mutex> lock(Fixture().mutex);
            Fixture().threads.insert(QThread::currentThreadId());
            return 4;
        };
        calls.GetCP = [](int, int, int, int i, float* x, float* y, float* z) {
            // The corners of a rectangle in the plane x = 1, 3 wide in y and 2 high in z.
            const Point corners[4] = {Point(1, -1.5f, -1), Point(1, 1.5f, -1), Point(1, 1.5f, 1), Point(1, -1.5f, 1)};
            *x = corners[i].x;
            *y = corners[i].y;
            *z = corners[i].z;
        };
        calls.GetDistansToEdge = [](int, int, int) { return 4.0f; };
        // The job uses the tooth index as bracket number, so a number in missing names one tooth:
        // 3 is tooth 14.
        calls.IsBracketAvalible = [](int, int nr, int) { return Fixture().missing.count(nr) == 0; };
        ASSERT_TRUE(Solvend::AddFixtureLibrary(calls));
    }
    static void TearDownTestSuite() { Solvend::RemoveFixtureLibraries(); }

    void SetUp() override
    {
        // The history is a single instance for the whole process. The tests count undo steps from
        // zero, so leftovers of an earlier test would break them.
        DocumentTest::ResetHistory();
        Fixture().threads.clear();
        Fixture().missing.clear();
        for (int index = 0; index < 32; ++index) {
            auto* tooth = CrownFixture::AddToModel(document, document.GetObjectTypeOfTooth(index));
            CrownFixture::MakeCrown(*tooth);
            Bracket& b = document.brackets[index];
            // This replaces the whole bracket, so the settings have to be filled after it.
            b = Bracket(&document, index, 0);
            auto& s = b.settings;
            // Two points at height 5, 4 to either side of the middle, and two on the middle line
            // at heights 10 and 0. Labial gives the y for the same x and height.
            s.referenceEntries[0].point = Point(-4, CrownFixture::Labial(-4, 5), 5);
            s.referenceEntries[1].point = Point(4, CrownFixture::Labial(4, 5), 5);
            s.referenceEntries[2].point = Point(0, CrownFixture::Labial(0, 10), 10);
            s.referenceEntries[3].point = Point(0, CrownFixture::Labial(0, 0), 0);
            for (bool& set : s.referenceSet)
                set = true;
            // The tests expect this 0.5 in param2 after a fresh placement, so a param2 that
            // differs shows that the tooth was not placed again.
            s.param1 = 0.5f;
            s.param3 = 6.0f;
        }
    }
    void TearDown() override { DocumentTest::ResetHistory(); }

    Vreo::Geometry::Geometry document{nullptr};
};

TEST_F(LibraryToAllBracketsTest, BothJawsTakeTheLibraryOnTwentyEightTeethAsOneUndoStep)
{
    Vreo::Utils::InlineProgress progress;
    GeometryJobOnSelectedLibraryToAllBrackets job(&document);
    // The flags are the upper jaw, the lower jaw and the reset of teeth that already have a
    // library. A null last argument makes the job record its changes in a history set of its own.
    job.SetParameters(kLibrary, true, true, false, nullptr);
    job.Run(&progress, L"Creating brackets set...");
    EXPECT_TRUE(job.Succeeded());
    // The progress counts all 32 indices, also the four third molars that the job passes over.
    EXPECT_EQ(32u, progress.GetTotal());
    EXPECT_EQ(32, progress.GetHighestValue());
    int used = 0;
    for (int index = 0; index < 32; ++index) {
        const Bracket& b = document.brackets[index];
        // Eight teeth a quadrant with the third molar last: indices 7, 15, 23 and 31.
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
    // Read without the lock, which relies on Run returning only after its workers are done.
    EXPECT_GE(Fixture().threads.size(), 2u) << "placed on at least two workers";
    // Asserted, because the Undo below needs exactly this step: one call has to take back all 28
    // teeth.
    ASSERT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    for (int index = 0; index < 32; ++index) {
        EXPECT_FALSE(document.brackets[index].IsUsed()) << index;
        EXPECT_EQ(-1, document.brackets[index].GetLibraryId()) << index;
    }
}

TEST_F(LibraryToAllBracketsTest, TeethWithoutABracketLoseTheUseFlagAndPlacedTeethStayWithoutReset)
{
    // One tooth without a bracket in each jaw. Both start as used, since on a fresh bracket a
    // cleared flag could not be told from one that was never set.
    Fixture().missing = {3, 20};
    for (int index : {3, 20})
        document.brackets[index].settings.used = true;
    // Tooth 1 already has a library and a position of its own.
    Bracket& kept = document.brackets[1];
    // Any library other than -1 makes the tooth count as already placed. The job then changes the
    // library number, but without reset it leaves param2 and angle alone.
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
    // The bracket was built fresh in SetUp and never placed, so a true here could only come from
    // this run.
    EXPECT_FALSE(kept.IsPlaced()) << "no reset: not placed again";
    EXPECT_EQ(32, progress.GetHighestValue()) << "the guard ends at 32";

    // With reset the kept tooth is placed afresh.
    GeometryJobOnSelectedLibraryToAllBrackets again(&document);
    again.SetParameters(kLibrary, true, false, true, nullptr);
    // Run also accepts a null progress.
    again.Run(nullptr, L"Creating brackets set...");
    EXPECT_FLOAT_EQ(0.5f, kept.settings.param2);
    EXPECT_FLOAT_EQ(0.0f, kept.settings.angle);
    EXPECT_TRUE(kept.IsPlaced());
    // Each run made its own step. The first Undo takes back only the reset, so param2 returns to
    // 0.3; the second takes back the first run, which restores library 5 and the use flag of tooth
    // 3.
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(0.3f, kept.settings.param2);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(document.brackets[3].IsUsed()) << "undo brings the cleared use flag back";
    EXPECT_EQ(5, kept.GetLibraryId());
}

// A long axis from the tooth points that leans more than 60 degrees off the
// vertical (either way along its line) would lay the tooth on its side on the
// wire: the tooth gets no bracket and is named with its tilt and the picks
// asked for; a used bracket that found no place on its crown is named too.
TEST_F(LibraryToAllBracketsTest, ATeethWhoseAxisLiesFarOffTheVerticalGetsNoBracketAndIsNamed)
{
    const double kPi = std::acos(-1.0);
    struct Case
    {
        int index;
        double degrees; // the axis's lean from the vertical
        // Whether the tooth should hold a bracket after the run.
        bool used;
    };
    // 59 and 61 lie on either side of the limit of 60. At 180 the axis merely points the other
    // way, which folds to 180 - 180 = 0 degrees, so that tooth keeps its bracket.
    const std::vector<Case> cases = {{0, 0.0, true},   {1, 30.0, true},  {2, 59.0, true},
                                     {3, 61.0, false}, {4, 90.0, false}, {5, 180.0, true}};
    for (const Case& c : cases) {
        auto& s = document.brackets[c.index].settings;
        const float a = static_cast<float>(c.degrees * kPi / 180.0);
        s.derivedPoints[0].point = Point(0, 0, 10);
        // The axis is 15 long and leans in the x-z plane, with z as the vertical. At 61 degrees
        // the second point lies about 13.1 along x and 7.3 along z from the first.
        s.derivedPoints[1].point = Point(0, 0, 10) + Point(15.0f * std::sin(a), 0, 15.0f * std::cos(a));
        // Without this flag ToothAxisTilt ignores the two points and returns -1, as for index 6
        // below.
        s.axisReady = true;
        EXPECT_NEAR(Vreo::Geometry::ToothAxisTilt(document, c.index), c.degrees > 90.0 ? 180.0 - c.degrees : c.degrees,
                    0.01)
            << c.index;
    }
    // -1 lies outside the 0 to 90 range of a real tilt. A tooth without a ready axis is not
    // refused: index 6 must be used and fitted after the run.
    EXPECT_FLOAT_EQ(Vreo::Geometry::ToothAxisTilt(document, 6), -1.0f) << "no ready axis";
    GeometryJobOnSelectedLibraryToAllBrackets job(&document);
    job.SetParameters(kLibrary, true, false, true, nullptr);
    job.Run(nullptr, L"Creating brackets set...");
    for (const Case& c : cases)
        EXPECT_EQ(document.brackets[c.index].IsUsed(), c.used) << c.index;
    // Teeth 14 and 15 were refused and index 7 is the third molar. The others must be fitted, or
    // the list below would name more teeth than expected.
    for (int index = 0; index < 7; ++index) {
        if (index != 3 && index != 4) {
            ASSERT_TRUE(document.brackets[index].IsUsedAndFitted()) << index;
        }
    }
    // Cleared by hand while the bracket stays used, which produces the third kind of line for
    // tooth 17.
    document.brackets[6].settings.fitted = false;
    // Only the upper jaw is asked for, so the lower teeth, which have no brackets either, are not
    // listed.
    const std::string named =
        QString::fromStdWString(Vreo::Geometry::TeethWithoutBracket(document, kLibrary, true, false)).toStdString();
    const std::string picks = "; pick them again with Measure teeth (the lingual foot of the crown, then its tip on an "
                              "incisor or canine, or two cusp tips on a premolar or molar, then its buccal foot)\n";
    // The lines follow the tooth index: 3, 4 and 6 are teeth 14, 15 and 17. The advice on picking
    // again belongs only to the tilted teeth.
    EXPECT_EQ(named, "Tooth 14: its tooth points give a long axis 61 degrees off the jaw's vertical" + picks +
                         "Tooth 15: its tooth points give a long axis 90 degrees off the jaw's vertical" + picks +
                         "Tooth 17: its bracket could not be fitted on its crown\n");
}

TEST_F(LibraryToAllBracketsTest, NoJawChangesNothingAndACallersSetIsLeftToTheCaller)
{
    GeometryJobOnSelectedLibraryToAllBrackets none(&document);
    none.SetParameters(kLibrary, false, false, false, nullptr);
    none.Run(nullptr, L"Creating brackets set...");
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount()) << "the empty own set is dropped";
    for (int index = 0; index < 32; ++index)
        EXPECT_FALSE(document.brackets[index].IsUsed());

    // With a set from the caller the job records into it but does not add it to the history. The
    // test does that itself after Run, and only then can the changes be undone.
    auto* set = new Vreo::History::HistorySet();
    GeometryJobOnSelectedLibraryToAllBrackets job(&document);
    job.workerCount = 3;
    job.SetParameters(kLibrary, false, true, false, set);
    job.Run(nullptr, L"Creating brackets set...");
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    // Index 16 is tooth 31, the first of the lower jaw.
    EXPECT_TRUE(document.brackets[16].IsUsed());
    HistoryManager::Instance().AddSet(set);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(document.brackets[16].IsUsed());
}

// ---- The motion library on the first molars ----

constexpr int kMotionLibrary = 71;

// Lengths the fixture motion library offers, per jaw (right and left alike).
struct MotionLengths
{
    // An empty set means that the library has no appliance for that jaw. The callback reads these
    // sets without a lock, so they may change only while no job runs.
    std::set<int> upper;
    std::set<int> lower;
};

MotionLengths& Lengths()
{
    static MotionLengths lengths;
    return lengths;
}

// The workers that placed a motion head. The first one waits a while for a second, so
// that two molars are placed at once whenever the job has two workers.
struct MotionWorkers
{
    // Guards threads and waited, and is the mutex that the wait on arrived releases.
    std::mutex mutex;
    std::condition_variable arrived;
    std::set<Qt::HANDLE> threads;
    // Set by the first call, so that only one call in a test waits. SetUp clears it again.
    bool waited = false;
};

MotionWorkers& Workers()
{
    static MotionWorkers workers;
    return workers;
}

// Gives each test the four first molars, each with its canine, a measured bracket on both and an
// accepted motion appliance on the molar. The job takes the appliance length from the distance
// between the two teeth.
class LibraryToAllMotionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Kinvale::MotionSetCalls calls;
        calls.GetKinvaleNr = [] { return kMotionLibrary; };
        calls.GetAvalibleMotion = [](int lib, int len, int, int, int upper) {
            // Only the low byte of the value selects the jaw: 1 means upper, while 0 or 0x100
            // means lower.
            const std::set<int>& offered = (upper & 0xFF) != 0 ? Lengths().upper : Lengths().lower;
            return lib == kMotionLibrary && offered.count(len) != 0;
        };
        calls.GetNumberOfCriticalPointsForHead = [](int, int, int, int, int) {
            MotionWorkers& workers = Workers();
            std::unique_lock<std::mutex> lock(workers.mutex);
            workers.threads.insert(QThread::currentThreadId());
            // Sent on each call, because it is the second worker's arrival that has to wake the
            // first.
            workers.arrived.notify_all();
            if (!workers.waited) {
                // Set before the wait, which releases the mutex. Otherwise a second worker coming
                // in would start waiting too.
                workers.waited = true;
                // The time limit keeps a job with a single worker from hanging: it goes on after
                // five seconds and the thread count check then fails. The condition also covers
                // spurious wake-ups.
                workers.arrived.wait_for(lock, std::chrono::seconds(5),
                                         [&workers] { return workers.threads.size() >= 2; });
            }
            return 0;
        };
        ASSERT_TRUE(Kinvale::AddFixtureLibrary(calls));
    }
    static void TearDownTestSuite() { Kinvale::RemoveFixtureLibraries(); }

    void SetUp() override
    {
        DocumentTest::ResetHistory();
        Lengths().upper = {24, 26};
        Lengths().lower = {24, 26};
        {
            const std::lock_guard<std::mutex> lock(Workers().mutex);
            Workers().threads.clear();
            Workers().waited = false;
        }
        // Indices of teeth 16, 26, 36 and 46. The canine lies three places before its molar: 5 - 3
        // = 2 is tooth 13.
        for (int molar : {5, 13, 21, 29}) {
            for (int index : {molar, molar - 3}) {
                auto* tooth = CrownFixture::AddToModel(document, document.GetObjectTypeOfTooth(index));
                CrownFixture::MakeCrown(*tooth);
                Bracket& b = document.brackets[index];
                b = Bracket(&document, index, 0);
                for (bool& set : b.settings.referenceSet)
                    set = true;
            }
            // Tooth point 1 of the molar 25.7 from the canine's.
            document.brackets[molar].settings.toothPoints[1].point = Point(25.7f, 0, 0);
            document.brackets[molar - 3].settings.toothPoints[1].point = Point(0, 0, 0);
            auto* motion = new Motion(&document, molar, 0);
            // Measured on the crown, so that the head is placed and asks the library for its points.
            auto& ms = motion->settings;
            ms.referenceEntries[0].point = Point(-4, CrownFixture::Labial(-4, 5), 5);
            ms.referenceEntries[1].point = Point(4, CrownFixture::Labial(4, 5), 5);
            ms.referenceEntries[2].point = Point(0, CrownFixture::Labial(0, 10), 10);
            ms.referenceEntries[3].point = Point(0, CrownFixture::Labial(0, 0), 0);
            for (bool& set : ms.referenceSet)
                set = true;
            // Set opposite to what the job leaves behind, so that the tests can tell a molar it
            // changed from one it skipped.
            motion->settings.accepted = true;
            motion->settings.showXAxis = false;
            motion->settings.showYAxis = false;
            motion->settings.showZAxis = false;
            motion->settings.angle = 12.0f;
            document.motions[molar] = motion;
        }
    }
    void TearDown() override
    {
        // The callback refers to a local of the test body and the prompts outlive the test, so it
        // must go even when an assertion ended the test early.
        Vreo::Geometry::GetUserPrompts().showError = nullptr;
        DocumentTest::ResetHistory();
    }

    Vreo::Geometry::Geometry document{nullptr};
};

TEST(MotionLengthTest, TheNearestOfferedLengthAndTheLongerOneOnATie)
{
    struct Case
    {
        std::vector<int> lengths;
        float distance;
        int chosen;
    };
    std::vector<int> all;
    for (int length = 12; length <= 34; ++length)
        all.push_back(length);
    // More traces: 24.9 is cut to 24, an exact hit. 24.2 also becomes 24, which is 2 from 22 but 3
    // from 27. Distances beyond the range take the end length, 34 for 40 and 12 for 3, however far
    // off it is. An empty list gives -1.
    const Case cases[] = {
        {{24, 26}, 25.7f, 26}, // 25 truncated: 26 comes before 24
        {{24}, 25.7f, 24},      {{24, 26}, 24.9f, 24}, {{22, 27}, 24.2f, 22}, {all, 40.0f, 34},
        {all, 3.0f, 12},        {{20}, 0.0f, 20},      {{}, 25.0f, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.chosen, GeometryJobOnSelectedLibraryToAllMotion::ChooseLength(c.lengths, c.distance)) << c.distance;
}

TEST_F(LibraryToAllMotionTest, EachMolarTakesTheLibraryAndTheNearestLengthAndIsMadeEditableAgain)
{
    Vreo::Utils::InlineProgress progress;
    GeometryJobOnSelectedLibraryToAllMotion job(&document);
    job.SetParameters(kMotionLibrary, true, true, false, nullptr);
    job.Run(&progress, L"Creating motion set...");
    EXPECT_TRUE(job.GetErrorText().empty());
    // Counts the four first molars, not all 32 teeth.
    EXPECT_EQ(4u, progress.GetTotal());
    EXPECT_EQ(4, progress.GetHighestValue());
    for (int molar : {5, 13, 21, 29}) {
        const Motion& m = *document.motions[molar];
        EXPECT_TRUE(m.IsUsed()) << molar;
        EXPECT_EQ(kMotionLibrary, m.settings.libraryId) << molar;
        EXPECT_EQ(26, m.settings.bracketNr) << molar << ": 25.7 mm takes 26 of {24, 26}";
        EXPECT_FALSE(m.settings.accepted) << molar;
        EXPECT_TRUE(m.IsXAxisVisible() && m.IsYAxisVisible() && m.IsZAxisVisible()) << molar;
        EXPECT_EQ(molar < 16 ? 1 : 0, m.upperJaw) << molar;
        // Indices 5 and 29 are teeth 16 and 46, in the two right quadrants.
        EXPECT_EQ(molar == 5 || molar == 29 ? 1 : 0, m.rightSide) << molar;
    }
    {
        const std::lock_guard<std::mutex> lock(Workers().mutex);
        EXPECT_GE(Workers().threads.size(), 2u) << "placed on at least two workers";
        EXPECT_EQ(0u, Workers().threads.count(QThread::currentThreadId())) << "not on the calling thread";
    }
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount()) << "the appliance changes make no step";
}

// Every molar left without an appliance is named with its cause: a missing
// record, a missing measurement (of the molar or its canine), a set without
// appliances for its jaw.
TEST_F(LibraryToAllMotionTest, EachMolarLeftWithoutAnApplianceIsNamedWithItsCause)
{
    // Set up after SetUp, so that each molar fails: 36 and 46 for want of a length, 16 for its
    // canine, 26 for its own measurement.
    Lengths().lower.clear();
    document.brackets.erase(2);                         // canine of 16 missing
    document.brackets[13].settings.referenceSet[3] = false; // 26 not measured
    std::vector<std::pair<std::wstring, std::wstring>> shown;
    Vreo::Geometry::GetUserPrompts().showError = [&shown](const std::wstring& title, const std::wstring& text) {
        shown.emplace_back(title, text);
    };
    Vreo::Geometry::ApplySelectedMotionSetToAllTeeth(document, kMotionLibrary, true, true, true, nullptr);
    // Asserted, since shown[0] is read next.
    ASSERT_EQ(1u, shown.size()) << "all messages in one box";
    EXPECT_EQ(L"Error", shown[0].first);
    // The workers may append in any order: one line a molar.
    QStringList lines = QString::fromStdWString(shown[0].second).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The expected list is written in sorted order, so both sides compare equal whichever worker
    // finished first.
    lines.sort();
    const QStringList expected = {
        QStringLiteral("Tooth 16: Missing tooth algorithm will not work"),
        QStringLiteral("Tooth 26: Missing tooth or tooth does not have all the measurements cause the algorithm will "
                       "NOT work (tooth 26 lacks its width or its tooth points)"),
        QStringLiteral("Tooth 36: the motion set has no appliance for the lower jaw"),
        QStringLiteral("Tooth 46: the motion set has no appliance for the lower jaw"),
    };
    EXPECT_EQ(expected, lines) << lines.join(QLatin1Char('|')).toStdString();
    // The reset flag was on, yet a molar that fails keeps its accepted flag and its bracket
    // number.
    for (int molar : {5, 13, 21, 29}) {
        const Motion& m = *document.motions[molar];
        EXPECT_FALSE(m.IsUsed()) << molar << ": left as it was";
        EXPECT_TRUE(m.settings.accepted) << molar;
        EXPECT_EQ(0, m.settings.bracketNr) << molar;
    }

    // Both jaw flags off: nothing changes, nothing is shown.
    shown.clear();
    GeometryJobOnSelectedLibraryToAllMotion none(&document);
    none.SetParameters(kMotionLibrary, false, false, false, nullptr);
    Vreo::Utils::InlineProgress progress;
    none.Run(&progress, L"Creating motion set...");
    EXPECT_TRUE(none.GetErrorText().empty());
    // The progress reaches its end even when no jaw is chosen.
    EXPECT_EQ(4, progress.GetHighestValue());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

} // namespace
