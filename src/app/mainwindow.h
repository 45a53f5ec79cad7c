#pragma once

#include "app/activeviewrecord.h"
#include "app/viewlayouts.h"
#include "app/workerhost.h"
#include "components/segmentation/contourtabwidget.h"
#include "components/widgets/tabvisibility.h"
#include "studies/studyobserver.h"
#include "utils/progress.h"

#include <QAbstractNativeEventFilter>
#include <QMainWindow>
#include <QRect>
#include <QString>

#include <atomic>
#include <memory>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QFileDialog;
class QFutureWatcherBase;
class QMenu;
class QPainter;
class QPrinter;
class QProgressDialog;
class QStackedLayout;
class QStackedWidget;
class QThread;
class QToolButton;
template <typename T>
class QFutureWatcher;

namespace Vreo {
namespace Components {
class ChooseModelForSuperimpositionDialog;
class MenageModelWidget;
class STLImportDialog;
class ExportCephalometryDialog;
class GLFramebufferObject;
class MeasurementsTabWidget;
class AlignersTabWidget;
class VirtualArticulatorTabWidget;
class AnalisysTabWidget;
class MotionTabWidget;
class BracketsTabWidget;
class ArchesTabWidget;
class NotesTabWidget;
class Objects3DTabWidget;
class PictureTabWidget;
class CephalometryTabWidget;
class ContourTabWidget;
class RusianPluginTabWidget;
class TabVisibility;
}
namespace Geometry {
class Geometry;
struct STLImportParameters;
}
namespace History {
class HistorySet;
}
namespace Measurements {
class ReferencePointMeasurement;
}
namespace Studies {
class Study;
}
namespace FTP {
class FtpHandler;
}
namespace App {

class GuiThreadObserver;
class MainWindowThread;
class MainWindowThreadProgressJob;
class MainWindowThreadCreateCDContainer;
class MainWindowThreadLoadStudy;
class MainWindowThreadSaveStudy;
class MyDockWidget;
class MyToolbar;
using Components::AnalisysTabWidget;
using Components::ArchesTabWidget;
using Components::MeasurementsTabWidget;
using Components::NotesTabWidget;
using Components::VirtualArticulatorTabWidget;
using Components::PictureTabWidget;
using Components::ContourTabWidget;
using Components::AlignersTabWidget;
using Components::CephalometryTabWidget;
using Components::RusianPluginTabWidget;
using Components::BracketsTabWidget;
using Components::MotionTabWidget;

// The program's one window: the open study, the view layouts of the central
// area, the right-hand tab dock, the menus, actions and toolbars, and the
// worker threads of long operations. Every user command is one of its slots.
class MainWindow : public QMainWindow,
                   public QAbstractNativeEventFilter,
                   public Utils::Progress,
                   public Studies::StudyObserver,
                   public Components::TabHost,
                   public ActiveViewOwner,
                   public WorkerHost
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // The CT volume into a new study on the load worker (mainwindow_volume.cpp):
    // a DICOM file (header checked; a multi-frame file alone, else the series
    // of its folder), a folder (the series of its first DICOM file by name) or
    // an X-ray picture as a thin volume. False, after the error box, when
    // nothing was read.
    bool OpenDicom(const QString& path);
    bool OpenXRayVolume(const QString& file);
    // The header of a DICOM file: the patient's name and the number of frames.
    static bool ReadDicomHeader(const QString& file, QString& patientName, int& frames);

    // QAbstractNativeEventFilter: filters nothing.
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    // Progress: jobs run on the job worker behind the shared progress dialog.
    void Start(const std::wstring& caption) override;
    void Init(int first, int total) override;
    void SetValue(int value) override;

