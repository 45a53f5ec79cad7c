// The action catalogue of the main window.

#include "app/mainwindow.h"

#include "app/busycursor.h"
#include "applicationsettings/settings.h"
#include "components/widgets/tabvisibility.h"
#include "studies/study.h"
#include "views/objects3dtabwidget.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QMenu>

namespace Vreo {
namespace App {

using ApplicationSettings::Settings;

namespace {

// Builds every menu and toolbar command of the main window and gives it keys and look.
// CreateActions() makes nearly all actions through NewAction(), which sets text and icon, notes a
// shortcut index in m_shortcutActions and connects the slot by name; SetState() then applies the
// start flags below. The flags are separate bits, so they combine with |. CreateActions() ends
// with ApplyShortcuts(), which turns the noted indexes into keys from Settings and can run again
// whenever those change. ApplySkin() is a separate path that picks the application style sheet by
// the skin number in Settings.
enum State { kPlain = 0, kCheckable = 1, kOn = 2, kDisabled = 4, kHidden = 8 };

// Settings works with std::wstring, so the Latin-1 icon name is converted to wide text and the
// answer back to QString. The path is the one Settings gives at the time of the call. NewAction()
// does not store the icon name, so code that swaps icons later has to know the names itself.
QString SkinPath(const char* icon)
{
    return QString::fromStdWString(Settings::GetInstance()->GetLayoutResourceFolder(QString::fromLatin1(icon).toStdWString()));
}

// Flags are only ever applied, not cleared: a bit that is absent leaves the action as it was. A
// second call with kPlain therefore does not enable, show or uncheck anything.
void SetState(QAction* action, int state)
{
    // kOn implies checkable, so callers pass kOn alone for an action that starts checked. This has
    // to come before setChecked(), since a checked state only has a meaning on a checkable action.
    if (state & (kCheckable | kOn)) {
        action->setCheckable(true);
    }
    if (state & kOn) {
        // setChecked() emits toggled() but not triggered(), and the commands hang on triggered().
        // Setting the start state therefore does not run the command; it only sets the mark.
        action->setChecked(true);
    }
    if (state & kDisabled) {
        // A disabled action ignores its shortcut as well as clicks, so its slot cannot be reached
        // by the user until setEnabled(true) is called.
        action->setEnabled(false);
    }
    if (state & kHidden) {
        // Hiding also silences the shortcut. Showing the action again does not undo an explicit
        // setEnabled(false), so an action with both flags needs both calls to become usable.
        action->setVisible(false);
    }
}

// The method name of a SLOT(...) text: "1Name()" gives "Name".
QByteArray SlotName(const char* slot)
{
    // The SLOT macro puts a one-digit code before the signature, which the + 1 skips. The pointer
    // must not be null; NewAction() tests that before calling.
    QByteArray name(slot + 1);
    const int bracket = name.indexOf('(');
    // invokeMethod() wants the bare name without brackets. For "1GenerateXML()" the text after the
    // digit has its bracket at index 11, and left(11) gives "GenerateXML". Text without a bracket
    // is returned whole.
    return bracket >= 0 ? name.left(bracket) : name;
}

} // namespace

// Null or empty icon means no icon, a negative shortcutIndex means no configurable key, and a null
// slot means the caller connects the action itself. The slot is looked up by text at run time, so
// renaming one still compiles and shows up only as the warning below and an action that does
// nothing.
QAction* MainWindow::NewAction(const char* text, const char* icon, int shortcutIndex, const char* slot)
{
    // The window is the parent and so owns the action. The text arrives as the untranslated
    // literal: QT_TR_NOOP at the call only marks it for the translation tools, and tr() does the
    // lookup here.
    auto* action = new QAction(tr(text), this);
    // The source text, for a retranslation after the language changed.
    action->setProperty(kSourceTextProperty, QByteArray(text));
    if (icon != nullptr && icon[0] != '\0') {
        action->setIcon(Components::CreateIcon(SkinPath(icon)));
    }
    // Index 0 is a valid entry, hence >= and not >. An action left out of this list is not touched
    // by ApplyShortcuts(), and one put into it must still exist whenever ApplyShortcuts() runs,
    // because the entry is used there without a check.
    if (shortcutIndex >= 0) {
        m_shortcutActions.emplace_back(action, shortcutIndex);
    }
    if (slot != nullptr) {
        // The command runs inside its busy scope, which ends also when the
        // command deletes the action.
        const QByteArray name = SlotName(slot);
        // The lookup needs the normalized signature without the code digit and gives -1 when the
        // class and its bases have no such slot. Checking now reports a wrong name once, while the
        // window is being built, instead of at each click. The action is still returned, only
        // unconnected.
        if (metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot + 1)) < 0) {
            qWarning("MainWindow: no slot %s for the action \"%s\"", slot + 1, text);
        } else {
            // The name is captured by value because the lambda outlives this call. The checked
            // flag of triggered() is dropped and the slot is invoked without arguments, so a
            // signature with a parameter would pass the lookup above and still fail when
            // triggered; slots have to read isChecked() from the action if they need the state.
            connect(action, &QAction::triggered, this, [this, name]() {
                BusyCursor::Scope busy;
                // The direct connection makes the call synchronous, so the scope object lives
                // until the slot has returned. With a queued call the scope would end before the
                // command had even begun.
                QMetaObject::invokeMethod(this, name.constData(), Qt::DirectConnection);
            });
        }
    }
    return action;
}

