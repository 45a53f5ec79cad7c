/*
 * Shows a patient's card as a tree of entries beside one page of inputs, and moves data between
 * the card and the page on display. The table kNodes drives it: a row gives an entry's tree level,
 * label, builder, saver and colour getter, and the row's index is the key to the arrays of tree
 * items, pages and colours. Picking an entry leads to ReDrawItem, which stores the shown page into
 * the card, deletes it, builds the new page and recolours the tree. Larger pages are put together
 * from the builders and savers of smaller ones, so a builder and its saver must cover the same
 * entries. pageSwapGuard is raised during a swap, and closing the dialog runs the same path with
 * no next entry.
 */
#include "components/card/rusiancardwizard.h"

#include "applicationsettings/cardcolours.h"
#include "components/widgets/flowlayout.h"
#include "components/widgets/groupbutton.h"
#include "components/widgets/readablecolour.h"
#include "components/card/russiangroupbox.h"
#include "rusiancard/rusiancarddata.h"
#include "utils/log.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDebug>
#include <QDesktopWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>
#include <string>

// Q_INIT_RESOURCE has to be expanded outside a namespace, which is why this small function stands
// up here. The call is needed when the resources are linked from a static library, where they may
// otherwise not be registered.
static void InitWizardResources() { Q_INIT_RESOURCE(rusiancardwizard); }

