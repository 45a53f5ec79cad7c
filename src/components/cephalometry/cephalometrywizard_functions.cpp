// The definition wizard's functions page.
#include "components/cephalometry/cephalometrywizard.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/pictures/picturedialogs.h"
#include "components/widgets/tabvisibility.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWizardPage>

#include <cmath>

namespace Vreo {
namespace Components {

using ApplicationSettings::Settings;

namespace {

// Drives the page where measurement functions are defined, with one editor shared by adding,
// changing and removing. The index of the type box is the kind number, which picks the row in
// kBoxes and so decides which argument boxes show and whether they list points or lines. Add and
// save both run ReadFunctionEditor first, then write to the definition and to the list widget,
// whose rows must stay in step with definition->functions. Selecting a row loads it into the
// editor through ShowFunctionInEditor. The list's signals are blocked around internal changes so
// that this selection slot doesn't run in the middle of an update.
const char* const kKinds[13] = {QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "Choose type function"),
                                QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "Distance point-point"),
                                QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "Distance point-line"),
                                QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "Distance line-line"),
                                QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "Angle with 3 points"),
                                QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "Angle with 2 lines"),
                                QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard",
                                                  "Distance point-point on plane"),
                                QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "Header"),
                                QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "Proportion"),
                                QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard",
                                                  "Signed distance point-point on plane with ref point"),
                                QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard", "Signed angle with 3 points"),
                                QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard",
                                                  "Signed distance point to line"),
                                QT_TRANSLATE_NOOP("Vreo::Components::CephalometryWizard",
                                                  "Difference in the length of the sections")};

// What each argument box lists: 0 nothing, 1 points, 2 lines.
const int kBoxes[13][4] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 0, 0}, {2, 2, 0, 0}, {1, 1, 1, 0},
                           {2, 2, 0, 0}, {1, 1, 2, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, {2, 1, 1, 1},
                           {1, 1, 1, 0}, {1, 2, 0, 0}, {1, 1, 1, 1}};

// Decides the visibility of the "Right angle direction" box, which is shown for the three angle
// kinds. AngleFromBox covers a wider set of kinds.
bool ShowsAngle(int kind) { return kind == 4 || kind == 5 || kind == 10; }

// Kinds whose Angle comes from "Right angle direction" when added.
bool AngleFromBox(int kind)
{
    // Kinds 6, 8 and 9 are in this set although ShowsAngle keeps the box hidden for them, so they
    // store whatever state the hidden box holds. FunctionsEmptyEditor sets that state back to
    // checked.
    return kind == 4 || kind == 5 || kind == 6 || kind == 8 || kind == 9 || kind == 10;
}

// Trims the ends, folds each run of whitespace into one space and then turns spaces into
// underscores, so "  SNA   angle " becomes "SNA_angle". Names and symbols are compared and stored
// in this form.
QString CleanedFunctionText(const QString& text)
{
    return text.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
}

} // namespace

