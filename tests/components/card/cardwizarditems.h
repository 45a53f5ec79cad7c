/*
 * Drives a card wizard through its widgets and checks both results: the fields in the card and the
 * widgets that show them again. FillPages makes the inputs, ExpectFilled compares a card with them
 * for one node, and ExpectShown reads them back from the widgets; they repeat the same literals,
 * so a value changed in one must be changed in the others. Pages that do not exist are skipped, so
 * the functions fit a single page as well as the whole card. FillPages should run once on fresh
 * pages, because many of its clicks toggle. Widget names count one behind the nodes: page Item2
 * holds the Item1 edits.
 */
#pragma once

// The inputs of the card wizard's items 1 to 20: typed and clicked through the
// widgets of whichever of their pages exist, the card fields they give and the
// widgets showing them again.
#include "components/widgets/nullabledateedit.h"
#include "components/card/rusiancardwizard.h"
#include "rusiancard/rusiancarddata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <vector>

#include <gtest/gtest.h>

#include "components/card/cardwizardinput.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace CardWizardItems {

using Vreo::Components::RusianCardWizard;
using Vreo::RusianCard::RusianCardData;
using W = RusianCardWizard;
using namespace CardWizardInput;

// Every input of items 1 and 11 to 20, set through its widget, and the card it gives.
inline void FillPages(RusianCardWizard& w)
{
    // The page is asked for before its widgets are touched, because the wizard may have been built
    // for other nodes. The same test guards the blocks below.
    if (w.GetNodePage(W::Item1))
        w.Item0DateEdit->setDate(QDate(2021, 3, 4));
    if (w.GetNodePage(W::Item2)) {
        Type(w.Item1SurnameEdit, U(u"Иванова"));
        Type(w.Item1FirstNameEdit, U(u"Ольга"));
        // Left empty on purpose: the card must then hold an empty patronymic.
        w.Item1PatronymicEdit->clear();
    }
    if (w.GetNodePage(W::Item3))
        Click(w.Item2CheckBox2);
    if (w.GetNodePage(W::Item4))
        w.Item3DateEdit->setDate(QDate(2009, 11, 30));
    if (w.GetNodePage(W::Item5)) {
        // The spaces at both ends are part of the test: the card has to keep the text untrimmed.
        Type(w.Item4LineEdits[0], U(u" Тверская обл. "));
        Type(w.Item4LineEdits[6], "17");
        Type(w.Item4LineEdits[7], "+7 900");
    }
    if (w.GetNodePage(W::Item6))
        Click(w.Item5CheckBox2);
    if (w.GetNodePage(W::Item7))
        Click(w.Item6CheckBox2);
    if (w.GetNodePage(W::Item8)) {
        // Two clicks in a group where one choice is possible. The second has to switch off the
        // first, so box 6 remains and gives the code 7, its index plus one.
        Click(w.Item7CheckBoxes[4]);
        Click(w.Item7CheckBoxes[6]);
    }
    // Index 5 gives the code 6.
    if (w.GetNodePage(W::Item9))
        Click(w.Item8CheckBoxes[5]);
    if (w.GetNodePage(W::Item10))
        Type(w.Item9LineEdit, U(u"школа № 5, ученица "));
    if (w.GetNodePage(W::Item11)) {
        Type(w.Item10SeriesEdit, U(u"АБ "));
        Type(w.Item10NumberEdit, "123456");
    }
    if (w.GetNodePage(W::Item12))
        Type(w.Item11Edit, "112-233-445 95");
    if (w.GetNodePage(W::Item13))
        Type(w.Item12Edit, U(u"Согаз-Мед"));
    if (w.GetNodePage(W::Item14)) {
        Type(w.Item13SeriesEdit, "4510");
        Type(w.Item13NumberEdit, "654321");
        Type(w.Item13IssuedByEdit, U(u"ОВД Тверской"));
    }
    if (w.GetNodePage(W::Item15))
        Click(w.Item14CheckBoxes[2]);
    if (w.GetNodePage(W::Item16))
        Type(w.Item15Edit, "081");
    if (w.GetNodePage(W::Item17))
        ClickTitle(w.Item16GroupBox);
    if (w.GetNodePage(W::Item17_1)) {
        // The text comes before the code: choosing a code appends a line to the text, and setting
        // the text afterwards would wipe that line out.
        w.Item16_1TextEdit->setPlainText(U(u"Дистальная окклюзия"));
        w.Item16_1CodeComboBox->setCurrentIndex(15);
    }
    // The line break has to reach the card unchanged.
    if (w.GetNodePage(W::Item17_2))
        w.Item16_2TextEdit->setPlainText(U(u"нет\nосложнений"));
    if (w.GetNodePage(W::Item18_1))
        Click(w.Item17_1CheckBox);
    if (w.GetNodePage(W::Item18_2))
        Click(w.Item17_2CheckBox);
    if (w.GetNodePage(W::Item18_3)) {
        // The title is clicked first, since Qt disables the children of an unchecked group box and
        // a disabled widget ignores clicks. The speech and shift groups inside need the same
        // order.
        ClickTitle(w.Item17_3GroupBox);
        // Boxes 1 and 3 are chosen and 0 and 2 left, so a shifted index would set a flag that is
        // expected to be false.
        Click(w.Item17_3CheckBoxes[1]);
        Click(w.Item17_3CheckBoxes[3]);
        ClickTitle(w.Item17_3SpeechGroupBox);
        Type(w.Item17_3SpeechEdit, U(u"ш, ж"));
        Click(w.Item17_3ChewingCheckBox);
        ClickTitle(w.Item17_3ShiftGroupBox);
        Click(w.Item17_3ShiftForwardCheckBox);
        Click(w.Item17_3ShiftSidewaysCheckBox);
        Click(w.Item17_3TmjCheckBox);
        Type(w.Item17_3ExtraEdit, U(u"храп"));
    }
    if (w.GetNodePage(W::Item19_1))
        Click(w.Item18_1CheckBoxes[2]);
    if (w.GetNodePage(W::Item19_2))
        Click(w.Item18_2CheckBoxes[1]);
    if (w.GetNodePage(W::Item19_3)) {
        // The feeding type and the month are two separate fields: box 1 gives the code 2, and the
        // spin box gives the 4.
        Click(w.Item18_3CheckBoxes[1]);
        w.Item18_3MonthsSpinBox->setValue(4);
    }
    if (w.GetNodePage(W::Item19_4))
        w.Item18_4SpinBox->setValue(7);
    if (w.GetNodePage(W::Item19_5))
        w.Item18_5SpinBox->setValue(6);
    if (w.GetNodePage(W::Item19_6)) {
        // Switches the group on before its boxes are clicked; the group itself is also a field of
        // the card.
        ClickTitle(w.Item18_6GroupBox);
        Click(w.Item18_6CheckBoxes[0]);
        Click(w.Item18_6CheckBoxes[4]);
    }
    if (w.GetNodePage(W::Item19_7)) {
        ClickTitle(w.Item18_7GroupBox);
        Click(w.Item18_7CheckBoxes[3]);
    }
    if (w.GetNodePage(W::Item19_8)) {
        ClickTitle(w.Item18_8GroupBox);
        Click(w.Item18_8PastCheckBoxes[0]);
        // Box 12 is clicked three times: on, off and on again. It ends checked, and the text typed
        // below must still arrive after the switching back and forth.
        Click(w.Item18_8PastCheckBoxes[12]);
        Click(w.Item18_8PastCheckBoxes[12]);
        Click(w.Item18_8PastCheckBoxes[12]);
        Type(w.Item18_8AllergyEdit, U(u"пыльца"));
        Click(w.Item18_8ConcomitantCheckBoxes[6]);
        // The title switches the group on, which sets its own flag in the card, separate from the
        // text.
        ClickTitle(w.Item18_8OtherGroupBox);
        w.Item18_8OtherTextEdit->setPlainText(U(u"ОРВИ"));
    }
    // The group is switched on before the pages of its sub-items are filled.
    if (w.GetNodePage(W::Item19_9))
        ClickTitle(w.Item18_9GroupBox);
    if (w.GetNodePage(W::Item19_9_1))
        w.Item18_9_1SpinBox->setValue(2);
    if (w.GetNodePage(W::Item19_9_2))
        Click(w.Item18_9_2CheckBoxes[1]);
    if (w.GetNodePage(W::Item20_1_1))
        w.Item19_1_1SpinBox->setValue(131);
    if (w.GetNodePage(W::Item20_1_2)) {
        // The two partial heights add up to the whole one: 55 + 65 = 120.
        w.Item19_1_2SpinBoxes[0]->setValue(120);
        w.Item19_1_2SpinBoxes[1]->setValue(55);
        w.Item19_1_2SpinBoxes[2]->setValue(65);
    }
    // Pairs a page with a pointer to its boxes. The vector is looked into after the page is known
    // to exist; calling back() on an empty one would be undefined.
    const std::vector<std::pair<int, std::vector<QCheckBox*>*>> choices = {
        {W::Item20_1_3, &w.Item19_1_3CheckBoxes}, {W::Item20_1_4, &w.Item19_1_4CheckBoxes},
        {W::Item20_1_5, &w.Item19_1_5CheckBoxes}, {W::Item20_1_6, &w.Item19_1_6CheckBoxes},
        {W::Item20_1_7, &w.Item19_1_7CheckBoxes}, {W::Item20_2_1, &w.Item19_2_1CheckBoxes},
        {W::Item20_2_2, &w.Item19_2_2CheckBoxes}, {W::Item20_2_3, &w.Item19_2_3CheckBoxes},
        {W::Item20_2_4, &w.Item19_2_4CheckBoxes}};
    // Clicks the last box of the item. Codes count from 1, so the expected code equals the number
    // of boxes: 2 for items with two and 3 for items with three.
    for (const auto& choice : choices)
        if (w.GetNodePage(choice.first))
            Click(choice.second->back());
}

