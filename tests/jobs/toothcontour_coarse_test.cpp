// Coarse arches (a scan decimated to 10k-30k triangles a jaw, y up as some
// scanners give it, stood up in the program's frame) contoured round every
// crown from picks a third of the way up, as clicks seen onto the crowns
// land, and cut: every crown becomes a tooth.
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/modelplacement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "math/pointd.h"
#include "sampledocumenttest.h"
#include "support/framedscans.h"
#include "support/logcapture.h"
#include "support/rayhit.h"
#include "support/surfacedistance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectTypes;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;

// The triangles a jaw, and the teeth (by number) cut again without their
// points on a neighbour's crown cut out before (at 10k many contours cross
// one and still cut as they are). Placed: stood up as a user stands a scan
// up, by the placement on the plane through the lower jaw's occlusal tips,
// with the crowns of `unpicked` (by index) left without a contour.
struct CoarseArch
{
    uint32_t triangles;
    std::set<int32_t> again;
    bool placed = false;
    std::set<int32_t> unpicked = {};
};

void PrintTo(const CoarseArch& arch, std::ostream* out)
{
    *out << arch.triangles << (arch.placed ? " placed on the plane" : "");
}

class CoarseArchCutTest : public SampleDocumentTest, public ::testing::WithParamInterface<CoarseArch>
{
protected:
    void SetUp() override { Make(); }
    // A fresh document with the arches, stood up.
    void Make()
    {
        if (m_document != nullptr)
            TearDown();
        DocumentTest::ResetHistory();
        m_document = std::make_unique<Geometry>(nullptr);
        m_arches = FramedScans::AddFramedArches(*m_document, FramedScans::Frame::kYUp, FramedScans::Jaws::kBoth,
                                                GetParam().triangles, false);
        m_document->parameters.segmentationState = 2;
        if (GetParam().placed) {
            const std::vector<Point> tips = FramedScans::OcclusalTips(m_arches.lower, FramedScans::Frame::kYUp);
            ASSERT_EQ(tips.size(), 3u);
            GeometryObjectPoint at[3];
            for (size_t i = 0; i < 3; ++i) {
                at[i].point = tips[i];
                at[i].objectType = m_arches.lower.typeCode;
            }
            auto* plane = new Vreo::Measurements::CustomPlane(m_document.get(), L"Horizontal plane", at[0], 2);
            plane->SetPoint(1, at[1]);
            plane->SetPoint(2, at[2]);
            m_document->customPlanes.push_back(plane);
            Vreo::Math::Matrix placement;
            ASSERT_TRUE(Vreo::Geometry::PlacementFromPlane(*m_document, *plane, placement));
            ASSERT_TRUE(Vreo::Geometry::PlaceModel(*m_document, placement));
            FramedScans::TurnJaw(m_arches.upper, placement);
            FramedScans::TurnJaw(m_arches.lower, placement);
            return;
        }
        // Stood up: the scan's frame turned back into the program's.
        Vreo::Math::Matrix back = FramedScans::FrameMatrix(FramedScans::Frame::kYUp);
        back.Invert();
        for (GeometryObject* object : m_document->objects) {
            for (uint32_t v = 0; v < object->vertexCount; ++v)
                object->vertices[v].position = object->vertices[v].position.Transform(back);
            object->CalculateNormals();
            object->ResetBoundBox();
        }
        FramedScans::TurnJaw(m_arches.upper, back);
        FramedScans::TurnJaw(m_arches.lower, back);
    }