namespace Vreo {
namespace Components {

using RusianCard::RusianCardData;
using W = RusianCardWizard;
using C = RusianCardData;

// clang-format off
const RusianCardWizard::NodeInfo RusianCardWizard::kNodes[NodeCount] = {
    {0, u"Медицинская карта полностью", false, &W::CreateWholeCard, &W::SaveWholeCard, nullptr},
    {0, u"ПАСПОРТНАЯ ЧАСТЬ", false, &W::CreatePassportPart, &W::SavePassportPart, &C::PassportPartColor},
    {1, u"1. Дата заполнения медицинской карты ", false, &W::CreateItem0, &W::SaveItem0, nullptr},
    {1, u"2. Фамилия, имя, отчество", false, &W::CreateItem1, &W::SaveItem1, &C::ItemColor2},
    {1, u"3. Пол", false, &W::CreateItem2, &W::SaveItem2, &C::ItemColor3},
    {1, u"4. Дата рождения", false, &W::CreateItem3, &W::SaveItem3, &C::ItemColor4},
    {1, u"5. Место регистрации", false, &W::CreateItem4, &W::SaveItem4, &C::ItemColor5},
    {1, u"6. Местность", false, &W::CreateItem5, &W::SaveItem5, &C::ItemColor6},
    {1, u"7. Семейное положение", false, &W::CreateItem6, &W::SaveItem6, &C::ItemColor7},
    {1, u"8. Образование", false, &W::CreateItem7, &W::SaveItem7, &C::ItemColor8},
    {1, u"9. Занятость", false, &W::CreateItem8, &W::SaveItem8, &C::ItemColor9},
    {1, u"10. Место работы", false, &W::CreateItem9, &W::SaveItem9, &C::ItemColor10},
    {1, u"11. Полис ОМС", false, &W::CreateItem10, &W::SaveItem10, &C::ItemColor11},
    {1, u"12. СНИЛС", false, &W::CreateItem11, &W::SaveItem11, &C::ItemColor12},
    {1, u"13. Наименование страховой медицинской организации", true, &W::CreateItem12, &W::SaveItem12, &C::ItemColor13},
    {1, u"14. Паспорт", false, &W::CreateItem13, &W::SaveItem13, &C::ItemColor14},
    {1, u"15. Вид оплаты", false, &W::CreateItem14, &W::SaveItem14, &C::ItemColor15},
    {1, u"16. Код категории льготы", false, &W::CreateItem15, &W::SaveItem15, &C::ItemColor16},
    {1, u"17. Направлен мед. организацией", false, &W::CreateItem16, &W::SaveItem16, &C::ItemColor17},
    {2, u"17.1. основной", false, &W::CreateItem16_1, &W::SaveItem16_1, &C::ItemColor17_1},
    {2, u"17.2. осложнения основного", false, &W::CreateItem16_2, &W::SaveItem16_2, &C::ItemColor17_2},
    {1, u"18. ЖАЛОБЫ", false, &W::CreateItem17, &W::SaveItem17, &C::ItemColor18},
    {2, u"18.1. эстетические", false, &W::CreateItem17_1, &W::SaveItem17_1, &C::ItemColor18_1},
    {2, u"18.2. морфологические", false, &W::CreateItem17_2, &W::SaveItem17_2, &C::ItemColor18_2},
    {2, u"18.3. функциональные ", false, &W::CreateItem17_3, &W::SaveItem17_3, &C::ItemColor18_3},
    {0, u"19. АНАМНЕЗ", false, &W::CreateItem18, &W::SaveItem18, &C::ItemColor19},
    {1, u"19.1. Нарушение здоровья матери", false, &W::CreateItem18_1, &W::SaveItem18_1, &C::ItemColor19_1},
    {1, u"19.2. Рожден", false, &W::CreateItem18_2, &W::SaveItem18_2, &C::ItemColor19_2},
    {1, u"19.3. Вид вскармливания", false, &W::CreateItem18_3, &W::SaveItem18_3, &C::ItemColor19_3},
    {1, u"19.4. Начало прорез. первых временных зубов", false, &W::CreateItem18_4, &W::SaveItem18_4, &C::ItemColor19_4},
    {1, u"19.5. Начало смены передних зубов", false, &W::CreateItem18_5, &W::SaveItem18_5, &C::ItemColor19_5},
    {1, u"19.6. Наличие вредных привычек ", false, &W::CreateItem18_6, &W::SaveItem18_6, &C::ItemColor19_6},
    {1, u"19.7. Наличие врожденных аномалий развития челюстно-лицевой области", true, &W::CreateItem18_7, &W::SaveItem18_7, &C::ItemColor19_7},
    {1, u"19.8. Перенесенные и сопутствующие заболевания", true, &W::CreateItem18_8, &W::SaveItem18_8, &C::ItemColor19_8},
    {1, u"19.9. Проводилось ранее ортодонтическое лечение", true, &W::CreateItem18_9, &W::SaveItem18_9, &C::ItemColor19_9},
    {2, u"19.9.1 Длительность лечения", false, &W::CreateItem18_9_1, &W::SaveItem18_9_1, &C::ItemColor19_9_1},
    {2, u"19.9.2. Вид аппаратуры", false, &W::CreateItem18_9_2, &W::SaveItem18_9_2, &C::ItemColor19_9_2},
    {0, u"20. ОСМОТР ЛИЦА. КЕФАЛОМЕТРИЯ", false, &W::CreateItem19, &W::SaveItem19, &C::ItemColor20},
    {1, u"20.1. Лицо анфас", false, &W::CreateItem19_1, &W::SaveItem19_1, &C::ItemColor20_1},
    {2, u"20.1.1. Ширина лица", false, &W::CreateItem19_1_1, &W::SaveItem19_1_1, &C::ItemColor20_1_1},
    {2, u"20.1.2. Высота лица", false, &W::CreateItem19_1_2, &W::SaveItem19_1_2, &C::ItemColor20_1_2},
    {2, u"20.1.3. Лицо симметричное", false, &W::CreateItem19_1_3, &W::SaveItem19_1_3, &C::ItemColor20_1_3},
    {2, u"20.1.4. Подбородок смещен", false, &W::CreateItem19_1_4, &W::SaveItem19_1_4, &C::ItemColor20_1_4},
    {2, u"20.1.5. Выраженность надподбородочной складки", true, &W::CreateItem19_1_5, &W::SaveItem19_1_5, &C::ItemColor20_1_5},
    {2, u"20.1.6. Губы сомкнуты", false, &W::CreateItem19_1_6, &W::SaveItem19_1_6, &C::ItemColor20_1_6},
    {2, u"20.1.7. Симптом «десневой улыбки", false, &W::CreateItem19_1_7, &W::SaveItem19_1_7, &C::ItemColor20_1_7},
    {1, u"20.2. Лицо в профиль", false, &W::CreateItem19_2, &W::SaveItem19_2, &C::ItemColor20_2},
    {2, u"20.2.1. Тип профиля", false, &W::CreateItem19_2_1, &W::SaveItem19_2_1, &C::ItemColor20_2_1},
    {2, u"20.2.2. Положение верхней губы", false, &W::CreateItem19_2_2, &W::SaveItem19_2_2, &C::ItemColor20_2_2},
    {2, u"20.2.3. Положение нижней губы", false, &W::CreateItem19_2_3, &W::SaveItem19_2_3, &C::ItemColor20_2_3},
    {2, u"20.2.4. Положение подбородка", false, &W::CreateItem19_2_4, &W::SaveItem19_2_4, &C::ItemColor20_2_4},
    {0, u"21. ОСМОТР ПОЛОСТИ РТА", false, &W::CreateItem20, &W::SaveItem20, &C::ItemColor21},
    {1, u"21.1. Мягкие ткани полости рта", false, &W::CreateItem20_1, &W::SaveItem20_1, &C::ItemColor21_1},
    {2, u"21.1.1. Уздечка верхней губы", false, &W::CreateItem20_1_1, &W::SaveItem20_1_1, &C::ItemColor21_1_1},
    {2, u"21.1.2. Уздечка нижней губы", false, &W::CreateItem20_1_2, &W::SaveItem20_1_2, &C::ItemColor21_1_2},
    {2, u"21.1.3. Уздечка языка", false, &W::CreateItem20_1_3, &W::SaveItem20_1_3, &C::ItemColor21_1_3},
    {2, u"21.1.4. Язык", false, &W::CreateItem20_1_4, &W::SaveItem20_1_4, &C::ItemColor21_1_4},
    {2, u"21.1.5. Преддверие полости рта", false, &W::CreateItem20_1_5, &W::SaveItem20_1_5, &C::ItemColor21_1_5},
    {2, u"21.1.6. Слизистая оболочка", false, &W::CreateItem20_1_6, &W::SaveItem20_1_6, &C::ItemColor21_1_6},
    {1, u"21.2. Зубы", false, &W::CreateItem20_2, &W::SaveItem20_2, &C::ItemColor21_2},
    {2, u"21.2.1. Окклюзия", false, &W::CreateItem20_2_1, &W::SaveItem20_2_1, &C::ItemColor21_2_1},
    {2, u"21.2.2. Гигиена полости рта", false, &W::CreateItem20_2_2, &W::SaveItem20_2_2, &C::ItemColor21_2_2},
    {2, u"21.2.3. Аномалии зубов", false, &W::CreateItem20_2_3, &W::SaveItem20_2_3, &C::ItemColor21_2_3},
    {2, u"21.2.4. Зубная формула (Приложение 3)", false, &W::CreateItem20_2_4, nullptr, &C::ItemColor21_2_4},
    {1, u"21.3. Зубные ряды (Приложение 4)", false, &W::CreateItem20_3, &W::SaveItem20_3, &C::ItemColor21_3},
    {2, u"21.3.1. Размеры зубных рядов и апикальных базисов челюстей", true, &W::CreateItem20_3_1, &W::SaveItem20_3_1, &C::ItemColor21_3_1},
    {2, u"21.3.2. Форма зубных рядов", false, &W::CreateItem20_3_2, &W::SaveItem20_3_2, &C::ItemColor21_3_2},
    {2, u"21.3.3. Контакт соседних зубов", false, &W::CreateItem20_3_3, &W::SaveItem20_3_3, &C::ItemColor21_3_3},
    {3, u"21.3.3.1. Диастема между 1.1 и 2.1", false, &W::CreateItem20_3_3_1, &W::SaveItem20_3_3_1, &C::ItemColor21_3_3_1},
    {3, u"21.3.3.2. Диастема между 3.1 и 4.1", false, &W::CreateItem20_3_3_2, &W::SaveItem20_3_3_2, &C::ItemColor21_3_3_2},
    {3, u"21.3.3.3. Тремы", false, &W::CreateItem20_3_3_3, &W::SaveItem20_3_3_3, &C::ItemColor21_3_3_3},
    {3, u"21.3.3.4. Скученное положение", false, &W::CreateItem20_3_3_4, &W::SaveItem20_3_3_4, &C::ItemColor21_3_3_4},
    {2, u"21.3.4. Нарушение последовательность рас\u00ACпо\u00ACло\u00ACжения зубов", true, &W::CreateItem20_3_4, &W::SaveItem20_3_4, &C::ItemColor21_3_4},
    {2, u"21.3.5. Симметричность расположения зубов", true, &W::CreateItem20_3_5, &W::SaveItem20_3_5, &C::ItemColor21_3_5},
    {1, u"21.4. Окклюзия", false, &W::CreateItem20_4, &W::SaveItem20_4, &C::ItemColor21_4},
    {2, u"21.4.1. Сагиттальное направление", false, &W::CreateItem20_4_1, &W::SaveItem20_4_1, &C::ItemColor21_4_1},
    {3, u"21.4.1.1. Окклюзия моляров справа", false, &W::CreateItem20_4_1_1, &W::SaveItem20_4_1_1, &C::ItemColor21_4_1_1},
    {3, u"21.4.1.2. Окклюзия клыков справа ", false, &W::CreateItem20_4_1_2, &W::SaveItem20_4_1_2, &C::ItemColor21_4_1_2},
    {2, u"21.4.2. Вертикальное направление", false, &W::CreateItem20_4_2, &W::SaveItem20_4_2, &C::ItemColor21_4_2},
    {3, u"21.4.2.1. Передний отдел ", false, &W::CreateItem20_4_2_1, &W::SaveItem20_4_2_1, &C::ItemColor21_4_2_1},
    {3, u"21.4.2.2. Боковой отдел ", false, &W::CreateItem20_4_2_2, &W::SaveItem20_4_2_2, &C::ItemColor21_4_2_2},
    {2, u"21.4.3. Трансверсальное направление", false, &W::CreateItem20_4_3, &W::SaveItem20_4_3, &C::ItemColor21_4_3},
    {3, u"21.4.3.1. Передний отдел ", false, &W::CreateItem20_4_3_1, &W::SaveItem20_4_3_1, &C::ItemColor21_4_3_1},
    {3, u"21.4.3.2. Боковой отдел зубных рядов", false, &W::CreateItem20_4_3_2, &W::SaveItem20_4_3_2, &C::ItemColor21_4_3_2},
    {0, u"22. РЕНТГЕНОЛОГИЧЕСКОЕ ИССЛЕДОВАНИЕ", false, &W::CreateItem21, &W::SaveItem21, &C::ItemColor22},
    {1, u"22.1. Ортопантомография челюстей", false, &W::CreateItem21_1, &W::SaveItem21_1, &C::ItemColor22_1},
    {2, u"22.1.1. Асимметрия развития тел челюстей", false, &W::CreateItem21_1_1, &W::SaveItem21_1_1, &C::ItemColor22_1_1},
    {2, u"22.1.2. Врожденная расщелина", false, &W::CreateItem21_1_2, &W::SaveItem21_1_2, &C::ItemColor22_1_2},
    {2, u"22.1.3. Деструкция костной ткани челюсти в области", true, &W::CreateItem21_1_3, &W::SaveItem21_1_3, &C::ItemColor22_1_3},
    {2, u"22.1.4. Атрофия костных перегородок в области", true, &W::CreateItem21_1_4, &W::SaveItem21_1_4, &C::ItemColor22_1_4},
    {1, u"22.2. ТРГ головы в боковой проекции", false, &W::CreateItem21_2, &W::SaveItem21_2, &C::ItemColor22_2},
    {1, u"Телерентгенография головы в прямой проекции", false, &W::CreateItem21_3, &W::SaveItem21_3, &C::ItemColor22_3},
    {0, u"23. ФУНКЦИОНАЛЬНЫЕ МЕТОДЫ ОБСЛЕДОВАНИЯ (Приложение 6)", true, &W::CreateItem22, &W::SaveItem22, &C::ItemColor23},
    {1, u"23.1. Клинические функциональные пробы", false, &W::CreateItem22_1, &W::SaveItem22_1, &C::ItemColor23_1},
    {2, u"23.1.1. Проба Эшлера-Битнера:", false, &W::CreateItem22_1_1, &W::SaveItem22_1_1, &C::ItemColor23_1_1},
    {2, u"23.1.2. Пробы Ильиной-Маркосян:", false, &W::CreateItem22_1_2, &W::SaveItem22_1_2, &C::ItemColor23_1_2},
    {2, u"23.1.3. Проба положения губ при сомкнутых зубных рядах:", true, &W::CreateItem22_1_3, &W::SaveItem22_1_3, &C::ItemColor23_1_3},
    {2, u"23.1.4. Измерение вертикальной щели между резцами:", true, &W::CreateItem22_1_4, &W::SaveItem22_1_4, &C::ItemColor23_1_4},
    {0, u"24. ДОПОЛНИТЕЛЬНЫЕ МЕТОДЫ ИССЛЕДОВАНИЯ", false, &W::CreateItem23, &W::SaveItem23, &C::ItemColor24},
    {0, u"25.  КЛИНИЧЕСКИЙ ДИАГНОЗ", false, &W::CreateItem24, &W::SaveItem24, &C::ItemColor25},
    {0, u"26. План лечения", false, &W::CreateItem25, &W::SaveItem25, &C::ItemColor26},
    {0, u"27. Информированное добровольное согласие", false, &W::CreateItem26, &W::SaveItem26, &C::ItemColor27},
    {0, u"29. Дневник врача-ортодонта", false, &W::CreateItem28, nullptr, &C::ItemColor29},
};
// clang-format on

QString RusianCardWizard::NodeLabel(int node) { return QString::fromUtf16(kNodes[node].label); }

// Works on the card that is passed in, so page savers change the caller's object. A null card is
// replaced by a new one, because the title and the pages use the card without testing it. The
// order below matters: the tree must be filled before it is coloured, and the first page is built
// once the tree items and the page array are ready.
RusianCardWizard::RusianCardWizard(Studies::Study* studyIn, RusianCardData* cardIn, const QString& title,
                                   QWidget* parent)
    : QDialog(parent), card(cardIn != nullptr ? cardIn : new RusianCardData()), study(studyIn)
{
    // Must come before the button icons below, whose ":/resources/" paths are looked up among the
    // registered resources.
    InitWizardResources();
    pageSwapGuard = false;
    const QRect desktop = QApplication::desktop()->geometry();
    // Both comparisons are strict, so a 1366x768 desktop gets the 800x600 window, since the larger
    // one would leave no room for a title bar or task bar. A 1920x1080 desktop gets 1366x768. Both
    // sides must pass: 1280x1024 is high enough but too narrow, and gets 800x600.
    if (desktop.width() > 1366 && desktop.height() > 768) {
        setMinimumSize(1366, 768);
        resize(1366, 768);
    } else {
        setMinimumSize(800, 600);
        resize(800, 600);
    }
    // The name is copied into the title here, so a later edit of the name in the card does not
    // change the title by itself.
    setWindowTitle(title + QStringLiteral(" - ") + QString::fromStdWString(card->Surname) + QLatin1Char(' ') +
                   QString::fromStdWString(card->FirstName) + QLatin1Char(' ') +
                   QString::fromStdWString(card->Patronymic));
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
    setWindowModality(Qt::ApplicationModal);

    auto* central = new QWidget(this);
    itemTree = new QTreeWidget(central);
    itemTree->setColumnCount(1);
    pageArea = new QScrollArea(central);
    // Lets the area stretch a page to its own size. Without it a page would stay at its size hint,
    // and the filler that EndPage adds would have no spare height to take.
    pageArea->setWidgetResizable(true);
    pageArea->setContentsMargins(5, 5, 5, 5);
    auto* grid = new QGridLayout();

    auto* buttons = new QWidget(central);
    auto* buttonRow = new QHBoxLayout(buttons);
    prevTopicButton = new QPushButton(QIcon(QStringLiteral(":/resources/double_left.png")), QString(), buttons);
    prevItemButton = new QPushButton(QIcon(QStringLiteral(":/resources/single_left.png")), QString(), buttons);
    nextItemButton = new QPushButton(QIcon(QStringLiteral(":/resources/single_right.png")), QString(), buttons);
    nextTopicButton = new QPushButton(QIcon(QStringLiteral(":/resources/double_right.png")), QString(), buttons);
    for (QPushButton* button : {prevTopicButton, prevItemButton, nextItemButton, nextTopicButton})
        buttonRow->addWidget(button);
    connect(prevTopicButton, &QPushButton::clicked, this, &RusianCardWizard::PrevTopicClickedSlot);
    connect(prevItemButton, &QPushButton::clicked, this, &RusianCardWizard::PrevItemClickedSlot);
    connect(nextItemButton, &QPushButton::clicked, this, &RusianCardWizard::NextItemClickedSlot);
    connect(nextTopicButton, &QPushButton::clicked, this, &RusianCardWizard::NextTopicClickedSlot);

    auto* boxes = new QWidget(central);
    auto* boxRow = new QHBoxLayout(boxes);
    showColorsBox = new QCheckBox(QStringLiteral(u"Показать разделы разным цветом"), boxes);
    showOnlyUnfilledBox = new QCheckBox(QStringLiteral(u"Показать только незаполненные"), boxes);
    boxRow->addWidget(showColorsBox);
    boxRow->addWidget(showOnlyUnfilledBox);
    connect(showColorsBox, &QCheckBox::stateChanged, this, &RusianCardWizard::ShowColorClickedSlot);
    connect(showOnlyUnfilledBox, &QCheckBox::stateChanged, this, &RusianCardWizard::ShowOnlyCompletedClickedSlot);

    // The grid has ten columns and ten rows: the tree takes columns 0 and 1, the page columns 2 to
    // 9, both over rows 0 to 8, and the buttons and boxes share row 9.
    grid->addWidget(itemTree, 0, 0, 9, 2);
    grid->addWidget(pageArea, 0, 2, 9, 8);
    grid->addWidget(buttons, 9, 0, 1, 2);
    grid->addWidget(boxes, 9, 2, 1, 8);
    central->setLayout(grid);
    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->addWidget(central);

    // The tree: each entry under the last entry one level up.
    std::array<QTreeWidgetItem*, 4> parents{};
    // parents[n] holds the latest item at level n. For example, "17.1." has level 2 and goes under
    // parents[1], which is then "17."; "21.3.3.1." has level 3 and goes under "21.3.3.". A row may
    // therefore be at most one level deeper than the row before it, and levels end at 3, the last
    // index of the array. Reordering rows in the table changes the tree.
    for (int node = 0; node < NodeCount; ++node) {
        const NodeInfo& info = kNodes[node];
        auto* item = new QTreeWidgetItem();
        item->setText(0, NodeLabel(node));
        if (info.toolTip)
            item->setToolTip(0, NodeLabel(node));
        if (info.level == 0)
            itemTree->addTopLevelItem(item);
        else
            parents[info.level - 1]->addChild(item);
        parents[info.level] = item;
        nodeItems[node] = item;
    }
    itemTree->setHeaderLabel(QStringLiteral(u"Pазделы медицинской карты"));
    // The header's title shown whole.
    itemTree->setMinimumWidth(itemTree->header()->sectionSizeHint(0) + 2 * itemTree->frameWidth() +
                              itemTree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, itemTree));
    // Done before currentItemChanged is connected, so choosing the starting entry does not set off
    // a page swap.
    itemTree->setCurrentItem(nodeItems[WholeCard]);
    itemTree->expandAll();

