// The medical card wizard offscreen: its tree, navigation and colours, the page
// exchange, the pages of items 1 and 11 to 20 stored and shown again, the page
// rules, the dental formula's tooth exchange and the X-ray "нет" rules.
#include "components/card/rusiancardwizard.h"
#include "applicationsettings/cardcolours.h"
#include "applicationsettings/settings.h"
#include "components/widgets/readablecolour.h"

#include "components/widgets/groupbutton.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/picturewidget.h"
#include "components/card/russiangroupbox.h"
#include "components/card/russianjurnalpicture.h"
#include "components/card/russiantooth.h"
#include "components/card/russiantoothpicture.h"
#include "components/pictures/viewpicturewidget.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/study.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopWidget>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "components/card/cardwizardinput.h"
#include "components/card/cardwizarditems.h"
#include "support/logcapture.h"
#include "support/shownpicture.h"
#include "support/sourcedir.h"
#include "support/waits.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>

using namespace Vreo;
using Components::RusianCardWizard;
using RusianCard::RusianCardData;
using W = RusianCardWizard;
using namespace CardWizardInput;
using namespace CardWizardItems;

namespace {

// The labels of the tree in display order, with the depth of each.
const std::vector<std::pair<int, const char16_t*>>& ExpectedTree()
{
    static const std::vector<std::pair<int, const char16_t*>> tree = {
        {0, u"Медицинская карта полностью"}, {0, u"ПАСПОРТНАЯ ЧАСТЬ"},
        {1, u"1. Дата заполнения медицинской карты "}, {1, u"2. Фамилия, имя, отчество"}, {1, u"3. Пол"},
        {1, u"4. Дата рождения"}, {1, u"5. Место регистрации"}, {1, u"6. Местность"}, {1, u"7. Семейное положение"},
        {1, u"8. Образование"}, {1, u"9. Занятость"}, {1, u"10. Место работы"}, {1, u"11. Полис ОМС"},
        {1, u"12. СНИЛС"}, {1, u"13. Наименование страховой медицинской организации"}, {1, u"14. Паспорт"},
        {1, u"15. Вид оплаты"}, {1, u"16. Код категории льготы"}, {1, u"17. Направлен мед. организацией"},
        {2, u"17.1. основной"}, {2, u"17.2. осложнения основного"}, {1, u"18. ЖАЛОБЫ"}, {2, u"18.1. эстетические"},
        {2, u"18.2. морфологические"}, {2, u"18.3. функциональные "}, {0, u"19. АНАМНЕЗ"},
        {1, u"19.1. Нарушение здоровья матери"}, {1, u"19.2. Рожден"}, {1, u"19.3. Вид вскармливания"},
        {1, u"19.4. Начало прорез. первых временных зубов"}, {1, u"19.5. Начало смены передних зубов"},
        {1, u"19.6. Наличие вредных привычек "},
        {1, u"19.7. Наличие врожденных аномалий развития челюстно-лицевой области"},
        {1, u"19.8. Перенесенные и сопутствующие заболевания"},
        {1, u"19.9. Проводилось ранее ортодонтическое лечение"}, {2, u"19.9.1 Длительность лечения"},
        {2, u"19.9.2. Вид аппаратуры"}, {0, u"20. ОСМОТР ЛИЦА. КЕФАЛОМЕТРИЯ"}, {1, u"20.1. Лицо анфас"},
        {2, u"20.1.1. Ширина лица"}, {2, u"20.1.2. Высота лица"}, {2, u"20.1.3. Лицо симметричное"},
        {2, u"20.1.4. Подбородок смещен"}, {2, u"20.1.5. Выраженность надподбородочной складки"},
        {2, u"20.1.6. Губы сомкнуты"}, {2, u"20.1.7. Симптом «десневой улыбки"}, {1, u"20.2. Лицо в профиль"},
        {2, u"20.2.1. Тип профиля"}, {2, u"20.2.2. Положение верхней губы"}, {2, u"20.2.3. Положение нижней губы"},
        {2, u"20.2.4. Положение подбородка"}, {0, u"21. ОСМОТР ПОЛОСТИ РТА"}, {1, u"21.1. Мягкие ткани полости рта"},
        {2, u"21.1.1. Уздечка верхней губы"}, {2, u"21.1.2. Уздечка нижней губы"}, {2, u"21.1.3. Уздечка языка"},
        {2, u"21.1.4. Язык"}, {2, u"21.1.5. Преддверие полости рта"}, {2, u"21.1.6. Слизистая оболочка"},
        {1, u"21.2. Зубы"}, {2, u"21.2.1. Окклюзия"}, {2, u"21.2.2. Гигиена полости рта"},
        {2, u"21.2.3. Аномалии зубов"}, {2, u"21.2.4. Зубная формула (Приложение 3)"},
        {1, u"21.3. Зубные ряды (Приложение 4)"}, {2, u"21.3.1. Размеры зубных рядов и апикальных базисов челюстей"},
        {2, u"21.3.2. Форма зубных рядов"}, {2, u"21.3.3. Контакт соседних зубов"},
        {3, u"21.3.3.1. Диастема между 1.1 и 2.1"}, {3, u"21.3.3.2. Диастема между 3.1 и 4.1"}, {3, u"21.3.3.3. Тремы"},
        {3, u"21.3.3.4. Скученное положение"},
        {2, u"21.3.4. Нарушение последовательность рас\u00ACпо\u00ACло\u00ACжения зубов"},
        {2, u"21.3.5. Симметричность расположения зубов"}, {1, u"21.4. Окклюзия"},
        {2, u"21.4.1. Сагиттальное направление"}, {3, u"21.4.1.1. Окклюзия моляров справа"},
        {3, u"21.4.1.2. Окклюзия клыков справа "}, {2, u"21.4.2. Вертикальное направление"},
        {3, u"21.4.2.1. Передний отдел "}, {3, u"21.4.2.2. Боковой отдел "}, {2, u"21.4.3. Трансверсальное направление"},
        {3, u"21.4.3.1. Передний отдел "}, {3, u"21.4.3.2. Боковой отдел зубных рядов"},
        {0, u"22. РЕНТГЕНОЛОГИЧЕСКОЕ ИССЛЕДОВАНИЕ"}, {1, u"22.1. Ортопантомография челюстей"},
        {2, u"22.1.1. Асимметрия развития тел челюстей"}, {2, u"22.1.2. Врожденная расщелина"},
        {2, u"22.1.3. Деструкция костной ткани челюсти в области"}, {2, u"22.1.4. Атрофия костных перегородок в области"},
        {1, u"22.2. ТРГ головы в боковой проекции"}, {1, u"Телерентгенография головы в прямой проекции"},
        {0, u"23. ФУНКЦИОНАЛЬНЫЕ МЕТОДЫ ОБСЛЕДОВАНИЯ (Приложение 6)"}, {1, u"23.1. Клинические функциональные пробы"},
        {2, u"23.1.1. Проба Эшлера-Битнера:"}, {2, u"23.1.2. Пробы Ильиной-Маркосян:"},
        {2, u"23.1.3. Проба положения губ при сомкнутых зубных рядах:"},
        {2, u"23.1.4. Измерение вертикальной щели между резцами:"}, {0, u"24. ДОПОЛНИТЕЛЬНЫЕ МЕТОДЫ ИССЛЕДОВАНИЯ"},
        {0, u"25.  КЛИНИЧЕСКИЙ ДИАГНОЗ"}, {0, u"26. План лечения"}, {0, u"27. Информированное добровольное согласие"},
        {0, u"29. Дневник врача-ортодонта"}};
    return tree;
}

// The card lives in the fixture and not in the wizard. A test can therefore fill fields before
// Open, work the widgets, destroy the wizard, read what was stored, and open a new wizard on the
// same card to see that it shows again.
class CardWizardTest : public ::testing::Test
{
protected:
    // Completion colours the user chose, which the tree shows as they are.
    void SetUp() override { SetCardColours({QColor(0, 110, 0), QColor(170, 0, 0), QColor(150, 80, 0), QColor(0, 90, 130)}); }
    // The settings are one shared instance, so colours set by a test would leak into the next one.
    // TearDown also runs after a failed ASSERT, which a reset at the end of a test body would not.
    void TearDown() override { SetCardColours(ApplicationSettings::DefaultCardColours()); }
    static void SetCardColours(const std::array<QColor, 4>& colours)
    {
        // The array is read by position: complete, not complete, partly filled, not applicable.
        // The defaults passed in by TearDown have to come in the same order.
        ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
        settings->CompleteColor = colours[0];
        settings->NotCompleteColor = colours[1];
        settings->NotFiniteColor = colours[2];
        settings->NotApplicableColor = colours[3];
    }

    // Fields the wizard is to show must be in the card before this call. A failed ASSERT here
    // returns only from Open, so the test body would go on with a wizard that is not the active
    // window; the focus checks of several tests need it active.
    void Open()
    {
        // The wizard gets raw pointers to the fixture's study and card. Assigning to the member
        // would destroy an older wizard only after the new one is built, so the tests reset it
        // first and two wizards do not share the card.
        wizard = std::make_unique<RusianCardWizard>(&study, &card, U(u"МЕДИЦИНСКАЯ КАРТА"), nullptr);
        wizard->show();
        wizard->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.get(), TestSupport::kWindowWaitMs));
    }
    // Moves the tree's current entry, and the page swap follows from that: the page being left is
    // stored in the card and the new one is built from it. Showing the entry that is already
    // current changes nothing, as the tree then reports no change.
    void Show(int node) { wizard->itemTree->setCurrentItem(wizard->GetNodeItem(node)); }
    QString Current() const { return wizard->itemTree->currentItem()->text(0); }

    // The order of the members matters: they are destroyed from the last to the first, so the
    // wizard goes before the card and the study it points to.
    Studies::Study study{false};
    RusianCardData card;
    std::unique_ptr<RusianCardWizard> wizard;
};

TEST_F(CardWizardTest, ANullCardOpensOnTheWholeCardWithTheTreeExpandedAndColoured)
{
    // Built here and not by Open, which passes the fixture's card. With a null card the wizard
    // makes one of its own, dated today.
    RusianCardWizard own(&study, nullptr, U(u"МЕДИЦИНСКАЯ КАРТА"), nullptr);
    ASSERT_NE(nullptr, own.card);
    // Takes over the card the wizard made for itself, so that it is freed when the test ends.
    std::unique_ptr<RusianCardData> adopted(own.card);
    EXPECT_EQ(QDate::currentDate(), own.card->FillDate);
    // The two literals join into one string. The name is surname, blank, first name, blank,
    // patronymic; with the three of them empty only the two blanks remain after the dash and its
    // own blank.
    EXPECT_EQ(U(u"МЕДИЦИНСКАЯ КАРТА - " "  "), own.windowTitle());

    QTreeWidget* tree = own.itemTree;
    EXPECT_EQ(12, tree->topLevelItemCount());
    const QString header = tree->headerItem()->text(0);
    EXPECT_EQ(U(u"Pазделы медицинской карты"), header);
    // Latin P and Cyrillic Р look the same but are U+0050 and U+0420. The check by code point
    // fails if someone retypes the heading with the other letter, in the wizard or in the line
    // above.
    EXPECT_EQ(0x50, header.at(0).unicode()); // the Latin P
    // An ASSERT, as the loop below indexes the expected list by the number of entries found.
    ASSERT_EQ(103u, own.allEntries->size());
    std::vector<QTreeWidgetItem*> preorder;
    // Puts an item down before its children, which gives the order in which the expanded tree
    // shows its entries.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        preorder.push_back(item);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i));
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i));
    // Compares pointers, so the list must hold the same items in display order and not merely
    // items with equal labels.
    EXPECT_EQ(preorder, *own.allEntries);
    QStringList tips;
    for (size_t i = 0; i < preorder.size(); ++i) {
        QTreeWidgetItem* item = preorder[i];
        int depth = 0;
        // The depth is the number of parents: 0 for "19. АНАМНЕЗ", 2 for "19.9.1 Длительность
        // лечения".
        for (QTreeWidgetItem* up = item->parent(); up != nullptr; up = up->parent())
            ++depth;
        EXPECT_EQ(ExpectedTree()[i].first, depth) << i;
        EXPECT_EQ(U(ExpectedTree()[i].second), item->text(0)) << i;
        // A leaf has nothing to expand and passes by its child count.
        EXPECT_TRUE(item->isExpanded() || item->childCount() == 0) << i;
        if (!item->toolTip(0).isEmpty()) {
            EXPECT_EQ(item->text(0), item->toolTip(0));
            // Keeps what stands before the first blank, so "19.7. Наличие врожденных…" becomes
            // "19.7.". The list of tips is then compared in tree order, which also proves that no
            // other entry has a tooltip.
            tips << item->text(0).section(QLatin1Char(' '), 0, 0);
        }
    }
    EXPECT_EQ(QStringList({"13.", "19.7.", "19.8.", "19.9.", "20.1.5.", "21.3.1.", "21.3.4.", "21.3.5.", "22.1.3.",
                           "22.1.4.", "23.", "23.1.3.", "23.1.4."}),
              tips);

    EXPECT_EQ(own.GetNodeItem(W::WholeCard), tree->currentItem());
    EXPECT_TRUE(own.showColorsBox->isChecked());
    EXPECT_FALSE(own.showOnlyUnfilledBox->isChecked());
    EXPECT_TRUE(own.colorsShown);
    EXPECT_EQ(W::WholeCard, own.GetShownNode());
    EXPECT_EQ(own.pageArea->widget(), own.shownPage);
    EXPECT_TRUE(own.pageArea->widgetResizable());
    // The whole card stacks the passport items and the topics.
    for (int node : {W::Item1, W::Item11, W::Item17_1, W::Item18_3, W::Item19_9_2, W::Item20_2_4, W::Item21, W::Item29})
        EXPECT_NE(nullptr, own.GetNodePage(node)) << node;
    // The oral cavity brings the dental formula along.
    EXPECT_NE(nullptr, own.GetNodePage(W::Item21_2_4));
    // Item 1 complete, the passport part in its own colour, the whole card plain.
    const QColor complete = RusianCard::StateColor(RusianCard::CardState::Complete);
    EXPECT_EQ(complete, own.GetNodeItem(W::Item1)->foreground(0).color());
    EXPECT_EQ(own.card->PassportPartColor(), own.GetNodeItem(W::PassportPart)->foreground(0).color());
    EXPECT_EQ(own.card->ItemColor19_8(), own.GetNodeItem(W::Item19_8)->foreground(0).color());
    // A fresh item has no brush set, so its foreground serves as the measure for "not coloured".
    // The same comparison is used below where the colours are switched off.
    EXPECT_EQ(QTreeWidgetItem().foreground(0), own.GetNodeItem(W::WholeCard)->foreground(0));
    // The offscreen screen is not larger than 1366 x 768.
    EXPECT_EQ(QSize(800, 600), own.size());
    EXPECT_EQ(QSize(800, 600), own.minimumSize());
    EXPECT_EQ(Qt::ApplicationModal, own.windowModality());
}