    // StudyObserver and its history part.
    void UpdateComponents() override;
    void LayersChanged() override;
    void LayersRangeChanged() override;
    void LayersRepaint() override;
    void GeometryRepaint() override;
    void GeometryObjectsRepaint() override;
    void LayersSliceChanged() override;
    void LayersCurrentChanged(int layer) override;
    void PicturesChanged() override;
    void SetViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                       History::HistorySet* pSet) override;
    void SetFocusedViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                              History::HistorySet* pSet) override;
    void SetViewCameraOfView(const Math::Point& centre, const Math::Point& angles, float zoom, int view,
                             History::HistorySet* pSet) override;
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* pSet) override;
    void SetJawsVisibility(bool upper, bool lower, History::HistorySet* pSet) override;
    bool GetViewCamera(Math::Point& centre, Math::Point& angles, float& zoom) override;
    void ScaledViewRequest(int a, int b, int c) override;
    void DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines, int colour,
                    int fontSize, int fillColour) override;
    void DrawTextAt(float x, float y, const std::wstring& text, int colour) override;
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour) override;
    int TextWidth(int value) override;
    void FloatingWindowsUpdate() override;
    void TabValueChanged(int value) override;
    void TabValueChanged2(int value) override;
    void SelectedImplantChanged(int index) override;

    // WorkerHost: the shared progress dialog, made on the first call, and the progress
    // signals connected to it.
    QObject* WorkerParent() override { return this; }
    QProgressDialog* GetProgressDialog() override;
    std::array<QMetaObject::Connection, 2> ConnectProgress(QProgressDialog* dialog, Qt::ConnectionType type) override;
    // The shared progress dialog's caption, the dialog widened to show it whole.
    void SetProgressCaption(const QString& caption);

    // Study operations.
    void SetStudy(Studies::Study* study);
    Studies::Study* GetStudy() const { return m_study; }
    // label + ": " + value text + "\n" for a complete tooth measurement of the kind, else empty.
    QString ToothMeasurementReportLine(Geometry::Geometry* model, int32_t kind, const QString& label) const;
    bool AskSaveModified();
    // The patient card tab asks the save question first when true; cleared
    // when the study closes and when a new file starts.
    bool NeedsSaveBeforeCardLogout() const { return m_logoutFlag; }
    // A scan opens as the upper jaw of a new study; a second scan (lowerScan)
    // joins it as the lower jaw.
    void OpenFileFromCommandLine(std::wstring path, const std::wstring& lowerScan = std::wstring());
    // Starts reading the study or model file named at start on the load worker
    // while the window is being shown; OpenFileFromCommandLine of the same path
    // then waits for it behind the progress dialog. A scan (".stl") is not read
    // ahead.
    void ReadAheadFileFromCommandLine(const std::wstring& path);
    // The study of a CD container ("study/study.q7s" beside the program folder).
    static std::wstring GetCDStudyPath();
    // Whether the program runs from a CD container: its folder is "software" at the
    // root of a read-only volume (on Windows, of a full drive). Start-up then opens
    // GetCDStudyPath instead of the file named on the command line.
    static bool IsRunningFromCD();
    void ClearAligners();

    // Window state.
    void ApplySkin();
    // Bounds the window's least size, and its frame, by its screen's free
    // area, so that a small screen shows the whole window.
    void FitIntoScreen();
    // Raises the window's least size (800 x 700) to what its layout needs, so
    // that the views and the dock never run past its edge, as far as the
    // screen's free area less the frame allows.
    void KeepLeastSize();
    // The style sheet resource of a skin index.
    static QString StyleSheetForSkin(unsigned int skin);
    void ApplyShortcuts();
    // Starts a detached copy of a program; unset: QProcess::startDetached. Hosts replace it.
    std::function<bool(const QString& program)> StartProgram;
    // The skin's icons of the actions and the group boxes' hover style.
    void LayoutChanged();
    // A style sheet resource as applied: its bytes up to the first zero byte, as Latin-1.
    static QString ReadStyleSheet(const QString& path);
    static QString StyleSheetFromBytes(const QByteArray& bytes);
    // The group boxes' hover style in a style sheet ("QGroupBox" and the block of
    // "QGroupBox#COLLAPSE_EXPAND"); empty when the sheet has none.
    static QString GroupBoxHoverStyle(const QString& styleSheet);
    // The texts of the window in the current language.
    void RetranslateActions();
    void RetranslateMenus();
    void RetranslateToolbars();
    void RetranslateTabCaptions();
    // The property of an action that holds its untranslated text.
    static constexpr const char* kSourceTextProperty = "mirovaSourceText";
    // Gives every action the shortcut its index has in the settings.
    void UpdateActionsShortcuts();
    // (action, shortcut index) of every action with a keyboard shortcut.
    const std::vector<std::pair<QAction*, int>>& GetShortcutActions() const { return m_shortcutActions; }
    void UpdateWindowTitle();
    void UpdateTabTitles();
    void BuildGeometryMenu();
    // Makes the layout the shown and active one; returns its focused view.
    Components::GLWidget* SetActiveViewWidget(ViewLayout* layout);
    ViewLayout* GetActiveViewWidget() const { return m_activeViewWidget; }
    // The active layout with the byte kept beside it (the layout undo's record).
    ActiveViewRecord GetActiveViewRecord() const override { return {m_activeViewWidget, m_activeViewFlag}; }
    void SetActiveViewRecord(const ActiveViewRecord& record, bool activate) override;
    // The active layout's image written to the file (white background off);
    // false without an active layout or image.
    bool SaveActiveViewImage(int width, int height, int quality, QString fileName);
    int GetActiveViewWidth() const;
    int GetActiveViewHeight() const;

    // Read access for the program's own checks.
    QStackedWidget* GetTabStack() const { return m_tabStack; }
    // Every page of the tab stack, in stack order (makes those not made yet).
    const std::vector<Components::TabVisibility*>& GetTabList();
    // The cephalometry tab exists and is the one in front.
    bool IsCephalometryTabActive() const;
    MyDockWidget* GetTabsDock() const { return m_tabsDock; }
    QStackedLayout* GetCentralStack() const { return m_centralStack; }
    // The layouts, each made on first use (only the one-view layout is made
    // with the window).
    ViewLayout* GetOneViewWidget() { return Layout(Components::ViewLayoutKind::kOneView); }
    ViewLayout* GetFourViewWidget() { return Layout(Components::ViewLayoutKind::kFourViews); }
    ViewLayout* GetDoubleViewWidget() { return Layout(Components::ViewLayoutKind::kTwoViews); }
    ViewLayout* GetSixViewWidget() { return Layout(Components::ViewLayoutKind::kSixViews); }
    ViewLayout* GetCustomViewWidget() { return Layout(Components::ViewLayoutKind::kCustom); }
    ViewLayout* GetOcclusionViewWidget() { return Layout(Components::ViewLayoutKind::kOcclusion); }
    ViewLayout* GetSuperimpositionViewWidget() { return Layout(Components::ViewLayoutKind::kSuperimposition); }
    // The drill guide report's layout (a PanoramicViewWidget).
    ViewLayout* GetPanoramicViewWidget() { return Layout(Components::ViewLayoutKind::kPanoramic); }
    // The layout of the kind when it has been made, else null (makes nothing).
    ViewLayout* MadeViewLayout(Components::ViewLayoutKind kind) const;
    MainWindowThreadLoadStudy* GetLoadWorker() const { return m_loadWorker; }
    MainWindowThreadSaveStudy* GetSaveWorker() const { return m_saveWorker; }
    MainWindowThreadProgressJob* GetJobWorker() const { return m_jobWorker; }

    // ---- Workers, opening and saving studies and model files ----
    // True from the start of a worker's run until the GUI thread has seen it end.
    bool IsWorkerRunning() const { return m_runningWorker != nullptr; }
    // The only place where the window's study changes: the previous one is deleted.
    void UseStudy(Studies::Study* study);
    bool SaveStudy();
    bool OpenModelFileAsStudy(const std::wstring& path, bool temporary, bool fromLaboratory);
    bool OpenModelFile(const std::wstring& path);
    // Reads a mesh file (load mode 4, 5 or 7) into the open study, or into a new
    // study made from it when none is open.
    bool ImportMeshFile(const QString& file, int loadMode, const Geometry::STLImportParameters& parameters);
    static bool IsStartedFromCD();
    // Switches the views' updates off and gives the shared OpenGL context to the thread.
    void MoveGLContextToThread(QThread* thread);
    // The observer that the window registers with its study.
    Studies::StudyObserver* GetStudyObserver() const;
    QFileDialog* GetOpenStudyDialog() const { return m_openStudyDialog; }
    QFileDialog* GetSaveStudyAsDialog() const { return m_saveStudyAsDialog; }
    QFileDialog* GetOpenModelFileDialog() const { return m_openModelFileDialog; }
    QFileDialog* GetNextModelDialog() const { return m_nextModelDialog; }
    // The import commands' dialogs: 0 upper jaw, 1 lower jaw, 2 object (null until used).
    Components::STLImportDialog* GetSTLImportDialog(int command) const { return m_stlImportDialogs[command]; }

    // The tab widgets; the measurements and Setup pages are made on first use.
    Components::Objects3DTabWidget* GetObjects3DTab() const { return m_objects3DTab; }
    MeasurementsTabWidget* GetMeasurementsTab();
    ContourTabWidget* GetContourTab();
    AlignersTabWidget* GetAlignersTab() const { return m_alignersTab; }

    // What the guide report forms answered last (kept between commands).
    QString DrillGuidePatientName;
    QString DrillGuidePatientInfo;
    std::vector<uint32_t> DrillGuideImplantIndices;
    QString SurgicalGuidePatientName;
    QString SurgicalGuideJournalNumber;
    bool SurgicalGuidePlanMaxilla = false;
    bool SurgicalGuidePlanMandible = false;
    bool SurgicalGuidePlanBoth = false;
    std::vector<uint32_t> SurgicalGuideLowerJawIds;
    std::vector<uint32_t> SurgicalGuideBeforeTreatmentIds;
    std::vector<uint32_t> SurgicalGuideAfterTreatmentIds;

    // One table of the surgical guide report: its area on the page, the cell
    // texts row by row and two title lines, all UTF-8.
    struct ReportTable
    {
        QPainter* painter = nullptr;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<std::vector<std::string>> rows;
        std::string title;
        std::string subtitle;
    };
    // Shows the groups and ungrouped objects of the asked jaws and stages,
    // hides the others, recording into the set.
    void ShowSurgicalGuideObjects(History::HistorySet* set, bool upper, bool lower, bool before, bool after);
    // Runs a report's set once, which puts back what its pages changed, with
    // the current model's notifications held; then one refresh and one
    // repaint instead of one for each recorded change.
    void RevertReportSet(History::HistorySet& set);
    // The image's rectangle scaled by the factor over its fit into the area, centred on it.
    static QRect FitImageRect(int x, int y, int width, int height, int imageWidth, int imageHeight, float factor);
    // The current model's first reference point of exactly that name, or null.
    Measurements::ReferencePointMeasurement* FindReferencePoint(const std::wstring& name) const;
    // The title, subtitle and grid of cells, the first and last rows bold.
    void PaintReportTable(ReportTable table);

