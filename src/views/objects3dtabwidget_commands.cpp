// The movement, transparency and lock controls of the 3D objects tab, and the
// commands of its context menus.
#include "views/objects3dtabwidget.h"

#include "applicationsettings/settings.h"
#include "components/appliances/findbestocclustionwidget.h"
#include "components/widgets/doublespinbox.h"
#include "components/widgets/slider.h"
#include "geometry/geometry.h"
#include "geometry/objectlistoperations.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "jobs/geometryjobexport.h"
#include "scene/matrixproducts.h"
#include "studies/study.h"
#include "utils/fileutils.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace Vreo {
namespace Components {

namespace {

using Geometry::GeometryGroup;
using Geometry::GeometryObject;

// These index m_spinBoxes. RefreshControls fills the boxes by plain position from its array of
// shown values, so the two orders must stay the same.
constexpr int kPanX = 0, kPanY = 1, kPanZ = 2, kRotX = 3, kRotY = 4, kRotZ = 5;

// The alpha is dropped and the result is opaque, so the colour dialog starts from the pure colour;
// ChangeSelectedColor deals with the transparency itself.
QColor ToQColor(const Math::Color& color)
{
    return QColor(color.GetRed255(), color.GetGreen255(), color.GetBlue255(), 255);
}

// The selected object (object) or the selected group; false when the model
// has no selection of that kind.
bool SelectedOfKind(Geometry::Geometry* model, bool object, GeometryObject*& selectedObject,
                    GeometryGroup*& selectedGroup)
{
    // With no model the two outputs are left untouched, so callers set them to null first.
    if (model == nullptr)
        return false;
    // At most one output is non-null. After a true result, callers may therefore take a null
    // object to mean that the group is set.
    selectedObject = object ? model->GetSelectedGeometryObject() : nullptr;
    selectedGroup = object ? nullptr : model->GetSelectedGeometryGroup();
    return selectedObject != nullptr || selectedGroup != nullptr;
}

} // namespace

// ---- Controls ----

void Objects3DTabWidget::RefreshControls()
{
    // While this guard is set, RotationValueChangedSlot returns at once. Otherwise a change
    // signalled by the first box written below would send the model a mix of new and old box
    // values.
    m_controlsGuard = true;
    Math::Point translation(0.0f, 0.0f, 0.0f);
    Math::Point angles(0.0f, 0.0f, 0.0f);
    // This value stays when neither a visible object nor a visible group is selected; otherwise
    // the alpha replaces it as a percentage.
    int sliderValue = 1000;
    bool sliderEnabled = false;
    bool movable = false;
    bool locked = false;
    const bool locksEnabled = m_study != nullptr;
    if (Geometry::Geometry* model = Model()) {
        locked = model->IsMovementLocked();
        GeometryObject* object = model->GetSelectedGeometryObject();
        GeometryGroup* group = model->GetSelectedGeometryGroup();
        const bool objectShown = object != nullptr && object->IsVisible();
        const bool groupShown = group != nullptr && group->IsVisible();
        // The placement is read only when this returns true. Otherwise the boxes show zeros and
        // stay disabled, while the slider still follows the selection.
        if (model->IsPlaneIncomplete()) {
            if (objectShown) {
                // The global matrix is included, so the boxes show the object's placement within
                // the whole model and not just its own matrix.
                const Math::Matrix placement = Geometry::Product(object->GetMatrix(), model->GetGlobalMatrix());
                placement.GetEulerAngles(angles);
                translation = placement.GetTranslation();
                movable = model->IsSelectionMovable();
            } else if (groupShown) {
                // The result decides both whether the boxes can be edited and whether the values
                // count. On false both points go back to zero, so nothing written on the way
                // reaches the boxes.
                movable = model->GetGroupTransformValues(group, angles, translation);
                if (!movable)
                    angles = translation = Math::Point(0.0f, 0.0f, 0.0f);
            }
        }
        // The added half rounds to the nearest step, as the cast alone cuts off: an alpha of 0.375
        // gives 37.5, then 38, and the slider stands at 38 instead of 37.
        if (objectShown)
            sliderValue = static_cast<int>(object->GetState().color.a * 100.0f + 0.5f);
        else if (groupShown)
            sliderValue = static_cast<int>(group->GetState().color.a * 100.0f + 0.5f);
        // Shown notes enable the slider even without a visible selection.
        sliderEnabled = objectShown || groupShown || model->IsNotesShown();
    }

    m_slider->setEnabled(sliderEnabled);
    // The slider's slot checks only this guard, not m_controlsGuard. Without it the rounded
    // position could be written back as the alpha, turning 0.375 into 0.38 by a mere refresh.
    m_sliderGuard = true;
    m_slider->setValue(sliderValue);
    m_sliderGuard = false;
    m_slider->repaint();
    // The locks need only a study, whereas the occlusion button below needs a current model.
    m_movementLockAction->setEnabled(locksEnabled);
    m_groupingLockAction->setEnabled(locksEnabled);
    m_findBestOcclusionButton->setEnabled(Model() != nullptr);
    const bool editable = movable && !locked;
    // The check box stands for all the movement controls: without it the spin boxes and the reset
    // button are null as well.
    if (m_pivotCheckBox != nullptr) {
        for (DoubleSpinBox* spin : m_spinBoxes)
            spin->setEnabled(editable);
        m_pivotCheckBox->setEnabled(editable);
        m_resetButton->setEnabled(editable);
        const bool pivot = m_pivotCheckBox->isChecked();
        // The boxes use other axes and signs than the model, and RotationValueChangedSlot must
        // undo exactly this mapping. A translation of (1, 2, 3) shows as -1, 3, -2 and angles of
        // (10, 20, 30) as 10, -30, 20; the slot turns them back into the same values.
        const double shown[6] = {-translation.x, translation.z, -translation.y, angles.x, -angles.z, angles.y};
        for (int i = 0; i < 6; ++i)
            m_spinBoxes[i]->SetValue(pivot ? 0.0 : shown[i]);
    }
    m_controlsGuard = false;
}

// The value passed in is ignored. The model takes a whole placement, so all six boxes are read
// again whichever of them changed.
void Objects3DTabWidget::RotationValueChangedSlot(double, bool byUser)
{
    Geometry::Geometry* model = Model();
    if (m_controlsGuard || model == nullptr || m_pivotCheckBox == nullptr)
        return;
    const auto value = [this](int i) { return static_cast<float>(m_spinBoxes[i]->value()); };
    const Math::Point translation(-value(kPanX), -value(kPanZ), value(kPanY));
    model->SetSelectionTransformValues(value(kRotX), value(kRotZ), -value(kRotY), translation,
                                       m_pivotCheckBox->isChecked(), byUser);
}

// Panning and rotation go to the model in one call, so both signals share one path.
void Objects3DTabWidget::TranslationValueChangedSlot(double value, bool byUser)
{
    RotationValueChangedSlot(value, byUser);
}

// Checking the box sets the shown values to zero, and clearing it brings the actual placement
// back. The controls guard keeps this from moving anything.
void Objects3DTabWidget::UsePivotPointTranslationStateChangedSlot(int)
{
    RefreshControls();
}

void Objects3DTabWidget::ResetTransformationsButtonTriggered()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    // The object and the group are tested separately, so each one that is selected is reset.
    if (GeometryObject* object = model->GetSelectedGeometryObject())
        model->ResetObjectTransformations(object);
    if (GeometryGroup* group = model->GetSelectedGeometryGroup())
        model->ResetGroupTransformations(group);
}

