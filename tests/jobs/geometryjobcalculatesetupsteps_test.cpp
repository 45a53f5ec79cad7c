// The set-up steps job and its launcher.
#include "jobs/geometryjobcalculatesetupsteps.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "math/plane.h"
#include "namedmatrices/namedmatricesstate.h"
#include "support/logcapture.h"
#include "utils/progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryJobCalculateSetupSteps;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

// Holds a document whose teeth travel from matrix set 1 to set 2 as the set-up progress goes from
// stage 0 to 1000. The tests add teeth with AddTooth, run the job or its launcher on the document
// and compare the stages chosen as steps.
class SetupStepsTest : public ::testing::Test
{
protected:
    // The initial matrix (set 1) of a tooth differs from its live one (set 2).
    SetupStepsTest()
    {
        Vreo::NamedMatrices::NamedMatricesState sets;
        sets.names = {{1, L"Initial position"}, {2, L"Manual setup"}};
        sets.initialSetId = 1;
        sets.currentSetId = 2;
        document.SetNamedMatricesState(sets);
    }
    // The history is one instance shared by the whole process, so steps left by another test would
    // spoil the undo counts below.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // A tooth of the index whose planned position is the movement, with a
    // record: axis from (0, 0, 10) to the origin, tooth points near the axis.
    GeometryObject* AddTooth(int32_t index, const Matrix& movement, bool axisReady = true)
    {
        auto* object = new GeometryObject(&document, false);
        object->SetTypeCode(Geometry::GetObjectTypeOfTooth(index));
        object->SetMatrix(movement);
        // Set 1 gets the identity while the live matrix holds the movement, so the tooth is
        // unmoved at stage 0 and has the full movement at stage 1000. A 10 mm shift is thus 0.01
        // mm a stage.
        object->GetNamedMatrices().SetMatrix(1, Matrix(), nullptr);
        // The document keeps the raw pointer; the table test below drops such objects itself
        // through Release before it empties the list.
        document.objects.push_back(object);
        Vreo::Brackets::Bracket& record = document.brackets[index];
        record.settings.toothIndex = index;
        record.settings.bracketNr = index;
        record.settings.derivedPoints[0].point = Point(0, 0, 10);
        record.settings.derivedPoints[1].point = Point(0, 0, 0);
        const Point points[4] = {Point(1, 0, 8), Point(0, 1, 11), Point(0, 2, 11), Point(-1, 0, 9)};
        for (int i = 0; i < 4; ++i)
            record.settings.toothPoints[i].point = points[i];
        record.settings.axisReady = axisReady;
        return object;
    }

    static Matrix Translated(float x)
    {
        Matrix m;
        m.Translate(x, 0, 0);
        return m;
    }
    static Matrix TurnedZ(float degrees)
    {
        Matrix m;
        m.RotateZ(degrees);
        return m;
    }

    Geometry document{nullptr};
};

// Builds the expected list for equal steps and closes it with 1000 without doubling it: Range(100,
// 1000) already ends there, while Range(103, 927) gives 0, 103 and so on to 927, then 1000.
std::vector<int32_t> Range(int32_t step, int32_t last)
{
    std::vector<int32_t> stages;
    for (int32_t s = 0; s <= last; s += step)
        stages.push_back(s);
    if (stages.back() != 1000)
        stages.push_back(1000);
    return stages;
}

