// Arch fitting and soft tissue: the gingiva follow their teeth with the
// 7.5 mm limit and the distance weights, the switch records its change, the
// wire ends are fitted per jaw, and the current arch follows the jaw.
#include "applicationsettings/settings.h"
#include "geometry/arches/arch.h"
#include "geometry/arches/archmaxilla.h"
#include "geometry/brackets/bracket.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <gtest/gtest.h>

#include <vector>

using namespace DocumentTest;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;
using Document = Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;

namespace {

class CameraObserver : public RecordingGeometryObserver
{
public:
    void SetViewCamera(const Point&, const Point& a, float z, Vreo::History::HistorySet*) override
    {
        angles.push_back(a);
        zoom = z;
    }
    std::vector<Point> angles;
    float zoom = 0.0f;
};

class ArchFittingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetHistory();
        document.AddObserver(&observer);
    }
    void TearDown() override
    {
        ResetHistory();
        document.RemoveObserver(&observer);
    }

    // Tooth 11 with its record: radius points 4 mm apart, rest point at the origin.
    GeometryObject* AddTooth()
    {
        GeometryObject* tooth = AddObject(document, 0x0B00);
        Vreo::Brackets::Bracket& record = document.brackets[0];
        record.settings.referenceEntries[0].point = Point(0.0f, 0.0f, 0.0f);
        record.settings.referenceEntries[1].point = Point(4.0f, 0.0f, 0.0f);
        record.settings.referenceEntries[2].point = Point(-1.0f, 0.0f, 0.0f);
        record.settings.referenceEntries[3].point = Point(1.0f, 0.0f, 0.0f);
        return tooth;
    }

    // The upper gingiva with vertices at the given x positions.
    GeometryObject* AddGingiva(const std::vector<float>& xs)
    {
        GeometryObject* gingiva = AddObject(document, 0x0700);
        EXPECT_TRUE(gingiva->CreateVertices(static_cast<uint32_t>(xs.size())));
        EXPECT_TRUE(gingiva->CreateFaces(1));
        for (size_t i = 0; i < xs.size(); ++i)
            gingiva->vertices[i].position = Point(xs[i], 0.0f, 0.0f);
        return gingiva;
    }

    static void Move(GeometryObject* object, float x)
    {
        Vreo::Math::Matrix m;
        m.Translate(x, 0.0f, 0.0f);
        object->GetState().movementMatrix = m;
    }

    Document document{nullptr};
    CameraObserver observer;
};

TEST_F(ArchFittingTest, GingivaFollowTheirTeethWithinTheLimitAndByDistance)
{
    const float radius =
        4.0f * Vreo::ApplicationSettings::Settings::GetInstance()->GetSoftTissueMovementMultiplier();
    ASSERT_GT(radius, 0.0f);
    GeometryObject* tooth = AddTooth();
    GeometryObject* gingiva = AddGingiva({0.0f, radius, radius * 0.5f});
    struct Case
    {
        float moved;
        float atCentre;
    };
    for (const Case c : {Case{10.0f, 7.5f}, Case{3.0f, 3.0f}, Case{-20.0f, -7.5f}}) {
        SCOPED_TRACE(c.moved);
        Move(tooth, c.moved);
        document.UpdateJawObjectsFromTeeth(true, true, nullptr, false);
        EXPECT_NEAR(c.atCentre, gingiva->vertices[0].offset.x, 1e-4f);
        EXPECT_NEAR(0.0f, gingiva->vertices[1].offset.x, 1e-4f); // at the radius: no influence
        EXPECT_NEAR(c.atCentre * 0.5f, gingiva->vertices[2].offset.x, 1e-4f);
    }

    // The switch off: the gingiva go back, as one undo step; undo brings
    // the offsets back.
    document.SetSoftTissueSimulation(false);
    EXPECT_EQ(0.0f, gingiva->vertices[0].offset.x);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    document.SetSoftTissueSimulation(false); // unchanged: no step
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    // With the byte 0 the update changes nothing.
    Move(tooth, 2.0f);
    document.UpdateJawObjectsFromTeeth(true, true, nullptr, false);
    EXPECT_EQ(0.0f, gingiva->vertices[0].offset.x);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(document.parameters.jawObjectsFromTeeth);
    EXPECT_NEAR(-7.5f, gingiva->vertices[0].offset.x, 1e-4f);
    // On again: the gingiva follow the tooth where it is now.
    HistoryManager::Instance().Redo();
    document.SetSoftTissueSimulation(true);
    EXPECT_NEAR(2.0f, gingiva->vertices[0].offset.x, 1e-4f);
}