    // Ticking the box fires ShowColorClickedSlot, connected above, and this gives the tree its
    // first colours. It needs nodeItems to be filled already, and it must be a tick rather than an
    // untick, because the branch that removes colours goes through allEntries, which is created
    // further down.
    colorsShown = true;
    showColorsBox->setChecked(true);
    // A direct connection runs the swap inside setCurrentItem, so the old page is stored and the
    // new one is in place when that call returns.
    connect(itemTree, &QTreeWidget::currentItemChanged, this, &RusianCardWizard::myItemChanged, Qt::DirectConnection);

    // Holds the same pointers as nodeItems in the same order, so position i is node i. That order
    // is also the tree's order from top to bottom, which the step buttons rely on.
    allEntries = new std::vector<QTreeWidgetItem*>(nodeItems.begin(), nodeItems.end());
    nodePages.fill(nullptr);

    // Loading the first page must not run the rules of its inputs either.
    pageSwapGuard = true;
    // Called directly because ReDrawItem returns at once while the area has no widget.
    // ShowNodePage leaves a widget there even when the build fails, so later picks do get through.
    ShowNodePage(WholeCard);
    pageSwapGuard = false;

    // Both ways out store the open page, so a rejected dialog keeps its edits in the card too.
    // Afterwards the area is empty and ReDrawItem does nothing, so a closed dialog should not be
    // opened a second time.
    connect(this, &QDialog::accepted, this, &RusianCardWizard::onCloseDialog);
    connect(this, &QDialog::rejected, this, &RusianCardWizard::onCloseDialog);
}

// Frees the vector alone; the items it points to belong to the tree widget and go with it.
RusianCardWizard::~RusianCardWizard() { delete allEntries; }

namespace {

// One hook for the whole process, not one per dialog. It runs before a page is built or stored,
// with the flag true for storing, and also for the pages inside a larger page, since those go
// through BuildNode and SaveNode as well.
RusianCardWizard::PageHook g_pageHook = nullptr;

void RunPageHook(int node, bool storing)
{
    if (g_pageHook != nullptr)
        g_pageHook(node, storing);
}

// Logs a failure of the page cycle, which goes no further.
void LogPageFailure(const char* step, int node, std::exception_ptr failure)
{
    // Stays as the text for anything thrown that is not a std::exception. The exception is thrown
    // again below because its type can be read in no other way from an exception_ptr.
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    // The step is a word such as "storing" that completes the sentence. The UTF-8 buffer is a
    // temporary, but it lives until the end of this statement, so its pointer holds for the
    // duration of the call.
    Log("RusianCardWizard::ReDrawItem %s the page of '%s' failed: %s", step,
        RusianCardWizard::NodeLabel(node).toUtf8().constData(), what.c_str());
}

} // namespace

// Passing null switches the hook off.
void RusianCardWizard::SetPageHook(PageHook hook) { g_pageHook = hook; }

// The member pointers are copied out of the table before the call: GCC 12 under
// -fsanitize=undefined reads a call through an indexed table entry from the wrong entry.
QWidget* RusianCardWizard::BuildNode(int node, QWidget* parent)
{
    // Runs before the builder and inside the caller's try block, so a hook that throws is handled
    // like a build that failed.
    RunPageHook(node, false);
    const auto builder = kNodes[node].builder;
    return (this->*builder)(parent);
}

// Entries with a null saver, such as "21.2.4." and "29.", store nothing when left, though the hook
// still runs for them. An exception is passed on to the caller.
void RusianCardWizard::SaveNode(int node)
{
    RunPageHook(node, true);
    if (const auto saver = kNodes[node].saver; saver != nullptr)
        (this->*saver)();
}

// Entries without a colour getter count as complete, as does Item1 whatever its table row says.
// The result is the plain state colour; RefreshItemColors adapts it to the tree's background,
// while the filter for unfilled entries compares it as it is.
QColor RusianCardWizard::GetItemColor(int node) const
{
    const auto color = kNodes[node].color;
    if (node == Item1 || color == nullptr)
        return RusianCard::StateColor(RusianCard::CardState::Complete);
    return (card->*color)();
}

// Swaps the page in a fixed order: store, delete, build, recolour. Savers read the page's inputs,
// so the store has to come before the delete. A null item stores and removes the page and puts
// nothing in its place; the current item stores its page and builds it afresh from the card.
void RusianCardWizard::ReDrawItem(QTreeWidgetItem* item)
{
    if (pageSwapGuard || pageArea->widget() == nullptr)
        return;
    pageSwapGuard = true;
    // Keeps the half-built page from being painted. Updates are switched on again near the end,
    // and failures of both the store and the build are caught on the way, so that line is reached.
    pageArea->setUpdatesEnabled(false);
    // After a failed build shownPage is null and an empty widget is on display, so there is
    // nothing to store.
    if (shownPage != nullptr && shownNode >= 0) {
        // A store that fails keeps what it stored so far; the page goes all the same.
        try {
            SaveNode(shownNode);
        } catch (...) {
            LogPageFailure("storing", shownNode, std::current_exception());
        }
    }
    // takeWidget hands the page over to the caller, so it has to be deleted here.
    delete pageArea->takeWidget();
    // The shown page held every page built inside it.
    nodePages.fill(nullptr);
    // Cleared before the build, so that a failed one leaves no pointer to the deleted page and no
    // node for the next swap to store.
    shownPage = nullptr;
    shownNode = -1;
    for (int node = 0; node < NodeCount && item != nullptr; ++node)
        if (nodeItems[node] == item) {
            ShowNodePage(node);
            break;
        }
    // The row is counted among the entry's siblings and is not a node index: "17.2." gives 1, as
    // the second child of "17.".
    card->LastEntryRow = itemTree->currentIndex().row();
    pageArea->setUpdatesEnabled(true);
    pageSwapGuard = false;
    // Has to follow the store, because the colours are read from the card and the values just
    // stored may have changed them.
    RefreshItemColors();
    // Reached after a failed build, and also on closing, when the item is null.
    if (shownPage == nullptr)
        qDebug() << "Active item not set";
}

namespace {

// The side margin of a frame's contents inside another frame.
const int kNestedFrameSide = 3;

// A frame inside another frame keeps little of its side margins: each level of
// nesting would take them from the page area's width once more.
void NarrowNestedFrames(QWidget* page)
{
    // The search goes through all depths, so frames of pages built inside this page are found too.
    for (auto* frame : page->findChildren<RussianGroupBox*>()) {
        QLayout* layout = frame->layout();
        // A frame without a layout has no contents margins to narrow.
        if (layout == nullptr)
            continue;
        bool nested = false;
        // Walks up from the frame and stops at the page itself. On the passport page the outer
        // frame meets no other frame and keeps its margins, while the frame of an item inside it
        // meets the outer one and is narrowed.
        for (QWidget* p = frame->parentWidget(); p != nullptr && p != page && !nested; p = p->parentWidget())
            nested = qobject_cast<RussianGroupBox*>(p) != nullptr;
        if (!nested)
            continue;
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(kNestedFrameSide, margins.top(), kNestedFrameSide, margins.bottom());
    }
}

} // namespace

// Returns true when the entry's own page is on display. The build is tried twice, and after a
// second failure an empty widget is set and the result is false. Either way the area holds a
// widget, which ReDrawItem needs in order to run again.
bool RusianCardWizard::ShowNodePage(int node)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A copy of the list, taken to tell the area's own parts, such as its viewport and scroll
        // bars, from what a failed build leaves behind.
        const QObjectList before = pageArea->children();
        try {
            // The area is the parent from the start, so a page that is only half built can be
            // found among its children below. BeginPage also compares the parent with the area to
            // pick the page's margins.
            QWidget* page = BuildNode(node, pageArea);
            NarrowNestedFrames(page);
            // The area takes ownership of the page here. The two members that ReDrawItem stores
            // from are set after this, so they never name a page that failed to build.
            pageArea->setWidget(page);
            shownPage = page;
            shownNode = node;
            return true;
        } catch (...) {
            LogPageFailure("building", node, std::current_exception());
        }
        // What the failed build made is a child of the area: it goes with its members.
        const QObjectList after = pageArea->children();
        // Walks the copy, since each delete changes the area's own list of children. Direct
        // children alone are deleted; what lies inside them goes with them.
        for (QObject* child : after)
            if (child->isWidgetType() && !before.contains(child))
                delete child;
        // Pages registered by the failed build are gone, so their pointers must not be left for
        // the next attempt.
        nodePages.fill(nullptr);
    }
    // An empty page, so that the next entry picked is built again.
    pageArea->setWidget(new QWidget());
    return false;
}

