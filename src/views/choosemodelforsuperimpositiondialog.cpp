/*
 * Modal choice of two different models, made in two dependent steps. Picking a row in the first
 * list rebuilds the second from the remaining models, and picking a row there enables the compare
 * button, which accepts the dialog. Row numbers are translated to model indexes through firstRows
 * and secondRows, which have to be filled and cleared together with their lists. The index getters
 * keep their last values, so they describe a choice only once the dialog has been accepted.
 */
#include "views/choosemodelforsuperimpositiondialog.h"

#include "geometry/geometry.h"
#include "studies/study.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace Vreo {
namespace Components {

ChooseModelForSuperimpositionDialog::ChooseModelForSuperimpositionDialog(Studies::Study* newStudy, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Choose models to superimposition"));
    firstLabel = new QLabel(tr("First model"), this);
    secondLabel = new QLabel(tr("Second model"), this);
    compareButton = new QPushButton(tr("Compare"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    firstList = new QListWidget(this);
    secondList = new QListWidget(this);
    connect(compareButton, &QPushButton::clicked, this, &ChooseModelForSuperimpositionDialog::CompareClickedSlot);
    connect(cancelButton, &QPushButton::clicked, this, &ChooseModelForSuperimpositionDialog::CancelClickedSlot);
    connect(firstList, &QListWidget::currentRowChanged, this,
            &ChooseModelForSuperimpositionDialog::SelectOnClickFirst);
    connect(secondList, &QListWidget::currentRowChanged, this,
            &ChooseModelForSuperimpositionDialog::SelectOnClickSecond);
    auto* grid = new QGridLayout(this);
    grid->addWidget(firstLabel, 0, 0, 1, 2);
    grid->addWidget(secondLabel, 0, 3, 1, 2);
    grid->addWidget(firstList, 1, 0, 1, 2);
    grid->addWidget(secondList, 1, 3, 1, 2);
    grid->addWidget(cancelButton, 2, 0, 1, 2);
    grid->addWidget(compareButton, 2, 3, 1, 2);
    FillLists(newStudy);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QString ChooseModelForSuperimpositionDialog::RowText(int index, const std::wstring& name)
{
    return tr("Model") + QLatin1Char(' ') + QChar(QLatin1Char('A').unicode() + index) + QStringLiteral(" - ") +
           QString::fromStdWString(name);
}

// Appends to list and rows in step, so that rows[n] is the model shown in row n. Passing -1 as
// except leaves no model out, because indexes start at 0.
void ChooseModelForSuperimpositionDialog::AddRows(QListWidget* list, std::vector<int32_t>& rows, int32_t except)
{
    const auto& models = study->GetModels();
    for (size_t i = 0; i < models.size(); ++i) {
        if (int32_t(i) == except || study->GetGeometry(uint32_t(i)) == nullptr)
            continue;
        list->addItem(RowText(int(i), study->GetGeometry(uint32_t(i))->GetGeometryName()));
        rows.push_back(int32_t(i));
    }
}

void ChooseModelForSuperimpositionDialog::FillLists(Studies::Study* newStudy)
{
    study = newStudy;
    compareButton->setEnabled(false);
    // Rows first, so the row signals of the clearing see no stale map.
    firstRows.clear();
    secondRows.clear();
    firstList->clear();
    secondList->clear();
    if (study != nullptr && !study->GetModels().empty())
        AddRows(firstList, firstRows, -1);
    compareButton->setEnabled(false);
}

void ChooseModelForSuperimpositionDialog::CompareClickedSlot()
{
    accept();
}

void ChooseModelForSuperimpositionDialog::CancelClickedSlot()
{
    reject();
}

// A new first choice makes the second one void, so Compare is disabled on every path. With models
// at 0 and 2 and an empty entry at 1, firstRows is {0, 2}; row 1 selects model 2 and leaves {0}
// for the second list.
void ChooseModelForSuperimpositionDialog::SelectOnClickFirst(int row)
{
    if (row >= 0 && row < int(firstRows.size()) && study != nullptr &&
        study->GetGeometry(uint32_t(firstRows[size_t(row)])) != nullptr) {
        // The map is emptied before the widget, so a row signal raised by clear() fails the range
        // check in SelectOnClickSecond and leaves secondModelIndex alone.
        secondRows.clear();
        secondList->clear();
        firstModelIndex = firstRows[size_t(row)];
        AddRows(secondList, secondRows, firstModelIndex);
    }
    compareButton->setEnabled(false);
}

void ChooseModelForSuperimpositionDialog::SelectOnClickSecond(int row)
{
    if (row < 0 || row >= int(secondRows.size())) {
        compareButton->setEnabled(false);
        return;
    }
    secondModelIndex = secondRows[size_t(row)];
    compareButton->setEnabled(true);
}

} // namespace Components
} // namespace Vreo
