/*
 * Declares a dialog that edits one medical card page by page, with a tree entry and a page for
 * each node of the card. One table row per node ties the tree label to the function that builds
 * the page, the one that stores it and the one that gives its colour. Builders leave their input
 * widgets in member pointers, and the savers and slots reach the inputs through those same
 * members, so a page has to be stored before it is deleted and deleted before the next one is
 * built. A single flag, pageSwapGuard, keeps the rules between check boxes quiet while pages are
 * exchanged or while another rule is running.
 */
#pragma once

#include <QColor>
#include <QDate>
#include <QDialog>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

// The widgets below occur here only as pointers, so forward declarations are enough and users of
// this header don't pull in every widget header. QColor is different: shownColors holds it by
// value, which needs the complete type.
class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTextEdit;
class QTimeEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace Vreo {
namespace RusianCard {
// The incomplete type suffices even for NodeInfo::color, a pointer to a member function of this
// class. Code that calls through that pointer needs the full definition.
class RusianCardData;
}
namespace Studies {
class Study;
}
namespace Components {

class GroupButton;
class NullableDateEdit;
class PictureWidget;
class RusianTable;
class RusianTooth;
class RussianArcPicture;
class RussianJurnalPicture;
class RussianGroupBox;
class RussianToothPicture;
class ViewPictureWidget;

// The medical card wizard: the tree of the card's items on the left, the page of
// the current item on the right. Leaving a page stores it into the card record.
class RusianCardWizard : public QDialog
{
    Q_OBJECT

public:
    // The tree's entries in display order (parents before their children).
    enum Node {
        // Values run from 0 without gaps, as they index kNodes, nodeItems, nodePages, shownColors
        // and treeColored. WholeCard is 0 and PassportPart 1, so Item1 is 2 and Item16 is 17; from
        // Item17 on, the sub-items push the values further apart. A new entry shifts all later
        // ones and needs its kNodes row at the same position.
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
        // The item numbers skip 28 here, so Item29 directly follows Item27 in value. Never compute
        // a node by adding to an item number.
        Item24, Item25, Item26, Item27, Item29,
        // Not a node but the number of them, which sizes the arrays and the table. It has to stay
        // last. A kNodes initializer with too few rows would still compile, leaving null labels
        // and null member pointers in the rows at its end.
        NodeCount
    };

    // The record is edited through the pointer for as long as pages are stored, so card has to
    // outlive the dialog.
    RusianCardWizard(Studies::Study* study, RusianCard::RusianCardData* card, const QString& title,
                     QWidget* parent);
    ~RusianCardWizard() override;

    // The page exchange: stores and deletes the shown page, builds the node's. A failure
    // (an exception) of the store or the build is logged and not passed on; a page that
    // failed to build is built once more, and the cycle stays usable either way.
    void ReDrawItem(QTreeWidgetItem* item);

    // For tests: called before each page is stored or built (composite pages: before
    // each of their sub-pages too) with its node; a hook may throw to make that step
    // fail. Null: none.
    using PageHook = void (*)(int node, bool storing);
    // The hook is static and therefore shared by all wizards in the process, so a test should set
    // it back to null when done. Being a plain function pointer, it cannot be a lambda with
    // captures. A hook that throws only on the first build of a page exercises the second attempt;
    // one that throws on both leads to the empty page.
    static void SetPageHook(PageHook hook);
    // Works with shownColors and treeColored, which remember what each entry currently displays.
    void RefreshItemColors();
    // The completion colour of a node (not of the whole card).
    QColor GetItemColor(int node) const;
    // The dental ICD-10 codes after the prompt "Выбрать".
    static void FillDentalIcd10Codes(QComboBox* combo);
    // The store half of ChangeTooth: the cell's statuses into its current tooth.
    void StoreToothStatuses();

    // No range check is made: node has to be 0 to NodeCount - 1. The result of GetShownNode() can
    // be -1 and must be tested before it is passed on to this or to GetNodePage().
    QTreeWidgetItem* GetNodeItem(int node) const { return nodeItems[node]; }
    // Starts as -1, before a page has been shown.
    int GetShownNode() const { return shownNode; }
    // Null means that the node has no page at the moment. More than one node can have a page at
    // once, since a composite page contains the pages of its sub-nodes.
    QWidget* GetNodePage(int node) const { return nodePages[node]; }

    // The record that builders read and savers write. It is public, so code outside the dialog can
    // reach it too, but edits on the shown page get there only once that page is stored.
    RusianCard::RusianCardData* card;