void Objects3DTabWidget::FindBestOcclusionButtonClicked()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    // The dialog is deleted only after the search has run, because the search takes its parameters
    // from it.
    auto* dialog = new FindBestOcclustionWidget(parentWidget());
    dialog->FillObjects(model);
    if (dialog->exec() == QDialog::Accepted)
        model->FindBestOcclusion(dialog->GetParameters());
    delete dialog;
}

// Reverses the scaling of RefreshControls: 38 on the slider becomes an alpha of 0.38. A hidden
// object or group keeps its alpha, as its value is not shown on the slider either.
void Objects3DTabWidget::TransparencySliderValueChangedSlot(int value, bool byUser)
{
    Geometry::Geometry* model = Model();
    if (m_sliderGuard || model == nullptr)
        return;
    const float alpha = static_cast<float>(value) / 100.0f;
    GeometryObject* object = model->GetSelectedGeometryObject();
    if (object != nullptr && object->IsVisible())
        object->SetTransparency(alpha, byUser);
    GeometryGroup* group = model->GetSelectedGeometryGroup();
    if (group != nullptr && group->IsVisible())
        group->SetTransparency(alpha, byUser);
}

void Objects3DTabWidget::ToggleSelectedObjectMovementLock()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    // The new state is the opposite of the selected item's own lock, not of the model-wide lock
    // that RefreshControls reads.
    if (Geometry::Moveable* item = model->GetSelectedItem())
        item->SetLockedForAll(!item->IsLocked());
}