// Creates the widgets and wires them up, but leaves the type box and the argument boxes empty.
// PrepareFunctionsPage has to run before the page can be used.
void CephalometryWizard::BuildFunctionsPage(QWizardPage* page)
{
    // The cast is unchecked, so the caller must already have given the page a QGridLayout. Widgets
    // are placed from row 2 down.
    auto* grid = static_cast<QGridLayout*>(page->layout());
    FunctionsPage& f = functions;
    f.kind = new QComboBox(page);
    f.kind->setMaxVisibleItems(40);
    grid->addWidget(f.kind, 2, 1, 1, 2);
    f.name = new QLineEdit(page);
    grid->addWidget(new QLabel(tr("Function name"), page), 3, 1);
    grid->addWidget(f.name, 3, 2);
    f.signLabel = new QLabel(tr("Symbol"), page);
    f.sign = new QLineEdit(page);
    grid->addWidget(f.signLabel, 4, 1);
    grid->addWidget(f.sign, 4, 2);
    // The literals are marked for translation here but stay untranslated until tr() runs on them
    // in the loop below.
    const char* const argLabels[4] = {QT_TR_NOOP("Choose first arg"), QT_TR_NOOP("Choose second arg"),
                                      QT_TR_NOOP("Choose third arg"), QT_TR_NOOP("Choose fourth arg")};
    for (int i = 0; i < 4; ++i) {
        f.argLabels[i] = new QLabel(tr(argLabels[i]), page);
        f.args[i] = new QComboBox(page);
        f.args[i]->setMaxVisibleItems(40);
        grid->addWidget(f.argLabels[i], 6 + i, 1);
        grid->addWidget(f.args[i], 6 + i, 2);
    }
    f.valueLabel = new QLabel(tr("Standart value"), page);
    f.value = new QDoubleSpinBox(page);
    f.value->setRange(-10000000.0, 10000000.0);
    f.value->setSingleStep(1.0);
    f.value->setValue(0.0);
    grid->addWidget(f.valueLabel, 10, 1);
    grid->addWidget(f.value, 10, 2);
    f.deviationLabel = new QLabel(tr("Standart deviation"), page);
    f.deviation = new QDoubleSpinBox(page);
    // The lower limit keeps a deviation of 0 out of the box. Headers store 0, so loading one makes
    // the box clamp to 0.01, which does no harm because the box is hidden for headers and
    // ReadFunctionEditor ignores it for them.
    f.deviation->setRange(0.01, 10000000.0);
    f.deviation->setSingleStep(1.0);
    f.deviation->setValue(1.0);
    grid->addWidget(f.deviationLabel, 11, 1);
    grid->addWidget(f.deviation, 11, 2);
    f.angle = new QCheckBox(tr("Right angle direction"), page);
    f.angle->setChecked(true);
    grid->addWidget(f.angle, 12, 2);
    f.add = new QPushButton(tr("Add function"), page);
    grid->addWidget(f.add, 13, 1, 1, 2);
    f.save = new QPushButton(tr("Save function"), page);
    f.save->hide();
    grid->addWidget(f.save, 14, 1, 1, 2);
    f.list = new QListWidget(page);
    grid->addWidget(f.list, 15, 1, 1, 2);
    f.up = new QToolButton(page);
    f.down = new QToolButton(page);
    f.up->setIcon(CreateIcon(QString::fromStdWString(Settings::GetInstance()->GetLayoutResourceFolder(L"arrow_up.png"))));
    f.down->setIcon(
        CreateIcon(QString::fromStdWString(Settings::GetInstance()->GetLayoutResourceFolder(L"arrow_down.png"))));
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(f.up, 0, Qt::AlignTop);
    arrows->addStretch();
    arrows->addWidget(f.down, 0, Qt::AlignBottom);
    grid->addLayout(arrows, 15, 3);
    f.remove = new QPushButton(tr("Remove selected function"), page);
    grid->addWidget(f.remove, 16, 1, 1, 2);

    setTabOrder(f.up, f.add);
    setTabOrder(f.add, f.kind);
    setTabOrder(f.kind, f.name);
    setTabOrder(f.name, f.sign);
    setTabOrder(f.sign, f.args[0]);
    for (int i = 0; i < 3; ++i)
        setTabOrder(f.args[i], f.args[i + 1]);
    setTabOrder(f.args[3], f.value);
    setTabOrder(f.value, f.deviation);
    setTabOrder(f.deviation, f.angle);
    // The add button was chained between the up arrow and the type box above. This last call moves
    // it behind the angle box, so tabbing through the editor fields ends on the button that
    // submits them.
    setTabOrder(f.angle, f.add);

    // The slots are connected after the initial values are set, so none of the setup above
    // triggers them.
    connect(f.kind, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CephalometryWizard::FunctionIDChangedSlot);
    connect(f.list, &QListWidget::currentRowChanged, this, &CephalometryWizard::SelectFunctionOnClick);
    connect(f.add, &QPushButton::clicked, this, &CephalometryWizard::AddFunctionClickedSlot);
    connect(f.save, &QPushButton::clicked, this, &CephalometryWizard::SaveFunctionClickedSlot);
    connect(f.remove, &QPushButton::clicked, this, &CephalometryWizard::RemoveFunctionClickedSlot);
    connect(f.up, &QToolButton::clicked, this, &CephalometryWizard::MoveFunctionUpClickedSlot);
    connect(f.down, &QToolButton::clicked, this, &CephalometryWizard::MoveFunctionDownClickedSlot);
}

