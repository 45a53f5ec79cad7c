// Study file: the brackets, motion appliances and attachment brackets of a model, its
// brackets-on-wires state and the attachment flags, photo overlay and picture masks.
#include "studies/study.h"

#include "geometry/brackets/bracket.h"
#include "geometry/brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "images/internalimage.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <QPointF>

#include <cmath>
#include <string>
#include <vector>

namespace Vreo {
namespace Studies {

namespace {

using Brackets::BracketSettings;
using Math::GeometryObjectPoint;

// The settings block's fixed part; the two catalogue texts come on top.
constexpr uint64_t kSettingsBlockSize = 531;
// A tooth index and two floats, 4 + 4 + 4 bytes. SaveLabBrackets declares this length before it
// writes them, so the constant and the three writes must change together.
constexpr uint64_t kShiftChunkSize = 12;
// A 0x2510 record with two empty texts.
constexpr uint64_t kAttachmentRecord2510Size = 544;

using Brackets::IsFirstMolar;

// The forms of the settings block, by the fields they hold.
enum class BlockForm {
    // Rows 5 to 9 are the after-mode byte, the two around values, the offset and the placement
    // points. Without them the after mode stays 0 and the offset and placement points keep what
    // the settings held before the read.
    V958,       // rows 1-4, 10-30
    V959,       // rows 1-30
    V95A,       // rows 1-31
    V1020,      // rows 1-32
    // Row 33 is the axis-ready byte, row 34 the six points with a flag each. The shorter forms
    // leave that byte at 0, which makes FinishRecord compute the two derived points itself.
    Full,       // rows 1-34 (0x1021, MOTION)
    Attachment, // rows 1-34 with the attachment form's error numbers
};

// An id outside the four older ones falls to Full. Another short layout therefore needs its own
// case, or the reader would ask for rows its chunk does not hold.
BlockForm FormOfToothChunk(uint32_t id)
{
    switch (id) {
    case ChunkId::LAB_BRACKET_958:
        return BlockForm::V958;
    case ChunkId::LAB_BRACKET_959:
        return BlockForm::V959;
    case ChunkId::LAB_BRACKET_95A:
        return BlockForm::V95A;
    case ChunkId::LAB_BRACKET_1020:
        return BlockForm::V1020;
    default:
        return BlockForm::Full;
    }
}

// A field of the block that could not be read: the suffix of its log text.
struct BlockError
{
    std::string suffix;
};

// The values of rows 1 to 7 and 33, which the readers apply after the block.
struct BlockHead
{
    // Held apart from the settings because the readers take them differently: the bracket reader
    // gives its motion record number 0 and tork 0 whatever stands here, and the attachment reader
    // leaves out accepted, after mode and axis ready.
    int32_t libraryId = -1;
    int32_t bracketNr = 0;
    int32_t torkIndex = 0;
    uint8_t accepted = 0;
    uint8_t afterMode = 0;
    float aroundSagittal = 0.0f;
    float aroundAxial = 0.0f;
    uint8_t axisReady = 0;
};

// Reads the block field by field from the chunk's current position and turns a failed read into a
// thrown BlockError, so callers need no test per field but must catch it. After Read the chunk
// stands right behind the block, where the motion and attachment readers go on with their own
// trailing fields. The chunk is held by reference and must outlive the reader.
class BlockReader
{
public:
    BlockReader(StudyChunkReader& chunk, BlockForm form) : m_chunk(chunk), m_form(form) {}

    void I32(int32_t& value, const char* suffix)
    {
        Check(m_chunk.ReadI32(value), suffix);
    }
    void U32(uint32_t& value, const char* suffix) { Check(m_chunk.ReadU32(value), suffix); }
    // A value that is not finite is refused: the record keeps its own (logged).
    void Float(float& value, const char* suffix)
    {
        float read = 0.0f;
        // A failed read throws here, so the test below sees a value that really came from the
        // chunk. A refused value has still been consumed, which keeps the next field at its place.
        Check(m_chunk.ReadFloat(read), suffix);
        if (std::isfinite(read))
            value = read;
        else
            Log("Study bracket record: a value that is not finite was refused (%s)", suffix);
    }
    void Byte(uint8_t& value, const char* suffix) { Check(m_chunk.ReadByte(value), suffix); }
    void Flag(bool& value, const char* suffix)
    {
        uint8_t byte = 0;
        Byte(byte, suffix);
        // Any non-zero byte counts as set, so a 2 is true here, whereas the brackets-on-wires and
        // attachment-flag readers accept 1 alone.
        value = byte != 0;
    }
    void Text(std::wstring& value, const char* suffix) { Check(m_chunk.ReadWString(value), suffix); }
    // Point and its two tags, with the error numbers first .. first + 4.
    void Entry(GeometryObjectPoint& entry, int first)
    {
        Float(entry.point.x, Number(first));
        Float(entry.point.y, Number(first + 1));
        Float(entry.point.z, Number(first + 2));
        I32(entry.objectType, Number(first + 3));
        I32(entry.faceIndex, Number(first + 4));
    }

