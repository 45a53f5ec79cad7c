// The attachment vectors and textures of the objects, the read-only surgery object, and
// the guide lines and macro programs of a model.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/geometryparameters.h"
#include "geometry/measurements/anglemeasurement.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/macroprogram.h"
#include "geometry/measurements/macroprograms.h"
#include "geometry/measurements/overbitemeasurement.h"
#include "geometry/measurements/overjetmeasurement.h"
#include "geometry/measurements/planetoplanemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "math/indexedmesh.h"
#include "studies/studychunkreader.h"

#include "support/largestallocation.h"
#include "bytebuilder.h"
#include "framingvalidator.h"
#include "savedstudies.h"
#include "studyfiletest.h"
#include "studyfixtures.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using StudyTest::StudyFileBuilder;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;
using namespace Vreo::Measurements;

namespace {

// Exercises how a study file stores attachment vectors, textures, guide lines, macro programs and
// the surgery object, and which object is selected after a read. Some tests build a model in
// memory, save it, load it back and compare both the fields and the order of the chunks. Others
// put chunks together byte by byte, so that lengths, counts and cut-off points can be wrong on
// purpose, and then check the exact text logged. Many hand-made files end with a 0x202 chunk,
// whose effect on IsComparison shows that the reader found the next chunk after the one under
// test. The last tests cover object selection and large meshes inflated on threads.
constexpr int32_t kTooth = 0x1100;
// Works out to -43521: ten times 0x1100 (4352) is 43520, negated and less one. The code is derived
// from the tooth's, so changing kTooth moves both together.
constexpr int32_t kAttachment = -(10 * kTooth) - 1;

// The three coordinates are always different, x, x + 1 and x + 2, so a reader that swaps or
// repeats an axis cannot pass the comparisons.
GeometryObjectPoint ObjectPoint(float x, int32_t object, int32_t face)
{
    GeometryObjectPoint p;
    p.point = Point(x, x + 1, x + 2);
    p.objectType = object;
    p.faceIndex = face;
    return p;
}

// Builds a measurement of any kind whose data has points, picked, visible and color, filled with
// values that differ from point to point. With seed 4, point 2 becomes (6, 7, 8) on face 2, which
// the round trip test checks by number.
template <typename Kind>
Kind* NewPicked(Geometry& model, const std::wstring& name, float seed)
{
    Kind* m = nullptr;
    // The branch is chosen at compile time because the point to point constructor takes one
    // argument more than the others. With a plain if, both calls would have to compile for every
    // kind.
    if constexpr (std::is_same_v<Kind, PointToPointMeasurement>) {
        m = new Kind(&model, name, ObjectPoint(seed, kTooth, 3), 0);
    } else {
        m = new Kind(&model, name, ObjectPoint(seed, kTooth, 3));
    }
    // Overwrites every point, including the one handed to the constructor, so the stored values
    // depend on seed and index alone. Point 1 is left unpicked, so a reader that sets all the
    // flags, or none, is noticed.
    for (size_t i = 0; i < std::size(m->data.points); ++i) {
        m->data.points[i] = ObjectPoint(seed + static_cast<float>(i), kTooth, static_cast<int32_t>(i));
        m->data.picked[i] = i != 1;
    }
    // Hidden and red, so that visibility and colour are given set values too.
    m->data.visible = false;
    m->data.color = Vreo::Math::Color(1.0f, 0.0f, 0.0f, 1.0f);
    return m;
}

class StudyObjectChunksTest : public StudyTest::StudyFileTest
{
protected:
    // A tooth with an attachment placed on it, a textured jaw, two guide lines and three
    // macro programs (one without items).
    std::unique_ptr<Study> FullStudy()
    {
        std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 3);
        Geometry& model = *study->GetModels().front();
        GeometryObject& jaw = *model.objects.front();
        StudyTest::AddMeshObject(model, kTooth, L"Tooth 11", 3, 2.0f);
        GeometryObject& attachment = StudyTest::AddMeshObject(model, kAttachment, L"Attachment", 2, 3.0f);
        // The reference to the tooth has to be in place before CalculateAxes, since the centre and
        // axes are worked out from it. The load links the two again, and the second save must then
        // give the same bytes.
        attachment.SetReferenceObject(kAttachment, model.GetGeometryObjectOfType(kTooth));
        // Its centre and axes as a load leaves them (they follow the tooth).
        attachment.CalculateAxes();
        attachment.GetState().attachmentKind = 2;
        attachment.placement.offset = Point(0.5f, -0.25f, 1.0f);
        for (int i = 0; i < 3; ++i) {
            // The handle points are (0, 2, -3), (1, 2, -3) and (2, 2, -3): only x tells them
            // apart, which is enough to show a wrong order.
            attachment.placement.handlePoints[i] = Point(static_cast<float>(i), 2.0f, -3.0f);
        }
        attachment.placement.anchorVertexIndex = 7;
        attachment.GetState().localMatrix.Translate(1.0, 2.0, 3.0);

        // One record per face, each with six floats. The loop below fills them so that neither
        // faces nor components repeat in step: face 2, component 3 gets 0.375 + 0.02 = 0.395.
        EXPECT_TRUE(jaw.CreateTextureCooridnates(jaw.faceCount));
        for (uint32_t f = 0; f < jaw.faceCount; ++f) {
            for (int k = 0; k < 6; ++k) {
                jaw.textureCoordinates[f].uv[k] = 0.125f * static_cast<float>(k) + 0.01f * static_cast<float>(f);
            }
        }
        // Width and height differ, so a swapped size would show when the image is read back.
        QImage texture(8, 4, QImage::Format_RGB32);
        texture.fill(qRgb(200, 40, 10));
        jaw.SetTextureImage(texture, {});

