/*
 * Builds symmetric 3x3 matrices whose eigenvalues and axes are known beforehand and checks that
 * the solver recovers them. Each case turns the coordinate axes, sums them into a matrix weighted
 * by the chosen values, and hands that to the solver. The result must come in ascending order with
 * unit vectors that satisfy m v = value v and form a right-handed frame. Comparison with the
 * original axes is limited to values that stand clearly apart.
 */
#include "math/pointd.h"
#include "math/symmetriceigen3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

using Vreo::Math::EigenOfSymmetric3;
using Vreo::Math::PointD;
using Vreo::Math::SymmetricEigen3;

namespace {

// A matrix made as R diag(values) R^T, R a turn by `angle` about `axis`.
struct Case
{
    const char* name;
    double values[3]; // along the frame's axes
    PointD axis;
    double angle;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; otherwise
// it would dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class SymmetricEigen3Test : public ::testing::TestWithParam<Case>
{
protected:
    // The frame's columns turned about the axis (Rodrigues).
    static PointD Turned(const PointD& p, PointD axis, double angle)
    {
        // The rotation formula needs a unit axis, while the cases give axes of other lengths. The
        // axis is passed by value, so normalising it leaves the case unchanged.
        if (axis.Length() > 0.0)
            axis.Normalize();
        const double c = std::cos(angle), s = std::sin(angle);
        return p * c + axis.Cross(p) * s + axis * (axis.Dot(p) * (1.0 - c));
    }
};

TEST_P(SymmetricEigen3Test, GivesEachValueWithItsVector)
{
    const Case& c = GetParam();
    const PointD frame[3] = {Turned(PointD(1, 0, 0), c.axis, c.angle), Turned(PointD(0, 1, 0), c.axis, c.angle),
                             Turned(PointD(0, 0, 1), c.axis, c.angle)};
    // The matrix is the sum over k of value k times the outer product of axis k with itself, which
    // makes axis k an eigenvector for value k.
    double m[3][3] = {};
    for (int k = 0; k < 3; ++k) {
        const double e[3] = {frame[k].x, frame[k].y, frame[k].z};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                m[i][j] += c.values[k] * e[i] * e[j];
        }
    }
    // The lower triangle is not read.
    m[1][0] = m[2][0] = m[2][1] = 1e6;
    const SymmetricEigen3 eigen = EigenOfSymmetric3(m);
    // The frame's axes by their values, least first.
    int order[3] = {0, 1, 2};
    // Indices are sorted instead of values, so order[k] still tells which frame axis belongs to
    // the k-th smallest value.
    std::sort(order, order + 3, [&c](int x, int y) { return c.values[x] < c.values[y]; });
    double values[3];
    for (int k = 0; k < 3; ++k)
        values[k] = c.values[order[k]];
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(eigen.values[k], values[k], 1e-9) << "value " << k;
        const PointD& v = eigen.vectors[k];
        EXPECT_NEAR(v.Length(), 1.0, 1e-9) << "vector " << k;
        // m v = value v, from the upper triangle.
        const PointD mv(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                        m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z);
        EXPECT_LT((mv - v * eigen.values[k]).Length(), 1e-9) << "vector " << k << " is not its value's";
        // A value well apart from the others has its frame's axis (either way).
        const bool single = (k == 0 || values[k] - values[k - 1] > 1e-3) &&
                            (k == 2 || values[k + 1] - values[k] > 1e-3);
        // In "TwoAlike" the values 2 and 2 share a whole plane of eigenvectors, so just the vector
        // for 7 is compared. The absolute value is taken because v and -v are equally valid.
        if (single) {
            EXPECT_NEAR(std::fabs(v.Dot(frame[order[k]])), 1.0, 1e-9) << "vector " << k;
        }
    }
    EXPECT_NEAR(eigen.vectors[0].Dot(eigen.vectors[1]), 0.0, 1e-9);
    // The triple product is 1 for a right-handed frame and -1 for a mirrored one, which the length
    // and eigenvector checks would both accept.
    EXPECT_NEAR(eigen.vectors[0].Cross(eigen.vectors[1]).Dot(eigen.vectors[2]), 1.0, 1e-9) << "not right-handed";
}

// "Zero" accepts any vector as an eigenvector, yet the solver must still return a full orthonormal
// frame for it.
INSTANTIATE_TEST_SUITE_P(Matrices, SymmetricEigen3Test,
                         ::testing::Values(Case{"Diagonal", {1.0, 2.0, 5.0}, PointD(0, 0, 1), 0.0},
                                           Case{"Turned", {0.3, 2.0, 5.0}, PointD(1, 2, 3), 0.7},
                                           Case{"Negative", {-4.0, -1.0, 3.0}, PointD(-2, 1, 0.5), 2.1},
                                           Case{"DiagonalGreatestFirst", {5.0, 0.3, 2.0}, PointD(0, 0, 1), 0.0},
                                           Case{"LeastLast", {3.0, 8.0, -1.0}, PointD(1, 0, 0.4), 0.9},
                                           Case{"TwoAlike", {2.0, 2.0, 7.0}, PointD(0.3, -1, 0.2), 1.2},
                                           Case{"CloseValues", {1.0, 1.0 + 1e-6, 1.1}, PointD(1, 1, 1), 0.4},
                                           Case{"Zero", {0.0, 0.0, 0.0}, PointD(0, 0, 1), 0.0}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
