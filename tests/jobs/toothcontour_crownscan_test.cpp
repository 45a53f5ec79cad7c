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
#include "sampledocumenttest.h"
#include "support/crownscan.h"
#include "support/logcapture.h"
#include "support/rayhit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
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
    void PickByRays(const CrownScan::Crown& crown, float share)
    {
        const GeometryObject* jaw = m_document->GetGeometryObjectOfType(crown.picks.front().objectType);
        ASSERT_NE(jaw, nullptr);
        Vreo::Math::Point axis = crown.tip - crown.base;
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

// Coarse crowns picked by six points a third of the way up: each contour's
// axis runs along its crown (not tilted by the points' heights), and every
// crown is cut and closed by its cone, the small crowns of a coarse scan
// (fewer than a hundred faces, seen along a tilted cut line) too.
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
    for (const CrownScan::Crown* crown : crowns)
        ASSERT_NO_FATAL_FAILURE(PickAThirdUp(*crown));
    std::wstring flat;
    TestSupport::LogCapture log;
    ASSERT_TRUE(m_document->ContourAllTeeth(nullptr, flat)) << std::string(flat.begin(), flat.end());
    for (const CrownScan::Crown* crown : crowns) {
        if (!GetParam().axes)
            break;
        const auto found = m_document->brackets.find(crown->toothIndex);
        ASSERT_NE(found, m_document->brackets.end()) << crown->toothIndex;
        // From the root end to the tip, as the crown stands.
        Vreo::Math::Point drawn = found->second.settings.GetAxisDirection();
        Vreo::Math::Point along = crown->tip - crown->base;
        drawn.Normalize();
        along.Normalize();
        const double degrees = std::acos(std::clamp(double(drawn.Dot(along)), -1.0, 1.0)) * 180.0 / 3.14159265358979;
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

// At 8k the closed contour round a lower incisor shrinks to a fifth of its
// crown's width, too small to tell the crown from a gum by: its axis comes
// from the faces' normals still.
INSTANTIATE_TEST_SUITE_P(Triangles, CoarseCrownScanTest,
                         ::testing::Values(CoarseScan{8000, false}, CoarseScan{12000, true}, CoarseScan{20000, true}));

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

} // namespace