// The fields that the filled page of a node gives.
inline void ExpectFilled(const RusianCardData& c, int node)
{
    // Tells whether a field belongs to the checked node. A list names the field's page and the
    // nodes above it, so Item19 matches {Item19, Item19_9, Item19_9_1} and the years are checked,
    // while Item19_4 does not match. WholeCard matches any list that is not empty.
    auto in = [node](const std::vector<int>& nodes) {
        for (int n : nodes)
            if (n == node || node == W::WholeCard)
                return true;
        return false;
    };
    const bool passport = node == W::PassportPart;
    // Like in, but also true for the passport part. It is used for items 1 to 18; items 19 and 20
    // use in, because the passport part does not contain them.
    auto p = [&](const std::vector<int>& nodes) { return passport || in(nodes); };
    if (p({W::Item1})) {
        EXPECT_EQ(QDate(2021, 3, 4), c.FillDate);
    }
    if (p({W::Item2})) {
        EXPECT_EQ(L"Иванова", c.Surname);
        EXPECT_EQ(L"Ольга", c.FirstName);
        EXPECT_EQ(L"", c.Patronymic);
    }
    if (p({W::Item3})) {
        EXPECT_EQ(2, c.Sex);
    }
    if (p({W::Item4})) {
        EXPECT_EQ(QDate(2009, 11, 30), c.BirthDate);
    }
    if (p({W::Item5})) {
        EXPECT_EQ(L" Тверская обл. ", c.RegistrationRegion);
        // No input was made for the city, so the field must stay empty and not take a neighbour's
        // text.
        EXPECT_EQ(L"", c.RegistrationCity);
        EXPECT_EQ(L"17", c.RegistrationApartment);
        EXPECT_EQ(L"+7 900", c.RegistrationPhone);
    }
    if (p({W::Item6})) {
        EXPECT_EQ(2, c.Locality);
    }
    if (p({W::Item7})) {
        EXPECT_EQ(3, c.MaritalStatus); // the second box's code
    }
    if (p({W::Item8})) {
        EXPECT_EQ(7, c.Education); // the general "начальное"
    }
    if (p({W::Item9})) {
        EXPECT_EQ(6, c.Employment);
    }
    if (p({W::Item10})) {
        EXPECT_EQ(L"школа № 5, ученица ", c.Workplace);
    }
    if (p({W::Item11})) {
        EXPECT_EQ(L"АБ ", c.InsurancePolicySeries);
        EXPECT_EQ(L"123456", c.InsurancePolicyNumber);
    }
    if (p({W::Item12})) {
        EXPECT_EQ(L"112-233-445 95", c.Snils);
    }
    if (p({W::Item13})) {
        EXPECT_EQ(L"Согаз-Мед", c.InsurerName);
    }
    if (p({W::Item14})) {
        EXPECT_EQ(L"4510", c.IdDocumentSeries);
        EXPECT_EQ(L"654321", c.IdDocumentNumber);
        EXPECT_EQ(L"ОВД Тверской", c.IdDocumentIssuedBy);
    }
    if (p({W::Item15})) {
        EXPECT_EQ(3, c.PaymentType);
    }
    if (p({W::Item16})) {
        EXPECT_EQ(L"081", c.BenefitCategoryCode);
    }
    if (p({W::Item17})) {
        EXPECT_TRUE(c.ReferralDiagnosisGiven);
    }
    if (p({W::Item17, W::Item17_1})) {
        // The pick appended the code, and the selector went back to "Выбрать".
        EXPECT_EQ(L"Дистальная окклюзия\nK07.2 Аномалии соотношений зубных дуг", c.ReferralMainDiagnosis);
        EXPECT_EQ(0, c.ReferralMainDiagnosisCode);
    }
    if (p({W::Item17, W::Item17_2})) {
        EXPECT_EQ(L"нет\nосложнений", c.ReferralComplicationDiagnosis);
    }
    if (p({W::Item18, W::Item18_1})) {
        EXPECT_TRUE(c.ComplaintsAesthetic);
    }
    if (p({W::Item18, W::Item18_2})) {
        EXPECT_TRUE(c.ComplaintsMorphological);
    }
    if (p({W::Item18, W::Item18_3})) {
        EXPECT_TRUE(c.ComplaintsFunctional);
        // The flags of boxes that were not clicked are checked too, otherwise a page that set
        // everything would pass.
        EXPECT_FALSE(c.FunctionalLipIncompetence);
        EXPECT_TRUE(c.FunctionalMouthBreathing);
        EXPECT_FALSE(c.FunctionalInfantileSwallowing);
        EXPECT_TRUE(c.FunctionalBruxism);
        EXPECT_TRUE(c.FunctionalSpeechDisorder);
        EXPECT_EQ(L"ш, ж", c.FunctionalSpeechDisorderText);
        EXPECT_TRUE(c.FunctionalSluggishChewing);
        EXPECT_TRUE(c.FunctionalMandibleShift);
        EXPECT_TRUE(c.FunctionalMandibleShiftForward);
        EXPECT_TRUE(c.FunctionalMandibleShiftSideways);
        EXPECT_TRUE(c.FunctionalTmjDisorder);
        EXPECT_EQ(L"храп", c.FunctionalComplaintsExtra);
    }
    if (in({W::Item19, W::Item19_1})) {
        // Index 2 was clicked, and the codes count from 1.
        EXPECT_EQ(3, c.MotherHealthTrimester);
    }
    if (in({W::Item19, W::Item19_2})) {
        EXPECT_EQ(2, c.BirthTerm);
    }
    if (in({W::Item19, W::Item19_3})) {
        EXPECT_EQ(2, c.FeedingType);
        EXPECT_EQ(4, c.ArtificialFeedingFromMonth);
    }
    if (in({W::Item19, W::Item19_4})) {
        EXPECT_EQ(7, c.FirstTeethEruptionMonth);
    }
    if (in({W::Item19, W::Item19_5})) {
        EXPECT_EQ(6, c.FrontTeethChangeYear);
    }
    if (in({W::Item19, W::Item19_6})) {
        EXPECT_TRUE(c.HarmfulHabits);
        // Boxes 0 and 4 give the two true flags; the one between them was not clicked.
        EXPECT_TRUE(c.HabitFingerSucking);
        EXPECT_FALSE(c.HabitUpperLipSucking);
        EXPECT_TRUE(c.HabitObjectSucking);
    }
    if (in({W::Item19, W::Item19_7})) {
        EXPECT_TRUE(c.CongenitalAnomalies);
        EXPECT_FALSE(c.CongenitalAnomaliesParents);
        EXPECT_TRUE(c.CongenitalAnomaliesOtherRelatives);
    }
    if (in({W::Item19, W::Item19_8})) {
        EXPECT_TRUE(c.PastDiseases);
        // The expected flags come from two lists of boxes, past and concomitant diseases, plus the
        // group of other diseases.
        EXPECT_TRUE(c.PastDiseaseDyspepsia);
        EXPECT_FALSE(c.PastDiseaseRickets);
        EXPECT_TRUE(c.PastDiseaseAllergy);
        EXPECT_EQ(L"пыльца", c.PastDiseasesText);
        EXPECT_TRUE(c.PastDiseasePeriodontopathy);
        EXPECT_FALSE(c.PastDiseaseEndocrine);
        EXPECT_TRUE(c.PastDiseasesOther);
        EXPECT_EQ(L"ОРВИ", c.PastDiseasesOtherText);
    }
    if (in({W::Item19, W::Item19_9})) {
        EXPECT_TRUE(c.PreviousTreatment);
    }
    if (in({W::Item19, W::Item19_9, W::Item19_9_1})) {
        // Checked for the page itself and for the nodes above it. A wizard opened on Item19_9
        // alone therefore has to show and fill this sub-item as well.
        EXPECT_EQ(2, c.PreviousTreatmentYears);
    }
    if (in({W::Item19, W::Item19_9, W::Item19_9_2})) {
        EXPECT_EQ(2, c.PreviousApplianceType);
    }
    if (in({W::Item20, W::Item20_1, W::Item20_1_1})) {
        EXPECT_EQ(131, c.FaceWidth);
    }
    if (in({W::Item20, W::Item20_1, W::Item20_1_2})) {
        EXPECT_EQ(120, c.FaceHeightNMe);
        EXPECT_EQ(55, c.FaceHeightNSn);
        EXPECT_EQ(65, c.FaceHeightSnMe);
    }
    // Each entry is a list of nodes followed by the card's value and the expected code, in that
    // order. The values are copied from the card when the table is built.
    const std::vector<std::pair<std::vector<int>, std::pair<int, int>>> choices = {
        {{W::Item20, W::Item20_1, W::Item20_1_3}, {c.FaceSymmetric, 2}},
        {{W::Item20, W::Item20_1, W::Item20_1_4}, {c.ChinShift, 3}},
        {{W::Item20, W::Item20_1, W::Item20_1_5}, {c.SupramentalFold, 2}},
        {{W::Item20, W::Item20_1, W::Item20_1_6}, {c.LipsClosed, 2}},
        {{W::Item20, W::Item20_1, W::Item20_1_7}, {c.GummySmile, 2}},
        {{W::Item20, W::Item20_2, W::Item20_2_1}, {c.ProfileType, 3}},
        {{W::Item20, W::Item20_2, W::Item20_2_2}, {c.UpperLipPosition, 3}},
        {{W::Item20, W::Item20_2, W::Item20_2_3}, {c.LowerLipPosition, 3}},
        {{W::Item20, W::Item20_2, W::Item20_2_4}, {c.ChinPosition, 3}}};
    for (const auto& choice : choices)
        if (in(choice.first)) {
            // Compares the expected code with the card's value and prints the node, since a
            // failure in the loop would not tell which page was being checked.
            EXPECT_EQ(choice.second.second, choice.second.first) << node;
        }
}

