/*
 * Builds 4x4 transforms and quaternions from short chains of calls and compares the results with
 * hand-worked values, either element by element or through transformed points. Elements are stored
 * column by column, so column c and row r sit at index 4 * c + r, and the translation occupies 12
 * to 14. The rotate, translate and scale calls multiply on the right, so the last call made acts
 * on a point first; the expected values depend on that order. The quaternion cases use matrices as
 * their reference, because q and -q describe the same rotation and can't be compared directly by
 * component.
 */
#include "math/matrix.h"
#include "math/quaternion.h"

#include "math/mathtesthelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using Vreo::Math::Matrix;
using Vreo::Math::Point;
using Vreo::Math::Quaternion;

namespace {

// Sine and cosine of 45 degrees, which are the half-angle components of a quaternion for a 90
// degree turn.
const double kHalfSqrt2 = std::sqrt(0.5);

::testing::AssertionResult MatrixNear(const char* actualExpr, const char* expectedExpr, const char*,
                                      const Matrix& actual, const Matrix& expected, double tolerance)
{
    for (int k = 0; k < 16; ++k) {
        // The comparison is negated so that a NaN fails: NaN <= tolerance is false, while a plain
        // "difference > tolerance" test would let it pass. A tolerance of 0.0 demands equal
        // elements.
        if (!(std::fabs(actual.m[k] - expected.m[k]) <= tolerance))
            return ::testing::AssertionFailure() << actualExpr << ".m[" << k << "] = " << actual.m[k] << ", "
                                                 << expectedExpr << ".m[" << k << "] = " << expected.m[k];
    }
    return ::testing::AssertionSuccess();
}

// The macro hands over the source text of its arguments along with their values, so a failure
// names the expression and the first index that differs. The text of the tolerance is ignored,
// hence the unnamed third parameter.
#define EXPECT_MATRIX_NEAR(actual, expected, tolerance) EXPECT_PRED_FORMAT3(MatrixNear, actual, expected, tolerance)

// Takes the elements column by column, so each group of four in a list is one column and not one
// row. The list must hold no more than 16 values; a shorter one leaves the identity's values in
// the remaining places.
Matrix FromElements(std::initializer_list<double> elements)
{
    Matrix r;
    int k = 0;
    for (double v : elements)
        r.m[k++] = v;
    return r;
}

Matrix Diagonal(double a, double b, double c, double d)
{
    Matrix r;
    // Diagonal elements lie five apart in column order. The determinant is a * b * c * d, which
    // lets the inversion cases set it directly.
    r.m[0] = a;
    r.m[5] = b;
    r.m[10] = c;
    r.m[15] = d;
    return r;
}

// Rz(z) * Ry(y) * Rx(x), the order GetEulerAngles decomposes.
Matrix EulerRotation(float x, float y, float z)
{
    // The calls run in the reverse of the order in which a point sees them: RotateX comes last
    // here and therefore turns the point first.
    Matrix r;
    r.RotateZ(z);
    r.RotateY(y);
    r.RotateX(x);
    return r;
}

// Upper-left 3x3 of m, the rest as the identity.
Matrix RotationPart(const Matrix& m)
{
    Matrix r;
    // Copying stops at the third row and column, which drops the translation and the bottom row. A
    // scale in the 3x3 part would be kept.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            r.m[4 * col + row] = m.m[4 * col + row];
    return r;
}

double Norm(const Quaternion& q)
{
    return std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
}

} // namespace

TEST(Matrix, DefaultIsIdentityAndComparisonIsExact)
{
    const Matrix identity;
    // Indices 0, 5, 10 and 15 are the multiples of 5, which are the diagonal.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(identity.m[k], (k % 5 == 0) ? 1.0 : 0.0) << k;

    Matrix m;
    m.RotateX(33);
    m.Translate(1, 2, 3);
    EXPECT_TRUE(m != identity);
    m.SetIdentity();
    EXPECT_TRUE(m == identity);

    // One element is changed at a time, so a comparison that skipped an index would be caught at
    // that index. The step of 1e-15 is still larger than the spacing of doubles just above 1
    // (about 2.2e-16), so it is not lost on the diagonal, yet a comparison with a usual tolerance
    // would miss it.
    for (int k = 0; k < 16; ++k) {
        Matrix changed;
        changed.m[k] += 1e-15;
        EXPECT_FALSE(changed == identity) << k;
        EXPECT_TRUE(changed != identity) << k;
    }
}