        // The first line has both points set, is hidden and carries a name beyond the 16-bit
        // plane. The second has an empty name and only the point given to its constructor, so the
        // two cover both ends of what a guide line can hold.
        auto* line = new GuideLine(&model, L"Mitte \U0001F9B7", ObjectPoint(1, kTooth, 4));
        line->data.points[1] = ObjectPoint(5, 0x10000, 9);
        line->data.pointSet[1] = true;
        line->data.visible = false;
        line->data.color = Vreo::Math::Color(0.0f, 1.0f, 0.0f, 1.0f);
        model.guideLines.push_back(line);
        model.guideLines.push_back(new GuideLine(&model, L"", ObjectPoint(2, kTooth, 1)));

        auto program = std::make_unique<MacroProgram>(model.macroPrograms.get(), L"Setup \U0001F600");
        // Appends one item to the program. The scale also goes into the rotation, the translation
        // and the maxilla flag, so every item differs: 0.5 gives maxilla false, while 1.5, 2 and 3
        // give true. The lambda holds program by reference, so it must not be called once program
        // has been moved into the model.
        const auto add = [&](Measurement* m, float scale) {
            auto item = std::make_unique<MacroProgramItem>(program.get(), m);
            item->data.rotation = Point(scale, 2, 3);
            item->data.translation = Point(-1, -2, scale);
            item->data.scale = scale;
            item->data.maxilla = scale > 1.0f;
            item->data.mandible = true;
            program->items.push_back(std::move(item));
        };
        add(NewPicked<PointToPointMeasurement>(model, L"11-21", 1), 0.5f);
        add(NewPicked<AngleMeasurement>(model, L"Winkel", 2), 1.5f);
        // Placed in the middle, as item 2, so that the items behind it move up by one on saving.
        // At the end of the list, a wrong index after the gap would go unseen.
        add(new PlaneToPlaneMeasurement(&model), 9.0f); // no stored form: left out
        add(NewPicked<OverjetMeasurement>(model, L"OJ", 3), 2.0f);
        add(NewPicked<OverbiteMeasurement>(model, L"OB \U0001F9B7", 4), 3.0f);
        // Only the unique_ptr moves; the program stays at its address, so the pointer each item
        // was given at construction remains valid.
        model.macroPrograms->programs.push_back(std::move(program));
        model.macroPrograms->programs.push_back(std::make_unique<MacroProgram>(model.macroPrograms.get(), L"Leer"));
        return study;
    }
};

