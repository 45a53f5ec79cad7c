// The model file's object names and colours, object state, pictures, attached files,
// region notes and grid.
#include "geometry/geometry.h"

#include "geometry/objects/geometryobject.h"
#include "scene/meshface.h"
#include "images/internalimage.h"
#include "modelfilefixtures.h"
#include "modelfileloadtest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace ModelFileTest;
using Document = Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Geometry::MeshFace;

namespace {

// The pictures test loads model.q7m from m_dir a second time, so the base class's Load has to keep
// writing the file there under that name.
class ModelFileObjectsTest : public ModelFileLoadTest
{
};

TEST_F(ModelFileObjectsTest, NamesColoursAndStatesReachTheirObjects)
{
    // The name field has a fixed width of 32 bytes, filled up with zeros. With two label bytes
    // before it and four floats after it, one record is 1 + 1 + 32 + 16 = 50 bytes long, and the
    // reader finds the next record by that length.
    std::string name = "Oberkiefer";
    name.resize(32, '\0');
    ByteBuilder names;
    names.U8(0).U8(0).Raw(name).F32(0.5f).F32(0.25f).F32(0.125f).F32(0.75f);
    names.U8(0).U8(99).Raw(std::string(32, 'X')).F32(1).F32(1).F32(1).F32(1); // no such object
    ByteBuilder states;
    // A record is the jaw byte, the tooth byte and a 32-bit state, 6 bytes in all. The two label
    // bytes give the object's type code: 1 and 0 mean 0x10000, 0 and 11 mean 0xB00, since 11 * 256
    // = 0xB00.
    states.U8(1).U8(0).U32(1);   // the lower jaw model: hidden
    states.U8(0).U8(0).U32(0);   // the upper jaw model: state 0 changes nothing
    states.U8(0).U8(11).U32(2);  // tooth 11: any other state changes nothing
    states.U8(0).U8(99).U32(1);  // no such object
    ModelFileBuilder b = StandardMeshFile();
    // The filled state chunk stands between two empty ones, so the load has to accept a record
    // chunk without records and several chunks of one identifier.
    b.Chunk(801, names).Digested(1400, {}).Chunk(1400, states).Chunk(1400, ByteBuilder());
    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));

    const GeometryObject* upper = document.GetGeometryObjectOfType(0x0);
    ASSERT_NE(upper, nullptr);
    EXPECT_EQ(upper->GetName(), L"Oberkiefer");
    EXPECT_FLOAT_EQ(upper->GetState().color.g, 0.25f);
    EXPECT_FLOAT_EQ(upper->GetState().color.a, 0.75f);
    EXPECT_TRUE(upper->GetState().visible);
    EXPECT_FALSE(document.GetGeometryObjectOfType(0x10000)->GetState().visible);
    EXPECT_TRUE(document.GetGeometryObjectOfType(0xB00)->GetState().visible);
    // No record names tooth 11, so it keeps the name that the mesh reader gave it.
    EXPECT_EQ(document.GetGeometryObjectOfType(0xB00)->GetName(), L"Tooth: 11");
}

TEST_F(ModelFileObjectsTest, PicturesAndAttachedFilesKeepTheirBytes)
{
    // The explicit lengths carry the zero bytes into the strings; a std::string made from the bare
    // literal would stop at the first one. The 19 also takes in the literal's closing zero.
    const std::string encoded("\x89PNG not decoded\0\xff", 19);
    const std::string content("attached\0\x01\xfe", 11);
    ModelFileBuilder b = StandardMeshFile();
    // The second picture has an empty name, an empty description and no bytes, and still has to
    // arrive as a picture of its own. Only the attached file's content is stored inverted; picture
    // bytes are stored as they are.
    b.Chunk(6100, ByteBuilder().Raw(LocalString("Photo")).Raw(LocalString("Front view")).U32(19).Raw(encoded))
        .Chunk(6100, ByteBuilder().Raw(LocalString("")).Raw(LocalString("")).U32(0))
        .Chunk(6400, ByteBuilder().Raw(LocalString("../report.pdf")).U32(11).Raw(Inverted(content)));
    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));

    ASSERT_EQ(document.pictures.size(), 2u);
    const Vreo::Images::InternalImage& picture = *document.pictures[0];
    EXPECT_EQ(picture.GetName(), L"Photo");
    EXPECT_EQ(picture.GetDescription(), L"Front view");
    EXPECT_EQ(picture.GetNumber(), -1);
    EXPECT_EQ(std::string(picture.state.bytes.begin(), picture.state.bytes.end()), encoded);
    ASSERT_EQ(picture.GetObservers().size(), 1u);
    EXPECT_TRUE(document.pictures[1]->state.bytes.empty());

    // The name is kept as the file gives it; the content turned back from its stored form.
    ASSERT_EQ(document.attachedFiles.size(), 1u);
    EXPECT_EQ(document.attachedFiles[0].name, L"../report.pdf");
    EXPECT_EQ(std::string(document.attachedFiles[0].content.begin(), document.attachedFiles[0].content.end()), content);
    EXPECT_EQ(m_log.Count("Found file: ../report.pdf"), 1);

    // Pictures and notes are dropped on request; attached files stay.
    Document dropped(nullptr);
    const QString path = m_dir.path() + QStringLiteral("/model.q7m");
    ASSERT_TRUE(dropped.LoadVREOFile(path.toStdWString(), nullptr, true));
    EXPECT_TRUE(dropped.pictures.empty());
    EXPECT_EQ(dropped.attachedFiles.size(), 1u);
}