TEST_F(CardWizardTest, TheTitleNamesThePatient)
{
    // The names are in the card before the wizard is built, so this checks the title made on
    // opening. That it changes when the name page is stored is checked with item 2 further down.
    card.Surname = L"Иванова";
    card.FirstName = L"Анна";
    card.Patronymic = L"Сергеевна";
    Open();
    EXPECT_EQ(U(u"МЕДИЦИНСКАЯ КАРТА - Иванова Анна Сергеевна"), wizard->windowTitle());
}

TEST_F(CardWizardTest, NavigationMovesAlongTheTreeAndGivesTheFocusBack)
{
    Open();
    // One row is one starting entry and one slot. The slot is called once for each expected label,
    // without going back to the start in between, so two labels check two moves in a row.
    struct Step
    {
        int start;
        void (RusianCardWizard::*slot)();
        std::vector<const char16_t*> expected;
    };
    // The rows cover the ends and the topic rule. Going back from the first entry or on from the
    // last stays put. The previous topic from within a topic is first its own heading: from 19.1
    // the first call gives "19. АНАМНЕЗ" and only the second "ПАСПОРТНАЯ ЧАСТЬ".
    const std::vector<Step> steps = {
        {W::WholeCard, &W::NextItemClickedSlot, {u"ПАСПОРТНАЯ ЧАСТЬ"}},
        {W::WholeCard, &W::PrevItemClickedSlot, {u"Медицинская карта полностью"}},
        {W::Item5, &W::NextTopicClickedSlot, {u"19. АНАМНЕЗ"}},
        {W::Item18_3, &W::NextTopicClickedSlot, {u"19. АНАМНЕЗ"}},
        {W::Item19_1, &W::PrevTopicClickedSlot, {u"19. АНАМНЕЗ", u"ПАСПОРТНАЯ ЧАСТЬ"}},
        {W::Item20_1_3, &W::NextTopicClickedSlot, {u"21. ОСМОТР ПОЛОСТИ РТА"}},
        {W::Item20_1_3, &W::PrevTopicClickedSlot, {u"20. ОСМОТР ЛИЦА. КЕФАЛОМЕТРИЯ"}},
        {W::Item22_3, &W::PrevTopicClickedSlot, {u"22. РЕНТГЕНОЛОГИЧЕСКОЕ ИССЛЕДОВАНИЕ"}},
        {W::Item29, &W::NextItemClickedSlot, {u"29. Дневник врача-ортодонта"}},
        {W::Item29, &W::NextTopicClickedSlot, {u"29. Дневник врача-ортодонта"}},
        {W::Item29, &W::PrevItemClickedSlot, {u"27. Информированное добровольное согласие"}},
        {W::Item17_2, &W::NextItemClickedSlot, {u"18. ЖАЛОБЫ", u"18.1. эстетические"}},
    };
    for (const Step& step : steps) {
        Show(step.start);
        for (const char16_t* expected : step.expected) {
            // The focus is put on a button first; otherwise the tree could still have it from
            // before and the check after the slot would prove nothing.
            wizard->nextItemButton->setFocus();
            (wizard.get()->*step.slot)();
            EXPECT_EQ(U(expected), Current()) << step.start;
            EXPECT_EQ(wizard->itemTree, QApplication::focusWidget());
            // Ties the two sides together: the entry marked in the tree must be the one whose page
            // is shown.
            EXPECT_EQ(wizard->itemTree->currentItem(), wizard->GetNodeItem(wizard->GetShownNode()));
        }
    }
    // The buttons are wired to the slots; hidden entries are not skipped.
    Show(W::Item1);
    wizard->GetNodeItem(W::Item2)->setHidden(true);
    Click(wizard->nextItemButton);
    EXPECT_EQ(U(u"2. Фамилия, имя, отчество"), Current());
    Click(wizard->prevTopicButton);
    EXPECT_EQ(U(u"ПАСПОРТНАЯ ЧАСТЬ"), Current());
    Click(wizard->nextTopicButton);
    EXPECT_EQ(U(u"19. АНАМНЕЗ"), Current());
    // From the top-level entry 19 the previous item is the one displayed just above it, 18.3, two
    // levels deeper, and not the passport part, which is its neighbour at the top level.
    Click(wizard->prevItemButton);
    EXPECT_EQ(U(u"18.3. функциональные "), Current());
}

// Every slot at its place in the meta-object, from the navigation slots to the
// check rules; the pages connect to them by these names.
TEST_F(CardWizardTest, TheSlotsKeepTheirOrder)
{
    // The strings are Qt's normalised signatures, without blanks and parameter names. A new slot
    // has to be entered here at the place where the class declares it, since the slots are
    // numbered in the order of declaration.
    const char* const expected[] = {
        "NextItemClickedSlot()", "NextTopicClickedSlot()", "PrevItemClickedSlot()", "PrevTopicClickedSlot()",
        "myItemClicked(QTreeWidgetItem*,int)", "myItemChanged(QTreeWidgetItem*,QTreeWidgetItem*)",
        "ShowColorClickedSlot(int)", "ShowOnlyCompletedClickedSlot(int)", "ChangeTooth(int)",
        "UpdateArchImage(int)", "allowchange()", "Group16Click(bool)", "PickPicture()", "Pick2Picture()",
        "SequenceSaveClicked(int)", "SequenceBrokenClicked(bool)", "SymmetricalSaveClicked(int)",
        "SymmetricalBrokenClicked(bool)", "Item20SagitalSlitClicked(bool)", "Item20ReverseSagitalSlitClicked(bool)",
        "Item20IncisiveReverseOcclusionClicked(int)", "SagitalSlitOkCheckBoxClicked(int)",
        "Item20VerticalIncisiveClicked(bool)", "Item20DeepIncisiveClicked(bool)",
        "Item20DeepIncisiveDisocclusionClicked(bool)", "Item20DirectIncisiveOcclusionClicked(int)",
        "IncisiveOkCheckBoxClicked(int)", "Item20DisocclusionGroupBoxClicked(bool)",
        "DisocclusionOkCheckBoxClicked(int)", "Item20OffsetSectionBad(bool)", "Item20OffsetSectionGood(int)",
        "AtrofyAreaNotPresentClicked(int)", "DestructionNotPresentClicked(int)", "CleftOkClicked(int)",
        "CleftPalateClicked(int)", "CleftProcessClicked(bool)", "AsymetryUpClicked(int)",
        "AsymetryDownClicked(int)", "AsymetryTMJClicked(int)", "AsymetryOKClicked(int)",
        "Item20_3_3RightClicked(int)", "Item20_3_3_1Clicked(bool)", "Item20_3_3_2Clicked(bool)",
        "Item20_3_3_3Clicked(bool)", "Item20_3_3_4Clicked(bool)", "onCloseDialog()",
        "Item16FromMedicalOrganizationCodeComboBoxChanged(int)", "Item24CodeComboBoxChanged(int)",
        "CephalometryItem37Changed(QAbstractButton*)", "CephalometryItem38Changed(QAbstractButton*)",
        "Item20SoftTisuesFrenulumUpperShortClickedSlot(int)", "Item20SoftTisuesFrenulumUpperWideSlot(int)",
        "Item20SoftTisuesFrenulumUpperLowClickedSlot(int)", "Item20SoftTisuesFrenulumUpperOkClickedSlot(int)",
        "Item20SoftTisuesFrenulumLowerShortClickedSlot(int)", "Item20SoftTisuesFrenulumLowerWideClickedSlot(int)",
        "Item20SoftTisuesFrenulumLowerLowClickedSlot(int)", "Item20SoftTisuesFrenulumLowerOkClickedSlot(int)",
        "Item20SoftTisuesFrenulumTongueShortClickedSlot(int)", "Item20SoftTisuesFrenulumTongueWideClickedSlot(int)",
        "Item20SoftTisuesFrenulumTongueOkClickedSlot(int)", "Item2SoftTisuesMucosaClickedSlot(int)",
        "Item2SoftTisuesMucosaOKClickedSlot(int)", "Item20OffsetSectionUpperClickedSlot(int)",
        "Item20OffsetSectionLowerClickedSlot(int)", "Item20OffsetSectionLabelClickedSlot(bool)",
        "Item20_4_3_2SectionGoodCheckBoxClickedSlot(int)", "Item20_4_3_2LeftGroup(QAbstractButton*)",
        "Item20_4_3_2RightGroup(QAbstractButton*)"
    };
    Open();
    const QMetaObject* meta = wizard->metaObject();
    std::vector<QByteArray> declared;
    // Starting at the offset leaves out the methods inherited from the base classes; the type test
    // leaves out what is not a slot.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Slot)
            declared.push_back(meta->method(i).methodSignature());
    // Stops the test on a different count, because the loop below reads both lists with one index.
    ASSERT_EQ(std::size(expected), declared.size());
    for (size_t i = 0; i < declared.size(); ++i)
        EXPECT_EQ(QByteArray(expected[i]), declared[i]) << i;
    // These are the positions of the two slots in the list above, counted from 0. They agree only
    // while the class has no signals of its own, as those are numbered before the slots.
    EXPECT_EQ(45, meta->indexOfSlot("onCloseDialog()") - meta->methodOffset());
    EXPECT_EQ(11, meta->indexOfSlot("Group16Click(bool)") - meta->methodOffset());
}

TEST_F(CardWizardTest, LastEntryRowFollowsTheTree)
{
    Open();
    // The nodes lie at depths 2, 1, 0 and 3. The row counts within the parent, or among the
    // top-level entries if there is none: 19.9.2 gives 1, item 5 gives 4 and item 24 gives 7.
    // Entries of different branches can therefore share a row.
    for (int node : {W::Item19_9_2, W::Item5, W::Item24, W::Item21_3_3_4}) {
        Show(node);
        QTreeWidgetItem* item = wizard->GetNodeItem(node);
        const int row = item->parent() != nullptr ? item->parent()->indexOfChild(item)
                                                  : wizard->itemTree->indexOfTopLevelItem(item);
        EXPECT_EQ(row, card.LastEntryRow) << node;
    }
}

