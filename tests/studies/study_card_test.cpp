// The medical card of the study's first model in the study file.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "rusiancard/rusiancarddata.h"

#include "support/largestallocation.h"
#include "studyfiletest.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>
#include <vector>

using namespace Vreo::Studies;
using StudyTest::ByteBuilder;
using Vreo::Geometry::Geometry;
using Vreo::RusianCard::RusianCardData;

namespace {

// Offsets in the payload of a card with empty texts and no pictures.
constexpr size_t kAllergyNote = 207;
// A picture is stored as a four-byte size followed by its bytes, so an absent one takes just four
// zero bytes at this position. Giving the card a picture here or a non-empty text before it would
// move the later offsets.
constexpr size_t kFacePhoto = 375;
// The table is 12 rows by 16 columns of four-byte numbers, 768 bytes, so it ends at 469 + 768 =
// 1237, which is where the first copy of the X-ray members begins.
constexpr size_t kAnomalyTable = 469;
constexpr size_t kFirstXRayCopy = 1237;
constexpr size_t kIncisorSagittal = 2419;
constexpr size_t kLateralSagittal2 = 2437;
// This position holds for the newest form only. A payload from which earlier fields were erased
// has these values correspondingly nearer to its start.
constexpr size_t kExtraCephValues = 2724;
constexpr size_t kFrontalCephDate = 2800;
constexpr size_t kFunctionalTexts = 2836;
constexpr size_t kAdditionalTexts = 3364;
constexpr size_t kFillDate = 3842;
// The fill date closes the payload with three four-byte numbers, 3842 + 12 = 3854. A field added
// to or removed from the layout changes this size and shifts the offsets behind it.
constexpr size_t kEmptyCardSize = 3854;

// The four bytes are assembled as an unsigned number and then cast, so a stored FF FF FF FF
// compares equal to -1.
int32_t I32At(const std::string& bytes, size_t at)
{
    return static_cast<int32_t>(StudyTest::LittleEndian32(bytes, at));
}

// Every member set, each text to its own value.
void FillCard(RusianCardData& c)
{
    // The counter is shared by the text loops below, so no two texts are equal and a text read
    // into the wrong member shows up as a mismatch.
    int n = 0;
    // Every fiftieth text also ends in a character beyond the 16-bit range, which a wide string
    // may need two units to hold. A length counted in the wrong unit would then disturb the fields
    // that follow.
    auto text = [&n] {
        ++n;
        return L"t" + std::to_wstring(n) + (n % 50 == 0 ? L" \U0001F9B7" : L"");
    };
    for (std::wstring* t :
         {&c.FirstName, &c.Surname, &c.Patronymic, &c.RegistrationRegion, &c.RegistrationDistrict,
          &c.RegistrationCity, &c.RegistrationSettlement, &c.RegistrationStreet, &c.RegistrationHouse,
          &c.RegistrationApartment, &c.RegistrationPhone, &c.Workplace, &c.InsurancePolicySeries,
          &c.InsurancePolicyNumber, &c.Snils, &c.InsurerName, &c.IdDocumentSeries, &c.IdDocumentNumber,
          &c.IdDocumentIssuedBy, &c.BenefitCategoryCode, &c.SpareText1, &c.ReferralMainDiagnosis,
          &c.ReferralComplicationDiagnosis, &c.FunctionalSpeechDisorderText, &c.FunctionalComplaintsExtra,
          &c.PastDiseasesText, &c.PastDiseasesOtherText, &c.SequenceBrokenText, &c.SymmetryBrokenText,
          &c.BoneDestructionTeeth, &c.SeptaAtrophyTeeth, &c.AdditionalExaminations, &c.SpareText2,
          &c.ClinicalDiagnosisMain, &c.SpareText3, &c.ClinicalDiagnosisConcomitant, &c.SpareText4, &c.SpareText5,
          &c.TreatmentPlan}) {
        *t = text();
    }
    // The list above uses up t1 to t39, so the first text of the first tooth is t40.
    for (auto& tooth : c.DentalFormula) {
        for (std::wstring& t : tooth) t = text();
    }
    // The section keeps texts and numbers in separate arrays under one index, and IsText decides
    // which of the two an index uses. This loop fills the text entries, and a later one fills the
    // others.
    for (int e = 0; e < Vreo::RusianCard::SpareSection1Values::kSize; ++e) {
        if (Vreo::RusianCard::SpareSection1Values::IsText(e)) c.SpareSection1.texts[e] = text();
    }
    for (std::wstring& t : c.SpareTexts1) t = text();
    for (std::wstring& t : c.SpareTexts2) t = text();
    for (std::wstring& t : c.SpareTexts3) t = text();
    for (std::wstring& t : c.SpareTexts4) t = text();
    int32_t k = 0;
    for (int32_t* v :
         {&c.Sex, &c.Locality, &c.MaritalStatus, &c.Education, &c.Employment, &c.PaymentType, &c.SpareNumber1,
          &c.ReferralMainDiagnosisCode, &c.MotherHealthTrimester, &c.BirthTerm, &c.FeedingType,
          &c.ArtificialFeedingFromMonth, &c.FirstTeethEruptionMonth, &c.FrontTeethChangeYear,
          &c.PreviousTreatmentYears, &c.PreviousApplianceType, &c.FaceWidth, &c.FaceHeightNMe, &c.FaceHeightNSn,
          &c.FaceHeightSnMe, &c.FaceSymmetric, &c.ChinShift, &c.SupramentalFold, &c.LipsClosed, &c.GummySmile,
          &c.ProfileType, &c.UpperLipPosition, &c.LowerLipPosition, &c.ChinPosition, &c.Tongue, &c.Vestibule,
          &c.OcclusionPeriod, &c.OralHygiene, &c.ArchFormUpper, &c.ArchFormLower, &c.SpareSection2.numbers[0],
          &c.SpareSection2.numbers[1], &c.SpareSection4.numbers[0], &c.SpareSection4.numbers[1], &c.VerticalGapMm,
          &c.VerticalGapTeeth, &c.CentreShiftUpperMm, &c.CentreShiftLowerMm, &c.OpgAge, &c.LateralCephAge,
          &c.EschlerBittnerProfile, &c.BackwardShiftPossible, &c.CentreLineOnOpening, &c.LipClosureTest,
          &c.ClinicalDiagnosisCode}) {
        *v = ++k;
    }
    // Here the counter goes on from 50, but the stored value is its remainder by 3, so these
    // entries run 0, 1, 2, 0 and so on instead of being unique.
    for (int e = 0; e < Vreo::RusianCard::SpareSection1Values::kSize; ++e) {
        if (!Vreo::RusianCard::SpareSection1Values::IsText(e)) c.SpareSection1.numbers[e] = ++k % 3;
    }
    for (auto& row : c.ToothAnomalies) {
        for (int32_t& v : row) v = ++k;
    }
    // The steps are quarters and whole numbers, which binary floats hold exactly: the first values
    // are 1.75, 3.0 and 4.25. The comparisons after a load can therefore ask for equality without
    // a tolerance.
    float f = 0.5f;
    for (float* v : {&c.DiastemaUpperMm, &c.DiastemaLowerMm, &c.SagittalIncisalDisocclusionMm,
                     &c.ReverseIncisalDisocclusionMm, &c.IncisorGapMaxOpening, &c.IncisorGapRest}) {
        *v = (f += 1.25f);
    }
    for (float& v : c.ArchSizes) v = (f += 1.0f);
    for (int e = 0; e < Vreo::RusianCard::LateralCephSection::kSize; ++e) {
        if (!Vreo::RusianCard::LateralCephSection::IsFlag(e)) c.LateralCephValues.values[e] = (f += 1.0f);
    }
    int b = 0;
    // The flags repeat true, true, false. With a period of three, a run of flags read one or two
    // places off its position no longer matches, which a simple all-true filling would not reveal.
    auto flag = [&b] { return ++b % 3 != 0; };
    for (bool* v :
         {&c.ReferralDiagnosisGiven, &c.ComplaintsAesthetic, &c.ComplaintsMorphological, &c.ComplaintsFunctional,
          &c.FunctionalLipIncompetence, &c.FunctionalMouthBreathing, &c.FunctionalInfantileSwallowing,
          &c.FunctionalBruxism, &c.FunctionalSpeechDisorder, &c.FunctionalSluggishChewing, &c.FunctionalMandibleShift,
          &c.FunctionalMandibleShiftForward, &c.FunctionalMandibleShiftSideways, &c.FunctionalTmjDisorder,
          &c.HarmfulHabits, &c.HabitFingerSucking, &c.HabitUpperLipSucking, &c.HabitLowerLipSucking,
          &c.HabitTongueSucking, &c.HabitObjectSucking, &c.CongenitalAnomalies, &c.CongenitalAnomaliesParents,
          &c.CongenitalAnomaliesBrothers, &c.CongenitalAnomaliesSisters, &c.CongenitalAnomaliesOtherRelatives,
          &c.PastDiseases, &c.PastDiseaseDyspepsia, &c.PastDiseaseRickets, &c.PastDiseaseChickenpox,
          &c.PastDiseaseHepatitis, &c.PastDiseaseDiphtheria, &c.PastDiseaseMumps, &c.PastDiseaseMeasles,
          &c.PastDiseaseRubella, &c.PastDiseaseScarletFever, &c.PastDiseaseTrauma, &c.PastDiseaseEnt,
          &c.PastDiseaseLocomotor, &c.PastDiseaseAllergy, &c.PastDiseaseEndocrine, &c.PastDiseaseDigestive,
          &c.PastDiseaseHeart, &c.PastDiseaseNervous, &c.PastDiseaseImmunodeficiency, &c.PastDiseaseMultipleCaries,
          &c.PastDiseasesOther, &c.PreviousTreatment, &c.UpperLipFrenulumShort, &c.UpperLipFrenulumWide,
          &c.UpperLipFrenulumLow, &c.UpperLipFrenulumNormal, &c.LowerLipFrenulumShort, &c.LowerLipFrenulumWide,
          &c.LowerLipFrenulumLow, &c.LowerLipFrenulumNormal, &c.TongueFrenulumShort, &c.TongueFrenulumWide,
          &c.TongueFrenulumNormal, &c.MucosaHyperaemic, &c.MucosaOedematous, &c.MucosaHypertrophied,
          &c.MucosaAphthae, &c.MucosaUlcers, &c.MucosaAngularCheilitis, &c.MucosaNormal, &c.SpareFlag1,
          &c.NeighbourContactNormal, &c.DiastemaUpper, &c.DiastemaLower, &c.Tremas, &c.TremasUpper, &c.TremasLower,
          &c.Crowding, &c.SequenceKept, &c.SequenceBroken, &c.SymmetryKept, &c.SymmetryBroken,
          &c.AnteriorSagittalNormal, &c.SagittalIncisalDisocclusion, &c.ReverseIncisalOcclusion,
          &c.ReverseIncisalDisocclusion, &c.LateralSagittalNormal, &c.DistalOcclusionRight, &c.DistalOcclusionLeft,
          &c.MesialOcclusionRight, &c.MesialOcclusionLeft, &c.VerticalAnteriorNormal, &c.VerticalIncisalDisocclusion,
          &c.DirectIncisalOcclusion, &c.DeepIncisalOcclusion, &c.DeepOverlapOverHalf, &c.DeepOverlapOverThird,
          &c.DeepIncisalDisocclusion, &c.TraumaticOcclusion, &c.LateralDisocclusion, &c.LateralDisocclusionRight,
          &c.LateralDisocclusionLeft, &c.VerticalLateralNormal, &c.CentreShift, &c.CentreShiftNormal,
          &c.CentreShiftUpperRight, &c.CentreShiftUpperLeft, &c.CentreShiftLowerRight, &c.CentreShiftLowerLeft,
          &c.CrossBiteRightPalatal, &c.CrossBiteRightLingual, &c.CrossBiteRightVestibularUpper,
          &c.CrossBiteRightVestibularLower, &c.CrossBiteLeftPalatal, &c.CrossBiteLeftLingual,
          &c.CrossBiteLeftVestibularUpper, &c.CrossBiteLeftVestibularLower, &c.JawAsymmetryUpper,
          &c.JawAsymmetryLower, &c.JawAsymmetryTmj, &c.JawAsymmetryNone, &c.CleftNone, &c.CleftAlveolar,
          &c.CleftPalate, &c.CleftRight, &c.CleftLeft, &c.CleftBilateral, &c.BoneDestructionNone,
          &c.SeptaAtrophyNone, &c.ConsentGiven, &c.ConsentRefused}) {
        *v = flag();
    }
    auto flags = [&flag](auto& a) {
        for (bool& v : a) v = flag();
    };
    flags(c.CrowdingCell), flags(c.SpareSection2.flags), flags(c.SpareSection3), flags(c.SpareSection4.flags);
    flags(c.DiaryDocumentation);
    // As in the first spare section, an index is either a flag or a value. The values were set
    // above, and the flags continue the same true, true, false sequence.
    for (int e = 0; e < Vreo::RusianCard::LateralCephSection::kSize; ++e) {
        if (Vreo::RusianCard::LateralCephSection::IsFlag(e)) c.LateralCephValues.flags[e] = flag();
    }
    // The sequence gave this member false, as the 66th flag of the list, so the assignment has to
    // come after the loop.
    c.SpareFlag1 = true;
    // This flag and the next are not in the list above. They are set by hand because they travel
    // in the companion chunk, and a plain true makes their loss visible.
    c.CrossBite = true;
    c.PastDiseasePeriodontopathy = true;
    c.FillDate = QDate(2019, 4, 30);
    // A leap day, which is valid only together with its year, so mixed-up or shifted date parts
    // would not give it back.
    c.BirthDate = QDate(2008, 2, 29);
    c.OpgDate = QDate(2020, 1, 2);
    c.LateralCephDate = QDate(2020, 3, 4);
    c.FrontalCephDate = QDate(2021, 5, 6);
    // The dates run from 10 January to 15 June 2022, with day and month both changing, so that
    // neighbouring entries cannot be exchanged unnoticed.
    for (int i = 0; i < 6; ++i) {
        c.SpareDates[static_cast<size_t>(i)] = QDate(2022, i + 1, 10 + i);
    }
    c.SpareDates[3] = QDate(); // not set
    c.ConsentDateTime = QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58));
}