    // Page builders (the number is the card item's minus one) and savers.
    QWidget* CreateWholeCard(QWidget* parent);
    // Only the first number is shifted, the sub-numbers stay: node Item21_4_3_2 belongs to
    // CreateItem20_4_3_2, and Item1 to CreateItem0. The parent passed in is the page area's side
    // for a page of its own, or the enclosing page when a composite page builds its parts.
    QWidget* CreatePassportPart(QWidget* parent);
    QWidget* CreateItem0(QWidget* parent);
    QWidget* CreateItem1(QWidget* parent);
    QWidget* CreateItem2(QWidget* parent);
    QWidget* CreateItem3(QWidget* parent);
    QWidget* CreateItem4(QWidget* parent);
    QWidget* CreateItem5(QWidget* parent);
    QWidget* CreateItem6(QWidget* parent);
    QWidget* CreateItem7(QWidget* parent);
    QWidget* CreateItem8(QWidget* parent);
    QWidget* CreateItem9(QWidget* parent);
    QWidget* CreateItem10(QWidget* parent);
    QWidget* CreateItem11(QWidget* parent);
    QWidget* CreateItem12(QWidget* parent);
    QWidget* CreateItem13(QWidget* parent);
    QWidget* CreateItem14(QWidget* parent);
    QWidget* CreateItem15(QWidget* parent);
    QWidget* CreateItem16(QWidget* parent);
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
    QWidget* CreateItem20(QWidget* parent);
    QWidget* CreateItem20_1(QWidget* parent);
    QWidget* CreateItem20_1_1(QWidget* parent);
    QWidget* CreateItem20_1_2(QWidget* parent);
    QWidget* CreateItem20_1_3(QWidget* parent);
    QWidget* CreateItem20_1_4(QWidget* parent);
    QWidget* CreateItem20_1_5(QWidget* parent);
    QWidget* CreateItem20_1_6(QWidget* parent);
    QWidget* CreateItem20_2(QWidget* parent);
    QWidget* CreateItem20_2_1(QWidget* parent);
    QWidget* CreateItem20_2_2(QWidget* parent);
    QWidget* CreateItem20_2_3(QWidget* parent);
    QWidget* CreateItem20_2_4(QWidget* parent);
    QWidget* CreateItem20_3(QWidget* parent);
    QWidget* CreateItem20_3_1(QWidget* parent);
    QWidget* CreateItem20_3_2(QWidget* parent);
    QWidget* CreateItem20_3_3(QWidget* parent);
    QWidget* CreateItem20_3_3_1(QWidget* parent);
    QWidget* CreateItem20_3_3_2(QWidget* parent);
    QWidget* CreateItem20_3_3_3(QWidget* parent);
    QWidget* CreateItem20_3_3_4(QWidget* parent);
    QWidget* CreateItem20_3_4(QWidget* parent);
    QWidget* CreateItem20_3_5(QWidget* parent);
    QWidget* CreateItem20_4(QWidget* parent);
    QWidget* CreateItem20_4_1(QWidget* parent);
    QWidget* CreateItem20_4_1_1(QWidget* parent);
    QWidget* CreateItem20_4_1_2(QWidget* parent);
    QWidget* CreateItem20_4_2(QWidget* parent);
    QWidget* CreateItem20_4_2_1(QWidget* parent);
    QWidget* CreateItem20_4_2_2(QWidget* parent);
    QWidget* CreateItem20_4_3(QWidget* parent);
    QWidget* CreateItem20_4_3_1(QWidget* parent);
    QWidget* CreateItem20_4_3_2(QWidget* parent);
    QWidget* CreateItem21(QWidget* parent);
    QWidget* CreateItem21_1(QWidget* parent);
    QWidget* CreateItem21_1_1(QWidget* parent);
    QWidget* CreateItem22(QWidget* parent);
    QWidget* CreateItem22_1(QWidget* parent);
    QWidget* CreateItem22_1_1(QWidget* parent);
    QWidget* CreateItem22_1_2(QWidget* parent);
    QWidget* CreateItem22_1_3(QWidget* parent);
    QWidget* CreateItem22_1_4(QWidget* parent);
    QWidget* CreateItem23(QWidget* parent);
    QWidget* CreateItem24(QWidget* parent);
    QWidget* CreateItem25(QWidget* parent);
    QWidget* CreateItem26(QWidget* parent);
    // This is the page of node Item29. As the enumeration has no Item28, there is no CreateItem27
    // either.
    QWidget* CreateItem28(QWidget* parent);
    // These five belong to node Item22 and its children, next to CreateItem21_1_1 above.
    // Declaration order plays no part in the page order, which comes from Node and kNodes.
    QWidget* CreateItem21_1_2(QWidget* parent);
    QWidget* CreateItem21_1_3(QWidget* parent);
    QWidget* CreateItem21_1_4(QWidget* parent);
    QWidget* CreateItem21_2(QWidget* parent);
    QWidget* CreateItem21_3(QWidget* parent);

