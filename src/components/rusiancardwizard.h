/*
 * Declares a dialog that edits one card record through a tree of nodes, with one page at a time
 * swapped in for the chosen node. A Node value is the common key: it indexes the tree items, the
 * existing pages, the shown colours and the kNodes table, which supplies the label, page builder,
 * saver and colour getter. Builders and savers share the input pointers kept as members, so a
 * saver has to run while its page is still alive. Adding a node therefore means extending the enum
 * and kNodes together, in the same position.
 */
#pragma once

#include <QColor>
#include <QDialog>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

// Widgets are held by pointer here, so forward declarations are enough and the users of this
// header do not pull in the widget headers.
class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace Vreo {
namespace RusianCard {
// Must be declared before NodeInfo, whose colour entry is a pointer to a member function of this
// class.
class RusianCardData;
}
namespace Studies {
class Study;
}
namespace Components {

class GroupButton;
class PictureWidget;
class RusianTooth;
class RussianGroupBox;
class RussianToothPicture;

// The medical card wizard: the tree of the card's items on the left, the page of
// the current item on the right. Leaving a page stores it into the card record.
class RusianCardWizard : public QDialog
{
    Q_OBJECT

public:
    // The tree's entries in display order (parents before their children).
    enum Node {
        // The values run from 0 without gaps and serve as array indexes. They cannot be computed
        // from the item numbers: Item1 is 2 and Item17 is 18, but Item17_1 takes 19 and Item17_2
        // takes 20, so Item18 is 21.
        WholeCard, PassportPart,
        Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10,
        Item11, Item12, Item13, Item14, Item15, Item16,
        Item17, Item17_1, Item17_2,
        Item18, Item18_1, Item18_2, Item18_3,
        Item19, Item19_1, Item19_2, Item19_3, Item19_4, Item19_5, Item19_6, Item19_7, Item19_8,
        Item19_9, Item19_9_1, Item19_9_2,
        Item20, Item20_1, Item20_1_1, Item20_1_2, Item20_1_3, Item20_1_4, Item20_1_5, Item20_1_6, Item20_1_7,
        Item20_2, Item20_2_1, Item20_2_2, Item20_2_3, Item20_2_4,
        Item21, Item21_1, Item21_1_1, Item21_1_2, Item21_1_3, Item21_1_4, Item21_1_5, Item21_1_6,
        Item21_2, Item21_2_1, Item21_2_2, Item21_2_3, Item21_2_4,
        Item21_3, Item21_3_1, Item21_3_2, Item21_3_3, Item21_3_3_1, Item21_3_3_2, Item21_3_3_3, Item21_3_3_4,
        Item21_3_4, Item21_3_5,
        Item21_4, Item21_4_1, Item21_4_1_1, Item21_4_1_2, Item21_4_2, Item21_4_2_1, Item21_4_2_2,
        Item21_4_3, Item21_4_3_1, Item21_4_3_2,
        Item22, Item22_1, Item22_1_1, Item22_1_2, Item22_1_3, Item22_1_4, Item22_2, Item22_3,
        Item23, Item23_1, Item23_1_1, Item23_1_2, Item23_1_3, Item23_1_4,
        // The numbering goes from Item27 straight to Item29, while the values stay consecutive.
        Item24, Item25, Item26, Item27, Item29,
        // Not an entry: it equals the number of entries above and sizes every per-node array, so
        // it has to stay last.
        NodeCount
    };

    RusianCardWizard(Studies::Study* study, RusianCard::RusianCardData* card, const QString& title,
                     QWidget* parent);
    ~RusianCardWizard() override;

    // The page exchange: stores and deletes the shown page, builds the node's.
    void ReDrawItem(QTreeWidgetItem* item);
    void UpdateTreeColors();
    // The completion colour of a node (not of the whole card).
    QColor GetItemColor(int node) const;
    // The dental ICD-10 codes after the prompt "Выбрать".
    static void FillDentalIcd10Codes(QComboBox* combo);
    // The store half of ChangeTooth: the cell's statuses into its current tooth.
    void StoreToothStatuses();

    // The index is not checked, here or in GetNodePage: node must be from 0 to NodeCount - 1.
    QTreeWidgetItem* GetNodeItem(int node) const { return nodeItems[node]; }
    // The value is -1 until a page has been shown, so test it before using it as an index.
    int GetShownNode() const { return shownNode; }
    // Null when the node has no page at the moment, which is the same test that Exists makes.
    QWidget* GetNodePage(int node) const { return nodePages[node]; }

