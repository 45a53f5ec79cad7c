/*
 * Diagonalises a symmetric 3x3 matrix by repeated plane rotations. A working copy is rotated until
 * its off-diagonal entries are negligible, while the same rotations build up in a second matrix
 * whose columns become the eigenvectors. The pairs are then sorted by value and the frame is made
 * right-handed.
 */
#include "math/symmetriceigen3.h"

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Math {

SymmetricEigen3 EigenOfSymmetric3(const double (&m)[3][3])
{
    double a[3][3];
    double v[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    for (int i = 0; i < 3; ++i) {
        for (int j = i; j < 3; ++j)
            a[i][j] = a[j][i] = m[i][j];
    }
    for (int sweep = 0; sweep < 32; ++sweep) {
        const double off = a[0][1] * a[0][1] + a[0][2] * a[0][2] + a[1][2] * a[1][2];
        const double diagonal = a[0][0] * a[0][0] + a[1][1] * a[1][1] + a[2][2] * a[2][2];
        // Both sums are squares, so this stops at off-diagonals about 1e-15 of the diagonal. The
        // negated test also ends the loop for a zero matrix (0 > 0 is false) and for NaN.
        if (!(off > 1e-30 * diagonal))
            break;
        for (int p = 0; p < 2; ++p) {
            for (int q = p + 1; q < 3; ++q) {
                if (a[p][q] == 0.0)
                    continue;
                // The rotation in the (p, q) plane that clears a[p][q].
                const double theta = 0.5 * std::atan2(2.0 * a[p][q], a[q][q] - a[p][p]);
                // With a[p][p] = a[q][q] = 2 and a[p][q] = 1, theta is pi/4 and the diagonal
                // becomes 1 and 3; atan2 copes with the equal diagonal entries.
                const double c = std::cos(theta), s = std::sin(theta);
                for (int k = 0; k < 3; ++k) {
                    // Both old values are kept, since each new one needs the two of them.
                    const double kp = a[k][p], kq = a[k][q];
                    a[k][p] = c * kp - s * kq;
                    a[k][q] = s * kp + c * kq;
                }
                for (int k = 0; k < 3; ++k) {
                    const double pk = a[p][k], qk = a[q][k];
                    a[p][k] = c * pk - s * qk;
                    a[q][k] = s * pk + c * qk;
                }
                // Only the columns of v turn, so column i stays paired with a[i][i].
                for (int k = 0; k < 3; ++k) {
                    const double kp = v[k][p], kq = v[k][q];
                    v[k][p] = c * kp - s * kq;
                    v[k][q] = s * kp + c * kq;
                }
            }
        }
    }
    int order[3] = {0, 1, 2};
    // Sorting indices keeps values and vectors together: a diagonal of 3, 1, 2 gives the order 1,
    // 2, 0.
    std::sort(order, order + 3, [&a](int x, int y) { return a[x][x] < a[y][y]; });
    SymmetricEigen3 out;
    for (int i = 0; i < 3; ++i) {
        out.values[i] = a[order[i]][order[i]];
        out.vectors[i] = PointD(v[0][order[i]], v[1][order[i]], v[2][order[i]]);
    }
    // An odd reordering of the columns makes the frame left-handed; a negated eigenvector is still
    // one, so flipping the last repairs it.
    if (out.vectors[0].Cross(out.vectors[1]).Dot(out.vectors[2]) < 0.0)
        out.vectors[2] = -out.vectors[2];
    return out;
}

} // namespace Math
} // namespace Vreo