TEST_F(ModelFileObjectsTest, RegionNotesMarkTheirFacesThroughTheFaceOrder)
{
    // Tooth 11 (type 0xB00) has two faces: file face 3 first, face 6 second; the sort
    // puts face 6 (nearer the origin) first. Position 0 is face 3.
    ModelFileBuilder b = StandardMeshFile();
    // Each pair is a position among the object's faces in file order, and a label with the jaw in
    // the high byte and the tooth in the low one. So 0x000B is tooth 11 (type 0xB00), 0x0100 the
    // lower jaw model (type 0x10000), and 0x0063 is number 99, which no object has.
    b.Chunk(5200, ByteBuilder()
                      .Raw(RegionRecord("Karies", {{0, 0x000B}, {5, 0x000B}, {0, 0x0063}}))
                      .Raw(RegionRecord("second", {{0, 0x0100}})));
    Document document(nullptr);
    ASSERT_TRUE(Load(document, b.Build().bytes));
    ASSERT_EQ(document.regions.size(), 2u);
    const Vreo::Notes::RegionNote& note = document.regions.at(0);
    EXPECT_EQ(note.text, L"Karies");
    EXPECT_FLOAT_EQ(note.color.b, 0.3f);
    EXPECT_FLOAT_EQ(note.color.a, 1.0f);
    EXPECT_EQ(document.regions.at(1).text, L"second");

    const GeometryObject* tooth = document.GetGeometryObjectOfType(0xB00);
    ASSERT_EQ(tooth->faceCount, 2u);
    // Face 3 of the file: corners 3, 4, 0; after the sort it is the tooth's second face.
    EXPECT_EQ(tooth->faces[1].flags & MeshFace::kRegion, MeshFace::kRegion);
    // Notes are numbered from 0, so 0 is a real note number here and the flag is what tells a
    // marked face from an unmarked one.
    EXPECT_EQ(tooth->faces[1].region, 0);
    EXPECT_EQ(tooth->faces[0].flags & MeshFace::kRegion, 0); // position 5 is beyond the object's faces
    // Position 0 of the lower jaw model: exactly one of its faces, marked with note 1.
    const GeometryObject* lower = document.GetGeometryObjectOfType(0x10000);
    // The mark may sit at either index, because the sort decides where file face 1 ends up;
    // counting the marked faces keeps the check free of that order.
    int marked = 0;
    for (uint32_t j = 0; j < lower->faceCount; ++j) {
        if ((lower->faces[j].flags & MeshFace::kRegion) != 0) {
            ++marked;
            EXPECT_EQ(lower->faces[j].region, 1);
        }
    }
    EXPECT_EQ(marked, 1);

    // With all 255 numbers taken the next note is skipped with its faces, and the load goes on.
    ByteBuilder many;
    // These notes have no faces and only use up the numbers. The 256th names position 1 of tooth
    // 11, so a note skipped without its faces would show as a flag on that tooth.
    for (int k = 0; k < 255; ++k)
        many.Raw(RegionRecord("n", {}));
    many.Raw(RegionRecord("one too many", {{1, 0x000B}}));
    ModelFileBuilder full = StandardMeshFile();
    full.Chunk(5200, many).Chunk(9991, ByteBuilder().U32(5));
    Document crowded(nullptr);
    ASSERT_TRUE(Load(crowded, full.Build().bytes));
    EXPECT_EQ(crowded.regions.size(), 255u);
    EXPECT_EQ(m_log.Count("Geometry::LoadVREORegions memory region - note skipped"), 1);
    EXPECT_EQ(crowded.studyFields.ipa, 5u);
    const GeometryObject* crowdedTooth = crowded.GetGeometryObjectOfType(0xB00);
    for (uint32_t j = 0; j < crowdedTooth->faceCount; ++j)
        EXPECT_EQ(crowdedTooth->faces[j].flags & MeshFace::kRegion, 0);
}

