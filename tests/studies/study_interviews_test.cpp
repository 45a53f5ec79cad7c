// The interviews, doctor interviews, treatment schedules and diagnostics of a study:
// written from the records, read back, older forms and broken chunks.
#include "studies/study.h"

#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/treatmentschedule.h"

#include "support/largestallocation.h"
#include "studyfiletest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using namespace Vreo::Interview;

namespace {

// Adds nothing to the shared fixture; gtest takes the suite name of the tests from this class.
class StudyInterviewsTest : public StudyTest::StudyFileTest
{
};

// A treatment schedule's fields up to its schedule text 2 (rows 1 to 9): empty texts,
// zero values, the date given.
ByteBuilder ScheduleStart(const std::u32string& name, uint32_t year)
{
    // Day 1 and month 1 come before the year. The 128 zero bytes are 32 four-byte tooth values.
    // The builder is returned by value, so a caller appends the lists and closing texts, or breaks
    // off where it wants the reader to fail.
    return ByteBuilder()
        .WString(name)
        .U32(1)
        .U32(1)
        .U32(year)
        .WString(U"")
        .U32(0)
        .WString(U"")
        .Raw(std::string(128, '\0'))
        .WString(U"")
        .WString(U"")
        .U32(0)
        .WString(U"");
}

// Returns one id for each interview record chunk, in file order and with repeats kept, so a study
// with two interviews gives 0x1B32 twice. Chunks of other kinds are passed over.
std::vector<uint32_t> TailIds(const std::string& file)
{
    std::vector<uint32_t> ids;
    for (const StudyTest::FramedChunk& chunk : StudyTest::ValidateStudyFraming(file).chunks) {
        if (Study::IsInterviewChunk(chunk.id)) {
            ids.push_back(chunk.id);
        }
    }
    return ids;
}

// Fills one study with all four kinds of record, saves and loads it, and then compares single
// fields. The values are chosen to differ between neighbouring fields, so two fields swapped in
// the writer or the reader would not pass.
TEST_F(StudyInterviewsTest, RecordsComeBackInFileOrder)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    // A study without records writes no chunk for them, not even an empty one.
    EXPECT_TRUE(TailIds(Save(*study, "none.qzt")).empty());

    // The two interviews differ in name, year, flag and answers; the checks below look at the
    // second, with year 2020 + 1 = 2021.
    for (int n = 0; n < 2; ++n) {
        auto interview = std::make_unique<Interview>();
        interview->name = n == 0 ? L"Start" : L"Again \U0001F9B7";
        interview->day = 3;
        interview->month = 4;
        interview->year = 2020 + n;
        interview->flag = n == 1;
        for (int q = 0; q < 3; ++q) {
            auto question = std::make_unique<InterviewQuestion>();
            question->question = L"Q" + std::to_wstring(q);
            question->answerTemplate = L"T";
            question->answer = L"answer " + std::to_wstring(n);
            interview->questions.push_back(std::move(question));
        }
        study->interviews.push_back(std::move(interview));
    }
    auto doctor = std::make_unique<DoctorInterviewRecord>();
    doctor->date = QDate(2022, 5, 6);
    // A new record has a next date five days ahead, so an unset date has to be assigned explicitly
    // to be tested.
    doctor->nextDate = QDate();
    doctor->necessaryTreatmentDescription = L"text 1";
    doctor->gingivaConstructionDescription = L"text 10";
    doctor->otherRTG = L"text 13";
    doctor->otherNotes = 19;
    // A negative number shows that the value keeps its sign through the four-byte field.
    doctor->teethProportion = -4;
    // Each of the four tooth arrays gets another value at another index (1 at 0, 2 at 5, 3 at 10,
    // 4 at 15), so arrays read in the wrong order would be noticed.
    doctor->necessaryTreatmentTeeth[0] = 1;
    doctor->gingivitisTeeth[5] = 2;
    doctor->periodontitisTeeth[10] = 3;
    doctor->teethRTG[15] = 4;
    doctor->volumetricMandible = true;
    study->doctorInterviews.push_back(std::move(doctor));
    auto schedule = std::make_unique<TreatmentScheduleRecord>();
    schedule->mainProblem = L"crowding";
    schedule->preTreatmentTeeth[31] = 9;
    // The second device has an empty description between two set fields, and the wires are left
    // empty: an empty text and an empty list must not shift what follows them.
    schedule->devices = {{L"expander", L"upper", 12}, {L"retainer", L"", 40}};
    schedule->treatments = {{L"extraction", L"14", 1}};
    schedule->closingText = L"end";
    study->treatmentSchedules.push_back(std::move(schedule));
    auto diagnostic = std::make_unique<DiagnosticRecord>();
    diagnostic->madeBy = L"second";
    // Each answer gets a value of its own, three times its index, so the last one, index 59, must
    // come back as 177.
    for (int i = 0; i < DiagnosticRecord::kAnswers; ++i) {
        diagnostic->answers[i] = i * 3;
    }
    // Flags 0 and 28 are the first and the last; flag 27 stays false and is checked to be so,
    // which would catch a shift by one at the end.
    diagnostic->flags[0] = true;
    diagnostic->flags[28] = true;
    study->diagnostics.push_back(std::move(diagnostic));