TEST_F(CardWizardTest, TheFilterHidesCompleteEntriesFromItemTwoOnAndTheColourBoxTurnsColoursOff)
{
    // These two fields fill items 19.1 and 19.2, while 19.3 stays unfilled, so the filter has
    // entries to hide and entries to keep. The two ASSERTs below check that premise before the
    // filter is tried.
    card.MotherHealthTrimester = 2;
    card.BirthTerm = 1;
    Open();
    const QColor complete = RusianCard::StateColor(RusianCard::CardState::Complete);
    ASSERT_EQ(complete, card.ItemColor19_1());
    ASSERT_NE(complete, card.ItemColor19_3());
    // The shown entry is one that stays visible, so the check further down can tell that switching
    // the filter did not move the wizard to another page.
    Show(W::Item19_3);
    wizard->showOnlyUnfilledBox->setChecked(true);
    EXPECT_TRUE(wizard->GetNodeItem(W::Item19_1)->isHidden());
    EXPECT_TRUE(wizard->GetNodeItem(W::Item19_2)->isHidden());
    EXPECT_FALSE(wizard->GetNodeItem(W::Item19_3)->isHidden());
    for (int node : {W::WholeCard, W::PassportPart, W::Item1})
        EXPECT_FALSE(wizard->GetNodeItem(node)->isHidden()) << node;
    // The three entries before item 2 are exempt, whatever their colour. From item 2 on an entry
    // is hidden exactly when its colour is the complete one. The loop relies on the nodes being
    // numbered without gaps from Item2 up to NodeCount.
    for (int node = W::Item2; node < W::NodeCount; ++node)
        EXPECT_EQ(wizard->GetItemColor(node) == complete, wizard->GetNodeItem(node)->isHidden()) << node;
    // The shown page was stored and built again first.
    EXPECT_EQ(W::Item19_3, wizard->GetShownNode());
    wizard->showOnlyUnfilledBox->setChecked(false);
    for (QTreeWidgetItem* item : *wizard->allEntries)
        EXPECT_FALSE(item->isHidden());

    wizard->showColorsBox->setChecked(false);
    EXPECT_FALSE(wizard->colorsShown);
    for (QTreeWidgetItem* item : *wizard->allEntries)
        EXPECT_EQ(QTreeWidgetItem().foreground(0), item->foreground(0));
    // Switching the colours on again takes them from the card once more, so the entry must match
    // what the card answers now.
    wizard->showColorsBox->setChecked(true);
    EXPECT_EQ(card.ItemColor19_3(), wizard->GetNodeItem(W::Item19_3)->foreground(0).color());
}

TEST_F(CardWizardTest, EveryPageAloneStoresItsFieldsOnNextItemAndShowsThemAgain)
{
    // Sections the sub-pages depend on: shown alone they need no ticked parent, but
    // the 19.9.x pages are read-only while there was no earlier treatment.
    for (int node = W::Item1; node <= W::Item20_2_4; ++node) {
        // A fresh card for each node: whatever is found filled afterwards was stored by this page
        // and not by one shown before. No wizard is alive at this point that would see the card
        // change under it.
        card = RusianCardData();
        card.PreviousTreatment = node == W::Item19_9_1 || node == W::Item19_9_2;
        Open();
        Show(node);
        // If the page shown were another one, the filling and the checks below would test the
        // wrong node, so this stops at once.
        ASSERT_EQ(node, wizard->GetShownNode());
        FillPages(*wizard);
        // Moving on stores the page being left. The test does it with the slot and not by closing;
        // storing on close has its own tests.
        wizard->NextItemClickedSlot();
        ExpectFilled(card, node);
        // Shown again on reopening.
        wizard.reset();
        Open();
        Show(node);
        ExpectShown(*wizard);
        wizard.reset();
    }
}

TEST_F(CardWizardTest, TheCompositePagesStoreWhatIsTypedWhenClosedByTheCloseButtonOrEscape)
{
    // Way 0 closes the whole card with the window's close, way 1 leaves it with Escape, and way 2
    // leaves the passport page with Escape.
    for (int way = 0; way < 3; ++way) {
        card = RusianCardData();
        Open();
        if (way == 2)
            Show(W::PassportPart);
        // Checks the reach of the composite pages: the whole card builds the page of 19.9, the
        // passport page does not. The last check of way 2 relies on this.
        ASSERT_EQ(way != 2, wizard->GetNodePage(W::Item19_9) != nullptr);
        FillPages(*wizard);
        if (way == 0) {
            wizard->close();
        } else {
            QTest::keyClick(wizard.get(), Qt::Key_Escape);
        }
        EXPECT_FALSE(wizard->isVisible());
        // Closing takes the page out of the area as well as storing it, so there is nothing left
        // that could be stored a second time.
        EXPECT_EQ(nullptr, wizard->pageArea->widget());
        EXPECT_EQ(nullptr, wizard->shownPage);
        ExpectFilled(card, way == 2 ? W::PassportPart : W::WholeCard);
        if (way == 2) {
            EXPECT_EQ(0, card.MotherHealthTrimester); // the passport page holds nothing of item 19
        }
        // The old widgets must be gone before the card is opened again; what the new wizard shows
        // can then come only from the card.
        wizard.reset();
        // The whole card shows it all again.
        Open();
        ExpectShown(*wizard, way == 2);
        wizard.reset();
    }
}

// The titles and captions of a page in creation order: frame titles, labels,
// button texts; a line feed written as "\n".
bool InsideViewer(QWidget* widget, QWidget* page)
{
    // Climbs from the widget's parent and stops at the page, so a viewer that contains the page
    // itself would not count.
    for (QWidget* up = widget->parentWidget(); up != nullptr && up != page; up = up->parentWidget())
        if (qobject_cast<Components::ViewPictureWidget*>(up) != nullptr)
            return true;
    return false;
}

// The viewer's own panel is left out: it is the viewer's, not the page's.
QStringList Captions(QWidget* page)
{
    QStringList captions;
    // The search returns a parent before its descendants and siblings in the order they were
    // created. The list of captions depends on it: creating two widgets the other way round
    // changes the expected file even if the page looks the same.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (InsideViewer(widget, page))
            continue;
        QString text;
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            text = QStringLiteral("frame|") + box->title();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            text = QStringLiteral("label|") + label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = QStringLiteral("button|") + button->text();
        else
            continue;
        // Each text carries its kind and a bar in front, so one that ends with the bar is a widget
        // without a caption, such as an empty label, and is dropped. Line feeds are written out
        // because the expected file holds one caption per line.
        if (!text.endsWith(QLatin1Char('|')))
            captions << text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    }
    return captions;
}

QString CodePoints(const QString& text)
{
    // Works on whole code points, so a character outside the basic plane gives one number and not
    // two halves. Each is padded to four digits: the Latin P is shown as "U+0050 ", the Cyrillic К
    // as "U+041A ".
    QString points;
    for (const uint point : text.toUcs4())
        points += QStringLiteral("U+%1 ").arg(point, 4, 16, QLatin1Char('0')).toUpper();
    return points;
}

TEST_F(CardWizardTest, EveryTitleAndCaptionOfTheBuiltPagesByCodePoint)
{
    // MIROVA_WRITE_CAPTIONS names a file to write the list to instead.
    const QString golden = TestSupport::SourceDir() + QStringLiteral("/tests/components/card/cardwizard_captions.txt");
    QStringList lines;
    for (int node = W::Item1; node < W::NodeCount; ++node) {
        // Each page is built alone, in a new wizard on an empty card, so its captions depend
        // neither on stored data nor on the pages shown before.
        card = RusianCardData();
        Open();
        Show(node);
        for (const QString& caption : Captions(wizard->GetNodePage(node)))
            lines << wizard->GetNodeItem(node)->text(0).section(QLatin1Char(' '), 0, 0) + QLatin1Char('|') + caption;
        wizard.reset();
    }
    const QString out = qEnvironmentVariable("MIROVA_WRITE_CAPTIONS");
    // With the variable set the test writes the list and ends there without comparing anything.
    // The line feed at the end does no harm, as the reading below skips empty parts.
    if (!out.isEmpty()) {
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
        return;
    }
    QFile file(golden);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A different count stops the test here; the loop would otherwise run past the shorter list,
    // and one added caption would report a difference in each line after it.
    ASSERT_EQ(expected.size(), lines.size());
    // The code points are printed next to the texts, since a Latin letter in place of a Cyrillic
    // one cannot be seen in the message otherwise.
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(expected[i], lines[i]) << i << "\n  expected " << CodePoints(expected[i]).toStdString()
                                         << "\n  shown    " << CodePoints(lines[i]).toStdString();
}

// The factory colours (orange and cyan are faint on a light tree) are shown
// in shades that read on the tree's background; a colour the user chose,
// however close to one of them, is shown as chosen.
TEST_F(CardWizardTest, TheFactoryColoursReadOnTheTreeAndAChosenColourIsShownAsItIs)
{
    // Replaces the user's colours that SetUp put in, before the wizard is opened with them.
    SetCardColours(ApplicationSettings::DefaultCardColours());
    Open();
    QWidget* viewport = wizard->itemTree->viewport();
    // Asks the viewport for the role it is painted with, so the contrast is measured against the
    // background the entries really stand on.
    const QColor background = viewport->palette().color(viewport->backgroundRole());
    std::set<QRgb> shown;
    // Begins at the passport part because the whole-card entry above it has no colour of its own.
    for (int node = W::PassportPart; node < W::NodeCount; ++node) {
        const QColor colour = wizard->GetNodeItem(node)->foreground(0).color();
        EXPECT_GE(Components::ColourContrast(colour, background), 4.5)
            << node << ": " << colour.name().toStdString() << " on " << background.name().toStdString();
        // Collects the distinct shades. Should two states be adjusted to the same shade, the count
        // below falls under four even though each one reads well.
        shown.insert(colour.rgb());
    }
    // Complete, not complete, partly filled and not applicable entries, each state its own shade.
    EXPECT_EQ(4u, shown.size());
    wizard.reset();

    const QColor chosen(0, 250, 250);
    // Set while no wizard is open, so that the next one is built with it.
    ApplicationSettings::Settings::GetInstance()->NotApplicableColor = chosen;
    Open();
    int chosenShown = 0;
    for (int node = W::PassportPart; node < W::NodeCount; ++node)
        if (wizard->GetItemColor(node) == chosen) {
            EXPECT_EQ(chosen, wizard->GetNodeItem(node)->foreground(0).color()) << node;
            ++chosenShown;
        }
    // Without this count the loop would pass on a card where no entry has the chosen colour.
    EXPECT_GT(chosenShown, 0);
}

TEST_F(CardWizardTest, PassportPagesColourTheirEntriesAsTheyAreStoredAndTheFilterFollows)
{
    Open();
    const QColor complete = RusianCard::StateColor(RusianCard::CardState::Complete);
    // Both entries must start out incomplete, or the colours checked after storing would show no
    // change.
    for (int node : {W::Item3, W::Item4})
        EXPECT_NE(complete, wizard->GetNodeItem(node)->foreground(0).color()) << node;
    Show(W::Item3);
    Click(wizard->Item2CheckBox1);
    wizard->NextItemClickedSlot(); // to item 4: sex stored, its entry recoloured
    EXPECT_EQ(complete, wizard->GetNodeItem(W::Item3)->foreground(0).color());
    // The date is set in the widget and the entry is looked at only after the next move, because
    // leaving the page is what stores the value and recolours its entry.
    wizard->Item3DateEdit->setDate(QDate(2010, 5, 6));
    wizard->NextItemClickedSlot();
    EXPECT_EQ(complete, wizard->GetNodeItem(W::Item4)->foreground(0).color());
    EXPECT_EQ(card.ItemColor5(), wizard->GetNodeItem(W::Item5)->foreground(0).color());
    wizard->showOnlyUnfilledBox->setChecked(true);
    EXPECT_TRUE(wizard->GetNodeItem(W::Item3)->isHidden());
    EXPECT_TRUE(wizard->GetNodeItem(W::Item4)->isHidden());
    // Items 2 and 5 were left empty, so they show that the filter goes by each entry's state and
    // does not hide the passport items as a group.
    EXPECT_FALSE(wizard->GetNodeItem(W::Item2)->isHidden());
    EXPECT_FALSE(wizard->GetNodeItem(W::Item5)->isHidden());
}

