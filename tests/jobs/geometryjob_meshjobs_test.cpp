// The mesh boolean and hole-filling jobs on document objects, the implant
// cuts, their launchers with undo, and the merging of teeth per aligner step.
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "jobs/geometryjobboolean.h"
#include "jobs/geometryjobfillholes.h"
#include "jobs/geometryjobimplantcut.h"
#include "jobs/geometryjobmerger.h"
#include "meshjobfixtures.h"
#include "meshkernels/meshfixtures.h"
#include "support/logcapture.h"
#include "support/recordingprogress.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using MeshFixtures::Mesh;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryJobBoolean;
using Vreo::Geometry::GeometryJobCutObjectByImplants;
using Vreo::Geometry::GeometryJobCutObjectByInserts;
using Vreo::Geometry::GeometryJobFillHoles;
using Vreo::Geometry::GeometryJobMerger;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Implants::Implant;
using Vreo::Implants::ImplantDefinition;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

using MeshJobFixtures::Box;
using MeshJobFixtures::SetLayerMesh;
using MeshJobFixtures::SetMesh;

// Volume enclosed by inward-wound faces.
double Volume(const GeometryObject& object)
{
    // Each face spans a tetrahedron with the origin, and a . (b x c) is six times its signed
    // volume. Over a closed mesh the parts outside the body cancel out, so the position of the
    // origin does not matter; for an open mesh the sum means nothing. Doubles keep the cancelling
    // terms from losing digits.
    double sum = 0.0;
    for (uint32_t f = 0; f < object.faceCount; ++f) {
        const Point& a = object.vertices[object.faces[f].vertices[0]].position;
        const Point& b = object.vertices[object.faces[f].vertices[1]].position;
        const Point& c = object.vertices[object.faces[f].vertices[2]].position;
        sum += static_cast<double>(a.x) * (static_cast<double>(b.y) * c.z - static_cast<double>(b.z) * c.y) +
               static_cast<double>(a.y) * (static_cast<double>(b.z) * c.x - static_cast<double>(b.x) * c.z) +
               static_cast<double>(a.z) * (static_cast<double>(b.x) * c.y - static_cast<double>(b.y) * c.x);
    }
    // Inward winding makes the sum negative, so the sign is turned to give a positive volume. A
    // result wound the other way would show up as a negative one.
    return -sum / 6.0;
}

// Looks at the face indices only, not at positions: vertices that merely coincide do not close an
// edge, they have to be the same vertex.
bool Closed(const GeometryObject& object)
{
    return MeshFixtures::IsClosedAndConsistent(object.faces.get(), object.faceCount);
}

Matrix Translation(float x, float y, float z)
{
    Matrix m;
    m.Translate(x, y, z);
    return m;
}

// Takes its matrix by value because Invert works in place; the caller's matrix stays as it was.
Matrix Inverse(Matrix m)
{
    m.Invert();
    return m;
}

// Holds the document for the job tests and the helpers that fill it. Jobs can be run directly on
// it, or through its launchers, which also handle selection and undo.
class MeshJobsTest : public ::testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override { DocumentTest::ResetHistory(); }

    // A visible implant whose layer of the key is the box (in the implant's frame), placed by the translation.
    Implant* AddImplant(int key, const Mesh& body, const Point& at, bool visible = true)
    {
        // Only the layer of the given key gets a mesh. A job that looks for another layer finds
        // nothing to cut with on this implant.
        auto* implant = new Implant(&document);
        SetLayerMesh(*implant->definition->GetLayer(key), body);
        implant->SetMatrix(Translation(at.x, at.y, at.z));
        implant->parameters.visible = visible;
        document.implants.push_back(implant);
        return implant;
    }

    // Adds the object and makes it the selected one, since the launchers find their object through
    // the mode and the id. A later call moves the selection to the newer object.
    GeometryObject* AddSelected(int32_t code, const Mesh& mesh)
    {
        GeometryObject* object = DocumentTest::AddObject(document, code);
        SetMesh(*object, mesh);
        object->CalculateNormals();
        document.parameters.objectSelectionMode = true;
        document.parameters.selectedObjectId = code;
        return object;
    }

    bool Listed(const GeometryObject* object) const
    {
        // Compares addresses only, so it tells whether this very object is in the document, not
        // whether an equal one is.
        return std::find(document.objects.begin(), document.objects.end(), object) != document.objects.end();
    }

    Geometry document{nullptr};
};

