// The sample models of Debian's assimp-testmodels package: every STL, PLY,
// OBJ and VRML file either imports with the triangles, indices and bound box
// that assimp reads from it (x negated) and survives an STL export and
// import unchanged, or is refused with exactly one log line.
#include "importtestsupport.h"

#include "geometry/geometry.h"
#include "jobs/geometryjobexport.h"

#include <assimp/cimport.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

using namespace ImportTestSupport;
using Vreo::Math::Point;

const QString kModels = QStringLiteral("/usr/share/assimp/models");

struct Extent
{
    // The limits start inverted, so the first point added replaces both of them on each axis.
    double min[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::max()};
    double max[3] = {-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                     -std::numeric_limits<double>::max()};
    void Add(double x, double y, double z)
    {
        const double p[3] = {x, y, z};
        for (int i = 0; i < 3; ++i) {
            min[i] = std::min(min[i], p[i]);
            max[i] = std::max(max[i], p[i]);
        }
    }
    // The longest side of the box. An extent without points has max below min, and starting from 0
    // keeps its size at 0 instead of a negative value.
    double Size() const
    {
        double size = 0.0;
        for (int i = 0; i < 3; ++i) {
            size = std::max(size, max[i] - min[i]);
        }
        return size;
    }
};

// What an import is compared with. The read flag tells a file that could not be read from one that
// was read but holds no triangles.
struct Reference
{
    bool read = false;
    uint64_t triangles = 0;
    Extent extent; // of the corners of the triangles, in the file's frame
};

Reference ReadWithAssimp(const QString& path)
{
    Reference reference;
    // Triangulation is the only step asked for, so polygons are split. The meshes are walked
    // directly and not through the node tree: each counts once, and node transforms are not
    // applied.
    const aiScene* scene = aiImportFile(path.toUtf8().constData(), aiProcess_Triangulate);
    if (scene == nullptr) {
        return reference;
    }
    reference.read = true;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        const aiMesh* mesh = scene->mMeshes[m];
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            const aiFace& face = mesh->mFaces[f];
            // Points and lines keep one or two indices after triangulation. They must enter
            // neither the count nor the extent, which is compared with the corners of imported
            // triangles.
            if (face.mNumIndices != 3) {
                continue;
            }
            ++reference.triangles;
            for (unsigned k = 0; k < 3; ++k) {
                const aiVector3D& v = mesh->mVertices[face.mIndices[k]];
                reference.extent.Add(v.x, v.y, v.z);
            }
        }
    }
    // The scene belongs to assimp and has to be given back this way. By now everything needed has
    // been copied into the reference.
    aiReleaseImport(scene);
    return reference;
}

// assimp does not read VRML 2.0: the reference of a VRML file is a plain
// scan of its text, the "-1" ends of its coordIndex arrays and the numbers of
// its Coordinate point arrays.
Reference ScanVrmlText(const QString& path)
{
    Reference reference;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return reference;
    }
    // Latin-1 maps every byte to one character, so odd bytes in comments or names cannot make the
    // decoding fail.
    const QString text = QString::fromLatin1(file.readAll());
    reference.read = true;
    QRegularExpression indices(QStringLiteral("coordIndex\\s*\\[([^\\]]*)\\]"));
    // The loop header has no step: next() in the body moves the iterator on and must be called
    // exactly once a round.
    for (auto it = indices.globalMatch(text); it.hasNext();) {
        // Counting the ends gives the number of faces, which equals the triangles only if each
        // face has three corners and the last one is closed as well. "0, 1, 2, -1, 2, 3, 0, -1"
        // gives 2. The word boundary keeps -12 from counting.
        reference.triangles += static_cast<uint64_t>(it.next().captured(1).count(QRegularExpression("-1\\b")));
    }
    // Allows for a DEF name before the node. Points are taken as written, without the transforms
    // of enclosing nodes, and whether or not a face uses them.
    QRegularExpression points(
        QStringLiteral("\\bcoord\\s+(?:DEF\\s+\\S+\\s+)?Coordinate\\s*\\{\\s*point\\s*\\[([^\\]]*)\\]"));
    for (auto it = points.globalMatch(text); it.hasNext();) {
        const QStringList numbers =
            it.next().captured(1).split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts);
        // Takes the numbers in threes; an incomplete group at the end is ignored. Empty parts were
        // dropped in the split, as a leading blank would otherwise shift all the coordinates by
        // one.
        for (int i = 0; i + 2 < numbers.size(); i += 3) {
            reference.extent.Add(numbers[i].toDouble(), numbers[i + 1].toDouble(), numbers[i + 2].toDouble());
        }
    }
    return reference;
}

// The files of the corpus that the readers refuse, and why.
const std::map<QString, const char*> kRefused = {
    {"PLY/issue623.ply", "a vertex list property where the face element should be"},
    {"PLY/points.ply", "a point cloud: no faces"},
    {"PLY/pond.0.ply", "a point cloud, and 69 bytes shorter than its vertex count"},
    {"OBJ/box_UTF16BE.obj", "UTF-16 text"},
    {"OBJ/number_formats.obj", "numbers such as 3.1+e2"},
    {"OBJ/point_cloud.obj", "points only"},
    {"OBJ/testline.obj", "lines only"},
    {"OBJ/testpoints.obj", "points only"},
};

// Builds names such as "PLY/points.ply", the same form as the keys of kRefused, so that a test can
// look up its parameter there. A missing folder simply adds nothing.
std::vector<std::string> CorpusFiles()
{
    std::vector<std::string> files;
    for (const char* folder : {"STL", "PLY", "OBJ", "WRL"}) {
        const QDir dir(kModels + "/" + folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            // Lower case is used only to match the extension; the path keeps the spelling on disk,
            // which a case-sensitive file system needs.
            const QString lower = name.toLower();
            if (lower.endsWith(".stl") || lower.endsWith(".ply") || lower.endsWith(".obj") ||
                lower.endsWith(".wrl")) {
                files.push_back((QString(folder) + "/" + name).toStdString());
            }
        }
    }
    return files;
}