    // The crown's margin picks pulled a third of the way to its tip, each
    // where a click seen onto the crowns (along z) lands: the first face the
    // ray from the crowns' side meets.
    void PickAThirdUp(const Vreo::App::SampleJaw& jaw, const Vreo::App::SampleTooth& tooth, float scale = 0.0f,
                      std::vector<Point>* others = nullptr)
    {
        const GeometryObject* object = m_document->GetGeometryObjectOfType(jaw.typeCode);
        ASSERT_NE(object, nullptr);
        const float down = GeometryObjectTypes::IsMandible(jaw.typeCode) ? -1.0f : 1.0f;
        auto* contour = new ToothContour(m_document.get());
        contour->SetToothIndex(tooth.toothIndex);
        m_document->toothContours[tooth.toothIndex] = contour;
        std::vector<Point> clicked;
        for (const GeometryObjectPoint& margin : tooth.picks) {
            Point target = margin.point + (tooth.tip - margin.point) * 0.33f;
            if (scale > 0.0f) {
                // At a pixel's centre, `scale` pixels a millimetre; clicks
                // close to one made before are left out.
                target.x = (std::floor(target.x * scale) + 0.5f) / scale;
                target.y = (std::floor(target.y * scale) + 0.5f) / scale;
                const auto apart = [&](const Point& p, float manhattan, float square) {
                    const float dx = (p.x - target.x) * scale, dy = (p.y - target.y) * scale;
                    return std::fabs(dx) + std::fabs(dy) >= manhattan && dx * dx + dy * dy >= square;
                };
                if (!std::all_of(clicked.begin(), clicked.end(), [&](const Point& p) { return apart(p, 9.5f, 0); }))
                    continue;
                if (!std::all_of(others->begin(), others->end(), [&](const Point& p) { return apart(p, 0, 35.5f); }))
                    continue;
                clicked.push_back(target);
            }
            const Point from(target.x, target.y, target.z - down * 40.0f);
            const Point ray(0.0f, 0.0f, down);
            GeometryObjectPoint pick = margin;
            ASSERT_TRUE(TestSupport::FirstHit(*object, from, ray, pick))
                << "no face under a pick of tooth " << tooth.toothIndex;
            contour->AppendPoint(pick, false, nullptr);
        }
        if (others != nullptr)
            others->insert(others->end(), clicked.begin(), clicked.end());
    }
    // What a run cut, and the points each contour (by tooth number) kept.
    struct Run
    {
        bool segmented = false;
        std::string messages;
        std::set<int32_t> cut, crowns;
        std::set<int32_t> again; // the teeth cut again
        std::map<int32_t, ToothContour::PointList> points;
        std::map<int32_t, uint32_t> faces; // each tooth's, by its number
        // Per crown (by tooth index) how far its tip lies from its tooth and
        // from the rest (and from the jaw before the cut), and the farthest
        // of its margin points from the model after the cut, less how far it
        // lay from the jaw before, over the size of the face under it.
        std::map<int32_t, float> onTooth, elsewhere, marginLost;
        std::map<int32_t, float> tipBefore;
    };
    // Every crown picked, contoured and cut in a fresh document; the given
    // contours' points (by tooth number) put in place of the made ones.
    Run Segment(const std::map<int32_t, ToothContour::PointList>& given = {}, float scale = 0.0f)
    {
        Make();
        Run run;
        for (const Vreo::App::SampleJaw* jaw : {&m_arches.upper, &m_arches.lower}) {
            std::vector<Point> others;
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
                if (GetParam().unpicked.count(tooth.toothIndex) != 0)
                    continue;
                PickAThirdUp(*jaw, tooth, scale, &others);
                run.crowns.insert(tooth.toothIndex);
            }
        }
        // How far each crown's tip and margin lie from its jaw as scanned.
        std::map<int32_t, std::vector<float>> marginBefore;
        std::map<int32_t, std::vector<float>> edgeAt; // the longest edge of the face under each
        for (const Vreo::App::SampleJaw* jaw : {&m_arches.upper, &m_arches.lower}) {
            const GeometryObject* object = m_document->GetGeometryObjectOfType(jaw->typeCode);
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
                run.tipBefore[tooth.toothIndex] = TestSupport::SurfaceDistance(*object, tooth.tip);
                for (const GeometryObjectPoint& margin : tooth.picks) {
                    marginBefore[tooth.toothIndex].push_back(TestSupport::SurfaceDistance(*object, margin.point));
                    const uint32_t* v = object->faces[static_cast<size_t>(margin.faceIndex)].vertices;
                    float longest = 0.0f;
                    for (int c = 0; c < 3; ++c) {
                        const Point edge = object->vertices[v[c]].position - object->vertices[v[(c + 1) % 3]].position;
                        longest = std::max(longest, edge.Length());
                    }
                    edgeAt[tooth.toothIndex].push_back(longest);
                }
            }
        }
        TestSupport::LogCapture log;
        std::wstring failed;
        EXPECT_TRUE(m_document->ContourAllTeeth(nullptr, failed)) << std::string(failed.begin(), failed.end());
        for (const auto& entry : m_document->toothContours) {
            const auto found = given.find(Number(entry.first));
            if (found != given.end())
                entry.second->points = found->second;
        }
        Vreo::History::HistorySet set;
        std::vector<int32_t> failedTeeth;
        run.segmented = m_document->SegmentTeeth(&set, failed, failedTeeth);
        run.messages = std::string(failed.begin(), failed.end()) + "\n" + log.Messages().join('\n').toStdString();
        for (const GeometryObject* object : m_document->objects) {
            if (object == nullptr || !GeometryObjectTypes::IsTooth(object->GetTypeCode()))
                continue;
            const int32_t index = Geometry::ToothIndexOfTypeCode(object->GetTypeCode());
            run.cut.insert(index);
            run.faces[Number(index)] = object->faceCount;
        }
        for (const auto& entry : m_document->toothContours) {
            const int32_t number = Number(entry.first);
            run.points[number] = entry.second->points;
            if (run.messages.find("Tooth: " + std::to_string(number) + " cut again") != std::string::npos)
                run.again.insert(number);
        }
        const auto onTheModel = [this](const Point& p, const GeometryObject* but) {
            float nearest = 1e30f;
            for (const GeometryObject* object : m_document->objects) {
                if (object != nullptr && object != but)
                    nearest = std::min(nearest, TestSupport::SurfaceDistance(*object, p));
            }
            return nearest;
        };
        for (const Vreo::App::SampleJaw* jaw : {&m_arches.upper, &m_arches.lower}) {
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
                const GeometryObject* cut =
                    m_document->GetGeometryObjectOfType(Geometry::GetObjectTypeOfTooth(tooth.toothIndex));
                if (cut == nullptr)
                    continue;
                run.onTooth[tooth.toothIndex] = TestSupport::SurfaceDistance(*cut, tooth.tip);
                run.elsewhere[tooth.toothIndex] = onTheModel(tooth.tip, cut);
                float lost = 0.0f;
                for (size_t k = 0; k < tooth.picks.size(); ++k) {
                    // Over the longest edge of the face under it: the border's smoothing
                    // moves a point on the tooth by a share of its faces' size.
                    const float gone = onTheModel(tooth.picks[k].point, nullptr) - marginBefore[tooth.toothIndex][k];
                    lost = std::max(lost, gone / edgeAt[tooth.toothIndex][k]);
                }
                run.marginLost[tooth.toothIndex] = lost;
            }
        }
        return run;
    }
    static int32_t Number(int32_t toothIndex) { return 11 + toothIndex / 8 * 10 + toothIndex % 8; }
};