// Puts the page into its starting state. With fromLines set it also empties the name and symbol;
// otherwise text already typed there is kept.
void CephalometryWizard::PrepareFunctionsPage(bool fromLines)
{
    FunctionsPage& f = functions;
    for (int i = 0; i < 4; ++i) {
        f.args[i]->hide();
        f.argLabels[i]->hide();
    }
    if (fromLines) {
        f.value->hide();
        f.valueLabel->hide();
        f.deviation->hide();
        f.deviationLabel->hide();
    }
    {
        // Clearing and refilling the box changes its current index more than once. Blocking the
        // signals avoids running FunctionIDChangedSlot on a half-filled box, and the explicit call
        // below does that work once.
        const QSignalBlocker blocker(f.kind);
        f.kind->clear();
        // The entries must be added in the order of kKinds, since the box index is used directly
        // as the kind and stored as the function's task.
        for (const char* label : kKinds)
            f.kind->addItem(tr(label));
        f.kind->setCurrentIndex(0);
    }
    FunctionIDChangedSlot(0);
    if (fromLines) {
        f.name->clear();
        f.sign->clear();
    }
}

// Adapts the editor to a kind by showing the fields it needs and refilling the argument boxes from
// the current points and lines. Refilling drops earlier argument choices, so callers that load a
// function must set the arguments afterwards.
void CephalometryWizard::FunctionIDChangedSlot(int kind)
{
    FunctionsPage& f = functions;
    // A combo box reports -1 when it has no current entry. Treating anything out of range as kind
    // 0 keeps the lookups in kBoxes within its 13 rows.
    if (kind < 0 || kind > 12)
        kind = 0;
    const bool plain = kind == 0 || kind == 7;
    int used = 0;
    // Ends up as the position of the last box in use. For kind 6 the row is {1, 1, 2, 0}, so used
    // is 3 and the first three boxes show.
    for (int i = 0; i < 4; ++i)
        if (kBoxes[kind][i] != 0)
            used = i + 1;
    f.sign->setVisible(!plain);
    f.signLabel->setVisible(!plain);
    for (int i = 0; i < 4; ++i) {
        f.args[i]->setVisible(i < used);
        f.argLabels[i]->setVisible(i < used);
    }
    f.value->setVisible(!plain);
    f.valueLabel->setVisible(!plain);
    f.deviation->setVisible(!plain);
    f.deviationLabel->setVisible(!plain);
    f.angle->setVisible(ShowsAngle(kind));
    for (int i = 0; i < 4; ++i) {
        QComboBox* box = f.args[i];
        const QSignalBlocker blocker(box);
        box->clear();
        // The fourth box is filled with points whatever the kind, even while hidden. No row of
        // kBoxes puts a line there.
        const int lists = i == 3 ? 1 : kBoxes[kind][i];
        if (lists == 1) {
            // The prompt takes entry 0, so element n of the definition sits at entry n + 1.
            // ReadFunctionEditor relies on this when it treats an index below 1 as not chosen, and
            // ArgumentId when it subtracts 1.
            box->addItem(tr("Choose point"));
            for (const Cephalometry::CephalometryPoint& p : definition->points)
                box->addItem(QString::fromStdWString(p.name + L" [ " + p.sign + L" ]"));
        } else if (lists == 2) {
            box->addItem(tr("Choose line"));
            for (const Cephalometry::CephalometryLine& l : definition->lines)
                box->addItem(QString::fromStdWString(l.name + L" [ " + l.sign + L" ]"));
        }
    }
}

// Returns the editor to adding a new function. It leaves the list selection alone, so callers that
// want no selected row must clear it themselves.
void CephalometryWizard::FunctionsEmptyEditor()
{
    FunctionsPage& f = functions;
    f.name->clear();
    f.sign->clear();
    f.value->setValue(0.0);
    f.deviation->setValue(1.0);
    // Going back to kind 0 fires FunctionIDChangedSlot, which hides the argument and value fields
    // again.
    if (f.kind->currentIndex() != 0)
        f.kind->setCurrentIndex(0);
    f.angle->setChecked(true);
    f.save->hide();
    f.add->setText(tr("Add function"));
}

// Loads a stored function into the editor. The kind has to be set first because that refills the
// argument boxes; indexes set earlier would be lost.
void CephalometryWizard::ShowFunctionInEditor(int row)
{
    FunctionsPage& f = functions;
    const Cephalometry::CephalometryFunction* function = definition->GetFunction(row);
    if (function == nullptr)
        return;
    const Cephalometry::CephalometryFunction copy = *function;
    // Setting the index a combo box already has emits no signal, so for an unchanged kind the slot
    // is called directly to refill the boxes with current points and lines.
    if (f.kind->currentIndex() == copy.task)
        FunctionIDChangedSlot(copy.task);
    else
        f.kind->setCurrentIndex(copy.task);
    f.name->setText(QString::fromStdWString(copy.name));
    f.sign->setText(QString::fromStdWString(copy.sign));
    const int32_t args[4] = {copy.arg1, copy.arg2, copy.arg3, copy.arg4};
    // Stored IDs are used as list positions, shifted by one for the prompt: ID 2 selects entry 3.
    // An ID too large for the box falls back to entry 0 instead of leaving the box without a
    // selection.
    for (int i = 0; i < 4; ++i)
        f.args[i]->setCurrentIndex(args[i] + 1 < f.args[i]->count() ? args[i] + 1 : 0);
    f.angle->setChecked(copy.angle);
    f.deviation->setValue(copy.deviation);
    f.value->setValue(copy.expected);
}

