/*
 * Manages the pictures of a study and of external folders: listing, adding, capturing, editing,
 * exporting and printing them. RefreshPictureList fills the list from the filter and check boxes,
 * and GetSelection later turns the list's current position back into a picture by the same
 * ordering, study pictures first and external ones after. Most actions start from that selection,
 * change the picture, and finish with ComponentsChanged or RefreshPictureList so the window
 * catches up. Adding and calibrating gather their changes in one HistorySet, handed to
 * HistoryManager at the end. Dialogs run through PictureDialogs, and their results decide whether
 * anything is changed.
 */
#include "components/pictures/picturetabwidget.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/pictures/adjustmentpicturewidget.h"
#include "components/pictures/imagecropper.h"
#include "components/pictures/personalinformationdialog.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/takepicturedialog.h"
#include "components/dialogs/whereaddresources.h"
#include "geometry/pictures/geometrypictures.h"
#include "components/pictures/picturedialogs.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/rotatepicturewidget.h"
#include "components/pictures/viewpictureslistfloatingdialog.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/pictures/viewpicturewidgetfloating.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/externalimage.h"
#include "images/externalimagelist.h"
#include "images/historycommandexternalimage.h"
#include "images/internalimage.h"
#include "studies/historycommandcephalometry.h"
#include "rusiancard/personalinformation.h"
#include "studies/picturelistcreator.h"
#include "studies/study.h"
#include "utils/fileutils.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

using ApplicationSettings::Settings;
using History::HistoryManager;
using History::HistorySet;
using Images::PictureListCreator;
namespace FileUtils = Utils::FileUtils;

// Turns a picture name into a single file name by replacing path separators, wildcard and control
// characters with underscores. For example, "../a:b" first becomes ".._a_b" and then, with its
// leading dots replaced, "___a_b". Dots further in stay, so "v1.2" is unchanged. Different names
// can give the same result, as "a:b" and "a?b" do, so the caller has to deal with collisions.
QString SafePictureFileName(const QString& name)
{
    QString safe;
    for (const QChar c : name) {
        const bool bad = c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
                         c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') ||
                         c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('|') ||
                         c.unicode() < 32 || c.unicode() == 127;
        safe += bad ? QLatin1Char('_') : c;
    }
    // No "." or "..", and no hidden file.
    for (int i = 0; i < safe.size() && safe[i] == QLatin1Char('.'); ++i)
        safe[i] = QLatin1Char('_');
    // An empty name would leave nothing before the extension.
    if (safe.isEmpty())
        safe = QStringLiteral("_");
    return safe;
}

namespace {

// The picture of the selection, null when it does not decode.
const QImage* SelectedImage(const PictureTabWidget::Selection& selection)
{
    const QImage* image = nullptr;
    if (selection.internal != nullptr)
        image = selection.internal->GetImage();
    else if (selection.external != nullptr)
        image = selection.external->GetImage();
    // A missing image and an empty one come out alike, so callers need a single null test. A
    // non-null result also means that the selection holds an internal or external picture.
    return image != nullptr && !image->isNull() ? image : nullptr;
}

// Accept ends the dialog with 1 and reject with 0, which is what the callers compare after running
// it. The buttons belong to the dialog and go with it.
void AddApplyCancel(QDialog& dialog, QVBoxLayout* box, QObject* context)
{
    auto* apply = new QPushButton(PictureTabWidget::tr("Apply"), &dialog);
    auto* cancel = new QPushButton(PictureTabWidget::tr("Cancel"), &dialog);
    box->addWidget(apply);
    box->addWidget(cancel);
    QObject::connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    Q_UNUSED(context);
}

} // namespace

// The order matters: the external list, the widgets and the actions must exist before
// RetranslateTexts and SetStudy run, since both use them without null checks. The final
// SetStudy(nullptr) puts the tab into its state without a model, with the add action and the model
// folder box disabled.
PictureTabWidget::PictureTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags)
{
    setObjectName(QStringLiteral("Pictures"));
    setMinimumSize(150, 100);
    externalImages = std::make_unique<Images::ExternalImageList>(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());
    toolBar = new QToolBar(this);
    toolBar->setIconSize(QSize(32, 32));
    filter = new QLineEdit(this);
    showExternal = new QCheckBox(this);
    showModelFolder = new QCheckBox(this);
    activeModelOnly = new QCheckBox(this);
    list = new PictureListView(this);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(toolBar);
    layout->addWidget(filter);
    layout->addWidget(showExternal);
    layout->addWidget(showModelFolder);
    layout->addWidget(activeModelOnly);
    // The large stretch factor gives the spare height to the list.
    layout->addWidget(list, 5000);

    connect(filter, &QLineEdit::textChanged, this, &PictureTabWidget::UpdateImagesWhenFilterChange);
    // The three boxes share one slot, because a change in whichever box leads to the same full
    // refill.
    for (QCheckBox* box : {showExternal, showModelFolder, activeModelOnly})
        connect(box, &QCheckBox::stateChanged, this, &PictureTabWidget::stateChangedTriggered);
    connect(list, &PictureListView::customContextMenuRequested, this,
            &PictureTabWidget::customContextMenuRequestedSlot);
    connect(list, &PictureListView::mouseDoubleClicked, this, &PictureTabWidget::ListMouseDoubleClickedSlot);

    TakePictureAction = NewAction(SLOT(TakePictureActionTriggered()));
    TakePictureAction->setIcon(
        CreateIcon(QString::fromStdWString(Settings::GetInstance()->GetLayoutResourceFolder(L"toolbar/screenshot.png"))));
    toolBar->addAction(TakePictureAction);
    AddPictureAction = NewAction(SLOT(AddPictureActionTriggered()));
    AddPictureAction->setIcon(
        CreateIcon(QString::fromStdWString(Settings::GetInstance()->GetLayoutResourceFolder(L"toolbar/addpicture.png"))));
    toolBar->addAction(AddPictureAction);
    PictureInfoAction = NewAction(SLOT(PictureInfoActionTriggered()));
    ExportPictureAction = NewAction(SLOT(ExportPictureActionTriggered()));
    ExportAllPictureAction = NewAction(SLOT(ExportAllPictureActionTriggered()));
    RemovePictureAction = NewAction(SLOT(RemovePictureActionTriggered()));
    CalibratePictureAction = NewAction(SLOT(CalibratePictureActionTriggered()));
    CropAction = NewAction(SLOT(CadrClickedSlot()));
    RotateAction = NewAction(SLOT(RotateClickedSlot()));
    RotateLeftAction = NewAction(SLOT(RotateLeftActionTriggered()));
    RotateRightAction = NewAction(SLOT(RotateRightActionTriggered()));
    MirrorHorizontalyAction = NewAction(SLOT(MirrorHorizontalyActionTriggered()));
    MirrorVerticalyAction = NewAction(SLOT(MirrorVerticalyActionTriggered()));
    AdjustmentAction = NewAction(SLOT(AdjustmentClickedSlot()));
    MoveUpAction = NewAction(SLOT(MoveUpClickedSlot()));
    MoveDownAction = NewAction(SLOT(MoveDownClickedSlot()));
    GenerateCephalometryPicAction = NewAction(SLOT(GenerateCephalometryPicClickedSlot()));
    SetAsCephalogramAction = NewAction(SLOT(SetAsCephalogramClickedSlot()));
    SetAsPersonalAction = NewAction(SLOT(SetAsPersonalClickedSlot()));
    PrintPictureAction = NewAction(SLOT(PrintPictureClickedSlot()));
    ShowFloatingAction = NewAction(SLOT(ListMouseDoubleClickedSlot()));
    RetranslateTexts();
    SetStudy(nullptr);
}

