// The reference grid: values from the settings (raw and in anatomical axes),
// the setters with their undo and notifications, the grid command and the
// three planes.
#include "geometry/objects/grid.h"

#include "applicationsettings/settings.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/history/historycommandgrid.h"
#include "geometry/objects/geometryobjectobserver.h"
#include "history/historymanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace DocumentTest;
using Vreo::ApplicationSettings::Settings;
using Vreo::Geometry::Grid;
using Vreo::Geometry::GridSettings;
using Vreo::History::HistoryManager;
using Vreo::History::Geometry::HistoryCommandGrid;
using Vreo::Math::Matrix;
using Vreo::Math::Plane;
using Vreo::Math::Point;

namespace {

// Records the name of each notification in the order it arrives, so a test can check both which
// ones were sent and their sequence. A grid holds a plain pointer to it, which is why the tests
// declare the listener before the grid.
class GridListener : public Vreo::Geometry::GeometryObjectObserver
{
public:
    void Repaint() override { calls.push_back("Repaint"); }
    void ComponentsChanged() override { calls.push_back("ComponentsChanged"); }
    void ObjectsRepaint() override { calls.push_back("ObjectsRepaint"); }
    void LayersChanged() override { calls.push_back("LayersChanged"); }
    void Modified() override { calls.push_back("Modified"); }
    // Hands over the calls so far and empties the list. Each check then covers just the steps
    // since the previous one, and an empty result means that nothing was told in between.
    Calls Take()
    {
        Calls taken = calls;
        calls.clear();
        return taken;
    }
    Calls calls;
};

// The sequence a setter sends for a real change. Undo and redo send a different one, components
// first and then repaint, without the modified notification.
const Calls kChanged{"ObjectsRepaint", "ComponentsChanged", "Modified"};

// Writes the grid keys of the settings for the life of the object, then puts
// the old values back.
class GridKeys
{
public:
    // The old values are read in the initializer list, before the body overwrites them; reading
    // them later would save the new values. A grid reads the settings when it is constructed, so
    // this object has to come first in a test.
    GridKeys(bool xy, bool yz, bool zx, Point position, Point rotation) : m_saved(Read())
    {
        Write(xy, yz, zx, position, rotation);
    }
    // Restoring in the destructor also covers a test that is left early. The settings are one
    // instance shared by the whole process, and changed keys would otherwise reach the tests that
    // follow.
    ~GridKeys() { Write(m_saved.showXY, m_saved.showYZ, m_saved.showZX, m_saved.position, m_saved.rotation); }

private:
    static GridSettings Read()
    {
        const Settings& s = *Settings::GetInstance();
        GridSettings g;
        g.showXY = s.GridXY;
        g.showYZ = s.GridYZ;
        g.showZX = s.GridZX;
        g.position = Point(s.XPosGrid, s.YPosGrid, s.ZPosGrid);
        g.rotation = Point(s.XRotGrid, s.YRotGrid, s.ZRotGrid);
        return g;
    }
    // Covers the same nine keys as Read. A key added to one of the two has to be added to the
    // other, or it would be changed without being put back.
    static void Write(bool xy, bool yz, bool zx, Point position, Point rotation)
    {
        Settings& s = *Settings::GetInstance();
        s.GridXY = xy;
        s.GridYZ = yz;
        s.GridZX = zx;
        s.XPosGrid = position.x;
        s.YPosGrid = position.y;
        s.ZPosGrid = position.z;
        s.XRotGrid = rotation.x;
        s.YRotGrid = rotation.y;
        s.ZRotGrid = rotation.z;
    }
    GridSettings m_saved;
};

::testing::AssertionResult SamePoint(const Point& a, const Point& b)
{
    if (a.x == b.x && a.y == b.y && a.z == b.z)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

class GridTest : public ::testing::Test
{
protected:
    // The history is shared by the process, so it is emptied on both sides of a test. The tests
    // can then check for absolute undo counts such as 0 and 1.
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }
};

} // namespace