    // Has no initialiser, so it is usable only once the constructor has set it. The colour getters
    // in kNodes are called on an object of this type.
    RusianCard::RusianCardData* card;

    // Page builders (the number is the card item's minus one) and savers.
    QWidget* CreateWholeCard(QWidget* parent);
    // The builders share one signature because their addresses go into NodeInfo::builder; one with
    // other parameters could not be listed in kNodes.
    QWidget* CreatePassportPart(QWidget* parent);
    QWidget* CreateItem0(QWidget* parent);
    QWidget* CreateItem1(QWidget* parent);
    QWidget* CreateItem2(QWidget* parent);
    QWidget* CreateItem3(QWidget* parent);
    QWidget* CreateItem4(QWidget* parent);
    // The numbers jump from 4 to 10: the nodes Item6 to Item10 have no numbered builder or saver.
    QWidget* CreateItem10(QWidget* parent);
    QWidget* CreateItem11(QWidget* parent);
    QWidget* CreateItem12(QWidget* parent);
    QWidget* CreateItem13(QWidget* parent);
    QWidget* CreateItem14(QWidget* parent);
    QWidget* CreateItem15(QWidget* parent);
    QWidget* CreateItem16(QWidget* parent);
    // Sub-items follow the same shift in their first number only: CreateItem16_1 belongs to
    // Item17_1, not to Item16.
    QWidget* CreateItem16_1(QWidget* parent);
    QWidget* CreateItem16_2(QWidget* parent);
    QWidget* CreateItem17(QWidget* parent);
    QWidget* CreateItem17_1(QWidget* parent);
    QWidget* CreateItem17_2(QWidget* parent);
    QWidget* CreateItem17_3(QWidget* parent);
    QWidget* CreateItem18(QWidget* parent);
    QWidget* CreateItem18_1(QWidget* parent);
    QWidget* CreateItem18_2(QWidget* parent);
    QWidget* CreateItem18_3(QWidget* parent);
    QWidget* CreateItem18_4(QWidget* parent);
    QWidget* CreateItem18_5(QWidget* parent);
    QWidget* CreateItem18_6(QWidget* parent);
    QWidget* CreateItem18_7(QWidget* parent);
    QWidget* CreateItem18_8(QWidget* parent);
    QWidget* CreateItem18_9(QWidget* parent);
    QWidget* CreateItem18_9_1(QWidget* parent);
    QWidget* CreateItem18_9_2(QWidget* parent);
    QWidget* CreateItem19(QWidget* parent);
    QWidget* CreateItem19_1(QWidget* parent);
    QWidget* CreateItem19_1_1(QWidget* parent);
    QWidget* CreateItem19_1_2(QWidget* parent);
    QWidget* CreateItem19_1_3(QWidget* parent);
    QWidget* CreateItem19_1_4(QWidget* parent);
    QWidget* CreateItem19_1_5(QWidget* parent);
    QWidget* CreateItem19_1_6(QWidget* parent);
    QWidget* CreateItem19_1_7(QWidget* parent);
    QWidget* CreateItem19_2(QWidget* parent);
    QWidget* CreateItem19_2_1(QWidget* parent);
    QWidget* CreateItem19_2_2(QWidget* parent);
    QWidget* CreateItem19_2_3(QWidget* parent);
    QWidget* CreateItem19_2_4(QWidget* parent);
    // Belongs to Item21_2_4. It is the one numbered builder without a saver of the same number;
    // tooth statuses are stored by StoreToothStatuses.
    QWidget* CreateItem20_2_4(QWidget* parent);
    QWidget* CreateItem21_1_1(QWidget* parent);
    QWidget* CreateItem21_1_2(QWidget* parent);
    QWidget* CreateItem21_1_4(QWidget* parent);
    // The titled section of a node whose page is not built yet.
    QWidget* CreateTitledSection(int node, QWidget* parent);

