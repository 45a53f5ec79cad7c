// Study file: the chunks of further object data written right after each object (scale
// and lock state, nerve data, before- and after-treatment flags), the phantom and
// attachment type lists of each model and the study text record.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "math/geometryobjecttypes.h"
#include "studies/boundedread.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "studies/studytextrecord.h"
#include "utils/log.h"

#include <QDate>
#include <QTime>

namespace Vreo {
namespace Studies {

// Finds the object a chunk is meant for, or null. The cursor's object goes first because the
// search by type code gives only the first match, which may be a different object with the same
// code. Callers treat null as a chunk to skip, not as an error; without skippedBy nothing is
// logged here and the caller reports it itself.
Geometry::GeometryObject* Study::ObjectOfChunk(int32_t typeCode, const KeptChunkCursor& cursor,
                                               const char* skippedBy) const
{
    // The object whose chunk these follow; a file that names another one by its type code
    // gets the first object of the model with that code.
    if (cursor.object != nullptr && cursor.object->GetTypeCode() == typeCode) {
        return cursor.object;
    }
    Geometry::GeometryObject* object = workingModel ? workingModel->GetGeometryObjectOfType(typeCode) : nullptr;
    if (object == nullptr && skippedBy != nullptr) {
        Log("%s object %d not found: chunk skipped", skippedBy, static_cast<int>(typeCode));
    }
    return object;
}

// Reads all values before changing the object, so a read error leaves it as it was.
bool Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE(StudyChunkReader& chunk, const KeptChunkCursor& cursor)
{
    static const char* kName = "Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE";
    try {
        const int32_t typeCode = static_cast<int32_t>(BoundedReadU32(1, chunk));
        Geometry::GeometryObject* object = ObjectOfChunk(typeCode, cursor, kName);
        if (object == nullptr) {
            return true;
        }
        bool handles = false;
        BoundedRead(2, handles, chunk);
        Math::Matrix scale;
        // The scale stays the identity when the chunk ends after the first flag.
        scale.SetIdentity();
        if (chunk.Remaining() != 0) {
            // Puts a failed matrix read on the same error path as the bounded reads, as number 3.
            BoundedReadRequire(3, chunk.ReadMatrix(scale));
        }
        bool locked = false;
        BoundedRead(4, locked, chunk);
        Geometry::GeometryObjectState& state = object->GetState();
        // A tooth is movable whatever the file says; for other types the stored flag decides.
        state.movable = handles || Geometry::GeometryObjectTypes::IsTooth(typeCode);
        object->SetScaleMatrix(scale);
        state.locked = locked;
    } catch (const BoundedReadError& e) {
        Log("%s read error(%d)", kName, e.Number());
        return false;
    }
    return true;
}

bool Study::LoadChunkGEOMETRYOBJECT_BEFORETREATMENT(StudyChunkReader& chunk, const KeptChunkCursor& cursor)
{
    static const char* kName = "Study::LoadChunkGEOMETRYOBJECT_BEFORETREATMENT";
    // A working model is needed even if the cursor already has the object.
    if (!workingModel) {
        return false;
    }
    int32_t typeCode = 0;
    if (!chunk.ReadI32(typeCode)) {
        Log("%s read error(1)", kName);
        return false;
    }
    Geometry::GeometryObject* object = ObjectOfChunk(typeCode, cursor, kName);
    if (object == nullptr) {
        return true;
    }
    bool before = false;
    if (!chunk.ReadBool(before)) {
        Log("%s read error(2)", kName);
        return false;
    }
    // Only sub version 1 stores the second flag. For any other, the object's present value is
    // written back below and so does not change.
    bool after = object->GetState().afterTreatment;
    if (chunk.SubVersion() == 1 && !chunk.ReadBool(after)) {
        Log("%s read error(3)", kName);
        return false;
    }
    object->GetState().beforeTreatment = before;
    object->GetState().afterTreatment = after;
    return true;
}

bool Study::LoadChunkGEOMETRYOBJECT_SPECIALPOINT(StudyChunkReader& chunk, const KeptChunkCursor& cursor)
{
    static const char* kName = "Study::LoadChunkGEOMETRYOBJECT_SPECIALPOINT";
    int32_t typeCode = 0;
    if (!chunk.ReadI32(typeCode)) {
        Log("%s read error(1)", kName);
        return false;
    }
    // Asked without a name, ObjectOfChunk stays silent, so the skip is logged only once, below.
    Geometry::GeometryObject* object = ObjectOfChunk(typeCode, cursor);
    if (object == nullptr) {
        Log("%s object not found: type %d, chunk skipped", kName, static_cast<int>(typeCode));
        return true;
    }
    bool nerve = false;
    float radius = 0.0f;
    uint32_t count = 0;
    if (!chunk.ReadBool(nerve)) {
        Log("%s read error(2)", kName);
        return false;
    }
    if (!chunk.ReadFloat(radius)) {
        Log("%s read error(3)", kName);
        return false;
    }
    if (!chunk.ReadU32(count)) {
        Log("%s read error(4)", kName);
        return false;
    }
    // The count is checked against the chunk before the points are made.
    std::vector<Math::Point> points;
    if (!chunk.ReadPoints(points, count)) {
        Log("%s read error(5)", kName);
        return false;
    }
    Geometry::GeometryObjectState& state = object->GetState();
    object->SetNerve(nerve);
    state.nerveRadius = radius;
    // The points are added to the path the object already has, while flag and radius are replaced:
    // a chunk of 4 points read into a path of 10 gives a path of 14.
    state.nervePath.insert(state.nervePath.end(), points.begin(), points.end());
    return true;
}

// One reader for two lists that differ in the value after each type code: a one-byte flag for
// phantoms, a 32-bit kind for attachment types. Any id other than GEOMETRYOBJECT_PHANTOMS is read
// as attachment types. Entries take effect as they are read, so an error keeps the ones before it.
bool Study::LoadChunkObjectList(StudyChunkReader& chunk)
{
    const bool phantoms = chunk.Id() == ChunkId::GEOMETRYOBJECT_PHANTOMS;
    const char* name = phantoms ? "Study::LoadChunkGEOMETRYOBJECT_PHANTOMS" : "Study::LoadChunkATTACHMENT_TYPES";
    const char* valueName = phantoms ? "phantom bool" : "attachment type";
    if (!workingModel) {
        return false;
    }
    uint32_t count = 0;
    if (!chunk.ReadU32(count)) {
        Log("%s read error(1)", name);
        return false;
    }
    // Every entry is read from the chunk: a count beyond its bytes fails at its end.
    for (uint32_t i = 0; i < count; ++i) {
        int32_t typeCode = 0;
        if (!chunk.ReadI32(typeCode)) {
            Log("%s read error(2 - object type)", name);
            return false;
        }
        // These lists cover the whole model, so no cursor is used; of several objects with one
        // code, the first gets the value.
        Geometry::GeometryObject* object = workingModel->GetGeometryObjectOfType(typeCode);
        bool phantom = false;
        int32_t type = 0;
        // The value is read even when the object was not found, otherwise the next type code would
        // be read from the wrong place.
        if (phantoms ? !chunk.ReadBool(phantom) : !chunk.ReadI32(type)) {
            Log("%s read error(2 - %s)", name, valueName);
            return false;
        }
        if (object == nullptr) {
            Log("%s object not found: type %d, entry skipped", name, static_cast<int>(typeCode));
        } else if (phantoms) {
            object->SetPhantom(phantom);
        } else {
            object->GetState().attachmentKind = type;
        }
    }
    return true;
}

bool Study::LoadChunkStudyTextRecord(StudyChunkReader& chunk)
{
    // The record exists from here on even if a read below fails; its contents change only with the
    // assignment at the end.
    if (!studyTextRecord) {
        studyTextRecord = std::make_unique<StudyTextRecord>();
    }
    StudyTextRecord read;
    uint32_t values[6] = {0, 0, 0, 0, 0, 0};
    try {
        for (int i = 0; i < StudyTextRecord::kTextCount; ++i) {
            BoundedRead(i + 1, read.texts[i], chunk);
        }
        for (int i = 0; i < 6; ++i) {
            // The six numbers are year, month, day, hour, minute and second, reported as reads 7
            // to 12.
            values[i] = BoundedReadU32(7 + i, chunk);
        }
    } catch (const BoundedReadError& e) {
        Log("Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE read error(%d)", e.Number());
        return false;
    }
    // SaveChunkStudyTextRecord stores zeros for a missing date. QDate(0, 0, 0) is not valid, so
    // dateTime comes back invalid as well.
    const QDate date(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]));
    const QTime time(static_cast<int>(values[3]), static_cast<int>(values[4]), static_cast<int>(values[5]));
    read.dateTime = QDateTime(date, time);
    *studyTextRecord = read;
    return true;
}