// Meant to run once per window: a second run would create a second set of actions, overwrite the
// member pointers and append further entries to m_shortcutActions. SetState() follows the creation
// of each action that does not start plain. The slot spellings have to match the declarations
// letter by letter, odd ones such as Trigered and Tiggered included.
void MainWindow::CreateActions()
{
    // File menu.
    NewModelFileAction = NewAction(QT_TR_NOOP("New file"), "toolbar/new-file.png", 117, SLOT(NewModelFileActionTrigered()));
    // The number is an index into the shortcut table of Settings, not a key code. Changing it
    // gives the action the key stored for another command.
    LoadVREOFileAction = NewAction(QT_TR_NOOP("Open model file"), "toolbar/open.png", 0, SLOT(LoadVREOFileActionTriggered()));
    LoadVREOFileForComparisonAction = NewAction(QT_TR_NOOP("Open model file for comparison"), "toolbar/compare.png", 1,
                                                SLOT(LoadVREOFileForComparisonActionTriggered()));
    OpenDicomAction = NewAction(QT_TR_NOOP("Open DICOM..."), "toolbar/open.png", -1, SLOT(OpenDicomActionTriggered()));
    OpenDicomFolderAction =
        NewAction(QT_TR_NOOP("Open DICOM folder..."), "toolbar/open.png", -1, SLOT(OpenDicomFolderActionTriggered()));
    OpenXRayVolumeAction = NewAction(QT_TR_NOOP("Open X-ray picture as volume..."), "toolbar/open.png", -1,
                                     SLOT(OpenXRayVolumeActionTriggered()));
    SaveStudyAction = NewAction(QT_TR_NOOP("Save model file"), "toolbar/save.png", 6, SLOT(SaveStudyActionTriggered()));
    SaveStudyAsAction = NewAction(QT_TR_NOOP("Save model file as"), "toolbar/save.png", 7, SLOT(SaveStudyAsActionTriggered()));
    ModelPropertiesAction = NewAction(QT_TR_NOOP("Model information"), nullptr, 13, SLOT(ModelPropertiesActionTriggered()));
    CloseStudyAction = NewAction(QT_TR_NOOP("Close model file"), nullptr, 8, SLOT(CloseStudyActionTriggered()));
    ExportAction = NewAction(QT_TR_NOOP("Export"), nullptr, 9, SLOT(ExportActionTriggered()));
    ExportVisibleObjectsSeperatelyAction = NewAction(QT_TR_NOOP("Export visible objects seperately"), nullptr, -1,
                                                     SLOT(ExportVisibleObjectsSeperatelyTriggered()));
    ImportMaxillaSTLFileAction = NewAction(QT_TR_NOOP("Import upper jaw scan"), "toolbar/open.png", 118,
                                           SLOT(ImportMaxillaSTLFileActionTriggered()));
    ImportMandibleSTLFileAction = NewAction(QT_TR_NOOP("Import lower jaw scan"), "toolbar/open.png", 119,
                                            SLOT(ImportMandibleSTLFileActionTriggered()));
    ImportSTLFileAction = NewAction(QT_TR_NOOP("Import object into the model"), "toolbar/open.png", 120,
                                    SLOT(ImportSTLFileActionTriggered()));
    LoadArticulatorFileAction = NewAction(QT_TR_NOOP("Open articulator file"), "toolbar/open.png", -1,
                                          SLOT(LoadArticulatorFileActionTriggered()));
    PrintViewAction = NewAction(QT_TR_NOOP("Print view"), nullptr, 14, SLOT(PrintViewActionTriggered()));
    PrintViewWhiteAction = NewAction(QT_TR_NOOP("Print view (white background)"), nullptr, 15, SLOT(PrintViewWhiteActionTriggered()));
    PrintOcclusionAction = NewAction(QT_TR_NOOP("Print occlusion"), nullptr, 16, SLOT(PrintOcclusionActionTriggered()));
    // The occlusion and 1:1 prints start disabled, so neither a menu entry nor their keys can run
    // them until other code enables them. The two "Print view" actions above start enabled.
    SetState(PrintOcclusionAction, kDisabled);
    Print1To1FrontAction = NewAction(QT_TR_NOOP("Print model front view 1:1"), nullptr, 17, SLOT(Print1To1FrontActionTriggered()));
    SetState(Print1To1FrontAction, kDisabled);
    Print1To1LeftAction = NewAction(QT_TR_NOOP("Print model left view 1:1"), nullptr, 18, SLOT(Print1To1LeftActionTriggered()));
    SetState(Print1To1LeftAction, kDisabled);
    Print1To1RightAction = NewAction(QT_TR_NOOP("Print model right view 1:1"), nullptr, 19, SLOT(Print1To1RightActionTriggered()));
    SetState(Print1To1RightAction, kDisabled);
    Print1To1TopAction = NewAction(QT_TR_NOOP("Print model top view 1:1"), nullptr, 20, SLOT(Print1To1TopActionTriggered()));
    SetState(Print1To1TopAction, kDisabled);
    Print1To1BottomAction = NewAction(QT_TR_NOOP("Print model bottom view 1:1"), nullptr, 21, SLOT(Print1To1BottomActionTriggered()));
    SetState(Print1To1BottomAction, kDisabled);
    OpenPersonalDialogAction = NewAction(QT_TR_NOOP("Personal information"), nullptr, 116, SLOT(OpenPersonalDialog()));
    LastOpenedModel0Action = NewAction("", nullptr, 2, SLOT(LastOpenedModel0ActionTriggered()));
    LastOpenedModel1Action = NewAction("", nullptr, 3, SLOT(LastOpenedModel1ActionTriggered()));
    LastOpenedModel2Action = NewAction("", nullptr, 4, SLOT(LastOpenedModel2ActionTriggered()));
    LastOpenedModel3Action = NewAction("", nullptr, 5, SLOT(LastOpenedModel3ActionTriggered()));
    // The four entries begin without visible text, whatever tr() returned for them. setText() does
    // not change the source-text property, so a retranslation that goes by the property does not
    // know a file name set here later.
    for (QAction* action : {LastOpenedModel0Action, LastOpenedModel1Action, LastOpenedModel2Action, LastOpenedModel3Action}) {
        action->setText(QString());
    }
    ImportCefalometryAction = NewAction(QT_TR_NOOP("Import cefalometry"), nullptr, -1, SLOT(ImportCefalometryActionTiggered()));
    ExportCefalometryAction = NewAction(QT_TR_NOOP("Export cefalometry"), nullptr, -1, SLOT(ExportCefalometryActionTiggered()));
    DeleteCefalometryAction = NewAction(QT_TR_NOOP("Delete cefalometry"), nullptr, -1, SLOT(DeleteCefalometryActionTiggered()));
    ExitAction = NewAction(QT_TR_NOOP("Exit"), "toolbar/exit.png", 12, SLOT(ExitActionTriggered()));

    // Models menu and menu bar.
    OpenNextModelAction = NewAction(QT_TR_NOOP("Open next model"), "toolbar/open.png", -1, SLOT(OpenNextModelActionTriggered()));
    MenageModelsAction = NewAction(QT_TR_NOOP("Manage models"), "toolbar/open.png", -1, SLOT(MenageModelsActionTriggered()));
    SuperImposeModelsAction = NewAction(QT_TR_NOOP("Superimpose models"), "toolbar/superimpose.png", -1,
                                        SLOT(SuperImposeModelsActionTriggered()));
    CancelSuperImposeModelsAction = NewAction(QT_TR_NOOP("Cancel superimposition"), "toolbar/cancel.png", -1,
                                              SLOT(CancelSuperImposeModelsActionTriggered()));
    // The ampersand marks the mnemonic letter in a menu or menu bar, so a translation has to carry
    // its own. The null slot leaves the connection to the next statement.
    OpenAccountWindowAction = NewAction(QT_TR_NOOP("&Account"), nullptr, -1, nullptr);
    // Connecting by member pointer lets the compiler check the target, unlike the slot names
    // above. It also bypasses the lambda in NewAction(), so no BusyCursor::Scope is held around
    // this command.
    connect(OpenAccountWindowAction, &QAction::triggered, this, &MainWindow::OpenAccountWindowActionTriggered);

    // Placed nowhere: their keys never fire.
    ReplaceVREOFileAction = NewAction(QT_TR_NOOP("Open model file"), "toolbar/q7rm.png", 10, SLOT(ReplaceVREOFileActionTriggered()));
    // Indexes 0 and 1 are also those of LoadVREOFileAction and LoadVREOFileForComparisonAction, so
    // each pair receives the same key. If both actions of a pair were placed in the active window,
    // Qt would see an ambiguous shortcut and trigger neither. Give these two their own index
    // before adding them to a menu.
    OpenStudyAction = NewAction(QT_TR_NOOP("Open study"), "toolbar/open.png", 0, SLOT(OpenStudyActionTriggered()));
    OpenStudyForComparisonAction = NewAction(QT_TR_NOOP("Open study for comparison"), "toolbar/open.png", 1,
                                             SLOT(OpenStudyForComparisonActionTriggered()));
    UploadModelAction = NewAction(QT_TR_NOOP("Upload model"), "arrow_up.png", -1, nullptr);
    // Hidden from the start, so it stays out of sight in a menu that contains it until
    // setVisible(true) is called.
    SetState(UploadModelAction, kHidden);
    connect(UploadModelAction, &QAction::triggered, this, &MainWindow::UploadModel);
    LoadAttachmentAction = NewAction(QT_TR_NOOP("Load attachement"), "toolbar/attachment.png", -1, SLOT(LoadAttachmentActionTriggered()));
    MergeUpperObjectsAction = NewAction(QT_TR_NOOP("Merge upper objects"), nullptr, -1, nullptr);
    // The lambda supplies the argument, which the call by name in NewAction() cannot do. Both
    // merge actions share one method: true stands for the upper objects, false for the lower ones.
    connect(MergeUpperObjectsAction, &QAction::triggered, this, [this]() { MergeTeethForSetup(true); });
    MergeLowerObjectsAction = NewAction(QT_TR_NOOP("Merge lower objects"), nullptr, -1, nullptr);
    connect(MergeLowerObjectsAction, &QAction::triggered, this, [this]() { MergeTeethForSetup(false); });
    MergeUpperAttachmentsAction = NewAction(QT_TR_NOOP("Merge upper objects from view"), nullptr, -1, nullptr);
    connect(MergeUpperAttachmentsAction, &QAction::triggered, this, [this]() { MergeUpperAttachmentsActionTriggered(); });
    MergeLowerAttachmentsAction = NewAction(QT_TR_NOOP("Merge lower objects from view"), nullptr, -1, nullptr);
    connect(MergeLowerAttachmentsAction, &QAction::triggered, this, [this]() { MergeLowerAttachmentsActionTriggered(); });
    ReplaceGeometryObjectAction = NewAction(QT_TR_NOOP("Replace object"), nullptr, -1, SLOT(ReplaceGeometryObjectActionTriggered()));
    TeethSegmentationBatchAction = NewAction(QT_TR_NOOP("Teeth segmentation batch"), nullptr, 22,
                                             SLOT(TeethSegmentationBatchActionTriggered()));
    LockStudyAction = NewAction(QT_TR_NOOP("Lock study"), nullptr, -1, SLOT(LockStudyActionTriggered()));
    // Its command has no body anywhere in the program: the action stays unconnected.
    ExportAttachementsAction = NewAction(QT_TR_NOOP("Export attachements"), nullptr, -1, nullptr);
    GeneratePDFwithSixViewsAction = NewAction(QT_TR_NOOP("Generate PDF with six views"), nullptr, -1, SLOT(GeneratePDFwithSixViews()));
    OpenFTPManagementDialogAction = NewAction(QT_TR_NOOP("Open management dialog"), nullptr, -1, nullptr);
    connect(OpenFTPManagementDialogAction, &QAction::triggered, this, &MainWindow::OpenFTPManagementDialog);

    // Layouts.
    SixViewAction = NewAction(QT_TR_NOOP("Six views"), nullptr, 36, SLOT(SixViewActionTriggered()));
    SetState(SixViewAction, kOn);
    CustomViewAction = NewAction(QT_TR_NOOP("Custom views"), nullptr, 114, SLOT(CustomViewActionTriggered()));
    SetState(CustomViewAction, kOn);
    SuperimpositionViewAction = NewAction(QT_TR_NOOP("Superimposition view"), "toolbar/superimpositionviewq7rm.png", 35,
                                          SLOT(SuperimpositionViewActionTriggered()));
    SetState(SuperimpositionViewAction, kCheckable);
    FourViewAction = NewAction(QT_TR_NOOP("Four views"), nullptr, 37, SLOT(FourViewActionTriggered()));
    SetState(FourViewAction, kCheckable);
    OneViewAction = NewAction(QT_TR_NOOP("One view"), nullptr, 38, SLOT(OneViewActionTriggered()));
    SetState(OneViewAction, kCheckable);
    OcclusionViewAction = NewAction(QT_TR_NOOP("Occlusion view"), nullptr, 39, SLOT(OcclusionViewActionTriggered()));
    SetState(OcclusionViewAction, kCheckable);
    DoubleViewAction = NewAction(QT_TR_NOOP("Two views"), nullptr, 113, SLOT(DoubleViewActionTriggered()));
    SetState(DoubleViewAction, kCheckable);
    LayoutActionGroup = new QActionGroup(this);
    // In an exclusive group a click on its current action does not uncheck it but still emits
    // triggered(), so the layout slot runs again. The group works on the checked state, which is
    // why each member was made checkable above.
    LayoutActionGroup->setExclusive(true);
    for (QAction* action : {SuperimpositionViewAction, SixViewAction, CustomViewAction, FourViewAction, OneViewAction,
                            OcclusionViewAction, DoubleViewAction}) {
        LayoutActionGroup->addAction(action);
    }

    // Projection and directions.
    PerspectiveOrIsometricViewAction = NewAction(QT_TR_NOOP("Perspective view"), nullptr, 100,
                                                 SLOT(PerspectiveOrIsometricViewActionTriggered()));
    // Example of combined flags: kOn | kDisabled is 2 | 4 = 6. In SetState(), 6 & 3 is 2, so the
    // action becomes checkable; 6 & 2 checks it; 6 & 4 disables it; 6 & 8 is 0, so it stays
    // visible.
    SetState(PerspectiveOrIsometricViewAction, kOn | kDisabled);
    StereoViewAction = NewAction(QT_TR_NOOP("Stereo view"), nullptr, 106, SLOT(StereoViewActionTriggered()));
    SetState(StereoViewAction, kOn | kDisabled);
    ResetViewAction = NewAction(QT_TR_NOOP("Reset view"), nullptr, 40, SLOT(ResetViewActionTriggered()));
    FrontViewAction = NewAction(QT_TR_NOOP("Front view"), "toolbar/frontview.png", 41, SLOT(FrontViewActionTriggered()));
    BackViewAction = NewAction(QT_TR_NOOP("Back view"), "toolbar/backview.png", 42, SLOT(BackViewActionTriggered()));
    LeftViewAction = NewAction(QT_TR_NOOP("Left view"), "toolbar/leftview.png", 43, SLOT(LeftViewActionTriggered()));
    RightViewAction = NewAction(QT_TR_NOOP("Right view"), "toolbar/rightview.png", 44, SLOT(RightViewActionTriggered()));
    TopViewAction = NewAction(QT_TR_NOOP("Top view"), "toolbar/topview.png", 45, SLOT(TopViewActionTriggered()));
    BottomViewAction = NewAction(QT_TR_NOOP("Bottom view"), "toolbar/bottomview.png", 46, SLOT(BottomViewActionTriggered()));

    // Model visibility.
    ShowGridAction = NewAction(QT_TR_NOOP("Show Grid"), "toolbar/showgrid.png", 47, SLOT(ShowGridActionTriggered()));
    SetState(ShowGridAction, kCheckable | kDisabled);
    BothJawAction = NewAction(QT_TR_NOOP("Show both jaws"), nullptr, -1, SLOT(BothJawActionTriggered()));
    // At the start both jaws are marked as shown and the two single-jaw actions are unchecked. No
    // QActionGroup is made for the three here, so checking one does not uncheck the others by
    // itself; whoever changes one has to keep the rest in step.
    SetState(BothJawAction, kOn | kDisabled);
    UpperJawAction = NewAction(QT_TR_NOOP("Show Maxilla"), nullptr, 48, SLOT(UpperJawActionTriggered()));
    SetState(UpperJawAction, kCheckable | kDisabled);
    LowerJawAction = NewAction(QT_TR_NOOP("Show Mandible"), nullptr, 49, SLOT(LowerJawActionTriggered()));
    SetState(LowerJawAction, kCheckable | kDisabled);
    HideBasesAction = NewAction(QT_TR_NOOP("Hide bases"), nullptr, 50, SLOT(HideBasesActionTriggered()));
    SetState(HideBasesAction, kOn | kDisabled);
    HideLeftAction = NewAction(QT_TR_NOOP("Hide left side"), nullptr, -1, SLOT(HideLeftActionTriggered()));
    // Checked, disabled and hidden at once (2 + 4 + 8 = 14). To offer this action, code has to
    // call both setVisible(true) and setEnabled(true).
    SetState(HideLeftAction, kOn | kDisabled | kHidden);
    HideRightAction = NewAction(QT_TR_NOOP("Hide right side"), nullptr, -1, SLOT(HideRightActionTriggered()));
    SetState(HideRightAction, kOn | kDisabled | kHidden);

    // Movement.
    TranslateViewAction = NewAction(QT_TR_NOOP("Pan"), "toolbar/translateview.png", 27, SLOT(TranslateViewActionTriggered()));
    SetState(TranslateViewAction, kCheckable);
    RotateViewAction = NewAction(QT_TR_NOOP("Rotate"), "toolbar/rotateview.png", 28, SLOT(RotateViewActionTriggered()));
    // Rotate is the movement mode marked at the start. As with the jaws, no group is created here
    // for the movement modes, so the marks do not exclude each other on their own.
    SetState(RotateViewAction, kOn);
    ScaleViewAction = NewAction(QT_TR_NOOP("Zoom"), "toolbar/scaleview.png", 29, SLOT(ScaleViewActionTriggered()));
    SetState(ScaleViewAction, kCheckable);
    ScaleSingleViewAction = NewAction(QT_TR_NOOP("Single"), nullptr, -1, SLOT(ScaleSingleViewActionTriggered()));
    ScaleAllViewsAction = NewAction(QT_TR_NOOP("All"), nullptr, -1, SLOT(ScaleAllViewsActionTriggered()));
    // The menu is created without a parent, so deleting the window does not delete it through the
    // object tree. addAction() does not take ownership either: the two entries still belong to the
    // window.
    ScaleViewMenu = new QMenu();
    ScaleViewMenu->addAction(ScaleSingleViewAction);
    ScaleViewMenu->addAction(ScaleAllViewsAction);
    // "Single" and "All" are the same source texts as in the zoom menu and share its translation
    // context, so one translation serves both menus and has to fit both.
    TranslateSingleViewAction = NewAction(QT_TR_NOOP("Single"), nullptr, -1, SLOT(TranslateSingleViewActionTriggered()));
    TranslateAllViewsAction = NewAction(QT_TR_NOOP("All"), nullptr, -1, SLOT(TranslateAllViewsActionTriggered()));
    TranslateViewMenu = new QMenu();
    TranslateViewMenu->addAction(TranslateSingleViewAction);
    TranslateViewMenu->addAction(TranslateAllViewsAction);
    PickPointAction = NewAction(QT_TR_NOOP("Pick point"), "toolbar/pickpoint.png", 30, SLOT(PickPointActionTriggered()));
    SetState(PickPointAction, kCheckable);
    TranslateObjectAction = NewAction(QT_TR_NOOP("Pan object"), "toolbar/translateobject.png", 31, SLOT(TranslateObjectActionTriggered()));
    SetState(TranslateObjectAction, kCheckable);
    RotateObjectAction = NewAction(QT_TR_NOOP("Rotate object"), "toolbar/rotateobject.png", 32, SLOT(RotateObjectActionTriggered()));
    SetState(RotateObjectAction, kCheckable);
    TranslatePivotAction = NewAction(QT_TR_NOOP("Pan pivot"), "toolbar/translatepivot.png", 33, SLOT(TranslatePivotActionTriggered()));
    SetState(TranslatePivotAction, kCheckable);
    ScaleObjectAction = NewAction(QT_TR_NOOP("Scale object"), "toolbar/scaleobject.png", -1, SLOT(ScaleObjectActionTriggered()));
    SetState(ScaleObjectAction, kCheckable);
    Show3DObjectsAction = NewAction(QT_TR_NOOP("Show 3D objects"), "toolbar/model.png", 91, SLOT(Show3DObjectsActionTriggered()));
    // The mark starts on without the slot having run, so the views have to show the 3D objects
    // from the beginning for the mark to be true. The same goes for ShowPlanesAction further down.
    SetState(Show3DObjectsAction, kOn);
    // Made without NewAction(), so it has no tr() lookup, no source-text property, no configurable
    // key and no busy scope while its slot runs. Code that walks over the actions and reads the
    // property has to cope with an invalid value here.
    ShowAllAction = new QAction(QStringLiteral("Show all"), this);
    connect(ShowAllAction, SIGNAL(triggered()), this, SLOT(ShowAllObjectsAction()));

    // Planes and sections.
    HorizontalPlaneAction = NewAction(QT_TR_NOOP("Horizontal plane"), "toolbar/horizontalplane.png", 69,
                                      SLOT(HorizontalPlaneButtonClickedSlot()));
    SetState(HorizontalPlaneAction, kCheckable);
    SagittalPlaneAction = NewAction(QT_TR_NOOP("Sagittal plane"), "toolbar/sagittalplane.png", 70, SLOT(SagittalPlaneButtonClickedSlot()));
    SetState(SagittalPlaneAction, kCheckable);
    FrontalPlaneAction = NewAction(QT_TR_NOOP("Frontal plane"), "toolbar/frontalplane.png", 71, SLOT(FrontalPlaneButtonClickedSlot()));
    SetState(FrontalPlaneAction, kCheckable);
    PlaceModelOnPlaneAction =
        NewAction(QT_TR_NOOP("Place model on horizontal plane"), nullptr, -1, SLOT(PlaceModelOnPlaneActionTriggered()));
    SetState(PlaceModelOnPlaneAction, kDisabled);
    // The step size is not passed on: +1 and +0.1 stand only in the labels, and each size and
    // direction has its own slot. A changed step therefore needs the slot and the label changed
    // together.
    MovePlaneAnteriorlyAction = NewAction(QT_TR_NOOP("Move current plane anteriorly (+1)"), nullptr, 101,
                                          SLOT(MovePlaneAnteriorlyActionTriggered()));
    SetState(MovePlaneAnteriorlyAction, kDisabled);
    MovePlaneAnteriorlySmallAction = NewAction(QT_TR_NOOP("Move current plane anteriorly (+0.1)"), nullptr, 102,
                                               SLOT(MovePlaneAnteriorlySmallActionTriggered()));
    SetState(MovePlaneAnteriorlySmallAction, kDisabled);
    MovePlanePosteriorlyAction = NewAction(QT_TR_NOOP("Move current plane posteriorly (+1)"), nullptr, 103,
                                           SLOT(MovePlanePosteriorlyActionTriggered()));
    SetState(MovePlanePosteriorlyAction, kDisabled);
    MovePlanePosteriorlySmallAction = NewAction(QT_TR_NOOP("Move current plane posteriorly (+0.1)"), nullptr, 104,
                                                SLOT(MovePlanePosteriorlySmallActionTriggered()));
    SetState(MovePlanePosteriorlySmallAction, kDisabled);
    // The three section actions stay plain, as they are single commands and not modes. isChecked()
    // on them gives false, so it tells nothing about whether a section is active.
    SectionByPlaneAction = NewAction(QT_TR_NOOP("Section by current plane"), "toolbar/planesection.png", 72,
                                     SLOT(SectionByPlaneClickedSlot()));
    InverseSectionAction = NewAction(QT_TR_NOOP("Inverse section"), "toolbar/planesectioninverse.png", 73,
                                     SLOT(InverseSectionClickedSlot()));
    ResetSectionAction = NewAction(QT_TR_NOOP("Reset section"), "toolbar/planesectionreset.png", 74, SLOT(ResetSectionClickedSlot()));

    // Measurements.
    PointToPointMeasurementAction = NewAction(QT_TR_NOOP("Point to point measurement"), "toolbar/pointtopoint.png", 75,
                                              SLOT(PointToPointMeasurementButtonClickedSlot()));
    SetState(PointToPointMeasurementAction, kCheckable);
    PointToPlaneMeasurementAction = NewAction(QT_TR_NOOP("Point to plane measurement"), "toolbar/pointtoplane.png", 76,
                                              SLOT(PointToPlaneMeasurementButtonClickedSlot()));
    SetState(PointToPlaneMeasurementAction, kCheckable);
    AngleMeasurementAction = NewAction(QT_TR_NOOP("Angle measurement"), "toolbar/angle.png", 77,
                                       SLOT(AngleMeasurementButtonButtonClickedSlot()));
    SetState(AngleMeasurementAction, kCheckable);
    SegmentMeasurementAction = NewAction(QT_TR_NOOP("Segment measurement"), "toolbar/segment.png", 109,
                                         SLOT(SegmentMeasurementButtonButtonClickedSlot()));
    SetState(SegmentMeasurementAction, kCheckable);
    PlaneToPlaneMeasurementAction = NewAction(QT_TR_NOOP("Plane to plane measurement"), "toolbar/planetoplane.png", 78,
                                              SLOT(PlaneToPlaneMeasurementButtonClickedSlot()));
    OverbiteMeasurementAction = NewAction(QT_TR_NOOP("Overbite"), "toolbar/overbite.png", 79, SLOT(OverbiteMeasurementButtonClickedSlot()));
    SetState(OverbiteMeasurementAction, kCheckable);
    OverjetMeasurementAction = NewAction(QT_TR_NOOP("Overjet"), "toolbar/overjet.png", 80, SLOT(OverjetMeasurementButtonClickedSlot()));
    SetState(OverjetMeasurementAction, kCheckable);
    ProjectOnPlaneAction = NewAction(QT_TR_NOOP("Project on plane"), nullptr, 94, SLOT(ProjectOnPlaneActionTriggered()));
    PrintMeasurementsAction = NewAction(QT_TR_NOOP("Print measurements"), nullptr, 81, SLOT(PrintMeasurementsActionTriggered()));
    SetState(PrintMeasurementsAction, kDisabled);
    ReferencePointMeasurementAction = NewAction(QT_TR_NOOP("Reference point measurement"), "toolbar/referencepoint.png", 110,
                                                SLOT(ReferencePointMeasurementButtonButtonClickedSlot()));
    SetState(ReferencePointMeasurementAction, kCheckable);
    ShowPlanesAction = NewAction(QT_TR_NOOP("Show planes"), "toolbar/planes.png", 89, SLOT(ShowPlanesActionTriggered()));
    SetState(ShowPlanesAction, kOn);
    ShowVolumeAction = NewAction(QT_TR_NOOP("Show volume"), "toolbar/volume.png", 87, SLOT(ShowVolumeActionTriggered()));
    SetState(ShowVolumeAction, kCheckable);
    ShowOutlineAction = NewAction(QT_TR_NOOP("Show outline"), "toolbar/outline.png", 88, SLOT(ShowOutlineActionTriggered()));
    SetState(ShowOutlineAction, kCheckable);
    ShowMIPVolumeQualityAction = NewAction(QT_TR_NOOP("Show MIP"), "toolbar/mip.png", 108, SLOT(ShowMIPVolumeQualityActionTriggered()));
    SetState(ShowMIPVolumeQualityAction, kCheckable);
    ShowGoodVolumeQualityAction = NewAction(QT_TR_NOOP("Show good volume quality"), "toolbar/quality.png", 90,
                                            SLOT(ShowGoodVolumeQualityActionTriggered()));
    SetState(ShowGoodVolumeQualityAction, kCheckable);
    SwapRightLeftAction =
        NewAction(QT_TR_NOOP("Swap DICOMs right with left"), nullptr, 26, SLOT(SwapRightLeftActionTriggered()));
    SwapTopWithBottomAction =
        NewAction(QT_TR_NOOP("Swap DICOMs head with foot"), nullptr, 105, SLOT(SwapTopWithBottomActionTriggered()));
    SwapFrontWithBackAction = NewAction(QT_TR_NOOP("Swap DICOMs anterior with posterior"), nullptr, 105,
                                        SLOT(SwapFrontWithBackActionTriggered()));

    // Edit.
    UndoAction = NewAction(QT_TR_NOOP("Undo"), nullptr, 23, SLOT(UndoActionTriggered()));
    RedoAction = NewAction(QT_TR_NOOP("Redo"), nullptr, 24, SLOT(RedoActionTriggered()));
    ClearHistoryAction = NewAction(QT_TR_NOOP("Clear history"), nullptr, 25, SLOT(ClearHistoryActionTriggered()));

    // Tools and skins.
    TakePictureAction = NewAction(QT_TR_NOOP("Take picture"), "toolbar/screenshot.png", 82, SLOT(TakePictureActionTriggered()));
    GenerateXMLAction = NewAction(QT_TR_NOOP("Generate XML"), nullptr, -1, SLOT(GenerateXML()));
    ShowOclussionAction = NewAction(QT_TR_NOOP("Show occlusion"), nullptr, 97, SLOT(ShowOclussionActionTriggered()));
    SetState(ShowOclussionAction, kCheckable);
    ShowOclussionOnlyContactAction = NewAction(QT_TR_NOOP("Show occlusion contact"), nullptr, -1,
                                               SLOT(ShowOclussionOnlyContactActionTriggered()));
    SetState(ShowOclussionOnlyContactAction, kCheckable);
    UpdateOclussionAction = NewAction(QT_TR_NOOP("Update occlusion"), nullptr, -1, SLOT(UpdateOclussionActionTriggered()));
    // A fixed key: the plain O without a modifier. It survives because the index is -1, which
    // keeps the action out of m_shortcutActions; with an index, the ApplyShortcuts() call at the
    // end would replace it by the configured key.
    UpdateOclussionAction->setShortcut(QKeySequence(QStringLiteral("o")));
    SemiautomaticSetupAction = NewAction(QT_TR_NOOP("Semi automatic setup"), nullptr, -1,
                                         SLOT(SemiautomaticSetupActionTrigered()));
    SetState(SemiautomaticSetupAction, kDisabled);
    ShowCollisionAction = NewAction(QT_TR_NOOP("Show collisions"), "toolbar/collision.png", 92, SLOT(ShowCollisionActionTriggered()));
    SetState(ShowCollisionAction, kCheckable);
    SkinDarkAction = NewAction(QT_TR_NOOP("Dark"), nullptr, 85, SLOT(SkinDarkActionTriggered()));
    SkinLightAction = NewAction(QT_TR_NOOP("Light"), nullptr, 86, SLOT(SkinLightActionTriggered()));
    ApplicationSettingsAction = NewAction(QT_TR_NOOP("Application settings"), nullptr, 84, SLOT(ApplicationSettingsActionTriggered()));
    LanguageChangingAction = NewAction(QT_TR_NOOP("Change language"), "toolbar/lang.png", 98, SLOT(LanguageChangingActionTriggered()));
    ShortcutsSettingsAction = NewAction(QT_TR_NOOP("Keyboard shortcuts"), nullptr, 83, SLOT(ShortcutsSettingsActionTriggered()));

    // Window and help.
    HideShowAction = NewAction(QT_TR_NOOP("Show/Hide all tabs"), "toolbar/hidepanels.png", 96, SLOT(HideShowActionTriggered()));
    ResetSoftwareGUIAction = NewAction(QT_TR_NOOP("Reset software GUI"), nullptr, -1, SLOT(ResetSoftwareGUIActionTriggered()));
    HelpAction = NewAction(QT_TR_NOOP("Help"), nullptr, 95, SLOT(HelpActionTriggered()));
    SendFeedbackAction = NewAction(QT_TR_NOOP("Send feedback"), nullptr, -1, SLOT(SendFeedbackActionTriggered()));
    AboutAction = NewAction(QT_TR_NOOP("About"), "toolbar/about.png", 93, SLOT(AboutActionTriggered()));
    DetectCollisionsAction = NewAction(QT_TR_NOOP("Detect collisions"), "toolbar/detect.png", -1, nullptr);
    SetState(DetectCollisionsAction, kCheckable);
    // Connected by member pointer like the account action, so this command too runs without the
    // busy scope of NewAction().
    connect(DetectCollisionsAction, &QAction::triggered, this, &MainWindow::DetectCollisionsActionTriggered);
    VersionHistoryAction = NewAction(QT_TR_NOOP("Version history"), nullptr, 99, SLOT(VersionHistoryActionTriggered()));
    OpenPDFWithInstructionsAction = NewAction(QT_TR_NOOP("Instructions for use"), nullptr, -1, SLOT(OpenPDFWithInstructions()));
    SkinBeigeAction = NewAction(QT_TR_NOOP("Beige"), nullptr, -1, SLOT(SkinBeigeActionTriggered()));
    SkinGreyAction = NewAction(QT_TR_NOOP("Grey"), nullptr, -1, SLOT(SkinGreyActionTriggered()));
    SkinMoonAction = NewAction(QT_TR_NOOP("Moon"), nullptr, -1, SLOT(SkinMoonActionTriggered()));

    // Has to come after the last NewAction() call, because it walks the list those calls filled.
    // An action created later with an index has no key until the next run.
    ApplyShortcuts();
}

