// The eigenvalues and eigenvectors of a symmetric 3x3 matrix.
#pragma once

#include "math/pointd.h"

namespace Vreo {
namespace Math {

struct SymmetricEigen3
{
    double values[3] = {0.0, 0.0, 0.0}; // least first
    PointD vectors[3]; // unit, each with its value, a right-handed frame
};

// By Jacobi rotations; only the upper triangle of m is read.
SymmetricEigen3 EigenOfSymmetric3(const double (&m)[3][3]);

} // namespace Math
} // namespace Vreo
