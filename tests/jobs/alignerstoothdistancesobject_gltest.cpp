// The stripping depths of a model's set-up stages, measured on sphere teeth
// under a real OpenGL context, and the study's recomputation of them.
#include "jobs/alignerstoothdistancesobject.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/meshobjectfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "math/matrix.h"
#include "opengl/gltestsupport.h"
#include "studies/study.h"

#include <QProgressDialog>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Vreo::Components::AlignersToothDistancesObject;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::ToothPair;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

// Tolerance of the depth checks: 80 / 512 = 0.15625. An expected depth of -1.5 therefore accepts
// -1.65625 to -1.34375.
constexpr float kPixelSpan = 80.0f / 512.0f; // the depth render's resolution
constexpr float kRadius = 2.0f;
constexpr int32_t kTooth11 = 0x0B00, kTooth12 = 0x0C00, kTooth31 = 0x11F00;

Matrix At(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

// Records what the object emits, in order. The lambdas hold this recorder's address, so it must
// not be copied or moved and must be alive at each emission. It also has to be built before the
// calculation starts, or the early signals are missed.
struct Signals
{
    explicit Signals(AlignersToothDistancesObject& object)
    {
        QObject::connect(&object, &AlignersToothDistancesObject::setProgress,
                         [this](qlonglong value) { progress.push_back(value); });
        QObject::connect(&object, &AlignersToothDistancesObject::returnError,
                         [this](const QString& text) { errors << text; });
        QObject::connect(&object, &AlignersToothDistancesObject::setWindowTitle,
                         [this](const QString& text) { titles << text; });
        QObject::connect(&object, &AlignersToothDistancesObject::finished, [this] { ++finished; });
    }
    std::vector<qlonglong> progress;
    QStringList errors;
    QStringList titles;
    int finished = 0;
};

class SetupDistances : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in the helper would only leave the helper. The wrapper makes it leave
        // SetUp too, and googletest then skips the test body, which needs the context.
        ASSERT_NO_FATAL_FAILURE(GLTest::MakeSharedContextCurrent(m_widget));
        // The history manager is one instance for the whole process. Clearing it before and after
        // each test keeps one test's entries out of another's undo count.
        DocumentTest::ResetHistory();
    }
    void TearDown() override { DocumentTest::ResetHistory(); }

    // A sphere tooth at the origin of its own frame.
    static GeometryObject* AddSphereTooth(Geometry& model, int32_t code)
    {
        GeometryObject* tooth = DocumentTest::AddObject(model, code);
        MeshFixtures::FillObject(*tooth, MeshFixtures::Icosphere(3, kRadius));
        return tooth;
    }

    // Sets 1 (initial), 2 and 3; teeth 12, 11 (in this order) and 31.
    // Teeth 11 and 12 overlap by 1 mm in set 1 (skipped) and by `overlap`
    // in set 3, and lie 10 mm apart in set 2; tooth 31 is far from both.
    void MakeModel(Geometry& model, float overlap)
    {
        // The default sets have to take the ids 1 and 2, so that the added one becomes 3. The
        // assertion below stops the test otherwise, because all placements address the sets by
        // number.
        model.InitDefaultMatrixSets();
        const int32_t third = model.AddMatrixSet(L"Third", nullptr);
        ASSERT_EQ(third, 3);
        GeometryObject* t12 = AddSphereTooth(model, kTooth12);
        GeometryObject* t11 = AddSphereTooth(model, kTooth11);
        GeometryObject* t31 = AddSphereTooth(model, kTooth31);
        // Two spheres of radius 2 touch when their centres are 4 apart. A distance of 3 overlaps
        // them by 1, 14 leaves a gap of 10, and 4 - overlap gives the depth under test, such as
        // 2.5 for an overlap of 1.5.
        t12->GetNamedMatrices().SetMatrix(1, At(2 * kRadius - 1.0f, 0, 0), nullptr);
        t12->GetNamedMatrices().SetMatrix(2, At(2 * kRadius + 10.0f, 0, 0), nullptr);
        t12->GetNamedMatrices().SetMatrix(3, At(2 * kRadius - overlap, 0, 0), nullptr);
        // Teeth 11 and 31 stand still in all three sets, so the position of tooth 12 alone decides
        // what a stage measures.
        for (int32_t set : {1, 2, 3}) {
            t11->GetNamedMatrices().SetMatrix(set, Matrix(), nullptr);
            t31->GetNamedMatrices().SetMatrix(set, At(0, 0, -30), nullptr);
        }
        // The live placement of tooth 12 matches none of its three sets. A calculation that left
        // the model standing in one of them would show up when the matrix is compared afterwards.
        t12->SetMatrix(At(-7, 0, 0));
        t11->SetMatrix(Matrix());
        t31->SetMatrix(At(0, 0, -30));
    }

    QGLWidget* m_widget = nullptr;
};

} // namespace

