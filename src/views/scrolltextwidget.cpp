/*
 * Shows the note text of one panel and turns menu choices into changes of the study's custom
 * layout, addressed by the panel number. The actions live as long as the widget, while the menu
 * around them is built for one right press. Most slots just pass the study and the panel number
 * on. Editing a note does more: it reads the layout, finds the note behind the panel's key, runs a
 * modal dialog, writes the result to the note and refreshes the text shown here.
 */
#include "views/scrolltextwidget.h"

#include "applicationsettings/settings.h"
#include "components/notes/noteinfodialog.h"
#include "components/widgets/textedit.h"
#include "geometry/geometry.h"
#include "geometry/notes/regionnote.h"
#include "studies/customviewlayout.h"
#include "studies/notetext.h"
#include "studies/study.h"
#include "views/custompanelrows.h"

#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

namespace Vreo {
namespace Components {

ScrollTextWidget::ScrollTextWidget(QWidget* parent, int number) : QWidget(parent), panelNumber(number)
{
    box = new TextEdit(this);
    box->setReadOnly(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(box, 0, 0);
    // The view type travels in the action's data, so one slot can serve all six actions.
    for (int type = 0; type < 6; ++type) {
        viewActions[type] = new QAction(this);
        viewActions[type]->setData(type);
    }
    SetPictureAction = new QAction(this);
    SetNoteAction = new QAction(this);
    SetNewestNoteAction = new QAction(this);
    SetOldestNoteAction = new QAction(this);
    EditNote = new QAction(this);
    connect(SetPictureAction, &QAction::triggered, this, &ScrollTextWidget::SetPictureActionTriggered);
    connect(SetNoteAction, &QAction::triggered, this, &ScrollTextWidget::SetNoteActionTriggered);
    connect(SetNewestNoteAction, &QAction::triggered, this, &ScrollTextWidget::SetNewestNoteActionTriggered);
    connect(SetOldestNoteAction, &QAction::triggered, this, &ScrollTextWidget::SetOldestNoteActionTriggered);
    connect(EditNote, &QAction::triggered, this, &ScrollTextWidget::EditNoteAction);
}

void ScrollTextWidget::SetText(const QString& newText)
{
    text = newText;
    box->setPlainText(text);
    box->repaint();
    update();
}

void ScrollTextWidget::Retranslate()
{
    // The index in this table is the view type, so its order must match the data set in the
    // constructor. QT_TR_NOOP just marks the words for translation; tr() looks them up below.
    const char* views[6] = {QT_TR_NOOP("Front"), QT_TR_NOOP("Back"),   QT_TR_NOOP("Left"),
                            QT_TR_NOOP("Right"), QT_TR_NOOP("Bottom"), QT_TR_NOOP("Top")};
    for (int type = 0; type < 6; ++type)
        viewActions[type]->setText(tr(views[type]));
    SetPictureAction->setText(tr("Set picture"));
    SetNoteAction->setText(tr("Set note"));
    SetNewestNoteAction->setText(tr("Set newest note"));
    SetOldestNoteAction->setText(tr("Set oldest note"));
    EditNote->setText(tr("Edit note"));
}

QMenu* ScrollTextWidget::CreateMenu()
{
    // The actions outlive each menu, so their texts are set again here in the language now in use.
    Retranslate();
    auto* menu = new QMenu(this);
    QMenu* models = menu->addMenu(tr("Set model"));
    // The menu lists Back, Front, Top, Bottom, Left, Right; the types in the actions' data do not
    // depend on this order.
    for (int type : {1, 0, 5, 4, 2, 3})
        models->addAction(viewActions[type]);
    // The connection is to the submenu because the outer menu's signal also fires for the picture
    // and note actions. Those carry no data, and toInt() would turn that into 0, the front view.
    connect(models, &QMenu::triggered, this, &ScrollTextWidget::SetModelActionTriggered);
    menu->addAction(SetPictureAction);
    QMenu* notes = menu->addMenu(tr("Set note"));
    notes->addActions({SetNoteAction, SetNewestNoteAction, SetOldestNoteAction});
    menu->addSeparator();
    menu->addAction(EditNote);
    return menu;
}

void ScrollTextWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton || !ApplicationSettings::Settings::GetInstance()->AllowModCustomWidget)
        return;
    // exec() returns once the menu is closed, and the menu is then deleted. The actions are
    // children of the widget and stay.
    std::unique_ptr<QMenu> menu(CreateMenu());
    menu->exec(event->globalPos());
}

void ScrollTextWidget::SetModelActionTriggered(QAction* action)
{
    if (action != nullptr)
        SetPanelModel(study, panelNumber, action->data().toInt());
}

void ScrollTextWidget::SetNoteActionTriggered() { PickPanelNote(nullptr, study, panelNumber); }

void ScrollTextWidget::SetPictureActionTriggered() { PickPanelPicture(nullptr, study, panelNumber, true); }

void ScrollTextWidget::SetNewestNoteActionTriggered() { SetPanelNewestOrOldestNote(study, panelNumber, true); }

void ScrollTextWidget::SetOldestNoteActionTriggered() { SetPanelNewestOrOldestNote(study, panelNumber, false); }

void ScrollTextWidget::EditNoteAction()
{
    if (study == nullptr)
        return;
    Geometry::Geometry* current = study->GetCurrentGeometry();
    if (current == nullptr)
        return;
    const CustomViewLayout& layout = study->GetCustomViewLayout();
    const uint8_t key = layout.GetNote(panelNumber);
    Notes::RegionNote* note = nullptr;
    // A panel without a note of its own stands for the earliest note and the newest-note key for
    // the latest; both are looked up by index in the list of notes. Another key names a region of
    // the current model directly.
    if (key == CustomViewLayout::kNoNote || key == CustomViewLayout::kNewestNote) {
        const std::vector<Notes::RegionNote*> notes = Notes::GetRegionNotes(study, false, true);
        if (notes.empty())
            return;
        const int index = key == CustomViewLayout::kNoNote ? study->GetEarliestNoteIndex() : study->GetLatestNoteIndex();
        if (index < 0 || index >= static_cast<int>(notes.size()))
            return;
        note = notes[static_cast<size_t>(index)];
    } else {
        note = current->GetRegion(key);
        if (note == nullptr)
            return;
    }
    NoteInfoDialog dialog;
    dialog.SetTexts(QString::fromStdWString(note->header), QString::fromStdWString(note->text));
    dialog.SetDate(note->year, note->month, note->day);
    dialog.setWindowFlags(Qt::WindowStaysOnTopHint);
    if (dialog.exec() == QDialog::Accepted) {
        const std::wstring header = dialog.GetHeader().toStdWString();
        // The headers are compared before the note receives the new one, as the old text is needed
        // to tell whether the owner has to be marked as modified.
        const bool headerChanged = header != note->header;
        note->SetText(header);
        if (headerChanged && note->owner != nullptr)
            note->owner->Modified();
        note->SetTextAndDate(dialog.GetText().toStdWString(), dialog.GetYear(), dialog.GetMonth(), dialog.GetDay());
    }
    // The text lookup takes -2 for the newest note, -1 for no chosen note and otherwise the key
    // itself. This runs after a cancelled dialog too, and then shows the note as it is stored.
    const int shown = key == CustomViewLayout::kNewestNote ? -2 : key == CustomViewLayout::kNoNote ? -1 : key;
    SetText(Studies::NoteTextOfModel(*study, shown, layout.GetModel(panelNumber)));
}

} // namespace Components
} // namespace Vreo
