// GeometryObject placement: the transform rules (reference copies, the lower
// jaw, aligner steps, the set-up blend), the set-up transform, the render
// matrix, the handle axes and the placement of an attachment on its tooth.
#include "geometry/geometryobjecttestsupport.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/geometryobjectindirectmatrix.h"
#include "history/historymanager.h"
#include "math/quaternion.h"
#include "namedmatrices/namedmatricesstate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace ObjectTestSupport;
using Vreo::Brackets::Bracket;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectIndirectMatrix;
using Vreo::History::HistoryManager;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

// The tooth number sits above the low byte, so 11 is 0x0B and gives 0x0B00, and 16 is 0x10 and
// gives 0x1000. Lower jaw codes add 0x10000 to that: 31 is 0x1F and gives 0x11F00.
constexpr int32_t kUpperTooth = 0x0B00;  // 11, tooth index 0
constexpr int32_t kUpperMolar = 0x1000;  // 16, tooth index 5
constexpr int32_t kLowerTooth = 0x11F00; // 31, tooth index 16
constexpr int32_t kLowerModel = 0x10000;

Matrix Translated(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

// Multiplies from left to right, starting from the identity of a fresh Matrix, so the last factor
// acts on a point first. Product({jaw, movement, scale}) scales, then moves the tooth, then
// applies the jaw. The expected matrices below depend on this order.
Matrix Product(std::initializer_list<Matrix> factors)
{
    Matrix result;
    for (const Matrix& f : factors)
        result.Multiply(f);
    return result;
}

Matrix RotatedX(float degrees)
{
    Matrix m;
    m.RotateX(degrees);
    return m;
}

// Angles are in degrees and a positive turn takes x towards y: RotatedZ(90) sends (20, 0, 0) to
// (0, 20, 0).
Matrix RotatedZ(float degrees)
{
    Matrix m;
    m.RotateZ(degrees);
    return m;
}

Matrix Scaled(float s)
{
    Matrix m;
    m.Scale(s, s, s);
    return m;
}

// A document whose objects are deleted with it; the matrix sets are set up so
// that an object's initial matrix (set 1) can differ from its live one (set 2).
class GeometryObjectTransformTest : public ::testing::Test
{
protected:
    GeometryObjectTransformTest()
    {
        Vreo::NamedMatrices::NamedMatricesState sets;
        // Two different ids are needed here. If the initial and current set were the same, a tooth
        // would have one matrix for both ends of the set-up blend, and the blend tests could not
        // tell the ends apart.
        sets.names = {{1, L"Initial position"}, {2, L"Manual setup"}};
        sets.initialSetId = 1;
        sets.currentSetId = 2;
        document.SetNamedMatricesState(sets);
    }
    // The history is one instance for the whole process, so steps left by a test would reach the
    // next one. TearDown runs before the fixture's members are destroyed, which means the history
    // is emptied while the document and its objects still exist.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // The document takes ownership through its object list, so callers keep the returned pointer
    // for access and must not delete it. Objects added in a case loop stay in the document for the
    // later rows.
    GeometryObject* Add(int32_t code, const Matrix& movement = Matrix())
    {
        auto* object = new GeometryObject(&document, false);
        object->SetTypeCode(code);
        object->SetMatrix(movement);
        document.objects.push_back(object);
        return object;
    }
    // The lower jaw model that every other lower-jaw part follows.
    GeometryObject* AddLowerJaw(const Matrix& movement) { return Add(kLowerModel, movement); }

    // A ready tooth axis: P0 (0, 0, 10) to P1 at the origin, reference points on x.
    Bracket& ReadyRecord(int32_t code)
    {
        Bracket& record = document.brackets[Geometry::GetToothNumberIndex(code)];
        record.settings.derivedPoints[0].point = Point(0, 0, 10);
        record.settings.derivedPoints[1].point = Point(0, 0, 0);
        record.settings.referenceEntries[0].point = Point(1, 0, 0);
        record.settings.referenceEntries[1].point = Point(-1, 0, 0);
        // These three tooth points are the T0, T1 and T2 of the pivot test at the end of the axes
        // section. T1 and T2 differ by 2 in y so that their middle, (0, 1, 11), is distinct from
        // both.
        record.settings.toothPoints[0].point = Point(0, 0, 8);
        record.settings.toothPoints[1].point = Point(0, 0, 11);
        record.settings.toothPoints[2].point = Point(0, 2, 11);
        // This flag is what makes the tooth rules use the record. With it false, the axes fall
        // back to the jaw rule even though the points are filled in.
        record.settings.axisReady = true;
        return record;
    }

    // Writes set 1 directly and leaves the live matrix given to Add alone. A tooth therefore needs
    // both calls before its two blend ends differ.
    static void SetInitial(GeometryObject& object, const Matrix& initial)
    {
        object.GetNamedMatrices().SetMatrix(1, initial, nullptr);
    }

    Geometry document{nullptr};
};

} // namespace

// ---- The transform rules ----