TEST_F(GridTest, ConstructionTakesTheRawSettings)
{
    GridKeys keys(true, false, true, Point(5, 6, 7), Point(10, 20, 30));
    GridListener listener;
    Grid grid(&listener);
    EXPECT_EQ(grid.GetListener(), &listener);
    EXPECT_TRUE(grid.IsXYShown());
    EXPECT_FALSE(grid.IsYZShown());
    EXPECT_TRUE(grid.IsZXShown());
    // The constructor takes the values without changing axes: (5, 6, 7) stays as it is, whereas
    // LoadFromSettings would make it (-5, -7, 6).
    EXPECT_TRUE(SamePoint(grid.GetPosition(), Point(5, 6, 7)));
    EXPECT_TRUE(SamePoint(grid.GetRotation(), Point(10, 20, 30)));
    // Loading tells nobody.
    EXPECT_TRUE(listener.calls.empty());

    // The copy without a listener reads the same values.
    Grid copy;
    EXPECT_EQ(copy.GetListener(), nullptr);
    EXPECT_TRUE(SamePoint(copy.GetPosition(), Point(5, 6, 7)));
}

// A position (x, y, z) becomes (-x, -z, y) and a rotation becomes (x, z, -y), so the angles do not
// follow the signs of the position. In the last row (1, 2, 3) gives (-1, -3, 2) and (4, 5, 6)
// gives (4, 6, -5); the rows before it test one component at a time.
TEST_F(GridTest, LoadFromSettingsTurnsAnatomicalIntoModelAxes)
{
    const struct {
        Point position;
        Point rotation;
        Point expectedPosition;
        Point expectedRotation;
    } cases[] = {
        {Point(5, 0, 0), Point(0, 0, 0), Point(-5, 0, 0), Point(0, 0, 0)},
        {Point(0, 3, 0), Point(0, 0, 0), Point(0, 0, 3), Point(0, 0, 0)},
        {Point(0, 0, 2), Point(0, 0, 0), Point(0, -2, 0), Point(0, 0, 0)},
        {Point(0, 0, 0), Point(15, 0, 0), Point(0, 0, 0), Point(15, 0, 0)},
        {Point(0, 0, 0), Point(0, 25, 0), Point(0, 0, 0), Point(0, 0, -25)},
        {Point(0, 0, 0), Point(0, 0, 35), Point(0, 0, 0), Point(0, 35, 0)},
        {Point(1, 2, 3), Point(4, 5, 6), Point(-1, -3, 2), Point(4, 6, -5)},
    };
    for (const auto& c : cases) {
        GridKeys keys(false, true, false, c.position, c.rotation);
        GridListener listener;
        Grid grid(&listener);
        grid.LoadFromSettings();
        EXPECT_TRUE(SamePoint(grid.GetPosition(), c.expectedPosition));
        EXPECT_TRUE(SamePoint(grid.GetRotation(), c.expectedRotation));
        // The flags keep their plane names through the change of axes: the YZ key still shows the
        // YZ plane.
        EXPECT_FALSE(grid.IsXYShown());
        EXPECT_TRUE(grid.IsYZShown());
        EXPECT_FALSE(grid.IsZXShown());
        // Going back to raw reads the settings again, which still hold the original values,
        // because loading does not write to them.
        grid.LoadRawSettings();
        EXPECT_TRUE(SamePoint(grid.GetPosition(), c.position));
        EXPECT_TRUE(SamePoint(grid.GetRotation(), c.rotation));
    }
}

