/*
 * Exports small scenes to binary STL files in a temporary folder, reads the bytes back and
 * compares them with what the scene should give. A test fills a document through the fixtures and
 * SetMesh, Export runs a new job on it, and ReadAll with Parse turns the file into a count and
 * float records. The tests cover which objects are written, how placement and the mirrored x axis
 * change corners and normals, the progress, and what stays on disk after a failure.
 */
#include "jobs/geometryjobexport.h"

#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/meshfixtures.h"
#include "support/recordingprogress.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>

namespace {

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryJobExport;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

// A file that cannot be opened gives an empty array, just like an empty file, so the tests compare
// sizes or contents.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The buffers are created first because the copies write straight into them, and the normals come
// last because they depend on the copied corners. A failed ASSERT leaves this helper but not the
// test that called it.
void SetMesh(GeometryObject& object, const MeshFixtures::Mesh& mesh)
{
    ASSERT_TRUE(object.CreateVertices(mesh.VertexCount()));
    ASSERT_TRUE(object.CreateFaces(mesh.FaceCount()));
    std::copy(mesh.vertices.begin(), mesh.vertices.end(), object.vertices.get());
    std::copy(mesh.faces.begin(), mesh.faces.end(), object.faces.get());
    object.CalculateNormals();
}

struct Written
{
    uint32_t count = 0;
    std::vector<std::array<float, 12>> facets; // normal, then three corners
};

// The stored count and the records found are kept apart so a test can see that they agree. Fewer
// than 84 bytes give zero and no facets.
Written Parse(const QByteArray& bytes)
{
    Written written;
    if (bytes.size() < 84) {
        return written;
    }
    std::memcpy(&written.count, bytes.constData() + 80, 4);
    // A record takes 50 bytes: 12 floats make 48 and the last two are skipped. An incomplete
    // record at the end is dropped.
    for (int at = 84; at + 50 <= bytes.size(); at += 50) {
        std::array<float, 12> facet;
        std::memcpy(facet.data(), bytes.constData() + at, 48);
        written.facets.push_back(facet);
    }
    return written;
}

class ExportTest : public ::testing::Test
{
protected:
    QString Target(const char* name = "out.stl") const { return dir.path() + "/" + name; }
    bool Export(Geometry& document, const QString& target, int a = 3, int b = 1,
                Vreo::Utils::Progress* progress = nullptr)
    {
        GeometryJobExport job(&document);
        job.SetParameters(target.toStdWString(), a, b);
        job.Run(progress, L"Exporting model...");
        return job.Succeeded();
    }
    QTemporaryDir dir;
};

TEST_F(ExportTest, AModelWithoutVisibleObjectsWritesAnEmptyFile)
{
    Geometry document(nullptr);
    GeometryObject* hidden = DocumentTest::AddObject(document, 0x20001);
    SetMesh(*hidden, MeshFixtures::Cube());
    hidden->GetState().visible = false;
    ASSERT_TRUE(Export(document, Target()));
    const QByteArray bytes = ReadAll(Target());
    ASSERT_EQ(bytes.size(), 84);
    EXPECT_EQ(bytes, QByteArray(84, '\0'));
}

TEST_F(ExportTest, GroupsDecideAndPlacementsAreApplied)
{
    Geometry document(nullptr);
    Vreo::Geometry::GeometryGroup* hiddenGroup = DocumentTest::AddGroup(document, 7);
    hiddenGroup->GetState().visible = false;
    // The object's own flag is left alone, so it is the group's flag that keeps it out. The
    // orphan's missing group does not hide it, hence one facet below.
    GeometryObject* inHidden = DocumentTest::AddObject(document, 0x20001, 7);
    SetMesh(*inHidden, MeshFixtures::Cube());
    GeometryObject* orphan = DocumentTest::AddObject(document, 0x20002, 99); // its group is gone
    MeshFixtures::Mesh triangle;
    triangle.AddTriangle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    SetMesh(*orphan, triangle);
    Vreo::Math::Matrix moved;
    moved.Translate(10.0f, 0.0f, 0.0f);
    orphan->SetMatrix(moved);

    ASSERT_TRUE(Export(document, Target()));
    const Written written = Parse(ReadAll(Target()));
    ASSERT_EQ(written.count, 1u);
    ASSERT_EQ(written.facets.size(), 1u);
    const auto& f = written.facets[0];
    // Corners moved by +10 in x, then x negated.
    EXPECT_FLOAT_EQ(f[3], -10.0f);
    EXPECT_FLOAT_EQ(f[6], -11.0f);
    // Index 10 is the y of the third corner: 0 to 2 hold the normal, then come three corners of
    // three floats. The mirror leaves y as it was.
    EXPECT_FLOAT_EQ(f[10], 1.0f);
    // The normal of the written corners: the mirror turns it to -z.
    EXPECT_FLOAT_EQ(f[0], 0.0f);
    EXPECT_FLOAT_EQ(f[1], 0.0f);
    EXPECT_FLOAT_EQ(f[2], -1.0f);
}

TEST_F(ExportTest, NormalsFollowARotation)
{
    Geometry document(nullptr);
    GeometryObject* object = DocumentTest::AddObject(document, 0x20001);
    MeshFixtures::Mesh triangle;
    triangle.AddTriangle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
    SetMesh(*object, triangle);
    Vreo::Math::Matrix turn;
    turn.RotateX(90.0f);
    object->SetMatrix(turn);
    ASSERT_TRUE(Export(document, Target()));
    const Written written = Parse(ReadAll(Target()));
    ASSERT_EQ(written.facets.size(), 1u);
    const auto& f = written.facets[0];
    // Unit length and at right angles to the written edges.
    const float e1[3] = {f[6] - f[3], f[7] - f[4], f[8] - f[5]};
    const float e2[3] = {f[9] - f[3], f[10] - f[4], f[11] - f[5]};
    EXPECT_NEAR(f[0] * f[0] + f[1] * f[1] + f[2] * f[2], 1.0f, 1e-6f);
    EXPECT_NEAR(f[0] * e1[0] + f[1] * e1[1] + f[2] * e1[2], 0.0f, 1e-6f);
    EXPECT_NEAR(f[0] * e2[0] + f[1] * e2[1] + f[2] * e2[2], 0.0f, 1e-6f);
    // Right-handed with the corners in the written order.
    const float cross[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                            e1[0] * e2[1] - e1[1] * e2[0]};
    // Either sign of the normal passes the right-angle tests above; the positive dot product
    // settles the side.
    EXPECT_GT(f[0] * cross[0] + f[1] * cross[1] + f[2] * cross[2], 0.0f);
}

TEST_F(ExportTest, EveryOptionPairWritesTheSameFileWithProgressInThousands)
{
    Geometry document(nullptr);
    GeometryObject* object = DocumentTest::AddObject(document, 0x20001);
    SetMesh(*object, MeshFixtures::Icosphere(3)); // 1280 faces
    TestSupport::RecordingProgress progress;
    ASSERT_TRUE(Export(document, Target("a.stl"), 3, 1, &progress));
    ASSERT_TRUE(Export(document, Target("b.stl"), 0, 0));
    ASSERT_TRUE(Export(document, Target("c.stl"), 0, 2));
    const QByteArray a = ReadAll(Target("a.stl"));
    EXPECT_EQ(a.size(), 84 + 50 * 1280);
    EXPECT_EQ(a, ReadAll(Target("b.stl")));
    EXPECT_EQ(a, ReadAll(Target("c.stl")));
    ASSERT_FALSE(progress.ranges.empty());
    // 1280 faces hold one full thousand, 1280 / 1000 = 1, hence a range of 0 to 1 that ends on 1.
    EXPECT_EQ(progress.ranges.back(), std::make_pair(0, 1));
    EXPECT_EQ(progress.values.back(), 1);
}

TEST_F(ExportTest, AFailedExportLeavesTheTargetAsItWas)
{
    Geometry document(nullptr);
    GeometryObject* object = DocumentTest::AddObject(document, 0x20001);
    SetMesh(*object, MeshFixtures::Cube());
    object->faces[3].vertices[1] = 100; // no such vertex
    {
        // The inner scope closes the file, so its contents are on disk before the export starts.
        QFile old(Target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous contents");
    }
    DocumentTest::LogCapture log;
    EXPECT_FALSE(Export(document, Target()));
    EXPECT_EQ(ReadAll(Target()), QByteArray("previous contents"));
    // No temporary file may stay beside the target either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.stl"});
    EXPECT_FALSE(log.Messages().isEmpty());
    // A folder that does not exist: nothing written, failure.
    EXPECT_FALSE(Export(document, dir.path() + "/missing/out.stl"));
    Geometry none(nullptr);
    // A job without a document must come back from Run as failed, here also without a progress
    // object.
    GeometryJobExport job(nullptr);
    job.SetParameters(Target().toStdWString(), 0, 0);
    job.Run(nullptr, L"");
    EXPECT_FALSE(job.Succeeded());
}

} // namespace