TEST_F(GeometryObjectTransformTest, JawPartsFollowTheLowerJawExceptTheJawModelAndItsGingiva)
{
    // Both matrices mix a shift with a turn, about x here and about z below, so they do not
    // commute. Multiplying them in the wrong order gives another matrix and the comparison fails.
    const Matrix lowerJaw = Product({Translated(0, 0, -5), RotatedX(10)});
    AddLowerJaw(lowerJaw);
    const Matrix movement = Product({Translated(1, 2, 3), RotatedZ(15)});
    struct Case
    {
        int32_t code;
        bool followsLowerJaw;
    };
    // The first row puts a second 0x10000 object into the document, with another matrix. The rows
    // after it still expect the matrix of the model added before the loop, so that AddLowerJaw
    // call has to stay first.
    const Case cases[] = {
        {0x10000, false}, // the lower jaw model itself
        {0x10001, false},
        {0x10700, false}, // lower gingiva
        {0x10600, true},  // lower cut teeth
        {0x1F500, true},  // drill guide
        {0x1F400, true},
        {0x10100, true},
        {0x20101, true},  // secondary mandible counts as lower jaw
        {0x20301, true},
        {0x100, false},   // upper parts
        {0x600, false},
        {0x700, false},
        {0x20001, false},
        {0x1FF00, false}, // neither jaw
        {kUpperTooth, false}, // teeth without a ready record: their own matrix
        {kLowerTooth, false},
        {-1, false},      // negative codes take the tooth rules
        {-655370, false},
        {-2560, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        GeometryObject* object = Add(c.code, movement);
        object->SetScaleMatrix(Scaled(2)); // not part of these rules
        // The jaw matrix stands on the left: the part is first moved within the jaw, then carried
        // along with it. The scale of 2 set above is in neither branch, so a transform that picked
        // it up would not match.
        const Matrix expected = c.followsLowerJaw ? Product({lowerJaw, movement}) : movement;
        EXPECT_TRUE(SameMatrix(object->GetTransform(), expected));

        // The same code and movement without a document. There is no object list in which to find
        // a lower jaw, so even 0x10600, which follows the jaw above, is expected at its plain
        // movement matrix.
        GeometryObject detached(nullptr, false);
        detached.SetTypeCode(c.code);
        detached.SetMatrix(movement);
        EXPECT_TRUE(SameMatrix(detached.GetTransform(), movement)) << "without a document";
    }
}

// Set-up progress runs in thousandths from 0 to 1000. At the two ends the transform has to equal
// the initial or the current matrix exactly, while between them the position of P0 and the
// direction of the tooth axis are checked separately, because the blended matrix has no simple
// closed form to compare with.
TEST_F(GeometryObjectTransformTest, AToothWithAReadyRecordIsBlendedBetweenItsInitialAndCurrentMatrix)
{
    const Matrix lowerJaw = Translated(0, 0, -5);
    AddLowerJaw(lowerJaw);
    const Matrix initial = Translated(1, 0, 0);
    const Matrix scale = Scaled(1.5f);
    struct Case
    {
        int32_t code;
        int32_t progress;
        float degrees; // the planned turn about x
        bool atInitial;
        bool atCurrent;
    };
    // The rows with 90, 10 and -120 degrees vary the size and sign of the turn. For -120 at 750
    // the axis must have turned by -90 degrees; going the long way round would take it through
    // part of 240 degrees instead.
    const Case cases[] = {
        {kUpperTooth, 0, 30, true, false},    {kUpperTooth, 1000, 30, false, true},
        {kLowerTooth, 0, 30, true, false},    {kLowerTooth, 1000, 30, false, true},
        {kUpperTooth, 500, 30, false, false}, {kLowerTooth, 250, 30, false, false},
        // Turns whose frames give quaternions of opposite sign: still the short way.
        {kUpperTooth, 500, 90, false, false}, {kUpperTooth, 500, 10, false, false},
        {kUpperTooth, 750, -120, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code << std::dec << " at " << c.progress << " turning "
                                        << c.degrees);
        const Matrix movement = Product({Translated(5, 0, 0), RotatedX(c.degrees)});
        ReadyRecord(c.code);
        GeometryObject* tooth = Add(c.code, movement);
        tooth->SetScaleMatrix(scale);
        SetInitial(*tooth, initial);
        document.setup.setupProgress = c.progress;
        // A lower tooth is carried by the lower jaw at both ends of the blend, so the jaw matrix
        // stands in front of the initial and the current matrix alike. An upper tooth starts from
        // the identity, although the same document holds a lower jaw.
        const Matrix start = Vreo::Geometry::GeometryObjectTypes::IsMandible(c.code) ? lowerJaw : Matrix();
        const Matrix transform = tooth->GetTransform();
        if (c.atInitial) {
            EXPECT_TRUE(SameMatrix(transform, Product({start, initial, scale})));
        }
        if (c.atCurrent) {
            EXPECT_TRUE(SameMatrix(transform, Product({start, movement, scale})));
        }
        if (!c.atInitial && !c.atCurrent) {
            // Between: P0 moves along the straight line by the fraction, and
            // the tooth axis has turned by that fraction of the 30 degrees.
            const double t = c.progress * 0.001;
            // The scale is the rightmost factor of the transform, so multiplying by its inverse on
            // the right cancels it. Without this step P0 would be scaled by 1.5 before the blend
            // moves it, and its path could not be compared with the unscaled ends.
            Matrix unscaled = transform;
            Matrix inverseScale = scale;
            ASSERT_TRUE(inverseScale.Invert());
            unscaled.Multiply(inverseScale);
            const Point p0(0, 0, 10);
            const Point p1(0, 0, 0);
            // For the upper tooth at 500 with 30 degrees, P0 starts at x 1, z 10 and ends at x 5,
            // z 8.66, the cosine of 30 degrees times 10. Halfway it must be at x 3 and z 9.33, on
            // the straight line between the two.
            const Point a0 = p0.Transform(Product({start, initial}));
            const Point b0 = p0.Transform(Product({start, movement}));
            EXPECT_TRUE(PointsNear(p0.Transform(unscaled), a0 + (b0 - a0) * static_cast<float>(t), 1e-4f));
            // Subtracting two transformed points drops the translation and leaves the direction
            // from P0 to P1, which is (0, 0, -1) in the tooth's own frame.
            Point axis = p1.Transform(unscaled) - p0.Transform(unscaled);
            axis.Normalize();
            // The initial matrix and the lower jaw are pure shifts here, so the planned turn alone
            // changes the axis. At 250 with 30 degrees it must have turned by 7.5 degrees. A jaw
            // with a rotation would have to be added to this expectation.
            const Point expectedAxis = Point(0, 0, -1).Transform(RotatedX(static_cast<float>(c.degrees * t)));
            EXPECT_TRUE(PointsNear(axis, expectedAxis, 1e-4f));
        }
        // The objects of earlier rows stay, but the record goes, so the next row sets up its own
        // from the start.
        document.brackets.clear();
    }
}

TEST_F(GeometryObjectTransformTest, AToothWithoutANamedInitialSetStartsAtItsLiveMatrix)
{
    // No matrix sets: the initial matrix is the live one.
    Geometry plain(nullptr);
    // Index 0 is tooth 11, the tooth given to the object below. P0 and the ready flag are set so
    // that the blend rule applies instead of the plain rule for teeth without a record.
    Bracket& record = plain.brackets[0];
    record.settings.derivedPoints[0].point = Point(0, 0, 10);
    record.settings.axisReady = true;
    GeometryObject tooth(&plain, false);
    tooth.SetTypeCode(kUpperTooth);
    const Matrix movement = Translated(3, 0, 0);
    tooth.SetMatrix(movement);
    // At progress 0 the tooth stands at its initial matrix. This document names no sets, so that
    // matrix is the live one and the expected result is the shift by 3, not the identity.
    plain.setup.setupProgress = 0;
    EXPECT_TRUE(SameMatrix(tooth.GetTransform(), movement));
}

// The document's current step is looked up first. At -1 the step of the tooth's own jaw is used
// instead, slot 0 for upper and slot 1 for lower teeth, and if that is -1 too, or the map is
// empty, the initial matrix is shown.
TEST_F(GeometryObjectTransformTest, InAlignerModeAToothShowsItsStepMatrix)
{
    const Matrix initial = Translated(0, 1, 0);
    const Matrix stepOne = Translated(1, 0, 0);
    const Matrix stepThree = Translated(3, 0, 0);
    struct Case
    {
        const char* name;
        int32_t code;
        bool withSteps;
        int32_t current;
        int32_t upperStep;
        int32_t lowerStep;
        Matrix expected;
    };
    // In the second row step 2 lies between the stored steps 1 and 3, and the result is the entry
    // for 3. The two jaw rows share the values 1 and 3, so reading the wrong slot would swap their
    // expected matrices.
    const Case cases[] = {
        {"step held", kUpperTooth, true, 3, 0, 0, stepThree},
        {"step missing: the last entry", kUpperTooth, true, 2, 0, 0, stepThree},
        {"no step: the initial matrix", kUpperTooth, true, -1, -1, -1, initial},
        {"upper jaw step", kUpperTooth, true, -1, 1, 3, stepOne},
        {"lower jaw step", kLowerTooth, true, -1, 1, 3, stepThree},
        {"empty map", kUpperTooth, false, 2, 0, 0, initial},
        {"empty map, step -1", kLowerTooth, false, -1, -1, -1, initial},
    };
    AddLowerJaw(Translated(0, 0, -7)); // not applied to step matrices
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadyRecord(c.code);
        // The live shift (9, 9, 9) and the scale of 2 appear in no expected matrix. Step matrices
        // and the initial matrix are shown as they are, and a factor mixed in from either would
        // fail the comparison.
        GeometryObject* tooth = Add(c.code, Translated(9, 9, 9));
        tooth->SetScaleMatrix(Scaled(2));
        SetInitial(*tooth, initial);
        if (c.withSteps) {
            tooth->GetAlignerStepMatrixMap()[1] = stepOne;
            tooth->GetAlignerStepMatrixMap()[3] = stepThree;
        }
        document.setup.alignerMode = true;
        document.setup.currentAlignerStep = c.current;
        document.setup.currentStepPerJaw[0] = c.upperStep;
        document.setup.currentStepPerJaw[1] = c.lowerStep;
        document.setup.setupProgress = 500; // aligner mode wins over the set-up blend
        EXPECT_TRUE(SameMatrix(tooth->GetTransform(), c.expected));
        document.brackets.clear();
    }
}

