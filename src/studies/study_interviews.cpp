// Study file: the interviews, doctor interviews, treatment schedules and diagnostics of
// the study.
#include "studies/study.h"

#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/treatmentschedule.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Studies {

namespace {

// Reads the fields of one record, each failure logged with the reader's name and the
// field's number.
class RecordFields
{
public:
    // Keeps a reference to the chunk and the bare name pointer, so both must outlive this object;
    // the loaders pass string literals and build the reader on their own stack.
    RecordFields(StudyChunkReader& chunk, const char* name) : m_chunk(chunk), m_name(name) {}

    // Returns false whatever the arguments, so a read can be chained as "read || Fail(step)" and
    // the log line and the failure come from one expression. With closed false, the message is
    // printed without its closing parenthesis.
    bool Fail(int step, bool closed = true)
    {
        Log(closed ? "Study::%s read error(%d)" : "Study::%s read error(%d", m_name, step);
        return false;
    }
    // Fail runs only when the read returned false, so a good read logs nothing and yields true.
    bool I32(int32_t& value, int step) { return m_chunk.ReadI32(value) || Fail(step); }
    bool Text(std::wstring& text, int step) { return m_chunk.ReadWString(text) || Fail(step); }
    // True exactly for the value 1.
    bool Flag(bool& value, int step)
    {
        uint32_t word = 0;
        if (!m_chunk.ReadU32(word)) {
            return Fail(step);
        }
        // A stored 2 gives false here, whereas LoadInterview tests the low byte of its flag and
        // would take 2 as true; the two are not interchangeable.
        value = word == 1;
        return true;
    }
    // Takes exactly 32 values, 128 bytes in the file; the array reference makes a field of another
    // size a compile error. One step number covers the whole array, so the log does not tell which
    // value failed.
    bool Teeth(int32_t (&values)[32], int step)
    {
        for (int32_t& value : values) {
            if (!I32(value, step)) {
                return false;
            }
        }
        return true;
    }
    // Day, month and year; 0, 0, 0 (or any invalid date) is a date not set.
    bool Date(QDate& date, int step)
    {
        // Uses three step numbers, one per part, so the next field of a record starts at step + 3:
        // a date at 2 is followed by step 5.
        int32_t day = 0;
        int32_t month = 0;
        int32_t year = 0;
        if (!I32(day, step) || !I32(month, step + 1) || !I32(year, step + 2)) {
            return false;
        }
        // The file stores day first, QDate takes year first. An invalid date is no read error: the
        // record just gets an invalid QDate, which WriteDate turns back into three zeros.
        date = QDate(year, month, day);
        return true;
    }
    // A count, checked against the chunk for entries of at least minSize bytes.
    bool Count(uint32_t& count, uint64_t minSize, int step)
    {
        // The order matters, since CanRead needs the count just read. Checking before the caller
        // loops keeps a damaged count from driving a huge number of entries; count holds the read
        // value even when the check fails.
        return (m_chunk.ReadU32(count) && m_chunk.CanRead(count, minSize)) || Fail(step);
    }

private:
    StudyChunkReader& m_chunk;
    const char* m_name;
};

// Mirrors RecordFields::Date: day, month, year as three words, 12 bytes whether or not the date is
// set, which the fixed parts of the chunk lengths rely on.
void WriteDate(StudyFileWriter& writer, const QDate& date)
{
    const bool set = date.isValid();
    writer.WriteI32(set ? date.day() : 0);
    writer.WriteI32(set ? date.month() : 0);
    writer.WriteI32(set ? date.year() : 0);
}

// Writes a full 4-byte word holding 1 or 0, the form that RecordFields::Flag reads back unchanged.
void WriteFlag(StudyFileWriter& writer, bool value)
{
    writer.WriteU32(value ? 1 : 0);
}

// The answer block of a diagnostic: per field, a flag (its index) or an answer (its index).
struct BlockField
{
    // Selects the array that index refers to: the record's flags when true, its answers when
    // false.
    bool flag;
    int index;
};

// Builds the file order of the block once for both LoadDiagnostics and
// SaveInterviewsAndDiagnostics, so that reading and writing cannot drift apart. Reordering or
// resizing a run here changes the file layout and makes diagnostics already saved read into the
// wrong fields.
std::vector<BlockField> AnswerBlock()
{
    std::vector<BlockField> block;
    // Two separate counters: the index runs on within its own array while the position in the
    // vector gives the file order. The first entries are answer 0, answer 1, flag 0, answer 2,
    // flag 1.
    int answer = 0;
    int flag = 0;
    const auto answers = [&](int n) {
        for (int i = 0; i < n; ++i) {
            block.push_back({false, answer++});
        }
    };
    const auto flags = [&](int n) {
        for (int i = 0; i < n; ++i) {
            block.push_back({true, flag++});
        }
    };
    answers(1);
    // Five pairs, answers 1 to 5 each followed by one of flags 0 to 4.
    for (int i = 0; i < 5; ++i) {
        answers(1);
        flags(1);
    }
    // From here on the runs are longer: answers 6 to 43, flags 5 to 17, answers 44 to 48, flags 18
    // to 22, answer 49, flag 23, answers 50 and 51, flags 24 to 26, answer 52, flags 27 and 28,
    // answers 53 to 59. That makes 60 answers and 29 flags, 89 words or 356 bytes.
    answers(38);
    flags(13);
    answers(5);
    flags(5);
    answers(1);
    flags(1);
    answers(2);
    flags(3);
    answers(1);
    flags(2);
    answers(7);
    return block;
}

// Two texts counted at 4 bytes each plus the 4-byte weeks value; a lower bound for the count
// check, not the real size of an entry.
constexpr uint64_t kScheduleEntryMinSize = 12;
// Two texts at 4 bytes each; LoadInterview adds 4 more for the layout that also stores an answer.
constexpr uint64_t kQuestionMinSize = 8;
} // namespace