TEST_P(CoarseArchCutTest, EveryCrownPickedAThirdUpIsCutOut)
{
    const Run all = Segment();
    EXPECT_TRUE(all.segmented) << all.messages;
    EXPECT_EQ(all.cut, all.crowns) << "not every crown became a tooth";
    // Only a contour that does not cut as it is is cut again without its
    // points on a crown cut out before.
    EXPECT_EQ(all.again, GetParam().again) << all.messages;
    if (all.again.empty())
        return;
    // Cut again from the mesh as it was, not from what the failed cut left:
    // as the contour without those points cuts at once.
    std::map<int32_t, ToothContour::PointList> without;
    for (const int32_t tooth : all.again)
        without[tooth] = all.points.at(tooth);
    const Run once = Segment(without);
    EXPECT_TRUE(once.segmented) << once.messages;
    EXPECT_TRUE(once.again.empty()) << once.messages;
    for (const int32_t tooth : all.again) {
        ASSERT_EQ(all.faces.count(tooth), 1u) << tooth;
        ASSERT_EQ(once.faces.count(tooth), 1u) << tooth;
        EXPECT_EQ(all.faces.at(tooth), once.faces.at(tooth))
            << "tooth " << tooth
            << " cut again is not cut as its contour without its points on the crown cut out before";
    }
}

// The cut keeps the scan: each crown's tip lies on its own tooth as near as
// it lay on the jaw (a coarse scan's flat faces pass it by up to a
// millimetre), nearer it than to anything else, and each margin point as
// near the model as it lay on the jaw, but for the border's smoothing (a
// quarter of its face's longest edge).
TEST_P(CoarseArchCutTest, EachToothHoldsItsTipAndTheMarginStays)
{
    const Run all = Segment();
    ASSERT_TRUE(all.segmented) << all.messages;
    for (const auto& [index, onTooth] : all.onTooth) {
        SCOPED_TRACE(Number(index));
        const float before = all.tipBefore.at(index);
        EXPECT_LE(onTooth, before + 0.05f) << "the tooth lost its tip: it lies " << onTooth << " mm from it, " << before
                                           << " mm from the jaw before the cut";
        EXPECT_LE(onTooth, all.elsewhere.at(index) + 1e-4f)
            << "the tip lies nearer the rest (" << all.elsewhere.at(index) << " mm) than its tooth (" << onTooth
            << " mm)";
        EXPECT_LT(all.marginLost.at(index), 0.25f)
            << "a margin point left the model by " << all.marginLost.at(index) << " of its face's longest edge";
    }
}

// As the clicks of a user land: each at a pixel's centre, the view showing
// 6 to 16 pixels a millimetre, clicks near one made before left out, so the
// picks of a small crown are few and far apart.
TEST_P(CoarseArchCutTest, EveryCrownClickedAThirdUpIsCutOut)
{
    for (const float scale : {6.0f, 12.0f, 16.0f}) {
        const Run all = Segment({}, scale);
        EXPECT_TRUE(all.segmented) << scale << " pixels a millimetre: " << all.messages;
        EXPECT_EQ(all.cut, all.crowns) << scale << " pixels a millimetre: not every crown became a tooth";
    }
}

