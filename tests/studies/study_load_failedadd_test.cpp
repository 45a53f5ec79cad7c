// A file added to a study that holds two jaws (a jaw scan, an object into the
// model, a further model file) whose read fails, or throws at any allocation
// on the way: the study is left as it was, models, objects, wires, file name,
// patient data and text record, and a failed read notes its cause for the user.
#include "studies/study.h"

#include "geometry/arches/arch.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "rusiancard/personalinformation.h"
#include "studies/studytextrecord.h"
#include "utils/filefailure.h"

#include "geometry/modelfile/modelfilefixtures.h"
#include "studyfixtures.h"
#include "studyreaderfixtures.h"
#include "support/allocationhook.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Allocations of the test's own thread, counted while armed; the one numbered
// failAt is refused.
thread_local bool t_armed = false;
// Moves only while armed and is set back to 0 before each measured read. After a refusal it stands
// still at failAt, because the hook disarms itself, and so the sweep can tell afterwards whether
// the refusal was reached.
thread_local long t_count = 0;
// Counting starts at 1, so the initial -1 matches no allocation.
thread_local long t_failAt = -1;

} // namespace

// Serves every request from malloc except the chosen one, which gets std::bad_alloc, the way
// operator new reports a lack of memory.
void* TestSupport::HookedAllocate(std::size_t size)
{
    // The armed flag is tested first, so allocations outside the measured read leave the count
    // alone. With failAt 3 the first two requests are served and the third throws with the count
    // at 3.
    if (t_armed && ++t_count == t_failAt) {
        // Disarmed before the throw: unwinding and putting the study back may allocate too, and
        // those requests must be neither counted nor refused.
        t_armed = false;
        throw std::bad_alloc();
    }
    // malloc may answer a request for 0 bytes with null, which would look like a failure, so one
    // byte is asked for instead.
    return std::malloc(size == 0 ? 1 : size);
}

