// The Roth prescription: each tooth's angulation, inclination and shift.
#include "geometry/brackets/toothprescriptionroth.h"

#include <gtest/gtest.h>

#include <memory>

// The Roth table: the angulation changes sign between the sides, the lower
// incisors shift 1, and a code the table lacks gets 0, 0 and 2.
TEST(ToothPrescriptionTest, RothTableAndItsDefaults)
{
    const std::unique_ptr<Vreo::Brackets::ToothPrescription> roth = Vreo::Brackets::ToothPrescriptionRoth::Create();
    struct Row
    {
        int32_t code;
        float angulation, inclination, shift;
    };
    const Row rows[] = {
        {11, -5, 33, 2}, {21, 5, 33, 2},    {13, -10, 20, 2},   {23, 10, 20, 2},    {14, 0, 4, 2},
        {16, 0, -2, 2},  {18, 0, 0, 2},     {287, 0, 17, 1},    {288, 0, 15, 1},    {297, 0, 17, 1},
        {298, 0, 15, 1}, {289, 7, 11, 2},   {299, -7, 11, 2},   {290, 0, 0, 2},     {292, 0, -25, 2},
        {303, 0, -25, 2}, {301, 0, -16, 2}, {33, 0, 0, 2},      {0, 0, 0, 2},       {-11, 0, 0, 2},
        {31, 0, 0, 2},   {256 + 11, 0, 0, 2},
    };
    for (const Row& row : rows) {
        EXPECT_FLOAT_EQ(row.angulation, roth->GetAngleY(row.code)) << row.code;
        EXPECT_FLOAT_EQ(row.inclination, roth->GetAngleX(row.code)) << row.code;
        EXPECT_FLOAT_EQ(row.shift, roth->GetOffsetZ(row.code)) << row.code;
    }
    // Each quadrant mirrors the other side's angulation; inclination and shift are shared.
    for (int position = 1; position <= 8; ++position) {
        const int32_t upperRight = 10 + position, upperLeft = 20 + position;
        const int32_t lowerLeft = 256 + 30 + position, lowerRight = 256 + 40 + position;
        EXPECT_FLOAT_EQ(roth->GetAngleY(upperRight), -roth->GetAngleY(upperLeft)) << position;
        EXPECT_FLOAT_EQ(roth->GetAngleY(lowerRight), -roth->GetAngleY(lowerLeft)) << position;
        EXPECT_FLOAT_EQ(roth->GetAngleX(upperRight), roth->GetAngleX(upperLeft)) << position;
        EXPECT_FLOAT_EQ(roth->GetOffsetZ(lowerRight), roth->GetOffsetZ(lowerLeft)) << position;
    }
}