// The calibration window has no parent, so Qt wouldn't delete it with the tab. The list is emptied
// by hand because data members are destroyed before Qt deletes child widgets, and the external
// pictures would otherwise be gone while entries still exist.
PictureTabWidget::~PictureTabWidget()
{
    if (calibrationWindow != nullptr) {
        calibrationWindow->hide();
        delete calibrationWindow;
    }
    // The entries read the list while they go.
    list->Clear();
}

// The connection is made by name, so the argument must come from SLOT() and name a declared slot.
// A misspelt name compiles and shows up just as a warning at run time.
QAction* PictureTabWidget::NewAction(const char* slot)
{
    auto* action = new QAction(this);
    connect(action, SIGNAL(triggered()), this, slot);
    return action;
}

// Runs once from the constructor and again on a language change, so a new action or check box
// needs its text set here to be translated later.
void PictureTabWidget::RetranslateTexts()
{
    showExternal->setText(tr("Show external pictures"));
    showModelFolder->setText(tr("Show pictures from model directory"));
    activeModelOnly->setText(tr("Show pictures only from active model"));
    TakePictureAction->setText(tr("Take picture"));
    AddPictureAction->setText(tr("Add picture"));
    PictureInfoAction->setText(tr("Change picture name and description"));
    ExportPictureAction->setText(tr("Export picture"));
    ExportAllPictureAction->setText(tr("Export all pictures"));
    RemovePictureAction->setText(tr("Remove picture"));
    CalibratePictureAction->setText(tr("Calibrate picture"));
    CropAction->setText(tr("Crop picture"));
    RotateAction->setText(tr("Rotate"));
    RotateLeftAction->setText(tr("Rotate left"));
    RotateRightAction->setText(tr("Rotate right"));
    MirrorHorizontalyAction->setText(tr("Mirror horizontaly"));
    MirrorVerticalyAction->setText(tr("Mirror verticaly"));
    AdjustmentAction->setText(tr("Adjustments"));
    MoveUpAction->setText(tr("Move up"));
    MoveDownAction->setText(tr("Move down"));
    GenerateCephalometryPicAction->setText(tr("Generate cephalometry picture"));
    SetAsCephalogramAction->setText(tr("Set as cephalogram"));
    SetAsPersonalAction->setText(tr("Set as personal"));
    PrintPictureAction->setText(tr("Print picture"));
    ShowFloatingAction->setText(tr("Show as floating window"));
}

void PictureTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateTexts();
    TabVisibility::changeEvent(event);
}

// Switches the tab to another study, or to none. The old entries are removed before the new study
// is stored, and the list stays empty until the next RefreshPictureList. Calling it again with the
// same study keeps the entries and just re-evaluates what is enabled.
void PictureTabWidget::SetStudy(Studies::Study* newStudy)
{
    // Entries of another (possibly closed) study would read it on paint.
    if (newStudy != list->GetStudy()) {
        list->Clear();
        list->SetStudy(newStudy);
        list->UpdateLayout();
    }
    study = newStudy;
    const bool model = study != nullptr && study->GetCurrentGeometry() != nullptr;
    showModelFolder->setEnabled(model);
    AddPictureAction->setEnabled(model);
    // Clearing a filter that held text emits textChanged, which refills the list at once. An
    // already empty filter emits nothing.
    if (!model)
        filter->clear();
}

// Reads the check box and filter at the moment of the call. Both the refill and GetSelection come
// through here, so positions in the list and positions in this vector follow the same rule.
std::vector<Images::InternalImage*> PictureTabWidget::InternalPictures() const
{
    return PictureListCreator::GetInternalImageList(study, activeModelOnly->isChecked(), filter->text(), false);
}

// Rebuilds the list from scratch in the order that GetSelection relies on. With 3 study pictures
// and 2 external ones, the entries get indices 0 to 2 and then 3 to 4. Changing this order means
// changing GetSelection as well.
void PictureTabWidget::RefreshPictureList()
{
    const std::vector<Images::InternalImage*> pictures = InternalPictures();
    // The entries go before the external list is loaded again below, because they read that list.
    list->Clear();
    list->SetNameFilter(filter->text());
    list->SetStudy(study);
    list->SetActiveModelOnly(activeModelOnly->isChecked());
    list->SetExternalImageList(externalImages.get());
    int32_t index = 0;
    for (Images::InternalImage* picture : pictures)
        if (picture != nullptr)
            list->AppendPicture(index++);
    // Without a study both strings stay empty, and the model folder is switched off in the Load
    // call whatever its box says.
    std::wstring folder;
    std::wstring name;
    if (study != nullptr) {
        folder = FileUtils::GetDirectory(study->GetStudyFileName());
        name = FileUtils::GetFileName(study->GetStudyFileName());
    }
    externalImages->Load(showExternal->isChecked(), study != nullptr && showModelFolder->isChecked(), folder, name,
                         Settings::GetImagesFolder());
    for (size_t i = 0; i < externalImages->images.size(); ++i)
        list->AppendPicture(index++);
    // Has to come last, since the list's height is worked out from the number of entries appended.
    list->UpdateLayout();
}