signals:
    void SetProgressDialogValue(int value);
    void SetProgressDialogRange(int first, int last);
    void UserYesNoResponse(bool yes);
    void UserTextRespone(QString text);
    void CloseClicked();

public slots:
    void ExitActionTriggered();
    void CloseStudyActionTriggered();
    void ReplaceVREOFileActionTriggered();
    void ReplaceVREOFileActionTriggeredStep2();
    void LoadVREOFileActionTriggered();
    void LoadVREOFileActionTriggeredStep2();
    void LoadArticulatorFileActionTriggered();
    void LoadVREOFileForComparisonActionTriggered();
    void LoadAttachmentActionTriggered();
    void MergeUpperAttachmentsActionTriggered();
    void MergeTeethForSetup(bool upper);
    void MergeLowerAttachmentsActionTriggered();
    void ReplaceGeometryObjectActionTriggered();
    void CheckSetupStripping(Vreo::Studies::Study* study);
    void LoadAttachments(Vreo::Studies::Study* study);
    void CheckStripping(Vreo::Studies::Study* study);
    void LoadAttachementCube(int tooth);
    void LoadAttachementBall(int tooth);
    void LoadAttachmentOval(int tooth);
    void LoadAttachmentTrapezoid(int tooth);
    void OpenStudyActionTriggered();
    void OpenStudyActionTriggeredStep2();
    void OpenStudyForComparisonActionTriggered();
    void SaveStudyActionTriggered();
    void SaveStudyAsActionTriggered();
    void SaveStudyAsActionTriggeredStep2();
    void AboutActionTriggered();
    void UndoActionTriggered();
    void RedoActionTriggered();
    void ClearHistoryActionTriggered();
    void VersionHistoryActionTriggered();
    void ShowVolumeActionTriggered();
    void ShowOutlineActionTriggered();
    void ShowPlanesActionTriggered();
    void ShowGoodVolumeQualityActionTriggered();
    void ShowMIPVolumeQualityActionTriggered();
    // The CT volume commands of the File menu: a file dialog, then OpenDicom
    // or OpenXRayVolume (mainwindow_volume.cpp).
    void OpenDicomActionTriggered();
    void OpenDicomFolderActionTriggered();
    void OpenXRayVolumeActionTriggered();
    // Undoable mirrorings of the study's volume (mainwindow_volume.cpp).
    void SwapRightLeftActionTriggered();
    void SwapTopWithBottomActionTriggered();
    void SwapFrontWithBackActionTriggered();
    void Show3DObjectsActionTriggered();
    void ShowOclussionActionTriggered();
    void UpdateOclussionActionTriggered();
    void ShowCollisionActionTriggered();
    void SuperimpositionViewActionTriggered();
    void OneViewActionTriggered();
    void FourViewActionTriggered();
    void DoubleViewActionTriggered();
    void SixViewActionTriggered();
    void CustomViewActionTriggered();
    void OcclusionViewActionTriggered();
    void RotateViewActionTriggered();
    void TranslateViewActionTriggered();
    void ScaleViewActionTriggered();
    void RotateObjectActionTriggered();
    void TranslateObjectActionTriggered();
    void ScaleObjectActionTriggered();
    void TranslatePivotActionTriggered();
    void PickPointActionTriggered();
    void ScaleSingleViewActionTriggered();
    void ScaleAllViewsActionTriggered();
    void TranslateSingleViewActionTriggered();
    void TranslateAllViewsActionTriggered();
    void FrontViewActionTriggered();
    void BackViewActionTriggered();
    void LeftViewActionTriggered();
    void RightViewActionTriggered();
    void TopViewActionTriggered();
    void BottomViewActionTriggered();
    void ResetViewActionTriggered();
    void SkinDarkActionTriggered();
    void SkinLightActionTriggered();
    void SkinBeigeActionTriggered();
    void SkinGreyActionTriggered();
    void SkinMoonActionTriggered();
    void Skin4ActionTriggered();
    void CreateGeometryFromLayersActionTriggered();
    void ShowGridActionTriggered();
    void BothJawActionTriggered();
    void UpperJawActionTriggered();
    void LowerJawActionTriggered();
    void HideBasesActionTriggered();
    void HideLeftActionTriggered();
    void HideRightActionTriggered();
    void PerspectiveOrIsometricViewActionTriggered();
    void StereoViewActionTriggered();
    void ImportCefalometryActionTiggered();
    void ImportCefalometryActionTiggeredStep2();
    void ExportCefalometryActionTiggered();
    void ExportCefalometryActionTiggeredStep2();
    void ExportCefalometryActionTiggeredStep3();
    void DeleteCefalometryActionTiggered();
    void DeleteCefalometryActionTiggeredStep2();
    void VolumeRangeChangedSlot(ushort first, ushort last);
    void BrightnessContrastChangedSlot(char brightness, char contrast);
    void ViewDoubleClickSlot(Vreo::Components::GLWidget* view);
    void SendMailToHalvik_AlignerRelated(QString subject, QString text);
    // The legal notice and "Page n / total" at the bottom of a page; the page counter advances.
    void SurgicalGuideReportFooter(QPainter& painter, int dwPaperLeft, int dwPaperHeight, int dwPaperWidth,
                                   int& nCurrentPage, int nPages);
    // The client lines, date and title beside the logo, "creators of", the
    // product name and the icon, from nTopPosition on, which advances.
    void SurgicalGuideReportHeader(QPainter& painter, int dwPaperLeft, int& nTopPosition, int dwPaperHeight,
                                   int dwPaperWidth, QString sTitle, QImage logo, QImage icon);
    void FocusChangedSlot(QWidget* old, QWidget* now);
    void UpdateComponentsSlot();
    void SagittalPlaneButtonClickedSlot();
    void FrontalPlaneButtonClickedSlot();
    void HorizontalPlaneButtonClickedSlot();
    // The whole model placed by the horizontal plane picked on its occlusal
    // surface, the views framed on it again; one undo step.
    void PlaceModelOnPlaneActionTriggered();
    void PointToPointMeasurementButtonClickedSlot();
    void PointToPlaneMeasurementButtonClickedSlot();
    void PlaneToPlaneMeasurementButtonClickedSlot();
    void AngleMeasurementButtonButtonClickedSlot();
    void SegmentMeasurementButtonButtonClickedSlot();
    void ReferencePointMeasurementButtonButtonClickedSlot();
    void OverjetMeasurementButtonClickedSlot();
    void OverbiteMeasurementButtonClickedSlot();
    void SectionByPlaneClickedSlot();
    void InverseSectionClickedSlot();
    void ResetSectionClickedSlot();
    void TakePictureActionTriggered();
    void ExportActionTriggered();
    void ExportVisibleObjectsSeperatelyTriggered();
    void UploadVREOActionTriggered();
    void PrintViewActionTriggered();
    void PrintViewWhiteActionTriggered();
    void Print1To1FrontActionTriggered();
    void Print1To1LeftActionTriggered();
    void Print1To1RightActionTriggered();
    void Print1To1TopActionTriggered();
    void Print1To1BottomActionTriggered();
    void PrintOcclusionActionTriggered();
    void PrintSurgicalGuideActionTriggered();
    void PrintDrillGuideActionTriggered();
    void PrintMeasurementsActionTriggered();
    void TeethSegmentationBatchActionTriggered();
    void ApplicationSettingsActionTriggered();
    void ShortcutsSettingsActionTriggered();
    void LastOpenedModel0ActionTriggered();
    void LastOpenedModel1ActionTriggered();
    void LastOpenedModel2ActionTriggered();
    void LastOpenedModel3ActionTriggered();
    void ModelPropertiesActionTriggered();
    void LockStudyActionTriggered();
    void ProjectOnPlaneActionTriggered();
    void HideShowActionTriggered();
    void HelpActionTriggered();
    void LanguageChangingActionTriggered();
    void MovePlaneAnteriorlyActionTriggered();
    void MovePlaneAnteriorlySmallActionTriggered();
    void MovePlanePosteriorlyActionTriggered();
    void MovePlanePosteriorlySmallActionTriggered();
    void ShowAllTabsActionTriggered();
    void ResetSoftwareGUIActionTriggered();
    void OpenAccountWindowActionTriggered();
    void LoadVREOExample1FileActionTriggered();
    void LoadVREOExample2FileActionTriggered();
    void LoadVREOExample3FileActionTriggered();
    void LoadVREOExampleBracketFileActionTriggered();
    void paintRequestedPrintView(QPrinter* printer);
    void paintRequestedPrintViewWhite(QPrinter* printer);
    void paintRequestedPrint1To1Front(QPrinter* printer);
    void paintRequestedPrint1To1Left(QPrinter* printer);
    void paintRequestedPrint1To1Right(QPrinter* printer);
    void paintRequestedPrint1To1Top(QPrinter* printer);
    void paintRequestedPrint1To1Bottom(QPrinter* printer);
    void paintRequestedPrintOcclusion(QPrinter* printer);
    void paintRequestedPrintSurgicalGuide(QPrinter* printer);
    void paintRequestedPrintDrillGuide(QPrinter* printer);
    void paintRequestedPrintMeasurements(QPrinter* printer);
    void UpdateCefalometryActions(bool shown);
    void UpdateContourActions(bool shown);
    // Switches the segmentation and cephalometry modes to the shown tab.
    void FollowTabModes();
    void ShowOclussionOnlyContactActionTriggered();
    void SetupStepActionTriggered();
    void OpenNextModelActionTriggered();
    void OpenNextModelActionTriggeredStep2();
    void MenageModelsActionTriggered();
    void MenageModelsActionTriggeredStep2();
    void UploadModel();
    void UploadModelError(QString text);
    void UploadModelInfo(QString text);
    void UploadModelSuccessful();
    void UploadModelForClientToCheck();
    void AcceptAndUploadStrippedModel();
    void AcceptAndUploadStrippedModelError(QString text);
    void AcceptAndUploadStrippedModelSuccessful();
    void UploadIPAModel();
    void ThreadError(QString text);
    void ThreadFinished();
    void GeometryIndexChanged(QAction* action);
    void SuperImposeModelsActionTriggered();
    void SuperImposeModelsActionTriggeredStep2();
    void CancelSuperImposeModelsActionTriggered();
    void SendFeedbackActionTriggered();
    void MenuHovered(QAction* action);
    void GeneratePDFwithSixViews();
    void OpenFTPManagementDialog();
    void OpenPersonalDialog();
    void NewModelFileActionTrigered();
    void OpenPDFWithInstructions();
    void GenerateXML();
    void ShowTabObject3DActionTriggered();
    void ShowTabAnalysisActionTriggered();
    void ShowTabNotesActionTriggered();
    void ShowTabMeasurementActionTriggered();
    void ShowTabArchesActionTriggered();
    void ShowTabArticulatorActionTriggered();
    void ShowTabPicturesActionTriggered();
    void ShowTabSetupActionTriggered();
    void ShowTabAlignersActionTriggered();
    void ShowTabCefalometryActionTriggered();
    void ShowTabIPAActionTriggered();
    void ShowTabRusActionTriggered();
    void ShowDatabaseActionTriggered();
    void ShowInterviewActionTriggered();
    void ShowCracowActionTriggered();
    void ShowAllObjectsAction();
    // "Detect collisions": the current model's collision option.
    void DetectCollisionsActionTriggered(bool checked);
    void WebViewActionTriggered();
    void TestOpenActionTriggered();
    void SemiautomaticSetupActionTrigered();
    void ShowTabMotionActionTriggered();
    void ViewerPictureActionTrigered();
    void OnUserAskYesNoQuestion(QString question);
    void OnUserAskTextQuestion(QString question);
    void ImportMaxillaSTLFileActionTriggered();
    void ImportMaxillaSTLFileActionTriggeredStep2();
    void ImportMaxillaSTLFileActionTriggeredStep3();
    void ImportMandibleSTLFileActionTriggered();
    void ImportMandibleSTLFileActionTriggeredStep2();
    void ImportMandibleSTLFileActionTriggeredStep3();
    void ImportSTLFileActionTriggered();
    void ImportSTLFileActionTriggeredStep2();
    void ImportSTLFileActionTriggeredStep3();
    void SetPerspectiveView(bool on, Vreo::History::HistorySet* pSet);
    void SetPerspectiveViewWithoutViewReset(bool on, Vreo::History::HistorySet* pSet);
    void ResetViews(Vreo::History::HistorySet* pSet);

    // TabHost: a tab's place among the docks tabified with it.
    void MoveDockTabUp(Components::TabVisibility* tab) override;
    void MoveDockTabDown(Components::TabVisibility* tab) override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A new layout of the window keeps its least size at what the layout needs.
    bool event(QEvent* event) override;

