#pragma once

#include "components/widgets/tabvisibility.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressDialog;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Studies {
class Study;
}
namespace Components {

class DoubleSpinBox;
class ListWidget;
class MeasurementEdit;
class Slider;
class SpinBox;
class TipDialog;

// What the tab asks of the main window's views.
struct ContourTabViews
{
    std::function<void(bool perspective, History::HistorySet* set)> setPerspectiveView;
    std::function<void(bool perspective, History::HistorySet* set)> setPerspectiveViewWithoutViewReset;
    std::function<void(History::HistorySet* set)> resetViews;
    std::function<void()> buildGeometryMenu;
    // Whether the shared view shows a perspective projection.
    std::function<bool()> isPerspective;
};

// The values of the tab's controls that its refresh keeps for later and its
// hiding reads: the neighbour points box, the set-up stage slider and the
// three display boxes, which keep the last model's values without one.
struct ContourTabState
{
    static constexpr int kNeighbourPointsMax = 10;
    static constexpr int kSetupStageMax = 1000;
    int neighbourPoints = 3;
    int setupStage = 0;
    bool showCurves = false;
    bool showCurvesInGlobalScope = false;
    bool softTissue = false;
};

// The segmentation tab: the wizard that cuts the study's set-up model into
// single teeth, and afterwards the set-up controls (layouts, set-up stages,
// aligner positions, display switches and the smile picture). Every control
// shows a value of the model; Update refreshes them.
class ContourTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    ContourTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ContourTabWidget() override;

    QSize sizeHint() const override { return QSize(150, 0); }

    void RetranslateUi();
    void Update(Studies::Study* study);
    // What Update does to the study and to the kept values, for a window whose
    // tab is not made yet.
    static void UpdateStudy(Studies::Study* study, ContourTabState& state);
    // Whether Update of the study sets only controls that every later refresh
    // sets again, or the kept values: with no study, or on the first wizard
    // page. A tab made later and refreshed once with no study, then with the
    // study, shows what a tab made earlier shows after such refreshes.
    static bool RefreshKeepsOnlyState(Studies::Study* study);
    // What hiding the tab of a main window does to the study and its views;
    // true when the study has a set-up model.
    static bool HideFromStudy(Studies::Study* study, const ContourTabState& state, const ContourTabViews& views);
    ContourTabState GetState() const;
    // The kept values, as the refreshes set them (no model changes).
    void SetState(const ContourTabState& state);
    void RefreshSegmentationPages(Studies::Study* study);
    void RefreshSetupPages(Studies::Study* study);

    void AskSegmentationMethod(Studies::Study* study, History::HistorySet* set);
    void ResetSegmentationMethodAsked() { methodAsked = 0; }
    void SetVisibilityChangeSuppressed(bool suppressed) { visibilitySuppressed = suppressed ? 1 : 0; }
    int GetNeighbourPointsCount() const;
    void SetNeighbourPointsCount(int count);
    QProgressDialog* GetProgressDialog();
    void ShowTip(const QString& text, QWidget* anchor);
    void ShowConeTip();
    void FillLayoutList(QListWidget* list, Geometry::Geometry* model, int selectedId);
    void EditPictureMask(int pictureIndex);

    void ShowContourEditingControls(bool show);
    void ShowContourDefinitionControls(bool show);
    void ShowClippingControls(bool show);
    void ShowConeControls(bool show);
    void ShowSetupControls(bool show);
    void ResetToothButtons(bool enabled);
    void ShowStepButtons(int page);
    void ShowStepLabels(int page, bool visible);

    Studies::Study* GetStudy() const { return study; }
    TipDialog* GetTipWindow() const { return TipWindow; }
    // The value the undo command of the neighbour points swaps.
    int& NeighbourPoints() { return neighbourPoints; }
    bool IsUpdating() const { return updating != 0; }
    bool WasMethodAsked() const { return methodAsked != 0; }

    ContourTabViews views;

