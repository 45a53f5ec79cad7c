// The gum the segmentation closes where the crowns come out: no edge of it
// folded over, and the scan away from the cuts kept as it was.
#include "app/samplestudy/samplestudy.h"
#include "geometry/contours/contourmesh.h"
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometryjobcontour.h"
#include "math/pointd.h"
#include "sampledocumenttest.h"
#include "scene/meshface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using Vreo::Contours::ContourClipRecord;
using Vreo::Contours::ContourFace;
using Vreo::Contours::ContourFaces;
using Vreo::Contours::ContourVertices;
using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryJobContour;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::Math::Point;
using Vreo::Math::PointD;

PointD Normal(const PointD& a, const PointD& b, const PointD& c)
{
    PointD n = (b - a).Cross(c - a);
    n.Normalize();
    return n;
}

// The edges held by two faces whose normals turn against each other (their
// dot below -0.5), of the pairs the check takes.
template <typename Corners, typename Check>
size_t CountFolds(size_t faceCount, const Corners& corners, const std::vector<PointD>& positions, const Check& check)
{
    std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> held;
    std::vector<PointD> normals(faceCount);
    for (uint32_t f = 0; f < faceCount; ++f) {
        const std::array<uint32_t, 3> c = corners(f);
        normals[f] = Normal(positions[c[0]], positions[c[1]], positions[c[2]]);
        for (int e = 0; e < 3; ++e)
            held[{std::min(c[e], c[(e + 1) % 3]), std::max(c[e], c[(e + 1) % 3])}].push_back(f);
    }
    size_t folded = 0;
    for (const auto& edge : held) {
        if (edge.second.size() == 2 && check(edge.second[0], edge.second[1]) &&
            normals[edge.second[0]].Dot(normals[edge.second[1]]) < -0.5)
            ++folded;
    }
    return folded;
}

size_t CountFolds(const ContourFaces& faces, const ContourVertices& vertices)
{
    std::vector<PointD> positions;
    for (const ContourClipRecord& v : vertices)
        positions.push_back(v.position);
    return CountFolds(
        faces.size(), [&faces](uint32_t f) { return std::array<uint32_t, 3>{faces[f].corner0, faces[f].corner1, faces[f].corner2}; },
        positions, [](uint32_t, uint32_t) { return true; });
}

// ---- Small fixtures ----

// A bumpy plate of cells of the size, wound as a scan, its faces drawn
// smooth as the importers give them, the cells in the hole left out.
struct Plate
{
    ContourFaces faces;
    ContourVertices vertices;

    Plate(int cells, double size, const std::vector<std::pair<int, int>>& hole)
    {
        for (int j = 0; j <= cells; ++j) {
            for (int i = 0; i <= cells; ++i) {
                ContourClipRecord r;
                const double x = i * size, y = j * size;
                r.position = PointD(x, y, 0.3 * std::sin(1.3 * x) * std::cos(0.9 * y));
                vertices.push_back(r);
            }
        }
        const auto at = [cells](int i, int j) { return static_cast<uint32_t>(j * (cells + 1) + i); };
        for (int j = 0; j < cells; ++j) {
            for (int i = 0; i < cells; ++i) {
                if (std::find(hole.begin(), hole.end(), std::make_pair(i, j)) != hole.end())
                    continue;
                Add(at(i, j), at(i, j + 1), at(i + 1, j));
                Add(at(i + 1, j), at(i, j + 1), at(i + 1, j + 1));
            }
        }
    }
    void Add(uint32_t a, uint32_t b, uint32_t c)
    {
        ContourFace f;
        f.corner0 = a;
        f.corner1 = b;
        f.corner2 = c;
        f.flags = MeshFace::kSmooth;
        faces.push_back(f);
    }
};

// The cells of an L: an arm along x from (i0, j0) and one up from its end.
std::vector<std::pair<int, int>> LCells(int i0, int j0, int along, int up, int width)
{
    std::vector<std::pair<int, int>> cells;
    for (int i = i0; i < i0 + along; ++i) {
        for (int j = j0; j < j0 + width; ++j)
            cells.emplace_back(i, j);
    }
    for (int j = j0 + width; j < j0 + width + up; ++j) {
        for (int i = i0 + along - width; i < i0 + along; ++i)
            cells.emplace_back(i, j);
    }
    return cells;
}

