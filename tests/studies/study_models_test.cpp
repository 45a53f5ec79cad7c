// The study's model helpers: the setup copy and when it is made, the model
// order after a model file, removing models, the models built from two
// studies, picture numbers, region note texts and the projection pictures.

#include "recordingstudyobserver.h"

#include "geometry/arches/arch.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/notes/regionnote.h"
#include "geometry/objects/geometryobject.h"
#include "images/internalimage.h"
#include "layers/layerfiltermip.h"
#include "studies/study.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>
#include <vector>

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Images::InternalImage;
using Vreo::Math::Point;
using Vreo::Notes::RegionNote;
using Vreo::Studies::Study;
using StudyTest::Journal;
using StudyTest::RecordingStudyObserver;

namespace {

// Clears the undo history before and after each test, because the history is shared by the process
// and steps left by one test would be seen by the next. The aliases below reuse this class under
// other names, which lets the tests of each topic run as their own suite without a class for each.
class StudyHelpers : public ::testing::Test
{
protected:
    void SetUp() override { StudyTest::ResetHistory(); }
    void TearDown() override { StudyTest::ResetHistory(); }
};

using StudySetupModel = StudyHelpers;
using StudyModelOrder = StudyHelpers;
using StudyRemoveModel = StudyHelpers;
using StudyMergedModels = StudyHelpers;
using StudyPictures = StudyHelpers;
using StudyNotes = StudyHelpers;

// A tetrahedron object of the model with the code, name and colour.
GeometryObject* AddObject(Geometry& model, int32_t code, const std::wstring& name,
                          const Vreo::Math::Color& color = Vreo::Math::Color(1, 1, 1, 1))
{
    // The model is both the owner passed to the object and its observer, and the pointer then goes
    // into the model's object list. The allocation checks are EXPECT because ASSERT cannot be used
    // in a function that returns a value.
    auto* object = new GeometryObject(&model, false);
    object->SetNameAndType(name, code);
    object->AddObserver(&model);
    EXPECT_TRUE(object->CreateVertices(4));
    EXPECT_TRUE(object->CreateFaces(4));
    const Point corners[4] = {Point(0, 0, 0), Point(2, 0, 0), Point(0, 3, 0), Point(0, 0, 4)};
    // The corners are ordered so that the normals point out of the body. For (0, 2, 1) the edges
    // (0, 3, 0) and (2, 0, 0) give the cross product (0, 0, -6), which faces down; the copy test
    // relies on this sign.
    const uint32_t faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    for (int i = 0; i < 4; ++i) {
        object->vertices[i].position = corners[i];
        for (int k = 0; k < 3; ++k)
            object->faces[i].vertices[k] = faces[i][k];
    }
    object->GetState().color = color;
    model.objects.push_back(object);
    return object;
}

// Collects the model names in list order, so that one comparison checks the number, the order and
// the names of the models together. An empty pointer shows up as "(null)" and does not crash the
// test.
std::vector<std::wstring> Names(const Study& study)
{
    std::vector<std::wstring> names;
    for (const auto& model : study.GetModels())
        names.push_back(model ? model->GetGeometryName() : L"(null)");
    return names;
}

// Runs parallel to the names: entry i tells whether model i is marked as the setup model. An empty
// pointer counts as not marked.
std::vector<bool> SetupFlags(const Study& study)
{
    std::vector<bool> flags;
    for (const auto& model : study.GetModels())
        flags.push_back(model && model->studyFields.setupModel);
    return flags;
}

// ---- Setup copy ------------------------------------------------------------------------

TEST_F(StudySetupModel, CopyOfTheFirstModel)
{
    // Fills the source with one item of each sort that has to be carried over, makes the copy, and
    // then checks values for equality and pointers for difference, as the two models must not
    // share objects.
    Study study(true);
    Geometry& source = *study.GetModels()[0];
    source.SetGeometryName(L"scan");
    AddObject(source, 0x100, L"Upper", Vreo::Math::Color(0.5f, 0.25f, 1.0f, 1.0f));
    AddObject(source, 0x10200, L"Lower", Vreo::Math::Color(0.0f, 1.0f, 0.0f, 0.5f));
    source.brackets[3].settings.bracketNr = 17;
    auto* motion = new Vreo::Brackets::Motion(&source, 5, 0);
    motion->settings.torkIndex = 2;
    source.motions[5] = motion;
    source.InitDefaultMatrixSets();
    source.fiorelliArch.maxillaCurve = {Point(1, 2, 3)};
    source.fiorelliArch.contactPoints[2] = {Point(4, 5, 6), Point(7, 8, 9)};
    source.studyFields.referenceText = L"ref";
    // The observer is attached before the copy is made and the journal is not cleared afterwards.
    // The single entry expected at the end therefore also shows that making the copy sends this
    // observer nothing.
    Journal journal;
    RecordingStudyObserver a("A", journal);
    study.AddObserver(&a);

    const Study::GeometryPtr copy = study.CreateSetupGeometry();
    ASSERT_TRUE(copy);
    ASSERT_EQ(study.GetGeometryCount(), 2u);
    EXPECT_EQ(study.GetModels()[1], copy);
    // The copy is appended but not selected. A caller that wants to work on it has to change the
    // current model itself.
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 0u);
    EXPECT_EQ(copy->GetGeometryName(), L"SETUP");
    EXPECT_TRUE(copy->studyFields.setupModel);
    EXPECT_FALSE(copy->studyFields.keepContent);
    EXPECT_FALSE(source.studyFields.setupModel);
    EXPECT_EQ(copy->studyFields.referenceText, L"ref");