// Translates the list's current position into a picture, looked up anew at each call. At most one
// of internal and external is set. Both stay null when nothing is current or when the position
// lies past the last picture, so callers have to test them.
PictureTabWidget::Selection PictureTabWidget::GetSelection() const
{
    Selection selection;
    if (!list->HasCurrentPicture())
        return selection;
    const std::vector<Images::InternalImage*> pictures = InternalPictures();
    const size_t n = pictures.size();
    const size_t i = static_cast<size_t>(list->GetCurrentIndex());
    selection.position = list->GetCurrentIndex();
    const bool model = study != nullptr && study->GetCurrentGeometry() != nullptr;
    // With 3 study pictures, position 4 gives external picture 1. The subtraction in the second
    // branch is reached with a model just when i is at least n, so it doesn't wrap. Without a
    // model, positions count the external pictures directly.
    if (model && i < n)
        selection.internal = pictures[i];
    else if (model && i - n < externalImages->images.size())
        selection.external = externalImages->images[i - n];
    else if (!model && i < externalImages->images.size())
        selection.external = externalImages->images[i];
    return selection;
}

// Picks the menu by what the selection can do: an internal picture with a current model gets the
// full one, an external picture the reduced one, and an empty selection the one for no entry.
PictureTabWidget::MenuKind PictureTabWidget::GetMenuKind() const
{
    const Selection selection = GetSelection();
    if (selection.internal == nullptr && selection.external == nullptr)
        return MenuKind::NoEntry;
    if (selection.internal != nullptr && study != nullptr && study->GetCurrentGeometry() != nullptr)
        return MenuKind::Picture;
    return MenuKind::Reduced;
}

// The caller owns the returned menu. The actions stay with the tab, because adding an existing
// QAction to a menu doesn't transfer it, so they can appear in a new menu each time.
QMenu* PictureTabWidget::BuildMenu(MenuKind kind)
{
    auto* menu = new QMenu(this);
    switch (kind) {
    case MenuKind::Picture:
        for (QAction* a : {PictureInfoAction, ExportPictureAction, ExportAllPictureAction, RemovePictureAction, CalibratePictureAction,
                           CropAction, RotateAction, RotateLeftAction, RotateRightAction, MirrorHorizontalyAction,
                           MirrorVerticalyAction, AdjustmentAction, MoveUpAction, MoveDownAction,
                           GenerateCephalometryPicAction, SetAsCephalogramAction, SetAsPersonalAction})
            menu->addAction(a);
        menu->addSeparator();
        menu->addAction(ShowFloatingAction);
        menu->addAction(PrintPictureAction);
        break;
    case MenuKind::Reduced:
        for (QAction* a : {PictureInfoAction, ExportPictureAction, RemovePictureAction, CropAction, RotateAction, RotateLeftAction,
                           RotateRightAction, MirrorHorizontalyAction, MirrorVerticalyAction, AdjustmentAction,
                           ShowFloatingAction})
            menu->addAction(a);
        break;
    case MenuKind::NoEntry:
        menu->addAction(GenerateCephalometryPicAction);
        break;
    }
    return menu;
}

void PictureTabWidget::customContextMenuRequestedSlot(const QPoint& point)
{
    // The menu is built per request to match the current selection, and is deleted as soon as it
    // closes instead of gathering up under the tab.
    std::unique_ptr<QMenu> menu(BuildMenu(GetMenuKind()));
    menu->exec(list->mapToGlobal(point));
}

// The list is refilled when the tab is shown, not when it is hidden, so changes made meanwhile are
// picked up on return.
void PictureTabWidget::visibilityChangedSlot(bool visible)
{
    if (visible)
        RefreshPictureList();
    m_tabVisible = visible;
}

void PictureTabWidget::UpdateImagesWhenFilterChange()
{
    RefreshPictureList();
}

void PictureTabWidget::stateChangedTriggered(int)
{
    RefreshPictureList();
}

// With a study the update goes through it; without one the tab just returns to its disabled state.
void PictureTabWidget::ComponentsChanged()
{
    if (study != nullptr)
        study->UpdateComponents();
    else
        SetStudy(nullptr);
}

// Without a study there is nobody to pass the change on, so the list is refilled here directly.
void PictureTabWidget::PicturesChanged()
{
    if (study != nullptr)
        study->PicturesChanged();
    else
        RefreshPictureList();
}

// Serves both the double click and the floating window action. An internal picture opens a dialog
// over the whole filtered list, starting at its position, while an external one gets a separate
// window that stays open beside the tab.
void PictureTabWidget::ListMouseDoubleClickedSlot()
{
    if (study == nullptr || study->GetCurrentGeometry() == nullptr)
        return;
    const Selection selection = GetSelection();
    if (selection.internal != nullptr) {
        ViewPicturesListFloatingDialog dialog(InternalPictures(), selection.position, this);
        PictureDialogs::Get().Exec(&dialog);
    } else if (selection.external != nullptr) {
        // An external picture gets a floating viewer of its own, which the
        // picture keeps (the list reloads it with the picture).
        if (selection.external->GetViewerWidget() != nullptr) {
            selection.external->GetViewerWidget()->show();
            selection.external->GetViewerWidget()->raise();
            return;
        }
        // The window has no parent, so it is a top-level window of its own. The picture is given
        // both pointers, which is how the next double click finds the window and raises it instead
        // of opening a second one.
        auto* window = new QScrollArea(nullptr);
        window->setWindowTitle(QString::fromStdWString(selection.external->GetName()));
        auto* viewer = new ViewPictureWidgetFloating(window);
        window->setWidget(viewer);
        viewer->SetExternalImage(selection.external);
        selection.external->SetViewerWidgets(window, viewer);
        window->resize(800, 600);
        window->show();
    }
}