// ---- Names and colours ----

void Objects3DTabWidget::ChangeSelectedName(bool object)
{
    GeometryObject* selectedObject = nullptr;
    GeometryGroup* selectedGroup = nullptr;
    // Past this check exactly one of the two pointers is set, so the group can be used without a
    // test wherever the object is null.
    if (!SelectedOfKind(Model(), object, selectedObject, selectedGroup))
        return;
    const QString current =
        QString::fromStdWString(selectedObject != nullptr ? selectedObject->GetName() : selectedGroup->GetName());
    bool ok = false;
    const QString text = QInputDialog::getText(this, object ? tr("Change object name") : tr("Change group name"),
                                               tr("New name:"), QLineEdit::Normal, current, &ok);
    // The flag, not the text, tells a cancelled dialog from an accepted one.
    if (!ok)
        return;
    if (selectedObject != nullptr)
        selectedObject->SetName(text.toStdWString(), true);
    else
        selectedGroup->SetName(text.toStdWString());
}

void Objects3DTabWidget::ChangeSelectedColor(bool object)
{
    GeometryObject* selectedObject = nullptr;
    GeometryGroup* selectedGroup = nullptr;
    if (!SelectedOfKind(Model(), object, selectedObject, selectedGroup))
        return;
    const Math::Color current = selectedObject != nullptr ? selectedObject->GetState().color : selectedGroup->GetState().color;
    const QColor chosen = QColorDialog::getColor(ToQColor(current), this, QString());
    // Cancelling the colour dialog returns an invalid colour, and nothing is changed then.
    if (!chosen.isValid())
        return;
    const Math::Color color(static_cast<float>(chosen.redF()), static_cast<float>(chosen.greenF()),
                            static_cast<float>(chosen.blueF()), 1.0f);
    // The colour step keeps the alpha; the new colour is opaque. A step of
    // its own records the old alpha, so one undo brings both back.
    const bool sameColour = color.ToRGB() == current.ToRGB();
    // An object or group that is already opaque needs no second step.
    const bool transparent = current.a != 1.0f;
    if (selectedObject != nullptr) {
        selectedObject->SetColor(color, nullptr);
        // The flag is true only if the RGB value stays the same. With red at alpha 0.5, choosing
        // blue passes false after the colour step, while choosing the same red passes true.
        if (transparent)
            selectedObject->SetTransparency(1.0f, sameColour);
    } else {
        selectedGroup->SetColor(color);
        if (transparent)
            selectedGroup->SetTransparency(1.0f, sameColour);
    }
}

void Objects3DTabWidget::ChangeObjectNameActionTriggered() { ChangeSelectedName(true); }
void Objects3DTabWidget::ChangeGroupNameActionTriggered() { ChangeSelectedName(false); }
void Objects3DTabWidget::ChangeObjectColorActionTriggered() { ChangeSelectedColor(true); }
void Objects3DTabWidget::ChangeGroupColorActionTriggered() { ChangeSelectedColor(false); }

