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
    RecordFields(StudyChunkReader& chunk, const char* name) : m_chunk(chunk), m_name(name) {}

    bool Fail(int step, bool closed = true)
    {
        Log(closed ? "Study::%s read error(%d)" : "Study::%s read error(%d", m_name, step);
        return false;
    }
    bool I32(int32_t& value, int step) { return m_chunk.ReadI32(value) || Fail(step); }
    bool Text(std::wstring& text, int step) { return m_chunk.ReadWString(text) || Fail(step); }
    // True exactly for the value 1.
    bool Flag(bool& value, int step)
    {
        uint32_t word = 0;
        if (!m_chunk.ReadU32(word)) {
            return Fail(step);
        }
        value = word == 1;
        return true;
    }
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
        int32_t day = 0;
        int32_t month = 0;
        int32_t year = 0;
        if (!I32(day, step) || !I32(month, step + 1) || !I32(year, step + 2)) {
            return false;
        }
        date = QDate(year, month, day);
        return true;
    }
    // A count, checked against the chunk for entries of at least minSize bytes.
    bool Count(uint32_t& count, uint64_t minSize, int step)
    {
        return (m_chunk.ReadU32(count) && m_chunk.CanRead(count, minSize)) || Fail(step);
    }

private:
    StudyChunkReader& m_chunk;
    const char* m_name;
};

void WriteDate(StudyFileWriter& writer, const QDate& date)
{
    const bool set = date.isValid();
    writer.WriteI32(set ? date.day() : 0);
    writer.WriteI32(set ? date.month() : 0);
    writer.WriteI32(set ? date.year() : 0);
}

void WriteFlag(StudyFileWriter& writer, bool value)
{
    writer.WriteU32(value ? 1 : 0);
}

template <size_t N>
uint64_t TextsSize(const std::wstring (&texts)[N])
{
    uint64_t size = 0;
    for (const std::wstring& text : texts) {
        size += WStringSize(text);
    }
    return size;
}

// The answer block of a diagnostic: per field, a flag (its index) or an answer (its index).
struct BlockField
{
    bool flag;
    int index;
};

std::vector<BlockField> AnswerBlock()
{
    std::vector<BlockField> block;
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
    for (int i = 0; i < 5; ++i) {
        answers(1);
        flags(1);
    }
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

constexpr uint64_t kScheduleEntryMinSize = 12;
constexpr uint64_t kQuestionMinSize = 8;
} // namespace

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

bool Study::LoadInterview(StudyChunkReader& chunk, uint32_t id)
{
    RecordFields f(chunk, "LoadInterview");
    auto record = std::make_unique<Interview::Interview>();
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
        record->flag = (word & 0xFF) != 0;
    }
    uint32_t count = 0;
    if (!f.Count(count, withThird ? kQuestionMinSize + 4 : kQuestionMinSize, 6)) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        auto question = std::make_unique<Interview::InterviewQuestion>();
        if (!f.Text(question->question, 7) || !f.Text(question->answerTemplate, 8)
            || (withThird && !f.Text(question->third, 9))) {
            return false;
        }
        record->questions.push_back(std::move(question));
    }
    interviews.push_back(std::move(record));
    return true;
}

bool Study::LoadDoctorInterview(StudyChunkReader& chunk, uint32_t id)
{
    RecordFields f(chunk, "LoadDoctorInterview");
    auto r = std::make_unique<Interview::DoctorInterview>();
    int32_t* c = r->choices;
    std::wstring* t = r->texts;
    bool ok = f.Text(r->name, 1) && f.Date(r->date, 2) && f.I32(r->values[0], 5) && f.I32(r->values[1], 6)
        && f.Text(t[0], 7) && f.Teeth(r->teeth[0], 8) && f.I32(c[0], 9) && f.Text(t[1], 10) && f.I32(c[1], 11)
        && f.Text(t[2], 12) && f.I32(c[2], 13) && f.Text(t[3], 14) && f.I32(c[3], 15) && f.Text(t[4], 16)
        && f.I32(c[4], 17) && f.I32(c[5], 18) && f.Text(t[6], 19) && f.I32(c[6], 20) && f.I32(r->values[2], 21)
        && f.I32(r->values[3], 22) && f.I32(r->values[4], 23) && f.Text(t[8], 24) && f.I32(c[7], 25)
        && f.Text(t[9], 26);
    if (ok && id >= ChunkId::DoctorInterview_1B51) {
        ok = f.Text(t[5], 27) && f.Text(t[7], 28);
    }
    if (ok && id >= ChunkId::DoctorInterview_1B52) {
        ok = f.I32(c[8], 29) && f.Text(t[10], 30) && f.I32(c[9], 31) && f.Text(t[11], 32) && f.Flag(r->flags[0], 33)
            && f.Flag(r->flags[1], 34) && f.Teeth(r->teeth[3], 35);
        for (int i = 2; ok && i < 6; ++i) {
            ok = f.Flag(r->flags[i], 34 + i);
        }
        ok = ok && f.Text(t[12], 40) && f.Date(r->secondDate, 41);
    }
    if (ok && id >= ChunkId::DoctorInterview_1B53) {
        ok = f.Teeth(r->teeth[1], 44) && f.Teeth(r->teeth[2], 45);
    }
    if (!ok) {
        return false;
    }
    doctorInterviews.push_back(std::move(r));
    return true;
}