    // Rows 1 to 34 as the form has them: rows 1 to 7 and 33 into `head`, the others
    // into `s`.
    void Read(BlockHead& head, BracketSettings& s)
    {
        // The attachment form holds the same rows as Full; this flag changes nothing but the error
        // numbers logged for rows 33 and 34.
        const bool attachment = m_form == BlockForm::Attachment;
        const bool rows5to9 = m_form != BlockForm::V958;
        I32(head.libraryId, "read Library error(1)");
        I32(head.bracketNr, "read Bracket NR error(1)");
        I32(head.torkIndex, "read Tork error(1)");
        Byte(head.accepted, "read Accept error(1)");
        if (rows5to9) {
            Byte(head.afterMode, "read AfterMode error(1)");
            Float(head.aroundSagittal, "read ValueAroundSagittal error(1)");
            Float(head.aroundAxial, "read ValueAroundAxial error(1)");
            Float(s.offset, "read Offset error(1)");
            // These entries log the numbers 22 to 26, and so do the frame points further down, so
            // the number alone does not tell which of the two was cut.
            for (GeometryObjectPoint& entry : s.placementPoints) {
                Entry(entry, 22);
            }
        }
        // All four entries share the numbers 2 to 6: a cut in the z of any of them logs 2 + 2 = 4.
        for (int i = 0; i < 4; ++i) {
            GeometryObjectPoint entry;
            Entry(entry, 2);
            s.referenceEntries[i].point = entry.point;
            s.referenceEntries[i].objectType = entry.objectType;
            s.referenceEntries[i].faceIndex = entry.faceIndex;
        }
        for (bool& set : s.referenceSet) {
            Flag(set, "read error(7)");
        }
        // The file order is param2, param1, param3, and WriteSettingsBlock follows it. Reordering
        // one side alone would swap the values without an error, as all of them are plain floats.
        Float(s.param2, "read error(8)");
        Float(s.param1, "read error(9)");
        Float(s.param3, "read error(10)");
        Float(s.angle, "read error(11)");
        Flag(s.used, "read error(12)");
        Flag(s.fitted, "read error(13)");
        Flag(s.placed, "read error(14)");
        Byte(s.spareFlag, "read error(15)");
        Float(s.wireValue, "read error(16)");
        Entry(s.wirePoint, 17);
        for (GeometryObjectPoint& entry : s.framePoints) {
            Entry(entry, 22);
        }
        for (GeometryObjectPoint& entry : s.labPoints) {
            Entry(entry, 27);
        }
        for (int i = 0; i < 2; ++i) {
            Float(s.axisPoints[i].point.x, "read error(32)");
            Float(s.axisPoints[i].point.y, "read error(23)");
            Float(s.axisPoints[i].point.z, "read error(33)");
            I32(s.axisPoints[i].objectType, "read error(34)");
            I32(s.axisPoints[i].faceIndex, "read error(35)");
        }
        Flag(s.axisReversed, "read error(35a)");
        I32(s.labInteger, "read error(36)");
        Flag(s.labFlag, "read error(37)");
        U32(s.labWord, "read error(38)");
        // The texts vary in length, so the rows behind them have no fixed offset and can be
        // reached only by reading through both texts, even where the caller drops them afterwards.
        Text(s.text1, "read error(39)");
        Text(s.text2, "read error(40)");
        // Each later form adds rows at the end, so one return per form is enough. The settings not
        // reached keep their earlier values: here distanceToPrevious, afterModeAngle and the six
        // points.
        if (m_form == BlockForm::V958 || m_form == BlockForm::V959) {
            return;
        }
        Float(s.distanceToPrevious, "read error(41)");
        if (m_form == BlockForm::V95A) {
            return;
        }
        Float(s.afterModeAngle, "read error(42)");
        if (m_form == BlockForm::V1020) {
            return;
        }
        const char* flagError = attachment ? "read error(43)" : "read AfterMode error(43)";
        Byte(head.axisReady, flagError);
        // Row 34 in file order: two derived points, then four tooth points, each followed by its
        // flag, 6 * (12 + 1) = 78 bytes. The two arrays are walked with one index and must keep
        // the same order as each other and as the pair in WriteSettingsBlock.
        Math::Point* points[6] = {&s.derivedPoints[0].point, &s.derivedPoints[1].point, &s.toothPoints[0].point,
                                  &s.toothPoints[1].point,   &s.toothPoints[2].point,   &s.toothPoints[3].point};
        bool* sets[6] = {&s.frontAxisFlags[0], &s.frontAxisFlags[1], &s.toothPointSet[0],
                         &s.toothPointSet[1],   &s.toothPointSet[2],   &s.toothPointSet[3]};
        for (int i = 0; i < 6; ++i) {
            // In the attachment form points 0 and 1 log 44 to 46 and 47 for the flag, points 2 to
            // 5 log 48 to 50 and 51. The other forms log 44 to 46 for every point and 43 for its
            // flag.
            const int first = attachment && i >= 2 ? 48 : 44;
            Float(points[i]->x, Number(first));
            Float(points[i]->y, Number(first + 1));
            Float(points[i]->z, Number(first + 2));
            Flag(*sets[i], !attachment ? "read AfterMode error(43)" : (i < 2 ? "read error(47)" : "read error(51)"));
        }
    }

private:
    // The texts are built once on the first call and not changed after, so the returned pointer
    // stays valid. The table covers 0 to 60 and n is not tested against it; the highest number in
    // use is 48 + 2 = 50.
    static const char* Number(int n)
    {
        static const std::vector<std::string> texts = [] {
            std::vector<std::string> t;
            for (int i = 0; i <= 60; ++i) {
                t.push_back("read error(" + std::to_string(i) + ")");
            }
            return t;
        }();
        return texts[static_cast<size_t>(n)].c_str();
    }
    void Check(bool ok, const char* suffix)
    {
        // Stops at the first field that fails, so the log names that one and the fields behind it
        // stay untouched.
        if (!ok) {
            throw BlockError{suffix};
        }
    }