QWidget* PictureTabWidget::DialogParent()
{
    if (GetMainWindow() != nullptr)
        return GetMainWindow();
    return this;
}

// Decides which model receives new pictures. When model 0 is current there is nothing to choose
// and no question is asked. Otherwise the dialog offers a choice, where 0 means model 0 and other
// values mean the current model. Null means there is no study, the user cancelled, or the model
// wasn't found, and callers then stop.
Geometry::Geometry* PictureTabWidget::TargetModel()
{
    if (study == nullptr)
        return nullptr;
    if (study->GetCurrentGeometryIndex() == 0)
        return study->GetGeometry(0);
    WhereAddResources where(study, DialogParent());
    if (PictureDialogs::Get().Exec(&where) != QDialog::Accepted)
        return nullptr;
    return where.GetChoice() == 0 ? study->GetGeometry(0) : study->GetCurrentGeometry();
}

// Adds the chosen files one by one to a single target model, picked once before the file dialog. A
// file that can't be read, or one whose dialog is cancelled, is skipped and the loop goes on.
// Accepted pictures share one history set, so the run is recorded as one step.
void PictureTabWidget::AddPictureActionTriggered()
{
    if (study == nullptr)
        return;
    Geometry::Geometry* model = TargetModel();
    if (model == nullptr)
        return;
    Settings* settings = Settings::GetInstance();
    const QString title = tr("Add picture to the model");
    const QStringList files = PictureDialogs::Get().OpenFileNames(
        this, title, settings->GetImagePath(), tr("Image files (*.jpg;*.jpeg;*.jpe;*.jfif;*.png;*.bmp;*.tif;*.tiff;)"));
    if (files.isEmpty())
        return;
    auto set = std::make_unique<HistorySet>();
    QString prefix;
    QString lastFolder;
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        lastFolder = QFileInfo(file).absolutePath();
        // The format is taken from the file's content, so a PNG saved with a .jpg ending still
        // loads.
        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        const QImage image = reader.read();
        if (image.isNull()) {
            PictureDialogs::Get().Critical(DialogParent(), title, tr("File load error. Format is not recognizable."));
            continue;
        }
        // The dialog is told when it shows the final file, counted from 0: with 3 files that is
        // index 2.
        PictureInfoDialog dialog(DialogParent(), image, i == files.size() - 1);
        dialog.SetPrefix(prefix);
        const std::wstring fileName = FileUtils::GetFileName(file.toStdWString());
        const std::wstring extension = FileUtils::GetFileExtension(fileName);
        dialog.SetName(QString::fromStdWString(fileName.substr(0, fileName.size() - extension.size())));
        const int result = PictureDialogs::Get().Exec(&dialog);
        // Cancel all leaves the loop but not the method, so pictures accepted earlier in the run
        // stay and are still recorded below.
        if (result == PictureInfoDialog::kCancelAll)
            break;
        if (result != QDialog::Accepted)
            continue;
        // Carried into the next file's dialog. It changes after an accepted dialog alone, so a
        // skipped file doesn't disturb it.
        prefix = dialog.GetPrefix();
        const QImage* prepared = dialog.workingPicture.GetImage();
        if (prepared == nullptr)
            continue;
        auto* picture = new Images::InternalImage(-1);
        // The prepared image is copied because the original belongs to the dialog, which is gone
        // at the end of this pass. If loading fails the new picture hasn't reached the model yet
        // and must be deleted here.
        if (!picture->LoadFromImage(std::make_unique<QImage>(*prepared), dialog.GetFullName().toStdWString(),
                                    dialog.GetDescription().toStdWString(), true, dialog.xRayKind)) {
            delete picture;
            PictureDialogs::Get().Critical(this, title, tr("File load error"));
            continue;
        }
        // These states come from the dialog and not from the image, so they are set separately,
        // before the picture joins the model.
        picture->SetCalibrated(dialog.IsCalibrated());
        picture->xRay = dialog.IsXRayPicture();
        picture->SetDate(dialog.GetDate(), true);
        Geometry::AddInternalImage(*model, picture, set.get(), false);
        // Done for each added picture, before its study-wide index is looked up for the X-ray
        // case.
        study->NumberPictures();
        if (picture->xRay) {
            // The X-ray index names the new picture study-wide.
            model->SetXRayIndex(PictureListCreator::GetStudyIndex(study, picture), true, true, set.get());
        }
    }
    // The manager takes the set over from here, so it mustn't be used afterwards.
    HistoryManager::Instance().AddSet(set.release());
    if (!lastFolder.isEmpty())
        settings->SetImagePath(lastFolder);
    // The window's undo entries follow the step just added.
    ComponentsChanged();
    RefreshPictureList();
}

