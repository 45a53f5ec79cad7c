// The segmentation of a crown-only scan (each crown its own piece with an
// open margin, no gum), far from the origin: contours closed from picks
// round some crowns, the teeth cut out and closed, every crown kept.
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "math/matrix.h"
#include "sampledocumenttest.h"
#include "support/crownscan.h"
#include "support/logcapture.h"
#include "support/rayhit.h"
#include "support/recordingprogress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::GeometryObjectTypes;
using Vreo::History::HistoryManager;

using CrownScan::Pieces;

// The widest extent of the vertices across an axis, over twelve directions
// round it, and of those of the piece holding `seed` alone when it is given.
float WidthAcross(const GeometryObject& object, const Vreo::Math::Point& base, const Vreo::Math::Point& tip,
                  int32_t seed = -1)
{
    std::vector<uint8_t> taken(object.vertexCount, seed < 0 ? 1 : 0);
    if (seed >= 0) {
        std::vector<std::vector<uint32_t>> around(object.vertexCount);
        for (uint32_t f = 0; f < object.faceCount; ++f) {
            for (int k = 0; k < 3; ++k)
                around[object.faces[f].vertices[k]].push_back(f);
        }
        std::vector<uint32_t> open = {object.faces[seed].vertices[0]};
        taken[open.front()] = 1;
        while (!open.empty()) {
            const uint32_t v = open.back();
            open.pop_back();
            for (const uint32_t f : around[v]) {
                for (int k = 0; k < 3; ++k) {
                    const uint32_t w = object.faces[f].vertices[k];
                    if (taken[w] == 0) {
                        taken[w] = 1;
                        open.push_back(w);
                    }
                }
            }
        }
    }
    Vreo::Math::Point axis = tip - base;
    axis.Normalize();
    Vreo::Math::Point u = axis.Cross(std::fabs(axis.x) < 0.9f ? Vreo::Math::Point(1.0f, 0.0f, 0.0f)
                                                              : Vreo::Math::Point(0.0f, 1.0f, 0.0f));
    u.Normalize();
    const Vreo::Math::Point w = axis.Cross(u);
    float widest = 0.0f;
    for (int step = 0; step < 12; ++step) {
        const float angle = static_cast<float>(step) * 3.14159265f / 12.0f;
        const Vreo::Math::Point d = u * std::cos(angle) + w * std::sin(angle);
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (uint32_t v = 0; v < object.vertexCount; ++v) {
            if (taken[v] == 0)
                continue;
            const float at = (object.vertices[v].position - base).Dot(d);
            low = std::min(low, at);
            high = std::max(high, at);
        }
        widest = std::max(widest, high - low);
    }
    return widest;
}

class CrownScanSegmentationTest : public SampleDocumentTest
{
protected:
    static constexpr uint32_t kTriangles = 40000;

    void SetUp() override { Build(kTriangles); }

    void Build(uint32_t triangles)
    {
        DocumentTest::ResetHistory();
        m_document = std::make_unique<Geometry>(nullptr);
        // Far from the origin, as a scanner's frame leaves it.
        m_scan = CrownScan::AddCrownScan(*m_document, triangles, Vreo::Math::Point(62.0f, -48.0f, 135.0f));
        m_document->parameters.segmentationState = 2;
    }

    // Six points round the crown a third of the way from its margin picks to
    // its tip, each on the jaw's face nearest to it, as a user right-clicks
    // round a crown seen from above.
    void PickAThirdUp(const CrownScan::Crown& crown)
    {
        const GeometryObject* jaw = m_document->GetGeometryObjectOfType(crown.picks.front().objectType);
        ASSERT_NE(jaw, nullptr);
        auto* contour = new ToothContour(m_document.get());
        contour->SetToothIndex(crown.toothIndex);
        for (const size_t k : {0u, 2u, 4u, 5u, 7u, 9u}) {
            const Vreo::Math::Point target = crown.picks[k].point + (crown.tip - crown.picks[k].point) * 0.3f;
            Vreo::Math::GeometryObjectPoint pick = crown.picks[k];
            float best = -1.0f;
            for (uint32_t f = 0; f < jaw->faceCount; ++f) {
                const uint32_t* v = jaw->faces[f].vertices;
                const Vreo::Math::Point c =
                    (jaw->vertices[v[0]].position + jaw->vertices[v[1]].position + jaw->vertices[v[2]].position) *
                    (1.0f / 3.0f);
                const float d = (c - target).Length();
                if (best < 0.0f || d < best) {
                    best = d;
                    pick.point = c;
                    pick.faceIndex = static_cast<int32_t>(f);
                }
            }
            contour->AppendPoint(pick, false, nullptr);
        }
        m_document->toothContours[crown.toothIndex] = contour;
    }

