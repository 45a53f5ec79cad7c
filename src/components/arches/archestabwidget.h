#pragma once

#include "components/widgets/tabvisibility.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBox;
class QWidget;

namespace Vreo {
namespace Arches {
class Arch;
}
namespace Geometry {
class Geometry;
}
namespace Studies {
class Study;
}
namespace Components {

class DoubleSpinBox;
class GroupBox;

// The arches tab: the wire form, lock, clipping, scale, position and rotation
// of each jaw's arch wire of the current model, with the clipped wire length,
// the measured tooth widths and the 3-3 and 6-6 widths. It keeps no arch data:
// every slot writes into the model's arches, whose notifications come back
// through Update.
class ArchesTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    ArchesTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ArchesTabWidget() override;

    // Refills every control from the study's current model (study may be null).
    void Update(Studies::Study* study);
    void RetranslateUi();

    // The controls of one jaw's page.
    struct Page
    {
        QWidget* page = nullptr;
        QGroupBox* typeGroup = nullptr;
        QComboBox* archType = nullptr;
        QCheckBox* lock = nullptr;
        QGroupBox* clippingGroup = nullptr;
        QLabel* beginLabel = nullptr;
        QLabel* endLabel = nullptr;
        DoubleSpinBox* begin = nullptr;
        DoubleSpinBox* end = nullptr;
        QGroupBox* scaleGroup = nullptr;
        QLabel* scaleLabels[2] = {};
        DoubleSpinBox* scale[2] = {}; // x, z
        QGroupBox* positionGroup = nullptr;
        QLabel* positionLabels[3] = {};
        DoubleSpinBox* position[3] = {};
        QGroupBox* rotationGroup = nullptr;
        QLabel* rotationLabels[3] = {};
        DoubleSpinBox* rotation[3] = {};
        GroupBox* lengthGroup = nullptr;
        QLabel* lengthLabels[4] = {};
        QLabel* mmLabels[4] = {};
        QLineEdit* length = nullptr;
        QLineEdit* fromMeasurements = nullptr;
        QLineEdit* width33 = nullptr;
        QLineEdit* width66 = nullptr;
        QCheckBox* width33Shown = nullptr;
        QCheckBox* width66Shown = nullptr;
        QGroupBox* boltonGroup = nullptr;
        QCheckBox* showBolton = nullptr;
        QLabel* offsetLabel = nullptr;
        DoubleSpinBox* middlePointOffset = nullptr;
        QRadioButton* numbers = nullptr;
        QRadioButton* measurements = nullptr;
        QRadioButton* nothing = nullptr;
    };
    const Page& GetMaxillaPage() const { return m_maxilla; }
    const Page& GetMandiblePage() const { return m_mandible; }
    QToolBox* GetToolBox() const { return m_toolBox; }
    QCheckBox* GetShowBracketsCheckBox() const { return m_showBrackets; }
    QCheckBox* GetShowArchesGlobalCheckBox() const { return m_showArchesGlobal; }
    QPushButton* GetCopyMeasurementButton() const { return m_copyMeasurement; }

