// The card record: a new card's values and the completion states of its items,
// told apart by the four settings colours.
#include "rusiancard/rusiancarddata.h"

#include "applicationsettings/settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using Vreo::ApplicationSettings::Settings;
using Vreo::RusianCard::RusianCardData;

namespace {

// Checks a card record through the colours it reports for its items. A blank card is compared
// field by field first, since the table of cases builds on those blank values. Each row then
// changes a new card, calls one colour method through a member pointer and turns the colour back
// into a state by comparing it with the shared Settings object. The last test changes one of those
// settings and puts it back, which shows that the colours are read when asked for.
enum State { Complete, NotComplete, NotFinite, NotApplicable };

// Indexed by State, so the order must follow the enum: kNames[2] is the text for NotFinite.
const char* const kNames[] = {"Complete", "NotComplete", "NotFinite", "NotApplicable"};

// The state a colour stands for.
State StateOf(const QColor& colour)
{
    const Settings* s = Settings::GetInstance();
    // The first match wins, so the four settings colours must differ. If NotFiniteColor equalled
    // CompleteColor, a partly filled item would read as Complete.
    if (colour == s->CompleteColor) return Complete;
    if (colour == s->NotCompleteColor) return NotComplete;
    if (colour == s->NotFiniteColor) return NotFinite;
    // A colour outside the four fails the test here; EXPECT does not return, so the function still
    // goes on to give a state.
    EXPECT_EQ(colour, s->NotApplicableColor);
    return NotApplicable;
}

TEST(RusianCardData, ANewCardIsBlank)
{
    const RusianCardData c;
    EXPECT_EQ(c.FillDate, QDate::currentDate());
    // An unset date is a null QDate. It differs from 2000-01-01, the date editor's start, which
    // the table below tests separately.
    EXPECT_TRUE(c.BirthDate.isNull());
    EXPECT_TRUE(c.OpgDate.isNull() && c.LateralCephDate.isNull() && c.FrontalCephDate.isNull());
    EXPECT_TRUE(c.ConsentDateTime.isNull());
    EXPECT_TRUE(c.FrontPhoto.isNull() && c.ProfilePhoto.isNull());
    // The blank value of the arch forms is -1, not 0 as for Sex and MaritalStatus, so code that
    // resets a card cannot simply zero them.
    EXPECT_EQ(c.ArchFormUpper, -1);
    EXPECT_EQ(c.ArchFormLower, -1);
    EXPECT_TRUE(c.Surname.empty() && c.TreatmentPlan.empty() && c.DentalFormula[51][5].empty());
    EXPECT_EQ(c.Sex, 0);
    EXPECT_EQ(c.MaritalStatus, 0);
    EXPECT_FALSE(c.CrossBite || c.PastDiseasePeriodontopathy || c.ConsentGiven);
    for (const auto& row : c.ToothAnomalies) {
        for (int32_t v : row) EXPECT_EQ(v, 0);
    }
    for (int e = 0; e < 72; ++e) EXPECT_FALSE(c.LateralCephValues.IsSet(e)) << e;
    for (float v : c.ArchSizes) EXPECT_EQ(v, 0.0f);
    // The dental formula's parts per tooth: 260 in all.
    int parts = 0;
    // The number of parts varies from tooth to tooth, so the total is summed and compared with the
    // constant; changing one without the other fails here.
    for (int t = 0; t < RusianCardData::kFormulaTeeth; ++t) parts += RusianCardData::ToothEntryCount(t);
    EXPECT_EQ(parts, RusianCardData::kFormulaEntries);
    EXPECT_EQ(RusianCardData::ToothEntryCount(0), 4);  // 11
    EXPECT_EQ(RusianCardData::ToothEntryCount(4), 5);  // 15
    EXPECT_EQ(RusianCardData::ToothEntryCount(5), 6);  // 16
    // Teeth are indexed by quadrant, counting from the midline: 0 is 11 and 4 is 15. The 32
    // permanent teeth take 0 to 31, so 55, the fifth tooth of the next quadrant, is 32 + 4 = 36.
    EXPECT_EQ(RusianCardData::ToothEntryCount(36), 6); // 55
}

// One row of the table: fill prepares a blank card, item is the colour method called on it, and
// expected is the state its colour must stand for.
struct StateCase
{
    const char* what;
    // Must not be left empty, because calling an empty std::function throws; rows that want an
    // untouched card pass Nothing.
    std::function<void(RusianCardData&)> fill;
    // A member pointer lets one loop call any of the colour methods, as long as they are const,
    // take no arguments and return a QColor.
    QColor (RusianCardData::*item)() const;
    State expected;
};

void Nothing(RusianCardData&) {}

TEST(RusianCardData, CompletionStates)
{
    // The same input can mean different states in different items. A null date is NotComplete in 4
    // and 27 but Complete in 22.2 and 22.3; today's date is NotComplete in 22.2 but Complete in
    // 22.3. Check an item's own rows before sharing a rule between items.
    const StateCase cases[] = {
        // A new card.
        {"1 new", Nothing, &RusianCardData::ItemColor1, Complete},
        {"4 null date", Nothing, &RusianCardData::ItemColor4, NotComplete},
        {"22.2 null date", Nothing, &RusianCardData::ItemColor22_2, Complete},
        {"22.3 null date", Nothing, &RusianCardData::ItemColor22_3, Complete},
        {"27 null", Nothing, &RusianCardData::ItemColor27, NotComplete},
        {"21.3.2 new", Nothing, &RusianCardData::ItemColor21_3_2, NotComplete},
        {"16 empty", Nothing, &RusianCardData::ItemColor16, NotFinite},
        {"17 new", Nothing, &RusianCardData::ItemColor17, NotComplete},
        {"17.1 new", Nothing, &RusianCardData::ItemColor17_1, NotApplicable},
        {"18 new", Nothing, &RusianCardData::ItemColor18, NotApplicable},
        {"passport new", Nothing, &RusianCardData::PassportPartColor, NotFinite},
        // Dates against the date editor's start and today.
        {"4 editor start", [](RusianCardData& c) { c.BirthDate = QDate(2000, 1, 1); },
         &RusianCardData::ItemColor4, NotComplete},
        {"22.2 today", [](RusianCardData& c) { c.LateralCephDate = QDate::currentDate(); },
         &RusianCardData::ItemColor22_2, NotComplete},
        {"22.2 yesterday", [](RusianCardData& c) { c.LateralCephDate = QDate::currentDate().addDays(-1); },
         &RusianCardData::ItemColor22_2, Complete},
        {"22.3 tomorrow", [](RusianCardData& c) { c.FrontalCephDate = QDate::currentDate().addDays(1); },
         &RusianCardData::ItemColor22_3, NotFinite},
        {"22.3 today", [](RusianCardData& c) { c.FrontalCephDate = QDate::currentDate(); },
         &RusianCardData::ItemColor22_3, Complete},
        {"27 editor start", [](RusianCardData& c) { c.ConsentDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0)); },
         &RusianCardData::ItemColor27, NotComplete},
        // Texts: one space is filled, but not in items 16 and 25.
        {"2 one of three", [](RusianCardData& c) { c.Surname = L" "; }, &RusianCardData::ItemColor2, NotFinite},
        {"2 all", [](RusianCardData& c) { c.Surname = c.FirstName = c.Patronymic = L" "; },
         &RusianCardData::ItemColor2, Complete},
        {"5 without the region", [](RusianCardData& c) { c.RegistrationRegion = L"R"; },
         &RusianCardData::ItemColor5, NotComplete},
        {"16 a space", [](RusianCardData& c) { c.BenefitCategoryCode = L" "; }, &RusianCardData::ItemColor16,
         NotFinite},
        {"16 code", [](RusianCardData& c) { c.BenefitCategoryCode = L"061"; }, &RusianCardData::ItemColor16,
         Complete},
        {"25 code only", [](RusianCardData& c) { c.ClinicalDiagnosisCode = 3; }, &RusianCardData::ItemColor25,
         NotFinite},
        {"25 spaces", [](RusianCardData& c) { c.ClinicalDiagnosisMain = c.ClinicalDiagnosisConcomitant = L" "; },
         &RusianCardData::ItemColor25, NotComplete},
        {"21.2.4 a space", [](RusianCardData& c) { c.DentalFormula[40][4] = L" "; },
         &RusianCardData::ItemColor21_2_4, Complete},
        // Gates.
        {"17 gate, one text",
         [](RusianCardData& c) {
             // The flag opens the item. Closed, as on a new card, 17 is NotComplete and 17.1
             // NotApplicable; open with a single text, 17 becomes NotFinite.
             c.ReferralDiagnosisGiven = true;
             c.ReferralMainDiagnosis = L"d";
         },
         &RusianCardData::ItemColor17, NotFinite},
        {"18 functional, nothing chosen",
         [](RusianCardData& c) {
             // The functional complaint asks for further choices, and none is made here, so the
             // item is NotFinite. The aesthetic complaint alone, in the next row, is already
             // Complete.
             c.ComplaintsAesthetic = c.ComplaintsMorphological = c.ComplaintsFunctional = true;
         },
         &RusianCardData::ItemColor18, NotFinite},
        {"18 aesthetic only", [](RusianCardData& c) { c.ComplaintsAesthetic = true; }, &RusianCardData::ItemColor18,
         Complete},
        {"19.8 other without text",
         [](RusianCardData& c) {
             // Rickets is a valid choice, but the "other" flag demands a text. Its absence makes
             // the whole item NotComplete rather than NotFinite.
             c.PastDiseases = c.PastDiseaseRickets = c.PastDiseasesOther = true;
         },
         &RusianCardData::ItemColor19_8, NotComplete},
        {"19.8 periodontopathy",
         [](RusianCardData& c) { c.PastDiseases = c.PastDiseasePeriodontopathy = true; },
         &RusianCardData::ItemColor19_8, Complete},
        {"19.9 one of two",
         [](RusianCardData& c) {
             c.PreviousTreatment = true;
             c.PreviousTreatmentYears = 2;
         },
         &RusianCardData::ItemColor19_9, NotFinite},
        {"19 with 19.9 partly",
         [](RusianCardData& c) {
             c.MotherHealthTrimester = c.BirthTerm = c.FeedingType = 1;
             c.FirstTeethEruptionMonth = c.FrontTeethChangeYear = 6;
             // This and the next line are all that sets the row apart from the one after it: a
             // partly filled 19.9 takes item 19 from Complete to NotFinite.
             c.PreviousTreatment = true;
             c.PreviousTreatmentYears = 2;
         },
         &RusianCardData::ItemColor19, NotFinite},
        {"19 without the gated ones",
         [](RusianCardData& c) {
             // PastDiseases and PreviousTreatment stay false here, so their closed parts must not
             // hold the group back.
             c.MotherHealthTrimester = c.BirthTerm = c.FeedingType = 1;
             c.FirstTeethEruptionMonth = c.FrontTeethChangeYear = 6;
         },
         &RusianCardData::ItemColor19, Complete},
        // Groups.
        {"21.2 without the formula",
         [](RusianCardData& c) {
             c.OcclusionPeriod = c.OralHygiene = 1;
             // One non-zero cell has to be enough for the whole anomaly table. DentalFormula stays
             // empty, and the group is Complete all the same.
             c.ToothAnomalies[11][15] = 3;
         },
         &RusianCardData::ItemColor21_2, Complete},
        {"20.1.2 two of three",
         [](RusianCardData& c) { c.FaceHeightNMe = c.FaceHeightNSn = 60; },
         &RusianCardData::ItemColor20_1_2, NotComplete},
        {"21.4.3.1 normal", [](RusianCardData& c) { c.CentreShiftNormal = true; }, &RusianCardData::ItemColor21_4_3_1,
         Complete},
        {"21.4.3.1 shift without side",
         [](RusianCardData& c) { c.CentreShift = true; }, &RusianCardData::ItemColor21_4_3_1, NotComplete},
        {"21.4.3.1 shift by mm",
         [](RusianCardData& c) {
             c.CentreShift = true;
             // The shift flag alone is NotComplete, as the row above shows; a size of 2 mm
             // completes it without a side being chosen.
             c.CentreShiftLowerMm = 2;
         },
         &RusianCardData::ItemColor21_4_3_1, Complete},
        {"21.4.3.2 group flag alone", [](RusianCardData& c) { c.CrossBite = true; },
         &RusianCardData::ItemColor21_4_3_2, NotComplete},
        {"21.4.1.1 negative size", [](RusianCardData& c) { c.ReverseIncisalDisocclusionMm = -1.0f; },
         &RusianCardData::ItemColor21_4_1_1, NotComplete},
        {"21.4.2.2 group flag alone", [](RusianCardData& c) { c.LateralDisocclusion = true; },
         &RusianCardData::ItemColor21_4_2_2, NotComplete},
        {"21.3 one of five", [](RusianCardData& c) { c.ArchSizes[7] = 30.0f; }, &RusianCardData::ItemColor21_3,
         NotFinite},
        {"22 without the frontal date",
         [](RusianCardData& c) {
             c.JawAsymmetryNone = c.CleftNone = c.BoneDestructionNone = c.SeptaAtrophyNone = true;
             // A frontal date in the future makes 22.3 NotFinite by itself. Group 22 must still be
             // Complete, so it does not take that date into account.
             c.FrontalCephDate = QDate::currentDate().addDays(3);
         },
         &RusianCardData::ItemColor22, Complete},
        {"23 two of four",
         [](RusianCardData& c) {
             c.EschlerBittnerProfile = 1;
             c.LipClosureTest = 2;
             c.BackwardShiftPossible = 1;
         },
         &RusianCardData::ItemColor23, NotFinite},
        {"29 one mark", [](RusianCardData& c) { c.DiaryDocumentation[47] = true; }, &RusianCardData::ItemColor29,
         Complete},
        // The passport part: 2 to 16 complete, 17 NotFinite, 18 NotApplicable.
        {"passport complete",
         [](RusianCardData& c) {
             c.Surname = c.FirstName = c.Patronymic = L"x";
             c.Sex = c.Locality = c.MaritalStatus = c.Education = c.Employment = c.PaymentType = 1;
             // RegistrationRegion is left out on purpose of the row: item 5 does not count it, as
             // the row with the region alone shows. The list holds pointers so that the loop
             // writes into the card and not into copies.
             for (std::wstring* t : {&c.RegistrationDistrict, &c.RegistrationCity, &c.RegistrationSettlement,
                                     &c.RegistrationStreet, &c.RegistrationHouse, &c.RegistrationApartment,
                                     &c.RegistrationPhone, &c.Workplace, &c.InsurancePolicyNumber,
                                     &c.InsurancePolicySeries, &c.Snils, &c.InsurerName, &c.IdDocumentNumber,
                                     &c.IdDocumentSeries, &c.IdDocumentIssuedBy, &c.BenefitCategoryCode}) {
                 *t = L"x";
             }
             // Any real birth date other than 2000-01-01 would do; that one counts as not filled
             // in.
             c.BirthDate = QDate(2010, 5, 17);
             // The open gate with one of its texts is what leaves 17 partly filled, the same input
             // as in the row for 17 above.
             c.ReferralDiagnosisGiven = true;
             c.ReferralMainDiagnosis = L"d";
         },
         &RusianCardData::PassportPartColor, Complete},
        {"passport one item partly",
         [](RusianCardData& c) {
             c.Surname = L"x";
             // Without a code, item 16 would be NotFinite too. Filling it makes 16 Complete and
             // leaves item 2, with one name of three, as the partly filled one.
             c.BenefitCategoryCode = L"061";
         },
         &RusianCardData::PassportPartColor, NotFinite},
        // Groups without a tree item.
        {"answers some", [](RusianCardData& c) { c.SpareSection1.numbers[0] = 2; }, &RusianCardData::AnswersColor,
         NotFinite},
        {"answers all",
         [](RusianCardData& c) {
             // These 14 elements are the ones that count as answers. Element 0 takes 2 as an
             // answer but not 3, which the row after this one reports as NotComplete.
             for (int e : {0, 2, 4, 5, 7, 23, 25, 27, 28, 29, 30, 32, 33, 34}) c.SpareSection1.numbers[e] = 1;
             // Lies outside the list above, so even a value of 7 must not change the result.
             c.SpareSection1.numbers[8] = 7; // no answer element
         },
         &RusianCardData::AnswersColor, Complete},
        {"answers out of code", [](RusianCardData& c) { c.SpareSection1.numbers[0] = 3; },
         &RusianCardData::AnswersColor, NotComplete},
        {"ceph 1 all",
         [](RusianCardData& c) {
             // Elements 0 to 5 form the first group. Setting their values is enough, with no flag
             // needed.
             for (int e = 0; e <= 5; ++e) c.LateralCephValues.values[e] = 1.0f;
         },
         &RusianCardData::CephalometryGroupColor1, Complete},
        {"ceph 5 flags without values",
         [](RusianCardData& c) { c.LateralCephValues.flags[37] = c.LateralCephValues.flags[42] = true; },
         &RusianCardData::CephalometryGroupColor5, NotFinite},
        {"ceph 5 whole",
         [](RusianCardData& c) {
             // The fifth group mixes two flags with four values. The flags alone give NotFinite in
             // the row before; the values at 33, 34, 35 and 46 complete it.
             c.LateralCephValues.flags[37] = c.LateralCephValues.flags[42] = true;
             for (int e : {33, 34, 35, 46}) c.LateralCephValues.values[e] = 2.0f;
         },
         &RusianCardData::CephalometryGroupColor5, Complete},
        {"ceph 7 one flag", [](RusianCardData& c) { c.LateralCephValues.flags[51] = true; },
         &RusianCardData::CephalometryGroupColor7, Complete},
        {"ceph 9 half",
         [](RusianCardData& c) { c.LateralCephValues.values[66] = c.LateralCephValues.values[67] = 1.0f; },
         &RusianCardData::CephalometryGroupColor9, NotFinite},
    };
    for (const StateCase& c : cases) {
        // A new card for every row, so that what one row fills in cannot reach the next and the
        // order of rows does not matter.
        RusianCardData card;
        c.fill(card);
        // The inner parentheses are needed: a call binds tighter than .* and would otherwise be
        // applied to c.item.
        const State got = StateOf((card.*c.item)());
        // Prints the states by name, since the enum by itself would appear as a bare number.
        EXPECT_EQ(got, c.expected) << c.what << ": " << kNames[got] << " instead of " << kNames[c.expected];
    }
}

TEST(RusianCardData, StatesFollowTheSettingsColours)
{
    Settings* s = Settings::GetInstance();
    const QColor saved = s->NotCompleteColor;
    // A colour unlike the defaults checked below, so a hard-coded red would be noticed.
    s->NotCompleteColor = QColor(1, 2, 3);
    const RusianCardData card;
    // Item 3 is NotComplete on a blank card, which makes it a direct view of this setting.
    EXPECT_EQ(card.ItemColor3(), QColor(1, 2, 3));
    EXPECT_EQ(Vreo::RusianCard::GetNotCompleteColor(), QColor(1, 2, 3));
    // Settings is one object for the whole process, so the old colour must return before other
    // tests use StateOf. The checks above are EXPECTs, so a failed one still lets this line run.
    s->NotCompleteColor = saved;
    // The same card now answers red without being touched, so it keeps no colour of its own.
    // Together with the next three checks this pins the default colours of all four states.
    EXPECT_EQ(card.ItemColor3(), QColor("red"));
    EXPECT_EQ(card.ItemColor1(), QColor("green"));
    EXPECT_EQ(card.ItemColor16(), QColor("orange"));
    EXPECT_EQ(card.ItemColor18(), QColor("cyan"));
}

} // namespace