namespace {

// An entry's colour in the tree: a colour the user chose as it is, a factory
// one made readable on the tree's background.
QColor TreeColor(const QColor& color, const QColor& background)
{
    return ApplicationSettings::IsDefaultCardColour(color) ? ReadableOn(color, background) : color;
}

} // namespace

// With colours on, it brings each entry's colour in line with the card; with colours off, it gives
// the entries back the view's default text colour.
void RusianCardWizard::RefreshItemColors()
{
    if (colorsShown) {
        // Taken from the viewport, as that is the widget the entries are painted on.
        const QColor background = itemTree->viewport()->palette().color(itemTree->viewport()->backgroundRole());
        // Only a changed colour is set: each change repaints the tree.
        for (int node = PassportPart; node < NodeCount; ++node) {
            const QColor color = TreeColor(GetItemColor(node), background);
            // treeColored covers the case where colours were switched off and on again:
            // shownColors may still equal the new colour, though the item no longer has it.
            if (!treeColored[node] || shownColors[node] != color) {
                nodeItems[node]->setForeground(0, color);
                shownColors[node] = color;
                treeColored[node] = true;
            }
        }
    } else {
        // A newly made item has no foreground of its own, so setting its brush lets the view's
        // palette decide again.
        const QBrush plain = QTreeWidgetItem().foreground(0);
        for (QTreeWidgetItem* item : *allEntries)
            item->setForeground(0, plain);
        treeColored.fill(false);
    }
}