    const std::string saved = Save(*study, "saved.qzt");
    // The chunks are grouped by kind: the interviews, the doctor interview, the schedule, the
    // diagnostic.
    EXPECT_EQ((std::vector<uint32_t>{0x1B32, 0x1B32, 0x1B53, 0x1C51, 0x1D51}), TailIds(saved));
    // The laboratory order (a stripped save) carries none of the patient's records.
    study->StrippedSaveFlag() = true;
    EXPECT_TRUE(TailIds(Save(*study, "stripped.qzt")).empty());
    study->StrippedSaveFlag() = false;
    std::unique_ptr<Study> back = Load(saved);
    ASSERT_EQ(2u, back->interviews.size());
    const Interview& second = *back->interviews[1];
    EXPECT_EQ(L"Again \U0001F9B7", second.name);
    EXPECT_EQ(2021, second.year);
    EXPECT_TRUE(second.flag);
    ASSERT_EQ(3u, second.questions.size());
    EXPECT_EQ(L"answer 1", second.questions[2]->answer);
    ASSERT_EQ(1u, back->doctorInterviews.size());
    const DoctorInterviewRecord& d = *back->doctorInterviews[0];
    EXPECT_EQ(QDate(2022, 5, 6), d.date);
    EXPECT_FALSE(d.nextDate.isValid()); // not set, written as 0, 0, 0
    EXPECT_EQ(L"text 1", d.necessaryTreatmentDescription);
    EXPECT_EQ(L"text 10", d.gingivaConstructionDescription);
    EXPECT_EQ(L"text 13", d.otherRTG);
    EXPECT_EQ(19, d.otherNotes);
    EXPECT_EQ(-4, d.teethProportion);
    EXPECT_EQ(1, d.necessaryTreatmentTeeth[0]);
    EXPECT_EQ(2, d.gingivitisTeeth[5]);
    EXPECT_EQ(3, d.periodontitisTeeth[10]);
    EXPECT_EQ(4, d.teethRTG[15]);
    EXPECT_TRUE(d.volumetricMandible);
    EXPECT_FALSE(d.volumetricMaxilla);
    ASSERT_EQ(1u, back->treatmentSchedules.size());
    const TreatmentScheduleRecord& s = *back->treatmentSchedules[0];
    EXPECT_EQ(L"crowding", s.mainProblem);
    EXPECT_EQ(9, s.preTreatmentTeeth[31]);
    EXPECT_TRUE(s.wires.empty());
    ASSERT_EQ(2u, s.devices.size());
    EXPECT_EQ(40, s.devices[1].weeks);
    EXPECT_EQ(L"14", s.treatments.at(0).description);
    EXPECT_EQ(L"end", s.closingText);
    ASSERT_EQ(1u, back->diagnostics.size());
    const DiagnosticRecord& g = *back->diagnostics[0];
    EXPECT_EQ(L"second", g.madeBy);
    EXPECT_EQ(177, g.answers[59]);
    EXPECT_TRUE(g.flags[0]);
    EXPECT_TRUE(g.flags[28]);
    EXPECT_FALSE(g.flags[27]);
    // Here the first save can be compared with the second, as loading changes nothing in these
    // records. Only the save counters are left out.
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*back, "again.qzt")) == StudyTest::WithoutSaveCounters(saved));
}