namespace {

using namespace Vreo::Studies;
using Vreo::Geometry::GeometryObject;
using Vreo::Math::Point;

// An absolute path in the directory the tests run in, as the wide string that the study's setters
// take.
std::wstring Path(const std::string& name)
{
    return (QDir::currentPath() + QLatin1Char('/') + QString::fromStdString(name)).toStdWString();
}

// A file of the same name is emptied first, so several cases can use "cut.stl" in turn. The stream
// closes on return, and the bytes are on disk before a read starts.
void WriteFile(const std::wstring& path, const std::string& bytes)
{
    std::ofstream out(QFile::encodeName(QString::fromStdWString(path)).constData(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A binary STL of count facets, far from the origin: a fan around (100, 50, 30).
std::string FanStl(uint32_t count, uint32_t declared)
{
    // The 80 header bytes are zero, so the file does not begin with "solid", the mark of an ASCII
    // STL.
    std::string bytes(80, '\0');
    // The declared count is written as given, whatever follows. FanStl(30, 40) holds 84 + 30 * 50
    // = 1584 bytes, while its header promises 84 + 40 * 50 = 2084.
    bytes.append(reinterpret_cast<const char*>(&declared), 4);
    for (uint32_t i = 0; i < count; ++i) {
        // Each facet spans 0.1 radian and begins where the one before it ends. 50 facets span 5
        // radians, less than a full turn, so the fan does not close over itself.
        const float a = 0.1f * static_cast<float>(i);
        const float corners[9] = {100.0f,
                                  50.0f,
                                  30.0f,
                                  100.0f + 10.0f * std::cos(a),
                                  50.0f + 10.0f * std::sin(a),
                                  31.0f,
                                  100.0f + 10.0f * std::cos(a + 0.1f),
                                  50.0f + 10.0f * std::sin(a + 0.1f),
                                  31.0f};
        // A facet takes 50 bytes: a zero normal (12), three corners of three floats (36) and the
        // attribute word (2).
        bytes.append(12, '\0');
        bytes.append(reinterpret_cast<const char*>(corners), sizeof corners);
        bytes.append(2, '\0');
    }
    return bytes;
}

// What a failed read must leave as it was.
struct Snapshot
{
    // Holds the object's address together with copies of its values: the address shows a replaced
    // object, the copies show one that was changed in place.
    struct Object
    {
        const GeometryObject* object;
        std::wstring name;
        int32_t type;
        uint32_t vertices;
        // Stands for the object's place: a shift of the mesh moves it. An object without vertices
        // gets Point().
        Point first;
    };
    // Addresses for comparison only. The snapshot owns nothing and keeps no model alive.
    std::vector<const Vreo::Geometry::Geometry*> models;
    const Vreo::Geometry::Geometry* working = nullptr;
    const Vreo::Geometry::Geometry* current = nullptr;
    std::wstring studyFile;
    // One list per model, in the order of models.
    std::vector<std::vector<Object>> objects;
    // Two entries per model, the upper arch and then the lower; an arch that does not exist is
    // entered as Point() to keep the positions in step.
    std::vector<Point> wires;
    size_t undoSteps = 0;
    // The patient's data as the further fixtures change it, and the text record.
    std::wstring patientName;
    std::wstring patientNote;
    std::wstring birthPlace;
    QDate treatmentEnd;
    // Only the size is kept. No photo gives QSize(), which is invalid and so differs from the size
    // of every real picture.
    QSize photo;
    // Tells a study without a record from one whose first text is empty.
    bool textRecord = false;
    std::wstring firstText;

    // Looks into each object, so the lists of the study must hold live objects when this is
    // called. After a refused allocation the sweep compares the bare addresses first for that
    // reason.
    static Snapshot Of(const Study& study)
    {
        Snapshot s;
        for (const auto& model : study.GetModels()) {
            s.models.push_back(model.get());
            std::vector<Object> list;
            for (const GeometryObject* object : model->objects)
                list.push_back({object, object->GetName(), object->GetTypeCode(), object->vertexCount,
                                object->vertexCount > 0 ? object->vertices[0].position : Point()});
            s.objects.push_back(list);
            for (const auto* arch : {model->upperArch.get(), model->lowerArch.get()})
                s.wires.push_back(arch != nullptr ? arch->position : Point());
        }
        s.working = study.GetWorkingModel().get();
        s.current = study.GetCurrentGeometry();
        s.studyFile = study.GetStudyFileName();
        s.undoSteps = Vreo::History::HistoryManager::Instance().GetUndoCount();
        const PersonalInformation& patient = *study.GetPersonalInformation();
        s.patientName = patient.name;
        s.patientNote = patient.note;
        s.birthPlace = patient.birthPlace;
        s.treatmentEnd = patient.treatmentEnd;
        s.photo = patient.GetPhoto() != nullptr ? patient.GetPhoto()->size() : QSize();
        if (const StudyTextRecord* record = study.GetStudyTextRecord()) {
            s.textRecord = true;
            s.firstText = record->texts[0];
        }
        return s;
    }
};

// The objects of each model, not looked into (a failed read may have left one it freed).
std::vector<std::vector<const GeometryObject*>> ObjectLists(const Study& study)
{
    std::vector<std::vector<const GeometryObject*>> lists;
    for (const auto& model : study.GetModels())
        lists.emplace_back(model->objects.begin(), model->objects.end());
    return lists;
}

// Brings the snapshot into the same shape as the list taken from a study, so that the two compare
// with ==.
std::vector<std::vector<const GeometryObject*>> ObjectLists(const Snapshot& snapshot)
{
    std::vector<std::vector<const GeometryObject*>> lists;
    for (const auto& list : snapshot.objects) {
        // Added before the objects are, so a model without objects still has its empty list and
        // the counts agree.
        lists.emplace_back();
        for (const Snapshot::Object& object : list)
            lists.back().push_back(object.object);
    }
    return lists;
}

// The ASSERT lines guard the indexing below: the loops run over the sizes of before and index into
// after. They leave only this function, so a caller that must stop has to ask HasFailure itself.
void ExpectSame(const Snapshot& before, const Snapshot& after)
{
    ASSERT_EQ(before.models, after.models) << "the study's models changed";
    EXPECT_EQ(before.working, after.working) << "the working model changed";
    EXPECT_EQ(before.current, after.current) << "the current model changed";
    EXPECT_EQ(before.studyFile, after.studyFile) << "the study would be saved elsewhere";
    EXPECT_EQ(before.undoSteps, after.undoSteps) << "the read left an undo step";
    // The models are already known to be the same; this makes sure that both snapshots have a list
    // for each.
    ASSERT_EQ(before.objects.size(), after.objects.size());
    for (size_t m = 0; m < before.objects.size(); ++m) {
        ASSERT_EQ(before.objects[m].size(), after.objects[m].size()) << "model " << m << "'s object list changed";
        for (size_t i = 0; i < before.objects[m].size(); ++i) {
            const Snapshot::Object& a = before.objects[m][i];
            const Snapshot::Object& b = after.objects[m][i];
            EXPECT_EQ(a.object, b.object) << "object " << i;
            EXPECT_EQ(a.name, b.name) << "object " << i;
            EXPECT_EQ(a.type, b.type) << "object " << i;
            EXPECT_EQ(a.vertices, b.vertices) << "object " << i;
            EXPECT_EQ(a.first, b.first) << "object " << i;
        }
    }
    EXPECT_EQ(before.wires, after.wires) << "the wires moved";
    EXPECT_EQ(before.patientName, after.patientName) << "the patient's data changed";
    EXPECT_EQ(before.patientNote, after.patientNote) << "the patient's data changed";
    EXPECT_EQ(before.birthPlace, after.birthPlace) << "the patient's data changed";
    EXPECT_EQ(before.treatmentEnd, after.treatmentEnd) << "the patient's data changed";
    EXPECT_EQ(before.photo, after.photo) << "the patient's photo changed";
    EXPECT_EQ(before.textRecord, after.textRecord) << "the study's text record came or went";
    EXPECT_EQ(before.firstText, after.firstText) << "the study's text record changed";
}

// A further study file with two models, the patient's data (name and
// birth place told by tag) and a text record, then, when broken, an object
// whose mesh lies.
std::string FurtherWithPatient(const std::u32string& tag, bool broken)
{
    StudyTest::PersonalFixture patient;
    patient.name = U"Name " + tag;
    patient.birthPlace = U"Place " + tag;
    // Six texts and then six numbers. Only the first text carries the tag, and it is the one the
    // snapshot keeps.
    StudyTest::ByteBuilder record;
    record.WString(U"Text " + tag);
    for (int i = 1; i < 6; ++i)
        record.WString(U"");
    record.U32(2024).U32(2).U32(29).U32(13).U32(45).U32(7);
    StudyTest::StudyFileBuilder file;
    // The record and the patient's data stand before the broken object, so the read fails only
    // after it has come past both and there is something to put back.
    file.Chunk(0x1872, StudyTest::NextGeometryPayload(0x1872, U"One", U"", 0))
        .Chunk(0x1872, StudyTest::NextGeometryPayload(0x1872, U"Two", U"", 0))
        .Chunk(0x1B70, record)
        .Chunk(0x1882, patient.Payload().Bytes());
    if (broken) {
        StudyTest::ObjectFixture object;
        // The mesh claims to unpack to a single byte, which cannot hold its faces and vertices.
        // The chunk's own length stays right.
        object.mesh.rawSize = 1;
        file.Chunk(0x311, object.Payload());
    }
    return file.Str();
}

// The kinds of file a case adds. The trace messages show the values as numbers, 0 for UpperJaw up
// to 3 for ModelFile.
enum class Mode
{
    UpperJaw,
    LowerJaw,
    Object,
    ModelFile
};

class FailedAddTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is shared by the whole process, so steps from another test would otherwise
        // still be in it.
        Vreo::History::HistoryManager::Instance().Clear();
        // Both jaw files tell the truth about their facets. Their sizes differ, which gives the
        // two jaws different vertex counts in the snapshot.
        WriteFile(Path("upper.stl"), FanStl(40, 40));
        WriteFile(Path("lower.stl"), FanStl(30, 30));
    }
    void TearDown() override
    {
        // A test left by an unexpected exception could still be armed, and an allocation made
        // while tidying up would then be refused.
        t_armed = false;
        m_study.reset();
        Vreo::History::HistoryManager::Instance().Clear();
    }

    // A study of its own file with both jaws read centred (the wires follow the shift).
    void NewStudy()
    {
        // The jaw reads below may add undo steps of their own, so the snapshot records the count
        // and the tests compare it, rather than expecting 0.
        Vreo::History::HistoryManager::Instance().Clear();
        // With a first model from the start, because a jaw can only be read into a model that
        // exists.
        m_study = std::make_unique<Study>(true);
        // A study without a name takes over the path of a model file it reads. With a name of its
        // own, a path left behind by a failed read shows up.
        m_study->files.studyFile = Path("own.qzt");
        m_study->SetMaxillaSTLFile(Path("upper.stl"), {}, nullptr);
        // Each jaw needs its own Load: the setter only says what to read next.
        ASSERT_TRUE(m_study->Load(nullptr, false, false));
        m_study->SetMandibleSTLFile(Path("lower.stl"), {}, nullptr);
        ASSERT_TRUE(m_study->Load(nullptr, false, false));
        // A failed ASSERT here ends NewStudy alone; the test goes on unless it checks
        // HasFatalFailure.
        ASSERT_EQ(2u, m_study->GetCurrentGeometry()->objects.size());
        PersonalInformation& patient = *m_study->GetPersonalInformation();
        // Set by hand after the reads, with values that differ from those of the further files, so
        // anything taken over from them is seen.
        patient.name = L"Own name";
        patient.note = L"Own note";
        patient.birthPlace = L"Own place";
        patient.treatmentEnd = QDate(2030, 1, 31);
        // The pixels stay unset, since only the size of 6 by 4 is compared.
        patient.SetPhoto(std::make_unique<QImage>(6, 4, QImage::Format_ARGB32));
    }
    // Only notes the request in the study. The reading happens in Load, so the sweep can call this
    // before it arms the hook.
    void Ask(Mode mode, const std::wstring& path)
    {
        switch (mode) {
        case Mode::UpperJaw:
            m_study->SetMaxillaSTLFile(path, {}, nullptr);
            break;
        case Mode::LowerJaw:
            m_study->SetMandibleSTLFile(path, {}, nullptr);
            break;
        case Mode::Object:
            m_study->SetReplaceModelFile(path, {}, L"Part", nullptr);
            break;
        case Mode::ModelFile:
            m_study->SetModelFile(path, nullptr);
            break;
        }
    }

    std::unique_ptr<Study> m_study;
};

TEST_F(FailedAddTest, ADamagedFileOfEachKindLeavesTheStudyAsItWasAndNotesItsCause)
{
    // The first half of a good model file: it begins as it should and ends in the middle.
    std::string modelFile = ModelFileTest::StandardFile().bytes;
    modelFile.resize(modelFile.size() / 2);
    struct Case
    {
        Mode mode;
        const char* name;
        std::string bytes;
    };
    // The cuts fall inside the data. FanStl(3, 4) makes 234 bytes, and the first 200 end 16 bytes
    // into the third facet, which begins at 184. The .obj file is complete, but its face names
    // vertex 9 where there are three.
    const Case cases[] = {
        {Mode::UpperJaw, "cut.stl", FanStl(30, 40)},
        {Mode::LowerJaw, "cut.stl", FanStl(30, 40)},
        {Mode::UpperJaw, "garbage.stl", "solid scan\n facet normal x y z\n  outer loop\n   vertex 1 2\n"},
        {Mode::Object, "cut.stl", FanStl(3, 4).substr(0, 200)},
        {Mode::Object, "noheader.stl", std::string(40, '\x7f')},
        {Mode::LowerJaw, "cut.ply",
         "ply\nformat binary_little_endian 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
         "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n\x01\x02"},
        {Mode::Object, "badindex.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n"},
        {Mode::Object, "garbage.wrl",
         "#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [ 0 "},
        {Mode::ModelFile, "broken.qzt", StudyTest::BrokenAfterTwoModels()},
        {Mode::ModelFile, "cut.q7m", modelFile},
        {Mode::ModelFile, "garbage.q7m", "QZa\x06 not a model"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " as mode " << static_cast<int>(c.mode));
        NewStudy();
        const std::wstring path = Path(c.name);
        WriteFile(path, c.bytes);
        // Taken before Ask, so a setter that changed the study would be noticed as well.
        const Snapshot before = Snapshot::Of(*m_study);
        // A cause left by an earlier read, such as one in NewStudy, would make the check below
        // pass for nothing.
        Vreo::Utils::FileFailure::Clear();
        Ask(c.mode, path);
        EXPECT_FALSE(m_study->Load(nullptr, false, false));
        EXPECT_FALSE(Vreo::Utils::FileFailure::Take().isEmpty()) << "the user learns no cause";
        ExpectSame(before, Snapshot::Of(*m_study));
    }
}

// Refuses the first allocation of the read, then the second with a new study, and so on, until a
// read ends before it reaches the chosen number.
TEST_F(FailedAddTest, AReadThatThrowsAtAnyAllocationLeavesTheStudyAsItWas)
{
    WriteFile(Path("scan.stl"), FanStl(50, 50));
    WriteFile(Path("part.ply"), "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                                "property float z\nelement face 1\nproperty list uchar int vertex_indices\n"
                                "end_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n");
    // Two objects: the second may throw after the first is made ready.
    WriteFile(Path("two.obj"), "o first\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"
                               "o second\nv 0 0 5\nv 1 0 5\nv 0 1 5\nf 4 5 6\n");
    // A complete file, so that a read of it can fail only through the refused allocation.
    WriteFile(Path("further.qzt"), FurtherWithPatient(U"thrown", false));
    WriteFile(Path("further.q7m"), ModelFileTest::StandardFile().bytes);
    struct Case
    {
        Mode mode;
        const char* name;
    };
    const Case cases[] = {
        {Mode::UpperJaw, "scan.stl"},     {Mode::LowerJaw, "scan.stl"}, {Mode::Object, "scan.stl"},
        {Mode::Object, "part.ply"},       {Mode::Object, "two.obj"},    {Mode::ModelFile, "further.qzt"},
        {Mode::ModelFile, "further.q7m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " as mode " << static_cast<int>(c.mode));
        int thrown = 0;
        bool read = false;
        // Until a read that was refused nothing: one that gets over a refusal
        // (a read buffer it can do without) goes on to the next allocation.
        bool served = false;
        // The upper bound ends the sweep if no read ever gets by unrefused.
        for (long failAt = 1; !served && failAt < 100000; ++failAt) {
            // A new study for each number, since a read that gets over its refusal has added its
            // file to the last one.
            NewStudy();
            if (HasFatalFailure())
                return;
            // Taken and asked while disarmed: number 1 is the first allocation inside Load.
            const Snapshot before = Snapshot::Of(*m_study);
            Ask(c.mode, Path(c.name));
            bool threw = false;
            t_count = 0;
            t_failAt = failAt;
            // Armed last, when the count and the number are both in place.
            t_armed = true;
            try {
                read = m_study->Load(nullptr, false, false);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            // Disarmed before anything else allocates, such as the snapshot or a message of the
            // test.
            t_armed = false;
            // A refusal leaves the count at failAt. If the read makes 11 allocations and failAt is
            // 12, the count ends at 11 and nothing was refused.
            served = t_count < failAt;
            if (read)
                continue;
            thrown += threw ? 1 : 0;
            SCOPED_TRACE(::testing::Message() << "allocation " << failAt << (threw ? " threw" : " failed the read"));
            // Compares addresses only. If a freed object were still listed, the snapshot in the
            // next line would read its memory, so this has to stop the test first.
            ASSERT_EQ(ObjectLists(before), ObjectLists(*m_study)) << "the read left objects in the model's list";
            ExpectSame(before, Snapshot::Of(*m_study));
            // One broken number is enough; going on would repeat the same messages for each number
            // that follows.
            if (HasFailure())
                return;
        }
        EXPECT_TRUE(read) << "the read never got through";
        // If every refusal came back as a plain false, the way an exception takes out of Load
        // would not have been tried at all.
        EXPECT_GT(thrown, 0) << "no allocation threw out of the read: the case shows nothing";
    }
}

TEST_F(FailedAddTest, AFurtherStudyFileThatFailsPutsThePatientsDataAndTextRecordBack)
{
    WriteFile(Path("patient_good.qzt"), FurtherWithPatient(U"good", false));
    // Its tag differs from that of the good file, so "Text broken" left behind cannot pass for
    // "Text good".
    WriteFile(Path("patient_broken.qzt"), FurtherWithPatient(U"broken", true));
    // The study's text record: none, or the one of a further file added before.
    for (const bool recordBefore : {false, true}) {
        SCOPED_TRACE(recordBefore ? "with a text record" : "without a text record");
        NewStudy();
        if (recordBefore) {
            Ask(Mode::ModelFile, Path("patient_good.qzt"));
            ASSERT_TRUE(m_study->Load(nullptr, false, false));
            ASSERT_NE(nullptr, m_study->GetStudyTextRecord());
            // Makes sure that the record is really there; without it this round would only repeat
            // the one without a record.
            ASSERT_EQ(L"Text good", m_study->GetStudyTextRecord()->texts[0]);
        }
        // Taken after the good file was added, so its record and data are what must come back, not
        // those of the new study.
        const Snapshot before = Snapshot::Of(*m_study);
        Ask(Mode::ModelFile, Path("patient_broken.qzt"));
        EXPECT_FALSE(m_study->Load(nullptr, false, false));
        ExpectSame(before, Snapshot::Of(*m_study));
    }
}

} // namespace