namespace {

// Looks for the item in positions from up to but not including to, and returns -1 when it is not
// there or is null. Callers shorten the range so that the neighbour they step to exists. The
// second bound also covers an empty list, for which size() - 1 wraps round to a huge number.
int Position(const std::vector<QTreeWidgetItem*>& entries, QTreeWidgetItem* current, size_t from, size_t to)
{
    for (size_t i = from; i < to && i < entries.size(); ++i)
        if (entries[i] == current)
            return static_cast<int>(i);
    return -1;
}

} // namespace

void RusianCardWizard::NextItemClickedSlot()
{
    const std::vector<QTreeWidgetItem*>& entries = *allEntries;
    // The last entry is left out of the search, so i + 1 is a valid index; on the last entry the
    // button does nothing but move the focus.
    const int i = Position(entries, itemTree->currentItem(), 0, entries.size() - 1);
    if (i >= 0)
        itemTree->setCurrentItem(entries[i + 1]);
    // Comes after the swap, and puts the focus back on the tree so that the arrow keys work there
    // after a button press.
    itemTree->setFocus(Qt::OtherFocusReason);
}

void RusianCardWizard::PrevItemClickedSlot()
{
    const std::vector<QTreeWidgetItem*>& entries = *allEntries;
    // The search starts at 1, so i - 1 is never negative and the first entry has no step back.
    const int i = Position(entries, itemTree->currentItem(), 1, entries.size());
    if (i >= 0)
        itemTree->setCurrentItem(entries[i - 1]);
    itemTree->setFocus(Qt::OtherFocusReason);
}