// Every family written from the model, read back field for field, and saved again to the
// same bytes.
TEST_F(StudyObjectChunksTest, EveryFamilyRoundTrips)
{
    std::unique_ptr<Study> study = FullStudy();
    const Geometry& model = *study->GetModels().front();
    const std::string saved = Save(*study, "full.qzt");
    // The item number counts from zero in the list as it was before saving, so it names the plane
    // to plane item. Count must be exactly one: the other items are not reported.
    EXPECT_EQ(1, m_log.Count("Study::SaveMacroPrograms item 2 of macro program 'Setup \U0001F600' has no stored "
                             "measurement form: left out"));

    std::unique_ptr<Study> back = Load(saved);
    ASSERT_EQ(1u, back->GetGeometryCount());
    Geometry& read = *back->GetModels().front();
    // The comparisons below pair objects by position as well as by type code, so the counts must
    // agree before any of them run.
    ASSERT_EQ(model.objects.size(), read.objects.size());

    // Each family is compared in its own lambda. A failed ASSERT returns from that lambda only, so
    // the families after it are still checked in the same run.
    struct Family
    {
        const char* name;
        std::function<void()> compare;
    };
    const Family families[] = {
        {"attachment vectors",
         [&] {
             const GeometryObject& a = *read.GetGeometryObjectOfType(kAttachment);
             const GeometryObject& b = *model.GetGeometryObjectOfType(kAttachment);
             EXPECT_TRUE(a.AreAttachmentVectorsSet());
             EXPECT_EQ(b.placement.offset, a.placement.offset);
             for (int i = 0; i < 3; ++i) {
                 EXPECT_EQ(b.placement.handlePoints[i], a.placement.handlePoints[i]);
             }
             EXPECT_EQ(7, a.placement.anchorVertexIndex);
             EXPECT_TRUE(a.GetState().localMatrix == b.GetState().localMatrix);
             // The tooth is the attachment's reference object but was given no vectors itself, so
             // the flag must not spread to it.
             EXPECT_FALSE(read.GetGeometryObjectOfType(kTooth)->AreAttachmentVectorsSet());
         }},
        {"textures",
         [&] {
             const GeometryObject& a = *read.objects.front();
             const GeometryObject& b = *model.objects.front();
             ASSERT_EQ(b.textureCoordinateCount, a.textureCoordinateCount);
             for (uint32_t f = 0; f < a.textureCoordinateCount; ++f) {
                 for (int k = 0; k < 6; ++k) {
                     EXPECT_EQ(b.textureCoordinates[f].uv[k], a.textureCoordinates[f].uv[k]);
                 }
             }
             EXPECT_EQ(QSize(8, 4), a.GetImage().size());
             // The encoded picture is kept next to the decoded image; the second save at the end
             // of the test needs it to write the same bytes again.
             EXPECT_FALSE(a.GetTextureBytes().empty());
             EXPECT_FALSE(read.objects[1]->HasTextureCoordinates());
         }},
        {"guide lines",
         [&] {
             ASSERT_EQ(2u, read.guideLines.size());
             for (size_t l = 0; l < 2; ++l) {
                 const GuideLineData& a = read.guideLines[l]->data;
                 const GuideLineData& b = model.guideLines[l]->data;
                 EXPECT_EQ(b.name, a.name);
                 ASSERT_EQ(2u, a.points.size());
                 for (size_t i = 0; i < 2; ++i) {
                     EXPECT_EQ(b.points[i].point, a.points[i].point);
                     EXPECT_EQ(b.points[i].objectType, a.points[i].objectType);
                     EXPECT_EQ(b.points[i].faceIndex, a.points[i].faceIndex);
                     // For the second line this compares a point that was never set by the test,
                     // so the flag has to travel with each point and not be taken as true.
                     EXPECT_EQ(b.pointSet[i], a.pointSet[i]);
                 }
                 EXPECT_EQ(b.visible, a.visible);
                 EXPECT_EQ(b.color.ToRGBA(), a.color.ToRGBA());
             }
         }},
        {"macro programs",
         [&] {
             ASSERT_EQ(2u, read.macroPrograms->programs.size());
             const MacroProgram& a = *read.macroPrograms->programs[0];
             const MacroProgram& b = *model.macroPrograms->programs[0];
             EXPECT_EQ(b.name, a.name);
             EXPECT_EQ(L"Leer", read.macroPrograms->programs[1]->name);
             EXPECT_TRUE(read.macroPrograms->programs[1]->items.empty());
             // Maps each item read back to its item in the source program. Source item 2 was left
             // out, so read item 2 is compared with source item 3, the overjet, and read item 3
             // with source item 4, the overbite.
             const std::vector<size_t> kept = {0, 1, 3, 4};
             ASSERT_EQ(kept.size(), a.items.size());
             for (size_t i = 0; i < kept.size(); ++i) {
                 const MacroProgramItem& x = *a.items[i];
                 const MacroProgramItem& y = *b.items[kept[i]];
                 EXPECT_EQ(y.data.rotation, x.data.rotation);
                 EXPECT_EQ(y.data.translation, x.data.translation);
                 EXPECT_EQ(y.data.scale, x.data.scale);
                 EXPECT_EQ(y.data.maxilla, x.data.maxilla);
                 EXPECT_EQ(y.data.mandible, x.data.mandible);
                 ASSERT_NE(nullptr, x.GetMeasurement());
                 EXPECT_EQ(y.GetMeasurement()->GetTag(), x.GetMeasurement()->GetTag());
                 // A nested measurement belongs to the model that was read, not to the program or
                 // to the model it was saved from.
                 EXPECT_EQ(&read, x.GetMeasurement()->GetOwner());
             }
             // The casts rest on the order in which FullStudy adds the items: the point to point
             // measurement comes first, and the overbite is fourth once the plane to plane item is
             // gone.
             const auto& ptp = static_cast<const PointToPointMeasurement&>(*a.items[0]->GetMeasurement());
             const auto& ptpBefore = static_cast<const PointToPointMeasurement&>(*b.items[0]->GetMeasurement());
             EXPECT_EQ(L"11-21", ptp.data.name);
             EXPECT_EQ(ptpBefore.data.points[1].point, ptp.data.points[1].point);
             EXPECT_FALSE(ptp.data.picked[1]);
             EXPECT_FALSE(ptp.data.visible);
             const auto& ob = static_cast<const OverbiteMeasurement&>(*a.items[3]->GetMeasurement());
             EXPECT_EQ(L"OB \U0001F9B7", ob.data.name);
             // Seed 4 plus index 2 gives 6, with face 2, as NewPicked fills it.
             EXPECT_EQ(ObjectPoint(6, kTooth, 2).point, ob.data.points[2].point);
             // The items' measurements are not the model's.
             EXPECT_TRUE(read.measurements.empty());
         }},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        family.compare();
    }

    // The chunk order: after each object its data, 0x2200 for the attachment and 0x360 for
    // the textured jaw; macro programs after the measurements; guide lines after the notes.
    const std::vector<uint32_t> ids = StudyTest::ValidateStudyFraming(saved).Ids();
    const auto jawAt = std::find(ids.begin(), ids.end(), 0x311u);
    // Also covers a chunk that was not found: the distance is then zero. Without this check the
    // five-element range below could run past the end of ids.
    ASSERT_GE(ids.end() - jawAt, 5);
    EXPECT_EQ(std::vector<uint32_t>({0x311, 0x340, 0xE31, 0x350, 0x360}), std::vector<uint32_t>(jawAt, jawAt + 5));
    const auto vectorsAt = std::find(ids.begin(), ids.end(), 0x2200u);
    ASSERT_NE(ids.end(), vectorsAt);
    // Looks two chunks back as well, since the vectors come after the attachment's own 0x311 and
    // 0x340 and before its 0xE31.
    EXPECT_EQ(std::vector<uint32_t>({0x311, 0x340, 0x2200, 0xE31, 0x350}),
              std::vector<uint32_t>(vectorsAt - 2, vectorsAt + 3));
    const auto macroAt = std::find(ids.begin(), ids.end(), 0xC00u);
    ASSERT_NE(ids.end(), macroAt);
    // Two 0xC00 chunks in a row: the program without items is written as well, not dropped.
    EXPECT_EQ(std::vector<uint32_t>({0x4D0, 0xC00, 0xC00, 0x700}), std::vector<uint32_t>(macroAt - 1, macroAt + 3));
    const auto notesAt = std::find(ids.begin(), ids.end(), 0xA10u);
    ASSERT_GE(ids.end() - notesAt, 4);
    EXPECT_EQ(std::vector<uint32_t>({0xA10, 0xA20, 0xA20, 0xB00}), std::vector<uint32_t>(notesAt, notesAt + 4));
    // One each in the whole file: objects without texture or vectors get no empty chunk of that
    // kind.
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x360u));
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), 0x2200u));

    // The texture's picture is written back as it was read, not encoded again; the
    // attachment, linked to its tooth again by the load, with its vectors.
    const std::string again = Save(*back, "again.qzt");
    // Compared with EXPECT_TRUE so that a difference prints the short message and not two whole
    // binary files.
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(again) == StudyTest::WithoutSaveCounters(saved))
        << "the second save differs from the first";
}