    // Six points round the crown `share` of the way from its margin picks to
    // its tip, where a click seen along the crown's axis lands: on the
    // surface the ray from the tip's side meets first.
    void PickByRays(const CrownScan::Crown& crown, float share, const Vreo::Math::Point* view = nullptr)
    {
        const GeometryObject* jaw = m_document->GetGeometryObjectOfType(crown.picks.front().objectType);
        ASSERT_NE(jaw, nullptr);
        Vreo::Math::Point axis = view != nullptr ? *view : crown.tip - crown.base;
        axis.Normalize();
        auto* contour = new ToothContour(m_document.get());
        contour->SetToothIndex(crown.toothIndex);
        m_document->toothContours[crown.toothIndex] = contour;
        for (const size_t k : {0u, 2u, 4u, 5u, 7u, 9u}) {
            const Vreo::Math::Point target = crown.picks[k].point + (crown.tip - crown.picks[k].point) * share;
            const Vreo::Math::Point from = target + axis * 30.0f;
            Vreo::Math::GeometryObjectPoint pick = crown.picks[k];
            ASSERT_TRUE(TestSupport::FirstHit(*jaw, from, axis * -1.0f, pick))
                << "no face under pick " << k << " of tooth " << crown.toothIndex;
            contour->AppendPoint(pick, false, nullptr);
        }
    }

    // The crown's picks as its contour's points.
    void Pick(const CrownScan::Crown& crown)
    {
        auto* contour = new ToothContour(m_document.get());
        contour->SetToothIndex(crown.toothIndex);
        for (const Vreo::Math::GeometryObjectPoint& pick : crown.picks)
            contour->AppendPoint(pick, false, nullptr);
        m_document->toothContours[crown.toothIndex] = contour;
    }

    // The contours closed, then the teeth cut out and closed by their cones,
    // as the segmentation tab's pages run them.
    bool Segment(std::wstring& failed)
    {
        std::wstring flat;
        if (!m_document->ContourAllTeeth(nullptr, flat)) {
            failed = flat;
            return false;
        }
        return m_document->FinishSegmentation(failed, nullptr);
    }

    std::vector<const GeometryObject*> Teeth(bool lower) const
    {
        std::vector<const GeometryObject*> teeth;
        for (const GeometryObject* object : m_document->objects) {
            const int32_t code = object != nullptr ? object->GetTypeCode() : -1;
            if (object != nullptr && GeometryObjectTypes::IsTooth(code) &&
                GeometryObjectTypes::IsMandible(code) == lower)
                teeth.push_back(object);
        }
        return teeth;
    }

    // The angle in degrees between the tooth's axis and its crown's, root
    // end to tip.
    double Lean(const CrownScan::Crown& crown) const
    {
        const auto found = m_document->brackets.find(crown.toothIndex);
        if (found == m_document->brackets.end())
            return 180.0;
        Vreo::Math::Point drawn = found->second.settings.GetAxisDirection();
        Vreo::Math::Point along = crown.tip - crown.base;
        if (!(drawn.Length() > 0.0f))
            return 180.0;
        drawn.Normalize();
        along.Normalize();
        return std::acos(std::clamp(double(drawn.Dot(along)), -1.0, 1.0)) * 180.0 / 3.14159265358979;
    }

    CrownScan::Scan m_scan;
};

