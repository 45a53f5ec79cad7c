// The set-ups that put the teeth at their targets on the Fiorelli arch, on
// the arch curves or on the wires as a new current layout.
#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "geometry/brackets/bracket.h"
#include "geometry/brackets/toothprescriptionroth.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "geometry/setup/setuptarget.h"
#include "history/historymanager.h"
#include "setupfixtures.h"
#include "support/throwingprogress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;
using Vreo::Brackets::Bracket;
using Vreo::Geometry::ArchTargetRequest;
using Vreo::Geometry::FiorelliTargetRequest;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectIndirectMatrix;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

// The set-ups chain several transforms: the matrices agree to this.
constexpr double kTolerance = 1e-4;

bool Near(const Matrix& a, const Matrix& b)
{
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(a.m[i] - b.m[i]) > 1e-4f)
            return false;
    }
    return true;
}

// A straight line along x from -50 to 50, a point every 10.
std::vector<Point> StraightCurve()
{
    std::vector<Point> curve;
    for (int x = -50; x <= 50; x += 10)
        curve.emplace_back(static_cast<float>(x), 0.0f, 0.0f);
    return curve;
}

// Contact pairs 1 mm wide a tooth above the curve from the middle towards -x
// (direction -1) or +x.
std::vector<Point> Contacts(float direction, int teeth)
{
    std::vector<Point> list;
    for (int k = 0; k < teeth; ++k) {
        list.emplace_back(direction * k, 1.0f, 0.0f);
        list.emplace_back(direction * (k + 1), 1.0f, 0.0f);
    }
    return list;
}

class SetupFromTest : public ::testing::Test
{
protected:
    // The upper teeth, each a unit cube, and where each of them starts.
    // 11, 21 and 18 have a record with a ready axis, a width and a bracket
    // placed for the wire; 13 has a record with a ready axis, no width and
    // an unused bracket; 22 a width and a record without ready axis or
    // placed bracket; 12 none. An upper gingiva and a part of 11 are no teeth of their own.
    void SetUp() override
    {
        ResetHistory();
        AddTooth(0, 0.0f, true, true, true);
        AddTooth(8, 1.0f, true, true, true);
        AddTooth(7, -7.0f, true, true, true);
        AddTooth(2, -3.0f, true, false, false);
        AddTooth(9, 2.0f, false, true, false);
        GeometryObject* bare = AddObject(document, Code(1));
        ObjectTestSupport::SetCube(*bare, Point(-2, 0, 0), 1.0f);
        bare->RefreshMesh();
        gingiva = AddObject(document, 0x700);
        ObjectTestSupport::SetCube(*gingiva, Point(0, 0, -2), 1.0f);
        gingiva->RefreshMesh();
        GeometryObject* tooth11 = document.GetGeometryObjectOfTooth(0);
        // A part cut off 11 keeps its code and follows it.
        part = AddObject(document, 0);
        ObjectTestSupport::SetCube(*part, Point(0, 0, 0), 0.5f);
        part->RefreshMesh();
        part->SetReferenceObject(tooth11->GetTypeCode(), tooth11);

        // The Fiorelli arch: a line with contacts for 11..14 and 21, 22.
        Vreo::Arches::FiorelliArch& fiorelli = document.fiorelliArch;
        fiorelli.maxillaCurve = StraightCurve();
        fiorelli.contactPoints[0] = Contacts(-1.0f, 4);
        fiorelli.contactPoints[1] = Contacts(1.0f, 2);
        fiorelli.contactPoints[2] = Contacts(-1.0f, 1);
        fiorelli.contactPoints[3] = Contacts(1.0f, 1);
        fiorelli.maxillaTable.SetSpace(8, 2.0f);
        fiorelli.Recalculate();
        // The arch curve from the patient's right to the left.
        document.upperArchCurve->controlPoints = {Point(-50, 0, 0), Point(50, 0, 0)};
        // The wire along x.
        SetStraightUpperWire(document);
        document.upperArch->position = Point();
        document.RefreshTeethCollisions(false, false, nullptr);

        // Every object somewhere of its own.
        float z = 0.25f;
        for (GeometryObject* object : document.objects) {
            Matrix start;
            start.Translate(0.0f, 0.5f, z);
            start.RotateZ(10.0f * z);
            object->SetMatrix(start);
            starts[object] = start;
            z += 0.25f;
        }
        document.InitDefaultMatrixSets();
        document.parameters.jawObjectsFromTeeth = true;
        document.AddObserver(&observer);
    }
    void TearDown() override
    {
        document.RemoveObserver(&observer);
        ResetHistory();
    }

    static int32_t Code(int32_t index) { return Geometry::GetObjectTypeOfTooth(index); }

