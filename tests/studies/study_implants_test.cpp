// The implants of a model in the study file: written from the implants, read back, older
// forms and broken chunks.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/implants/implant.h"

#include "support/largestallocation.h"
#include "studyfiletest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using Vreo::Geometry::Geometry;
using Vreo::Implants::Implant;
using Vreo::Implants::ImplantDefinition;
using Vreo::Implants::ImplantLayer;
using Vreo::Math::Point;

namespace {

// A two-segment profile with its file name and attached mesh bytes.
void SetLayer(ImplantLayer& layer, int name, size_t meshBytes)
{
    layer.offset = 0.5;
    // Two heights take three radii, as the radii belong to the ends of the segments: one more
    // radius than there are segments. The test below reads back a segment count of 2 from this
    // profile.
    layer.SetHeights({4.0, 3.0});
    layer.SetRadii({1.0, 1.5, 2.0});
    layer.topSegmentAngle = 30.0;
    layer.rotation = -1.25;
    layer.fileName = L"layer " + std::to_wstring(name) + L".stl";
    std::vector<uint8_t> bytes;
    // The bytes run 0 to 6 and start again, so a shifted or shortened mesh shows in a single
    // value: the last of 3000 bytes is 2999 % 7 = 3. With meshBytes 0 an empty vector is attached,
    // the case of a layer that has a file name but no mesh.
    for (size_t i = 0; i < meshBytes; ++i) {
        bytes.push_back(static_cast<uint8_t>(i % 7));
    }
    layer.SetAttachedMeshBytes(std::move(bytes));
}

// Builds an implant whose fields are set to telling values, so that a field lost on the way
// through the file can be seen. The model's list receives the raw pointer and nothing in these
// tests deletes it; the returned reference points to the same object.
Implant& AddImplant(Geometry& model, const std::wstring& name)
{
    auto* implant = new Implant(&model);
    implant->parameters.name = name;
    implant->parameters.visible = false;
    // The alpha of 0.5 differs from the 1.0 a loaded implant has, which lets the test see that
    // only the colour itself comes from the file.
    implant->parameters.color = Vreo::Math::Color(1.0f, 0.0f, 0.0f, 0.5f);
    implant->parameters.implantFlag = true;
    implant->parameters.implantValue = 77;
    implant->parameters.locked = true;
    implant->parameters.tooth = 36;
    {
        Vreo::Math::Matrix placed;
        placed.Translate(1, 2, 3);
        implant->SetMatrix(placed);
    }
    // A centre on purpose unlike the one that follows from the layers: after loading, the test
    // expects it to be replaced.
    implant->parameters.GetCurrentRotationCentre() = Point(4, 5, 6);
    ImplantDefinition& d = *implant->definition;
    d.producer = L"Producer";
    d.line = L"Line \U0001F9B7";
    d.name = L"D 4.1";
    d.color = Vreo::Math::Color(0.0f, 1.0f, 0.0f, 1.0f);
    d.boneLevelOffset = 0.75;
    SetLayer(*d.GetLayer(0), 16, 3000);
    SetLayer(*d.GetLayer(1), 8, 0); // no mesh
    // The cast to a reference throws if the layer at this key is not a GuidingLayer, so the twin
    // fields below can't be set on a wrong type.
    auto& guide = dynamic_cast<Vreo::Implants::GuidingLayer&>(*d.GetLayer(ImplantDefinition::kGuidingLayer));
    SetLayer(guide, 4, 10);
    guide.twinDistance = -5.5f;
    guide.twin = true;
    guide.SetFixedOuterRadius(2.5);
    // This layer gets a file name and mesh bytes like the others, so that finding both empty after
    // the load proves it was left out of the file.
    SetLayer(*d.GetLayer(11), 2, 10);
    d.GetLayer(11)->MarkGenerated(); // made again by Generate, not written
    model.implants.push_back(implant);
    return *implant;
}

class StudyImplantsTest : public StudyTest::StudyFileTest
{
};

// Saves two implants, loads them and compares the second, which also shows that reading the first
// one ended exactly where its chunk ends and that the order of the list is kept.
TEST_F(StudyImplantsTest, ImplantsComeBackWithTheirDefinitionsAndLayers)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    Geometry& model = *study->GetModels().front();
    AddImplant(model, L"First");
    AddImplant(model, L"Second");
    const std::string saved = Save(*study, "saved.qzt");
    const std::vector<std::string> chunks = Payloads(saved, 0xF09);
    ASSERT_EQ(2u, chunks.size());
    std::unique_ptr<Study> back = Load(saved);
    const Geometry& m = *back->GetModels().front();
    ASSERT_EQ(2u, m.implants.size());
    const Implant& i = *m.implants[1];
    EXPECT_EQ(L"Second", i.parameters.name);
    EXPECT_FALSE(i.parameters.visible);
    EXPECT_EQ(1.0f, i.parameters.color.r);
    EXPECT_EQ(1.0f, i.parameters.color.a); // the alpha of a new implant is kept
    EXPECT_TRUE(i.parameters.implantFlag);
    EXPECT_EQ(77u, i.parameters.implantValue);
    EXPECT_TRUE(i.parameters.locked);
    EXPECT_EQ(36, i.parameters.tooth);
    // Element 14 is the z part of the translation (1, 2, 3) given in AddImplant.
    EXPECT_EQ(3.0, i.GetTransform().m[14]);
    // The centre is the world centre of the layers, whatever was stored.
    const Vreo::Math::Box& box = i.GetLayersBox();
    // The box is in the implant's own coordinates, so its middle has to go through the implant's
    // transform before it can be compared with the stored world centre.
    EXPECT_TRUE(i.parameters.GetCurrentRotationCentre().IsNear(((box.min + box.max) * 0.5f).Transform(i.GetTransform()), 1e-4));
    EXPECT_FALSE(i.parameters.GetCurrentRotationCentre() == Point(4, 5, 6));
    const ImplantDefinition& d = *i.definition;
    EXPECT_EQ(L"Line \U0001F9B7", d.line);
    EXPECT_EQ(L"D 4.1", d.name);
    EXPECT_EQ(1.0f, d.color.g);
    EXPECT_EQ(0.75, d.boneLevelOffset);
    ASSERT_NE(nullptr, d.GetLayer(0));
    EXPECT_EQ(3000u, d.GetLayer(0)->GetAttachedMeshBytes().size());
    EXPECT_EQ(2999 % 7, d.GetLayer(0)->GetAttachedMeshBytes()[2999]);
    EXPECT_EQ((std::vector<double>{1.0, 1.5, 2.0}), d.GetLayer(0)->radii);
    EXPECT_EQ(2u, d.GetLayer(0)->segmentCount);
    EXPECT_GT(d.GetLayer(0)->GetFaceCount(), 0u); // generated on load
    ASSERT_NE(nullptr, d.GetLayer(1));
    EXPECT_TRUE(d.GetLayer(1)->GetAttachedMeshBytes().empty());
    EXPECT_EQ(L"layer 8.stl", d.GetLayer(1)->fileName);
    const auto* guide = dynamic_cast<const Vreo::Implants::GuidingLayer*>(d.GetLayer(ImplantDefinition::kGuidingLayer));
    ASSERT_NE(nullptr, guide);
    EXPECT_EQ(-5.5f, guide->twinDistance);
    EXPECT_TRUE(guide->twin);
    EXPECT_TRUE(guide->hasFixedOuterRadius);
    EXPECT_EQ(2.5, guide->fixedOuterRadius);
    EXPECT_EQ(-1.25, guide->rotation);
    // The generated layer was not written: it comes back as a fresh layer.
    ASSERT_NE(nullptr, d.GetLayer(11));
    EXPECT_TRUE(d.GetLayer(11)->fileName.empty());
    EXPECT_TRUE(d.GetLayer(11)->GetAttachedMeshBytes().empty());
    // The colour's alpha is not read back; from there the file comes back as it was.
    const std::string again = Save(*back, "again.qzt");
    // The second and third saves are compared, not the first and second: the first was written
    // from an implant with alpha 0.5 and the centre (4, 5, 6), and loading replaced both.
    std::unique_ptr<Study> third = Load(again);
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*third, "third.qzt")) == StudyTest::WithoutSaveCounters(again));
}