// The third tooth of a jaw was where the clip took the first free crown for
// a gum; the crowns without a contour went with the cut ones.
TEST_F(CrownScanSegmentationTest, EveryCrownIsKeptAsAToothOrInTheJawsRest)
{
    // Five upper crowns contoured, the other nine left; every lower crown.
    const std::set<int32_t> upperCut = {0, 1, 2, 3, 8};
    uint32_t restFaces = 0;
    size_t restCrowns = 0;
    for (const CrownScan::Crown& crown : m_scan.upper.crowns) {
        ASSERT_EQ(crown.picks.size(), 10u) << crown.toothIndex;
        if (upperCut.count(crown.toothIndex) != 0) {
            Pick(crown);
        } else {
            restFaces += crown.faceCount;
            ++restCrowns;
        }
    }
    for (const CrownScan::Crown& crown : m_scan.lower.crowns)
        Pick(crown);
    const size_t undo = HistoryManager::Instance().GetUndoCount();
    std::wstring failed;
    TestSupport::LogCapture log;
    ASSERT_TRUE(Segment(failed)) << std::string(failed.begin(), failed.end()) << "\n"
                                 << log.Messages().join('\n').toStdString();
    EXPECT_TRUE(failed.empty()) << "teeth left open by the cones: " << std::string(failed.begin(), failed.end()) << "\n"
                                << log.Messages().join('\n').toStdString();

    // The scans are gone: their crowns are teeth or the jaws' rest.
    EXPECT_EQ(m_document->GetGeometryObjectOfType(m_scan.upper.typeCode), nullptr);
    EXPECT_EQ(m_document->GetGeometryObjectOfType(m_scan.lower.typeCode), nullptr);
    // Each contoured crown is its tooth; the others are the upper jaw's rest,
    // as they were scanned.
    std::set<int32_t> upperTeeth, lowerTeeth;
    for (const GeometryObject* tooth : Teeth(false))
        upperTeeth.insert(Geometry::ToothIndexOfTypeCode(tooth->GetTypeCode()));
    for (const GeometryObject* tooth : Teeth(true))
        lowerTeeth.insert(Geometry::ToothIndexOfTypeCode(tooth->GetTypeCode()));
    EXPECT_EQ(upperTeeth, upperCut);
    EXPECT_EQ(lowerTeeth.size(), m_scan.lower.crowns.size());
    const GeometryObject* rest = m_document->GetGeometryObjectOfType(0x700);
    ASSERT_NE(rest, nullptr) << "the upper crowns without a contour are gone";
    EXPECT_EQ(rest->faceCount, restFaces);
    EXPECT_EQ(Pieces(*rest), restCrowns);
    // The lower jaw was all crowns: no rest.
    EXPECT_EQ(m_document->GetGeometryObjectOfType(0x10700), nullptr);
    // The crowns as cut: each whole, margin and all.
    for (const auto& [code, jaw] : {std::pair<int32_t, const CrownScan::Jaw*>{0x600, &m_scan.upper},
                                    std::pair<int32_t, const CrownScan::Jaw*>{0x10600, &m_scan.lower}}) {
        const GeometryObject* clipped = m_document->GetGeometryObjectOfType(code);
        ASSERT_NE(clipped, nullptr) << std::hex << code;
        uint32_t cut = 0;
        size_t crowns = 0;
        for (const CrownScan::Crown& crown : jaw->crowns) {
            const bool taken = code == 0x10600 || upperCut.count(crown.toothIndex) != 0;
            cut += taken ? crown.faceCount : 0;
            crowns += taken ? 1 : 0;
        }
        EXPECT_GE(clipped->faceCount, cut) << std::hex << code;
        EXPECT_EQ(Pieces(*clipped), crowns) << std::hex << code;
    }

    // One undo gives the scans back as they were.
    ASSERT_GT(HistoryManager::Instance().GetUndoCount(), undo);
    HistoryManager::Instance().Undo();
    for (const CrownScan::Jaw* jaw : {&m_scan.upper, &m_scan.lower}) {
        const GeometryObject* model = m_document->GetGeometryObjectOfType(jaw->typeCode);
        ASSERT_NE(model, nullptr) << std::hex << jaw->typeCode;
        EXPECT_EQ(model->faceCount, jaw->faceCount);
        EXPECT_EQ(Pieces(*model), jaw->crowns.size());
    }
    EXPECT_TRUE(Teeth(false).empty());
    EXPECT_TRUE(Teeth(true).empty());
}