TEST_F(CardWizardTest, StoringEdgeCases)
{
    // A case runs in fixed order: "stored" prepares the card before the wizard is built, "act"
    // works the widgets of the shown page, the next-item slot stores the page, and "check" looks
    // at the card and the wizard afterwards.
    struct Case
    {
        const char* name;
        int node;
        std::function<void(RusianCardData&)> stored;
        std::function<void(RusianCardWizard&)> act;
        std::function<void(const RusianCardData&, RusianCardWizard&)> check;
    };
    // The second case shows why a stored value can change without input: payment code 9 has no box
    // among the five, so none is ticked, and storing a page with no box ticked writes 0.
    const Case cases[] = {
        {"unchanged page keeps its values", W::Item19_3, [](RusianCardData& c) { c.FeedingType = 2; },
         [](RusianCardWizard&) {}, [](const RusianCardData& c, RusianCardWizard&) { EXPECT_EQ(2, c.FeedingType); }},
        {"out-of-range code comes back as 0", W::Item15, [](RusianCardData& c) { c.PaymentType = 9; },
         [](RusianCardWizard&) {}, [](const RusianCardData& c, RusianCardWizard&) { EXPECT_EQ(0, c.PaymentType); }},
        {"no sex ticked stores 0", W::Item3, [](RusianCardData& c) { c.Sex = 1; },
         [](RusianCardWizard& w) { Click(w.Item2CheckBox1); },
         [](const RusianCardData& c, RusianCardWizard&) { EXPECT_EQ(0, c.Sex); }},
        {"19.1 with II and none ticked stores 2", W::Item19_1, [](RusianCardData&) {},
         [](RusianCardWizard& w) {
             // Boxes 1 and 3, counted from 0, are ticked together, which this row allows. The
             // first ticked one is stored, counted from 1, hence 2 and not 4.
             w.Item18_1CheckBoxes[1]->setChecked(true);
             w.Item18_1CheckBoxes[3]->setChecked(true);
         },
         [](const RusianCardData& c, RusianCardWizard&) { EXPECT_EQ(2, c.MotherHealthTrimester); }},
        {"a disabled fill date keeps the stored one", W::Item1, [](RusianCardData& c) { c.FillDate = QDate(2020, 2, 2); },
         [](RusianCardWizard& w) {
             // The new date is put in before the edit is disabled, so the two dates differ.
             // Storing passes over a disabled edit; if it did not, the card would end with
             // 2022-05-05.
             w.Item0DateEdit->setDate(QDate(2022, 5, 5));
             w.Item0DateEdit->setEnabled(false);
         },
         [](const RusianCardData& c, RusianCardWizard&) { EXPECT_EQ(QDate(2020, 2, 2), c.FillDate); }},
        {"an empty first name leaves two blanks in the title", W::Item2,
         [](RusianCardData& c) {
             // The name is complete at first and the first name is emptied in the widget, so the
             // title has to be made again from the stored page. Each blank between the parts
             // stays, which gives two in a row.
             c.Surname = L"Иванова";
             c.Patronymic = L"Сергеевна";
             c.FirstName = L"Анна";
         },
         [](RusianCardWizard& w) { Type(w.Item1FirstNameEdit, QString()); },
         [](const RusianCardData& c, RusianCardWizard& w) {
             EXPECT_TRUE(c.FirstName.empty());
             EXPECT_EQ(U(u"МЕДИЦИНСКАЯ КАРТА - Иванова  Сергеевна"), w.windowTitle());
         }},
        {"the passport page stores nothing of item 19", W::PassportPart, [](RusianCardData& c) { c.FeedingType = 3; },
         [](RusianCardWizard& w) { Type(w.Item11Edit, QStringLiteral("1")); },
         [](const RusianCardData& c, RusianCardWizard&) {
             // Only the SNILS line is typed, and it reaches the card. The feeding type was set on
             // the card and must outlive the store, because the passport page has no widget for
             // it.
             EXPECT_EQ(L"1", c.Snils);
             EXPECT_EQ(3, c.FeedingType);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The card is cleared and prepared before Open, as the wizard reads it when it builds its
        // pages.
        card = RusianCardData();
        c.stored(card);
        Open();
        Show(c.node);
        ASSERT_EQ(c.node, wizard->GetShownNode());
        c.act(*wizard);
        wizard->NextItemClickedSlot();
        c.check(card, *wizard);
        wizard.reset();
    }
}

TEST_F(CardWizardTest, AFilledCardComesBackFromTheStudyFile)
{
    // Every field set through the widgets, Escape, opened and closed once more.
    Open();
    // The first round stores what was typed. The second opens the card and leaves with nothing
    // typed, which must not lose or change a field on the way through the widgets.
    FillPages(*wizard);
    QTest::keyClick(wizard.get(), Qt::Key_Escape);
    wizard.reset();
    Open();
    ExpectShown(*wizard);
    QTest::keyClick(wizard.get(), Qt::Key_Escape);
    wizard.reset();
    ExpectFilled(card, W::WholeCard);
    // A photo as the picture chooser puts it in.
    card.FrontPhoto = QImage(40, 30, QImage::Format_RGB32);
    // The photo is added only now, with no wizard open, so that it does not pass through the
    // pages. Filling it is needed as a new QImage has undefined pixels.
    card.FrontPhoto.fill(QColor(10, 120, 200));

    // Through the study writer and reader.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::wstring file = dir.filePath(QStringLiteral("card.qzt")).toStdWString();
    {
        // Built with true this study already has a geometry, whose card is overwritten with the
        // filled one. The study that reads the file is built with false and gets its geometry from
        // the file. The block ends the writer's life before the reading begins.
        Studies::Study saved(true);
        ASSERT_NE(nullptr, saved.GetGeometry(0));
        *saved.GetGeometry(0)->rusianCard = card;
        saved.SetSaveFile(file, nullptr, false);
        ASSERT_TRUE(saved.Save());
    }
    Studies::Study loaded(false);
    loaded.SetStudyFile(file, nullptr);
    ASSERT_TRUE(loaded.Load(nullptr, false, false));
    ASSERT_NE(nullptr, loaded.GetGeometry(0));
    // A reference into the loaded study, so it is good only while that study lives; the card shown
    // by the wizard below is a copy.
    const RusianCardData& back = *loaded.GetGeometry(0)->rusianCard;
    ExpectFilled(back, W::WholeCard);
    EXPECT_EQ(QSize(40, 30), back.FrontPhoto.size());
    // The photo is kept compressed: near, not equal.
    const QColor pixel = back.FrontPhoto.pixelColor(20, 15);
    // One pixel from the middle of an evenly coloured picture, with room of 4 levels for the
    // compression.
    EXPECT_NEAR(10, pixel.red(), 4);
    EXPECT_NEAR(120, pixel.green(), 4);
    EXPECT_NEAR(200, pixel.blue(), 4);
    // And the wizard shows it all on the read card.
    card = back;
    Open();
    ExpectShown(*wizard);
}

TEST_F(CardWizardTest, APageShownAloneIsStoredWhenTheDialogCloses)
{
    struct Case
    {
        int node;
        bool escape;
    };
    // Three single pages and both ways of closing. No next or previous step is taken, so the card
    // can have been filled only by the closing itself.
    for (const Case& c : std::vector<Case>{{W::Item19_4, false}, {W::Item11, true}, {W::Item20_2_2, false}}) {
        card = RusianCardData();
        Open();
        Show(c.node);
        FillPages(*wizard);
        if (c.escape)
            QTest::keyClick(wizard.get(), Qt::Key_Escape);
        else
            wizard->close();
        EXPECT_EQ(nullptr, wizard->pageArea->widget());
        ExpectFilled(card, c.node);
        wizard.reset();
        Open();
        Show(c.node);
        ExpectShown(*wizard);
        wizard.reset();
    }
}

TEST_F(CardWizardTest, ChoiceRowsKeepOneBoxAndShowNoneForAValueOutOfRange)
{
    struct Case
    {
        int stored;
        int checked; // 1-based, 0 none
    };
    // Codes 1 to 5 are the boxes counted from 1. For 6 and -1 no box matches, so the row shows
    // none, and moving on replaces the stored code with 0.
    for (const Case& c : std::vector<Case>{{0, 0}, {1, 1}, {5, 5}, {6, 0}, {-1, 0}}) {
        card.PaymentType = c.stored;
        Open();
        Show(W::Item15);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(i + 1 == c.checked, wizard->Item14CheckBoxes[i]->isChecked()) << c.stored;
        wizard->NextItemClickedSlot();
        EXPECT_EQ(c.checked, card.PaymentType);
        wizard.reset();
    }
    card.PaymentType = 1;
    Open();
    Show(W::Item15);
    // A click on another box moves the tick; a second click on the ticked box clears the row. A
    // plain exclusive button group would not allow the latter, so the row needs its own rule, and
    // an empty row stores 0.
    Click(wizard->Item14CheckBoxes[1]);
    EXPECT_FALSE(wizard->Item14CheckBoxes[0]->isChecked());
    EXPECT_TRUE(wizard->Item14CheckBoxes[1]->isChecked());
    Click(wizard->Item14CheckBoxes[1]);
    for (QCheckBox* box : wizard->Item14CheckBoxes)
        EXPECT_FALSE(box->isChecked());
    wizard->NextItemClickedSlot();
    EXPECT_EQ(0, card.PaymentType);

    // 20.1.4: "нет" stored, "вправо" clicked.
    card.ChinShift = 3;
    // The card is changed while the wizard is open. That works because a page reads the card when
    // it is built, and the page being left has no widget for this field that could overwrite it.
    Show(W::Item20_1_4);
    EXPECT_TRUE(wizard->Item19_1_4CheckBoxes[2]->isChecked());
    Click(wizard->Item19_1_4CheckBoxes[0]);
    EXPECT_FALSE(wizard->Item19_1_4CheckBoxes[2]->isChecked());
    wizard->NextItemClickedSlot();
    EXPECT_EQ(1, card.ChinShift);
    // 19.1 keeps four separate boxes: the first ticked is stored.
    card.MotherHealthTrimester = 4;
    Show(W::Item19_1);
    EXPECT_TRUE(wizard->Item18_1CheckBoxes[3]->isChecked());
    // Both boxes stay ticked, the second and the fourth. The store takes the first from the left,
    // so the card goes from 4 to 2.
    Click(wizard->Item18_1CheckBoxes[1]);
    EXPECT_TRUE(wizard->Item18_1CheckBoxes[3]->isChecked());
    wizard->NextItemClickedSlot();
    EXPECT_EQ(2, card.MotherHealthTrimester);
}

TEST_F(CardWizardTest, PersonalDataPagesShowTheirCodesAndStoreTheTickedBox)
{
    // A stored code, the box it shows (0-based, -1 none), a box then clicked and the code stored.
    struct Case
    {
        // The field is a pointer to a member, so the same code can set and read a different card
        // field in each case.
        int node;
        int32_t RusianCardData::*field;
        int stored;
        int shown;
        int clicked;
        int expected;
    };
    // For item 7 the code is not the box's place: boxes 0, 1 and 2 stand for 1, 3 and 4. So a
    // stored 1 with a click on box 2 gives 4, and a stored 2 matches no box and comes back as 0.
    // In the cases of items 6, 8 and 9 the code is the place plus one.
    const std::vector<Case> cases = {
        {W::Item6, &RusianCardData::Locality, 1, 0, -1, 1},
        {W::Item6, &RusianCardData::Locality, 3, -1, -1, 0},
        {W::Item7, &RusianCardData::MaritalStatus, 1, 0, 2, 4},
        {W::Item7, &RusianCardData::MaritalStatus, 3, 1, -1, 3},
        {W::Item7, &RusianCardData::MaritalStatus, 4, 2, -1, 4},
        {W::Item7, &RusianCardData::MaritalStatus, 2, -1, -1, 0},
        {W::Item7, &RusianCardData::MaritalStatus, 4, 2, 2, 0}, // the ticked box clicked again
        {W::Item8, &RusianCardData::Education, 5, 4, 0, 1},
        {W::Item8, &RusianCardData::Education, 4, 3, 8, 9},
        {W::Item8, &RusianCardData::Education, 10, -1, -1, 0},
        {W::Item9, &RusianCardData::Employment, 7, -1, -1, 0},
        {W::Item9, &RusianCardData::Employment, 0, -1, 1, 2},
        {W::Item9, &RusianCardData::Employment, -3, -1, -1, 0},
    };
    for (const Case& c : cases) {
        card = RusianCardData();
        card.*c.field = c.stored;
        Open();
        Show(c.node);
        // Items 8 and 9 keep their boxes in a list; those of items 6 and 7 are separate members
        // and are gathered here in display order, which the 0-based places of the cases refer to.
        std::vector<QCheckBox*> boxes = c.node == W::Item6   ? std::vector<QCheckBox*>{wizard->Item5CheckBox1,
                                                                                      wizard->Item5CheckBox2}
                                        : c.node == W::Item7 ? std::vector<QCheckBox*>{wizard->Item6CheckBox1,
                                                                                      wizard->Item6CheckBox2,
                                                                                      wizard->Item6CheckBox3}
                                        : c.node == W::Item8 ? wizard->Item7CheckBoxes
                                                             : wizard->Item8CheckBoxes;
        for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
            EXPECT_EQ(i == c.shown, boxes[i]->isChecked()) << c.node << " " << c.stored << " " << i;
        if (c.clicked >= 0)
            Click(boxes[c.clicked]);
        // Counted after the click: a row may have no tick, but not two.
        int ticked = 0;
        for (QCheckBox* box : boxes)
            ticked += box->isChecked() ? 1 : 0;
        EXPECT_GE(1, ticked) << c.node;
        wizard->NextItemClickedSlot();
        EXPECT_EQ(c.expected, card.*c.field) << c.node << " " << c.stored;
        wizard.reset();
    }

    // Item 8: two frames inside the page's frame, one choice across both.
    card = RusianCardData();
    Open();
    Show(W::Item8);
    EXPECT_EQ(U(u"8. Образование:"), wizard->Item7GroupBox->title());
    EXPECT_EQ(U(u"профессиональное:"), wizard->Item7ProfessionalGroupBox->title());
    EXPECT_EQ(U(u"общее:"), wizard->Item7GeneralGroupBox->title());
    EXPECT_EQ(wizard->Item7GroupBox, wizard->Item7ProfessionalGroupBox->parentWidget());
    const QStringList captions = {U(u"высшее – 1"), U(u"неполное высшее – 2"), U(u"среднее – 3"), U(u"начальное – 4"),
                                  U(u"среднее (полное) – 5"), U(u"основное – 6"), U(u"начальное – 7"),
                                  U(u"не имеет начального образования – 8"), U(u"неизвестно – 9")};
    ASSERT_EQ(9u, wizard->Item7CheckBoxes.size());
    // The first four boxes belong to the professional frame and the other five to the general one,
    // though they are numbered through from 1 to 9.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(captions[i], wizard->Item7CheckBoxes[i]->text());
        EXPECT_EQ(i < 4 ? wizard->Item7ProfessionalGroupBox : wizard->Item7GeneralGroupBox,
                  wizard->Item7CheckBoxes[i]->parentWidget());
    }
    // Box 0 is in one frame and box 7 in the other, so the tick has to move across frames. Showing
    // item 7 next stores the page: box 7 is code 8.
    Click(wizard->Item7CheckBoxes[0]);
    Click(wizard->Item7CheckBoxes[7]);
    EXPECT_FALSE(wizard->Item7CheckBoxes[0]->isChecked());
    Show(W::Item7);
    EXPECT_EQ(8, card.Education);
    EXPECT_EQ(U(u"не состоит в зарегистрированном браке – 2"), wizard->Item6CheckBox2->text());
    // The third character from the end is the dash before the blank and the digit. It must be the
    // en dash U+2013, whereas the caption of item 6 checked next has a plain hyphen.
    EXPECT_EQ(QChar(0x2013), wizard->Item6CheckBox2->text().at(wizard->Item6CheckBox2->text().size() - 3));
    Show(W::Item6);
    EXPECT_EQ(U(u"сельская - 2"), wizard->Item5CheckBox2->text());
    Show(W::Item9);
    EXPECT_EQ(U(u"проходит военную службу или приравненную к ней службу – 2"), wizard->Item8CheckBoxes[1]->text());

    // Item 10: a long text, unchanged, scrolled in its edit.
    const QString longText = QString(U(u"ООО «Северная верфь», старший инженер-конструктор ")).repeated(6);
    card.Workplace = longText.toStdWString();
    Show(W::Item10);
    EXPECT_EQ(U(u"10. Место работы, должность:"), wizard->Item9GroupBox->title());
    EXPECT_EQ(longText, wizard->Item9LineEdit->text());
    // This is the limit a QLineEdit has by default. With no smaller one and no validator, a long
    // stored text is neither cut nor refused when it is loaded.
    EXPECT_EQ(32767, wizard->Item9LineEdit->maxLength());
    EXPECT_EQ(nullptr, wizard->Item9LineEdit->validator());
    wizard->NextItemClickedSlot();
    EXPECT_EQ(longText.toStdWString(), card.Workplace);
}

TEST_F(CardWizardTest, ASectionUncheckedByAClickClearsItsInputsAndLoadingClearsNothing)
{
    // The card contradicts itself on purpose: the section is not ticked, yet fields inside it are
    // set. Loading must show them as they are, because the clearing belongs to unticking and not
    // to filling the page.
    card.ComplaintsFunctional = false;
    card.FunctionalBruxism = true;
    card.FunctionalSpeechDisorder = true;
    card.FunctionalSpeechDisorderText = L"р";
    card.FunctionalComplaintsExtra = L"вне";
    Open();
    Show(W::Item18_3);
    // Loaded as stored, though the section is unticked and its inputs disabled.
    EXPECT_FALSE(wizard->Item17_3GroupBox->isChecked());
    EXPECT_TRUE(wizard->Item17_3CheckBoxes[3]->isChecked());
    EXPECT_FALSE(wizard->Item17_3CheckBoxes[3]->isEnabled());
    EXPECT_EQ(QStringLiteral(u"р"), wizard->Item17_3SpeechEdit->text());
    // The section starts unticked, so this first click ticks it and enables its inputs. The second
    // click unticks it, and that one clears them.
    ClickTitle(wizard->Item17_3GroupBox);
    EXPECT_TRUE(wizard->Item17_3ShiftForwardCheckBox->isEnabled()); // its own section is unticked
    EXPECT_TRUE(wizard->Item17_3SpeechEdit->isEnabled());
    ClickTitle(wizard->Item17_3GroupBox);
    EXPECT_FALSE(wizard->Item17_3CheckBoxes[3]->isChecked());
    EXPECT_FALSE(wizard->Item17_3SpeechGroupBox->isChecked());
    EXPECT_TRUE(wizard->Item17_3SpeechEdit->text().isEmpty());
    // The extra line stands outside the section, so it keeps its text and stays usable when the
    // section is cleared.
    EXPECT_EQ(QStringLiteral(u"вне"), wizard->Item17_3ExtraEdit->text());
    EXPECT_TRUE(wizard->Item17_3ExtraEdit->isEnabled());
    wizard->NextItemClickedSlot();
    EXPECT_FALSE(card.FunctionalBruxism);
    EXPECT_FALSE(card.FunctionalSpeechDisorder);
    EXPECT_EQ(L"", card.FunctionalSpeechDisorderText);
    EXPECT_EQ(L"вне", card.FunctionalComplaintsExtra);

    // Item 17: unticking empties both texts and puts the selector back.
    card.ReferralDiagnosisGiven = false;
    card.ReferralMainDiagnosis = L"старый";
    Show(W::Item17);
    // On the page of item 17 the text hangs on the section's box, which is not ticked. Shown
    // alone, 17.1 has no such box above it, so the same edit is enabled there.
    EXPECT_FALSE(wizard->Item16_1TextEdit->isEnabled());
    Show(W::Item17_1);
    EXPECT_TRUE(wizard->Item16_1TextEdit->isEnabled());
    Show(W::Item17);
    // The first click ticks the section, the second unticks it and does the clearing: the stored
    // text goes and the code selector returns to entry 0. The third click below ticks it again.
    ClickTitle(wizard->Item16GroupBox);
    ClickTitle(wizard->Item16GroupBox);
    EXPECT_TRUE(wizard->Item16_1TextEdit->toPlainText().isEmpty());
    EXPECT_EQ(0, wizard->Item16_1CodeComboBox->currentIndex());
    ClickTitle(wizard->Item16GroupBox);
    EXPECT_TRUE(wizard->Item16_1TextEdit->isEnabled());

    // A spin box goes to 0 and shows it; a double spin box keeps its value.
    Components::RussianGroupBox frame(QStringLiteral("f"), nullptr);
    frame.setCheckable(true);
    auto* spin = new QSpinBox(&frame);
    spin->setValue(5);
    auto* real = new QDoubleSpinBox(&frame);
    real->setValue(1.5);
    auto* inner = new Components::RussianGroupBox(QStringLiteral("i"), &frame);
    inner->setCheckable(true);
    auto* deep = new QCheckBox(inner);
    deep->setChecked(true);
    // Called from code and not by a click, it clears in the same way: the spin box goes to 0, the
    // inner section is unticked and so is the box inside it.
    frame.SetChecked(false);
    EXPECT_EQ(0, spin->value());
    EXPECT_EQ(QStringLiteral("0"), spin->text());
    EXPECT_DOUBLE_EQ(1.5, real->value());
    EXPECT_FALSE(inner->isChecked());
    EXPECT_FALSE(deep->isChecked());
    // The box is switched off by itself, which in Qt outlasts the enabling of a parent. Ticking
    // the frame must enable it all the same, even though its own inner section is still unticked.
    deep->setEnabled(false);
    frame.SetChecked(true);
    EXPECT_TRUE(deep->isEnabled());
}

TEST_F(CardWizardTest, SpinBoxesClampAndStoreTheClampedValue)
{
    // The three values lie above the limits of their spin boxes. A spin box cuts what it is given
    // to its range, so 120 becomes 99, 350 becomes 300 and 1200 becomes 1000. Moving on stores
    // these values although nothing was typed.
    card.ArtificialFeedingFromMonth = 120;
    card.FaceWidth = 350;
    card.FaceHeightNMe = 1200;
    Open();
    EXPECT_EQ(99, wizard->Item18_3MonthsSpinBox->value());
    EXPECT_EQ(300, wizard->Item19_1_1SpinBox->value());
    EXPECT_EQ(1000, wizard->Item19_1_2SpinBoxes[0]->value());
    wizard->NextItemClickedSlot();
    EXPECT_EQ(99, card.ArtificialFeedingFromMonth);
    EXPECT_EQ(300, card.FaceWidth);
    EXPECT_EQ(1000, card.FaceHeightNMe);
}

TEST_F(CardWizardTest, PickingACodeAppendsItAndPutsTheSelectorBack)
{
    Open();
    Show(W::Item17_1);
    QComboBox* combo = wizard->Item16_1CodeComboBox;
    // Entry 0 is the prompt and the codes take the places 1 to 21. An ASSERT, as the texts at
    // fixed places are read below.
    ASSERT_EQ(22, combo->count());
    EXPECT_EQ(U(u"Выбрать"), combo->itemText(0));
    EXPECT_EQ(U(u"K00.5 Наследственные нарушения структуры зуба, не классифицированные в других рубриках"),
              combo->itemText(6));
    EXPECT_EQ(U(u"K07.9 Челюстно-лицевая аномалия неуточненная"), combo->itemText(21));
    EXPECT_EQ(QChar(u'K'), combo->itemText(1).at(0)); // Latin K
    // A pick adds a line feed and the entry's text, also when the text is still empty, which is
    // why it begins with a line feed. The selector then returns to the prompt, so the same code
    // can be picked again.
    combo->setCurrentIndex(2);
    EXPECT_EQ(U(u"\nK00.1 Сверхкомплектные зубы"), wizard->Item16_1TextEdit->toPlainText());
    EXPECT_EQ(0, combo->currentIndex());
    combo->setCurrentIndex(1);
    EXPECT_EQ(U(u"\nK00.1 Сверхкомплектные зубы\nK00.0 Адентия"), wizard->Item16_1TextEdit->toPlainText());
    wizard->NextItemClickedSlot();
    // The card keeps the selector's place, and after a pick that is the prompt, so 0 is stored;
    // the codes picked live only in the text.
    EXPECT_EQ(0, card.ReferralMainDiagnosisCode);
    // A stored index is loaded without appending anything.
    card.ReferralMainDiagnosisCode = 3;
    card.ReferralMainDiagnosis = L"x";
    Show(W::Item17_1);
    // Loading sets the selector to the stored place and must not count as a pick: it would add a
    // line to the text and put the selector back to 0.
    EXPECT_EQ(3, wizard->Item16_1CodeComboBox->currentIndex());
    EXPECT_EQ(QStringLiteral("x"), wizard->Item16_1TextEdit->toPlainText());
    // Nor when the wizard opens on the whole card.
    wizard.reset();
    Open();
    EXPECT_EQ(3, wizard->Item16_1CodeComboBox->currentIndex());
    EXPECT_EQ(QStringLiteral("x"), wizard->Item16_1TextEdit->toPlainText());
    wizard.reset();
    // The wizard was destroyed without being closed or moved on, and the text in the card is still
    // the one set above.
    EXPECT_EQ(L"x", card.ReferralMainDiagnosis);
}

TEST_F(CardWizardTest, TheAllergyBoxTogglesItsLineAndTheEarlierTreatmentGatesItsSubPages)
{
    Open();
    Show(W::Item19_8);
    EXPECT_FALSE(wizard->Item18_8PastCheckBoxes[0]->isEnabled());
    ClickTitle(wizard->Item18_8GroupBox);
    EXPECT_TRUE(wizard->Item18_8OtherTextEdit->isEnabled()); // though "Прочие" is unticked
    EXPECT_TRUE(wizard->Item18_8AllergyEdit->isEnabled());
    // Ticking the allergy box leaves its line enabled, and only unticking it switches the line
    // off. Before the first click the line was enabled by the section alone, so the box acts on
    // its changes and not on its state at loading.
    Click(wizard->Item18_8PastCheckBoxes[12]);
    EXPECT_TRUE(wizard->Item18_8AllergyEdit->isEnabled());
    Click(wizard->Item18_8PastCheckBoxes[12]);
    EXPECT_FALSE(wizard->Item18_8AllergyEdit->isEnabled());

    // Shown alone, the sub-pages have no box for the earlier treatment; they follow the card,
    // where it is not set, and stay disabled.
    for (int node : {W::Item19_9_1, W::Item19_9_2}) {
        Show(node);
        QWidget* section = node == W::Item19_9_1 ? static_cast<QWidget*>(wizard->Item18_9_1GroupBox)
                                                 : static_cast<QWidget*>(wizard->Item18_9_2GroupBox);
        EXPECT_FALSE(section->isEnabled()) << node;
    }
    // Here both sections lie on the page of 19.9 itself, so ticking its title enables them at
    // once, before anything is stored.
    Show(W::Item19_9);
    EXPECT_FALSE(wizard->Item18_9_1GroupBox->isEnabled());
    ClickTitle(wizard->Item18_9GroupBox);
    EXPECT_TRUE(wizard->Item18_9_1GroupBox->isEnabled());
    EXPECT_TRUE(wizard->Item18_9_2GroupBox->isEnabled());
    EXPECT_TRUE(wizard->Item18_9_1SpinBox->isEnabled());
}

// A Cyrillic letter key on the widget.
void PressLetter(QWidget* widget, int key)
{
    // The event carries the letter both as key code and as text and goes straight to the widget,
    // whichever has the focus. Only the press is sent.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)));
    QApplication::sendEvent(widget, &press);
}

// The width of the chart's picture with its frame.
constexpr double kChartWidth = 874;

// Picks tooth n on the chart with the mouse, where the chart shows it: scaled
// down to its widget where that is narrower than the picture.
void PickTooth(RusianCardWizard& w, int tooth)
{
    // The rectangle is asked for by the tooth's position, not by its number, and is given in the
    // coordinates of the unscaled picture. Shown turns its centre into the point on the widget.
    Components::RussianToothPicture* chart = w.Item20_2_4ToothPicture;
    const QRect rect = chart->ToothRect(Components::RussianToothPicture::ToothPosition(tooth));
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, TestSupport::Shown(chart, rect.center()));
}