// One layer of the older forms: fields by the first version that has them.
ByteBuilder OldLayer(uint32_t version, uint32_t key, const std::string& zlib, uint32_t raw)
{
    // Key, segment count 2, offset, then the radii (3, 3, 2) and the heights (1, 2), each list led
    // by its own count. This part is the same in each version.
    ByteBuilder b = ByteBuilder().U32(key).U32(2).F64(0.25).U32(3).F64(3.0).F64(3.0).F64(2.0).U32(2).F64(1.0).F64(2.0);
    if (version >= 6) {
        b.F64(45.0).F64(9.0);
    }
    if (version >= 7) {
        b.U8(1).F64(7.5);
        // Five more bytes, the twin distance and the twin flag, stand only in the guiding layer,
        // key 9. A reader that took them for the other keys as well would be out of step from the
        // file name on.
        if (key == 9) {
            b.F32(3.5f).U8(1);
        }
    }
    if (version >= 3) {
        // The size of the unpacked mesh comes before the size of the packed bytes; the reader
        // needs both, one for the result and one for how much to take from the chunk.
        b.WString(U"old.stl").U32(raw).U32(static_cast<uint32_t>(zlib.size())).Raw(zlib);
    }
    return b;
}

ByteBuilder OldImplant(uint32_t version, const std::vector<ByteBuilder>& layers)
{
    ByteBuilder b = ByteBuilder().WString(U"Old").U8(1).U32(0x0000FF);
    // An identity matrix: indexes 0, 5, 10 and 15 are the ones divisible by 5. It takes 16
    // doubles, 128 bytes.
    for (int i = 0; i < 16; ++i) {
        b.F64(i % 5 == 0 ? 1.0 : 0.0);
    }
    b.F32(1).F32(2).F32(3);
    if (version >= 4) {
        b.U8(1).U32(5);
    }
    if (version >= 5) {
        b.U8(1);
    }
    // The blocks stand in the order of the file, not of the versions: the tooth of version 8 comes
    // before the producer and line of version 2. Sorting them by version would break the layout.
    if (version >= 8) {
        b.I32(21);
    }
    if (version >= 2) {
        b.WString(U"P").WString(U"L");
    }
    b.WString(U"Def");
    if (version >= 2) {
        b.U32(0x00FF00);
    }
    b.U32(static_cast<uint32_t>(layers.size()));
    for (const ByteBuilder& layer : layers) {
        b.Raw(layer);
    }
    return b;
}