// Each tooth's axis on an arch with gums (the cone's, and the brackets'
// until the teeth are measured) comes from its closed contour's own normal.
// The crowns stand along their known axis, base to tip (the area-weighted
// normal of each crown's own faces keeps within 10 degrees of it). The
// normals of the faces under a ring picked a third of the way up lean with
// the crown's sides and its neighbours', by up to 32 degrees at 10k-30k
// triangles; the ring's own normal keeps within 7.1 (10.9 on the 25k arch
// stood on its occlusal plane), held within 12. The
// cone on it is short: each closed tooth's deepest point stays nearer its
// own crown's axis than any other crown's, by 1.9 mm or more.
TEST_P(CoarseArchCutTest, EachToothsAxisLeansWithinItsBoundOffItsCrown)
{
    using Vreo::Math::PointD;
    const auto degrees = [](PointD a, PointD b) {
        a.Normalize();
        b.Normalize();
        return std::acos(std::clamp(a.Dot(b), -1.0, 1.0)) * 180.0 / 3.14159265358979;
    };
    for (const Vreo::App::SampleJaw* jaw : {&m_arches.upper, &m_arches.lower}) {
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth)
            ASSERT_NO_FATAL_FAILURE(PickAThirdUp(*jaw, tooth));
    }
    std::wstring failed;
    ASSERT_TRUE(m_document->ContourAllTeeth(nullptr, failed)) << std::string(failed.begin(), failed.end());
    for (const Vreo::App::SampleJaw* jaw : {&m_arches.upper, &m_arches.lower}) {
        const GeometryObject* object = m_document->GetGeometryObjectOfType(jaw->typeCode);
        ASSERT_NE(object, nullptr);
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
            SCOPED_TRACE(Number(tooth.toothIndex));
            const PointD along(tooth.tip - tooth.base);
            PointD crown;
            for (uint32_t f = 0; f < object->faceCount; ++f) {
                if (jaw->faceTooth[f] != tooth.toothIndex)
                    continue;
                const uint32_t* v = object->faces[f].vertices;
                const PointD a(object->vertices[v[0]].position);
                crown +=
                    (PointD(object->vertices[v[1]].position) - a).Cross(PointD(object->vertices[v[2]].position) - a);
            }
            if (crown.Dot(along) < 0.0)
                crown = crown * -1.0;
            EXPECT_LT(degrees(crown, along), 10.0) << "the crown does not stand along its known axis";
            const auto bracket = m_document->brackets.find(tooth.toothIndex);
            ASSERT_NE(bracket, m_document->brackets.end());
            const double lean = degrees(PointD(bracket->second.settings.GetAxisDirection()), along);
            EXPECT_LT(lean, 12.0) << "the axis leans " << lean << " degrees off the crown";
        }
    }
    ASSERT_TRUE(m_document->FinishSegmentation(failed, nullptr)) << std::string(failed.begin(), failed.end());
    for (const Vreo::App::SampleJaw* jaw : {&m_arches.upper, &m_arches.lower}) {
        for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
            SCOPED_TRACE(Number(tooth.toothIndex));
            const GeometryObject* cut =
                m_document->GetGeometryObjectOfType(Geometry::GetObjectTypeOfTooth(tooth.toothIndex));
            ASSERT_NE(cut, nullptr);
            PointD along(tooth.tip - tooth.base);
            along.Normalize();
            // How far a point lies from a crown's axis.
            const auto offAxis = [&along](const PointD& p, const Vreo::App::SampleTooth& crown) {
                const PointD d = p - PointD(crown.base);
                return (d - along * d.Dot(along)).Length();
            };
            double deepest = 1e30;
            PointD root;
            for (uint32_t v = 0; v < cut->vertexCount; ++v) {
                const PointD p(cut->vertices[v].position);
                if (p.Dot(along) < deepest) {
                    deepest = p.Dot(along);
                    root = p;
                }
            }
            const double own = offAxis(root, tooth);
            for (const Vreo::App::SampleTooth& other : jaw->teeth) {
                if (other.toothIndex != tooth.toothIndex) {
                    EXPECT_GT(offAxis(root, other), own + 1.0)
                        << "the tooth's deepest point lies " << own << " mm off its own axis, " << offAxis(root, other)
                        << " mm off the axis of " << Number(other.toothIndex);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Triangles, CoarseArchCutTest,
                         ::testing::Values(CoarseArch{10000u, {}}, CoarseArch{20000u, {}}, CoarseArch{30000u, {}},
                                           CoarseArch{20000u, {}, true, {8}}, CoarseArch{25000u, {}, true, {8}}),
                         [](const ::testing::TestParamInfo<CoarseArch>& info) {
                             return std::to_string(info.param.triangles) + (info.param.placed ? "OnThePlane" : "");
                         });

} // namespace
