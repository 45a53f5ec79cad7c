// Renderable: the mesh arrays, the pick ray and the binary STL writer. The
// written files are read back by a parser of this test and, when installed,
// by the assimp command-line tool.
#include "scene/renderable.h"

#include "utils/log.h"
#include "utils/progress.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <tuple>
#include <string>
#include <sys/resource.h>
#include <vector>

using Vreo::Geometry::MeshFace;
using Vreo::Geometry::MeshVertex;
using Vreo::Geometry::Renderable;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Matrix;
using Vreo::Math::Point;

namespace {

class Mesh : public Renderable
{
public:
    Matrix GetRenderMatrix() const override { return Matrix(); }
};

struct Triangle
{
    Point normal;
    std::array<Point, 3> corners;
};

// Fills the mesh with the triangles (three vertex records each, as read from STL).
void SetTriangles(Mesh& mesh, const std::vector<Triangle>& triangles)
{
    ASSERT_TRUE(mesh.CreateVertices(static_cast<uint32_t>(3 * triangles.size())));
    ASSERT_TRUE(mesh.CreateFaces(static_cast<uint32_t>(triangles.size())));
    for (size_t t = 0; t < triangles.size(); ++t) {
        mesh.faces[t].normal = triangles[t].normal;
        for (uint32_t c = 0; c < 3; ++c) {
            mesh.vertices[3 * t + c].position = triangles[t].corners[c];
            mesh.faces[t].vertices[c] = static_cast<uint32_t>(3 * t + c);
        }
    }
}

// A closed unit cube, outward windings, as 8 shared vertices and 12 faces.
void SetCube(Mesh& mesh)
{
    const Point corners[8] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const uint32_t faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                   {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    ASSERT_TRUE(mesh.CreateVertices(8));
    ASSERT_TRUE(mesh.CreateFaces(12));
    for (int v = 0; v < 8; ++v)
        mesh.vertices[v].position = corners[v];
    for (int f = 0; f < 12; ++f) {
        for (int c = 0; c < 3; ++c)
            mesh.faces[f].vertices[c] = faces[f][c];
        const Point& a = corners[faces[f][0]];
        const Point& b = corners[faces[f][1]];
        const Point& c = corners[faces[f][2]];
        Point n = (b - a).Cross(c - a);
        n.Normalize();
        mesh.faces[f].normal = n;
    }
}

// Independent reader of binary STL: checks the layout and returns the facets.
struct StlFile
{
    bool valid = false;
    std::string error;
    bool zeroHeader = false;
    uint32_t declaredCount = 0;
    std::vector<Triangle> triangles;
    std::vector<uint16_t> attributes;
};

float FloatAt(const QByteArray& data, qsizetype offset)
{
    const quint32 bits = qFromLittleEndian<quint32>(data.constData() + offset);
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

StlFile ReadStl(const QString& path)
{
    StlFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = "cannot open";
        return result;
    }
    const QByteArray data = file.readAll();
    if (data.size() < 84) {
        result.error = "shorter than the header";
        return result;
    }
    result.zeroHeader = std::all_of(data.begin(), data.begin() + 80, [](char c) { return c == 0; });
    result.declaredCount = qFromLittleEndian<quint32>(data.constData() + 80);
    if (static_cast<quint64>(data.size()) != 84u + 50u * static_cast<quint64>(result.declaredCount)) {
        result.error = "size does not match the facet count";
        return result;
    }
    for (uint32_t i = 0; i < result.declaredCount; ++i) {
        const qsizetype at = 84 + 50 * static_cast<qsizetype>(i);
        Triangle t;
        t.normal = Point(FloatAt(data, at), FloatAt(data, at + 4), FloatAt(data, at + 8));
        for (int c = 0; c < 3; ++c) {
            const qsizetype p = at + 12 + 12 * c;
            t.corners[c] = Point(FloatAt(data, p), FloatAt(data, p + 4), FloatAt(data, p + 8));
        }
        result.triangles.push_back(t);
        result.attributes.push_back(qFromLittleEndian<quint16>(data.constData() + at + 48));
    }
    result.valid = true;
    return result;
}

void ExpectSamePoint(const Point& a, const Point& b)
{
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

// What the writer must have written for the mesh.
void ExpectFileHoldsMesh(const QString& path, const Mesh& mesh)
{
    const StlFile stl = ReadStl(path);
    ASSERT_TRUE(stl.valid) << stl.error;
    EXPECT_TRUE(stl.zeroHeader);
    ASSERT_EQ(stl.declaredCount, mesh.faceCount);
    for (uint32_t f = 0; f < mesh.faceCount; ++f) {
        SCOPED_TRACE(f);
        ExpectSamePoint(stl.triangles[f].normal, mesh.faces[f].normal);
        // The file holds x negated, the mirror the mesh readers undo.
        for (int c = 0; c < 3; ++c) {
            const Point& p = mesh.vertices[mesh.faces[f].vertices[c]].position;
            ExpectSamePoint(stl.triangles[f].corners[c], Point(-p.x, p.y, p.z));
        }
        EXPECT_EQ(stl.attributes[f], 0);
    }
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(data), data.size());
}

QString LogFileIn(const QString& folder)
{
    return folder + "/log-" + QDate::currentDate().toString("yyyyMMdd") + ".log";
}

class RecordingProgress : public Vreo::Utils::Progress
{
public:
    void Init(int first, int total) override
    {
        Progress::Init(first, total);
        calls.push_back("init " + std::to_string(first) + " " + std::to_string(total));
    }
    void SetValue(int value) override
    {
        Progress::SetValue(value);
        calls.push_back("value " + std::to_string(value));
    }
    std::vector<std::string> calls;
};

class RenderableTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Vreo::LogFilePrefix = (dir.path() + "/log-").toStdWString();
    }
    QString LogText() const { return QString::fromUtf8(ReadAll(LogFileIn(dir.path()))); }
    QString PathOf(const QString& name) const { return dir.path() + "/" + name; }
    QStringList FilesInFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(RenderableTest, StartsEmpty)
{
    const Mesh mesh;
    EXPECT_EQ(mesh.vertexCount, 0u);
    EXPECT_EQ(mesh.faceCount, 0u);
    EXPECT_EQ(mesh.textureCoordinateCount, 0u);
    EXPECT_EQ(mesh.vertices, nullptr);
    EXPECT_EQ(mesh.faces, nullptr);
    EXPECT_EQ(mesh.textureCoordinates, nullptr);
    EXPECT_FALSE(mesh.HasTextureCoordinates());
    EXPECT_TRUE(mesh.stlFileName.empty());
    EXPECT_TRUE(mesh.GetImage().isNull());
    EXPECT_EQ(mesh.GetTexture(), 0u);
    EXPECT_EQ(mesh.GetRenderKind(), 0);
    EXPECT_EQ(mesh.GetTypeCode(), 0);
}

TEST_F(RenderableTest, CreatedRecordsHaveTheirDefaults)
{
    Mesh mesh;
    ASSERT_TRUE(mesh.CreateVertices(2));
    ASSERT_TRUE(mesh.CreateFaces(2));
    ASSERT_TRUE(mesh.CreateTextureCooridnates(2));
    for (uint32_t i = 0; i < 2; ++i) {
        const MeshVertex& v = mesh.vertices[i];
        ExpectSamePoint(v.position, Point());
        ExpectSamePoint(v.offset, Point());
        ExpectSamePoint(v.normal, Point());
        EXPECT_EQ(v.color, Vreo::Math::Color(1, 1, 1, 1));
        const MeshFace& f = mesh.faces[i];
        EXPECT_EQ(f.vertices[0] | f.vertices[1] | f.vertices[2], 0u);
        ExpectSamePoint(f.normal, Point());
        EXPECT_EQ(f.flags, 0);
        EXPECT_EQ(f.region, 0);
        for (float uv : mesh.textureCoordinates[i].uv)
            EXPECT_EQ(uv, 0.0f);
    }
    EXPECT_TRUE(mesh.HasTextureCoordinates());
}

TEST_F(RenderableTest, CreateReplacesReleasesAndKeepsTheOldArrayOnFailure)
{
    struct Array
    {
        const char* message;
        std::function<bool(Mesh&, uint32_t)> create;
        std::function<uint32_t(const Mesh&)> count;
        std::function<const void*(const Mesh&)> data;
    };
    const Array arrays[] = {
        {"Renderable::CreateVertices memory error [%d]", [](Mesh& m, uint32_t n) { return m.CreateVertices(n); },
         [](const Mesh& m) { return m.vertexCount; }, [](const Mesh& m) -> const void* { return m.vertices.get(); }},
        {"Renderable::CreateFaces memory error [%d]", [](Mesh& m, uint32_t n) { return m.CreateFaces(n); },
         [](const Mesh& m) { return m.faceCount; }, [](const Mesh& m) -> const void* { return m.faces.get(); }},
        {"Renderable::CreateTextureCooridnates memory error [%d]",
         [](Mesh& m, uint32_t n) { return m.CreateTextureCooridnates(n); },
         [](const Mesh& m) { return m.textureCoordinateCount; },
         [](const Mesh& m) -> const void* { return m.textureCoordinates.get(); }},
    };
    // Sizes above 4 GB are refused before anything is allocated.
    const uint32_t tooMany = std::numeric_limits<uint32_t>::max();
    for (const Array& array : arrays) {
        SCOPED_TRACE(array.message);
        Mesh mesh;
        ASSERT_TRUE(array.create(mesh, 5));
        EXPECT_EQ(array.count(mesh), 5u);
        ASSERT_NE(array.data(mesh), nullptr);
        ASSERT_TRUE(array.create(mesh, 3));
        EXPECT_EQ(array.count(mesh), 3u);
        const void* kept = array.data(mesh);

        EXPECT_FALSE(array.create(mesh, tooMany));
        EXPECT_EQ(array.count(mesh), 3u);
        EXPECT_EQ(array.data(mesh), kept);
        EXPECT_TRUE(LogText().contains(QString::asprintf(array.message, static_cast<int>(tooMany))));

        EXPECT_TRUE(array.create(mesh, 0));
        EXPECT_EQ(array.count(mesh), 0u);
        EXPECT_EQ(array.data(mesh), nullptr);
    }
}

TEST_F(RenderableTest, LoadTextureOfAMissingFileChangesNothing)
{
    Mesh mesh;
    mesh.LoadTexture(PathOf("missing.png").toStdWString());
    EXPECT_TRUE(mesh.GetImage().isNull());
    EXPECT_EQ(mesh.GetTexture(), 0u);
}

TEST_F(RenderableTest, ExportWritesEveryFacetAsStored)
{
    Mesh mesh;
    SetCube(mesh);
    // A normal that is not the geometric one: the writer takes it as stored.
    mesh.faces[3].normal = Point(0.25f, -0.5f, 7.0f);
    mesh.stlFileName = PathOf("cube.stl").toStdWString();
    ASSERT_TRUE(mesh.ExportToSTL(nullptr));
    EXPECT_EQ(QFileInfo(PathOf("cube.stl")).size(), 84 + 50 * 12);
    ExpectFileHoldsMesh(PathOf("cube.stl"), mesh);
    // Nothing is left beside the target but the log.
    EXPECT_EQ(FilesInFolder().filter(QRegularExpression("^cube")), QStringList{"cube.stl"});
}

TEST_F(RenderableTest, ExportOfAnEmptyMeshIsTheHeaderAlone)
{
    Mesh mesh;
    mesh.stlFileName = PathOf("empty.stl").toStdWString();
    ASSERT_TRUE(mesh.ExportToSTL(nullptr));
    const QByteArray data = ReadAll(PathOf("empty.stl"));
    EXPECT_EQ(data, QByteArray(84, '\0'));
}

TEST_F(RenderableTest, ExportReportsProgressEveryThousandFacets)
{
    Mesh mesh;
    std::vector<Triangle> triangles(2500, Triangle{Point(0, 0, 1), {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)}});
    SetTriangles(mesh, triangles);
    mesh.stlFileName = PathOf("many.stl").toStdWString();
    RecordingProgress progress;
    ASSERT_TRUE(mesh.ExportToSTL(&progress));
    EXPECT_EQ(progress.calls,
              (std::vector<std::string>{"init 0 2", "value 0", "value 0", "value 1", "value 2", "value 2"}));
    EXPECT_EQ(progress.GetHighestValue(), 2);
    ExpectFileHoldsMesh(PathOf("many.stl"), mesh);
}

