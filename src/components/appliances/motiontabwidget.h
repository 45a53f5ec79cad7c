#pragma once

#include "components/widgets/tabvisibility.h"

#include <QString>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

namespace Vreo {
namespace Studies {
class Study;
}
namespace Geometry {
class Geometry;
}
namespace Brackets {
class Motion;
}
namespace Components {

class ComboBox;
class DoubleSpinBox;
class GroupBox;
class MeasurementEdit;
class ToothEdit;

// The tab of the motion appliances on the four first molars: the tooth
// picker, the selected appliance's set, length, angulation, distance to the
// edge, axes and flags, and a motion library applied to all four molars.
// Keeps no model data: it reaches the current model through its study.
class MotionTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    MotionTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MotionTabWidget() override;

    QSize sizeHint() const override { return QSize(150, 0); }

    // Stores the study and refreshes every control.
    void Update(Studies::Study* study);
    void RetranslateUi();
    // True when a motion library is installed.
    static bool AreLibrariesInstalled();

    // The controls, for the window's tests.
    ComboBox* GetApplySetCombo() const { return m_applySetCombo; }
    ComboBox* GetSetCombo() const { return m_setCombo; }
    ComboBox* GetTypeCombo() const { return m_typeCombo; }
    QPushButton* GetApplyButton() const { return m_applyButton; }
    QPushButton* GetAcceptButton() const { return m_acceptButton; }
    QPushButton* GetResetButton() const { return m_resetButton; }
    DoubleSpinBox* GetDistanceBox() const { return m_distanceBox; }
    DoubleSpinBox* GetAngulationBox() const { return m_angulationBox; }
    QCheckBox* GetUseMotionBox() const { return m_useMotionBox; }
    QCheckBox* GetAxisBox(int axis) const { return m_axisBoxes[static_cast<size_t>(axis)]; }
    QCheckBox* GetAutoRotateBox() const { return m_autoRotateBox; }
    QLabel* GetCurrentToothLabel() const { return m_currentToothLabel; }
    QTextEdit* GetCatalogField() const { return m_catalogField; }
    MeasurementEdit* GetToothField(int toothIndex) const { return m_toothFields[static_cast<size_t>(toothIndex)]; }
    ToothEdit* GetToothPicture(int toothIndex) const { return m_toothPictures[static_cast<size_t>(toothIndex)]; }

public:
    // What showing or hiding the page does to the study; the window does it
    // for a page not made yet.
    static void ShowInStudy(Studies::Study* study, bool shown);

public slots:
    void visibilityChangedSlot(bool visible) override;
    // "11".."48" for tooth indices 0..31, "none" otherwise.
    QString GetToothName(int toothIndex);
    // The lengths the current tooth's set offers, into the type combo.
    void PrepareMotionsType();
    void EditFocusInSlot(MeasurementEdit* edit);
    void EditFocusInSlot(ToothEdit* edit);
    void ApplyMotionSetChangedSlot(int index);
    void ApplySelectedSetClickedSlot();
    void DistanseFromEdgeEditChangedSlot(double value, bool record);
    void DistanseToPreviousEditValueChangedSlot(double value, bool record);
    void GenerateJigsClickedSlot();
    void UseMotionChangedSlot(int state);
    void UseMotionSetChangedSlot(int index);
    void UseMotionTypeChangedSlot(int index);
    void AngulationEditValueChangedSlot(double value, bool record);
    void AcceptMotionButtonClickedSlot();
    void ResetMotionButtonClickedSlot();
    void AutoRotateModelChangedSlot(int state);
    void XAxisChangedSlot(int state);
    void YAxisChangedSlot(int state);
    void ZAxisChangedSlot(int state);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildToothPicker(QWidget* picker);
    void SelectTooth(int toothIndex);
    Geometry::Geometry* Model() const;
    // The current tooth's appliance; null without study, model or appliance.
    Brackets::Motion* CurrentMotion() const;

    Studies::Study* m_study = nullptr;
    bool m_busy = false;
    GroupBox* m_applySetGroup = nullptr;
    ComboBox* m_applySetCombo = nullptr;
    QPushButton* m_applyButton = nullptr;
    GroupBox* m_motionGroup = nullptr;
    DoubleSpinBox* m_distanceBox = nullptr;
    QCheckBox* m_useMotionBox = nullptr;
    ComboBox* m_setCombo = nullptr;
    ComboBox* m_typeCombo = nullptr;
    DoubleSpinBox* m_angulationBox = nullptr;
    QTextEdit* m_catalogField = nullptr;
    QPushButton* m_acceptButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    GroupBox* m_generalGroup = nullptr;
    std::array<QCheckBox*, 3> m_axisBoxes{};
    QCheckBox* m_autoRotateBox = nullptr;
    QLabel* m_currentMotionLabel = nullptr;
    QLabel* m_currentToothLabel = nullptr;
    QLabel* m_distanceLabel = nullptr;
    QLabel* m_setLabel = nullptr;
    QLabel* m_typeLabel = nullptr;
    QLabel* m_angulationLabel = nullptr;
    QLabel* m_catalogLabel = nullptr;
    std::vector<int> m_libraryIds;
    // Upper right, upper left, lower right, lower left.
    std::array<std::vector<int>, 4> m_lengths;
    std::vector<MeasurementEdit*> m_toothFields;
    std::vector<ToothEdit*> m_toothPictures;
};

} // namespace Components
} // namespace Vreo