// ---- Object commands ----

void Objects3DTabWidget::RemoveObjectActionTriggered()
{
    if (Geometry::Geometry* model = Model())
        model->RemoveSelectedGeometryObject();
}

void Objects3DTabWidget::ShowAllActionTriggered()
{
    if (Geometry::Geometry* model = Model())
        model->ShowAllObjects();
}

void Objects3DTabWidget::HideAllActionTriggered()
{
    if (Geometry::Geometry* model = Model())
        Geometry::HideAll(*model);
}

void Objects3DTabWidget::RemoveGroupActionTriggered()
{
    if (Geometry::Geometry* model = Model())
        Geometry::RemoveSelectedGeometryGroup(*model);
}

void Objects3DTabWidget::CreateGroupClicked(bool upper, bool lower)
{
    // The default name is translated when the group is created and then stored as plain text, so a
    // later change of language does not alter it.
    if (Geometry::Geometry* model = Model())
        model->CreateGroup(tr("Group").toStdString(), false, upper, lower);
}

// Picks exactly one jaw: true is the upper, false the lower. The version without arguments takes
// both.
void Objects3DTabWidget::CreateGroupClicked(bool upper)
{
    CreateGroupClicked(upper, !upper);
}

void Objects3DTabWidget::CreateGroupClicked()
{
    CreateGroupClicked(true, true);
}

void Objects3DTabWidget::ShowObjectPropertiesActionTriggered()
{
    Geometry::Geometry* model = Model();
    GeometryObject* object = model != nullptr ? model->GetSelectedGeometryObject() : nullptr;
    if (object == nullptr)
        return;
    auto* dialog = new QDialog(nullptr);
    dialog->setWindowTitle(tr("Object propeties"));
    auto* grid = new QGridLayout(dialog);
    const Math::Color& color = object->GetState().color;
    auto* swatch = new QWidget();
    // A background image is painted over the background colour, so an inherited one is switched
    // off to keep the swatch visible. The alpha is not shown.
    swatch->setStyleSheet(QStringLiteral("background-image: none; background-color: rgb(%1, %2, %3);")
                              .arg(color.GetRed255())
                              .arg(color.GetGreen255())
                              .arg(color.GetBlue255()));
    grid->addWidget(new QLabel(tr("Object name:")), 0, 0);
    grid->addWidget(new QLabel(QString::fromStdWString(object->GetName())), 0, 1);
    grid->addWidget(new QLabel(tr("Color:")), 1, 0);
    grid->addWidget(swatch, 1, 1);
    grid->addWidget(new QLabel(tr("Surface:")), 2, 0);
    // Six significant digits, not six decimals: 1234.5678 appears as 1234.57, and 1234567 as
    // 1.23457e+06.
    grid->addWidget(new QLabel(QString::number(object->GetSurfaceArea(), 'g', 6)), 2, 1);
    grid->addWidget(new QLabel(tr("mm^2")), 2, 2);
    grid->addWidget(new QLabel(tr("Volume:")), 3, 0);
    grid->addWidget(new QLabel(QString::number(object->GetVolume(), 'g', 6)), 3, 1);
    grid->addWidget(new QLabel(tr("mm^3")), 3, 2);
    grid->addWidget(new QLabel(tr("Number of faces:")), 4, 0);
    grid->addWidget(new QLabel(QString::number(object->faceCount)), 4, 1);
    auto* invert = new QPushButton(tr("Invert"));
    grid->addWidget(invert, 5, 0);
    auto* close = new QPushButton(tr("Close"));
    grid->addWidget(close, 6, 4);
    // The dialog is the context of the connection, so the handler and the object pointer it holds
    // go away with the dialog.
    connect(invert, &QPushButton::clicked, dialog, [object] { object->FlipFaces(); });
    connect(close, &QPushButton::clicked, dialog, &QDialog::close);
    // This must come before the width limit below, which takes the fitted width as the widest the
    // dialog may become.
    dialog->adjustSize();
    dialog->setMinimumHeight(0);
    dialog->setMaximumHeight(0);
    dialog->setMaximumWidth(dialog->width());
    dialog->exec();
    delete dialog;
}