private:
    void CreateTabWidgets();
    // The pages of the tab stack, in stack order.
    enum TabPage
    {
        kObjects3DPage,
        kAnalysisPage,
        kArchesPage,
        kMeasurementsPage,
        kNotesPage,
        kArticulatorPage,
        kPicturePage,
        kContourPage,
        kAlignersPage,
        kCephalometryPage,
        kRusPage,
        kBracketsPage,
        kMotionPage,
        kPageCount
    };
    // Whether the page is made only when it is first shown or used (the others
    // are made with the window).
    static bool IsLatePage(int index);
    // The page, made and put into its place in the stack on first use.
    Components::TabVisibility* Page(int index);
    void MakeAllPages();
    // A new page of the index with its connections; the window is its parent.
    Components::TabVisibility* CreatePage(int index);
    // A late page just made gets what the refreshes gave the others.
    void RefreshNewPage(int index);
    // Whether a late page is enabled for the open study.
    bool LatePageEnabled(int index) const;
    // What a late page not made yet would do to the study when told it is hidden.
    void HideUnmadePage(int index);
    // What the Setup page asks of the views.
    Components::ContourTabViews ContourViews();
    // The Setup page's refresh for the study; while the page is not made, what
    // it keeps of it, until a refresh needs the page.
    void RefreshSetupPage(Studies::Study* study);
    // Shows or hides the aligners page and its button as the current model asks.
    void ShowAlignersPage();
    void CreateActions();
    void CreateMenus();
    void CreateToolBars();
    void CreateViewLayouts();
    // Print commands: a screen-resolution full-page printer under a modal
    // preview whose page requests go to the painter.
    void RunPrintPreview(const QString& documentName, void (MainWindow::*painter)(QPrinter*), bool ownWindowFlags);
    QString ViewDocumentName() const;
    // A 900 x 900 off-screen framebuffer of the view type, or null.
    Components::GLFramebufferObject* NewPrintFramebuffer(int viewType);
    void PaintTrueSizePage(QPrinter* printer, int viewType);
    void PaintViewPage(QPrinter* printer, bool white);
    // The measurements report of the open study's model.
    QString MeasurementsReportText(Geometry::Geometry& model) const;
    // The layout of the kind, made and brought up to date on first use.
    ViewLayout* Layout(Components::ViewLayoutKind kind);
    using LayoutMember = ViewLayout* MainWindow::*;
    static LayoutMember MemberOf(Components::ViewLayoutKind kind);
    // Connects a new layout, puts it into the central stack in its place and
    // gives it what the window gave the layouts made before it.
    void AdoptViewLayout(Components::ViewLayoutKind kind, ViewLayout* layout);

    // A plain action of the window: text, icon path of the current skin (empty:
    // none), shortcut index (-1: none), connected to the slot when one is given.
    QAction* NewAction(const char* text, const char* icon, int shortcutIndex, const char* slot);
    // The page shown in the central stack when it is a view layout.
    ViewLayout* ShownViewLayout() const;
    // Layout switch as an undo step (nothing when the target is active already).
    void SwitchLayout(ViewLayout* target);
    void SetViewMouseMode(int mode);
    void SetObjectMouseMode(int mode);
    // The focused view of the active layout turns; alternativeInCephalometry:
    // the alternative direction while the cephalometry tab is in front.
    void SetViewDirection(int direction, bool alternativeInCephalometry = false);
    // The view layouts of the central stack, in stack order.
    std::vector<ViewLayout*> StackLayouts() const;
    // The collision colours and the gingiva opacity after an undo or redo, then the refresh.
    void AfterUndoOrRedo();
    // Shows one tab: the others are told they are hidden, its button is
    // checked on the tab bar, the dock gets the title.
    // The views repaint once at the end, however many repaints the tabs ask for.
    void ShowTab(Components::TabVisibility* tab, QAction* button, const QString& dockTitle, bool enableSetupStep);
    // While held, the view repaints asked for are only noted; the release of the
    // last hold makes one repaint of the shown layout for all of them.
    void HoldViewRepaints();
    void ReleaseViewRepaints();
    // The views' paints during an open, from its start until it returns: each
    // view asked to draw meanwhile draws once after it (a queued paint).
    struct OpenRepaintHold
    {
        OpenRepaintHold();
        ~OpenRepaintHold();
        OpenRepaintHold(const OpenRepaintHold&) = delete;
        OpenRepaintHold& operator=(const OpenRepaintHold&) = delete;
    };
    // What a run does with the views and the shared OpenGL context.
    enum class GLHandOver
    {
        Context,    // updates off, the context goes to the worker
        UpdatesOff, // updates off only
        Later,      // the views keep drawing until the wait for the worker begins
    };
    // Runs a worker behind the shared dialog until it ends (one at a time).
    void RunWorker(MainWindowThread* worker, const QString& label, GLHandOver handOver = GLHandOver::Context);
    // The two halves of RunWorker: the start, and the wait behind the dialog.
    void StartWorker(MainWindowThread* worker, const QString& label, GLHandOver handOver);
    void WaitForWorker(MainWindowThread* worker);
    // The load worker's start of RunLoadWorker; false when no worker could be
    // made (the memory error was shown, unless quiet). reportsWait: see
    // MainWindowThread::SetReportsWait.
    bool StartLoadWorker(Studies::Study* study, bool addOnly, const QString& label, GLHandOver handOver,
                         bool quiet = false, bool reportsWait = true);
    // The study of a finished model file read, or null (and deleted) after the
    // error box with the failure text.
    Studies::Study* LoadedStudyOrFailure(Studies::Study* study, const QString& failure, const QString& file);
    // The box of a failed open or save: the text says what failed, the informative
    // text names the file and the cause that its reader or writer noted.
    void ShowFileFailure(const QString& title, const QString& text, const QString& file);
    // The layout a newly opened study is shown in.
    Components::ViewLayoutKind StudyLayoutKind() const;
    // True (and logged) when a worker runs: a command started meanwhile does nothing.
    bool RefuseWhileWorkerRuns(const char* command) const;
    // Replaces the load worker and runs it on the study; false when no worker
    // could be made (the memory error was shown).
    bool RunLoadWorker(Studies::Study* study, bool addOnly, const QString& label, GLHandOver handOver);
    bool RunSaveWorker(Studies::Study* study, const QString& label);
    // The laboratory uploads (mainwindow_laboratory.cpp): the log-in check; the study saved
    // under its name (false after a failed save); the stripped copy on the save worker;
    // the handler started on its own thread (copy: a file removed when it ends).
    bool LaboratoryLogInCheck();
    bool SaveStudyForUpload();
    QString PatientFolderForUpload();
    bool SaveStrippedCopy(const std::wstring& path);
    void StartLaboratoryUpload(FTP::FtpHandler* handler, void (FTP::FtpHandler::*operation)(), bool accept,
                               const QString& copy);
    // A model file read into a new study on the load worker; null, after the
    // error box with the failure text, when it was not read.
    Studies::Study* ReadModelFileIntoNewStudy(const std::wstring& path, const QString& label, const QString& failure,
                                              GLHandOver handOver, bool temporary = false,
                                              bool fromLaboratory = false);
    // Sets up and opens the open-model-file or the next-model dialog.
    void ShowModelFileDialog(QFileDialog* dialog, const QString& title);
    // A new study, or null after the memory error box.
    Studies::Study* NewStudy(bool createFirstModel);
    // The file dialog of a command, made on first use with its accepted signal
    // connected to the command's next step.
    QFileDialog* CommandFileDialog(QFileDialog*& slot, const char* nextStep);
    // The first chosen file of a dialog; WorkingDirectory becomes its folder.
    QString ChosenFile(QFileDialog* dialog, bool setWorkingDirectory);
    // A study file loaded into a new study (comparison); null when not read.
    Studies::Study* LoadComparisonStudy(const QString& file, bool modelFile);
    // The two comparison commands: studies or model files.
    void OpenComparison(bool modelFiles);
    // The save-as dialog set up for the study (after the laboratory notice); null without a study.
    QFileDialog* PrepareSaveStudyAsDialog();
    // The head of every window title.
    QString ApplicationTitle() const;
    void ImportCommandStep1(int command);
    void ImportCommandStep2(int command);
    void ImportCommandStep3(int command);
    // Starts the updater program when it is installed beside the program.
    void StartUpdater();
    void SetSkin(unsigned int skin, const char* styleSheet, bool applySkin);
    Geometry::Geometry* CurrentModel() const;
    // Parts of UpdateComponents: the layout check marks (exactly one) and the
    // object manipulation actions.
    void SetLayoutCheckMarks();
    void UpdateObjectActions(ViewLayout* layout, Geometry::Geometry* model, bool objectsShown);
    // The file chosen in the last open or save dialog.
    QString m_chosenFile;