// Pins the byte layout itself. A save and load alone would still pass if writer and reader changed
// in the same way, but files already written could then no longer be read.
TEST_F(StudyInterviewsTest, WrittenLengthsAndTheAnswerBlockOrder)
{
    std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
    auto interview = std::make_unique<Interview>();
    interview->name = L"Hello";
    study->interviews.push_back(std::move(interview));
    auto doctor = std::make_unique<DoctorInterviewRecord>();
    // The default name would add its characters to the length, so it is emptied here and for the
    // diagnostic below.
    doctor->name.clear();
    study->doctorInterviews.push_back(std::move(doctor));
    auto diagnostic = std::make_unique<DiagnosticRecord>();
    diagnostic->name.clear();
    // Day, month and year are all different, so their order in the file can be told: 3, 2, 2001.
    diagnostic->date = QDate(2001, 2, 3);
    diagnostic->answers[1] = 7;  // after answer 1 comes answer 2, then flag 1
    diagnostic->flags[0] = true;
    diagnostic->answers[6] = 8;  // after the five pairs
    diagnostic->flags[5] = true; // after answer 44
    study->diagnostics.push_back(std::move(diagnostic));
    const std::string saved = Save(*study, "lengths.qzt");
    // A text is a four-byte length and four bytes for each character: 4 + 5 * 4 = 24 for "Hello",
    // then 20 for the date, the flag and the question count.
    EXPECT_EQ(44u, Payloads(saved, 0x1B32).at(0).size());
    EXPECT_EQ(676u, Payloads(saved, 0x1B53).at(0).size());
    const std::string d = Payloads(saved, 0x1D51).at(0);
    // Two empty texts and the date take 5 * 4 = 20 bytes, and the 60 answers and 29 flags take 89
    // * 4 = 356.
    ASSERT_EQ(376u, d.size());
    // Eight words: two empty texts, the date, answers[0] = 0, answers[1] = 7 and flags[0] = 1.
    EXPECT_EQ(ByteBuilder().U32(0).U32(0).U32(3).U32(2).U32(2001).U32(0).U32(7).U32(1).Str(), d.substr(0, 32));
    // The block starts at byte 20. Word 0 is answers[0] and words 1 to 10 are five pairs of answer
    // and flag, so word 11 is answers[6].
    EXPECT_EQ(ByteBuilder().U32(8).Str(), d.substr(20 + 11 * 4, 4));
    // Words 11 to 48 hold answers[6] to answers[43], which puts flags[5] at word 49.
    EXPECT_EQ(ByteBuilder().U32(1).Str(), d.substr(20 + 49 * 4, 4));
}