    ASSERT_EQ(copy->objects.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const GeometryObject& from = *source.objects[i];
        const GeometryObject& to = *copy->objects[i];
        EXPECT_NE(&from, &to);
        EXPECT_EQ(to.GetTypeCode(), from.GetTypeCode());
        EXPECT_EQ(to.GetName(), from.GetName());
        EXPECT_EQ(to.GetState().color, from.GetState().color);
        ASSERT_EQ(to.vertexCount, from.vertexCount);
        ASSERT_EQ(to.faceCount, from.faceCount);
        for (uint32_t v = 0; v < to.vertexCount; ++v)
            EXPECT_TRUE(to.vertices[v].position == from.vertices[v].position);
        // The copied object must report to the copy alone. Had the source's observer list been
        // taken over, changes in the setup model would reach the original. The cast selects the
        // observer base of the model, the type that the list holds.
        EXPECT_EQ(to.GetObservers().size(), 1u);
        EXPECT_EQ(to.GetObservers()[0], static_cast<Vreo::Geometry::GeometryObjectObserver*>(copy.get()));
    }
    // The copy's normals were computed: the face (0, 2, 1) lies in z = 0 and faces down.
    EXPECT_NEAR(copy->objects[0]->faces[0].normal.z, -1.0f, 1e-5f);

    ASSERT_EQ(copy->brackets.count(3), 1u);
    EXPECT_EQ(copy->brackets.at(3).settings.bracketNr, 17);
    ASSERT_EQ(copy->motions.count(5), 1u);
    // The motions are held by pointer, so a plain copy of the map would leave both models with the
    // same motion. The test asks for a different pointer with the same settings.
    EXPECT_NE(copy->motions.at(5), motion);
    EXPECT_EQ(copy->motions.at(5)->settings.torkIndex, 2);
    EXPECT_EQ(copy->GetMatrixSetNames(), source.GetMatrixSetNames());
    ASSERT_EQ(copy->fiorelliArch.maxillaCurve.size(), 1u);
    EXPECT_TRUE(copy->fiorelliArch.maxillaCurve[0] == Point(1, 2, 3));
    EXPECT_EQ(copy->fiorelliArch.contactPoints[2].size(), 2u);
    // The arch data carries a pointer back to its model, which must name the copy and not the
    // model the curves came from.
    EXPECT_EQ(copy->fiorelliArch.owner, copy.get());

    // The study observes the copy.
    copy->ObjectsRepaint();
    EXPECT_EQ(journal, (Journal{"A:GeometryObjectsRepaint"}));
}

// The copy holds the same meshes where they were: each wire keeps its placement on them.
TEST_F(StudySetupModel, CopyKeepsTheWiresPlacement)
{
    // Position, rotation, scale and clipping are set to values that differ between the two wires,
    // so a swap of upper and lower would be seen as well as a reset to defaults.
    Study study(true);
    Geometry& source = *study.GetModels()[0];
    ASSERT_NE(source.upperArch, nullptr);
    ASSERT_NE(source.lowerArch, nullptr);
    source.upperArch->position = Point(1.5f, -7.0f, -6.0f);
    source.upperArch->rotation = Point(0.0f, 0.0f, 4.0f);
    source.upperArch->beginClipping = 3.0f;
    source.lowerArch->position = Point(-0.5f, -8.0f, -15.0f);
    source.lowerArch->scale = Point(1.1f, 0.9f, 1.0f);
    const Study::GeometryPtr copy = study.CreateSetupGeometry();
    ASSERT_TRUE(copy);
    ASSERT_NE(copy->upperArch, nullptr);
    ASSERT_NE(copy->lowerArch, nullptr);
    // The wires are separate objects with equal placement, and the owner checked below is the
    // copy; moving a wire in the setup model must leave the original's wire where it is.
    EXPECT_NE(copy->upperArch.get(), source.upperArch.get());
    EXPECT_TRUE(copy->upperArch->position == source.upperArch->position);
    EXPECT_TRUE(copy->upperArch->rotation == source.upperArch->rotation);
    EXPECT_EQ(copy->upperArch->beginClipping, 3.0f);
    EXPECT_TRUE(copy->lowerArch->position == source.lowerArch->position);
    EXPECT_TRUE(copy->lowerArch->scale == source.lowerArch->scale);
    EXPECT_EQ(copy->upperArch->GetOwner(), copy.get());
}

TEST_F(StudySetupModel, CopyOfAnEmptyStudyIsAnEmptySetupModel)
{
    // With no first model to copy from, the call still returns a model and appends it, marked and
    // named as a setup but without objects.
    Study study(false);
    const Study::GeometryPtr copy = study.CreateSetupGeometry();
    ASSERT_EQ(study.GetGeometryCount(), 1u);
    EXPECT_TRUE(copy->objects.empty());
    EXPECT_TRUE(copy->studyFields.setupModel);
    EXPECT_EQ(copy->GetGeometryName(), L"SETUP");
}

// The three states in which no setup model may be made. The result is null and the list keeps its
// length, so callers have to be ready for a null pointer.
TEST_F(StudySetupModel, GetOrCreateRefusesWithoutCreating)
{
    struct Case
    {
        const char* name;
        bool firstModel;
        bool comparison;
        bool zeroModel;
    };
    const Case cases[] = {
        {"comparison study", true, true, false},
        {"empty study", false, false, false},
        {"zero model", true, false, true},
    };
    for (const Case& c : cases) {
        Study study(c.firstModel);
        study.flags.comparison = c.comparison;
        study.SetZeroModel(c.zeroModel);
        const size_t before = study.GetGeometryCount();
        EXPECT_EQ(study.GetOrCreateSetupGeometry(), nullptr) << c.name;
        EXPECT_EQ(study.GetGeometryCount(), before) << c.name;
    }
}

