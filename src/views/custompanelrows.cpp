/*
 * Helpers behind the panel menus of the custom layout: they collect notes and pictures across the
 * study's models, let the user pick one in a list dialog and store the choice in the study's
 * custom view layout. A pick runs from the collected vector through row texts to PickRow, whose
 * row number indexes the same vector again, so texts and vector must keep the same order. The
 * commands record undo before they touch the layout and notify the study last.
 */
#include "views/custompanelrows.h"

#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "studies/historycommandcustomviewwidget.h"
#include "components/pictures/picturesitemdelegate.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStringListModel>

namespace Vreo {
namespace Components {

// Null models are skipped but still counted, so model stays a valid index into the study's list:
// with notes only in models 0 and 2 and a null at 1, the rows carry 0 and 2.
std::vector<NoteRow> StudyNoteRows(const Studies::Study& study)
{
    std::vector<NoteRow> rows;
    const auto& models = study.GetModels();
    for (size_t m = 0; m < models.size(); ++m) {
        if (models[m] == nullptr)
            continue;
        for (const auto& entry : models[m]->regions)
            rows.push_back(NoteRow{entry.second.text, entry.first, int32_t(m)});
    }
    return rows;
}

// The returned pointers still belong to the study's data, so callers must not delete them. Null
// pictures are dropped, which means a position here need not match one in a model's own list.
std::vector<Images::InternalImage*> StudyPictures(const Studies::Study& study)
{
    std::vector<Images::InternalImage*> pictures;
    for (const auto& model : study.GetModels()) {
        if (model == nullptr)
            continue;
        for (Images::InternalImage* picture : model->pictures)
            if (picture != nullptr)
                pictures.push_back(picture);
    }
    return pictures;
}

// A calibrated picture "Side" without a date, in row 2 with xRayIndex 2, gives "Side (CA) (*) [no
// date]". An xRayIndex of -1 marks no row.
QString PictureRowText(const Images::InternalImage& picture, int row, int xRayIndex)
{
    QString text = QString::fromStdWString(picture.GetName());
    if (picture.IsCalibrated())
        text += QStringLiteral(" (CA)");
    if (row == xRayIndex)
        text += QStringLiteral(" (*)");
    if (picture.state.hasDate)
        text += picture.GetDate().toString(QStringLiteral(" [yyyy-MM-dd]"));
    else
        text += QCoreApplication::translate("Vreo::Components::GLWidget", " [no date]");
    return text;
}

// The shift drops the low byte and leaves the tooth number: 0x1500 gives 0x15, which is 21, so
// distal yields 1 and mesial 2. For 0x0B00, tooth 11, the results are swapped.
int StrippingSide(int32_t toothCode, bool distal)
{
    const int fdi = toothCode >> 8;
    const bool second = (fdi >= 0x15 && fdi <= 0x1C) || (fdi >= 0x129 && fdi <= 0x130);
    if (second)
        return distal ? 1 : 2;
    return distal ? 2 : 1;
}

namespace {

// Looks texts up in the GLWidget translation context. The argument is a variable that Qt's string
// extraction cannot read, so callers wrap their literals in QT_TRANSLATE_NOOP.
QString Tr(const char* text)
{
    return QCoreApplication::translate("Vreo::Components::GLWidget", text);
}

} // namespace

// Only the submenu's triggered signal is connected, so the picture and note actions never reach
// onModel and act through their own signals. The actions are merely added, not owned, and outlive
// the local menu. exec blocks until the menu closes.
void ExecPanelMenu(const QPoint& global, QAction* const viewActions[6], QAction* const panelActions[4],
                   const std::function<void(QAction*)>& onModel)
{
    QMenu menu;
    QMenu* models = menu.addMenu(Tr(QT_TRANSLATE_NOOP("Vreo::Components::GLWidget", "Set model")));
    for (int index : {5, 4, 0, 1, 2, 3})
        models->addAction(viewActions[index]);
    QObject::connect(models, &QMenu::triggered, models, onModel);
    menu.addAction(panelActions[0]);
    QMenu* notes = menu.addMenu(Tr(QT_TRANSLATE_NOOP("Vreo::Components::GLWidget", "Set note")));
    for (int index : {1, 2, 3})
        notes->addAction(panelActions[index]);
    menu.exec(global);
}

int PickRow(QWidget* parent, const QString& title, const QStringList& rows, QAbstractItemDelegate* delegate)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setMinimumSize(300, 500);
    auto* grid = new QGridLayout(&dialog);
    auto* list = new QListView(&dialog);
    list->setViewMode(QListView::ListMode);
    // A view does not own its model, so the dialog is made the parent and deletes it on return.
    list->setModel(new QStringListModel(rows, &dialog));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setObjectName(QStringLiteral("PickList"));
    if (delegate != nullptr)
        list->setItemDelegate(delegate);
    auto* apply = new QPushButton(Tr(QT_TRANSLATE_NOOP("Vreo::Components::GLWidget", "Apply")), &dialog);
    auto* cancel = new QPushButton(Tr(QT_TRANSLATE_NOOP("Vreo::Components::GLWidget", "Cancel")), &dialog);
    QObject::connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    grid->addWidget(list, 0, 0, 1, 2);
    grid->addWidget(apply, 1, 0);
    grid->addWidget(cancel, 1, 1);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void SetPanelModel(Studies::Study* study, int panel, int viewType)
{
    if (study == nullptr)
        return;
    // Recorded before SetModel, so that the undo step holds the layout as it was.
    RecordCustomViewUndo(study);
    if (viewType >= 0 && viewType <= 5)
        study->GetCustomViewLayout().SetModel(panel, viewType, int32_t(study->GetCurrentGeometryIndex()));
    study->LayersCurrentChanged(panel);
    study->SetModified();
    study->UpdateComponents();
    study->LayersSliceChanged();
}

void SetPanelNewestOrOldestNote(Studies::Study* study, int panel, bool newest)
{
    if (study == nullptr)
        return;
    RecordCustomViewUndo(study);
    study->GetCustomViewLayout().SetNote(panel, newest ? CustomViewLayout::kNewestNote : CustomViewLayout::kNoNote,
                                         0);
    study->SetModified();
    study->LayersSliceChanged();
}

// Without a current geometry the dialog still opens, with an empty list. The note is stored as
// number plus model, because the number is a key within one model and two models can use the same
// one.
void PickPanelNote(QWidget* parent, Studies::Study* study, int panel)
{
    if (study == nullptr)
        return;
    const std::vector<NoteRow> notes =
        study->GetCurrentGeometry() != nullptr ? StudyNoteRows(*study) : std::vector<NoteRow>();
    QStringList rows;
    for (const NoteRow& note : notes)
        rows << QString::fromStdWString(note.text);
    const int row = PickRow(parent, Tr(QT_TRANSLATE_NOOP("Vreo::Components::GLWidget", "Pick note")), rows);
    if (row < 0 || row >= int(notes.size()))
        return;
    RecordCustomViewUndo(study);
    study->GetCustomViewLayout().SetNote(panel, notes[size_t(row)].number, notes[size_t(row)].model);
    study->SetModified();
    study->UpdateComponents();
    study->LayersSliceChanged();
}

void PickPanelPicture(QWidget* parent, Studies::Study* study, int panel, bool notifyComponents)
{
    if (study == nullptr)
        return;
    Geometry::Geometry* current = study->GetCurrentGeometry();
    const std::vector<Images::InternalImage*> pictures =
        current != nullptr ? StudyPictures(*study) : std::vector<Images::InternalImage*>();
    const int xRay = current != nullptr ? current->GetXRayIndex() : -1;
    QStringList rows;
    for (size_t i = 0; i < pictures.size(); ++i)
        rows << PictureRowText(*pictures[i], int(i), xRay);
    // Declared here so that it outlives the dialog inside PickRow, whose list view uses the
    // delegate without owning it.
    PicturesItemDelegate delegate;
    delegate.SetGeometry(current);
    const int row
        = PickRow(parent, Tr(QT_TRANSLATE_NOOP("Vreo::Components::GLWidget", "Pick picture")), rows, &delegate);
    // Covers the -1 of a cancelled or empty choice, and comes before the undo record so that such
    // a choice leaves no step.
    if (row < 0 || row >= int(pictures.size()))
        return;
    RecordCustomViewUndo(study);
    // The layout keeps the picture's own number, not the row, which is only a position in this
    // temporary vector.
    study->GetCustomViewLayout().SetPicture(panel, pictures[size_t(row)]->GetNumber());
    study->SetModified();
    if (notifyComponents)
        study->UpdateComponents();
    study->LayersSliceChanged();
}

} // namespace Components
} // namespace Vreo
