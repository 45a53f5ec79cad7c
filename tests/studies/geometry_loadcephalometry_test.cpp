// A definition file read into the X-ray picture's analysis by the model: a
// picture without one gets one at the X-ray index, the analysis is shown and
// the jaws hidden in the six views, all as one undo step that gives back the
// analysis as it was (or none); a file that does not read changes nothing.
#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"

#include "cephalometry/cephalometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include "recordingstudyobserver.h"
#include "support/sourcedir.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Vreo::Cephalometry::Cephalometry;
using Vreo::Geometry::LoadCephalometryDefinition;
using Vreo::History::HistoryManager;
using Vreo::Images::InternalImage;
using Vreo::Studies::Study;

namespace {

std::wstring Fixture(const char* name)
{
    return (TestSupport::SourceDir() + QStringLiteral("/tests/cephalometry/fixtures/%1")).arg(name).toStdWString();
}

// Closes the message box a file that does not open shows.
class MessageBoxCloser
{
public:
    // A modal message box runs its own event loop and would block the test until someone closes
    // it. The timer fires inside that loop every 10 ms, so the closer has to exist before the call
    // that may show the box.
    MessageBoxCloser()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->close();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// The analysis a picture carries, written out for comparison.
std::string Describe(const InternalImage& picture)
{
    // Gives the name and the element counts, not the contents, so two analyses with equal counts
    // and names compare equal. Where identity matters, the tests compare pointers as well.
    const Cephalometry* c = picture.cephalometry.get();
    if (c == nullptr)
        return "none";
    std::wstring text = c->name + L" points " + std::to_wstring(c->points.size()) + L" lines " +
                        std::to_wstring(c->lines.size()) + L" functions " + std::to_wstring(c->functions.size()) +
                        L" pictures " + std::to_wstring(c->images.size()) + L" contours " +
                        std::to_wstring(c->contours.size()) + (c->useR ? L" UseR" : L"");
    // Narrows character by character, which keeps the text intact only for plain ASCII names such
    // as those used here.
    return std::string(text.begin(), text.end());
}

class LoadCephalometryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is one shared instance. Steps left by an earlier test would otherwise be
        // counted in the undo counts checked below.
        StudyTest::ResetHistory();
        model = study.GetWorkingModel().get();
        ASSERT_NE(nullptr, model);
        for (int i = 0; i < 2; ++i) {
            auto* picture = new InternalImage(-1);
            picture->AddObserver(model);
            model->pictures.push_back(picture);
        }
        // The second picture is the X-ray.
        model->parameters.sideXRayIndex = 1;
        study.AddObserver(&observer);
    }
    // Runs before the fixture's members are destroyed, so the history is emptied while the study
    // and its model still exist.
    void TearDown() override { StudyTest::ResetHistory(); }

    // Picture 1 whatever sideXRayIndex says, so it still names the same picture when a test
    // changes that index.
    InternalImage& XRay() { return *model->pictures[1]; }
    // An analysis of another definition, with a contour drawn on it.
    void GiveOldAnalysis()
    {
        // Five points and one contour make it differ from the fixture file in both counts, so a
        // definition that was taken can be told from one that was not, and the kept contour shows
        // up.
        auto old = std::make_unique<Cephalometry>(model);
        old->name = L"old";
        old->points.resize(5);
        old->contours.emplace_back();
        XRay().cephalometry = std::move(old);
    }
    // The six jaw requests of the loading, each into an undo set.
    static StudyTest::Journal JawRequests()
    {
        StudyTest::Journal requests;
        for (int view = 0; view < 6; ++view)
            requests.push_back("study:SetJawsVisibilityOfView 0 0 " + std::to_string(view) + " 1");
        return requests;
    }
    // Keeps only the jaw requests, in the order they arrived, so other notifications in the
    // journal do not disturb the comparison.
    StudyTest::Journal JawRequestsSeen() const
    {
        StudyTest::Journal seen;
        for (const std::string& line : journal)
            if (line.find("SetJawsVisibilityOfView") != std::string::npos)
                seen.push_back(line);
        return seen;
    }

    Study study{true};
    Vreo::Geometry::Geometry* model = nullptr;
    // Has to stay declared before the observer, which is constructed with it.
    StudyTest::Journal journal;
    StudyTest::RecordingStudyObserver observer{"study", journal};
};