TEST_F(StudySetupModel, GetOrCreateFindsOrMakesOne)
{
    Study study(true);
    // None yet: one is made and appended.
    Geometry* made = study.GetOrCreateSetupGeometry();
    ASSERT_EQ(study.GetGeometryCount(), 2u);
    EXPECT_EQ(made, study.GetModels()[1].get());
    // Found in the list, not made again.
    EXPECT_EQ(study.GetOrCreateSetupGeometry(), made);
    EXPECT_EQ(study.GetGeometryCount(), 2u);
    // A current setup model comes first.
    auto other = std::make_shared<Geometry>(&study);
    other->studyFields.setupModel = true;
    study.AddGeometry(other);
    study.currentIndex = 2;
    EXPECT_EQ(study.GetOrCreateSetupGeometry(), other.get());
}

// ---- Model order after a model file ------------------------------------------------------

TEST_F(StudyModelOrder, AfterAModelFile)
{
    struct Case
    {
        const char* name;
        int objects;
        bool original;
        bool comparison;
        std::vector<std::wstring> names; // "file" is the model read
        std::vector<bool> setup;
        uint32_t current;
        size_t updates; // UpdateComponents sent
    };
    // With 1 to 10 objects the list ends with two models and the second selected. If the file's
    // model is unchanged, it stays first and the marked copy follows. If it was changed, it
    // becomes the marked setup model itself and the unmarked copy goes before it. With 11 objects
    // a model without a name is put in front and no update is sent. Without objects, or in a
    // comparison study, nothing is rearranged.
    const Case cases[] = {
        {"unchanged, few objects", 8, true, false, {L"file", L"SETUP"}, {false, true}, 1, 1},
        {"changed, few objects", 8, false, false, {L"SETUP", L"file"}, {false, true}, 1, 1},
        {"ten objects", 10, true, false, {L"file", L"SETUP"}, {false, true}, 1, 1},
        {"eleven objects", 11, true, false, {L"", L"file"}, {false, true}, 1, 0},
        {"no objects", 0, true, false, {L"file"}, {false}, 0, 0},
        {"comparison study", 8, true, true, {L"file"}, {false}, 0, 0},
    };
    for (const Case& c : cases) {
        Study study(true);
        Geometry& file = *study.GetModels()[0];
        file.SetGeometryName(L"file");
        // The codes run from 0x100 upwards in steps of 0x100, so no two objects of the model share
        // one.
        for (int i = 0; i < c.objects; ++i)
            AddObject(file, 0x100 * (i + 1), L"object");
        if (c.original)
            file.GetStateDigest(file.modelDigest);
        study.flags.comparison = c.comparison;
        Journal journal;
        RecordingStudyObserver a("A", journal);
        study.AddObserver(&a);

        study.ArrangeModelsAfterModelFile();
        EXPECT_EQ(Names(study), c.names) << c.name;
        EXPECT_EQ(SetupFlags(study), c.setup) << c.name;
        EXPECT_EQ(study.GetCurrentGeometryIndex(), c.current) << c.name;
        // The observer was attached just before the call, so the journal holds what the arranging
        // sent and nothing from building the model.
        EXPECT_EQ(journal.size(), c.updates) << c.name;
        for (const std::string& line : journal)
            EXPECT_EQ(line, "A:UpdateComponents") << c.name;
    }
}

TEST_F(StudyModelOrder, ExistingSetupModelIsNotCopiedAgain)
{
    // One object and a stored digest would normally lead to a setup copy. The mark on the file's
    // model alone prevents it, and the model stays single and current.
    Study study(true);
    Geometry& file = *study.GetModels()[0];
    AddObject(file, 0x100, L"object");
    file.GetStateDigest(file.modelDigest);
    file.studyFields.setupModel = true;
    study.ArrangeModelsAfterModelFile();
    ASSERT_EQ(study.GetGeometryCount(), 1u);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 0u);
}

// ---- Removing models ----------------------------------------------------------------------

TEST_F(StudyRemoveModel, TheCurrentOfThree)
{
    Study study(true);
    auto second = std::make_shared<Geometry>(&study);
    auto third = std::make_shared<Geometry>(&study);
    study.AddGeometry(second);
    study.AddGeometry(third);
    study.currentIndex = 1;
    // Entry 2 of the view layout refers to the model about to be removed and entry 4 to the one
    // behind it. After the removal the third model has moved from index 2 to 1, and the layout
    // must follow it there, while the entry of the removed model becomes 0.
    study.GetCustomViewLayout().modelReferences[2] = 1;
    study.GetCustomViewLayout().modelReferences[4] = 2;
    study.RemoveGeometry(1);
    ASSERT_EQ(study.GetGeometryCount(), 2u);
    EXPECT_EQ(study.GetModels()[1], third);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 0u);
    EXPECT_EQ(study.GetCustomViewLayout().modelReferences[2], 0);
    EXPECT_EQ(study.GetCustomViewLayout().modelReferences[4], 1);
}

TEST_F(StudyRemoveModel, AnotherThanTheCurrentKeepsTheIndex)
{
    Study study(true);
    study.AddGeometry(std::make_shared<Geometry>(&study));
    study.AddGeometry(std::make_shared<Geometry>(&study));
    study.currentIndex = 2;
    study.RemoveGeometry(0);
    EXPECT_EQ(study.GetGeometryCount(), 2u);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 2u);
}