    // The controls, by their role.
    QCheckBox* ShowCurvesCheckBox = nullptr;
    QCheckBox* ShowCurvesInGlobalScopeCheckBox = nullptr;
    QCheckBox* SoftTissueCheckBox = nullptr;
    QCheckBox* StrippingCheckBox = nullptr;
    QToolBar* ViewToolBar = nullptr;
    QToolBar* AttachmentsToolBar = nullptr;
    QWidget* ToothChart = nullptr;
    QLabel* ToothPicture = nullptr;
    QLabel* CurrentToothLabel = nullptr;
    QLabel* ToothStatusLabel = nullptr;
    std::vector<MeasurementEdit*> ToothEdits;
    QLabel* StepTitleLabel = nullptr;
    QWidget* StepListWidget = nullptr;
    std::vector<QLabel*> StepLabels;
    QWidget* WizardButtonsWidget = nullptr;
    QPushButton* PreviousButton = nullptr;
    std::vector<QPushButton*> NextButtons;
    QPushButton* FinishButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QGroupBox* DefiningContoursGroup = nullptr;
    QPushButton* CreateContourButton = nullptr;
    QPushButton* AcceptAllContoursButton = nullptr;
    QGroupBox* ChangeContoursGroup = nullptr;
    QPushButton* RemoveContourButton = nullptr;
    QPushButton* ChangeCreateContourButton = nullptr;
    QLabel* NeighbourPointsLabel = nullptr;
    SpinBox* NeighbourPointsSpinBox = nullptr;
    QGroupBox* SegmentationGroup = nullptr;
    QPushButton* ClipTeethButton = nullptr;
    QPushButton* AddConesButton = nullptr;
    QWidget* ConeSizeWidget = nullptr;
    QLabel* ConeSizeLabel = nullptr;
    SpinBox* ConeSpinBox = nullptr;
    QLabel* ConeRotationLabel = nullptr;
    SpinBox* ConeRotationSpinBox = nullptr;
    QPushButton* PlusPointButton = nullptr;
    QPushButton* MinusPointButton = nullptr;
    QPushButton* CancelPointButton = nullptr;
    QGroupBox* InitialMatrixGroup = nullptr;
    ListWidget* InitialMatrixList = nullptr;
    QGroupBox* FinalMatrixGroup = nullptr;
    ListWidget* FinalMatrixList = nullptr;
    QPushButton* AddIntermediateButton = nullptr;
    QGroupBox* SetupGroup = nullptr;
    QLabel* SetupLayout1Label = nullptr;
    QLabel* SetupLayout2Label = nullptr;
    Slider* SetupStepSlider = nullptr;
    QLabel* SetupSelectedLabel = nullptr;
    Slider* SetupToothSlider = nullptr;
    QPushButton* CopyFromBracketsButton = nullptr;
    QGroupBox* ToothPositionFromGroup = nullptr;
    QRadioButton* MeasurementsRadio = nullptr;
    QRadioButton* LongAxisRadio = nullptr;
    QPushButton* CopyFrom3DArchButton = nullptr;
    QPushButton* CopyFromArchButton = nullptr;
    QPushButton* CalculateTeethDistancesButton = nullptr;
    QLabel* SelectedLabel = nullptr;
    QLabel* ToothColumnLabel = nullptr;
    QLabel* TeethColumnLabel = nullptr;
    QLabel* DeviationLabels[3] = {nullptr, nullptr, nullptr};
    // Rows min, max, rotation; columns tooth, teeth.
    QLineEdit* DeviationEdits[3][2] = {{nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}};
    QGroupBox* AlignerGroup = nullptr;
    QLabel* MaxMoveLabel = nullptr;
    QLabel* MaxRotationLabel = nullptr;
    DoubleSpinBox* MaxMoveSpinBox = nullptr;
    DoubleSpinBox* MaxRotationSpinBox = nullptr;
    QRadioButton* BothJawsRadio = nullptr;
    QRadioButton* UpperJawRadio = nullptr;
    QRadioButton* LowerJawRadio = nullptr;
    QPushButton* CreateAlignersButton = nullptr;
    QLabel* SelectToothLabel = nullptr;
    QGroupBox* SmileSimulationGroup = nullptr;
    QComboBox* SetupPictureCombo = nullptr;
    // Edit, up, down, left, right, forward, backward, zoom in, zoom out.
    std::vector<QPushButton*> PictureButtons;
    QCheckBox* TiltCheckBox = nullptr;
    QLabel* PictureRotationLabel = nullptr;
    Slider* PictureRotationSlider = nullptr;
    QLabel* PictureAlphaLabel = nullptr;
    Slider* PictureAlphaSlider = nullptr;
    QGroupBox* UploadSetupGroup = nullptr;
    QPushButton* UploadModelButton = nullptr;