// At 800 x 600 the title of 19.7 is wider than its frame: it goes on in a
// second line inside the frame, and the boxes stand below it.
TEST_F(CardWizardTest, ATitleWiderThanItsFrameWrapsAboveTheBoxes)
{
    Open();
    Show(W::Item19_7);
    // The layout of a new page is settled only when its events are handled; sizes read before that
    // would not be those the user sees.
    QApplication::processEvents();
    Components::RussianGroupBox* frame = wizard->Item18_7GroupBox;
    ASSERT_NE(nullptr, frame);
    ASSERT_EQ(QSize(800, 600), wizard->size());
    const QRect title = frame->TitleRect();
    // The premise of the test: on one line the title would not fit. With a wider window or a
    // shorter title the checks below would say nothing about wrapping.
    EXPECT_GT(frame->fontMetrics().horizontalAdvance(frame->title()), frame->width());
    EXPECT_LE(title.right(), frame->width());
    EXPECT_GE(title.height(), 2 * frame->fontMetrics().lineSpacing());
    // A title wider than the frame must not force its full width on the frame's minimum size, or
    // the page would be pushed wider than the area.
    EXPECT_LE(frame->minimumSizeHint().width(), frame->width());
    for (const QCheckBox* box : wizard->Item18_7CheckBoxes)
        EXPECT_GT(box->mapTo(frame, QPoint()).y(), title.bottom());
    // Drawn there: the second line has ink of the title's colour.
    const QImage shot = frame->grab().toImage();
    const QColor ink = frame->palette().color(QPalette::WindowText);
    // Counts pixels from the second line on whose grey is within 40 of the text colour. A title
    // rectangle of two lines alone would not prove that the second one is painted.
    int lit = 0;
    for (int y = title.top() + frame->fontMetrics().lineSpacing(); y <= title.bottom(); ++y)
        for (int x = title.left(); x < title.right(); ++x)
            lit += std::abs(qGray(shot.pixel(x, y)) - qGray(ink.rgb())) < 40 ? 1 : 0;
    EXPECT_GT(lit, 20);
}