    StudyChunkReader& m_chunk;
    BlockForm m_form;
};

// Step 6 of the tooth-form and motion readers: the display flags, the accepted flag,
// the derived points and the reference points after the block.
void FinishRecord(BracketSettings& s, const BlockHead& head, bool accepted)
{
    // A tooth bracket or motion record leaves this function with empty texts, whatever its block
    // held. The attachment reader does not come through here and keeps the texts it read.
    s.text1.clear();
    s.text2.clear();
    s.valueAroundSagittal = head.aroundSagittal;
    s.valueAroundAxial = head.aroundAxial;
    const bool afterMode = head.afterMode != 0;
    // Outside after mode an open record shows its three axes and an accepted one shows none, with
    // both rings hidden either way. In after mode X and Y stay visible, and accepting hides Z and
    // the two rings.
    if (!afterMode) {
        s.showXAxis = s.showYAxis = s.showZAxis = !accepted;
        s.showSagittalRing = s.showAxialRing = false;
    } else {
        s.showXAxis = s.showYAxis = true;
        s.showZAxis = s.showSagittalRing = s.showAxialRing = !accepted;
    }
    s.afterMode = afterMode;
    s.accepted = accepted;
    s.axisReady = head.axisReady != 0;
    // With no stored axis the derived points are the midpoints of lab points 0 and 1 and of 2 and
    // 3: x values of 2 and 4 give (2 + 4) * 0.5 = 3. This overwrites derived points read from row
    // 34, so they count only when the byte is set.
    if (head.axisReady == 0) {
        s.derivedPoints[0].point = (s.labPoints[0].point + s.labPoints[1].point) * 0.5f;
        s.derivedPoints[1].point = (s.labPoints[2].point + s.labPoints[3].point) * 0.5f;
    }
    s.ClearIncompleteReferencePoints();
}

// Must equal what WriteSettingsBlock writes, since chunk lengths are declared before the data. An
// empty text counts 4 bytes, as the 0x2510 record shows: 544 - 4 for the type code - 531 - 1 for
// its flag leaves 8 for two. A block with empty texts is thus 539 bytes.
uint64_t SettingsBlockSize(const BracketSettings& s)
{
    return kSettingsBlockSize + WStringSize(s.text1) + WStringSize(s.text2);
}

// Counterpart of BlockReader::Entry: 12 bytes of point and two integers, 20 in all.
void WriteEntry(StudyFileWriter& writer, const Math::Point& point, int32_t first, int32_t second)
{
    writer.WritePoint(point);
    writer.WriteI32(first);
    writer.WriteI32(second);
}

void WriteEntry(StudyFileWriter& writer, const GeometryObjectPoint& entry)
{
    WriteEntry(writer, entry.point, entry.objectType, entry.faceIndex);
}

// Rows 1 to 34.
void WriteSettingsBlock(StudyFileWriter& writer, const BracketSettings& s)
{
    // The block carries no mark of its own form; the chunk id alone tells a reader which rows to
    // expect. A new row therefore needs a new id and BlockForm as well as a larger
    // kSettingsBlockSize, and it touches the tooth and the attachment chunks alike, because both
    // savers call this function.
    writer.WriteI32(s.libraryId);
    writer.WriteI32(s.bracketNr);
    writer.WriteI32(s.torkIndex);
    writer.WriteBool(s.accepted);
    writer.WriteBool(s.afterMode);
    writer.WriteFloat(s.valueAroundSagittal);
    writer.WriteFloat(s.valueAroundAxial);
    writer.WriteFloat(s.offset);
    for (const GeometryObjectPoint& entry : s.placementPoints) {
        WriteEntry(writer, entry);
    }
    for (int i = 0; i < 4; ++i) {
        WriteEntry(writer, s.referenceEntries[i].point, s.referenceEntries[i].objectType,
                   s.referenceEntries[i].faceIndex);
    }
    for (bool set : s.referenceSet) {
        writer.WriteBool(set);
    }
    writer.WriteFloat(s.param2);
    writer.WriteFloat(s.param1);
    writer.WriteFloat(s.param3);
    writer.WriteFloat(s.angle);
    writer.WriteBool(s.used);
    writer.WriteBool(s.fitted);
    writer.WriteBool(s.placed);
    writer.WriteByte(s.spareFlag);
    writer.WriteFloat(s.wireValue);
    WriteEntry(writer, s.wirePoint);
    for (const GeometryObjectPoint& entry : s.framePoints) {
        WriteEntry(writer, entry);
    }
    for (const GeometryObjectPoint& entry : s.labPoints) {
        WriteEntry(writer, entry);
    }
    for (int i = 0; i < 2; ++i) {
        WriteEntry(writer, s.axisPoints[i].point, s.axisPoints[i].objectType, s.axisPoints[i].faceIndex);
    }
    writer.WriteBool(s.axisReversed);
    writer.WriteI32(s.labInteger);
    writer.WriteBool(s.labFlag);
    writer.WriteU32(s.labWord);
    writer.WriteWString(s.text1);
    writer.WriteWString(s.text2);
    writer.WriteFloat(s.distanceToPrevious);
    writer.WriteFloat(s.afterModeAngle);
    writer.WriteBool(s.axisReady);
    const Math::Point points[6] = {s.derivedPoints[0].point, s.derivedPoints[1].point, s.toothPoints[0].point,
                                   s.toothPoints[1].point,   s.toothPoints[2].point,   s.toothPoints[3].point};
    const bool sets[6] = {s.frontAxisFlags[0], s.frontAxisFlags[1], s.toothPointSet[0],
                          s.toothPointSet[1],   s.toothPointSet[2],   s.toothPointSet[3]};
    for (int i = 0; i < 6; ++i) {
        writer.WritePoint(points[i]);
        writer.WriteBool(sets[i]);
    }
}

// The objects whose embedded brackets the attachment form carries.
std::vector<const Geometry::GeometryObject*> AttachmentObjects(const Geometry::Geometry& model)
{
    std::vector<const Geometry::GeometryObject*> list;
    for (const Geometry::GeometryObject* object : model.objects) {
        // Null entries are passed over, and so are objects that are no reference copy or have
        // attachment kind 0.
        if (object != nullptr && object->IsReferenceCopy() && object->GetState().attachmentKind != 0) {
            list.push_back(object);
        }
    }
    return list;
}

} // namespace

// ---- Brackets of the teeth ----

bool Study::LoadChunkLAB_BRACKET(StudyChunkReader& chunk)
{
    static const char* kName = "Study::LoadChunkLAB_BRACKET";
    if (!workingModel) {
        return false;
    }
    uint32_t toothIndex = 0;
    if (!chunk.ReadU32(toothIndex)) {
        Log("%s read error(1)", kName);
        return false;
    }
    // One chunk feeds two records. Both are filled as locals and reach the model at the end, so a
    // block that fails halfway leaves the model as it was.
    Brackets::Bracket bracket;
    bracket.settings.toothIndex = static_cast<int32_t>(toothIndex);
    Brackets::Motion motion(&*workingModel, static_cast<int32_t>(toothIndex), 0);
    BlockHead head;
    BracketSettings& s = bracket.settings;
    try {
        BlockReader(chunk, FormOfToothChunk(chunk.Id())).Read(head, s);
    } catch (const BlockError& e) {
        Log("%s %s", kName, e.suffix.c_str());
        return false;
    }
    // The motion record takes the block but for the bracket's own values.
    BracketSettings& m = motion.settings;
    // These three are saved because the assignment below replaces the whole settings, and a motion
    // record is to keep the values its constructor gave it.
    const int32_t motionLibrary = m.libraryId;
    const float distance = m.distanceToPrevious;
    const float afterModeAngle = m.afterModeAngle;
    m = s;
    m.libraryId = motionLibrary;
    m.bracketNr = 0;
    m.torkIndex = 0;
    m.distanceToPrevious = distance;
    m.afterModeAngle = afterModeAngle;
    m.used = true;
    // Passing false leaves the motion record open whatever the bracket's byte says. With accepted
    // 1 and after mode 0 the bracket hides its axes while the motion record shows all three.
    FinishRecord(m, head, false);

    s.libraryId = head.libraryId;
    s.bracketNr = head.bracketNr;
    s.torkIndex = head.torkIndex;
    FinishRecord(s, head, head.accepted != 0);

    // Valid indexes are 0 to 31. Index 32 is logged and dropped, yet the chunk counts as read,
    // unlike one with a cut block.
    if (toothIndex > 31) {
        Log("%s chunk %x names tooth index %u: bracket skipped", kName, chunk.Id(), static_cast<unsigned>(toothIndex));
        return true;
    }
    const int32_t key = static_cast<int32_t>(toothIndex);
    // A record already held for the tooth stays.
    workingModel->brackets.emplace(key, bracket);
    // The lookup comes before the allocation, so no Motion is created when the tooth already has
    // one. The map holds pointers, hence a new object that takes over the values of the local one
    // field by field.
    if (IsFirstMolar(key) && workingModel->motions.find(key) == workingModel->motions.end()) {
        auto* record = new Brackets::Motion(&*workingModel, key, 0);
        record->settings = m;
        record->motionType = motion.motionType;
        record->rightSide = motion.rightSide;
        record->upperJaw = motion.upperJaw;
        record->armAngle = motion.armAngle;
        record->armTilt = motion.armTilt;
        workingModel->motions.emplace(key, record);
    }
    return true;
}

bool Study::LoadChunkLAB_BRACKET_SHIFT(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    uint32_t toothIndex = 0;
    float first = 0.0f;
    float second = 0.0f;
    if (!chunk.ReadU32(toothIndex) || !chunk.ReadFloat(first) || !chunk.ReadFloat(second)) {
        // The chunk reads as it can; a cut one changes nothing.
        return true;
    }
    // The shift goes to a bracket already in the model, so this chunk has to come after the
    // tooth's bracket chunk, the order SaveLabBrackets writes. For a tooth without a bracket the
    // values are dropped and the chunk still counts as read.
    const auto found = workingModel->brackets.find(static_cast<int32_t>(toothIndex));
    if (found != workingModel->brackets.end()) {
        found->second.settings.shiftX = first;
        found->second.settings.shiftY = second;
    }
    return true;
}

bool Study::LoadChunkMOTION(StudyChunkReader& chunk)
{
    static const char* kName = "Study::LoadChunkMOTION";
    if (!workingModel) {
        return false;
    }
    uint32_t toothIndex = 0;
    if (!chunk.ReadU32(toothIndex)) {
        Log("%s read error(1)", kName);
        return false;
    }
    // A motion record is not created here. The bracket chunk of the first molar has to be read
    // first, otherwise the chunk fails with error 0.
    const auto found = workingModel->motions.find(static_cast<int32_t>(toothIndex));
    if (found == workingModel->motions.end() || found->second == nullptr) {
        Log("%s read error(0)", kName);
        return false;
    }
    Brackets::Motion& motion = *found->second;
    // Working on a copy leaves the held record unchanged when the chunk is cut. Starting from the
    // present settings also keeps the fields the block does not carry, such as the tooth index and
    // the shift.
    BracketSettings s = motion.settings;
    BlockHead head;
    uint32_t motionType = 0;
    uint8_t rightSide = 0;
    uint8_t upperJaw = 0;
    float armAngle = 0.0f;
    float armTilt = 0.0f;
    try {
        BlockReader block(chunk, BlockForm::Full);
        block.Read(head, s);
        // The motion's own fields follow the block: 4 + 1 + 1 + 4 + 4 = 14 bytes, all logged under
        // number 53.
        block.U32(motionType, "read error(53)");
        block.Byte(rightSide, "read error(53)");
        block.Byte(upperJaw, "read error(53)");
        block.Float(armAngle, "read error(53)");
        block.Float(armTilt, "read error(53)");
    } catch (const BlockError& e) {
        Log("%s %s", kName, e.suffix.c_str());
        return false;
    }
    s.used = true;
    s.libraryId = head.libraryId;
    s.bracketNr = head.bracketNr;
    s.torkIndex = head.torkIndex;
    // Here the accepted byte of the block counts, while the bracket chunk creates the same record
    // as not accepted.
    FinishRecord(s, head, head.accepted != 0);
    motion.settings = s;
    motion.motionType = static_cast<int32_t>(motionType);
    motion.rightSide = rightSide;
    motion.upperJaw = upperJaw;
    motion.armAngle = armAngle;
    motion.armTilt = armTilt;
    return true;
}

bool Study::SaveLabBrackets(StudyFileWriter& writer)
{
    const Geometry::Geometry& model = *workingModel;
    for (const auto& entry : model.brackets) {
        const BracketSettings& s = entry.second.settings;
        // 4 bytes of tooth index and the block, 543 with empty texts.
        if (!writer.BeginChunk(ChunkId::LAB_BRACKET_1021, 4 + SettingsBlockSize(s))) {
            return false;
        }
        writer.WriteU32(static_cast<uint32_t>(entry.first));
        WriteSettingsBlock(writer, s);
        // The settings block has no row for the shift, so it follows in a chunk of its own that
        // repeats the tooth index.
        if (!writer.EndChunk() || !writer.BeginChunk(ChunkId::LAB_BRACKET_SHIFT, kShiftChunkSize)) {
            return false;
        }
        writer.WriteU32(static_cast<uint32_t>(entry.first));
        writer.WriteFloat(s.shiftX);
        writer.WriteFloat(s.shiftY);
        if (!writer.EndChunk()) {
            return false;
        }
    }
    // The motion records are not written: the bracket chunks of the first molars make
    // them again on reading.
    return true;
}

// ---- Attachment brackets ----

bool Study::LoadChunkLAB_BRACKET_ATTACHMENTS(StudyChunkReader& chunk)
{
    static const char* kName = "Study::LoadChunkLAB_BRACKET";
    if (!workingModel) {
        return false;
    }
    int32_t count = 0;
    if (!chunk.ReadI32(count)) {
        Log("%s read error(1)", kName);
        return false;
    }
    if (count > 0 && chunk.Length() < 100) {
        return true; // inconsistent: passed over
    }
    // Cuts a count that is too high down to the records that can fit. A count of 3 needs 3 * 544 +
    // 4 = 1636 bytes; with a length of 1092 it becomes (1092 - 4) / 544 = 2. The subtraction
    // cannot go below zero, as lengths under 100 have already returned.
    if (chunk.Id() == ChunkId::LAB_BRACKET_2510 && count > 0
        && chunk.Length() < static_cast<uint64_t>(count) * kAttachmentRecord2510Size + 4) {
        count = static_cast<int32_t>((chunk.Length() - 4) / kAttachmentRecord2510Size);
    }
    // Every record is read from the chunk: a count beyond it fails at the chunk end.
    for (int32_t i = 0; i < count; ++i) {
        int32_t typeCode = 0;
        if (!chunk.ReadI32(typeCode)) {
            Log("%s read error(1)", kName);
            return false;
        }
        Geometry::GeometryObject* object = workingModel->GetGeometryObjectOfType(typeCode);
        Brackets::Bracket scratch;
        // A record whose object is not in the model is still read, into the scratch bracket,
        // because the next record begins where this one ends.
        Brackets::Bracket* target = object != nullptr ? &object->GetState().attachmentRecord : &scratch;
        if (object == nullptr) {
            Log("%s chunk %x: attachment object %d not found: record skipped", kName, chunk.Id(),
                static_cast<int>(typeCode));
        } else {
            // The division turns the sign and drops the last digit of the type code: -113 / -10
            // gives tooth number 11. The tooth's bracket is then copied as the base of the record,
            // so the tooth brackets have to be loaded before this chunk.
            const int32_t tooth = Geometry::Geometry::GetToothNumberIndex(typeCode / -10);
            const auto found = workingModel->brackets.find(tooth);
            if (found != workingModel->brackets.end()) {
                *target = found->second;
            } else {
                Log("%s chunk %x: the tooth of attachment %d has no bracket: its own record is read", kName,
                    chunk.Id(), static_cast<int>(typeCode));
            }
        }
        BracketSettings& s = target->settings;
        BlockHead head;
        try {
            // The block is read straight over the copied bracket, so whatever it does not carry,
            // the shift for example, comes from the tooth.
            BlockReader block(chunk, BlockForm::Attachment);
            block.Read(head, s);
            uint8_t byte = 0;
            // Id 0x2502 has no byte behind the block and 0x2511 has two. Where a byte is absent,
            // the flag keeps the value the record had before.
            if (chunk.Id() != ChunkId::LAB_BRACKET_2502) {
                block.Byte(byte, "read error(52)");
                target->storedLingual = byte != 0;
            }
            if (chunk.Id() == ChunkId::LAB_BRACKET_2511) {
                block.Byte(byte, "read error(52)");
                target->independent = byte != 0;
            }
        } catch (const BlockError& e) {
            Log("%s %s", kName, e.suffix.c_str());
            return false;
        }
        // Accepted, after-mode and the axis-computed flag stay those of the tooth's bracket.
        s.libraryId = head.libraryId;
        s.bracketNr = head.bracketNr;
        s.torkIndex = head.torkIndex;
        s.valueAroundSagittal = head.aroundSagittal;
        s.valueAroundAxial = head.aroundAxial;
    }
    return true;
}

bool Study::SaveAttachmentBrackets(StudyFileWriter& writer)
{
    // Length, count and records all come from this one list, so they cannot disagree about which
    // objects are included.
    const std::vector<const Geometry::GeometryObject*> list = AttachmentObjects(*workingModel);
    uint64_t length = 4;
    for (const Geometry::GeometryObject* object : list) {
        // Type code, block and two flag bytes: 4 + 539 + 2 = 545 with empty texts, which makes a
        // chunk with one record 549 bytes long.
        length += 4 + SettingsBlockSize(object->GetState().attachmentRecord.settings) + 2;
    }
    // The chunk is written for an empty list too, with length 4 and count 0. The reader accepts
    // that, since its test for short chunks applies to counts above 0.
    if (!writer.BeginChunk(ChunkId::LAB_BRACKET_2511, length)) {
        return false;
    }
    writer.WriteI32(static_cast<int32_t>(list.size()));
    for (const Geometry::GeometryObject* object : list) {
        const Brackets::Bracket& record = object->GetState().attachmentRecord;
        writer.WriteI32(object->GetTypeCode());
        WriteSettingsBlock(writer, record.settings);
        writer.WriteBool(record.storedLingual);
        writer.WriteBool(record.independent);
    }
    return writer.EndChunk();
}

// ---- Brackets on wires ----

bool Study::LoadChunkBRACKETSONWIRE(StudyChunkReader& chunk)
{
    if (!workingModel) {
        return false;
    }
    uint8_t pending = 0;
    uint8_t onWires = 0;
    if (!chunk.ReadByte(pending)) {
        Log("Study::LoadChunkBRACKETSONWIRE read error(1)");
        return false;
    }
    if (!chunk.ReadByte(onWires)) {
        Log("Study::LoadChunkBRACKETSONWIRE read error(2)");
        return false;
    }
    // Both bytes have been read before either flag is set, so a cut chunk changes neither. A value
    // other than 1 reads as false.
    workingModel->parameters.collisionCheckPending = pending == 1;
    workingModel->parameters.bracketsOnWires = onWires == 1;
    return true;
}

bool Study::SaveChunkBRACKETSONWIRE(StudyFileWriter& writer)
{
    const Geometry::GeometryParameters& p = workingModel->parameters;
    return writer.BeginChunk(ChunkId::BRACKETSONWIRE, 2) && writer.WriteBool(p.collisionCheckPending)
        && writer.WriteBool(p.bracketsOnWires) && writer.EndChunk();
}

// ---- Attachment flags, photo overlay and picture masks ----

bool Study::LoadDSDAdditionalAttachments(StudyChunkReader& chunk)
{
    static const char* kName = "Study::LoadDSDAdditionalAttachments";
    if (!workingModel) {
        Log("%s geometry not found", kName);
        return false;
    }
    Geometry::GeometryParameters& p = workingModel->parameters;
    Geometry::GeometryParameters::PicturePlane& overlay = p.segmentationPicturePlane;
    const uint32_t id = chunk.Id();
    // Each field is read while bytes of the chunk remain; one that crosses its end fails.
    struct Failed
    {
        int number;
    };
    // At the end of the chunk the flag takes the value given as absent. It is passed by value, so
    // a flag may name itself as its own default and thereby stay unchanged.
    auto flag = [&](bool& value, bool absent, int number) {
        if (chunk.Remaining() == 0) {
            value = absent;
            return;
        }
        uint8_t byte = 0;
        if (!chunk.ReadByte(byte)) {
            throw Failed{number};
        }
        value = byte == 1;
    };
    // At the end of the chunk the value stays as it is; with 2 bytes left for a 4-byte field the
    // read fails under its number.
    auto i32 = [&](int32_t& value, int number) {
        if (chunk.Remaining() != 0 && !chunk.ReadI32(value)) {
            throw Failed{number};
        }
    };
    auto f32 = [&](float& value, int number) {
        if (chunk.Remaining() != 0 && !chunk.ReadFloat(value)) {
            throw Failed{number};
        }
    };
    try {
        bool* kinds = p.attachmentKindDisabled;
        // Each absent flag follows the one before it, so their order matters. A chunk of the
        // single byte 1 sets kind 0, and kind 1 then takes over true; under id 2506 kind 2 and the
        // tilt do as well.
        flag(kinds[0], kinds[0], 1);
        flag(kinds[1], kinds[0], 2);
        i32(overlay.pictureIndex, 3);
        f32(overlay.position[0], 4);
        f32(overlay.position[1], 5);
        f32(overlay.position[2], 6);
        f32(overlay.angle, 7);
        f32(overlay.scale, 8);
        i32(overlay.opacity, 9);
        int32_t pictureCount = 0;
        i32(pictureCount, 10);
        // The test on remaining bytes ends the loop for a count larger than the chunk can hold,
        // and the point loop below is bounded in the same way.
        for (int32_t i = 0; i < pictureCount && chunk.Remaining() != 0; ++i) {
            int32_t position = -1;
            int32_t pointCount = -1;
            i32(position, 11);
            i32(pointCount, 12);
            // The count and points are read also for a picture the file does not hold
            // (left out of a stripped save), so the next entry is read where it begins.
            std::vector<QPointF> points;
            float x = 0.0f;
            float y = 0.0f;
            for (int32_t k = 0; k < pointCount && chunk.Remaining() != 0; ++k) {
                f32(x, 13);
                f32(y, 14);
                points.emplace_back(x, y);
            }
            const bool held = position >= 0 && static_cast<size_t>(position) < workingModel->pictures.size()
                && workingModel->pictures[static_cast<size_t>(position)] != nullptr;
            // The position indexes the model's picture list, so the pictures must be loaded by
            // now. The points read are handed over even when there are none.
            if (held) {
                workingModel->pictures[static_cast<size_t>(position)]->SetMaskPoints(points);
            } else {
                Log("%s picture %d not found: its mask points are dropped", kName, static_cast<int>(position));
            }
        }
        // The last two flags depend on the id: 2503 has neither, 2506 has both, and other ids have
        // kind 2 without the tilt.
        if (id != ChunkId::DSDAdditionalAttachments_2503) {
            flag(kinds[2], kinds[1], 15);
        }
        if (id == ChunkId::DSDAdditionalAttachments_2506) {
            flag(overlay.tilt, kinds[2], 16);
        }
    } catch (const Failed& e) {
        Log("%s read error(%s)", kName, std::to_string(e.number).c_str());
        return false;
    }
    // Bytes left over are logged but do not fail the chunk, as everything known has been read by
    // then.
    if (chunk.Remaining() != 0) {
        Log("%s read error(10 + 1)", kName);
    }
    return true;
}

bool Study::SaveDSDAdditionalAttachments(StudyFileWriter& writer)
{
    if (!workingModel) {
        return true;
    }
    const Geometry::Geometry& model = *workingModel;
    const Geometry::GeometryParameters& p = model.parameters;
    const Geometry::GeometryParameters::PicturePlane& overlay = p.segmentationPicturePlane;
    // The fixed part: 2 flags, picture index 4, position 12, angle 4, scale 4, opacity 4, mask
    // count 4 and 2 closing flags make 36. A picture with 5 mask points adds 8 + 8 * 5 = 48,
    // giving 84.
    uint64_t length = 36;
    int32_t masked = 0;
    for (const Images::InternalImage* picture : model.pictures) {
        if (picture != nullptr && !picture->GetMaskPoints().empty()) {
            length += 8 + 8 * static_cast<uint64_t>(picture->GetMaskPoints().size());
            ++masked;
        }
    }
    if (!writer.BeginChunk(ChunkId::DSDAdditionalAttachments_WRITTEN, length)) {
        return false;
    }
    writer.WriteBool(p.attachmentKindDisabled[0]);
    writer.WriteBool(p.attachmentKindDisabled[1]);
    writer.WriteI32(overlay.pictureIndex);
    writer.WriteFloat(overlay.position[0]);
    writer.WriteFloat(overlay.position[1]);
    writer.WriteFloat(overlay.position[2]);
    writer.WriteFloat(overlay.angle);
    writer.WriteFloat(overlay.scale);
    writer.WriteI32(overlay.opacity);
    writer.WriteI32(masked);
    // Uses the same test as the counting loop above, so exactly the announced number of masks is
    // written. The stored index counts null and unmasked pictures as well, which lets the reader
    // use it directly as a position in the list.
    for (size_t i = 0; i < model.pictures.size(); ++i) {
        const Images::InternalImage* picture = model.pictures[i];
        if (picture == nullptr || picture->GetMaskPoints().empty()) {
            continue;
        }
        writer.WriteI32(static_cast<int32_t>(i));
        writer.WriteI32(static_cast<int32_t>(picture->GetMaskPoints().size()));
        for (const QPointF& point : picture->GetMaskPoints()) {
            writer.WriteFloat(static_cast<float>(point.x()));
            writer.WriteFloat(static_cast<float>(point.y()));
        }
    }
    // These two stand behind the masks, so a reader reaches them only if every mask's point count
    // is right.
    writer.WriteBool(p.attachmentKindDisabled[2]);
    writer.WriteBool(overlay.tilt);
    return writer.EndChunk();
}

} // namespace Studies
} // namespace Vreo