class StudyCardTest : public StudyTest::StudyFileTest
{
protected:
    // A study of one model whose card is the given one.
    std::unique_ptr<Study> WithCard(const RusianCardData& card)
    {
        // The first argument is the number of models. The card is copied into the record the model
        // already has, so the caller's card stays independent of the study and can be compared
        // with what is read back.
        std::unique_ptr<Study> study = StudyTest::SampleStudy(1, 1);
        *study->GetModels().front()->rusianCard = card;
        return study;
    }
    // The file with the card chunk's payload replaced (and the companion chunk dropped).
    static std::string WithPayload(const std::string& file, uint32_t id, const std::string& payload)
    {
        const StudyTest::FramingReport report = StudyTest::ValidateStudyFraming(file);
        // The new file is the part before the card chunk plus one new chunk, whose length is
        // computed from the given payload. Whatever followed is cut away, so the payload becomes
        // the end of the file. The id is free to choose, which lets a test present the same bytes
        // as an older form.
        for (const StudyTest::FramedChunk& chunk : report.chunks) {
            if (chunk.id == 0x1B13) {
                return file.substr(0, chunk.offset) + ByteBuilder().Chunk(id, ByteBuilder().Raw(payload)).Str();
            }
        }
        // Without a card chunk the file comes back unchanged, so a test using this helper needs a
        // saved file that holds one.
        return file;
    }
    // The messages are a list of strings, so this asks for an entry equal to the whole text, not
    // for a part of one. The expected texts must match to the last character, including brackets
    // that are not closed.
    bool Logged(const QString& text) const { return m_log.Messages().contains(text); }
};