public:
    // ---- Actions (file and model) ----
    QAction* NewModelFileAction = nullptr;
    QAction* LoadVREOFileAction = nullptr;
    QAction* LoadVREOFileForComparisonAction = nullptr;
    QAction* OpenDicomAction = nullptr;
    QAction* OpenDicomFolderAction = nullptr;
    QAction* OpenXRayVolumeAction = nullptr;
    QAction* SaveStudyAction = nullptr;
    QAction* SaveStudyAsAction = nullptr;
    QAction* ModelPropertiesAction = nullptr;
    QAction* CloseStudyAction = nullptr;
    QAction* ExportAction = nullptr;
    QAction* ExportVisibleObjectsSeperatelyAction = nullptr;
    QAction* ImportMaxillaSTLFileAction = nullptr;
    QAction* ImportMandibleSTLFileAction = nullptr;
    QAction* ImportSTLFileAction = nullptr;
    QAction* LoadArticulatorFileAction = nullptr;
    QAction* PrintViewAction = nullptr;
    QAction* PrintViewWhiteAction = nullptr;
    QAction* PrintOcclusionAction = nullptr;
    QAction* Print1To1FrontAction = nullptr;
    QAction* Print1To1LeftAction = nullptr;
    QAction* Print1To1RightAction = nullptr;
    QAction* Print1To1TopAction = nullptr;
    QAction* Print1To1BottomAction = nullptr;
    QAction* OpenPersonalDialogAction = nullptr;
    QAction* LastOpenedModel0Action = nullptr;
    QAction* LastOpenedModel1Action = nullptr;
    QAction* LastOpenedModel2Action = nullptr;
    QAction* LastOpenedModel3Action = nullptr;
    QAction* ImportCefalometryAction = nullptr;
    QAction* ExportCefalometryAction = nullptr;
    QAction* DeleteCefalometryAction = nullptr;
    QAction* ExitAction = nullptr;
    QAction* OpenNextModelAction = nullptr;
    QAction* MenageModelsAction = nullptr;
    QAction* SuperImposeModelsAction = nullptr;
    QAction* CancelSuperImposeModelsAction = nullptr;
    QAction* OpenAccountWindowAction = nullptr;
    QAction* ReplaceVREOFileAction = nullptr;
    QAction* OpenStudyAction = nullptr;
    QAction* OpenStudyForComparisonAction = nullptr;
    QAction* UploadModelAction = nullptr;
    QAction* LoadAttachmentAction = nullptr;
    QAction* MergeUpperObjectsAction = nullptr;
    QAction* MergeLowerObjectsAction = nullptr;
    QAction* MergeUpperAttachmentsAction = nullptr;
    QAction* MergeLowerAttachmentsAction = nullptr;
    QAction* ReplaceGeometryObjectAction = nullptr;
    QAction* TeethSegmentationBatchAction = nullptr;
    QAction* LockStudyAction = nullptr;
    QAction* ExportAttachementsAction = nullptr;
    QAction* GeneratePDFwithSixViewsAction = nullptr;
    QAction* OpenFTPManagementDialogAction = nullptr;
    // ---- View, layout and movement ----
    QAction* SixViewAction = nullptr;
    QAction* CustomViewAction = nullptr;
    QAction* SuperimpositionViewAction = nullptr;
    QAction* FourViewAction = nullptr;
    QAction* OneViewAction = nullptr;
    QAction* OcclusionViewAction = nullptr;
    QAction* DoubleViewAction = nullptr;
    QActionGroup* LayoutActionGroup = nullptr;
    QAction* PerspectiveOrIsometricViewAction = nullptr;
    QAction* StereoViewAction = nullptr;
    QAction* ResetViewAction = nullptr;
    QAction* FrontViewAction = nullptr;
    QAction* BackViewAction = nullptr;
    QAction* LeftViewAction = nullptr;
    QAction* RightViewAction = nullptr;
    QAction* TopViewAction = nullptr;
    QAction* BottomViewAction = nullptr;
    QAction* ShowGridAction = nullptr;
    QAction* BothJawAction = nullptr;
    QAction* UpperJawAction = nullptr;
    QAction* LowerJawAction = nullptr;
    QAction* HideBasesAction = nullptr;
    QAction* HideLeftAction = nullptr;
    QAction* HideRightAction = nullptr;
    QAction* TranslateViewAction = nullptr;
    QAction* RotateViewAction = nullptr;
    QAction* ScaleViewAction = nullptr;
    QAction* PickPointAction = nullptr;
    QAction* TranslateObjectAction = nullptr;
    QAction* RotateObjectAction = nullptr;
    QAction* TranslatePivotAction = nullptr;
    QAction* ScaleObjectAction = nullptr;
    QAction* ScaleSingleViewAction = nullptr;
    QAction* ScaleAllViewsAction = nullptr;
    QAction* TranslateSingleViewAction = nullptr;
    QAction* TranslateAllViewsAction = nullptr;
    QMenu* ScaleViewMenu = nullptr;     // no parent; deleted by the destructor
    QMenu* TranslateViewMenu = nullptr; // no parent; deleted by the destructor
    QAction* Show3DObjectsAction = nullptr;
    QAction* ShowAllAction = nullptr;
    // ---- Planes, sections, measurements, volume ----
    QAction* HorizontalPlaneAction = nullptr;
    QAction* SagittalPlaneAction = nullptr;
    QAction* FrontalPlaneAction = nullptr;
    QAction* PlaceModelOnPlaneAction = nullptr;
    QAction* MovePlaneAnteriorlyAction = nullptr;
    QAction* MovePlaneAnteriorlySmallAction = nullptr;
    QAction* MovePlanePosteriorlyAction = nullptr;
    QAction* MovePlanePosteriorlySmallAction = nullptr;
    QAction* SectionByPlaneAction = nullptr;
    QAction* InverseSectionAction = nullptr;
    QAction* ResetSectionAction = nullptr;
    QAction* PointToPointMeasurementAction = nullptr;
    QAction* PointToPlaneMeasurementAction = nullptr;
    QAction* AngleMeasurementAction = nullptr;
    QAction* SegmentMeasurementAction = nullptr;
    QAction* PlaneToPlaneMeasurementAction = nullptr;
    QAction* OverbiteMeasurementAction = nullptr;
    QAction* OverjetMeasurementAction = nullptr;
    QAction* ProjectOnPlaneAction = nullptr;
    QAction* PrintMeasurementsAction = nullptr;
    QAction* ReferencePointMeasurementAction = nullptr;
    QAction* ShowPlanesAction = nullptr;
    QAction* ShowVolumeAction = nullptr;
    QAction* ShowOutlineAction = nullptr;
    QAction* ShowMIPVolumeQualityAction = nullptr;
    QAction* ShowGoodVolumeQualityAction = nullptr;
    QAction* SwapRightLeftAction = nullptr;
    QAction* SwapTopWithBottomAction = nullptr;
    QAction* SwapFrontWithBackAction = nullptr;
    // ---- History, tools, skins, window, help ----
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;
    QAction* ClearHistoryAction = nullptr;
    QAction* TakePictureAction = nullptr;
    QAction* GenerateXMLAction = nullptr;
    QAction* ShowOclussionAction = nullptr;
    QAction* ShowOclussionOnlyContactAction = nullptr;
    QAction* UpdateOclussionAction = nullptr;
    QAction* SemiautomaticSetupAction = nullptr;
    QAction* ShowCollisionAction = nullptr;
    QAction* SkinDarkAction = nullptr;
    QAction* SkinLightAction = nullptr;
    QAction* ApplicationSettingsAction = nullptr;
    QAction* LanguageChangingAction = nullptr;
    QAction* ShortcutsSettingsAction = nullptr;
    QAction* HideShowAction = nullptr;
    QAction* ResetSoftwareGUIAction = nullptr;
    QAction* HelpAction = nullptr;
    QAction* SendFeedbackAction = nullptr;
    QAction* AboutAction = nullptr;
    QAction* DetectCollisionsAction = nullptr;
    QAction* VersionHistoryAction = nullptr;
    QAction* OpenPDFWithInstructionsAction = nullptr;
    QAction* SkinBeigeAction = nullptr;
    QAction* SkinGreyAction = nullptr;
    QAction* SkinMoonAction = nullptr;
    // ---- Toolbars and tab bar ----
    QAction* SetupStepAction = nullptr;
    QAction* ShowTabObject3DAction = nullptr;
    QAction* ShowTabAnalysisAction = nullptr;
    QAction* ShowTabNotesAction = nullptr;
    QAction* ShowTabMeasurementAction = nullptr;
    QAction* ShowTabArchesAction = nullptr;
    QAction* ShowTabArticulatorAction = nullptr;
    QAction* ShowTabPicturesAction = nullptr;
    QAction* ShowTabSetupAction = nullptr;
    QAction* ShowTabAlignersAction = nullptr;
    QAction* ShowTabCefalometryAction = nullptr;
    QAction* ShowTabIPAAction = nullptr;
    QAction* ShowTabMotionAction = nullptr;
    QAction* ShowTabRusAction = nullptr;
    QActionGroup* TabActionGroup = nullptr;
    MyToolbar* FirstToolbar = nullptr;
    MyToolbar* SecondToolbar = nullptr;
    MyToolbar* ThirdToolbar = nullptr;
    MyToolbar* TabBar = nullptr;
    QToolButton* TranslateViewButton = nullptr;
    QToolButton* ScaleViewButton = nullptr;
    // ---- Menus ----
    QMenu* FileMenu = nullptr;
    QMenu* Print1To1Menu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* MovementMenu = nullptr;
    QMenu* ViewMenu = nullptr;
    QMenu* CurrentViewMenu = nullptr;
    QMenu* PlanesMenu = nullptr;
    QMenu* SectionMenu = nullptr;
    QMenu* MeasurementsMenu = nullptr;
    QMenu* ToolsMenu = nullptr;
    QMenu* SkinMenu = nullptr;
    QMenu* WindowMenu = nullptr;
    QMenu* ToolbarsMenu = nullptr;
    QMenu* ManageModelsMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QActionGroup* GeometryActionGroup = nullptr;

