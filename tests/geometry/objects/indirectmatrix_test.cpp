// GeometryObjectIndirectMatrix: the articulator transform (protrusion,
// opening, condyle rotations, recorded motion), which items and objects follow
// it, when the superimposition applies, teeth on the wires, and the bracket
// frame and lingual flag it reads.
#include "geometry/objects/geometryobjectindirectmatrix.h"

#include "geometry/arches/arch.h"
#include "geometry/arches/archmandible.h"
#include "geometry/arches/archmaxilla.h"
#include "geometry/brackets/bracket.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "platform/solvend/solvend.h"
#include "platform/solvend/solvendcalls.h"
#include "zebris/zebris.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace Vreo;
using Math::Matrix;
using Math::Point;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectIndirectMatrix;
using Document = Vreo::Geometry::Geometry;
using namespace DocumentTest;

namespace {

constexpr float kPi = 3.14159265358979f;
// Loose enough for single-precision trigonometry on coordinates of some tens of units, yet far
// below the shifts of 0.4 and more that the tests look for.
constexpr float kTolerance = 1e-3f;

void ExpectNear(const Point& actual, const Point& expected, float tolerance = kTolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Relies on a default-constructed Matrix being the identity. The comparison is near, not exact, so
// the rounding left by turns of 0 degrees does not fail it.
void ExpectIdentity(const Matrix& m)
{
    const Matrix identity;
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(m.m[k], identity.m[k], 1e-6) << "element " << k;
}

// Compares element by element, with a wider tolerance than ExpectIdentity because the matrices
// passed here are products of several factors whose rounding adds up.
void ExpectSameMatrix(const Matrix& actual, const Matrix& expected, double tolerance = 1e-4)
{
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(actual.m[k], expected.m[k], tolerance) << "element " << k;
}

// Right-handed turn of p by degrees about the line through pivot along axis (Rodrigues).
Point Turn(const Point& p, const Point& pivot, Point axis, float degrees)
{
    // The formula below holds for a unit axis; a longer one would scale the cross and dot terms.
    // The axis is taken by value, so the caller's point stays as it was.
    axis.Normalize();
    const float t = degrees * kPi / 180.0f;
    const Point v = p - pivot;
    const Point turned = v * std::cos(t) + axis.Cross(v) * std::sin(t) + axis * (axis.Dot(v) * (1.0f - std::cos(t)));
    return pivot + turned;
}

float Rad(float degrees)
{
    return degrees * kPi / 180.0f;
}

// The calculator is a temporary, so the matrix is returned by value: a reference into it would
// dangle once the function returns.
Matrix Indirect(Document& document, int32_t flags = GeometryObjectIndirectMatrix::kAll)
{
    return GeometryObjectIndirectMatrix(&document, flags).GetIndirectMatrix();
}

// With the default condyles (45, 25, 36) and (-45, 25, 36) and the scene's z
// up, the condyle axis is x, the plane normal n is (0, -1, 0) and a x n is
// (0, 0, -1).
const Point kRight(45, 25, 36);
const Point kLeft(-45, 25, 36);
const Point kAxis(1, 0, 0);
const Point kNormal(0, -1, 0);
const Point kAxisCrossNormal(0, 0, -1);
// Lies 65 units along -y and 26 below the condyle axis, so a turn about that axis moves it by an
// amount that is easy to measure.
const Point kIncisal(0, -40, 10);

} // namespace

TEST(IndirectMatrix, NullDocumentGivesIdentities)
{
    GeometryObjectIndirectMatrix indirect(nullptr, GeometryObjectIndirectMatrix::kAll);
    ExpectIdentity(indirect.GetIndirectMatrix());
    ExpectIdentity(indirect.GetSuperimpositionMatrix());
    GeometryObject object(nullptr, false);
    object.SetTypeCode(0x0B00);
    // With the follow flag set, the identity below has to come from the null document and not from
    // an object that simply does not follow.
    object.GetState().followsIndirectMatrix = true;
    ExpectIdentity(indirect.GetMatrixForObject(&object));
    ExpectIdentity(indirect.GetMatrixForObject(nullptr));
    ExpectIdentity(indirect.GetToothOnWire(&object));
    ExpectIdentity(indirect.GetMatrixForItem(nullptr));
}

TEST(IndirectMatrix, DefaultArticulatorIsIdentity)
{
    Document document(nullptr);
    ExpectIdentity(Indirect(document));
}

// Two fixed points pin down the axis, and the third gives the sense and size of the turn. Worked
// for 12 degrees: (0, -40, 10) is (-65, -26) from the axis in y and z, which turns to about
// (-58.17, -38.95), so the point lands near (0, -33.17, -2.95), lower and further back.
TEST(IndirectMatrix, OpeningTurnsAboutTheCondyleAxis)
{
    Document document(nullptr);
    document.parameters.rotationAroundCondyles = 12.0f;
    const Matrix m = Indirect(document);
    ExpectNear(kLeft.Transform(m), kLeft);
    ExpectNear(kRight.Transform(m), kRight);
    ExpectNear(kIncisal.Transform(m), Turn(kIncisal, kLeft, kAxis, 12.0f));
}

TEST(IndirectMatrix, ProtrusionMovesAlongTheEminenceSlope)
{
    struct Case
    {
        float right, left, protrusion;
    };
    // The third case has unequal angles, so it passes only when their mean is used, and a negative
    // protrusion, which reverses the move. Worked for the first: e is 40 degrees and the shift is
    // 3 * (0, -0.766, -0.643), about (0, -2.30, -1.93). With angles of 0 the move runs purely
    // along the plane normal.
    const Case cases[] = {{40, 40, 3}, {0, 0, 2}, {30, 50, -1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protrusion);
        Document document(nullptr);
        document.parameters.rightEminenceAngle = c.right;
        document.parameters.leftEminenceAngle = c.left;
        document.parameters.protrusion = c.protrusion;
        // The condyle modes add turns of 0 degrees only.
        const Matrix m = Indirect(document);
        const float e = Rad((c.right + c.left) * 0.5f);
        const Point shift = (kAxisCrossNormal * std::sin(e) + kNormal * std::cos(e)) * c.protrusion;
        ExpectNear(kIncisal.Transform(m), kIncisal + shift);
        // The condyle shifts by the same amount as the incisal point, which shows a pure
        // translation with no turn mixed in.
        ExpectNear(kLeft.Transform(m), kLeft + shift);
    }
}

// Both condyles get different angles and different turns at once, so a mode that read the other
// side's values would give a wrong point. In both modes a positive setting swings the incisal
// point towards -y and towards the side of the condyle that stays fixed.
TEST(IndirectMatrix, CondyleModesTurnAboutOneCondyle)
{
    Document document(nullptr);
    document.parameters.leftEminenceAngle = 30.0f;
    document.parameters.rightEminenceAngle = 50.0f;
    document.parameters.rotationAroundLeftCondyle = 8.0f;
    document.parameters.rotationAroundRightCondyle = 6.0f;

    // Mode 1: about the left condyle, the axis tilted by the left eminence angle.
    document.parameters.condyleMode = 1;
    Matrix m = Indirect(document);
    const float eL = Rad(30.0f);
    // For 30 degrees this is (0, 0.5, -0.866): the downward direction, tilted within the plane
    // that is perpendicular to the condyle axis.
    const Point leftAxis = kAxisCrossNormal * std::cos(eL) - kNormal * std::sin(eL);
    ExpectNear(kLeft.Transform(m), kLeft);
    ExpectNear(kIncisal.Transform(m), Turn(kIncisal, kLeft, leftAxis, 8.0f));

    // Mode 2: about the right condyle, by minus the right angle.
    document.parameters.condyleMode = 2;
    m = Indirect(document);
    const float eR = Rad(50.0f);
    const Point rightAxis = kAxisCrossNormal * std::cos(eR) - kNormal * std::sin(eR);
    ExpectNear(kRight.Transform(m), kRight);
    // The angle is negated because the incisal point lies on the other side of this condyle; the
    // same sign as in mode 1 would swing it backwards.
    ExpectNear(kIncisal.Transform(m), Turn(kIncisal, kRight, rightAxis, -6.0f));

    // Any other mode: neither.
    document.parameters.condyleMode = 0;
    // The turns of 8 and 6 degrees are still set here, so the identity shows that the mode alone
    // switches them off.
    ExpectIdentity(Indirect(document));
}

// With eminence angles of 0 the shift is the protrusion times the plane normal, so the result
// shows the normal directly. The normal behaves as the condyle axis crossed with the scene's z: x
// cross (0, -1, 0) is (0, 0, -1), and a protrusion of 2 gives (0, 0, -2) where the unturned scene
// would give (0, -2, 0).
TEST(IndirectMatrix, SceneMatrixTurnsTheCondylePlane)
{
    Document document(nullptr);
    document.parameters.globalMatrix.RotateX(90.0f); // the scene's z becomes -y
    document.parameters.leftEminenceAngle = 0.0f;
    document.parameters.rightEminenceAngle = 0.0f;
    document.parameters.protrusion = 2.0f;
    ExpectNear(kIncisal.Transform(Indirect(document)), kIncisal + Point(0, 0, -2));
}

TEST(IndirectMatrix, RecordedMotionFrame)
{
    Document document(nullptr);
    document.virtualArticulator = std::make_unique<Zebris::Zebris>();
    // A frame whose own axes are the identity frame about t: the recorded
    // motion moves the jaw by minus t in the articulator's frame Y.
    const Point t(1.0f, 2.0f, -0.5f);
    Zebris::ZebrisFrame frame;
    // The first two points have t as their midpoint and x as their direction, and the third lies
    // along y from t. The fourth is an arbitrary extra that must not influence the result.
    frame.points = {t + Point(-1, 0, 0), t + Point(1, 0, 0), t + Point(0, 1, 0), Point(7, 7, 7)};
    Zebris::ZebrisFrame rest;
    rest.points = {Point(-1, 0, 0), Point(1, 0, 0), Point(0, 1, 0)};
    document.virtualArticulator->movements.push_back({rest, frame});

    // Y: rows normalise(u x (u x w)), normalise(u), normalise(u x w) with
    // u = I - mP and w = R - mP, mP the condyle midpoint.
    const Point mP = (kLeft + kRight) * 0.5f;
    // (0, -15, 0) stands for I, the incisal point of the default parameters, and differs from the
    // kIncisal that the tests transform. With mP = (0, 25, 36), u becomes (0, -40, -36) and w is
    // (45, 0, 0).
    Point u = Point(0, -15, 0) - mP;
    const Point w = kRight - mP;
    Point uw = u.Cross(w);
    // Lengths do not matter until the rows are normalised. Here uw is (0, -1620, 1800) and row0
    // points along -x.
    Point row0 = u.Cross(uw);
    row0.Normalize();
    u.Normalize();
    uw.Normalize();
    // With the default condyles the rows are about (-1, 0, 0), (0, -0.743, -0.669) and (0, -0.669,
    // 0.743), so t = (1, 2, -0.5) gives a shift of about (1, 1.15, 1.71). Its length equals that
    // of t, as it must for a change of axes.
    const Point shift = -(row0 * t.x + u * t.y + uw * t.z);

    struct Case
    {
        int32_t movement, frame;
        bool applies;
        Point expectedShift;
    };
    // One movement with two frames is stored, so index 2 for the frame and index 1 for the
    // movement are the first invalid ones. Out-of-range indices must leave the jaw unmoved and not
    // read past the arrays.
    const Case cases[] = {
        {0, 0, true, Point()}, // the rest frame
        {0, 1, true, shift},
        {0, 2, false, Point()},  // frame past the end
        {1, 0, false, Point()},  // movement past the end
        {-1, 0, false, Point()}, // negative index
        {0, -1, false, Point()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.movement << "/" << c.frame);
        document.parameters.articulatorMovement = c.movement;
        document.parameters.articulatorFrame = c.frame;
        const Matrix m = Indirect(document);
        ExpectNear(kIncisal.Transform(m), kIncisal + c.expectedShift);
    }

    // A frame with fewer than three points adds nothing.
    document.virtualArticulator->movements[0][0].points.resize(2);
    // The loop ended on frame -1, so valid indices are put back; otherwise the range check would
    // answer before the number of points mattered.
    document.parameters.articulatorMovement = 0;
    document.parameters.articulatorFrame = 0;
    ExpectIdentity(Indirect(document));
}

// A part is computed when its flag bit is passed and the document supplies the data. The document
// here has both a turn and a picked pair, so an identity is due to the flags or to the display
// switch.
TEST(IndirectMatrix, FlagsChooseWhatIsComputed)
{
    Document document(nullptr);
    document.parameters.rotationAroundCondyles = 10.0f;
    document.display.superimpositionActive = true;
    document.parameters.firstSuperimpositionPoints.resize(1);
    document.parameters.secondSuperimpositionPoints.resize(1);
    // The first point stays at its default position, the origin, so the single pair asks for a
    // plain translation by (4, 0, 0).
    document.parameters.secondSuperimpositionPoints[0].point = Point(4, 0, 0);
    AddObject(document, document.parameters.firstSuperimpositionPoints[0].objectType); // the point's object

    GeometryObjectIndirectMatrix none(&document, 0);
    ExpectIdentity(none.GetIndirectMatrix());
    ExpectIdentity(none.GetSuperimpositionMatrix());
    // 0xFD clears bit 0x02 of the low byte, the one that asks for the superimposition. The
    // articulator part must still be there, which the comparison after next checks.
    GeometryObjectIndirectMatrix noSuperimposition(&document, 0xFD);
    ExpectIdentity(noSuperimposition.GetSuperimpositionMatrix());
    EXPECT_NE(noSuperimposition.GetIndirectMatrix(), Matrix());
    GeometryObjectIndirectMatrix all(&document, GeometryObjectIndirectMatrix::kAll);
    ExpectNear(Point().Transform(all.GetSuperimpositionMatrix()), Point(4, 0, 0));
    // Not taken while the document's flag is off.
    document.display.superimpositionActive = false;
    ExpectIdentity(GeometryObjectIndirectMatrix(&document, GeometryObjectIndirectMatrix::kAll).GetSuperimpositionMatrix());
}

TEST(IndirectMatrix, ItemsAndObjectsFollowThroughTheirOutermostGroup)
{
    Document document(nullptr);
    document.parameters.rotationAroundCondyles = 10.0f;
    GeometryGroup* outer = AddGroup(document, 1);
    GeometryGroup* inner = AddGroup(document, 2, 1);
    GeometryObject* free = AddObject(document, 0x20001);
    GeometryObject* grouped = AddObject(document, 0x20002, 2);
    // Built once, before the follow flags are changed in the loop, so the flags have to be read on
    // each query and not kept from construction.
    const GeometryObjectIndirectMatrix indirect(&document, GeometryObjectIndirectMatrix::kAll);
    const Matrix& articulator = indirect.GetIndirectMatrix();

    struct Case
    {
        const char* name;
        bool freeFollows, groupedFollows, innerFollows, outerFollows;
        bool freeMoves, groupedMoves;
    };
    // A free object answers by its own flag. The object in group 2, itself inside group 1, answers
    // by group 1 alone: neither its own flag nor that of group 2 moves it.
    const Case cases[] = {
        {"nothing follows", false, false, false, false, false, false},
        {"objects follow", true, true, false, false, true, false},
        {"inner group follows", false, false, true, false, false, false},
        {"outer group follows", false, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        free->GetState().followsIndirectMatrix = c.freeFollows;
        grouped->GetState().followsIndirectMatrix = c.groupedFollows;
        inner->GetState().followsIndirectMatrix = c.innerFollows;
        outer->GetState().followsIndirectMatrix = c.outerFollows;
        EXPECT_EQ(indirect.GetMatrixForObject(free), c.freeMoves ? articulator : Matrix());
        EXPECT_EQ(indirect.GetMatrixForObject(grouped), c.groupedMoves ? articulator : Matrix());
        // Items answer by their own flag.
        EXPECT_EQ(indirect.GetMatrixForItem(inner), c.innerFollows ? articulator : Matrix());
        EXPECT_EQ(indirect.GetMatrixForItem(grouped), c.groupedFollows ? articulator : Matrix());
    }
}

// Three ways to decide are covered. In model mode codes 0x20001 to 0x20200 follow; with neither
// model nor option set, codes from 0 to 0x1FF00 do; with the option set, it depends on the object
// of the first picked point, the anchor. Codes below 0x10000 belong to the upper jaw, those from
// there up to 0x1FF00 to the lower.
TEST(IndirectMatrix, WhereTheSuperimpositionApplies)
{
    enum Anchor { kNone, kMandible, kMaxilla, kOther, kSecondary, kGroupedTooth };
    struct Case
    {
        const char* name;
        bool active, model, option;
        Anchor anchor;
        int32_t code;
        bool inAnchorGroup;
        bool applies;
    };
    // For a single anchor, a jaw object carries its own jaw, and 0x20005 carries the upper one.
    // The anchor 0x20500 carries just itself. A grouped tooth carries what shares its outermost
    // group, so 0x1200 stays put although its code is in the same jaw range as the anchor's.
    const Case cases[] = {
        {"flag off", false, false, false, kNone, 0x0B00, false, false},
        {"model: first compared", true, true, false, kNone, 0x20001, false, true},
        {"model: last compared", true, true, false, kNone, 0x20200, false, true},
        {"model: past the range", true, true, false, kNone, 0x20201, false, false},
        {"model: a jaw code", true, true, false, kNone, 0x0B00, false, false},
        {"both jaws: upper", true, false, false, kNone, 0x0000, false, true},
        {"both jaws: lower end", true, false, false, kNone, 0x1FF00, false, true},
        {"both jaws: further object", true, false, false, kNone, 0x20005, false, false},
        {"both jaws: negative code", true, false, false, kNone, -0x0B00 * 10, false, false},
        {"single: mandible anchor, lower tooth", true, false, true, kMandible, 0x11F00, false, true},
        {"single: mandible anchor, upper tooth", true, false, true, kMandible, 0x0B00, false, false},
        {"single: maxilla anchor, upper tooth", true, false, true, kMaxilla, 0x0B00, false, true},
        {"single: maxilla anchor, lower tooth", true, false, true, kMaxilla, 0x11F00, false, false},
        {"single: other anchor, itself", true, false, true, kOther, 0x20500, false, true},
        {"single: other anchor, neighbour", true, false, true, kOther, 0x20501, false, false},
        {"single: secondary maxilla anchor", true, false, true, kSecondary, 0x0B00, false, true},
        {"single: grouped anchor, same root", true, false, true, kGroupedTooth, 0x20007, true, true},
        {"single: grouped anchor, other object", true, false, true, kGroupedTooth, 0x1200, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document(nullptr);
        document.display.superimpositionActive = c.active;
        document.display.superimpositionModel = c.model;
        document.parameters.superimpositionOption = c.option;
        // One picked pair, the other side 5 mm along x: the matrix is that translation.
        Math::GeometryObjectPoint first;
        first.objectType = c.anchor == kMandible ? 0x10000
                           : c.anchor == kMaxilla ? 0x0000
                           : c.anchor == kOther   ? 0x20500
                           : c.anchor == kSecondary ? 0x20005
                                                  : 0x0B00;
        Math::GeometryObjectPoint second;
        second.point = Point(5, 0, 0);
        document.parameters.firstSuperimpositionPoints = {first};
        document.parameters.secondSuperimpositionPoints = {second};
        // The anchor sits in group 2, nested in group 1, while the tested object goes straight
        // into group 1. They match only if the comparison climbs to the outermost group.
        if (c.anchor == kGroupedTooth) {
            GeometryGroup* outer = AddGroup(document, 1);
            AddGroup(document, 2, 1);
            AddObject(document, 0x0B00, 2);
            (void)outer;
        } else if (c.anchor != kNone || c.code != first.objectType) {
            // The picked point's object (a point whose object is gone carries nothing).
            AddObject(document, first.objectType);
        }
        // Without an anchor group, -1 leaves the object ungrouped. When its code is the picked one
        // and no anchor is named, this object is itself the one the point refers to.
        GeometryObject* object = AddObject(document, c.code, c.inAnchorGroup ? 1 : -1);
        const Matrix m = GeometryObjectIndirectMatrix(&document, GeometryObjectIndirectMatrix::kAll)
                             .GetMatrixForObject(object);
        // The articulator keeps its defaults and adds nothing, so a move of the origin can come
        // only from the superimposition.
        ExpectNear(Point().Transform(m), c.applies ? Point(5, 0, 0) : Point());
    }
}

namespace {

// A document with one tooth whose bracket is on the wire: the bracket frame
// is the identity (placement points around the origin), the wire place is
// (10, 0, 0) turned 90 degrees about z, the arches are at (1, 2, 3) and
// (-1, -2, -3).
struct WireFixture
{
    explicit WireFixture(int32_t code)
    {
        document.upperArch = std::make_unique<Arches::ArchMaxilla>(nullptr);
        document.upperArch->position = Point(1, 2, 3);
        document.lowerArch = std::make_unique<Arches::ArchMandible>(nullptr);
        document.lowerArch->position = Point(-1, -2, -3);
        Brackets::Bracket& b = document.brackets[Document::GetToothNumberIndex(code)];
        b.settings.used = b.settings.fitted = b.settings.placed = true;
        b.settings.libraryId = 12345; // no such library: not lingual
        // The second minus the third point gives Y = (0, 2, 0), the second minus the fourth gives
        // Z = (0, 0, 1), and the midpoint of the outer pair is the origin, hence the identity
        // frame.
        b.settings.placementPoints[0].point = Point(0, 1, 0);
        b.settings.placementPoints[1].point = Point(0, 1, 0);
        b.settings.placementPoints[2].point = Point(0, -1, 0);
        b.settings.placementPoints[3].point = Point(0, 1, -1);
        b.settings.wirePoint.point = Point(10, 0, 0);
        b.settings.wireValue = 90.0f;
        // Points into document.brackets, so it dangles once that container is cleared.
        bracket = &b;
        tooth = AddObject(document, code);
    }
    Document document{nullptr};
    Brackets::Bracket* bracket = nullptr;
    GeometryObject* tooth = nullptr;
};

} // namespace

TEST(IndirectMatrix, BracketFrameMatrix)
{
    Brackets::Bracket b;
    b.settings.placementPoints[0].point = Point(0, 1, 0);
    b.settings.placementPoints[1].point = Point(0, 1, 0);
    b.settings.placementPoints[2].point = Point(0, -1, 0);
    b.settings.placementPoints[3].point = Point(0, 1, -1);
    ExpectIdentity(b.GetBracketFrameMatrix());

    // A frame at (5, 6, 7): Y from P2 to P1 is x, Z from P3 to P1 is y, so X is z.
    const Point c(5, 6, 7);
    // The points are 2 and 3 apart, yet the unit points below move by exactly 1, so the axes are
    // normalised and the frame adds no scale.
    b.settings.placementPoints[0].point = c + Point(1, 0, 0);
    b.settings.placementPoints[1].point = c + Point(1, 0, 0);
    b.settings.placementPoints[2].point = c + Point(-1, 0, 0);
    b.settings.placementPoints[3].point = c + Point(1, -3, 0);
    const Matrix m = b.GetBracketFrameMatrix();
    ExpectNear(Point().Transform(m), c);
    ExpectNear(Point(0, 1, 0).Transform(m), c + Point(1, 0, 0));
    ExpectNear(Point(0, 0, 1).Transform(m), c + Point(0, 1, 0));
    ExpectNear(Point(1, 0, 0).Transform(m), c + Point(0, 0, 1));
}

// The fixture library is shared state outside the test. Checks after the registration use EXPECT,
// so a failure still reaches the removal at the end and later tests do not find library 77.
TEST(IndirectMatrix, LingualFromTheStoredFlagOrTheLibrary)
{
    Platform::Solvend::BracketSetCalls lingualSet;
    lingualSet.GetLibraryNr = [] { return 77; };
    lingualSet.IsLingual2 = [](int lib, int, int) { return lib == 77; };
    ASSERT_TRUE(Platform::Solvend::AddFixtureLibrary(lingualSet));

    Brackets::Bracket b;
    b.settings.libraryId = 1; // no such set here
    EXPECT_FALSE(b.IsLingual());
    b.settings.libraryId = 77;
    EXPECT_TRUE(b.IsLingual());
    EXPECT_TRUE(Platform::Solvend::IsLingual(77, 5, 2));
    b.settings.libraryId = -1;
    EXPECT_FALSE(b.IsLingual());
    // The library number is still -1, so the stored flag is enough by itself.
    b.storedLingual = true;
    EXPECT_TRUE(b.IsLingual());
    Platform::Solvend::RemoveFixtureLibraries();
}

TEST(IndirectMatrix, ToothOnWire)
{
    struct Case
    {
        const char* name;
        int32_t code;
        bool lingual;
        float angulation;
        // Where the tooth's origin and its point (1, 0, 0) go.
        Point origin, unitX;
    };
    // Worked for the upper tooth: (1, 2, 3) + (10, 0, 0) is (11, 2, 3), and the quarter turn
    // carries local x to y, so 0.4 outwards gives y = 2.4 and the unit point y = 3.4. The lower
    // arch gives (9, -2, -3) and, likewise, y = -1.6.
    const Case cases[] = {
        // Upper arch (1, 2, 3) + wire (10, 0, 0), turned 90 about z, 0.4 out along x.
        {"upper", 0x0B00, false, 0.0f, Point(11, 2.4f, 3), Point(11, 3.4f, 3)},
        // Lingual: 0.4 the other way and a half turn about z.
        {"upper lingual", 0x0B00, true, 0.0f, Point(11, 1.6f, 3), Point(11, 0.6f, 3)},
        // Lower arch, a half turn about x (x stays).
        {"lower", 0x11F00, false, 0.0f, Point(9, -1.6f, -3), Point(9, -0.6f, -3)},
        // Angulation beyond 90 degrees: a half turn about x.
        {"upper tipped", 0x0B00, false, 120.0f, Point(11, 2.4f, 3), Point(11, 3.4f, 3)},
        {"lower tipped", 0x11F00, false, -100.0f, Point(9, -1.6f, -3), Point(9, -0.6f, -3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WireFixture f(c.code);
        f.bracket->storedLingual = c.lingual;
        f.bracket->settings.angle = c.angulation;
        const GeometryObjectIndirectMatrix indirect(&f.document, GeometryObjectIndirectMatrix::kAll);
        const Matrix m = indirect.GetToothOnWire(f.tooth);
        ExpectNear(Point().Transform(m), c.origin);
        ExpectNear(Point(1, 0, 0).Transform(m), c.unitX);
        // The half turns about x show on z.
        const bool turned = (c.code >= 0x10000) != (std::fabs(c.angulation) > 90.0f);
        ExpectNear(Point(0, 0, 1).Transform(m) - c.origin, Point(0, 0, turned ? -1.0f : 1.0f));
    }
}

TEST(IndirectMatrix, ToothOnWireNeedsAUsedFittedPlacedBracket)
{
    struct Case
    {
        const char* name;
        bool used, fitted, placed;
    };
    // Each case clears one flag and keeps the other two, so the three are shown to be required
    // separately.
    const Case cases[] = {{"not used", false, true, true}, {"not fitted", true, false, true}, {"not placed", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WireFixture f(0x0B00);
        f.bracket->settings.used = c.used;
        f.bracket->settings.fitted = c.fitted;
        f.bracket->settings.placed = c.placed;
        ExpectIdentity(GeometryObjectIndirectMatrix(&f.document, 0).GetToothOnWire(f.tooth));
    }
    WireFixture f(0x0B00);
    // Removes the bracket entry altogether, as opposed to one with a flag cleared. The fixture's
    // bracket pointer must not be used from here on.
    f.document.brackets.clear();
    ExpectIdentity(GeometryObjectIndirectMatrix(&f.document, 0).GetToothOnWire(f.tooth));
    GeometryObject* gingiva = AddObject(f.document, 0x0700);
    ExpectIdentity(GeometryObjectIndirectMatrix(&f.document, 0).GetToothOnWire(gingiva));
}

TEST(IndirectMatrix, TeethOnWiresCancelTheirOwnPlacement)
{
    for (int32_t code : {0x0B00, 0x11F00}) {
        SCOPED_TRACE(code);
        WireFixture f(code);
        // The scene matrix and the tooth's own matrix are both made non-trivial, so a factor left
        // uncancelled, or cancelled in the wrong order, shows up in the final comparison.
        f.document.parameters.globalMatrix.RotateZ(30.0f);
        f.document.parameters.globalMatrix.Translate(2, 0, 0);
        Matrix own;
        own.Translate(0, 3, 0);
        own.RotateX(20.0f);
        f.tooth->SetMatrix(own);
        // The lower jaw's object is added in both passes. Its move of 4 along z must reach the
        // lower tooth and leave the upper one alone.
        GeometryObject* base = AddObject(f.document, 0x10700);
        Matrix baseMove;
        baseMove.Translate(0, 0, 4);
        base->SetMatrix(baseMove);

        const GeometryObjectIndirectMatrix indirect(&f.document, GeometryObjectIndirectMatrix::kAll);
        // Off: nothing but the (identity) articulator.
        ExpectIdentity(indirect.GetMatrixForObject(f.tooth));

        f.document.parameters.bracketsOnWires = true;
        // A new calculator is built after the switch is set, so the test does not depend on
        // whether the switch is read at construction or on the query.
        const GeometryObjectIndirectMatrix onWires(&f.document, GeometryObjectIndirectMatrix::kAll);
        // Shown with indirect x scene x own: only the wire place (and for a
        // lower tooth the lower jaw's transform) is left.
        Matrix shown = onWires.GetMatrixForObject(f.tooth);
        // The order matters: for shown to reduce to the jaw's matrix times the wire place, the
        // matrix returned for the tooth has to end in the inverse of its own matrix followed by
        // the inverse of the scene's.
        shown.Multiply(f.document.parameters.globalMatrix);
        shown.Multiply(f.tooth->GetTransform());
        Matrix expected;
        if (code >= 0x10000)
            expected = base->GetTransform();
        expected.Multiply(onWires.GetToothOnWire(f.tooth));
        ExpectSameMatrix(shown, expected);
    }
}
