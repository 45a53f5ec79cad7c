// Set-up targets of teeth on the arches, the contact labels and the contact adjustment.
#include "geometry/setup/setuptarget.h"

#include "geometry/arches/arch.h"
#include "geometry/arches/archcurve.h"
#include "geometry/brackets/toothprescriptionroth.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/setup/toothcontacts.h"
#include "history/historymanager.h"
#include "setupfixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace DocumentTest;
using Vreo::Brackets::ToothPrescriptionRoth;
using Vreo::Geometry::ArchTargetRequest;
using Vreo::Geometry::FiorelliTargetRequest;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::ToothContact;
using Vreo::Geometry::ToothContacts;
using Vreo::Geometry::ToothPair;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

int32_t Code(int32_t index)
{
    return Geometry::GetObjectTypeOfTooth(index);
}

class SetupTargetsTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetHistory(); }
    void TearDown() override { ResetHistory(); }

    // A unit cube tooth spanning x in [left, left + 1], with its record (no axis) or without.
    GeometryObject* AddTooth(int32_t index, float left, bool record = true)
    {
        if (record)
            return AddCubeTooth(document, index, left);
        GeometryObject* object = AddObject(document, Code(index));
        ObjectTestSupport::SetCube(*object, Point(left, 0, 0), 1.0f);
        object->RefreshMesh();
        return object;
    }

    void ClearScene()
    {
        for (GeometryObject* object : document.objects) {
            if (object->Release())
                delete object;
        }
        document.objects.clear();
        document.brackets.clear();
    }

    // 21 spans [1, 2] and 11 spans [-1 + shift, shift]: one contact (21, 11).
    void TwoTeethWithContact(float shift = 0.0f)
    {
        AddTooth(8, 1.0f);
        AddTooth(0, -1.0f + shift);
        document.parameters.toothContacts.Calculate(document);
        ASSERT_EQ(document.parameters.toothContacts.contacts.size(), 1u);
    }

    // 21 and 11 of TwoTeethWithContact, each 1 mm wide with its long axis
    // ready, on an upper curve from the patient's right (-x) to the left.
    void TwoTeethOnTheCurve()
    {
        TwoTeethWithContact();
        for (int32_t index : {0, 8}) {
            document.brackets[index].settings.axisReady = true;
            SetToothWidth(document, index, 1.0f);
        }
        document.upperArchCurve->controlPoints = {Point(-50, 0, 0), Point(50, 0, 0)};
        document.upperArch->position = Point();
    }

    Geometry document{nullptr};
    const ToothPrescriptionRoth roth{};
};

// ---- Targets ----

TEST_F(SetupTargetsTest, TheRothPrescriptionLiesBetweenTheWireFrameAndTheToothsOwnFrame)
{
    // The wire from (-1, 0, 0) to (1, 0, 0) of an unturned arch gives the
    // identity frame, and a record without axis the identity tooth part: the
    // target is the prescription alone.
    struct Case
    {
        const char* name;
        int32_t index;
        bool fromMeasurements;
        float angleY, angleX, offsetZ;
    };
    const Case cases[] = {
        {"11, long axis: Y +5, X -33, T -2", 0, false, 5.0f, -33.0f, -2.0f},
        {"11, measurements: X only", 0, true, 0.0f, -33.0f, 0.0f},
        {"21, long axis: Y -5, X -33, T -2", 8, false, -5.0f, -33.0f, -2.0f},
        {"13, long axis", 2, false, 10.0f, -20.0f, -2.0f},
        {"31, long axis: the lower sign, offset 1", 16, false, 0.0f, 17.0f, 1.0f},
        {"33, long axis", 18, false, 7.0f, 11.0f, 2.0f},
        {"46, measurements: X only", 29, true, 0.0f, -25.0f, 0.0f},
    };
    document.upperArch->position = Point();
    document.lowerArch->position = Point();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScene();
        GeometryObject* tooth = AddTooth(c.index, 0.0f);
        ArchTargetRequest request;
        request.tooth = tooth;
        request.prescription = &roth;
        request.teeth[c.index < 16 ? 0 : 1][c.index] = {Point(-1, 0, 0), Point(1, 0, 0)};
        document.parameters.toothContacts.positionFromMeasurements = c.fromMeasurements;
        Matrix expected;
        expected.RotateY(c.angleY);
        expected.RotateX(c.angleX);
        expected.Translate(0.0f, 0.0f, c.offsetZ);
        ExpectSameMatrix(expected, document.parameters.toothContacts.FromArch(document, request));
    }
}