TEST_F(GridTest, ShowFlagsNotifyOnlyOnChangeAndNeverRecord)
{
    GridKeys keys(false, false, false, Point(), Point());
    // Member function pointers pair each setter with its getter, so one loop body runs the same
    // checks on all three flags.
    const struct {
        const char* name;
        void (Grid::*set)(bool);
        bool (Grid::*get)() const;
    } flags[] = {
        {"XY", &Grid::SetXYPlaneVisible, &Grid::IsXYShown},
        {"YZ", &Grid::SetYZPlaneVisible, &Grid::IsYZShown},
        {"ZX", &Grid::SetZXPlaneVisible, &Grid::IsZXShown},
    };
    for (const auto& f : flags) {
        SCOPED_TRACE(f.name);
        GridListener listener;
        Grid grid(&listener);
        (grid.*f.set)(false);
        EXPECT_TRUE(listener.Take().empty());
        (grid.*f.set)(true);
        EXPECT_TRUE((grid.*f.get)());
        EXPECT_EQ(listener.Take(), kChanged);
        (grid.*f.set)(true);
        EXPECT_TRUE(listener.Take().empty());
        // Two of the three calls changed nothing and one did, and still no undo step exists:
        // showing or hiding a plane is not something the user can undo.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    }
    // Without a listener nothing is told (and nothing breaks).
    Grid alone;
    alone.SetXYPlaneVisible(true);
    EXPECT_TRUE(alone.IsXYShown());
}

TEST_F(GridTest, PositionAndRotationWithAndWithoutUndo)
{
    GridKeys keys(true, true, true, Point(1, 2, 3), Point(4, 5, 6));
    const struct {
        const char* name;
        void (Grid::*set)(const Point&, bool);
        const Point& (Grid::*get)() const;
    } setters[] = {
        {"SetPosition", &Grid::SetPosition, &Grid::GetPosition},
        {"SetRotation", &Grid::SetRotation, &Grid::GetRotation},
    };
    for (const auto& s : setters) {
        SCOPED_TRACE(s.name);
        // Each round starts with an empty history, because the counts below are absolute.
        ResetHistory();
        GridListener listener;
        Grid grid(&listener);
        const GridSettings before = grid.GetSettings();

        // Without the record flag: changed and told, no step.
        (grid.*s.set)(Point(7, 8, 9), false);
        EXPECT_TRUE(SamePoint((grid.*s.get)(), Point(7, 8, 9)));
        EXPECT_EQ(listener.Take(), kChanged);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);

        // With it: one step holding the state from before.
        (grid.*s.set)(Point(-1, -2, -3), true);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        EXPECT_EQ(listener.Take(), kChanged);
        // Undo goes back to (7, 8, 9), the unrecorded value, and not to the value loaded from the
        // settings. A step holds the state just before its own change, whatever led to that state.
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(SamePoint((grid.*s.get)(), Point(7, 8, 9)));
        // Undo goes through the command instead of the setter, hence the other sequence of
        // notifications.
        EXPECT_EQ(listener.Take(), (Calls{"ComponentsChanged", "ObjectsRepaint"}));
        HistoryManager::Instance().Redo();
        EXPECT_TRUE(SamePoint((grid.*s.get)(), Point(-1, -2, -3)));
        // The untouched values stay.
        EXPECT_EQ(grid.IsXYShown(), before.showXY);
        // The recorded step refers to this round's grid, which ends with the loop body. Emptying
        // the history here, while the grid still exists, leaves no step behind that points to it.
        ResetHistory();
    }
}

TEST_F(GridTest, CommandExchangesTheWholeSettings)
{
    GridKeys keys(false, false, false, Point(), Point());
    GridListener listener;
    Grid grid(&listener);
    GridSettings captured = grid.GetSettings();
    HistoryCommandGrid command(nullptr, HistoryCommandGrid::kSettings, &grid, &captured);
    // Writes straight into the settings behind the setters, so no notification is sent and no step
    // recorded. What the listener holds later comes from the command alone.
    grid.GetSettings().position = Point(1, 1, 1);
    grid.GetSettings().rotation = Point(2, 2, 2);
    grid.GetSettings().showXY = true;
    grid.GetSettings().showYZ = true;
    grid.GetSettings().showZX = true;

    // Runs the command by hand in the order before, swap, after. Swap exchanges the captured
    // settings with the grid's, flags included, so a single operation serves both undo and redo:
    // the second Swap below brings the changed values back.
    command.Before();
    command.Swap();
    command.After();
    EXPECT_TRUE(SamePoint(grid.GetPosition(), Point()));
    EXPECT_TRUE(SamePoint(grid.GetRotation(), Point()));
    EXPECT_FALSE(grid.IsXYShown() || grid.IsYZShown() || grid.IsZXShown());
    EXPECT_EQ(listener.Take(), (Calls{"ComponentsChanged", "ObjectsRepaint"}));
    command.Swap();
    EXPECT_TRUE(SamePoint(grid.GetPosition(), Point(1, 1, 1)));
    EXPECT_TRUE(grid.IsXYShown() && grid.IsYZShown() && grid.IsZXShown());

    // Without a grid nothing happens.
    HistoryCommandGrid orphan(nullptr, HistoryCommandGrid::kSettings, nullptr, nullptr);
    orphan.Swap();
    orphan.After();
    orphan.Discard();
}