// Runs when the current row changes. The buttons switch to editing mode before the row is checked,
// so even a change to row -1 would show the save button; this is why other methods block the
// list's signals when they clear the selection.
void CephalometryWizard::SelectFunctionOnClick(int row)
{
    functions.add->setText(tr("Save function as new"));
    functions.save->show();
    if (row < 0 || definition->GetFunction(row) == nullptr)
        return;
    ShowFunctionInEditor(row);
}

// Validates the editor and returns the cleaned values, showing a message and returning false at
// the first problem. The row given as skip is left out of the duplicate checks, so a function can
// keep its own name when saved; -1 skips nothing. The saving flag switches on extra checks for
// kinds 8 and 12. The arguments themselves are not returned, and callers read them from the boxes.
bool CephalometryWizard::ReadFunctionEditor(bool saving, int skip, QString& name, QString& sign, float& expected,
                                            float& deviation)
{
    FunctionsPage& f = functions;
    const int kind = f.kind->currentIndex();
    name = CleanedFunctionText(f.name->text());
    sign = CleanedFunctionText(f.sign->text());
    // After a duplicate is found, the cleaned texts are written back to the fields so the user
    // sees the form that clashed.
    auto fail = [&](const QString& text, bool showCleaned) {
        if (showCleaned) {
            f.name->setText(name);
            f.sign->setText(sign);
        }
        PictureDialogs::Get().Critical(this, tr("Adding function error"), text);
        return false;
    };
    if (f.name->text().isEmpty())
        return fail(tr("Function name is empty"), false);
    if (kind != 7 && f.sign->text().isEmpty())
        return fail(tr("Function symbol is empty"), false);
    for (size_t i = 0; i < definition->functions.size(); ++i)
        if (static_cast<int>(i) != skip && definition->functions[i].name == name.toStdWString())
            return fail(tr("Function name is already exists"), true);
    // A header carries no symbol, so it takes no part in the symbol check, and its expected value
    // and deviation stay 0.
    if (kind == 7) {
        sign.clear();
    } else {
        for (size_t i = 0; i < definition->functions.size(); ++i)
            if (static_cast<int>(i) != skip && definition->functions[i].sign == sign.toStdWString())
                return fail(tr("Function symbol is already exists"), true);
    }
    expected = 0.0f;
    deviation = 0.0f;
    if (kind != 7) {
        expected = static_cast<float>(f.value->value());
        deviation = static_cast<float>(f.deviation->value());
        if (deviation > -0.00001f && deviation < 0.00001f)
            return fail(tr("Function deviation is wrong definied. Must be a number different from 0"), false);
    }
    const int b[4] = {f.args[0]->currentIndex(), f.args[1]->currentIndex(), f.args[2]->currentIndex(),
                      f.args[3]->currentIndex()};
    const QString same = tr("Function arguments can not be the same");
    const QString missing = tr("Function arguments is not choose");
    // True when the first count boxes are past their prompt. An empty box reports -1 and so counts
    // as not chosen too.
    auto chosen = [&](int count) {
        for (int i = 0; i < count; ++i)
            if (b[i] < 1)
                return false;
        return true;
    };
    switch (kind) {
    case 0:
        return fail(tr("Function type is not choose"), false);
    case 1:
    case 3:
    case 5:
        // Sameness is tested before choice, so two boxes still on their prompts (0 and 0) give the
        // "can not be the same" message rather than the "not choose" one.
        if (b[0] == b[1])
            return fail(same, false);
        if (!chosen(2))
            return fail(missing, false);
        break;
    case 2:
    case 11:
        // No sameness test here: the first box lists points and the second lines, so entry 1 in
        // both means two different elements.
        if (!chosen(2))
            return fail(missing, false);
        break;
    case 4:
    case 10:
        if (b[0] == b[1] || b[0] == b[2] || b[1] == b[2])
            return fail(same, false);
        if (!chosen(3))
            return fail(missing, false);
        break;
    case 6:
        // The third box lists lines, so it isn't compared with the two points.
        if (b[0] == b[1])
            return fail(same, false);
        if (!chosen(3))
            return fail(missing, false);
        break;
    case 8:
    case 9:
    case 12:
        if (saving && kind == 8 && b[0] == b[1])
            return fail(same, false);
        // Kind 12 is compared pair by pair, so a point may occur in both pairs: entries 3, 5, 3, 7
        // pass, while 3, 3, 5, 7 are refused.
        if (saving && kind == 12 && (b[0] == b[1] || b[2] == b[3]))
            return fail(same, false);
        if (!chosen(4))
            return fail(missing, false);
        break;
    // Reached by headers, which take no arguments.
    default:
        break;
    }
    return true;
}