TEST(GumLineFillTest, TheCleaningOfAFilledHoleLeavesTheScannedSmoothFacesAsTheyWere)
{
    // Cells of 0.1 mm, shorter than the collapse's 0.15: the scanned faces
    // round the holes would collapse and relax if they were taken for made.
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, int>> hole;
        bool collapses; // filled by rings, whose inner edges are short
    };
    const Case cases[] = {{"a square", LCells(12, 12, 12, 0, 12), true},
                          {"an L", LCells(8, 8, 24, 16, 6), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Plate whole(48, 0.1, {});
        const Vreo::Contours::ScanBorder border = Vreo::Contours::ScanBorder::Of(whole.faces, whole.vertices);
        Plate plate(48, 0.1, c.hole);
        const ContourFaces scanned = plate.faces;
        const ContourVertices before = plate.vertices;
        const auto first = static_cast<uint32_t>(plate.faces.size());
        ASSERT_TRUE(Vreo::Contours::FillJawHoles(plate.faces, plate.vertices, nullptr, &border));
        ASSERT_GT(plate.faces.size(), first);
        Vreo::Contours::CollapseShortFillEdges(plate.faces, plate.vertices, 0.15f, 5);
        Vreo::Contours::SmoothFillVertices(plate.faces, plate.vertices, first, 6, 5.0f, 5.0f, 5.0f, 8);
        // The scanned faces come first and stay, with their corners, their
        // flags and their vertices' positions bit for bit.
        size_t moved = 0, changed = 0;
        for (size_t v = 0; v < before.size(); ++v) {
            const PointD& p = plate.vertices[v].position;
            const PointD& q = before[v].position;
            moved += p.x == q.x && p.y == q.y && p.z == q.z ? 0 : 1;
        }
        for (size_t j = 0; j < scanned.size(); ++j) {
            const ContourFace& f = plate.faces[j];
            const ContourFace& g = scanned[j];
            changed += f.marker || f.corner0 != g.corner0 || f.corner1 != g.corner1 || f.corner2 != g.corner2 ||
                               (f.flags & 0xff) != MeshFace::kSmooth
                           ? 1
                           : 0;
        }
        EXPECT_EQ(moved, 0u);
        EXPECT_EQ(changed, 0u);
        // The filling's own faces are cleaned: some of its short edges went.
        size_t removed = 0;
        for (size_t j = first; j < plate.faces.size(); ++j)
            removed += plate.faces[j].marker ? 1 : 0;
        EXPECT_EQ(removed > 0, c.collapses) << removed;
    }
}

TEST(GumLineFillTest, ABentHoleInABumpyPlateIsFilledWithoutSliversOrFolds)
{
    // A bent hole is filled by ears along its border; its straight rows of
    // corners, nearly on one line seen across the loop, give slivers whose
    // normals turn any way.
    for (const int width : {2, 4, 6}) {
        SCOPED_TRACE(width);
        Plate whole(48, 0.2, {});
        const Vreo::Contours::ScanBorder border = Vreo::Contours::ScanBorder::Of(whole.faces, whole.vertices);
        Plate plate(48, 0.2, LCells(6, 6, 30, 20, width));
        const size_t first = plate.faces.size();
        ASSERT_TRUE(Vreo::Contours::FillJawHoles(plate.faces, plate.vertices, nullptr, &border));
        ASSERT_GT(plate.faces.size(), first);
        size_t slivers = 0;
        for (size_t j = first; j < plate.faces.size(); ++j) {
            const ContourFace& f = plate.faces[j];
            const PointD a = plate.vertices[f.corner0].position, b = plate.vertices[f.corner1].position,
                         c = plate.vertices[f.corner2].position;
            const double longest = std::max({(b - a).Length(), (c - b).Length(), (a - c).Length()});
            slivers += (b - a).Cross(c - a).Length() < 0.05 * longest * longest ? 1 : 0;
        }
        EXPECT_EQ(slivers, 0u);
        EXPECT_EQ(CountFolds(plate.faces, plate.vertices), 0u);
    }
}

// A flat plate of 1 mm cells, scanned, with a made patch in its middle.
struct MadePatch
{
    ContourFaces faces;
    ContourVertices vertices;
    static constexpr int kCells = 8;