TEST_F(SetupDistances, OneRecordPerStageButTheFirstWithTheOverlapOfItsCollidingPair)
{
    Geometry model(nullptr);
    ASSERT_NO_FATAL_FAILURE(MakeModel(model, 1.5f));
    // A stale row under a key that is no set id here. Appending to the list instead of replacing
    // it would give three rows.
    model.parameters.toothContacts.setupDistances.emplace_back(42); // replaced
    model.SetSetupStage(250, false);
    // Cleared again after the model is built and its stage set, so that entries counted at the end
    // can only come from the calculation.
    DocumentTest::ResetHistory();
    const int32_t current = model.GetCurrentMatrixSetId();
    AlignersToothDistancesObject object(&model);
    Signals seen(object);

    object.calculateSetupDistances();

    EXPECT_TRUE(seen.errors.isEmpty()) << seen.errors.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(seen.finished, 1);
    const auto& rows = model.parameters.toothContacts.setupDistances;
    // Set 1 gets no row although its teeth overlap by 1. Set 2 gets one with no distances, as its
    // teeth lie apart: a stage without collisions is still listed. Only set 3 holds a pair.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].key, 2);
    EXPECT_TRUE(rows[0].distances.empty());
    EXPECT_EQ(rows[1].key, 3);
    ASSERT_EQ(rows[1].distances.size(), 1u);
    const ToothPair pair(kTooth11, kTooth12); // smaller code first, though 12 comes first in the list
    ASSERT_EQ(rows[1].distances.count(pair), 1u);
    // Overlaps are negative. The centres are 2.5 apart and the radii add up to 4, so the depth is
    // 1.5 and the stored value about -1.5.
    EXPECT_NEAR(rows[1].distances.at(pair), -1.5f, kPixelSpan); // overlap: 2r - d deep
    EXPECT_EQ(object.GetSetupResults().size(), 2u);

    // Back where the model was, stage and placements.
    EXPECT_EQ(model.GetSetupStage(), 250);
    EXPECT_EQ(model.GetCurrentMatrixSetId(), current);
    // The first object is tooth 12, which MakeModel adds before tooth 11. It must be back at -7,
    // the live placement that none of the sets holds.
    EXPECT_EQ(model.objects[0]->GetMatrix(), At(-7, 0, 0));
    // Moving the teeth through the stages must leave nothing to undo.
    EXPECT_EQ(Vreo::History::HistoryManager::Instance().GetUndoCount(), 0u);

    // Fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(seen.progress.empty());
    EXPECT_EQ(seen.progress.back(), 100);
    // Only the last value may be 100; each earlier one stays at 99 or below. Writing i + 1 <
    // size() avoids the unsigned wrap that size() - 1 would have on an empty list.
    for (size_t i = 0; i + 1 < seen.progress.size(); ++i)
        EXPECT_LE(seen.progress[i], 99);
    ASSERT_EQ(seen.titles.size(), 1);
    EXPECT_TRUE(seen.titles[0].startsWith(QStringLiteral("Calculating stripping for \n")));
}

TEST_F(SetupDistances, TheDepthFollowsTheOverlap)
{
    // Centre distances of 3.5 and 1.5 must give about -0.5 and -2.5. The two accepted ranges are
    // far apart, so a constant result cannot pass both rounds.
    for (float overlap : {0.5f, 2.5f}) {
        SCOPED_TRACE(overlap);
        Geometry model(nullptr);
        ASSERT_NO_FATAL_FAILURE(MakeModel(model, overlap));
        AlignersToothDistancesObject object(&model);
        object.calculateSetupDistances();
        const auto& rows = model.parameters.toothContacts.setupDistances;
        ASSERT_EQ(rows.size(), 2u);
        // Exactly one pair must be there before begin() is dereferenced. It also shows that the
        // distant tooth 31 adds none.
        ASSERT_EQ(rows[1].distances.size(), 1u);
        EXPECT_NEAR(rows[1].distances.begin()->second, -overlap, kPixelSpan);
    }
}