TEST_F(SetupStepsTest, EachStepIsTheLastStageWithinBothLimitsOfTheStepBefore)
{
    struct Case
    {
        const char* name;
        Matrix movement;
        bool axisReady;
        float deviation, angle;
        std::vector<int32_t> steps;
    };
    // The limits are chosen between two stages where rounding could tip the result: 1.005 mm at
    // 0.01 mm a stage is 100.5 stages, so 100 fit; 1.45 degrees at 0.014 a stage is 103.6, so 103
    // fit. A movement equal to the limit still fits, as the 2 mm case shows. In the turn without
    // axis no point is more than 2 mm from the z axis, so 14 degrees move it by about 0.49 mm, far
    // below 5.
    const Case cases[] = {
        {"10 mm straight, 1.005 mm a step: 100 stages each", Translated(10), true, 1.005f, 1.4f, Range(100, 1000)},
        {"3 mm, 1 mm a step: 333 stages each, the rest to the end", Translated(3), true, 1.0f, 1.4f, {0, 333, 666, 1000}},
        {"within the limits the whole way", Translated(1), true, 1.005f, 1.4f, {0, 1000}},
        {"exactly the deviation closes no step", Translated(2), true, 2.0f, 1.4f, {0, 1000}},
        {"14 degrees, 1.45 a step: 103 stages each", TurnedZ(14), true, 5.0f, 1.45f, Range(103, 927)},
        {"a turn without axis counts only its points' movement", TurnedZ(14), false, 5.0f, 1.45f, {0, 1000}},
        {"teeth that do not move", Matrix(), true, 0.001f, 0.1f, {0, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one document, so the teeth of the case before must go first. An object
        // is deleted only when Release says that this was the last hold on it.
        for (GeometryObject* object : document.objects) {
            if (object->Release())
                delete object;
        }
        document.objects.clear();
        document.brackets.clear();
        AddTooth(0, c.movement, c.axisReady);
        // A molar that stays: four points measured, none moves.
        AddTooth(5, Matrix(), c.axisReady);
        // An arbitrary stage that the job must leave as it was, although it measures the model at
        // many stages.
        document.setup.setupProgress = 250;
        GeometryJobCalculateSetupSteps job(&document);
        job.SetParameters(c.deviation, c.angle);
        Vreo::Utils::InlineProgress progress;
        job.Run(&progress, L"steps");
        EXPECT_TRUE(job.Succeeded());
        EXPECT_EQ(job.GetSteps(), c.steps);
        EXPECT_EQ(document.setup.setupProgress, 250);
        EXPECT_EQ(progress.GetTotal(), 1000u);
        EXPECT_EQ(progress.GetHighestValue(), 1000);
    }
}

TEST_F(SetupStepsTest, AModelWithoutRecordsHasTheStepsZeroAndThousand)
{
    GeometryJobCalculateSetupSteps job(&document);
    job.Run(nullptr, L"steps");
    EXPECT_TRUE(job.Succeeded());
    EXPECT_EQ(job.GetSteps(), (std::vector<int32_t>{0, 1000}));
    // Without an owner the job has to fail before it starts its progress, hence the total of 0.
    GeometryJobCalculateSetupSteps orphan(nullptr);
    Vreo::Utils::InlineProgress progress;
    orphan.Run(&progress, L"steps");
    EXPECT_FALSE(orphan.Succeeded());
    EXPECT_EQ(progress.GetTotal(), 0u);
}

TEST_F(SetupStepsTest, TheLauncherRecordsOneUndoStepOnSuccessAndKeepsEverythingOnFailure)
{
    AddTooth(0, Translated(10));
    document.parameters.setupSteps = {0, 500, 1000};
    // The limit is half of what a single stage moves, so no step can be formed and the launcher
    // must fail without touching the steps, the stage or the history.
    document.parameters.maxDistancePerStep = 0.005f; // one stage moves 0.01 mm
    document.setup.setupProgress = 300;
    {
        TestSupport::LogCapture log;
        EXPECT_FALSE(document.CalculateSetupSteps());
        EXPECT_EQ(log.Count(QStringLiteral("GeometryJobCalculateSetupSteps Too small maximum deviation for one step")),
                  1);
    }
    EXPECT_EQ(document.parameters.setupSteps, (std::vector<int32_t>{0, 500, 1000}));
    EXPECT_EQ(document.setup.setupProgress, 300);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);

    // At 0.01 mm a stage, 2.5 mm are 250 stages, which gives four equal steps.
    document.parameters.maxDistancePerStep = 2.5f;
    EXPECT_TRUE(document.CalculateSetupSteps());
    EXPECT_EQ(document.parameters.setupSteps, (std::vector<int32_t>{0, 250, 500, 750, 1000}));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.parameters.setupSteps, (std::vector<int32_t>{0, 500, 1000}));
}

} // namespace