private:
    // (action, shortcut index) of every action with a keyboard shortcut.
    std::vector<std::pair<QAction*, int>> m_shortcutActions;

    MainWindowThread* m_runningWorker = nullptr;
    std::unique_ptr<GuiThreadObserver> m_studyObserver;
    QFileDialog* m_openStudyDialog = nullptr;
    QFileDialog* m_saveStudyAsDialog = nullptr;
    QFileDialog* m_openModelFileDialog = nullptr;
    QFileDialog* m_nextModelDialog = nullptr;
    Components::STLImportDialog* m_stlImportDialogs[3] = {nullptr, nullptr, nullptr};
    QString m_importFiles[3];
    bool m_addOnlyFlag = false;
    bool m_logoutFlag = false;
    MainWindowThreadProgressJob* m_jobWorker = nullptr;
    MainWindowThreadLoadStudy* m_loadWorker = nullptr;
    MainWindowThreadSaveStudy* m_saveWorker = nullptr;
    Studies::Study* m_readAheadStudy = nullptr; // read by the load worker for the file named at start
    // The range's end and whether the running worker has reported it (set on its thread).
    std::atomic<int> m_reportTotal{0};
    std::atomic<bool> m_reportedMaximum{false};
    std::wstring m_readAheadPath;
    Studies::Study* m_study = nullptr;
    Studies::Study* m_superimpositionStudy = nullptr; // auxiliary study of a superimposition
    Studies::Study* m_setAsideStudy = nullptr;        // the study set aside while superimposed
    QStackedLayout* m_centralStack = nullptr;
    // Each null until the layout is first used (the one-view layout is made
    // with the window).
    ViewLayout* m_superimpositionView = nullptr;
    ViewLayout* m_oneView = nullptr;
    ViewLayout* m_fourView = nullptr;
    ViewLayout* m_doubleView = nullptr;
    ViewLayout* m_occlusionView = nullptr;
    ViewLayout* m_sixView = nullptr;
    ViewLayout* m_customView = nullptr;
    ViewLayout* m_panoramicView = nullptr;
    QFutureWatcher<void>* m_futureWatcher = nullptr;
    QFutureWatcher<void>* m_futureWatcher2 = nullptr;
    MyDockWidget* m_tabsDock = nullptr;
    QStackedWidget* m_tabStack = nullptr;
    std::vector<Components::TabVisibility*> m_tabList;
    Components::Objects3DTabWidget* m_objects3DTab = nullptr;
    AnalisysTabWidget* m_analysisTab = nullptr;
    ArchesTabWidget* m_archesTab = nullptr;
    MeasurementsTabWidget* m_measurementsTab = nullptr;
    NotesTabWidget* m_notesTab = nullptr;
    VirtualArticulatorTabWidget* m_articulatorTab = nullptr;
    PictureTabWidget* m_pictureTab = nullptr;
    ContourTabWidget* m_contourTab = nullptr;
    // What the Setup page's refreshes keep while the page is not made.
    Components::ContourTabState m_contourState;
    AlignersTabWidget* m_alignersTab = nullptr;
    CephalometryTabWidget* m_cephalometryTab = nullptr;
    RusianPluginTabWidget* m_rusTab = nullptr;
    BracketsTabWidget* m_bracketsTab = nullptr;
    MotionTabWidget* m_motionTab = nullptr;
    QString m_tabTitles[22];
    ViewLayout* m_activeViewWidget = nullptr; // not owned; never null after construction
    uint8_t m_activeViewFlag = 0;             // kept with the active layout by its undo
    bool m_bindingStudy = false;              // UseStudy binds every made layout itself
    bool m_cephalometryMode = false;
    // The layout shown when the cephalometry mode began: shown again when it ends.
    ViewLayout* m_layoutBeforeCephalometry = nullptr;
    bool UpdatingComponents = false;
    int m_viewRepaintHolds = 0;
    // While the repaints are held (a side tab switch), UpdateComponents waits
    // for the switch's own refresh at its end (noting that one was asked for).
    bool m_runningHeldRefresh = false;
    bool m_refreshHeld = false;
    // The kinds of repaint noted while held (bits of ViewRepaint in mainwindow_commands.cpp).
    unsigned m_heldViewRepaints = 0;
    bool m_segmentationSwitchPending = true;
    QString m_texts[3];
    std::vector<int> m_lists[4];

    // Cephalometry definition files (mainwindow_cephalometryfiles.cpp); made on first use.
    QFileDialog* m_cephalometryImportDialog = nullptr;
    Components::ExportCephalometryDialog* m_cephalometryExportList = nullptr;
    QFileDialog* m_cephalometryExportDialog = nullptr;
    Components::ExportCephalometryDialog* m_cephalometryDeleteList = nullptr;
    // The "Export error" box of a failed export (mainwindow_stlexport.cpp).
    void ShowExportError();