// A contour removed on the tab ("Remove contour") leaves its tooth's entry
// without points: the contours are closed and the teeth cut without it, its
// crown stays in the jaw.
TEST_F(CrownScanSegmentationTest, ARemovedContourLeavesItsToothOutAndTheRestGoesOn)
{
    for (const CrownScan::Crown& crown : m_scan.upper.crowns) {
        if (crown.toothIndex <= 3)
            Pick(crown);
    }
    m_document->parameters.contourTooth = 2;
    m_document->ClearContourOfContourTooth();
    ASSERT_NE(m_document->GetContourOfTooth(2), nullptr);
    ASSERT_TRUE(m_document->GetContourOfTooth(2)->points.empty());
    std::wstring failed;
    TestSupport::LogCapture log;
    ASSERT_TRUE(Segment(failed)) << std::string(failed.begin(), failed.end()) << "\n"
                                 << log.Messages().join('\n').toStdString();
    std::set<int32_t> teeth;
    for (const GeometryObject* tooth : Teeth(false))
        teeth.insert(Geometry::ToothIndexOfTypeCode(tooth->GetTypeCode()));
    EXPECT_EQ(teeth, (std::set<int32_t>{0, 1, 3}));
    const GeometryObject* rest = m_document->GetGeometryObjectOfType(0x700);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(Pieces(*rest), m_scan.upper.crowns.size() - 3);
}

// Every crown of a crown-only pair contoured by ten picks and segmented
// with the progress shown: each run steps within the range it set (fixed
// shares ran out: the contours' at 14 steps a tooth, the cones' after some
// twenty teeth).
TEST_F(CrownScanSegmentationTest, EveryRunOfTheSegmentationStepsWithinItsRange)
{
    Build(12000);
    size_t crowns = 0;
    for (const CrownScan::Jaw* jaw : {&m_scan.upper, &m_scan.lower}) {
        for (const CrownScan::Crown& crown : jaw->crowns) {
            ASSERT_EQ(crown.picks.size(), 10u) << crown.toothIndex;
            Pick(crown);
            ++crowns;
        }
    }
    ASSERT_GT(crowns, 21u) << "too few teeth to fill a fixed share of the cones";
    TestSupport::RecordingProgress progress;
    m_document->SetProgress(&progress);
    std::wstring failed;
    TestSupport::LogCapture log;
    const bool segmented = Segment(failed);
    m_document->SetProgress(nullptr);
    ASSERT_TRUE(segmented) << std::string(failed.begin(), failed.end()) << "\n"
                           << log.Messages().join('\n').toStdString();
    EXPECT_EQ(Teeth(false).size() + Teeth(true).size(), crowns);
    // The contours, the clip and the cones, each a range of its own.
    ASSERT_EQ(progress.ranges.size(), 3u);
    const QStringList beyond = log.Messages().filter(QStringLiteral("Progress::SetValue out of range"));
    EXPECT_TRUE(beyond.isEmpty()) << beyond.size()
                                  << " steps beyond the range, the first: " << beyond.value(0).toStdString();
    EXPECT_EQ(progress.values.back(), progress.ranges.back().second);
}

// Coarse crowns picked by six points a third of the way up: each contour
// stays round its crown, its axis runs along the crown (not tilted by the
// points' heights), and every crown is cut and closed by its cone, the small
// crowns of a coarse scan (fewer than a hundred faces, seen along a tilted
// cut line) too.
struct CoarseScan
{
    uint32_t triangles;
    bool axes; // whether every axis is held to its crown
};

class CoarseCrownScanTest : public CrownScanSegmentationTest, public ::testing::WithParamInterface<CoarseScan>
{
protected:
    void SetUp() override { Build(GetParam().triangles); }
};