// Goes forward to the nearest entry at the top level, which is where indexOfTopLevelItem does not
// return -1. From "19.3." it lands on "20."; from the last topic it finds none and the selection
// stays.
void RusianCardWizard::NextTopicClickedSlot()
{
    const std::vector<QTreeWidgetItem*>& entries = *allEntries;
    const int i = Position(entries, itemTree->currentItem(), 0, entries.size() - 1);
    if (i >= 0)
        for (size_t j = i + 1; j < entries.size(); ++j)
            if (itemTree->indexOfTopLevelItem(entries[j]) >= 0) {
                itemTree->setCurrentItem(entries[j]);
                break;
            }
    itemTree->setFocus(Qt::OtherFocusReason);
}

// Goes back to the nearest top-level entry before the current one. Inside a topic that is its own
// heading: "19.3." leads to "19.", and a second press leads on to the passport part, because the
// numbered items between them lie below the top level.
void RusianCardWizard::PrevTopicClickedSlot()
{
    const std::vector<QTreeWidgetItem*>& entries = *allEntries;
    const int i = Position(entries, itemTree->currentItem(), 1, entries.size());
    if (i >= 0)
        for (int j = i - 1; j >= 0; --j)
            if (itemTree->indexOfTopLevelItem(entries[j]) >= 0) {
                itemTree->setCurrentItem(entries[j]);
                break;
            }
    itemTree->setFocus(Qt::OtherFocusReason);
}