// The read-only surgery object: its vertices packed before its faces; an object of the
// model list, saved as a plain object.
TEST_F(StudyObjectChunksTest, TheSurgeryObjectIsReadWithItsVerticesFirst)
{
    const std::vector<StudyTest::FixtureFace> faces = StudyTest::QuadFaces();
    const std::vector<StudyTest::FixtureVertex> vertices = StudyTest::QuadVertices();
    ByteBuilder raw;
    // The order inside the packed block is what sets this form apart: all vertices first, then the
    // faces. Swapping the two loops would still inflate to the right size but give wrong geometry.
    for (const StudyTest::FixtureVertex& v : vertices) {
        raw.Point(v.x, v.y, v.z);
    }
    for (const StudyTest::FixtureFace& f : faces) {
        // A face takes 14 bytes: three 32-bit vertex indices, then one byte of flags and one of
        // attribute.
        raw.U32(f.a).U32(f.b).U32(f.c).U8(f.flags).U8(f.attribute);
    }
    const std::string packed = StudyTest::Zlib(raw.Str());
    // Only the type code and the name vary; the mesh is shared. The header gives the face count
    // before the vertex count although the vertices lie first in the block, and the inflated size
    // before the compressed one.
    const auto surgery = [&](int32_t typeCode, const std::u32string& name) {
        return ByteBuilder()
            .U8(1)
            .I32(typeCode)
            .U32(0xFF102030)
            .WString(name)
            .Matrix(StudyTest::SampleMatrix())
            .Point(1, 2, 3)
            .I32(-1)
            .U32(static_cast<uint32_t>(faces.size()))
            .U32(static_cast<uint32_t>(vertices.size()))
            .U32(static_cast<uint32_t>(raw.Size()))
            .U32(static_cast<uint32_t>(packed.size()))
            .Raw(packed)
            .U8(0);
    };
    const ByteBuilder object = surgery(0x10000, U"Guide");
    // The surgery object follows an ordinary object, so it lands at index 1. The 0xE31 chunk
    // refers to it by its type code 0x10000, which works only if the object was already added to
    // the model.
    const std::string file = WithObjects({0x1100}, ByteBuilder()
                                                       .Chunk(0x331, object)
                                                       .Chunk(0xE31, ByteBuilder().I32(0x10000).U8(0).U8(1))
                                                       .Chunk(0x202, ByteBuilder().U32(1)));
    std::unique_ptr<Study> study = Load(file);
    const Geometry& model = *study->GetModels().front();
    ASSERT_EQ(2u, model.objects.size());
    const GeometryObject& read = *model.objects[1];
    EXPECT_EQ(0x10000, read.GetTypeCode());
    EXPECT_EQ(L"Guide", read.GetName());
    ASSERT_EQ(faces.size(), read.faceCount);
    ASSERT_EQ(vertices.size(), read.vertexCount);
    for (size_t f = 0; f < faces.size(); ++f) {
        // Checks the last index and the attribute of each face: both come late in the record, so a
        // slip anywhere before them shows here.
        EXPECT_EQ(faces[f].c, read.faces[f].vertices[2]);
        EXPECT_EQ(faces[f].attribute, read.faces[f].region);
    }
    EXPECT_EQ(Point(1, 1, 0.5f), read.vertices[3].position);
    // No lower-jaw override for this form; the chunks after it are its own.
    EXPECT_FALSE(read.GetState().followsIndirectMatrix);
    EXPECT_TRUE(read.GetState().afterTreatment);
    // Comes from the 0x202 chunk at the end, so the surgery object and its 0xE31 chunk were both
    // read to exactly their ends.
    EXPECT_TRUE(study->IsComparison());

    const std::vector<uint32_t> ids = StudyTest::ValidateStudyFraming(Save(*study, "surgery.qzt")).Ids();
    // The read form is not written back: the file then has two 0x311 chunks, the ordinary object
    // and the former surgery object.
    EXPECT_EQ(0, std::count(ids.begin(), ids.end(), 0x331u));
    EXPECT_EQ(2, std::count(ids.begin(), ids.end(), 0x311u));

    // A name beyond the plane: the length counts it twice, the next chunk is found.
    const ByteBuilder beyond = surgery(0x1101, U"Zahn \U0001F9B7");
    // The length is passed by hand, four bytes more than the payload really has, because the one
    // character beyond the plane is counted as two of four bytes each. The reader has to find the
    // 0x202 chunk at the real end and not at the stated one.
    std::unique_ptr<Study> other = Load(WithObjects({0x1100}, ByteBuilder()
                                                                  .Chunk(0x331, static_cast<uint32_t>(beyond.Size() + 4), beyond)
                                                                  .Chunk(0x202, ByteBuilder().U32(1))));
    ASSERT_EQ(2u, other->GetModels().front()->objects.size());
    EXPECT_EQ(L"Zahn \U0001F9B7", other->GetModels().front()->objects[1]->GetName());
    EXPECT_TRUE(other->IsComparison());
}