TEST_F(LoadCephalometryTest, TheDefinitionIsOneUndoStepThatGivesBackTheAnalysisOrNone)
{
    struct Case
    {
        const char* name;
        bool oldAnalysis;
        std::string before;
        std::string after;
    };
    // With an old analysis the contour count stays 1 after loading while the points go from 5 to
    // 3: the definition is replaced, the drawing is not.
    const Case cases[] = {
        {"a picture without an analysis gets one", false, "none",
         "Valid & small points 3 lines 1 functions 2 pictures 4 contours 0 UseR"},
        // The analysis takes the definition and keeps what was drawn on it.
        {"the analysis of the picture takes it", true, "old points 5 lines 0 functions 0 pictures 0 contours 1",
         "Valid & small points 3 lines 1 functions 2 pictures 4 contours 1 UseR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StudyTest::ResetHistory();
        XRay().cephalometry.reset();
        if (c.oldAnalysis)
            GiveOldAnalysis();
        // Cleared first so that finding it true afterwards is the work of the loading and not of
        // the previous case.
        model->display.cephalometryShown = false;
        journal.clear();
        ASSERT_EQ(c.before, Describe(XRay()));

        EXPECT_TRUE(LoadCephalometryDefinition(*model, Fixture("valid.xml")));
        EXPECT_EQ(c.after, Describe(XRay()));
        EXPECT_EQ("none", Describe(*model->pictures[0])) << "only the X-ray picture";
        EXPECT_EQ(model, XRay().cephalometry->owner);
        EXPECT_EQ(XRay().cephalometry.get(), model->GetCurrentXRayImage());
        EXPECT_TRUE(model->display.cephalometryShown);
        EXPECT_EQ(JawRequests(), JawRequestsSeen());
        // The new definition and the six jaw requests must share one step, or a single undo would
        // give back only part of the state.
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());

        HistoryManager::Instance().Undo();
        EXPECT_EQ(c.before, Describe(XRay()));
        HistoryManager::Instance().Redo();
        EXPECT_EQ(c.after, Describe(XRay()));
        // After the redo the model must again find the analysis that the picture carries now, not
        // one left from before the undo.
        EXPECT_EQ(XRay().cephalometry.get(), model->GetCurrentXRayImage());
        // A second undo shows that the step still holds the old state after having been undone and
        // redone once.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(c.before, Describe(XRay()));
    }
}

TEST_F(LoadCephalometryTest, AFileThatDoesNotReadChangesNothing)
{
    MessageBoxCloser closer;
    // Missing, not XML, and an element failing validation.
    for (const char* file : {"missing.xml", "notxml.xml", "attributes.xml"}) {
        for (bool oldAnalysis : {false, true}) {
            SCOPED_TRACE(std::string(file) + (oldAnalysis ? " on an analysis" : " on none"));
            XRay().cephalometry.reset();
            if (oldAnalysis)
                GiveOldAnalysis();
            // Compared by address only: an analysis replaced by an equal one would pass the text
            // comparison but not this one.
            const Cephalometry* kept = XRay().cephalometry.get();
            const std::string before = Describe(XRay());
            model->display.cephalometryShown = false;
            journal.clear();

            EXPECT_FALSE(LoadCephalometryDefinition(*model, Fixture(file)));
            EXPECT_EQ(before, Describe(XRay()));
            EXPECT_EQ(kept, XRay().cephalometry.get());
            EXPECT_FALSE(model->display.cephalometryShown);
            EXPECT_TRUE(JawRequestsSeen().empty());
            // The history is not reset between the passes, so a step left by any of the earlier
            // files would show here too.
            EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
        }
    }
}

TEST_F(LoadCephalometryTest, WithoutAnXRayPictureNothingHappens)
{
    // The model has pictures 0 and 1, so these are no index, the first one past the end, and one
    // far beyond it. The file itself is valid, which leaves the index as the reason for the
    // refusal.
    for (int32_t index : {-1, 2, 7}) {
        model->parameters.sideXRayIndex = index;
        journal.clear();
        EXPECT_FALSE(LoadCephalometryDefinition(*model, Fixture("valid.xml"))) << index;
        EXPECT_EQ("none", Describe(*model->pictures[0]));
        EXPECT_EQ("none", Describe(XRay()));
        EXPECT_TRUE(JawRequestsSeen().empty());
        EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    }
}

TEST_F(LoadCephalometryTest, AGivenSetTakesTheRecordsAndTheCallerMakesTheStep)
{
    GiveOldAnalysis();
    auto set = std::make_unique<Vreo::History::HistorySet>();
    // With a set passed in, the loading adds its records there and makes no step of its own, so
    // the caller can combine them with other changes. The undo count stays 0 until the set is
    // added.
    EXPECT_TRUE(LoadCephalometryDefinition(*model, Fixture("valid.xml"), set.get()));
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_FALSE(set->IsEmpty());
    // The unique pointer gives up the set here, so it does not delete what the history now holds
    // for the undo that follows.
    HistoryManager::Instance().AddSet(set.release());
    HistoryManager::Instance().Undo();
    EXPECT_EQ("old points 5 lines 0 functions 0 pictures 0 contours 1", Describe(XRay()));
}

} // namespace
