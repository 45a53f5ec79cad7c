/*
 * Builds a window-modal form with patient details, a jaw choice and three check lists, and hands
 * the answers back as text, flags and ids. FillObjectLists turns a model into rows that carry an
 * id and a kind, and the id getters later read the checked rows back through CheckedIds. The array
 * of lists has one fixed order that the constructor, the filling and the getters share: 0 lower
 * jaw, 1 before treatment, 2 after treatment. The ids come from the rows, not from the model, so a
 * changed model shows up only after another fill.
 */
#include "components/dialogs/surgicalguidedialog.h"

#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Vreo {
namespace Components {

namespace {

// The box becomes the parent of both the grid and the list, so neither needs to be deleted by
// hand.
ListWidget* ListIn(QGroupBox* box)
{
    auto* grid = new QGridLayout(box);
    auto* list = new ListWidget(box);
    list->setMaximumHeight(5000);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(list, 0, 0);
    return list;
}

// Giving the list to the item's constructor appends the row and makes the list its owner; clear()
// later deletes it.
void AddRow(ListWidget* list, const std::wstring& name, bool checked, uint32_t id, int kind)
{
    auto* item = new QListWidgetItem(QString::fromStdWString(name), list);
    // The flag lets the user toggle the box; the box itself is drawn because a check state is set.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setData(SurgicalGuideDialog::kIdRole, id);
    // Group ids and object ids come from different calls and may be equal, so the kind is what
    // tells such rows apart.
    item->setData(SurgicalGuideDialog::kKindRole, kind);
}

} // namespace

SurgicalGuideDialog::SurgicalGuideDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Surgical Guide"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(700, 500);
    setMaximumSize(700, 500);
    auto* grid = new QGridLayout(this);

    auto* information = new QGroupBox(tr("Information"), this);
    auto* form = new QFormLayout(information);
    patientName = new QLineEdit(information);
    patientName->setMaxLength(50);
    journalNumber = new QLineEdit(information);
    journalNumber->setMaxLength(30);
    form->addRow(tr("Patient name"), patientName);
    form->addRow(tr("Journal number"), journalNumber);
    grid->addWidget(information, 0, 0, 1, 3);

    auto* plan = new QGroupBox(tr("Virtual surgery plan type"), this);
    auto* row = new QHBoxLayout(plan);
    maxilla = new QRadioButton(tr("Maxilla"), plan);
    mandible = new QRadioButton(tr("Mandible"), plan);
    both = new QRadioButton(tr("Both"), plan);
    // The group is exclusive by default, so once Maxilla is checked below, exactly one of the
    // three buttons is checked at a time.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* button : {maxilla, mandible, both}) {
        group->addButton(button);
        row->addWidget(button);
    }
    maxilla->setChecked(true);
    grid->addWidget(plan, 1, 0, 1, 3);

    // The position of a title decides the index of its list and its column. QT_TR_NOOP only marks
    // the text for translation; tr() looks it up in the loop.
    const char* const titles[3] = {QT_TR_NOOP("Lower jaw objects"), QT_TR_NOOP("Before treatment objects"),
                                   QT_TR_NOOP("After treatment objects")};
    for (int i = 0; i < 3; ++i) {
        auto* box = new QGroupBox(tr(titles[i]), this);
        lists[i] = ListIn(box);
        grid->addWidget(box, 2, i);
    }

    auto* buttons = new QHBoxLayout;
    cancelButton = new QPushButton(tr("Cancel"), this);
    printButton = new QPushButton(tr("Print"), this);
    for (QPushButton* button : {cancelButton, printButton}) {
        button->setFixedWidth(100);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 3, 0, 1, 3, Qt::AlignCenter);

    // Print accepts the dialog, while Cancel closes it, which QDialog treats as a rejection.
    connect(printButton, &QPushButton::clicked, this, &SurgicalGuideDialog::PrintPushButtonClickSlot);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::close);
    patientName->setFocus();
}