TEST_F(RenderableTest, ExportReplacesAnExistingFileWhole)
{
    const QString target = PathOf("model.stl");
    WriteAll(target, QByteArray(5000, 'x'));
    Mesh mesh;
    SetCube(mesh);
    mesh.stlFileName = target.toStdWString();
    ASSERT_TRUE(mesh.ExportToSTL(nullptr));
    ExpectFileHoldsMesh(target, mesh);
    EXPECT_EQ(FilesInFolder().filter(QRegularExpression("^model")), QStringList{"model.stl"});
}

TEST_F(RenderableTest, ExportThatCannotOpenChangesNothing)
{
    Mesh mesh;
    SetCube(mesh);
    const QString target = PathOf("no-such-folder/model.stl");
    mesh.stlFileName = target.toStdWString();
    EXPECT_FALSE(mesh.ExportToSTL(nullptr));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(PathOf("no-such-folder")));
    EXPECT_TRUE(LogText().contains("Renderable::ExportToSTL Can not open file '" + target + "' for writting"));

    mesh.stlFileName.clear();
    EXPECT_FALSE(mesh.ExportToSTL(nullptr));
}

TEST_F(RenderableTest, ExportRefusesFacesThatReferToMissingVertices)
{
    const QString target = PathOf("model.stl");
    WriteAll(target, "old");
    Mesh mesh;
    SetCube(mesh);
    mesh.faces[7].vertices[2] = 8;
    mesh.stlFileName = target.toStdWString();
    EXPECT_FALSE(mesh.ExportToSTL(nullptr));
    EXPECT_EQ(ReadAll(target), QByteArray("old"));
    EXPECT_EQ(FilesInFolder().filter(QRegularExpression("^model")), QStringList{"model.stl"});
    EXPECT_TRUE(LogText().contains("Renderable::ExportToSTL face 7 refers to a missing vertex"));
}

