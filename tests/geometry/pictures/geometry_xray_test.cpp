// The X-ray picture of the model document: its index and rebuild flag, the
// cephalometry bound to it, the adjustments, the picture planes and the
// removal of pictures with the upkeep of every index, and the picture undo
// command on its own.
#include "geometry/geometry.h"

#include "cephalometry/cephalometry.h"
#include "geometry/documentfixtures.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/historycommandinternalimage.h"
#include "images/internalimage.h"
#include "images/internalimageobserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Vreo::Geometry::Geometry;
using Vreo::History::HistoryManager;
using Vreo::History::Images::HistoryCommandInternalImage;
using Vreo::Images::InternalImage;

namespace {

// Tells when it is deleted.
class TrackedPicture : public InternalImage
{
public:
    // The flag belongs to the test and has to outlive the picture, because the destructor writes
    // through the pointer.
    TrackedPicture(int32_t number, bool* deleted) : InternalImage(number), m_deleted(deleted) {}
    ~TrackedPicture() override { *m_deleted = true; }

private:
    bool* m_deleted;
};

// Every test starts with five listed pictures and an empty history, so undo counts and indices can
// be checked as absolute numbers. Indices run from 0 to 4, picture numbers from 100 to 104;
// comparing numbers shows whether an index still means the same picture after the list has
// shifted.
class XRayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        AddPictures();
        document.AddObserver(&observer);
    }

    // Pictures numbered 100 to 104.
    void AddPictures()
    {
        for (int i = 0; i < 5; ++i) {
            auto* picture = new InternalImage(100 + i);
            // Registered by hand because the list is filled directly; the removal test later
            // counts exactly this one observer.
            picture->AddObserver(&document);
            document.pictures.push_back(picture);
        }
    }
    void TearDown() override { DocumentTest::ResetHistory(); }

    // The picture number an index shows; -1 for none.
    int32_t Shown(int32_t index) const { return index < 0 ? -1 : document.pictures.at(index)->GetNumber(); }

    Geometry document{nullptr};
    DocumentTest::RecordingGeometryObserver observer;
};

// Rebuilds the list for each case, removes one picture, checks the indices and then undoes. An
// index equal to the removed place becomes -1, a higher one drops by one and a lower one stays:
// removing place 2 turns front 3 into 2 and planes 0, 2, 4, -1 into 0, -1, 3, -1.
TEST_F(XRayTest, RemovingAPictureKeepsEveryIndexOnItsPicture)
{
    struct Case
    {
        int32_t removed;
        int32_t xRay, front, planes[4];
        // Expected texture flag. In these cases it is set whenever the side or front index
        // changes, even if the index still shows the same picture, as when removing place 0 turns
        // 2 into 1.
        bool rebuild;
    };
    // Before: X-ray 2, front 3, planes 0, 2, 4, -1.
    const Case cases[] = {
        {2, -1, 2, {0, -1, 3, -1}, true}, // the X-ray itself: none, later ones move up
        {0, 1, 2, {-1, 1, 3, -1}, true},  // before everything
        {4, 2, 3, {0, 2, -1, -1}, false}, // only a plane's picture
        {3, 2, -1, {0, 2, 3, -1}, true},  // the front X-ray
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        DocumentTest::ResetHistory();
        // The previous case left its pictures and indices behind; the expected values only hold
        // for a fresh list of five.
        document.Clear();
        AddPictures();
        document.parameters.sideXRayIndex = 2;
        document.parameters.frontXRayIndex = 3;
        const int32_t planes[4] = {0, 2, 4, -1};
        std::copy(planes, planes + 4, document.parameters.imagePlanePictures);
        document.display.xRayTextureDirty = false;

        // The result is the number of pictures left.
        EXPECT_EQ(document.RemovePicture(c.removed, nullptr), 4);
        EXPECT_EQ(document.parameters.sideXRayIndex, c.xRay);
        EXPECT_EQ(document.parameters.frontXRayIndex, c.front);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(document.parameters.imagePlanePictures[p], c.planes[p]) << p;
        if (c.xRay >= 0) {
            EXPECT_EQ(Shown(c.xRay), 102);
        }
        if (c.front >= 0) {
            EXPECT_EQ(Shown(c.front), 103);
        }
        EXPECT_EQ(document.display.xRayTextureDirty, c.rebuild);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

        // Undo puts the picture back at its place and every index on it.
        HistoryManager::Instance().Undo();
        ASSERT_EQ(document.pictures.size(), 5u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Shown(i), 100 + i);
        EXPECT_EQ(document.parameters.sideXRayIndex, 2);
        EXPECT_EQ(document.parameters.frontXRayIndex, 3);
        // Exactly one observer: the returned picture is registered with the document again, and
        // not twice.
        EXPECT_EQ(document.pictures[c.removed]->GetObservers().size(), 1u);
    }
}

