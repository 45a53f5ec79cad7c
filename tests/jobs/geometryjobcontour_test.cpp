// The contour job of teeth segmentation: its steps, progress budget, undo set
// and failure roll-back, the border smoothing of the teeth, and the contour
// launchers of the model document.
#include "geometry/contours/toothcontour.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/userprompts.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "jobs/geometryjobcontour.h"
#include "meshkernels/meshfaceentry.h"
#include "meshkernels/meshfixtures.h"
#include "meshkernels/meshvertexentryd.h"
#include "scene/meshface.h"
#include "scene/meshvertex.h"
#include "support/logcapture.h"
#include "support/recordingprogress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Vreo::Contours::ToothContour;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryJobContour;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::History::HistorySet;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;

// Holds a document without jaw models and collects the warnings its launchers show. The tests fill
// in contours, brackets or meshes, run the contour job or a launcher, and then check the
// segmentation state, the progress, the log and the history.
class ContourJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        // The prompts are shared outside the fixture and this callback captures it, so TearDown
        // has to remove the callback before the fixture is gone.
        Vreo::Geometry::GetUserPrompts().showError = [this](const std::wstring& title, const std::wstring& text) {
            warnings.push_back(title + L": " + text);
        };
    }
    void TearDown() override
    {
        Vreo::Geometry::GetUserPrompts().showError = nullptr;
        DocumentTest::ResetHistory();
    }

    // A contour of the tooth with n points along x.
    ToothContour* AddContour(int32_t tooth, int n)
    {
        auto* contour = new ToothContour(&document);
        contour->SetToothIndex(tooth);
        // Round a circle: picks that enclose an area.
        for (int i = 0; i < n; ++i) {
            Vreo::Math::GeometryObjectPoint p;
            const double angle = 2.0 * M_PI * i / n;
            // Radius 2 in the plane z = 0. Four points land at 0, 90, 180 and 270 degrees; the
            // contour refers to no object, so jobs that need a face under the points fail.
            p.point = Point(static_cast<float>(2.0 * std::cos(angle)), static_cast<float>(2.0 * std::sin(angle)), 0);
            contour->points.push_back(p);
        }
        // The document keeps the raw pointer, and the table test deletes these contours itself
        // before it clears the map.
        document.toothContours[tooth] = contour;
        return contour;
    }

    Geometry document{nullptr};
    std::vector<std::wstring> warnings;
};