// Reads the oldest form of each record, checks the stored fields and the defaults of the missing
// ones, then saves and loads again to show that the upgrade to the newest form is stable.
TEST_F(StudyInterviewsTest, OlderFormsLeaveTheirMissingFieldsAtTheDefaults)
{
    // The numbers are nearly all different, so a field read one place too early or too late gives
    // a wrong value in the checks below.
    ByteBuilder doctor = ByteBuilder().WString(U"Old").U32(1).U32(2).U32(2003).U32(4).U32(5).WString(U"t1");
    for (int i = 0; i < 32; ++i) {
        doctor.U32(i);
    }
    for (int i = 0; i < 4; ++i) {
        doctor.U32(20 + i).WString(U"c");
    }
    doctor.U32(25).U32(26).WString(U"t7").U32(27).U32(1).U32(2).U32(3).WString(U"t9").U32(28).WString(U"t10");
    ByteBuilder diagnostic = ByteBuilder().WString(U"D").U32(9).U32(8).U32(2007);
    // The same 89 words as in the newest form. Word 2 is flags[0] and gets a 2; word 4 is flags[1]
    // and gets a 1.
    for (int i = 0; i < 89; ++i) {
        diagnostic.U32(i == 2 ? 2 : 1); // flag 1 written as 2
    }
    // A record without a stored next date counts it from the current day, so the expected date has
    // to be worked out from today as well.
    const QDate today = QDate::currentDate();
    // The interview here has no flag and no answers: the 1 after its date is already the question
    // count, and the question is followed by its template only.
    std::unique_ptr<Study> study = Load(StudyTest::StudyHeader()
                                            .Chunk(0x1B30, ByteBuilder().WString(U"I").U32(1).U32(2).U32(3).U32(1).WString(
                                                               U"q").WString(U"t"))
                                            .Chunk(0x1B50, doctor)
                                            .Chunk(0x1C50, ScheduleStart(U"S", 2000)
                                                               .U32(1)
                                                               .WString(U"w")
                                                               .WString(U"")
                                                               .U32(3)
                                                               .U32(0)
                                                               .WString(U"")
                                                               .U32(0)
                                                               .WString(U"")
                                                               .WString(U"")
                                                               .U32(4)
                                                               .WString(U"")
                                                               .WString(U"o"))
                                            .Chunk(0x1D50, diagnostic)
                                            .Str());
    ASSERT_EQ(1u, study->interviews.size());
    EXPECT_FALSE(study->interviews[0]->flag);
    EXPECT_TRUE(study->interviews[0]->questions.at(0)->answer.empty());
    ASSERT_EQ(1u, study->doctorInterviews.size());
    const DoctorInterviewRecord& d = *study->doctorInterviews[0];
    EXPECT_EQ(QDate(2003, 2, 1), d.date);
    EXPECT_EQ(4, d.oralHygiene);
    EXPECT_EQ(5, d.necessaryTreatment);
    EXPECT_EQ(L"t1", d.necessaryTreatmentDescription);
    EXPECT_EQ(31, d.necessaryTreatmentTeeth[31]);
    EXPECT_EQ(20, d.gingivitis);
    EXPECT_EQ(23, d.mandibleMotion);
    EXPECT_EQ(25, d.speech);
    EXPECT_EQ(26, d.faceProportion);
    EXPECT_EQ(L"t7", d.faceProportionDescription);
    EXPECT_EQ(27, d.gingivalSmile);
    EXPECT_EQ(1, d.duringSmile);
    EXPECT_EQ(2, d.blackCorridors);
    EXPECT_EQ(3, d.teethProportion);
    EXPECT_EQ(L"t9", d.teethProportionDescription);
    EXPECT_EQ(28, d.gingivaConstruction);
    EXPECT_EQ(L"t10", d.gingivaConstructionDescription);
    // What the oldest form lacks keeps the defaults.
    EXPECT_TRUE(d.speechDescription.empty());
    EXPECT_TRUE(d.gingivalSmileDescription.empty());
    EXPECT_EQ(0, d.professionalHygienisation);
    EXPECT_FALSE(d.pantomogram);
    EXPECT_EQ(0, d.gingivitisTeeth[0]);
    EXPECT_EQ(0, d.periodontitisTeeth[31]);
    EXPECT_EQ(today.addDays(5), d.nextDate);
    ASSERT_EQ(1u, study->treatmentSchedules.size());
    EXPECT_EQ(L"w", study->treatmentSchedules[0]->wires.at(0).name);
    EXPECT_EQ(L"o", study->treatmentSchedules[0]->closingText);
    ASSERT_EQ(1u, study->diagnostics.size());
    // In this form the date follows the name directly; there is no text for who made the record.
    EXPECT_TRUE(study->diagnostics[0]->madeBy.empty());
    EXPECT_EQ(QDate(2007, 8, 9), study->diagnostics[0]->date);
    EXPECT_FALSE(study->diagnostics[0]->flags[0]); // 2 is not true
    EXPECT_TRUE(study->diagnostics[0]->flags[1]);

    // Saved again in the newest forms, and read back equal: a second save
    // writes the same records.
    const std::string newest = Save(*study, "newest.qzt");
    EXPECT_EQ((std::vector<uint32_t>{0x1B32, 0x1B53, 0x1C51, 0x1D51}), TailIds(newest));
    std::unique_ptr<Study> back = Load(newest);
    // Compares the payloads kind by kind, and a mismatch names the chunk id in hexadecimal.
    for (uint32_t id : {0x1B32u, 0x1B53u, 0x1C51u, 0x1D51u}) {
        EXPECT_EQ(Payloads(newest, id), Payloads(Save(*back, "again.qzt"), id)) << std::hex << id;
    }
    const DoctorInterviewRecord& r = *back->doctorInterviews.at(0);
    EXPECT_EQ(today.addDays(5), r.nextDate);
    EXPECT_EQ(L"t10", r.gingivaConstructionDescription);
    EXPECT_EQ(31, r.necessaryTreatmentTeeth[31]);
    EXPECT_FALSE(back->interviews.at(0)->flag);
    EXPECT_EQ(L"q", back->interviews.at(0)->questions.at(0)->question);
    EXPECT_TRUE(back->interviews.at(0)->questions.at(0)->answer.empty());
}