// At the wizard's 800 x 600 the chart is scaled down to the page area's
// width, and a click on a tooth where it is shown picks that tooth.
TEST_F(CardWizardTest, TheChartFitsThePageAreaAndAClickPicksTheToothShown)
{
    Open();
    Show(W::Item21_2_4);
    QApplication::processEvents();
    Components::RussianToothPicture* chart = wizard->Item20_2_4ToothPicture;
    ASSERT_NE(nullptr, chart);
    ASSERT_EQ(QSize(800, 600), wizard->size());
    // The premise: the area is narrower than the picture, so the chart is really scaled here.
    EXPECT_LT(chart->width(), kChartWidth);
    const QWidget* viewport = wizard->pageArea->viewport();
    EXPECT_LE(chart->mapTo(viewport, QPoint(chart->width(), 0)).x(), viewport->width());
    // Width and height shrink together. The picture is 874 by 393, so a chart 437 wide would be
    // about 196 high; one pixel is allowed for rounding.
    EXPECT_NEAR(chart->height(), chart->width() * 393 / kChartWidth, 1);
    // The first and the last tooth of each adult quarter and the last of each milk quarter, so a
    // wrong scale or offset shows at the outer ends of the rows.
    for (const int tooth : {11, 18, 21, 28, 31, 38, 41, 48, 55, 65, 75, 85}) {
        PickTooth(*wizard, tooth);
        EXPECT_EQ(tooth, chart->GetSelectedTooth()) << tooth;
    }
    // Unscaled, a click at tooth 28's place in the picture falls beside the chart.
    const QRect far = chart->ToothRect(Components::RussianToothPicture::ToothPosition(28));
    EXPECT_GT(far.center().x(), chart->width());
}

TEST_F(CardWizardTest, ToothStatusesMoveBetweenTheCellAndTheCard)
{
    // The formula begins with tooth 11 at index 0, so index 5 is tooth 16. It has all six letters,
    // which only a tooth with six surfaces can show.
    card.DentalFormula[5] = {L"a", L"b", L"c", L"d", L"e", L"f"}; // 16
    Open();
    Show(W::Item21_2_4);
    Components::RusianTooth* cell = wizard->Item20_2_4Tooth;
    ASSERT_NE(nullptr, cell);
    // No tooth is picked on a new page, so the cell has no kind yet.
    EXPECT_EQ(-1, cell->GetKind());
    PickTooth(*wizard, 11);
    EXPECT_EQ(11, wizard->Item20_2_4ToothPicture->GetSelectedTooth());
    EXPECT_EQ(1, cell->GetKind());
    // Six letters are given but tooth 11 has four surfaces. The store below must therefore drop
    // "x" and "y" and leave the last two places empty.
    cell->SetSurfaceLetters({L"С", L"К", L"П", L"Г", L"x", L"y"});
    // Picking another tooth first writes the cell's letters to the tooth being left and then loads
    // those of the new one. In the other order the letters of 16 would be lost or end up at 11.
    PickTooth(*wizard, 16);
    EXPECT_EQ((std::array<std::wstring, 6>{L"С", L"К", L"П", L"Г", L"", L""}), card.DentalFormula[0]);
    EXPECT_EQ((std::array<std::wstring, 6>{L"a", L"b", L"c", L"d", L"e", L"f"}), cell->GetSurfaceLetters());
    EXPECT_EQ(3, cell->GetKind());
    PickTooth(*wizard, 11);
    EXPECT_EQ((std::array<std::wstring, 6>{L"С", L"К", L"П", L"Г", L"", L""}), cell->GetSurfaceLetters());

    // A letter key stores the status at once; so does a menu choice.
    cell->setFocus();
    // Surfaces are counted from 1 and the card's letters from 0, so the letter for surface 2 is
    // found at index 1 without leaving the tooth.
    cell->SetSelectedSurface(2);
    PressLetter(cell, 0x0424);
    EXPECT_EQ(L"Ф", card.DentalFormula[0][1]);
    cell->SetSelectedSurface(3);
    cell->ActionTriggered(cell->GetStatusMenu()->actions()[5]);
    EXPECT_EQ(L"R", card.DentalFormula[0][2]);
    // Checked by code point to make sure that the status is the Latin R.
    EXPECT_EQ(QChar(0x52), QString::fromStdWString(card.DentalFormula[0][2]).at(0));
    // A right click on a surface opens the menu; its choice goes into the card.
    // The choice waits until the window system has made the menu the active
    // window: an activation delivered after the menu has closed would make
    // the hidden menu the application's active window, which no user can do.
    bool chosen = false;
    QTimer answer;
    QElapsedTimer waited;
    waited.start();
    // The timer has to be running before the right click, since the click does not return until
    // the menu has closed. It looks every 10 ms. If the menu is not active in time it closes it,
    // so the test fails with its message and does not hang.
    QObject::connect(&answer, &QTimer::timeout, cell, [cell, &chosen, &answer, &waited] {
        QMenu* menu = cell->GetStatusMenu();
        const bool active = menu->isVisible() && QGuiApplication::focusWindow() == menu->windowHandle();
        if (!active && waited.elapsed() < TestSupport::kWindowWaitMs)
            return;
        answer.stop();
        if (!active) {
            menu->close();
            return;
        }
        chosen = true;
        menu->actions()[2]->trigger(); // "П - пломба"
        menu->close();
    });
    answer.start(10);
    // The point near the lower edge belongs to surface 4, so the choice of the menu is stored at
    // index 3.
    QTest::mouseClick(cell, Qt::RightButton, Qt::NoModifier, QPoint(50, 95));
    answer.stop();
    EXPECT_TRUE(chosen) << "the menu did not open";
    EXPECT_EQ(4, cell->GetSelectedSurface());
    EXPECT_EQ(L"П", card.DentalFormula[0][3]);
    EXPECT_EQ(wizard->Item20_2_4ToothPicture, QApplication::focusWidget());
    // Return in the chart hands the focus to the cell with its first surface.
    QTest::keyClick(wizard->Item20_2_4ToothPicture, Qt::Key_Return);
    EXPECT_EQ(cell, QApplication::focusWidget());
    EXPECT_EQ(1, cell->GetSelectedSurface());
    // Leaving the page keeps them; a new page starts with no tooth.
    PressLetter(cell, 0x041A);
    Show(W::Item22);
    // One letter for each way of entry: К by a key just now, Ф by a key, R by the menu's action
    // and П through the opened menu. The last two places stay empty, as tooth 11 has four
    // surfaces.
    EXPECT_EQ((std::array<std::wstring, 6>{L"К", L"Ф", L"R", L"П", L"", L""}), card.DentalFormula[0]);
    Show(W::Item21_2_4);
    EXPECT_EQ(-1, wizard->Item20_2_4ToothPicture->GetSelectedTooth());
}

TEST_F(CardWizardTest, TheToothCellAndChartFollowTheirKeys)
{
    Components::RusianTooth cell(-1, nullptr, nullptr);
    EXPECT_EQ(QStringLiteral("RussianTooth"), cell.objectName());
    EXPECT_EQ(QSize(100, 100), cell.minimumSize());
    EXPECT_EQ(QSize(100, 100), cell.maximumSize());
    cell.SetTooth(26);
    EXPECT_EQ(3, cell.GetKind());
    EXPECT_EQ(1, cell.GetSelectedSurface());
    EXPECT_EQ(QPoint(42, 50), cell.LetterAnchor(5));
    EXPECT_EQ(QPoint(58, 50), cell.LetterAnchor(6));
    // The selection goes round: from surface 1 to the left it reaches 6, the last one of this kind
    // of tooth, and from there to the right it is 1 again.
    QTest::keyClick(&cell, Qt::Key_Left);
    EXPECT_EQ(6, cell.GetSelectedSurface());
    QTest::keyClick(&cell, Qt::Key_Right);
    EXPECT_EQ(1, cell.GetSelectedSurface());
    // The cell keeps the number it had before the change, here 26, so that the letters of the
    // tooth being left can be told from those of the new one.
    cell.SetTooth(19);
    EXPECT_EQ(3, cell.GetKind());
    EXPECT_EQ(26, cell.GetPreviousTooth());
    cell.SetTooth(11);
    EXPECT_EQ(QPoint(12, 50), cell.LetterAnchor(1));
    EXPECT_EQ(QPoint(50, 26), cell.LetterAnchor(2));
    // The three clicks are near the right edge, near the bottom and on the outermost left pixel.
    // The first two choose surfaces 3 and 4; the last meets no surface and clears the selection to
    // -1.
    QTest::mouseClick(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(95, 50));
    EXPECT_EQ(3, cell.GetSelectedSurface());
    QTest::mouseClick(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(50, 95));
    EXPECT_EQ(4, cell.GetSelectedSurface());
    QTest::mouseClick(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(0, 50));
    EXPECT_EQ(-1, cell.GetSelectedSurface());

    using P = Components::RussianToothPicture;
    struct Move
    {
        int from;
        Qt::Key key;
        int to;
    };
    // Down from 16 goes to 46 and from 46 round to 16 again, while from 15 it goes to the milk
    // tooth 55. Left from 18, the end of its row, comes out at 28. With no tooth picked the answer
    // stays -1.
    for (const Move& m : std::vector<Move>{{16, Qt::Key_Down, 46}, {46, Qt::Key_Down, 16}, {15, Qt::Key_Down, 55},
                                           {11, Qt::Key_Up, 41}, {11, Qt::Key_Right, 21}, {21, Qt::Key_Left, 11},
                                           {61, Qt::Key_Left, 51}, {18, Qt::Key_Left, 28}, {75, Qt::Key_Right, 85},
                                           {-1, Qt::Key_Down, -1}})
        EXPECT_EQ(m.to, P::Neighbour(m.from, m.key)) << m.from;
    RusianCardData data;
    P chart(&data, nullptr);
    EXPECT_EQ(QSize(874, 393), chart.sizeHint());
    EXPECT_TRUE(chart.ToothRect(0).contains(420, 43));
    // The index counts the letters through the chart, tooth after tooth, so it is a sum of surface
    // counts. The terms give 69: 41 for the first eight teeth, 23 for the next five, and 5 within
    // the one after.
    EXPECT_EQ(QPoint(738, 60), chart.LetterAnchor(8 * 0 + 4 + 4 + 5 + 5 + 5 + 6 + 6 + 6 + 4 + 4 + 5 + 5 + 5 + 5));
}