TEST_P(CoarseCrownScanTest, AxesFromContoursRunAlongTheCrownsAndEveryCrownIsCut)
{
    const std::vector<const CrownScan::Crown*> crowns = [this]() {
        std::vector<const CrownScan::Crown*> all;
        for (const CrownScan::Jaw* jaw : {&m_scan.upper, &m_scan.lower}) {
            for (const CrownScan::Crown& crown : jaw->crowns)
                all.push_back(&crown);
        }
        return all;
    }();
    std::map<int32_t, std::vector<Vreo::Math::GeometryObjectPoint>> picks;
    for (const CrownScan::Crown* crown : crowns) {
        ASSERT_NO_FATAL_FAILURE(PickAThirdUp(*crown));
        picks[crown->toothIndex] = m_document->GetContourOfTooth(crown->toothIndex)->points;
    }
    std::wstring flat;
    TestSupport::LogCapture log;
    ASSERT_TRUE(m_document->ContourAllTeeth(nullptr, flat)) << std::string(flat.begin(), flat.end());
    // Each closed contour stays round its crown: seen along the crown's axis
    // none of its points comes much nearer to the axis than the picks (it
    // does not run over the crown's top).
    for (const CrownScan::Crown* crown : crowns) {
        Vreo::Math::Point axis = crown->tip - crown->base;
        axis.Normalize();
        const auto nearest = [&](const std::vector<Vreo::Math::GeometryObjectPoint>& points) {
            float least = std::numeric_limits<float>::max();
            for (const Vreo::Math::GeometryObjectPoint& p : points) {
                const Vreo::Math::Point d = p.point - crown->base;
                least = std::min(least, (d - axis * d.Dot(axis)).Length());
            }
            return least;
        };
        const ToothContour* contour = m_document->GetContourOfTooth(crown->toothIndex);
        ASSERT_TRUE(contour != nullptr && contour->created) << crown->toothIndex;
        EXPECT_GT(nearest(contour->points), 0.6f * nearest(picks[crown->toothIndex]))
            << "the contour of tooth " << crown->toothIndex << " runs over its crown's top";
    }
    for (const CrownScan::Crown* crown : crowns) {
        if (!GetParam().axes)
            break;
        ASSERT_NE(m_document->brackets.find(crown->toothIndex), m_document->brackets.end()) << crown->toothIndex;
        // From the root end to the tip, as the crown stands.
        const double degrees = Lean(*crown);
        EXPECT_LT(degrees, 15.0) << "the axis of tooth " << crown->toothIndex << " tilts off its crown";
    }
    std::wstring failed;
    ASSERT_TRUE(m_document->FinishSegmentation(failed, nullptr)) << std::string(failed.begin(), failed.end()) << "\n"
                                                                 << log.Messages().join('\n').toStdString();
    EXPECT_TRUE(failed.empty()) << "teeth left open by the cones: " << std::string(failed.begin(), failed.end()) << "\n"
                                << log.Messages().join('\n').toStdString();
    EXPECT_EQ(Teeth(false).size(), m_scan.upper.crowns.size());
    EXPECT_EQ(Teeth(true).size(), m_scan.lower.crowns.size());
}

// Each tooth closed by its cone is as wide across its axis as its crown as
// clipped ("Lower cliped teeth" keeps them): at 8k the side smoothing and
// the border cleaning left a lower incisor a spike 1.3 mm wide.
TEST_P(CoarseCrownScanTest, EachToothIsAsWideAsItsClippedCrown)
{
    std::map<int32_t, const CrownScan::Crown*> crowns;
    for (const CrownScan::Jaw* jaw : {&m_scan.upper, &m_scan.lower}) {
        for (const CrownScan::Crown& crown : jaw->crowns) {
            crowns[crown.toothIndex] = &crown;
            ASSERT_NO_FATAL_FAILURE(PickAThirdUp(crown));
        }
    }
    std::wstring failed;
    TestSupport::LogCapture log;
    ASSERT_TRUE(Segment(failed)) << std::string(failed.begin(), failed.end()) << "\n"
                                 << log.Messages().join('\n').toStdString();
    size_t measured = 0;
    for (const bool lower : {false, true}) {
        const GeometryObject* clipped = m_document->GetGeometryObjectOfType(lower ? 0x10600 : 0x600);
        ASSERT_NE(clipped, nullptr) << lower;
        for (const GeometryObject* tooth : Teeth(lower)) {
            const int32_t index = Geometry::ToothIndexOfTypeCode(tooth->GetTypeCode());
            ASSERT_EQ(crowns.count(index), 1u) << index;
            const CrownScan::Crown& crown = *crowns[index];
            // The clipped crown: the piece that reaches nearest to its tip.
            int32_t seed = -1;
            float nearest = std::numeric_limits<float>::max();
            for (uint32_t f = 0; f < clipped->faceCount; ++f) {
                const float d = (clipped->vertices[clipped->faces[f].vertices[0]].position - crown.tip).Length();
                if (d < nearest) {
                    nearest = d;
                    seed = static_cast<int32_t>(f);
                }
            }
            ASSERT_LT(nearest, 2.0f) << "no clipped crown near the tip of tooth " << index;
            const float cut = WidthAcross(*clipped, crown.base, crown.tip, seed);
            const float width = WidthAcross(*tooth, crown.base, crown.tip);
            EXPECT_GT(width, 0.9f * cut) << "tooth " << index << " is " << width << " mm across, its crown " << cut
                                         << " mm";
            // Its cone on an axis along the crown, the tooth is no wider
            // across the crown's axis than its crown.
            if (GetParam().axes) {
                EXPECT_LT(width, 1.2f * cut)
                    << "tooth " << index << " is " << width << " mm across, its crown " << cut << " mm";
            }
            ++measured;
        }
    }
    EXPECT_EQ(measured, crowns.size());
}

