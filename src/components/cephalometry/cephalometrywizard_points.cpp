// The definition wizard's points page.
#include "components/cephalometry/cephalometrywizard.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/widgets/colorpickwidget.h"
#include "components/widgets/groupbutton.h"
#include "components/pictures/picturedialogs.h"
#include "components/widgets/tabvisibility.h"
#include "utils/log.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QWizardPage>

#include <cmath>

namespace Vreo {
namespace Components {

using ApplicationSettings::Settings;

namespace {

// Starts hidden; ShowDerivation fills and shows the boxes that the chosen derivation needs.
QComboBox* ArgumentBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setMaxVisibleItems(40);
    box->hide();
    return box;
}

QToolButton* ArrowButton(QWidget* parent, const wchar_t* file)
{
    auto* button = new QToolButton(parent);
    button->setIcon(CreateIcon(QString::fromStdWString(Settings::GetInstance()->GetLayoutResourceFolder(file))));
    return button;
}

// White space simplified; spaces then dropped or made "_".
QString Cleaned(const QString& text, bool replaceSpaces)
{
    // simplified() runs first, so that a run of blanks becomes one underscore: "  A   B " gives
    // "A_B", or "AB" when spaces are dropped.
    QString cleaned = text.simplified();
    if (replaceSpaces)
        cleaned.replace(QLatin1Char(' '), QLatin1Char('_'));
    else
        cleaned.remove(QLatin1Char(' '));
    return cleaned;
}

} // namespace

void CephalometryWizard::BuildPointsPage(QWizardPage* page)
{
    auto* grid = static_cast<QGridLayout*>(page->layout());
    PointsPage& p = points;
    p.name = new QLineEdit(page);
    p.sign = new QLineEdit(page);
    p.description = new QLineEdit(page);
    p.color = new ColorPickWidget(page, true);
    p.color->SetColor(0, 255, 0);
    p.color->setMinimumSize(40, 20);
    grid->addWidget(new QLabel(tr("Point name"), page), 3, 1);
    grid->addWidget(p.name, 3, 2);
    grid->addWidget(new QLabel(tr("Symbol"), page), 4, 1);
    grid->addWidget(p.sign, 4, 2);
    grid->addWidget(new QLabel(tr("Description"), page), 5, 1);
    grid->addWidget(p.description, 5, 2);
    grid->addWidget(new QLabel(tr("Color"), page), 6, 1);
    grid->addWidget(p.color, 6, 2);

    p.project = new QCheckBox(tr("Project point on line"), page);
    p.middle = new QCheckBox(tr("Mid point"), page);
    p.cross = new QCheckBox(tr("Cross line"), page);
    p.rotate = new QCheckBox(tr("Rotate point"), page);
    p.derivations = new GroupButton(page);
    auto* kinds = new QHBoxLayout;
    for (QCheckBox* box : {p.project, p.middle, p.cross, p.rotate}) {
        p.derivations->addButton(box);
        kinds->addWidget(box);
    }
    grid->addLayout(kinds, 7, 2);

    // The boxes are shared between derivations: firstPoint serves projection and mid point,
    // firstLine serves projection and crossing. Their meaning therefore depends on which check box
    // is set.
    p.firstPoint = ArgumentBox(page);
    p.secondPoint = ArgumentBox(page);
    p.firstLine = ArgumentBox(page);
    p.secondLine = ArgumentBox(page);
    p.rotationCentre = ArgumentBox(page);
    p.rotatedPoint = ArgumentBox(page);
    p.angle = new QSpinBox(page);
    p.angle->setRange(-180, 180);
    p.angle->hide();
    auto* pointBoxes = new QHBoxLayout;
    pointBoxes->addWidget(p.firstPoint);
    pointBoxes->addWidget(p.secondPoint);
    grid->addLayout(pointBoxes, 8, 2);
    auto* lineBoxes = new QHBoxLayout;
    lineBoxes->addWidget(p.firstLine);
    lineBoxes->addWidget(p.secondLine);
    grid->addLayout(lineBoxes, 9, 2);
    auto* rotation = new QHBoxLayout;
    rotation->addWidget(p.rotationCentre);
    rotation->addWidget(p.rotatedPoint);
    rotation->addWidget(p.angle);
    grid->addLayout(rotation, 10, 2);

    p.hide = new QCheckBox(tr("Hide this point"), page);
    grid->addWidget(p.hide, 11, 2);
    p.add = new QPushButton(tr("Add point"), page);
    grid->addWidget(p.add, 12, 1, 1, 2);
    p.save = new QPushButton(tr("Save point"), page);
    p.save->hide();
    grid->addWidget(p.save, 13, 1, 1, 2);
    p.list = new QListWidget(page);
    grid->addWidget(p.list, 14, 1, 1, 2);
    p.remove = new QPushButton(tr("Remove selected point"), page);
    grid->addWidget(p.remove, 15, 1, 1, 2);
    p.up = ArrowButton(page, L"arrow_up.png");
    p.down = ArrowButton(page, L"arrow_down.png");
    grid->addWidget(p.up, 16, 3, Qt::AlignTop);
    grid->addWidget(p.down, 17, 3, Qt::AlignBottom);

    setTabOrder(p.down, p.add);
    setTabOrder(p.add, p.name);
    setTabOrder(p.name, p.sign);
    setTabOrder(p.sign, p.project);
    setTabOrder(p.project, p.firstPoint);
    setTabOrder(p.firstPoint, p.firstLine);

    connect(p.add, &QPushButton::clicked, this, &CephalometryWizard::AddPointClickedSlot);
    connect(p.save, &QPushButton::clicked, this, &CephalometryWizard::SavePointClickedSlot);
    connect(p.remove, &QPushButton::clicked, this, &CephalometryWizard::RemovePointClickedSlot);
    connect(p.list, &QListWidget::currentRowChanged, this, &CephalometryWizard::SelectPointOnClick);
    connect(p.up, &QToolButton::clicked, this, &CephalometryWizard::MovePointUpClickedSlot);
    connect(p.down, &QToolButton::clicked, this, &CephalometryWizard::MovePointDownClickedSlot);
    // stateChanged also fires when code calls setChecked(), whereas the group's buttonClicked
    // below follows clicks only. Code that clears the check boxes must therefore hide the argument
    // boxes itself.
    connect(p.project, &QCheckBox::stateChanged, this, &CephalometryWizard::DoThrowChangedSlot);
    connect(p.middle, &QCheckBox::stateChanged, this, &CephalometryWizard::MidPointChangedSlot);
    connect(p.cross, &QCheckBox::stateChanged, this, &CephalometryWizard::CrosLineChangedSlot);
    connect(p.rotate, &QCheckBox::stateChanged, this, &CephalometryWizard::DoRotateChangedSlot);
    connect(p.derivations, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &CephalometryWizard::ButtonChanged);
}

// The prompt takes entry 0, so point i sits at combo index i + 1. Readers subtract 1 and treat an
// index of 0 or less as no choice. Refilling puts the box back on its prompt, with signals blocked
// meanwhile.
void CephalometryWizard::FillPointBox(QComboBox* box, const QString& prompt) const
{
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItem(prompt);
    for (const Cephalometry::CephalometryPoint& p : definition->points)
        box->addItem(QString::fromStdWString(p.name + L"[ " + p.sign + L" ]"));
}

// Uses the same offset as FillPointBox: line i is at index i + 1.
void CephalometryWizard::FillLineBox(QComboBox* box, const QString& prompt) const
{
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItem(prompt);
    for (const Cephalometry::CephalometryLine& l : definition->lines)
        box->addItem(QString::fromStdWString(l.name + L"[ " + l.sign + L" ]"));
}

void CephalometryWizard::HideArgumentBoxes()
{
    // The list type is spelled out because combo boxes and a spin box have no common type the
    // compiler could deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{points.firstPoint, points.secondPoint, points.firstLine,
                                                      points.secondLine, points.rotationCentre, points.rotatedPoint,
                                                      points.angle})
        w->hide();
}

