// Round trips through Study::Load and Study::Save that must lose nothing: sectioned
// objects, tooth measurement projection modes, attachments; and the read of a
// cephalometry or a view layout that names a picture the study does not hold.
#include "studies/study.h"

#include "cephalometry/cephalometry.h"
#include "geometry/brackets/bracket.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/pointtolinemeasurement.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/objects/geometryobject.h"
#include "images/internalimage.h"
#include "math/md5.h"
#include "studies/customviewlayout.h"

#include "bytebuilder.h"
#include "studyfiletest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using Vreo::Geometry::Geometry;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

namespace {

class StudyRoundTripTest : public StudyTest::StudyFileTest
{
};

std::string Digest(const GeometryObject& object)
{
    Vreo::Math::MD5 md5;
    object.AddToDigest(md5);
    unsigned char digest[16];
    md5.Finalize(digest);
    return std::string(reinterpret_cast<const char*>(digest), 16);
}

// A three-point plane x = 1 in the object's frame, selected for the next section.
void AddPlaneAcrossX(Geometry& model, int32_t code)
{
    DocumentTest::AddThreePointPlane(model, Point(1, 0, 0), Point(1, 1, 0), Point(1, 0, 1), code);
    model.parameters.selectedCustomPlane = static_cast<int32_t>(model.customPlanes.size()) - 1;
}

// Showing the brackets or the motion tab gives a sectioned jaw its whole object back
// and drops the section records; hiding it (as every switch to another tab does)
// keeps the section.
TEST_F(StudyRoundTripTest, TheApplianceTabsTakeBackASectionWhenShown)
{
    const std::pair<const char*, void (Study::*)(bool)> tabs[] = {{"brackets", &Study::ShowBrackets},
                                                                  {"motion", &Study::ShowMotion}};
    for (const auto& tab : tabs) {
        for (bool shown : {true, false}) {
            SCOPED_TRACE(std::string(tab.first) + (shown ? " shown" : " hidden"));
            std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 8);
            Geometry& model = *study->GetModels().front();
            GeometryObject* jaw = model.GetGeometryObjectOfType(0x10000);
            ASSERT_NE(nullptr, jaw);
            const std::string digest = Digest(*jaw);
            AddPlaneAcrossX(model, 0x10000);
            model.SectionByPlane();
            GeometryObject* part = model.GetGeometryObjectOfType(0x10000);
            ASSERT_EQ(jaw, part->GetCutSource());
            ASSERT_FALSE(model.parameters.sectionPlanes.empty());

            (study.get()->*tab.second)(shown);
            if (shown) {
                EXPECT_EQ(jaw, model.GetGeometryObjectOfType(0x10000));
                EXPECT_EQ(digest, Digest(*model.GetGeometryObjectOfType(0x10000)));
                EXPECT_TRUE(model.parameters.sectionPlanes.empty());
            } else {
                EXPECT_EQ(part, model.GetGeometryObjectOfType(0x10000));
                EXPECT_FALSE(model.parameters.sectionPlanes.empty());
            }
        }
    }
}

// Section by a plane, save, reopen, reset: the whole jaw comes back, and so it does from a
// save of the inverse part.
TEST_F(StudyRoundTripTest, ASectionedJawIsSavedWhole)
{
    for (bool inverse : {false, true}) {
        SCOPED_TRACE(inverse);
        std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 8);
        Geometry& model = *study->GetModels().front();
        GeometryObject* jaw = model.GetGeometryObjectOfType(0x10000);
        ASSERT_NE(nullptr, jaw);
        const uint32_t faces = jaw->faceCount;
        const uint32_t vertices = jaw->vertexCount;
        const std::string digest = Digest(*jaw);
        AddPlaneAcrossX(model, 0x10000);
        model.SectionByPlane();
        if (inverse) {
            model.InterchangeGeometryObjects(nullptr);
        }
        GeometryObject* part = model.GetGeometryObjectOfType(0x10000);
        ASSERT_NE(nullptr, part);
        ASSERT_EQ(jaw, part->GetCutSource());
        ASSERT_GT(part->faceCount, 0u);
        ASSERT_LT(part->faceCount, faces);

        const std::string saved = Save(*study, "sectioned.qzt");
        std::unique_ptr<Study> back = Load(saved);
        Geometry& read = *back->GetModels().front();
        read.ReplaceGeometryObjects(nullptr, false);
        read.ResetSectionPlanes(nullptr, false);
        const GeometryObject* whole = read.GetGeometryObjectOfType(0x10000);
        ASSERT_NE(nullptr, whole);
        EXPECT_EQ(faces, whole->faceCount);
        EXPECT_EQ(vertices, whole->vertexCount);
        EXPECT_EQ(digest, Digest(*whole));
        // The section in the study it was saved from stays as it was.
        EXPECT_EQ(part, model.GetGeometryObjectOfType(0x10000));
        EXPECT_EQ(jaw, part->GetCutSource());
    }
}

