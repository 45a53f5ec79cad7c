/*
 * Declares a Qt page for viewing and changing the brackets on a dental model. Signals from its
 * combos, spin boxes, check boxes and buttons fit the public slots, which reach the data through
 * the study pointer and the private Model and CurrentBracket lookups. Update brings in the study,
 * and the Fill and Show methods refresh what the controls display. The getters expose those
 * controls, and the static methods need no instance of the page.
 */
#pragma once

#include "components/widgets/tabvisibility.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The header holds these types by pointer alone, so forward declarations are enough. Code that
// calls into them or deletes them must include their full headers.
class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QTextEdit;

namespace Vreo {
namespace Studies {
class Study;
}
namespace Geometry {
class Geometry;
}
namespace Brackets {
class Bracket;
}
namespace Components {

class BracketPositionHelper;
class ComboBox;
class DoubleSpinBox;
class GroupBox;
class MeasurementEdit;
class ToothEdit;

// The tab of the brackets of the current model: the tooth picker, the current
// tooth's bracket (library, number, torque, angulation, distances, flags), a
// bracket library applied to many teeth, the brackets XML, the catalogue and
// the printed list. Keeps no bracket data: it works on the current model.
class BracketsTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    BracketsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    // The position helper has no parent to delete it, so its release falls to this class. Its type
    // is incomplete here, which is why the body belongs in a source file that knows the full type.
    ~BracketsTabWidget() override;

    // A preferred size, not a minimum. A height of 0 still counts as a valid hint in Qt, so the
    // page asks for 150 pixels of width and leaves the height to the layout.
    QSize sizeHint() const override { return QSize(150, 0); }

    void Update(Studies::Study* study);
    void RetranslateUi();
    // The helper has no parent, so Qt does not hide it together with the tab; it needs this call
    // of its own.
    void HidePositionHelper();
    void FillBracketCombo();
    void FillTorqueCombo();
    bool UpdateSendButton();
    bool AreUpperBracketsAccepted() const;
    bool AreLowerBracketsAccepted() const;
    void ShowAcceptTexts();
    // The catalogue of every bracket library, as written to "zamki.txt".
    static QString BuildJuxtaposition();
    // The printed list's lines, the final empty part included.
    QStringList BuildUsedBracketList();

    // The controls, for the window's tests.
    BracketPositionHelper* GetPositionHelper() const { return m_positionHelper; }
    ComboBox* GetTypeCombo() const { return m_typeCombo; }
    ComboBox* GetBracketCombo() const { return m_bracketCombo; }
    ComboBox* GetTorqueCombo() const { return m_torqueCombo; }
    ComboBox* GetApplySetCombo() const { return m_applySetCombo; }
    DoubleSpinBox* GetDistanceBox() const { return m_distanceBox; }
    DoubleSpinBox* GetAngulationBox() const { return m_angulationBox; }
    QCheckBox* GetUseBracketBox() const { return m_useBracketBox; }
    QPushButton* GetAcceptButton() const { return m_acceptButton; }
    QPushButton* GetApplySetButton() const { return m_applySetButton; }
    QPushButton* GetGenerateXmlButton() const { return m_generateXmlButton; }
    QPushButton* GetToothMeasuringButton() const { return m_toothMeasuringButton; }
    QLabel* GetCurrentToothLabel() const { return m_currentToothLabel; }
    // The index is not checked: it must lie from 0 to the vector's size minus 1. A negative value
    // is no harmless miss, since the cast turns -1 into the largest size_t.
    MeasurementEdit* GetToothField(int toothIndex) const { return m_toothFields[static_cast<size_t>(toothIndex)]; }
    ToothEdit* GetToothPicture(int toothIndex) const { return m_toothPictures[static_cast<size_t>(toothIndex)]; }
    // Returns a reference, so the caller sees later refills. Copy the vector to compare its
    // contents before and after a change.
    const std::vector<int>& GetBracketItems() const { return m_bracketItems; }

signals:
    void SendModelOnServer();

public:
    // What showing or hiding the page does to the study; the window does it
    // for a page not made yet.
    static void ShowInStudy(Studies::Study* study, bool shown);

public slots:
    // Overloaded with the ToothEdit version below, so a pointer-based connect has to pick one, for
    // example with qOverload.
    void EditFocusInSlot(MeasurementEdit* edit);
    void visibilityChangedSlot(bool visible) override;
    // An int state fits QCheckBox::stateChanged, which sends 0 for unchecked and 2 for checked; a
    // comparison with 1 would miss a ticked box.
    void UseBracketChangedSlot(int state);
    // By Qt's convention an index of -1 means no selection, so it must be ruled out before the
    // index is used as a position in a list.
    void UseBracketSetChangedSlot(int index);
    void UseBracketNrChangedSlot(int index);
    void UseBracketTorkChangedSlot(int index);
    void OnSelectedSetChangedSlot();
    void XAxisChangedSlot(int state);
    void YAxisChangedSlot(int state);
    void ZAxisChangedSlot(int state);
    void AutoRotateModelChangedSlot(int state);
    // A signal must carry both a double and a bool to connect here directly. A plain
    // valueChanged(double) has too few arguments and needs a lambda that supplies record.
    void DistanseEditChangedSlot(double value, bool record);
    void Param2EditValueChangedSlot(double value, bool record);
    void Param3EditValueChangedSlot(double value, bool record);
    void AngulationEditValueChangedSlot(double value, bool record);
    void DistanseToPreviousEditValueChangedSlot(double value, bool record);
    void AcceptBracketButtonClickedSlot();
    void ResetBracketButtonClickedSlot();
    void GenerateXMLClickedSlot();
    void GeneratePDFClickedSlot();
    void GenerateJigsClickedSlot();
    void ApplyBracketSetChangedSlot(int index);
    void ShowBracketOnWireChangedSlot(int state);
    // A signal discards a slot's return value, so the name is of use only to direct callers.
    QString GetToothName(int toothIndex);
    void AfterPositionModeClickedSlot();
    void MoveInClickedSlot();
    void MoveOutClickedSlot();
    void PutOnWireCheckCollisionsClickedSlot();
    void PutOnWireCheckCollisionsResetPositionClickedSlot();
    void MoveLeftClickedSlot();
    void MoveRightClickedSlot();
    void MoveUpClickedSlot();
    void MoveDownClickedSlot();
    void UsedBracketListClickedSlot();
    void OnSendModelOnServerPushButtonClicked();
    // The signature fits QPrintPreviewDialog::paintRequested, which can fire repeatedly for one
    // preview, so each call has to draw the whole list from its start.
    void paintList(QPrinter* printer);
    void DoToothMeasurement();
    void PrepareJuxtaposition();
    void EditFocusInSlot(ToothEdit* edit);
    void AcceptAllClickedSlot();
    void AcceptUpperClickedSlot();
    void AcceptLowerClickedSlot();
    void BracketRotate(float degrees);
    void BracketMoveUpDown(float millimetres);
    void BracketMoveLeftRight(float millimetres);
    void CopyPoistionFrom();
    void PutOffBrackets();

protected:
    // Qt reports a newly installed translator as a LanguageChange event, the moment when texts set
    // from code must be set again.
    void changeEvent(QEvent* event) override;

private:
    void BuildToothPicker(QWidget* picker);
    void SelectTooth(int toothIndex, bool picture);
    void DisableAll();
    void ShowToothLabels();
    void CheckCollisions(bool reset);
    // After a set went onto the jaws: a warning naming each tooth left
    // without a bracket and what it lacks; none when every tooth has one.
    static void NameTeethWithoutBracket(const Geometry::Geometry& model, int32_t library, bool upper, bool lower);
    // Const protects the tab's own fields only; the caller can still change the model through the
    // returned pointer.
    Geometry::Geometry* Model() const;
    // No field of this class keeps the current bracket, so fetch it anew after the tooth or model
    // changes instead of holding the pointer.
    Brackets::Bracket* CurrentBracket() const;
    bool JawAccepted(int first, int last) const;