TEST_F(ModelFileObjectsTest, GridTakesTheTurnedPositionAndAngles)
{
    struct Case
    {
        float ax, ay, az;
        float px, py, pz;
        float ex, ey, ez; // expected position
    };
    // The first case shows the quarter turn alone: (1, 2, 3) becomes (-2, 1, 3). In the second the
    // 30 degrees leave the position alone: (5, 0, -1) still becomes (0, 5, -1), and only the
    // rotation takes the angle.
    const Case cases[] = {
        {0, 0, 0, 1, 2, 3, -2, 1, 3},
        {0, 0, 30, 5, 0, -1, 0, 5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.az);
        ModelFileBuilder b = StandardMeshFile();
        b.Chunk(5300, ByteBuilder().F32(c.ax).F32(c.ay).F32(c.az).F32(c.px).F32(c.py).F32(c.pz));
        Document document(nullptr);
        ASSERT_TRUE(Load(document, b.Build().bytes));
        const Vreo::Math::Point& p = document.grid.GetPosition();
        EXPECT_NEAR(p.x, c.ex, 1e-4);
        EXPECT_NEAR(p.y, c.ey, 1e-4);
        EXPECT_NEAR(p.z, c.ez, 1e-4);
        // Angles about z only: the grid turns by the angle and the file's quarter turn.
        const Vreo::Math::Point& r = document.grid.GetRotation();
        EXPECT_NEAR(r.x, 0.0f, 1e-3);
        EXPECT_NEAR(r.y, 0.0f, 1e-3);
        // fmod keeps the sign of its argument, so 720 is added first to compare equal directions
        // written differently. For the angle 30 both 120 and -240 come out as 120.
        EXPECT_NEAR(std::fmod(r.z + 720.0f, 360.0f), std::fmod(c.az + 90.0f + 720.0f, 360.0f), 1e-3);
    }
}

TEST_F(ModelFileObjectsTest, ChunkEndInsideAFieldIsThatFieldsReadError)
{
    struct Case
    {
        uint32_t id;
        std::string payload;
        const char* text;
    };
    const std::string names = ByteBuilder().U8(0).U8(0).Raw(std::string(32, 'N')).F32(1).F32(1).F32(1).F32(1).Str();
    // Each payload ends inside the field whose read error is expected. Of the 50-byte name record,
    // 1 byte lacks the tooth byte, 20 end inside the name and 49 lack one byte of the last float.
    // Seven bytes of chunk 1400 are one whole record and the first byte of the next. A region
    // record has its face count at byte 523 and 6 bytes per face from byte 527, so 525 cuts the
    // count and 535 the second face.
    const Case cases[] = {
        {801, names.substr(0, 1), "Geometry::LoadVREOObjectNameAndColor read error (2)"},
        {801, names.substr(0, 20), "Geometry::LoadVREOObjectNameAndColor read error (3)"},
        {801, names.substr(0, 49), "Geometry::LoadVREOObjectNameAndColor read error (4)"},
        {1400, std::string("\x01\x00\x01\x00\x00\x00\x09", 7), "Geometry::LoadVREOObjectState read error (2)"},
        {1400, std::string("\x01\x00\x01", 3), "Geometry::LoadVREOObjectState read error (3)"},
        {6100, LocalString("abc").Str().substr(0, 5), "Geometry::LoadVREOImageData read image name error"},
        {6100, LocalString("a").Str() + LocalString("desc").Str().substr(0, 3),
         "Geometry::LoadVREOImageData read image description error"},
        {6100, LocalString("a").Str() + LocalString("d").Str() + "\x01", "Geometry::LoadVREOImageData read error"},
        {6100, LocalString("a").Str() + LocalString("d").Str() + ByteBuilder().U32(0xFFFFFFF0u).Raw("abc").Str(),
         "Geometry::LoadVREOImageData read error (3)"},
        {6400, std::string("\x05\x00", 2), "Geometry::LoadVREOAttachedFile read error (0)"},
        {6400, LocalString("f").Str() + "\x01\x02", "Geometry::LoadVREOAttachedFile read error (1)"},
        {6400, LocalString("f").Str() + ByteBuilder().U32(10).Raw("abc").Str(),
         "Geometry::LoadVREOAttachedFile read error (4)"},
        {5200, std::string(8, '\0'), "Geometry::LoadVREORegions read error (1)"},
        {5200, RegionRecord("t", {}).Str().substr(0, 300), "Geometry::LoadVREORegions read error (2)"},
        {5200, RegionRecord("t", {}).Str().substr(0, 525), "Geometry::LoadVREORegions read error (3)"},
        {5200, RegionRecord("t", {{0, 0x000B}, {1, 0x000B}}).Str().substr(0, 535),
         "Geometry::LoadVREORegions read error (5)"},
        {5300, std::string(8, '\0'), "Geometry::LoadVREOGrid read error (1)"},
        {5300, std::string(20, '\0'), "Geometry::LoadVREOGrid read error (2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_log.Clear();
        // A chunk after the short one: the reader must not run on into it.
        ModelFileBuilder b = StandardMeshFile();
        b.Chunk(c.id, ByteBuilder().Raw(c.payload)).Chunk(9991, ByteBuilder().U32(5));
        Document document(nullptr);
        EXPECT_FALSE(Load(document, b.Build().bytes));
        EXPECT_EQ(m_log.Count(c.text), 1);
        // The later chunk would have set this field to 5, so 0 shows that the load stopped at the
        // short chunk.
        EXPECT_EQ(document.studyFields.ipa, 0u);
        EXPECT_TRUE(document.modelFileFaceTables.IsEmpty());
    }
}

} // namespace
