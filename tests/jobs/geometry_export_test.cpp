// The model's STL exports: file names made safe and unique, one file per
// visible object inside the chosen folder, and failures reported.
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/meshobjectfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/meshfixtures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

// Checks the names alone, without touching the disk: ExportFileNames takes the whole list at once,
// because a name's suffix depends on the names before it.
TEST(ExportFileNames, SafeAndUnique)
{
    struct Case
    {
        std::vector<std::wstring> names;
        std::vector<std::wstring> files;
    };
    // Separators and reserved characters become underscores. Uniqueness ignores case: "tooth"
    // meets "Tooth" and "Tooth (2)" and so becomes "tooth (3)", keeping its own spelling. A wanted
    // "Tooth (2)" that is already taken gets a suffix of its own. "." turns into "_", which the
    // empty name already holds, hence "_ (2)".
    const Case cases[] = {
        {{L"Maxilla", L"Mandible"}, {L"Maxilla.stl", L"Mandible.stl"}},
        {{L"../../etc/x", L"a\\b", L"c:d*e?f\"g<h>i|j"}, {L".._.._etc_x.stl", L"a_b.stl", L"c_d_e_f_g_h_i_j.stl"}},
        {{L"Tooth", L"Tooth", L"tooth", L"Tooth (2)"}, {L"Tooth.stl", L"Tooth (2).stl", L"tooth (3).stl",
                                                       L"Tooth (2) (2).stl"}},
        {{L"", L"..", L".", L"tab\there"}, {L"_.stl", L"__.stl", L"_ (2).stl", L"tab_here.stl"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Geometry::ExportFileNames(c.names), c.files);
}

TEST(ExportVisibleObjects, OneFilePerVisibleObjectInsideTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Geometry document(nullptr);
    const wchar_t* names[3] = {L"Maxilla", L"../Mandible", L"Hidden"};
    for (int i = 0; i < 3; ++i) {
        GeometryObject* object = DocumentTest::AddObject(document, 0x20001 + i);
        MeshFixtures::Mesh triangle;
        // One triangle per object makes the size of each written file predictable.
        triangle.AddTriangle(Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0));
        MeshFixtures::FillObject(*object, triangle);
        object->GetState().name = names[i];
        object->GetState().visible = i != 2;
    }
    const QString folder = dir.filePath(QStringLiteral("out/"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(document.ExportVisibleObjectsSeperately(folder.toStdWString()));
    // Hidden is needed because ".._Mandible.stl" starts with a dot, which makes it a hidden file
    // on Unix.
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files.join(QLatin1Char(',')).toStdString(), ".._Mandible.stl,Maxilla.stl");
    // A binary STL has an 80-byte header, a 4-byte facet count and 50 bytes per facet, so one
    // triangle gives 134 bytes.
    EXPECT_EQ(QFile(folder + QStringLiteral("Maxilla.stl")).size(), 84 + 50);
    // Had "../Mandible" been used as a path, the file would have landed here, one level above the
    // out folder.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Mandible.stl"))));

    // A folder that is not there: the export says it failed.
    EXPECT_FALSE(document.ExportVisibleObjectsSeperately(dir.filePath(QStringLiteral("none/")).toStdWString()));
    // The one-file export of the same objects, and its failure.
    const QString single = dir.filePath(QStringLiteral("all.stl"));
    EXPECT_TRUE(document.ExportVisibleObjects(single.toStdWString()));
    // Both visible triangles share one header: 184 bytes. The hidden object would have made it
    // 234.
    EXPECT_EQ(QFile(single).size(), 84 + 2 * 50);
    EXPECT_FALSE(document.ExportVisibleObjects(dir.filePath(QStringLiteral("none/all.stl")).toStdWString()));
}

} // namespace
