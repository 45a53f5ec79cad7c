// A tooth's axis from its closed contour on a scan with gums: one crown (a
// paraboloid) standing on a flat gum, tilted 15 degrees and far from the
// origin, wound as an imported scan is (normals into the material), and a
// ring of contour points round it.
#include "geometry/brackets/bracket.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttestsupport.h"
#include "geometry/objects/geometryobject.h"
#include "math/pointd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Vreo::Contours::ToothContour;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
using Vreo::Math::PointD;

constexpr int32_t kJawCode = 0x700;
constexpr float kPi = 3.14159265f;
constexpr float kHeight = 8.0f; // of the crown above the gum
constexpr float kRadius = 4.0f; // of the crown at the gum
constexpr float kGum = 25.0f; // the gum's reach from the crown's axis
constexpr int kAround = 90;
constexpr int kCrownRings = 40;
constexpr int kGumRings = 14;

// The crown's frame: its axis (tipward) tilted 15 degrees, far out.
const Point kOrigin(210.0f, -160.0f, 85.0f);
const float kTilt = 15.0f * kPi / 180.0f;
Point Placed(float x, float y, float z)
{
    const float c = std::cos(kTilt), s = std::sin(kTilt);
    return kOrigin + Point(x, y * c - z * s, y * s + z * c);
}
Point Axis()
{
    return Placed(0.0f, 0.0f, 1.0f) - kOrigin;
}

// The crown's radius at a height above the gum.
float RadiusAt(float z)
{
    return kRadius * std::sqrt(std::max(0.0f, 1.0f - z / kHeight));
}

struct Ring
{
    const char* name;
    float middle; // height of the ring on the crown
    float scallop; // up between the neighbours, down on both faces, by this
    float bunch; // the points' crowding on one side (0: evenly round)
    double within; // the axis keeps within this many degrees of the crown
};

void PrintTo(const Ring& ring, std::ostream* out)
{
    *out << ring.name;
}

class ContourAxisTest : public ::testing::TestWithParam<Ring>
{
protected:
    void SetUp() override
    {
        m_jaw = DocumentTest::AddObject(m_document, kJawCode);
        // Rings from the tip down the crown, then out over the gum.
        std::vector<Point> positions{Placed(0.0f, 0.0f, kHeight)};
        const int rings = kCrownRings + kGumRings;
        for (int i = 1; i <= rings; ++i) {
            const float r = i <= kCrownRings ? kRadius * float(i) / kCrownRings
                                             : kRadius + (kGum - kRadius) * float(i - kCrownRings) / kGumRings;
            const float z = r < kRadius ? kHeight * (1.0f - r * r / (kRadius * kRadius)) : 0.0f;
            for (int j = 0; j < kAround; ++j) {
                const float a = 2.0f * kPi * float(j) / kAround;
                positions.push_back(Placed(r * std::cos(a), r * std::sin(a), z));
            }
        }
        const auto at = [](int ring, int j) { return uint32_t(1 + (ring - 1) * kAround + (j % kAround)); };
        std::vector<std::vector<uint32_t>> corners;
        for (int j = 0; j < kAround; ++j)
            corners.push_back({0, at(1, j + 1), at(1, j)});
        for (int i = 1; i < rings; ++i) {
            for (int j = 0; j < kAround; ++j) {
                corners.push_back({at(i, j), at(i, j + 1), at(i + 1, j)});
                corners.push_back({at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)});
            }
        }
        ObjectTestSupport::SetMesh(*m_jaw, positions, corners);
        m_jaw->CalculateNormals();
        m_jaw->ResetBoundBox();
    }

    // The ring's points on the crown, each with the face nearest it.
    ToothContour::PointList RingPoints(const Ring& ring) const
    {
        ToothContour::PointList points;
        for (int k = 0; k < 36; ++k) {
            const float t = float(k) / 36.0f;
            const float a = 2.0f * kPi * (t + ring.bunch * std::sin(2.0f * kPi * t));
            const float z = ring.middle + ring.scallop * std::cos(2.0f * a);
            const float r = RadiusAt(z);
            GeometryObjectPoint p;
            p.point = Placed(r * std::cos(a), r * std::sin(a), z);
            p.objectType = kJawCode;
            float nearest = 1e30f;
            for (uint32_t f = 0; f < m_jaw->faceCount; ++f) {
                const uint32_t* v = m_jaw->faces[f].vertices;
                const Point centre =
                    (m_jaw->vertices[v[0]].position + m_jaw->vertices[v[1]].position + m_jaw->vertices[v[2]].position) *
                    (1.0f / 3.0f);
                const float d = (centre - p.point).Length();
                if (d < nearest) {
                    nearest = d;
                    p.faceIndex = int32_t(f);
                }
            }
            points.push_back(p);
        }
        return points;
    }

    Vreo::Geometry::Geometry m_document{nullptr};
    GeometryObject* m_jaw = nullptr;
};

double Degrees(PointD a, PointD b)
{
    a.Normalize();
    b.Normalize();
    return std::acos(std::clamp(a.Dot(b), -1.0, 1.0)) * 180.0 / 3.14159265358979;
}

// A ring's own normal runs along the crown, level or scalloped as a gum
// line is, its points crowded on one side or not, where the faces' normals
// under points crowded on one side lean by 26 degrees.
TEST_P(ContourAxisTest, TheAxisRunsAlongTheCrown)
{
    const Ring& ring = GetParam();
    // The scan's winding: the gum's faces turned into the material.
    ASSERT_LT(PointD(m_jaw->faces[m_jaw->faceCount - 1].normal).Dot(PointD(Axis())), -0.99);
    ToothContour contour(&m_document);
    contour.SetToothIndex(0);
    contour.points = RingPoints(ring);
    Vreo::Brackets::Bracket bracket(&m_document, 0, 0);
    ASSERT_TRUE(contour.SetAxisFromContour(&bracket));
    const double lean = Degrees(PointD(bracket.settings.GetAxisDirection()), PointD(Axis()));
    EXPECT_LT(lean, ring.within) << "the axis leans " << lean << " degrees off the crown";
}

INSTANTIATE_TEST_SUITE_P(Rings, ContourAxisTest,
                         ::testing::Values(Ring{"Level", 3.0f, 0.0f, 0.0f, 0.5},
                                           Ring{"CrowdedOnOneSide", 3.0f, 0.0f, 0.05f, 1.0},
                                           Ring{"ScallopedCrowded", 3.0f, 1.0f, 0.05f, 2.0}),
                         [](const ::testing::TestParamInfo<Ring>& info) { return std::string(info.param.name); });

} // namespace
