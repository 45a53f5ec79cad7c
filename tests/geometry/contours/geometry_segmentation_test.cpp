// The segmentation side of the model document: the visiting order by state
// and step, the step presets with their views, the tooth selections, the
// cone size, the jaw mesh gathering and finishing the segmentation with its
// way back to the first failed tooth.
#include "applicationsettings/settings.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/meshobjectfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace DocumentTest;
using Vreo::Contours::ToothContour;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;

namespace {

// Records the views' requests with their values.
class ViewObserver : public RecordingGeometryObserver
{
public:
    // One camera request as it arrived. SetViewCamera brings no view number, so it fills that
    // field with -1.
    struct Camera
    {
        Point centre;
        Point angles;
        float zoom;
        int view;
    };
    // Keeps the values as well as the call's name, so a test can check both what was asked for and
    // that nothing was asked for. The history set is not recorded.
    void SetViewCamera(const Point& centre, const Point& angles, float zoom, Vreo::History::HistorySet*) override
    {
        cameras.push_back({centre, angles, zoom, -1});
        calls.push_back("SetViewCamera");
    }
    // The pairs are (upper, lower) in the order of arrival; tests compare the whole sequence or
    // just its front.
    void SetJawsVisibility(bool upper, bool lower, Vreo::History::HistorySet*) override
    {
        jaws.emplace_back(upper, lower);
        calls.push_back("SetJawsVisibility");
    }
    std::vector<Camera> cameras;
    std::vector<std::pair<bool, bool>> jaws;
};

// Counts up or down from the first value to the last, both included: Range(7, 0) gives 7, 6, ... 0
// and Range(8, 15) gives 8 ... 15. The end is tested after the push, so equal arguments give one
// value rather than none.
std::vector<int32_t> Range(int32_t from, int32_t to)
{
    std::vector<int32_t> out;
    for (int32_t t = from;; t += from <= to ? 1 : -1) {
        out.push_back(t);
        if (t == to)
            break;
    }
    return out;
}

// Appends the parts in the order given, without sorting or removing duplicates, because the
// visiting order under test is itself a sequence and not a set.
std::vector<int32_t> Join(std::vector<std::vector<int32_t>> parts)
{
    std::vector<int32_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Holds a document with an observer attached and an emptied undo history. Tests write
// document.parameters directly to set a starting state; such writes make no undo step, so the undo
// counts show just what the called methods recorded.
class SegmentationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history manager is one shared instance, so steps left by another test would
        // otherwise be counted here.
        ResetHistory();
        document.AddObserver(&observer);
    }
    void TearDown() override
    {
        // The history is emptied while the document still exists, so no step made on it is left
        // behind for the next test.
        ResetHistory();
        document.RemoveObserver(&observer);
    }

    // Puts a contour with the given number of points, spaced 1 apart along x, into the document. A
    // contour already stored for the tooth is deleted first, so a pointer from an earlier call for
    // the same tooth must not be used afterwards. The flag "created" is left to the caller.
    ToothContour* AddContour(int32_t tooth, int points)
    {
        auto* contour = new ToothContour(&document);
        contour->SetToothIndex(tooth);
        for (int i = 0; i < points; ++i) {
            GeometryObjectPoint p;
            p.point = Point(static_cast<float>(i), 0.0f, 0.0f);
            contour->points.push_back(p);
        }
        // Where the tooth has no contour yet this deletes a null pointer, which does nothing.
        delete document.toothContours[tooth];
        document.toothContours[tooth] = contour;
        return contour;
    }

    Document document{nullptr};
    ViewObserver observer;
};