// The projection mode of a point-to-point or point-to-line measurement; -1 for other kinds.
int32_t ModeOf(const Vreo::Measurements::Measurement* m)
{
    if (const auto* ptp = dynamic_cast<const Vreo::Measurements::PointToPointMeasurement*>(m)) {
        return ptp->GetProjectionMode();
    }
    if (const auto* line = dynamic_cast<const Vreo::Measurements::PointToLineMeasurement*>(m)) {
        return line->GetProjectionMode();
    }
    return -1;
}

// A tooth measurement reads back with the projection mode that the model gives it when it
// makes it (keys above 75 included).
TEST_F(StudyRoundTripTest, ToothMeasurementsKeepTheirProjectionMode)
{
    struct Case
    {
        int32_t key;
        int32_t mode;
    };
    const Case cases[] = {{5, 2},   {20, 3},  {76, 0},  {107, 0}, {108, 3}, {110, 3}, {111, 3}, {112, 3},
                          {113, 3}, {115, 3}, {116, 3}, {117, 3}, {119, 3}, {120, 2}, {121, 2}, {122, 2},
                          {123, 3}, {124, 3}, {125, 3}};
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    Geometry& model = *study->GetModels().front();
    for (const Case& c : cases) {
        Vreo::Measurements::Measurement* made = model.GetToothMeasurement(c.key);
        ASSERT_NE(nullptr, made);
        ASSERT_EQ(c.mode, ModeOf(made)) << c.key;
    }
    std::unique_ptr<Study> back = Load(Save(*study, "teeth.qzt"));
    Geometry& read = *back->GetModels().front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_EQ(1u, read.toothMeasurements.count(c.key));
        const Vreo::Measurements::Measurement* m = read.toothMeasurements.at(c.key);
        ASSERT_NE(nullptr, m);
        EXPECT_EQ(c.mode, ModeOf(m));
        // The kind comes back as well.
        const bool line = c.key == 111 || c.key == 112 || c.key == 115 || c.key == 116;
        EXPECT_EQ(line, dynamic_cast<const Vreo::Measurements::PointToLineMeasurement*>(m) != nullptr);
    }
}

Vreo::Images::InternalImage* AddPicture(Geometry& model, const std::wstring& name)
{
    const std::string bytes = "not decoded";
    auto* picture = new Vreo::Images::InternalImage(-1);
    picture->AllocateBuffer(bytes.size(), name, L"");
    std::copy(bytes.begin(), bytes.end(), picture->state.bytes.begin());
    picture->AddObserver(&model);
    model.pictures.push_back(picture);
    return picture;
}

// A point of the old form (0x1200).
ByteBuilder OldPoint(uint32_t id)
{
    return ByteBuilder().U32(id).WString(U"N").WString(U"Sn").U32(1).U32(2).U32(3).Point(4, 5, 6).U8(1).U32(7).U32(8);
}