// Saves the active view as a JPEG and then either stores it in the model or keeps it as an
// external file. The model variant goes through a file in the temporary folder, which is deleted
// again on success and on a load failure. The external variant keeps its file and records it in
// the history. Without a study, model stays null and no target is asked for.
void PictureTabWidget::TakePictureActionTriggered()
{
    Geometry::Geometry* model = nullptr;
    if (study != nullptr) {
        model = TargetModel();
        if (model == nullptr)
            return;
    }
    // Both callbacks come from outside the class; unless both are set there is no view to capture.
    if (!activeViewSize || !saveActiveView)
        return;
    TakePictureDialog dialog(DialogParent());
    const QSize view = activeViewSize();
    // Negative sizes are raised to 0 before the cast, because -1 as an unsigned 32-bit value would
    // be 4294967295.
    dialog.SetPixelSize(static_cast<uint32_t>(std::max(0, view.width())), static_cast<uint32_t>(std::max(0, view.height())),
                        study != nullptr);
    QString path;
    // The same dialog object is shown again when the name is taken, until the name is free or the
    // user cancels. Just the external variant is checked, since a file in the temporary folder may
    // be overwritten.
    for (;;) {
        if (PictureDialogs::Get().Exec(&dialog) != QDialog::Accepted)
            return;
        const std::wstring folder = dialog.IsInsideModelFile() ? Settings::GetTemporaryFolder() : Settings::GetImagesFolder();
        QDir().mkpath(QString::fromStdWString(folder));
        path = QString::fromStdWString(FileUtils::AppendPathSeparator(folder)) + dialog.GetName() +
               QStringLiteral(".jpg");
        if (!dialog.IsInsideModelFile() && QFileInfo::exists(path)) {
            PictureDialogs::Get().Information(this, tr("Picture already exists"), tr("Please change name of the picture"));
            continue;
        }
        break;
    }
    if (!saveActiveView(dialog.GetPixelWidth(), dialog.GetPixelHeight(), dialog.GetQuality(), path))
        return;
    const std::wstring file = path.toStdWString();
    if (dialog.IsInsideModelFile()) {
        auto* picture = new Images::InternalImage(-1);
        if (!picture->LoadFromFile(path, dialog.GetName().toStdWString(), dialog.GetDescription().toStdWString())) {
            PictureDialogs::Get().Critical(this, tr("Add picture to the model"), tr("File load error"));
            delete picture;
            FileUtils::DeleteFile(file);
            return;
        }
        // After this the picture belongs with the model and isn't freed here. Without a model
        // nothing takes it, so it is deleted.
        if (study != nullptr && model != nullptr) {
            Geometry::AddInternalImage(*model, picture, nullptr, true);
            study->NumberPictures();
        } else {
            delete picture;
        }
        FileUtils::DeleteFile(file);
    } else {
        // Stores the description, and the study's file name if there is one, in an information
        // file that goes with the picture.
        Images::ExternalImage side(file, L"", dialog.GetDescription().toStdWString(),
                                   study != nullptr ? FileUtils::GetFileName(study->GetStudyFileName()) : L"");
        side.WriteImageInfo();
        auto* set = new HistorySet();
        set->Add(new History::Images::HistoryCommandExternalImage(
            set, History::Images::HistoryCommandExternalImage::kCreated, this, file,
            Images::ExternalImage::BackupPath(file, L"")));
        const std::wstring info = Images::ExternalImage::ImageInfoPath(file);
        // The information file is recorded just when it exists. It shares the set with the picture
        // file, so one step covers both.
        if (FileUtils::FileExists(info))
            set->Add(new History::Images::HistoryCommandExternalImage(
                set, History::Images::HistoryCommandExternalImage::kCreated, this, info,
                Images::ExternalImage::BackupPath(info, L"")));
        HistoryManager::Instance().AddSet(set);
        ComponentsChanged();
    }
    RefreshPictureList();
}

// Edits name and description, plus the date for an internal picture. SelectedImage copes with an
// empty selection, so it can be called before the check that something is selected.
void PictureTabWidget::PictureInfoActionTriggered()
{
    const Selection selection = GetSelection();
    const QImage* image = SelectedImage(selection);
    if (selection.internal == nullptr && selection.external == nullptr)
        return;
    // The dialog gets a deep copy, so its preparation can't touch the stored pixels. A picture
    // that doesn't decode is passed as an empty image, which still lets its texts be changed.
    PictureInfoDialog dialog(nullptr, image != nullptr ? image->copy() : QImage(), true);
    if (selection.internal != nullptr) {
        dialog.SetName(QString::fromStdWString(selection.internal->GetName()));
        dialog.SetDescription(QString::fromStdWString(selection.internal->GetDescription()));
        dialog.SetDate(selection.internal->GetDate());
    } else {
        dialog.SetName(QString::fromStdWString(selection.external->GetName()));
        dialog.SetDescription(QString::fromStdWString(selection.external->GetDescription()));
    }
    // An internal picture leaves the loop after the first acceptance. For an external one a
    // refused name brings the message and the same dialog again; cancelling ends the loop without
    // a further change.
    while (PictureDialogs::Get().Exec(&dialog) == QDialog::Accepted) {
        if (selection.internal != nullptr) {
            selection.internal->SetNameAndDescription(dialog.GetFullName().toStdWString(),
                                                      dialog.GetDescription().toStdWString());
            selection.internal->SetDate(dialog.GetDate(), true);
            break;
        }
        if (selection.external->SetNameAndDescription(dialog.GetFullName().toStdWString(),
                                                      dialog.GetDescription().toStdWString()))
            break;
        PictureDialogs::Get().Information(this, tr("Picture already exists"), tr("Please change name of the picture"));
    }
    RefreshPictureList();
}

void PictureTabWidget::RemovePictureActionTriggered()
{
    const Selection selection = GetSelection();
    if (PictureDialogs::Get().Question(this, tr("Question"), tr("Do you want delete picture?"))) {
        if (selection.internal != nullptr && study != nullptr) {
            // The picture carries the indices of its model and of its place there, so the right
            // model is found even when another one is current. A negative model index is raised to
            // 0 before the unsigned cast, which would otherwise turn it into a huge number.
            Geometry::Geometry* model =
                study->GetGeometry(static_cast<uint32_t>(std::max(0, selection.internal->listModelIndex)));
            if (model != nullptr) {
                model->RemovePicture(selection.internal->listIndexInModel, nullptr);
                study->LayersSliceChanged();
            }
        } else if (selection.external != nullptr) {
            selection.external->Remove();
        }
        // The list still shows an entry for the removed picture until it is refilled.
        RefreshPictureList();
    }
    ComponentsChanged();
}

// Writes the selected picture to a file the user chooses. An empty path means the dialog was
// cancelled, and nothing is saved or remembered. Otherwise the chosen folder becomes the starting
// point for the next export.
void PictureTabWidget::ExportPictureActionTriggered()
{
    const Selection selection = GetSelection();
    if (selection.internal == nullptr && selection.external == nullptr)
        return;
    Settings* settings = Settings::GetInstance();
    const QString folder = settings->GetExportImagePath();
    const QString suggested =
        selection.internal != nullptr
            ? folder + QString::fromStdWString(selection.internal->GetName())
            : folder + QLatin1Char('/') + QString::fromStdWString(selection.external->GetName());
    const QString path =
        PictureDialogs::Get().SaveFileName(this, tr("Export picture"), suggested, tr("Image files (*.jpg)"));
    if (path.isEmpty())
        return;
    const bool saved = selection.internal != nullptr ? selection.internal->SaveToFile(path)
                                                     : selection.external->SaveToFile(path.toStdWString());
    if (!saved)
        PictureDialogs::Get().Critical(this, tr("Export picture"), tr("File save error"));
    settings->SetExportImagePath(QFileInfo(path).absolutePath());
}

