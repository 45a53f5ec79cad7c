#pragma once

#include "components/widgets/tabvisibility.h"

#include <QDateTime>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPainter;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSlider;
class QToolBar;
class QToolBox;
class QWidget;

namespace Vreo {
namespace Math {
struct Point;
}
namespace Cephalometry {
class Cephalometry;
}
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Images {
class ExternalImageList;
class InternalImage;
}
namespace Studies {
class Study;
}
namespace Components {

class CephalometryHelpWindow;
class CephalometryLiveTable;
class GroupBox;
class HarmonyBoxWidget;
class ListWidget;
class PictureListView;
class ViewPictureWidget;

// The cephalometry tab: choosing a definition, starting it on the model's
// X-ray picture, walking through its points, results and comparison, help
// lines and soft-tissue contours, and the reports.
class CephalometryTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    CephalometryTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CephalometryTabWidget() override;

    void Update(Studies::Study* study);
    void ShowHelpPictureWindow(bool show);
    void ShowLiveTable(bool show);
    void HideFloatingWindows();
    void RetranslateUi();

    Studies::Study* GetStudy() const { return study; }
    const std::vector<std::wstring>& GetDefinitionPaths() const { return definitionPaths; }
    const std::wstring& GetCurrentDefinitionPath() const { return currentDefinitionPath; }
    QToolBox* GetToolBox() const { return toolBox; }
    QComboBox* GetDefinitions() const { return definitions; }
    QPushButton* GetStartButton() const { return startButton; }
    QPushButton* GetNextButton() const { return nextButton; }
    QPushButton* GetPrevButton() const { return prevButton; }
    QPushButton* GetResetAllButton() const { return resetAllButton; }
    QPushButton* GetResultsButton() const { return resultsButton; }
    QPushButton* GetPrintButton() const { return printButton; }
    QPushButton* GetResetAdjustmentsButton() const { return resetAdjustmentsButton; }
    QPushButton* GetCompareButton() const { return compareButton; }
    QCheckBox* GetShowNames() const { return showNames; }
    QCheckBox* GetShowHelpPicture() const { return showHelpPicture; }
    QCheckBox* GetMoveAlongLine() const { return moveAlongLine; }
    QSlider* GetGammaSlider() const { return gammaSlider; }
    QSlider* GetBrightnessSlider() const { return brightnessSlider; }
    QSlider* GetContrastSlider() const { return contrastSlider; }
    GroupBox* GetAdjustments() const { return adjustments; }
    QListWidget* GetPointsList() const { return pointsList; }
    ListWidget* GetHelpLinesList() const { return helpLinesList; }
    QLabel* GetNameLabel() const { return nameLabel; }
    PictureListView* GetCompareToList() const { return compareToList; }
    PictureListView* GetCompareWithList() const { return compareWithList; }
    ViewPictureWidget* GetPictureViewer() const { return pictureViewer; }
    QScrollArea* GetPictureViewerWindow() const { return pictureViewerWindow; }
    CephalometryHelpWindow* GetHelpPictureWindow() const { return helpPictureWindow; }
    CephalometryLiveTable* GetLiveTable() const { return liveTable; }
    HarmonyBoxWidget* GetHarmonyBox() const;
    // The comparison's display flags of the current model (false without one).
    bool IsCompareShowPoints() const;
    bool IsCompareShowLines() const;
    bool IsCompareShowSoftTissue() const;

