/*
 * Each getter finds the tooth's row by a linear search of one constant table and returns one
 * column of it, or a fallback where the search gives null. Nothing is remembered between calls, so
 * the getters can be called in any order.
 */
#include "geometry/brackets/toothprescriptionroth.h"

namespace Vreo {
namespace Brackets {

namespace {

struct RothRow
{
    int32_t code;
    float angulation;
    float inclination;
    float shift;
};

// Keeps lower teeth in a code range of their own: tooth 36 is listed as 292, and a plain 36
// matches no row.
constexpr int32_t kLower = 256;

// Left and right mirror each other: angulation changes sign across the midline (13 has -10, 23 has
// 10), while inclination and shift are equal on both sides. A changed value needs its counterpart
// changed too.
constexpr RothRow kRoth[] = {
    {11, -5, 33, 2},          {12, -9, 26, 2},          {13, -10, 20, 2},         {14, 0, 4, 2},
    {15, 0, 3, 2},            {16, 0, -2, 2},           {17, 0, -1, 2},           {18, 0, 0, 2},
    {21, 5, 33, 2},           {22, 9, 26, 2},           {23, 10, 20, 2},          {24, 0, 4, 2},
    {25, 0, 3, 2},            {26, 0, -2, 2},           {27, 0, -1, 2},           {28, 0, 0, 2},
    {kLower + 31, 0, 17, 1},  {kLower + 32, 0, 15, 1},  {kLower + 33, 7, 11, 2},  {kLower + 34, 0, 0, 2},
    {kLower + 35, 0, -16, 2}, {kLower + 36, 0, -25, 2}, {kLower + 37, 0, -25, 2}, {kLower + 38, 0, 0, 2},
    {kLower + 41, 0, 17, 1},  {kLower + 42, 0, 15, 1},  {kLower + 43, -7, 11, 2}, {kLower + 44, 0, 0, 2},
    {kLower + 45, 0, -16, 2}, {kLower + 46, 0, -25, 2}, {kLower + 47, 0, -25, 2}, {kLower + 48, 0, 0, 2},
};

const RothRow* Find(int32_t code)
{
    for (const RothRow& row : kRoth) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

} // namespace

float ToothPrescriptionRoth::GetAngleY(int32_t toothCode) const
{
    const RothRow* row = Find(toothCode);
    return row != nullptr ? row->angulation : 0.0f;
}

float ToothPrescriptionRoth::GetAngleX(int32_t toothCode) const
{
    const RothRow* row = Find(toothCode);
    return row != nullptr ? row->inclination : 0.0f;
}

float ToothPrescriptionRoth::GetOffsetZ(int32_t toothCode) const
{
    const RothRow* row = Find(toothCode);
    // The fallback is 2 and not 0 because that is the shift of every listed tooth but the lower
    // incisors, which have 1.
    return row != nullptr ? row->shift : 2.0f;
}

std::unique_ptr<ToothPrescription> ToothPrescriptionRoth::Create()
{
    return std::unique_ptr<ToothPrescription>(new ToothPrescriptionRoth());
}

} // namespace Brackets
} // namespace Vreo