    // Savers take no arguments and find their inputs in the members below, so they may run only
    // while their page exists. Builders 20_2_4 and 28 have no saver of the same number; tooth
    // statuses are stored by StoreToothStatuses instead.
    void SaveWholeCard();
    void SavePassportPart();
    void SaveItem0();
    void SaveItem1();
    void SaveItem2();
    void SaveItem3();
    void SaveItem4();
    void SaveItem5();
    void SaveItem6();
    void SaveItem7();
    void SaveItem8();
    void SaveItem9();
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
    void SaveItem20();
    void SaveItem20_1();
    void SaveItem20_1_1();
    void SaveItem20_1_2();
    void SaveItem20_1_3();
    void SaveItem20_1_4();
    void SaveItem20_1_5();
    void SaveItem20_1_6();
    void SaveItem20_2();
    void SaveItem20_2_1();
    void SaveItem20_2_2();
    void SaveItem20_2_3();
    void SaveItem20_3();
    void SaveItem20_3_1();
    void SaveItem20_3_2();
    void SaveItem20_3_3();
    void SaveItem20_3_3_1();
    void SaveItem20_3_3_2();
    void SaveItem20_3_3_3();
    void SaveItem20_3_3_4();
    void SaveItem20_3_4();
    void SaveItem20_3_5();
    void SaveItem20_4();
    void SaveItem20_4_1();
    void SaveItem20_4_1_1();
    void SaveItem20_4_1_2();
    void SaveItem20_4_2();
    void SaveItem20_4_2_1();
    void SaveItem20_4_2_2();
    void SaveItem20_4_3();
    void SaveItem20_4_3_1();
    void SaveItem20_4_3_2();
    void SaveItem21();
    void SaveItem21_1();
    void SaveItem21_1_1();
    void SaveItem21_1_2();
    void SaveItem21_1_3();
    void SaveItem21_1_4();
    void SaveItem21_2();
    void SaveItem21_3();
    void SaveItem22();
    void SaveItem22_1();
    void SaveItem22_1_1();
    void SaveItem22_1_2();
    void SaveItem22_1_3();
    void SaveItem22_1_4();
    void SaveItem23();
    void SaveItem24();
    void SaveItem25();
    void SaveItem26();

public slots:
    // In this order: the order is the meta-object index of each slot.
    void NextItemClickedSlot();
    void NextTopicClickedSlot();
    void PrevItemClickedSlot();
    void PrevTopicClickedSlot();
    // The parameters match QTreeWidget::itemClicked, and those of the next slot match
    // QTreeWidget::currentItemChanged, where either item can be null: the earlier one at the first
    // selection, the current one when the tree is cleared.
    void myItemClicked(QTreeWidgetItem* item, int nColumn);
    void myItemChanged(QTreeWidgetItem* itemCurrent, QTreeWidgetItem* itemBefore);
    // An int parameter in the check box slots fits QCheckBox::stateChanged, which sends a
    // Qt::CheckState: 0 for unchecked, 1 for partially checked and 2 for checked. Test for
    // non-zero or Qt::Checked, since comparing with 1 would miss a ticked box. The bool slots fit
    // the signals of a checkable group box.
    void ShowColorClickedSlot(int nState);
    void ShowOnlyCompletedClickedSlot(int nState);
    // Storing has to come before the switch: StoreToothStatuses writes the boxes into the current
    // tooth, so moving to nTooth first would put one tooth's statuses into another.
    void ChangeTooth(int nTooth);
    void UpdateArchImage(int checked);
    void allowchange();
    void Group16Click(bool);
    void PickPicture();
    void Pick2Picture();
    void SequenceSaveClicked(int);
    void SequenceBrokenClicked(bool);
    void SymmetricalSaveClicked(int);
    void SymmetricalBrokenClicked(bool);
    void Item20SagitalSlitClicked(bool);
    void Item20ReverseSagitalSlitClicked(bool);
    void Item20IncisiveReverseOcclusionClicked(int);
    void SagitalSlitOkCheckBoxClicked(int);
    void Item20VerticalIncisiveClicked(bool);
    void Item20DeepIncisiveClicked(bool);
    void Item20DeepIncisiveDisocclusionClicked(bool);
    void Item20DirectIncisiveOcclusionClicked(int);
    void IncisiveOkCheckBoxClicked(int);
    void Item20DisocclusionGroupBoxClicked(bool);
    void DisocclusionOkCheckBoxClicked(int);
    void Item20OffsetSectionBad(bool);
    void Item20OffsetSectionGood(int);
    void AtrofyAreaNotPresentClicked(int);
    void DestructionNotPresentClicked(int);
    void CleftOkClicked(int);
    void CleftPalateClicked(int);
    void CleftProcessClicked(bool);
    void AsymetryUpClicked(int);
    void AsymetryDownClicked(int);
    void AsymetryTMJClicked(int);
    void AsymetryOKClicked(int);
    void Item20_3_3RightClicked(int);
    void Item20_3_3_1Clicked(bool);
    void Item20_3_3_2Clicked(bool);
    void Item20_3_3_3Clicked(bool);
    void Item20_3_3_4Clicked(bool);
    void onCloseDialog();
    // Here the int is a combo box index, not a check state. Qt sends -1 when the combo has no
    // current entry, for instance after it was cleared.
    void Item16FromMedicalOrganizationCodeComboBoxChanged(int);
    void Item24CodeComboBoxChanged(int);
    // The QAbstractButton* parameter fits QButtonGroup::buttonClicked, so a slot like this learns
    // which button of the group was clicked rather than a state or an index.
    void CephalometryItem37Changed(QAbstractButton*);
    void CephalometryItem38Changed(QAbstractButton*);
    void Item20SoftTisuesFrenulumUpperShortClickedSlot(int);
    void Item20SoftTisuesFrenulumUpperWideSlot(int);
    void Item20SoftTisuesFrenulumUpperLowClickedSlot(int);
    void Item20SoftTisuesFrenulumUpperOkClickedSlot(int);
    void Item20SoftTisuesFrenulumLowerShortClickedSlot(int);
    void Item20SoftTisuesFrenulumLowerWideClickedSlot(int);
    void Item20SoftTisuesFrenulumLowerLowClickedSlot(int);
    void Item20SoftTisuesFrenulumLowerOkClickedSlot(int);
    void Item20SoftTisuesFrenulumTongueShortClickedSlot(int);
    void Item20SoftTisuesFrenulumTongueWideClickedSlot(int);
    void Item20SoftTisuesFrenulumTongueOkClickedSlot(int);
    void Item2SoftTisuesMucosaClickedSlot(int);
    void Item2SoftTisuesMucosaOKClickedSlot(int);
    void Item20OffsetSectionUpperClickedSlot(int);
    void Item20OffsetSectionLowerClickedSlot(int);
    void Item20OffsetSectionLabelClickedSlot(bool);
    void Item20_4_3_2SectionGoodCheckBoxClickedSlot(int);
    void Item20_4_3_2LeftGroup(QAbstractButton*);
    void Item20_4_3_2RightGroup(QAbstractButton*);

public:
    Studies::Study* study;
    // True while a page is exchanged or a box rule is running. Guarded() reads and sets it; code
    // that sets check boxes in bulk outside Guarded() needs it set as well, or the slots of those
    // boxes would react to half-loaded pages.
    bool pageSwapGuard = false;
    // The widget in the page area. After a page failed to build twice it is not the node's real
    // page, so use nodePages rather than this pointer to decide whether a node's inputs may be
    // touched.
    QWidget* shownPage = nullptr;
    // An index into the node arrays, or -1 while there is none.
    int shownNode = -1;
    QTreeWidget* itemTree;
    QScrollArea* pageArea;
    QPushButton* nextItemButton;
    QPushButton* nextTopicButton;
    QPushButton* prevItemButton;
    QPushButton* prevTopicButton;
    QCheckBox* showColorsBox;
    QCheckBox* showOnlyUnfilledBox;
    // The overall setting, apart from treeColored, which tells for each entry whether it carries a
    // colour right now.
    bool colorsShown = false;
    std::vector<QTreeWidgetItem*>* allEntries;
    // Indexed by Node, as are the arrays that follow. The empty braces set each pointer to null,
    // which Exists() relies on for nodePages before the first page is built.
    std::array<QTreeWidgetItem*, NodeCount> nodeItems{};
    // A non-null entry is taken as proof that the inputs of that page can be dereferenced, as
    // Exists() and Guarded() look at nothing else. The entry therefore has to become null whenever
    // its page is destroyed, also for sub-pages that go down with a composite page.
    std::array<QWidget*, NodeCount> nodePages{};
    // The colours the tree shows, while treeColored.
    std::array<QColor, NodeCount> shownColors;
    // While an entry is false, the colour at the same index of shownColors means nothing and must
    // not be compared against.
    std::array<bool, NodeCount> treeColored{};