    MadePatch()
    {
        for (int j = 0; j <= kCells; ++j) {
            for (int i = 0; i <= kCells; ++i) {
                ContourClipRecord r;
                r.position = PointD(i, j, 0.0);
                vertices.push_back(r);
            }
        }
        for (int j = 0; j < kCells; ++j) {
            for (int i = 0; i < kCells; ++i) {
                const bool made = i >= 2 && i < 6 && j >= 2 && j < 6;
                Add(At(i, j), At(i + 1, j), At(i, j + 1), made);
                Add(At(i + 1, j), At(i + 1, j + 1), At(i, j + 1), made);
            }
        }
    }
    static uint32_t At(int i, int j) { return static_cast<uint32_t>(j * (kCells + 1) + i); }
    void Add(uint32_t a, uint32_t b, uint32_t c, bool made)
    {
        ContourFace f;
        f.corner0 = a;
        f.corner1 = b;
        f.corner2 = c;
        f.flags = made ? Vreo::Contours::kNewFace : Vreo::Contours::kSmoothFace;
        faces.push_back(f);
    }
};

TEST(GumLineFillTest, MadeFacesAreUnfoldedWhileTheScannedOnesStay)
{
    struct Case
    {
        const char* what;
        void (*spoil)(MadePatch&);
    };
    const Case cases[] = {
        // A free corner pulled over two of its neighbours: its faces turn over.
        {"a corner pulled over its neighbours",
         [](MadePatch& m) { m.vertices[MadePatch::At(4, 4)].position = PointD(5.6, 5.5, 0.05); }},
        // The made cells between rows 2 and 3 fanned from (2, 2): three
        // slivers along row 2, whose corners stand a little up and down,
        // turn against each other.
        {"a fan of slivers along a row",
         [](MadePatch& m) {
             const auto inStrip = [&m](const ContourFace& f) {
                 for (const uint32_t v : {f.corner0, f.corner1, f.corner2}) {
                     const PointD& p = m.vertices[v].position;
                     if (p.y < 2.0 || p.y > 3.0 || p.x < 2.0 || p.x > 6.0)
                         return false;
                 }
                 return true;
             };
             m.faces.erase(std::remove_if(m.faces.begin(), m.faces.end(), inStrip), m.faces.end());
             for (int i = 3; i <= 5; ++i)
                 m.vertices[MadePatch::At(i, 2)].position.z = 0.001 * ((i % 2) * 2 - 1);
             const uint32_t rim[] = {MadePatch::At(3, 2), MadePatch::At(4, 2), MadePatch::At(5, 2),
                                     MadePatch::At(6, 2), MadePatch::At(6, 3), MadePatch::At(5, 3),
                                     MadePatch::At(4, 3), MadePatch::At(3, 3), MadePatch::At(2, 3)};
             for (size_t k = 0; k + 1 < std::size(rim); ++k)
                 m.Add(MadePatch::At(2, 2), rim[k], rim[k + 1], true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MadePatch patch;
        c.spoil(patch);
        const MadePatch spoilt = patch;
        const size_t folds = CountFolds(patch.faces, patch.vertices);
        EXPECT_GT(folds, 0u);
        Vreo::Contours::UnfoldMadeFaces(patch.faces, patch.vertices, -0.25, 30);
        EXPECT_EQ(CountFolds(patch.faces, patch.vertices), 0u) << folds << " before";
        for (size_t j = 0; j < patch.faces.size(); ++j) {
            const ContourFace& f = patch.faces[j];
            const ContourFace& g = spoilt.faces[j];
            if ((g.flags & Vreo::Contours::kMadeFace) == 0) {
                EXPECT_TRUE(f.corner0 == g.corner0 && f.corner1 == g.corner1 && f.corner2 == g.corner2) << j;
                for (const uint32_t v : {f.corner0, f.corner1, f.corner2}) {
                    const PointD& p = patch.vertices[v].position;
                    const PointD& q = spoilt.vertices[v].position;
                    EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z) << v;
                }
            }
        }
    }
}

// ---- The sample-size jaws ----

using Key = std::array<float, 3>;

Key KeyOf(const Point& p)
{
    return {p.x, p.y, p.z};
}

// A face by its corners' positions, in ascending order.
using FaceKey = std::array<Key, 3>;

FaceKey FaceKeyOf(const GeometryObject& object, uint32_t face)
{
    FaceKey key;
    for (int c = 0; c < 3; ++c)
        key[c] = KeyOf(object.vertices[object.faces[face].vertices[c]].position);
    std::sort(key.begin(), key.end());
    return key;
}

// The folded edges of the object with a face the segmentation made or
// moved (one not among the scanned faces).
size_t MadeFolds(const GeometryObject& object, const std::set<FaceKey>& scanned)
{
    std::vector<PointD> positions;
    for (uint32_t v = 0; v < object.vertexCount; ++v)
        positions.push_back(PointD(object.vertices[v].position));
    return CountFolds(
        object.faceCount,
        [&object](uint32_t f) {
            const uint32_t* c = object.faces[f].vertices;
            return std::array<uint32_t, 3>{c[0], c[1], c[2]};
        },
        positions,
        [&](uint32_t f, uint32_t g) {
            return scanned.count(FaceKeyOf(object, f)) == 0 || scanned.count(FaceKeyOf(object, g)) == 0;
        });
}

// The sample study's arches (as `make run` writes them) with every crown's
// picks as its contour, contoured as "Check contours" does and segmented.
class GumLineSampleTest : public SampleDocumentTest
{
protected:
    void SetUp() override
    {
        MakeDocument(300000, 1);
        for (const Vreo::App::SampleJaw* jaw : {&m_arches.upper, &m_arches.lower}) {
            const GeometryObject* object = m_document->GetGeometryObjectOfType(jaw->typeCode);
            ASSERT_NE(object, nullptr);
            const int lower = jaw == &m_arches.lower ? 1 : 0;
            std::vector<uint8_t> crown(object->vertexCount, 0);
            for (uint32_t f = 0; f < object->faceCount; ++f) {
                m_scannedFaces[lower].insert(FaceKeyOf(*object, f));
                for (const uint32_t v : object->faces[f].vertices)
                    crown[v] |= jaw->faceTooth[f] >= 0 ? 1 : 0;
            }
            for (uint32_t v = 0; v < object->vertexCount; ++v) {
                if (crown[v] == 0)
                    m_gum[lower].push_back(object->vertices[v].position);
            }
            for (const Vreo::App::SampleTooth& tooth : jaw->teeth) {
                auto* contour = new ToothContour(m_document.get());
                contour->SetToothIndex(tooth.toothIndex);
                contour->points = tooth.picks;
                m_document->toothContours[tooth.toothIndex] = contour;
            }
        }
    }
    bool Segment()
    {
        auto* set = new HistorySet();
        GeometryJobContour job(m_document.get());
        job.SetParameters(false, false, false, false, false, false, true, set, true);
        job.Run(nullptr, L"Conturing...");
        if (!job.Succeeded()) {
            delete set;
            return false;
        }
        HistoryManager::Instance().AddSet(set);
        for (const auto& entry : m_document->toothContours) {
            for (const Vreo::Math::GeometryObjectPoint& p : entry.second->points)
                m_cut[entry.first >= 16 ? 1 : 0].push_back(PointD(p.point));
        }
        std::wstring text;
        std::vector<int32_t> failed;
        return m_document->SegmentTeeth(nullptr, text, failed);
    }

    std::set<FaceKey> m_scannedFaces[2];
    std::vector<Point> m_gum[2];     // the scanned vertices of no crown face
    std::vector<PointD> m_cut[2];    // the contour points the cut runs along
};

TEST_F(GumLineSampleTest, TheClosedGumHasNoFoldAndTheScanAwayFromTheCutsKeepsItsVertices)
{
    ASSERT_TRUE(Segment());
    // The cuts open the gum between touching crowns up to 2 mm from their
    // contact, a little over 1 mm from the contour points; beyond 1.5 mm
    // every scanned vertex of the gum is still there, bit for bit.
    constexpr double kAway = 1.5;
    for (const int lower : {0, 1}) {
        SCOPED_TRACE(lower != 0 ? "lower" : "upper");
        const GeometryObject* jaw = m_document->GetGeometryObjectOfType(lower != 0 ? 0x10700 : 0x700);
        ASSERT_NE(jaw, nullptr);
        EXPECT_EQ(MadeFolds(*jaw, m_scannedFaces[lower]), 0u);
        std::set<Key> kept;
        for (uint32_t v = 0; v < jaw->vertexCount; ++v)
            kept.insert(KeyOf(jaw->vertices[v].position));
        size_t away = 0, gone = 0;
        for (const Point& g : m_gum[lower]) {
            const PointD p(g);
            double nearest = 1e9;
            for (const PointD& q : m_cut[lower])
                nearest = std::min(nearest, (p - q).Length());
            if (nearest <= kAway)
                continue;
            ++away;
            gone += kept.count(KeyOf(g)) != 0 ? 0 : 1;
        }
        EXPECT_GT(away, 10000u);
        EXPECT_EQ(gone, 0u) << "of " << away << " scanned vertices beyond " << kAway << " mm of the cut";
    }
}

} // namespace