// Must list the same ids that LoadInterviewChunk can handle. PassReadChunk also asks it, to move
// the kept-chunk cursor into the tail of the file.
bool Study::IsInterviewChunk(uint32_t id)
{
    switch (id) {
    case ChunkId::Interview_1B30:
    case ChunkId::Interview_1B32:
    case ChunkId::DoctorInterview_1B50:
    case ChunkId::DoctorInterview_1B51:
    case ChunkId::DoctorInterview_1B52:
    case ChunkId::DoctorInterview_1B53:
    case ChunkId::DoctorInterview_1C50:
    case ChunkId::DoctorInterview_1C51:
    case ChunkId::Diagnostics_1D50:
    case ChunkId::Diagnostics_1D51:
        return true;
    default:
        return false;
    }
}

// Expects an id that IsInterviewChunk accepts: whatever the first three tests do not match is read
// as a doctor interview. The 1C50 and 1C51 ids hold a treatment schedule despite their names, so
// they have to be caught before that last line.
bool Study::LoadInterviewChunk(StudyChunkReader& chunk)
{
    const uint32_t id = chunk.Id();
    if (id == ChunkId::Interview_1B30 || id == ChunkId::Interview_1B32) {
        return LoadInterview(chunk, id);
    }
    if (id == ChunkId::DoctorInterview_1C50 || id == ChunkId::DoctorInterview_1C51) {
        return LoadTreatmentSchedule(chunk);
    }
    if (id == ChunkId::Diagnostics_1D50 || id == ChunkId::Diagnostics_1D51) {
        return LoadDiagnostics(chunk, id);
    }
    return LoadDoctorInterview(chunk, id);
}