// Removing one of two models does not leave a single model. The remaining one becomes the original
// and a fresh setup copy is made from it and selected, so the count is two again.
TEST_F(StudyRemoveModel, OneOfTwoLeavesOriginalAndANewSetupCopy)
{
    Study study(true);
    Geometry& first = *study.GetModels()[0];
    // The model that stays was itself the setup model. Its mark must be cleared, or the study
    // would hold two setup models after the copy is made.
    first.studyFields.setupModel = true;
    first.parameters.segmentationState = 5;
    AddObject(first, 0x100, L"Upper");
    // Holding the pointer lets the test tell the same model at index 0 from an equal copy that
    // took its place.
    const Study::GeometryPtr kept = study.GetModels()[0];
    study.AddGeometry(std::make_shared<Geometry>(&study));
    study.currentIndex = 1;

    study.RemoveGeometry(1);
    ASSERT_EQ(study.GetGeometryCount(), 2u);
    EXPECT_EQ(study.GetModels()[0], kept);
    EXPECT_EQ(kept->GetGeometryName(), L"ORIGINAL");
    EXPECT_FALSE(kept->studyFields.setupModel);
    EXPECT_TRUE(kept->IsModelOriginal());
    const Geometry& copy = *study.GetModels()[1];
    EXPECT_EQ(copy.GetGeometryName(), L"SETUP");
    EXPECT_TRUE(copy.studyFields.setupModel);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 1u);
    EXPECT_EQ(study.GetCurrentGeometry(), &copy);
    EXPECT_EQ(copy.objects.size(), 1u);
    // The copy takes over the segmentation state along with the object, so it counts as segmented
    // to the same degree as the model it came from.
    EXPECT_EQ(copy.parameters.segmentationState, 5);
    EXPECT_EQ(copy.GetMatrixSetCount(), 2);
}

TEST_F(StudyRemoveModel, IndexOutsideTheListIsIgnored)
{
    // The study holds one model, so 3 is beyond the end and -1 is before the start. Both calls
    // must leave the list as it is.
    Study study(true);
    study.RemoveGeometry(3);
    study.RemoveGeometry(-1);
    EXPECT_EQ(study.GetGeometryCount(), 1u);
}

// ---- Models built from two studies ----------------------------------------------------------

// A study whose current model has an upper and a lower tetrahedron and a gingiva.
std::unique_ptr<Study> JawStudy()
{
    // The upper jaw gets two tetrahedra and the lower jaw one. Merged by jaw, they give 2 * 4 = 8
    // and 1 * 4 = 4 faces, which lets the face counts show that each object went to the right jaw
    // and that none was dropped.
    auto study = std::make_unique<Study>(true);
    Geometry& model = *study->GetModels()[0];
    AddObject(model, 0x100, L"tooth 11");
    AddObject(model, 0x700, L"upper gingiva");
    AddObject(model, 0x10700, L"lower gingiva");
    return study;
}

// Shared by the comparison and the superimposition, which must build the same four objects: first
// the upper and lower jaw of the first study, then those of the second. The position in the list
// is checked along with the code.
void ExpectMergedObjects(const Geometry& model)
{
    struct Expected
    {
        int32_t code;
        const wchar_t* name;
        uint32_t color;
        uint32_t faces; // two upper tetrahedra or one lower one
    };
    const Expected expected[] = {
        {0x20001, L"First maxilla", 0xFFFF81FFu, 8},
        {0x20101, L"First mandible", 0xFFFF81FFu, 4},
        {0x20201, L"Second maxilla", 0xFF67FFFFu, 8},
        {0x20301, L"Second mandible", 0xFF67FFFFu, 4},
    };
    ASSERT_EQ(model.objects.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const GeometryObject& object = *model.objects[i];
        EXPECT_EQ(object.GetTypeCode(), expected[i].code);
        EXPECT_EQ(object.GetName(), expected[i].name);
        // The expected colour goes through the same conversion from the packed value as production
        // colours, so the byte order is not repeated here. Alpha is compared with 1 directly, not
        // with the converted value.
        Vreo::Math::Color color(0, 0, 0, 0);
        color.FromRGBA(expected[i].color);
        EXPECT_FLOAT_EQ(object.GetState().color.r, color.r);
        EXPECT_FLOAT_EQ(object.GetState().color.g, color.g);
        EXPECT_FLOAT_EQ(object.GetState().color.b, color.b);
        EXPECT_FLOAT_EQ(object.GetState().color.a, 1.0f);
        EXPECT_EQ(object.faceCount, expected[i].faces);
    }
    EXPECT_EQ(model.parameters.selectedObjectId, 0x20001);
    EXPECT_TRUE(model.studyFields.comparisonMark);
}

// The merged model is added behind the study's own model, and the current index stays 0. The study
// becomes a comparison but not a superimposition; the next test has both flags set.
TEST_F(StudyMergedModels, ComparisonModelIsAppended)
{
    auto first = JawStudy();
    auto second = JawStudy();
    Study study(true);
    ASSERT_TRUE(study.AddComparisonModel(first.get(), second.get()));
    ASSERT_EQ(study.GetGeometryCount(), 2u);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 0u);
    EXPECT_TRUE(study.IsComparison());
    EXPECT_FALSE(study.IsSuperimposed());
    const Geometry& model = *study.GetModels()[1];
    EXPECT_EQ(model.GetGeometryName(), L"Comparison study");
    ExpectMergedObjects(model);

    Journal journal;
    RecordingStudyObserver a("A", journal);
    study.AddObserver(&a);
    // A repaint of the appended model must arrive at the study's observer, which shows that the
    // study observes models it has built itself.
    study.GetModels()[1]->Repaint();
    EXPECT_EQ(journal, (Journal{"A:GeometryRepaint"}));
}