// Walks through the list and saves the study's pictures into one folder as JPEG files; external
// pictures are passed over. Filter and check boxes apply, because the walk follows the entries
// shown. A failed file is reported and the next one is tried.
void PictureTabWidget::ExportAllPictureActionTriggered()
{
    Settings* settings = Settings::GetInstance();
    const QString folder =
        PictureDialogs::Get().ExistingDirectory(this, tr("Export picture"), settings->GetExportImagePath());
    if (folder.isEmpty())
        return;
    const size_t count = list->GetEntries().size();
    for (size_t i = 0; i < count; ++i) {
        if (study == nullptr || study->GetCurrentGeometry() == nullptr)
            break;
        // GetSelection works from the list's current position, so the entry has to be made current
        // first. The selection therefore ends on the last entry visited.
        list->SelectEntry(static_cast<int32_t>(i), false);
        const Selection selection = GetSelection();
        if (selection.internal == nullptr)
            continue;
        ComponentsChanged();
        // A name from the study never leaves the chosen folder.
        const QString name = SafePictureFileName(QString::fromStdWString(selection.internal->GetName()));
        QString path = folder + QLatin1Char('/') + name + QStringLiteral(".jpg");
        // Existing files are kept: if "a.jpg" is there, "a_1.jpg" is tried, then "a_2.jpg", until
        // a name is free. This also separates pictures whose cleaned names are the same.
        for (int n = 1; QFileInfo::exists(path); ++n)
            path = folder + QLatin1Char('/') + name + QLatin1Char('_') + QString::number(n) + QStringLiteral(".jpg");
        if (!selection.internal->SaveToFile(path))
            PictureDialogs::Get().Critical(this, tr("Export picture"), tr("File save error"));
        settings->SetExportImagePath(folder);
    }
}

// An internal picture is preferred and an external one is the fallback. The other quarter turn and
// the two mirror actions below follow the same pattern, and with nothing selected they change no
// picture.
void PictureTabWidget::RotateLeftActionTriggered()
{
    const Selection selection = GetSelection();
    if (selection.internal != nullptr)
        selection.internal->RotateLeft();
    else if (selection.external != nullptr)
        selection.external->RotateLeft(true);
    ComponentsChanged();
}

void PictureTabWidget::RotateRightActionTriggered()
{
    const Selection selection = GetSelection();
    if (selection.internal != nullptr)
        selection.internal->RotateRight();
    else if (selection.external != nullptr)
        selection.external->RotateRight(true);
    ComponentsChanged();
}

void PictureTabWidget::MirrorHorizontalyActionTriggered()
{
    const Selection selection = GetSelection();
    if (selection.internal != nullptr)
        selection.internal->MirrorHorizontally(true);
    else if (selection.external != nullptr)
        selection.external->MirrorHorizontally(true);
    ComponentsChanged();
}

void PictureTabWidget::MirrorVerticalyActionTriggered()
{
    const Selection selection = GetSelection();
    if (selection.internal != nullptr)
        selection.internal->MirrorVertically(true);
    else if (selection.external != nullptr)
        selection.external->MirrorVertically(true);
    ComponentsChanged();
}