    // Savers take no arguments, which lets them fit NodeInfo::saver. They have to find their
    // inputs through the members of this object, so the page must not be deleted before its saver
    // has run.
    void SaveWholeCard();
    void SavePassportPart();
    void SaveItem0();
    void SaveItem1();
    void SaveItem2();
    void SaveItem3();
    void SaveItem4();
    void SaveItem10();
    void SaveItem11();
    void SaveItem12();
    void SaveItem13();
    void SaveItem14();
    void SaveItem15();
    void SaveItem16();
    void SaveItem16_1();
    void SaveItem16_2();
    void SaveItem17();
    void SaveItem17_1();
    void SaveItem17_2();
    void SaveItem17_3();
    void SaveItem18();
    void SaveItem18_1();
    void SaveItem18_2();
    void SaveItem18_3();
    void SaveItem18_4();
    void SaveItem18_5();
    void SaveItem18_6();
    void SaveItem18_7();
    void SaveItem18_8();
    void SaveItem18_9();
    void SaveItem18_9_1();
    void SaveItem18_9_2();
    void SaveItem19();
    void SaveItem19_1();
    void SaveItem19_1_1();
    void SaveItem19_1_2();
    void SaveItem19_1_3();
    void SaveItem19_1_4();
    void SaveItem19_1_5();
    void SaveItem19_1_6();
    void SaveItem19_1_7();
    void SaveItem19_2();
    void SaveItem19_2_1();
    void SaveItem19_2_2();
    void SaveItem19_2_3();
    void SaveItem19_2_4();
    void SaveItem21_1_1();
    void SaveItem21_1_2();
    void SaveItem21_1_4();
    // The saver of a node whose page is not built yet.
    void SaveNothing() {}

public slots:
    // Slots for moving through the tree by single items or by whole topics, in both directions.
    void NextItemClickedSlot();
    void NextTopicClickedSlot();
    void PrevItemClickedSlot();
    void PrevTopicClickedSlot();
    // The parameters are those of QTreeWidget::itemClicked.
    void myItemClicked(QTreeWidgetItem* item, int nColumn);
    // The parameters are those of QTreeWidget::currentItemChanged. In that signal the previous
    // item is null when nothing was current before, and the current one is null when the selection
    // is lost.
    void myItemChanged(QTreeWidgetItem* itemCurrent, QTreeWidgetItem* itemBefore);
    // An int state in the manner of QCheckBox::stateChanged, where Qt::Checked is 2 and not 1.
    // Compare with the enum or with zero, not with true.
    void ShowColorClickedSlot(int nState);
    void ShowOnlyCompletedClickedSlot(int nState);
    void ChangeTooth(int nTooth);
    void allowchange();
    void PickPicture();
    void Pick2Picture();
    void AtrofyAreaNotPresentClicked(int);
    void CleftOkClicked(int);
    void CleftPalateClicked(int);
    // Takes a bool, as QGroupBox::clicked sends it, where the neighbouring slots take the int of a
    // check box.
    void CleftProcessClicked(bool);
    void AsymetryUpClicked(int);
    void AsymetryDownClicked(int);
    void AsymetryTMJClicked(int);
    void AsymetryOKClicked(int);
    void onCloseDialog();
    void Item16FromMedicalOrganizationCodeComboBoxChanged(int);
    // This slot and the next take the button itself, as QButtonGroup::buttonClicked passes it, so
    // the choice has to be worked out from the button and not from a number.
    void CephalometryItem37Changed(QAbstractButton*);
    void CephalometryItem38Changed(QAbstractButton*);

public:
    Studies::Study* study;
    bool pageSwapGuard = false;
    // A null page together with node -1 is the starting state, in which nothing is shown. The two
    // describe the same page and have to change together.
    QWidget* shownPage = nullptr;
    int shownNode = -1;
    // The tree, the scroll area, the buttons and the two check boxes have no initialisers, and
    // neither has allEntries. They hold no usable value until the constructor assigns them, so
    // nothing that reads them may run earlier.
    QTreeWidget* itemTree;
    QScrollArea* pageArea;
    QPushButton* nextItemButton;
    QPushButton* nextTopicButton;
    QPushButton* prevItemButton;
    QPushButton* prevTopicButton;
    QCheckBox* showColorsBox;
    QCheckBox* showOnlyUnfilledBox;
    bool colorsShown = false;
    std::vector<QTreeWidgetItem*>* allEntries;
    std::array<QTreeWidgetItem*, NodeCount> nodeItems{};
    // The braces matter: they set every entry to null, which Exists reads as no page. Without them
    // the pointers would start undefined.
    std::array<QWidget*, NodeCount> nodePages{};
    // The colours the tree shows, while treeColored.
    std::array<QColor, NodeCount> shownColors;
    // All false at the start, so no entry of shownColors counts yet. That array needs no braces,
    // as QColor's default constructor already gives an invalid colour, while plain bools would be
    // left undefined.
    std::array<bool, NodeCount> treeColored{};