// Builds the record aside and appends it only when it is complete, so a failed read leaves the
// interviews list as it was.
bool Study::LoadInterview(StudyChunkReader& chunk, uint32_t id)
{
    RecordFields f(chunk, "LoadInterview");
    auto record = std::make_unique<Interview::Interview>();
    // The step numbers are labels for the log and do not follow the file order: the flag is read
    // after the year but reports step 2.
    if (!f.Text(record->name, 1) || !f.I32(record->day, 3) || !f.I32(record->month, 4) || !f.I32(record->year, 5)) {
        return false;
    }
    const bool withThird = id == ChunkId::Interview_1B32;
    if (withThird) {
        // The flag is the word's low byte.
        uint32_t word = 0;
        if (!chunk.ReadU32(word)) {
            return f.Fail(2);
        }
        // Only the lowest 8 bits count: a word of 0x100 gives false, 0x101 gives true.
        record->flag = (word & 0xFF) != 0;
    }
    uint32_t count = 0;
    // An entry needs at least 8 bytes in the 1B30 layout and 12 in the 1B32 one, so a 1B32 chunk
    // claiming 3 questions must still hold 36 bytes.
    if (!f.Count(count, withThird ? kQuestionMinSize + 4 : kQuestionMinSize, 6)) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        auto question = std::make_unique<Interview::InterviewQuestion>();
        // The answer exists only in the 1B32 layout; for 1B30 the short circuit skips the read and
        // the field keeps its initial value.
        if (!f.Text(question->question, 7) || !f.Text(question->answerTemplate, 8)
            || (withThird && !f.Text(question->answer, 9))) {
            return false;
        }
        record->questions.push_back(std::move(question));
    }
    interviews.push_back(std::move(record));
    return true;
}

// Reads a base part common to the four ids, then one further part for each later id. New fields
// were appended at the end of the record, so an older chunk simply stops earlier and the remaining
// fields keep their initial values.
bool Study::LoadDoctorInterview(StudyChunkReader& chunk, uint32_t id)
{
    RecordFields f(chunk, "LoadDoctorInterview");
    auto r = std::make_unique<Interview::DoctorInterviewRecord>();
    // The order of the operands is the order in the file, and && stops at the first failure;
    // moving an operand shifts the fields read after it.
    bool ok = f.Text(r->name, 1) && f.Date(r->date, 2) && f.I32(r->oralHygiene, 5) && f.I32(r->necessaryTreatment, 6)
        && f.Text(r->necessaryTreatmentDescription, 7) && f.Teeth(r->necessaryTreatmentTeeth, 8)
        && f.I32(r->gingivitis, 9) && f.Text(r->gingivitisDescription, 10) && f.I32(r->periodontitis, 11)
        && f.Text(r->periodontitisDescription, 12) && f.I32(r->reservedAnswer, 13)
        && f.Text(r->reservedDescription, 14) && f.I32(r->mandibleMotion, 15)
        && f.Text(r->mandibleMotionDescription, 16) && f.I32(r->speech, 17) && f.I32(r->faceProportion, 18)
        && f.Text(r->faceProportionDescription, 19) && f.I32(r->gingivalSmile, 20) && f.I32(r->duringSmile, 21)
        && f.I32(r->blackCorridors, 22) && f.I32(r->teethProportion, 23)
        && f.Text(r->teethProportionDescription, 24) && f.I32(r->gingivaConstruction, 25)
        && f.Text(r->gingivaConstructionDescription, 26);
    // The id comparisons work as version tests and need the ids 1B50 to 1B53 to rise in number. A
    // 1B52 chunk passes this test and the next one but not the last.
    if (ok && id >= ChunkId::DoctorInterview_1B51) {
        ok = f.Text(r->speechDescription, 27) && f.Text(r->gingivalSmileDescription, 28);
    }
    if (ok && id >= ChunkId::DoctorInterview_1B52) {
        // The closing date takes steps 41 to 43, which is why the next part starts at 44.
        ok = f.I32(r->professionalHygienisation, 29) && f.Text(r->professionalHygienisationDescription, 30)
            && f.I32(r->otherNotes, 31) && f.Text(r->otherNotesDescription, 32) && f.Flag(r->pantomogram, 33)
            && f.Flag(r->cephalogram, 34) && f.Teeth(r->teethRTG, 35) && f.Flag(r->jointsInClose, 36)
            && f.Flag(r->jointsInOpen, 37) && f.Flag(r->volumetricMaxilla, 38) && f.Flag(r->volumetricMandible, 39)
            && f.Text(r->otherRTG, 40) && f.Date(r->nextDate, 41);
    }
    if (ok && id >= ChunkId::DoctorInterview_1B53) {
        ok = f.Teeth(r->gingivitisTeeth, 44) && f.Teeth(r->periodontitisTeeth, 45);
    }
    if (!ok) {
        return false;
    }
    doctorInterviews.push_back(std::move(r));
    return true;
}