// The scale and treatment chunks are written for whatever object is passed, while the two methods
// called between them write nothing for objects without such data and still return true. The
// loaders match chunks to the object through the cursor first, so these belong right after the
// object's own chunk.
bool Study::SaveObjectDataChunks(StudyFileWriter& writer, const Geometry::GeometryObject& object)
{
    const Geometry::GeometryObjectState& state = object.GetState();
    const int32_t typeCode = object.GetTypeCode();
    // Scale matrix and lock state.
    if (!writer.BeginChunk(ChunkId::GEOMETRYOBJECT_SURGERY_SCALE_340, 4 + 1 + kMatrixSize + 1)
        || !writer.WriteI32(typeCode) || !writer.WriteBool(state.movable) || !writer.WriteMatrix(object.GetScaleMatrix())
        || !writer.WriteBool(state.locked) || !writer.EndChunk()) {
        return false;
    }
    if (!SaveChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(writer, object)) {
        return false;
    }
    // Nerve data.
    if (!SaveChunkNerveData(writer, object)) {
        return false;
    }
    // Before- and after-treatment flags.
    if (!writer.BeginChunk(ChunkId::GEOMETRYOBJECT_BEFORETREATMENT_WRITTEN, 6) || !writer.WriteI32(typeCode)
        || !writer.WriteBool(state.beforeTreatment) || !writer.WriteBool(state.afterTreatment) || !writer.EndChunk()) {
        return false;
    }
    return true;
}

