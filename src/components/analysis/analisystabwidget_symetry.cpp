// The symmetry page of the analysis tab: the jaw, axis and mode controls of
// the current model's symmetry and its two tables of side distances.
#include "components/analysis/analisystabwidget.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/measurements/symetry.h"
#include "geometry/measurements/symetryanalyse.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

namespace {

// Makes a read-only table with one blank row, used for both tabs. Clicking any cell selects its
// whole row, since a row stands for one pair. UpdateSymetryPage later replaces the row count and
// sets the height of each row again.
QTableWidget* NewSymetryTable(int columns, QWidget* parent)
{
    auto* table = new QTableWidget(1, columns, parent);
    table->setMinimumHeight(100);
    // Each column as wide as its header's words or its widest number.
    table->horizontalHeader()->setMinimumSectionSize(50);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setMinimumSectionSize(24);
    table->setRowHeight(0, 24);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

// Puts a new item with white text into the cell. The table takes ownership of the item and deletes
// the one it replaces, so a cell can be written again without cleaning up. A null background keeps
// the table's own colour, as the difference columns do.
void SetCell(QTableWidget* table, int row, int column, const QString& text, const QColor* background)
{
    auto* item = new QTableWidgetItem(text);
    item->setForeground(QColor(255, 255, 255));
    if (background != nullptr)
        item->setBackground(*background);
    table->setItem(row, column, item);
}

// Converts a colour of the settings, given as float channels from 0 to 1, to a Qt colour. The
// alpha is fixed at 1.0, so the cells are opaque whatever the setting holds.
QColor SettingsColor(int index)
{
    const Math::Color c = ApplicationSettings::Settings::GetInstance()->GetColor(index);
    return QColor::fromRgbF(c.r, c.g, c.b, 1.0);
}

} // namespace

// Builds the page without any words: RetranslateSymetryPage sets the texts, so a change of
// language needs no new widgets. All widgets have Qt parents, which delete them.
void AnalisysTabWidget::CreateSymetryPage()
{
    m_symetryPage = new QWidget(m_pages);
    auto* box = new QVBoxLayout(m_symetryPage);
    box->setContentsMargins(5, 5, 5, 5);
    auto* holder = new QWidget(m_symetryPage);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    m_symetryMaxilla = new QRadioButton(holder);
    m_symetryNewAxis = new QPushButton(holder);
    m_symetryMandible = new QRadioButton(holder);
    m_symetryAxisFromGrid = new QPushButton(holder);
    m_symetryShowAll = new QCheckBox(holder);
    auto* gap = new QWidget(holder);
    gap->setMinimumHeight(30);
    grid->addWidget(m_symetryMaxilla, 0, 0);
    grid->addWidget(m_symetryNewAxis, 0, 1);
    grid->addWidget(m_symetryMandible, 1, 0);
    grid->addWidget(m_symetryAxisFromGrid, 1, 1);
    grid->addWidget(m_symetryShowAll, 2, 0);
    grid->addWidget(gap, 2, 1);
    box->addWidget(holder, 0);

    m_symetryTabs = new QTabWidget(m_symetryPage);
    m_symetryTabs->setMinimumHeight(100);
    m_symetryTabs->setObjectName("SymetryTabWidget");
    m_symetryTabs->setAccessibleName("SymetryTabWidget");
    // Qt creates the tab bar itself under this internal name, so it has to be found before it is
    // renamed. If no such child exists, the page still works and only the names are left out.
    if (auto* bar = m_symetryTabs->findChild<QTabBar*>("qt_tabwidget_tabbar")) {
        bar->setObjectName("SymetryTabBar");
        bar->setAccessibleName("SymetryTabBar");
    }
    // Two difference columns and then two sides: 2 + 2 * 2 = 6 columns here, and 2 + 2 * 3 = 8 in
    // the analysis table, where each side also has an angle.
    m_symetryFreeTable = NewSymetryTable(6, m_symetryTabs);
    m_symetryAnalysisTable = NewSymetryTable(8, m_symetryTabs);
    // The order is fixed: RetranslateSymetryPage and UpdateSymetryPage address the free tab as
    // index 0 and the analysis tab as index 1.
    m_symetryTabs->addTab(m_symetryFreeTable, QString());
    m_symetryTabs->addTab(m_symetryAnalysisTable, QString());
    box->addWidget(m_symetryTabs, 5000);
    m_pages->addWidget(m_symetryPage);

    // Connected after the tabs are in place, because QTabWidget emits currentChanged when its
    // first tab is added. The radio buttons use clicked, which setChecked does not emit; the tab,
    // check box and table signals also fire on changes made by code, and m_updating holds those
    // back.
    connect(m_symetryMaxilla, &QRadioButton::clicked, this, &AnalisysTabWidget::SymetryMaxillaMandibleClickedSlot);
    connect(m_symetryMandible, &QRadioButton::clicked, this, &AnalisysTabWidget::SymetryMaxillaMandibleClickedSlot);
    connect(m_symetryTabs, &QTabWidget::currentChanged, this, &AnalisysTabWidget::SymetryTabCurrentChangedSlot);
    connect(m_symetryShowAll, &QCheckBox::stateChanged, this, &AnalisysTabWidget::SymetryShowAllStateChangedSlot);
    connect(m_symetryFreeTable, &QTableWidget::currentCellChanged, this,
            &AnalisysTabWidget::SymetryTableCurrentCellChangedSlot);
    connect(m_symetryAnalysisTable, &QTableWidget::currentCellChanged, this,
            &AnalisysTabWidget::SymetryTableCurrentCellChangedSlot);
    connect(m_symetryNewAxis, &QPushButton::clicked, this, &AnalisysTabWidget::SymetryNewAxisClickedSlot);
    connect(m_symetryAxisFromGrid, &QPushButton::clicked, this, &AnalisysTabWidget::SymetryAxisFromGridClickedSlot);
}

// Sets every text of the page and can be called again at any time after CreateSymetryPage. The
// order of the header labels must match the column numbers that UpdateSymetryPage writes to.
void AnalisysTabWidget::RetranslateSymetryPage()
{
    m_symetryMaxilla->setText(tr("Maxilla"));
    m_symetryNewAxis->setText(tr("New axis"));
    m_symetryMandible->setText(tr("Mandible"));
    m_symetryAxisFromGrid->setText(tr("Axis from grid"));
    m_symetryShowAll->setText(tr("Show all"));
    m_symetryTabs->setTabText(0, tr("Free"));
    m_symetryTabs->setTabText(1, tr("From analysis"));
    const QString mm = tr(" [mm]");
    const QString degrees = tr(" [\u00b0]");
    const QString angle = tr("angle");
    m_symetryFreeTable->setHorizontalHeaderLabels(
        {"dx" + mm, "dz" + mm, "x" + mm, "z" + mm, "x" + mm, "z" + mm});
    m_symetryAnalysisTable->setHorizontalHeaderLabels(
        {"dx" + mm, "dz" + mm, "x" + mm, "z" + mm, angle + degrees, "x" + mm, "z" + mm, angle + degrees});
}

// Brings the page in line with the current model's symmetry: first the controls, then the table of
// the active mode. The table of the other mode is not touched and keeps its old rows until that
// mode is shown.
void AnalisysTabWidget::UpdateSymetryPage()
{
    if (m_study == nullptr) {
        // Without a study both tables lose their rows. The next check is different: without a
        // model, a current symmetry analysis or a symmetry it leaves the page as it stands.
        m_symetryFreeTable->setRowCount(0);
        m_symetryAnalysisTable->setRowCount(0);
        return;
    }
    Geometry::Geometry* model = CurrentModel();
    if (model == nullptr || CurrentOfKind<Measurements::SymetryAnalyse>() == nullptr || !model->symmetry)
        return;
    Measurements::Symetry& symetry = *model->symmetry;
    m_chart->hide();
    // The setters below emit the same signals as a user's action. While this flag is set,
    // CurrentSymetry(true) gives null, so the slots do not write half-updated values back into the
    // symmetry.
    m_updating = true;
    // Both calls are needed. Qt refuses to uncheck the checked button of an exclusive pair, so on
    // a change to the mandible the first call does nothing and the second one makes the switch.
    m_symetryMaxilla->setChecked(!symetry.IsMandible());
    m_symetryMandible->setChecked(symetry.IsMandible());
    m_symetryShowAll->setChecked(symetry.IsShowAll());
    const bool free = symetry.IsFreeMode();
    m_symetryTabs->setCurrentIndex(free ? 0 : 1);

    std::vector<Measurements::SymetryValue> first, second;
    // The two lists are paired by index: entry i of each goes into row i. They may differ in
    // length.
    symetry.Calculate(first, second);
    const bool maxilla = m_symetryMaxilla->isChecked();
    // Each jaw has its own two settings colours, one per side: 9 and 10 for the maxilla, 11 and 12
    // for the mandible.
    const QColor firstColour = SettingsColor(maxilla ? 9 : 11);
    const QColor secondColour = SettingsColor(maxilla ? 10 : 12);
    QTableWidget* table = free ? m_symetryFreeTable : m_symetryAnalysisTable;
    const QLocale locale;
    const auto number = [&locale](float v) { return locale.toString(static_cast<double>(v), 'f', 1); };
    const QString unmeasured = tr("not measured");
    const size_t rows = std::max(first.size(), second.size());
    // Clearing drops the old items but keeps the headers. It matters where the first list is the
    // shorter one: columns 0 to 3, and 4 in analysis mode, are not written in those rows and would
    // otherwise show old values.
    table->clearContents();
    table->setRowCount(static_cast<int>(rows));
    // Columns 0 and 1 hold the differences and the first side starts at 2. In free mode it takes 2
    // and 3, so the second side starts at 4; with the angle it takes 2 to 4, so the second starts
    // at 5.
    const int secondColumn = free ? 4 : 5;
    const int sideColumns = free ? 2 : 3;
    for (size_t i = 0; i < rows; ++i) {
        const int row = static_cast<int>(i);
        table->setRowHeight(row, 24);
        // A tooth not measured has no place against the axis.
        if (i < first.size()) {
            const bool measured = first[i].measured;
            SetCell(table, row, 2, measured ? number(first[i].x) : unmeasured, &firstColour);
            SetCell(table, row, 3, measured ? number(first[i].z) : unmeasured, &firstColour);
            if (!free)
                SetCell(table, row, 4, measured ? number(first[i].angle) : unmeasured, &firstColour);
        }
        if (i < second.size()) {
            const bool measured = second[i].measured;
            SetCell(table, row, secondColumn, measured ? number(second[i].x) : unmeasured, &secondColour);
            SetCell(table, row, secondColumn + 1, measured ? number(second[i].z) : unmeasured, &secondColour);
            if (!free)
                SetCell(table, row, secondColumn + 2, measured ? number(second[i].angle) : unmeasured, &secondColour);
            if (i < first.size()) {
                const bool both = measured && first[i].measured;
                // The difference is taken before rounding, so it can differ from that of the shown
                // numbers: 3.26 and 2.14 appear as 3.3 and 2.1, but their difference of 1.12
                // appears as 1.1. Both entries must be measured.
                SetCell(table, row, 0, both ? number(first[i].x - second[i].x) : unmeasured, nullptr);
                SetCell(table, row, 1, both ? number(first[i].z - second[i].z) : unmeasured, nullptr);
            }
        } else {
            // The first list is longer here. Empty cells in the second side's colour keep its band
            // unbroken down to the last row.
            for (int c = 0; c < sideColumns; ++c)
                SetCell(table, row, secondColumn + c, QString(), &secondColour);
            SetCell(table, row, 0, QString(), nullptr);
            SetCell(table, row, 1, QString(), nullptr);
        }
    }
    // Comes after the rows exist and before the flag is cleared, so selecting the stored pair does
    // not call SetCurrentPair again.
    table->setCurrentCell(symetry.GetCurrentPair(), 0);
    m_updating = false;
}

// Gives the symmetry the slots act on, or null if there is none; the model keeps ownership. Pass
// true from slots whose signals UpdateSymetryPage can set off itself, to get null during an
// update.
Measurements::Symetry* AnalisysTabWidget::CurrentSymetry(bool checkUpdating) const
{
    if (checkUpdating && m_updating)
        return nullptr;
    Geometry::Geometry* model = CurrentModel();
    return model != nullptr ? model->symmetry.get() : nullptr;
}

// Serves both radio buttons. They exclude each other, so the state of the maxilla button alone
// tells the jaw.
void AnalisysTabWidget::SymetryMaxillaMandibleClickedSlot(bool)
{
    if (Measurements::Symetry* symetry = CurrentSymetry(true))
        symetry->SetMaxilla(m_symetryMaxilla->isChecked());
}

// Compares the page widget instead of the index, so this slot does not depend on the tab order.
void AnalisysTabWidget::SymetryTabCurrentChangedSlot(int)
{
    if (Measurements::Symetry* symetry = CurrentSymetry(true))
        symetry->SetFreeMode(m_symetryTabs->currentWidget() == m_symetryFreeTable);
}

void AnalisysTabWidget::SymetryShowAllStateChangedSlot(int)
{
    if (Measurements::Symetry* symetry = CurrentSymetry(true))
        symetry->SetShowAll(m_symetryShowAll->isChecked());
}

// Fires on a move to another column too, so the same row may be set again.
void AnalisysTabWidget::SymetryTableCurrentCellChangedSlot(int row, int, int, int)
{
    if (Measurements::Symetry* symetry = CurrentSymetry(true))
        symetry->SetCurrentPair(row);
}

// Passes false because the update does not click this button, so there is no echo to hold back.
void AnalisysTabWidget::SymetryNewAxisClickedSlot()
{
    if (Measurements::Symetry* symetry = CurrentSymetry(false))
        symetry->NewAxis();
}

void AnalisysTabWidget::SymetryAxisFromGridClickedSlot()
{
    if (Measurements::Symetry* symetry = CurrentSymetry(false))
        symetry->AxisFromGrid();
}

} // namespace Components
} // namespace Vreo