namespace {

// The steps as the job would find them measuring every stage with the
// objects' own transforms.
std::vector<int32_t> StepsByTransforms(Geometry& document, float deviation, float angle)
{
    // Pairs a record, which has the points and the axis, with the object that has the transform.
    // Both pointers refer into the document, so its teeth must not change while the list is in
    // use.
    struct Tooth
    {
        const Vreo::Brackets::Bracket* record;
        const GeometryObject* object;
    };
    std::vector<Tooth> teeth;
    for (const auto& entry : document.brackets)
        teeth.push_back({&entry.second, document.GetGeometryObjectOfTooth(entry.first)});
    // GetTransform depends on the stage set in the document, so each call moves the whole document
    // to that stage. The matrix is returned by value and stays usable after the next call.
    auto placed = [&document](const Tooth& t, int32_t stage) {
        document.setup.setupProgress = stage;
        return t.object->GetTransform();
    };
    // The plane through both axis ends and the first tooth point turns with the tooth, so the
    // angle between two such normals measures its rotation.
    auto normal = [](const Vreo::Brackets::Bracket& r, const Matrix& m) {
        Vreo::Math::Plane plane;
        plane.SetFromPoints(r.GetDerivedPoint(0).Transform(m), r.GetDerivedPoint(1).Transform(m),
                            r.GetToothPoint(0).Transform(m));
        return plane.normal;
    };
    std::vector<int32_t> steps{0};
    // Compares each stage with the last step found, not with the stage before it, so small
    // movements add up until one limit is passed. The limits must leave room for at least one
    // stage.
    int32_t i = 1;
    while (i < 1000) {
        float largest = 0.0f;
        // Stays at 1, a turn of zero, when no tooth has a ready axis.
        float cosine = 1.0f;
        for (const Tooth& t : teeth) {
            const Matrix previous = placed(t, steps.back());
            const Matrix current = placed(t, i);
            const int count = t.record->IsFrontTooth() ? 3 : 4;
            for (int k = 0; k < count; ++k) {
                const Point p = t.record->GetToothPoint(k);
                largest = std::max(largest, (p.Transform(previous) - p.Transform(current)).Length());
            }
            if (t.record->IsAxisReady())
                cosine = std::min(cosine, normal(*t.record, previous).Dot(normal(*t.record, current)));
        }
        // Rounding can lift the dot product of two equal normals just above 1, where acos gives
        // NaN; such a value counts as no turn.
        const double turn = cosine >= 1.0f ? 0.0
                                           : static_cast<double>(static_cast<float>(std::acos(double(cosine)))) *
                                                 180.0 / 3.1415;
        // The stage before the one that broke a limit becomes a step. The counter stays, so the
        // same stage is measured again from the new step.
        if (largest > deviation || turn > static_cast<double>(angle))
            steps.push_back(i - 1);
        else
            ++i;
    }
    // The end is added without being measured, since the loop stops at 999.
    steps.push_back(1000);
    // Puts the document back to stage 0, so the job under test does not start from the last stage
    // measured here.
    document.setup.setupProgress = 0;
    return steps;
}

} // namespace

TEST_F(SetupStepsTest, StepsMatchTheObjectsOwnTransformsOnBothJawsWithAMovedLowerJaw)
{
    // A lower jaw model that is moved, scaled teeth, a tooth without an axis
    // and one on each jaw turned and moved.
    auto* jaw = new GeometryObject(&document, false);
    jaw->SetTypeCode(0x10000);
    Matrix jawPlace = TurnedZ(7.0f);
    jawPlace.Translate(0, 3, -2);
    jaw->SetMatrix(jawPlace);
    document.objects.push_back(jaw);
    Matrix upper = Translated(4.0f);
    upper.RotateZ(9.0f);
    AddTooth(0, upper);
    AddTooth(4, Translated(2.5f), false);
    Matrix lower = Translated(-3.0f);
    lower.RotateX(6.0f);
    GeometryObject* lowerTooth = AddTooth(17, lower);
    // The scale is kept apart from the matrix, so the job must take it into account to agree with
    // the object's own transform.
    lowerTooth->GetState().scaleMatrix.Scale(1.1f, 1.0f, 0.9f);
    for (const float deviation : {0.3f, 1.0f}) {
        SCOPED_TRACE(deviation);
        const std::vector<int32_t> expected = StepsByTransforms(document, deviation, 1.5f);
        GeometryJobCalculateSetupSteps job(&document);
        job.SetParameters(deviation, 1.5f);
        Vreo::Utils::InlineProgress progress;
        job.Run(&progress, L"steps");
        ASSERT_TRUE(job.Succeeded());
        EXPECT_EQ(job.GetSteps(), expected);
        // Guards against a hollow match: with limits too wide both sides would give just 0 and
        // 1000.
        EXPECT_GT(expected.size(), 3u);
    }
}