// A cephalometry that names no picture is skipped with the chunks of its elements; the
// study opens, and a later cephalometry of a picture gets its own elements.
TEST_F(StudyRoundTripTest, ACephalometryWithoutItsPictureIsSkippedWithItsElements)
{
    std::unique_ptr<Study> probe = StudyTest::SampleStudy(1, 1);
    AddPicture(*probe->GetModels()[0], L"x");
    const std::string base = Save(*probe, "base.qzt");
    const ByteBuilder picture = ByteBuilder().Chunk(0x604, ByteBuilder().Raw(Payloads(base, 0x604).at(0)));
    ByteBuilder softTissue = ByteBuilder().U32(1).U32(77).U32(88).Point(1, 2, 3);
    ByteBuilder chunks;
    chunks.Raw(picture)
        .Chunk(0x1101, ByteBuilder().U32(7).WString(U"lost").U32(0).U8(0))
        .Chunk(0x1200, OldPoint(1))
        .Chunk(0x1200, OldPoint(2))
        .Chunk(0x1300, ByteBuilder().U32(1).WString(U"line").WString(U"").U32(2).U32(3))
        .Chunk(0x1400, ByteBuilder().U32(1).WString(U"f").WString(U"").U32(2).F32(1).F32(2).U32(3).U32(4).U32(5).U8(1))
        .Chunk(0x1550, softTissue)
        .Chunk(0x1500, ByteBuilder().U32(5).Raw("nojpg"))
        .Chunk(0x1560, ByteBuilder().U8(1).Point(0, 0, 0).U8(1).Point(1, 1, 1).WString(U"help"))
        // The cephalometry of picture 0: its element is read again.
        .Chunk(0x1101, ByteBuilder().U32(0).WString(U"found").U32(0).U8(0))
        .Chunk(0x1200, OldPoint(3))
        .Chunk(0x202, ByteBuilder().U32(1));
    std::unique_ptr<Study> study = Load(WithModel(chunks));
    EXPECT_EQ(1, m_log.Count("Study::LoadChunkCEPHALOMETRY no picture 7: the cephalometry is skipped"));
    EXPECT_TRUE(study->IsComparison()); // the chunk after them was read
    EXPECT_FALSE(study->cutStudyFileRead);
    const Geometry& model = *study->GetModels().front();
    ASSERT_EQ(1u, model.pictures.size());
    ASSERT_NE(nullptr, model.pictures[0]->cephalometry);
    const Vreo::Cephalometry::Cephalometry& c = *model.pictures[0]->cephalometry;
    EXPECT_EQ(L"found", c.name);
    ASSERT_EQ(1u, c.points.size());
    EXPECT_EQ(3, c.points[0].id);
    EXPECT_TRUE(c.lines.empty());
    EXPECT_TRUE(c.contours.empty());
    EXPECT_TRUE(c.helpLines.empty());

    // An element before any cephalometry still fails the read.
    Load(WithModel(ByteBuilder().Chunk(0x1200, OldPoint(1))), false);
}