namespace {

// The ID of the element an argument box's entry stands for; 0 for a box the kind does not use.
int32_t ArgumentId(const Cephalometry::Cephalometry& definition, int kind, int box, int entry)
{
    const int lists = kBoxes[kind][box];
    if (lists == 1) {
        // Undoes the shift made by the prompt: entry 3 is the point at index 2. An entry that
        // yields no element gives -1, which differs from the 0 of an unused box.
        const Cephalometry::CephalometryPoint* p = definition.GetPoint(entry - 1);
        return p != nullptr ? p->id : -1;
    }
    if (lists == 2) {
        const Cephalometry::CephalometryLine* l = definition.GetLine(entry - 1);
        return l != nullptr ? l->id : -1;
    }
    return 0;
}

} // namespace

// Appends a new function built from the editor, then empties the editor and drops the selection.
// When validation fails nothing has been changed in the definition and the input stays for
// correction.
void CephalometryWizard::AddFunctionClickedSlot()
{
    QString name;
    QString sign;
    float expected = 0.0f;
    float deviation = 0.0f;
    if (!ReadFunctionEditor(false, -1, name, sign, expected, deviation))
        return;
    FunctionsPage& f = functions;
    const int kind = f.kind->currentIndex();
    Cephalometry::CephalometryFunction function;
    // The new ID is the row the entry is about to get: with 5 functions listed it is 5. It must be
    // read before the item is added.
    function.id = f.list->count();
    function.name = name.toStdWString();
    function.sign = sign.toStdWString();
    function.task = kind;
    function.expected = expected;
    function.deviation = deviation;
    function.arg1 = ArgumentId(*definition, kind, 0, f.args[0]->currentIndex());
    function.arg2 = ArgumentId(*definition, kind, 1, f.args[1]->currentIndex());
    function.arg3 = ArgumentId(*definition, kind, 2, f.args[2]->currentIndex());
    function.arg4 = ArgumentId(*definition, kind, 3, f.args[3]->currentIndex());
    function.angle = AngleFromBox(kind) ? f.angle->isChecked() : true;
    definition->AppendFunction(function);
    f.list->addItem(QString::fromStdWString(function.name + L" [ " + function.sign + L" ]"));
    FunctionsEmptyEditor();
    {
        // With signals on, clearing the row could run SelectFunctionOnClick, which would bring
        // back the save button that FunctionsEmptyEditor has just hidden.
        const QSignalBlocker blocker(f.list);
        f.list->setCurrentRow(-1);
    }
    UpdatePageState();
}

// Overwrites the selected function in place, so it keeps its ID and row. Without a valid selection
// it does nothing.
void CephalometryWizard::SaveFunctionClickedSlot()
{
    FunctionsPage& f = functions;
    const int row = f.list->currentRow();
    if (row < 0 || static_cast<size_t>(row) >= definition->functions.size())
        return;
    QString name;
    QString sign;
    float expected = 0.0f;
    float deviation = 0.0f;
    if (!ReadFunctionEditor(true, row, name, sign, expected, deviation))
        return;
    const int kind = f.kind->currentIndex();
    Cephalometry::CephalometryFunction& function = definition->functions[static_cast<size_t>(row)];
    function.name = name.toStdWString();
    function.sign = sign.toStdWString();
    function.task = kind;
    function.expected = expected;
    function.deviation = deviation;
    if (kind == 7) {
        function.arg1 = function.arg2 = function.arg3 = 0;
    } else {
        int32_t* args[4] = {&function.arg1, &function.arg2, &function.arg3, &function.arg4};
        // Arguments the kind doesn't use keep their stored values; the rest are resolved to IDs.
        for (int i = 0; i < 4; ++i)
            if (kBoxes[kind][i] != 0)
                *args[i] = ArgumentId(*definition, kind, i, f.args[i]->currentIndex());
        // Kind 12 hides the check box, so what is written back is normally the state
        // ShowFunctionInEditor loaded. Kinds 1, 2, 3 and 11 leave the stored angle as it was.
        if (AngleFromBox(kind) || kind == 12)
            function.angle = f.angle->isChecked();
    }
    f.list->item(row)->setText(QString::fromStdWString(function.name + L" [ " + function.sign + L" ]"));
    FunctionsEmptyEditor();
    {
        const QSignalBlocker blocker(f.list);
        f.list->setCurrentRow(-1);
    }
    UpdatePageState();
}

