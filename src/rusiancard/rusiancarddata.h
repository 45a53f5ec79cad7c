/*
 * Holds one patient's medical card as plain public fields and tells, through its colour methods,
 * how complete the items are. Fields are written directly, with no setters or checks, so the
 * conventions live in the values: the choice numbers use 0 for unanswered, and a null date is one
 * not set. Static helpers give positions their meaning, ToothCode and ToothEntryCount for the
 * dental formula and IsText and IsFlag for the two mixed runs, and code that walks those arrays
 * has to ask them. The colour methods are const, read the fields anew at each call and store
 * nothing.
 */
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QImage>

#include <array>
#include <cstdint>
#include <string>

namespace Vreo {
namespace RusianCard {

// Completion of a card item; handed out as the user's colour of the state.
enum class CardState { Complete, NotComplete, NotFinite, NotApplicable };

// The settings colour of a state.
QColor StateColor(CardState state);

// Numbers and texts mixed in one stored run: element e is a text when IsText(e),
// else a number.
struct SpareSection1Values
{
    // Both arrays have all 36 places, so an element keeps one index whichever array holds it; 10
    // elements are texts and 26 are numbers.
    static constexpr int kSize = 36;
    static bool IsText(int element)
    {
        // An element outside 0 to 35 also answers false, so this is no range check before
        // indexing.
        switch (element) {
        case 1: case 3: case 6: case 9: case 11: case 22: case 24: case 26: case 31: case 35:
            return true;
        default:
            return false;
        }
    }
    std::array<int32_t, kSize> numbers{};
    std::array<std::wstring, kSize> texts;
};

// The 72 values of the lateral cephalogram: 36 floats, 3 flags, 2 floats, 3 flags,
// 3 floats, 6 flags, 6 floats, 13 floats. Element e is a flag when IsFlag(e).
struct LateralCephSection
{
    static constexpr int kSize = 72;
    static bool IsFlag(int element)
    {
        // The limits follow from the run lengths: 36 floats take 0 to 35, then come flags 36 to
        // 38, floats 39 and 40, flags 41 to 43, floats 44 to 46, flags 47 to 52, and floats from
        // 53 to 71.
        return (element >= 36 && element <= 38) || (element >= 41 && element <= 43) || (element >= 47 && element <= 52);
    }
    // A flag that is on or a value other than 0.
    bool IsSet(int element) const { return IsFlag(element) ? flags[element] : values[element] != 0.0f; }
    // Indexed by element, as flags is, so a value stored at the place of a flag element is not
    // seen by IsSet, nor a flag at the place of a value. The index is not checked: an element must
    // be 0 to 71.
    std::array<float, kSize> values{};
    std::array<bool, kSize> flags{};
};

// The medical card of an orthodontic patient (record form No. 043-1/у) of one model,
// item by item: created and deleted by its model document; the card wizard edits it.
class RusianCardData
{
public:
    // Every text empty, numbers 0, flags false, pictures empty, dates not set but the
    // fill date (today), both arch forms -1.
    RusianCardData() : FillDate(QDate::currentDate()) {}

