// The whole-object operations of the model document that run the small-part
// job: the selection they need, the replacement with the source's looks, undo.
#include "geometry/geometry.h"

#include "geometry/documentfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "meshkernels/meshfixtures.h"

#include <gtest/gtest.h>

namespace {

using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;
using Vreo::Math::Point;

// Gives each test a document with one object of two separate parts, so that removing the small
// part has a visible result: 16 faces before, 12 after.
class ObjectJobsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DocumentTest::ResetHistory();
        // A cube with a loose tetrahedron beside it.
        MeshFixtures::Mesh mesh = MeshFixtures::Cube();
        const MeshFixtures::Mesh tetrahedron = MeshFixtures::Tetrahedron();
        // Taken before the tetrahedron's vertices are appended. Its faces count from 0, so they
        // need this offset to point at their own vertices and not at the cube's.
        const uint32_t base = mesh.VertexCount();
        for (const auto& v : tetrahedron.vertices)
            mesh.AddVertex(v.position + Point(5, 0, 0));
        for (const auto& f : tetrahedron.faces)
            mesh.AddFace(base + f.vertices[0], base + f.vertices[1], base + f.vertices[2]);
        source = DocumentTest::AddObject(document, 0x20001);
        // The arrays must have their size before the copies below, which write through plain
        // pointers and do not grow anything.
        ASSERT_TRUE(source->CreateVertices(mesh.VertexCount()));
        ASSERT_TRUE(source->CreateFaces(mesh.FaceCount()));
        std::copy(mesh.vertices.begin(), mesh.vertices.end(), source->vertices.get());
        std::copy(mesh.faces.begin(), mesh.faces.end(), source->faces.get());
        source->GetState().name = L"Scan";
        source->GetState().color = Vreo::Math::Color(0.5f, 0.25f, 0.75f, 1.0f);
    }
    void TearDown() override { DocumentTest::ResetHistory(); }

    Geometry document{nullptr};
    GeometryObject* source = nullptr;
};

TEST_F(ObjectJobsTest, NothingHappensWithoutASelectedObject)
{
    document.parameters.selectedObjectId = 0x20001;
    // The id is valid here and only the mode is wrong; further down the mode is right and the id
    // matches no object. Each condition is thus tested by itself.
    document.parameters.objectSelectionMode = false;
    EXPECT_FALSE(document.OptimizeObject(20000, 7, 0.15));
    EXPECT_FALSE(document.RemoveSmallObjects(5));
    document.parameters.objectSelectionMode = true;
    document.parameters.selectedObjectId = 0x20009;
    EXPECT_FALSE(document.RemoveSmallObjects(5));
    ASSERT_EQ(document.objects.size(), 1u);
    EXPECT_EQ(document.objects[0], source);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0u);
}

TEST_F(ObjectJobsTest, TheResultTakesTheSourcesPlaceAndLooksAsOneStep)
{
    document.parameters.objectSelectionMode = true;
    document.parameters.selectedObjectId = 0x20001;
    // With 5 as the limit, the tetrahedron with its 4 faces goes and the cube with its 12 stays.
    ASSERT_TRUE(document.RemoveSmallObjects(5));
    ASSERT_EQ(document.objects.size(), 1u);
    GeometryObject* result = document.objects[0];
    ASSERT_NE(result, source);
    EXPECT_EQ(result->faceCount, 12u);
    EXPECT_EQ(result->GetName(), L"Scan");
    // The source may still be read after it has left the document, because the undo step needs it
    // alive.
    EXPECT_EQ(result->GetState().color.ToRGB(), source->GetState().color.ToRGB());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1u);

    HistoryManager::Instance().Undo();
    ASSERT_EQ(document.objects.size(), 1u);
    // Undo puts back the very same object, not a copy, so pointers to it hold good again.
    EXPECT_EQ(document.objects[0], source);
    EXPECT_EQ(source->faceCount, 16u);
}

} // namespace
