/*
 * Builds a tool box of four pages for choosing a definition, placing points, comparing and
 * surgery, and ties them to the study's current model. Update is the one refresh: it stores the
 * study and sets the controls from the model, with a flag raised so that the slots it sets off do
 * not write back. User actions go the other way: a slot changes the model or analysis, often
 * gathering the changes in one history set, and then asks the study to refresh and repaint. Model,
 * picture and analysis are looked up again for each action, while the help picture, result table
 * and calibration windows are separate windows released by hand.
 */
#include "components/cephalometry/cephalometrytabwidget.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/cephalometry/cephalometrylivetable.h"
#include "components/cephalometry/cephalometrywizard.h"
#include "components/widgets/groupbox.h"
#include "components/cephalometry/harmonyboxwidget.h"
#include "components/widgets/listview.h"
#include "components/widgets/listwidget.h"
#include "components/pictures/picturedialogs.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/viewpicturewidget.h"
#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "studies/historycommandcephalometry.h"
#include "studies/picturelistcreator.h"
#include "studies/study.h"
#include "utils/fileutils.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopWidget>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStringListModel>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QVBoxLayout>

#include <list>

namespace Vreo {
namespace Components {

using ApplicationSettings::Settings;
using History::HistoryManager;
using History::HistorySet;
using History::Cephalometry::HistoryCommandCephalometry;

namespace {

QIcon SkinIcon(const wchar_t* file)
{
    return CreateIcon(QString::fromStdWString(Settings::GetInstance()->GetLayoutResourceFolder(file)));
}

QSlider* NewSlider(QWidget* parent, int minimum, int maximum, int value)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    // The range comes first because a slider clamps its value to the range it has: with the
    // default of 0 to 99, a start value of 100 would become 99.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    return slider;
}

} // namespace

// ---- The help picture window ----

CephalometryHelpWindow::CephalometryHelpWindow(QWidget* parent) : QWidget(parent), image(std::make_unique<QImage>())
{
}

void CephalometryHelpWindow::SetImage(const QImage& newImage)
{
    *image = newImage;
    update();
}

// The position is kept in picture pixels and converted only when painting, so it stays right when
// the window is resized.
void CephalometryHelpWindow::SetMarker(float x, float y)
{
    marker = QPointF(x, y);
    update();
}

const QImage& CephalometryHelpWindow::GetImage() const { return *image; }

void CephalometryHelpWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background is filled before the test for a picture, so that a window without one is
    // plain white.
    painter.fillRect(rect(), Qt::white);
    if (image->isNull())
        return;
    // The picture fitted into the window, the marker with it.
    const QSize fitted = image->size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.drawImage(target, *image);
    // The proportions are kept, so one factor serves both directions. A 400 x 200 picture in a
    // window of 200 x 300 is drawn 200 x 100 from y = 100 with a factor of 0.5, and a marker at
    // (100, 50) lands at (50, 125).
    const double f = image->width() > 0 ? double(fitted.width()) / image->width() : 1.0;
    const QPointF at(target.left() + marker.x() * f, target.top() + marker.y() * f);
    painter.setPen(QPen(Qt::red, 2));
    painter.drawEllipse(at, 5.0, 5.0);
}

// ---- Construction ----

CephalometryTabWidget::CephalometryTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags)
    , compareToImages(std::make_unique<Images::ExternalImageList>(nullptr))
    , compareWithImages(std::make_unique<Images::ExternalImageList>(nullptr))
{
    m_tabVisible = isVisible();
    setObjectName(QStringLiteral("Cephalometry"));
    setMinimumSize(150, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    toolBox = new QToolBox(this);
    layout->addWidget(toolBox, 5000);

    // The actions must exist before the pages, whose tool bars take them up.
    BuildActions();
    // The order of these four calls gives the pages their indexes, which the constants kBase,
    // kWizard, kCompare and kSurgery have to match. The titles are empty until RetranslateUi sets
    // them.
    toolBox->addItem(BuildBasePage(), QString());
    toolBox->addItem(BuildWizardPage(), QString());
    toolBox->addItem(BuildComparePage(), QString());
    toolBox->addItem(BuildSurgeryPage(), QString());
    // Connected only after the pages are in, because adding the first page to an empty tool box
    // already changes the current index.
    connect(toolBox, &QToolBox::currentChanged, this, &CephalometryTabWidget::CephalometryWidgetCurrentChanged);
    RetranslateUi();
}

CephalometryTabWidget::~CephalometryTabWidget()
{
    // The help picture, the live table and the calibration window are created without a parent, so
    // Qt does not delete them with this widget. They are hidden and then deleted here; a pointer
    // that is still null is harmless to delete.
    HideFloatingWindows();
    DeletePictureViewer();
    delete helpPictureWindow;
    delete liveTable;
    delete harmonyBox;
}

void CephalometryTabWidget::BuildActions()
{
    // The slots hang on triggered, which a user's click emits but setChecked does not. Update can
    // therefore set the check marks from the model without starting the tools behind them.
    const auto make = [this](const wchar_t* icon, bool checkable, void (CephalometryTabWidget::*slot)()) {
        auto* action = new QAction(this);
        if (icon != nullptr)
            action->setIcon(SkinIcon(icon));
        action->setCheckable(checkable);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    addNewAction = make(L"toolbar/addmacro.png", false, &CephalometryTabWidget::CreateCephalometryClickedSlot);
    editAction = make(L"toolbar/cephalometry_edit.png", false, &CephalometryTabWidget::EditCephalometryClickedSlot);
    drawSoftTissueAction = make(L"toolbar/draw-line.png", true, &CephalometryTabWidget::DrawSoftTisueActionTriggered);
    eraseSoftTissueAction =
        make(L"toolbar/erase-line.png", true, &CephalometryTabWidget::EraseSoftTisueActionTriggered);
    showPointsAction = make(L"toolbar/show-points.png", true, &CephalometryTabWidget::ShowPointsActionTriggered);
    showLinesAction = make(L"toolbar/show-lines.png", true, &CephalometryTabWidget::ShowLinesActionTriggered);
    showSoftTissuesAction =
        make(L"toolbar/show-soft-tissue.png", true, &CephalometryTabWidget::ShowSoftTisuesActionTriggered);
    compareValuesAction =
        make(L"toolbar/compare-cephalometry.png", false, &CephalometryTabWidget::CompareValuesActionTriggered);
    addHelpLineAction =
        make(L"toolbar/addmacro.png", true, &CephalometryTabWidget::CepehalometryHelpLineActionClickedSlot);
    printReportAction =
        make(L"toolbar/printselectednote.png", false, &CephalometryTabWidget::PrintSurgeryReportActionClickedSlot);
    renameAction = make(nullptr, false, &CephalometryTabWidget::RenameHelpLineActionTriggered);
    removeAction = make(nullptr, false, &CephalometryTabWidget::RemoveHelpLineActionTriggered);
}

QToolBar* CephalometryTabWidget::NewToolBar(QWidget* page)
{
    auto* bar = new QToolBar(page);
    const int size = Settings::GetToolbarIconSize();
    bar->setIconSize(QSize(size, size));
    return bar;
}

namespace {

// Hands back the page and, through the reference, its layout, to which the caller adds the
// controls from top to bottom.
QWidget* NewPage(QWidget* parent, QVBoxLayout*& layout)
{
    auto* page = new QWidget(parent);
    layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 5, 5);
    return page;
}

} // namespace

QWidget* CephalometryTabWidget::BuildBasePage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = NewPage(toolBox, layout);
    QToolBar* bar = NewToolBar(page);
    bar->addAction(addNewAction);
    bar->addAction(editAction);
    layout->addWidget(bar);
    definitions = new QComboBox(page);
    layout->addWidget(definitions);
    startButton = new QPushButton(page);
    layout->addWidget(startButton);
    // The empty widget with the large stretch takes up the spare height and keeps the controls at
    // the top of the page.
    layout->addWidget(new QWidget(page), 5000);
    connect(definitions, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CephalometryTabWidget::CephalometriesIndexChange);
    connect(startButton, &QPushButton::clicked, this, &CephalometryTabWidget::StartCephalometryClickedSlot);
    return page;
}

