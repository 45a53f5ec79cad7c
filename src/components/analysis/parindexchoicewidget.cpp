/*
 * Builds and runs the common part of the scoring windows. A derived constructor adds its groups
 * from top to bottom and then the button row. The scores live in the buttons themselves: the
 * button id is the score, which GroupValue reads and SetGroupValue writes.
 */
#include "components/analysis/parindexchoicewidget.h"

#include "components/widgets/floatingwindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

PARIndexChoiceWidget::PARIndexChoiceWidget(QWidget* parent, const QString& title, int width, int height)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_layout(new QVBoxLayout(this))
{
    setWindowTitle(title);
    setFixedSize(width, height);
    MakeFloatingWindow(this);
}

QGroupBox* PARIndexChoiceWidget::AddGroup(const QString& title, const std::vector<std::pair<int, QString>>& rows,
                                          int stretch, QButtonGroup*& group, QGridLayout** gridOut)
{
    auto* box = new QGroupBox(title, this);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 5000);
    // A group passed in is extended, which lets buttons from several boxes exclude each other. The
    // ids must then be distinct across the boxes.
    if (group == nullptr) {
        group = new QButtonGroup(this);
        group->setExclusive(true);
    }
    for (const auto& row : rows) {
        // A new QGridLayout already reports one row while it is empty. Without this case the first
        // entry would land in row 1; with it the entries go to rows 0, 1, 2 and so on.
        const int r = grid->rowCount() == 1 && grid->count() == 0 ? 0 : grid->rowCount();
        grid->addWidget(new QLabel(QString::number(row.first), box), r, 0);
        auto* button = new QRadioButton(row.second, box);
        grid->addWidget(button, r, 1);
        group->addButton(button, row.first);
    }
    m_layout->addWidget(box, stretch);
    if (gridOut != nullptr)
        *gridOut = grid;
    return box;
}

void PARIndexChoiceWidget::AddButtonRow()
{
    auto* row = new QHBoxLayout();
    m_apply = new QPushButton(tr("Apply"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_apply->setFixedWidth(120);
    m_cancel->setFixedWidth(120);
    row->addStretch(1);
    row->addWidget(m_apply);
    row->addWidget(m_cancel);
    m_layout->addLayout(row, 0);
    connect(m_apply, &QPushButton::clicked, this, &PARIndexChoiceWidget::ApplyButtonClicked);
    connect(m_cancel, &QPushButton::clicked, this, &PARIndexChoiceWidget::CancelButtonClicked);
}

int32_t PARIndexChoiceWidget::GroupValue(const QButtonGroup* group)
{
    return group->checkedButton() != nullptr ? group->checkedId() : -1;
}

// Exclusivity is lifted during the change because an exclusive group does not let its checked
// button be unchecked. Without that, an id with no button, such as the -1000 of ClearGroup, would
// leave the old choice in place.
void PARIndexChoiceWidget::SetGroupValue(QButtonGroup* group, int32_t value)
{
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == value);
    group->setExclusive(true);
}

void PARIndexChoiceWidget::ApplyButtonClicked()
{
    // Emitted before hiding, so directly connected receivers read the choices while the window is
    // still shown.
    emit applyChanges();
    hide();
}

// The buttons stay as last clicked; nothing is put back here.
void PARIndexChoiceWidget::CancelButtonClicked() { hide(); }

} // namespace Components
} // namespace Vreo
