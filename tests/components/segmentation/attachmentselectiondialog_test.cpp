// The attachment selection dialog offscreen on a small installed attachment
// table: the type buttons present, a shape of an unknown type dropped, the
// button edge by the screen height, the states of a run, the preset choice,
// Delete, and the dialog kept on the screen.
#include "components/segmentation/attachmentselectiondialog.h"

#include "platform/quillet/quillet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using Vreo::Components::AttachmentSelectionDialog;
namespace Quillet = Vreo::Platform::Quillet;

namespace {

// Builds a 4 by 4 red picture in memory and returns its PNG bytes as base64 text, so a test shape
// carries an image that decodes without a file on disk. The button test relies on this when it
// expects an icon that is not null.
std::string PngBase64()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer must be open for writing before the image is saved into it. It writes straight
    // into the byte array, which is why the array can be encoded right after the save.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64().toStdString();
}

// The fixture gives as many names as sizes, so an entry of one list stands beside the same entry
// of the other.
Quillet::AttachmentLibrary Shape(int id, int type, std::vector<int> sizes, std::vector<std::string> names)
{
    Quillet::AttachmentLibrary shape;
    shape.number = id;
    shape.type = type;
    shape.image = PngBase64();
    shape.sizes = std::move(sizes);
    shape.names = std::move(names);
    return shape;
}

class AttachmentDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The table is shared by the whole process. Its rows are chosen by case: 5 repeats the
        // size 4, 6 has a type without a button, 7 has no sizes and 9 is the one shape of type 2.
        // No row has type 1, so that button must be hidden.
        Quillet::InstalledAttachmentLibraries() = {
            Shape(5, 0, {3, 4, 4}, {"Small", "Medium", "Medium b"}),
            Shape(6, 3, {1}, {"Unknown type"}),
            Shape(7, 0, {}, {}),
            Shape(9, 2, {8}, {"Other"}),
        };
    }
    void TearDown() override { Quillet::InstalledAttachmentLibraries().clear(); }
};

} // namespace

TEST_F(AttachmentDialogTest, TypesShapesAndTheButtonEdge)
{
    AttachmentSelectionDialog dialog(nullptr, false);
    const int height = QGuiApplication::primaryScreen()->geometry().height();
    // The comparison is strict: a screen 1080 high gives 150, one exactly 1000 high still gives
    // 90.
    const int edge = height > 1000 ? 150 : 90;
    EXPECT_EQ(edge, AttachmentSelectionDialog::ButtonEdge());
    QButtonGroup* types = dialog.GetTypeGroup();
    ASSERT_NE(nullptr, types);
    EXPECT_FALSE(types->button(0)->isHidden());
    EXPECT_TRUE(types->button(1)->isHidden()) << "no recessed shape";
    EXPECT_FALSE(types->button(2)->isHidden());
    EXPECT_EQ(QSize(edge, edge), types->button(0)->size());
    // -1 stands for no choice in the type, the shape and the size.
    EXPECT_EQ(-1, dialog.GetType());
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());

    // A type shows its shapes, none checked; OK waits for a shape.
    dialog.AttachmentButtonTypePressed(0);
    EXPECT_EQ(0, dialog.GetType());
    QButtonGroup* shapes = dialog.GetShapeGroup();
    ASSERT_EQ(2, shapes->buttons().size());
    EXPECT_NE(nullptr, shapes->button(5));
    EXPECT_NE(nullptr, shapes->button(7));
    EXPECT_EQ(nullptr, shapes->button(6)) << "type 3 is dropped";
    EXPECT_EQ(QSize(edge, edge), shapes->button(5)->size());
    EXPECT_FALSE(shapes->button(5)->icon().isNull());
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());

    dialog.AttachmentButtonShapePressed(5);
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    EXPECT_FALSE(dialog.GetSizeBox()->isHidden());
    EXPECT_FALSE(dialog.GetFreeMovementRow()->isHidden()) << "shown in selection mode once a shape is chosen";
    // Sizes 3, 4 and 4 give three rows, so equal values are not merged, and the size 3 read next
    // is that of the first row.
    EXPECT_EQ(3, dialog.GetSizeList()->count());
    EXPECT_EQ(3, dialog.GetSize());
    EXPECT_EQ(0, dialog.GetPosition());

    // The checked type pressed again keeps the shape.
    dialog.AttachmentButtonTypePressed(0);
    EXPECT_EQ(5, dialog.GetShape());
    // A shape without sizes: no size, OK still enabled.
    dialog.AttachmentButtonShapePressed(7);
    EXPECT_EQ(-1, dialog.GetSize());
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    dialog.AttachmentButtonTypePressed(2);
    EXPECT_EQ(-1, dialog.GetShape());
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
}

TEST_F(AttachmentDialogTest, PresetChoiceAndDelete)
{
    auto* dialog = new AttachmentSelectionDialog(nullptr, true);
    EXPECT_FALSE(dialog->GetDeleteButton()->isHidden());
    int type = 0;
    int shape = 5;
    // Size 4 stands in rows 1 and 2 of shape 5, which makes the preset ambiguous on purpose.
    int size = 4;
    bool lingual = true;
    bool freeMovement = true;
    EXPECT_TRUE(dialog->SetSelection(type, shape, size, lingual, freeMovement));
    EXPECT_EQ(1, dialog->GetSizeList()->currentRow()) << "the first row with the value";
    EXPECT_EQ(1, dialog->GetPosition());
    EXPECT_TRUE(dialog->IsFreeMovementAllowed());
    int missingShape = 9; // an Other shape under the Classic type
    EXPECT_FALSE(dialog->SetSelection(type, missingShape, size, lingual, freeMovement));
    int missingSize = 99;
    EXPECT_FALSE(dialog->SetSelection(type, shape, missingSize, lingual, freeMovement));

    // The preset is made again after the two refused ones, so the values read after the dialog
    // closes come from a full choice.
    EXPECT_TRUE(dialog->SetSelection(type, shape, size, lingual, freeMovement));
    // The click is queued before exec() because exec() blocks in its own event loop. The timer
    // fires once that loop runs.
    QTimer::singleShot(0, dialog, [dialog]() { QTest::mouseClick(dialog->GetDeleteButton(), Qt::LeftButton); });
    EXPECT_EQ(QDialog::Accepted, dialog->exec());
    // Delete also ends with Accepted, so a caller must ask for this flag to tell it from OK.
    EXPECT_TRUE(dialog->IsDeleteRequested());
    EXPECT_EQ(5, dialog->GetShape());
    EXPECT_EQ(4, dialog->GetSize());
    // Kept on the screen although placed above the centre.
    EXPECT_GE(dialog->y(), QGuiApplication::primaryScreen()->geometry().y());
    delete dialog;
}

TEST_F(AttachmentDialogTest, NoKnownShapeRejectsAtOnce)
{
    Quillet::InstalledAttachmentLibraries() = {Shape(6, 3, {1}, {"Unknown type"})};
    AttachmentSelectionDialog dialog(nullptr, false);
    EXPECT_EQ(nullptr, dialog.GetTypeGroup());
    // The result is read without exec(): a caller can tell from it, or from the null type group,
    // that there is nothing to choose.
    EXPECT_EQ(QDialog::Rejected, dialog.result());
    EXPECT_EQ(-1, dialog.GetType());
    EXPECT_EQ(-1, dialog.GetSize());
}
