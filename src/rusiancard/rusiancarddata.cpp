/*
 * Works out how far each item of the card is filled in and answers it as a colour from the
 * settings. The S functions only read the card: the leaf ones test its fields through small
 * helpers such as One, AllOrNone and Any, and the group ones fold the states of their children
 * through Strict, Count or StrictOverApplicable. The public colour methods run one such function
 * and pass its state to StateColor. Nothing is cached, so a colour follows the fields and settings
 * as they are at the call. Which fold a group uses matters, as they treat partly filled and
 * inapplicable children differently.
 */
#include "rusiancard/rusiancarddata.h"

#include "applicationsettings/settings.h"

#include <initializer_list>

namespace Vreo {
namespace RusianCard {

using ApplicationSettings::Settings;

// NotApplicable leaves the switch and shares the final return, which also catches a value outside
// the enum, so every path answers a colour.
QColor StateColor(CardState state)
{
    const Settings* settings = Settings::GetInstance();
    switch (state) {
    case CardState::Complete:
        return settings->CompleteColor;
    case CardState::NotComplete:
        return settings->NotCompleteColor;
    case CardState::NotFinite:
        return settings->NotFiniteColor;
    case CardState::NotApplicable:
        break;
    }
    return settings->NotApplicableColor;
}

QColor GetNotCompleteColor() { return Settings::GetInstance()->NotCompleteColor; }

namespace {

using S = CardState;
using Card = RusianCardData;

// Does not trim: a text of one space counts as filled here.
bool Filled(const std::wstring& text) { return !text.empty(); }
// Items 16 and 25: a single space is not filled either.
bool FilledNotBlank(const std::wstring& text) { return !text.empty() && text != L" "; }

// Gives two of the four states; there is no partly filled outcome.
S One(bool set) { return set ? S::Complete : S::NotComplete; }

// Counts the parts that hold. With surname and first name filled but no patronymic, S2 has set = 2
// of 3 and reads NotFinite; with 0 it is NotComplete and with 3 Complete.
S AllOrNone(std::initializer_list<bool> parts)
{
    int set = 0;
    for (bool part : parts) {
        set += part ? 1 : 0;
    }
    if (set == 0) {
        return S::NotComplete;
    }
    return set == static_cast<int>(parts.size()) ? S::Complete : S::NotFinite;
}

// Stops at the first part that holds. It suits choice lists where one tick answers the question,
// so further ticks change nothing.
S Any(std::initializer_list<bool> parts)
{
    for (bool part : parts) {
        if (part) {
            return S::Complete;
        }
    }
    return S::NotComplete;
}

// The state is worked out before the call, whether the gate is on or not; a closed gate discards
// it, so details left behind under an unticked box have no effect.
S Gated(bool gate, S state) { return gate ? state : S::NotApplicable; }

// Complete when every child is, NotComplete when every child is, else NotFinite.
S Strict(std::initializer_list<S> children)
{
    // A NotFinite or NotApplicable child clears both flags, so one of them is enough to make the
    // whole group NotFinite, even when all the others are Complete.
    bool allComplete = true, allNotComplete = true;
    for (S child : children) {
        allComplete = allComplete && child == S::Complete;
        allNotComplete = allNotComplete && child == S::NotComplete;
    }
    return allComplete ? S::Complete : (allNotComplete ? S::NotComplete : S::NotFinite);
}

// Complete when every child is, NotComplete when none is, else NotFinite.
S Count(std::initializer_list<S> children)
{
    // Unlike in Strict, partly filled children carry no weight: NotFinite with NotComplete gives
    // complete = 0 and so NotComplete, where Strict would answer NotFinite. A NotApplicable child
    // counts as missing too and keeps the group from being Complete.
    int complete = 0;
    for (S child : children) {
        complete += child == S::Complete ? 1 : 0;
    }
    if (complete == 0) {
        return S::NotComplete;
    }
    return complete == static_cast<int>(children.size()) ? S::Complete : S::NotFinite;
}

// Strict over the children that apply; none applying reads as all complete.
S StrictOverApplicable(std::initializer_list<S> children)
{
    bool allComplete = true, allNotComplete = true;
    for (S child : children) {
        // Skipping leaves both flags as they are. In S19 five Complete answers with all four gated
        // ones NotApplicable give Complete; under Strict the same states would give NotFinite.
        if (child == S::NotApplicable) {
            continue;
        }
        allComplete = allComplete && child == S::Complete;
        allNotComplete = allNotComplete && child == S::NotComplete;
    }
    return allComplete ? S::Complete : (allNotComplete ? S::NotComplete : S::NotFinite);
}

// The initial value of a newly made date editor.
const QDate kEditorDate(2000, 1, 1);

// Reads nothing; it takes the card so that CARD_ITEM can call it like the others.
S S1(const Card&) { return S::Complete; }
S S2(const Card& c) { return AllOrNone({Filled(c.Surname), Filled(c.FirstName), Filled(c.Patronymic)}); }
S S3(const Card& c) { return One(c.Sex != 0); }
// A date left at the editor's start cannot be told from one that was never entered, so 1 January
// 2000 counts as missing just like a null date.
S S4(const Card& c) { return c.BirthDate.isNull() || c.BirthDate == kEditorDate ? S::NotComplete : S::Complete; }
S S5(const Card& c)
{
    return AllOrNone({Filled(c.RegistrationDistrict), Filled(c.RegistrationCity), Filled(c.RegistrationSettlement),
                      Filled(c.RegistrationStreet), Filled(c.RegistrationHouse), Filled(c.RegistrationApartment),
                      Filled(c.RegistrationPhone)});
}
S S6(const Card& c) { return One(c.Locality != 0); }
S S7(const Card& c) { return One(c.MaritalStatus != 0); }
S S8(const Card& c) { return One(c.Education != 0); }
S S9(const Card& c) { return One(c.Employment != 0); }
S S10(const Card& c) { return One(Filled(c.Workplace)); }
S S11(const Card& c) { return AllOrNone({Filled(c.InsurancePolicyNumber), Filled(c.InsurancePolicySeries)}); }
S S12(const Card& c) { return One(Filled(c.Snils)); }
S S13(const Card& c) { return One(Filled(c.InsurerName)); }
S S14(const Card& c)
{
    return AllOrNone({Filled(c.IdDocumentNumber), Filled(c.IdDocumentSeries), Filled(c.IdDocumentIssuedBy)});
}
S S15(const Card& c) { return One(c.PaymentType != 0); }
// An empty or blank code gives NotFinite here, where the other items made of a single text give
// NotComplete.
S S16(const Card& c) { return FilledNotBlank(c.BenefitCategoryCode) ? S::Complete : S::NotFinite; }
S S17_1(const Card& c) { return Gated(c.ReferralDiagnosisGiven, One(Filled(c.ReferralMainDiagnosis))); }
S S17_2(const Card& c) { return Gated(c.ReferralDiagnosisGiven, One(Filled(c.ReferralComplicationDiagnosis))); }
// With ReferralDiagnosisGiven off both children are NotApplicable, so Count finds no Complete one
// and answers NotComplete. With the main diagnosis alone filled it is 1 of 2, NotFinite.
S S17(const Card& c) { return Count({S17_1(c), S17_2(c)}); }
S S18_1(const Card& c) { return c.ComplaintsAesthetic ? S::Complete : S::NotApplicable; }
S S18_2(const Card& c) { return c.ComplaintsMorphological ? S::Complete : S::NotApplicable; }
// The free text alone is enough as a detail. Ticked without any detail this is NotComplete, which
// S18 turns into NotFinite.
S S18_3(const Card& c)
{
    return Gated(c.ComplaintsFunctional,
                 Any({c.FunctionalLipIncompetence, c.FunctionalMouthBreathing, c.FunctionalInfantileSwallowing,
                      c.FunctionalBruxism, c.FunctionalSpeechDisorder, c.FunctionalSluggishChewing,
                      c.FunctionalMandibleShift, c.FunctionalTmjDisorder, Filled(c.FunctionalComplaintsExtra)}));
}
S S18(const Card& c)
{
    const S a = S18_1(c), b = S18_2(c), f = S18_3(c);
    if (a == S::NotApplicable && b == S::NotApplicable && f == S::NotApplicable) {
        return S::NotApplicable;
    }
    // At least one complaint is ticked from here on. Aesthetic plus functional without a detail
    // gives NotFinite, as the missing detail outweighs the finished complaint; this function never
    // answers NotComplete.
    return f == S::NotComplete ? S::NotFinite : S::Complete;
}
S S19_1(const Card& c) { return One(c.MotherHealthTrimester != 0); }
S S19_2(const Card& c) { return One(c.BirthTerm != 0); }
S S19_3(const Card& c) { return One(c.FeedingType != 0); }
S S19_4(const Card& c) { return One(c.FirstTeethEruptionMonth != 0); }
S S19_5(const Card& c) { return One(c.FrontTeethChangeYear != 0); }
S S19_6(const Card& c)
{
    return Gated(c.HarmfulHabits, Any({c.HabitFingerSucking, c.HabitUpperLipSucking, c.HabitLowerLipSucking,
                                       c.HabitTongueSucking, c.HabitObjectSucking}));
}
S S19_7(const Card& c)
{
    return Gated(c.CongenitalAnomalies, Any({c.CongenitalAnomaliesParents, c.CongenitalAnomaliesBrothers,
                                             c.CongenitalAnomaliesSisters, c.CongenitalAnomaliesOtherRelatives}));
}
S S19_8(const Card& c)
{
    if (!c.PastDiseases) {
        return S::NotApplicable;
    }
    // PastDiseasesOther is part of this test, so ticking it alone gets past the check below and on
    // to its text.
    const bool any = c.PastDiseaseDyspepsia || c.PastDiseaseRickets || c.PastDiseaseChickenpox
        || c.PastDiseaseHepatitis || c.PastDiseaseDiphtheria || c.PastDiseaseMumps || c.PastDiseaseMeasles
        || c.PastDiseaseRubella || c.PastDiseaseScarletFever || c.PastDiseaseTrauma || c.PastDiseaseEnt
        || c.PastDiseaseLocomotor || c.PastDiseaseAllergy || c.PastDiseaseEndocrine || c.PastDiseaseDigestive
        || c.PastDiseaseHeart || c.PastDiseaseNervous || c.PastDiseaseImmunodeficiency
        || c.PastDiseaseMultipleCaries || c.PastDiseasePeriodontopathy || c.PastDiseasesOther;
    if (!any) {
        return S::NotComplete;
    }
    // The text decides even when named diseases are ticked as well: rickets plus other with an
    // empty text reads NotComplete.
    if (c.PastDiseasesOther) {
        return One(Filled(c.PastDiseasesOtherText));
    }
    return S::Complete;
}
// With 2 years and no appliance type this is NotFinite, while S19_9_1 reads Complete and S19_9_2
// NotComplete. S19 folds in this one and not the other two.
S S19_9(const Card& c)
{
    return Gated(c.PreviousTreatment, AllOrNone({c.PreviousTreatmentYears != 0, c.PreviousApplianceType != 0}));
}
S S19_9_1(const Card& c) { return Gated(c.PreviousTreatment, One(c.PreviousTreatmentYears != 0)); }
S S19_9_2(const Card& c) { return Gated(c.PreviousTreatment, One(c.PreviousApplianceType != 0)); }
// Children 1 to 5 always apply, so the fold's case of no applicable child cannot come up here.
S S19(const Card& c)
{
    return StrictOverApplicable({S19_1(c), S19_2(c), S19_3(c), S19_4(c), S19_5(c), S19_6(c), S19_7(c), S19_8(c),
                                 S19_9(c)});
}
S S20_1_1(const Card& c) { return One(c.FaceWidth != 0); }
// All three heights are needed: with two of them it still reads NotComplete, because they are
// joined by && into one test and not passed to AllOrNone.
S S20_1_2(const Card& c) { return One(c.FaceHeightNMe != 0 && c.FaceHeightNSn != 0 && c.FaceHeightSnMe != 0); }
S S20_1_3(const Card& c) { return One(c.FaceSymmetric != 0); }
S S20_1_4(const Card& c) { return One(c.ChinShift != 0); }
S S20_1_5(const Card& c) { return One(c.SupramentalFold != 0); }
S S20_1_6(const Card& c) { return One(c.LipsClosed != 0); }
S S20_1_7(const Card& c) { return One(c.GummySmile != 0); }
S S20_1(const Card& c)
{
    return Count({S20_1_1(c), S20_1_2(c), S20_1_3(c), S20_1_4(c), S20_1_5(c), S20_1_6(c), S20_1_7(c)});
}
S S20_2_1(const Card& c) { return One(c.ProfileType != 0); }
S S20_2_2(const Card& c) { return One(c.UpperLipPosition != 0); }
S S20_2_3(const Card& c) { return One(c.LowerLipPosition != 0); }
S S20_2_4(const Card& c) { return One(c.ChinPosition != 0); }
S S20_2(const Card& c) { return Count({S20_2_1(c), S20_2_2(c), S20_2_3(c), S20_2_4(c)}); }
// With S20_1 Complete and S20_2 untouched the children disagree, so the item is NotFinite; it is
// also NotFinite as soon as either part is.
S S20(const Card& c) { return Strict({S20_1(c), S20_2(c)}); }
S S21_1_1(const Card& c)
{
    return Any({c.UpperLipFrenulumShort, c.UpperLipFrenulumWide, c.UpperLipFrenulumLow, c.UpperLipFrenulumNormal});
}
S S21_1_2(const Card& c)
{
    return Any({c.LowerLipFrenulumShort, c.LowerLipFrenulumWide, c.LowerLipFrenulumLow, c.LowerLipFrenulumNormal});
}
S S21_1_3(const Card& c) { return Any({c.TongueFrenulumShort, c.TongueFrenulumWide, c.TongueFrenulumNormal}); }
S S21_1_4(const Card& c) { return One(c.Tongue != 0); }
S S21_1_5(const Card& c) { return One(c.Vestibule != 0); }
S S21_1_6(const Card& c)
{
    return Any({c.MucosaHyperaemic, c.MucosaOedematous, c.MucosaHypertrophied, c.MucosaAphthae, c.MucosaUlcers,
                c.MucosaAngularCheilitis, c.MucosaNormal});
}
S S21_1(const Card& c)
{
    return Strict({S21_1_1(c), S21_1_2(c), S21_1_3(c), S21_1_4(c), S21_1_5(c), S21_1_6(c)});
}
S S21_2_1(const Card& c) { return One(c.OcclusionPeriod != 0); }
S S21_2_2(const Card& c) { return One(c.OralHygiene != 0); }
// One non-zero cell anywhere in the table is enough; the search returns at the first.
S S21_2_3(const Card& c)
{
    for (const auto& row : c.ToothAnomalies) {
        for (int32_t cell : row) {
            if (cell != 0) {
                return S::Complete;
            }
        }
    }
    return S::NotComplete;
}
S S21_2_4(const Card& c)
{
    for (int t = 0; t < Card::kFormulaTeeth; ++t) {
        // Slots from ToothEntryCount on are not looked at: tooth 11 (t = 0) has 4, so a text in
        // its slot 4 or 5 would not complete the item.
        for (int k = 0; k < Card::ToothEntryCount(t); ++k) {
            if (Filled(c.DentalFormula[static_cast<size_t>(t)][static_cast<size_t>(k)])) {
                return S::Complete;
            }
        }
    }
    return S::NotComplete;
}
// S21_2_4 is not folded in, so the dental formula has a colour of its own and no effect on this
// item or on S21.
S S21_2(const Card& c) { return Strict({S21_2_1(c), S21_2_2(c), S21_2_3(c)}); }
S S21_3_1(const Card& c)
{
    for (float size : c.ArchSizes) {
        if (size != 0.0f) {
            return S::Complete;
        }
    }
    return S::NotComplete;
}
// Both jaws are needed; one chosen form alone reads NotComplete, not NotFinite.
S S21_3_2(const Card& c) { return c.ArchFormUpper < 0 || c.ArchFormLower < 0 ? S::NotComplete : S::Complete; }
S S21_3_3_1(const Card& c) { return One(c.DiastemaUpperMm != 0.0f); }
S S21_3_3_2(const Card& c) { return One(c.DiastemaLowerMm != 0.0f); }
S S21_3_3_3(const Card& c) { return Any({c.TremasUpper, c.TremasLower}); }
S S21_3_3_4(const Card& c)
{
    const auto& k = c.CrowdingCell;
    return Any({k[0], k[1], k[2], k[3], k[4], k[5]});
}
// An upper diastema of 1.5 mm as the only entry makes 1 of 4, so NotFinite.
S S21_3_3(const Card& c) { return Count({S21_3_3_1(c), S21_3_3_2(c), S21_3_3_3(c), S21_3_3_4(c)}); }
S S21_3_4(const Card& c) { return Any({c.SequenceKept, c.SequenceBroken}); }
S S21_3_5(const Card& c) { return Any({c.SymmetryKept, c.SymmetryBroken}); }
// With that diastema as the only entry, S21_3_3 is NotFinite but none of the five children is
// Complete, so this reads NotComplete: Count does not pass a partly filled child upwards.
S S21_3(const Card& c) { return Count({S21_3_1(c), S21_3_2(c), S21_3_3(c), S21_3_4(c), S21_3_5(c)}); }
// A distance above 0 answers the question even when its flag is off.
S S21_4_1_1(const Card& c)
{
    return Any({c.AnteriorSagittalNormal, c.SagittalIncisalDisocclusion, c.ReverseIncisalOcclusion,
                c.ReverseIncisalDisocclusion, c.SagittalIncisalDisocclusionMm > 0.0f,
                c.ReverseIncisalDisocclusionMm > 0.0f});
}
S S21_4_1_2(const Card& c)
{
    return Any({c.LateralSagittalNormal, c.DistalOcclusionRight, c.DistalOcclusionLeft, c.MesialOcclusionRight,
                c.MesialOcclusionLeft});
}
S S21_4_1(const Card& c) { return Strict({S21_4_1_1(c), S21_4_1_2(c)}); }
S S21_4_2_1(const Card& c)
{
    return Any({c.VerticalAnteriorNormal, c.VerticalIncisalDisocclusion, c.DirectIncisalOcclusion,
                c.DeepIncisalOcclusion, c.DeepIncisalDisocclusion});
}
S S21_4_2_2(const Card& c)
{
    return Any({c.VerticalLateralNormal, c.LateralDisocclusionRight, c.LateralDisocclusionLeft});
}
S S21_4_2(const Card& c) { return Strict({S21_4_2_1(c), S21_4_2_2(c)}); }
S S21_4_3_1(const Card& c)
{
    // Order matters: the normal flag wins even if a shift is recorded too, and without CentreShift
    // the sides and distances are ignored. CentreShift with CentreShiftUpperMm = 2 is Complete;
    // CentreShift with nothing else set is NotComplete.
    if (c.CentreShiftNormal) {
        return S::Complete;
    }
    if (!c.CentreShift) {
        return S::NotComplete;
    }
    return Any({c.CentreShiftUpperLeft, c.CentreShiftLowerLeft, c.CentreShiftLowerRight, c.CentreShiftUpperRight,
                c.CentreShiftUpperMm != 0, c.CentreShiftLowerMm != 0});
}
S S21_4_3_2(const Card& c)
{
    return Any({c.CrossBiteLeftPalatal, c.CrossBiteLeftLingual, c.CrossBiteLeftVestibularUpper,
                c.CrossBiteLeftVestibularLower, c.CrossBiteRightPalatal, c.CrossBiteRightLingual,
                c.CrossBiteRightVestibularUpper, c.CrossBiteRightVestibularLower});
}
S S21_4_3(const Card& c) { return Strict({S21_4_3_1(c), S21_4_3_2(c)}); }
// Strict is used at each level from here down, so one gap travels up: with only S21_4_1_1
// answered, S21_4_1 is NotFinite, and so are this group and S21.
S S21_4(const Card& c) { return Strict({S21_4_1(c), S21_4_2(c), S21_4_3(c)}); }
S S21(const Card& c) { return Strict({S21_1(c), S21_2(c), S21_3(c), S21_4(c)}); }
S S22_1_1(const Card& c)
{
    return Any({c.JawAsymmetryUpper, c.JawAsymmetryLower, c.JawAsymmetryTmj, c.JawAsymmetryNone});
}
S S22_1_2(const Card& c)
{
    return Any({c.CleftNone, c.CleftPalate, c.CleftRight, c.CleftLeft, c.CleftBilateral});
}
S S22_1_3(const Card& c) { return Any({c.BoneDestructionNone, Filled(c.BoneDestructionTeeth)}); }
S S22_1_4(const Card& c) { return Any({c.SeptaAtrophyNone, Filled(c.SeptaAtrophyTeeth)}); }
S S22_1(const Card& c) { return Strict({S22_1_1(c), S22_1_2(c), S22_1_3(c), S22_1_4(c)}); }
S S22_2(const Card& c) { return c.LateralCephDate == QDate::currentDate() ? S::NotComplete : S::Complete; }
S S22_3(const Card& c)
{
    // A null date is no day later than today.
    return c.FrontalCephDate.isValid() && c.FrontalCephDate > QDate::currentDate() ? S::NotFinite : S::Complete;
}
// S22_3 has its own colour but takes no part here.
S S22(const Card& c) { return Strict({S22_1(c), S22_2(c)}); }
S S23_1_1(const Card& c) { return One(c.EschlerBittnerProfile != 0); }
S S23_1_2(const Card& c) { return One(c.BackwardShiftPossible != 0 && c.CentreLineOnOpening != 0); }
S S23_1_3(const Card& c) { return One(c.LipClosureTest != 0); }
S S23_1_4(const Card& c) { return One(c.IncisorGapMaxOpening != 0.0f && c.IncisorGapRest != 0.0f); }
S S23_1(const Card& c) { return Count({S23_1_1(c), S23_1_2(c), S23_1_3(c), S23_1_4(c)}); }
// With a single child Strict hands the state through: S23_1 comes from Count and is Complete,
// NotComplete or NotFinite, each of which comes out unchanged.
S S23(const Card& c) { return Strict({S23_1(c)}); }
S S24(const Card& c) { return One(Filled(c.AdditionalExaminations)); }
// A code of 0 or below counts as missing. Code 3 with both texts blank is 1 of 3, so NotFinite.
S S25(const Card& c)
{
    return AllOrNone({c.ClinicalDiagnosisCode > 0, FilledNotBlank(c.ClinicalDiagnosisMain),
                      FilledNotBlank(c.ClinicalDiagnosisConcomitant)});
}
S S26(const Card& c) { return One(Filled(c.TreatmentPlan)); }
// Compares date and time together, so the editor's start day at another time than midnight counts
// as filled. ConsentGiven and ConsentRefused are not read.
S S27(const Card& c)
{
    // The consent page keeps an untouched date empty: as unfilled as the editor's start.
    return c.ConsentDateTime.isNull() || c.ConsentDateTime == QDateTime(kEditorDate, QTime(0, 0)) ? S::NotComplete
                                                                                                  : S::Complete;
}
// One mark is enough. The mark for row 2, stage 1 is element 3 x 2 + 1 = 7, and the 48 elements
// make 16 rows.
S S29(const Card& c)
{
    for (bool mark : c.DiaryDocumentation) {
        if (mark) {
            return S::Complete;
        }
    }
    return S::NotComplete;
}

S Passport(const Card& c)
{
    int complete = 0, notComplete = 0, other = 0;
    // These are 15 items; with the two groups below there are 17 entries, the number both tests at
    // the end compare with. An entry added or removed here must change that number too.
    const S leaves[] = {S2(c), S3(c), S4(c), S5(c), S6(c), S7(c), S8(c), S9(c), S10(c), S11(c), S12(c),
                        S13(c), S14(c), S15(c), S16(c)};
    for (S s : leaves) {
        complete += s == S::Complete ? 1 : 0;
        notComplete += s == S::NotComplete ? 1 : 0;
    }
    // Groups 17 and 18 may be partly filled or not apply, and those states are gathered in other;
    // a leaf that is NotFinite adds to none of the three counters.
    for (S s : {S17(c), S18(c)}) {
        complete += s == S::Complete ? 1 : 0;
        notComplete += s == S::NotComplete ? 1 : 0;
        other += s == S::NotFinite || s == S::NotApplicable ? 1 : 0;
    }
    if (notComplete + other == 17) {
        return S::NotComplete;
    }
    // For the two groups, other is as good as Complete: 15 Complete leaves, S17 NotFinite and S18
    // NotApplicable make 15 + 2 = 17, so Complete. With one leaf empty the sum is 16 and the
    // answer NotFinite.
    return complete + other == 17 ? S::Complete : S::NotFinite;
}

S Answers(const Card& c)
{
    int counted = 0, total = 0;
    // These 14 elements are all numbers by SpareSection1Values::IsText. The list must stay clear
    // of the text elements, whose content lies in texts.
    for (int e : {0, 2, 4, 5, 7, 23, 25, 27, 28, 29, 30, 32, 33, 34}) {
        const int32_t answer = c.SpareSection1.numbers[static_cast<size_t>(e)];
        // 1 and 2 count as answers, while 0 and other numbers do not. With 5 of the 14 answered
        // the result is NotFinite.
        counted += answer == 1 || answer == 2 ? 1 : 0;
        ++total;
    }
    return counted == 0 ? S::NotComplete : (counted == total ? S::Complete : S::NotFinite);
}

// Both ends are included, so the run has last - first + 1 elements: 0 to 5 makes 6, and 5 of them
// set give NotFinite. A measured value of exactly 0 counts as not set. Both ends must lie in 0 to
// 71.
S CephRun(const Card& c, int first, int last)
{
    int set = 0;
    for (int e = first; e <= last; ++e) {
        set += c.LateralCephValues.IsSet(e) ? 1 : 0;
    }
    return set == 0 ? S::NotComplete : (set == last - first + 1 ? S::Complete : S::NotFinite);
}

S Ceph5(const Card& c)
{
    const LateralCephSection& v = c.LateralCephValues;
    // Each run of three flags needs one that is on, while the four values below are all needed.
    // Both runs answered with 3 of the 4 values give NotFinite.
    const bool first = v.IsSet(36) || v.IsSet(37) || v.IsSet(38);
    const bool second = v.IsSet(41) || v.IsSet(42) || v.IsSet(43);
    int values = 0;
    for (int e : {33, 34, 35, 46}) {
        values += v.IsSet(e) ? 1 : 0;
    }
    if (!first && !second && values == 0) {
        return S::NotComplete;
    }
    return first && second && values == 4 ? S::Complete : S::NotFinite;
}

S Ceph9(const Card& c) { return CephRun(c, 66, 69); }

} // namespace

// An item such as 19_9_1 is a single preprocessing token, so ## joins it into both ItemColor19_9_1
// and S19_9_1. Each use needs a declaration in the class and an S function above; there is none
// for 28.
#define CARD_ITEM(name)                                                                                              \
    QColor RusianCardData::ItemColor##name() const { return StateColor(S##name(*this)); }
CARD_ITEM(1)
CARD_ITEM(2)
CARD_ITEM(3)
CARD_ITEM(4)
CARD_ITEM(5)
CARD_ITEM(6)
CARD_ITEM(7)
CARD_ITEM(8)
CARD_ITEM(9)
CARD_ITEM(10)
CARD_ITEM(11)
CARD_ITEM(12)
CARD_ITEM(13)
CARD_ITEM(14)
CARD_ITEM(15)
CARD_ITEM(16)
CARD_ITEM(17)
CARD_ITEM(17_1)
CARD_ITEM(17_2)
CARD_ITEM(18)
CARD_ITEM(18_1)
CARD_ITEM(18_2)
CARD_ITEM(18_3)
CARD_ITEM(19)
CARD_ITEM(19_1)
CARD_ITEM(19_2)
CARD_ITEM(19_3)
CARD_ITEM(19_4)
CARD_ITEM(19_5)
CARD_ITEM(19_6)
CARD_ITEM(19_7)
CARD_ITEM(19_8)
CARD_ITEM(19_9)
CARD_ITEM(19_9_1)
CARD_ITEM(19_9_2)
CARD_ITEM(20)
CARD_ITEM(20_1)
CARD_ITEM(20_1_1)
CARD_ITEM(20_1_2)
CARD_ITEM(20_1_3)
CARD_ITEM(20_1_4)
CARD_ITEM(20_1_5)
CARD_ITEM(20_1_6)
CARD_ITEM(20_1_7)
CARD_ITEM(20_2)
CARD_ITEM(20_2_1)
CARD_ITEM(20_2_2)
CARD_ITEM(20_2_3)
CARD_ITEM(20_2_4)
CARD_ITEM(21)
CARD_ITEM(21_1)
CARD_ITEM(21_1_1)
CARD_ITEM(21_1_2)
CARD_ITEM(21_1_3)
CARD_ITEM(21_1_4)
CARD_ITEM(21_1_5)
CARD_ITEM(21_1_6)
CARD_ITEM(21_2)
CARD_ITEM(21_2_1)
CARD_ITEM(21_2_2)
CARD_ITEM(21_2_3)
CARD_ITEM(21_2_4)
CARD_ITEM(21_3)
CARD_ITEM(21_3_1)
CARD_ITEM(21_3_2)
CARD_ITEM(21_3_3)
CARD_ITEM(21_3_3_1)
CARD_ITEM(21_3_3_2)
CARD_ITEM(21_3_3_3)
CARD_ITEM(21_3_3_4)
CARD_ITEM(21_3_4)
CARD_ITEM(21_3_5)
CARD_ITEM(21_4)
CARD_ITEM(21_4_1)
CARD_ITEM(21_4_1_1)
CARD_ITEM(21_4_1_2)
CARD_ITEM(21_4_2)
CARD_ITEM(21_4_2_1)
CARD_ITEM(21_4_2_2)
CARD_ITEM(21_4_3)
CARD_ITEM(21_4_3_1)
CARD_ITEM(21_4_3_2)
CARD_ITEM(22)
CARD_ITEM(22_1)
CARD_ITEM(22_1_1)
CARD_ITEM(22_1_2)
CARD_ITEM(22_1_3)
CARD_ITEM(22_1_4)
CARD_ITEM(22_2)
CARD_ITEM(22_3)
CARD_ITEM(23)
CARD_ITEM(23_1)
CARD_ITEM(23_1_1)
CARD_ITEM(23_1_2)
CARD_ITEM(23_1_3)
CARD_ITEM(23_1_4)
CARD_ITEM(24)
CARD_ITEM(25)
CARD_ITEM(26)
CARD_ITEM(27)
CARD_ITEM(29)
#undef CARD_ITEM

QColor RusianCardData::PassportPartColor() const { return StateColor(Passport(*this)); }
QColor RusianCardData::AnswersColor() const { return StateColor(Answers(*this)); }
// Groups 1 to 4 follow on without a gap: 0 to 5, 6 to 16, 17 to 23 and 24 to 32, that is 6, 11, 7
// and 9 values.
QColor RusianCardData::CephalometryGroupColor1() const { return StateColor(CephRun(*this, 0, 5)); }
QColor RusianCardData::CephalometryGroupColor2() const { return StateColor(CephRun(*this, 6, 16)); }
QColor RusianCardData::CephalometryGroupColor3() const { return StateColor(CephRun(*this, 17, 23)); }
QColor RusianCardData::CephalometryGroupColor4() const { return StateColor(CephRun(*this, 24, 32)); }
QColor RusianCardData::CephalometryGroupColor5() const { return StateColor(Ceph5(*this)); }
// The three elements are flags, and one that is on completes the group, where CephRun would want
// all three.
QColor RusianCardData::CephalometryGroupColor6() const
{
    const LateralCephSection& v = LateralCephValues;
    return StateColor(Any({v.IsSet(47), v.IsSet(48), v.IsSet(49)}));
}
QColor RusianCardData::CephalometryGroupColor7() const
{
    const LateralCephSection& v = LateralCephValues;
    return StateColor(Any({v.IsSet(50), v.IsSet(51), v.IsSet(52)}));
}
// A run of seven values; group 9 follows directly with the four from 66 on.
QColor RusianCardData::CephalometryGroupColor8() const { return StateColor(CephRun(*this, 59, 65)); }
QColor RusianCardData::CephalometryGroupColor9() const { return StateColor(Ceph9(*this)); }

} // namespace RusianCard
} // namespace Vreo