QWidget* CephalometryTabWidget::BuildWizardPage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = NewPage(toolBox, layout);
    QToolBar* bar = NewToolBar(page);
    // The same two action objects also sit on the surgery page's tool bar, so their check marks
    // and enabled states agree on both pages.
    bar->addAction(drawSoftTissueAction);
    bar->addAction(eraseSoftTissueAction);
    layout->addWidget(bar);

    nameLabel = new QLabel(page);
    QFont font = nameLabel->font();
    font.setPixelSize(font.pixelSize() + 20);
    nameLabel->setFont(font);
    layout->addWidget(nameLabel);
    showNames = new QCheckBox(page);
    layout->addWidget(showNames);
    showHelpPicture = new QCheckBox(page);
    layout->addWidget(showHelpPicture);

    adjustments = new GroupBox(page);
    auto* groupLayout = new QVBoxLayout(adjustments);
    auto* content = new QWidget(adjustments);
    groupLayout->addWidget(content);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(5, 15, 5, 15);
    gammaLabel = new QLabel(content);
    resetAdjustmentsButton = new QPushButton(content);
    // The start values of 100 for gamma, 0 for brightness and 100 for contrast are those that
    // ResetAdjustmentsClickedSLot passes to the model; keep the two places in step.
    gammaSlider = NewSlider(content, 0, 260, 100);
    brightnessLabel = new QLabel(content);
    brightnessSlider = NewSlider(content, -75, 75, 0);
    contrastLabel = new QLabel(content);
    contrastSlider = NewSlider(content, 0, 260, 100);
    grid->addWidget(gammaLabel, 0, 0);
    grid->addWidget(resetAdjustmentsButton, 0, 1);
    grid->addWidget(gammaSlider, 1, 0, 1, 2);
    grid->addWidget(brightnessLabel, 2, 0, 1, 2);
    grid->addWidget(brightnessSlider, 3, 0, 1, 2);
    grid->addWidget(contrastLabel, 4, 0, 1, 2);
    grid->addWidget(contrastSlider, 5, 0, 1, 2);
    adjustments->SetContent(content);
    // The adjustments start folded; the content widget holds the whole grid, so hiding it hides
    // the labels and sliders together.
    adjustments->SetContentVisible(false);
    layout->addWidget(adjustments);

    pointsList = new QListWidget(page);
    pointsList->setObjectName(QStringLiteral("Cephalometry"));
    pointsList->setEnabled(true);
    pointsList->setAutoScroll(true);
    connect(pointsList, &QListWidget::itemSelectionChanged, this, &CephalometryTabWidget::PointSelectClickedSlot);
    layout->addWidget(pointsList);

    auto* buttons = new QWidget(page);
    auto* buttonGrid = new QGridLayout(buttons);
    prevButton = new QPushButton(buttons);
    nextButton = new QPushButton(buttons);
    resetAllButton = new QPushButton(buttons);
    buttonGrid->addWidget(prevButton, 1, 0);
    buttonGrid->addWidget(nextButton, 1, 1);
    buttonGrid->addWidget(resetAllButton, 2, 0, 1, 2);
    layout->addWidget(buttons);
    resultsButton = new QPushButton(page);
    layout->addWidget(resultsButton);
    printButton = new QPushButton(page);
    printButton->setEnabled(false);
    layout->addWidget(printButton);
    layout->addWidget(new QWidget(page), 5000);

    connect(showNames, &QCheckBox::stateChanged, this, &CephalometryTabWidget::ShowCephalometryNamesChangedSlot);
    connect(showHelpPicture, &QCheckBox::stateChanged, this, &CephalometryTabWidget::ShowHelpPictureChangedSlot);
    connect(nextButton, &QPushButton::clicked, this, &CephalometryTabWidget::NextStepClickedSlot);
    connect(prevButton, &QPushButton::clicked, this, &CephalometryTabWidget::PrevStepClickedSlot);
    connect(resetAllButton, &QPushButton::clicked, this, &CephalometryTabWidget::ResetAllClickedSlot);
    connect(resetAdjustmentsButton, &QPushButton::clicked, this, &CephalometryTabWidget::ResetAdjustmentsClickedSLot);
    connect(resultsButton, &QPushButton::clicked, this, &CephalometryTabWidget::FinshCephalometryClickedSlot);
    // Each change of a value reaches ValueSliderChanged. SliderRelased is bound to the press of
    // the handle, so it runs at the start of a drag, while the sliders still hold the values from
    // before it.
    for (QSlider* slider : {gammaSlider, brightnessSlider, contrastSlider}) {
        connect(slider, &QSlider::valueChanged, this, &CephalometryTabWidget::ValueSliderChanged);
        connect(slider, &QSlider::sliderPressed, this, &CephalometryTabWidget::SliderRelased);
    }
    connect(printButton, &QPushButton::clicked, this, [this]() { OnPrintResultTableToFilePushButtonClicked(); });
    return page;
}