    // The dental formula: one array per tooth for the 52 tooth codes 11-18, 21-28,
    // 31-38, 41-48, 51-55, 61-65, 71-75, 81-85, in that order.
    static constexpr int kFormulaTeeth = 52;
    // The sum of ToothEntryCount over all teeth. A quadrant of the first 32 has 2 x 4 + 3 x 5 + 3
    // x 6 = 41 parts, a quadrant of the other 20 has 2 x 4 + 2 x 5 + 6 = 24, and 4 x 41 + 4 x 24 =
    // 260.
    static constexpr int kFormulaEntries = 260;
    // The FDI code of the t-th tooth (0..51) of the formula.
    static int ToothCode(int t)
    {
        // The first 32 teeth come in quadrants of 8, the rest in quadrants of 5 that start at code
        // 51. t = 31 gives (3 + 1) x 10 + 7 + 1 = 48; t = 37 gives 5 / 5 x 10 + 51 + 0 = 61. The
        // integer division must come before the multiplication.
        return t < 32 ? (t / 8 + 1) * 10 + t % 8 + 1 : (t - 32) / 5 * 10 + 51 + (t - 32) % 5;
    }
    // Parts of the symbol of the t-th tooth: 4 incisors, 5 canines and premolars,
    // 6 molars.
    static int ToothEntryCount(int t)
    {
        // The last digit of the code is the place counted from the midline, 1 to 8 in the first 32
        // teeth and 1 to 5 in the others.
        const int position = ToothCode(t) % 10;
        if (t < 32) {
            // Tooth 16 (t = 5) has position 6 and so 6 parts; tooth 15 has 5.
            return position <= 2 ? 4 : (position <= 5 ? 5 : 6);
        }
        // The limit is one lower for the milk teeth: positions 3 and 4 have 5 parts and position 5
        // has 6, so tooth 54 (t = 35) gives 5 and tooth 55 gives 6.
        return position <= 2 ? 4 : (position <= 4 ? 5 : 6);
    }