    // Inputs of the pages, valid while their page exists.
    QDateEdit* Item0DateEdit = nullptr;
    // Field numbers are shifted like those of the builders: Item1SurnameEdit belongs to node
    // Item2. The null initializers cover the time before the first build only, and nothing here
    // promises null after a page is deleted, so test the node's page and not the field.
    QLineEdit* Item1SurnameEdit = nullptr;
    QLineEdit* Item1FirstNameEdit = nullptr;
    QLineEdit* Item1PatronymicEdit = nullptr;
    GroupButton* Item2ButtonGroup = nullptr;
    QCheckBox* Item2CheckBox1 = nullptr;
    QCheckBox* Item2CheckBox2 = nullptr;
    NullableDateEdit* Item3DateEdit = nullptr;
    // Eight edits for the eight strings of RegistrationFields(), paired by index: edit 3 loads
    // from and stores to string 3. Changing the order on one side alone would put address parts
    // into the wrong strings.
    std::array<QLineEdit*, 8> Item4LineEdits{};
    RussianGroupBox* Item5GroupBox = nullptr;
    GroupButton* Item5ButtonGroup = nullptr;
    QCheckBox* Item5CheckBox1 = nullptr;
    QCheckBox* Item5CheckBox2 = nullptr;
    RussianGroupBox* Item6GroupBox = nullptr;
    GroupButton* Item6ButtonGroup = nullptr;
    QCheckBox* Item6CheckBox1 = nullptr;
    QCheckBox* Item6CheckBox2 = nullptr;
    QCheckBox* Item6CheckBox3 = nullptr;
    RussianGroupBox* Item7GroupBox = nullptr;
    RussianGroupBox* Item7ProfessionalGroupBox = nullptr;
    RussianGroupBox* Item7GeneralGroupBox = nullptr;
    GroupButton* Item7ButtonGroup = nullptr;
    // Vectors of boxes are handed to the shared page helpers by reference. Each build has to start
    // from an empty vector: with three boxes and no clearing, a second build would leave six
    // entries, the first three pointing to deleted widgets.
    std::vector<QCheckBox*> Item7CheckBoxes;
    RussianGroupBox* Item8GroupBox = nullptr;
    GroupButton* Item8ButtonGroup = nullptr;
    std::vector<QCheckBox*> Item8CheckBoxes;
    RussianGroupBox* Item9GroupBox = nullptr;
    QLineEdit* Item9LineEdit = nullptr;
    QLineEdit* Item10SeriesEdit = nullptr;
    QLineEdit* Item10NumberEdit = nullptr;
    QLineEdit* Item11Edit = nullptr;
    QLineEdit* Item12Edit = nullptr;
    QLineEdit* Item13SeriesEdit = nullptr;
    QLineEdit* Item13NumberEdit = nullptr;
    QLineEdit* Item13IssuedByEdit = nullptr;
    GroupButton* Item14ButtonGroup = nullptr;
    std::vector<QCheckBox*> Item14CheckBoxes;
    QLineEdit* Item15Edit = nullptr;
    RussianGroupBox* Item16GroupBox = nullptr;
    QComboBox* Item16_1CodeComboBox = nullptr;
    QTextEdit* Item16_1TextEdit = nullptr;
    QTextEdit* Item16_2TextEdit = nullptr;
    QCheckBox* Item17_1CheckBox = nullptr;
    QCheckBox* Item17_2CheckBox = nullptr;
    RussianGroupBox* Item17_3GroupBox = nullptr;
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
    // The tooth that StoreToothStatuses writes to. It has to be in step with the boxes on screen,
    // since statuses are stored into whichever tooth is set here.
    RusianTooth* Item20_2_4Tooth = nullptr;
    std::vector<QCheckBox*> Item20_1_1CheckBoxes;
    std::vector<QCheckBox*> Item20_1_2CheckBoxes;
    std::vector<QCheckBox*> Item20_1_3CheckBoxes;
    GroupButton* Item20_1_4ButtonGroup = nullptr;
    std::vector<QCheckBox*> Item20_1_4CheckBoxes;
    GroupButton* Item20_1_5ButtonGroup = nullptr;
    std::vector<QCheckBox*> Item20_1_5CheckBoxes;
    std::vector<QCheckBox*> Item20_1_6CheckBoxes;
    GroupButton* Item20_2_1ButtonGroup = nullptr;
    std::vector<QCheckBox*> Item20_2_1CheckBoxes;
    GroupButton* Item20_2_2ButtonGroup = nullptr;
    std::vector<QCheckBox*> Item20_2_2CheckBoxes;
    ViewPictureWidget* Item20_3_1Picture = nullptr;
    std::array<QDoubleSpinBox*, 12> Item20_3_1SpinBoxes{};
    // As many labels as there are spin boxes in the array above, so that both can be walked with
    // one index.
    std::array<QLabel*, 12> Item20_3_1Labels{};
    QCheckBox* Item20_3_2CheckBox = nullptr;
    RussianArcPicture* Item20_3_2ArcPicture = nullptr;
    RusianTable* Item20_2_3UpperTable = nullptr;
    RusianTable* Item20_2_3LowerTable = nullptr;
    QCheckBox* Item20_3_3CheckBox = nullptr;
    RussianGroupBox* Item20_3_3_1GroupBox = nullptr;
    QDoubleSpinBox* Item20_3_3_1SpinBox = nullptr;
    RussianGroupBox* Item20_3_3_2GroupBox = nullptr;
    QDoubleSpinBox* Item20_3_3_2SpinBox = nullptr;
    RussianGroupBox* Item20_3_3_3GroupBox = nullptr;
    QCheckBox* Item20_3_3_3UpperCheckBox = nullptr;
    QCheckBox* Item20_3_3_3LowerCheckBox = nullptr;
    RussianGroupBox* Item20_3_3_4GroupBox = nullptr;
    std::array<QCheckBox*, 6> Item20_3_3_4CheckBoxes{};
    // From here on, many fields carry no item number. Their slots have matching names, such as
    // SequenceSaveClicked for this box and SequenceBrokenClicked for the frame below.
    QCheckBox* SequenceSaveCheckBox = nullptr;
    RussianGroupBox* SequenceBrokenGroupBox = nullptr;
    QLineEdit* SequenceBrokenEdit = nullptr;
    QCheckBox* SymmetricalSaveCheckBox = nullptr;
    RussianGroupBox* SymmetricalBrokenGroupBox = nullptr;
    QLineEdit* SymmetricalBrokenEdit = nullptr;
    RussianGroupBox* Item20_4_1_1GroupBox = nullptr;
    QCheckBox* SagitalSlitCheckBox = nullptr;
    QDoubleSpinBox* SagitalSlitSpinBox = nullptr;
    QCheckBox* IncisiveReverseOcclusionCheckBox = nullptr;
    QCheckBox* ReverseSagitalSlitCheckBox = nullptr;
    QDoubleSpinBox* ReverseSagitalSlitSpinBox = nullptr;
    RussianGroupBox* Item20_4_1_2GroupBox = nullptr;
    QCheckBox* DistalOcclusionRightCheckBox = nullptr;
    QCheckBox* DistalOcclusionLeftCheckBox = nullptr;
    QCheckBox* MesialOcclusionRightCheckBox = nullptr;
    QCheckBox* MesialOcclusionLeftCheckBox = nullptr;
    RussianGroupBox* VerticalIncisiveGroupBox = nullptr;
    QSpinBox* VerticalSlitSpinBox = nullptr;
    QSpinBox* VerticalSlitTeethSpinBox = nullptr;
    RussianGroupBox* DeepIncisiveGroupBox = nullptr;
    QCheckBox* DeepIncisiveThirdCheckBox = nullptr;
    QCheckBox* DeepIncisiveHalfCheckBox = nullptr;
    GroupButton* DeepIncisiveButtonGroup = nullptr;
    RussianGroupBox* DeepIncisiveDisocclusionGroupBox = nullptr;
    QCheckBox* TraumaticOcclusionCheckBox = nullptr;
    QCheckBox* DirectIncisiveOcclusionCheckBox = nullptr;
    QCheckBox* IncisiveOkCheckBox = nullptr;
    RussianGroupBox* DisocclusionGroupBox = nullptr;
    QCheckBox* DisocclusionRightCheckBox = nullptr;
    QCheckBox* DisocclusionLeftCheckBox = nullptr;
    QCheckBox* DisocclusionOkCheckBox = nullptr;
    RussianGroupBox* OffsetSectionGroupBox = nullptr;
    QCheckBox* OffsetSectionOkCheckBox = nullptr;
    QCheckBox* OffsetUpperRightCheckBox = nullptr;
    QCheckBox* OffsetUpperLeftCheckBox = nullptr;
    QCheckBox* OffsetLowerRightCheckBox = nullptr;
    QCheckBox* OffsetLowerLeftCheckBox = nullptr;
    QSpinBox* OffsetUpperSpinBox = nullptr;
    QSpinBox* OffsetLowerSpinBox = nullptr;
    RussianGroupBox* Item20_4_3_2GroupBox = nullptr;
    // Row by row, the left box then the right one.
    std::array<QCheckBox*, 8> CrossOcclusionCheckBoxes{};
    QCheckBox* Item20_4_3_2OkCheckBox = nullptr;
    std::vector<QCheckBox*> Item22_1_1CheckBoxes;
    std::vector<QCheckBox*> Item22_1_2ShiftCheckBoxes;
    std::vector<QCheckBox*> Item22_1_2MidlineCheckBoxes;
    std::vector<QCheckBox*> Item22_1_3CheckBoxes;
    QDoubleSpinBox* Item22_1_4MaxOpeningSpinBox = nullptr;
    QDoubleSpinBox* Item22_1_4RestSpinBox = nullptr;
    QTextEdit* Item23TextEdit = nullptr;
    QComboBox* Item24CodeComboBox = nullptr;
    QTextEdit* Item24MainTextEdit = nullptr;
    QTextEdit* Item24ConcomitantTextEdit = nullptr;
    QTextEdit* Item25TextEdit = nullptr;
    QCheckBox* Item26ConsentCheckBox = nullptr;
    QCheckBox* Item26RefusalCheckBox = nullptr;
    NullableDateEdit* Item26DateEdit = nullptr;
    QTimeEdit* Item26TimeEdit = nullptr;
    RussianJurnalPicture* Item28JurnalPicture = nullptr;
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
    NullableDateEdit* OrthopantomogramDateEdit = nullptr;
    QSpinBox* OrthopantomogramAgeSpinBox = nullptr;
    QLineEdit* DestructionTeethEdit = nullptr;
    QCheckBox* DestructionNotPresentCheckBox = nullptr;
    NullableDateEdit* LateralCephalogramDateEdit = nullptr;
    QSpinBox* LateralCephalogramAgeSpinBox = nullptr;
    // Has no age box beside it, unlike the orthopantomogram and lateral cephalogram dates, which
    // each have a spin box for the patient's age.
    NullableDateEdit* FrontalCephalogramDateEdit = nullptr;
    QLineEdit* AtrofyAreaTeethEdit = nullptr;
    QCheckBox* AtrofyAreaNotPresentCheckBox = nullptr;

