/*
 * Checks how the numeric kinds of tooth measurement are split between the upper and the lower jaw.
 * Both tests go through one helper that asks the two predicates and turns their answers into a
 * single value. One test probes the edges of the ranges, the other sweeps the numbers and counts,
 * so a shifted edge shows up in either.
 */
#include "geometry/geometryparameters.h"

#include <gtest/gtest.h>

using Vreo::Geometry::GeometryParameters;

namespace {

enum class Jaw { Maxilla, Mandible, Neither };

// Also fails the running test when both predicates claim a kind, since the returned value could
// not show that overlap.
Jaw JawOf(uint32_t kind)
{
    const bool maxilla = GeometryParameters::IsMaxillaToothMeasurement(kind);
    const bool mandible = GeometryParameters::IsMandibleToothMeasurement(kind);
    EXPECT_FALSE(maxilla && mandible) << kind;
    return maxilla ? Jaw::Maxilla : (mandible ? Jaw::Mandible : Jaw::Neither);
}

} // namespace

TEST(ToothMeasurementKinds, BoundariesOfTheJawRanges)
{
    struct Case
    {
        uint32_t kind;
        Jaw jaw;
    };
    const Case cases[] = {
        {0, Jaw::Maxilla},   {15, Jaw::Maxilla},   {16, Jaw::Mandible}, {31, Jaw::Mandible},
        {32, Jaw::Maxilla},  {37, Jaw::Maxilla},   {38, Jaw::Mandible}, {43, Jaw::Mandible},
        {44, Jaw::Maxilla},  {45, Jaw::Maxilla},   {46, Jaw::Mandible}, {47, Jaw::Mandible},
        {48, Jaw::Maxilla},  {49, Jaw::Maxilla},   {50, Jaw::Mandible}, {52, Jaw::Mandible},
        {53, Jaw::Maxilla},  {64, Jaw::Maxilla},   {65, Jaw::Mandible}, {75, Jaw::Mandible},
        {76, Jaw::Neither},  {122, Jaw::Neither},  {123, Jaw::Neither}, {129, Jaw::Neither},
        {0xFFFFFFFFu, Jaw::Neither}, // -1 passed as unsigned
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JawOf(c.kind), c.jaw) << c.kind;
    }
}

TEST(ToothMeasurementKinds, EveryKindUpTo75HasExactlyOneJaw)
{
    int maxilla = 0;
    int mandible = 0;
    // Runs well past 75 so that kinds beyond the last range are seen to belong to neither jaw.
    for (uint32_t kind = 0; kind < 200; ++kind) {
        const Jaw jaw = JawOf(kind);
        EXPECT_EQ(jaw == Jaw::Neither, kind > 75) << kind;
        maxilla += jaw == Jaw::Maxilla ? 1 : 0;
        mandible += jaw == Jaw::Mandible ? 1 : 0;
    }
    // 16 + 6 + 2 + 2 + 12 maxilla kinds, 16 + 6 + 2 + 3 + 11 mandible kinds.
    EXPECT_EQ(maxilla, 38);
    // 38 + 38 = 76, which is the number of kinds from 0 to 75.
    EXPECT_EQ(mandible, 38);
}