    // The row, under its parent, of the wizard's tree entry last shown; not stored.
    int32_t LastEntryRow = 0;
    // 1
    QDate FillDate;
    // 2 to 16: passport part.
    std::wstring FirstName, Surname, Patronymic;
    // 0 is not chosen, and any other number completes the item; the range is not checked here.
    int32_t Sex = 0;
    QDate BirthDate;
    std::wstring RegistrationRegion, RegistrationDistrict, RegistrationCity, RegistrationSettlement,
        RegistrationStreet, RegistrationHouse, RegistrationApartment, RegistrationPhone;
    int32_t Locality = 0, MaritalStatus = 0, Education = 0, Employment = 0;
    std::wstring Workplace;
    std::wstring InsurancePolicySeries, InsurancePolicyNumber, Snils, InsurerName;
    std::wstring IdDocumentSeries, IdDocumentNumber, IdDocumentIssuedBy;
    int32_t PaymentType = 0;
    std::wstring BenefitCategoryCode;
    // The Spare fields, here and below, take no part in any colour, apart from SpareSection1,
    // which feeds AnswersColor.
    std::wstring SpareText1;
    int32_t SpareNumber1 = 0;
    // 17: referral.
    bool ReferralDiagnosisGiven = false;
    std::wstring ReferralMainDiagnosis;
    // Not looked at for completion: the text decides whether the diagnosis is given, and a code
    // without a text does not count.
    int32_t ReferralMainDiagnosisCode = 0;
    std::wstring ReferralComplicationDiagnosis;
    // 18: complaints.
    bool ComplaintsAesthetic = false, ComplaintsMorphological = false, ComplaintsFunctional = false;
    // These ticks are weighed while ComplaintsFunctional is on. The text of a speech disorder and
    // the forward and sideways marks of a mandible shift only refine a tick and do not answer the
    // item by themselves.
    bool FunctionalLipIncompetence = false, FunctionalMouthBreathing = false, FunctionalInfantileSwallowing = false,
         FunctionalBruxism = false, FunctionalSpeechDisorder = false;
    std::wstring FunctionalSpeechDisorderText;
    bool FunctionalSluggishChewing = false, FunctionalMandibleShift = false, FunctionalMandibleShiftForward = false,
         FunctionalMandibleShiftSideways = false, FunctionalTmjDisorder = false;
    std::wstring FunctionalComplaintsExtra;
    // 19: anamnesis.
    int32_t MotherHealthTrimester = 0, BirthTerm = 0, FeedingType = 0, ArtificialFeedingFromMonth = 0,
            FirstTeethEruptionMonth = 0, FrontTeethChangeYear = 0;
    // The first flag opens the group: with it off the item does not apply, with it on at least one
    // habit must be ticked.
    bool HarmfulHabits = false, HabitFingerSucking = false, HabitUpperLipSucking = false,
         HabitLowerLipSucking = false, HabitTongueSucking = false, HabitObjectSucking = false;
    // Works as the habits do: the first flag opens the group and one relative is then enough.
    bool CongenitalAnomalies = false, CongenitalAnomaliesParents = false, CongenitalAnomaliesBrothers = false,
         CongenitalAnomaliesSisters = false, CongenitalAnomaliesOtherRelatives = false;
    bool PastDiseases = false;
    // These ticks and those after the text below form one list with PastDiseasesOther, so a
    // disease added here must also join the test in S19_8.
    bool PastDiseaseDyspepsia = false, PastDiseaseRickets = false, PastDiseaseChickenpox = false,
         PastDiseaseHepatitis = false, PastDiseaseDiphtheria = false, PastDiseaseMumps = false,
         PastDiseaseMeasles = false, PastDiseaseRubella = false, PastDiseaseScarletFever = false,
         PastDiseaseTrauma = false, PastDiseaseEnt = false, PastDiseaseLocomotor = false,
         PastDiseaseAllergy = false;
    // Has no part in the completion, unlike PastDiseasesOtherText, which must be filled once
    // PastDiseasesOther is on.
    std::wstring PastDiseasesText;
    bool PastDiseaseEndocrine = false, PastDiseaseDigestive = false, PastDiseaseHeart = false,
         PastDiseaseNervous = false, PastDiseaseImmunodeficiency = false, PastDiseaseMultipleCaries = false,
         PastDiseasePeriodontopathy = false;
    bool PastDiseasesOther = false;
    std::wstring PastDiseasesOtherText;
    bool PreviousTreatment = false;
    int32_t PreviousTreatmentYears = 0, PreviousApplianceType = 0;
    SpareSection1Values SpareSection1;
    // 20: face and profile.
    QImage FrontPhoto;
    int32_t FaceWidth = 0;
    int32_t FaceHeightNMe = 0, FaceHeightNSn = 0, FaceHeightSnMe = 0;
    int32_t FaceSymmetric = 0, ChinShift = 0, SupramentalFold = 0, LipsClosed = 0, GummySmile = 0;
    QImage ProfilePhoto;
    int32_t ProfileType = 0, UpperLipPosition = 0, LowerLipPosition = 0, ChinPosition = 0;
    // 21: soft tissues.
    bool UpperLipFrenulumShort = false, UpperLipFrenulumWide = false, UpperLipFrenulumLow = false,
         UpperLipFrenulumNormal = false;
    bool LowerLipFrenulumShort = false, LowerLipFrenulumWide = false, LowerLipFrenulumLow = false,
         LowerLipFrenulumNormal = false;
    bool TongueFrenulumShort = false, TongueFrenulumWide = false, TongueFrenulumNormal = false;
    int32_t Tongue = 0, Vestibule = 0;
    bool MucosaHyperaemic = false, MucosaOedematous = false, MucosaHypertrophied = false, MucosaAphthae = false,
         MucosaUlcers = false, MucosaAngularCheilitis = false, MucosaNormal = false;
    // 21.2: teeth.
    int32_t OcclusionPeriod = 0, OralHygiene = 0;
    // 12 rows of 16 cells, where 0 is a cell with nothing entered.
    std::array<std::array<int32_t, 16>, 12> ToothAnomalies{};
    // Slot 0 left, 1 top, 2 right, 3 bottom, 4 centre (left half of a molar's), 5
    // right half of a molar's centre; ToothEntryCount(t) slots are used.
    std::array<std::array<std::wstring, 6>, kFormulaTeeth> DentalFormula;
    // 21.3: dental rows.
    std::array<float, 12> ArchSizes{};
    bool SpareFlag1 = false;
    // Start below 0, unlike the other choice numbers, since 0 already counts as a chosen form.
    int32_t ArchFormUpper = -1, ArchFormLower = -1;
    bool NeighbourContactNormal = false;
    bool DiastemaUpper = false;
    // The flag and its distance are separate values that nothing here keeps in step. The
    // completion goes by the distance, so a tick with 0 mm does not count.
    float DiastemaUpperMm = 0.0f;
    bool DiastemaLower = false;
    float DiastemaLowerMm = 0.0f;
    // The two sides answer the item, not Tremas itself; in the same way the cells below count for
    // crowding and not the Crowding flag.
    bool Tremas = false, TremasUpper = false, TremasLower = false;
    bool Crowding = false;
    std::array<bool, 6> CrowdingCell{};
    bool SequenceKept = false, SequenceBroken = false;
    std::wstring SequenceBrokenText;
    bool SymmetryKept = false, SymmetryBroken = false;
    std::wstring SymmetryBrokenText;
    struct
    {
        std::array<bool, 6> flags{};
        std::array<int32_t, 2> numbers{};
    } SpareSection2;
    // 21.4: occlusion.
    bool AnteriorSagittalNormal = false; // stored inverted: true while the group is not ticked
    bool SagittalIncisalDisocclusion = false;
    float SagittalIncisalDisocclusionMm = 0.0f;
    bool ReverseIncisalOcclusion = false;
    bool ReverseIncisalDisocclusion = false;
    float ReverseIncisalDisocclusionMm = 0.0f;
    std::array<bool, 6> SpareSection3{};
    bool LateralSagittalNormal = false; // stored inverted, as AnteriorSagittalNormal
    bool DistalOcclusionRight = false, DistalOcclusionLeft = false, MesialOcclusionRight = false,
         MesialOcclusionLeft = false;
    struct
    {
        std::array<bool, 4> flags{};
        std::array<int32_t, 2> numbers{};
    } SpareSection4;
    bool VerticalAnteriorNormal = false;
    bool VerticalIncisalDisocclusion = false;
    // Details of the vertical gap; the completion reads VerticalIncisalDisocclusion and not these
    // numbers.
    int32_t VerticalGapMm = 0, VerticalGapTeeth = 0;
    bool DirectIncisalOcclusion = false;
    // The two overlap flags, like TraumaticOcclusion below, do not answer the vertical item by
    // themselves.
    bool DeepIncisalOcclusion = false, DeepOverlapOverHalf = false, DeepOverlapOverThird = false;
    bool DeepIncisalDisocclusion = false, TraumaticOcclusion = false;
    // A side has to be ticked for the item to count; LateralDisocclusion alone is not enough.
    bool LateralDisocclusion = false, LateralDisocclusionRight = false, LateralDisocclusionLeft = false;
    bool VerticalLateralNormal = false;
    bool CentreShift = false, CentreShiftNormal = false;
    bool CentreShiftUpperRight = false, CentreShiftUpperLeft = false;
    int32_t CentreShiftUpperMm = 0;
    bool CentreShiftLowerRight = false, CentreShiftLowerLeft = false;
    int32_t CentreShiftLowerMm = 0;
    // Not read for the completion: one of the eight marks below answers the item, whatever this
    // flag says.
    bool CrossBite = false;
    bool CrossBiteRightPalatal = false, CrossBiteRightLingual = false, CrossBiteRightVestibularUpper = false,
         CrossBiteRightVestibularLower = false;
    bool CrossBiteLeftPalatal = false, CrossBiteLeftLingual = false, CrossBiteLeftVestibularUpper = false,
         CrossBiteLeftVestibularLower = false;
    // 22: X-ray.
    QDate OpgDate;
    int32_t OpgAge = 0;
    bool JawAsymmetryUpper = false, JawAsymmetryLower = false, JawAsymmetryTmj = false, JawAsymmetryNone = false;
    bool CleftNone = false, CleftAlveolar = false, CleftPalate = false, CleftRight = false, CleftLeft = false,
         CleftBilateral = false;
    bool BoneDestructionNone = false;
    // A list of teeth answers the item as well as the None flag does; the two are not checked
    // against each other. SeptaAtrophyTeeth works the same way.
    std::wstring BoneDestructionTeeth;
    bool SeptaAtrophyNone = false;
    std::wstring SeptaAtrophyTeeth;
    QDate LateralCephDate;
    int32_t LateralCephAge = 0;
    LateralCephSection LateralCephValues;
    QDate FrontalCephDate;
    // 23: functional tests.
    int32_t EschlerBittnerProfile = 0, BackwardShiftPossible = 0, CentreLineOnOpening = 0, LipClosureTest = 0;
    // Both gaps must differ from 0, so one measurement alone leaves item 23.1.4 NotComplete.
    float IncisorGapMaxOpening = 0.0f, IncisorGapRest = 0.0f;
    std::array<std::wstring, 96> SpareTexts1;
    std::array<std::wstring, 18> SpareTexts2;
    std::array<QDate, 6> SpareDates;
    std::array<std::wstring, 72> SpareTexts3;
    std::array<std::wstring, 20> SpareTexts4;
    // 24 to 27.
    std::wstring AdditionalExaminations;
    std::wstring SpareText2;
    std::wstring ClinicalDiagnosisMain;
    std::wstring SpareText3;
    std::wstring ClinicalDiagnosisConcomitant;
    std::wstring SpareText4;
    // One of the three parts of item 25, beside the main and concomitant texts; the SpareText
    // fields between them do not count.
    int32_t ClinicalDiagnosisCode = 0;
    std::wstring SpareText5;
    std::wstring TreatmentPlan;
    QDateTime ConsentDateTime;
    bool ConsentGiven = false, ConsentRefused = false;
    // 29: diary; element 3 x row + stage.
    std::array<bool, 48> DiaryDocumentation{};