// Removes the selected function but puts its values back into the editor, now in adding mode, so
// it can be added again or used as a starting point.
void CephalometryWizard::RemoveFunctionClickedSlot()
{
    FunctionsPage& f = functions;
    const int row = f.list->currentRow();
    if (row < 0 || static_cast<size_t>(row) >= definition->functions.size())
        return;
    // A copy is needed because the editor is filled from these values and the entry itself is
    // erased at the end.
    const Cephalometry::CephalometryFunction removed = definition->functions[static_cast<size_t>(row)];
    {
        // Taking the item out shifts the current row while the definition still holds the old
        // entry. Blocked signals keep SelectFunctionOnClick from loading a neighbouring function
        // then. takeItem hands over ownership, hence the delete.
        const QSignalBlocker blocker(f.list);
        delete f.list->takeItem(row);
        f.list->setCurrentRow(-1);
    }
    // The same two-way refill as in ShowFunctionInEditor; it must come before the arguments are
    // set below.
    if (f.kind->currentIndex() == removed.task)
        FunctionIDChangedSlot(removed.task);
    else
        f.kind->setCurrentIndex(removed.task);
    f.save->hide();
    f.add->setText(tr("Add function"));
    f.deviation->setValue(removed.deviation);
    f.value->setValue(removed.expected);
    f.sign->setText(QString::fromStdWString(removed.sign));
    f.name->setText(QString::fromStdWString(removed.name));
    const int32_t args[4] = {removed.arg1, removed.arg2, removed.arg3, removed.arg4};
    for (int i = 0; i < 4; ++i)
        f.args[i]->setCurrentIndex(args[i] + 1 < f.args[i]->count() ? args[i] + 1 : 0);
    f.angle->setChecked(removed.angle);
    definition->RemoveFunctionAt(row);
    UpdatePageState();
}

// Moves the selected function one row down. With nothing selected it selects the first row, and on
// the last row it clears the selection, so repeated clicks cycle through the list.
void CephalometryWizard::MoveFunctionDownClickedSlot()
{
    FunctionsPage& f = functions;
    const int row = f.list->currentRow();
    if (row < 0) {
        if (f.list->count() > 0)
            f.list->setCurrentRow(0);
    } else if (row + 1 < f.list->count()) {
        // The definition and the widget must be reordered together, because a row number is used
        // as an index into both.
        definition->SwapFunctions(row + 1, row);
        {
            const QSignalBlocker blocker(f.list);
            QListWidgetItem* item = f.list->takeItem(row);
            f.list->insertItem(row + 1, item);
            f.list->setCurrentRow(-1);
        }
        // The row was cleared under the blocker, so this counts as a change and emits the signal,
        // loading the function and showing the save button. The FunctionsEmptyEditor call at the
        // end undoes that but keeps the row selected, so another click moves the same function on.
        f.list->setCurrentRow(row + 1);
    } else {
        const QSignalBlocker blocker(f.list);
        f.list->setCurrentRow(-1);
    }
    FunctionsEmptyEditor();
}

// Mirror of the downward move, but without the cycling: on row 0 it returns with the editor
// untouched, and with no selection it just empties the editor.
void CephalometryWizard::MoveFunctionUpClickedSlot()
{
    FunctionsPage& f = functions;
    const int row = f.list->currentRow();
    if (row == 0)
        return;
    if (row > 0 && row < f.list->count()) {
        definition->SwapFunctions(row - 1, row);
        {
            const QSignalBlocker blocker(f.list);
            QListWidgetItem* item = f.list->takeItem(row);
            f.list->insertItem(row - 1, item);
            f.list->setCurrentRow(-1);
        }
        f.list->setCurrentRow(row - 1);
    }
    FunctionsEmptyEditor();
}

} // namespace Components
} // namespace Vreo
