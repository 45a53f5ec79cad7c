// The model document's tooth-index mapping. The document's instance tests
// come with its construction, which needs the complete mesh objects.
#include "geometry/geometry.h"

#include <gtest/gtest.h>

using Vreo::Geometry::Geometry;

TEST(GeometryToothIndex, TypeCodesAndBack)
{
    const struct {
        int32_t index;
        int32_t code;
    } teeth[] = {{0, 0x0B00},  {7, 0x1200},  {8, 0x1500},  {15, 0x1C00},
                 {16, 0x11F00}, {23, 0x12600}, {24, 0x12900}, {31, 0x13000}};
    for (const auto& t : teeth) {
        SCOPED_TRACE(t.index);
        EXPECT_EQ(Geometry::GetObjectTypeOfTooth(t.index), t.code);
        EXPECT_EQ(Geometry::GetToothNumberIndex(t.code), t.index);
    }
    for (int index = 0; index < 32; ++index)
        EXPECT_EQ(Geometry::GetToothNumberIndex(Geometry::GetObjectTypeOfTooth(index)), index);
    const struct {
        int32_t code;
        int32_t index;
    } others[] = {{0x0B05, 0}, {0x0700, Geometry::kNoTooth}, {0x20001, Geometry::kNoTooth},
                  {0x0A00, Geometry::kNoTooth}, {0x1300, Geometry::kNoTooth}, {-0x0B00, Geometry::kNoTooth}};
    for (const auto& o : others) {
        SCOPED_TRACE(o.code);
        EXPECT_EQ(Geometry::GetToothNumberIndex(o.code), o.index);
    }
}
