// The definition wizard's lines page.
#include "components/cephalometry/cephalometrywizard.h"

#include "cephalometry/cephalometry.h"
#include "components/widgets/colorpickwidget.h"
#include "components/pictures/picturedialogs.h"
#include "utils/log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWizardPage>

namespace Vreo {
namespace Components {

namespace {

// Drives the page where lines are defined by two points, with one editor for adding, changing and
// removing. Add and save pass through ReadLineEditor, which checks the input and works out the
// line kind, then EditorLine, which builds the line, and finish in LinesAddMode, which resets the
// editor. Point boxes keep a prompt at entry 0, so point n is entry n + 1. List rows double as
// indexes into definition->lines, so both must change together, and removing a line also renumbers
// the references to the lines behind it.
QString CleanedLineText(const QString& text) { return text.simplified().replace(QLatin1Char(' '), QLatin1Char('_')); }

} // namespace

// Builds the editor and the list on a page that must already have a QGridLayout, as the cast is
// unchecked. The point boxes stay empty until FillLinePointBoxes runs.
void CephalometryWizard::BuildLinesPage(QWizardPage* page)
{
    auto* grid = static_cast<QGridLayout*>(page->layout());
    LinesPage& l = lines;
    l.name = new QLineEdit(page);
    l.sign = new QLineEdit(page);
    l.color = new ColorPickWidget(page, true);
    l.color->SetColor(0, 0, 255);
    l.color->setMinimumSize(40, 20);
    grid->addWidget(new QLabel(tr("Line name:"), page), 3, 1);
    grid->addWidget(l.name, 3, 2, 1, 3);
    grid->addWidget(new QLabel(tr("Symbol:"), page), 4, 1);
    grid->addWidget(l.sign, 4, 2, 1, 3);
    grid->addWidget(new QLabel(tr("Color"), page), 5, 1);
    grid->addWidget(l.color, 5, 2, 1, 3);
    l.firstPoint = new QComboBox(page);
    l.secondPoint = new QComboBox(page);
    l.firstPoint->setMaxVisibleItems(40);
    l.secondPoint->setMaxVisibleItems(40);
    grid->addWidget(l.firstPoint, 6, 2, Qt::AlignLeft);
    grid->addWidget(l.secondPoint, 6, 3, Qt::AlignRight);
    l.perpendicularFirst = new QCheckBox(tr("Perpendicular to first point"), page);
    l.endFirst = new QCheckBox(tr("Do not end line on first point"), page);
    l.perpendicularSecond = new QCheckBox(tr("Perpendicular to second point"), page);
    l.endSecond = new QCheckBox(tr("Do not end line on second point"), page);
    l.parallelX = new QCheckBox(tr("Parallel to X"), page);
    l.parallelY = new QCheckBox(tr("Parallel to Y"), page);
    l.hide = new QCheckBox(tr("Hide this line"), page);
    grid->addWidget(l.perpendicularFirst, 7, 1, 1, 2);
    grid->addWidget(l.endFirst, 7, 3);
    grid->addWidget(l.perpendicularSecond, 8, 1, 1, 2);
    grid->addWidget(l.endSecond, 8, 3);
    grid->addWidget(l.parallelX, 9, 1, 1, 2);
    grid->addWidget(l.parallelY, 9, 3);
    grid->addWidget(l.hide, 10, 3);
    l.add = new QPushButton(tr("Add line"), page);
    grid->addWidget(l.add, 11, 1, 1, 4);
    l.save = new QPushButton(tr("Save line"), page);
    l.save->hide();
    grid->addWidget(l.save, 12, 1, 1, 4);
    l.list = new QListWidget(page);
    grid->addWidget(l.list, 13, 1, 1, 4);
    l.remove = new QPushButton(tr("Remove selected line"), page);
    grid->addWidget(l.remove, 14, 1, 1, 4);

    setTabOrder(l.remove, l.add);
    setTabOrder(l.add, l.name);
    setTabOrder(l.name, l.sign);
    setTabOrder(l.sign, l.firstPoint);
    setTabOrder(l.firstPoint, l.secondPoint);

    connect(l.add, &QPushButton::clicked, this, &CephalometryWizard::AddLineClickedSlot);
    connect(l.save, &QPushButton::clicked, this, &CephalometryWizard::SaveLineClickedSlot);
    connect(l.remove, &QPushButton::clicked, this, &CephalometryWizard::RemoveLineClickedSlot);
    connect(l.list, &QListWidget::currentRowChanged, this, &CephalometryWizard::SelectLineOnClick);
    connect(l.perpendicularFirst, &QCheckBox::stateChanged, this, &CephalometryWizard::PararelToFirstChangedSlot);
    connect(l.perpendicularSecond, &QCheckBox::stateChanged, this, &CephalometryWizard::PararelToSecondChangedSlot);
}

void CephalometryWizard::FillLinePointBoxes()
{
    FillPointBox(lines.firstPoint, tr("Choose first point"));
    FillPointBox(lines.secondPoint, tr("Choose second point"));
}

void CephalometryWizard::FillPointsLineBox() { FillLineBox(points.firstLine, tr("None")); }

// Keeps the two perpendicular options exclusive while still allowing neither, which a radio group
// would not. Unchecking the other box calls its slot with an unchecked state, which does nothing,
// so the two slots don't loop.
void CephalometryWizard::PararelToFirstChangedSlot(int state)
{
    if (state == Qt::Checked)
        lines.perpendicularSecond->setChecked(false);
}

void CephalometryWizard::PararelToSecondChangedSlot(int state)
{
    if (state == Qt::Checked)
        lines.perpendicularFirst->setChecked(false);
}

// Takes the point texts from the boxes rather than from a line, so it must be called after
// ReadLineEditor, which may change the second box, and before LinesAddMode resets both.
QString CephalometryWizard::LineEntry(const QString& name, const QString& sign) const
{
    return name + QStringLiteral(" [ ") + sign + QStringLiteral(" ]\tP1:") + lines.firstPoint->currentText() +
           QStringLiteral("\tP2:") + lines.secondPoint->currentText();
}

// Validates the editor and returns the kind with the cleaned name and symbol, stopping with a
// message at the first problem. The row in skip is left out of the name and symbol checks; -1
// compares with all lines.
bool CephalometryWizard::ReadLineEditor(int skip, bool checkDuplicate, int& kind, QString& name, QString& sign)
{
    LinesPage& l = lines;
    name = CleanedLineText(l.name->text());
    sign = CleanedLineText(l.sign->text());
    const QString title = tr("Adding line error");
    auto fail = [&](const QString& text, bool showCleaned) {
        if (showCleaned) {
            l.name->setText(name);
            l.sign->setText(sign);
        }
        PictureDialogs::Get().Critical(this, title, text);
        return false;
    };
    const bool parallel = l.parallelX->isChecked() || l.parallelY->isChecked();
    const int first = l.firstPoint->currentIndex();
    const int second = l.secondPoint->currentIndex();
    // A line parallel to an axis needs just its first point, so the second box may stay on its
    // prompt when either parallel box is checked.
    if (first <= 0 || (second <= 0 && !parallel))
        return fail(tr("Please select line points"), false);
    if (first == second)
        return fail(tr("Selected line points must be different"), false);
    if (name.isEmpty())
        return fail(tr("Line name is empty"), false);
    if (sign.isEmpty())
        return fail(tr("Line symbol is empty"), false);
    for (size_t i = 0; i < definition->lines.size(); ++i)
        if (static_cast<int>(i) != skip && definition->lines[i].name == name.toStdWString())
            return fail(tr("Line name already exists"), true);
    for (size_t i = 0; i < definition->lines.size(); ++i)
        if (static_cast<int>(i) != skip && definition->lines[i].sign == sign.toStdWString())
            return fail(tr("Line symbol already exists"), true);
    // Two lines through the same points count as duplicates in either direction: entries 3 and 1
    // become 2 and 0 and match a line with p1 = 0 and p2 = 2. Saving turns this off, since the
    // edited line would otherwise match itself.
    if (checkDuplicate) {
        const int a = first - 1;
        const int b = second - 1;
        for (const Cephalometry::CephalometryLine& line : definition->lines)
            if ((line.p1 == a && line.p2 == b) || (line.p1 == b && line.p2 == a))
                return fail(tr("Line contains this points already exists : ") + QString::fromStdWString(line.name),
                            true);
    }
    // The order sets the precedence when several boxes are checked: perpendicular to the first
    // point and parallel to X together give kind 1. SelectLineOnClick depends on the same
    // numbering.
    kind = l.perpendicularFirst->isChecked()    ? 1
           : l.perpendicularSecond->isChecked() ? 2
           : l.parallelX->isChecked()           ? 3
           : l.parallelY->isChecked()           ? 4
                                                : 0;
    // EditorLine needs a real point in both boxes, so for parallel kinds the second box is moved
    // to entry 1, the first point, replacing whatever was chosen there.
    if ((kind == 3 || kind == 4) && l.secondPoint->count() > 1)
        l.secondPoint->setCurrentIndex(1);
    return true;
}

// Resets the editor for a new line after an add or save. Colour, the parallel boxes and the hide
// box are not reset and carry over to the next line.
void CephalometryWizard::LinesAddMode()
{
    LinesPage& l = lines;
    l.name->clear();
    l.sign->clear();
    l.firstPoint->setCurrentIndex(0);
    l.secondPoint->setCurrentIndex(0);
    l.name->setFocus();
    {
        // Without the blocker, clearing the row could call SelectLineOnClick, which shows the save
        // button and relabels the add button.
        const QSignalBlocker blocker(l.list);
        l.list->setCurrentRow(-1);
    }
    l.save->hide();
    l.add->setText(tr("Add line"));
    for (QCheckBox* box : {l.perpendicularFirst, l.perpendicularSecond, l.endFirst, l.endSecond})
        box->setChecked(false);
    UpdatePageState();
}

// Builds a line from the editor under the given ID and returns false, leaving the output
// untouched, if either box has no matching point. It expects the kind from ReadLineEditor and does
// no checks on name or symbol.
bool CephalometryWizard::EditorLine(int32_t id, int kind, const QString& name, const QString& sign,
                                    Cephalometry::CephalometryLine& line) const
{
    const Cephalometry::CephalometryPoint* first = definition->GetPoint(lines.firstPoint->currentIndex() - 1);
    const Cephalometry::CephalometryPoint* second = definition->GetPoint(lines.secondPoint->currentIndex() - 1);
    if (first == nullptr || second == nullptr)
        return false;
    int r = 0;
    int g = 0;
    int b = 0;
    lines.color->GetColor(r, g, b);
    // Points are stored by ID, not by box entry. The check box says "hide" while the line stores
    // whether to show it, hence the negation.
    line = Cephalometry::CephalometryLine(id, name.toStdWString(), sign.toStdWString(), first->id, second->id, r, g, b,
                                          kind, lines.endFirst->isChecked(), lines.endSecond->isChecked(),
                                          !lines.hide->isChecked());
    return true;
}

void CephalometryWizard::AddLineClickedSlot()
{
    int kind = 0;
    QString name;
    QString sign;
    if (!ReadLineEditor(-1, true, kind, name, sign))
        return;
    Cephalometry::CephalometryLine line;
    // The ID is the row the new entry will get, so it is read before the item is added: with 3
    // lines listed the new one gets 3.
    if (!EditorLine(lines.list->count(), kind, name, sign, line)) {
        Log("Something wents wrong woth add point cephalometry AddLineClickedSlot");
        UpdatePageState();
        return;
    }
    definition->AppendLine(line);
    lines.list->addItem(LineEntry(name, sign));
    LinesAddMode();
}

// Replaces the selected line as a whole but keeps its ID, so references to it stay valid. The row
// is checked after the editor has been read, and a failure here is logged without changing the
// definition.
void CephalometryWizard::SaveLineClickedSlot()
{
    const int row = lines.list->currentRow();
    int kind = 0;
    QString name;
    QString sign;
    if (!ReadLineEditor(row, false, kind, name, sign))
        return;
    Cephalometry::CephalometryLine line;
    if (row < 0 || static_cast<size_t>(row) >= definition->lines.size() ||
        !EditorLine(definition->lines[static_cast<size_t>(row)].id, kind, name, sign, line)) {
        Log("Something wents wrong woth add point cephalometry SaveLineClickedSlot");
        UpdatePageState();
        return;
    }
    definition->lines[static_cast<size_t>(row)] = line;
    lines.list->item(row)->setText(LineEntry(name, sign));
    LinesAddMode();
}

// Loads the selected line into the editor. The buttons switch to editing mode even for a row
// without a line, so code that clears the selection blocks this signal.
void CephalometryWizard::SelectLineOnClick(int row)
{
    LinesPage& l = lines;
    l.add->setText(tr("Save line as new"));
    l.save->show();
    const Cephalometry::CephalometryLine* line = definition->GetLine(row);
    if (row < 0 || line == nullptr)
        return;
    l.name->setText(QString::fromStdWString(line->name));
    l.sign->setText(QString::fromStdWString(line->sign));
    // Point IDs serve as positions here, plus one for the prompt: ID 0 selects entry 1.
    l.firstPoint->setCurrentIndex(line->p1 + 1);
    l.secondPoint->setCurrentIndex(line->p2 + 1);
    l.color->SetColor(line->color[0], line->color[1], line->color[2]);
    QCheckBox* kinds[4] = {l.perpendicularFirst, l.perpendicularSecond, l.parallelX, l.parallelY};
    // The array follows the kind numbers 1 to 4, so kind 3 checks the parallel to X box at index
    // 2, and kind 0 clears all four.
    for (int k = 0; k < 4; ++k)
        kinds[k]->setChecked(line->parallel == k + 1);
    l.hide->setChecked(!line->showIt);
    l.endFirst->setChecked(line->endFirst);
    l.endSecond->setChecked(line->endSecond);
}

// Removes the selected line and leaves its name, symbol, points and colour in the editor, now in
// adding mode, so it can be added again.
void CephalometryWizard::RemoveLineClickedSlot()
{
    LinesPage& l = lines;
    const int row = l.list->currentRow();
    const Cephalometry::CephalometryLine* line = definition->GetLine(row);
    if (row < 0 || line == nullptr)
        return;
    {
        // Taking the item moves the current row, and the blocked signal keeps SelectLineOnClick
        // from loading another line at that moment. The item belongs to the caller after takeItem,
        // so it is deleted here.
        const QSignalBlocker blocker(l.list);
        delete l.list->takeItem(row);
        l.list->setCurrentRow(-1);
    }
    l.name->setText(QString::fromStdWString(line->name));
    l.sign->setText(QString::fromStdWString(line->sign));
    l.firstPoint->setCurrentIndex(line->p1 + 1);
    l.secondPoint->setCurrentIndex(line->p2 + 1);
    l.color->SetColor(line->color[0], line->color[1], line->color[2]);
    // The line pointer refers to an entry of the definition, so everything needed from it has to
    // be read before this call.
    definition->RemoveLineAt(row);
    // Maps old line indexes to new ones. The vector is one longer than the list is now, to cover
    // the removed line: removing row 1 of 4 gives 0, -1, 1, 2, where -1 marks the line that is
    // gone and later ones move down by one.
    std::vector<int> newOfOld(definition->lines.size() + 1);
    for (int i = 0; i < static_cast<int>(newOfOld.size()); ++i)
        newOfOld[static_cast<size_t>(i)] = i < row ? i : (i == row ? -1 : i - 1);
    RenumberLines(newOfOld);
    l.name->setFocus();
    l.save->hide();
    l.add->setText(tr("Add line"));
    UpdatePageState();
}

} // namespace Components
} // namespace Vreo