void RusianCardWizard::myItemClicked(QTreeWidgetItem* item, int) { ReDrawItem(item); }

// The previous item is not needed, because ReDrawItem knows the page being left from shownNode.
void RusianCardWizard::myItemChanged(QTreeWidgetItem* itemCurrent, QTreeWidgetItem*) { ReDrawItem(itemCurrent); }

void RusianCardWizard::ShowColorClickedSlot(int)
{
    colorsShown = showColorsBox->isChecked();
    RefreshItemColors();
}

// Despite its name it hides the complete entries. The filter is worked out at the moment the box
// changes, so an entry completed later stays in view until the box is toggled again.
void RusianCardWizard::ShowOnlyCompletedClickedSlot(int)
{
    // Stores the open page first, so that the colours compared below take in what has just been
    // entered.
    ReDrawItem(itemTree->currentItem());
    if (showOnlyUnfilledBox->isChecked()) {
        const QColor complete = RusianCard::StateColor(RusianCard::CardState::Complete);
        // Starts at Item2, so the entries before it stay visible whatever their state. Hiding an
        // entry also takes its children out of view.
        for (int node = Item2; node < NodeCount; ++node)
            if (GetItemColor(node) == complete)
                nodeItems[node]->setHidden(true);
    } else {
        for (QTreeWidgetItem* item : *allEntries)
            item->setHidden(false);
    }
}

void RusianCardWizard::allowchange() {}

// The null item makes ReDrawItem store the open page and leave the area empty.
void RusianCardWizard::onCloseDialog() { ReDrawItem(nullptr); }

void RusianCardWizard::CephalometryItem37Changed(QAbstractButton*) {}

void RusianCardWizard::CephalometryItem38Changed(QAbstractButton*) {}

// No page connects these; they keep their places in the slot order.
void RusianCardWizard::Group16Click(bool) {}

void RusianCardWizard::Item20SagitalSlitClicked(bool) {}

void RusianCardWizard::Item20ReverseSagitalSlitClicked(bool) {}

void RusianCardWizard::Item20IncisiveReverseOcclusionClicked(int) {}

void RusianCardWizard::SagitalSlitOkCheckBoxClicked(int) {}

// Page patterns.