TEST_F(StudyMergedModels, SuperimpositionReplacesTheModels)
{
    auto first = JawStudy();
    auto second = JawStudy();
    Study study(true);
    // The study starts with two models and the second selected. Otherwise neither the removal of
    // all earlier models nor the reset of the index to 0 could be told from doing nothing.
    study.AddGeometry(std::make_shared<Geometry>(&study));
    study.currentIndex = 1;
    ASSERT_TRUE(study.BuildSuperimposition(first.get(), second.get()));
    ASSERT_EQ(study.GetGeometryCount(), 1u);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 0u);
    EXPECT_EQ(study.GetWorkingModel(), study.GetModels()[0]);
    EXPECT_EQ(study.GetModels()[0]->GetGeometryName(), L"Superimposition");
    EXPECT_TRUE(study.IsComparison());
    EXPECT_TRUE(study.IsSuperimposed());
    ExpectMergedObjects(*study.GetModels()[0]);
}

// ---- Pictures --------------------------------------------------------------------------------

TEST_F(StudyPictures, NumberingAfterTheHighest)
{
    struct Case
    {
        std::vector<std::vector<int32_t>> before; // per model
        std::vector<std::vector<int32_t>> after;
    };
    // -1 stands for a picture without a number. The highest number is sought over all models
    // first: with 3 and 7 present, the unnumbered ones get 8 and 9 in list order. If none has a
    // number, counting starts at 0. Numbers already given, and models without pictures, stay as
    // they are.
    const Case cases[] = {
        {{{3, -1}, {7, -1}}, {{3, 8}, {7, 9}}},
        {{{-1, -1}, {-1}}, {{0, 1}, {2}}},
        {{{}, {5}}, {{}, {5}}},
        {{{}, {}}, {{}, {}}},
    };
    for (const Case& c : cases) {
        Study study(false);
        for (const auto& numbers : c.before) {
            auto model = std::make_shared<Geometry>(&study);
            for (int32_t number : numbers)
                model->pictures.push_back(new InternalImage(number));
            study.AddGeometry(model);
        }
        study.NumberPictures();
        std::vector<std::vector<int32_t>> after;
        for (const auto& model : study.GetModels()) {
            after.emplace_back();
            for (const InternalImage* picture : model->pictures)
                after.back().push_back(picture->GetNumber());
        }
        EXPECT_EQ(after, c.after);
    }
}

// A volume of slices of width x height whose sample at (x, y) of slice z is x + 10 y + 100 z.
void FillVolume(Vreo::Layers::LayerContainer& volume, uint32_t width, uint32_t height, uint32_t slices)
{
    // Each digit of a sample names one coordinate: x = 2, y = 1, z = 3 gives 312. Wrong axes in a
    // projection therefore show up directly in the value. A failing ASSERT leaves only this helper
    // and not the test that called it.
    for (uint32_t z = 0; z < slices; ++z) {
        Vreo::Layers::GrayBitmap* slice = volume.AddLayer();
        ASSERT_NE(slice, nullptr);
        ASSERT_TRUE(slice->Resize(width, height, 16));
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                slice->GetSamples()[y * width + x] = static_cast<uint16_t>(x + 10 * y + 100 * z);
    }
}

TEST_F(StudyPictures, ProjectionFilters)
{
    Vreo::Layers::LayerContainer volume;
    FillVolume(volume, 3, 2, 4);
    struct Case
    {
        int orientation;
        bool maximum;
        uint32_t width;
        uint32_t height;
        uint16_t first; // sample (0, 0) of the projection
        uint16_t last;  // the last sample
    };
    // For orientation 2 the line runs along x = 0, 1, 2, so the average adds 1 and the maximum
    // adds 2 to 10 y + 100 z. The last pixel lies at y = 1, z = 3, which gives 311 and 312. The
    // image is then 2 wide and 4 high, from the rows and the slices of the volume.
    const Case cases[] = {
        // Along z: x + 10 y + 100 z over z = 0..3, average 150, maximum 300.
        {0, false, 3, 2, 150, 2 + 10 + 150},
        {0, true, 3, 2, 300, 2 + 10 + 300},
        // Along y: image x by slice.
        {1, false, 3, 4, 5, 2 + 5 + 300},
        {1, true, 3, 4, 10, 2 + 10 + 300},
        // Along x: image y by slice.
        {2, false, 2, 4, 1, 1 + 10 + 300},
        {2, true, 2, 4, 2, 2 + 10 + 300},
    };
    for (const Case& c : cases) {
        Vreo::Layers::LayerFilterMIPAverage average;
        Vreo::Layers::LayerFilterMIPMax maximum;
        // The two filters are different classes, so both sides of the choice are cast to the
        // common base; the conditional operator needs one type for the reference.
        Vreo::Layers::LayerFilterMIP& filter = c.maximum ? static_cast<Vreo::Layers::LayerFilterMIP&>(maximum)
                                                         : static_cast<Vreo::Layers::LayerFilterMIP&>(average);
        filter.SetSource(&volume, c.orientation);
        Vreo::Layers::GrayBitmap result;
        ASSERT_TRUE(filter.Apply(result));
        EXPECT_EQ(result.GetWidth(), c.width) << c.orientation;
        EXPECT_EQ(result.GetHeight(), c.height) << c.orientation;
        EXPECT_EQ(result.GetSamples().front(), c.first) << c.orientation << c.maximum;
        EXPECT_EQ(result.GetSamples().back(), c.last) << c.orientation << c.maximum;
    }
    Vreo::Layers::LayerContainer empty;
    Vreo::Layers::LayerFilterMIPMax filter;
    Vreo::Layers::GrayBitmap result;
    EXPECT_FALSE(filter.Apply(result)); // unbound
    filter.SetSource(&empty, 0);
    EXPECT_FALSE(filter.Apply(result)); // no slices
}