TEST(InterviewRecords, CopiesAndDefaults)
{
    Interview interview;
    interview.name = L"I";
    interview.flag = true;
    for (int i = 0; i < 2; ++i) {
        auto question = std::make_unique<InterviewQuestion>();
        question->question = L"q" + std::to_wstring(i);
        question->answerTemplate = L"t";
        question->answer = L"a" + std::to_wstring(i);
        interview.questions.push_back(std::move(question));
    }
    // The copy is made before the original changes. The questions are held by unique_ptr, so the
    // copy has to create its own; the old answer "a1" staying in it proves that they are not
    // shared.
    const Interview copy(interview);
    interview.questions[1]->answer = L"changed";
    ASSERT_EQ(2u, copy.questions.size());
    EXPECT_NE(copy.questions[1].get(), interview.questions[1].get());
    EXPECT_EQ(L"a1", copy.questions[1]->answer);
    EXPECT_EQ(L"q1", copy.questions[1]->question);
    EXPECT_EQ(L"t", copy.questions[0]->answerTemplate);
    EXPECT_TRUE(copy.flag);
    const DoctorInterviewRecord doctor;
    const TreatmentScheduleRecord schedule;
    // A doctor interview and a treatment schedule start with the same default name; the diagnostic
    // has its own.
    EXPECT_EQ(doctor.name, schedule.name);
    EXPECT_EQ(L"Doctor interview", doctor.name);
    EXPECT_EQ(L"Diagnostic", DiagnosticRecord().name);
    EXPECT_EQ(QDate::currentDate().addDays(5), doctor.nextDate);
}

// Follows the number of living questions through creation, copying and destruction, and checks
// that the shared text lists last as long as at least one question does.
TEST(InterviewRecords, QuestionItemsAreCountedAndTheLastOneEmptiesTheSharedLists)
{
    // The count belongs to the whole process, so the checks are relative to what was alive before
    // this test.
    const int before = InterviewQuestion::InstanceCount();
    {
        Interview interview;
        for (int i = 0; i < 3; ++i)
            interview.questions.push_back(std::make_unique<InterviewQuestion>());
        EXPECT_EQ(before + 3, InterviewQuestion::InstanceCount());
        {
            const Interview copy(interview);
            EXPECT_EQ(before + 6, InterviewQuestion::InstanceCount()) << "the copy's own items";
        }
        EXPECT_EQ(before + 3, InterviewQuestion::InstanceCount());
        // The lists are emptied only when the last question goes. If others were alive before the
        // test, that moment would not come here, so the lists are neither filled nor checked.
        if (before == 0) {
            InterviewQuestion::SharedTexts(0).push_back(L"shared");
            InterviewQuestion::SharedTexts(1).push_back(L"texts");
            // Destroys one of three questions; with two left, the list must still hold its text.
            interview.questions.pop_back();
            EXPECT_EQ(1u, InterviewQuestion::SharedTexts(0).size()) << "items remain";
        }
    }
    // The block above has ended, so the interview and its remaining questions are gone by now.
    EXPECT_EQ(before, InterviewQuestion::InstanceCount());
    if (before == 0) {
        EXPECT_TRUE(InterviewQuestion::SharedTexts(0).empty());
        EXPECT_TRUE(InterviewQuestion::SharedTexts(1).empty());
    }
}

TEST_F(StudyInterviewsTest, BrokenChunksFailWithTheirTextsAndBoundedMemory)
{
    struct Case
    {
        uint32_t id;
        ByteBuilder payload;
        const char* text;
    };
    // The first case announces 0x7FFFFFFF questions and holds the start of one; the second ends
    // before the year. The schedule has no wires, then one entry whose first text claims 50
    // characters with 8 bytes left. The diagnostic brings 40 bytes, 10 of its 89 words.
    const std::vector<Case> cases = {
        {0x1B32, ByteBuilder().WString(U"a").U32(1).U32(2).U32(3).U32(0).U32(0x7FFFFFFF).WString(U"q"),
         "Study::LoadInterview read error(6)"},
        {0x1B32, ByteBuilder().WString(U"a").U32(1).U32(2), "Study::LoadInterview read error(5)"},
        {0x1B53, ByteBuilder().WString(U"a").U32(1).U32(2).U32(3).U32(4), "Study::LoadDoctorInterview read error(6)"},
        {0x1C51,
         ScheduleStart(U"", 1)
             .U32(0)
             .U32(1)
             .U32(50)
             .U32(0)
             .U32(0),
         "Study::LoadDoctorInterview read error(18"},
        {0x1D51, ByteBuilder().WString(U"").WString(U"").U32(1).U32(1).U32(1).Raw(std::string(40, '\0')),
         "Study::LoadDiagnostics read error(15)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Clearing the log for each case keeps the count of 1 from including an error of the case
        // before.
        m_log.Clear();
        const std::string file =
            StudyTest::StudyHeader().Chunk(c.id, c.payload).Chunk(0x202, ByteBuilder().U32(1)).Str();
        const size_t largest = TestSupport::LargestAllocationDuring([&] { Load(file, false); });
        // Room for the announced questions would take gigabytes, so reserving by the count before
        // reading the entries would break this limit.
        EXPECT_LE(largest, 1u << 20);
        EXPECT_EQ(1, m_log.Count(c.text));
    }
}

} // namespace