    // A unit cube over x in [left, left + 1] and its record: width points on
    // its two x faces, the side points on the plane between, a long axis
    // along z; with a width measurement of 1 mm and a bracket used, fitted
    // and placed for the wire as asked.
    void AddTooth(int32_t index, float left, bool axis, bool measured, bool bracket)
    {
        AddCubeTooth(document, index, left);
        Bracket& record = document.brackets[index];
        record.settings.axisReady = axis;
        record.settings.used = record.settings.fitted = record.settings.placed = bracket;
        record.settings.libraryId = 12345; // no such library: not lingual
        record.settings.placementPoints[0].point = Point(left + 0.5f, 1, 0);
        record.settings.placementPoints[1].point = Point(left + 0.5f, 1, 0);
        record.settings.placementPoints[2].point = Point(left + 0.5f, -1, 0);
        record.settings.placementPoints[3].point = Point(left + 0.5f, 1, -1);
        if (measured)
            SetToothWidth(document, index, 1.0f);
    }

    // The target of the tooth on the arch form as it is now.
    Matrix FiorelliTarget(const GeometryObject& tooth)
    {
        FiorelliTargetRequest request;
        request.tooth = &tooth;
        request.prescription = &roth;
        for (int i = 0; i < 4; ++i)
            request.lists[i] = document.fiorelliArch.placedPoints[i];
        return document.parameters.toothContacts.FromFiorelliArch(document, request);
    }
    Matrix ArchTarget(const GeometryObject& tooth)
    {
        ArchTargetRequest request;
        request.tooth = &tooth;
        request.prescription = &roth;
        request.teeth[0] = document.upperArchCurve->PlaceTeeth();
        request.teeth[1] = document.lowerArchCurve->PlaceTeeth();
        return document.parameters.toothContacts.FromArch(document, request);
    }
    Matrix WireTarget(const GeometryObject& tooth)
    {
        return GeometryObjectIndirectMatrix(&document, 0).GetToothOnWire(&tooth);
    }

    Geometry document{nullptr};
    const Vreo::Brackets::ToothPrescriptionRoth roth{};
    RecordingGeometryObserver observer;
    GeometryObject* gingiva = nullptr;
    GeometryObject* part = nullptr;
    std::map<const GeometryObject*, Matrix> starts;
};

TEST_F(SetupFromTest, EachSetupPutsItsTeethAtTheirTargetsInANewCurrentLayoutThatOneUndoTakesBack)
{
    struct Case
    {
        const char* name;
        std::function<void(Geometry&)> run;
        std::function<Matrix(const GeometryObject&)> target;
        std::wstring layout;
        std::vector<int32_t> moved; // tooth indices at their targets; every other object stays
        bool contacts;              // computed again (else cleared)
        bool jaws;                  // the gingiva follows its teeth
        int axisLogs;               // "tooth 9 has no ready axis"
    };
    const Case cases[] = {
        {"Fiorelli arch: 13 has contacts, 18 no place", [](Geometry& g) { g.SetupFromFiorelliArch(); },
         [this](const GeometryObject& o) { return FiorelliTarget(o); }, L"Setup from arch",
         {0, 8, 2}, true, true, 1},
        {"arch curves: 13 unmeasured is not laid out", [](Geometry& g) { g.SetupFromArch(); },
         [this](const GeometryObject& o) { return ArchTarget(o); }, L"Setup from arch", {0, 8, 7},
         false, true, 1},
        {"wires: the teeth with placed brackets", [](Geometry& g) { g.SetupFromBrackets(); },
         [this](const GeometryObject& o) { return WireTarget(o); }, L"Setup from brackets",
         {0, 8, 7}, true, false, 0},
    };
    const int32_t layouts = document.GetMatrixSetCount();
    const int32_t current = document.GetCurrentMatrixSetId();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetHistory();
        observer.calls.clear();
        document.parameters.toothContacts.Calculate(document);
        LogCapture log;
        c.run(document);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        EXPECT_EQ(document.GetMatrixSetCount(), layouts + 1);
        EXPECT_EQ(document.GetMatrixSetName(document.GetCurrentMatrixSetId()), c.layout);
        EXPECT_NE(document.GetCurrentMatrixSetId(), current);
        EXPECT_EQ(log.Count(QStringLiteral("tooth 9 has no ready axis and keeps its place")), c.axisLogs);
        for (GeometryObject* object : document.objects) {
            const int32_t code = object->GetTypeCode();
            const bool tooth = object != part && object != gingiva;
            const int32_t index = tooth ? Geometry::GetToothNumberIndex(code) : -1;
            SCOPED_TRACE(tooth ? "tooth index " + std::to_string(index) : std::string("no tooth"));
            const Matrix& live = object->GetState().movementMatrix;
            if (std::find(c.moved.begin(), c.moved.end(), index) != c.moved.end()) {
                const Matrix target = c.target(*object);
                EXPECT_FALSE(Near(target, starts[object])) << "a target that is the start shows nothing";
                ExpectSameMatrix(target, live, kTolerance);
            } else {
                ExpectSameMatrix(starts[object], live, kTolerance);
            }
            // The layout holds the placement, so showing it again keeps it.
            ExpectSameMatrix(live, object->GetNamedMatrices().GetMatrix(document.GetCurrentMatrixSetId()),
                             kTolerance);
        }
        EXPECT_EQ(document.parameters.toothContacts.contacts.empty(), !c.contacts);
        EXPECT_EQ(gingiva->GetState().vertexMap.empty(), !c.jaws);
        EXPECT_NE(std::find(observer.calls.begin(), observer.calls.end(), "GeometryRepaint"), observer.calls.end());
        EXPECT_NE(std::find(observer.calls.begin(), observer.calls.end(), "UpdateComponents"), observer.calls.end());

        HistoryManager::Instance().Undo();
        EXPECT_EQ(document.GetMatrixSetCount(), layouts);
        EXPECT_EQ(document.GetCurrentMatrixSetId(), current);
        for (GeometryObject* object : document.objects)
            ExpectSameMatrix(starts[object], object->GetState().movementMatrix, kTolerance);
        EXPECT_TRUE(gingiva->GetState().vertexMap.empty());
    }
}