// Members are compared one by one where a mismatch should be easy to read. The rest are covered by
// saving the loaded study again and comparing the two files apart from their save counters.
TEST_F(StudyCardTest, EveryMemberComesBackFromASave)
{
    RusianCardData card;
    FillCard(card);
    std::unique_ptr<Study> study = WithCard(card);
    study->GetModels().front()->rusianCard->FrontPhoto = QImage(8, 6, QImage::Format_RGB32);
    study->GetModels().front()->rusianCard->FrontPhoto.fill(Qt::darkCyan);
    const std::string saved = Save(*study, "saved.qzt");
    const std::vector<uint32_t> ids = StudyTest::ValidateStudyFraming(saved).Ids();
    // The check stops the test here if there are fewer than two chunks, because the index
    // ids.size() - 2 would otherwise wrap around.
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(0x1B13u, ids[ids.size() - 2]); // last but its companion
    EXPECT_EQ(0x1B14u, ids.back());

    std::unique_ptr<Study> back = Load(saved);
    const RusianCardData& read = *back->GetModels().front()->rusianCard;
    EXPECT_EQ(card.FirstName, read.FirstName);
    EXPECT_EQ(card.DentalFormula[51][5], read.DentalFormula[51][5]);
    EXPECT_EQ(card.DentalFormula[0][3], read.DentalFormula[0][3]);
    EXPECT_EQ(card.SpareTexts2[4], read.SpareTexts2[4]);
    EXPECT_EQ(card.SpareSection1.texts, read.SpareSection1.texts);
    EXPECT_EQ(card.FunctionalSpeechDisorderText, read.FunctionalSpeechDisorderText);
    EXPECT_EQ(card.FunctionalComplaintsExtra, read.FunctionalComplaintsExtra);
    EXPECT_EQ(card.ClinicalDiagnosisCode, read.ClinicalDiagnosisCode);
    EXPECT_EQ(card.SpareText5, read.SpareText5);
    EXPECT_EQ(card.ToothAnomalies, read.ToothAnomalies);
    EXPECT_EQ(card.MesialOcclusionLeft, read.MesialOcclusionLeft);
    EXPECT_EQ(card.LateralCephValues.values, read.LateralCephValues.values);
    EXPECT_EQ(card.LateralCephValues.flags, read.LateralCephValues.flags);
    EXPECT_EQ(card.SpareSection4.numbers, read.SpareSection4.numbers);
    EXPECT_EQ(card.VerticalAnteriorNormal, read.VerticalAnteriorNormal);
    EXPECT_EQ(card.CentreShiftLowerMm, read.CentreShiftLowerMm);
    EXPECT_EQ(card.DiaryDocumentation, read.DiaryDocumentation);
    EXPECT_EQ(card.SpareSection1.numbers, read.SpareSection1.numbers);
    EXPECT_EQ(card.FillDate, read.FillDate);
    EXPECT_EQ(card.BirthDate, read.BirthDate);
    // The entry that was cleared after the loop must come back as an invalid date and not as some
    // day made from zeros.
    EXPECT_FALSE(read.SpareDates[3].isValid());
    EXPECT_EQ(card.SpareDates[5], read.SpareDates[5]);
    EXPECT_EQ(card.ConsentDateTime, read.ConsentDateTime);
    EXPECT_EQ(card.ArchFormUpper, read.ArchFormUpper);
    EXPECT_EQ(card.ArchFormLower, read.ArchFormLower);
    // Through the companion chunk.
    EXPECT_TRUE(read.CrossBite);
    EXPECT_TRUE(read.PastDiseasePeriodontopathy);
    EXPECT_EQ(QSize(8, 6), read.FrontPhoto.size());
    // This picture was not set, so it shows that an absent picture stays absent beside one that is
    // present.
    EXPECT_TRUE(read.ProfilePhoto.isNull());
    // Every member read back is written again as it was; the photograph's bytes too.
    EXPECT_TRUE(StudyTest::WithoutSaveCounters(Save(*back, "again.qzt")) == StudyTest::WithoutSaveCounters(saved));
}