TEST_F(XRayTest, AnIndexOutsideTheListRemovesNothing)
{
    // One past the last valid index 4, then the value for none: both return the unchanged size 5
    // and leave no step.
    EXPECT_EQ(document.RemovePicture(5, nullptr), 5);
    EXPECT_EQ(document.RemovePicture(-1, nullptr), 5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(XRayTest, SelectingTheSameXRayOnlySetsTheRebuildFlag)
{
    // A real change from the starting -1, which the undo at the end brings back. The second
    // argument asks for an undo step, the third for the texture rebuild.
    document.SetXRayIndex(1, true, false, nullptr);
    EXPECT_EQ(document.GetXRayIndex(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    observer.calls.clear();

    document.SetXRayIndex(1, true, true, nullptr);
    EXPECT_TRUE(document.display.xRayTextureDirty);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    EXPECT_TRUE(observer.calls.empty());

    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.GetXRayIndex(), -1);
}

TEST_F(XRayTest, TheCephalometryGoesOnlyToAPictureInTheList)
{
    // Index 7 lies beyond the five pictures, so attaching returns false and the getter answers
    // null instead of reaching into the list.
    document.parameters.sideXRayIndex = 7;
    EXPECT_FALSE(document.AttachCephalometryToXRay(new Vreo::Cephalometry::Cephalometry(nullptr)));
    EXPECT_EQ(document.GetCurrentXRayImage(), nullptr);

    Geometry other(nullptr);
    // Made for another document on purpose: attaching has to change the owner. From then on the
    // picture holds it in a smart pointer, so the test must not delete it.
    auto* cephalometry = new Vreo::Cephalometry::Cephalometry(&other);
    document.parameters.sideXRayIndex = 3;
    EXPECT_TRUE(document.AttachCephalometryToXRay(cephalometry));
    EXPECT_EQ(document.pictures[3]->cephalometry.get(), cephalometry);
    EXPECT_EQ(document.GetCurrentXRayImage(), cephalometry);
    EXPECT_EQ(cephalometry->owner, &document);
}

TEST_F(XRayTest, AdjustmentsComeBackInTheGettersOrderAndUndoTogether)
{
    EXPECT_EQ(document.GetXRayAdjustment1(), 100);
    EXPECT_EQ(document.GetXRayAdjustment2(), 0);
    EXPECT_EQ(document.GetXRayAdjustment3(), 100);
    // Setter and getters number the values differently: the first argument comes back from getter
    // 2, the second from getter 3 and the third from getter 1, so 1, 2, 3 reads as 3, 1, 2.
    document.SetXRayAdjustments(1, 2, 3, true);
    EXPECT_EQ(document.GetXRayAdjustment1(), 3);
    EXPECT_EQ(document.GetXRayAdjustment2(), 1);
    EXPECT_EQ(document.GetXRayAdjustment3(), 2);
    EXPECT_TRUE(document.display.xRayTextureDirty);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.GetXRayAdjustment1(), 100);
}

TEST_F(XRayTest, PicturePlanesAndTheSegmentationPlane)
{
    document.SetPicturePlaneImage(2, 4, true, true, nullptr);
    EXPECT_EQ(document.parameters.imagePlanePictures[2], 4);
    // Same plane and picture again: no second step, and with the fourth argument false the texture
    // flag is false afterwards.
    document.SetPicturePlaneImage(2, 4, true, false, nullptr);
    EXPECT_FALSE(document.display.pictureTextureDirty);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    document.ResetPicturePlanes(true, true, nullptr);
    EXPECT_EQ(document.parameters.imagePlanePictures[2], -1);
    document.ResetPicturePlanes(true, false, nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(document.parameters.imagePlanePictures[2], 4);

    document.SetXRayPlaneIndex(1, false, true, nullptr);
    EXPECT_EQ(document.parameters.segmentationPicturePlane.pictureIndex, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    // Swapping does not follow the X-ray.
    document.parameters.sideXRayIndex = 0;
    // The index stays 0 while pictures 100 and 101 trade places, so it now shows 101; removal, by
    // contrast, adjusts the indices.
    document.SwapPictures(0, 1);
    EXPECT_EQ(Shown(document.GetXRayIndex()), 101);
}

TEST_F(XRayTest, ModeEntries)
{
    document.StartSoftTissueDrawing();
    EXPECT_TRUE(document.GetImagePickingMode());
    document.SetPickingMode(32, nullptr);
    EXPECT_TRUE(document.IsCalibrationPicking());
    document.StartModelPointPicking(nullptr);
    EXPECT_EQ(document.parameters.interactionMode, 35);
    document.StartCephalometryStepping(nullptr);
    EXPECT_EQ(document.parameters.interactionMode, 28);
    EXPECT_FALSE(document.IsMode34());
}

// ---- The picture command ----

TEST(HistoryCommandInternalImageTest, StateDataAndListModes)
{
    DocumentTest::ResetHistory();
    Geometry document(nullptr);
    bool deleted = false;
    auto* picture = new TrackedPicture(7, &deleted);
    picture->state.name = L"Before";
    picture->state.bytes = {1, 2, 3};
    document.pictures.push_back(picture);

    // Mode 0: the fields swap back and forth.
    auto* set = new Vreo::History::HistorySet();
    // The command has to hold the old fields before the name changes, or undo would have nothing
    // older to swap in.
    set->Add(new HistoryCommandInternalImage(set, HistoryCommandInternalImage::kState, &document, picture, nullptr));
    HistoryManager::Instance().AddSet(set);
    picture->state.name = L"After";
    HistoryManager::Instance().Undo();
    EXPECT_EQ(picture->GetName(), L"Before");
    HistoryManager::Instance().Redo();
    EXPECT_EQ(picture->GetName(), L"After");

    // Mode 3: the data swaps and the decoded forms are dropped.
    set = new Vreo::History::HistorySet();
    set->Add(new HistoryCommandInternalImage(set, HistoryCommandInternalImage::kData, &document, picture, nullptr));
    HistoryManager::Instance().AddSet(set);
    picture->state.bytes = {9};
    // Plays the decoded form of the bytes {9}. Once undo brings back {1, 2, 3} it would show the
    // wrong data, so it has to be gone.
    picture->image = std::make_unique<QImage>(2, 2, QImage::Format_RGB32);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(picture->state.bytes, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(picture->image, nullptr);

    // Mode 2 of a listed picture: undo takes it out, redo puts it back.
    set = new Vreo::History::HistorySet();
    set->Add(new HistoryCommandInternalImage(set, HistoryCommandInternalImage::kInDocument, &document, picture, 0));
    HistoryManager::Instance().AddSet(set);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(document.pictures.empty());
    EXPECT_TRUE(picture->GetObservers().empty());
    HistoryManager::Instance().Redo();
    ASSERT_EQ(document.pictures.size(), 1u);
    EXPECT_EQ(picture->GetObservers().size(), 1u);

    // Removed again and the step dropped: the command deletes the picture.
    HistoryManager::Instance().Undo();
    // An undone step can still be redone, so the picture has to live on while it is in no list.
    EXPECT_FALSE(deleted);
    HistoryManager::Instance().Clear();
    EXPECT_TRUE(deleted);
}

// Drives the command by hand, without the manager. With no document to tell, it notifies the
// picture's own observers; comparing the whole list also proves that Repaint and Modified are not
// called.
TEST(HistoryCommandInternalImageTest, WithoutADocumentThePictureTellsItsObservers)
{
    struct Observer : Vreo::Images::InternalImageObserver
    {
        void Repaint() override { calls.push_back("Repaint"); }
        void ComponentsChanged() override { calls.push_back("ComponentsChanged"); }
        void ObjectsRepaint() override { calls.push_back("ObjectsRepaint"); }
        void PicturesChanged() override { calls.push_back("PicturesChanged"); }
        void Modified() override { calls.push_back("Modified"); }
        std::vector<std::string> calls;
    } observer;
    InternalImage picture(1);
    picture.AddObserver(&observer);
    // The command lives on the stack and is never added to this set, so the set must not be
    // expected to run or delete it.
    Vreo::History::HistorySet set;
    HistoryCommandInternalImage command(&set, HistoryCommandInternalImage::kState, nullptr, &picture, nullptr);
    command.Before();
    command.Swap();
    command.After();
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"ComponentsChanged", "PicturesChanged", "ObjectsRepaint"}));
}

} // namespace