// The kind is the value kept in a point's function: 1 projection, 2 mid point, 3 crossing, 4
// rotation. Hiding everything first leaves only the boxes of this kind visible. The refill drops
// earlier choices, so callers restore a stored point's arguments after this call, not before.
void CephalometryWizard::ShowDerivation(int kind)
{
    PointsPage& p = points;
    HideArgumentBoxes();
    switch (kind) {
    case 1:
        FillPointBox(p.firstPoint, tr("Chose point to throw"));
        FillLineBox(p.firstLine, tr("Chose line to throw"));
        p.firstPoint->show();
        p.firstLine->show();
        break;
    case 2:
        FillPointBox(p.firstPoint, tr("Chose point to throw"));
        FillPointBox(p.secondPoint, tr("Chose point to throw"));
        p.firstPoint->show();
        p.secondPoint->show();
        break;
    case 3:
        FillLineBox(p.firstLine, tr("Chose line to throw"));
        FillLineBox(p.secondLine, tr("Chose line to throw"));
        p.firstLine->show();
        p.secondLine->show();
        break;
    case 4:
        FillPointBox(p.rotatedPoint, tr("Chose point to rotate"));
        FillPointBox(p.rotationCentre, tr("Chose center point"));
        p.rotationCentre->show();
        p.rotatedPoint->show();
        p.angle->show();
        p.angle->setValue(0);
        break;
    default:
        break;
    }
}