TEST_F(CardWizardTest, TheNoAnswersOfTheXRayItemsExcludeTheOthers)
{
    Open();
    Show(W::Item22_1_1);
    // Two findings are ticked first, so that the "нет" box has more than one to clear.
    Click(wizard->AsymetryUpCheckBox);
    Click(wizard->AsymetryTMJCheckBox);
    Click(wizard->AsymetryOkCheckBox);
    EXPECT_FALSE(wizard->AsymetryUpCheckBox->isChecked());
    EXPECT_FALSE(wizard->AsymetryTMJCheckBox->isChecked());
    Click(wizard->AsymetryDownCheckBox);
    EXPECT_FALSE(wizard->AsymetryOkCheckBox->isChecked());
    // The rule works one way: a finding takes the "нет" away, but removing the last finding does
    // not bring it back. The user has to tick it again, which is done next.
    Click(wizard->AsymetryDownCheckBox);
    EXPECT_FALSE(wizard->AsymetryOkCheckBox->isChecked());
    Click(wizard->AsymetryOkCheckBox);
    wizard->NextItemClickedSlot();
    EXPECT_TRUE(card.JawAsymmetryNone);
    EXPECT_FALSE(card.JawAsymmetryLower);

    EXPECT_EQ(W::Item22_1_2, wizard->GetShownNode());
    Click(wizard->CleftPalateCheckBox);
    // The side boxes hang on this section, so its title has to be ticked before the left one can
    // be clicked.
    ClickTitle(wizard->CleftProcessGroupBox);
    Click(wizard->CleftLeftCheckBox);
    Click(wizard->CleftOkCheckBox);
    EXPECT_FALSE(wizard->CleftPalateCheckBox->isChecked());
    // "нет" unticks the section, and with it the boxes inside are cleared and disabled. Ticking
    // the section afterwards enables them again and takes the "нет" away.
    EXPECT_FALSE(wizard->CleftProcessGroupBox->isChecked());
    EXPECT_FALSE(wizard->CleftLeftCheckBox->isChecked());
    EXPECT_FALSE(wizard->CleftLeftCheckBox->isEnabled());
    ClickTitle(wizard->CleftProcessGroupBox);
    EXPECT_FALSE(wizard->CleftOkCheckBox->isChecked());
    EXPECT_TRUE(wizard->CleftLeftCheckBox->isEnabled());
    Click(wizard->CleftOkCheckBox);
    Click(wizard->CleftPalateCheckBox);
    EXPECT_FALSE(wizard->CleftOkCheckBox->isChecked());

    Show(W::Item22_1_4);
    Type(wizard->AtrofyAreaTeethEdit, "16, 26");
    Click(wizard->AtrofyAreaNotPresentCheckBox);
    EXPECT_TRUE(wizard->AtrofyAreaTeethEdit->text().isEmpty());
    EXPECT_FALSE(wizard->AtrofyAreaTeethEdit->isEnabled());
    // Taking the "нет" away makes the edit usable again, but the teeth typed before it are gone
    // and do not come back.
    Click(wizard->AtrofyAreaNotPresentCheckBox);
    EXPECT_TRUE(wizard->AtrofyAreaTeethEdit->isEnabled());
    EXPECT_TRUE(wizard->AtrofyAreaTeethEdit->text().isEmpty());
    Type(wizard->AtrofyAreaTeethEdit, "31");
    // Going back stores the page just as going on does.
    wizard->PrevItemClickedSlot();
    EXPECT_EQ(L"31", card.SeptaAtrophyTeeth);
    EXPECT_FALSE(card.SeptaAtrophyNone);
    // A stored "нет" loads both ways without running the rules.
    card.JawAsymmetryUpper = true;
    card.JawAsymmetryNone = true;
    card.SeptaAtrophyNone = true;
    card.SeptaAtrophyTeeth = L"44";
    Show(W::Item22_1_1);
    EXPECT_TRUE(wizard->AsymetryUpCheckBox->isChecked());
    EXPECT_TRUE(wizard->AsymetryOkCheckBox->isChecked());
    Show(W::Item22_1_4);
    // Unlike the asymmetry boxes, which show both ticks as stored, the teeth are not shown next to
    // a stored "нет": the edit is empty and disabled although the card holds "44".
    EXPECT_TRUE(wizard->AtrofyAreaTeethEdit->text().isEmpty());
    EXPECT_FALSE(wizard->AtrofyAreaTeethEdit->isEnabled());
}

bool IsBlue(const QImage& image)
{
    // One pixel is enough, as the test pictures are filled with a single colour. The bounds leave
    // room for a slight change of colour on the way.
    const QRgb pixel = image.pixel(0, 0);
    return qBlue(pixel) > 200 && qRed(pixel) < 50;
}

class PickPictureTest : public CardWizardTest
{
protected:
    // The SetUp of the base class is not called, so no user colours are put in here; its TearDown
    // still runs.
    void SetUp() override
    {
        // The picture dialog offers the pictures of the study, and the fixture's study has no
        // model to hold them, so one is added first.
        auto model = std::make_shared<Geometry::Geometry>(&study);
        model->parameters.modelName = L"A";
        study.AddGeometry(model);
        // The order gives the entries their numbers in the dialog: 0 is red and 1 is blue. The
        // tests below rely on it.
        for (Qt::GlobalColor colour : {Qt::red, Qt::blue}) {
            auto* picture = new Images::InternalImage(-1);
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(colour);
            ASSERT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(image), L"p", L"", false, false));
            study.GetGeometry(0)->pictures.push_back(picture);
        }
        study.NumberPictures();
    }
    // Answers the picture dialog once it is open.
    void Answer(bool apply, int entry)
    {
        // Has to be called before the photo button is clicked. The dialog is modal and the click
        // returns only when it has closed, so this answer runs from inside the dialog's own event
        // loop.
        QTimer::singleShot(50, [apply, entry] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(nullptr, dialog);
            EXPECT_EQ(QStringLiteral("Pick picture"), dialog->windowTitle());
            EXPECT_GE(dialog->minimumHeight(), 500);
            auto* view = dialog->findChild<Components::PictureListView*>();
            ASSERT_NE(nullptr, view);
            EXPECT_EQ(2u, view->GetEntries().size());
            view->SelectEntry(entry, false);
            // The button is found by its text and clicked after the entry has been selected, so
            // Cancel is tried with a picture chosen as well.
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == (apply ? QStringLiteral("Apply") : QStringLiteral("Cancel")))
                    button->click();
        });
    }
};

TEST_F(PickPictureTest, ApplyPutsThePhotoInTheCardAtOnceAndCancelChangesNothing)
{
    Open();
    Show(W::Item20);
    Answer(true, 1);
    wizard->Item19_1PhotoButton->click();
    // Checked without leaving the page: the photo is in the card as soon as the dialog is applied.
    ASSERT_FALSE(card.FrontPhoto.isNull());
    EXPECT_TRUE(IsBlue(card.FrontPhoto));
    EXPECT_TRUE(IsBlue(wizard->Item19_1PhotoWidget->GetSourceImage()));
    EXPECT_TRUE(card.ProfilePhoto.isNull());
    // Cancels with the red picture selected. The front photo must still be the blue one.
    Answer(false, 0);
    wizard->Item19_1PhotoButton->click();
    EXPECT_TRUE(IsBlue(card.FrontPhoto));
    Answer(true, 0);
    wizard->Item19_2PhotoButton->click();
    // The second button fills the profile photo only; the front photo stays blue.
    EXPECT_TRUE(qRed(card.ProfilePhoto.pixel(0, 0)) > 200 && qBlue(card.ProfilePhoto.pixel(0, 0)) < 50);
    EXPECT_TRUE(IsBlue(card.FrontPhoto));
    EXPECT_GE(wizard->Item19_2PhotoGroupBox->height(), 400);
}

// The injected failure: the store or the build of one node fails a number of times.
struct PageFault
{
    // Node -1 fits no page, so a default fault never strikes. Assigning one is how the tests
    // switch the failure off.
    int node = -1;
    bool storing = false;
    int times = 0;
};
// A global, because the hook is handed over as a plain function and cannot carry state of its own.
PageFault g_fault;

void FailingPageHook(int node, bool storing)
{
    // Each throw uses up one of the allowed times. With times at 1 the first try fails and a
    // second try of the same page goes through.
    if (node == g_fault.node && storing == g_fault.storing && g_fault.times > 0) {
        --g_fault.times;
        throw std::runtime_error("injected");
    }
}

// The widgets the scroll area holds besides its own parts.
int AreaWidgets(QScrollArea* area)
{
    // Counts the area's direct children, its viewport and scroll-bar holders included. The number
    // alone says little; compared before and after a failed build it shows whether a half-built
    // page was left behind.
    int widgets = 0;
    for (QObject* child : area->children())
        widgets += child->isWidgetType() ? 1 : 0;
    return widgets;
}