// Reads the 1C50 and 1C51 chunks with one layout; no field depends on the id, so the id is not
// passed in.
bool Study::LoadTreatmentSchedule(StudyChunkReader& chunk)
{
    RecordFields f(chunk, "LoadDoctorInterview");
    auto r = std::make_unique<Interview::TreatmentScheduleRecord>();
    // A list of entries; the device list's name error lacks its closing parenthesis.
    const auto entries = [&](std::vector<Interview::TreatmentScheduleItem>& list, int step) {
        // A list uses four steps: count, name, description and weeks. The wires at 13 therefore
        // take 13 to 16, the devices 17 to 20 and the treatments 22 to 25.
        uint32_t count = 0;
        if (!f.Count(count, kScheduleEntryMinSize, step)) {
            return false;
        }
        for (uint32_t i = 0; i < count; ++i) {
            Interview::TreatmentScheduleItem entry;
            if (!chunk.ReadWString(entry.name)) {
                return f.Fail(step + 1, step != 17);
            }
            if (!f.Text(entry.description, step + 2) || !f.I32(entry.weeks, step + 3)) {
                return false;
            }
            // Entries go straight into the record's list; if a later one fails, the unfinished
            // record is discarded as a whole by the caller.
            list.push_back(std::move(entry));
        }
        return true;
    };
    // The three lists stand between the texts at fixed places, so an empty list still has its
    // count word in the file.
    const bool ok = f.Text(r->name, 1) && f.Date(r->date, 2) && f.Text(r->mainProblem, 5)
        && f.I32(r->preTreatment, 6) && f.Text(r->preTreatmentDescription, 7) && f.Teeth(r->preTreatmentTeeth, 8)
        && f.Text(r->firstDiagnosisText, 9) && f.Text(r->secondDiagnosisText, 10) && f.I32(r->brackets, 11)
        && f.Text(r->firstScheduleText, 12) && entries(r->wires, 13) && entries(r->devices, 17)
        && f.Text(r->secondScheduleText, 21) && entries(r->treatments, 22) && f.Text(r->thirdScheduleText, 26)
        && f.Text(r->fourthScheduleText, 27) && f.I32(r->otherInfo, 28) && f.Text(r->otherInfoDescription, 29)
        && f.Text(r->closingText, 29);
    if (!ok) {
        return false;
    }
    treatmentSchedules.push_back(std::move(r));
    return true;
}

// Reads name, maker and date, then lets AnswerBlock steer the rest, one word per field.
bool Study::LoadDiagnostics(StudyChunkReader& chunk, uint32_t id)
{
    RecordFields f(chunk, "LoadDiagnostics");
    auto r = std::make_unique<Interview::DiagnosticRecord>();
    // The maker's name is stored from 1D51 on; an older chunk has the date directly after the
    // name.
    if (!f.Text(r->name, 1) || (id >= ChunkId::Diagnostics_1D51 && !f.Text(r->madeBy, 1))
        || !f.Date(r->date, 2)) {
        return false;
    }
    const std::vector<BlockField> block = AnswerBlock();
    for (size_t i = 0; i < block.size(); ++i) {
        // The date took steps 2 to 4, so the block starts at 5 and its last field, position 88,
        // reports step 93.
        const int step = 5 + static_cast<int>(i);
        const bool ok = block[i].flag ? f.Flag(r->flags[block[i].index], step) : f.I32(r->answers[block[i].index], step);
        if (!ok) {
            return false;
        }
    }
    diagnostics.push_back(std::move(r));
    return true;
}