// Like the next three slots, reacts to checking only. When one box replaces another, the unchecked
// one must not hide the boxes just shown; the case of no box left is handled by ButtonChanged.
void CephalometryWizard::DoThrowChangedSlot(int state)
{
    if (state != Qt::Unchecked)
        ShowDerivation(1);
}

void CephalometryWizard::MidPointChangedSlot(int state)
{
    if (state != Qt::Unchecked)
        ShowDerivation(2);
}

void CephalometryWizard::CrosLineChangedSlot(int state)
{
    if (state != Qt::Unchecked)
        ShowDerivation(3);
}

void CephalometryWizard::DoRotateChangedSlot(int state)
{
    if (state != Qt::Unchecked)
        ShowDerivation(4);
}

// With no derivation left the point is hand-placed and has no arguments to choose.
void CephalometryWizard::ButtonChanged(QAbstractButton*)
{
    if (!points.project->isChecked() && !points.middle->isChecked() && !points.cross->isChecked() &&
        !points.rotate->isChecked())
        HideArgumentBoxes();
}

// Checks the editor and builds a point from it. On failure it shows a message, returns false and
// leaves the point untouched; on success everything but the id is replaced. The skip row is left
// out of the duplicate checks, so a point can be saved under its own name; -1 skips none.
bool CephalometryWizard::ReadPointEditor(bool replaceSpaces, int skip, Cephalometry::CephalometryPoint& point)
{
    PointsPage& p = points;
    // The two callers clean differently: "My point" becomes "Mypoint" when added and "My_point"
    // when saved over an existing point.
    const QString name = Cleaned(p.name->text(), replaceSpaces);
    const QString sign = Cleaned(p.sign->text(), replaceSpaces);
    const QString title = tr("Adding point error");
    // With showCleaned the cleaned name and symbol go back into the fields, so the user sees the
    // text that was compared. The checks for empty text leave the fields as typed.
    auto fail = [&](const QString& text, bool showCleaned) {
        if (showCleaned) {
            p.name->setText(name);
            p.sign->setText(sign);
        }
        PictureDialogs::Get().Critical(this, title, text);
        return false;
    };
    if (name.isEmpty())
        return fail(tr("Point name is empty"), false);
    if (sign.isEmpty())
        return fail(tr("Point symbol is empty"), false);
    // Compares the cleaned text and is case-sensitive, so "A" and "a" are different names. Symbols
    // are checked the same way below.
    for (size_t i = 0; i < definition->points.size(); ++i)
        if (static_cast<int>(i) != skip && definition->points[i].name == name.toStdWString())
            return fail(tr("Point name already exists"), true);
    for (size_t i = 0; i < definition->points.size(); ++i)
        if (static_cast<int>(i) != skip && definition->points[i].sign == sign.toStdWString())
            return fail(tr("Point symbol already exists"), true);

    // These defaults stay when no derivation is checked: function 0 marks a hand-placed point, and
    // -1 means no argument.
    int kind = 0;
    int arg1 = -1;
    int arg2 = -1;
    float arg3 = 0.0f;
    if (p.rotate->isChecked()) {
        if (p.rotationCentre->currentIndex() <= 0)
            return fail(tr("Choose rotate center point"), true);
        if (p.rotatedPoint->currentIndex() <= 0)
            return fail(tr("Choose point to rotate"), true);
        kind = 4;
        // Combo index less the prompt gives the position in the definition: index 3 means point 2.
        // The centre goes first and the rotated point second, as ShowPointInEditor expects.
        arg1 = p.rotationCentre->currentIndex() - 1;
        arg2 = p.rotatedPoint->currentIndex() - 1;
        arg3 = static_cast<float>(p.angle->value());
    } else if (p.project->isChecked()) {
        if (p.firstLine->currentIndex() <= 0)
            return fail(tr("Choose line to throw"), true);
        if (p.firstPoint->currentIndex() <= 0)
            return fail(tr("Choose point to throw"), true);
        kind = 1;
        // For a projection arg1 is a line and arg2 a point, although the point box stands above
        // the line box on the page.
        arg1 = p.firstLine->currentIndex() - 1;
        arg2 = p.firstPoint->currentIndex() - 1;
    } else if (p.middle->isChecked()) {
        if (p.firstPoint->currentIndex() <= 0)
            return fail(tr("Choose first point to midpoint"), true);
        if (p.secondPoint->currentIndex() <= 0)
            return fail(tr("Choose second point to midpoint"), true);
        kind = 2;
        arg1 = p.firstPoint->currentIndex() - 1;
        arg2 = p.secondPoint->currentIndex() - 1;
    } else if (p.cross->isChecked()) {
        if (p.firstLine->currentIndex() <= 0)
            return fail(tr("Choose first cross line"), true);
        if (p.secondLine->currentIndex() <= 0)
            return fail(tr("Choose second cross line"), true);
        // A line crossed with itself has no single intersection point.
        if (p.firstLine->currentIndex() == p.secondLine->currentIndex())
            return fail(tr("Lines can not be the same"), true);
        kind = 3;
        arg1 = p.firstLine->currentIndex() - 1;
        arg2 = p.secondLine->currentIndex() - 1;
    }
    int r = 0;
    int g = 0;
    int b = 0;
    p.color->GetColor(r, g, b);
    // The old id is read before the assignment replaces the point, so the caller's id survives.
    // The last argument means "show", hence the inverted "Hide" box.
    point = Cephalometry::CephalometryPoint(point.id, name.toStdWString(), sign.toStdWString(),
                                            p.description->text().toStdWString(), kind, arg1, arg2, arg3, r, g, b,
                                            !p.hide->isChecked());
    return true;
}