    // Null until a study is set. A plain pointer does not turn null when its study is destroyed,
    // so it must not be used past that point.
    Studies::Study* m_study = nullptr;
    BracketPositionHelper* m_positionHelper = nullptr; // owned, no parent
    std::vector<int> m_libraryIds;
    std::vector<int> m_bracketItems;
    // A flag, not a counter, so it cannot record nesting: once an inner section clears it, the
    // outer one is no longer marked as busy.
    bool m_busy = false;
    // GetToothField uses the tooth index directly as the position, so the order of insertion
    // matters. The vector starts empty, and no index is valid until it is filled.
    std::vector<MeasurementEdit*> m_toothFields;
    std::vector<ToothEdit*> m_toothPictures;

    QLabel* m_titleLabel = nullptr;
    QLabel* m_currentToothLabel = nullptr;
    GroupBox* m_settingsGroup = nullptr;
    GroupBox* m_applyGroup = nullptr;
    GroupBox* m_generalGroup = nullptr;
    QLabel* m_distanceLabel = nullptr;
    DoubleSpinBox* m_distanceBox = nullptr;
    QCheckBox* m_useBracketBox = nullptr;
    QLabel* m_typeLabel = nullptr;
    ComboBox* m_typeCombo = nullptr;
    QLabel* m_bracketLabel = nullptr;
    ComboBox* m_bracketCombo = nullptr;
    QLabel* m_torqueLabel = nullptr;
    ComboBox* m_torqueCombo = nullptr;
    QLabel* m_angulationLabel = nullptr;
    DoubleSpinBox* m_angulationBox = nullptr;
    QLabel* m_catalogLabel = nullptr;
    QTextEdit* m_catalogField = nullptr;
    QLabel* m_previousLabel = nullptr;
    DoubleSpinBox* m_previousBox = nullptr;
    QPushButton* m_acceptButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    QPushButton* m_refineButton = nullptr;
    QPushButton* m_minusButton = nullptr;
    QPushButton* m_plusButton = nullptr;
    QLabel* m_applySetLabel = nullptr;
    ComboBox* m_applySetCombo = nullptr;
    QPushButton* m_applySetButton = nullptr;
    QPushButton* m_putOffButton = nullptr;
    QPushButton* m_acceptUpperButton = nullptr;
    QPushButton* m_acceptLowerButton = nullptr;
    QCheckBox* m_onWireBox = nullptr;
    QPushButton* m_collisionsButton = nullptr;
    QPushButton* m_arrangementButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    QCheckBox* m_autoRotateBox = nullptr;
    // The empty braces set all three pointers to null; without them the elements would start with
    // indeterminate values.
    std::array<QCheckBox*, 3> m_axisBoxes{};
    QPushButton* m_generateXmlButton = nullptr;
    QPushButton* m_toothMeasuringButton = nullptr;
    QPushButton* m_usedListButton = nullptr;
    QPushButton* m_sendButton = nullptr;
};

} // namespace Components
} // namespace Vreo