TEST_F(SetupTargetsTest, AToothOutsideTheRequestWithoutRecordOrNotAToothHasTheIdentity)
{
    GeometryObject* tooth = AddTooth(0, 0.0f);
    GeometryObject* bare = AddTooth(1, 2.0f, false);
    GeometryObject* jaw = AddObject(document, 0x20001);
    const Matrix identity;
    ArchTargetRequest request;
    request.prescription = &roth;
    request.tooth = tooth;
    // In the lower map only: not found for an upper tooth.
    request.teeth[1][0] = {Point(-1, 0, 0), Point(1, 0, 0)};
    EXPECT_EQ(document.parameters.toothContacts.FromArch(document, request), identity);
    request.teeth[0][1] = {Point(-1, 0, 0), Point(1, 0, 0)};
    request.tooth = bare;
    EXPECT_EQ(document.parameters.toothContacts.FromArch(document, request), identity);
    request.tooth = jaw;
    EXPECT_EQ(document.parameters.toothContacts.FromArch(document, request), identity);
    FiorelliTargetRequest fiorelli;
    fiorelli.prescription = &roth;
    fiorelli.tooth = jaw;
    EXPECT_EQ(document.parameters.toothContacts.FromFiorelliArch(document, fiorelli), identity);
    fiorelli.tooth = bare;
    EXPECT_EQ(document.parameters.toothContacts.FromFiorelliArch(document, fiorelli), identity);
}

TEST_F(SetupTargetsTest, TheFiorelliFrameSitsBetweenTheToothsPointsAndThirdMolarsGetNone)
{
    // Four lists, two points a tooth; 12 is pair 1 of the upper right list.
    FiorelliTargetRequest request;
    request.prescription = &roth;
    std::vector<Point> right, left, lowerRight, lowerLeft;
    for (int p = 0; p < 8; ++p) {
        right.push_back(Point(-2.0f * p, 10.0f - p, 0));
        right.push_back(Point(-2.0f * p - 2, 10.0f - p, 0));
        left.push_back(Point(2.0f * p, 10.0f - p, 0));
        left.push_back(Point(2.0f * p + 2, 10.0f - p, 0));
        lowerRight.push_back(Point(-2.0f * p, 10.0f - p, -1));
        lowerRight.push_back(Point(-2.0f * p - 2, 10.0f - p, -1));
        lowerLeft.push_back(Point(2.0f * p, 10.0f - p, -1));
        lowerLeft.push_back(Point(2.0f * p + 2, 10.0f - p, -1));
    }
    document.fiorelliArch.contactPoints[0] = right;
    document.fiorelliArch.contactPoints[1] = left;
    document.fiorelliArch.contactPoints[2] = lowerRight;
    document.fiorelliArch.contactPoints[3] = lowerLeft;
    for (int i = 0; i < 4; ++i)
        request.lists[i] = document.fiorelliArch.contactPoints[i];
    document.parameters.toothContacts.positionFromMeasurements = true;

    request.tooth = AddTooth(1, 0.0f);
    const Matrix target = document.parameters.toothContacts.FromFiorelliArch(document, request);
    const Point centre = Point().Transform(target);
    EXPECT_NEAR(centre.x, -3.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 9.0f, 1e-5f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-5f);

    // 18: no frame on the arch; with an axis-less record and no X angle the identity.
    request.tooth = AddTooth(7, 4.0f);
    EXPECT_EQ(document.parameters.toothContacts.FromFiorelliArch(document, request), Matrix());

    // An incomplete arch has no frame either: 12 gets its prescription alone.
    document.fiorelliArch.contactPoints[3].clear();
    request.tooth = document.GetGeometryObjectOfTooth(1);
    Matrix expected;
    expected.RotateX(-26.0f);
    ExpectSameMatrix(expected, document.parameters.toothContacts.FromFiorelliArch(document, request));
}