// The Next button is shared by all wizard pages, so it is touched only while this page is current.
// At least three points are needed to go on.
void CephalometryWizard::SetPointsNext()
{
    if (currentId() == kPointsPage)
        button(QWizard::NextButton)->setEnabled(points.list->count() >= 3);
}

void CephalometryWizard::PointsAddMode()
{
    PointsPage& p = points;
    {
        // Blocked because SelectPointOnClick reacts even to row -1 by switching the buttons to
        // editing an existing point.
        const QSignalBlocker blocker(p.list);
        p.list->setCurrentRow(-1);
    }
    p.add->setText(tr("Add point"));
    p.save->hide();
    p.name->clear();
    p.sign->clear();
    p.description->clear();
    p.name->setFocus();
    // Clearing these in code emits no buttonClicked, so ButtonChanged does not run and the
    // argument boxes are hidden explicitly below. Colour and the "Hide" box keep their last values
    // for the next point.
    for (QCheckBox* box : {p.project, p.middle, p.cross, p.rotate})
        box->setChecked(false);
    HideArgumentBoxes();
    SetPointsNext();
}

void CephalometryWizard::AddPointClickedSlot()
{
    Cephalometry::CephalometryPoint point;
    // The new id equals the index the point gets at the end of the list: with three points present
    // it is 3.
    point.id = static_cast<int32_t>(definition->points.size());
    if (!ReadPointEditor(false, -1, point))
        return;
    definition->AppendPoint(point);
    ++nextPointId;
    // List rows run parallel to definition->points; the other slots use the current row directly
    // as the point's index.
    points.list->addItem(QString::fromStdWString(point.name + L"[ " + point.sign + L" ]"));
    PointsAddMode();
}