// Writes one chunk per record: interviews, doctor interviews, treatment schedules, then
// diagnostics, stopping with false at the first chunk that fails to end. Each length is handed to
// BeginChunk before the content is written, so it is added up beforehand; any field added to a
// record must go into the length, the writes and the loader together.
bool Study::SaveInterviewsAndDiagnostics(StudyFileWriter& writer)
{
    // The patient's records stay out of a stripped save.
    if (flags.strippedSave) {
        return true;
    }
    for (const auto& record : interviews) {
        // Five words are fixed: day, month, year, flag and question count, 5 * 4 = 20 bytes.
        uint64_t length = 20 + WStringSize(record->name);
        for (const auto& q : record->questions) {
            length += WStringSize(q->question) + WStringSize(q->answerTemplate) + WStringSize(q->answer);
        }
        // The flag and the answers are written for each record, also for one read from a 1B30
        // chunk that had neither.
        writer.BeginChunk(ChunkId::Interview_WRITTEN, length);
        writer.WriteWString(record->name);
        writer.WriteI32(record->day);
        writer.WriteI32(record->month);
        writer.WriteI32(record->year);
        WriteFlag(writer, record->flag);
        writer.WriteU32(static_cast<uint32_t>(record->questions.size()));
        for (const auto& q : record->questions) {
            writer.WriteWString(q->question);
            writer.WriteWString(q->answerTemplate);
            writer.WriteWString(q->answer);
        }
        if (!writer.EndChunk()) {
            return false;
        }
    }
    // Writes the 32 values without a count in front, as RecordFields::Teeth expects them.
    const auto teeth = [&](const int32_t(&values)[32]) {
        for (int32_t value : values) {
            writer.WriteI32(value);
        }
    };
    for (const auto& r : doctorInterviews) {
        // Serves only to add up the lengths, so its order is free; the name is counted separately.
        // A text missing here would make the announced length too short.
        const std::wstring* texts[] = {&r->necessaryTreatmentDescription,
                                       &r->gingivitisDescription,
                                       &r->periodontitisDescription,
                                       &r->reservedDescription,
                                       &r->mandibleMotionDescription,
                                       &r->speechDescription,
                                       &r->faceProportionDescription,
                                       &r->gingivalSmileDescription,
                                       &r->teethProportionDescription,
                                       &r->gingivaConstructionDescription,
                                       &r->professionalHygienisationDescription,
                                       &r->otherNotesDescription,
                                       &r->otherRTG};
        // The fixed part is 155 words: 15 answers, 6 flags, 2 dates of 3 words and 4 tooth lists
        // of 32, so 155 * 4 = 620 bytes.
        uint64_t length = 620 + WStringSize(r->name);
        for (const std::wstring* text : texts) {
            length += WStringSize(*text);
        }
        writer.BeginChunk(ChunkId::DoctorInterview_1B53, length);
        writer.WriteWString(r->name);
        WriteDate(writer, r->date);
        writer.WriteI32(r->oralHygiene);
        writer.WriteI32(r->necessaryTreatment);
        writer.WriteWString(r->necessaryTreatmentDescription);
        teeth(r->necessaryTreatmentTeeth);
        writer.WriteI32(r->gingivitis);
        writer.WriteWString(r->gingivitisDescription);
        writer.WriteI32(r->periodontitis);
        writer.WriteWString(r->periodontitisDescription);
        writer.WriteI32(r->reservedAnswer);
        writer.WriteWString(r->reservedDescription);
        writer.WriteI32(r->mandibleMotion);
        writer.WriteWString(r->mandibleMotionDescription);
        writer.WriteI32(r->speech);
        writer.WriteI32(r->faceProportion);
        writer.WriteWString(r->faceProportionDescription);
        writer.WriteI32(r->gingivalSmile);
        writer.WriteI32(r->duringSmile);
        writer.WriteI32(r->blackCorridors);
        writer.WriteI32(r->teethProportion);
        writer.WriteWString(r->teethProportionDescription);
        writer.WriteI32(r->gingivaConstruction);
        writer.WriteWString(r->gingivaConstructionDescription);
        // These two texts stand here and not beside their answers, because the loader reads them
        // as the part added with 1B51.
        writer.WriteWString(r->speechDescription);
        writer.WriteWString(r->gingivalSmileDescription);
        writer.WriteI32(r->professionalHygienisation);
        writer.WriteWString(r->professionalHygienisationDescription);
        writer.WriteI32(r->otherNotes);
        writer.WriteWString(r->otherNotesDescription);
        WriteFlag(writer, r->pantomogram);
        WriteFlag(writer, r->cephalogram);
        teeth(r->teethRTG);
        WriteFlag(writer, r->jointsInClose);
        WriteFlag(writer, r->jointsInOpen);
        WriteFlag(writer, r->volumetricMaxilla);
        WriteFlag(writer, r->volumetricMandible);
        writer.WriteWString(r->otherRTG);
        WriteDate(writer, r->nextDate);
        // The two tooth lists form the 1B53 part and so come last.
        teeth(r->gingivitisTeeth);
        teeth(r->periodontitisTeeth);
        if (!writer.EndChunk()) {
            return false;
        }
    }
    for (const auto& r : treatmentSchedules) {
        const std::wstring* texts[] = {&r->name,
                                       &r->mainProblem,
                                       &r->preTreatmentDescription,
                                       &r->firstDiagnosisText,
                                       &r->secondDiagnosisText,
                                       &r->firstScheduleText,
                                       &r->secondScheduleText,
                                       &r->thirdScheduleText,
                                       &r->fourthScheduleText,
                                       &r->otherInfoDescription,
                                       &r->closingText};
        // The fixed part is 41 words: date 3, pre-treatment answer 1, teeth 32, brackets 1, list
        // counts 3 and other info 1, so 41 * 4 = 164 bytes.
        uint64_t length = 164;
        for (const std::wstring* text : texts) {
            length += WStringSize(*text);
        }
        for (const auto* list : {&r->wires, &r->devices, &r->treatments}) {
            for (const Interview::TreatmentScheduleItem& entry : *list) {
                // The 4 is the weeks value; the count word in front of each list is already part
                // of the 164.
                length += WStringSize(entry.name) + WStringSize(entry.description) + 4;
            }
        }
        // Counterpart of the list reader in LoadTreatmentSchedule: count first, then name,
        // description and weeks for each entry.
        const auto entries = [&](const std::vector<Interview::TreatmentScheduleItem>& list) {
            writer.WriteU32(static_cast<uint32_t>(list.size()));
            for (const Interview::TreatmentScheduleItem& entry : list) {
                writer.WriteWString(entry.name);
                writer.WriteWString(entry.description);
                writer.WriteI32(entry.weeks);
            }
        };
        writer.BeginChunk(ChunkId::DoctorInterview_1C51, length);
        writer.WriteWString(r->name);
        WriteDate(writer, r->date);
        writer.WriteWString(r->mainProblem);
        writer.WriteI32(r->preTreatment);
        writer.WriteWString(r->preTreatmentDescription);
        for (int32_t value : r->preTreatmentTeeth) {
            writer.WriteI32(value);
        }
        writer.WriteWString(r->firstDiagnosisText);
        writer.WriteWString(r->secondDiagnosisText);
        writer.WriteI32(r->brackets);
        writer.WriteWString(r->firstScheduleText);
        entries(r->wires);
        entries(r->devices);
        writer.WriteWString(r->secondScheduleText);
        entries(r->treatments);
        writer.WriteWString(r->thirdScheduleText);
        writer.WriteWString(r->fourthScheduleText);
        writer.WriteI32(r->otherInfo);
        writer.WriteWString(r->otherInfoDescription);
        writer.WriteWString(r->closingText);
        if (!writer.EndChunk()) {
            return false;
        }
    }
    const std::vector<BlockField> block = AnswerBlock();
    for (const auto& r : diagnostics) {
        // 3 date words and the 89 words of the answer block make 92 * 4 = 368 bytes; a change to
        // AnswerBlock has to change this number too.
        writer.BeginChunk(ChunkId::Diagnostics_WRITTEN, 368 + WStringSize(r->name) + WStringSize(r->madeBy));
        writer.WriteWString(r->name);
        writer.WriteWString(r->madeBy);
        WriteDate(writer, r->date);
        for (const BlockField& field : block) {
            if (field.flag) {
                WriteFlag(writer, r->flags[field.index]);
            } else {
                writer.WriteI32(r->answers[field.index]);
            }
        }
        if (!writer.EndChunk()) {
            return false;
        }
    }
    return true;
}

} // namespace Studies
} // namespace Vreo
