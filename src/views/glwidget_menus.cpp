// GLWidget: the teeth-distance menu and the custom-panel menu with their
// dialogs (pick note, pick picture, the set-up values of a tooth).
#include "views/glwidget.h"

#include "geometry/geometry.h"
#include "math/geometryobjecttypes.h"
#include "studies/study.h"
#include "views/custompanelrows.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>


namespace Vreo {
namespace Components {

// Shows the context menus of the view and carries out what is chosen in them. The teeth-distance
// menu opens only if a label lies under the pointer, and it leaves the tooth in contextToothCode,
// which the set-up dialogs read later through AskSetupValue. The custom-panel handlers pass study
// and panelIndex on to shared panel functions.
bool GLWidget::ShowTeethDistanceMenu(const QPoint& pos)
{
    Geometry::Geometry* current = study != nullptr ? study->GetCurrentGeometry() : nullptr;
    if (current == nullptr)
        return false;
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    float x = 0.0f;
    float y = 0.0f;
    ScreenToView(pos.x(), pos.y(), x, y);
    int32_t tooth = Geometry::GeometryObjectTypes::NoTypeCode();
    int kind = 0;
    // A miss and a hit that names no tooth both return false, which tells the caller that no menu
    // was shown.
    if (!current->PickTeethDistanceLabel(x, y, view, tooth, kind) ||
        tooth == Geometry::GeometryObjectTypes::NoTypeCode())
        return false;
    // Stored before exec(), which blocks: a chosen action fires before it returns and needs the
    // tooth by then.
    contextToothCode = tooth;
    // QMenu::clear() deletes actions that the menu owns and no other widget shows, so noteActions
    // must belong to something else to be added again.
    contextMenu->clear();
    if (kind == 1) {
        contextMenu->addAction(noteActions[4]);
    } else if (kind == 2) {
        contextMenu->addAction(noteActions[5]);
        contextMenu->addAction(noteActions[6]);
    }
    contextMenu->exec(mapToGlobal(pos));
    return true;
}

void GLWidget::ShowCustomPanelMenu(const QPoint& pos)
{
    // Texts are refreshed before the menu opens, so they follow the current language.
    RetranslateUi();
    ExecPanelMenu(mapToGlobal(pos), viewActions, noteActions,
                  [this](QAction* action) { SetModelActionTriggered(action); });
}

void GLWidget::SetModelActionTriggered(QAction* action)
{
    // The number of the model travels in the action's data; a null action changes nothing.
    if (action != nullptr)
        SetPanelModel(study, panelIndex, action->data().toInt());
}

void GLWidget::SetNoteActionTriggered()
{
    PickPanelNote(this, study, panelIndex);
}

void GLWidget::SetPictureActionTriggered()
{
    PickPanelPicture(this, study, panelIndex, false);
}

void GLWidget::SetNewestNoteActionTriggered()
{
    SetPanelNewestOrOldestNote(study, panelIndex, true);
}

void GLWidget::SetOldestNoteActionTriggered()
{
    SetPanelNewestOrOldestNote(study, panelIndex, false);
}

// Asks for one value of the tooth in contextToothCode, starting from its current value and limited
// to low..high with two decimals. Cancelling leaves ok false, and nothing is recalculated.
void GLWidget::AskSetupValue(int kind, int side, const QString& title, const QString& label, double low,
                             double high)
{
    Geometry::Geometry* current = study != nullptr ? study->GetCurrentGeometry() : nullptr;
    if (current == nullptr)
        return;
    bool ok = false;
    const double value = QInputDialog::getDouble(this, title, label,
                                                 double(current->GetSetupValue(contextToothCode, kind, side)), low,
                                                 high, 2, &ok);
    if (ok)
        current->CalculateSetup(contextToothCode, kind, side, float(value));
}

void GLWidget::SetMinimumToothDistanceTriggered()
{
    // Kind 1 is the distance and has no side, hence the 0; the stripping dialogs use kind 2.
    AskSetupValue(1, 0, tr("Set minimum tooth distance"), tr("Distance:"), 0.0, 9999.0);
}

void GLWidget::SetToothDistalStrippingTriggered()
{
    // StrippingSide turns distal (true) or mesial (false) into the side for this tooth, so the two
    // handlers differ just in that flag and their title.
    AskSetupValue(2, StrippingSide(contextToothCode, true), tr("Set tooth distal stripping (-)"), tr("Stripping:"),
                  -2.0, 2.0);
}

void GLWidget::SetToothMesialStrippingTriggered()
{
    AskSetupValue(2, StrippingSide(contextToothCode, false), tr("Set tooth mesial stripping (-)"), tr("Stripping:"),
                  -2.0, 2.0);
}

} // namespace Components
} // namespace Vreo