// The Parts' edge cases: a short attachment chunk changes nothing, a chunk naming no object
// is skipped; a texture with no picture keeps its coordinates; an empty macro program.
TEST_F(StudyObjectChunksTest, EdgeCasesOfTheReaders)
{
    ByteBuilder raw;
    // One face's record: 0, 0.25 and so on up to 1.25, six floats or 24 bytes, which is the
    // inflated size the chunk below states.
    for (int k = 0; k < 6; ++k) {
        raw.F32(0.25f * static_cast<float>(k));
    }
    const std::string packed = StudyTest::Zlib(raw.Str());
    // The first 0x2200 chunk holds a type code and one point and then stops. The two chunks with
    // unknown codes, 0x7777 and 0x5555, are logged in decimal as 30583 and 21845. The texture
    // chunk ends with a picture length of zero.
    const ByteBuilder chunks = ByteBuilder()
                                   .Chunk(0x2200, ByteBuilder().I32(0x10000).Point(1, 2, 3))
                                   .Chunk(0x2200, ByteBuilder().I32(0x7777).Raw(std::string(180, '\0')))
                                   .Chunk(0x360, ByteBuilder().I32(0x10000).U32(1).U32(24).U32(static_cast<uint32_t>(packed.size()))
                                                     .Raw(packed).U32(0))
                                   .Chunk(0x360, ByteBuilder().I32(0x5555).U32(1))
                                   .Chunk(0xC00, ByteBuilder().WString(U"Nichts"))
                                   .Chunk(0x202, ByteBuilder().U32(1));
    std::unique_ptr<Study> study = Load(WithModel(chunks));
    const Geometry& model = *study->GetModels().front();
    const GeometryObject& jaw = *model.objects.front();
    EXPECT_FALSE(jaw.AreAttachmentVectorsSet());
    // The short chunk did contain a whole point, yet the offset stays at its default: the values
    // are taken over together or not at all.
    EXPECT_EQ(Point(), jaw.placement.offset);
    ASSERT_EQ(1u, jaw.textureCoordinateCount);
    EXPECT_EQ(1.25f, jaw.textureCoordinates[0].uv[5]);
    EXPECT_TRUE(jaw.GetImage().isNull());
    // A chunk for an unknown object is logged and skipped without failing the load, unlike the
    // broken chunks of the next test.
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS object 30583 not found: chunk skipped"));
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkGEOMETRYOBJECT_TEXTURES object 21845 not found: chunk skipped"));
    ASSERT_EQ(1u, model.macroPrograms->programs.size());
    EXPECT_TRUE(model.macroPrograms->programs[0]->items.empty());
    EXPECT_TRUE(study->IsComparison());
    // A program without items is a chunk of its name alone.
    const std::vector<std::string> macros = Payloads(Save(*study, "edge.qzt"), 0xC00);
    ASSERT_EQ(1u, macros.size());
    // The written payload equals the one that was read, so no item count or end mark follows the
    // name.
    EXPECT_EQ(ByteBuilder().WString(U"Nichts").Str(), macros[0]);
}