// A volume large enough to be projected in parts, split unevenly, gives the
// projections of one plain pass along every axis.
TEST_F(StudyPictures, LargeVolumesProjectAsOnePlainPass)
{
    // These are 512 * 256 * 71 = 9306112 samples. 71 is a prime number, so the slices cannot be
    // shared out evenly between two or more parts of several slices each.
    constexpr uint32_t kWidth = 512, kHeight = 256, kSlices = 71;
    Vreo::Layers::LayerContainer volume;
    uint32_t v = 99;
    for (uint32_t z = 0; z < kSlices; ++z) {
        Vreo::Layers::GrayBitmap* slice = volume.AddLayer();
        ASSERT_TRUE(slice->Resize(kWidth, kHeight, 16));
        for (uint16_t& sample : slice->GetSamples()) {
            // A fixed start value gives the same samples in each run. The unsigned product wraps
            // around by definition, and the upper 16 bits are taken because the low bits of such a
            // generator repeat after short periods.
            v = v * 1103515245u + 12345u;
            sample = static_cast<uint16_t>(v >> 16);
        }
    }
    for (int orientation = 0; orientation < 3; ++orientation) {
        // Pixel (column, row) of the projection and the samples along its line.
        const uint32_t columns = orientation == 2 ? kHeight : kWidth;
        const uint32_t rows = orientation == 0 ? kHeight : kSlices;
        const uint32_t depth = orientation == 0 ? kSlices : orientation == 1 ? kHeight : kWidth;
        std::vector<uint16_t> averages, maxima;
        for (uint32_t row = 0; row < rows; ++row) {
            for (uint32_t column = 0; column < columns; ++column) {
                uint64_t sum = 0;
                uint16_t maximum = 0;
                for (uint32_t d = 0; d < depth; ++d) {
                    // Puts the pixel and the step along the line back into volume coordinates.
                    // Orientation 0 walks the slices, 1 the rows and 2 the columns; for 1 and 2
                    // the image row is the slice number.
                    const uint32_t x = orientation == 2 ? d : column;
                    const uint32_t y = orientation == 0 ? row : orientation == 1 ? d : column;
                    const uint32_t z = orientation == 0 ? d : row;
                    const uint16_t sample = volume.GetLayer(z)->GetSamples()[static_cast<size_t>(y) * kWidth + x];
                    sum += sample;
                    maximum = std::max(maximum, sample);
                }
                // The integer division drops the fraction, so the filter has to round down as
                // well; rounding to the nearest value would fail here.
                averages.push_back(static_cast<uint16_t>(sum / depth));
                maxima.push_back(maximum);
            }
        }
        Vreo::Layers::LayerFilterMIPAverage average;
        Vreo::Layers::LayerFilterMIPMax maximum;
        average.SetSource(&volume, orientation);
        maximum.SetSource(&volume, orientation);
        Vreo::Layers::GrayBitmap a, m;
        ASSERT_TRUE(average.Apply(a));
        ASSERT_TRUE(maximum.Apply(m));
        // The form with both end iterators compares the lengths too, so a projection with missing
        // or extra pixels does not pass.
        EXPECT_TRUE(std::equal(averages.begin(), averages.end(), a.GetSamples().begin(), a.GetSamples().end()))
            << orientation;
        EXPECT_TRUE(std::equal(maxima.begin(), maxima.end(), m.GetSamples().begin(), m.GetSamples().end()))
            << orientation;
    }
}

TEST_F(StudyPictures, ProjectionFilterBindingCopiesTheVoxelSizesInImageOrder)
{
    Vreo::Layers::LayerContainer volume;
    volume.voxelSize[0] = 0.3f;
    volume.voxelSize[1] = 0.4f;
    volume.voxelSize[2] = 0.5f;
    struct Case
    {
        int orientation;
        float sizes[3];
    };
    // The sizes are ordered as image column, image row and then the projected axis. For
    // orientation 2 that is y, z, x, which turns 0.3, 0.4, 0.5 into 0.4, 0.5, 0.3. The values 3
    // and -1 name no axis; they leave the sizes in volume order, but the filter still reports the
    // orientation it was given.
    const Case cases[] = {
        {2, {0.4f, 0.5f, 0.3f}}, {1, {0.3f, 0.5f, 0.4f}}, {0, {0.3f, 0.4f, 0.5f}},
        {3, {0.3f, 0.4f, 0.5f}}, {-1, {0.3f, 0.4f, 0.5f}},
    };
    Vreo::Layers::LayerFilterMIPAverage filter; // bound again for every case
    for (const Case& c : cases) {
        filter.SetSource(&volume, c.orientation);
        EXPECT_EQ(filter.GetSource(), &volume);
        EXPECT_EQ(filter.GetOrientation(), c.orientation);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(filter.GetVoxelSize()[i], c.sizes[i]) << c.orientation << " " << i;
    }
    // Copies: the volume's later sizes reach the filter only by binding again.
    filter.SetSource(&volume, 2);
    volume.voxelSize[1] = 0.9f;
    EXPECT_FLOAT_EQ(filter.GetVoxelSize()[0], 0.4f);
    Vreo::Layers::LayerContainer other;
    other.voxelSize[1] = 0.7f;
    // Binding to another volume must replace the source, the orientation and the sizes together.
    // With orientation 1 the y size is the projected axis, so 0.7 is expected at index 2.
    filter.SetSource(&other, 1);
    EXPECT_EQ(filter.GetSource(), &other);
    EXPECT_EQ(filter.GetOrientation(), 1);
    EXPECT_FLOAT_EQ(filter.GetVoxelSize()[2], 0.7f);
}

