// The model file's X-ray picture settings, note and reference texts, IPA value and
// modification counter.
#include "geometry/geometry.h"

#include "geometry/documentfixtures.h"
#include "history/historymanager.h"
#include "modelfilefixtures.h"
#include "modelfileloadtest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

using namespace ModelFileTest;
using DocumentTest::LogCapture;
using Document = Vreo::Geometry::Geometry;

namespace {

class ModelFileValuesTest : public ModelFileTest::ModelFileLoadTest
{
};

TEST_F(ModelFileValuesTest, EveryValueChunkIsStoredInTheModel)
{
    ModelFileBuilder b(3);
    b.Chunk(256, MeshPayload(StandardMesh(), false))
        .Chunk(2020, ByteBuilder().I32(2).F32(1.5f).F32(-2.5f).F32(90))
        .Chunk(2021, ByteBuilder().I32(4).F32(1).F32(2).F32(3))
        .Chunk(6200, ByteBuilder().Raw(std::string("Befund\0Rest", 11)))
        .Chunk(9990, ByteBuilder().Raw("Ref"))
        .Chunk(9991, ByteBuilder().U32(77))
        .Chunk(9998, ByteBuilder().U32(12));
    Document document(nullptr);
    document.parameters.frontXRayPlacement[3] = 45.0f;
    ASSERT_TRUE(Load(document, b.Build().bytes));
    EXPECT_EQ(2, document.parameters.sideXRayIndex);
    EXPECT_FLOAT_EQ(1.5f, document.parameters.sideXRayPlacement[0]);
    EXPECT_FLOAT_EQ(-2.5f, document.parameters.sideXRayPlacement[1]);
    EXPECT_FLOAT_EQ(90.0f, document.parameters.sideXRayPlacement[2]);
    // The frontal picture's position is stored y, x, z; its rotation is not in the chunk.
    EXPECT_EQ(4, document.parameters.frontXRayIndex);
    EXPECT_FLOAT_EQ(2.0f, document.parameters.frontXRayPlacement[0]);
    EXPECT_FLOAT_EQ(1.0f, document.parameters.frontXRayPlacement[1]);
    EXPECT_FLOAT_EQ(3.0f, document.parameters.frontXRayPlacement[2]);
    EXPECT_FLOAT_EQ(45.0f, document.parameters.frontXRayPlacement[3]);
    EXPECT_EQ(L"Befund", document.studyFields.noteText);
    EXPECT_EQ(L"Ref", document.studyFields.referenceText);
    EXPECT_EQ(77u, document.studyFields.ipa);
    EXPECT_EQ(12u, document.studyFields.modificationCounter);

    // An empty ModelNotes chunk sets an empty note text.
    ModelFileBuilder empty(3);
    empty.Chunk(256, MeshPayload(StandardMesh(), false)).Chunk(6200, ByteBuilder());
    Document second(nullptr);
    second.studyFields.noteText = L"old";
    ASSERT_TRUE(Load(second, empty.Build().bytes));
    EXPECT_TRUE(second.studyFields.noteText.empty());
}

TEST_F(ModelFileValuesTest, ShortChunksFailWithTheirField)
{
    struct Case
    {
        uint32_t id;
        ByteBuilder payload;
        const char* text;
    };
    const Case cases[] = {
        {2020, ByteBuilder().U16(0), "Geometry::LoadVREOXRayImage read error (1)"},
        {2020, ByteBuilder().I32(0).F32(0).F32(0), "Geometry::LoadVREOXRayImage read error (4)"},
        {2021, ByteBuilder().I32(0).U16(0), "Geometry::LoadVREOFrontXRayImage read error (2)"},
        {9991, ByteBuilder().U16(0), "Geometry::LoadVREOIPA read error (1)"},
        {9998, ByteBuilder().U8(1), "Geometry::LoadVREOModificationCounter read error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_log.Clear();
        ModelFileBuilder b(3);
        b.Chunk(256, MeshPayload(StandardMesh(), false)).Chunk(c.id, c.payload).Chunk(9991, ByteBuilder().U32(5));
        Document document(nullptr);
        EXPECT_FALSE(Load(document, b.Build().bytes));
        EXPECT_EQ(1, m_log.Count(c.text));
    }
    // A text chunk that the end of the file cuts is read as a cut file.
    ModelFileBuilder b(3);
    b.Chunk(256, MeshPayload(StandardMesh(), false));
    const std::string cut = b.Build().bytes + ByteBuilder().U32(6200).U32(100).Raw("abc").Str();
    Document document(nullptr);
    EXPECT_TRUE(Load(document, cut));
    EXPECT_EQ(1, m_log.Count("is cut inside chunk 6200"));
}

} // namespace