    // Inputs of the pages, valid while their page exists.
    QDateEdit* Item0DateEdit = nullptr;
    // Input names carry the number of their builder, not that of the enumerator: this one goes
    // with CreateItem1 and therefore with the node Item2.
    QLineEdit* Item1SurnameEdit = nullptr;
    QLineEdit* Item1FirstNameEdit = nullptr;
    QLineEdit* Item1PatronymicEdit = nullptr;
    GroupButton* Item2ButtonGroup = nullptr;
    QCheckBox* Item2CheckBox1 = nullptr;
    QCheckBox* Item2CheckBox2 = nullptr;
    QDateEdit* Item3DateEdit = nullptr;
    // Eight edits, as many as RegistrationFields returns strings, in the same row order. Index i
    // thus joins a row with its string, and both sizes have to change together.
    std::array<QLineEdit*, 8> Item4LineEdits{};
    QLineEdit* Item10SeriesEdit = nullptr;
    QLineEdit* Item10NumberEdit = nullptr;
    QLineEdit* Item11Edit = nullptr;
    QLineEdit* Item12Edit = nullptr;
    QLineEdit* Item13SeriesEdit = nullptr;
    QLineEdit* Item13NumberEdit = nullptr;
    QLineEdit* Item13IssuedByEdit = nullptr;
    GroupButton* Item14ButtonGroup = nullptr;
    // The rows of exclusive choices are vectors because MakeChoiceRow and CreateChoicePage take
    // them by reference to fill them. The position of a box in the vector follows the order of the
    // labels.
    std::vector<QCheckBox*> Item14CheckBoxes;
    QLineEdit* Item15Edit = nullptr;
    RussianGroupBox* Item16GroupBox = nullptr;
    QComboBox* Item16_1CodeComboBox = nullptr;
    QTextEdit* Item16_1TextEdit = nullptr;
    QTextEdit* Item16_2TextEdit = nullptr;
    QCheckBox* Item17_1CheckBox = nullptr;
    QCheckBox* Item17_2CheckBox = nullptr;
    RussianGroupBox* Item17_3GroupBox = nullptr;
    // Fixed arrays hold boxes whose number is known in advance. The braces start them as null
    // pointers, so an entry can be tested before its page is built.
    std::array<QCheckBox*, 4> Item17_3CheckBoxes{};
    RussianGroupBox* Item17_3SpeechGroupBox = nullptr;
    QLineEdit* Item17_3SpeechEdit = nullptr;
    QCheckBox* Item17_3ChewingCheckBox = nullptr;
    RussianGroupBox* Item17_3ShiftGroupBox = nullptr;
    QCheckBox* Item17_3ShiftForwardCheckBox = nullptr;
    QCheckBox* Item17_3ShiftSidewaysCheckBox = nullptr;
    QCheckBox* Item17_3TmjCheckBox = nullptr;
    QLineEdit* Item17_3ExtraEdit = nullptr;
    std::vector<QCheckBox*> Item18_1CheckBoxes;
    std::vector<QCheckBox*> Item18_2CheckBoxes;
    std::vector<QCheckBox*> Item18_3CheckBoxes;
    QSpinBox* Item18_3MonthsSpinBox = nullptr;
    QSpinBox* Item18_4SpinBox = nullptr;
    QSpinBox* Item18_5SpinBox = nullptr;
    RussianGroupBox* Item18_6GroupBox = nullptr;
    std::array<QCheckBox*, 5> Item18_6CheckBoxes{};
    RussianGroupBox* Item18_7GroupBox = nullptr;
    std::array<QCheckBox*, 4> Item18_7CheckBoxes{};
    RussianGroupBox* Item18_8GroupBox = nullptr;
    std::array<QCheckBox*, 13> Item18_8PastCheckBoxes{};
    QLineEdit* Item18_8AllergyEdit = nullptr;
    std::array<QCheckBox*, 7> Item18_8ConcomitantCheckBoxes{};
    RussianGroupBox* Item18_8OtherGroupBox = nullptr;
    QTextEdit* Item18_8OtherTextEdit = nullptr;
    RussianGroupBox* Item18_9GroupBox = nullptr;
    RussianGroupBox* Item18_9_1GroupBox = nullptr;
    QSpinBox* Item18_9_1SpinBox = nullptr;
    RussianGroupBox* Item18_9_2GroupBox = nullptr;
    std::vector<QCheckBox*> Item18_9_2CheckBoxes;
    PictureWidget* Item19_1PhotoWidget = nullptr;
    QPushButton* Item19_1PhotoButton = nullptr;
    QSpinBox* Item19_1_1SpinBox = nullptr;
    std::array<QSpinBox*, 3> Item19_1_2SpinBoxes{};
    std::vector<QCheckBox*> Item19_1_3CheckBoxes;
    std::vector<QCheckBox*> Item19_1_4CheckBoxes;
    std::vector<QCheckBox*> Item19_1_5CheckBoxes;
    std::vector<QCheckBox*> Item19_1_6CheckBoxes;
    std::vector<QCheckBox*> Item19_1_7CheckBoxes;
    PictureWidget* Item19_2PhotoWidget = nullptr;
    QPushButton* Item19_2PhotoButton = nullptr;
    RussianGroupBox* Item19_2PhotoGroupBox = nullptr;
    std::vector<QCheckBox*> Item19_2_1CheckBoxes;
    std::vector<QCheckBox*> Item19_2_2CheckBoxes;
    std::vector<QCheckBox*> Item19_2_3CheckBoxes;
    std::vector<QCheckBox*> Item19_2_4CheckBoxes;
    RussianToothPicture* Item20_2_4ToothPicture = nullptr;
    RusianTooth* Item20_2_4Tooth = nullptr;
    QCheckBox* AsymetryUpCheckBox = nullptr;
    QCheckBox* AsymetryDownCheckBox = nullptr;
    QCheckBox* AsymetryTMJCheckBox = nullptr;
    QCheckBox* AsymetryOkCheckBox = nullptr;
    QCheckBox* CleftPalateCheckBox = nullptr;
    RussianGroupBox* CleftProcessGroupBox = nullptr;
    QCheckBox* CleftRightCheckBox = nullptr;
    QCheckBox* CleftLeftCheckBox = nullptr;
    QCheckBox* CleftBothCheckBox = nullptr;
    QCheckBox* CleftOkCheckBox = nullptr;
    QLineEdit* AtrofyAreaTeethEdit = nullptr;
    QCheckBox* AtrofyAreaNotPresentCheckBox = nullptr;

