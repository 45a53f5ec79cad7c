// Contours picked round crowns of a decimated pair in another frame (y up),
// closed on the page that closes them all: each is closed, or named with
// what failed.
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/history/segmentationtabcommands.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "support/framedscans.h"
#include "support/rayhit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;

// Six points round the crown `share` of the way from its margin to its tip,
// where a click along the crown's axis lands.
std::vector<GeometryObjectPoint> PickByRays(const GeometryObject& jaw, const Vreo::App::SampleTooth& tooth, float share)
{
    Point axis = tooth.tip - tooth.base;
    axis.Normalize();
    std::vector<GeometryObjectPoint> picks;
    for (const size_t k : {0u, 2u, 4u, 5u, 7u, 9u}) {
        const Point target = tooth.picks[k].point + (tooth.tip - tooth.picks[k].point) * share;
        const Point from = target + axis * 30.0f;
        GeometryObjectPoint pick = tooth.picks[k];
        if (TestSupport::FirstHit(jaw, from, axis * -1.0f, pick))
            picks.push_back(pick);
    }
    return picks;
}

class FramedContourTest : public ::testing::Test
{
protected:
    // A decimated y-up pair, as real scans often come.
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        m_model = std::make_unique<Geometry>(nullptr);
        m_arches = FramedScans::AddFramedArches(*m_model, FramedScans::Frame::kYUp, FramedScans::Jaws::kBoth,
                                                kTriangles, false);
        m_model->parameters.segmentationState = 2;
    }
    void TearDown() override
    {
        DocumentTest::ResetHistory();
        for (auto& entry : m_model->toothContours)
            delete entry.second;
        m_model->toothContours.clear();
        m_model.reset();
    }

    const Vreo::App::SampleTooth& Tooth(int32_t index) const
    {
        for (const Vreo::App::SampleJaw* jaw : {&m_arches.upper, &m_arches.lower}) {
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
                if (tooth.toothIndex == index)
                    return tooth;
            }
        }
        ADD_FAILURE() << "no tooth " << index;
        return m_arches.upper.teeth.front();
    }

    ToothContour* Picked(int32_t index, const std::vector<GeometryObjectPoint>& picks)
    {
        auto* contour = new ToothContour(m_model.get());
        contour->SetToothIndex(index);
        for (const GeometryObjectPoint& p : picks)
            contour->AppendPoint(p, false, nullptr);
        m_model->toothContours[index] = contour;
        return contour;
    }

    std::vector<GeometryObjectPoint> ByRays(int32_t index, float share) const
    {
        const Vreo::App::SampleTooth& tooth = Tooth(index);
        const GeometryObject* jaw = m_model->GetGeometryObjectOfType(tooth.picks.front().objectType);
        EXPECT_NE(jaw, nullptr);
        return jaw == nullptr ? std::vector<GeometryObjectPoint>() : PickByRays(*jaw, tooth, share);
    }

    static constexpr uint32_t kTriangles = 10000;
    static constexpr int32_t kPicked[4] = {0, 8, 24, 16}; // 11, 21, 41, 31
    std::unique_ptr<Geometry> m_model;
    Vreo::App::SampleArches m_arches;
};

// 11 and 21, then 41 and 31 beside each other, picked round their crowns
// from the margin to half way up: every contour is closed and stays closed
// past the check of the contours.
TEST_F(FramedContourTest, ContoursPickedRoundUpperAndLowerIncisorsAreAllClosed)
{
    for (const float share : {0.0f, 0.2f, 0.33f, 0.5f}) {
        SCOPED_TRACE(share);
        TearDown();
        SetUp();
        for (const int32_t index : kPicked) {
            ToothContour* contour = Picked(index, ByRays(index, share));
            ASSERT_EQ(contour->points.size(), 6u) << index;
        }
        Vreo::History::HistorySet set;
        std::wstring failed, unclosed;
        ASSERT_TRUE(m_model->ContourAllTeeth(&set, failed, &unclosed))
            << std::string(failed.begin(), failed.end()) << std::string(unclosed.begin(), unclosed.end());
        Vreo::Geometry::AcceptToothContours(*m_model, &set);
        for (const int32_t index : kPicked) {
            const ToothContour* contour = m_model->GetContourOfTooth(index);
            ASSERT_NE(contour, nullptr);
            EXPECT_TRUE(contour->created) << index;
            EXPECT_GT(contour->points.size(), 6u) << index << ": the contour was not linked round the crown";
        }
    }
}

// Picks that cannot be closed into a contour fail the run with the tooth
// named and the cause: nothing is kept and no contour is left to be dropped.
TEST_F(FramedContourTest, PicksThatCannotBeClosedAreNamedWithTheCause)
{
    struct Case
    {
        const char* name;
        std::function<std::vector<GeometryObjectPoint>(std::vector<GeometryObjectPoint>)> picks;
        const wchar_t* cause;
    };
    const Case cases[] = {
        {"picks on a jaw no longer there",
         [](std::vector<GeometryObjectPoint> picks) {
             for (GeometryObjectPoint& p : picks)
                 p.objectType = 0x7F00;
             return picks;
         },
         L"its points lie on no jaw"},
        {"six picks inside one face",
         [this](std::vector<GeometryObjectPoint> picks) {
             const GeometryObject* jaw = m_model->GetGeometryObjectOfType(picks.front().objectType);
             const uint32_t* v = jaw->faces[picks.front().faceIndex].vertices;
             const Point corners[3] = {jaw->vertices[v[0]].position, jaw->vertices[v[1]].position,
                                       jaw->vertices[v[2]].position};
             const Point centre = (corners[0] + corners[1] + corners[2]) * (1.0f / 3.0f);
             for (size_t i = 0; i < picks.size(); ++i) {
                 picks[i].faceIndex = picks.front().faceIndex;
                 picks[i].point = centre + (corners[i % 3] - centre) * (i < 3 ? 0.2f : 0.1f);
             }
             return picks;
         },
         L"its points could not be joined into a closed line round the crown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ToothContour* good = Picked(kPicked[2], ByRays(kPicked[2], 0.33f));
        ToothContour* bad = Picked(kPicked[3], c.picks(ByRays(kPicked[3], 0.33f)));
        const std::vector<GeometryObjectPoint> picked = bad->points;
        Vreo::History::HistorySet set;
        std::wstring failed = L"old", unclosed = L"old";
        EXPECT_FALSE(m_model->ContourAllTeeth(&set, failed, &unclosed)) << "the contour would be dropped unsaid";
        EXPECT_TRUE(failed.empty()) << "the picks enclose an area";
        EXPECT_EQ(unclosed, bad->name + L" (" + c.cause + L") ");
        EXPECT_FALSE(bad->created);
        EXPECT_FALSE(good->created) << "a failed run keeps a contour";
        ASSERT_EQ(bad->points.size(), picked.size()) << "the picks were not kept";
        for (size_t i = 0; i < picked.size(); ++i)
            EXPECT_EQ(bad->points[i].point, picked[i].point) << i;
        // Without a place for the causes they go with the other names.
        std::wstring all;
        EXPECT_FALSE(m_model->ContourAllTeeth(nullptr, all));
        EXPECT_EQ(all, bad->name + L" (" + c.cause + L") ");
    }
}

} // namespace