TEST_F(MeshJobsTest, BooleanPlacesOperandsInTheDocumentFrameAndHandsOverARedObject)
{
    // The shift of 3 in z shows whether the operands were moved into the document frame before the
    // boolean.
    document.parameters.globalMatrix = Translation(0, 0, 3);
    GeometryObject* a = DocumentTest::AddObject(document, 0x20005);
    SetMesh(*a, Box(Point(0, 0, 0), Point(1, 1, 1)));
    GeometryObject* b = DocumentTest::AddObject(document, 0x20006);
    SetMesh(*b, Box(Point(0, 0, 0), Point(1, 1, 1)));
    // Two unit cubes half a unit apart in x overlap in a volume of 0.5: the union has 2 - 0.5 =
    // 1.5 and reaches x = 1.5, the difference keeps 1 - 0.5 = 0.5 and ends at x = 0.5.
    b->SetMatrix(Translation(0.5f, 0, 0));

    struct Case
    {
        int operation;
        double volume;
        float highX;
    };
    for (const Case& c : {Case{0, 1.5, 1.5f}, Case{1, 0.5, 0.5f}}) {
        SCOPED_TRACE(c.operation);
        TestSupport::RecordingProgress progress;
        GeometryJobBoolean job(&document, GeometryJobBoolean::kTolerance);
        job.SetParameters(a, b, c.operation);
        job.Run(&progress, L"Boolean");
        EXPECT_TRUE(job.Succeeded());
        EXPECT_EQ(progress.values.back(), 10);
        // TakeResult gives the object away, so the caller has to delete it; a second call returns
        // null.
        std::unique_ptr<GeometryObject> result(job.TakeResult());
        ASSERT_TRUE(result);
        EXPECT_EQ(job.TakeResult(), nullptr);
        EXPECT_TRUE(Closed(*result));
        EXPECT_NEAR(Volume(*result), c.volume, 1e-4);
        float lowZ = 1e9f, highZ = -1e9f, highX = -1e9f;
        for (uint32_t v = 0; v < result->vertexCount; ++v) {
            lowZ = std::min(lowZ, result->vertices[v].position.z);
            highZ = std::max(highZ, result->vertices[v].position.z);
            highX = std::max(highX, result->vertices[v].position.x);
        }
        // The vertices themselves carry the global shift: z from 0 to 1 has become 3 to 4.
        EXPECT_FLOAT_EQ(lowZ, 3.0f);
        EXPECT_FLOAT_EQ(highZ, 4.0f);
        EXPECT_FLOAT_EQ(highX, c.highX);
        // Since the shift is already in the vertices, the movement matrix has to cancel the global
        // matrix, or the result would be drawn shifted twice.
        EXPECT_EQ(result->GetState().movementMatrix, Inverse(document.parameters.globalMatrix));
        EXPECT_EQ(result->GetState().color.r, 1.0f);
        EXPECT_EQ(result->GetState().color.g, 0.0f);
        // The result is not in the document yet, so the id it was given still counts as free.
        EXPECT_EQ(result->GetTypeCode(), document.GetFreeObjectId());
        // The job works on copies: both operands keep their 12 faces and can serve the next case.
        EXPECT_EQ(a->faceCount, 12u);
        EXPECT_EQ(b->faceCount, 12u);
    }
}