TEST_F(ArchFittingTest, WireEndsAreFittedPerJawFromTheFirstMolars)
{
    for (Vreo::Arches::Arch* arch : {document.upperArch.get(), document.lowerArch.get()}) {
        ASSERT_NE(nullptr, arch);
        arch->shapes.resize(1);
        arch->currentShape = 0;
    }
    // Molar reference points 0 at 10, 1 at 5; the premolar's point 0 at 3:
    // point 1 is mesial. Tooth 26 (index 13) has no record.
    struct Tooth
    {
        int32_t index;
        float first;
        float second;
    };
    const Tooth teeth[] = {{5, 10.0f, 5.0f},   {4, 3.0f, 0.0f},   {12, -3.0f, 0.0f},
                           {29, 10.0f, 5.0f},  {28, 3.0f, 0.0f},  {21, -5.0f, -10.0f}, {20, -3.0f, 0.0f}};
    for (const Tooth& t : teeth) {
        AddObject(document, Document::GetObjectTypeOfTooth(t.index));
        Vreo::Brackets::Bracket& record = document.brackets[t.index];
        record.settings.referenceEntries[0].point = Point(t.first, 0.0f, 0.0f);
        record.settings.referenceEntries[1].point = Point(t.second, 0.0f, 0.0f);
    }
    document.CalculateBeginEndShape();
    EXPECT_FALSE(document.upperArch->beginPointsSet);
    EXPECT_FALSE(document.upperArch->endPointsSet);
    const Vreo::Arches::Arch& lower = *document.lowerArch;
    ASSERT_TRUE(lower.beginPointsSet);
    ASSERT_TRUE(lower.endPointsSet);
    EXPECT_EQ(5.0f, lower.beginPoints[0].x); // mesial: nearer to 45
    EXPECT_EQ(10.0f, lower.beginPoints[1].x);
    EXPECT_EQ(-5.0f, lower.endPoints[0].x); // nearer to 35
    EXPECT_EQ(-10.0f, lower.endPoints[1].x);

    // With 26's record and no object of its own, the upper model stands in.
    AddObject(document, 0x0000);
    Vreo::Brackets::Bracket& missing = document.brackets[13];
    missing.settings.referenceEntries[0].point = Point(-8.0f, 0.0f, 0.0f);
    missing.settings.referenceEntries[1].point = Point(-4.0f, 0.0f, 0.0f);
    document.CalculateBeginEndShape();
    ASSERT_TRUE(document.upperArch->endPointsSet);
    EXPECT_EQ(-4.0f, document.upperArch->endPoints[0].x);
    EXPECT_EQ(5.0f, document.upperArch->beginPoints[0].x);

    // An arch without a current shape ignores the points.
    Vreo::Arches::ArchMaxilla idle(nullptr);
    idle.shapes.clear();
    idle.currentShape = -1;
    idle.SetBeginPoints(Point(1.0f, 0.0f, 0.0f), Point(2.0f, 0.0f, 0.0f));
    EXPECT_FALSE(idle.beginPointsSet);
}