QWidget* CephalometryTabWidget::BuildComparePage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = NewPage(toolBox, layout);
    QToolBar* bar = NewToolBar(page);
    bar->addAction(showPointsAction);
    bar->addAction(showLinesAction);
    bar->addAction(showSoftTissuesAction);
    bar->addAction(compareValuesAction);
    layout->addWidget(bar);
    compareToLabel = new QLabel(page);
    layout->addWidget(compareToLabel);
    compareToList = new PictureListView(page);
    compareToList->SetStudy(study);
    // Each of the two lists gets its own external image list, owned by this widget, so pictures
    // added to one side do not turn up on the other.
    compareToList->SetExternalImageList(compareToImages.get());
    layout->addWidget(compareToList);
    compareWithLabel = new QLabel(page);
    layout->addWidget(compareWithLabel);
    compareWithList = new PictureListView(page);
    compareWithList->SetStudy(study);
    compareWithList->SetExternalImageList(compareWithImages.get());
    layout->addWidget(compareWithList);
    compareButton = new QPushButton(page);
    layout->addWidget(compareButton);
    connect(compareButton, &QPushButton::clicked, this, &CephalometryTabWidget::CompareActionTriggered);
    return page;
}

QWidget* CephalometryTabWidget::BuildSurgeryPage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = NewPage(toolBox, layout);
    QToolBar* bar = NewToolBar(page);
    bar->addAction(drawSoftTissueAction);
    bar->addAction(eraseSoftTissueAction);
    bar->addAction(addHelpLineAction);
    bar->addAction(printReportAction);
    layout->addWidget(bar);
    moveAlongLine = new QCheckBox(page);
    moveAlongLine->setChecked(false);
    // Disabled until Update finds a model. The check box is connected further down, after its
    // state is set, so building the page does not run the slot.
    moveAlongLine->setEnabled(false);
    layout->addWidget(moveAlongLine);
    helpLinesList = new ListWidget(page);
    helpLinesList->setMaximumHeight(5000);
    helpLinesList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    helpLinesList->setEnabled(false);
    helpLinesList->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(helpLinesList);
    connect(helpLinesList, &QListWidget::currentRowChanged, this, &CephalometryTabWidget::LinesListRowChangedSlot);
    connect(helpLinesList, &QWidget::customContextMenuRequested, this,
            &CephalometryTabWidget::customContextMenuRequestedLinesListSlot);
    connect(moveAlongLine, &QCheckBox::stateChanged, this, &CephalometryTabWidget::CephalometryMoveAlongLine);
    return page;
}

// Holds the texts of the actions, controls and page titles in one place: the constructor calls it
// last, when the widgets exist, and a change of language calls it again. A control added to a page
// needs its text here to be translated while the program runs.
void CephalometryTabWidget::RetranslateUi()
{
    addNewAction->setText(tr("Add new cephalometry"));
    editAction->setText(tr("Edit cephalometry"));
    drawSoftTissueAction->setText(tr("Draw soft tissue"));
    eraseSoftTissueAction->setText(tr("Erase soft tissue"));
    showPointsAction->setText(tr("Show points"));
    showLinesAction->setText(tr("Show lines"));
    showSoftTissuesAction->setText(tr("Show soft tisue"));
    compareValuesAction->setText(tr("Compare values"));
    addHelpLineAction->setText(tr("Add help line"));
    printReportAction->setText(tr("Print report"));
    renameAction->setText(tr("Rename"));
    removeAction->setText(tr("Remove"));
    startButton->setText(tr("Start"));
    showNames->setText(tr("Show cephalometry point name"));
    showHelpPicture->setText(tr("Show help picture"));
    adjustments->setTitle(tr("Adjustments:"));
    gammaLabel->setText(tr("Gamma:"));
    brightnessLabel->setText(tr("Brightness:"));
    contrastLabel->setText(tr("Contrast:"));
    resetAdjustmentsButton->setText(tr("Reset adjustments"));
    prevButton->setText(tr("Prev point"));
    nextButton->setText(tr("Next point"));
    resetAllButton->setText(tr("Start from the beginning"));
    resultsButton->setText(tr("Results"));
    printButton->setText(tr("Print"));
    compareToLabel->setText(tr("Compare to:"));
    compareWithLabel->setText(tr("Compare with:"));
    compareButton->setText(tr("Compare"));
    moveAlongLine->setText(tr("Move along line"));
    toolBox->setItemText(kBase, tr("Base"));
    toolBox->setItemText(kWizard, tr("Cephalometry wizard"));
    toolBox->setItemText(kCompare, tr("Compare cephalometries"));
    toolBox->setItemText(kSurgery, tr("Surgery"));
}

void CephalometryTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

// ---- Helpers ----

Geometry::Geometry* CephalometryTabWidget::CurrentModel() const
{
    return study != nullptr ? study->GetCurrentGeometry() : nullptr;
}

namespace {

// A comparison flag of the model, false without one.
bool CompareFlag(const Geometry::Geometry* model, bool Geometry::GeometryDisplayFlags::*flag)
{
    return model != nullptr && model->display.*flag;
}

} // namespace

bool CephalometryTabWidget::IsCompareShown() const
{
    return CompareFlag(CurrentModel(), &Geometry::GeometryDisplayFlags::compareShown);
}

bool CephalometryTabWidget::IsCompareShowPoints() const
{
    return CompareFlag(CurrentModel(), &Geometry::GeometryDisplayFlags::compareShowPoints);
}

bool CephalometryTabWidget::IsCompareShowLines() const
{
    return CompareFlag(CurrentModel(), &Geometry::GeometryDisplayFlags::compareShowLines);
}

bool CephalometryTabWidget::IsCompareShowSoftTissue() const
{
    return CompareFlag(CurrentModel(), &Geometry::GeometryDisplayFlags::compareShowSoftTissue);
}

// Looked up through the model at each call and not stored, since another picture can be chosen at
// any time; null without a model.
Images::InternalImage* CephalometryTabWidget::CurrentXRayPicture() const
{
    Geometry::Geometry* model = CurrentModel();
    return model != nullptr ? Geometry::GetXRayPicture(*model) : nullptr;
}