// Positions the layout fixes, from a card of empty texts without pictures.
TEST_F(StudyCardTest, TheStoredLayout)
{
    RusianCardData card;
    // Four different bytes make both the position and the byte order of the number visible.
    card.ToothAnomalies[2][5] = 0x11223344;
    card.OpgAge = 41;
    card.FillDate = QDate(2020, 2, 29);
    std::unique_ptr<Study> study = WithCard(card);
    const std::string saved = Save(*study, "saved.qzt");
    const std::string payload = Payloads(saved, 0x1B13).front();
    // The size is asserted first, since the fixed offsets below mean nothing in a payload of
    // another length.
    ASSERT_EQ(kEmptyCardSize, payload.size());
    EXPECT_EQ(0, I32At(payload, kFacePhoto));
    EXPECT_EQ(0x11223344, I32At(payload, kAnomalyTable + 4 * (5 * 12 + 2))); // column by column
    EXPECT_EQ(41, I32At(payload, kFirstXRayCopy + 12));
    // A date is stored as day, month, year, so 29 February 2020 has 29 in the first four bytes and
    // 2 in the next.
    EXPECT_EQ(29, I32At(payload, kFillDate));
    EXPECT_EQ(2, I32At(payload, kFillDate + 4));
    EXPECT_EQ(-1, I32At(payload, kAnomalyTable + 768 + 38 + 1040 + 48 + 1)); // both arch forms -1
    EXPECT_EQ(0, I32At(payload, kFrontalCephDate)); // not set: 0, 0, 0

    // The two copies of the X-ray members differ: the second one is kept.
    std::string twice = payload;
    // Four bytes replace four, so the layout stays as it was and only the age in the first copy
    // changes, from 41 to 99.
    twice.replace(kFirstXRayCopy + 12, 4, ByteBuilder().I32(99).Str());
    std::unique_ptr<Study> back = Load(WithPayload(saved, 0x1B13, twice));
    EXPECT_EQ(41, back->GetModels().front()->rusianCard->OpgAge);

    // Bytes that no reader decodes give an empty picture, and the reading goes on.
    std::string undecodable = payload;
    // The zero size becomes 3 and three bytes follow it. The payload grows by three bytes, and
    // WithPayload writes the matching chunk length.
    undecodable.replace(kFacePhoto, 4, ByteBuilder().U32(3).Raw("abc").Str());
    back = Load(WithPayload(saved, 0x1B13, undecodable));
    EXPECT_TRUE(back->GetModels().front()->rusianCard->FrontPhoto.isNull());
    // The fill date is the last field, so getting it right shows that the reader took precisely
    // three picture bytes and stayed aligned through everything behind them.
    EXPECT_EQ(QDate(2020, 2, 29), back->GetModels().front()->rusianCard->FillDate);
}