TEST_F(ArchFittingTest, TheCurrentArchFollowsTheJaw)
{
    document.SelectArchJaw(true);
    EXPECT_TRUE(document.IsCurrentArchMaxilla());
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    ASSERT_EQ(1u, observer.angles.size());
    EXPECT_EQ(0.0f, observer.angles[0].x);
    EXPECT_EQ(180.0f, observer.angles[0].z);
    EXPECT_EQ(-1.0f, observer.zoom);
    document.SelectArchJaw(true); // current already: no step
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    document.SelectArchJaw(false);
    EXPECT_FALSE(document.IsCurrentArchMaxilla());
    EXPECT_EQ(180.0f, observer.angles.back().x);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(document.IsCurrentArchMaxilla());

    // SetCurrentArch needs an arch and a set.
    Vreo::History::HistorySet set;
    document.SetCurrentArch(document.lowerArch.get(), nullptr);
    EXPECT_TRUE(document.IsCurrentArchMaxilla());
    document.SetCurrentArch(nullptr, &set);
    EXPECT_TRUE(set.IsEmpty());
    document.SetCurrentArch(document.lowerArch.get(), &set);
    EXPECT_FALSE(document.IsCurrentArchMaxilla());
    EXPECT_FALSE(set.IsEmpty());
}

TEST_F(ArchFittingTest, SecondPivotPointsLieTwiceTheToothWidthFromTheirBase)
{
    // A canine (13): base at tooth point 1, towards derived point 1.
    GeometryObject* canine = AddObject(document, 0x0D00);
    Vreo::Brackets::BracketSettings& c = document.brackets[2].settings;
    c.toothPoints[0].point = Point(0.0f, 0.0f, 0.0f);
    c.toothPoints[1].point = Point(0.0f, 3.0f, 0.0f);
    c.derivedPoints[1].point = Point(0.0f, 3.0f, 5.0f);
    // A lower molar (46): base halfway between tooth points 1 and 2.
    GeometryObject* molar = AddObject(document, Document::GetObjectTypeOfTooth(29));
    Vreo::Brackets::BracketSettings& m = document.brackets[29].settings;
    m.toothPoints[0].point = Point(0.0f, 0.0f, 0.0f);
    m.toothPoints[1].point = Point(2.0f, 0.0f, 0.0f);
    m.toothPoints[2].point = Point(4.0f, 0.0f, 0.0f);
    m.derivedPoints[1].point = Point(3.0f, 9.0f, 0.0f);
    GeometryObject* other = AddObject(document, 0x20001);
    other->GetState().rotationCentres[0] = Point(1.0f, 2.0f, 3.0f);

    document.UseSecondPivotPoint(true);
    EXPECT_TRUE(document.IsSecondPivotPointUsed());
    const Point cp = canine->GetState().rotationCentres[1];
    EXPECT_NEAR(0.0f, cp.x, 1e-5f);
    EXPECT_NEAR(3.0f, cp.y, 1e-5f);
    EXPECT_NEAR(6.0f, cp.z, 1e-5f); // 2 x 3 from tooth point 1
    const Point mp = molar->GetState().rotationCentres[1];
    EXPECT_NEAR(3.0f, mp.x, 1e-5f);
    EXPECT_NEAR(4.0f, mp.y, 1e-5f); // 2 x 2 from the midpoint
    auto* settings = Vreo::ApplicationSettings::Settings::GetInstance();
    EXPECT_NEAR(6.0, settings->GetToothValue(13), 1e-5);
    EXPECT_NEAR(4.0, settings->GetToothValue(46), 1e-5);
    // Every object uses its second centre; the stored centre is that centre.
    EXPECT_EQ(1, other->GetState().centreIndex);
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());

    HistoryManager::Instance().Undo();
    EXPECT_FALSE(document.IsSecondPivotPointUsed());
    EXPECT_EQ(0, molar->GetState().centreIndex);
    document.UseSecondPivotPoint(false);
    EXPECT_FALSE(document.IsSecondPivotPointUsed());
}

} // namespace
