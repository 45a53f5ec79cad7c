// Model files: colours that a damaged file gives, and the measurements its tooth points make.
#include "geometry/geometry.h"

#include "applicationsettings/settings.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "modelfilefixtures.h"
#include "modelfileloadtest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace ModelFileTest;
using Document = Vreo::Geometry::Geometry;
using Vreo::Measurements::PointToPointMeasurement;
using Vreo::Math::Point;

namespace {

// Loads files whose colour channels hold NaN, infinities and values far out of range, and files
// with tooth points set for chosen teeth. The colour test writes one value into an object colour
// and a measurement colour and expects the same limited value in both. The tooth point test loads
// the same file with the front measurement setting off and on, then compares the measurements made
// with the points held by the brackets.
class ModelFileDamageTest : public ModelFileLoadTest
{
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Every channel of an object colour, a region note colour and a measurement colour is
// read into [0, 1]; NaN and the infinities as 0.
TEST_F(ModelFileDamageTest, ColoursAreKeptWithinTheirRange)
{
    struct Case
    {
        float stored;
        float read;
    };
    // 3e9 and -3e9 are finite, so they go to the nearer end of the range; an infinity goes to 0
    // even when it is positive.
    const Case cases[] = {{0.5f, 0.5f}, {kNaN, 0.0f},   {kInfinity, 0.0f}, {-kInfinity, 0.0f},
                          {3e9f, 1.0f}, {-3e9f, 0.0f}, {1.5f, 1.0f},      {-0.25f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string name = "Oberkiefer";
        // The name field has a fixed 32 bytes: 10 letters and 22 zeros. Without the padding the
        // four floats would be read from the wrong place.
        name.resize(32, '\0');
        ByteBuilder names;
        names.U8(0).U8(0).Raw(name).F32(c.stored).F32(c.stored).F32(c.stored).F32(c.stored);
        ByteBuilder distance;
        // A measurement stores three channels, without alpha.
        Name(distance, "D").F32(c.stored).F32(c.stored).F32(c.stored).U8(1);
        distance.Point(1, 2, 3).U8(1).U8(31).Point(4, 5, 6).U8(1).U8(11).U32(0);
        ModelFileBuilder b = StandardMeshFile();
        b.Chunk(801, names).Chunk(2410, distance);
        Document document(nullptr);
        ASSERT_TRUE(Load(document, b.Build().bytes));

        const Vreo::Geometry::GeometryObject* upper = document.GetGeometryObjectOfType(0x0);
        ASSERT_NE(upper, nullptr);
        const Vreo::Math::Color& colour = upper->GetState().color;
        for (float channel : {colour.r, colour.g, colour.b, colour.a}) {
            // NaN compares unequal to everything, so one that slipped through would fail here.
            EXPECT_EQ(channel, c.read);
        }
        // The conversion to a byte is checked against a colour made straight from the expected
        // value.
        EXPECT_EQ(colour.GetRed255(), Vreo::Math::Color(c.read, c.read, c.read, c.read).GetRed255());
        ASSERT_EQ(document.measurements.size(), 1u);
        const auto* d = dynamic_cast<const PointToPointMeasurement*>(document.measurements[0]);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->data.color.r, c.read);
        EXPECT_EQ(d->data.color.b, c.read);
    }
}

// Tooth points of teeth 0, 5 and 24 (points 0 and 1 set), of tooth 7 (point 0 only).
ByteBuilder SomeToothPoints()
{
    ByteBuilder b;
    for (int tooth = 0; tooth < 32; ++tooth) {
        const bool both = tooth == 0 || tooth == 5 || tooth == 24;
        for (int e = 0; e < 6; ++e) {
            // Tooth 7 stands for the half-filled case: one point gives no width, so its key 83
            // must stay empty.
            const bool set = both ? e < 2 : (tooth == 7 && e == 0);
            // Entry e names object 11 + e, so the two points of a width differ in object type and
            // a mix-up shows.
            Entry(b, static_cast<float>(tooth), static_cast<float>(e), 1, set, tooth >= 16 ? 1 : 0,
                  static_cast<uint8_t>(11 + e));
        }
    }
    return b;
}

// The tooth points of chunk 1236 make a width measurement per tooth with both points,
// under tooth index + 76, and with "DoFrontMeasurement" the hidden "11-41".
TEST_F(ModelFileDamageTest, ToothPointsMakeTheirMeasurements)
{
    auto& settings = *Vreo::ApplicationSettings::Settings::GetInstance();
    // The settings object is shared and the loop ends with the flag true, so the value found here
    // is put back afterwards.
    const bool kept = settings.DoFrontMeasurement;
    for (bool front : {false, true}) {
        SCOPED_TRACE(front);
        settings.DoFrontMeasurement = front;
        ModelFileBuilder b = StandardMeshFile();
        b.Chunk(6020, BracketRecords()).Chunk(1236, SomeToothPoints());
        Document document(nullptr);
        ASSERT_TRUE(Load(document, b.Build().bytes));

        for (int tooth = 0; tooth < 32; ++tooth) {
            SCOPED_TRACE(tooth);
            const bool made = tooth == 0 || tooth == 5 || tooth == 24;
            // Teeth 0, 5 and 24 give the keys 76, 81 and 100.
            ASSERT_EQ(document.toothMeasurements.count(tooth + 76), made ? 1u : 0u);
            if (!made) {
                continue;
            }
            const auto* width = dynamic_cast<const PointToPointMeasurement*>(document.toothMeasurements.at(tooth + 76));
            ASSERT_NE(width, nullptr);
            EXPECT_EQ(width->GetProjectionMode(), 0);
            EXPECT_TRUE(width->data.visible);
            EXPECT_TRUE(width->data.picked[0] && width->data.picked[1]);
            const auto& s = document.brackets.at(tooth).settings;
            for (int i = 0; i < 2; ++i) {
                // Compared exactly and not within a tolerance: the width must carry the same
                // points as the bracket.
                EXPECT_EQ(width->data.points[i].point, s.toothPoints[i].point);
                EXPECT_EQ(width->data.points[i].objectType, s.toothPoints[i].objectType);
            }
        }
        // Tooth point 1 of tooth 0 as the file gives it (turned a quarter about z).
        EXPECT_EQ(document.brackets.at(0).settings.toothPoints[1].point, Point(-1, 0, 1));

        // The widths go to toothMeasurements, so this list stays empty unless the front
        // measurement is made.
        ASSERT_EQ(document.measurements.size(), front ? 1u : 0u);
        if (front) {
            const auto* midline = dynamic_cast<const PointToPointMeasurement*>(document.measurements[0]);
            ASSERT_NE(midline, nullptr);
            EXPECT_EQ(midline->data.name, L"11-41");
            EXPECT_FALSE(midline->data.visible);
            // The midline joins point 0 of the tooth indexes 0 and 24, the teeth its name calls 11
            // and 41.
            EXPECT_EQ(midline->data.points[0].point, document.brackets.at(0).settings.toothPoints[0].point);
            EXPECT_EQ(midline->data.points[1].point, document.brackets.at(24).settings.toothPoints[0].point);
            EXPECT_TRUE(midline->data.picked[0] && midline->data.picked[1]);
        }
    }
    settings.DoFrontMeasurement = kept;
}

} // namespace