// The inputs show what FillPages typed.
inline void ExpectShown(RusianCardWizard& w, bool passportOnly = false)
{
    if (w.GetNodePage(W::Item1)) {
        EXPECT_EQ(QDate(2021, 3, 4), w.Item0DateEdit->date());
    }
    if (w.GetNodePage(W::Item2)) {
        EXPECT_EQ(U(u"Иванова"), w.Item1SurnameEdit->text());
        EXPECT_EQ(U(u"Ольга"), w.Item1FirstNameEdit->text());
    }
    if (w.GetNodePage(W::Item3)) {
        // The first box is checked for being off as well, because the two exclude each other.
        EXPECT_FALSE(w.Item2CheckBox1->isChecked());
        EXPECT_TRUE(w.Item2CheckBox2->isChecked());
    }
    if (w.GetNodePage(W::Item4)) {
        // Compares the text and not the date, which also fixes the format: day, month and year
        // with dots.
        EXPECT_EQ(QStringLiteral("30.11.2009"), w.Item3DateEdit->text());
    }
    if (w.GetNodePage(W::Item5)) {
        EXPECT_EQ(U(u" Тверская обл. "), w.Item4LineEdits[0]->text());
        EXPECT_EQ(QStringLiteral("+7 900"), w.Item4LineEdits[7]->text());
    }
    if (w.GetNodePage(W::Item6)) {
        EXPECT_FALSE(w.Item5CheckBox1->isChecked());
        EXPECT_TRUE(w.Item5CheckBox2->isChecked());
    }
    if (w.GetNodePage(W::Item7)) {
        EXPECT_FALSE(w.Item6CheckBox1->isChecked());
        EXPECT_TRUE(w.Item6CheckBox2->isChecked());
        EXPECT_FALSE(w.Item6CheckBox3->isChecked());
    }
    if (w.GetNodePage(W::Item8)) {
        // Just one of the nine boxes may be on. Box 4 was clicked first during the filling and
        // must have been switched off by box 6.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(i == 6, w.Item7CheckBoxes[i]->isChecked()) << i;
        // Box 6 has to sit in the general group, which the card's code 7 stands for.
        EXPECT_EQ(w.Item7GeneralGroupBox, w.Item7CheckBoxes[6]->parentWidget());
    }
    if (w.GetNodePage(W::Item9)) {
        EXPECT_TRUE(w.Item8CheckBoxes[5]->isChecked());
    }
    if (w.GetNodePage(W::Item10)) {
        EXPECT_EQ(U(u"школа № 5, ученица "), w.Item9LineEdit->text());
    }
    if (w.GetNodePage(W::Item11)) {
        EXPECT_EQ(U(u"АБ "), w.Item10SeriesEdit->text());
    }
    if (w.GetNodePage(W::Item14)) {
        EXPECT_EQ(U(u"ОВД Тверской"), w.Item13IssuedByEdit->text());
    }
    if (w.GetNodePage(W::Item15)) {
        EXPECT_TRUE(w.Item14CheckBoxes[2]->isChecked());
    }
    if (w.GetNodePage(W::Item17)) {
        EXPECT_TRUE(w.Item16GroupBox->isChecked());
    }
    if (w.GetNodePage(W::Item17_1)) {
        EXPECT_EQ(U(u"Дистальная окклюзия\nK07.2 Аномалии соотношений зубных дуг"), w.Item16_1TextEdit->toPlainText());
        // After the code was appended the selector is back at its first entry, so showing the card
        // again must not append it a second time.
        EXPECT_EQ(0, w.Item16_1CodeComboBox->currentIndex());
    }
    if (w.GetNodePage(W::Item18_3)) {
        EXPECT_TRUE(w.Item17_3GroupBox->isChecked());
        EXPECT_TRUE(w.Item17_3ShiftSidewaysCheckBox->isChecked());
        EXPECT_EQ(U(u"ш, ж"), w.Item17_3SpeechEdit->text());
    }
    // Items 19 and 20 lie outside the passport part. When just that part was filled, their pages
    // may exist but do not hold the values checked below.
    if (passportOnly)
        return;
    if (w.GetNodePage(W::Item19_3)) {
        EXPECT_TRUE(w.Item18_3CheckBoxes[1]->isChecked());
        EXPECT_EQ(4, w.Item18_3MonthsSpinBox->value());
    }
    if (w.GetNodePage(W::Item19_8)) {
        // Still on after the three clicks, and with the text that belongs to it.
        EXPECT_TRUE(w.Item18_8PastCheckBoxes[12]->isChecked());
        EXPECT_EQ(U(u"пыльца"), w.Item18_8AllergyEdit->text());
        EXPECT_EQ(U(u"ОРВИ"), w.Item18_8OtherTextEdit->toPlainText());
    }
    if (w.GetNodePage(W::Item19_9_1)) {
        EXPECT_EQ(2, w.Item18_9_1SpinBox->value());
        // The years must be editable again and not merely show the number, which depends on the
        // treatment group being restored as checked.
        EXPECT_TRUE(w.Item18_9_1SpinBox->isEnabled());
    }
    if (w.GetNodePage(W::Item19_4)) {
        EXPECT_EQ(7, w.Item18_4SpinBox->value());
    }
    if (w.GetNodePage(W::Item20_2_2)) {
        // The card's code 3 has to lead back to the box with index 2.
        EXPECT_TRUE(w.Item19_2_2CheckBoxes[2]->isChecked());
    }
    if (w.GetNodePage(W::Item20_1_2)) {
        EXPECT_EQ(55, w.Item19_1_2SpinBoxes[1]->value());
    }
    if (w.GetNodePage(W::Item20_2_4)) {
        // The same step back from code to index, for the last item of the wizard.
        EXPECT_TRUE(w.Item19_2_4CheckBoxes[2]->isChecked());
    }
}

} // namespace CardWizardItems