    QAction* ShowBracketsAction = nullptr;
    QAction* ShowArchesAction = nullptr;
    QAction* ShowBracketsOnWiresAction = nullptr;
    QAction* GingivaAction = nullptr;
    QAction* ShowOnlySelectedToothAction = nullptr;
    QAction* ShowToothContoursAction = nullptr;
    QAction* AutomaticallyUpdateOcclusionAction = nullptr;
    QAction* ShowPlaneAction = nullptr;
    QAction* UseSecondPivotPointAction = nullptr;
    QAction* RestrictMovementAction = nullptr;
    QAction* DisableAttachmentsAction = nullptr;
    QAction* DisableNegativeAttachmentsAction = nullptr;
    QAction* DisableOtherAttachmentsAction = nullptr;
    QAction* DetectCollisionAction = nullptr;
    QAction* RenameInitialMatrixAction = nullptr;
    QAction* RenameFinalMatrixAction = nullptr;
    QAction* RemoveInitialMatrixAction = nullptr;
    QAction* RemoveFinalMatrixAction = nullptr;
    QAction* CopyInitialMatrixAction = nullptr;
    QAction* CopyFinalMatrixAction = nullptr;
    QAction* MoveUpInitialMatrixAction = nullptr;
    QAction* MoveUpFinalMatrixAction = nullptr;
    QAction* MoveDownInitialMatrixAction = nullptr;
    QAction* MoveDownFinalMatrixAction = nullptr;

signals:
    void claerAligners();
    void SetPerspectiveView(bool bValue);

public slots:
    void LoadAttachmentActionTriggered(bool bNegativeAttachment);
    void NewLoadAttachmentActionTriggered();
    void DisableAttachmentsActionTriggered(bool state);
    void DisableNegativeAttachmentsActionTriggered(bool state);
    void DisableOtherAttachmentsActionTriggered(bool state);
    void DetectCollisionActionTriggered(bool state);
    void CalculatePenetrationActionTriggered(int state);
    void PreviousClickedSlot();
    void CancelClickedSlot();
    void FindContoursButtonClickedSlot();
    void AddPointToContourButtonClickedSlot();
    void RemovePointFromContourClickedSlot();
    void CanceLastActionClickedSlot();
    void visibilityChangedSlot(bool visible) override;
    void valueChangedSpinBoxSlot(int _n, bool bAddHistory);
    void valueChangedConeRotationSlot(int _n, bool bAddHistory);
    void valueChangedConeSpinBoxSlot(int _n, bool bAddHistory);
    void valueChangedSetupSpinBox(double val, bool bAddHistory);
    void SetupStepSliderValueChangedSlot(int value, bool bAddHistory);
    void SetupToothSliderValueChangedSlot(int value, bool bAddHistory);
    void CopyFromBracketsButtonClickedSlot();
    void CopyFrom3DArchButtonClickedSlot();
    void CopyFromArchButtonClickedSlot();
    void CalculateTeethDistancesButtonClickedSlot();
    void EditFocusInSlot(MeasurementEdit* pEdit);
    void RemoveContourButtonClickedSlot();
    void CreateContourButtonClickedSlot();
    void AcceptAllContoursButtonClickedSlot();
    void NextStep();
    void ThreadError(QString error);
    void ThreadFinished();
    void CalculateRequiredStepsButtonClickedSlot();
    void PreviousRequiredStepsButtonClickedSlot();
    void NextRequiredStepsButtonClickedSlot();
    void valueRequiredMaxDistanseSpinBoxSlot(double value, bool bAddHistory);
    void valueRequiredMaxRotationSpinBoxSlot(double value, bool bAddHistory);
    void UseSecondPivotPoint(int nState);
    void SetMovementRestriction(bool bState);
    void AutomaticallyUpdateOcclusion(int nState);
    void ShowBracketsActionTriggered();
    void ShowArchesActionTriggered();
    void ShowBracketsOnWiresActionTriggered();
    void ShowPlaneActionTriggered();
    void ShowOnlySelectedToothActionTriggered();
    void ShowToothContoursActionTriggered();
    void AutomaticallyUpdateOcclusionActionTriggered();
    void UseSecondPivotPointActionTriggered();
    void SetupStepSliderReleasedSlot();
    void ShowGingivaAction();
    void CurrentRowChanged(int currentRow, bool initial);
    void InitialRowChanged(int currentRow);
    void FinalRowChanged(int currentRow);
    void InitialItemChanged(QListWidgetItem* item);
    void FinalItemChanged(QListWidgetItem* item);
    void InitialMatrixListContextMenuRequestedSlot(const QPoint&);
    void FinalMatrixListContextMenuRequestedSlot(const QPoint&);
    void AddIntermediateMatrix();
    void RemoveInitialMatrixActionTriggered();
    void RenameInitialMatrixActionTriggered();
    void CopyInitialMatrixActionTriggered();
    void RemoveFinalMatrixActionTriggered();
    void RenameFinalMatrixActionTriggered();
    void CopyFinalMatrixActionTriggered();
    void MoveUpInitialMatrixActionTriggered();
    void MoveDownInitialMatrixActionTriggered();
    void MoveUpFinalMatrixActionTriggered();
    void MoveDownFinalMatrixActionTriggered();
    void CreateAlignersClickedSlot();
    void CreateAlignersClickedSlot2();
    void ToothPositionFromClickedSlot();
    void ShowCurvesSlot(int);
    void ShowCurvesInGlobalScopeSlot(int);
    void SimulateSoftTissueMovement(int);
    void SetupPictureCurrentIndexChangedSlot(int nValue);
    void SetupPictureControlClicked();
    void SetupPictureAlphaControlValue(int value, bool addTohistory);
    void SetupPictureRotationControlValue(int value, bool addToHistory);

protected:
    void changeEvent(QEvent* event) override;
    // Tab from 48 goes round to 18, Backtab from 18 to 48.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Which pages Update refreshes: both with no study or no current model.
    enum class Refresh
    {
        kBoth,
        kSegmentation,
        kSetup
    };
    static Refresh RefreshOf(Studies::Study* study);
    // The warning naming the teeth whose picks enclose no area (flat) and
    // those whose contours could not be closed, with the cause.
    void SayContoursNotClosed(const std::wstring& flat, const std::wstring& unclosed);
    // Open contours (picks not yet closed) closed; false, with the warning,
    // when one cannot be.
    bool CloseOpenContours(Geometry::Geometry& model, History::HistorySet* set);
    // What the two page refreshes change in the model.
    static void RefreshSegmentationModel(Geometry::Geometry& model);
    static void RefreshSetupModel(Geometry::Geometry& model);
    Geometry::Geometry* SetupModel() const;
    // The set-up model when the study has one, else its current model; the
    // refresh makes no model.
    static Geometry::Geometry* ShownSetupModel(Studies::Study* shown);
    Geometry::Geometry* CurrentModel() const;
    // The set goes to the history; the study relays the components update and a repaint.
    void FinishStep(History::HistorySet* set);
    void BuildToothChart(QWidget* parent);
    void BuildWizard(QWidget* parent);
    void BuildContourControls(QWidget* parent);
    void BuildSetupControls(QWidget* parent);
    void BuildSmileSimulation(QWidget* parent);
    void BuildActions();
    void ColourToothButtons(Geometry::Geometry* model, bool upper, int page);
    void ShowLayoutMenu(QListWidget* list, const QPoint& point, bool initial);
    void CopyLayout(QListWidget* list);
    void RenameLayout(QListWidget* list);
    void RemoveLayout(QListWidget* list);
    void MoveLayout(QListWidget* list, bool initial, bool up);

    int lastRefreshedStep = -1;
    char visibilitySuppressed = 0;
    TipDialog* TipWindow = nullptr;
    Studies::Study* study = nullptr;
    char updating = 0;
    char methodAsked = 0;
    int neighbourPoints = 3;
    QWidget* mainWindow = nullptr;
    QProgressDialog* progressDialog = nullptr;
};

} // namespace Components
} // namespace Vreo
