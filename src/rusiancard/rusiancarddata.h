#pragma once

#include <QDate>
#include <QDateTime>
#include <QByteArray>
#include <QImage>

#include <array>
#include <cstdint>
#include <string>

namespace Vreo {
namespace RusianCard {

// The Russian medical record card of one model, item by item: created and deleted by its
// model document. A plain copyable record; the card wizard edits it.
class RusianCardData
{
public:
    // Every text empty, numbers 0, flags false, pictures empty, dates not set but the
    // fill date (today), both arch forms -1.
    RusianCardData() : FillDate(QDate::currentDate()) { ArchForms.fill(-1); }

    // The dental formula holds 4, 5 or 6 entries per tooth for the 52 tooth codes 11-18,
    // 21-28, 31-38, 41-48, 51-55, 61-65, 71-75, 81-85, one after another in that order.
    static constexpr int kFormulaTeeth = 52;
    static constexpr int kFormulaEntries = 260;
    // The FDI code of the t-th tooth (0..51) of the formula.
    static int ToothCode(int t)
    {
        return t < 32 ? (t / 8 + 1) * 10 + t % 8 + 1 : (t - 32) / 5 * 10 + 51 + (t - 32) % 5;
    }
    // Entries of the t-th tooth.
    static int ToothEntryCount(int t)
    {
        const int position = ToothCode(t) % 10;
        if (t < 32) {
            return position <= 2 ? 4 : (position <= 5 ? 5 : 6);
        }
        return position <= 2 ? 4 : (position <= 4 ? 5 : 6);
    }
    // Index in ToothFormula of the first entry of the t-th tooth.
    static int ToothFormulaOffset(int t)
    {
        int offset = 0;
        for (int i = 0; i < t; ++i) {
            offset += ToothEntryCount(i);
        }
        return offset;
    }

