// The colours of the movement warning dots of the final set-up: by the tooth's
// kind, its largest angle and distance, and how far it moved up or down.
#include "geometry/geometry.h"

#include "geometry/documentfixtures.h"
#include "geometry/objects/geometryobject.h"

#include <gtest/gtest.h>

namespace {

using Document = Vreo::Geometry::Geometry;
using Vreo::Math::Color;

// GetMovementWarningColour answers with a bool and a colour. This folds both into one expectation:
// kNone means a false return, the other two mean true plus a matching colour.
enum class Warning { kNone, kYellow, kRed };

// The tooth number sits above the low byte, which stays 0: tooth 11 gives 11 * 256 = 2816, or
// 0xB00.
constexpr int32_t UpperTooth(int fdi)
{
    return fdi * 256;
}

// Same layout with bit 16 set for the lower jaw: tooth 42 gives 65536 + 10752 = 76288.
constexpr int32_t LowerTooth(int fdi)
{
    return 0x10000 + fdi * 256;
}

TEST(ToothGapLabels, MovementWarningColoursFollowTheToothKindsLimits)
{
    struct Case
    {
        const char* name;
        int32_t code;
        float distance;
        float angle;
        float rise; // the tooth's move along z
        Warning expected;
    };
    // Each row leaves two of the three measures at 0, so a warning can come from the third alone.
    // Limits are probed from both sides: for tooth 11, 40.0 degrees is yellow and 39.9 is none, so
    // the limit itself already warns.
    const Case cases[] = {
        {"upper incisor, red from 50 degrees", UpperTooth(11), 0.0f, 50.0f, 0.0f, Warning::kRed},
        {"upper incisor, yellow from 40", UpperTooth(11), 0.0f, 40.0f, 0.0f, Warning::kYellow},
        {"upper incisor, none below", UpperTooth(11), 0.0f, 39.9f, 0.0f, Warning::kNone},
        {"lower incisor 42 as the upper incisors", LowerTooth(42), 0.0f, 45.0f, 0.0f, Warning::kYellow},
        {"canine and premolars, red from 55", UpperTooth(13), 0.0f, 55.0f, 0.0f, Warning::kRed},
        {"canine, yellow from 45", LowerTooth(44), 0.0f, 45.0f, 0.0f, Warning::kYellow},
        {"canine, none at 44", UpperTooth(15), 0.0f, 44.0f, 0.0f, Warning::kNone},
        {"lateral incisor, red from 40", UpperTooth(12), 0.0f, 40.0f, 0.0f, Warning::kRed},
        {"lateral incisor, yellow from 30", UpperTooth(22), 0.0f, 30.0f, 0.0f, Warning::kYellow},
        {"molar, red from 30", UpperTooth(16), 0.0f, 30.0f, 0.0f, Warning::kRed},
        {"molar, yellow from 20", LowerTooth(46), 0.0f, 20.0f, 0.0f, Warning::kYellow},
        {"molar, none at 19", UpperTooth(26), 0.0f, 19.0f, 0.0f, Warning::kNone},
        {"any tooth, red from 4 mm", UpperTooth(16), 4.0f, 0.0f, 0.0f, Warning::kRed},
        {"yellow from 2 mm", UpperTooth(11), 2.0f, 0.0f, 0.0f, Warning::kYellow},
        {"none below 2 mm", UpperTooth(11), 1.9f, 0.0f, 0.0f, Warning::kNone},
        {"a front tooth pressed in 3.5 mm is red", UpperTooth(21), 0.0f, 0.0f, -3.5f, Warning::kRed},
        {"a front tooth pulled out 3 mm is red", LowerTooth(33), 0.0f, 0.0f, 3.0f, Warning::kRed},
        {"a front tooth moved 2.5 mm is yellow", UpperTooth(12), 0.0f, 0.0f, 2.5f, Warning::kYellow},
        {"a front tooth moved 2 mm is none", UpperTooth(12), 0.0f, 0.0f, -2.0f, Warning::kNone},
        {"a back tooth moved 1 mm is red", UpperTooth(17), 0.0f, 0.0f, 1.0f, Warning::kRed},
        {"a back tooth moved 0.5 mm is yellow", LowerTooth(36), 0.0f, 0.0f, -0.5f, Warning::kYellow},
        {"a back tooth moved 0.4 mm is none", LowerTooth(36), 0.0f, 0.0f, 0.4f, Warning::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document(nullptr);
        Vreo::Geometry::GeometryObject* tooth = DocumentTest::AddObject(document, c.code);
        // Distance and angle are passed as arguments, but the rise reaches the check through the
        // object's own movement matrix, so it has to be set before the call.
        tooth->GetState().movementMatrix.Translate(0.0f, 0.0f, c.rise);
        // Starts as neither red nor yellow, so a matching colour below must have been written by
        // the call.
        Color colour(0, 0, 0, 0);
        const bool warned = document.GetMovementWarningColour(tooth, c.code, c.distance, c.angle, colour);
        // Red and yellow both return true; the colour comparisons below tell them apart. For kNone
        // the colour is left unchecked.
        EXPECT_EQ(warned, c.expected != Warning::kNone);
        if (c.expected == Warning::kRed) {
            EXPECT_EQ(colour.ToRGB(), Color(1, 0, 0, 1).ToRGB());
        } else if (c.expected == Warning::kYellow) {
            EXPECT_EQ(colour.ToRGB(), Color(1, 1, 0, 1).ToRGB());
        }
    }
    // No tooth, no dot.
    Document document(nullptr);
    Color colour(0, 0, 0, 0);
    // 10 mm and 90 degrees lie beyond the red limits above, so the missing tooth is what makes
    // this false.
    EXPECT_FALSE(document.GetMovementWarningColour(nullptr, UpperTooth(11), 10.0f, 90.0f, colour));
}

} // namespace