bool Study::LoadTreatmentSchedule(StudyChunkReader& chunk)
{
    RecordFields f(chunk, "LoadDoctorInterview");
    auto r = std::make_unique<Interview::TreatmentSchedule>();
    // A list of entries; the device list's name error lacks its closing parenthesis.
    const auto entries = [&](std::vector<Interview::ScheduleEntry>& list, int step) {
        uint32_t count = 0;
        if (!f.Count(count, kScheduleEntryMinSize, step)) {
            return false;
        }
        for (uint32_t i = 0; i < count; ++i) {
            Interview::ScheduleEntry entry;
            if (!chunk.ReadWString(entry.name)) {
                return f.Fail(step + 1, step != 17);
            }
            if (!f.Text(entry.description, step + 2) || !f.I32(entry.weeks, step + 3)) {
                return false;
            }
            list.push_back(std::move(entry));
        }
        return true;
    };
    const bool ok = f.Text(r->name, 1) && f.Date(r->date, 2) && f.Text(r->mainProblem, 5)
        && f.I32(r->preTreatmentChoice, 6) && f.Text(r->preTreatmentText, 7) && f.Teeth(r->preTreatmentTeeth, 8)
        && f.Text(r->diagnosisText, 9) && f.Text(r->scheduleText1, 10) && f.I32(r->scheduleValue, 11)
        && f.Text(r->scheduleText2, 12) && entries(r->wires, 13) && entries(r->devices, 17)
        && f.Text(r->scheduleText3, 21) && entries(r->treatments, 22) && f.Text(r->scheduleText4, 26)
        && f.Text(r->scheduleText5, 27) && f.I32(r->otherInfoChoice, 28) && f.Text(r->otherInfoText1, 29)
        && f.Text(r->otherInfoText2, 29);
    if (!ok) {
        return false;
    }
    treatmentSchedules.push_back(std::move(r));
    return true;
}

bool Study::LoadDiagnostics(StudyChunkReader& chunk, uint32_t id)
{
    RecordFields f(chunk, "LoadDiagnostics");
    auto r = std::make_unique<Interview::Diagnostic>();
    if (!f.Text(r->name, 1) || (id >= ChunkId::Diagnostics_1D51 && !f.Text(r->secondText, 1))
        || !f.Date(r->date, 2)) {
        return false;
    }
    const std::vector<BlockField> block = AnswerBlock();
    for (size_t i = 0; i < block.size(); ++i) {
        const int step = 5 + static_cast<int>(i);
        const bool ok = block[i].flag ? f.Flag(r->flags[block[i].index], step) : f.I32(r->answers[block[i].index], step);
        if (!ok) {
            return false;
        }
    }
    diagnostics.push_back(std::move(r));
    return true;
}

