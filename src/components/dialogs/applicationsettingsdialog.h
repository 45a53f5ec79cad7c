#pragma once

#include "math/color.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>

class QCheckBox;
class QColor;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;

namespace Vreo {
namespace Studies {
class Study;
}

namespace Components {

class DoubleSpinBox;

// The message, colour and file dialogs the settings dialog opens; tests put
// their own in place.
class SettingsDialogServices
{
public:
    virtual ~SettingsDialogServices() = default;
    // An information box with one OK button.
    virtual void Information(QWidget* parent, const QString& title, const QString& text);
    virtual void Warning(QWidget* parent, const QString& title, const QString& text);
    // A modal colour dialog without parent or alpha; false when cancelled.
    virtual bool PickColor(QColor& chosen);
    // An open-files dialog without parent; empty when cancelled.
    virtual QStringList OpenFiles(const QString& caption, const QString& folder, const QString& filter);
    // A folder chooser without parent; empty when cancelled.
    virtual QString ExistingFolder();
};

// The modal dialog that edits the application settings: pages "General",
// "Colors", "Paths", "Grid" and "Pictures". Edits change only the controls and
// working copies of the colour, thickness and plane-size lists until Ok, which
// writes everything back and saves the settings file; Cancel writes nothing.
// Three things act at once: Reset to defaults (the settings object itself),
// picking a picture-tag icon (the icon file) and the Grid page (the open
// model's grid, as a preview that the caller undoes by reloading the grid from
// the settings after the dialog closed).
class ApplicationSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kColorRows = 34;

    // study may be null; services null: the real dialogs.
    ApplicationSettingsDialog(QWidget* parent, Studies::Study* study, SettingsDialogServices* services = nullptr);
    ~ApplicationSettingsDialog() override;

    // The colour index that each row of the Colors list edits.
    static int RowColorIndex(int row);

public slots:
    void OkButtonClickedSlot();
    void CancelButtonClickedSlot();
    void ResetToDefaultClickedSlot();
    void GeneralCheckButtonsCheckState();
    void ExportToXmlCheckBoxClicked();
    void DoubleValueChangedSlot(double value, bool addHistory);
    void SelectPathPushButtonClickedSlot();

    void ColorsListItemClickedSlot(int row);
    void PickColorPushButtonClickedSlot();
    void ThicknessComboBoxActivated(int index);
    void PlaneSizeComboBoxActivated(int index);

    void PositionXChangedSlot(double value, bool addHistory);
    void PositionYChangedSlot(double value, bool addHistory);
    void PositionZChangedSlot(double value, bool addHistory);
    void RotationXChangedSlot(double value, bool addHistory);
    void RotationYChangedSlot(double value, bool addHistory);
    void RotationZChangedSlot(double value, bool addHistory);
    void XYGridCheckBoxChangedSlot(int state);
    void YZGridCheckBoxChangedSlot(int state);
    void ZXGridCheckBoxChangedSlot(int state);

    void AdditionalPictureTagSelectIcon1Clicked();
    void AdditionalPictureTagSelectIcon2Clicked();
    void AdditionalPictureTagSelectIcon3Clicked();
    void AdditionalPictureTagSelectIcon4Clicked();
    void AdditionalPictureTagSelectIcon5Clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildColorsPage();
    QWidget* BuildPathsPage();
    QWidget* BuildGridPage();
    QWidget* BuildPicturesPage();
    QCheckBox* AddCheck(QWidget* parent, const QString& text, const char* name, bool restart);
    QSpinBox* AddSpin(QWidget* parent, const char* name, int minimum, int maximum);
    DoubleSpinBox* AddDouble(QWidget* parent, const char* name, double minimum, double maximum, double step);
    void FillControls();
    void FillGridAndPictures();
    void ShowSwatch(const Math::Color& color);
    // The previews of the Grid page on the open model; false when there is none or while filling.
    bool PreviewGrid(int component, bool rotation, float value);
    void PreviewGridPlane(int plane, int state);
    void SelectTagIcon(int tag);
    QString TagIconPath(int tag) const;

    Studies::Study* m_study; // not owned
    SettingsDialogServices* m_services;
    SettingsDialogServices m_defaultServices;
    bool m_filling = false;
    bool m_restart = false;
    std::map<int, Math::Color> m_colors;
    std::map<int, uint32_t> m_thickness;
    std::map<int, uint32_t> m_planesSize;
    int m_rowColorIndex[kColorRows];

    QScrollArea* m_scroll = nullptr;
    QTabWidget* m_tabs = nullptr;
    // General
    QRadioButton* m_separatorSystem = nullptr;
    QRadioButton* m_separatorDot = nullptr;
    QSpinBox* m_maxWidth = nullptr;
    QSpinBox* m_maxHeight = nullptr;
    QCheckBox* m_doNotCrop = nullptr;
    QCheckBox* m_doNotApplyForRTG = nullptr;
    QComboBox* m_toothFormat = nullptr;
    QSpinBox* m_eyesDistance = nullptr;
    QSpinBox* m_maxRed = nullptr;
    QSpinBox* m_maxCyan = nullptr;
    QSpinBox* m_sagitalRotation = nullptr;
    QDoubleSpinBox* m_offsetStep = nullptr;
    QCheckBox* m_allowOnly1Copy = nullptr;
    QCheckBox* m_showRuler = nullptr;
    QCheckBox* m_showCoordinate = nullptr;
    QCheckBox* m_exportToXml = nullptr;
    QCheckBox* m_exportOcclusion = nullptr;
    QCheckBox* m_displayPlanes = nullptr;
    QCheckBox* m_parIndexSegments = nullptr;
    QCheckBox* m_shiningModel = nullptr;
    QCheckBox* m_showTips = nullptr;
    QCheckBox* m_startCustomWidget = nullptr;
    QCheckBox* m_allowModCustomWidget = nullptr;
    QCheckBox* m_allowEditTabs = nullptr;
    QCheckBox* m_showNewVersion = nullptr;
    QCheckBox* m_frontMeasurement = nullptr;
    DoubleSpinBox* m_rotationStep = nullptr;
    DoubleSpinBox* m_translationStep = nullptr;
    DoubleSpinBox* m_softTissue = nullptr;
    // Paths
    QCheckBox* m_openPathFlag = nullptr;
    QLineEdit* m_openPath = nullptr;
    QCheckBox* m_updatePathFlag = nullptr;
    QLineEdit* m_updatePath = nullptr;
    // Colors
    QListWidget* m_colorList = nullptr;
    QWidget* m_swatch = nullptr;
    QPushButton* m_pick = nullptr;
    QComboBox* m_thicknessCombo = nullptr;
    QComboBox* m_planeSizeCombo = nullptr;
    // Grid
    QCheckBox* m_gridXY = nullptr;
    QCheckBox* m_gridYZ = nullptr;
    QCheckBox* m_gridZX = nullptr;
    DoubleSpinBox* m_position[3] = {nullptr, nullptr, nullptr};
    DoubleSpinBox* m_rotation[3] = {nullptr, nullptr, nullptr};
    QCheckBox* m_showGridAtStartup = nullptr;
    // Pictures
    QCheckBox* m_useTag[5] = {};
    QLineEdit* m_tagName[5] = {};
    QLabel* m_tagIcon[5] = {};
};

} // namespace Components
} // namespace Vreo