TEST_F(SetupDistances, RefusalsLeaveTheModelAlone)
{
    struct Case
    {
        const char* name;
        bool withModel;
        bool withSets;
        bool withTeeth;
        const char* message;
    };
    // Each case lacks exactly one precondition, so its message can only come from that check. In
    // the first case the model is still built, but the object gets a null pointer instead.
    const Case cases[] = {
        {"no model", false, true, true, "No geometry loaded"},
        {"no matrix sets", true, false, true, "No setup"},
        {"no teeth", true, true, false, "No teeth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Geometry model(nullptr);
        if (c.withSets)
            model.InitDefaultMatrixSets();
        GeometryObject* object = DocumentTest::AddObject(model, c.withTeeth ? kTooth11 : 0x0700); // gingiva
        GeometryObject* copy = DocumentTest::AddObject(model, kTooth12);
        // In the "no teeth" case this copy is the only object with a tooth code. If it counted as
        // a tooth, the refusal would not come.
        copy->SetReferenceObject(kTooth12, object); // a reference copy is no tooth to measure
        // A marker row: a refusal must return before the old results are cleared, so key 7 has to
        // survive.
        model.parameters.toothContacts.setupDistances.emplace_back(7);
        AlignersToothDistancesObject measure(c.withModel ? &model : nullptr);
        Signals seen(measure);
        measure.calculateSetupDistances();
        EXPECT_EQ(seen.errors, QStringList{QString::fromLatin1(c.message)});
        // A refused run reports its one error and nothing else, neither progress nor the finished
        // signal.
        EXPECT_EQ(seen.finished, 0);
        EXPECT_TRUE(seen.progress.empty());
        ASSERT_EQ(model.parameters.toothContacts.setupDistances.size(), 1u);
        EXPECT_EQ(model.parameters.toothContacts.setupDistances[0].key, 7);
    }
}

TEST_F(SetupDistances, OnlyTheInitialSetGivesAnEmptyListAndNoInfiniteProgress)
{
    Geometry model(nullptr);
    // The only set is the initial one, which is never measured, so there are zero stages to spread
    // the progress over.
    model.AddMatrixSet(L"Initial position", nullptr);
    AddSphereTooth(model, kTooth11)->GetNamedMatrices().SetMatrix(1, Matrix(), nullptr);
    model.parameters.toothContacts.setupDistances.emplace_back(7);
    AlignersToothDistancesObject object(&model);
    Signals seen(object);
    object.calculateSetupDistances();
    // Unlike a refusal, this run succeeds with nothing to measure: the old row is removed,
    // finished is emitted once and the progress is the single value 100.
    EXPECT_TRUE(model.parameters.toothContacts.setupDistances.empty());
    EXPECT_EQ(seen.finished, 1);
    EXPECT_EQ(seen.progress, std::vector<qlonglong>{100});
}

TEST_F(SetupDistances, TheStudyRecomputesOnlyChangedSetupModelsWithTooFewRows)
{
    struct Case
    {
        const char* name;
        bool setupModel;
        bool changed;
        size_t rowsBefore;
        size_t rowsAfter; // 2: recomputed
    };
    // A recalculation needs three things at once: the setup model, sets that differ from the
    // initial one, and fewer rows than the two stages after it. Each of the last three cases
    // breaks one of them.
    const Case cases[] = {
        {"recomputed", true, true, 0, 2},
        {"one row short", true, true, 1, 2},
        {"not the setup model", false, true, 0, 0},
        {"sets unchanged", true, false, 0, 0},
        {"enough rows", true, true, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vreo::Studies::Study study(true);
        study.AddGeometry(study.NewGeometry(false, false));
        Geometry* model = study.GetGeometry(0);
        ASSERT_NE(model, nullptr);
        ASSERT_NO_FATAL_FAILURE(MakeModel(*model, c.changed ? 1.5f : 1.0f));
        if (!c.changed) {
            // Copies set 1 over sets 2 and 3 and onto the live placement of each tooth, so that no
            // stage moves anything.
            for (GeometryObject* tooth : model->objects) {
                for (int32_t set : {2, 3})
                    tooth->GetNamedMatrices().SetMatrix(set, tooth->GetNamedMatrices().GetMatrix(1), nullptr);
                tooth->SetMatrix(tooth->GetNamedMatrices().GetMatrix(1));
            }
        }
        model->SetCurrentMatrixSet(3, nullptr);
        model->studyFields.setupModel = c.setupModel;
        auto& rows = model->parameters.toothContacts.setupDistances;
        // Keys from 100 up mark the rows put in here. Afterwards key 100 in front means the rows
        // were left alone, and key 2 means they were recalculated.
        for (size_t i = 0; i < c.rowsBefore; ++i)
            rows.emplace_back(100 + static_cast<int32_t>(i));
        QProgressDialog dialog;
        // With auto reset on, QProgressDialog resets itself on reaching its maximum, and value()
        // would no longer return the 100 checked below.
        dialog.setAutoReset(false);
        dialog.setRange(0, 100);
        study.CalculateSetupDistances(&dialog);
        ASSERT_EQ(rows.size(), c.rowsAfter);
        // Two rows at the end are not proof enough, as the "enough rows" case starts with two. The
        // count before tells them apart.
        const bool recomputed = c.rowsAfter == 2 && c.rowsBefore < 2;
        if (recomputed) {
            EXPECT_EQ(rows[0].key, 2);
            EXPECT_EQ(dialog.value(), 100);
            EXPECT_TRUE(dialog.labelText().startsWith(QStringLiteral("Calculating stripping for")));
        } else if (!rows.empty()) {
            EXPECT_EQ(rows[0].key, 100);
        }
    }
}