TEST_F(StudyPictures, NoProjectionPicturesWithoutVolume)
{
    Study study(true);
    Journal journal;
    RecordingStudyObserver a("A", journal);
    study.AddObserver(&a);
    // A study without slices must stay quiet: no picture is added and no observer is told. Making
    // a single picture gives null for a filter without a source and also for a null filter.
    study.EnsureProjectionPictures();
    EXPECT_TRUE(study.GetModels()[0]->pictures.empty());
    EXPECT_TRUE(journal.empty());
    Vreo::Layers::LayerFilterMIPAverage average;
    EXPECT_EQ(study.CreateProjectionPicture(&average), nullptr);
    EXPECT_EQ(study.CreateProjectionPicture(nullptr), nullptr);
}

TEST_F(StudyPictures, ProjectionPicturesWhenTheCurrentModelHasNoCephalogram)
{
    Study study(true);
    // The three sizes 5, 10 and 6 all differ, so the size of the pictures tells which axis was
    // projected. Their width comes from the 10 rows and their height from the 6 slices, which
    // leaves x as the axis of projection.
    FillVolume(study.GetVolume(), 5, 10, 6);
    Journal journal;
    RecordingStudyObserver a("A", journal);
    study.AddObserver(&a);
    study.EnsureProjectionPictures();
    Geometry& model = *study.GetModels()[0];
    ASSERT_EQ(model.pictures.size(), 2u);
    for (InternalImage* picture : model.pictures) {
        EXPECT_EQ(picture->GetName(), L"Generated");
        EXPECT_EQ(picture->GetDescription(), L"Generated cephalometry picture");
        EXPECT_TRUE(picture->IsCalibrated());
        EXPECT_TRUE(picture->xRay);
        // The new pictures carry no number yet; -1 is the value that the numbering test above
        // treats as unnumbered.
        EXPECT_EQ(picture->GetNumber(), -1);
        const QImage* image = picture->GetImage();
        ASSERT_NE(image, nullptr);
        // 4 x 10 rows x 0.3 mm by 4 x 6 slices x 0.4 mm.
        EXPECT_EQ(image->width(), 12);
        EXPECT_EQ(image->height(), 9);
    }
    // The model's observers (relayed by the study), then the study's.
    EXPECT_EQ(journal, (Journal{"A:UpdateComponents", "A:GeometryObjectsRepaint", "A:GeometryObjectsRepaint",
                                "A:UpdateComponents"}));

    // The model has a cephalogram now: nothing more is added.
    journal.clear();
    // The call can be repeated without piling up pictures, since the first one left the model with
    // what it looks for. The second call must not notify anyone either.
    study.EnsureProjectionPictures();
    EXPECT_EQ(model.pictures.size(), 2u);
    EXPECT_TRUE(journal.empty());
}

// ---- Region notes ----------------------------------------------------------------------------

void AddNote(Geometry& model, uint8_t key, int year, int month, int day, const std::wstring& heading,
             const std::wstring& text, int hour = 0)
{
    // Creates the note under the key if it is not there yet. Minute and second are always zero, so
    // notes made here can differ in time only by date and hour.
    Vreo::Notes::RegionNote& note = model.regions[key];
    note.year = year;
    note.month = month;
    note.day = day;
    note.hour = hour;
    note.minute = 0;
    note.second = 0;
    note.header = heading;
    note.text = text;
}

TEST_F(StudyNotes, TextsByKeyEarliestAndLatest)
{
    Study study(true);
    auto second = std::make_shared<Geometry>(&study);
    study.AddGeometry(second);
    Geometry& first = *study.GetModels()[0];
    AddNote(first, 4, 2019, 5, 2, L"May", L"later");
    AddNote(first, 9, 2018, 11, 30, L"November", L"earlier");
    AddNote(*second, 7, 2017, 1, 1, L"Other", L"second model");

    // -1 asks for the earliest and -2 for the latest note of the first model; the second model's
    // note from 2017 is older still but is not chosen. Any other number is looked up as a key, and
    // key 7 is found in the second model. Month and day are written without leading zeros.
    EXPECT_EQ(study.GetNoteText(-1), QStringLiteral("2018.11.30\n\nNovember\n\nearlier"));
    EXPECT_EQ(study.GetNoteText(-2), QStringLiteral("2019.5.2\n\nMay\n\nlater"));
    EXPECT_EQ(study.GetNoteText(7), QStringLiteral("2017.1.1\n\nOther\n\nsecond model"));
    EXPECT_EQ(study.GetNoteText(4 + 256), QStringLiteral("2019.5.2\n\nMay\n\nlater")); // compared as a byte
    EXPECT_TRUE(study.GetNoteText(5).isNull());
    // Indices of the first model's notes in key order.
    EXPECT_EQ(study.GetEarliestNoteIndex(), 1);
    EXPECT_EQ(study.GetLatestNoteIndex(), 0);
}