// The planes carry the names of the anatomical axes but lie in model axes: XY is the plane y = 0,
// YZ is x = 0 and ZX is z = 0. This fits the conversion in LoadFromSettings, where the anatomical
// z turns into the negative model y and the anatomical y into the model z.
TEST_F(GridTest, PlanesFollowTheTransform)
{
    GridKeys keys(false, false, false, Point(), Point());
    Grid grid;
    const struct {
        const char* name;
        Plane (Grid::*plane)() const;
        Point onPlane[2];
        Point normal; // (c - a) x (b - a) of the three points, untransformed
    } planes[] = {
        {"XY", &Grid::GetXYPlane, {Point(7, 0, 3), Point(-2, 0, 5)}, Point(0, -1, 0)},
        {"YZ", &Grid::GetYZPlane, {Point(0, 4, 3), Point(0, -2, 1)}, Point(1, 0, 0)},
        {"ZX", &Grid::GetZXPlane, {Point(4, 3, 0), Point(-2, 1, 0)}, Point(0, 0, -1)},
    };
    for (const auto& p : planes) {
        SCOPED_TRACE(p.name);
        // The second half of the loop leaves the grid moved and turned, so it has to be put back
        // before the next plane is checked untransformed.
        grid.SetPosition(Point(), false);
        grid.SetRotation(Point(), false);
        Plane plane = (grid.*p.plane)();
        EXPECT_NEAR(plane.normal.x, p.normal.x, 1e-6);
        EXPECT_NEAR(plane.normal.y, p.normal.y, 1e-6);
        EXPECT_NEAR(plane.normal.z, p.normal.z, 1e-6);
        for (const Point& q : p.onPlane)
            EXPECT_NEAR(plane.GetDistance(q), 0.0, 1e-5);

        // Moved and turned: the plane moves with the grid's transform.
        grid.SetPosition(Point(10, -5, 2), false);
        grid.SetRotation(Point(30, 45, 60), false);
        const Matrix transform = grid.GetTransform();
        plane = (grid.*p.plane)();
        for (const Point& q : p.onPlane)
            EXPECT_NEAR(plane.GetDistance(q.Transform(transform)), 0.0, 1e-4);
        const Point n = p.normal;
        // The point 10 along the untransformed normal must still be 10 in front of the moved
        // plane, since shifts and turns keep distances. The signed distance also catches a flipped
        // normal, which would give -10.
        const Point moved = (n * 10.0f).Transform(transform);
        EXPECT_NEAR(plane.GetSignedDistance(moved), 10.0, 1e-3);
    }
    // The transform: translation first, then X, Y and Z rotations.
    Matrix expected;
    // Being first in the product, the translation acts last on a point, so (10, -5, 2) is not
    // turned by the angles. The comparison is exact and therefore needs the rotations in this very
    // order.
    expected.Translate(10, -5, 2);
    expected.RotateX(30);
    expected.RotateY(45);
    expected.RotateZ(60);
    EXPECT_TRUE(grid.GetTransform() == expected);
}

// The document's own grid reports to the document, which passes the news on under its own names:
// repaint, components and modified arrive as GeometryObjectsRepaint, UpdateComponents and
// GeometryModified, in the order the grid sent them.
TEST_F(GridTest, DocumentGridTellsTheDocumentsObservers)
{
    GridKeys keys(false, false, false, Point(), Point());
    Vreo::Geometry::Geometry document(nullptr);
    RecordingGeometryObserver observer;
    document.AddObserver(&observer);
    document.grid.SetZXPlaneVisible(true);
    EXPECT_EQ(observer.calls, (Calls{"GeometryObjectsRepaint", "UpdateComponents", "GeometryModified"}));
    observer.calls.clear();
    // While the document is muted only the modified notification passes.
    document.Increment();
    document.grid.SetPosition(Point(1, 0, 0), false);
    // Pairs with the Increment above. The check after it also shows that the repaint and component
    // notifications held back are dropped, not sent late when the document is unmuted.
    document.Decrement();
    EXPECT_EQ(observer.calls, Calls{"GeometryModified"});
}