// Takes a merged object apart again: the tooth it was made from and the attachments linked to that
// tooth lose their merged flag and become visible, then the merged object is removed.
void Objects3DTabWidget::UnattachAttachments()
{
    Geometry::Geometry* model = Model();
    GeometryObject* merged = model != nullptr ? model->GetSelectedGeometryObject() : nullptr;
    if (merged == nullptr || !merged->HasMergedAttachments())
        return;
    for (GeometryObject* tooth : model->objects) {
        // A tooth and its merged object are paired by type codes that differ by one: for a merged
        // object with code 101, the tooth is the one with code 100. The list may hold null
        // entries.
        if (tooth == nullptr || tooth->GetTypeCode() + 1 != merged->GetTypeCode())
            continue;
        tooth->SetMergedFlag(false);
        tooth->SetVisible(true, nullptr);
        for (GeometryObject* attachment : tooth->GetLinkedObjects()) {
            if (attachment == nullptr)
                continue;
            attachment->SetMergedFlag(false);
            attachment->SetVisible(true, nullptr);
        }
        // Only the first matching tooth is restored.
        break;
    }
    // Removal comes last, since the loop compares against the merged object and walks the list it
    // belongs to. It acts on the current selection, which must still be the merged object here.
    model->RemoveSelectedGeometryObject();
}

// ---- Export ----

QString Objects3DTabWidget::ProposedExportName() const
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return QString();
    QString name;
    // An object takes precedence over a group, in the same order as the export itself. With
    // neither, the name stays empty.
    if (const GeometryObject* object = model->GetSelectedGeometryObject())
        name = QString::fromStdWString(object->GetName()) + QStringLiteral(".stl");
    else if (const GeometryGroup* group = model->GetSelectedGeometryGroup())
        name = QString::fromStdWString(group->GetName()) + QStringLiteral(".stl");
    // A colon is not allowed in Windows file names: "Crown: 11" is proposed as "Crown 11.stl".
    return name.remove(QLatin1Char(':'));
}

void Objects3DTabWidget::ExportActionTriggered()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    ApplicationSettings::Settings* settings = ApplicationSettings::Settings::GetInstance();
    // Folder and name are simply joined, so the open path has to end with a separator.
    const QString file = QFileDialog::getSaveFileName(this, tr("Export object"),
                                                      settings->GetOpenPath() + ProposedExportName(), tr("STL (*.stl)"));
    if (file.isEmpty())
        return;
    const std::wstring path = file.toStdWString();
    const std::wstring caption = tr("Exporting STL file...").toStdWString();
    bool succeeded = false;
    if (GeometryObject* object = model->GetSelectedGeometryObject()) {
        // SaveAsSTL takes only the path, so the progress display and its caption have to be set
        // beforehand.
        object->SetProgress(m_progress, caption);
        succeeded = object->SaveAsSTL(path);
    } else if (model->GetSelectedGeometryGroup() != nullptr) {
        // A group has no direct save here; the job is given the whole model and runs with the same
        // progress and caption.
        Geometry::GeometryJobExport job(model);
        job.SetParameters(path, 0, 2);
        job.Run(m_progress, caption);
        succeeded = job.Succeeded();
    } else {
        // Nothing is selected, so nothing was tried; leaving here avoids the error message below.
        return;
    }
    // The folder is remembered only after a successful export, so a failed one leaves the working
    // directory as it was.
    if (succeeded)
        settings->SetWorkingDirectory(QString::fromStdWString(Utils::FileUtils::GetDirectory(path)));
    else
        QMessageBox::critical(this, tr("Export error"), tr("Error during file export"), QMessageBox::Ok);
}

} // namespace Components
} // namespace Vreo