    // 1
    QDate FillDate;
    // 2 to 16: passport part.
    std::wstring FirstName, Surname, Patronymic;
    int32_t Sex = 0;
    QDate BirthDate;
    std::wstring RegistrationPlace;
    std::array<std::wstring, 7> RegistrationAddress;
    int32_t Locality = 0, MaritalStatus = 0, Education = 0, Employment = 0;
    std::wstring Workplace, PolicySeries, PolicyNumber, Snils, InsurerName;
    std::array<std::wstring, 3> IdDocument;
    int32_t PaymentKind = 0;
    std::wstring BenefitCode, BenefitNote;
    int32_t BenefitValue = 0;
    // 17, 18: referral diagnosis, complaints.
    bool HasReferralDiagnosis = false;
    std::wstring ReferralMainDiagnosis, ReferralComplication;
    int32_t ReferralIcdCode = 0;
    bool AestheticComplaint = false, MorphologicalComplaint = false;
    std::array<bool, 6> FunctionalComplaints{};
    std::array<bool, 5> FunctionalComplaints2{};
    std::wstring FunctionalComplaintsNote, FunctionalComplaintsNote2;
    // 19: anamnesis.
    int32_t MotherHealthTrimester = 0, BirthTerm = 0, FeedingKind = 0, FeedingValue = 0, FirstTeethAge = 0,
            FrontTeethChangeAge = 0;
    std::array<bool, 6> BadHabits{};
    std::array<bool, 5> FamilyAnomalies{};
    bool HasPastDiseases = false;
    std::array<bool, 13> PastDiseases{};
    std::wstring AllergyNote;
    std::array<bool, 7> OtherDiseases{};
    bool HasOtherDisease = false;
    std::wstring OtherDiseaseNote;
    bool HadTreatment = false;
    int32_t TreatmentDuration = 0, ApplianceKind = 0;
    std::array<int32_t, 26> AnamnesisAnswers{};
    std::array<std::wstring, 10> AnamnesisNotes;
    // 20: face and profile.
    QImage FacePhoto, ProfilePhoto;
    int32_t FaceWidth = 0;
    std::array<int32_t, 3> FaceHeights{};
    int32_t FaceSymmetric = 0, ChinShift = 0, SupramentalFold = 0, LipsClosed = 0, GummySmile = 0, ProfileType = 0,
            UpperLipPosition = 0, LowerLipPosition = 0, ChinPosition = 0;
    // 21: soft tissues, teeth, arches, occlusion.
    std::array<bool, 4> UpperLipFrenum{}, LowerLipFrenum{};
    std::array<bool, 3> TongueFrenum{};
    int32_t Tongue = 0, Vestibule = 0;
    std::array<bool, 7> Mucosa{};
    int32_t OcclusionStage = 0, Hygiene = 0;
    std::array<std::array<int32_t, 16>, 12> ToothAnomalyTable{};
    std::array<std::wstring, kFormulaEntries> ToothFormula;
    std::array<float, 12> ArchSizes{};
    bool ArchFormFlag = false;
    std::array<int32_t, 2> ArchForms{};
    bool ContactsCorrect = false, UpperDiastema = false, LowerDiastema = false;
    float UpperDiastemaWidth = 0.0f, LowerDiastemaWidth = 0.0f;
    std::array<bool, 3> Tremas{};
    std::array<bool, 7> Crowding{};
    std::array<bool, 2> SequenceKept{}, SymmetryKept{};
    std::wstring SequenceNote, SymmetryNote;
    std::array<bool, 6> SagittalBoxes{};
    std::array<int32_t, 2> SagittalValues{};
    std::array<bool, 2> IncisorSagittal{}, ReverseIncisor{};
    float IncisorSagittalGap = 0.0f, ReverseIncisorGap = 0.0f;
    std::array<bool, 11> LateralSagittal{};
    std::array<bool, 4> VerticalMarks{};
    std::array<int32_t, 2> VerticalValues{};
    bool AnteriorDisocclusion = false, AnteriorVerticalNormal = false;
    std::array<int32_t, 2> AnteriorVerticalGap{};
    std::array<bool, 6> AnteriorVerticalBoxes{};
    std::array<bool, 4> LateralVertical{};
    std::array<bool, 6> CentreShift{};
    std::array<int32_t, 2> CentreShiftMm{};
    bool CrossOcclusionGroup = false;
    std::array<bool, 8> LateralTransverse{};
    // 22: X-ray.
    QDate PanoramicDate, LateralCephDate, FrontalCephDate;
    int32_t PanoramicAge = 0, LateralCephAge = 0;
    std::array<bool, 4> JawAsymmetry{};
    std::array<bool, 6> Cleft{};
    bool BoneDestruction = false, SeptaAtrophy = false;
    std::wstring BoneDestructionTeeth, SeptaAtrophyTeeth;
    std::array<float, 36> LateralCephValues{};
    std::array<bool, 3> LateralCephMarksA{}, LateralCephMarksB{};
    std::array<float, 2> LateralCephPairA{}, LateralCephPairB{};
    float LateralCephValueC = 0.0f;
    std::array<bool, 6> LateralCephMarksC{};
    std::array<float, 6> LateralCephExtraValues{};
    std::array<float, 13> LateralCephMoreValues{};
    // 23: functional tests.
    int32_t EschlerBittnerTest = 0, LipsTest = 0;
    std::array<int32_t, 2> IlyinaMarkosyanTests{};
    std::array<float, 2> VerticalGapTest{};
    std::array<std::wstring, 114> FunctionalTexts;
    // 24 to 28: additional methods, conclusions, diagnosis, treatment plan, consent.
    std::array<QDate, 6> AdditionalDates;
    std::array<std::wstring, 72> AdditionalTexts;
    std::array<std::wstring, 6> ConclusionTexts;
    int32_t DiagnosisChoice = 0;
    std::wstring TreatmentPlan, ConsentNote;
    QDateTime ConsentDateTime;
    std::array<bool, 2> ConsentAnswer{};
    // 29: diary.
    std::array<bool, 48> DiaryMarks{};
    std::array<std::wstring, 20> DiaryTexts;

    // The encoded bytes the photographs were read from, with the picture they gave (its
    // cache key): an unchanged photograph is written back as it came.
    QByteArray FacePhotoEncoded, ProfilePhotoEncoded;
    qint64 FacePhotoKey = 0, ProfilePhotoKey = 0;
};

} // namespace RusianCard
} // namespace Vreo