// Runs one chunk through each id from 0xF01 to 0xF08 and expects a field either as stored or,
// where the version is too old to have it, at its default: value 0, not locked, tooth -1, twin
// distance 14.5.
TEST_F(StudyImplantsTest, OlderFormsReadTheFieldsOfTheirVersion)
{
    const std::string mesh(100, 'm');
    const std::string zlib = StudyTest::Zlib(mesh);
    for (uint32_t version = 1; version <= 8; ++version) {
        SCOPED_TRACE(version);
        m_log.Clear();
        // The unknown key 14 stands between two known ones, so layer 9 can only be right if the
        // bytes of the dropped layer were read to their end.
        const ByteBuilder chunk = OldImplant(
            version, {OldLayer(version, 2, zlib, 100), OldLayer(version, 14, zlib, 100), OldLayer(version, 9, zlib, 100)});
        std::unique_ptr<Study> study = Load(WithModel(ByteBuilder().Chunk(0xF00 + version, chunk)));
        const Geometry& model = *study->GetModels().front();
        ASSERT_EQ(1u, model.implants.size());
        const Implant& i = *model.implants[0];
        EXPECT_EQ(L"Old", i.parameters.name);
        const Vreo::Math::Box& box = i.GetLayersBox();
        // The matrix is the identity, so the middle of the box needs no transform here. The stored
        // centre (1, 2, 3) is not expected back.
        EXPECT_TRUE(i.parameters.GetCurrentRotationCentre().IsNear((box.min + box.max) * 0.5f, 1e-4));
        EXPECT_EQ(version >= 4 ? 5u : 0u, i.parameters.implantValue);
        EXPECT_EQ(version >= 5, i.parameters.locked);
        EXPECT_EQ(version >= 8 ? 21 : -1, i.parameters.tooth);
        EXPECT_EQ(version >= 2 ? L"L" : L"", i.definition->line);
        EXPECT_EQ(L"Def", i.definition->name);
        const ImplantLayer* layer = i.definition->GetLayer(2);
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ(2u, layer->segmentCount);
        EXPECT_EQ((std::vector<double>{1.0, 2.0}), layer->heights);
        EXPECT_EQ(version >= 6 ? 45.0 : 0.0, layer->topSegmentAngle);
        EXPECT_EQ(version >= 7, layer->hasFixedOuterRadius);
        EXPECT_EQ(version >= 3 ? 100u : 0u, layer->GetAttachedMeshBytes().size());
        const auto* guide = dynamic_cast<const Vreo::Implants::GuidingLayer*>(i.definition->GetLayer(9));
        ASSERT_NE(nullptr, guide);
        EXPECT_EQ(version >= 7 ? 3.5f : 14.5f, guide->twinDistance);
        // Key 14 is no layer of the definition: logged, read and dropped.
        EXPECT_EQ(1, m_log.Count("Study::LoadChunkIMPLANT read error(10a): unknown layer 14"));
    }
}