    // The node table: label, builder and saver of each tree entry.
    struct NodeInfo
    {
        // The depth of the entry. As the table lists parents before their children, the parent of
        // a row is the nearest earlier row with a smaller level, and no parent index has to be
        // kept.
        int level;
        const char16_t* label;
        bool toolTip;
        // A pointer to a member function, called on the wizard as (this->*builder)(parent). The
        // table can thus be static and shared by all wizards, as it holds no object pointers.
        QWidget* (RusianCardWizard::*builder)(QWidget*);
        void (RusianCardWizard::*saver)();
        // Called on the card record, not on the wizard, and const: asking for a colour doesn't
        // change the data. It sees only what has been stored, so edits still on the shown page
        // don't count yet.
        QColor (RusianCard::RusianCardData::*color)() const;
    };
    // Indexed by Node, so row order has to follow the enumeration exactly. Two swapped rows would
    // compile and then show one item's page under the other's entry.
    static const NodeInfo kNodes[NodeCount];
    // Passes over to the builder in the node's table row. Composite pages need it with their own
    // widget as parent, whereas ShowNodePage builds for the page area.
    QWidget* BuildNode(int node, QWidget* parent);
    // Builds the node's page into the page area, a second time after a failure; false
    // when both failed, the area then holding an empty page.
    bool ShowNodePage(int node);
    // The counterpart of BuildNode. It has to run while the node's page still exists, since the
    // savers read the widgets.
    void SaveNode(int node);
    static QString NodeLabel(int node);

private:
    // Page pattern: a page with its section titled with the text.
    QWidget* BeginPage(int node, QWidget* parent, const QString& title, RussianGroupBox** section);
    // Closes what BeginPage opened. The content goes into the section between the two calls, and
    // BeginPage hands that section back through its last argument, which lets a page keep it in a
    // member such as Item5GroupBox.
    static void EndPage(QWidget* page);
    // The labels are an initializer_list, which doesn't own its elements: use it during the call
    // only and keep no copy of the list. The new boxes come back through the vector in label
    // order, and the returned group ties them together.
    GroupButton* MakeChoiceRow(QWidget* page, QWidget* section, QLayout* layout,
                               std::initializer_list<const char16_t*> labels, std::vector<QCheckBox*>& boxes);
    static void LoadChoice(const std::vector<QCheckBox*>& boxes, int value);
    // Gets nothing but the boxes, so the stored number depends on them alone. It has to be the
    // inverse of LoadChoice: a value that is loaded and not touched must come back unchanged.
    // Reordering a page's labels therefore changes what numbers already stored in records mean.
    static int ChoiceValue(const std::vector<QCheckBox*>& boxes);
    QWidget* CreateChoicePage(int node, QWidget* parent, const char16_t* title,
                              std::initializer_list<const char16_t*> labels, std::vector<QCheckBox*>& boxes,
                              int value);
    // One routine serves both photo pages, 19_1 and 19_2, and the flag selects between them. The
    // slots PickPicture and Pick2Picture take no arguments, so the choice can't come from the
    // signal.
    void PickPhoto(bool profile);
    // The eight registration strings of item 5, in the page's row order.
    std::array<std::wstring*, 8> RegistrationFields();
    // Indexes without a check, so node has to be a valid Node value and not the -1 of an unset
    // shownNode.
    bool Exists(int node) const { return nodePages[node] != nullptr; }
    // A rule of a page's boxes: runs only while the node's page exists, not while a
    // page is exchanged or another rule runs.
    template <typename Rule>
    void Guarded(int node, Rule rule)
    {
        // Returning here ends the chain of signals. Suppose a rule for box A clears box B:
        // setChecked makes B emit its signal at once, B's slot enters Guarded() and leaves on this
        // line. Otherwise B's rule could change A back while A's rule is still at work.
        if (pageSwapGuard || !Exists(node))
            return;
        // Has to be set before the rule runs, because Qt calls directly connected slots inside
        // setChecked, not later.
        pageSwapGuard = true;
        rule();
        pageSwapGuard = false;
    }
    QWidget* CreateHeading(int node, QWidget* parent, const QString& title);
    void SaveHeading(int node);
    // Labels, rules and values describe the same row of boxes, so keep them in the same order. The
    // rules are slots with an int parameter, as a check box state is what they receive. The boxes
    // come back through the vector by position.
    QWidget* CreateCheckRowPage(int node, QWidget* parent, const char16_t* title,
                                std::initializer_list<const char16_t*> labels, std::vector<QCheckBox*>& boxes,
                                std::initializer_list<void (RusianCardWizard::*)(int)> rules,
                                std::initializer_list<bool> values);
    // The finding is a position in boxes and has to be below boxes.size(). The node comes along
    // because a rule may run only while that node's page exists.
    void FindingRule(int node, const std::vector<QCheckBox*>& boxes, size_t finding);
    void NormalRule(int node, const std::vector<QCheckBox*>& boxes);
    // Returns pointers rather than values, so that one list can serve both loading and storing and
    // the two can't drift apart in order. The same idea is behind RegistrationFields and
    // CrossOcclusionFields.
    std::array<bool*, 7> MucosaFields();
    // The frame and width arguments are addresses of members that receive the new widgets, for
    // example those of page 20_3_3_1. The stored width is a float and becomes a double in the spin
    // box: 0.1f turns into about 0.1000000015, which the box rounds to its number of decimals,
    // 0.10 with Qt's default of two.
    QWidget* CreateDiastemaPage(int node, QWidget* parent, const char16_t* title, RussianGroupBox** frame,
                                QDoubleSpinBox** width, void (RusianCardWizard::*slot)(bool), bool present,
                                float value);
    // The frame argument identifies the clicked group box, which lets several slots share one body
    // instead of each listing the other frames.
    void ContactFindingClicked(QGroupBox* frame);
    void IncisiveFrameClicked(RussianGroupBox* frame);
    // Has to follow the order of CrossOcclusionCheckBoxes, row by row with left before right, so
    // that box i and field i belong together: row 2, right side, counted from 0, is 2 * 2 + 1 = 5.
    std::array<bool*, 8> CrossOcclusionFields();
    // The calendar years from the birth date to the date, 0 to 99; 0 with either unknown.
    int AgeAt(const QDate& date) const;
    // Creates the widgets and hands them back through date and age, while stored is the value to
    // load. As AgeAt() gives 0 for an unknown date as well, an age of 0 alone doesn't show that a
    // date was entered.
    QWidget* CreateDateRow(QWidget* section, NullableDateEdit** date, QSpinBox** age, const QDate& stored);
    // The rule argument takes a slot such as DestructionNotPresentClicked or
    // AtrofyAreaNotPresentClicked. Both the none state and the text are passed in, as the record
    // keeps them separately.
    QWidget* CreateTeethAreaPage(int node, QWidget* parent, const char16_t* title, QLineEdit** teeth,
                                 QCheckBox** none, void (RusianCardWizard::*rule)(int), bool isNone,
                                 const std::wstring& text);
    static void FollowNotPresent(QCheckBox* none, QLineEdit* teeth);
    QWidget* CreateLabelledChoicePage(int node, QWidget* parent, const char16_t* title, const char16_t* label,
                                      std::initializer_list<const char16_t*> captions, std::vector<QCheckBox*>& boxes,
                                      int value);
    // The side is 0 or 1 and picks every second entry of CrossOcclusionCheckBoxes: side 1 covers
    // indices 1, 3, 5 and 7, the right box of each of the four rows.
    void CrossOcclusionColumnClicked(size_t side);
    // Serves pages with a box for the preserved state and a frame with a description for the
    // broken one. The two slots differ in type because a check box reports an int state and a
    // group box a bool; passing them in lets the sequence and symmetry pages share the layout
    // while keeping their own rules.
    QWidget* CreateOrderPage(int node, QWidget* parent, const char16_t* title, QCheckBox** saved,
                             RussianGroupBox** broken, QLineEdit** text, void (RusianCardWizard::*savedSlot)(int),
                             void (RusianCardWizard::*brokenSlot)(bool), bool isSaved, bool isBroken,
                             const std::wstring& description);
};

} // namespace Components
} // namespace Vreo