TEST_F(SetupFromTest, TheFiorelliSetupClearsTheArchSpacesAndTheWireSetupChecksCollisionsOnce)
{
    ASSERT_FLOAT_EQ(document.fiorelliArch.maxillaTable.GetSpace(8), 2.0f);
    const Matrix before = FiorelliTarget(*document.GetGeometryObjectOfTooth(8));
    document.SetupFromFiorelliArch();
    EXPECT_EQ(document.fiorelliArch.maxillaTable.GetSpace(8), 0.0f);
    // 21 stands where the arch without the space puts it.
    const Matrix after = FiorelliTarget(*document.GetGeometryObjectOfTooth(8));
    EXPECT_FALSE(Near(before, after));
    ExpectSameMatrix(after, document.GetGeometryObjectOfTooth(8)->GetState().movementMatrix, kTolerance);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(document.fiorelliArch.maxillaTable.GetSpace(8), 2.0f);

    // A pending collision check runs into the same step: the teeth spread
    // on the wire, the check is done, the teeth stand on the wire themselves.
    struct Case
    {
        const char* name;
        bool pending;
        bool onWires;
    };
    const Case cases[] = {
        {"pending, teeth shown on the wires", true, true},
        {"pending, teeth not on the wires", true, false},
        {"done before", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetHistory();
        document.parameters.collisionCheckPending = c.pending;
        document.parameters.bracketsOnWires = c.onWires;
        const float x = document.brackets[8].settings.wirePoint.point.x;
        document.SetupFromBrackets();
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        EXPECT_FALSE(document.parameters.collisionCheckPending);
        EXPECT_FALSE(document.parameters.bracketsOnWires);
        const float spread = document.brackets[8].settings.wirePoint.point.x;
        if (c.pending)
            EXPECT_NE(spread, x);
        else
            EXPECT_EQ(spread, x);
        ExpectSameMatrix(WireTarget(*document.GetGeometryObjectOfTooth(8)),
                         document.GetGeometryObjectOfTooth(8)->GetState().movementMatrix, kTolerance);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(document.parameters.collisionCheckPending, c.pending);
        EXPECT_EQ(document.parameters.bracketsOnWires, c.onWires);
        EXPECT_EQ(document.brackets[8].settings.wirePoint.point.x, x);
    }

    // A check that fails on its worker stays pending; the next set-up runs it again.
    ResetHistory();
    document.parameters.collisionCheckPending = true;
    document.parameters.bracketsOnWires = false;
    const float x = document.brackets[8].settings.wirePoint.point.x;
    TestSupport::WorkerThrowingProgress progress(1);
    document.SetProgress(&progress);
    document.SetupFromBrackets();
    ASSERT_TRUE(progress.thrown);
    EXPECT_TRUE(document.parameters.collisionCheckPending) << "a failed check was taken as done";
    EXPECT_EQ(document.brackets[8].settings.wirePoint.point.x, x) << "the failed check left its spreading";
    const int runs = progress.runs;
    document.SetupFromBrackets();
    EXPECT_EQ(progress.runs, runs + 1) << "the check was not run again";
    EXPECT_FALSE(document.parameters.collisionCheckPending);
    EXPECT_NE(document.brackets[8].settings.wirePoint.point.x, x);
    document.SetProgress(nullptr);
}

} // namespace