    // The text of a read-out: fixed, 2 decimals, default locale.
    static QString FormatValue(double value);
    // The rows of the arch length group.
    static constexpr int kFromMeasurementsRow = 1;
    static constexpr int kWidth33Row = 2;
    static constexpr int kWidth66Row = 3;

public:
    // What showing or hiding the page does to the study; the window does it
    // for a page not made yet.
    static void ShowInStudy(Studies::Study* study, bool shown);

public slots:
    void visibilityChangedSlot(bool visible) override;
    void ArchesIndexChangedSlot(int index);
    void MandibleArchIndexChangedSlot(int index);
    void MandibleArchLockChangedSlot(int state);
    void MandibleBeginClipingChangedSlot(double value, bool first);
    void MandibleEndClipingChangedSlot(double value, bool first);
    void MandibleScaleXChangedSlot(double value, bool first);
    void MandibleScaleZChangedSlot(double value, bool first);
    void MandibleRotationXChangedSlot(double value, bool first);
    void MandibleRotationYChangedSlot(double value, bool first);
    void MandibleRotationZChangedSlot(double value, bool first);
    void MandiblePositionXChangedSlot(double value, bool first);
    void MandiblePositionYChangedSlot(double value, bool first);
    void MandiblePositionZChangedSlot(double value, bool first);
    void MandibleShowBoltonChangedSlot(int state);
    void MandibleMiddlePointOffsetChangedSlot(double value, bool first);
    void MandibleBoltonNumbersClickedSlot(bool on);
    void MandibleBoltonMeasurementsClickedSlot(bool on);
    void MandibleBoltonNothingClickedSlot(bool on);
    void MaxillaArchIndexChangedSlot(int index);
    void MaxillaArchLockChangedSlot(int state);
    void MaxillaBeginClipingChangedSlot(double value, bool first);
    void MaxillaEndClipingChangedSlot(double value, bool first);
    void MaxillaScaleXChangedSlot(double value, bool first);
    void MaxillaScaleZChangedSlot(double value, bool first);
    void MaxillaRotationXChangedSlot(double value, bool first);
    void MaxillaRotationYChangedSlot(double value, bool first);
    void MaxillaRotationZChangedSlot(double value, bool first);
    void MaxillaPositionXChangedSlot(double value, bool first);
    void MaxillaPositionYChangedSlot(double value, bool first);
    void MaxillaPositionZChangedSlot(double value, bool first);
    void MaxillaShowBoltonChangedSlot(int state);
    void MaxillaMiddlePointOffsetChangedSlot(double value, bool first);
    void MaxillaBoltonNumbersClickedSlot(bool on);
    void MaxillaBoltonMeasurementsClickedSlot(bool on);
    void MaxillaBoltonNothingClickedSlot(bool on);
    void SetShowBrackets(int state);
    void CopyToRusianMeasureClicked();
    void CalculateBeginEndShapeClicked();
    void MaxillaArch33WidthCB_Changed(int state);
    void MaxillaArch66WidthCB_Changed(int state);
    void MandibleArch33WidthCB_Changed(int state);
    void MandibleArch66WidthCB_Changed(int state);
    void SetShowArchesGlobal(int state);

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateLabels();
    void CreateMaxillaPanel();
    void CreateMandiblePanel();
    void CreatePanel(Page& page, bool maxilla);
    void RetranslateMaxilla();
    void RetranslateMandible();
    void RetranslatePage(Page& page, bool maxilla);
    void UpdatePage(Page& page, Arches::Arch& arch, bool enabled);
    // A read-out of the length group and its unit; "not measured" without a unit
    // for a value no measurement gives.
    void ShowMeasured(Page& page, int row, double value, bool measured);

    // The current model; null when none or while busy.
    Geometry::Geometry* Model() const;
    // The jaw's arch of the current model for a value slot; null while busy
    // or without study, model or arch.
    Arches::Arch* ArchOf(bool maxilla) const;
    void ArchIndexChanged(bool maxilla, int index);
    void PositionChanged(bool maxilla, int component, double value, bool first);
    void RotationChanged(bool maxilla, int component, double value, bool first);
    void ScaleChanged(bool maxilla, int component, double value, bool first);
    void BoltonModeClicked(bool maxilla, bool on, int mode);
    void WidthShownChanged(int flag, int state);

    // The TabVisibility kind value of this tab.
    const int m_tabNumber = 2;
    Studies::Study* m_study = nullptr;
    QToolBox* m_toolBox = nullptr;
    QString m_maxillaTitle;
    QString m_mandibleTitle;
    int m_maxillaIndex = 0;
    int m_mandibleIndex = 1;
    bool m_busy = false;
    QCheckBox* m_showBrackets = nullptr;
    QCheckBox* m_showArchesGlobal = nullptr;
    QPushButton* m_copyMeasurement = nullptr;
    Page m_maxilla;
    Page m_mandible;
};

} // namespace Components
} // namespace Vreo