QWidget* RusianCardWizard::BeginPage(int node, QWidget* parent, const QString& title, RussianGroupBox** section)
{
    // Starts a page: an outer widget with a vertical layout, and a titled frame returned through
    // section. The frame has no layout yet, so the caller must give it one before adding to it,
    // and should finish with EndPage. The page is recorded under its node until the next swap or
    // failed build clears the record.
    auto* page = new QWidget(parent);
    nodePages[node] = page;
    auto* layout = new QVBoxLayout(page);
    // A page inside another page's frame takes the frame's width.
    if (parent != pageArea) {
        const QMargins margins = layout->contentsMargins();
        layout->setContentsMargins(0, margins.top(), 0, margins.bottom());
    }
    *section = new RussianGroupBox(title, page);
    layout->addWidget(*section, 0);
    return page;
}

void RusianCardWizard::EndPage(QWidget* page)
{
    // The filler's stretch of 5000 against the frame's 0 gives it the spare height, so the frame
    // stays at the top instead of being pulled apart. The cast relies on the vertical layout made
    // by BeginPage.
    static_cast<QVBoxLayout*>(page->layout())->addWidget(new QWidget(), 5000);
}

// Fills boxes in the order of the labels, and that order becomes the stored value: LoadChoice and
// ChoiceValue take box i as value i + 1. A label added in the middle would shift the meaning of
// values already stored, so new ones belong at the end.
GroupButton* RusianCardWizard::MakeChoiceRow(QWidget* page, QWidget* section, QLayout* layout,
                                            std::initializer_list<const char16_t*> labels,
                                            std::vector<QCheckBox*>& boxes)
{
    auto* group = new GroupButton(page);
    // The vector may still hold pointers to boxes of a page deleted earlier, so it is emptied
    // before being filled again.
    boxes.clear();
    for (const char16_t* label : labels) {
        auto* box = new QCheckBox(QString::fromUtf16(label), section);
        group->addButton(box);
        layout->addWidget(box);
        boxes.push_back(box);
    }
    return group;
}

// The value counts from 1: with three boxes, 2 ticks the second one. 0 or a value past the end
// matches no box and leaves them all unticked.
void RusianCardWizard::LoadChoice(const std::vector<QCheckBox*>& boxes, int value)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(static_cast<int>(i) + 1 == value);
}

// The reverse of LoadChoice: the first ticked box gives its position counted from 1, and 0 means
// that nothing is chosen. With the third box alone ticked, i is 2 and the result is 3.
int RusianCardWizard::ChoiceValue(const std::vector<QCheckBox*>& boxes)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i]->isChecked())
            return static_cast<int>(i) + 1;
    return 0;
}

// Builds a whole page around one choice. The boxes are written to the caller's vector, so that a
// saver can later read them with ChoiceValue.
QWidget* RusianCardWizard::CreateChoicePage(int node, QWidget* parent, const char16_t* title,
                                            std::initializer_list<const char16_t*> labels,
                                            std::vector<QCheckBox*>& boxes, int value)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(node, parent, QString::fromUtf16(title), &section);
    auto* row = new FlowLayout(section);
    MakeChoiceRow(page, section, row, labels, boxes);
    EndPage(page);
    // Comes last, when the boxes exist and belong to their group.
    LoadChoice(boxes, value);
    return page;
}

// Composite pages.

namespace {

// Needs a layout on the frame, which is why the composite builders below create one right after
// BeginPage; without it layout() would be null.
void AddPage(RussianGroupBox* section, QWidget* page) { section->layout()->addWidget(page); }

} // namespace

// Gathers the pages of the level 1 entries from Item1 to Item18 in one frame. They are built with
// the frame as parent, so BeginPage drops their side margins.
QWidget* RusianCardWizard::CreatePassportPart(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(PassportPart, parent, QStringLiteral(u"ПАСПОРТНАЯ ЧАСТЬ"), &section);
    new QVBoxLayout(section);
    for (int node = Item1; node <= Item18; ++node) {
        // Deeper entries such as "17.1." are left to the builder of the entry above them.
        if (kNodes[node].level != 1)
            continue;
        AddPage(section, BuildNode(node, section));
    }
    EndPage(page);
    return page;
}

// Puts the passport items straight into the frame, without the passport part's own heading, and
// follows them with the top-level topics.
QWidget* RusianCardWizard::CreateWholeCard(QWidget* parent)
{
    RussianGroupBox* section = nullptr;
    QWidget* page = BeginPage(WholeCard, parent, QStringLiteral(u"Медицинская карта"), &section);
    new QVBoxLayout(section);
    for (int node = Item1; node < NodeCount; ++node) {
        // The level to take changes at Item18: up to there it is 1, after it 0. So "17." and "19."
        // are added, while "17.1." with level 2 and "19.1." with level 1 after Item18 are not.
        const bool passportItem = node <= Item18 && kNodes[node].level == 1;
        const bool topic = node > Item18 && kNodes[node].level == 0;
        if (!passportItem && !topic)
            continue;
        AddPage(section, BuildNode(node, section));
    }
    EndPage(page);
    return page;
}

// Picks the same entries as CreatePassportPart, so each saver runs on inputs that were built. A
// change to one loop has to be made in the other and in CreateWholeCard.
void RusianCardWizard::SavePassportPart()
{
    for (int node = Item1; node <= Item18; ++node)
        if (kNodes[node].level == 1)
            SaveNode(node);
}

// Follows the order of CreateWholeCard. An exception from one saver ends the run, so the entries
// after it are not stored, and ReDrawItem logs the failure under the whole card's name.
void RusianCardWizard::SaveWholeCard()
{
    // Called directly rather than through SaveNode, so the hook runs for the items but not for the
    // passport part itself, just as when the page was built.
    SavePassportPart();
    for (int node = Item19; node < NodeCount; ++node)
        if (kNodes[node].level == 0)
            SaveNode(node);
}

} // namespace Components
} // namespace Vreo