// The point counts 3, 4, 4, 1 and 0 lie around the two limits that matter: at least 4 points to be
// visited in state 2, and at least one in states 3 and 4. Tooth 2 with its 3 points is therefore
// missing at state 2, step 3, but present at state 3, step 5.
TEST_F(SegmentationTest, TheVisitingOrderFollowsStateAndStep)
{
    AddContour(2, 3);  // upper, too few points to be checked
    AddContour(9, 4);  // upper, enough
    AddContour(20, 4); // lower, enough
    AddContour(25, 1); // lower, one point
    AddContour(30, 0); // lower, empty
    // The upper jaw is visited 7 down to 0, then 8 up to 15; the lower 23 down to 16, then 24 up
    // to 31. The filtered lists keep this sequence, which is why 2 comes before 9 and 20 before
    // 25.
    const std::vector<int32_t> upper = Join({Range(7, 0), Range(8, 15)});
    const std::vector<int32_t> lower = Join({Range(23, 16), Range(24, 31)});
    struct Case
    {
        int32_t state;
        int32_t step;
        std::vector<int32_t> order;
    };
    // In state 0 the step picks the jaw: 0 both, 1 upper, 2 lower. In state 2, step 7 takes all
    // teeth whatever their points, while steps 3 and 4 filter one jaw. States 1 and 5 have nothing
    // to visit.
    const Case cases[] = {
        {0, 0, Join({upper, lower})},
        {0, 1, upper},
        {0, 2, lower},
        {2, 3, {9}},
        {2, 4, {20}},
        {2, 7, Join({upper, lower})},
        {3, 5, {2, 9}},
        {4, 6, {20, 25}},
        {4, 0, {2, 9, 20, 25}},
        {1, 0, {}},
        {5, 0, {}},
    };
    for (const Case& c : cases) {
        document.parameters.segmentationState = c.state;
        document.parameters.segmentationStep = c.step;
        // The two fields were written directly, so the order has to be rebuilt before it is
        // compared.
        document.RebuildContourOrder();
        EXPECT_EQ(c.order, document.contourOrder) << "state " << c.state << " step " << c.step;
    }
}