// Broken and hostile chunks fail with the text of the field, with memory bounded by the
// chunk; nothing is read past a chunk's end.
TEST_F(StudyObjectChunksTest, BrokenChunksFailWithTheirText)
{
    // One stored point as guide lines and measurements hold it: coordinates, object type, face
    // index and one flag byte.
    const ByteBuilder point = ByteBuilder().Point(1, 2, 3).I32(0x10000).I32(0).U8(1);
    ByteBuilder ptp = ByteBuilder().WString(U"m");
    ptp.Raw(point).Raw(point).U8(1).U8(0).U32(0xFFFFFFFF);
    // A complete nested measurement, id and length in front. The cases that cut a macro item after
    // it can then reach the fields behind the measurement.
    const ByteBuilder item = ByteBuilder().U32(0x410).U32(static_cast<uint32_t>(ptp.Size())).Raw(ptp);
    struct Case
    {
        const char* name;
        ByteBuilder chunk;
        const char* text;
    };
    // The number in a read error tells which field failed, so each case must reach that field and
    // no further. Raw size: a record takes 24 bytes, so 48 bytes fit two records and not
    // 0x7FFFFFFF. Nested length: 20 bytes cover the one-letter name (4 + 4) and the first
    // coordinates (12), so the point's object type fails although 30 more bytes follow in the
    // chunk.
    const Case cases[] = {
        {"attachment vectors without a type code", ByteBuilder().Chunk(0x2200, ByteBuilder().U16(1)),
         "Study::LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS read error(1)"},
        {"texture raw size not the records'", ByteBuilder().Chunk(0x360, ByteBuilder().I32(0x10000).U32(0x7FFFFFFF).U32(48).U32(4)),
         "Study::LoadChunkGEOMETRYOBJECT_TEXTURES read error(6)"},
        {"texture compressed bytes beyond the chunk",
         ByteBuilder().Chunk(0x360, ByteBuilder().I32(0x10000).U32(1).U32(24).U32(0x40000000).U32(0)),
         "Study::LoadChunkGEOMETRYOBJECT_TEXTURES read error(7)"},
        {"texture coordinates that do not inflate",
         ByteBuilder().Chunk(0x360, ByteBuilder().I32(0x10000).U32(1).U32(24).U32(6).Raw("broken").U32(0)),
         "Study::LoadChunkGEOMETRYOBJECT_TEXTURES read error(8)"},
        {"texture picture beyond the chunk",
         ByteBuilder().Chunk(0x360, ByteBuilder().I32(0x10000).U32(0).U32(0).U32(0).U32(0x7FFFFFF0).U32(1)),
         "Study::LoadChunkGEOMETRYOBJECT_TEXTURES read error(13)"},
        {"texture cut inside its counts", ByteBuilder().Chunk(0x360, ByteBuilder().I32(0x10000).U16(1)),
         "Study::LoadChunkGEOMETRYOBJECT_TEXTURES read error(3)"},
        {"guide line name beyond the chunk", ByteBuilder().Chunk(0xA20, ByteBuilder().U32(0x10000000).U32(65)),
         "Study::LoadChunkGUIDELINE read error(1-2)"},
        {"guide line cut before its colour",
         ByteBuilder().Chunk(0xA20, ByteBuilder().WString(U"g").Raw(point).Raw(point).U8(1).U16(0)),
         "Study::LoadChunkGUIDELINE read error(8)"},
        {"guide line point cut", ByteBuilder().Chunk(0xA20, ByteBuilder().WString(U"g").Point(1, 2, 3).U16(0)),
         "Study::LoadChunkGUIDELINE read error(4)"},
        {"macro name beyond the chunk", ByteBuilder().Chunk(0xC00, ByteBuilder().U32(0x10000000)),
         "Study::LoadChunkMACROPROGRAM read error(1)"},
        {"macro item of no stored kind",
         ByteBuilder().Chunk(0xC00, ByteBuilder().WString(U"p").U32(0x480).U32(0).Raw(std::string(30, '\0'))),
         "Study::LoadChunkMACROPROGRAM unknown measurement type"},
        {"macro nested length beyond the chunk", ByteBuilder().Chunk(0xC00, ByteBuilder().WString(U"p").U32(0x410).U32(5000)),
         "Study::LoadChunkMACROPROGRAM read error(3)"},
        {"macro nested id cut", ByteBuilder().Chunk(0xC00, ByteBuilder().WString(U"p").U16(0x410)),
         "Study::LoadChunkMACROPROGRAM read error(2)"},
        {"macro item cut after its measurement", ByteBuilder().Chunk(0xC00, ByteBuilder().WString(U"p").Raw(item).Point(1, 1, 1)),
         "Study::LoadChunkMACROPROGRAM read error(5)"},
        {"macro item cut before its jaw flags",
         ByteBuilder().Chunk(0xC00, ByteBuilder().WString(U"p").Raw(item).Point(1, 1, 1).Point(2, 2, 2).F32(1)),
         "Study::LoadChunkMACROPROGRAM read error(7)"},
        {"macro nested measurement cut by its own length",
         ByteBuilder().Chunk(0xC00, ByteBuilder().WString(U"p").U32(0x410).U32(20).Raw(ptp).Raw(std::string(30, '\0'))),
         "Study::LoadChunkPOINT_TO_POINT_MEASUREMENT read error(4)"},
        {"surgery object name beyond the chunk",
         ByteBuilder().Chunk(0x331, ByteBuilder().U8(1).I32(0x10000).U32(0).U32(0x1000000)),
         "Study::LoadChunkGEOMETRYOBJECT_SURGERY read error(4)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so a count of one below cannot come from an earlier case.
        m_log.Clear();
        // A valid chunk follows the broken one, so a length that runs too far has real bytes to
        // run into and cannot fail merely because the file ends.
        const std::string file = WithModel(c.chunk) + ByteBuilder().Chunk(0x202, ByteBuilder().U32(1)).Str();
        const size_t largest = TestSupport::LargestAllocationDuring([&] { Load(file, false); });
        // One mebibyte, while some cases state sizes of a gibibyte and more, such as 0x40000000. A
        // reader that allocated by the stated size before checking it against the chunk would
        // exceed the limit.
        EXPECT_LE(largest, 1u << 20); // the file's read buffer
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

// Without a working model's macro list or a model at all the macro chunk fails with its text.
TEST_F(StudyObjectChunksTest, AMacroProgramNeedsItsModel)
{
    // Calls LoadChunk directly on a study built by hand, so that the list, and then the model, can
    // be taken away before the chunk arrives.
    Study study(false);
    study.workingModel = study.NewGeometry(true, false);
    // The model stays but its program list is gone; this must give a different text from the
    // missing model further down.
    study.workingModel->macroPrograms.reset();
    const std::string chunk = ByteBuilder().Chunk(0xC00, ByteBuilder().WString(U"p")).Str();
    std::istringstream in(chunk, std::ios::binary);
    StudyChunkWalker walker(in, chunk.size(), 0);
    ASSERT_EQ(StudyChunkWalker::Step::Chunk, walker.Next());
    Study::KeptChunkCursor cursor;
    EXPECT_FALSE(study.LoadChunk(walker.Chunk(), false, cursor));
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkMACROPROGRAM macro not found"));
    study.workingModel.reset();
    // The first walker has already read from its stream, so the second attempt gets a fresh stream
    // and walker over the same bytes.
    std::istringstream again(chunk, std::ios::binary);
    StudyChunkWalker second(again, chunk.size(), 0);
    ASSERT_EQ(StudyChunkWalker::Step::Chunk, second.Next());
    EXPECT_FALSE(study.LoadChunk(second.Chunk(), false, cursor));
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkMACROPROGRAM geometry not found"));
}

// The fixture of every family in its written form: read whole; a file cut inside any of
// these chunks fails with its read error, one cut between chunks opens as complete.
TEST_F(StudyObjectChunksTest, TheFixtureOfEveryFamilyAndItsCuts)
{
    const StudyFileBuilder file = StudyTest::ObjectGuideMacroChunks();
    std::unique_ptr<Study> whole = Load(file.Str());
    const Geometry& model = *whole->GetModels().front();
    ASSERT_EQ(2u, model.objects.size());
    EXPECT_EQ(L"Zahn \U0001F9B7", model.objects[1]->GetName());
    EXPECT_TRUE(model.objects[1]->AreAttachmentVectorsSet());
    EXPECT_EQ(4, model.objects[1]->placement.anchorVertexIndex);
    EXPECT_EQ(1u, model.objects[0]->textureCoordinateCount);
    ASSERT_EQ(1u, model.guideLines.size());
    EXPECT_EQ(L"Zahn \U0001F9B7", model.guideLines[0]->data.name);
    ASSERT_EQ(1u, model.macroPrograms->programs.size());
    const MacroProgram& program = *model.macroPrograms->programs[0];
    EXPECT_EQ(L"Plan Zahn \U0001F9B7", program.name);
    ASSERT_EQ(1u, program.items.size());
    EXPECT_EQ(1.5f, program.items[0]->data.scale);
    EXPECT_FALSE(program.items[0]->data.mandible);
    // The uncut file is the reference: the flag must be false here for its value after a cut to
    // mean anything.
    EXPECT_FALSE(whole->cutStudyFileRead);

    // Tries every length from four bytes up to one byte short of the whole file, so each field of
    // each chunk is cut at each of its bytes.
    for (size_t cut = 4; cut < file.Size(); ++cut) {
        SCOPED_TRACE(cut);
        // A negative outcome means the load must fail. Zero and one both mean that it opens, and
        // one means in addition that cutStudyFileRead must be set.
        const int expected = file.OutcomeOfCut(cut);
        std::unique_ptr<Study> study = Load(file.Str().substr(0, cut), expected >= 0);
        if (expected >= 0) {
            EXPECT_EQ(expected == 1, study->cutStudyFileRead);
        }
    }
}

// After the last chunk the model's selection names an object it has, also when no object
// is visible (the selection of the steps after the read keeps it then).
TEST_F(StudyObjectChunksTest, TheSelectionAfterAReadNamesAnObjectOfTheModel)
{
    StudyFileBuilder b;
    // The model chunk has to come first, as the object chunks after it are added to that model.
    b.Chunk(0x1872, StudyTest::NextGeometryPayload(0x1872, U"M", U"", 0));
    StudyTest::ObjectFixture hidden;
    hidden.visible = false;
    hidden.typeCode = 0x10001;
    b.Chunk(0x311, hidden.Payload());
    std::unique_ptr<Study> study = Load(b.Str());
    const Vreo::Geometry::GeometryParameters& p = study->GetModels().front()->parameters;
    EXPECT_TRUE(p.objectSelectionMode);
    // Being hidden does not rule this object out. In the next test hidden objects stay unselected
    // because of what they are, not because they are hidden.
    EXPECT_EQ(0x10001, p.selectedObjectId);
}

// A read selects a scan or another object of the user's, never a piece of a segmented
// jaw (a tooth, the gingiva left round the teeth, the crowns as cut), whose handles and
// movement text would show over the crowns; a shown piece is not left selected either.
TEST_F(StudyObjectChunksTest, AReadSelectsNoPieceOfASegmentedJaw)
{
    struct Object
    {
        int32_t code;
        bool visible;
    };
    struct Case
    {
        const char* name;
        std::vector<Object> objects;
        int32_t selected;
    };
    // Minus one stands for no selection, since zero is a real type code: with scans 0x0 and
    // 0x10000 the first is selected. In the first case 0x600, 0x700, 0xB00 and 0xC00 are passed
    // over whether shown or hidden, and the search ends at 0x10000. In the last case only hidden
    // pieces are present, and nothing is selected in their place.
    const Case cases[] = {
        {"an upper jaw cut into teeth beside the lower scan: the scan",
         {{0x600, false}, {0x700, true}, {0xB00, true}, {0xC00, true}, {0x10000, true}},
         0x10000},
        {"both jaws cut, every crown a tooth: nothing", {{0xB00, true}, {0xC00, true}, {0x12400, true}}, -1},
        {"the teeth and the gingiva round them: nothing", {{0x700, true}, {0xB00, true}, {0x10700, true}}, -1},
        {"two scans, none cut: the first, as before", {{0x0, true}, {0x10000, true}}, 0x0},
        {"a hidden tooth before the lower scan: the scan", {{0x1100, false}, {0x10000, true}}, 0x10000},
        {"the crowns as cut, hidden, and a hidden tooth: nothing", {{0x600, false}, {0x1100, false}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StudyFileBuilder b;
        b.Chunk(0x1872, StudyTest::NextGeometryPayload(0x1872, U"M", U"", 0));
        for (const Object& o : c.objects) {
            StudyTest::ObjectFixture object;
            object.typeCode = o.code;
            object.visible = o.visible;
            b.Chunk(0x311, object.Payload());
        }
        std::unique_ptr<Study> study = Load(b.Str());
        const Vreo::Geometry::Geometry& model = *study->GetModels().front();
        ASSERT_EQ(model.objects.size(), c.objects.size());
        // The mode is on even when nothing is selected, so the mode alone does not say that
        // selectedObjectId names an object.
        EXPECT_TRUE(model.parameters.objectSelectionMode);
        EXPECT_EQ(model.parameters.selectedObjectId, c.selected);
    }
}

// Each round saves a model, loads it and compares every vertex and face, then changes one byte in
// a compressed mesh and expects the load to fail. The three cases put the damage in a mesh that is
// not last in the file and in one that is, because the two are inflated in different ways.
TEST_F(StudyObjectChunksTest, LargeMeshesReadOnThreadsComeBackAsSavedAndABrokenOneFailsTheLoad)
{
    // Two meshes large enough to be inflated apart from the reading (a tooth, whose mesh
    // structure is rebuilt, and a jaw), each followed by the chunks of its fields, and a
    // small one after them or before them. Followed by the small one, both large meshes
    // are inflated on threads of their own; followed by the model's other chunks, the
    // last one is inflated by the reader itself.
    const struct
    {
        const char* name;
        bool smallLast;
        int32_t broken; // the object whose compressed mesh gets a changed byte
    } cases[] = {
        {"a small mesh last, the first large one broken", true, kTooth},
        {"a large mesh last, the first large one broken", false, kTooth},
        {"a large mesh last, itself broken", false, 0x100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 3);
        Geometry& model = *study->GetModels().front();
        // The small mesh is added either before or after the large ones, and so decides which
        // object chunk comes last in the file.
        if (!c.smallLast) {
            StudyTest::AddMeshObject(model, kTooth + 1, L"Tooth 12", 3, 6.0f);
        }
        StudyTest::AddMeshObject(model, kTooth, L"Tooth 11", 230, 2.0f);
        StudyTest::AddMeshObject(model, 0x100, L"Upper jaw", 240, 4.0f);
        if (c.smallLast) {
            StudyTest::AddMeshObject(model, kTooth + 1, L"Tooth 12", 3, 6.0f);
        }
        // Normals and bounding boxes are compared exactly further down, so they are settled before
        // the save. The locked state is stored apart from the mesh and must reach the right object
        // even while its mesh is still being inflated.
        for (GeometryObject* object : model.objects) {
            object->CalculateNormals();
            object->ResetBoundBox();
            object->GetState().locked = true;
        }
        const std::string saved = Save(*study, "large.qzt");

        std::unique_ptr<Study> back = Load(saved);
        ASSERT_EQ(1u, back->GetGeometryCount());
        const Geometry& read = *back->GetModels().front();
        ASSERT_EQ(model.objects.size(), read.objects.size());
        for (size_t i = 0; i < model.objects.size(); ++i) {
            const GeometryObject& a = *model.objects[i];
            const GeometryObject& b = *read.objects[i];
            SCOPED_TRACE(i);
            ASSERT_EQ(a.vertexCount, b.vertexCount);
            ASSERT_EQ(a.faceCount, b.faceCount);
            // ASSERT and not EXPECT: a wrongly read mesh would otherwise report thousands of
            // differences. The index in the message gives the first one.
            for (uint32_t v = 0; v < a.vertexCount; ++v) {
                ASSERT_EQ(a.vertices[v].position, b.vertices[v].position) << v;
                ASSERT_EQ(a.vertices[v].normal, b.vertices[v].normal) << v;
            }
            for (uint32_t f = 0; f < a.faceCount; ++f) {
                ASSERT_TRUE(std::equal(a.faces[f].vertices, a.faces[f].vertices + 3, b.faces[f].vertices)) << f;
                ASSERT_EQ(a.faces[f].normal, b.faces[f].normal) << f;
                ASSERT_EQ(a.faces[f].flags, b.faces[f].flags) << f;
                ASSERT_EQ(a.faces[f].region, b.faces[f].region) << f;
            }
            EXPECT_EQ(a.GetBoundBox().min, b.GetBoundBox().min);
            EXPECT_EQ(a.GetBoundBox().max, b.GetBoundBox().max);
            EXPECT_TRUE(b.GetState().locked);
            // The tooth's mesh structure is not compared with a saved one but must exist and cover
            // all the vertices that were read.
            if (a.GetTypeCode() == kTooth) {
                ASSERT_NE(nullptr, b.GetMesh());
                EXPECT_EQ(static_cast<int>(a.vertexCount), b.GetMesh()->GetVertexCount());
            }
        }

        // A byte changed inside a compressed mesh: the load fails with the object chunk's
        // text once the mesh is inflated.
        const GeometryObject& broken = *model.GetGeometryObjectOfType(c.broken);
        // Builds the eight bytes that stand in the file for this mesh: face count, then vertex
        // count, each with the lowest byte first. A count of 258 gives 02 01 00 00. The counts
        // differ between the meshes, so the search finds the one that is meant.
        std::string counts(8, '\0');
        for (int k = 0; k < 4; ++k) {
            counts[static_cast<size_t>(k)] = static_cast<char>((broken.faceCount >> (8 * k)) & 0xFF);
            counts[static_cast<size_t>(4 + k)] = static_cast<char>((broken.vertexCount >> (8 * k)) & 0xFF);
        }
        const size_t header = saved.find(counts);
        ASSERT_NE(std::string::npos, header);
        std::string changed = saved;
        // Sixteen bytes step over the two counts and the eight bytes after them; 2000 more lead
        // well into the compressed data, so the header stays intact and the damage is found only
        // on inflating. XOR with a value other than zero changes the byte whatever it was.
        changed[header + 16 + 2000] = static_cast<char>(changed[header + 16 + 2000] ^ 0x5A);
        m_log.Clear();
        Load(changed, false);
        // Exactly one message, also when another large mesh is being inflated at the same time.
        EXPECT_EQ(1, m_log.Count("Study::LoadChunkGEOMETRYOBJECT"));
    }
}

} // namespace