// ---- Labels and values ----

TEST_F(SetupTargetsTest, ALabelIsPickedWithinTwoHundredthsOfItsProjectedPointWhileBothTeethAreShown)
{
    TwoTeethWithContact();
    const ToothContacts& contacts = document.parameters.toothContacts;
    const ToothContact& contact = contacts.contacts[0];
    struct Case
    {
        const char* name;
        float dx, dy;
        bool hidden;
        int32_t expected;
    };
    const Case cases[] = {
        {"on the point", 0.0f, 0.0f, false, Code(8)},
        {"0.019 beside", 0.019f, 0.0f, false, Code(8)},
        {"0.02 beside", 0.02f, 0.0f, false, -1},
        {"0.019 below", 0.0f, -0.019f, false, Code(8)},
        {"a hidden tooth", 0.0f, 0.0f, true, -1},
    };
    // The projection takes the contact point to the origin.
    Matrix toOrigin;
    toOrigin.Translate(-contact.x, -contact.y, -contact.z);
    GeometryObject* second = document.GetGeometryObjectOfTooth(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        second->SetVisible(!c.hidden, nullptr);
        EXPECT_EQ(contacts.PickLabel(document, c.dx, c.dy, toOrigin), c.expected);
    }
    second->SetVisible(true, nullptr);
    // The z of the projected point does not count.
    Matrix lifted;
    lifted.Translate(0.0f, 0.0f, 5.0f);
    EXPECT_EQ(contacts.PickLabel(document, contact.x, contact.y, lifted), Code(8));
    int32_t tooth = 0;
    int kind = 0;
    // The labels are there to pick while the segmentation tab shows the 3D arch curves.
    EXPECT_FALSE(document.PickTeethDistanceLabel(contact.x, contact.y, Matrix(), tooth, kind));
    document.parameters.showCurves = true;
    document.parameters.showCurvesInGlobalScope = true;
    EXPECT_TRUE(document.PickTeethDistanceLabel(contact.x, contact.y, Matrix(), tooth, kind));
    EXPECT_EQ(tooth, Code(8));
    EXPECT_EQ(kind, 1);
    EXPECT_FALSE(document.PickTeethDistanceLabel(contact.x + 0.5f, contact.y, Matrix(), tooth, kind));
    EXPECT_EQ(tooth, -1);
    EXPECT_EQ(ToothContacts().PickLabel(document, contact.x, contact.y, Matrix()), -1);
}