// A copy is placed by its tooth's transform, then its scale, then a local part. That local part is
// the local matrix or, for an attachment of kind 1 that is not independent, the frame of its
// bracket record. An attachment cut from another one takes the tooth of that source instead.
TEST_F(GeometryObjectTransformTest, AReferenceCopyFollowsItsTooth)
{
    const Matrix toothMatrix = Product({Translated(4, 5, 6), RotatedZ(20)});
    const Matrix scale = Scaled(1.25f);
    const Matrix local = Product({Translated(0, 0, 2), RotatedX(5)});
    Bracket placed;
    placed.settings.placementPoints[0].point = Point(-1, 0, 0);
    placed.settings.placementPoints[1].point = Point(0, 1, 1);
    placed.settings.placementPoints[2].point = Point(1, 0, 0);
    placed.settings.placementPoints[3].point = Point(0, 1, -1);
    const Matrix bracketFrame = placed.GetBracketFrameMatrix();
    // Guards the table below: if the bracket frame happened to equal the local matrix, the rows
    // expecting one or the other would pass whichever the code used.
    ASSERT_FALSE(SameMatrix(bracketFrame, local));

    struct Case
    {
        const char* name;
        int32_t attachmentKind;
        bool independent;
        bool withReference;
        bool cutFromAnotherAttachment;
        // The expectation is a function because the teeth are created inside the loop, after the
        // table. The lambdas capture scale, local and bracketFrame by reference, so those have to
        // be declared before the table and outlive it.
        std::function<Matrix(const Matrix& tooth, const Matrix& otherTooth)> expected;
    };
    const Case cases[] = {
        {"plain copy", 0, false, true, false,
         [&](const Matrix& t, const Matrix&) { return Product({t, scale, local}); }},
        {"attachment on its bracket frame", 1, false, true, false,
         [&](const Matrix& t, const Matrix&) { return Product({t, scale, bracketFrame}); }},
        {"independent attachment", 2, true, true, false,
         [&](const Matrix& t, const Matrix&) { return Product({t, scale, local}); }},
        {"no reference", 0, false, false, false,
         [&](const Matrix&, const Matrix&) { return Product({scale, local}); }},
        {"cut from an attachment of another tooth", 0, false, true, true,
         [&](const Matrix&, const Matrix& other) { return Product({other, scale, local}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryObject* tooth = Add(kUpperTooth, toothMatrix);
        GeometryObject* otherTooth = Add(0x0C00, Translated(-3, 0, 0));
        GeometryObject* copy = Add(-110);
        copy->SetMatrix(Translated(100, 0, 0)); // the copy's own movement matrix does not count
        // This call makes the object a reference copy and sets its type code, even when the
        // reference is null: the checks below expect both in the row without a tooth, whose
        // transform is then just scale times local.
        copy->SetReferenceObject(-110, c.withReference ? tooth : nullptr);
        copy->SetScaleMatrix(scale);
        copy->GetState().localMatrix = local;
        copy->GetState().attachmentKind = c.attachmentKind;
        copy->GetState().attachmentRecord = placed;
        copy->GetState().attachmentRecord.independent = c.independent;
        // The source lives on the stack and is not in the document's list. It hangs on the other
        // tooth, while the copy keeps its own reference, so the two possible base transforms
        // differ: a shift of (-3, 0, 0) against (4, 5, 6) with a turn.
        GeometryObject source(&document, false);
        if (c.cutFromAnotherAttachment) {
            source.SetReferenceObject(-120, otherTooth);
            copy->SetCutSource(&source);
        }
        EXPECT_TRUE(copy->IsReferenceCopy());
        EXPECT_EQ(copy->GetTypeCode(), -110);
        EXPECT_TRUE(MatricesNear(copy->GetTransform(), c.expected(toothMatrix, otherTooth->GetTransform()), 1e-12));
        // The parent transform comes from the copy's own reference, also in the row with a cut
        // source. That row therefore has GetTransform based on the other tooth and
        // GetParentTransform on the first one.
        const Matrix parent = c.withReference ? toothMatrix : Matrix();
        EXPECT_TRUE(SameMatrix(copy->GetParentTransform(), parent));
        // The copy stays in the document after this round, but the source ends with it. Clearing
        // the pointer keeps the copy from holding the address of a destroyed object.
        copy->SetCutSource(nullptr);
    }
}

TEST_F(GeometryObjectTransformTest, ParentTransformCentreAndMandibleFollowing)
{
    GeometryObject* tooth = Add(kLowerTooth, Translated(1, 1, 1));
    struct Case
    {
        int32_t code;
        bool copy;
        bool follows;
    };
    // Following the mandible here means belonging to the lower jaw, which is wider than the
    // transform rule: 0x10000 is true in this table though its transform does not take the jaw
    // matrix. The code -655370 appears twice to show that being a reference copy turns the answer
    // to false, even on a lower tooth.
    const Case cases[] = {
        {kLowerTooth, false, true}, {0x10000, false, true}, {0x20101, false, true}, {-655370, false, true},
        {-655370, true, false},     {kUpperTooth, false, false}, {0x1FF00, false, false}, {-1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code << " copy " << c.copy);
        GeometryObject object(&document, false);
        if (c.copy)
            object.SetReferenceObject(c.code, tooth);
        else
            object.SetTypeCode(c.code);
        EXPECT_EQ(object.FollowsMandible(), c.follows);
        EXPECT_TRUE(SameMatrix(object.GetParentTransform(), c.copy ? tooth->GetTransform() : Matrix()));
    }
    GeometryObject boxed(nullptr, false);
    // The cube runs from (2, 4, 6) to (4, 6, 8), which puts its centre at (3, 5, 7). The bounding
    // box is rebuilt after the vertices are set because the centre is taken from it.
    SetCube(boxed, Point(2, 4, 6), 2.0f);
    boxed.ResetBoundBox();
    EXPECT_TRUE(SamePoint(boxed.GetLocalCentre(), Point(3, 5, 7)));
}

// ---- The set-up transform ----

TEST_F(GeometryObjectTransformTest, SetupTransformBlendsByTheGivenFractions)
{
    const Matrix initial = Translated(1, 0, 0);
    const Matrix movement = Product({Translated(5, 2, 0), RotatedX(30)});
    ReadyRecord(kUpperTooth);
    GeometryObject* tooth = Add(kUpperTooth, movement);
    SetInitial(*tooth, initial);
    const Point p0(0, 0, 10);

    // Translation complete, no rotation: P0 at its planned place, the tooth
    // turned as in its initial position.
    const Matrix moved = tooth->GetSetupTransform(1000, 0);
    EXPECT_TRUE(PointsNear(p0.Transform(moved), p0.Transform(movement), 1e-4f));
    for (const Point& direction : {Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 1)}) {
        // Transforming the origin as well and subtracting it leaves the pure direction. The
        // initial matrix is only a shift, so the three directions must come out unchanged although
        // P0 has already moved.
        const Point turned = direction.Transform(moved) - Point().Transform(moved);
        EXPECT_TRUE(PointsNear(turned, direction.Transform(initial) - Point().Transform(initial), 1e-5f));
    }
    // Both complete: the current matrix, up to rounding (no replacement at 1000).
    EXPECT_TRUE(MatricesNear(tooth->GetSetupTransform(1000, 1000), movement, 1e-4));
    EXPECT_TRUE(MatricesNear(tooth->GetSetupTransform(0, 0), initial, 1e-5));

    // -1 takes the document's progress, or the second progress for the
    // current set-up object.
    document.setup.setupProgress = 1000;
    EXPECT_TRUE(MatricesNear(tooth->GetSetupTransform(-1, -1), movement, 1e-4));
    // The -1 is resolved for each argument on its own: the first becomes the document's 1000,
    // while the explicit 0 for the rotation is kept.
    EXPECT_TRUE(MatricesNear(tooth->GetSetupTransform(-1, 0), tooth->GetSetupTransform(1000, 0), 1e-12));
    document.setup.currentSetupObject = kUpperTooth;
    // The document's progress is still 1000 here. The tooth is now the current set-up object, so
    // -1 reads the second progress instead, and 0 takes it back to its initial matrix.
    document.setup.secondProgress = 0;
    EXPECT_TRUE(MatricesNear(tooth->GetSetupTransform(-1, -1), initial, 1e-5));

    // The lower jaw and the scale take part.
    const Matrix lowerJaw = Translated(0, 0, -5);
    AddLowerJaw(lowerJaw);
    ReadyRecord(kLowerTooth);
    GeometryObject* lower = Add(kLowerTooth, movement);
    lower->SetScaleMatrix(Scaled(2));
    SetInitial(*lower, initial);
    EXPECT_TRUE(MatricesNear(lower->GetSetupTransform(0, 0), Product({lowerJaw, initial, Scaled(2)}), 1e-5));
}

// Objects outside the blend ignore both fractions. The lower cut teeth show the difference from
// GetTransform: 0x10600 takes the lower jaw matrix there, but here its movement matrix is returned
// alone.
TEST_F(GeometryObjectTransformTest, SetupTransformOfOtherObjectsIsTheirMovementMatrix)
{
    const Matrix movement = Translated(2, 3, 4);
    struct Case
    {
        const char* name;
        int32_t code;
        bool ready;
        bool withDocument;
    };
    const Case cases[] = {
        {"jaw model", 0x100, false, true},
        {"lower cut teeth", 0x10600, false, true},
        {"tooth without a record", kUpperTooth, false, true},
        {"tooth without a document", kUpperTooth, true, false},
    };
    AddLowerJaw(Translated(0, 0, -5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ready)
            ReadyRecord(c.code);
        // In the last row the record is ready in the fixture's document, but the object is created
        // without a document and so has no way to it. It gets the plain movement matrix like the
        // others.
        GeometryObject object(c.withDocument ? &document : nullptr, false);
        object.SetTypeCode(c.code);
        object.SetMatrix(movement);
        EXPECT_TRUE(SameMatrix(object.GetSetupTransform(500, 500), movement));
        document.brackets.clear();
    }
}

TEST_F(GeometryObjectTransformTest, SetupTransformOfAnAttachmentHangsItFromItsAnchorVertex)
{
    GeometryObject* tooth = Add(kUpperTooth, Product({Translated(1, 2, 3), RotatedZ(90)}));
    SetTetrahedron(*tooth); // vertex 2 at (0, 3, 0)
    GeometryObject* attachment = Add(-110);
    attachment->SetReferenceObject(-110, tooth);
    attachment->placement.anchorVertexIndex = 2;
    attachment->placement.offset = Point(0.5f, 0, 0);
    const Matrix local = Translated(0, 0, 1);
    attachment->GetState().localMatrix = local;
    attachment->SetScaleMatrix(Scaled(3));

    const Matrix b = tooth->GetTransform();
    const Point anchor(0, 3, 0);
    // Elements 12 to 14 of the tooth matrix are its translation. The anchor (0, 3, 0) turns to
    // (-3, 0, 0) and lands at (-2, 2, 3); taking away (1, 2, 3) leaves a leading shift of (-3, 0,
    // 0). The offset, local matrix and scale then follow in the tooth's turned frame.
    const Matrix expected = Product(
        {Translated(anchor.Transform(b).x - b.m[12], anchor.Transform(b).y - b.m[13], anchor.Transform(b).z - b.m[14]),
         b, Translated(0.5f, 0, 0), local, Scaled(3)});
    EXPECT_TRUE(MatricesNear(attachment->GetSetupTransform(0, 0), expected, 1e-5));
    EXPECT_TRUE(MatricesNear(attachment->GetSetupTransform(1000, 1000), expected, 1e-5));

    // An anchor index the tooth does not have counts as the origin.
    attachment->placement.anchorVertexIndex = 99;
    // With the origin as anchor, its transformed position equals the tooth's translation. The
    // difference is zero and the leading shift drops out, which leaves the tooth matrix as the
    // first factor.
    EXPECT_TRUE(MatricesNear(attachment->GetSetupTransform(0, 0),
                             Product({b, Translated(0.5f, 0, 0), local, Scaled(3)}), 1e-5));
}

// ---- Render matrix ----

TEST_F(GeometryObjectTransformTest, RenderMatrixIsIndirectTimesGlobalTimesTransform)
{
    document.parameters.globalMatrix = Product({Translated(0, 0, 50), RotatedX(-90)});
    document.parameters.protrusion = 3.0f; // a non-identity articulator matrix
    GeometryObject* object = Add(0x100, Translated(1, 2, 3));

    // The flag for the indirect matrix is still off, so the protrusion must have no effect yet.
    // This makes the next check show that the flag, not the document's settings alone, brings the
    // indirect matrix in.
    EXPECT_TRUE(SameMatrix(object->GetRenderMatrix(),
                           Product({document.parameters.globalMatrix, object->GetTransform()})));

    object->GetState().followsIndirectMatrix = true;
    const GeometryObjectIndirectMatrix indirect(&document, GeometryObjectIndirectMatrix::kAll);
    // If the indirect matrix were the identity, the product below would be the same with and
    // without it and the check would prove nothing about the flag or the order of the factors.
    ASSERT_FALSE(SameMatrix(indirect.GetIndirectMatrix(), Matrix()));
    EXPECT_TRUE(MatricesNear(
        object->GetRenderMatrix(),
        Product({indirect.GetIndirectMatrix(), document.parameters.globalMatrix, object->GetTransform()}), 1e-12));

    // Without a document there are no global parameters to apply, and the render matrix comes down
    // to the object's own transform.
    GeometryObject detached(nullptr, false);
    detached.SetMatrix(Translated(7, 8, 9));
    EXPECT_TRUE(SameMatrix(detached.GetRenderMatrix(), Translated(7, 8, 9)));
}

// ---- Axes ----

TEST_F(GeometryObjectTransformTest, JawObjectAxesPointBackFromTheirCentre)
{
    GeometryObject object(&document, false);
    object.SetTypeCode(0x100);
    object.CalculateAxes(); // no vertices: nothing changes
    EXPECT_TRUE(SamePoint(object.axes.sagittal, Point(20, 0, 0)));
    EXPECT_TRUE(SamePoint(object.axes.coronal, Point(0, 20, 0)));
    EXPECT_TRUE(SamePoint(object.axes.axial, Point(0, 0, -20)));

    SetCube(object);
    // The centre lies away from the origin on purpose. The axes are vectors relative to it; if one
    // were stored as an end point instead, the sagittal axis would come out as (-7.7, -4.5, 0.7)
    // rather than (-20, 0, 0).
    object.GetState().rotationCentres[0] = Point(12.3f, -4.5f, 0.7f);
    object.CalculateAxes();
    EXPECT_TRUE(PointsNear(object.axes.sagittal, Point(-20, 0, 0), 1e-5f));
    EXPECT_TRUE(PointsNear(object.axes.coronal, Point(0, -20, 0), 1e-5f));
    EXPECT_TRUE(PointsNear(object.axes.axial, Point(0, 0, -20), 1e-5f));
    EXPECT_TRUE(SamePoint(object.GetState().rotationCentres[0], Point(12.3f, -4.5f, 0.7f)));
}

TEST_F(GeometryObjectTransformTest, ToothAxesComeFromItsRecordUnderItsTransform)
{
    struct Case
    {
        const char* name;
        int32_t code;
        Matrix movement;
        Matrix lowerJaw;
        int32_t centreIndex;
        Point centre0;
        Point sagittal;
        Point coronal;
        Point axial;
    };
    // In the tooth's own frame the centre is (0, 0, 6.5), which is 3.5 below P0. The shift by (1,
    // 2, 3) makes it (1, 2, 9.5), and the lower jaw at -5 makes it (0, 0, 1.5). The axes are 20
    // long and take part in turns but not in shifts.
    const Case cases[] = {
        {"upper tooth moved", kUpperTooth, Translated(1, 2, 3), Matrix(), 0, Point(1, 2, 9.5f), Point(20, 0, 0),
         Point(0, 20, 0), Point(0, 0, 20)},
        {"centre 0 whatever the index", kUpperTooth, Matrix(), Matrix(), 1, Point(0, 0, 6.5f), Point(20, 0, 0),
         Point(0, 20, 0), Point(0, 0, 20)},
        {"turned tooth", kUpperTooth, RotatedZ(90), Matrix(), 0, Point(0, 0, 6.5f), Point(0, 20, 0),
         Point(-20, 0, 0), Point(0, 0, 20)},
        {"lower tooth on the lower jaw", kLowerTooth, Matrix(), Translated(0, 0, -5), 0, Point(0, 0, 1.5f),
         Point(20, 0, 0), Point(0, 20, 0), Point(0, 0, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Geometry plain(nullptr); // no matrix sets: initial = live matrix
        auto* jaw = new GeometryObject(&plain, false);
        jaw->SetTypeCode(kLowerModel);
        jaw->SetMatrix(c.lowerJaw);
        plain.objects.push_back(jaw);
        Bracket& record = plain.brackets[Geometry::GetToothNumberIndex(c.code)];
        record.settings.derivedPoints[0].point = Point(0, 0, 10);
        record.settings.referenceEntries[0].point = Point(1, 0, 0);
        record.settings.referenceEntries[1].point = Point(-1, 0, 0);
        record.settings.axisReady = true;

        GeometryObject tooth(&plain, false);
        tooth.SetTypeCode(c.code);
        SetCube(tooth);
        tooth.SetMatrix(c.movement);
        tooth.GetState().centreIndex = c.centreIndex;
        // A marker in the slot that the second row's centre index selects. The tooth rule writes
        // slot 0 regardless of the index, so centre 0 must hold the computed point in that row
        // too.
        tooth.GetState().rotationCentres[1] = Point(7, 7, 7);
        tooth.CalculateAxes();
        EXPECT_TRUE(PointsNear(tooth.GetState().rotationCentres[0], c.centre0, 1e-5f));
        EXPECT_TRUE(PointsNear(tooth.axes.sagittal, c.sagittal, 1e-4f));
        EXPECT_TRUE(PointsNear(tooth.axes.coronal, c.coronal, 1e-4f));
        EXPECT_TRUE(PointsNear(tooth.axes.axial, c.axial, 1e-4f));

        // Not ready: the jaw rule.
        record.settings.axisReady = false;
        tooth.CalculateAxes();
        EXPECT_TRUE(PointsNear(tooth.axes.sagittal, Point(-20, 0, 0), 1e-5f));
        EXPECT_TRUE(PointsNear(tooth.axes.axial, Point(0, 0, -20), 1e-5f));
    }
}

TEST_F(GeometryObjectTransformTest, ReferenceCopyAxesAreItsToothsAroundItsPlacedCentre)
{
    GeometryObject* tooth = Add(kUpperTooth, Translated(10, 0, 0));
    // The lengths 3, 4 and 5 differ from one another and from 20. CalculateAxes on the copy keeps
    // the directions and brings each to length 20, so (0, 3, 0) becomes (0, 20, 0).
    tooth->axes.sagittal = Point(0, 3, 0);
    tooth->axes.coronal = Point(-4, 0, 0);
    tooth->axes.axial = Point(0, 0, 5);
    tooth->GetState().rotationCentres[0] = Point(1, 1, 1);

    GeometryObject* copy = Add(-110);
    SetCube(*copy, Point(0, 0, 0), 2.0f);
    copy->ResetBoundBox();
    copy->SetReferenceObject(-110, tooth);
    copy->GetState().centreIndex = 1;
    copy->CalculateAxes();
    // The expected point is the cube's centre (1, 1, 1) shifted by the tooth's 10 in x. It goes to
    // slot 1 because the copy's centre index is 1, and slot 0 must stay at the origin.
    EXPECT_TRUE(PointsNear(copy->GetState().rotationCentres[1], Point(11, 1, 1), 1e-5f));
    EXPECT_TRUE(SamePoint(copy->GetState().rotationCentres[0], Point()));
    EXPECT_TRUE(PointsNear(copy->axes.sagittal, Point(0, 20, 0), 1e-5f));
    EXPECT_TRUE(PointsNear(copy->axes.coronal, Point(-20, 0, 0), 1e-5f));
    EXPECT_TRUE(PointsNear(copy->axes.axial, Point(0, 0, 20), 1e-5f));

    struct Case
    {
        const char* name;
        bool referenceCopy;
        bool withReference;
        bool copies;
    };
    const Case cases[] = {
        {"copy with reference", true, true, true},
        {"copy without reference", true, false, false},
        {"not a copy", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeometryObject object(&document, false);
        if (c.referenceCopy)
            object.SetReferenceObject(-110, c.withReference ? tooth : nullptr);
        else
            object.SetSourceTypeCode(kUpperTooth);
        object.GetState().rotationCentres[0] = Point(9, 9, 9);
        const Vreo::Geometry::HandleAxes before = object.axes;
        // In contrast to CalculateAxes, this takes the tooth's values as they stand: the axes keep
        // their lengths 3, 4 and 5, and centre 0 is (1, 1, 1) without the tooth's shift. An object
        // that is no copy, or has no reference, keeps its own.
        object.CopyAxesFromReference();
        const Point centre = c.copies ? Point(1, 1, 1) : Point(9, 9, 9);
        EXPECT_TRUE(SamePoint(object.GetState().rotationCentres[0], centre));
        const Vreo::Geometry::HandleAxes& expected = c.copies ? tooth->axes : before;
        EXPECT_TRUE(SamePoint(object.axes.sagittal, expected.sagittal));
        EXPECT_TRUE(SamePoint(object.axes.coronal, expected.coronal));
        EXPECT_TRUE(SamePoint(object.axes.axial, expected.axial));
    }
}

// The pivot lies on the line from P1 through a tooth point, l beyond that point. The front tooth
// goes from T1 at z 11 up to 17. The molar starts from (0, 1, 11), whose distance from the origin
// is the root of 122, about 11.05, and ends near (0, 1.543, 16.975).
TEST_F(GeometryObjectTransformTest, PivotPointIsTheTipOfTheLongAxis)
{
    struct Case
    {
        const char* name;
        int32_t code;
        bool record;
        Point expected;
    };
    // T0 (0, 0, 8), T1 (0, 0, 11), T2 (0, 2, 11), P1 at the origin: l = 6.
    const Case cases[] = {
        {"front tooth: from T1", kUpperTooth, true, Point(0, 0, 17)},
        {"molar: from the middle of T1 and T2", kUpperMolar, true,
         Point(0, 1, 11) + Point(0, 1, 11) * (6.0f / std::sqrt(122.0f))},
        {"no record: the box centre", kUpperTooth, false, Point(0.5f, 0.5f, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.record)
            ReadyRecord(c.code);
        GeometryObject tooth(&document, false);
        tooth.SetTypeCode(c.code);
        SetCube(tooth);
        tooth.ResetBoundBox();
        EXPECT_TRUE(PointsNear(tooth.GetPivotPoint(), c.expected, 1e-5f));
        // The last row uses the same tooth as the first and relies on there being no record.
        // Without this line it would find the one from the first row and return (0, 0, 17) instead
        // of the box centre.
        document.brackets.clear();
    }
}

// ---- Placement on the reference tooth ----

TEST_F(GeometryObjectTransformTest, PlaceOnReferenceCarriesTheAttachmentIntoTheToothFrame)
{
    GeometryObject* tooth = Add(kUpperTooth);
    SetTetrahedron(*tooth); // vertex 3 at (0, 0, 4)
    tooth->BuildMesh();
    tooth->axes.sagittal = Point(0, 20, 0);  // X
    tooth->axes.coronal = Point(-20, 0, 0);  // Y
    tooth->axes.axial = Point(0, 0, 20);     // Z
    tooth->GetState().centreIndex = 1;
    tooth->GetState().rotationCentres[1] = Point(1, 2, 3);

    GeometryObject* attachment = Add(-110);
    SetCube(*attachment, Point(0, 0, 0), 2.0f);
    attachment->RefreshMesh();
    // PlaceOnReference changes the vertices in place, so the expected positions need a copy taken
    // before the call.
    const MeshSnapshot before(*attachment);
    attachment->SetReferenceObject(-110, tooth);
    attachment->placement.anchorVertexIndex = 3;
    attachment->PlaceOnReference();

    // (Translate(o) x F) . p with the columns of F the tooth's unit X, Y, Z.
    for (uint32_t i = 0; i < attachment->vertexCount; ++i) {
        // For example the corner (2, 2, 2) goes to (1 - 2, 2 + 2, 3 + 2), which is (-1, 4, 5): the
        // tooth's unit X is (0, 1, 0), its unit Y is (-1, 0, 0), and centre 1 supplies (1, 2, 3).
        const Point p = before.vertices[i].position;
        const Point expected = Point(1, 2, 3) + Point(0, 1, 0) * p.x + Point(-1, 0, 0) * p.y + Point(0, 0, 1) * p.z;
        EXPECT_TRUE(PointsNear(attachment->vertices[i].position, expected, 1e-5f)) << "vertex " << i;
    }
    // Anchor (0, 0, 4) minus the tooth's centre.
    EXPECT_TRUE(SameMatrix(attachment->GetState().localMatrix, Translated(-1, -2, 1)));
    // The handle points around the old box centre (1, 1, 1).
    EXPECT_TRUE(SamePoint(attachment->placement.handlePoints[0], Point(21, 1, 1)));
    // The three points are the old centre plus (20, 0, 0), (0, 20, 0) and (0, 0, -20), which
    // explains the -19 below. They use the cube's position before the move, not the new centre (0,
    // 3, 4).
    EXPECT_TRUE(SamePoint(attachment->placement.handlePoints[1], Point(1, 21, 1)));
    EXPECT_TRUE(SamePoint(attachment->placement.handlePoints[2], Point(1, 1, -19)));
    // The box and the normals follow the moved vertices.
    EXPECT_TRUE(PointsNear(attachment->GetLocalCentre(), Point(0, 3, 4), 1e-5f));
    // The frame is a quarter turn about z, so a normal along z keeps its direction while one along
    // -y turns to +x. The normals have to turn with the vertices but must not take the shift.
    EXPECT_TRUE(PointsNear(attachment->faces[0].normal, Point(0, 0, -1), 1e-5f));
    EXPECT_TRUE(PointsNear(attachment->faces[4].normal, Point(1, 0, 0), 1e-5f)); // was -y

    // Without a reference nothing happens.
    GeometryObject loose(&document, false);
    SetCube(loose);
    const MeshSnapshot looseBefore(loose);
    loose.PlaceOnReference();
    EXPECT_TRUE(MeshesEqual(looseBefore, MeshSnapshot(loose)));
    // The local matrix has to stay at the identity as well, since a shift written there would move
    // the object even with its vertices unchanged.
    EXPECT_TRUE(SameMatrix(loose.GetState().localMatrix, Matrix()));
}