TEST_F(CardWizardTest, AFailureWhileAPageIsStoredOrBuiltIsLoggedAndTheCycleRecovers)
{
    struct Case
    {
        const char* what;
        int from;     // shown before the Next click
        PageFault fault;
        int shown;    // the entry whose page is shown after it; -1: an empty page
        const char* logged;
        int lines;
    };
    // A failed store is logged and the move goes on. A failed build is tried once more, which is
    // enough if it fails a single time. A sub-page's failure is logged under the composite page it
    // belongs to. If the second try fails too there are two lines and an empty page, with -1 as
    // the shown node.
    const Case cases[] = {
        {"a store", W::Item2, {W::Item2, true, 1}, W::Item3, "storing the page of '2. Фамилия, имя, отчество'", 1},
        {"a build", W::Item2, {W::Item3, false, 1}, W::Item3, "building the page of '3. Пол'", 1},
        {"a sub-page of a composite page", W::WholeCard, {W::Item5, false, 1}, W::PassportPart,
         "building the page of 'ПАСПОРТНАЯ ЧАСТЬ'", 1},
        // Built twice, then the area holds an empty page.
        {"every build", W::Item2, {W::Item3, false, 100}, -1, "building the page of '3. Пол'", 2},
    };
    RusianCardWizard::SetPageHook(&FailingPageHook);
    // A shared_ptr runs its deleter even for a null pointer, which a unique_ptr would not. So the
    // hook is taken out and the fault cleared at the end of the test, also when an ASSERT leaves
    // it early.
    const std::shared_ptr<void> unhook(nullptr, [](void*) {
        RusianCardWizard::SetPageHook(nullptr);
        g_fault = PageFault();
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::LogCapture log;
        card = RusianCardData();
        Open();
        Show(c.from);
        // Counted before the fault is armed, so this is the area's state with a good page in it.
        const int widgets = AreaWidgets(wizard->pageArea);
        // Armed only now: opening the wizard and showing the first page also build pages and would
        // use up the failure. It is a copy, so counting down does not alter the table.
        g_fault = c.fault;
        Click(wizard->nextItemButton);
        EXPECT_EQ(c.lines, log.Count(QString::fromUtf8(c.logged) + QStringLiteral(" failed: injected")))
            << log.Messages().join('\n').toStdString();
        // The guard and the stopped repainting must be undone after a failure too; left on, they
        // would block the next page change or freeze the area.
        EXPECT_FALSE(wizard->pageSwapGuard);
        EXPECT_TRUE(wizard->pageArea->updatesEnabled());
        EXPECT_EQ(c.shown, wizard->GetShownNode());
        ASSERT_NE(nullptr, wizard->pageArea->widget());
        if (c.shown >= 0) {
            EXPECT_EQ(wizard->GetNodePage(c.shown), wizard->pageArea->widget());
        }
        // Nothing of a failed build is left in the area.
        EXPECT_EQ(widgets, AreaWidgets(wizard->pageArea));
        // The cycle goes on: the next entry is shown and what is typed there stored.
        g_fault = PageFault();
        // Leaves the page after the failure, even an empty one, and shows a good page again. Then
        // one value is typed and stored to prove the full round.
        Show(W::Item12);
        Type(wizard->Item11Edit, QStringLiteral("123-456-789 00"));
        Click(wizard->nextItemButton);
        EXPECT_EQ(W::Item13, wizard->GetShownNode());
        EXPECT_EQ(L"123-456-789 00", card.Snils);
        wizard.reset();
    }
}

// Pixels of the image within the rectangle that pass the test.
int Pixels(const QImage& image, const QRect& rect, const std::function<bool(QRgb)>& test)
{
    int count = 0;
    // The rectangle is cut to the image first, so one that reaches beyond it or lies outside
    // counts what is there, or 0, and reads no pixel that does not exist.
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += test(image.pixel(x, y)) ? 1 : 0;
    return count;
}

bool Ink(QRgb pixel) { return qGray(pixel) < 100; }

// A widget's rectangle in the wizard's picture.
QRect InWizard(QWidget* widget, QWidget* wizard, const QRect& rect)
{
    // The picture is taken of the whole wizard, so a place given in a widget's own coordinates
    // must be moved to the wizard's before pixels are read. Only the corner is mapped; the size
    // stays.
    return QRect(widget->mapTo(wizard, rect.topLeft()), rect.size());
}

// What each page shows, read from the wizard's picture: the page's title drawn at its
// top left and nothing after it on that line, the tree's entry highlighted, the pictures
// of the dental formula, the arch sizes and the diary in their colours, and a box ticked
// from the card with its mark. The pictures are saved when MIROVA_CARD_SHOTS names a folder.
TEST_F(CardWizardTest, PagesShowTheirTitlesTheirPicturesAndTheTickedBoxes)
{
    const QByteArray folder = qgetenv("MIROVA_CARD_SHOTS");
    // Set before opening, so the box on the page of 21.3.3 is ticked by loading and not by a
    // click. Its mark is looked for at the end.
    card.NeighbourContactNormal = true;
    Open();
    wizard->resize(1366, 768);
    RusianCardWizard* w = wizard.get();
    for (int node : {W::WholeCard, W::Item20, W::Item21_2_4, W::Item19_8, W::Item8, W::Item21_1, W::Item21_3_1,
                     W::Item21_3_3, W::Item21_4, W::Item22, W::Item23_1, W::Item27, W::Item29}) {
        SCOPED_TRACE(node);
        Show(node);
        QApplication::processEvents();
        const QImage shot = w->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        if (!folder.isEmpty())
            shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/card-%1.png").arg(node));

        QWidget* page = w->GetNodePage(node);
        ASSERT_EQ(page, w->pageArea->widget());
        // The first group box directly below the page is the section whose title is checked; those
        // nested deeper have titles of their own.
        auto* section = page->findChild<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(nullptr, section);
        const QFontMetrics metrics(section->font());
        const int titleWidth = metrics.horizontalAdvance(section->title());
        const QRect title = InWizard(section, w, QRect(0, 0, titleWidth + 12, metrics.height() + 4));
        // The strip starts 40 pixels after the width of the title and ends 20 before the right
        // edge. For a frame 900 wide with a title of 200 it runs from 240 to 880, clear of the
        // title and the corner.
        const QRect afterTitle =
            InWizard(section, w, QRect(titleWidth + 40, 0, section->width() - titleWidth - 60, metrics.height() + 4));
        EXPECT_GT(Pixels(shot, title, Ink), titleWidth / 2) << section->title().toStdString();
        EXPECT_EQ(0, Pixels(shot, afterTitle, Ink)) << section->title().toStdString();

        QTreeWidgetItem* entry = w->GetNodeItem(node);
        const QRect row = InWizard(w->itemTree->viewport(), w, w->itemTree->visualItemRect(entry));
        // Both highlight colours are accepted, as which one is drawn depends on whether the window
        // is active when the picture is taken.
        const QColor active = w->itemTree->palette().color(QPalette::Active, QPalette::Highlight);
        const QColor inactive = w->itemTree->palette().color(QPalette::Inactive, QPalette::Highlight);
        // The selection is drawn with a slight gradient.
        const auto near = [](QRgb p, const QColor& c) {
            return std::abs(qRed(p) - c.red()) < 12 && std::abs(qGreen(p) - c.green()) < 12 &&
                   std::abs(qBlue(p) - c.blue()) < 12;
        };
        const int highlighted =
            Pixels(shot, row, [&](QRgb p) { return near(p, active) || near(p, inactive); });
        // A third is enough, since the text, the gradient and the ends of the row take part of the
        // area.
        EXPECT_GT(highlighted, row.width() * row.height() / 3);
    }

    // The pictures and the ticked box, each on its own page.
    struct Picture
    {
        const char* what;
        int node;
        // A function and not a pointer: the widgets belong to pages that are built when shown and
        // replaced afterwards, so the pointer has to be read after Show.
        std::function<QWidget*()> widget;
        std::function<bool(QRgb)> colour;
        int percent; // at least this share of the widget's pixels has the colour
    };
    const QRgb window = w->palette().color(QPalette::Window).rgb();
    const Picture pictures[] = {
        {"the dental formula's dark green", W::Item21_2_4,
         [w] { return static_cast<QWidget*>(w->Item20_2_4ToothPicture); },
         [](QRgb p) { return qGreen(p) > qRed(p) + 30 && qGreen(p) > qBlue(p) + 30 && qGreen(p) < 160; }, 15},
        {"the arch measures drawn", W::Item21_3_1, [w] { return static_cast<QWidget*>(w->Item20_3_1Picture); },
         [window](QRgb p) { return p != window; }, 20},
        {"the diary's green headings", W::Item29,
         [w] { return static_cast<QWidget*>(w->Item28JurnalPicture); },
         [](QRgb p) { return qGreen(p) > 200 && qGreen(p) > qRed(p) + 10 && qGreen(p) > qBlue(p) + 10; }, 2},
        {"the mark of \"Правильный\", ticked from the card", W::Item21_3_3,
         [w] { return static_cast<QWidget*>(w->Item20_3_3CheckBox); }, Ink, 1},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.what);
        Show(p.node);
        QApplication::processEvents();
        const QImage shot = w->grab().toImage();
        QWidget* widget = p.widget();
        ASSERT_NE(nullptr, widget);
        QRect area = InWizard(widget, w, widget->rect());
        // The text beside the box is dark as well and would count as ink. Cutting 3 pixels from
        // each side also leaves out the frame of the indicator, so what remains is the mark alone.
        if (p.node == W::Item21_3_3) {
            // The box's indicator only, without its text.
            QStyleOptionButton option;
            option.initFrom(widget);
            area = InWizard(widget, w,
                            widget->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, widget).adjusted(3, 3, -3, -3));
        }
        // A whole percentage, rounded down. The lower bound of 1 avoids dividing by zero if a
        // widget has no area.
        const int share = Pixels(shot, area, p.colour) * 100 / std::max(1, area.width() * area.height());
        EXPECT_GE(share, p.percent) << share << "% of " << area.width() << "x" << area.height();
    }
    // An unticked box has no mark.
    QCheckBox* tremas = w->Item20_3_3_3UpperCheckBox;
    QStyleOptionButton option;
    option.initFrom(tremas);
    const QRect indicator =
        InWizard(tremas, w, tremas->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, tremas).adjusted(3, 3, -3, -3));
    EXPECT_EQ(0, Pixels(w->grab().toImage(), indicator, Ink));
}

// Run by the screen-size tests on an X screen of a given size.
TEST(CardWizardScreenTest, TheWindowSizeFollowsTheScreen)
{
    // Without the variable there is no size to compare with, so the test skips itself in an
    // ordinary run.
    const QByteArray expected = qgetenv("MIROVA_CARD_SIZE");
    if (expected.isEmpty())
        GTEST_SKIP() << "run by the screen-size tests";
    Studies::Study study{false};
    RusianCardData card;
    RusianCardWizard wizard(&study, &card, QStringLiteral("T"), nullptr);
    const QSize size = QApplication::desktop()->geometry().size();
    const QString shown = QStringLiteral("%1x%2").arg(wizard.width()).arg(wizard.height());
    EXPECT_EQ(QString::fromLatin1(expected), shown) << size.width() << "x" << size.height();
    // The size chosen for the screen is also the smallest the window can take.
    EXPECT_EQ(wizard.size(), wizard.minimumSize());
}

TEST_F(CardWizardTest, TheNamePageRetitlesTheWizardAndTabsRoundItsEdits)
{
    card.Surname = L"Петрова";
    card.Patronymic = L"Игоревна";
    Open();
    Show(W::Item2);
    EXPECT_TRUE(wizard->Item1FirstNameEdit->text().isEmpty());
    // The patronymic is the last edit of the page, so Tab from it must come round to the surname
    // and not leave for another widget.
    wizard->Item1PatronymicEdit->setFocus();
    QTest::keyClick(wizard->Item1PatronymicEdit, Qt::Key_Tab);
    EXPECT_EQ(wizard->Item1SurnameEdit, QApplication::focusWidget());
    Type(wizard->Item1SurnameEdit, U(u"Смирнова"));
    wizard->NextItemClickedSlot();
    EXPECT_EQ(L"Смирнова", card.Surname);
    // An empty first name leaves two blanks.
    EXPECT_EQ(U(u"МЕДИЦИНСКАЯ КАРТА - Смирнова  Игоревна"), wizard->windowTitle());
}

TEST_F(CardWizardTest, SexBirthDateAndRegistrationPages)
{
    // Stored sex against the boxes shown; a second click on the ticked box clears it.
    struct SexCase
    {
        int stored;
        bool male, female;
    };
    // Only 1 and 2 have a box. The codes 0, 3 and -1 lie at and beyond both ends and must show
    // neither as ticked.
    for (const SexCase& c : {SexCase{0, false, false}, SexCase{3, false, false}, SexCase{-1, false, false},
                             SexCase{1, true, false}, SexCase{2, false, true}}) {
        card = RusianCardData();
        card.Sex = c.stored;
        Open();
        Show(W::Item3);
        EXPECT_EQ(c.male, wizard->Item2CheckBox1->isChecked()) << c.stored;
        EXPECT_EQ(c.female, wizard->Item2CheckBox2->isChecked()) << c.stored;
        wizard.reset();
    }
    card = RusianCardData();
    card.Sex = 1;
    Open();
    Show(W::Item3);
    Click(wizard->Item2CheckBox2);
    EXPECT_FALSE(wizard->Item2CheckBox1->isChecked());
    wizard->NextItemClickedSlot();
    EXPECT_EQ(2, card.Sex);
    // The page is built anew from the stored 2, so the female box is ticked already. The click
    // clears it, and with no box ticked 0 is stored.
    Show(W::Item3);
    Click(wizard->Item2CheckBox2);
    wizard->NextItemClickedSlot();
    EXPECT_EQ(0, card.Sex);
    wizard.reset();

    // A card without a birth date shows none and keeps none, alone or in the whole card.
    for (int node : {W::Item4, W::PassportPart, W::WholeCard}) {
        card = RusianCardData();
        Open();
        Show(node);
        ASSERT_NE(nullptr, wizard->GetNodePage(W::Item4)) << node;
        // A date edit cannot be empty, so a missing birth date is shown as a single blank. Closing
        // the dialog must then store a null date, not the date the edit holds behind that blank.
        EXPECT_EQ(QStringLiteral(" "), wizard->Item3DateEdit->text()) << node;
        wizard->reject();
        EXPECT_TRUE(card.BirthDate.isNull()) << node;
        wizard.reset();
    }

    // Blanks of the registration strings are kept both ways; the first label ends with one.
    card = RusianCardData();
    // Two blanks in front and one behind. Trimming on loading or on storing would change the
    // string, so it is compared in the edit and again in the card after the page is stored.
    card.RegistrationStreet = L"  Ленина ";
    Open();
    Show(W::Item5);
    EXPECT_EQ(U(u"  Ленина "), wizard->Item4LineEdits[4]->text());
    EXPECT_TRUE(wizard->Item4LineEdits[0]->text().isEmpty());
    QStringList labels;
    for (QLabel* label : wizard->GetNodePage(W::Item5)->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(U(u"субъект Российской Федерации "))) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains(U(u"населенный пункт")));
    // Index 3 is the settlement and index 4 the street. Only the settlement is typed, so the
    // street proves that its neighbours are stored unchanged.
    Type(wizard->Item4LineEdits[3], U(u"д. Луговая"));
    wizard->NextItemClickedSlot();
    EXPECT_EQ(L"д. Луговая", card.RegistrationSettlement);
    EXPECT_EQ(L"  Ленина ", card.RegistrationStreet);
}

} // namespace