void CephalometryWizard::SavePointClickedSlot()
{
    const int row = points.list->currentRow();
    if (row < 0 || static_cast<size_t>(row) >= definition->points.size()) {
        Log("Something wents wrong woth add point cephalometry SavePointClickedSlot");
        return;
    }
    // Read into a separate point, so that rejected input leaves the stored one unchanged.
    Cephalometry::CephalometryPoint read;
    if (!ReadPointEditor(true, row, read))
        return;
    Cephalometry::CephalometryPoint& p = definition->points[static_cast<size_t>(row)];
    // Copied field by field because the editor knows nothing of the id and the help picture mark;
    // assigning the whole point would lose them.
    p.name = read.name;
    p.sign = read.sign;
    p.description = read.description;
    p.function = read.function;
    p.arg1 = read.arg1;
    p.arg2 = read.arg2;
    p.arg3 = read.arg3;
    std::copy(std::begin(read.color), std::end(read.color), std::begin(p.color));
    p.showIt = read.showIt;
    points.list->item(row)->setText(QString::fromStdWString(p.name + L"[ " + p.sign + L" ]"));
    PointsAddMode();
}

// Loads a stored point into the editor without changing it. A row without a point leaves the
// editor as it is.
void CephalometryWizard::ShowPointInEditor(int row)
{
    PointsPage& e = points;
    const Cephalometry::CephalometryPoint* p = definition->GetPoint(row);
    if (p == nullptr)
        return;
    // Box k stands for function k + 1, so function 3 checks the third box, the crossing.
    QCheckBox* boxes[4] = {e.project, e.middle, e.cross, e.rotate};
    if (p->function >= 1 && p->function <= 4) {
        for (int k = 0; k < 4; ++k) {
            // Blocked so that the change slots do not run for each box; ShowDerivation is called
            // once afterwards instead.
            const QSignalBlocker blocker(boxes[k]);
            boxes[k]->setChecked(k == p->function - 1);
        }
        ShowDerivation(p->function);
        switch (p->function) {
        case 1:
            // Set after ShowDerivation, whose refill returns the boxes to their prompts. The added
            // 1 skips the prompt: a stored 2 selects index 3, and a stored -1 selects the prompt.
            e.firstLine->setCurrentIndex(p->arg1 + 1);
            e.firstPoint->setCurrentIndex(definition->FindPoint(p->arg2) ? definition->GetPointIndex(p->arg2) + 1 : 0);
            break;
        case 2:
            e.firstPoint->setCurrentIndex(p->arg1 + 1);
            e.secondPoint->setCurrentIndex(p->arg2 + 1);
            break;
        case 3:
            e.firstLine->setCurrentIndex(p->arg1 + 1);
            e.secondLine->setCurrentIndex(p->arg2 + 1);
            break;
        default:
            e.rotationCentre->setCurrentIndex(p->arg1 + 1);
            e.rotatedPoint->setCurrentIndex(p->arg2 + 1);
            // The spin box holds whole numbers, so 12.7 shows as 12 and -12.7 as -12, and saving
            // the point again stores the shortened value.
            e.angle->setValue(static_cast<int>(std::trunc(p->arg3)));
            break;
        }
    } else {
        for (QCheckBox* box : boxes) {
            const QSignalBlocker blocker(box);
            box->setChecked(false);
        }
        HideArgumentBoxes();
    }
    e.name->setText(QString::fromStdWString(p->name));
    e.description->setText(QString::fromStdWString(p->description));
    e.sign->setText(QString::fromStdWString(p->sign));
    e.color->SetColor(p->color[0], p->color[1], p->color[2]);
    e.hide->setChecked(!p->showIt);
}

// With a point selected there are two ways to store: the add button makes a new point from the
// editor, and the save button overwrites the selected one.
void CephalometryWizard::SelectPointOnClick(int row)
{
    points.add->setText(tr("Save point as new"));
    points.save->show();
    if (row < 0)
        return;
    ShowPointInEditor(row);
}

