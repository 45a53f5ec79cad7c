/*
 * Gives the articulator controls one owner that is pointed at a study through Update and reached
 * from outside through getters. Edits come in through public slots, many of which take the new
 * value together with a record flag, so the same slot can serve a typed edit and a change that
 * leaves no undo step. Model() hands out the geometry as a pointer, while the refresh helpers for
 * the object list and the pictures take it by reference, so a missing model has to be dealt with
 * before they are called.
 */
#pragma once

#include "components/widgets/tabvisibility.h"

// These classes are declared without their headers because they appear below as pointers and
// references alone. Code that calls into a widget obtained from a getter must include that
// widget's header itself.
class QEvent;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Studies {
class Study;
}
namespace Components {

class ArticulatorAnimationWidget;
class ComboBox;
class DoubleSpinBox;
class GroupBox;
class ListWidget;
class SpinBox;

// The "VirtualArticulator" tab: protrusion, opening about both condyles or
// one, the eminence angles, the lateral and frontal X-ray pictures placed
// against the model, and the animation dialog. Every value lives in the
// current model; typed values are undo steps, refreshes are not.
class VirtualArticulatorTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    VirtualArticulatorTabWidget(const QString& title, QWidget* parent);
    ~VirtualArticulatorTabWidget() override;

    void Update(Studies::Study* study);

    // The getters hand out the controls themselves, not their values, so a caller that sets a
    // value acts on the live widget.
    DoubleSpinBox* GetProtrusionBox() const { return m_protrusion; }
    DoubleSpinBox* GetOpeningBox() const { return m_opening; }
    DoubleSpinBox* GetRightCondyleBox() const { return m_rightAngle; }
    DoubleSpinBox* GetLeftCondyleBox() const { return m_leftAngle; }
    DoubleSpinBox* GetRightEminenceBox() const { return m_rightEminence; }
    DoubleSpinBox* GetLeftEminenceBox() const { return m_leftEminence; }
    QRadioButton* GetRightRadio() const { return m_rightRadio; }
    QRadioButton* GetLeftRadio() const { return m_leftRadio; }
    QPushButton* GetAnimationButton() const { return m_showAnimation; }
    ComboBox* GetXRayBox() const { return m_xRay; }
    // The index is not checked: 0 to 2 are valid, and 3 would read past the array.
    DoubleSpinBox* GetXRayValue(int i) const { return m_xRayValues[i]; } // y, z, rotation
    ComboBox* GetFrontXRayBox() const { return m_frontXRay; }
    // Takes 0 to 3. The frontal picture also moves along x, so rotation is index 3 here but index
    // 2 in the lateral getter.
    DoubleSpinBox* GetFrontXRayValue(int i) const { return m_frontValues[i]; } // x, y, z, rotation
    ComboBox* GetExamineBox() const { return m_examine; }
    SpinBox* GetFrameBox() const { return m_frame; }
    ListWidget* GetObjectList() const { return m_objects; }
    ArticulatorAnimationWidget* GetAnimationDialog() const { return m_animation; }

public slots:
    void visibilityChangedSlot(bool visible) override;
    // The record flag has no default, so a signal connected directly must carry both arguments;
    // one that carries the value alone needs a lambda to add the flag.
    void BoothCondyleProtrusionValueChangedSlot(double value, bool record);
    void RotationAngleChangedSlot(double value, bool record);
    void RotateAroundRightCondyleClickedSlot(bool checked);
    void RightCondyleRotationAngleChangedSlot(double value, bool record);
    void RotateAroundLeftCondyleClickedSlot(bool checked);
    void LeftCondyleRotationAngleChangedSlot(double value, bool record);
    void ShowAnimationButtonClickedSlot();
    void RightCondyleEmminenceAngleChangedSlot(double value, bool record);
    void LeftCondyleEmminenceAngleChangedSlot(double value, bool record);
    void XRayImageCurrentIndexChangedSlot(int index, bool record);
    void XRayImagePositionYChangedSlot(double value, bool record);
    void XRayImagePositionZChangedSlot(double value, bool record);
    void XRayImageRotationChangedSlot(double value, bool record);
    void FrontXRayImageCurrentIndexChangedSlot(int index, bool record);
    void FrontXRayImagePositionXChangedSlot(double value, bool record);
    void FrontXRayImagePositionYChangedSlot(double value, bool record);
    void FrontXRayImagePositionZChangedSlot(double value, bool record);
    void FrontXRayImageRotationChangedSlot(double value, bool record);
    void PickCondylePointsButtonClickedSlot();
    void CancelPickCondylePointsButtonClickedSlot();
    void ArticulatorExamineValueChangedSlot(int frame, bool record);
    void HandleSelectionChanged(int index);
    void ItemChanged(QListWidgetItem* item);
    // QListWidget's currentRowChanged passes -1 when no row is current, so the argument is not
    // sure to be a valid index.
    void CurrentRowChanged(int row);

protected:
    // Qt delivers QEvent::LanguageChange through this handler, the moment when texts set in code
    // have to be set again.
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    Geometry::Geometry* Model() const;
    void DisableAll();
    void RefreshObjectList(Geometry::Geometry& model);
    void RefreshPictures(Geometry::Geometry& model);

    // A raw pointer that starts null; the study has to outlive its use here.
    Studies::Study* m_study = nullptr;
    ArticulatorAnimationWidget* m_animation = nullptr;
    // Plain flags rather than scoped guards: code that raises one has to lower it on each way out,
    // or it stays raised for the life of the tab.
    bool m_updating = false;
    bool m_rowGuard = false;
    bool m_pictureGuard = false;
    bool m_examineGuard = false;

    QLabel* m_protrusionLabel = nullptr;
    DoubleSpinBox* m_protrusion = nullptr;
    QLabel* m_mmLabel = nullptr;
    QLabel* m_openingLabel = nullptr;
    DoubleSpinBox* m_opening = nullptr;
    QRadioButton* m_rightRadio = nullptr;
    DoubleSpinBox* m_rightAngle = nullptr;
    QRadioButton* m_leftRadio = nullptr;
    DoubleSpinBox* m_leftAngle = nullptr;
    QPushButton* m_showAnimation = nullptr;
    GroupBox* m_rightEminenceGroup = nullptr;
    DoubleSpinBox* m_rightEminence = nullptr;
    GroupBox* m_leftEminenceGroup = nullptr;
    DoubleSpinBox* m_leftEminence = nullptr;
    // The empty braces set each element to null, here and in the arrays below.
    QLabel* m_degrees[5] = {};
    GroupBox* m_xRayGroup = nullptr;
    ComboBox* m_xRay = nullptr;
    DoubleSpinBox* m_xRayValues[3] = {};
    QLabel* m_xRayLabels[3] = {}; // x, z, Rotation
    GroupBox* m_frontGroup = nullptr;
    ComboBox* m_frontXRay = nullptr;
    DoubleSpinBox* m_frontValues[4] = {};
    QLabel* m_frontLabels[4] = {}; // x, y, z, Rotation
    // Built hidden.
    QPushButton* m_pickCondyles = nullptr;
    QPushButton* m_donePicking = nullptr;
    QLabel* m_examineLabel = nullptr;
    SpinBox* m_frame = nullptr;
    ComboBox* m_examine = nullptr;
    ListWidget* m_objects = nullptr;
};

} // namespace Components
} // namespace Vreo