TEST_F(StudyImplantsTest, BrokenChunksFailWithTheirTextsAndBoundedMemory)
{
    const std::string zlib = StudyTest::Zlib(std::string(64, 'x'));
    struct Case
    {
        const char* name;
        uint32_t id;
        ByteBuilder payload;
        const char* text;
    };
    // Each payload is sound up to one field. The old matrix holds one of its 16 doubles, the old
    // value ends after the flag in front of it, and the radius count of 0x7FFFFFFF has a single
    // double behind it. The last case has a valid zlib stream of 64 bytes that is announced as
    // 1000000.
    const std::vector<Case> cases = {
        {"name", 0xF09, ByteBuilder().U32(40), "Study::LoadChunkIMPLANT read error(1)"},
        {"old name", 0xF03, ByteBuilder().U32(40), "Study::LoadChunkIMPLANT read error(1)"},
        {"old matrix", 0xF03, ByteBuilder().WString(U"").U8(0).U32(0).F64(1), "Study::LoadChunkIMPLANT read error(4)"},
        {"old value", 0xF04, ByteBuilder().WString(U"").U8(0).U32(0).Raw(std::string(128, '\0')).Point(0, 0, 0).U8(0),
         "Study::LoadChunkIMPLANT read error(7a)"},
        // Counts beyond the chunk fail before the vectors grow.
        {"radius count", 0xF07,
         OldImplant(7, {ByteBuilder().U32(2).U32(0).F64(0).U32(0x7FFFFFFF).F64(1)}),
         "Study::LoadChunkIMPLANT read error(13)"},
        {"compressed bytes", 0xF03,
         ByteBuilder().Raw(OldImplant(3, {ByteBuilder().U32(1).U32(0).F64(0).U32(0).U32(0).WString(U"").U32(64).U32(
                                              0x7FFFFFFF)})),
         "Study::LoadChunkIMPLANT read error(20)"},
        {"mesh size", 0xF03,
         ByteBuilder().Raw(OldImplant(3, {ByteBuilder()
                                              .U32(1)
                                              .U32(0)
                                              .F64(0)
                                              .U32(0)
                                              .U32(0)
                                              .WString(U"")
                                              .U32(1000000)
                                              .U32(static_cast<uint32_t>(zlib.size()))
                                              .Raw(zlib)})),
         "Study::LoadChunkIMPLANT uncompress error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.Clear();
        // A complete chunk follows the broken one, so the file does not end where the broken chunk
        // does.
        const std::string file = WithModel(ByteBuilder().Chunk(c.id, c.payload).Chunk(0x202, ByteBuilder().U32(1)));
        const size_t largest = TestSupport::LargestAllocationDuring([&] { Load(file, false); });
        // The limit is 1048576 bytes, far below what the two counts of 0x7FFFFFFF would ask for.
        // The announced mesh size of 1000000 would fit under it, so that case rests on the logged
        // text.
        EXPECT_LE(largest, 1u << 20); // the read buffer of the file
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

} // namespace