    // The encoded bytes the photographs were read from, with the picture they gave (its
    // cache key): an unchanged photograph is written back as it came.
    QByteArray FrontPhotoEncoded, ProfilePhotoEncoded;
    // QImage gives an altered or replaced picture another cache key, so a key that no longer
    // matches marks the encoded bytes as out of date. Picture, bytes and key have to be set
    // together when a photograph is read.
    qint64 FrontPhotoKey = 0, ProfilePhotoKey = 0;

    // Completion of the items, as the user's colour of their state.
    QColor PassportPartColor() const;
    QColor ItemColor1() const;
    QColor ItemColor2() const;
    QColor ItemColor3() const;
    QColor ItemColor4() const;
    QColor ItemColor5() const;
    QColor ItemColor6() const;
    QColor ItemColor7() const;
    QColor ItemColor8() const;
    QColor ItemColor9() const;
    QColor ItemColor10() const;
    QColor ItemColor11() const;
    QColor ItemColor12() const;
    QColor ItemColor13() const;
    QColor ItemColor14() const;
    QColor ItemColor15() const;
    QColor ItemColor16() const;
    QColor ItemColor17() const;
    QColor ItemColor17_1() const;
    QColor ItemColor17_2() const;
    // The NotApplicable colour when none of the three complaints is ticked, otherwise Complete or
    // NotFinite.
    QColor ItemColor18() const;
    QColor ItemColor18_1() const;
    QColor ItemColor18_2() const;
    QColor ItemColor18_3() const;
    // Leaves out the habits, anomalies, diseases and earlier treatment whose opening flag is off,
    // so an unticked group does not hold the item back.
    QColor ItemColor19() const;
    QColor ItemColor19_1() const;
    QColor ItemColor19_2() const;
    QColor ItemColor19_3() const;
    QColor ItemColor19_4() const;
    QColor ItemColor19_5() const;
    QColor ItemColor19_6() const;
    QColor ItemColor19_7() const;
    QColor ItemColor19_8() const;
    QColor ItemColor19_9() const;
    QColor ItemColor19_9_1() const;
    QColor ItemColor19_9_2() const;
    QColor ItemColor20() const;
    QColor ItemColor20_1() const;
    QColor ItemColor20_1_1() const;
    QColor ItemColor20_1_2() const;
    QColor ItemColor20_1_3() const;
    QColor ItemColor20_1_4() const;
    QColor ItemColor20_1_5() const;
    QColor ItemColor20_1_6() const;
    QColor ItemColor20_1_7() const;
    QColor ItemColor20_2() const;
    QColor ItemColor20_2_1() const;
    QColor ItemColor20_2_2() const;
    QColor ItemColor20_2_3() const;
    QColor ItemColor20_2_4() const;
    QColor ItemColor21() const;
    QColor ItemColor21_1() const;
    QColor ItemColor21_1_1() const;
    QColor ItemColor21_1_2() const;
    QColor ItemColor21_1_3() const;
    QColor ItemColor21_1_4() const;
    QColor ItemColor21_1_5() const;
    QColor ItemColor21_1_6() const;
    QColor ItemColor21_2() const;
    QColor ItemColor21_2_1() const;
    QColor ItemColor21_2_2() const;
    QColor ItemColor21_2_3() const;
    QColor ItemColor21_2_4() const;
    QColor ItemColor21_3() const;
    QColor ItemColor21_3_1() const;
    QColor ItemColor21_3_2() const;
    QColor ItemColor21_3_3() const;
    QColor ItemColor21_3_3_1() const;
    QColor ItemColor21_3_3_2() const;
    QColor ItemColor21_3_3_3() const;
    QColor ItemColor21_3_3_4() const;
    QColor ItemColor21_3_4() const;
    QColor ItemColor21_3_5() const;
    QColor ItemColor21_4() const;
    QColor ItemColor21_4_1() const;
    QColor ItemColor21_4_1_1() const;
    QColor ItemColor21_4_1_2() const;
    QColor ItemColor21_4_2() const;
    QColor ItemColor21_4_2_1() const;
    QColor ItemColor21_4_2_2() const;
    QColor ItemColor21_4_3() const;
    QColor ItemColor21_4_3_1() const;
    QColor ItemColor21_4_3_2() const;
    QColor ItemColor22() const;
    QColor ItemColor22_1() const;
    QColor ItemColor22_1_1() const;
    QColor ItemColor22_1_2() const;
    QColor ItemColor22_1_3() const;
    QColor ItemColor22_1_4() const;
    QColor ItemColor22_2() const;
    QColor ItemColor22_3() const;
    QColor ItemColor23() const;
    QColor ItemColor23_1() const;
    QColor ItemColor23_1_1() const;
    QColor ItemColor23_1_2() const;
    QColor ItemColor23_1_3() const;
    QColor ItemColor23_1_4() const;
    QColor ItemColor24() const;
    QColor ItemColor25() const;
    QColor ItemColor26() const;
    QColor ItemColor27() const;
    QColor ItemColor29() const;
    QColor AnswersColor() const;
    // The nine groups read LateralCephValues. Groups 1 to 4, 8 and 9 want every value of their
    // run, group 5 mixes flags and values, and groups 6 and 7 are complete with one flag, so those
    // two are never partly filled.
    QColor CephalometryGroupColor1() const;
    QColor CephalometryGroupColor2() const;
    QColor CephalometryGroupColor3() const;
    QColor CephalometryGroupColor4() const;
    QColor CephalometryGroupColor5() const;
    QColor CephalometryGroupColor6() const;
    QColor CephalometryGroupColor7() const;
    QColor CephalometryGroupColor8() const;
    QColor CephalometryGroupColor9() const;
};

// The settings colour NotCompleteColor.
QColor GetNotCompleteColor();

} // namespace RusianCard
} // namespace Vreo
