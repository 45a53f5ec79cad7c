/*
 * Checks the arrangement of six numbered panels, each with a kind, a view type and model, note and
 * picture indexes, which a layout keeps in stored slots whose order differs from the panel
 * numbers. The tests change panels through the setters and removers and read them back through the
 * getters, so the mapping from panel to slot is used in both directions. The payload serves twice:
 * as a snapshot to compare two whole layouts, and as the byte form that has to survive writing and
 * reading in its full and its shorter, older version.
 */
#include "studies/customviewlayout.h"

#include <gtest/gtest.h>

using Vreo::Components::CustomViewLayout;

namespace {

// Reads into a fresh layout, so a value the payload does not carry shows up as its default instead
// of being left over from the source. A failed read is reported but does not stop the calling
// test.
CustomViewLayout RoundTrip(const CustomViewLayout& layout)
{
    const std::vector<uint8_t> bytes = layout.ToPayload();
    CustomViewLayout read;
    EXPECT_TRUE(read.FromPayload(bytes.data(), bytes.size()));
    return read;
}

} // namespace

TEST(CustomViewLayoutTest, DefaultsAndPanelNumbersOutsideTheGrid)
{
    CustomViewLayout layout;
    // Indexed by panel number, not by stored slot: panel 0 starts with view type 3, panel 1 with
    // 0.
    const int32_t byPanel[6] = {3, 0, 2, 4, 1, 5};
    for (int panel = 0; panel < 6; ++panel) {
        EXPECT_EQ(layout.GetViewType(panel), byPanel[panel]) << panel;
        EXPECT_EQ(layout.GetKind(panel), CustomViewLayout::kModelPanel);
        EXPECT_EQ(layout.GetModel(panel), 0);
    }
    const CustomViewLayout before = layout;
    // The nearest numbers on either side of the valid range 0 to 5. Setters ignore them and
    // getters answer 0.
    for (int panel : {-1, 6}) {
        layout.SetModel(panel, 5, 7);
        layout.SetNote(panel, 9, 7);
        layout.SetPicture(panel, 9);
        EXPECT_EQ(layout.GetModel(panel), 0);
        EXPECT_EQ(layout.GetNote(panel), 0);
        EXPECT_EQ(layout.GetKind(panel), 0);
    }
    // The getters cannot show a write that landed in some other slot, so the whole payloads are
    // compared.
    EXPECT_EQ(layout.ToPayload(), before.ToPayload());
}

TEST(CustomViewLayoutTest, SettersKeepTheOtherKindsFields)
{
    CustomViewLayout layout;
    // The last argument is the model shown with the note. The later SetPicture changes the kind
    // but leaves note 12 and model 1 stored.
    layout.SetNote(0, 12, 1);
    layout.SetPicture(0, 300);
    EXPECT_EQ(layout.GetKind(0), CustomViewLayout::kPicturePanel);
    EXPECT_EQ(layout.GetNote(0), 12);
    EXPECT_EQ(layout.GetModel(0), 1);
    EXPECT_EQ(layout.GetViewType(0), 3);
    layout.SetNote(0, 13, 2);
    EXPECT_EQ(layout.GetPicture(0), 300);
    EXPECT_EQ(layout.GetKind(0), CustomViewLayout::kNotePanel);
    // The arguments are panel, view type, model. The two checks below read the arrays directly, to
    // pin the slot and not just the getter.
    layout.SetModel(2, 5, 4);
    EXPECT_EQ(layout.viewTypes[CustomViewLayout::PanelSlot(2)], 5);
    EXPECT_EQ(layout.modelReferences[1], 4);  // panel 2 is the second stored slot
}

TEST(CustomViewLayoutTest, RemovingNotesAndPictures)
{
    CustomViewLayout layout;
    layout.SetNote(1, 3, 0);
    layout.SetNote(4, 3, 0);
    // 255 is also the value a removed note leaves behind, and 254 lies just below it. Removing
    // index 7, which no panel uses, must change neither, so higher note indexes do not move down.
    layout.SetNote(2, 255, 0);
    layout.SetNote(5, 254, 0);
    layout.RemoveNoteIndex(7);
    EXPECT_EQ(layout.GetNote(2), 255);
    EXPECT_EQ(layout.GetNote(5), 254);
    layout.RemoveNoteIndex(3);
    for (int panel : {1, 4}) {
        EXPECT_EQ(layout.GetNote(panel), 255);
        EXPECT_EQ(layout.GetKind(panel), CustomViewLayout::kNotePanel);
    }
    layout.SetPicture(3, 8);
    layout.SetPicture(0, 8);
    layout.SetPicture(2, 9);
    // Both panels with picture 8 get -1 and stay picture panels. Picture 9 keeps its number,
    // unlike model indexes, which close the gap.
    layout.RemovePictureIndex(8);
    EXPECT_EQ(layout.GetPicture(3), -1);
    EXPECT_EQ(layout.GetPicture(0), -1);
    EXPECT_EQ(layout.GetPicture(2), 9);
    EXPECT_EQ(layout.GetKind(3), CustomViewLayout::kPicturePanel);
}