TEST_F(StudyNotes, WithoutNotes)
{
    Study study(true);
    EXPECT_TRUE(study.GetNoteText(-1).isNull());
    EXPECT_TRUE(study.GetNoteText(-2).isNull());
    EXPECT_TRUE(study.GetNoteText(0).isNull());
    // Index 0 is returned without any notes too, so a caller must check that the model has notes
    // before using it.
    EXPECT_EQ(study.GetEarliestNoteIndex(), 0);
    EXPECT_EQ(study.GetLatestNoteIndex(), 0);
    Study empty(false);
    EXPECT_EQ(empty.GetEarliestNoteIndex(), 0);
}

// Notes of the same moment are told apart by their shortened texts; equal
// shortened texts keep the notes' order.
TEST_F(StudyNotes, SortTextCutsLinesAndLimitsThemToSix)
{
    const std::wstring y29(29, L'a');
    const std::wstring z30 = y29 + L'c';
    const std::wstring six = L"1\n2\n3\n4\n5\n6\n";
    struct Case
    {
        const char* name;
        std::wstring firstText;  // key 0
        std::wstring secondText; // key 1
        int earliest;
        int latest;
    };
    // When two shortened texts are equal, the earliest is the first note and the latest the last
    // one, giving 0 and 1. In the case of 29 characters, the first text has 30 and gets the dots,
    // while the second stays whole and is the beginning of the first. It sorts before it, so the
    // indices are swapped to 1 and 0.
    const Case cases[] = {
        // Both lines are cut after 30 characters: equal keys.
        {"31 characters", z30 + L"z", z30 + L"b", 0, 1},
        // 30 characters get "..." and so equal a longer line with the same start.
        {"30 characters", z30 + L"-", z30, 0, 1},
        // 29 characters stay whole ("a...a" before "a...a-...").
        {"29 characters", y29 + L"-", y29, 1, 0},
        // After six lines the rest is left out.
        {"seven lines", six + L"z", six + L"b", 0, 1},
        {"six lines", L"1\n2\n3\n4\n5\nz", L"1\n2\n3\n4\n5\nb", 1, 0},
    };
    for (const Case& c : cases) {
        Study study(true);
        Geometry& model = *study.GetModels()[0];
        // Date, time and heading are the same for both notes, which leaves the text as the only
        // thing that can decide.
        AddNote(model, 0, 2020, 1, 1, L"", c.firstText);
        AddNote(model, 1, 2020, 1, 1, L"", c.secondText);
        EXPECT_EQ(study.GetEarliestNoteIndex(), c.earliest) << c.name;
        EXPECT_EQ(study.GetLatestNoteIndex(), c.latest) << c.name;
    }
}

TEST_F(StudyNotes, TimeStampOrdersFirst)
{
    Study study(true);
    Geometry& model = *study.GetModels()[0];
    // The keys and the texts suggest other orders than the time does. Note 2 is the earliest by
    // its date, though its text lies between the others. Note 0 at 10 o'clock is later than note 1
    // at 9, although "a" comes before "z" and a plain text comparison would put "9" after "10".
    AddNote(model, 0, 2020, 1, 1, L"", L"a", 10);
    AddNote(model, 1, 2020, 1, 1, L"", L"z", 9);
    AddNote(model, 2, 2019, 12, 31, L"", L"m", 23);
    EXPECT_EQ(study.GetEarliestNoteIndex(), 2);
    EXPECT_EQ(study.GetLatestNoteIndex(), 0);
}

// The notes of the first, the current or every model, keys and model indices set.
TEST(StudyRegionNotes, CollectorModes)
{
    Study study(true);
    Geometry& first = *study.GetModels()[0];
    first.regions[3].text = L"a";
    first.regions[1].text = L"b";
    study.AddGeometry(study.NewGeometry(false, false));
    Geometry& second = *study.GetModels()[1];
    second.regions[9].text = L"c";
    study.SelectGeometry(1);

    // Joins text, key and model index into one string per note, so that a single comparison covers
    // the order of the notes and the two values filled in by the collector.
    const auto texts = [](const std::vector<RegionNote*>& notes) {
        std::vector<std::wstring> out;
        for (const RegionNote* n : notes)
            out.push_back(n->text + L":" + std::to_wstring(n->key) + L":" + std::to_wstring(n->modelIndex));
        return out;
    };
    EXPECT_EQ((std::vector<std::wstring>{L"b:1:0", L"a:3:0", L"c:9:1"}), texts(Vreo::Notes::GetRegionNotes(&study, false, false)));
    // The index is changed by hand to show when the collector writes it. Collecting from every
    // model had set it to 1; collecting from the current model only returns the note with the 7
    // left in place.
    second.regions[9].modelIndex = 7;
    EXPECT_EQ((std::vector<std::wstring>{L"c:9:7"}), texts(Vreo::Notes::GetRegionNotes(&study, true, false)));
    EXPECT_EQ((std::vector<std::wstring>{L"b:1:0", L"a:3:0"}), texts(Vreo::Notes::GetRegionNotes(&study, true, true)));
    EXPECT_TRUE(Vreo::Notes::GetRegionNotes(nullptr, false, false).empty());
    first.regions.clear();
    // The last argument alone is enough to limit the search to the first model. That model is
    // empty now, and the note that the second one still holds is not returned.
    EXPECT_TRUE(Vreo::Notes::GetRegionNotes(&study, false, true).empty());
}

} // namespace