// A result that is not null also proves that there is a study and a model, and the navigation
// slots rely on this when they use both without a further test.
Cephalometry::Cephalometry* CephalometryTabWidget::CurrentAnalysis() const
{
    Geometry::Geometry* model = CurrentModel();
    return model != nullptr ? model->GetCurrentXRayImage() : nullptr;
}

Cephalometry::Cephalometry* CephalometryTabWidget::ResolvedCompared() const
{
    Geometry::Geometry* model = CurrentModel();
    return model != nullptr ? Geometry::GetComparedCephalometry(*model) : nullptr;
}

// Uses the study without a check, so it may be called only after CurrentModel has returned a
// model.
void CephalometryTabWidget::RelayUpdate()
{
    study->UpdateComponents();
    study->GeometryRepaint();
}

// Hiding is not enough when the analysis is replaced: the live table sets its number of rows at
// construction. With the pointers back at null, ShowHelpPictureWindow and ShowLiveTable build new
// windows when they are next needed.
void CephalometryTabWidget::DeleteFloatingWindows()
{
    delete helpPictureWindow;
    helpPictureWindow = nullptr;
    delete liveTable;
    liveTable = nullptr;
}

void CephalometryTabWidget::DeletePictureViewer()
{
    if (pictureViewerWindow != nullptr)
        pictureViewerWindow->hide();
    if (pictureViewer != nullptr)
        pictureViewer->hide();
    // The window owns the viewer once it is its widget.
    delete pictureViewerWindow;
    // The viewer was a child of the deleted scroll area and is gone with it, so both pointers are
    // reset together.
    pictureViewerWindow = nullptr;
    pictureViewer = nullptr;
}

void CephalometryTabWidget::HideFloatingWindows()
{
    if (pictureViewerWindow != nullptr)
        pictureViewerWindow->hide();
    if (pictureViewer != nullptr)
        pictureViewer->hide();
    if (helpPictureWindow != nullptr)
        helpPictureWindow->hide();
    if (liveTable != nullptr)
        liveTable->hide();
}

// ---- Refresh ----

void CephalometryTabWidget::RefreshDefinitionList()
{
    // Sorted, so that the list does not depend on the folder's order.
    const std::wstring folder = Settings::GetCephalometryFolder();
    // A folder that has not changed since the list was made from it is not listed
    // again. Its change time tells a change only when it is older than the file
    // system's time steps: a listing of a folder changed in the last seconds is
    // not kept.
    const QDateTime changed = QFileInfo(QString::fromStdWString(folder)).lastModified();
    if (folder == listedFolder && listedFolderChange.isValid() && changed == listedFolderChange) {
        // Even with the list kept, a missing selection is repaired, so that the start and edit
        // buttons have a definition to work on.
        if (definitions->currentIndex() < 0 && definitions->count() > 0)
            definitions->setCurrentIndex(0);
        return;
    }
    // A folder changed at 12:00:00 and listed at 12:00:01 is one second old, so its time is not
    // kept and the next call lists it again. A folder without a valid time, such as a missing one,
    // is likewise listed at each call.
    const bool keepable = changed.isValid() && changed.secsTo(QDateTime::currentDateTime()) >= 2;
    listedFolder = folder;
    listedFolderChange = keepable ? changed : QDateTime();
    std::list<std::wstring> names;
    Utils::FileUtils::ListFiles(names, folder, L"*.xml", true, false);
    names.sort();
    definitionPaths.clear();
    // Read before the box is cleared, since clearing sets the index to -1. The selection is
    // remembered by position and not by name.
    const int remembered = definitions->currentIndex();
    // Clearing and filling the box emit index changes, which would call Update from within itself;
    // this function therefore runs only while the updating flag is set.
    definitions->clear();
    std::wstring prefix = folder;
    if (!prefix.empty() && prefix.back() != L'/')
        prefix += L'/';
    for (const std::wstring& name : names) {
        definitions->addItem(QString::fromStdWString(Utils::FileUtils::GetFileName(name)));
        // Entry i of the box and path i belong together; the start and edit slots use the box's
        // index to look up the path.
        definitionPaths.push_back(prefix + name);
    }
    const int index = remembered < 0 ? 0 : remembered;
    // If the remembered position no longer exists, nothing is selected: position 5 with three
    // files left gives -1, and Update then disables start and edit.
    definitions->setCurrentIndex(index < definitions->count() ? index : -1);
}

// Fills the list from the analysis and sets the navigation buttons to match. It only switches the
// buttons off, so Update has to enable them before the call.
void CephalometryTabWidget::RefreshPointsList(Cephalometry::Cephalometry& analysis)
{
    pointsList->clear();
    const int32_t current = analysis.currentPointIndex;
    const int32_t count = static_cast<int32_t>(analysis.points.size());
    int currentRow = -1;
    for (int32_t i = 0; i < count; ++i) {
        const Cephalometry::CephalometryPoint& point = analysis.points[static_cast<size_t>(i)];
        // Points with a function are left out, so a row number is not a point index. If point 1 is
        // left out and point 2 is current, the row is 1, which is why currentRow is counted
        // separately.
        if (point.function > 0)
            continue;
        auto* item = new QListWidgetItem(
            QString::fromStdWString(point.name) + QStringLiteral(" [ ") + QString::fromStdWString(point.sign) +
                QStringLiteral(" ]"),
            pointsList);
        item->setToolTip(QString::fromStdWString(point.description));
        // Placed comes before current: a current point that is already placed shows green, not
        // red.
        if (point.placed)
            item->setForeground(QColor(0, 180, 0));
        else if (i == current)
            item->setForeground(Qt::red);
        else
            item->setForeground(Qt::black);
        if (i == current)
            currentRow = pointsList->count() - 1;
    }
    // An index equal to the count means that the stepping has gone past the last point. With that
    // point placed there is nothing to step to, so the next button goes off and the help picture
    // is hidden.
    if (current == count && count > 0 && analysis.points.back().placed) {
        nextButton->setEnabled(false);
        ShowHelpPictureWindow(false);
    }
    if (current <= 0)
        pointsList->scrollToTop();
    else if (current < count && currentRow >= 0)
        pointsList->scrollToItem(pointsList->item(currentRow), QAbstractItemView::EnsureVisible);
    else
        pointsList->scrollToBottom();
    if (current <= 0)
        prevButton->setEnabled(false);
}

