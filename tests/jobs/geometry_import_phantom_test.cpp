// The presets of a phantom tooth go through the bracket record's and the
// width measurement's own operations into the import's undo set: one undo
// takes them back, a second load fills the rotating slots again.
#include "geometry/geometry.h"

#include "geometry/documentfixtures.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "importtestsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace ImportTestSupport;
using Vreo::Geometry::Geometry;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;

const char* const kTriangleStl = "solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\n"
                                 "vertex 0 1 0\nendloop\nendfacet\nendsolid t\n";

// Tooth 31 of the preset table.
const Point kToothPoints[3] = {Point(-2.8297f, -13.7588f, -5.6095f), Point(-3.2747f, -18.5065f, 1.7123f),
                               Point(-3.3382f, -20.0394f, -7.2689f)};
const Point kReferencePoints[2] = {Point(-6.3220f, -17.8898f, 0.6118f), Point(0.2244f, -18.2842f, 0.6735f)};

class GeometryImportPhantomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        index = Geometry::GetToothNumberIndex(0x11F00);
        document.brackets[index];
        width = new Vreo::Measurements::PointToPointMeasurement(&document, 0);
        document.toothMeasurements[index] = width;
        files.Write(QStringLiteral("tooth31.stl"), kTriangleStl);
        path = files.Path(QStringLiteral("tooth31.stl")).toStdWString();
    }
    void TearDown() override { DocumentTest::ResetHistory(); }

    // One phantom load of tooth 31 as its own undo step.
    void Load()
    {
        auto* set = new Vreo::History::HistorySet();
        ASSERT_TRUE(document.ImportGeometryObjects(path, nullptr, 287, L"", set, true));
        HistoryManager::Instance().AddSet(set);
    }

    const Vreo::Brackets::BracketSettings& Record() { return document.brackets[index].settings; }

    ImportFixture files;
    Geometry document{nullptr};
    int32_t index = 0;
    Vreo::Measurements::PointToPointMeasurement* width = nullptr;
    std::wstring path;
};

TEST_F(GeometryImportPhantomTest, OneUndoTakesThePresetsBackAndRedoPutsThemAgain)
{
    Load();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Record().toothPoints[i].point, kToothPoints[i]) << i;
        EXPECT_TRUE(Record().toothPointSet[i]) << i;
        EXPECT_EQ(Record().toothPoints[i].objectType, 0x11F00) << i;
    }
    EXPECT_FALSE(Record().toothPointSet[3]);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Record().referenceEntries[i].point, kReferencePoints[i]) << i;
        EXPECT_EQ(Record().referenceEntries[i].objectType, 0x11F00) << i;
        EXPECT_EQ(width->data.points[i].point, kReferencePoints[i]) << i;
        EXPECT_EQ(width->data.points[i].objectType, 0x11F00) << i;
    }
    EXPECT_TRUE(width->IsComplete());

    HistoryManager::Instance().Undo();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Record().toothPointSet[i]) << i;
    EXPECT_FALSE(Record().referenceSet[0]);
    EXPECT_FALSE(Record().referenceSet[1]);
    EXPECT_FALSE(width->data.picked[0]);
    EXPECT_FALSE(width->data.picked[1]);

    HistoryManager::Instance().Redo();
    EXPECT_EQ(Record().toothPoints[2].point, kToothPoints[2]);
    EXPECT_TRUE(Record().referenceSet[1]);
    EXPECT_TRUE(width->IsComplete());
}

TEST_F(GeometryImportPhantomTest, ASecondLoadFillsTheToothPointSlotsAgainFromTheFirst)
{
    Load();
    Load();
    // The third tooth point of a front tooth builds its axis and starts the slots
    // again: the second load takes 0, 1 and 2 once more.
    const struct
    {
        int slot;
        Point point;
    } expected[] = {{0, kToothPoints[0]}, {1, kToothPoints[1]}, {2, kToothPoints[2]}};
    for (const auto& e : expected)
        EXPECT_EQ(Record().toothPoints[e.slot].point, e.point) << e.slot;
    EXPECT_EQ(document.brackets[index].toothPointCounter, 0);
    EXPECT_TRUE(Record().axisReady);
    // The reference points and the width's two ends alternate: the same places again.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Record().referenceEntries[i].point, kReferencePoints[i]) << i;
        EXPECT_EQ(width->data.points[i].point, kReferencePoints[i]) << i;
    }
    EXPECT_TRUE(width->IsComplete());
    EXPECT_EQ(document.objects.size(), 2u);
}

} // namespace
