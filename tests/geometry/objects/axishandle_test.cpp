// The axis handle of the image planes: its start values, where its centre
// lies, and which axis line the pick test finds, in which order, with its
// tolerances and limits.
#include "geometry/objects/rotationhandle.h"

#include <gtest/gtest.h>

using Vreo::Geometry::RotationHandle;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

// Model to picking coordinates: 1 mm is 0.01 picking units, seen along -z.
Matrix TopScreen()
{
    Matrix m;
    m.Scale(0.01f, 0.01f, 0.01f);
    return m;
}

// Seen from the side along -y (x to the right, z up): the axial line shows.
Matrix SideScreen()
{
    Matrix m = TopScreen();
    m.RotateX(-90.0f);
    return m;
}

// A model point as the pick point of the screen.
Point Pick(const Point& model, const Matrix& screen)
{
    Point p = model.Transform(screen);
    p.z = 0.0f;
    return p;
}

struct PlacedHandle
{
    Matrix matrix;
    Point centre;
    RotationHandle handle;

    PlacedHandle()
    {
        handle.matrix = &matrix;
        handle.centre = &centre;
    }
};

} // namespace

TEST(RotationHandle, StartValues)
{
    const RotationHandle handle;
    EXPECT_EQ(handle.matrix, nullptr);
    EXPECT_EQ(handle.centre, nullptr);
    EXPECT_FALSE(handle.shown);
    EXPECT_EQ(handle.size, 20.0f);
    EXPECT_EQ(handle.axialAxis, Point(0, 0, 1));
    EXPECT_EQ(handle.sagittalAxis, Point(1, 0, 0));
    EXPECT_EQ(handle.coronalAxis, Point(0, 1, 0));
}

TEST(RotationHandle, TheCentreIsTheOwnersPointUnderItsMatrix)
{
    PlacedHandle placed;
    placed.centre = Point(1, 2, 3);
    placed.matrix.Translate(0, 60, 0);
    placed.matrix.RotateZ(90);
    const Point h = placed.handle.GetHandleCentre();
    EXPECT_NEAR(h.x, -2.0f, 1e-5f);
    EXPECT_NEAR(h.y, 61.0f, 1e-5f);
    EXPECT_NEAR(h.z, 3.0f, 1e-5f);

    // The owner has not pointed the handle at its data yet.
    RotationHandle unset;
    EXPECT_EQ(unset.GetHandleCentre(), Point());
    unset.matrix = &placed.matrix;
    EXPECT_EQ(unset.GetHandleCentre(), Point());
}

TEST(RotationHandle, PickAxis)
{
    const struct Case {
        const char* what;
        Point model; // where the mouse is, in model coordinates
        bool side;   // seen from the side instead of from the top
        int expected;
    } cases[] = {
        {"on the sagittal line", Point(10, 0, 0), false, RotationHandle::kSagittalAxis},
        {"near the sagittal tip", Point(19.5f, 0, 0), false, RotationHandle::kSagittalAxis},
        {"just off the sagittal line", Point(10, 2.5f, 0), false, RotationHandle::kSagittalAxis},
        {"beyond the line's tolerance", Point(10, 3.5f, 0), false, RotationHandle::kNoAxis},
        {"on the coronal line", Point(0, 10, 0), false, RotationHandle::kCoronalAxis},
        {"the axial line seen end-on", Point(-2, -2, 0), false, RotationHandle::kNoAxis},
        {"on the axial line from the side", Point(0, 0, 10), true, RotationHandle::kAxialAxis},
        {"where the lines meet: sagittal first", Point(0.1f, 0.1f, 0), false, RotationHandle::kSagittalAxis},
        {"where the lines meet, side view", Point(0.1f, 0, 0.1f), true, RotationHandle::kSagittalAxis},
        {"beyond the tip by more than the length", Point(41, 0, 0), false, RotationHandle::kNoAxis},
        {"beyond the tip, within the length", Point(20.5f, 0, 0), false, RotationHandle::kNoAxis},
        {"behind the centre", Point(-1, 0, 0), false, RotationHandle::kNoAxis},
        {"between the lines", Point(8, 8, 0), false, RotationHandle::kNoAxis},
    };
    PlacedHandle placed;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Matrix screen = c.side ? SideScreen() : TopScreen();
        EXPECT_EQ(placed.handle.PickAxis(screen, Pick(c.model, screen)), c.expected);
    }
}

TEST(RotationHandle, PickAxisFollowsTheOwnerAndItsSize)
{
    PlacedHandle placed;
    const Matrix screen = TopScreen();
    // Moved with the owner's matrix: the lines start at (0, 60, 0).
    placed.matrix.Translate(0, 60, 0);
    EXPECT_EQ(placed.handle.PickAxis(screen, Pick(Point(10, 60, 0), screen)), RotationHandle::kSagittalAxis);
    EXPECT_EQ(placed.handle.PickAxis(screen, Pick(Point(10, 0, 0), screen)), RotationHandle::kNoAxis);

    // The owner's matrix places only the centre: the axes stay the model's.
    placed.matrix.RotateZ(90);
    EXPECT_EQ(placed.handle.PickAxis(screen, Pick(Point(10, 60, 0), screen)), RotationHandle::kSagittalAxis);
    // The reference point is carried by the whole matrix.
    placed.centre = Point(0, 5, 0); // rotated to (-5, 0) and moved to (-5, 60)
    EXPECT_EQ(placed.handle.PickAxis(screen, Pick(Point(5, 60, 0), screen)), RotationHandle::kSagittalAxis);
    EXPECT_EQ(placed.handle.PickAxis(screen, Pick(Point(-5, 75, 0), screen)), RotationHandle::kCoronalAxis);

    // A longer handle reaches further.
    placed.handle.size = 40.0f;
    EXPECT_EQ(placed.handle.PickAxis(screen, Pick(Point(30, 60, 0), screen)), RotationHandle::kSagittalAxis);
}

TEST(RotationHandle, PickAxisAnswersWhetherShownButNotWithoutItsOwnersData)
{
    PlacedHandle placed;
    const Matrix screen = TopScreen();
    const Point pick = Pick(Point(10, 0, 0), screen);
    placed.handle.shown = false;
    EXPECT_EQ(placed.handle.PickAxis(screen, pick), RotationHandle::kSagittalAxis);
    placed.handle.shown = true;
    EXPECT_EQ(placed.handle.PickAxis(screen, pick), RotationHandle::kSagittalAxis);

    RotationHandle unset;
    EXPECT_EQ(unset.PickAxis(screen, pick), RotationHandle::kNoAxis);
}