// Sets the controls from the given study, which may be null. It first deals with a missing model,
// then with the controls common to the pages, and last with the contents of the open page, so a
// page shown later needs another call.
void CephalometryTabWidget::Update(Studies::Study* newStudy)
{
    study = newStudy;
    // Setting check boxes, sliders and the definition box below emits the same signals as the user
    // does. The flag makes their slots return at once; it must be lowered on each way out, or the
    // controls would stop responding.
    updating = true;
    compareToList->SetStudy(study);
    compareWithList->SetStudy(study);
    Geometry::Geometry* model = CurrentModel();
    const auto enable = [](std::initializer_list<QWidget*> widgets, bool on) {
        for (QWidget* widget : widgets)
            widget->setEnabled(on);
    };
    const auto enableActions = [](std::initializer_list<QAction*> actions, bool on) {
        for (QAction* action : actions)
            action->setEnabled(on);
    };
    // Without a model, definitions can still be created and edited, so the box and those two
    // actions stay usable while the rest is disabled and emptied.
    if (model == nullptr) {
        enable({toolBox, definitions}, true);
        addNewAction->setEnabled(true);
        enable({nextButton, prevButton, startButton, resultsButton, showNames, showHelpPicture, adjustments,
                resetAllButton, moveAlongLine, helpLinesList, compareToLabel, compareWithLabel, compareButton,
                compareToList, compareWithList},
               false);
        enableActions({editAction, drawSoftTissueAction, eraseSoftTissueAction, addHelpLineAction, showPointsAction,
                       showLinesAction, showSoftTissuesAction, compareValuesAction, printReportAction},
                      false);
        pointsList->clear();
        RefreshDefinitionList();
        editAction->setEnabled(definitions->currentIndex() >= 0);
        helpLinesList->clear();
        nameLabel->clear();
        updating = false;
        return;
    }
    enable({toolBox, definitions, nextButton, prevButton, resultsButton, showNames, showHelpPicture, adjustments,
            resetAllButton},
           true);
    enableActions({addNewAction, editAction}, true);
    startButton->setEnabled(false);
    const int32_t mode = model->parameters.interactionMode;
    enableActions({drawSoftTissueAction, eraseSoftTissueAction, addHelpLineAction}, true);
    // The check marks follow the model's interaction mode. As the mode is a single number, at most
    // one of the three tools appears chosen.
    drawSoftTissueAction->setChecked(mode == 33);
    eraseSoftTissueAction->setChecked(mode == 34);
    addHelpLineAction->setChecked(mode == 32);
    enable({moveAlongLine, helpLinesList, compareToLabel, compareWithLabel, compareButton, compareToList,
            compareWithList},
           true);
    enableActions({showPointsAction, showLinesAction, showSoftTissuesAction, compareValuesAction, printReportAction},
                  true);
    RefreshDefinitionList();
    // Asked only after the list was refreshed, since the refresh can change or lose the selection.
    const bool selected = definitions->currentIndex() >= 0;
    startButton->setEnabled(selected);
    editAction->setEnabled(selected);

    Cephalometry::Cephalometry* analysis = CurrentAnalysis();
    // The analysis on the picture names the page, also one read from a study.
    nameLabel->setText(analysis != nullptr ? QString::fromStdWString(analysis->GetName()) : QString());
    if (toolBox->currentIndex() == kWizard) {
        // Adjustment 1 belongs to gamma, 2 to brightness and 3 to contrast, which is not the order
        // in which SetXRayAdjustments takes them.
        gammaSlider->setValue(model->GetXRayAdjustment1());
        brightnessSlider->setValue(model->GetXRayAdjustment2());
        contrastSlider->setValue(model->GetXRayAdjustment3());
        Settings* settings = Settings::GetInstance();
        showNames->setChecked(settings->ShowNameCephalometryPoint);
        showHelpPicture->setChecked(settings->ShowHelpCephalometryPicture);
        if (analysis == nullptr) {
            pointsList->clear();
            // The wizard page needs an analysis. Leaving it runs CephalometryWidgetCurrentChanged
            // at once, since that slot does not look at the updating flag, and the comparison test
            // below then sees the new page.
            toolBox->setCurrentIndex(kBase);
        } else {
            RefreshPointsList(*analysis);
        }
    }
    if (toolBox->currentIndex() == kCompare) {
        showPointsAction->setChecked(model->display.compareShowPoints);
        showLinesAction->setChecked(model->display.compareShowLines);
        showSoftTissuesAction->setChecked(model->display.compareShowSoftTissue);
        compareToList->RepaintEntries();
        compareWithList->RepaintEntries();
    }
    helpLinesList->clear();
    if (analysis != nullptr) {
        for (const Cephalometry::CephalometryHelpLine& line : analysis->helpLines)
            helpLinesList->addItem(QString::fromStdWString(line.text));
        // The row is the line's index in the analysis, so lines must be added in their stored
        // order and before the row is chosen. An index of -1 leaves no line selected.
        helpLinesList->setCurrentRow(analysis->currentHelpLineIndex);
        moveAlongLine->setChecked(analysis->moveAlongHelpLine);
    }
    updating = false;
}

// Another definition chosen by the user changes nothing in the model; the refresh only sets the
// buttons that depend on a selection.
void CephalometryTabWidget::CephalometriesIndexChange(int)
{
    if (!updating)
        Update(study);
}

// Turns the comparison on when its page opens and off when another page does, so the flag needs no
// resetting elsewhere in this class. Without a model there is nothing to show and the lists stay
// as they are.
void CephalometryTabWidget::CephalometryWidgetCurrentChanged(int page)
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    model->display.compareShown = page == kCompare;
    if (page == kCompare) {
        for (PictureListView* list : {compareToList, compareWithList}) {
            list->Clear();
            list->SetActiveModelOnly(false);
            // Clearing comes first and the study and external list are set again before the
            // pictures are appended, so each visit to the page starts from the present state of
            // the study.
            list->SetStudy(study);
            list->SetExternalImageList(list == compareToList ? compareToImages.get() : compareWithImages.get());
            const std::vector<Images::InternalImage*> pictures =
                Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
            // The number appended is the position in the full picture list, not among the matches.
            // With finished analyses on pictures 1 and 3 of four, the list receives 1 and 3.
            for (size_t i = 0; i < pictures.size(); ++i) {
                const Cephalometry::Cephalometry* analysis = pictures[i]->cephalometry.get();
                if (analysis != nullptr && analysis->AreAllPointsPlaced())
                    list->AppendPicture(static_cast<int32_t>(i));
            }
            list->UpdateLayout();
        }
        study->PicturesChanged();
    }
    study->UpdateComponents();
    study->GeometryRepaint();
    study->PicturesChanged();
}