// Lets the user cut out part of the selected picture and puts the result in its place. The dialog
// and its widgets live on this method's stack, so the cropper can still be asked for its image
// after the dialog has closed.
void PictureTabWidget::CadrClickedSlot()
{
    const Selection selection = GetSelection();
    const QImage* image = SelectedImage(selection);
    if (image != nullptr) {
        QDialog dialog(nullptr, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        dialog.setWindowTitle(tr("Crop picture"));
        auto* grid = new QGridLayout(&dialog);
        auto* cropper = new ImageCropper(&dialog);
        cropper->setProportionFixed(false);
        auto* apply = new QPushButton(tr("Apply"), &dialog);
        auto* applyToNew = new QPushButton(tr("Apply to new"), &dialog);
        auto* cancel = new QPushButton(tr("Cancel"), &dialog);
        grid->addWidget(cropper, 0, 0, 1, 2);
        grid->addWidget(apply, 1, 0);
        grid->addWidget(applyToNew, 1, 1);
        grid->addWidget(cancel, 2, 0, 1, 2);
        connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
        connect(applyToNew, &QPushButton::clicked, this, &PictureTabWidget::CropAplyToNewClicked);
        connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        if (selection.external != nullptr && (study == nullptr || study->GetCurrentGeometry() == nullptr))
            applyToNew->hide();
        cropper->setImage(QPixmap::fromImage(*image));
        dialog.resize(800, 600);
        // Published for CropAplyToNewClicked while the dialog runs, and cleared straight
        // afterwards, because the pointer would dangle once this method returns.
        cropDialog = &dialog;
        const int result = PictureDialogs::Get().Exec(&dialog);
        cropDialog = nullptr;
        if (selection.internal != nullptr)
            qDebug() << "Rezultat " << result;
        if (result != 0) {
            const QImage cropped = cropper->CropImage().toImage();
            // No null check is needed for the external picture: image came from one of the two, so
            // if it isn't internal it must be external.
            if (selection.internal != nullptr)
                selection.internal->ReplaceImage(&cropped, true, nullptr);
            else
                selection.external->ReplaceImage(&cropped);
        }
    }
    ComponentsChanged();
}

void PictureTabWidget::CropAplyToNewClicked()
{
    if (cropDialog != nullptr)
        cropDialog->done(666);
}

// The widget shows the turn and mirroring on its own image. The stored picture is changed after
// Apply, from the angle and mirror flags read back from the widget.
void PictureTabWidget::RotateClickedSlot()
{
    const Selection selection = GetSelection();
    const QImage* image = SelectedImage(selection);
    if (image != nullptr) {
        QDialog dialog(nullptr, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        dialog.resize(800, 600);
        dialog.setMinimumSize(800, 600);
        auto* box = new QVBoxLayout(&dialog);
        auto* widget = new RotatePictureWidget(&dialog);
        widget->setMinimumSize(780, 480);
        box->addWidget(widget);
        AddApplyCancel(dialog, box, this);
        widget->SetImage(*image);
        // Cancel, or closing the window, ends with 0 and leaves the picture as it was.
        if (PictureDialogs::Get().Exec(&dialog) != 0) {
            const float angle = static_cast<float>(widget->GetAngle());
            if (selection.internal != nullptr)
                selection.internal->Transform(angle, true, widget->GetMirrorHorizontal(), widget->GetMirrorVertical());
            else
                selection.external->Transform(angle, widget->GetMirrorHorizontal(), widget->GetMirrorVertical());
        }
    }
    ComponentsChanged();
}

void PictureTabWidget::AdjustmentClickedSlot()
{
    const Selection selection = GetSelection();
    const QImage* image = SelectedImage(selection);
    if (image != nullptr) {
        QDialog dialog(nullptr, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        const QRect desktop = QGuiApplication::primaryScreen()->geometry();
        // The dialog is the screen less 200 by 100 pixels, so 1720 by 980 on a 1920 by 1080
        // screen. Equal minimum and maximum sizes keep it fixed.
        const QSize size(desktop.width() - 200, desktop.height() - 100);
        dialog.resize(size);
        dialog.setMinimumSize(size);
        dialog.setMaximumSize(size);
        auto* box = new QVBoxLayout(&dialog);
        auto* widget = new AdjustmentPictureWidget(&dialog);
        box->addWidget(widget);
        AddApplyCancel(dialog, box, this);
        widget->SetImage(*image);
        // Brightness, contrast and gamma are read from the widget after the dialog closes and
        // handed over in one call, so the picture isn't altered while the user tries values out.
        if (PictureDialogs::Get().Exec(&dialog) != 0) {
            if (selection.internal != nullptr)
                selection.internal->Adjust(widget->GetBrightness(), widget->GetContrast(), widget->GetGamma(), true);
            else
                selection.external->Adjust(widget->GetBrightness(), widget->GetContrast(), widget->GetGamma());
        }
    }
    ComponentsChanged();
}

// Opens the calibration viewer on the selected internal picture and returns at once; the window
// isn't modal. The result arrives later through CalibrationDoneSlot. For an external or
// undecodable picture the window is created but never shown, and it waits for the next call or the
// destructor to be deleted.
void PictureTabWidget::CalibratePictureActionTriggered()
{
    if (study == nullptr || study->GetCurrentGeometry() == nullptr)
        return;
    // There is one calibration window at a time. Deleting the old one also deletes the viewer
    // inside it, so both pointers are reset together.
    if (calibrationWindow != nullptr) {
        calibrationWindow->hide();
        delete calibrationWindow;
        calibrationWindow = nullptr;
        calibrationViewer = nullptr;
    }
    calibrationWindow = new QScrollArea(nullptr);
    calibrationWindow->setFrameShape(QFrame::NoFrame);
    calibrationViewer = new ViewPictureWidget(calibrationWindow, true, true);
    calibrationWindow->setWidget(calibrationViewer);
    connect(calibrationViewer, &ViewPictureWidget::CalibrationDone, this, &PictureTabWidget::CalibrationDoneSlot);
    const Selection selection = GetSelection();
    const QImage* image = selection.internal != nullptr ? selection.internal->GetImage() : nullptr;
    if (image == nullptr || image->isNull())
        return;
    calibrationViewer->SetSidePanelVisible(true);
    calibrationViewer->SetImage(*image);
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    int width = calibrationViewer->width();
    int height = calibrationViewer->height();
    // A viewer larger than the screen is cut to the screen less 100 pixels, width and height
    // separately: 2500 wide on a 1920 screen becomes 1820. The scroll area then gives access to
    // the rest.
    if (width > desktop.width())
        width = desktop.width() - 100;
    if (height > desktop.height())
        height = desktop.height() - 100;
    calibrationWindow->resize(width, height);
    calibrationWindow->show();
}

// Takes the calibrated image over into the selected picture. The image is replaced first, then the
// analysis is scaled to match, then the flags and the optional X-ray index are set. The changes
// that accept a history set share one, which reaches the manager at the end. If the replacement
// fails, the method returns early and the set is dropped.
void PictureTabWidget::CalibrationDoneSlot()
{
    if (study == nullptr || study->GetCurrentGeometry() == nullptr || calibrationViewer == nullptr)
        return;
    const Selection selection = GetSelection();
    Images::InternalImage* picture = selection.internal;
    if (picture == nullptr || !calibrationViewer->IsCalibrated())
        return;
    // The old size must be read before ReplaceImage, since the scale factors below need it and the
    // old image may be gone by then.
    const QImage* before = picture->GetImage();
    const QSize oldSize = before != nullptr ? before->size() : QSize();
    const QImage calibrated = calibrationViewer->GetImage();
    auto set = std::make_unique<HistorySet>();
    // The analysis follows the picture only once the picture is replaced.
    if (!picture->ReplaceImage(&calibrated, true, set.get())) {
        PictureDialogs::Get().Critical(this, tr("Calibration"), tr("The calibrated picture can not be kept"));
        return;
    }
    // A picture going from 1000 by 800 to 2000 by 1200 scales the analysis by 2.0 across and 1.5
    // down. The size checks prevent a division by zero, and the float conversions prevent an
    // integer one. The history command is added before the scaling changes the analysis.
    if (picture->cephalometry != nullptr && oldSize.width() > 0 && oldSize.height() > 0) {
        set->Add(new History::Cephalometry::HistoryCommandCephalometry(
            set.get(), History::Cephalometry::HistoryCommandCephalometry::kWhole, picture, 0));
        Cephalometry::ScaleCephalometry(*picture->cephalometry, float(calibrated.width()) / float(oldSize.width()),
                                        float(calibrated.height()) / float(oldSize.height()));
    }
    picture->SetCalibrated(true);
    picture->SetNoseRight(calibrationViewer->IsNoseDirectionRight());
    if (calibrationViewer->IsSetAsCephalometryChecked()) {
        // The X-ray index names the picture study-wide.
        const int32_t index = PictureListCreator::GetStudyIndex(study, picture);
        study->GetCurrentGeometry()->SetXRayIndex(index, true, true, set.get());
    }
    HistoryManager::Instance().AddSet(set.release());
    // The window's undo entries follow the step just added.
    ComponentsChanged();
    RefreshPictureList();
}

// Swaps the selected picture with its neighbour in the same model, with -1 for up and 1 for down.
// The neighbour is counted within the model, not in the filtered list, so a hidden picture may be
// the one it trades places with.
void PictureTabWidget::MovePicture(int step)
{
    const Selection selection = GetSelection();
    if (selection.internal == nullptr || study == nullptr)
        return;
    Images::InternalImage* picture = selection.internal;
    Geometry::Geometry* model = study->GetGeometry(static_cast<uint32_t>(std::max(0, picture->listModelIndex)));
    if (model == nullptr)
        return;
    const int32_t p = picture->listIndexInModel;
    const int32_t c = static_cast<int32_t>(model->pictures.size());
    // At the ends nothing happens: the first picture moved up gives q = -1, and the last of 4
    // moved down gives q = 4, which equals c.
    const int32_t q = p + step;
    if (p < 0 || q < 0 || q >= c)
        return;
    // Study-wide indices of the two pictures: the model's X-ray picture stays
    // the same picture whichever of the two it is.
    const int32_t here = PictureListCreator::GetStudyIndex(study, picture);
    const int32_t there = PictureListCreator::GetStudyIndex(study, model->pictures[static_cast<size_t>(q)]);
    const int32_t xRay = model->GetXRayIndex();
    // If the X-ray index is 4, the selected picture is at 4 and its neighbour at 3, the index
    // becomes 3, where the picture is about to land. Both lookups are made before the swap, while
    // the old places still hold. The tests for 0 or more keep a negative value from counting as a
    // match.
    if (xRay == here && here >= 0)
        model->SetXRayIndex(there, false, true, nullptr);
    else if (xRay == there && there >= 0)
        model->SetXRayIndex(here, false, true, nullptr);
    model->SwapPictures(p, q);
    PicturesChanged();
    ComponentsChanged();
}

void PictureTabWidget::MoveUpClickedSlot()
{
    MovePicture(-1);
}

void PictureTabWidget::MoveDownClickedSlot()
{
    MovePicture(1);
}

// The pictures are made by the study from its projections, so no selection is needed, and the list
// is refilled to show them.
void PictureTabWidget::GenerateCephalometryPicClickedSlot()
{
    if (study == nullptr)
        return;
    study->CreateProjectionPictures(true);
    RefreshPictureList();
}

// Applies to the current model and an internal picture. The list position can't serve as the
// index, because the filter or the active model box may have left pictures out, so the study-wide
// index is looked up.
void PictureTabWidget::SetAsCephalogramClickedSlot()
{
    if (study == nullptr || study->GetCurrentGeometry() == nullptr)
        return;
    const Selection selection = GetSelection();
    if (selection.internal == nullptr)
        return;
    // The X-ray index names the chosen picture study-wide.
    const int32_t index = PictureListCreator::GetStudyIndex(study, selection.internal);
    qDebug() << "Index to set : " << index;
    study->GetCurrentGeometry()->SetXRayIndex(index, true, true, nullptr);
    RefreshPictureList();
}

// Stores the selected picture as the photograph in the personal record and then opens that
// record's dialog. If the image can't be obtained the old photograph stays, and the dialog opens
// all the same.
void PictureTabWidget::SetAsPersonalClickedSlot()
{
    if (study == nullptr)
        return;
    const Selection selection = GetSelection();
    if (selection.internal == nullptr)
        return;
    // The photograph is not an undo step.
    if (Studies::PersonalInformation* record = study->GetPersonalInformation()) {
        // The record gets a deep copy of its own, so later edits to the picture don't reach the
        // photograph.
        if (QImage* image = selection.internal->GetImage())
            record->SetPhoto(std::make_unique<QImage>(image->copy()));
    }
    PersonalInformationDialog dialog(study, false, false, window());
    PictureDialogs::Get().Exec(&dialog);
}

// Nothing is drawn here. The preview asks for its content through paintRequested, and
// paintRequestedPicture supplies it. Full page mode puts the origin at the corner of the paper,
// which the margins there count from.
void PictureTabWidget::PrintPictureClickedSlot()
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(QStringLiteral("Selected picture"));
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, nullptr);
    preview.resize(900, 600);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &PictureTabWidget::paintRequestedPicture);
    PictureDialogs::Get().Exec(&preview);
}