TEST(CustomViewLayoutTest, RemoveModelResetsAndMovesLaterIndexesDown)
{
    CustomViewLayout layout;
    const int32_t models[6] = {0, 1, 2, 1, 3, 0};
    for (int panel = 0; panel < 6; ++panel)
        layout.SetModel(panel, 5, models[panel]);
    // Panel 3 becomes a note panel on model 1, so the removal has to turn its kind back to a model
    // panel as well.
    layout.SetNote(3, 4, 1);
    layout.RemoveModel(1);
    // Removing model 1 from 0, 1, 2, 1, 3, 0 resets panels 1 and 3 to model 0, while 2 becomes 1
    // and 3 becomes 2.
    const int32_t expected[6] = {0, 0, 1, 0, 2, 0};
    for (int panel = 0; panel < 6; ++panel)
        EXPECT_EQ(layout.GetModel(panel), expected[panel]) << panel;
    EXPECT_EQ(layout.GetKind(1), CustomViewLayout::kModelPanel);
    EXPECT_EQ(layout.GetKind(3), CustomViewLayout::kModelPanel);
    // A reset panel does not return to the view type of a new layout: panel 1 starts with 0 but
    // gets 2 here, panel 3 starts with 4 but gets 1.
    EXPECT_EQ(layout.GetViewType(1), 2);
    EXPECT_EQ(layout.GetViewType(3), 1);
    EXPECT_EQ(layout.GetViewType(2), 5);  // moved down, not reset
}

TEST(CustomViewLayoutTest, ChunkBytesOfBothForms)
{
    CustomViewLayout layout;
    // 1000 does not fit in one byte, so a picture index cut to a byte on its way through the
    // payload would be noticed.
    layout.SetPicture(0, 1000);
    layout.SetNote(1, 6, 2);
    layout.SetModel(3, 4, 3);
    layout.SetPicture(5, 77);
    const std::vector<uint8_t> bytes = layout.ToPayload();
    ASSERT_EQ(bytes.size(), size_t(CustomViewLayout::kPayloadSize));
    // Kind of slot 0 first, little endian.
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0);
    const CustomViewLayout read = RoundTrip(layout);
    EXPECT_EQ(read.GetPicture(0), 1000);
    EXPECT_EQ(read.GetNote(1), 6);
    EXPECT_EQ(read.GetModel(1), 2);
    EXPECT_EQ(read.GetModel(3), 3);
    EXPECT_EQ(read.GetViewType(3), 4);
    EXPECT_EQ(read.GetPicture(5), 77);
    EXPECT_EQ(read.ToPayload(), bytes);

    // A panel 0 that is no picture writes its note byte there, which reads as the picture.
    CustomViewLayout note;
    note.SetNote(0, 42, 0);
    EXPECT_EQ(RoundTrip(note).GetPicture(0), 42);
    EXPECT_EQ(RoundTrip(note).GetNote(0), 42);

    // The older form has no model indexes.
    std::vector<uint8_t> old(bytes.begin(), bytes.begin() + CustomViewLayout::kOldPayloadSize);
    // The older form is a prefix of the full one. Panels 1 and 3 had models 2 and 3 in the source,
    // so reading 0 for them shows that the indexes are taken as 0 when absent.
    CustomViewLayout fromOld;
    ASSERT_TRUE(fromOld.FromPayload(old.data(), old.size()));
    for (int panel = 0; panel < 6; ++panel)
        EXPECT_EQ(fromOld.GetModel(panel), 0);
    EXPECT_EQ(fromOld.GetPicture(5), 77);
    CustomViewLayout untouched;
    untouched.SetModel(0, 1, 1);
    // One byte less than the older form is refused, and the layout keeps what it had before the
    // call.
    EXPECT_FALSE(untouched.FromPayload(old.data(), old.size() - 1));
    EXPECT_EQ(untouched.GetModel(0), 1);
}