// ---- Starting an analysis ----

bool CephalometryTabWidget::PickXRayPicture(HistorySet* set)
{
    Geometry::Geometry* model = CurrentModel();
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Pick picture"));
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.setMinimumSize(300, 500);
    auto* grid = new QGridLayout(&dialog);
    auto* list = new ListView;
    list->setParent(&dialog);
    list->setViewMode(QListView::ListMode);
    list->setObjectName(QStringLiteral("PickPictureList"));
    auto* listModel = new QStringListModel(&dialog);
    QStringList rows;
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
    // There is a row for each picture, without skipping, because the chosen row is later used as
    // the picture's index. The marks after the name tell a calibrated picture and the one now in
    // use.
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Images::InternalImage* picture = pictures[i];
        QString row = QString::fromStdWString(picture->GetName());
        if (picture->IsCalibrated())
            row += QStringLiteral(" (CA)");
        if (static_cast<int>(i) == model->GetXRayIndex())
            row += QStringLiteral(" (*)");
        row += picture->HasDate() ? picture->GetDate().toString(QStringLiteral(" [yyyy-MM-dd]")) : tr(" [no date]");
        rows << row;
    }
    listModel->setStringList(rows);
    list->setModel(listModel);
    grid->addWidget(list, 0, 0, 1, 2);
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    grid->addWidget(apply, 1, 0);
    grid->addWidget(cancel, 1, 1);
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    connect(list, &ListView::mouseDoubleClicked, &dialog, &QDialog::accept);
    if (PictureDialogs::Get().Exec(&dialog) != QDialog::Accepted)
        return false;
    QModelIndexList chosen = list->selectionModel() != nullptr ? list->selectionModel()->selectedRows()
                                                               : QModelIndexList();
    // The selection may come in the order of the clicks. Sorted, the rows are applied from top to
    // bottom, and with several chosen the lowest one in the list is set last.
    std::sort(chosen.begin(), chosen.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : chosen)
        model->SetXRayIndex(index.row(), true, true, set);
    // Accepting without a choice changes nothing but still returns true, so the caller has to look
    // for the picture itself.
    if (!chosen.isEmpty()) {
        study->SetModified();
        study->LayersSliceChanged();
    }
    return true;
}

// Runs from the checks to the first point: make sure of a picture, offer calibration, ask before
// replacing a finished analysis, record the old one, load the definition and step to its first
// point. The changes share one history set, which reaches the history manager only after the
// loading has succeeded or when the calibration takes over.
void CephalometryTabWidget::StartCephalometryClickedSlot()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    // Held by a unique_ptr so that the early returns below discard the set; release hands it to
    // the history manager.
    auto set = std::make_unique<HistorySet>();
    model->SetActiveTool(3);
    if (model->GetXRayIndex() == -1)
        PickXRayPicture(set.get());
    // The result of the picking is not used: whether the dialog was cancelled or left without a
    // choice, the missing picture is what stops the start.
    Images::InternalImage* picture = CurrentXRayPicture();
    if (picture == nullptr) {
        PictureDialogs::Get().Critical(this, tr("Cephalometry"),
                                       tr("Can not do cephalometry without set cephalometry image."));
        return;
    }
    if (!picture->IsCalibrated()) {
        if (PictureDialogs::Get().Question(this, tr("Calibration"),
                                           tr("Do you want to calibrate picture? Without calibration linear results "
                                              "of the analysis will be not available"))) {
            // The choice of picture made above is recorded now, because this call ends here.
            // CalibrationDoneSlot calls this slot again with a new set once the calibration is
            // done.
            HistoryManager::Instance().AddSet(set.release());
            CalibratePictureActionTriggered();
            return;
        }
    }
    // Only an analysis with its points placed is worth a question; an unfinished one is replaced
    // without asking.
    if (picture->cephalometry != nullptr && picture->cephalometry->AreAllPointsPlaced()) {
        if (!PictureDialogs::Get().Question(this, tr("Overwrite"),
                                            tr("Do you want overwrite present cephalometry that was done on this "
                                               "picture?")))
            return;
    }
    // The record must be made while the picture still carries the old analysis, before it is moved
    // out below.
    set->Add(new HistoryCommandCephalometry(set.get(), HistoryCommandCephalometry::kWhole, picture, 0));
    const int index = definitions->currentIndex();
    if (index < 0 || static_cast<size_t>(index) >= definitionPaths.size()) {
        PictureDialogs::Get().Critical(this, tr("File error"), tr("Can not load cephalometry file"));
        return;
    }
    // Remembered for ResetAllClickedSlot, which starts again from the same definition even if
    // another one is selected by then.
    currentDefinitionPath = definitionPaths[static_cast<size_t>(index)];
    // The start reads the definition into a new analysis: the one the picture
    // carries lives on in the record above.
    std::unique_ptr<Cephalometry::Cephalometry> previous = std::move(picture->cephalometry);
    if (!Geometry::LoadCephalometryDefinition(*model, currentDefinitionPath, set.get())) {
        // A failed load puts the old analysis back, so the picture is left as it was before the
        // attempt.
        picture->cephalometry = std::move(previous);
        PictureDialogs::Get().Critical(this, tr("Cephalometry"),
                                       tr("Can not load cephalometry due to invalid XML file"));
        return;
    }
    previous.reset();
    Cephalometry::Cephalometry* started = model->GetCurrentXRayImage();
    // The index is set before the first point, so that the step that follows goes through the
    // normal way of moving on and arrives at the first one.
    started->SetCurrentPointIndex(-1, set.get(), true);
    started->GoToNextPoint(set.get(), true);
    // The loading showed the analysis and hid the jaws; the flag follows the tab.
    model->ShowCephalometry(m_tabVisible, false, set.get());
    HistoryManager::Instance().AddSet(set.release());
    toolBox->setFocus(Qt::OtherFocusReason);
    // The start button is on the base page, so the next page is the wizard.
    toolBox->setCurrentIndex(toolBox->currentIndex() + 1);
    // A result table left from the previous analysis would keep its old number of rows.
    DeleteFloatingWindows();
    nameLabel->setText(QString::fromStdWString(started->GetName()));
    if (showHelpPicture->isChecked())
        started->NotifyCurrentPoint();
    else
        model->TabValueChanged(0);
    study->GeometryRepaint();
    study->UpdateComponents();
}