// Draws the selected internal picture on one page. It may be called more than once for a preview,
// so it looks the selection up again and keeps no state. If there is no picture, model or image it
// returns before a painter is opened.
void PictureTabWidget::paintRequestedPicture(QPrinter* printer)
{
    const Selection selection = GetSelection();
    Images::InternalImage* picture = selection.internal;
    if (picture == nullptr || study == nullptr || printer == nullptr)
        return;
    const Geometry::Geometry* model = study->GetGeometry(static_cast<uint32_t>(std::max(0, picture->listModelIndex)));
    if (model == nullptr || picture->listIndexInModel >= static_cast<int32_t>(model->pictures.size()))
        return;
    const QImage* image = picture->GetImage();
    if (image == nullptr || image->isNull())
        return;
    // Taking 100 pixels off each side and drawing at 50, 50 leaves a margin of at least 50 printer
    // pixels all round. On paper of 800 by 1100 the box is 700 by 1000, so an image of 2000 by
    // 1000 is scaled to 700 by 350 with its proportions kept.
    const QRect paper = printer->pageLayout().fullRectPixels(printer->resolution());
    const QImage scaled =
        image->scaled(paper.width() - 100, paper.height() - 100, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(printer);
    painter.drawImage(50, 50, scaled);
}

} // namespace Components
} // namespace Vreo