    // The table kinds of the value rule: the results, or the values of both analyses.
    enum class Table { Results, BothAnalyses };
    // The result table of the analysis into the HTML table buffer (rows
    // only; no begin or end). signs: the six harmony box signs' last values.
    static void AppendResultRows(const Cephalometry::Cephalometry& analysis, bool calibrated, Table table,
                                 float harmony[6]);
    // The table buffer drawn on a white picture of the document's size.
    static QImage RenderTable();
    // The superimposition of D's B1-B2 onto C's A1-A2 about the x axis.
    static void Superimpose(Cephalometry::Cephalometry& compared, const Math::Point& a1, const Math::Point& a2,
                            const Math::Point& b1, const Math::Point& b2);
    QAction* GetAddNewAction() const { return addNewAction; }
    QAction* GetEditAction() const { return editAction; }
    QAction* GetDrawSoftTissueAction() const { return drawSoftTissueAction; }
    QAction* GetEraseSoftTissueAction() const { return eraseSoftTissueAction; }
    QAction* GetShowPointsAction() const { return showPointsAction; }
    QAction* GetShowLinesAction() const { return showLinesAction; }
    QAction* GetShowSoftTissuesAction() const { return showSoftTissuesAction; }
    QAction* GetCompareValuesAction() const { return compareValuesAction; }
    QAction* GetAddHelpLineAction() const { return addHelpLineAction; }
    QAction* GetPrintReportAction() const { return printReportAction; }
    QAction* GetRenameAction() const { return renameAction; }
    QAction* GetRemoveAction() const { return removeAction; }
    bool IsCompareShown() const;

    // The help-line menu (Rename, Remove); null over an empty list or
    // without an analysis. Owned by the caller.
    QMenu* BuildHelpLineMenu();
    // The result PDF's HTML around the table buffer.
    static QString ResultHtml(const QString& patient, const QString& modelFile, const QString& name,
                              const QString& screenshot);

    // What the result PDF asks of the window: the size of the current view
    // area and a rendering of it for print (width, height); null without one.
    std::function<QSize()> viewAreaSize;
    std::function<std::unique_ptr<QImage>(int, int)> screenShot;