// At 8k a lower incisor has some 40 faces, whose corners lie up to 2 mm off
// the picks on them: a contour linked through the corners nearest to the
// picks ran over the crown's tip. At 30k some crowns' borders are coarse and
// some are not.
INSTANTIATE_TEST_SUITE_P(Triangles, CoarseCrownScanTest,
                         ::testing::Values(CoarseScan{8000, true}, CoarseScan{10000, true}, CoarseScan{11000, true},
                                           CoarseScan{12000, true}, CoarseScan{20000, true}, CoarseScan{30000, true}));

// Each tooth's axis (its bracket record's, which the cone, Measure teeth, the
// brackets and the set-up take) runs along its crown on coarse crown-only
// scans, whichever way the crown was picked: a third of the way up on the
// nearest faces, clicks seen along the crown, and clicks seen from above the
// arch, where a small crown's picks land at different heights; the scan
// upright or tilted in its frame.
enum class AxisPicks
{
    kAThirdUp,
    kAlongTheCrown,
    kFromAbove,
};

struct CoarseAxes
{
    uint32_t triangles;
    AxisPicks picks;
    float tilt; // degrees the scan is turned in its frame, as a scanner leaves it
};

const char* PicksName(AxisPicks picks)
{
    switch (picks) {
    case AxisPicks::kAThirdUp:
        return "AThirdUp";
    case AxisPicks::kAlongTheCrown:
        return "AlongTheCrown";
    case AxisPicks::kFromAbove:
        return "FromAbove";
    }
    return "";
}

void PrintTo(const CoarseAxes& scan, std::ostream* out)
{
    *out << scan.triangles << " " << PicksName(scan.picks) << " tilted " << scan.tilt;
}

class CoarseCrownAxisTest : public CrownScanSegmentationTest, public ::testing::WithParamInterface<CoarseAxes>
{
protected:
    void SetUp() override
    {
        Build(GetParam().triangles);
        m_turn.RotateX(GetParam().tilt);
        m_turn.RotateZ(GetParam().tilt * 1.5f);
        for (GeometryObject* object : m_document->objects) {
            for (uint32_t v = 0; v < object->vertexCount; ++v)
                object->vertices[v].position = object->vertices[v].position.Transform(m_turn);
            object->CalculateNormals();
            object->ResetBoundBox();
        }
        for (CrownScan::Jaw* jaw : {&m_scan.upper, &m_scan.lower}) {
            for (CrownScan::Crown& crown : jaw->crowns) {
                crown.tip = crown.tip.Transform(m_turn);
                crown.base = crown.base.Transform(m_turn);
                for (Vreo::Math::GeometryObjectPoint& pick : crown.picks)
                    pick.point = pick.point.Transform(m_turn);
            }
        }
    }
    // The tooth's number as the window names it.
    static int32_t Number(int32_t toothIndex) { return 11 + toothIndex / 8 * 10 + toothIndex % 8; }

    Vreo::Math::Matrix m_turn; // about the frame's origin
};