    // The node table: label, builder and saver of each tree entry.
    struct NodeInfo
    {
        int level;
        // UTF-16 text that the table points at and does not own, so it has to be a literal or
        // something else that outlives the table.
        const char16_t* label;
        bool toolTip;
        // A member pointer needs an object to be called: (this->*kNodes[node].builder)(parent),
        // and likewise without an argument for the saver.
        QWidget* (RusianCardWizard::*builder)(QWidget*);
        void (RusianCardWizard::*saver)();
        // Unlike the two above, this points into the record class, so it is called on the card:
        // (card->*kNodes[node].color)(). Being const, it cannot alter the record while colouring
        // the tree.
        QColor (RusianCard::RusianCardData::*color)() const;
    };
    // Row i has to describe the enumerator of value i. The compiler does not check this: swapped
    // rows would pair a node with another node's page, and missing rows at the end would be filled
    // with zeros and null pointers.
    static const NodeInfo kNodes[NodeCount];
    static QString NodeLabel(int node);

private:
    // Page pattern: a page with its section titled with the text.
    QWidget* BeginPage(int node, QWidget* parent, const QString& title, RussianGroupBox** section);
    // Static, so it works on the given page alone and cannot touch the wizard's members.
    static void EndPage(QWidget* page);
    // Appends to the row in the order of the labels, so reordering them changes what a stored
    // number means to the user.
    GroupButton* MakeChoiceRow(QWidget* page, QWidget* section, QBoxLayout* layout,
                               std::initializer_list<const char16_t*> labels, std::vector<QCheckBox*>& boxes);
    // LoadChoice and ChoiceValue are the two directions between a row of boxes and one number in
    // the record. They have to agree on the mapping, or a page that is opened and left unchanged
    // would alter the card.
    static void LoadChoice(const std::vector<QCheckBox*>& boxes, int value);
    static int ChoiceValue(const std::vector<QCheckBox*>& boxes);
    // Serves the pages that hold one exclusive choice; value is the stored choice to show at
    // first.
    QWidget* CreateChoicePage(int node, QWidget* parent, const char16_t* title,
                              std::initializer_list<const char16_t*> labels, std::vector<QCheckBox*>& boxes,
                              int value);
    void PickPhoto(bool profile);
    // The eight registration strings of item 5, in the page's row order.
    std::array<std::wstring*, 8> RegistrationFields();
    bool Exists(int node) const { return nodePages[node] != nullptr; }
};

} // namespace Components
} // namespace Vreo