// Attachment objects come back from a load as reference copies of their teeth, so that a
// save after Study::Load alone (no main window) writes their vectors (0x2200) and their
// bracket records (0x2511) again.
TEST_F(StudyRoundTripTest, AttachmentsSurviveALoadAndSave)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 2);
    Geometry& model = *study->GetModels().front();
    const int32_t toothCode = Geometry::GetObjectTypeOfTooth(12);
    GeometryObject& tooth = StudyTest::AddMeshObject(model, toothCode, L"tooth", 2, 4.0f);
    const int32_t codes[2] = {-(10 * toothCode) - 1, -(10 * toothCode) - 2};
    for (int32_t code : codes) {
        GeometryObject& attachment = StudyTest::AddMeshObject(model, code, L"attachment", 1, 5.0f);
        attachment.SetReferenceObject(code, &tooth);
        tooth.GetLinkedObjects().push_back(&attachment);
        attachment.GetState().attachmentKind = 2;
        attachment.GetState().attachmentRecord.settings.text1 = L"Knopf";
        attachment.GetState().attachmentRecord.storedLingual = true;
    }
    // An attachment code whose tooth is not in the model stays a plain object.
    StudyTest::AddMeshObject(model, -(10 * Geometry::GetObjectTypeOfTooth(3)) - 1, L"orphan", 1, 6.0f);
    const std::string saved = Save(*study, "attached.qzt");
    ASSERT_EQ(2u, Payloads(saved, 0x2200).size());
    ASSERT_EQ(1u, Payloads(saved, 0x2511).size());
    ASSERT_GT(Payloads(saved, 0x2511)[0].size(), 4u);

    std::unique_ptr<Study> back = Load(saved);
    Geometry& read = *back->GetModels().front();
    GeometryObject* readTooth = read.GetGeometryObjectOfType(toothCode);
    ASSERT_NE(nullptr, readTooth);
    std::vector<GeometryObject*> attachments;
    for (int32_t code : codes) {
        GeometryObject* attachment = read.GetGeometryObjectOfType(code);
        ASSERT_NE(nullptr, attachment);
        EXPECT_TRUE(attachment->IsReferenceCopy());
        EXPECT_EQ(readTooth, attachment->GetReferenceObject());
        attachments.push_back(attachment);
    }
    EXPECT_EQ(attachments, readTooth->GetLinkedObjects());
    const GeometryObject* orphan = read.GetGeometryObjectOfType(-(10 * Geometry::GetObjectTypeOfTooth(3)) - 1);
    ASSERT_NE(nullptr, orphan);
    EXPECT_FALSE(orphan->IsReferenceCopy());

    const std::string again = Save(*back, "again.qzt");
    EXPECT_EQ(Payloads(saved, 0x2200), Payloads(again, 0x2200));
    EXPECT_EQ(Payloads(saved, 0x2511), Payloads(again, 0x2511));
    EXPECT_EQ(StudyTest::ValidateStudyFraming(saved).Ids(), StudyTest::ValidateStudyFraming(again).Ids());
}

// Picture numbers of the custom view layout that name no picture of the study read as none,
// each with a log line; those that name one are kept.
TEST_F(StudyRoundTripTest, ViewLayoutPicturesThatNameNoPictureShowNone)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(2, 1);
    AddPicture(*study->GetModels()[0], L"first");
    AddPicture(*study->GetModels()[1], L"second");
    Vreo::Components::CustomViewLayout& layout = study->GetCustomViewLayout();
    layout.SetPicture(0, 9); // slot 0: no picture 9
    layout.SetPicture(1, 1); // the picture of the second model
    layout.SetPicture(3, 2); // no picture 2
    layout.SetNote(4, 3, 0);
    const std::string saved = Save(*study, "layout.qzt");

    std::unique_ptr<Study> back = Load(saved);
    const Vreo::Components::CustomViewLayout& read = back->GetCustomViewLayout();
    EXPECT_EQ(Vreo::Components::CustomViewLayout::kNoPicture, read.GetPicture(0));
    EXPECT_EQ(1, read.GetPicture(1));
    EXPECT_NE(nullptr, back->FindPicture(1));
    EXPECT_EQ(Vreo::Components::CustomViewLayout::kNoPicture, read.GetPicture(3));
    EXPECT_EQ(Vreo::Components::CustomViewLayout::kPicturePanel, read.GetKind(3));
    EXPECT_EQ(3, read.GetNote(4));
    EXPECT_EQ(1, m_log.Count("Study::LoadCustomViewLayout picture 9 of slot 0 not found: the panel shows none"));
    EXPECT_EQ(1, m_log.Count("Study::LoadCustomViewLayout picture 2 of slot 4 not found: the panel shows none"));

    // A layout whose first panel shows a note keeps its note byte in the first picture word.
    std::unique_ptr<Study> notes = StudyTest::SampleStudy(1, 1);
    notes->GetCustomViewLayout().SetNote(0, 5, 0);
    m_log.Clear();
    std::unique_ptr<Study> readNotes = Load(Save(*notes, "notes.qzt"));
    EXPECT_EQ(5, readNotes->GetCustomViewLayout().GetNote(0));
    EXPECT_EQ(0, m_log.Count("Study::LoadCustomViewLayout picture"));
}

} // namespace