// ---- Definitions ----

void CephalometryTabWidget::CreateCephalometryClickedSlot()
{
    CephalometryWizard wizard(tr("Creating cephalometry"), this);
    wizard.setWindowFlags(wizard.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (PictureDialogs::Get().Exec(&wizard) == QDialog::Accepted)
        wizard.SaveDefinition();
    // Refreshes also after a cancel; the definition list is read again if the folder's time has
    // changed.
    Update(study);
}

void CephalometryTabWidget::EditCephalometryClickedSlot()
{
    const int index = definitions->currentIndex();
    // The path list is checked as well as the selection, because the index is used on it directly
    // below.
    if (index < 0 || static_cast<size_t>(index) >= definitionPaths.size())
        return;
    CephalometryWizard wizard(tr("Edit cephalometry"), this);
    wizard.setWindowFlags(wizard.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    wizard.OpenDefinition(definitionPaths[static_cast<size_t>(index)]);
    if (PictureDialogs::Get().Exec(&wizard) == QDialog::Accepted)
        wizard.SaveDefinition();
    Update(study);
}

// ---- Settings check boxes ----

void CephalometryTabWidget::ShowCephalometryNamesChangedSlot(int)
{
    // Update sets this check box from the settings; without the test, a refresh that changes it
    // would save the settings and start further updates.
    if (updating || CurrentModel() == nullptr)
        return;
    Settings* settings = Settings::GetInstance();
    settings->ShowNameCephalometryPoint = showNames->isChecked();
    settings->Save();
    study->GeometryRepaint();
    study->UpdateComponents();
}

void CephalometryTabWidget::ShowHelpPictureChangedSlot(int)
{
    Geometry::Geometry* model = CurrentModel();
    if (updating || model == nullptr)
        return;
    Settings* settings = Settings::GetInstance();
    // The setting is stored before the current point is announced, because ShowHelpPictureWindow
    // reads the setting and not the check box.
    settings->ShowHelpCephalometryPicture = showHelpPicture->isChecked();
    settings->Save();
    if (Cephalometry::Cephalometry* analysis = CurrentAnalysis()) {
        if (showHelpPicture->isChecked())
            analysis->NotifyCurrentPoint();
        else
            model->TabValueChanged(0);
    }
    study->GeometryRepaint();
    study->UpdateComponents();
}

// ---- Floating windows ----

void CephalometryTabWidget::ShowHelpPictureWindow(bool show)
{
    if (CurrentModel() == nullptr)
        return;
    // Created when first needed and without a parent, so that it is a window of its own; the same
    // window is then used again until DeleteFloatingWindows removes it.
    if (helpPictureWindow == nullptr) {
        helpPictureWindow = new CephalometryHelpWindow(nullptr);
        helpPictureWindow->resize(200, 300);
        helpPictureWindow->setWindowFlags(Qt::WindowStaysOnTopHint);
        helpPictureWindow->move(100, 100);
    }
    // The picture appears only if the user's setting, the caller and the visible tab agree.
    // Otherwise, and when there is no current point, the code goes on to the hiding at the end.
    if (Settings::GetInstance()->ShowHelpCephalometryPicture && show && m_tabVisible) {
        Cephalometry::Cephalometry* analysis = CurrentAnalysis();
        if (analysis == nullptr)
            return;
        const Cephalometry::CephalometryPoint* point = analysis->GetPoint(analysis->currentPointIndex);
        if (point != nullptr) {
            helpPictureWindow->hide();
            helpPictureWindow->SetMarker(static_cast<float>(point->pictureX), static_cast<float>(point->pictureY));
            if (const QImage* image = analysis->GetPicture(point->helpPicture))
                helpPictureWindow->SetImage(*image);
            helpPictureWindow->show();
            // A newly shown window can take the keyboard focus, so the main window is activated
            // again half a second later. With this widget as context, the call is dropped if the
            // widget is destroyed in the meantime.
            QTimer::singleShot(500, this, &CephalometryTabWidget::TryFocusMainWindow);
            return;
        }
    }
    helpPictureWindow->hide();
    helpPictureWindow->close();
}

// The table is created on the first request that finds an analysis, but shown only once its points
// are placed. A request before that hides a table left open from earlier.
void CephalometryTabWidget::ShowLiveTable(bool show)
{
    if (CurrentModel() == nullptr)
        return;
    Cephalometry::Cephalometry* analysis = CurrentAnalysis();
    if (show && m_tabVisible && analysis != nullptr) {
        if (liveTable == nullptr) {
            liveTable = new CephalometryLiveTable(analysis, nullptr);
            // The analysis is found again through the picture at each use.
            liveTable->SetSource([this]() { return CurrentAnalysis(); });
        }
        if (analysis->AreAllPointsPlaced()) {
            liveTable->SetCephalometry(analysis);
            liveTable->Update();
            liveTable->show();
            return;
        }
    }
    if (liveTable != nullptr) {
        liveTable->hide();
        liveTable->close();
    }
}

void CephalometryTabWidget::TryFocusMainWindow()
{
    window()->activateWindow();
}

// The parameter hides the member of the same name. A superimposed study keeps its own state,
// whatever this tab does.
void CephalometryTabWidget::ShowInStudy(Studies::Study* study, bool shown)
{
    if (study != nullptr && !study->IsSuperimposed())
        study->SetCephalometryVisible(shown);
}

void CephalometryTabWidget::visibilityChangedSlot(bool visible)
{
    // Stored before the test for superimposed studies, since the floating windows and the start of
    // an analysis depend on it in any case.
    m_tabVisible = visible;
    if (study != nullptr && study->IsSuperimposed())
        return;
    ShowInStudy(study, visible);
    // A visible tab with an analysis leaves the windows as they are. Hiding the tab, or having no
    // analysis, hides them, and becoming visible again does not bring them back by itself.
    if (study != nullptr && CurrentAnalysis() != nullptr && visible)
        return;
    if (helpPictureWindow != nullptr)
        helpPictureWindow->hide();
    if (liveTable != nullptr)
        liveTable->hide();
}

void CephalometryTabWidget::PointSelectClickedSlot() {}

// ---- Calibration and navigation ----

void CephalometryTabWidget::CalibratePictureActionTriggered()
{
    if (CurrentModel() == nullptr)
        return;
    // Each calibration gets a new window, so no picture or measurement from an earlier one is
    // carried over.
    DeletePictureViewer();
    pictureViewerWindow = new QScrollArea(nullptr);
    pictureViewerWindow->setFrameShape(QFrame::NoFrame);
    pictureViewer = new ViewPictureWidget(pictureViewerWindow, true, true);
    pictureViewerWindow->setWidget(pictureViewer);
    connect(pictureViewer, &ViewPictureWidget::CalibrationDone, this, &CephalometryTabWidget::CalibrationDoneSlot);
    Images::InternalImage* picture = CurrentXRayPicture();
    const QImage* image = picture != nullptr ? picture->GetImage() : nullptr;
    if (image == nullptr || image->isNull())
        return;
    pictureViewer->SetSidePanelVisible(true);
    pictureViewer->SetImage(*image);
    const QRect desktop = QApplication::desktop()->geometry();
    // A viewer larger than the screen gets a window 100 pixels smaller than the screen and is
    // scrolled: on a desktop 1920 wide, a viewer of 2500 gives 1820 and one of 1900 stays 1900.
    // The image is set before, as the viewer's size is read here.
    const int width = desktop.width() < pictureViewer->width() ? desktop.width() - 100 : pictureViewer->width();
    const int height = desktop.height() < pictureViewer->height() ? desktop.height() - 100 : pictureViewer->height();
    pictureViewerWindow->resize(width, height);
    pictureViewerWindow->setWindowModality(Qt::WindowModal);
    pictureViewerWindow->show();
}

// Takes the calibrated picture over from the viewer, scales an analysis already on it and goes on
// with the start. If the picture can not be replaced, nothing else is changed and the start is not
// resumed.
void CephalometryTabWidget::CalibrationDoneSlot()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    Images::InternalImage* picture = CurrentXRayPicture();
    if (pictureViewer != nullptr && pictureViewer->IsCalibrated() && picture != nullptr) {
        const QImage* before = picture->GetImage();
        // The size is copied before the replacement, because the pointer belongs to the picture
        // whose image is about to change.
        const QSize oldSize = before != nullptr ? before->size() : QSize();
        const QImage calibrated = pictureViewer->GetImage();
        // An analysis already on the picture is scaled with it, in the same step.
        auto set = std::make_unique<HistorySet>();
        // The analysis follows the picture only once the picture is replaced.
        if (!picture->ReplaceImage(&calibrated, true, set.get())) {
            PictureDialogs::Get().Critical(this, tr("Calibration"), tr("The calibrated picture can not be kept"));
            return;
        }
        if (picture->cephalometry != nullptr && oldSize.width() > 0 && oldSize.height() > 0) {
            // Recorded before the scaling, so that the record has the old coordinates.
            set->Add(new HistoryCommandCephalometry(set.get(), HistoryCommandCephalometry::kWhole, picture, 0));
            // A picture going from 1000 x 800 to 1200 x 800 scales the points by 1.2 across and
            // 1.0 down. The test above keeps a size of zero out of the division.
            Cephalometry::ScaleCephalometry(*picture->cephalometry, float(calibrated.width()) / float(oldSize.width()),
                                            float(calibrated.height()) / float(oldSize.height()));
        }
        HistoryManager::Instance().AddSet(set.release());
        picture->SetCalibrated(true);
        picture->SetNoseRight(pictureViewer->IsNoseDirectionRight());
        if (pictureViewer->IsSetAsCephalometryChecked())
            model->SetXRayIndex(model->GetXRayIndex(), false, true, nullptr);
        // The window offers the step even when the start below stops early.
        study->UpdateComponents();
    }
    // A picture now marked as calibrated passes the start's question; one that is still
    // uncalibrated brings the question up again.
    StartCephalometryClickedSlot();
}

void CephalometryTabWidget::NextStepClickedSlot()
{
    Geometry::Geometry* model = CurrentModel();
    Cephalometry::Cephalometry* analysis = CurrentAnalysis();
    if (analysis == nullptr)
        return;
    // The step and the change to the stepping mode go into one set, so the history holds them as a
    // single entry.
    auto set = std::make_unique<HistorySet>();
    analysis->GoToNextPoint(set.get(), true);
    model->StartCephalometryStepping(set.get());
    HistoryManager::Instance().AddSet(set.release());
    study->UpdateComponents();
    study->GeometryRepaint();
}

void CephalometryTabWidget::PrevStepClickedSlot()
{
    Geometry::Geometry* model = CurrentModel();
    Cephalometry::Cephalometry* analysis = CurrentAnalysis();
    if (analysis == nullptr)
        return;
    auto set = std::make_unique<HistorySet>();
    // Goes back in the same way as NextStepClickedSlot goes forward; the two should be changed
    // together.
    analysis->GoToPreviousPoint(set.get(), true);
    model->StartCephalometryStepping(set.get());
    HistoryManager::Instance().AddSet(set.release());
    study->UpdateComponents();
    study->GeometryRepaint();
}

void CephalometryTabWidget::ValueSliderChanged(int)
{
    Geometry::Geometry* model = CurrentModel();
    if (updating || model == nullptr)
        return;
    // The model takes brightness, contrast and gamma in this order, while the page shows gamma
    // first. The last argument is false here and true in SliderRelased and the reset, which
    // otherwise make the same call.
    model->SetXRayAdjustments(brightnessSlider->value(), contrastSlider->value(), gammaSlider->value(), false);
    RelayUpdate();
}

void CephalometryTabWidget::SliderRelased()
{
    Geometry::Geometry* model = CurrentModel();
    if (updating || model == nullptr)
        return;
    // Since this runs on the press of a handle, the values passed are those from before the drag.
    model->SetXRayAdjustments(brightnessSlider->value(), contrastSlider->value(), gammaSlider->value(), true);
    RelayUpdate();
}

void CephalometryTabWidget::ResetAdjustmentsClickedSLot()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    // Brightness 0, contrast 100 and gamma 100, the values the sliders are built with.
    model->SetXRayAdjustments(0, 100, 100, true);
    RelayUpdate();
}

void CephalometryTabWidget::ResetAllClickedSlot()
{
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr)
        return;
    // The windows go first, so that none of them shows the old analysis while it is being
    // replaced.
    DeleteFloatingWindows();
    // Uses the definition of the last start made in this tab, not the one now selected in the box.
    Geometry::RestartCephalometry(*model, currentDefinitionPath);
    RelayUpdate();
}

} // namespace Components
} // namespace Vreo