bool Study::SaveInterviewsAndDiagnostics(StudyFileWriter& writer)
{
    // The patient's records stay out of a stripped save.
    if (flags.strippedSave) {
        return true;
    }
    for (const auto& record : interviews) {
        uint64_t length = 20 + WStringSize(record->name);
        for (const auto& q : record->questions) {
            length += WStringSize(q->question) + WStringSize(q->answerTemplate) + WStringSize(q->third);
        }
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
            writer.WriteWString(q->third);
        }
        if (!writer.EndChunk()) {
            return false;
        }
    }
    for (const auto& r : doctorInterviews) {
        const int32_t* c = r->choices;
        const std::wstring* t = r->texts;
        writer.BeginChunk(ChunkId::DoctorInterview_1B53, 620 + WStringSize(r->name) + TextsSize(r->texts));
        writer.WriteWString(r->name);
        WriteDate(writer, r->date);
        writer.WriteI32(r->values[0]);
        writer.WriteI32(r->values[1]);
        writer.WriteWString(t[0]);
        const auto teeth = [&](const int32_t(&values)[32]) {
            for (int32_t value : values) {
                writer.WriteI32(value);
            }
        };
        teeth(r->teeth[0]);
        for (int i = 0; i < 4; ++i) {
            writer.WriteI32(c[i]);
            writer.WriteWString(t[i + 1]);
        }
        writer.WriteI32(c[4]);
        writer.WriteI32(c[5]);
        writer.WriteWString(t[6]);
        writer.WriteI32(c[6]);
        writer.WriteI32(r->values[2]);
        writer.WriteI32(r->values[3]);
        writer.WriteI32(r->values[4]);
        writer.WriteWString(t[8]);
        writer.WriteI32(c[7]);
        writer.WriteWString(t[9]);
        writer.WriteWString(t[5]);
        writer.WriteWString(t[7]);
        writer.WriteI32(c[8]);
        writer.WriteWString(t[10]);
        writer.WriteI32(c[9]);
        writer.WriteWString(t[11]);
        WriteFlag(writer, r->flags[0]);
        WriteFlag(writer, r->flags[1]);
        teeth(r->teeth[3]);
        for (int i = 2; i < 6; ++i) {
            WriteFlag(writer, r->flags[i]);
        }
        writer.WriteWString(t[12]);
        WriteDate(writer, r->secondDate);
        teeth(r->teeth[1]);
        teeth(r->teeth[2]);
        if (!writer.EndChunk()) {
            return false;
        }
    }
    for (const auto& r : treatmentSchedules) {
        const std::wstring* texts[] = {&r->name,          &r->mainProblem,   &r->preTreatmentText, &r->diagnosisText,
                                       &r->scheduleText1, &r->scheduleText2, &r->scheduleText3,    &r->scheduleText4,
                                       &r->scheduleText5, &r->otherInfoText1, &r->otherInfoText2};
        uint64_t length = 164;
        for (const std::wstring* text : texts) {
            length += WStringSize(*text);
        }
        for (const auto* list : {&r->wires, &r->devices, &r->treatments}) {
            for (const Interview::ScheduleEntry& entry : *list) {
                length += WStringSize(entry.name) + WStringSize(entry.description) + 4;
            }
        }
        const auto entries = [&](const std::vector<Interview::ScheduleEntry>& list) {
            writer.WriteU32(static_cast<uint32_t>(list.size()));
            for (const Interview::ScheduleEntry& entry : list) {
                writer.WriteWString(entry.name);
                writer.WriteWString(entry.description);
                writer.WriteI32(entry.weeks);
            }
        };
        writer.BeginChunk(ChunkId::DoctorInterview_1C51, length);
        writer.WriteWString(r->name);
        WriteDate(writer, r->date);
        writer.WriteWString(r->mainProblem);
        writer.WriteI32(r->preTreatmentChoice);
        writer.WriteWString(r->preTreatmentText);
        for (int32_t value : r->preTreatmentTeeth) {
            writer.WriteI32(value);
        }
        writer.WriteWString(r->diagnosisText);
        writer.WriteWString(r->scheduleText1);
        writer.WriteI32(r->scheduleValue);
        writer.WriteWString(r->scheduleText2);
        entries(r->wires);
        entries(r->devices);
        writer.WriteWString(r->scheduleText3);
        entries(r->treatments);
        writer.WriteWString(r->scheduleText4);
        writer.WriteWString(r->scheduleText5);
        writer.WriteI32(r->otherInfoChoice);
        writer.WriteWString(r->otherInfoText1);
        writer.WriteWString(r->otherInfoText2);
        if (!writer.EndChunk()) {
            return false;
        }
    }
    const std::vector<BlockField> block = AnswerBlock();
    for (const auto& r : diagnostics) {
        writer.BeginChunk(ChunkId::Diagnostics_WRITTEN, 368 + WStringSize(r->name) + WStringSize(r->secondText));
        writer.WriteWString(r->name);
        writer.WriteWString(r->secondText);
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