public:
    // ---- Merge and batch commands (mainwindow_merge.cpp) ----
    // The batch's output for a model file: "<stem>_semi_pro" with the study
    // extension beside it; empty when the name does not end in ".q7m" (any case).
    static QString SemiProFileName(const QString& file);
    // Loads, re-contours and saves one model file of the batch; false when
    // skipped (no model name, an output that exists, a failed load or
    // re-contouring); a skipped output is logged.
    static bool SegmentBatchFile(const QString& file);

private:
    // The jaw's teeth, attachments and gingiva joined into one new object.
    void MergeJawFromView(bool lower);
    // ---- Measurement tools and display toggles (mainwindow_measurements.cpp) ----
    // With a current model: the measurements tab to the front, then the model's tool toggled.
    void TogglePickTool(void (Geometry::Geometry::*toggle)());
    // With a current model: the measurements tab to the front, then the selected plane moved.
    void MoveCurrentPlane(float distance);
    // The active layout takes the keyboard focus (key presses reach its views).
    void FocusActiveLayout();

    // CD container (mainwindow_cdcontainer.cpp).
    QString m_cdImageFile;
    MainWindowThreadCreateCDContainer* m_cdContainerWorker = nullptr; // child of the window
    std::function<void(MainWindowThreadCreateCDContainer&)> m_cdContainerSetUp;

public:
    // The CD image: asks for the ISO file name, then builds the container.
    void CreateCDContainerActionTriggered();
    // Empties the container folder, saves the study into it, copies the
    // program and DICOM files and writes m_cdImageFile; one "Saving error"
    // box for whatever failed.
    void CreateCDContainerActionTriggeredStep2();
    void SetCDImageFile(const QString& file) { m_cdImageFile = file; }
    // Adjusts each container worker before it starts (the program files, the tool).
    void SetCDContainerSetUp(std::function<void(MainWindowThreadCreateCDContainer&)> setUp);
    // The "ISO" folder of the temporary folder, with a trailing separator.
    static QString CDContainerFolder();

private:
    // Model management (mainwindow_models.cpp); made on first use, kept.
    QFileDialog* m_replaceModelFileDialog = nullptr;
    Components::MenageModelWidget* m_menageModelWidget = nullptr;
    Components::ChooseModelForSuperimpositionDialog* m_superimpositionChooser = nullptr;
};

} // namespace App
} // namespace Vreo