// The older versions lack the fields of the later ones; those keep the new record's values.
TEST_F(StudyCardTest, OlderVersions)
{
    // The members set here have values that differ from those of a new record, so each result
    // below tells whether the field was read or left alone.
    RusianCardData card;
    card.PastDiseaseAllergy = true;
    card.PastDiseaseEndocrine = true;
    card.SpareSection2.numbers[1] = 7;
    card.SpareSection3[5] = true;
    card.SpareSection4.flags[0] = true;
    card.LateralCephValues.flags[52] = true;
    // Entry 58 lies in the bytes that version 1 lacks and entry 59 does not, so the pair marks an
    // edge of the gap.
    card.LateralCephValues.values[58] = 2.5f;
    card.LateralCephValues.values[59] = 3.5f;
    card.EschlerBittnerProfile = 2;
    card.DiaryDocumentation[47] = true;
    card.SagittalIncisalDisocclusionMm = 9.0f;
    card.MesialOcclusionLeft = true;
    card.FillDate = QDate(2001, 1, 1);
    std::unique_ptr<Study> study = WithCard(card);
    const std::string saved = Save(*study, "saved.qzt");
    const std::string payload = Payloads(saved, 0x1B13).front();
    // Version 2: without the fill date, the frontal cephalogram date and the fields of
    // runs 9 and 3 that version 3 added.
    std::string v2 = payload;
    // The pieces are erased from the back to the front. Each erase moves only what lies behind it,
    // so the offsets still to be used remain valid; the other order would cut the wrong bytes.
    v2.erase(kFillDate, 12);
    v2.erase(kFrontalCephDate, 12);
    v2.erase(kLateralSagittal2, 5);
    v2.erase(kIncisorSagittal, 12);
    v2.erase(kAllergyNote, 4);
    std::string v1 = v2;
    // Version 1 also lacks six four-byte values. Of the bytes already erased, 4 + 12 + 5 = 21 lay
    // before them, so they now start at 2724 - 21 = 2703.
    v1.erase(kExtraCephValues - 21, 24);
    for (int version = 1; version <= 2; ++version) {
        SCOPED_TRACE(version);
        std::unique_ptr<Study> back = Load(WithPayload(saved, version == 1 ? 0x1B10 : 0x1B11, version == 1 ? v1 : v2));
        const RusianCardData& read = *back->GetModels().front()->rusianCard;
        // The fields present in both older forms must come back as saved. A reader that expected
        // one missing field too many or too few would be out of step and find other bytes here.
        EXPECT_TRUE(read.PastDiseaseAllergy);
        EXPECT_TRUE(read.PastDiseaseEndocrine);
        EXPECT_EQ(7, read.SpareSection2.numbers[1]);
        EXPECT_TRUE(read.SpareSection3[5]);
        EXPECT_TRUE(read.SpareSection4.flags[0]);
        EXPECT_TRUE(read.LateralCephValues.flags[52]);
        EXPECT_EQ(version == 2 ? 2.5f : 0.0f, read.LateralCephValues.values[58]);
        EXPECT_EQ(3.5f, read.LateralCephValues.values[59]);
        EXPECT_EQ(2, read.EschlerBittnerProfile);
        EXPECT_TRUE(read.DiaryDocumentation[47]);
        // The saved 9.0 was in the erased bytes, so 0 is the value of a new record; the flag below
        // follows the same rule.
        EXPECT_EQ(0.0f, read.SagittalIncisalDisocclusionMm);
        EXPECT_FALSE(read.MesialOcclusionLeft);
        // A new record is dated today. The card was saved with a day in 2001, so the two cannot be
        // confused.
        EXPECT_EQ(QDate::currentDate(), read.FillDate);
    }
}