TEST_F(MeshJobsTest, AnOperandWithoutFacesCrossesNothing)
{
    document.parameters.globalMatrix = Translation(0, 0, 3);
    // No mesh is set on this object, which makes it the operand without faces.
    GeometryObject* empty = DocumentTest::AddObject(document, 0x20005);
    GeometryObject* box = DocumentTest::AddObject(document, 0x20006);
    SetMesh(*box, Box(Point(0, 0, 0), Point(2, 1, 1)));
    struct Case
    {
        bool emptyFirst;
        int operation;
        double volume; // 0: no result
    };
    // The box has a volume of 2. A union in either order and the box less nothing return it whole;
    // nothing less the box, and operation 2 with an empty operand, give no result.
    for (const Case& c : {Case{true, 0, 2.0}, Case{false, 0, 2.0}, Case{false, 1, 2.0}, Case{true, 1, 0.0},
                          Case{false, 2, 0.0}}) {
        SCOPED_TRACE(testing::Message() << c.emptyFirst << " " << c.operation);
        TestSupport::RecordingProgress progress;
        GeometryJobBoolean job(&document, GeometryJobBoolean::kTolerance);
        job.SetParameters(c.emptyFirst ? empty : box, c.emptyFirst ? box : empty, c.operation);
        job.Run(&progress, L"");
        // The progress runs to its end even when there is nothing to hand over, so a progress
        // display is not left standing.
        EXPECT_EQ(progress.values.back(), 10);
        std::unique_ptr<GeometryObject> result(job.TakeResult());
        // An exact comparison is fine here, as 0 is a marker from the table and not a computed
        // volume.
        if (c.volume == 0.0) {
            EXPECT_FALSE(result);
            continue;
        }
        ASSERT_TRUE(result);
        EXPECT_NEAR(Volume(*result), c.volume, 1e-5);
        // A box that passes through without any cutting is still moved into the document frame:
        // its corner at z = 0 now lies at 3.
        EXPECT_FLOAT_EQ(result->vertices[0].position.z, 3.0f);
        EXPECT_EQ(result->GetState().movementMatrix, Inverse(document.parameters.globalMatrix));
    }
}