TEST_F(RenderableTest, ExportThatFailsWhileWritingKeepsTheOldFile)
{
    const QString target = PathOf("model.stl");
    const QByteArray old(300, 'o');
    WriteAll(target, old);
    Mesh mesh;
    std::vector<Triangle> triangles(2000, Triangle{Point(0, 0, 1), {Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0)}});
    SetTriangles(mesh, triangles);
    mesh.stlFileName = target.toStdWString();

    // Files of this process may not grow beyond 4 KB: the writes of the
    // 100 KB file fail like on a full disk.
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool result = mesh.ExportToSTL(nullptr);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(result);
    EXPECT_EQ(ReadAll(target), old);
    EXPECT_EQ(FilesInFolder().filter(QRegularExpression("^model")), QStringList{"model.stl"});
    const QString log = LogText();
    EXPECT_TRUE(log.contains("Renderable::ExportToSTL Write error") || log.contains("Renderable::ExportToSTL Can not replace"))
        << log.toStdString();
}

TEST_F(RenderableTest, AssimpReadsTheWrittenFileWithTheSameTriangles)
{
    const QString assimp = QStandardPaths::findExecutable("assimp");
    if (assimp.isEmpty())
        GTEST_SKIP() << "assimp is not installed (Debian package assimp-utils)";

    Mesh mesh;
    SetCube(mesh);
    const QString stl = PathOf("cube.stl");
    mesh.stlFileName = stl.toStdWString();
    ASSERT_TRUE(mesh.ExportToSTL(nullptr));

    QProcess info;
    info.start(assimp, {"info", stl});
    ASSERT_TRUE(info.waitForFinished(60000));
    ASSERT_EQ(info.exitCode(), 0) << info.readAllStandardError().toStdString();
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(infoText.contains("STL_BINARY")) << infoText.toStdString();
    EXPECT_TRUE(QRegularExpression("\\nFaces:\\s+12\\s*\\n").match(infoText).hasMatch()) << infoText.toStdString();

    // Through OBJ, every triangle with its corners in order.
    const QString obj = PathOf("cube.obj");
    QProcess convert;
    convert.start(assimp, {"export", stl, obj});
    ASSERT_TRUE(convert.waitForFinished(60000));
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    std::vector<Point> positions;
    std::vector<std::array<Point, 3>> read;
    for (const QByteArray& line : ReadAll(obj).split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() == 4 && parts[0] == "v") {
            positions.emplace_back(parts[1].toFloat(), parts[2].toFloat(), parts[3].toFloat());
        } else if (parts.size() == 4 && parts[0] == "f") {
            std::array<Point, 3> corners;
            for (int c = 0; c < 3; ++c) {
                const int index = parts[c + 1].split('/')[0].toInt();
                ASSERT_GE(index, 1);
                ASSERT_LE(index, static_cast<int>(positions.size()));
                corners[c] = positions[static_cast<size_t>(index - 1)];
            }
            read.push_back(corners);
        }
    }
    ASSERT_EQ(read.size(), 12u);
    // Compare as sets of triangles, each starting at its smallest corner
    // (the winding is kept).
    auto canonical = [](std::array<Point, 3> t) {
        auto less = [](const Point& a, const Point& b) {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        };
        const auto first = std::min_element(t.begin(), t.end(), less) - t.begin();
        std::rotate(t.begin(), t.begin() + first, t.end());
        return std::array<float, 9>{t[0].x, t[0].y, t[0].z, t[1].x, t[1].y, t[1].z, t[2].x, t[2].y, t[2].z};
    };
    // The file holds x negated (the mirror the program's readers undo).
    std::vector<std::array<float, 9>> expected;
    for (uint32_t f = 0; f < mesh.faceCount; ++f) {
        std::array<Point, 3> t;
        for (int c = 0; c < 3; ++c) {
            const Point& p = mesh.vertices[mesh.faces[f].vertices[c]].position;
            t[c] = Point(-p.x, p.y, p.z);
        }
        expected.push_back(canonical(t));
    }
    std::vector<std::array<float, 9>> actual;
    for (const auto& t : read)
        actual.push_back(canonical(t));
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);
}