// A file cut inside the card fails the load with the number of the field it cuts.
TEST_F(StudyCardTest, ACutCardFailsWithItsFieldsNumber)
{
    std::unique_ptr<Study> study = WithCard(RusianCardData());
    const std::string saved = Save(*study, "saved.qzt");
    const std::string payload = Payloads(saved, 0x1B13).front();
    struct Case
    {
        // The number of payload bytes that remain in the file.
        size_t cut;
        const char* text;
    };
    // The cuts rest on the fixed sizes: an empty text takes four bytes, its length alone. Thus
    // kAnomalyTable + 4 * 13 leaves thirteen whole table cells, and kFacePhoto + 2 stops in the
    // middle of a picture size.
    const std::vector<Case> cases = {
        {0, "Study::LoadRusianData read error(1)"},
        {kAllergyNote + 1, "Study::LoadRusianData read error(80.1"},
        {kFacePhoto + 2, "Study::LoadRusianData read error (128)"},
        {kFunctionalTexts + 4 * 41, "Study::LoadRusianData read error(370"},
        {kFunctionalTexts + 4 * 100, "Study::LoadRusianData read error(391"},
        {kAdditionalTexts + 4 * 9, "Study::LoadRusianData read error(432"},
        {kExtraCephValues + 5, "Study::LoadRusianData read error(342_moreceph)"},
        {kFillDate + 4, "Study::LoadRusianData read error(6)"},
        {kAnomalyTable + 4 * 13, "Study::LoadRusianData read error(160)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The log gathers messages over all loads, so a text left by an earlier case could
        // otherwise satisfy this one.
        m_log.Clear();
        // The chunk keeps its length: the file ends inside it.
        const std::string file = WithPayload(saved, 0x1B13, payload);
        // WithPayload puts the payload last, so its start is found by counting back from the end
        // of the file.
        const size_t start = file.size() - payload.size();
        Load(file.substr(0, start + c.cut), false);
        EXPECT_TRUE(Logged(c.text)) << m_log.Messages().join("\n").toStdString();
    }
}

// A card met before any model goes to the working model, which becomes the first model;
// a picture size beyond the chunk fails before its buffer is made.
TEST_F(StudyCardTest, ACardBeforeAnyModelAndAHostilePictureSize)
{
    RusianCardData card;
    card.Surname = L"Ivanova";
    std::unique_ptr<Study> study = WithCard(card);
    const std::string saved = Save(*study, "saved.qzt");
    const std::string payload = Payloads(saved, 0x1B13).front();
    // The file is built by hand from a header and the card chunk alone, so no model exists when
    // the card is read.
    const std::string alone = StudyTest::StudyHeader().Str() + ByteBuilder().Chunk(0x1B13, ByteBuilder().Raw(payload)).Str();
    std::unique_ptr<Study> back = Load(alone);
    ASSERT_EQ(1u, back->GetGeometryCount());
    EXPECT_EQ(L"Ivanova", back->GetModels().front()->rusianCard->Surname);

    std::unique_ptr<Study> empty = WithCard(RusianCardData());
    const std::string emptySaved = Save(*empty, "empty.qzt");
    std::string hostile = Payloads(emptySaved, 0x1B13).front();
    // The size claims almost 4 GiB in a payload of less than 4 KiB. Only these four bytes change,
    // so the failure comes from the size and not from a damaged layout.
    hostile.replace(kFacePhoto, 4, ByteBuilder().U32(0xFFFFFFF0u).Str());
    const size_t largest =
        TestSupport::LargestAllocationDuring([&] { Load(WithPayload(emptySaved, 0x1B13, hostile), false); });
    EXPECT_TRUE(Logged("Study::LoadRusianData read error (128)"));
    EXPECT_LE(largest, 1u << 20); // the read buffer of the file
}

} // namespace