TEST_P(CoarseCrownAxisTest, EveryToothsAxisRunsAlongItsCrown)
{
    std::vector<const CrownScan::Crown*> crowns;
    for (const CrownScan::Jaw* jaw : {&m_scan.upper, &m_scan.lower}) {
        for (const CrownScan::Crown& crown : jaw->crowns) {
            crowns.push_back(&crown);
            // Seen from the crowns' side of the arch, as the scan's frame stands.
            Vreo::Math::Point above = Vreo::Math::Point(0.0f, 0.0f, 1.0f).Transform(m_turn);
            if ((crown.tip - crown.base).Dot(above) < 0.0f)
                above = above * -1.0f;
            switch (GetParam().picks) {
            case AxisPicks::kAThirdUp:
                ASSERT_NO_FATAL_FAILURE(PickAThirdUp(crown));
                break;
            case AxisPicks::kAlongTheCrown:
                ASSERT_NO_FATAL_FAILURE(PickByRays(crown, 0.3f));
                break;
            case AxisPicks::kFromAbove:
                ASSERT_NO_FATAL_FAILURE(PickByRays(crown, 0.33f, &above));
                break;
            }
        }
    }
    std::wstring flat;
    TestSupport::LogCapture log;
    ASSERT_TRUE(m_document->ContourAllTeeth(nullptr, flat)) << std::string(flat.begin(), flat.end());
    std::map<int32_t, double> contoured;
    for (const CrownScan::Crown* crown : crowns) {
        contoured[crown->toothIndex] = Lean(*crown);
        EXPECT_LT(contoured[crown->toothIndex], 10.0)
            << "the axis of tooth " << crown->toothIndex << " (" << Number(crown->toothIndex) << ") leans "
            << contoured[crown->toothIndex] << " degrees off its crown";
    }
    // The teeth cut and closed by their cones keep the axes they were cut on.
    std::wstring failed;
    ASSERT_TRUE(m_document->FinishSegmentation(failed, nullptr)) << std::string(failed.begin(), failed.end()) << "\n"
                                                                 << log.Messages().join('\n').toStdString();
    EXPECT_TRUE(failed.empty()) << "teeth left open by the cones: " << std::string(failed.begin(), failed.end());
    for (const CrownScan::Crown* crown : crowns) {
        EXPECT_NEAR(Lean(*crown), contoured[crown->toothIndex], 0.5)
            << "the axis of tooth " << crown->toothIndex << " (" << Number(crown->toothIndex)
            << ") turned when it was cut";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Triangles, CoarseCrownAxisTest,
    ::testing::Values(CoarseAxes{8000, AxisPicks::kAThirdUp, 0.0f}, CoarseAxes{8000, AxisPicks::kAlongTheCrown, 15.0f},
                      CoarseAxes{8000, AxisPicks::kFromAbove, 12.0f}, CoarseAxes{10000, AxisPicks::kAThirdUp, 0.0f},
                      CoarseAxes{10000, AxisPicks::kAlongTheCrown, 15.0f},
                      CoarseAxes{10000, AxisPicks::kFromAbove, 12.0f}, CoarseAxes{12000, AxisPicks::kAThirdUp, 0.0f},
                      CoarseAxes{12000, AxisPicks::kAlongTheCrown, 15.0f},
                      CoarseAxes{12000, AxisPicks::kFromAbove, 12.0f}, CoarseAxes{20000, AxisPicks::kAThirdUp, 0.0f},
                      CoarseAxes{20000, AxisPicks::kAlongTheCrown, 15.0f},
                      CoarseAxes{20000, AxisPicks::kFromAbove, 12.0f}),
    [](const ::testing::TestParamInfo<CoarseAxes>& info) {
        return std::to_string(info.param.triangles) + PicksName(info.param.picks) +
               (info.param.tilt != 0.0f ? "Tilted" : "");
    });

// Picks on an 8k scan's lower crowns where clicks land, a third of the way
// up: the contours of the lateral incisors (some 50 faces), picked at
// different heights, lean some 25 degrees off the crowns' axes, yet each goes
// round its crown, which is taken whole.
TEST_F(CrownScanSegmentationTest, CoarseCrownsPickedWhereTheClicksLandAreTakenWhole)
{
    Build(8000);
    for (const CrownScan::Crown& crown : m_scan.lower.crowns)
        ASSERT_NO_FATAL_FAILURE(PickByRays(crown, 0.3f));
    std::wstring failed;
    TestSupport::LogCapture log;
    ASSERT_TRUE(Segment(failed)) << std::string(failed.begin(), failed.end()) << "\n"
                                 << log.Messages().join('\n').toStdString();
    EXPECT_TRUE(failed.empty()) << std::string(failed.begin(), failed.end());
    std::map<int32_t, uint32_t> scanned;
    for (const CrownScan::Crown& crown : m_scan.lower.crowns)
        scanned[crown.toothIndex] = crown.faceCount;
    const std::vector<const GeometryObject*> teeth = Teeth(true);
    ASSERT_EQ(teeth.size(), scanned.size());
    // Each whole, margin and all (its cone adds faces).
    for (const GeometryObject* tooth : teeth) {
        const int32_t index = Geometry::ToothIndexOfTypeCode(tooth->GetTypeCode());
        ASSERT_EQ(scanned.count(index), 1u) << index;
        EXPECT_GE(tooth->faceCount, scanned[index]) << "tooth " << index << " is not whole";
    }
}

// The big crown-only pair (some 165k triangles a jaw), each crown picked by
// six clicks `share` of the way from its margin picks to its tip, as seen
// along it: a line picked high on a canine's or premolar's tapered cusp is
// a third as wide as the crown's margin, yet the crown is taken whole.
struct BigScanPicks
{
    const char* name;
    float share;
    bool turned; // the clicks start one pick further round
};

class BigCrownScanTest : public CrownScanSegmentationTest, public ::testing::WithParamInterface<BigScanPicks>
{
protected:
    void SetUp() override { Build(600000); }
};

TEST_P(BigCrownScanTest, EveryToothHoldsItsWholeCrown)
{
    std::map<int32_t, const CrownScan::Crown*> scanned;
    for (CrownScan::Jaw* jaw : {&m_scan.upper, &m_scan.lower}) {
        for (CrownScan::Crown& crown : jaw->crowns) {
            if (GetParam().turned)
                std::rotate(crown.picks.begin(), crown.picks.begin() + 1, crown.picks.end());
            ASSERT_NO_FATAL_FAILURE(PickByRays(crown, GetParam().share));
            scanned[crown.toothIndex] = &crown;
        }
    }
    std::wstring flat;
    TestSupport::LogCapture log;
    ASSERT_TRUE(m_document->ContourAllTeeth(nullptr, flat)) << std::string(flat.begin(), flat.end());
    // Each axis from the crown's margin, not from the line's tilt.
    for (const auto& [index, crown] : scanned) {
        ASSERT_NE(m_document->brackets.find(index), m_document->brackets.end()) << index;
        const double degrees = Lean(*crown);
        EXPECT_LT(degrees, 10.0) << "the axis of tooth " << index << " tilts off its crown";
    }
    std::wstring failed;
    ASSERT_TRUE(m_document->FinishSegmentation(failed, nullptr)) << std::string(failed.begin(), failed.end()) << "\n"
                                                                 << log.Messages().join('\n').toStdString();
    EXPECT_TRUE(failed.empty()) << "teeth left open by the cones: " << std::string(failed.begin(), failed.end());
    std::vector<const GeometryObject*> teeth = Teeth(false);
    for (const GeometryObject* tooth : Teeth(true))
        teeth.push_back(tooth);
    ASSERT_EQ(teeth.size(), scanned.size());
    // Each whole, margin and all (its cone adds faces), and no crown's rest
    // left in its jaw.
    for (const GeometryObject* tooth : teeth) {
        const int32_t index = Geometry::ToothIndexOfTypeCode(tooth->GetTypeCode());
        ASSERT_EQ(scanned.count(index), 1u) << index;
        EXPECT_GE(tooth->faceCount, scanned[index]->faceCount)
            << "tooth " << std::string(tooth->GetState().name.begin(), tooth->GetState().name.end())
            << " holds a piece of its crown";
    }
    EXPECT_EQ(m_document->GetGeometryObjectOfType(0x700), nullptr) << "part of an upper crown stayed in the jaw";
    EXPECT_EQ(m_document->GetGeometryObjectOfType(0x10700), nullptr) << "part of a lower crown stayed in the jaw";
}

INSTANTIATE_TEST_SUITE_P(Picks, BigCrownScanTest,
                         ::testing::Values(BigScanPicks{"HalfWayUp", 0.5f, false},
                                           BigScanPicks{"ThreeFifthsUpTurned", 0.6f, true}),
                         [](const ::testing::TestParamInfo<BigScanPicks>& info) { return info.param.name; });

} // namespace
