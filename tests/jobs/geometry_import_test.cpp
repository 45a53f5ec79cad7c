/*
 * Writes small STL and OBJ files into a fixture folder, imports them into a fresh document and
 * checks the objects that appear there. The path argument chooses the importer, the number
 * argument decides between a plain object (-1) and a tooth, and the last flag marks a phantom.
 * Plain objects get a fresh type code and a name from the argument, the file's own object names or
 * the file name. Teeth get both from their number, and a bracket record or width measurement has
 * to be in the document before the load to receive presets. The history is reset around each test
 * because it is shared by the whole process.
 */
#include "geometry/geometry.h"

#include "geometry/documentfixtures.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "history/historyset.h"
#include "importtestsupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace ImportTestSupport;
using Vreo::Geometry::Geometry;
using Vreo::Math::Point;

// A closed cube as ASCII STL: 12 facets, 36 corners on 8 positions.
std::string CubeStl()
{
    const float c[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    // Each pair of triangles covers one side of the cube, and the indices refer to the corner
    // table above.
    const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    std::string text = "solid cube\n";
    for (const auto& face : f) {
        text += "facet normal 0 0 0\nouter loop\n";
        // STL has no shared vertices, so each facet writes its three corners out in full; the
        // import has to weld them again.
        for (int k : face) {
            text += "vertex " + std::to_string(c[k][0]) + " " + std::to_string(c[k][1]) + " " +
                    std::to_string(c[k][2]) + "\n";
        }
        text += "endloop\nendfacet\n";
    }
    return text + "endsolid cube\n";
}

class GeometryImportTest : public ::testing::Test
{
protected:
    void SetUp() override { DocumentTest::ResetHistory(); }
    void TearDown() override { DocumentTest::ResetHistory(); }
    // Returns the full path in the form the import takes, so a test can write a file and load it
    // in one expression.
    std::wstring Write(const QString& name, const std::string& bytes)
    {
        files.Write(name, bytes);
        return files.Path(name).toStdWString();
    }
    ImportFixture files;
    Geometry document{nullptr};
};

TEST_F(GeometryImportTest, APlainObjectIsNamedWeldedPlacedAndRecorded)
{
    Vreo::Math::Matrix global;
    // A global matrix other than the identity is needed here; with the identity, its inverse would
    // look the same and the placement check would prove nothing.
    global.Translate(0.0f, 0.0f, 5.0f);
    document.parameters.globalMatrix = global;
    const std::wstring path = Write("lower scan.stl", CubeStl());
    // The set stays with the caller: the import only adds its entry, and nothing is pushed to the
    // history manager here.
    Vreo::History::HistorySet set;
    ASSERT_TRUE(document.ImportGeometryObjects(path, nullptr, -1, L"", &set, false));
    ASSERT_EQ(document.objects.size(), 1u);
    GeometryObject* object = document.objects[0];
    EXPECT_EQ(object->GetName(), L"lower scan");
    EXPECT_GE(object->GetTypeCode(), 0x20001);
    // The 36 corners written to the file have been welded to the cube's 8 positions.
    EXPECT_EQ(object->vertexCount, 8u);
    EXPECT_EQ(object->faceCount, 12u);
    EXPECT_FALSE(object->IsInGroup());
    Vreo::Math::Matrix inverse = global;
    inverse.Invert();
    // The object's matrix undoes the global one, here a shift of -5 in z against +5, so the two
    // together leave the scan at its file coordinates.
    EXPECT_EQ(object->GetMatrix(), inverse);
    EXPECT_EQ(object->GetObservers(), std::vector<Vreo::Geometry::GeometryObjectObserver*>{&document});
    EXPECT_EQ(set.GetCount(), 1u);

    // A given name wins; fresh codes differ.
    ASSERT_TRUE(document.ImportGeometryObjects(path, nullptr, -1, L"Given", nullptr, false));
    ASSERT_EQ(document.objects.size(), 2u);
    EXPECT_EQ(document.objects[1]->GetName(), L"Given");
    EXPECT_NE(document.objects[1]->GetTypeCode(), object->GetTypeCode());
}

TEST_F(GeometryImportTest, NamesFromTheFileStayAndEveryObjectGetsItsOwnCode)
{
    // OBJ vertex numbers run on through the file, so the second object's face uses 4 5 6 and not 1
    // 2 3.
    const std::wstring path = Write("parts.obj", "o Left\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"
                                                 "o Right\nv 5 0 0\nv 6 0 0\nv 5 1 0\nf 4 5 6\n");
    ASSERT_TRUE(document.ImportGeometryObjects(path, nullptr, -1, L"", nullptr, false));
    ASSERT_EQ(document.objects.size(), 2u);
    EXPECT_EQ(document.objects[0]->GetName(), L"Left");
    EXPECT_EQ(document.objects[1]->GetName(), L"Right");
    EXPECT_NE(document.objects[0]->GetTypeCode(), document.objects[1]->GetTypeCode());
}

TEST_F(GeometryImportTest, OneEmptyMeshOrNoImporterRejectsTheFile)
{
    // The first object is sound, yet the empty one turns down the whole file: the check at the end
    // finds that not even "Full" was added.
    const std::wstring withEmpty = Write("e.obj", "o Full\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\no Empty\n");
    EXPECT_FALSE(document.ImportGeometryObjects(withEmpty, nullptr, -1, L"", nullptr, false));
    // The bytes are a valid STL, so it is the .txt ending that causes the refusal; the next line
    // has the right ending and unusable content.
    EXPECT_FALSE(document.ImportGeometryObjects(Write("a.txt", CubeStl()), nullptr, -1, L"", nullptr, false));
    EXPECT_FALSE(document.ImportGeometryObjects(Write("b.stl", "junk"), nullptr, -1, L"", nullptr, false));
    EXPECT_TRUE(document.objects.empty());
}

TEST_F(GeometryImportTest, APhantomToothGetsItsNameCodeAndPresets)
{
    const int32_t index = Geometry::GetToothNumberIndex(0x11F00);
    // The index expression is there for its side effect: it creates the record that the presets
    // are written to.
    document.brackets[index];
    auto* width = new Vreo::Measurements::PointToPointMeasurement(&document, 0);
    document.toothMeasurements[index] = width;
    const std::wstring path = Write("tooth31.stl", CubeStl());
    // 287 is 256 + 31, a lower tooth. Shifted left by 8 bits it gives the type code 0x11F00, and
    // the name shows the 31. The name argument has no effect for a tooth.
    ASSERT_TRUE(document.ImportGeometryObjects(path, nullptr, 287, L"ignored", nullptr, true));
    ASSERT_EQ(document.objects.size(), 1u);
    GeometryObject* tooth = document.objects[0];
    EXPECT_EQ(tooth->GetTypeCode(), 0x11F00);
    EXPECT_EQ(tooth->GetName(), L"Tooth: 31 (Phantom)");
    EXPECT_TRUE(tooth->IsPhantom());
    const Vreo::Brackets::BracketSettings& settings = document.brackets[index].settings;
    EXPECT_EQ(settings.toothPoints[0].point, Point(-2.8297f, -13.7588f, -5.6095f));
    EXPECT_EQ(settings.toothPoints[2].point, Point(-3.3382f, -20.0394f, -7.2689f));
    EXPECT_EQ(settings.referenceEntries[1].point, Point(0.2244f, -18.2842f, 0.6735f));
    EXPECT_TRUE(width->IsComplete());
    EXPECT_EQ(width->data.points[0].point, Point(-6.3220f, -17.8898f, 0.6118f));
    EXPECT_EQ(width->data.points[1].objectType, 0x11F00);

    // An upper tooth without a bracket record: no presets, still added, no phantom mark.
    ASSERT_TRUE(document.ImportGeometryObjects(path, nullptr, 11, L"", nullptr, false));
    // 11 shifted left by 8 bits is 0x0B00; upper teeth come without the added 256.
    EXPECT_EQ(document.objects.back()->GetTypeCode(), 0x0B00);
    EXPECT_EQ(document.objects.back()->GetName(), L"Tooth: 11");
    EXPECT_FALSE(document.objects.back()->IsPhantom());
}

} // namespace