// Safe to repeat: each run reads every noted index again and overwrites the old key, so a change
// in Settings needs only another call and no new actions.
void MainWindow::ApplyShortcuts()
{
    const Settings* settings = Settings::GetInstance();
    for (const auto& entry : m_shortcutActions) {
        const QString text = settings->GetShortcut(entry.second);
        // Empty text sets an empty sequence, which removes a key from an earlier run; skipping it
        // would leave the old key active. PortableText reads names such as "Ctrl+O" the same way
        // in every interface language, so the stored text must be in that form and not in the
        // translated one.
        entry.first->setShortcut(text.isEmpty() ? QKeySequence() : QKeySequence(text, QKeySequence::PortableText));
    }
}

// Brings the window in line with the skin number now in Settings, so that number has to be set
// before the call. The application-wide sheet is replaced last, after the layout and the lock
// icons are updated.
void MainWindow::ApplySkin()
{
    LayoutChanged();
    // The check lets the skin be applied while there is no 3D objects tab; the remaining steps do
    // not depend on it.
    if (m_objects3DTab != nullptr) {
        m_objects3DTab->UpdateLockIcons();
    }
    const QString sheet = ReadStyleSheet(StyleSheetForSkin(Settings::GetInstance()->Layout));
    // The same sheet again would restyle every widget for nothing.
    if (qApp->styleSheet() != sheet)
        qApp->setStyleSheet(sheet);
}

// Only maps the number to a resource path; ApplySkin() passes it to ReadStyleSheet() for the
// content. The numbers are those held in Settings::Layout, so renumbering a case would change the
// skin of existing settings. They do not follow the order in which the skin actions are created: 3
// is moon and 4 is grey.
QString MainWindow::StyleSheetForSkin(unsigned int skin)
{
    switch (skin) {
    case 0:
        return QStringLiteral(":/dark.qss");
    case 2:
        return QStringLiteral(":/beige.qss");
    case 3:
        return QStringLiteral(":/moon.qss");
    case 4:
        return QStringLiteral(":/grey.qss");
    // Light is 1 and also the fallback: an unknown number such as 7 ends here, so there is a valid
    // path for each possible value.
    default:
        return QStringLiteral(":/light.qss");
    }
}

} // namespace App
} // namespace Vreo