void CephalometryWizard::RemovePointClickedSlot()
{
    const int row = points.list->currentRow();
    if (row < 0 || static_cast<size_t>(row) >= definition->points.size())
        return;
    // A point that serves as an end of a line cannot be removed; lines refer to their ends by
    // point id, not by row.
    const int32_t id = definition->points[static_cast<size_t>(row)].id;
    for (const Cephalometry::CephalometryLine& l : definition->lines) {
        if (l.p1 == id || l.p2 == id) {
            PictureDialogs::Get().Critical(this, tr("Removing point error"), tr("Point is use in function!"));
            return;
        }
    }
    // Must run while the point still exists. Its values stay in the editor after the removal,
    // where "Add point" can store them again.
    ShowPointInEditor(row);
    {
        const QSignalBlocker blocker(points.list);
        // takeItem() hands the item to the caller, so it has to be deleted here. Signals are
        // blocked because the list is one row shorter than the definition until RemovePointAt
        // runs.
        delete points.list->takeItem(row);
        points.list->setCurrentRow(-1);
    }
    points.add->setText(tr("Add point"));
    points.save->hide();
    definition->RemovePointAt(row);
    // Maps each old index to its new one, with -1 for the removed point. The definition has
    // already shrunk, so 1 is added to get the old count. Removing row 1 of four gives {0, -1, 1,
    // 2}.
    std::vector<int> newOfOld(definition->points.size() + 1);
    for (int i = 0; i < static_cast<int>(newOfOld.size()); ++i)
        newOfOld[static_cast<size_t>(i)] = i < row ? i : (i == row ? -1 : i - 1);
    RenumberPoints(newOfOld);
    points.name->setFocus();
    SetPointsNext();
}

// Swaps the point with its predecessor, passes the index change to RenumberPoints and then moves
// the list item to match. The first row and an empty selection are ignored.
void CephalometryWizard::MovePointUpClickedSlot()
{
    const int row = points.list->currentRow();
    if (row <= 0 || row >= points.list->count())
        return;
    definition->SwapPoints(row, row - 1);
    // Only the two swapped indices change: moving row 2 of four up gives {0, 2, 1, 3}.
    std::vector<int> newOfOld(definition->points.size());
    for (int i = 0; i < static_cast<int>(newOfOld.size()); ++i)
        newOfOld[static_cast<size_t>(i)] = i == row ? row - 1 : (i == row - 1 ? row : i);
    RenumberPoints(newOfOld);
    {
        const QSignalBlocker blocker(points.list);
        QListWidgetItem* item = points.list->takeItem(row);
        points.list->insertItem(row - 1, item);
        // Deselected while blocked, so that the setCurrentRow() below is a real change and emits
        // its signal. The moved point stays selected, and repeated clicks carry it further.
        points.list->setCurrentRow(-1);
    }
    points.list->setCurrentRow(row - 1);
    // That selection ran SelectPointOnClick, which loaded the point and showed the save button, so
    // returning to add mode has to come after it.
    points.add->setText(tr("Add point"));
    points.save->hide();
    points.name->clear();
    points.sign->clear();
    points.project->setChecked(false);
}

// The counterpart of MovePointUpClickedSlot, with the same order of steps. The last row cannot
// move; moving row 1 of four down gives {0, 2, 1, 3}.
void CephalometryWizard::MovePointDownClickedSlot()
{
    const int row = points.list->currentRow();
    if (row < 0 || row + 1 >= points.list->count())
        return;
    definition->SwapPoints(row, row + 1);
    std::vector<int> newOfOld(definition->points.size());
    for (int i = 0; i < static_cast<int>(newOfOld.size()); ++i)
        newOfOld[static_cast<size_t>(i)] = i == row ? row + 1 : (i == row + 1 ? row : i);
    RenumberPoints(newOfOld);
    {
        const QSignalBlocker blocker(points.list);
        QListWidgetItem* item = points.list->takeItem(row);
        points.list->insertItem(row + 1, item);
        points.list->setCurrentRow(-1);
    }
    points.list->setCurrentRow(row + 1);
    points.add->setText(tr("Add point"));
    points.save->hide();
    points.name->clear();
    points.sign->clear();
    points.project->setChecked(false);
}

} // namespace Components
} // namespace Vreo