    // The page index of each tool box page.
    enum Page { kBase = 0, kWizard = 1, kCompare = 2, kSurgery = 3 };

signals:
    void PrintViewOnPainter(QPainter* painter);

public:
    // What showing or hiding the page does to the study; the window does it
    // for a page not made yet.
    static void ShowInStudy(Studies::Study* study, bool shown);

public slots:
    void PointSelectClickedSlot();
    void CalibratePictureActionTriggered();
    void CalibrationDoneSlot();
    void CreateCephalometryClickedSlot();
    void StartCephalometryClickedSlot();
    void CephalometriesIndexChange(int index);
    void CephalometryWidgetCurrentChanged(int page);
    void NextStepClickedSlot();
    void PrevStepClickedSlot();
    void FinshCephalometryClickedSlot();
    void OnPrintResultTableToFilePushButtonClicked();
    void EditCephalometryClickedSlot();
    void ShowCephalometryNamesChangedSlot(int state);
    void ValueSliderChanged(int value);
    void SliderRelased();
    void ResetAdjustmentsClickedSLot();
    void ShowHelpPictureChangedSlot(int state);
    void ResetAllClickedSlot();
    void DrawSoftTisueActionTriggered();
    void EraseSoftTisueActionTriggered();
    void CompareActionTriggered();
    void ShowPointsActionTriggered();
    void ShowLinesActionTriggered();
    void ShowSoftTisuesActionTriggered();
    void CompareValuesActionTriggered();
    void RenameHelpLineActionTriggered();
    void RemoveHelpLineActionTriggered();
    void CepehalometryHelpLineActionClickedSlot();
    void LinesListRowChangedSlot(int row);
    void customContextMenuRequestedLinesListSlot(const QPoint& point);
    void CephalometryMoveAlongLine(int state);
    void PrintSurgeryReportActionClickedSlot();
    void paintRequestedPrintSurgeryReport(QPrinter* printer);
    void TryFocusMainWindow();
    void visibilityChangedSlot(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildActions();
    QWidget* BuildBasePage();
    QWidget* BuildWizardPage();
    QWidget* BuildComparePage();
    QWidget* BuildSurgeryPage();
    QToolBar* NewToolBar(QWidget* page);
    void RefreshDefinitionList();
    void RefreshPointsList(Cephalometry::Cephalometry& analysis);
    bool PickXRayPicture(History::HistorySet* set);
    void DeleteFloatingWindows();
    void DeletePictureViewer();
    // The study and its current model, or null when either is missing.
    Geometry::Geometry* CurrentModel() const;
    // The analysis of the current model's X-ray picture; null without one.
    Cephalometry::Cephalometry* CurrentAnalysis() const;
    Images::InternalImage* CurrentXRayPicture() const;
    // The current model's compared analysis while its picture carries it.
    Cephalometry::Cephalometry* ResolvedCompared() const;
    void RelayUpdate();
    // The live table made on first use for the analysis and shown, or hidden
    // when the tab is.
    void ShowLiveTableFor(Cephalometry::Cephalometry* analysis);
    // "Do you want to add results picture?" and the name; the picture kept with undo.
    void OfferResultsPicture(const QImage& image);
    // The point dialog of the comparison; false when cancelled.
    bool ChoosePointPair(const QString& title, const Cephalometry::Cephalometry& current,
                         const Cephalometry::Cephalometry& compared, Math::Point& a, Math::Point& b);
    // The picture viewer window made anew for the picture, sized to the desktop.
    void ShowInPictureViewer(const QImage& image);

    Studies::Study* study = nullptr; // not owned
    int tabNumber = 4;
    bool updating = false;
    // The comparison's display: shown while page 2 is, and its three parts.
    std::vector<std::wstring> definitionPaths;
    // The folder the list was made from and its change time then; invalid when the
    // listing may not be kept (the folder had changed too recently to tell a change
    // made right after the listing).
    std::wstring listedFolder;
    QDateTime listedFolderChange;
    std::wstring currentDefinitionPath;
    ViewPictureWidget* pictureViewer = nullptr;  // owned
    QScrollArea* pictureViewerWindow = nullptr;  // owned
    CephalometryHelpWindow* helpPictureWindow = nullptr; // owned
    CephalometryLiveTable* liveTable = nullptr;  // owned
    QPointer<HarmonyBoxWidget> harmonyBox;       // deletes itself when closed
    std::unique_ptr<Images::ExternalImageList> compareToImages;
    std::unique_ptr<Images::ExternalImageList> compareWithImages;

    QToolBox* toolBox = nullptr;
    QComboBox* definitions = nullptr;
    QPushButton* startButton = nullptr;
    QLabel* nameLabel = nullptr;
    QCheckBox* showNames = nullptr;
    QCheckBox* showHelpPicture = nullptr;
    GroupBox* adjustments = nullptr;
    QLabel* gammaLabel = nullptr;
    QLabel* brightnessLabel = nullptr;
    QLabel* contrastLabel = nullptr;
    QPushButton* resetAdjustmentsButton = nullptr;
    QSlider* gammaSlider = nullptr;
    QSlider* brightnessSlider = nullptr;
    QSlider* contrastSlider = nullptr;
    QListWidget* pointsList = nullptr;
    QPushButton* prevButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* resetAllButton = nullptr;
    QPushButton* resultsButton = nullptr;
    QPushButton* printButton = nullptr;
    QLabel* compareToLabel = nullptr;
    QLabel* compareWithLabel = nullptr;
    PictureListView* compareToList = nullptr;
    PictureListView* compareWithList = nullptr;
    QPushButton* compareButton = nullptr;
    QCheckBox* moveAlongLine = nullptr;
    ListWidget* helpLinesList = nullptr;

    QAction* addNewAction = nullptr;
    QAction* editAction = nullptr;
    QAction* drawSoftTissueAction = nullptr;
    QAction* eraseSoftTissueAction = nullptr;
    QAction* showPointsAction = nullptr;
    QAction* showLinesAction = nullptr;
    QAction* showSoftTissuesAction = nullptr;
    QAction* compareValuesAction = nullptr;
    QAction* addHelpLineAction = nullptr;
    QAction* printReportAction = nullptr;
    QAction* renameAction = nullptr;
    QAction* removeAction = nullptr;
};

// The floating window with the help picture of the current point and a
// marker where that point lies on it.
class CephalometryHelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CephalometryHelpWindow(QWidget* parent = nullptr);
    void SetImage(const QImage& image);
    void SetMarker(float x, float y);
    const QImage& GetImage() const;
    QPointF GetMarker() const { return marker; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QImage> image;
    QPointF marker;
};

} // namespace Components
} // namespace Vreo