// Nothing is written for an object that is not a nerve, so the stored flag is always true.
bool Study::SaveChunkNerveData(StudyFileWriter& writer, const Geometry::GeometryObject& object)
{
    const Geometry::GeometryObjectState& state = object.GetState();
    if (!object.IsNerve()) {
        return true;
    }
    const std::vector<Math::Point>& path = state.nervePath;
    // Type code 4, flag 1, radius 4 and count 4 make 13; a path of 10 points adds 10 * kPointSize.
    // An empty path is written with count 0.
    if (!writer.BeginChunk(ChunkId::GEOMETRYOBJECT_SPECIALPOINT, 13 + kPointSize * path.size())
        || !writer.WriteI32(object.GetTypeCode()) || !writer.WriteBool(true) || !writer.WriteFloat(state.nerveRadius)
        || !writer.WriteU32(static_cast<uint32_t>(path.size()))) {
        return false;
    }
    for (const Math::Point& point : path) {
        writer.WritePoint(point);
    }
    return writer.EndChunk();
}

bool Study::SaveChunkGEOMETRYOBJECT_PHANTOMS(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    // The phantoms, each with the flag 1.
    std::vector<int32_t> phantoms;
    // The codes are collected first, because count and chunk length come before the entries.
    for (const Geometry::GeometryObject* object : model.objects) {
        if (object != nullptr && object->IsPhantom()) {
            phantoms.push_back(object->GetTypeCode());
        }
    }
    // Each entry is a 4-byte code and a 1-byte flag: three phantoms make 4 + 5 * 3 = 19. With
    // none, the chunk still goes out with count 0.
    if (!writer.BeginChunk(ChunkId::GEOMETRYOBJECT_PHANTOMS, 4 + 5 * static_cast<uint64_t>(phantoms.size()))
        || !writer.WriteU32(static_cast<uint32_t>(phantoms.size()))) {
        return false;
    }
    for (int32_t code : phantoms) {
        writer.WriteI32(code);
        writer.WriteBool(true);
    }
    return writer.EndChunk();
}

bool Study::SaveChunkATTACHMENT_TYPES(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    // Every object with an attachment type: the attachments (also those whose reference
    // was not restored).
    std::vector<std::pair<int32_t, int32_t>> types;
    for (const Geometry::GeometryObject* object : model.objects) {
        // A reference copy is listed even with kind 0; null entries are passed over.
        if (object != nullptr && (object->GetState().attachmentKind != 0 || object->IsReferenceCopy())) {
            types.emplace_back(object->GetTypeCode(), object->GetState().attachmentKind);
        }
    }
    // Two 32-bit values per entry: three entries make 4 + 8 * 3 = 28 bytes.
    if (!writer.BeginChunk(ChunkId::ATTACHMENT_TYPES, 4 + 8 * static_cast<uint64_t>(types.size()))
        || !writer.WriteU32(static_cast<uint32_t>(types.size()))) {
        return false;
    }
    for (const auto& entry : types) {
        writer.WriteI32(entry.first);
        writer.WriteI32(entry.second);
    }
    return writer.EndChunk();
}

bool Study::SaveChunkStudyTextRecord(StudyFileWriter& writer)
{
    if (!studyTextRecord) {
        return true;
    }
    const StudyTextRecord& record = *studyTextRecord;
    // Six 32-bit values take 24 bytes; the texts add their own sizes.
    uint64_t length = 24;
    for (const std::wstring& text : record.texts) {
        length += WStringSize(text);
    }
    const QDate date = record.dateTime.date();
    const QTime time = record.dateTime.time();
    const bool dated = date.isValid();
    // QTime::hour(), minute() and second() give -1 on an invalid time, which as uint32_t would be
    // 4294967295, so zeros are stored instead. Milliseconds are not kept.
    const uint32_t values[6] = {
        dated ? static_cast<uint32_t>(date.year()) : 0u,  dated ? static_cast<uint32_t>(date.month()) : 0u,
        dated ? static_cast<uint32_t>(date.day()) : 0u,   time.isValid() ? static_cast<uint32_t>(time.hour()) : 0u,
        time.isValid() ? static_cast<uint32_t>(time.minute()) : 0u,
        time.isValid() ? static_cast<uint32_t>(time.second()) : 0u,
    };
    // The chunk written under this id carries texts and numbers, not a scale matrix.
    if (!writer.BeginChunk(ChunkId::GEOMETRYOBJECT_SURGERY_SCALE_1B70, length)) {
        return false;
    }
    // The loader reads the texts before the numbers, so this order has to stay.
    for (const std::wstring& text : record.texts) {
        writer.WriteWString(text);
    }
    for (uint32_t value : values) {
        writer.WriteU32(value);
    }
    return writer.EndChunk();
}

} // namespace Studies
} // namespace Vreo