TEST_F(MeshJobsTest, TwoVisibleImplantsCutTwoThroughHolesAndOneUndoRestoresTheSource)
{
    GeometryObject* slab = AddSelected(0x20005, Box(Point(0, 0, 0), Point(10, 10, 2)));
    slab->SetNameNoHistory(L"slab");
    // The peg reaches 2 beyond the slab on both sides, so the hole goes right through and no peg
    // face lies in a slab face. Each hole removes 1 x 1 x 2 = 2 from the slab's 200.
    const Mesh peg = Box(Point(-0.5f, -0.5f, -2), Point(0.5f, 0.5f, 4));
    AddImplant(ImplantDefinition::kHoleLayer, peg, Point(3, 3, 0));
    AddImplant(ImplantDefinition::kHoleLayer, peg, Point(7, 7, 0));
    AddImplant(ImplantDefinition::kHoleLayer, peg, Point(5, 5, 0), false); // hidden
    AddImplant(ImplantDefinition::kInsertLayer, peg, Point(5, 2, 0));      // no hole layer

    TestSupport::RecordingProgress progress;
    // The document keeps a pointer to this local recorder, so it is taken away again right after
    // the call.
    document.SetProgress(&progress);
    ASSERT_TRUE(document.CutObjectByImplants());
    document.SetProgress(nullptr);
    // The range matches the three visible implants, including the one without a hole layer; the
    // hidden one is not counted.
    EXPECT_EQ(progress.ranges.front(), std::make_pair(0, 3));
    EXPECT_EQ(progress.values.back(), 3);
    ASSERT_EQ(document.objects.size(), 1u);
    GeometryObject* result = document.objects.front();
    EXPECT_NE(result, slab);
    EXPECT_FALSE(Listed(slab));
    // The result takes over the type code and name, so whatever refers to the object by its code
    // now finds the cut one.
    EXPECT_EQ(result->GetTypeCode(), 0x20005);
    EXPECT_EQ(result->GetName(), L"slab");
    EXPECT_TRUE(Closed(*result));
    EXPECT_NEAR(Volume(*result), 200.0 - 2 * 2.0, 1e-3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    HistoryManager::Instance().Undo();
    ASSERT_EQ(document.objects.size(), 1u);
    // The slab was kept alive by the undo step and comes back as the same object, uncut.
    EXPECT_EQ(document.objects.front(), slab);
    EXPECT_EQ(slab->faceCount, 12u);
}

TEST_F(MeshJobsTest, InsertsAndAbutmentsAreAddedOrCutByTheirFlags)
{
    // The knob is 1 x 1 x 3 and starts inside the slab at z = 1, whose top is at 2: a volume of 1
    // lies within and 2 stands out. Adding it therefore gives 202 and cutting it 199.
    const Mesh knob = Box(Point(-0.5f, -0.5f, 1), Point(0.5f, 0.5f, 4));
    struct Case
    {
        bool cut;
        bool inserts;
        double volume;
    };
    for (const Case& c : {Case{false, true, 200.0 + 2.0}, Case{true, true, 200.0 - 1.0},
                          Case{false, false, 200.0 + 2.0 * 2}}) {
        SCOPED_TRACE(testing::Message() << c.cut << c.inserts);
        // A model of its own for each case keeps the implants of earlier cases from taking part.
        Geometry model(nullptr);
        GeometryObject* slab = DocumentTest::AddObject(model, 0x20005);
        SetMesh(*slab, Box(Point(0, 0, 0), Point(10, 10, 2)));
        auto* implant = new Implant(&model);
        SetLayerMesh(*implant->definition->GetLayer(ImplantDefinition::kInsertLayer), knob);
        // The abutment is twice as wide as the insert, so 4 stands out of the slab and not 2. The
        // volume thus tells which of the two layers the job used.
        const Mesh wide = Box(Point(-1, -0.5f, 1), Point(1, 0.5f, 4));
        SetLayerMesh(*implant->definition->GetLayer(ImplantDefinition::kAbutmentLayer), wide);
        implant->SetMatrix(Translation(5, 5, 0));
        model.implants.push_back(implant);
        GeometryJobCutObjectByInserts job(&model);
        job.SetParameters(slab, c.cut, c.inserts);
        job.Run(nullptr, L"");
        std::unique_ptr<GeometryObject> result(job.TakeResult());
        ASSERT_TRUE(result);
        EXPECT_TRUE(Closed(*result));
        EXPECT_NEAR(Volume(*result), c.volume, 1e-3);
    }
}

TEST_F(MeshJobsTest, WithoutADeliveringBooleanTheCopyKeepsTheSourcePlacement)
{
    document.parameters.globalMatrix = Translation(0, 4, 0);
    GeometryObject* source = AddSelected(0x20005, Box(Point(0, 0, 0), Point(10, 10, 2)));
    source->SetMatrix(Translation(3, 0, 0));
    // The only implant is hidden, so no boolean runs and the job hands over a plain copy.
    AddImplant(ImplantDefinition::kHoleLayer, Box(Point(0, 0, 0), Point(1, 1, 1)), Point(3, 3, 0), false);

    TestSupport::RecordingProgress progress;
    GeometryJobCutObjectByImplants job(&document);
    job.SetSource(source);
    job.Run(&progress, L"");
    std::unique_ptr<GeometryObject> result(job.TakeResult());
    ASSERT_TRUE(result);
    EXPECT_EQ(progress.ranges.front(), std::make_pair(0, 0));
    // The source has a shift of its own, and the copy must appear in the same place. Only results
    // of a boolean have the placement worked into their vertices.
    EXPECT_EQ(result->GetRenderMatrix(), source->GetRenderMatrix());
    EXPECT_EQ(result->GetTypeCode(), source->GetTypeCode());
    EXPECT_EQ(result->faceCount, source->faceCount);

    // Without a source there is nothing to copy, and the result stays null.
    GeometryJobCutObjectByImplants without(&document);
    without.Run(nullptr, L"");
    EXPECT_EQ(without.TakeResult(), nullptr);
}

TEST_F(MeshJobsTest, CutLaunchersInGroupModeHandNoObjectAndChangeNothing)
{
    GeometryObject* slab = AddSelected(0x20005, Box(Point(0, 0, 0), Point(10, 10, 2)));
    // Has to follow AddSelected, which turns the object mode on. The implant below would cut the
    // slab, so the mode alone is what stops the launchers.
    document.parameters.objectSelectionMode = false;
    AddImplant(ImplantDefinition::kHoleLayer, Box(Point(0, 0, -1), Point(1, 1, 3)), Point(3, 3, 0));
    EXPECT_FALSE(document.CutObjectByImplants());
    EXPECT_FALSE(document.CutObjectByInserts(false, false));
    ASSERT_EQ(document.objects.size(), 1u);
    EXPECT_EQ(document.objects.front(), slab);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(MeshJobsTest, FillHolesNeedsThreePointsOnTheSelectedObjectAndResetsTheMarks)
{
    GeometryObject* cube = AddSelected(0x20005, Box(Point(0, 0, 0), Point(1, 1, 1)));
    // Makes a picked point with just the two fields this test needs: the object's code and the
    // face that was hit.
    const auto pick = [](int face) {
        Vreo::Math::GeometryObjectPoint p;
        p.objectType = 0x20005;
        p.faceIndex = face;
        return p;
    };
    struct Case
    {
        std::vector<int> faces;
        bool objectMode;
        const char* logged;
    };
    // Too few points, too many points, and three points without the object mode come first. The
    // box has faces 0 to 11, so 12 is the first index past the end. The negative case uses -7
    // because -1 is the value the marks are reset to.
    const Case cases[] = {
        {{0, 5}, true, nullptr},
        {{0, 5, 9, 2}, true, nullptr},
        {{0, 5, 9}, false, nullptr},
        {{0, 5, 12}, true, "face mark 12 outside the 12 faces"},
        {{-7, 5, 9}, true, "face mark -7 outside the 12 faces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faces.size());
        TestSupport::LogCapture log;
        // The cube is shared by the cases, so the picks of the case before have to go first.
        cube->GetState().surfacePoints.clear();
        for (int f : c.faces) {
            cube->GetState().surfacePoints.push_back(pick(f));
        }
        document.parameters.objectSelectionMode = c.objectMode;
        document.FillHolesOfSelectedObject();
        EXPECT_EQ(document.objects.size(), 1u);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
        // The marks are static and outlive the job; any left behind would reach the next run, even
        // on another object. They must be cleared on refusals as well.
        for (int mark : GeometryJobFillHoles::faceMarks) {
            EXPECT_EQ(mark, -1);
        }
        // Only the cases with a bad face index expect a message; for the others the log is not
        // checked.
        if (c.logged != nullptr) {
            EXPECT_EQ(log.Count(c.logged), 1);
        }
    }
}

// An open box (no top) of unit cells: its rim is the one outline.
Mesh Trough(int nx, int ny, int nz)
{
    Mesh mesh;
    // Adds one unit cell as two triangles on four new vertices. Cells do not share vertices yet,
    // so the mesh falls apart into single squares until it is welded.
    const auto quad = [&mesh](const Point& o, const Point& u, const Point& v) {
        const uint32_t a = mesh.AddVertex(o);
        const uint32_t b = mesh.AddVertex(o + u);
        const uint32_t c = mesh.AddVertex(o + u + v);
        const uint32_t d = mesh.AddVertex(o + v);
        mesh.AddFace(a, c, b);
        mesh.AddFace(a, d, c);
    };
    // In every call u and v are ordered so that u x v points into the trough. That gives floor and
    // walls the same winding, and an edge shared by two cells runs in opposite directions in them.
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            quad(Point(i, j, 0), Point(1, 0, 0), Point(0, 1, 0));
    for (int i = 0; i < nx; ++i)
        for (int k = 0; k < nz; ++k) {
            quad(Point(i, 0, k), Point(0, 0, 1), Point(1, 0, 0));
            quad(Point(i, ny, k), Point(1, 0, 0), Point(0, 0, 1));
        }
    for (int j = 0; j < ny; ++j)
        for (int k = 0; k < nz; ++k) {
            quad(Point(0, j, k), Point(0, 1, 0), Point(0, 0, 1));
            quad(Point(nx, j, k), Point(0, 0, 1), Point(0, 1, 0));
        }
    return mesh;
}

TEST_F(MeshJobsTest, TroughWithThreePicksIsFilledBesideTheUntouchedSourceAndUndoneInOneStep)
{
    Mesh trough = Trough(8, 4, 3);
    // Weld the cell corners so that the rim is the only border.
    GeometryObject* source = AddSelected(0x20005, trough);
    // Without this every cell would have a border of its own, and the rim would not be the one
    // hole to fill.
    source->MergeDuplicateVertices();
    const uint32_t sourceFaces = source->faceCount;
    // Two faces at the two ends of the rim, one on the floor.
    const auto faceNear = [source](const Point& p) {
        // Goes through all faces and keeps the one whose centre is nearest to p. On a tie the
        // lower index stays, because the comparison is strict.
        uint32_t best = 0;
        float bestDistance = 1e9f;
        for (uint32_t f = 0; f < source->faceCount; ++f) {
            Point centre;
            for (uint32_t v : source->faces[f].vertices)
                centre = centre + source->vertices[v].position * (1.0f / 3.0f);
            const float d = (centre - p).Length();
            if (d < bestDistance) {
                bestDistance = d;
                best = f;
            }
        }
        return static_cast<int>(best);
    };
    // The top row of wall cells spans z from 2 to 3, so the height 2.6 finds a triangle that
    // touches the rim.
    for (const Point& p : {Point(0, 2, 2.6f), Point(8, 2, 2.6f), Point(4, 2, 0)}) {
        Vreo::Math::GeometryObjectPoint pick;
        pick.objectType = 0x20005;
        pick.faceIndex = faceNear(p);
        source->GetState().surfacePoints.push_back(pick);
    }
    document.FillHolesOfSelectedObject();
    for (int mark : GeometryJobFillHoles::faceMarks) {
        EXPECT_EQ(mark, -1);
    }
    // Unlike the cuts, filling adds its result as a second object and leaves the source in the
    // document.
    ASSERT_EQ(document.objects.size(), 2u);
    EXPECT_EQ(document.objects.front(), source);
    EXPECT_EQ(source->faceCount, sourceFaces);
    // The picks stay on the source, where the user made them; the result starts without any, since
    // its faces are no longer the ones that were picked.
    EXPECT_EQ(source->GetState().surfacePoints.size(), 3u);
    GeometryObject* result = document.objects.back();
    EXPECT_GT(result->GetTypeCode(), source->GetTypeCode());
    EXPECT_TRUE(result->GetState().surfacePoints.empty());
    EXPECT_GT(result->faceCount, sourceFaces);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(document.objects.size(), 1u);
    EXPECT_EQ(document.objects.front(), source);
}

// Teeth 11 and 12 of the upper jaw, attachments on tooth 11 and the gingiva.
class MergerTest : public MeshJobsTest
{
protected:
    // Like AddSelected but without touching the selection, as the merger collects its objects by
    // type code.
    GeometryObject* AddWithMesh(int32_t code, const Mesh& mesh)
    {
        GeometryObject* object = DocumentTest::AddObject(document, code);
        SetMesh(*object, mesh);
        object->CalculateNormals();
        return object;
    }
    GeometryObject* AddAttachment(GeometryObject* tooth, int kind, const Mesh& mesh)
    {
        // An attachment has no code of its own; the reference to its tooth is what ties it to a
        // jaw. The kind decides whether it is added to the tooth or taken away from it.
        GeometryObject* attachment = AddWithMesh(-1, mesh);
        attachment->SetReferenceObject(tooth->GetTypeCode(), tooth);
        attachment->GetState().attachmentKind = kind;
        attachment->GetState().attachmentRecord.independent = true;
        return attachment;
    }
};

TEST_F(MergerTest, EveryStepButZeroGivesOneUnionWithAttachmentsAndTheGingiva)
{
    GeometryObject* tooth = AddWithMesh(11 << 8, Box(Point(0, 0, 0), Point(2, 2, 2)));
    AddWithMesh(12 << 8, Box(Point(3, 0, 0), Point(5, 2, 2)));
    AddWithMesh(0x700, Box(Point(-1, -1, -3), Point(6, 3, 0.5f)));
    AddWithMesh((256 + 31) << 8, Box(Point(0, 0, -10), Point(2, 2, -8))); // lower tooth: not merged
    struct Case
    {
        int kind;
        double extra;
    };
    // The attachment box has a volume of 0.5, half inside the tooth and half outside. Kind 1 is
    // joined and adds the outer 0.25; kind 2 is cut away and removes the inner 0.25.
    for (const Case& c : {Case{1, 0.25}, Case{2, -0.25}}) {
        SCOPED_TRACE(c.kind);
        // Half of the attachment box stands out of the tooth's face x = 2.
        GeometryObject* attachment = AddAttachment(tooth, c.kind, Box(Point(1.5f, 0.5f, 1), Point(2.5f, 1.5f, 1.5f)));
        // Three steps are named, but step 0 yields no object, so two results are expected.
        document.setup.alignerStepNames[0] = {{0, L"start"}, {1, L"one"}, {2, L"two"}};
        // These values are unlike those a merge passes through, so the checks further down show
        // that both are put back afterwards.
        document.setup.alignerMode = false;
        document.setup.currentAlignerStep = 5;
        const size_t before = document.objects.size();
        GeometryJobMerger merger(&document);
        // The spies have to be connected before the merge starts, because the signals are sent
        // during that call.
        QSignalSpy progress(&merger, &GeometryJobMerger::setProgress);
        QSignalSpy finished(&merger, &GeometryJobMerger::finished);
        QSignalSpy titles(&merger, &GeometryJobMerger::setWindowTitle);
        merger.mergeUpperObjects();
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(progress.last().at(0).toLongLong(), 100);
        EXPECT_EQ(titles.count(), 2);
        EXPECT_EQ(titles.first().at(0).toString(), QString("Merging one"));
        ASSERT_EQ(document.objects.size(), before + 2);
        GeometryObject* first = document.objects[before];
        GeometryObject* second = document.objects[before + 1];
        // The codes of the merged upper objects start at 0x1D00 and go up by one per result, in
        // step order.
        EXPECT_EQ(first->GetTypeCode(), 0x1D00);
        EXPECT_EQ(second->GetTypeCode(), 0x1D01);
        EXPECT_EQ(first->GetName(), L"one upper - merged");
        EXPECT_EQ(second->GetName(), L"two upper - merged");
        // Teeth 8 + 8, gingiva 7 x 4 x 3.5 = 98 less the two parts inside it (2 x 4 x 0.5).
        const double expected = 16.0 + 98.0 - 8.0 * 0.5 + c.extra;
        for (GeometryObject* result : {first, second}) {
            EXPECT_TRUE(Closed(*result));
            EXPECT_NEAR(Volume(*result), expected, 1e-3);
            ASSERT_EQ(result->GetObservers().size(), 1u);
        }
        EXPECT_FALSE(document.setup.alignerMode);
        EXPECT_EQ(document.setup.currentAlignerStep, 5);
        // The jaw's own step is not put back: it stays at the last step merged.
        EXPECT_EQ(document.setup.currentStepPerJaw[0], 2);
        // The results and the attachment must go before the next case, which would otherwise start
        // with both kinds of attachment on the tooth.
        for (size_t i = before; i < document.objects.size(); ++i) {
            delete document.objects[i];
        }
        document.objects.resize(before);
        document.objects.erase(std::find(document.objects.begin(), document.objects.end(), attachment));
        delete attachment;
    }
}

TEST_F(MergerTest, RefusalsLeaveTheModelAsItWas)
{
    // The one tooth here is a lower one, so the upper merge finds no teeth even though it has a
    // named step.
    AddWithMesh((256 + 31) << 8, Box(Point(0, 0, 0), Point(1, 1, 1)));
    document.setup.alignerStepNames[0] = {{1, L"one"}};
    {
        GeometryJobMerger merger(&document);
        QSignalSpy errors(&merger, &GeometryJobMerger::returnError);
        QSignalSpy finished(&merger, &GeometryJobMerger::finished);
        merger.mergeUpperObjects();
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.first().at(0).toString(), QString("No teeth"));
        EXPECT_EQ(finished.count(), 0);
    }
    // The lower jaw does have its tooth and there is a matrix set, so this refusal comes from the
    // missing step names.
    document.AddMatrixSet(L"only", nullptr);
    ASSERT_EQ(document.GetMatrixSetCount(), 1);
    {
        GeometryJobMerger merger(&document);
        QSignalSpy errors(&merger, &GeometryJobMerger::returnError);
        merger.mergeLowerObjects();
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.first().at(0).toString(), QString("No named matrices"));
    }
    {
        // A merger without a model reports an error like the other refusals and does not crash.
        GeometryJobMerger merger(nullptr);
        QSignalSpy errors(&merger, &GeometryJobMerger::returnError);
        merger.mergeLowerObjects();
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.first().at(0).toString(), QString("No geometry loaded"));
    }
    // None of the three attempts added an object; the lower tooth is still the only one.
    EXPECT_EQ(document.objects.size(), 1u);
}

} // namespace