void SurgicalGuideDialog::FillObjectLists(const Geometry::Geometry& model)
{
    // Emptying first makes a repeated call replace the rows instead of doubling them; ticks set by
    // the user are lost.
    for (ListWidget* list : lists)
        list->clear();
    for (const Geometry::GeometryGroup* g : model.groups) {
        if (g == nullptr)
            continue;
        const auto& state = g->GetState();
        const uint32_t id = static_cast<uint32_t>(g->GetId());
        // The same group goes into all three lists and only the tick differs: with just
        // beforeTreatment set, it is checked in list 1 and unchecked in lists 0 and 2.
        AddRow(lists[0], g->GetName(), state.followsIndirectMatrix, id, kGroupRow);
        AddRow(lists[1], g->GetName(), state.beforeTreatment, id, kGroupRow);
        AddRow(lists[2], g->GetName(), state.afterTreatment, id, kGroupRow);
    }
    for (const Geometry::GeometryObject* o : model.objects) {
        // A grouped object is represented by its group's row, so it gets none of its own.
        if (o == nullptr || o->IsInGroup())
            continue;
        const auto& state = o->GetState();
        // For an object the id is its type code, whereas a group uses GetId().
        const uint32_t id = static_cast<uint32_t>(o->GetTypeCode());
        AddRow(lists[0], o->GetName(), state.followsIndirectMatrix, id, kObjectRow);
        AddRow(lists[1], o->GetName(), state.beforeTreatment, id, kObjectRow);
        AddRow(lists[2], o->GetName(), state.afterTreatment, id, kObjectRow);
    }
}

QString SurgicalGuideDialog::GetPatientName() const { return patientName->text(); }

QString SurgicalGuideDialog::GetJournalNumber() const
{
    return journalNumber != nullptr ? journalNumber->text() : QString();
}

// A negative kind takes rows of both kinds. With checked rows (group 4, object 4, object 7), kind
// -1 gives 4, 4, 7, kGroupRow gives 4 and kObjectRow gives 4, 7.
void SurgicalGuideDialog::CheckedIds(const ListWidget* list, int kind, std::vector<uint32_t>& ids)
{
    ids.clear();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (item->checkState() == Qt::Checked && (kind < 0 || item->data(kKindRole).toInt() == kind))
            ids.push_back(item->data(kIdRole).toUInt());
    }
}

void SurgicalGuideDialog::GetLowerJawObjectIds(std::vector<uint32_t>& ids) const { CheckedIds(lists[0], -1, ids); }
void SurgicalGuideDialog::GetBeforeTreatmentObjectIds(std::vector<uint32_t>& ids) const
{
    CheckedIds(lists[1], -1, ids);
}
void SurgicalGuideDialog::GetAfterTreatmentObjectIds(std::vector<uint32_t>& ids) const
{
    CheckedIds(lists[2], -1, ids);
}

// Each pass clears its own output, so the two vectors must be different ones; with the same vector
// twice, the group ids would be lost.
void SurgicalGuideDialog::GetLowerJawObjectIds(std::vector<uint32_t>& groups, std::vector<uint32_t>& objects) const
{
    CheckedIds(lists[0], kGroupRow, groups);
    CheckedIds(lists[0], kObjectRow, objects);
}

void SurgicalGuideDialog::GetBeforeTreatmentObjectIds(std::vector<uint32_t>& groups,
                                                      std::vector<uint32_t>& objects) const
{
    CheckedIds(lists[1], kGroupRow, groups);
    CheckedIds(lists[1], kObjectRow, objects);
}

void SurgicalGuideDialog::GetAfterTreatmentObjectIds(std::vector<uint32_t>& groups,
                                                     std::vector<uint32_t>& objects) const
{
    CheckedIds(lists[2], kGroupRow, groups);
    CheckedIds(lists[2], kObjectRow, objects);
}

bool SurgicalGuideDialog::IsMaxillaChecked() const { return maxilla->isChecked(); }
bool SurgicalGuideDialog::IsMandibleChecked() const { return mandible->isChecked(); }
bool SurgicalGuideDialog::IsBothJawsChecked() const { return both->isChecked(); }

// Accepting only ends the dialog with a positive result; no printing happens here.
void SurgicalGuideDialog::PrintPushButtonClickSlot() { accept(); }

} // namespace Components
} // namespace Vreo