class Conformance : public ::testing::TestWithParam<std::string>
{
};

// The parameterized tests are generated from the files found, so a missing folder would quietly
// mean fewer tests. This minimum turns that into a failure.
TEST(ConformanceCorpus, IsInstalled)
{
    // scripts/install-deps.sh installs assimp-testmodels.
    EXPECT_GE(CorpusFiles().size(), 40u) << "assimp-testmodels is missing";
}

TEST_P(Conformance, ReadsLikeAssimpOrRefusesWithOneLine)
{
    const QString relative = QString::fromStdString(GetParam());
    const QString path = kModels + "/" + relative;
    ImportFixture files;
    ImportResult result;
    {
        // The capture lives only in this block, and its messages are taken before it ends. The log
        // lines of the later export and second import thus stay out of the count.
        TestSupport::LogCapture capture;
        std::unique_ptr<Vreo::Geometry::Importers::GeometryObjectImporter> importer =
            Vreo::Geometry::Importers::CreateGeometryObjectImporter(path.toStdWString(), nullptr, nullptr, nullptr);
        ASSERT_NE(importer, nullptr);
        for (GeometryObject* object : importer->Import()) {
            // The importer hands out raw pointers. The result takes them over at once, so that a
            // failing assertion further down does not leak them.
            result.objects.emplace_back(object);
        }
        result.log = capture.Messages();
    }
    const auto refused = kRefused.find(relative);
    if (refused != kRefused.end()) {
        EXPECT_EQ(result.Count(), 0u) << "refused because: " << refused->second;
        // A refusal must be neither silent nor wordy: no objects and one log line. There is
        // nothing to compare afterwards, so the test ends here.
        ASSERT_EQ(result.log.size(), 1) << result.log.join("\n").toStdString();
        return;
    }
    ASSERT_GT(result.Count(), 0u) << result.log.join("\n").toStdString();
    uint64_t triangles = 0;
    Extent extent;
    for (const auto& object : result.objects) {
        triangles += object->faceCount;
        for (uint32_t f = 0; f < object->faceCount; ++f) {
            // Has to come before the corners are read: an index equal to vertexCount would already
            // reach past the vertices. Being fatal, it stops the test before that access.
            ASSERT_TRUE(object->faces[f].CornersBelow(object->vertexCount)) << "face " << f;
            for (int k = 0; k < 3; ++k) {
                const Point& p = Corner(*object, f, k);
                extent.Add(-p.x, p.y, p.z); // back to the file's frame
            }
        }
    }
    const Reference reference = relative.startsWith("WRL/") ? ScanVrmlText(path) : ReadWithAssimp(path);
    ASSERT_TRUE(reference.read) << "assimp cannot read the reference";
    EXPECT_EQ(triangles, reference.triangles);
    // Scales with the model but never drops below 1e-5: a longest side of 200 allows 0.002, one of
    // 0.1 still allows 0.00001.
    const double tolerance = 1e-5 * std::max(1.0, reference.extent.Size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(extent.min[i], reference.extent.min[i], tolerance) << "axis " << i;
        EXPECT_NEAR(extent.max[i], reference.extent.max[i], tolerance) << "axis " << i;
    }

    // STL export and import give the same triangles.
    Vreo::Geometry::Geometry document(nullptr);
    // The document only borrows the objects for the export; result stays their owner.
    for (auto& object : result.objects) {
        document.objects.push_back(object.get());
    }
    const QString stl = files.Path("export.stl");
    Vreo::Geometry::GeometryJobExport job(&document);
    job.SetParameters(stl.toStdWString(), 0, 0);
    job.Run(nullptr, L"");
    // Emptied before the assertion, which can leave the function. The document must not still list
    // objects that belong to result when it is destroyed.
    document.objects.clear();
    ASSERT_TRUE(job.Succeeded());
    ImportResult back = files.ImportFile("export.stl");
    ASSERT_EQ(back.Count(), 1u) << back.log.join("\n").toStdString();
    // Fatal, because the loop below indexes the imported faces by a running number that reaches
    // this count.
    ASSERT_EQ(back.Object().faceCount, triangles);
    // The export puts all objects into one mesh, one after the other, so this index runs on across
    // them. With objects of 2 and 3 faces, face 0 of the second is face 2 of the file.
    uint32_t at = 0;
    for (const auto& object : result.objects) {
        for (uint32_t f = 0; f < object->faceCount; ++f, ++at) {
            for (int k = 0; k < 3; ++k) {
                // No tolerance here: the coordinates must come back exactly, with the order of the
                // triangles and of their corners kept.
                ASSERT_EQ(Corner(back.Object(), at, k), Corner(*object, f, k)) << "face " << at;
            }
        }
    }
}

// googletest allows only letters, digits and underscores in these names, so "PLY/issue623.ply"
// becomes "PLY_issue623_ply". Names must also be unique: two files differing only in such replaced
// characters would clash.
std::string TestName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    for (char& c : name) {
        // The cast is needed because isalnum() is undefined for negative values, which a plain
        // char can have for bytes above 127.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// The folders are listed when the tests are registered, so a file added to them becomes a test by
// itself. It then has to import correctly or get an entry in kRefused.
INSTANTIATE_TEST_SUITE_P(AssimpTestModels, Conformance, ::testing::ValuesIn(CorpusFiles()), TestName);

} // namespace