namespace {

// Triangles in the picking plane: identity matrix, so picking and model
// coordinates agree. Face 0 at depth 0.5, face 1 at 0.25 (nearer), both over
// (0.2, 0.2); faces 2 and 3 share the edge x + y = 1 at depth 0.75.
void SetPickScene(Mesh& mesh)
{
    SetTriangles(mesh, {
                           {Point(), {Point(0, 0, 0.5f), Point(1, 0, 0.5f), Point(0, 1, 0.5f)}},
                           {Point(), {Point(0, 0, 0.25f), Point(1, 0, 0.25f), Point(0, 1, 0.25f)}},
                           {Point(), {Point(2, 0, 0.75f), Point(3, 0, 0.75f), Point(2, 1, 0.75f)}},
                           {Point(), {Point(3, 0, 0.75f), Point(3, 1, 0.75f), Point(2, 1, 0.75f)}},
                       });
}

} // namespace

TEST_F(RenderableTest, RayIntersectFindsTheNearestAcceptedFace)
{
    Mesh mesh;
    SetPickScene(mesh);
    const auto acceptAll = [](const Point&) { return true; };
    const auto rejectNear = [](const Point& p) { return p.z > 0.3f; };
    const auto rejectAll = [](const Point&) { return false; };
    const struct {
        const char* name;
        float x, y, depth;
        std::function<bool(const Point&)> predicate;
        bool hit;
        int32_t face;
        float hitDepth;
    } cases[] = {
        {"nearer of two overlapping faces", 0.2f, 0.2f, 10000.0f, acceptAll, true, 1, 0.25f},
        {"no predicate accepts all", 0.2f, 0.2f, 10000.0f, nullptr, true, 1, 0.25f},
        {"rejected face passed over", 0.2f, 0.2f, 10000.0f, rejectNear, true, 0, 0.5f},
        {"everything rejected", 0.2f, 0.2f, 10000.0f, rejectAll, false, -1, 10000.0f},
        {"only faces nearer than depth", 0.2f, 0.2f, 0.3f, acceptAll, true, 1, 0.25f},
        {"nothing nearer than depth", 0.2f, 0.2f, 0.2f, acceptAll, false, -1, 0.2f},
        {"miss beside the faces", 0.8f, 0.8f, 10000.0f, acceptAll, false, -1, 10000.0f},
        {"inside the second pair", 2.2f, 0.5f, 10000.0f, acceptAll, true, 2, 0.75f},
        {"inside the fourth face", 2.8f, 0.6f, 10000.0f, acceptAll, true, 3, 0.75f},
        {"shared edge: the lower index", 2.5f, 0.5f, 10000.0f, acceptAll, true, 2, 0.75f},
        {"shared corner", 3.0f, 0.0f, 10000.0f, acceptAll, true, 2, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float depth = c.depth;
        GeometryObjectPoint hit;
        hit.faceIndex = -1;
        hit.objectType = 77;
        EXPECT_EQ(mesh.RayIntersect(c.x, c.y, depth, Matrix(), hit, c.predicate), c.hit);
        EXPECT_EQ(hit.faceIndex, c.face);
        EXPECT_FLOAT_EQ(depth, c.hitDepth);
        EXPECT_EQ(hit.objectType, 77);
        if (c.hit) {
            EXPECT_NEAR(hit.point.x, c.x, 1e-6);
            EXPECT_NEAR(hit.point.y, c.y, 1e-6);
            EXPECT_NEAR(hit.point.z, c.hitDepth, 1e-6);
        }
    }
}

TEST_F(RenderableTest, RayIntersectReturnsTheHitInModelCoordinates)
{
    Mesh mesh;
    SetTriangles(mesh, {{Point(), {Point(0, 0, 0), Point(10, 0, 0), Point(0, 10, 0)}}});
    // Model to picking: scale by 0.1, then move 0.5 away in depth.
    Matrix toPick;
    toPick.Translate(0, 0, 0.5f);
    toPick.Scale(0.1f, 0.1f, 0.1f);
    float depth = 10000.0f;
    GeometryObjectPoint hit;
    ASSERT_TRUE(mesh.RayIntersect(0.3f, 0.2f, depth, toPick, hit, nullptr));
    EXPECT_FLOAT_EQ(depth, 0.5f);
    EXPECT_NEAR(hit.point.x, 3.0f, 1e-5);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-5);
    EXPECT_NEAR(hit.point.z, 0.0f, 1e-5);
    EXPECT_EQ(hit.faceIndex, 0);
}