TEST_F(ContourJobTest, StepsBudgetAndUndoFollowTheFlags)
{
    struct Case
    {
        const char* name;
        bool search, clip, cones, create, analyse, createAll;
        bool withContours;  // a contour of 6 points for the current tooth 3
        bool analysisTooth; // tooth 31 has all reference points and a ready axis
        bool ownSet, addToHistory;
        bool succeeded;
        int total; // 0: the job ends before its progress starts
        int steps;
        int32_t state;     // the segmentation state afterwards (1 before)
        size_t undoSteps;  // in the history afterwards
        const char* logged; // nullptr: nothing
    };
    // The budgets add up by part: the search takes 100 and the clipping 140, so both together need
    // 240, and the cones add 2 to the clipping for 142. One contour costs 10 more than its points,
    // so 6 points give 16. The analysis has one step for each of 32 teeth. A successful search
    // leaves state 3, the clipping 4 and the cones 5, while a failed run leaves the 1 it found.
    const Case cases[] = {
        {"clipping without contours fails at once", false, true, false, false, false, false, false, false, true, true,
         false, 0, 0, 1, 0, nullptr},
        {"clipping and cones drop the search; without jaw models both end in state 5", true, true, true, false, false,
         false, true, false, true, true, true, 142, 140, 5, 1, nullptr},
        {"the search then the clipping of a tooth without bracket: state 4", true, true, false, false, false, false,
         true, false, true, true, true, 240, 238, 4, 1, nullptr},
        {"the search sets state 3 in one undo step", true, false, false, false, false, false, true, false, true, true,
         true, 100, 100, 3, 1, nullptr},
        {"an own set kept out of the history", true, false, false, false, false, false, true, false, true, false, true,
         100, 100, 3, 0, nullptr},
        {"the current tooth's contour of 6 points on no object", false, false, false, true, false, false, true, false,
         true, true, false, 16, 0, 1, 0, "GeometryJobContour::CreateToothContourManualMode() failed"},
        {"closing all contours fails at tooth 3, whose points lie on no object", false, false, false, false, false,
         true, true, false, true, true, false, 448, 0, 1, 0,
         "GeometryJobContour: the contour of Tooth: 14 is not closed: its points lie on no jaw"},
        {"the analysis finds tooth 31 after 31 steps", false, false, false, false, true, false, false, true, true, true,
         true, 32, 31, 1, 1, nullptr},
        {"the analysis without a ready tooth fails", false, false, false, false, true, false, false, false, true, true,
         false, 32, 32, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one document and one history, so everything a case may change is put
        // back before the next one starts.
        DocumentTest::ResetHistory();
        for (auto& entry : document.toothContours) {
            delete entry.second;
        }
        document.toothContours.clear();
        document.brackets.clear();
        document.parameters.segmentationState = 1;
        document.parameters.contourTooth = 3;
        if (c.withContours) {
            AddContour(3, 6);
        }
        if (c.analysisTooth) {
            auto& settings = document.brackets[31].settings;
            // Tooth 31 is the last one looked at, so its 31 steps are the teeth 0 to 30 that were
            // passed over. Tooth 30 has a ready axis but lacks the points and must not be taken
            // for the answer.
            std::fill(std::begin(settings.referenceSet), std::end(settings.referenceSet), true);
            settings.derivedPoints[0].point = Point(1, 0, 0);
            settings.axisReady = true;
            document.brackets[30].settings.axisReady = true; // not all points: no answer
        }
        DocumentTest::LogCapture log;
        TestSupport::RecordingProgress progress;
        HistorySet given;
        GeometryJobContour job(&document);
        // The first five flags and the seventh come from the case; the sixth stays off. A null set
        // makes the job collect its undo data in a set of its own, which goes to the history only
        // with the last argument true.
        job.SetParameters(c.search, c.clip, c.cones, c.create, c.analyse, false, c.createAll,
                          c.ownSet ? nullptr : &given, c.addToHistory);
        job.Run(&progress, L"Conturing...");

        EXPECT_EQ(job.Succeeded(), c.succeeded);
        EXPECT_EQ(document.parameters.segmentationState, c.state);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.undoSteps);
        if (c.total == 0) {
            EXPECT_TRUE(progress.ranges.empty());
        } else {
            // The progress may be started only once, with the whole budget, even when several
            // parts run in one job.
            ASSERT_EQ(progress.ranges.size(), 1u);
            EXPECT_EQ(progress.ranges[0], std::make_pair(0, c.total));
            ASSERT_FALSE(progress.values.empty());
            // The bar must end full even where fewer steps were reported, as with 238 of 240, and
            // also after a failure.
            EXPECT_EQ(progress.values.back(), c.total);
        }
        EXPECT_EQ(progress.steps, c.steps);
        const QStringList messages = log.Messages();
        if (c.logged != nullptr) {
            // A failing case may log further messages around the expected one, whereas a case with
            // no expected message must leave the log empty.
            EXPECT_TRUE(messages.contains(QString::fromLatin1(c.logged))) << messages.join('|').toStdString();
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        }
        // The condition leaves out the run kept from the history, where there is no step to undo.
        if (c.succeeded && c.undoSteps == 1) {
            // One undo puts the parameters back.
            HistoryManager::Instance().Undo();
            EXPECT_EQ(document.parameters.segmentationState, 1);
        }
    }
}