// Each step from 1 to 7 is applied to fresh parameters, compared with its row and then undone.
// With no set passed in, the method records its changes itself, as a single undo step.
TEST_F(SegmentationTest, StepPresetsSetStateJawsViewAndTeethAsOneStep)
{
    struct Case
    {
        int32_t step;
        int32_t state;
        int32_t contourTooth;
        int32_t axisTooth;
        bool upper;
        bool lower;
        Point angles;
    };
    // 99999 stands for no tooth. Steps 1 and 2 mark the first tooth of their jaw's visiting order,
    // 7 or 23, for both contour and axis; steps 3 to 6 mark just an axis tooth, 0 or 16, the
    // lowest index of the jaw. Step 7 marks none and shows both jaws.
    const Case cases[] = {
        // The picking pages: the picks go to the tooth marked current.
        {1, 2, 7, 7, true, false, Point(180.0f, 180.0f, 0.0f)},
        {2, 2, 23, 23, false, true, Point(0.0f, 180.0f, 0.0f)},
        {3, 2, 99999, 0, true, false, Point(180.0f, 180.0f, 0.0f)},
        {4, 2, 99999, 16, false, true, Point(0.0f, 180.0f, 0.0f)},
        {5, 3, 99999, 0, true, false, Point(180.0f, 180.0f, 0.0f)},
        {6, 3, 99999, 16, false, true, Point(0.0f, 180.0f, 0.0f)},
        {7, 5, 99999, 99999, true, true, Point(90.0f, 180.0f, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ResetHistory();
        // Fresh parameters give the values expected again after the undo: step 0, state 0 and no
        // tooth marked.
        document.parameters = Vreo::Geometry::GeometryParameters();
        observer.cameras.clear();
        observer.jaws.clear();
        document.SetCurrentSegmentationStep(c.step, nullptr);
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
        EXPECT_EQ(c.step, document.GetCurrentSegmentationStep());
        EXPECT_EQ(c.state, document.GetSegmentationState());
        EXPECT_EQ(c.contourTooth, document.parameters.contourTooth);
        EXPECT_EQ(c.axisTooth, document.parameters.axisTooth);
        EXPECT_EQ(3, document.GetActiveTool());
        ASSERT_EQ(1u, observer.cameras.size());
        EXPECT_EQ(c.angles.x, observer.cameras[0].angles.x);
        EXPECT_EQ(c.angles.y, observer.cameras[0].angles.y);
        EXPECT_EQ(0.7f, observer.cameras[0].zoom);
        ASSERT_FALSE(observer.jaws.empty());
        // Compares the first request alone, since selecting a tooth also asks for a jaw and more
        // requests may follow. The check for emptiness above has to come first, as front() on an
        // empty vector is undefined.
        EXPECT_EQ(std::make_pair(c.upper, c.lower), observer.jaws.front());
        // One undo restores the whole record.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(0, document.GetCurrentSegmentationStep());
        EXPECT_EQ(0, document.GetSegmentationState());
        EXPECT_EQ(99999, document.parameters.axisTooth);
        EXPECT_EQ(99999, document.parameters.contourTooth);
    }

    // Step 8: the set-up begins, nothing else is preset; a given set takes it all.
    ResetHistory();
    document.parameters = Vreo::Geometry::GeometryParameters();
    document.parameters.segmentationState = 5;
    observer.cameras.clear();
    // This set lives on the stack: the method adds its changes to it but leaves it with the
    // caller, so the undo count stays 0. FinishSegmentationWith treats a given set differently.
    HistorySet set;
    document.SetCurrentSegmentationStep(8, &set);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_FALSE(set.IsEmpty());
    EXPECT_TRUE(document.parameters.setupDisplayBytes[0]);
    EXPECT_EQ(5, document.GetSegmentationState());
    EXPECT_TRUE(observer.cameras.empty());
}

// The interaction mode depends on the contour's flag: tooth 5 is created and gives 0, tooth 6 has
// points but is not created and gives 23, as does tooth 20 without a contour.
TEST_F(SegmentationTest, SelectingTeethSetsModeAndShowsTheirJaw)
{
    AddContour(5, 4)->created = true;
    AddContour(6, 4);
    document.SelectContourTooth(5, nullptr);
    EXPECT_EQ(0, document.parameters.interactionMode);
    EXPECT_EQ(5, document.parameters.contourTooth);
    EXPECT_EQ(99999, document.parameters.axisTooth);
    document.SelectContourTooth(6, nullptr);
    EXPECT_EQ(23, document.parameters.interactionMode);
    document.SelectContourTooth(20, nullptr); // no contour: picking
    EXPECT_EQ(23, document.parameters.interactionMode);
    EXPECT_EQ((std::vector<std::pair<bool, bool>>{{true, false}, {true, false}, {false, true}}), observer.jaws);
    observer.jaws.clear();
    // Selecting no tooth asks for no jaw but is still recorded, which makes the fourth step after
    // teeth 5, 6 and 20.
    document.SelectContourTooth(99999, nullptr);
    EXPECT_TRUE(observer.jaws.empty());
    EXPECT_EQ(4u, HistoryManager::Instance().GetUndoCount());

    // From state 4 on the axis tooth ends the contour picking.
    document.parameters.segmentationState = 4;
    document.SelectContourTooth(6, nullptr);
    document.SelectAxisTooth(21, nullptr);
    EXPECT_EQ(21, document.parameters.axisTooth);
    EXPECT_EQ(99999, document.parameters.contourTooth);
    EXPECT_EQ(0, document.parameters.interactionMode);
    // Undoes the axis selection alone: contour tooth 6 and mode 23 return together, as both were
    // changed in that one step.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(6, document.parameters.contourTooth);
    EXPECT_EQ(23, document.parameters.interactionMode);
}

// Checks that tooth index and type code convert both ways for all 32 teeth. Codes of jaw models
// and gingiva must give a negative index, so callers have to test the sign before using the
// result.
TEST_F(SegmentationTest, ContourLookupsConvertTypeCodes)
{
    for (int32_t tooth = 0; tooth < 32; ++tooth)
        EXPECT_EQ(tooth, Document::ToothIndexOfTypeCode(Document::GetObjectTypeOfTooth(tooth))) << tooth;
    EXPECT_LT(Document::ToothIndexOfTypeCode(0x0700), 0); // upper gingiva
    EXPECT_LT(Document::ToothIndexOfTypeCode(0x10000), 0); // lower jaw model
    ToothContour* contour = AddContour(0, 2); // FDI 11
    AddContour(18, 2);                        // FDI 33
    EXPECT_EQ(contour, document.GetContourOfType(0x0B00));
    EXPECT_EQ(contour, document.GetContour(0));
    EXPECT_EQ(nullptr, document.GetContourOfType(0x0700));
    EXPECT_EQ(0, document.GetContourToothIndex(0x0B00));
    // A type without a contour gives 0, the same value as tooth 0 with one. To tell the two apart,
    // ask GetContourOfType, which returns null when there is none.
    EXPECT_EQ(0, document.GetContourToothIndex(0x0C00)); // FDI 12, no contour
    EXPECT_EQ(18, document.GetContourToothIndex(Document::GetObjectTypeOfTooth(18)));
    // Tooth 7 has no contour, so a lookup that inserted an empty entry would show up as a larger
    // size.
    const size_t before = document.toothContours.size();
    EXPECT_EQ(nullptr, document.GetContourOfTooth(7));
    EXPECT_EQ(before, document.toothContours.size()); // lookups add nothing
    EXPECT_TRUE(Document::IsUpperToothIndex(15));
    EXPECT_FALSE(Document::IsUpperToothIndex(16));
    EXPECT_TRUE(Document::IsLowerToothIndex(31));
    EXPECT_FALSE(Document::IsLowerToothIndex(32));
}

// The stored size is held within 0 to 10. The application setting has the lower limit too, but 12
// reaches it as 12 while the document stores 10. Without commit the size still changes; just the
// undo step is left out.
TEST_F(SegmentationTest, ConeSizeIsClampedAndRecordedOnlyWithCommit)
{
    struct Case
    {
        int32_t size;
        bool commit;
        int32_t stored;
        unsigned int setting;
        size_t steps;
    };
    for (const Case c : {Case{-3, true, 0, 0u, 1u}, Case{12, false, 10, 12u, 0u}, Case{7, true, 7, 7u, 1u}}) {
        SCOPED_TRACE(c.size);
        ResetHistory();
        // The starting size 3 differs from the three stored results 0, 10 and 7, so both the
        // change and its undo can be seen.
        document.parameters.coneSize = 3;
        document.SetConeSize(c.size, c.commit);
        EXPECT_EQ(c.stored, document.GetConeSize());
        EXPECT_EQ(c.setting, Vreo::ApplicationSettings::Settings::GetInstance()->ConeSize);
        EXPECT_EQ(c.steps, HistoryManager::Instance().GetUndoCount());
        if (c.steps != 0) {
            HistoryManager::Instance().Undo();
            EXPECT_EQ(3, document.GetConeSize());
        }
    }
}

// The upper order 7 ... 0, 8 ... 15 is walked across its three special places: 1 to 0 within the
// first half, 0 to 8 where the halves meet, and 15 back to 7 at the end. With a known focus, the
// contour tooth, axis tooth and focus move together.
TEST_F(SegmentationTest, StepToNextToothWalksTheContourOrder)
{
    document.SetActiveTool(3);
    document.parameters.segmentationState = 2;
    document.parameters.segmentationStep = 1;
    document.SetFocusedTooth(1);
    EXPECT_TRUE(document.HandleKeyTab());
    EXPECT_EQ(0, document.parameters.contourTooth); // after 1 in 7..0 comes 0
    EXPECT_EQ(0, document.parameters.axisTooth);
    EXPECT_EQ(0, document.GetFocusedTooth());
    document.StepToNextTooth();
    EXPECT_EQ(8, document.GetFocusedTooth());
    EXPECT_EQ(2u, HistoryManager::Instance().GetUndoCount());
    document.SetFocusedTooth(15);
    document.StepToNextTooth(); // cyclic
    EXPECT_EQ(7, document.GetFocusedTooth());

    // An unknown focus starts at the first tooth (contour tooth only).
    document.SetFocusedTooth(99999);
    document.parameters.axisTooth = 3;
    document.StepToNextTooth();
    EXPECT_EQ(7, document.parameters.contourTooth);
    EXPECT_EQ(99999, document.parameters.axisTooth); // a contour selection drops the axis tooth

    // In state 5 nothing changes and no step is made.
    ResetHistory();
    document.parameters.segmentationState = 5;
    // State 5 has no teeth to visit; emptying the order as well makes sure no earlier list is
    // walked.
    document.contourOrder.clear();
    document.StepToNextTooth();
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    // Another tool leaves the key to the view.
    document.SetActiveTool(6);
    EXPECT_FALSE(document.HandleKeyTab());
}

// The lower object is added between the two upper ones, so the gathering has to skip it without
// upsetting the index shift. Face corners are indices into the joined vertex list: those of the
// second object must be raised by the first one's vertex count.
TEST_F(SegmentationTest, CollectJawMeshShiftsLaterObjectsFaces)
{
    Vreo::Geometry::GeometryObject* first = AddObject(document, 0x0001);
    Vreo::Geometry::GeometryObject* lower = AddObject(document, 0x10001);
    Vreo::Geometry::GeometryObject* second = AddObject(document, 0x0002);
    MeshFixtures::FillObject(*first, MeshFixtures::Tetrahedron());
    MeshFixtures::FillObject(*lower, MeshFixtures::Cube());
    MeshFixtures::FillObject(*second, MeshFixtures::Cube(2.0f));
    std::vector<Vreo::Geometry::MeshFace> faces;
    std::vector<Vreo::Geometry::JawMeshVertex> vertices;
    document.CollectJawMesh(true, faces, vertices);
    ASSERT_EQ(first->faceCount + second->faceCount, faces.size());
    ASSERT_EQ(first->vertexCount + second->vertexCount, vertices.size());
    // Shows that no corner points past the joined list. It would not notice a missing shift, since
    // unshifted indices are small and still valid; the position comparison below catches that.
    for (const Vreo::Geometry::MeshFace& face : faces)
        EXPECT_TRUE(face.CornersBelow(vertices.size()));
    // The faces follow in object order, so the one at first->faceCount is the second object's face
    // 0.
    const Vreo::Geometry::MeshFace& later = faces[first->faceCount];
    for (int k = 0; k < 3; ++k) {
        const Point expected = second->vertices[second->faces[0].vertices[k]].position;
        EXPECT_EQ(expected.x, static_cast<float>(vertices[later.vertices[k]].position.x));
        EXPECT_EQ(expected.z, static_cast<float>(vertices[later.vertices[k]].position.z));
    }
    // The same vectors are passed again, and the count matches the lower object alone: the old
    // contents are replaced, not added to.
    document.CollectJawMesh(false, faces, vertices);
    EXPECT_EQ(lower->faceCount, faces.size());
}

// Replaces the clipping and cone work by functions with fixed results, so that just the control
// flow is tested. Clipping runs first; when it fails, the cones are not started, and the document
// returns to the tooth that comes first in the reported list.
TEST_F(SegmentationTest, FinishingGoesBackToTheFirstFailedTooth)
{
    ToothContour* contour = AddContour(20, 6);
    contour->created = true;
    int cones = 0;
    Document::SegmentationLaunchers failing;
    failing.clipTeeth = [](Vreo::History::HistorySet*, std::wstring& text, std::vector<int32_t>& teeth) {
        text = L"Tooth: 38 ";
        // The list is not sorted: 20 stands before 3, so tooth 20 is the one returned to. Being a
        // lower tooth, it leads to step 4.
        teeth = {20, 3};
        return false;
    };
    failing.addCones = [&cones](Vreo::History::HistorySet*, std::wstring&, std::vector<int32_t>&) {
        ++cones;
        return true;
    };
    document.parameters.segmentationStep = 5;
    document.parameters.segmentationState = 3;
    document.parameters.bracketsOnWires = true;
    std::wstring text;
    EXPECT_FALSE(document.FinishSegmentationWith(failing, text, nullptr));
    EXPECT_EQ(std::wstring(L"Tooth: 38 "), text);
    EXPECT_EQ(0, cones);
    EXPECT_EQ(4, document.GetCurrentSegmentationStep());
    EXPECT_EQ(20, document.parameters.contourTooth);
    EXPECT_EQ(20, document.parameters.axisTooth);
    // The failed tooth loses its points and its flag so that it can be picked anew. This is part
    // of the recorded step, and the undo below brings back all 6 points.
    EXPECT_TRUE(contour->points.empty());
    EXPECT_FALSE(contour->created);
    ASSERT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(6u, contour->points.size());
    EXPECT_TRUE(contour->created);
    EXPECT_EQ(5, document.GetCurrentSegmentationStep());

    // An upper tooth goes back to step 3.
    ResetHistory();
    failing.clipTeeth = [](Vreo::History::HistorySet*, std::wstring&, std::vector<int32_t>& teeth) {
        teeth = {3};
        return false;
    };
    EXPECT_FALSE(document.FinishSegmentationWith(failing, text, nullptr));
    EXPECT_EQ(3, document.GetCurrentSegmentationStep());
    EXPECT_EQ(3, document.parameters.contourTooth);

    // The cones failing: no step, the wizard stays.
    ResetHistory();
    document.parameters.segmentationStep = 6;
    // Copies the launchers and replaces both functions. Neither reports a tooth, so there is none
    // to go back to.
    Document::SegmentationLaunchers conesFail = failing;
    conesFail.clipTeeth = [](Vreo::History::HistorySet*, std::wstring&, std::vector<int32_t>&) { return true; };
    conesFail.addCones = [](Vreo::History::HistorySet*, std::wstring&, std::vector<int32_t>&) { return false; };
    EXPECT_FALSE(document.FinishSegmentationWith(conesFail, text, nullptr));
    EXPECT_EQ(6, document.GetCurrentSegmentationStep());
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

// Each launcher notes its name and whether it was given a set. The caller passes none, yet both
// must receive one: their changes and the document's own belong in the same undo step.
TEST_F(SegmentationTest, FinishingIsOneStepThatSegmentsTheModel)
{
    AddContour(20, 6);
    std::vector<std::string> order;
    Document::SegmentationLaunchers ok;
    ok.clipTeeth = [&order](Vreo::History::HistorySet* set, std::wstring&, std::vector<int32_t>&) {
        order.push_back(set != nullptr ? "clip" : "clip without set");
        return true;
    };
    ok.addCones = [&order](Vreo::History::HistorySet* set, std::wstring&, std::vector<int32_t>&) {
        order.push_back(set != nullptr ? "cones" : "cones without set");
        return true;
    };
    document.parameters.segmentationStep = 6;
    document.parameters.segmentationState = 4;
    document.parameters.bracketsOnWires = true;
    document.parameters.occlusionDisplay = true;
    document.parameters.occlusionMode = 2;
    observer.cameras.clear();
    std::wstring text;
    EXPECT_TRUE(document.FinishSegmentationWith(ok, text, nullptr));
    EXPECT_EQ((std::vector<std::string>{"clip", "cones"}), order);
    // Success leads to the values of the preset for step 7: state 5 and the view with angle 90
    // about x.
    EXPECT_EQ(7, document.GetCurrentSegmentationStep());
    EXPECT_EQ(5, document.GetSegmentationState());
    EXPECT_TRUE(document.IsSegmented());
    EXPECT_FALSE(document.parameters.bracketsOnWires);
    EXPECT_TRUE(document.parameters.collisionCheckPending);
    EXPECT_FALSE(document.parameters.occlusionDisplay);
    EXPECT_EQ(0, document.parameters.occlusionMode);
    ASSERT_EQ(1u, observer.cameras.size());
    EXPECT_EQ(90.0f, observer.cameras[0].angles.x);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(6, document.GetCurrentSegmentationStep());
    EXPECT_EQ(4, document.GetSegmentationState());
    EXPECT_TRUE(document.parameters.bracketsOnWires);

    // A given set becomes the step too.
    ResetHistory();
    // Allocated with new and not deleted here, because the call hands the set to the history,
    // where it counts as the one step. A set on the stack must not be passed to this method.
    auto* given = new HistorySet();
    EXPECT_TRUE(document.FinishSegmentationWith(ok, text, given));
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
}

// Clearing removes the points and makes the tooth the axis tooth too. The contour no longer counts
// as created, so the mode is 23 as after selecting an unfinished tooth.
TEST_F(SegmentationTest, ClearingTheContourToothIsOneStep)
{
    ToothContour* contour = AddContour(9, 5);
    contour->created = true;
    document.parameters.contourTooth = 9;
    document.ClearContourOfContourTooth();
    EXPECT_TRUE(contour->points.empty());
    EXPECT_EQ(9, document.parameters.axisTooth);
    EXPECT_EQ(23, document.parameters.interactionMode); // picking again
    ASSERT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(5u, contour->points.size());
    EXPECT_TRUE(contour->created);
    EXPECT_EQ(99999, document.parameters.axisTooth);

    // Without a contour: notified, nothing recorded.
    ResetHistory();
    document.parameters.contourTooth = 12;
    // Earlier calls are dropped so that the notification found below can come from this clearing
    // alone.
    observer.calls.clear();
    document.ClearContourOfContourTooth();
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    EXPECT_NE(observer.calls.end(), std::find(observer.calls.begin(), observer.calls.end(), "GeometryModified"));
}

TEST_F(SegmentationTest, DisplaySwitchesHideAndRestoreObjects)
{
    Vreo::Geometry::GeometryObject* upper = AddObject(document, 0x0000);
    Vreo::Geometry::GeometryObject* gingiva = AddObject(document, 0x10700);
    Vreo::Geometry::GeometryObject* tooth = AddObject(document, 0x0B00);
    // Hidden beforehand, so that a switch which simply showed all objects on the way back would
    // fail: the tooth must stay hidden while the other two return.
    tooth->GetState().visible = false;

    // The gingiva and jaw models only; recorded with commit.
    document.ShowGingiva(false, true);
    EXPECT_FALSE(upper->GetState().visible);
    EXPECT_FALSE(gingiva->GetState().visible);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    document.ShowGingiva(true, false); // without commit: no step
    EXPECT_TRUE(upper->GetState().visible);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());

    // Only the contours: every object hidden, then each back as it was.
    document.ShowToothContoursOnly(true);
    EXPECT_FALSE(upper->GetState().visible);
    document.ShowToothContoursOnly(false);
    EXPECT_TRUE(upper->GetState().visible);
    EXPECT_TRUE(gingiva->GetState().visible);
    EXPECT_FALSE(tooth->GetState().visible);
    // One step from hiding the gingiva with commit, and one each from turning the contours-only
    // display on and off.
    EXPECT_EQ(3u, HistoryManager::Instance().GetUndoCount());

    // The contour tab's flag notifies only on a change.
    observer.calls.clear();
    // The change brings two notifications; setting the same value again brings none, so the count
    // stays at 2.
    document.SetContourTabVisible(true);
    EXPECT_EQ(2u, observer.calls.size());
    document.SetContourTabVisible(true);
    EXPECT_EQ(2u, observer.calls.size());
}

} // namespace