// A label whose contact lies far behind a shown surface is not drawn, and a
// click at its contact picks nothing either; a surface near before it, or
// behind it, leaves it to pick.
TEST_F(SetupTargetsTest, AContactFarBehindAShownSurfaceIsNotPicked)
{
    TwoTeethWithContact();
    document.parameters.showCurves = true;
    document.parameters.showCurvesInGlobalScope = true;
    const ToothContact contact = document.parameters.toothContacts.contacts[0];
    // Under the identity view the smaller z is the nearer.
    struct Case
    {
        const char* name;
        float before; // mm of the plate's far face before the contact, negative behind
        bool picked;
    };
    const Case cases[] = {
        {"no plate", 0.0f, true},
        {"13 mm before", 13.0f, false},
        {"10 mm before", 10.0f, true},
        {"13 mm behind", -13.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryObject* plate = nullptr;
        if (c.before != 0.0f) {
            plate = AddObject(document, 0x700);
            const float nearZ = contact.z - c.before - (c.before > 0.0f ? 1.0f : 0.0f);
            ObjectTestSupport::SetCube(*plate, Point(contact.x - 0.5f, contact.y - 0.5f, nearZ), 1.0f);
            plate->RefreshMesh();
        }
        int32_t tooth = 0;
        int kind = 0;
        EXPECT_EQ(document.PickTeethDistanceLabel(contact.x, contact.y, Matrix(), tooth, kind), c.picked);
        if (plate != nullptr) {
            document.objects.pop_back();
            if (plate->Release())
                delete plate;
        }
    }
}

TEST_F(SetupTargetsTest, TheSetupValuesAreTheContactDistanceAndTheStrippings)
{
    TwoTeethWithContact(0.5f);
    document.upperArchCurve->teeth.points[0][0] = Point(0.25f, -0.5f, 3.0f); // tooth 21
    struct Case
    {
        const char* name;
        int32_t tooth;
        int kind, side;
        float expected;
    };
    const Case cases[] = {
        {"21's contact", Code(8), 1, 0, 0.5f},
        {"11 starts no contact", Code(0), 1, 0, 0.0f},
        {"21's first stripping", Code(8), 2, 1, 0.25f},
        {"21's second stripping", Code(8), 2, 2, -0.5f},
        {"side 0", Code(8), 2, 0, 0.0f},
        {"11 has none", Code(0), 2, 1, 0.0f},
        {"kind 3", Code(8), 3, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(document.GetSetupValue(c.tooth, c.kind, c.side), c.expected, 1e-6f);
    }
    document.parameters.toothContacts.Clear();
    EXPECT_EQ(document.GetSetupValue(Code(8), 1, 0), 0.0f);
}

// ---- Contact adjustment ----

TEST_F(SetupTargetsTest, AGapSetOnAContactIsOneUndoStepThatRaisesTheMovingToothsSpaceUntilItIsReached)
{
    TwoTeethWithContact();
    for (int32_t index : {0, 8})
        document.brackets[index].settings.axisReady = true;
    // No tooth is measured: the curve places none, so the gap stays 1 mm whatever the space.
    struct Case
    {
        const char* name;
        float initial; // 21's space before
        float wanted;
        float space;
        bool logged;
    };
    const Case cases[] = {
        {"already wider", 0.0f, 0.5f, 0.0f, false},
        {"already wider with a space: the rounds start from none", 3.0f, 0.5f, 0.0f, false},
        {"never reached: 500 rounds", 0.0f, 2.0f, 50.0f, true},
    };
    const Matrix before = document.GetGeometryObjectOfTooth(8)->GetState().movementMatrix;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetHistory();
        document.upperArchCurve->teeth.SetSpace(8, c.initial);
        LogCapture log;
        document.CalculateSetup(Code(8), 1, 0, c.wanted);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        // 21 lies in 8..15: its own space moves it.
        EXPECT_NEAR(document.upperArchCurve->teeth.GetSpace(8), c.space, 1e-2f);
        EXPECT_EQ(document.upperArchCurve->teeth.GetSpace(0), 0.0f);
        EXPECT_EQ(log.Count(QStringLiteral("still 1.00 mm apart after 500 rounds")), c.logged ? 1 : 0);
        ExpectSameMatrix(before, document.GetGeometryObjectOfTooth(8)->GetState().movementMatrix);
        // The contacts are computed again.
        EXPECT_EQ(document.parameters.toothContacts.contacts.size(), 1u);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(document.upperArchCurve->teeth.GetSpace(8), c.initial);
    }
    // 11 starts no contact: nothing happens.
    ResetHistory();
    document.CalculateSetup(Code(0), 1, 0, 2.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
    // Without contacts mode 1 does nothing.
    document.parameters.toothContacts.Clear();
    document.CalculateSetup(Code(8), 1, 0, 2.0f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(SetupTargetsTest, AToothWithoutAReadyAxisKeepsThePairInPlaceAndIsNamedInTheLog)
{
    struct Case
    {
        const char* name;
        bool ready21, ready11;
    };
    const Case cases[] = {
        {"the moving tooth 21", false, true},
        {"the other tooth 11", true, false},
        {"both", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScene();
        TwoTeethOnTheCurve();
        document.brackets[8].settings.axisReady = c.ready21;
        document.brackets[0].settings.axisReady = c.ready11;
        document.upperArchCurve->teeth.SetSpace(8, 0.3f);
        ResetHistory();
        LogCapture log;
        document.CalculateSetup(Code(8), 1, 0, 2.0f);
        // One step that only computes the contacts again.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        EXPECT_EQ(log.Count(QStringLiteral("rounds")), 0);
        EXPECT_EQ(log.Count(QStringLiteral("tooth 8 has no ready axis")), c.ready21 ? 0 : 2);
        EXPECT_EQ(log.Count(QStringLiteral("tooth 0 has no ready axis")), c.ready11 ? 0 : 2);
        EXPECT_EQ(document.upperArchCurve->teeth.GetSpace(8), 0.3f);
        ExpectSameMatrix(Matrix(), document.GetGeometryObjectOfTooth(8)->GetState().movementMatrix);
        ExpectSameMatrix(Matrix(), document.GetGeometryObjectOfTooth(0)->GetState().movementMatrix);
        EXPECT_EQ(document.parameters.toothContacts.contacts.size(), 1u);
    }
}

TEST_F(SetupTargetsTest, AToothFollowingTheMovingToothStaysWhenItsAxisIsNotReady)
{
    TwoTeethOnTheCurve();
    // 22 beside 21, measured, without a ready axis: the curve places it after 21.
    AddTooth(9, 3.0f);
    SetToothWidth(document, 9, 1.0f);
    document.parameters.toothContacts.Calculate(document);
    // 21 on its target beside 11.
    Matrix start;
    start.Translate(-1.0f, 0.0f, 0.0f);
    document.GetGeometryObjectOfTooth(8)->SetMatrix(start);
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "ready" : "not ready");
        document.brackets[9].settings.axisReady = ready;
        ResetHistory();
        LogCapture log;
        document.CalculateSetup(Code(8), 1, 0, 0.5f);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        EXPECT_EQ(log.Count(QStringLiteral("tooth 9 has no ready axis")), ready ? 0 : 1);
        const float space = document.upperArchCurve->teeth.GetSpace(8);
        EXPECT_NEAR(space, 0.6f, 0.02f);
        Matrix along;
        along.Translate(space, 0.0f, 0.0f);
        Matrix moved = along;
        moved.Multiply(start);
        ExpectSameMatrix(moved, document.GetGeometryObjectOfTooth(8)->GetState().movementMatrix);
        // 22 moves with 21 only when its own frame is known.
        ExpectSameMatrix(ready ? along : Matrix(), document.GetGeometryObjectOfTooth(9)->GetState().movementMatrix);
        HistoryManager::Instance().Undo();
    }
}

TEST_F(SetupTargetsTest, OnTheCurveTheGapBetweenTheTargetsGrowsWithTheSpaceAndTheMovingToothFollows)
{
    TwoTeethOnTheCurve();
    // The curve puts 11 on [-1, 0] (where it is) and 21 on [s, s + 1] after
    // its space s. 21 starts `off` mm beyond that target. The rounds set s
    // to 0 and raise it by 0.1 until the pair, placed where the move puts
    // it, is more than the wanted distance apart, so the gap the label then
    // shows is the first one past the wanted distance. On its target the
    // gap is the space; a tooth already far enough apart stays.
    struct Case
    {
        const char* name;
        float initial; // the space before the call
        float off;
        float wanted;
        float space;
        float gap;
    };
    const Case cases[] = {
        {"half a millimetre", 0.0f, 0.0f, 0.5f, 0.6f, 0.6f},
        {"two millimetres", 0.0f, 0.0f, 2.0f, 2.1f, 2.1f},
        {"half a millimetre from a space of 3", 3.0f, 0.0f, 0.5f, 0.6f, 0.6f},
        {"1 mm beyond the target, 1.95 wanted", 0.0f, 1.0f, 1.95f, 1.0f, 2.0f},
        {"1 mm beyond the target, 0.45 wanted: already apart", 0.0f, 1.0f, 0.45f, 0.0f, 1.0f},
        {"0.5 mm beyond the target from a space of 3", 3.0f, 0.5f, 1.25f, 0.8f, 1.3f},
    };
    GeometryObject* moving = document.GetGeometryObjectOfTooth(8);
    GeometryObject* other = document.GetGeometryObjectOfTooth(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetHistory();
        // The cube spans [1, 2] under the identity.
        Matrix start;
        start.Translate(c.initial + c.off - 1.0f, 0.0f, 0.0f);
        moving->SetMatrix(start);
        document.upperArchCurve->teeth.SetSpace(8, c.initial);
        LogCapture log;
        document.CalculateSetup(Code(8), 1, 0, c.wanted);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
        EXPECT_EQ(log.Count(QStringLiteral("rounds")), 0);
        const float space = document.upperArchCurve->teeth.GetSpace(8);
        EXPECT_NEAR(space, c.space, 0.02f);
        EXPECT_EQ(document.upperArchCurve->teeth.GetSpace(0), 0.0f);
        // 21 moves along the curve by the change of its space, away from 11; 11 stays.
        Matrix along;
        along.Translate(space - c.initial, 0.0f, 0.0f);
        along.Multiply(start);
        ExpectSameMatrix(along, moving->GetState().movementMatrix);
        ExpectSameMatrix(Matrix(), other->GetState().movementMatrix);
        ASSERT_EQ(document.parameters.toothContacts.contacts.size(), 1u);
        const float gap = document.parameters.toothContacts.contacts[0].distance;
        EXPECT_NEAR(gap, c.gap, 0.02f);
        EXPECT_GT(gap, c.wanted);
        EXPECT_FLOAT_EQ(document.GetSetupValue(Code(8), 1, 0), gap);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(document.upperArchCurve->teeth.GetSpace(8), c.initial);
        ExpectSameMatrix(start, moving->GetState().movementMatrix);
    }
}

TEST_F(SetupTargetsTest, AnotherModeKeepsTheTeethOnAnUnchangedArchAndComputesTheContactsAgain)
{
    TwoTeethWithContact();
    Matrix placed;
    placed.Translate(0.0f, 0.0f, 0.25f);
    document.GetGeometryObjectOfTooth(0)->SetMatrix(placed);
    // A record without a long axis has no frame: its tooth stays too.
    document.brackets[8].settings.derivedPoints[0].point = Point();
    document.brackets[8].settings.derivedPoints[1].point = Point();
    document.parameters.toothContacts.Clear();
    document.CalculateSetup(Code(0), 2, 1, 0.5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    ExpectSameMatrix(placed, document.GetGeometryObjectOfTooth(0)->GetState().movementMatrix);
    EXPECT_EQ(document.GetGeometryObjectOfTooth(8)->GetState().movementMatrix, Matrix());
    ASSERT_EQ(document.parameters.toothContacts.contacts.size(), 1u);
    EXPECT_EQ(document.parameters.toothContacts.contactIndex.count(ToothPair(Code(8), Code(0))), 1u);
}

} // namespace

namespace {

struct StackCase
{
    const char* name;
    std::vector<ToothContacts::LabelBox> boxes;
    std::vector<float> shifts;
};

} // namespace

// Labels that would cover one another move by whole heights off their jaw's
// bite (upper up, lower down) until they are clear of those placed before.
TEST(ToothContactsStackLabelsTest, EachLabelMovesTheFewestRowsThatLeaveItClear)
{
    using Box = ToothContacts::LabelBox;
    const StackCase cases[] = {
        {"apart", {Box{0, 10, 0, 1, true}, Box{20, 30, 0, 1, true}}, {0.0f, 0.0f}},
        {"side by side", {Box{0, 10, 0, 1, true}, Box{10, 20, 0, 1, false}}, {0.0f, 0.0f}},
        {"three upper on one spot",
         {Box{0, 10, 0, 1, true}, Box{0, 10, 0, 1, true}, Box{2, 12, 0.5f, 1.5f, true}},
         {0.0f, 1.0f, 2.0f}},
        {"an upper and a lower on one spot", {Box{0, 10, 0, 2, true}, Box{1, 11, 0, 2, false}}, {0.0f, -2.0f}},
        {"on its own spot where that is clear",
         {Box{0, 10, 0, 1, true}, Box{5, 15, 0, 1, true}, Box{11, 21, 0, 1, true}},
         {0.0f, 1.0f, 0.0f}},
        {"past two rows taken",
         {Box{0, 10, 1, 2, true}, Box{0, 10, 0, 1, true}, Box{0, 10, 0.5f, 1.5f, true}},
         {0.0f, 0.0f, 2.0f}},
    };
    for (const StackCase& c : cases) {
        const std::vector<float> shifts = ToothContacts::StackLabels(c.boxes);
        ASSERT_EQ(shifts.size(), c.shifts.size()) << c.name;
        for (size_t i = 0; i < shifts.size(); ++i)
            EXPECT_FLOAT_EQ(shifts[i], c.shifts[i]) << c.name << ", label " << i;
    }
}