TEST_F(ContourJobTest, AFailedRunPutsTheContourPointsBackSilently)
{
    // Tooth 16 takes part (contour and bracket) but lies on no jaw model: its
    // points find no face and go, the cut fails and names the tooth.
    ToothContour* contour = AddContour(5, 4);
    contour->SetToothIndex(5);
    // Indexing the map is enough to create an empty record, and the tooth takes part in the cut
    // only with both a contour and a bracket.
    document.brackets[5];
    document.parameters.segmentationState = 1;
    // A copy, because the run removes points from the contour itself.
    const std::vector<GeometryObjectPoint> before = contour->points;
    DocumentTest::LogCapture log;
    HistorySet given;
    GeometryJobContour job(&document);
    // Search and clipping together, recording into the caller's set. That set is what lets the
    // test see how the failed run was taken back.
    job.SetParameters(true, true, false, false, false, false, false, &given, true);
    job.Run(nullptr, L"Teeth segmentation...");
    EXPECT_FALSE(job.Succeeded());
    // The search on its own would have left state 3; since the clipping after it fails, the state
    // must be back at 1 too.
    EXPECT_EQ(document.parameters.segmentationState, 1);
    EXPECT_EQ(job.GetFailedTeeth(),
              std::vector<std::wstring>{L"Tooth: 16 (its contour's points lie on no face of the jaw)"});
    EXPECT_EQ(job.GetFailedToothIndices(), std::vector<int32_t>{5});
    EXPECT_TRUE(log.Messages().contains("GeometryJobContour::ClipUpperJawByTeethContour failed for Tooth: 16 "));
    EXPECT_TRUE(log.Messages().contains("GeometryJobContour::ClipTeethByTeethContour() failed"));
    // The set was executed once: every dropped point is back where it was.
    ASSERT_EQ(contour->points.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(contour->points[i].point.x, before[i].point.x);
    EXPECT_GT(given.GetCount(), 5u); // the parameters, four points, then the drops
}

TEST_F(ContourJobTest, OnlyOpenTeethAreSmoothedAlongTheirBorders)
{
    const auto openBox = [](bool open) {
        MeshFixtures::Mesh mesh = MeshFixtures::Cube(10.0f);
        // Only faces go; the vertices of the top stay in the mesh, now used by the side faces
        // alone, so the vertex counts can still be compared after the run.
        if (open) {
            // Drop the two faces of the top (z = 10): a border of four edges.
            mesh.faces.erase(std::remove_if(mesh.faces.begin(), mesh.faces.end(),
                                            [&mesh](const Vreo::Geometry::MeshFace& f) {
                                                return mesh.vertices[f.vertices[0]].position.z > 5 &&
                                                       mesh.vertices[f.vertices[1]].position.z > 5 &&
                                                       mesh.vertices[f.vertices[2]].position.z > 5;
                                            }),
                             mesh.faces.end());
        }
        return mesh;
    };
    struct Case
    {
        const char* name;
        int32_t code;
        bool open;
        bool moved;
    };
    // Each case differs from the first in what should stop the smoothing: the second is a tooth
    // with no border, the third has a border but is no tooth.
    const Case cases[] = {
        {"an open tooth", 11 << 8, true, true},
        {"a closed tooth", 12 << 8, false, false},
        {"an open object that is no tooth", 0x10000, true, false},
    };
    std::vector<GeometryObject*> objects;
    for (const Case& c : cases) {
        GeometryObject* object = DocumentTest::AddObject(document, c.code);
        const MeshFixtures::Mesh mesh = openBox(c.open);
        // The arrays must have their full size before the copies below, which write straight into
        // them without a check.
        ASSERT_TRUE(object->CreateVertices(mesh.VertexCount()));
        ASSERT_TRUE(object->CreateFaces(mesh.FaceCount()));
        std::copy(mesh.vertices.begin(), mesh.vertices.end(), object->vertices.get());
        std::copy(mesh.faces.begin(), mesh.faces.end(), object->faces.get());
        objects.push_back(object);
    }
    std::vector<std::vector<Point>> before;
    // The job moves vertices in place, so the positions are copied out beforehand.
    for (GeometryObject* object : objects) {
        std::vector<Point> points;
        for (uint32_t v = 0; v < object->vertexCount; ++v) {
            points.push_back(object->vertices[v].position);
        }
        before.push_back(points);
    }
    // Gives the search a contour to work on; the smoothing is then seen through the search alone,
    // as no other flag is set.
    AddContour(0, 4);
    GeometryJobContour job(&document);
    job.SetParameters(true, false, false, false, false, false, false, nullptr, false);
    job.Run(nullptr, L"Searching contours...");
    ASSERT_TRUE(job.Succeeded());
    for (size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Checked before the loop, which uses the new vertex number to index the old positions.
        ASSERT_EQ(objects[i]->vertexCount, before[i].size());
        bool moved = false;
        for (uint32_t v = 0; v < objects[i]->vertexCount; ++v) {
            const Point& p = objects[i]->vertices[v].position;
            // An exact comparison: a change in one coordinate of one vertex is enough to call the
            // object moved, and the unmoved ones must keep each value to the bit or at least
            // compare equal.
            moved = moved || p.x != before[i][v].x || p.y != before[i][v].y || p.z != before[i][v].z;
        }
        EXPECT_EQ(moved, cases[i].moved);
    }
}

// The object of the working mesh faces of one key as the entry arrays
// and CreateFromMeshPart make it.
GeometryObject* ObjectThroughEntries(const Vreo::Contours::ContourFaces& faces,
                                     const Vreo::Contours::ContourVertices& vertices, int32_t key,
                                     const Vreo::Geometry::GeometryObjectState& state, Geometry* owner)
{
    // Builds the object the long way, by packing the vertices of one key and handing entry arrays
    // to CreateFromMeshPart. The caller owns the result, which may be null.
    const size_t n = vertices.size();
    // The highest number marks a vertex as unused. The first pass sets the corners of accepted
    // faces to 0, the second replaces those zeros with packed numbers, and the third reads them.
    std::vector<uint32_t> index(n, 0xffffffffu);
    for (const Vreo::Contours::ContourFace& f : faces) {
        // A face with even one corner beyond the vertices is dropped whole, so its other corners
        // do not keep vertices alive.
        if (f.part == key && f.corner0 < n && f.corner1 < n && f.corner2 < n)
            index[f.corner0] = index[f.corner1] = index[f.corner2] = 0;
    }
    std::vector<Vreo::Geometry::MeshVertexEntryD> points;
    for (size_t v = 0; v < n; ++v) {
        if (index[v] == 0xffffffffu)
            continue;
        // The number is taken before the point is appended, so it is the place the point will get.
        // If vertices 2, 5 and 9 are used, they become 0, 1 and 2 in their old order.
        index[v] = static_cast<uint32_t>(points.size());
        points.emplace_back(vertices[v].position.x, vertices[v].position.y, vertices[v].position.z);
    }
    std::vector<Vreo::Geometry::MeshFaceEntry> entries;
    for (const Vreo::Contours::ContourFace& f : faces) {
        // Must repeat the test of the first pass; a face let through only here could carry the
        // unused mark as a corner.
        if (f.part != key || f.corner0 >= n || f.corner1 >= n || f.corner2 >= n)
            continue;
        Vreo::Geometry::MeshFaceEntry e;
        e.face.vertices[0] = index[f.corner0];
        e.face.vertices[1] = index[f.corner1];
        e.face.vertices[2] = index[f.corner2];
        e.face.normal = f.normal;
        // The working mesh keeps flags in a wider type; only the low 8 bits go on.
        e.face.flags = static_cast<uint8_t>(f.flags);
        e.key = f.part;
        entries.push_back(e);
    }
    return GeometryObject::CreateFromMeshPart(entries, points, key, state, {}, owner);
}

bool SamePoint(const Point& a, const Point& b)
{
    // Compares without a tolerance, because both ways of building the object are expected to round
    // alike.
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

TEST_F(ContourJobTest, TheWorkingMeshFacesOfAKeyGiveTheObjectTheirEntryArraysGive)
{
    // Keys 0, 3 and 5 over 40 vertices, some used by no face, one face
    // with a corner beyond the vertices; smooth and plain faces.
    Vreo::Contours::ContourFaces faces;
    Vreo::Contours::ContourVertices vertices;
    for (int v = 0; v < 40; ++v) {
        Vreo::Contours::ContourClipRecord r;
        // Values such as 1/3 have no exact float, so a difference in when the doubles are narrowed
        // would show up in the comparison.
        r.position = Vreo::Math::PointD(0.1 * v + 1.0 / 3.0, std::sin(0.7 * v), std::cos(0.3 * v) / 7.0);
        vertices.push_back(r);
    }
    for (uint32_t j = 0; j < 30; ++j) {
        Vreo::Contours::ContourFace f;
        // Corners are taken modulo 37, which leaves vertices 37 to 39 without a face. Face 11 has
        // corner 45, beyond the 40 vertices; it belongs to key 5, which keeps 9 of its 10 faces.
        f.corner0 = (j * 7) % 37;
        f.corner1 = (j * 7 + 3) % 37;
        f.corner2 = j == 11 ? 45u : (j * 7 + 5) % 37;
        f.normal = Point(1.0f, 2.0f, 3.0f);
        // Every fourth face has flag 0 and the others 1, so both kinds of shading take part in the
        // comparison of normals.
        f.flags = static_cast<uint16_t>(j % 4 == 0 ? 0 : 1);
        f.part = j % 3 == 0 ? 0 : (j % 3 == 1 ? 3 : 5);
        faces.push_back(f);
    }
    Vreo::Geometry::GeometryObjectState state;
    state.name = L"crown";
    state.GetCurrentRotationCentre() = Point(1.0f, 2.0f, 3.0f);
    // Key 7 has no faces, so both ways must return null for it, and for no other key.
    for (const int32_t key : {0, 3, 5, 7}) {
        SCOPED_TRACE(key);
        std::unique_ptr<GeometryObject> made(
            GeometryJobContour::ObjectFromWorkingMesh(faces, vertices, key, state, &document));
        std::unique_ptr<GeometryObject> expected(ObjectThroughEntries(faces, vertices, key, state, &document));
        // Asserted before any use, so that neither pointer is followed when just one of them is
        // null.
        ASSERT_EQ(made == nullptr, expected == nullptr);
        if (expected == nullptr) {
            EXPECT_EQ(key, 7);
            continue;
        }
        ASSERT_EQ(made->faceCount, expected->faceCount);
        ASSERT_EQ(made->vertexCount, expected->vertexCount);
        // Keeps the loops below from passing on an object with next to no faces.
        EXPECT_GT(made->faceCount, 5u);
        for (uint32_t j = 0; j < made->faceCount; ++j) {
            const Vreo::Geometry::MeshFace& f = made->faces[j];
            // Faces are compared at the same position, so the order of the faces and the numbering
            // of their vertices must agree, not just the shape.
            const Vreo::Geometry::MeshFace& g = expected->faces[j];
            EXPECT_TRUE(f.vertices[0] == g.vertices[0] && f.vertices[1] == g.vertices[1] &&
                        f.vertices[2] == g.vertices[2] && SamePoint(f.normal, g.normal) && f.flags == g.flags &&
                        f.region == g.region)
                << j;
        }
        for (uint32_t v = 0; v < made->vertexCount; ++v) {
            const Vreo::Geometry::MeshVertex& p = made->vertices[v];
            const Vreo::Geometry::MeshVertex& q = expected->vertices[v];
            EXPECT_TRUE(SamePoint(p.position, q.position) && SamePoint(p.offset, q.offset) &&
                        SamePoint(p.normal, q.normal) && p.color.r == q.color.r && p.color.g == q.color.g &&
                        p.color.b == q.color.b && p.color.a == q.color.a)
                << v;
        }
        EXPECT_TRUE(SamePoint(made->GetBoundBox().min, expected->GetBoundBox().min));
        EXPECT_TRUE(SamePoint(made->GetBoundBox().max, expected->GetBoundBox().max));
        EXPECT_EQ(made->GetState().name, L"crown");
        EXPECT_TRUE(SamePoint(made->GetState().GetCurrentRotationCentre(),
                              expected->GetState().GetCurrentRotationCentre()));
        EXPECT_TRUE(made->GetVertexPairs().empty());
    }
}

TEST_F(ContourJobTest, LaunchersRunTheJobAndReport)
{
    TestSupport::RecordingProgress progress;
    document.SetProgress(&progress);
    // CreateToothContour works on the tooth chosen here.
    document.parameters.contourTooth = 7;

    // Creating one contour: the warnings, then the job itself.
    EXPECT_TRUE(document.CreateToothContour()); // no contour: nothing
    EXPECT_TRUE(warnings.empty());
    ToothContour* contour = AddContour(7, 3);
    // Three points are too few, but that is only a warning: the launcher returns true and no
    // progress is started.
    EXPECT_TRUE(document.CreateToothContour());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.back(), L"Warning: Pick at least 4 points");
    EXPECT_TRUE(progress.ranges.empty());
    // Repeating the last point brings the count to four, which passes the check of the number; the
    // shape still encloses an area.
    contour->points.push_back(contour->points.back());
    EXPECT_FALSE(document.CreateToothContour()); // no object under the points: the job fails
    ASSERT_EQ(progress.ranges.size(), 1u);
    // Four points and the fixed 10 make 14.
    EXPECT_EQ(progress.ranges.back(), std::make_pair(0, 14));
    EXPECT_EQ(progress.values.back(), 14);
    // Four picks on one line: refused with a warning before anything is linked.
    const std::vector<GeometryObjectPoint> ring = contour->points;
    // Four points on the x axis satisfy the count but enclose nothing, so this reaches the area
    // check that comes after it.
    contour->points.assign(4, GeometryObjectPoint());
    for (size_t i = 0; i < 4; ++i)
        contour->points[i].point = Point(static_cast<float>(i), 0, 0);
    EXPECT_TRUE(document.CreateToothContour());
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings.back(), L"Warning: The picked points enclose no area. Please pick them round the crown");
    EXPECT_FALSE(contour->created);
    // The good points come back so that the next warning can come only from the created flag,
    // which is set by hand because no run here has closed the contour.
    contour->points = ring;
    contour->created = true;
    EXPECT_TRUE(document.CreateToothContour());
    EXPECT_EQ(warnings.back(), L"Warning: Contour already created");

    // Contouring every tooth: a backup of the contours first, state 2 after.
    document.parameters.segmentationState = 3;
    HistorySet set;
    // Starts with text in it, so that an empty string afterwards proves the launcher cleared it.
    std::wstring flat = L"old";
    EXPECT_TRUE(document.ContourAllTeeth(&set, flat));
    EXPECT_TRUE(flat.empty());
    EXPECT_EQ(document.parameters.segmentationState, 2);
    ASSERT_EQ(document.savedContours[0].size(), 1u);
    // The backup must be a separate contour; sharing the pointer would let later edits change the
    // saved points as well.
    ASSERT_NE(document.savedContours[0][7], contour);
    EXPECT_EQ(document.savedContours[0][7]->points.size(), 4u);
    // The budget for all teeth is 448 whether the single contour has 4 points, as here, or 6, as
    // in the table above.
    EXPECT_EQ(progress.ranges.back(), std::make_pair(0, 448));
    // With a set from the caller, the undo data goes there and the caller decides when it reaches
    // the history.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u); // the caller's set
    EXPECT_FALSE(set.IsEmpty());

    // Segmenting: tooth 18 has no bracket and stays in the (absent) jaw; the
    // step succeeds into the caller's set and names no tooth.
    std::wstring failedText = L"old";
    // Both outputs start with old content, so the launcher has to empty them on success too.
    std::vector<int32_t> failedTeeth = {1};
    HistorySet segmentation;
    EXPECT_TRUE(document.SegmentTeeth(&segmentation, failedText, failedTeeth));
    EXPECT_TRUE(failedText.empty());
    EXPECT_TRUE(failedTeeth.empty());
    // Moves on from the 2 that contouring left.
    EXPECT_EQ(document.parameters.segmentationState, 4);
    EXPECT_EQ(progress.ranges.back(), std::make_pair(0, 140));
    // The recording progress is local to this test while the document belongs to the fixture and
    // outlives it, so the pointer is taken away first.
    document.SetProgress(nullptr);
}

} // namespace