TEST(Matrix, ElementWiseSumAndScalarProduct)
{
    Matrix a = FromElements({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    a += Diagonal(1, 1, 1, 1);
    EXPECT_MATRIX_NEAR(a, FromElements({2, 2, 3, 4, 5, 7, 7, 8, 9, 10, 12, 12, 13, 14, 15, 17}), 0.0);
    // Halving is exact in binary, so a tolerance of zero is fair here.
    a *= 0.5f;
    EXPECT_MATRIX_NEAR(a, FromElements({1, 1, 1.5, 2, 2.5, 3.5, 3.5, 4, 4.5, 5, 6, 6, 6.5, 7, 7.5, 8.5}), 0.0);
    // The factor is a float: 0.1f, not 0.1.
    Matrix b;
    b *= 0.1f;
    EXPECT_EQ(b.m[0], static_cast<double>(0.1f));
    EXPECT_EQ(b.m[15], static_cast<double>(0.1f));
}

TEST(Matrix, MultiplyAppliesTheRightOperandFirst)
{
    Matrix translate;
    translate.Translate(1, 2, 3);
    Matrix scale;
    scale.Scale(2, 3, 4);

    Matrix ts = translate;
    // (1, 1, 1) is scaled to (2, 3, 4) and then moved by (1, 2, 3) to (3, 5, 7). In the other
    // order it is moved to (2, 3, 4) first and then scaled to (4, 9, 16).
    ts.Multiply(scale);
    EXPECT_POINT_EXACT(Point(1, 1, 1).Transform(ts), Point(3, 5, 7)); // scaled, then translated

    Matrix st = scale;
    st.Multiply(translate);
    EXPECT_POINT_EXACT(Point(1, 1, 1).Transform(st), Point(4, 9, 16)); // translated, then scaled

    // General 4x4 product, checked against the row-by-column sums.
    const Matrix a = FromElements({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    const Matrix b = FromElements({2, 0, 1, 0, 1, 3, 0, 0, 0, 1, 4, 0.5, 1, 2, 3, 1});
    Matrix ab = a;
    ab.Multiply(b);
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.m[4 * k + row] * b.m[4 * col + k];
            // Exact equality holds because the inputs are small integers and 0.5, whose products
            // and sums a double represents without rounding. For column 0, row 0 the sum is 1 * 2
            // + 5 * 0 + 9 * 1 + 13 * 0 = 11.
            EXPECT_EQ(ab.m[4 * col + row], sum) << col << "," << row;
        }
    }
}

TEST(Matrix, RotationsAreRightHandedInDegrees)
{
    struct Case
    {
        char axis;
        float degrees;
        Point input;
        Point expected;
    };
    // Point has single precision components, so the expected value is rounded the same way.
    const float h = static_cast<float>(kHalfSqrt2);
    const Case cases[] = {
        {'z', 90, Point(1, 0, 0), Point(0, 1, 0)},   {'z', -90, Point(1, 0, 0), Point(0, -1, 0)},
        {'z', 45, Point(1, 0, 0), Point(h, h, 0)},   {'z', 90, Point(0, 0, 5), Point(0, 0, 5)},
        {'x', 90, Point(0, 1, 0), Point(0, 0, 1)},   {'x', 90, Point(0, 0, 1), Point(0, -1, 0)},
        {'x', 180, Point(0, 1, 2), Point(0, -1, -2)}, {'y', 90, Point(0, 0, 1), Point(1, 0, 0)},
        {'y', 90, Point(1, 0, 0), Point(0, 0, -1)},  {'y', 360, Point(1, 2, 3), Point(1, 2, 3)},
    };
    for (const Case& c : cases) {
        Matrix m;
        if (c.axis == 'x')
            m.RotateX(c.degrees);
        else if (c.axis == 'y')
            m.RotateY(c.degrees);
        else
            m.RotateZ(c.degrees);
        // The tolerance absorbs the rounding of the sine and cosine: 90 degrees has no exact value
        // in radians, so its cosine comes out as a tiny number instead of zero.
        EXPECT_POINT_NEAR(c.input.Transform(m), c.expected, 1e-6) << c.axis << " " << c.degrees;
    }
}

TEST(Matrix, RotationChangesAllFourRowsOfItsColumns)
{
    Matrix m;
    m.m[3] = 0.5;  // column 0, bottom row
    m.m[12] = 7.0; // translation is not touched
    // A right multiplication by Rz mixes columns 0 and 1 in full: the new column 0 is cos * col0 +
    // sin * col1 and the new column 1 is -sin * col0 + cos * col1. At 90 degrees the bottom-row
    // 0.5 therefore moves from index 3 to index 7 as -0.5. Code that assumed a bottom row of zeros
    // would leave it behind.
    m.RotateZ(90);
    EXPECT_NEAR(m.m[3], 0.0, 1e-15);
    EXPECT_NEAR(m.m[7], -0.5, 1e-15);
    EXPECT_EQ(m.m[12], 7.0);
    EXPECT_EQ(m.m[15], 1.0);
}

TEST(Matrix, TranslateAndRotateCombineOnTheRight)
{
    struct Case
    {
        Point input;
        Point expected;
    };
    // The rotation acts first on a point: (0, 1, 0) turns to (0, 0, 1) and is then moved to (1, 2,
    // 4).
    Matrix translateThenRotate;
    translateThenRotate.Translate(1, 2, 3);
    translateThenRotate.RotateX(90);
    const Case translateFirst[] = {{Point(0, 0, 0), Point(1, 2, 3)}, {Point(0, 1, 0), Point(1, 2, 4)},
                                   {Point(0, 0, 1), Point(1, 1, 3)}, {Point(5, 0, 0), Point(6, 2, 3)}};
    for (const Case& c : translateFirst)
        EXPECT_POINT_NEAR(c.input.Transform(translateThenRotate), c.expected, 1e-6);

    // Here the translation acts first and is itself rotated: the origin moves to (1, 2, 3), and
    // the turn about x takes that to (1, -3, 2).
    Matrix rotateThenTranslate;
    rotateThenTranslate.RotateX(90);
    rotateThenTranslate.Translate(1, 2, 3);
    const Case rotateFirst[] = {{Point(0, 0, 0), Point(1, -3, 2)}, {Point(0, 1, 0), Point(1, -3, 3)}};
    for (const Case& c : rotateFirst)
        EXPECT_POINT_NEAR(c.input.Transform(rotateThenTranslate), c.expected, 1e-6);

    // A rotation on the right leaves column 3 alone, so the translation is still exact.
    EXPECT_POINT_NEAR(translateThenRotate.GetTranslation(), Point(1, 2, 3), 0.0);
}

TEST(Matrix, ScaleAndTranslateWorkOnColumns)
{
    Matrix m;
    m.Scale(2, 3, 4);
    // The scale already in the matrix applies to the new translation, so moving by (1, 1, 1)
    // stores (2, 3, 4).
    m.Translate(1, 1, 1);
    EXPECT_POINT_EXACT(m.GetTranslation(), Point(2, 3, 4));
    EXPECT_POINT_EXACT(Point(1, 1, 1).Transform(m), Point(4, 6, 8));

    Matrix r;
    r.RotateZ(30);
    r.RotateX(-70);
    // Scaling last multiplies whole columns of a rotation, whose columns have length 1, so the
    // column lengths are the three factors whatever the angles were.
    r.Scale(2, 3, 4);
    float sx = 0, sy = 0, sz = 0;
    r.GetScales(sx, sy, sz);
    EXPECT_NEAR(sx, 2.0f, 1e-6);
    EXPECT_NEAR(sy, 3.0f, 1e-6);
    EXPECT_NEAR(sz, 4.0f, 1e-6);

    Matrix t;
    // Reading the translation narrows the doubles to float, and a tiny value such as -1e-9 must
    // come through without being snapped to zero.
    t.m[12] = 0.1;
    t.m[13] = -1e-9;
    EXPECT_EQ(t.GetTranslation().x, 0.1f);
    EXPECT_EQ(t.GetTranslation().y, -1e-9f);
}

TEST(Matrix, InvertGivesTheInverse)
{
    Matrix affine;
    affine.Translate(5, -3, 2);
    affine.RotateY(37);
    affine.RotateX(-12);
    affine.Scale(2, 0.5f, 3);
    // The bottom row is (0.1, 0.2, 0.5, 1), so an inversion that assumed an affine matrix would
    // fail on this one.
    const Matrix projective = FromElements({2, 0, 1, 0.1, 1, 3, 0, 0.2, 0, 1, 4, 0.5, 1, 2, 3, 1});
    for (const Matrix& original : {affine, projective}) {
        Matrix inverse = original;
        // A failed inversion ends the test here, since the products below would mean nothing. Both
        // orders of the product are checked afterwards.
        ASSERT_TRUE(inverse.Invert());
        Matrix product = original;
        product.Multiply(inverse);
        EXPECT_MATRIX_NEAR(product, Matrix(), 1e-12);
        product = inverse;
        product.Multiply(original);
        EXPECT_MATRIX_NEAR(product, Matrix(), 1e-12);
    }
}

TEST(Matrix, InvertRefusesSingularAndNearSingularMatrices)
{
    struct Case
    {
        const char* name;
        Matrix matrix;
        bool invertible;
    };
    Matrix zeroScale;
    zeroScale.RotateZ(20);
    zeroScale.Scale(1, 0, 1);
    // Column 1 nearly equals column 0: determinant 1e-11.
    const Matrix nearlyDependent = FromElements({1, 0, 0, 0, 1, 1e-11, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    // The limit applies to the magnitude of the determinant, as the negative case shows, and a
    // value equal to 1e-10 still passes. It is an absolute bound, so a matrix with a harmless
    // shape but a very small scale is refused too.
    const Case cases[] = {
        {"zero scale on one axis", zeroScale, false},
        {"all zero", FromElements({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), false},
        {"determinant 1e-11 from dependent columns", nearlyDependent, false},
        {"determinant 9.9e-11", Diagonal(9.9e-11, 1, 1, 1), false},
        {"determinant 1e-10 (not below the limit)", Diagonal(1e-10, 1, 1, 1), true},
        {"determinant 2e-10", Diagonal(2e-10, 1, 1, 1), true},
        {"determinant -2e-10", Diagonal(1, -2e-10, 1, 1), true},
    };
    for (const Case& c : cases) {
        Matrix m = c.matrix;
        EXPECT_EQ(m.Invert(), c.invertible) << c.name;
        if (!c.invertible) {
            EXPECT_TRUE(m == c.matrix) << c.name << ": a failed inversion must leave the matrix unchanged";
        }
    }
    Matrix tiny = Diagonal(2e-10, 1, 1, 1);
    ASSERT_TRUE(tiny.Invert());
    // 1 / 2e-10 is 5e9, where neighbouring doubles are about 1e-6 apart, so 1e-3 is a tight
    // tolerance at this size.
    EXPECT_NEAR(tiny.m[0], 5e9, 1e-3);
    EXPECT_EQ(tiny.m[5], 1.0);
}

TEST(Matrix, EulerAnglesRoundTripAwayFromGimbalLock)
{
    struct Case
    {
        float x, y, z;
    };
    // The y values stay between -90 and 90 because outside that range the same rotation also has a
    // triple with y inside it. The 89 degree case keeps cos y at about 0.017, still far from the
    // limit where x and z merge.
    const Case cases[] = {{0, 0, 0}, {10, 20, 30}, {-45, 60, 170}, {90, -30, -90}, {179, 89, -179}, {-120, -75, 5}};
    for (const Case& c : cases) {
        for (const float scale : {1.0f, 3.0f}) {
            Matrix m = EulerRotation(c.x, c.y, c.z);
            m.Scale(scale, scale, scale); // a uniform scale leaves the angles unchanged
            m.Translate(4, 5, 6);
            // The starting values lie outside the expected ones, so a component left unwritten
            // shows up.
            Point angles(99, 99, 99);
            m.GetEulerAngles(angles);
            EXPECT_POINT_NEAR(angles, Point(c.x, c.y, c.z), 1e-3) << c.x << " " << c.y << " " << c.z;
        }
    }
}

TEST(Matrix, EulerAnglesNearNinetyDegreesTakeTheSecondBranch)
{
    Point angles(9, 9, 9);
    Matrix ry;
    ry.RotateY(90);
    ry.GetEulerAngles(angles);
    EXPECT_POINT_NEAR(angles, Point(0, 90, 0), 1e-5);

    Matrix yx;
    yx.RotateY(90);
    // With no z rotation, the choice z = 0 gives back the original x, so the angles can be
    // compared directly.
    yx.RotateX(30);
    yx.GetEulerAngles(angles);
    EXPECT_POINT_NEAR(angles, Point(30, 90, 0), 1e-4);

    // With z the decomposition is not unique: z becomes 0 and x absorbs it, and
    // the angles still rebuild the same rotation.
    for (const float y : {90.0f, -90.0f, 89.9999f}) {
        // At y = 90 the rotation depends on x - z alone, so 50 and 20 come back as x = 30; at y =
        // -90 it depends on x + z, which gives 70. At 89.9999 cos y is about 1.7e-6, below 2^-19
        // (about 1.9e-6), and dropping z costs an error of that size, which the 1e-5 tolerance
        // covers.
        const Matrix m = EulerRotation(50, y, 20);
        m.GetEulerAngles(angles);
        EXPECT_EQ(angles.z, 0.0f) << y;
        EXPECT_MATRIX_NEAR(EulerRotation(angles.x, angles.y, angles.z), m, 1e-5);
    }

    // Just above the 2^-19 limit the first branch keeps x and z apart.
    EulerRotation(50, 89.999f, 20).GetEulerAngles(angles);
    // cos(89.999) is about 1.7e-5, roughly nine times the limit.
    EXPECT_POINT_NEAR(angles, Point(50, 89.999f, 20), 1e-2);
}

TEST(Matrix, SetRotationFromAxesFillsTheRows)
{
    Matrix m;
    m.Translate(1, 2, 3); // replaced by the identity first
    // a x b is (6, 0, 0), which normalises to x; with a as y and b as z the rows form the
    // identity. The lengths 2 and 3 must vanish, and so must the earlier translation.
    m.SetRotationFromAxes(Point(0, 2, 0), Point(0, 0, 3));
    EXPECT_MATRIX_NEAR(m, Matrix(), 0.0);

    m.SetRotationFromAxes(Point(1, 0, 0), Point(0, 1, 0));
    // rows: normalise(a x b) = z, a = x, b = y
    EXPECT_MATRIX_NEAR(m, FromElements({0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}), 0.0);
    // Axes in the rows make the matrix map them onto the coordinate axes, so the cross product
    // direction z lands on x.
    EXPECT_POINT_NEAR(Point(0, 0, 1).Transform(m), Point(1, 0, 0), 0.0);

    // b is normalised but not made orthogonal to a.
    m.SetRotationFromAxes(Point(3, 0, 0), Point(1, 1, 0));
    const double h = static_cast<float>(kHalfSqrt2);
    // The third row is b / |b| = (h, h, 0), stored at indices 2, 6 and 10. It is not perpendicular
    // to the second row (1, 0, 0), so the result is a pure rotation only if the caller passes
    // perpendicular axes.
    EXPECT_NEAR(m.m[2], h, 1e-7);
    EXPECT_NEAR(m.m[6], h, 1e-7);
    EXPECT_EQ(m.m[10], 0.0);
    EXPECT_EQ(m.m[8], 1.0); // c = z
}

TEST(Quaternion, SetFromMatrixAndToMatrixRoundTrip)
{
    struct Case
    {
        const char* name;
        Matrix rotation;
    };
    Matrix small = EulerRotation(10, -20, 30);
    Matrix aboutX;
    // A half turn has a 3x3 trace of 1 + 2 * cos(180) = -1 and w = 0, so w can't serve as the
    // divisor and the largest of x, y and z has to be used instead.
    aboutX.RotateX(180);
    Matrix aboutY;
    aboutY.RotateY(180);
    Matrix aboutZ;
    aboutZ.RotateZ(180);
    Matrix general = EulerRotation(-130, 45, 100);
    const Case cases[] = {{"positive trace", small},
                          {"x dominant", aboutX},
                          {"y dominant", aboutY},
                          {"z dominant", aboutZ},
                          {"general", general},
                          {"identity", Matrix()}};
    for (const Case& c : cases) {
        Quaternion q(9, 9, 9, 9);
        q.SetFromMatrix(c.rotation);
        EXPECT_NEAR(Norm(q), 1.0, 1e-12) << c.name;
        EXPECT_MATRIX_NEAR(q.ToMatrix(), c.rotation, 1e-6) << c.name;
    }

    // The four trace branches each put the largest component where the formulas say.
    Quaternion q;
    q.SetFromMatrix(aboutX);
    // The sign is left open, because q and -q give the same matrix.
    EXPECT_NEAR(std::fabs(q.x), 1.0, 1e-7);
    q.SetFromMatrix(aboutY);
    EXPECT_NEAR(std::fabs(q.y), 1.0, 1e-7);
    q.SetFromMatrix(aboutZ);
    EXPECT_NEAR(std::fabs(q.z), 1.0, 1e-7);
}

TEST(Quaternion, ComponentConvention)
{
    Matrix rz;
    rz.RotateZ(90);
    Quaternion q;
    q.SetFromMatrix(rz);
    EXPECT_NEAR(q.x, 0.0, 1e-7);
    EXPECT_NEAR(q.y, 0.0, 1e-7);
    // The vector part has the opposite sign to the common right-handed convention: RotateZ(90)
    // gives z = -sin(45). A quaternion built by hand for this class must follow this, or it turns
    // the other way.
    EXPECT_NEAR(q.z, -kHalfSqrt2, 1e-7);
    EXPECT_NEAR(q.w, kHalfSqrt2, 1e-7);

    const Matrix m = Quaternion(0, 0, -kHalfSqrt2, kHalfSqrt2).ToMatrix();
    EXPECT_MATRIX_NEAR(m, rz, 1e-15);
    const Matrix identity = Quaternion().ToMatrix();
    EXPECT_MATRIX_NEAR(identity, Matrix(), 0.0);
}

TEST(Quaternion, SetFromMatrixDropsScaleAndTranslation)
{
    Matrix m = EulerRotation(25, -40, 65);
    // The copy is taken before the scale and translation are added, so it holds the bare rotation
    // to compare with.
    const Matrix rotation = m;
    m.Scale(2, 2, 2);
    m.Translate(10, -20, 30);
    Quaternion q;
    q.SetFromMatrix(m);
    EXPECT_NEAR(Norm(q), 1.0, 1e-12);
    EXPECT_MATRIX_NEAR(q.ToMatrix(), RotationPart(rotation), 1e-6);
}

TEST(Quaternion, SlerpInterpolatesAlongTheArc)
{
    const Quaternion identity(0, 0, 0, 1);
    const Quaternion quarterZ(0, 0, -kHalfSqrt2, kHalfSqrt2); // RotateZ(90)

    const Quaternion start = Quaternion::Slerp(identity, quarterZ, 0.0);
    EXPECT_NEAR(start.w, 1.0, 1e-15);
    EXPECT_NEAR(start.z, 0.0, 1e-15);
    const Quaternion end = Quaternion::Slerp(identity, quarterZ, 1.0);
    EXPECT_NEAR(end.z, -kHalfSqrt2, 1e-15);
    EXPECT_NEAR(end.w, kHalfSqrt2, 1e-15);

    const Quaternion half = Quaternion::Slerp(identity, quarterZ, 0.5);
    Matrix rz45;
    rz45.RotateZ(45);
    EXPECT_NEAR(Norm(half), 1.0, 1e-12);
    EXPECT_MATRIX_NEAR(half.ToMatrix(), rz45, 1e-12);

    // No sign flip for a negative dot product: the long way round.
    const Quaternion negated(0, 0, kHalfSqrt2, -kHalfSqrt2);
    const Quaternion longWay = Quaternion::Slerp(identity, negated, 0.5);
    const double angle = 3.141592653589793 * 67.5 / 180.0;
    EXPECT_NEAR(longWay.z, std::sin(angle), 1e-12);
    EXPECT_NEAR(longWay.w, std::cos(angle), 1e-12);
}

TEST(Quaternion, SlerpDegenerateBranches)
{
    const Quaternion q(0.5, -0.5, 0.5, 0.5);

    // |dot| >= 1: the first quaternion, unchanged.
    const Quaternion same = Quaternion::Slerp(q, q, 0.3);
    EXPECT_EQ(same.x, q.x);
    EXPECT_EQ(same.y, q.y);
    EXPECT_EQ(same.z, q.z);
    EXPECT_EQ(same.w, q.w);
    const Quaternion opposite = Quaternion::Slerp(q, Quaternion(-0.5, 0.5, -0.5, -0.5), 0.7);
    EXPECT_EQ(opposite.x, q.x);
    EXPECT_EQ(opposite.w, q.w);

    // sin(theta) below 0.001: the component-wise mean.
    for (const double d : {-0.9999999, 0.9999999}) {
        const Quaternion a(0, 0, 0, 1);
        const Quaternion b(0, 0, std::sqrt(1 - d * d), d);
        const Quaternion mean = Quaternion::Slerp(a, b, 0.9);
        EXPECT_DOUBLE_EQ(mean.z, 0.5 * b.z) << d;
        EXPECT_DOUBLE_EQ(mean.w, 0.5 + 0.5 * d) << d;
        if (d < 0) {
            EXPECT_LT(Norm(mean), 1e-3); // nearly zero, not renormalised
        }
    }
}
