/*
 * Runs a page with two step lists and their sliders, and a table whose rows pair an upper step
 * with a lower one. Update fills the lists from the study's current model before the table, since
 * building the table ends by showing row 0. A list selection goes through SelectStep into the
 * model's step for that jaw, while ShowRow drives both jaws from one stored pair and records the
 * row as well. Lists, sliders and model feed each other, so signals are blocked where a change
 * must not come back.
 */
#include "components/appliances/alignerstabwidget.h"

#include "components/widgets/listwidget.h"
#include "components/widgets/mylabel.h"
#include "components/widgets/slider.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjecttypes.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace Vreo {
namespace Components {

namespace {

using RowPairs = std::vector<std::pair<uint32_t, uint32_t>>;

// Undo of the aligner rows that the tab made anew.
class HistoryCommandAlignerRows : public History::HistoryCommand
{
public:
    HistoryCommandAlignerRows(History::HistorySet* owner, Geometry::Geometry* model, const RowPairs& rows)
        : History::HistoryCommand(owner), m_model(model), m_rows(rows)
    {
    }
    void Before() override {}
    // Exchanges the two row lists, so the command then holds what the model had, and a second Swap
    // puts it back.
    void Swap() override { std::swap(m_model->setup.alignerRowPairs, m_rows); }
    void After() override { m_model->ComponentsChanged(); }
    void Discard() override {}

private:
    Geometry::Geometry* m_model; // not owned
    RowPairs m_rows;
};

// Style sheet rules that select by object name take effect when a widget is polished, so a new
// name alone would leave the old look. An empty name takes a highlight off again.
void Repolish(QWidget* widget, const QString& name)
{
    widget->setObjectName(name);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// 0 for the first matrix, one more at each matrix that differs from the one before.
std::vector<int> PositionIndices(const std::vector<Math::Matrix>& matrices)
{
    // Matrices A, A, B, C, C give 0, 0, 1, 2, 2. Only neighbours are compared, so A, B, A gives 0,
    // 1, 2, and an empty input gives an empty list.
    std::vector<int> indices;
    for (size_t i = 0; i < matrices.size(); ++i)
        indices.push_back(i == 0 ? 0 : indices.back() + (matrices[i] != matrices[i - 1] ? 1 : 0));
    return indices;
}

QLabel* CellLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setMinimumWidth(20);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

AlignersTabWidget::AlignersTabWidget(const QString& title, QWidget* parent) : TabVisibility(title, parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    outer->addWidget(m_scroll);
    m_content = new QWidget(m_scroll);
    m_scroll->setWidget(m_content);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(LayoutMargins());
    column->setSpacing(LayoutSpacing());

    auto jawGroup = [this](QGroupBox*& group, ListWidget*& list, Slider*& slider, QLabel* (&captions)[2]) {
        group = new QGroupBox(m_content);
        auto* box = new QVBoxLayout(group);
        list = new ListWidget(group);
        list->setFixedHeight(70);
        box->addWidget(list);
        auto* row = new QHBoxLayout();
        captions[0] = new QLabel(group);
        captions[1] = new QLabel(group);
        row->addWidget(captions[0], 0, Qt::AlignLeft);
        row->addWidget(captions[1], 0, Qt::AlignRight);
        box->addLayout(row);
        slider = new Slider(Qt::Horizontal, group);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        box->addWidget(slider);
    };
    jawGroup(m_upperGroup, m_upperList, m_upperSlider, m_captions[0]);
    m_upperList->setObjectName(QStringLiteral("AlignerList"));
    jawGroup(m_lowerGroup, m_lowerList, m_lowerSlider, m_captions[1]);
    column->addWidget(m_upperGroup);
    column->addWidget(m_lowerGroup);

    m_bothGroup = new QGroupBox(m_content);
    auto* both = new QVBoxLayout(m_bothGroup);
    m_tableArea = new QScrollArea(m_bothGroup);
    m_tableArea->setWidgetResizable(true);
    auto* tableWidget = new QWidget(m_tableArea);
    m_table = new QGridLayout(tableWidget);
    m_table->setHorizontalSpacing(0);
    m_table->setContentsMargins(0, 0, 0, 0);
    m_tableArea->setWidget(tableWidget);
    for (QLabel*& header : m_headers)
        header = new QLabel(tableWidget);
    // Column 0 holds the row number; upper, lower and tooth then take two columns each, one for
    // the check box and one for its label. RebuildTable starts the cells at grid row 2, below
    // these headers.
    m_table->addWidget(m_headers[0], 1, 0);
    m_table->addWidget(m_headers[1], 1, 1, 1, 2);
    m_table->addWidget(m_headers[2], 1, 3, 1, 2);
    m_table->addWidget(m_headers[3], 1, 5, 1, 2);
    both->addWidget(m_tableArea, 1000);
    auto* captionRow = new QHBoxLayout();
    m_captions[2][0] = new QLabel(m_bothGroup);
    m_captions[2][1] = new QLabel(m_bothGroup);
    captionRow->addWidget(m_captions[2][0], 0, Qt::AlignLeft);
    captionRow->addWidget(m_captions[2][1], 0, Qt::AlignRight);
    both->addLayout(captionRow);
    m_rowSlider = new Slider(Qt::Horizontal, m_bothGroup);
    m_rowSlider->setSingleStep(1);
    m_rowSlider->setPageStep(1);
    m_rowSlider->setEnabled(false);
    both->addWidget(m_rowSlider);
    auto* arrows = new QHBoxLayout();
    m_previous = new QPushButton(QStringLiteral("<"), m_bothGroup);
    m_next = new QPushButton(QStringLiteral(">"), m_bothGroup);
    arrows->addWidget(m_previous);
    arrows->addWidget(m_next);
    both->addLayout(arrows);
    column->addWidget(m_bothGroup, 1000);

    m_acceptGroup = new QGroupBox(m_content);
    auto* accept = new QVBoxLayout(m_acceptGroup);
    m_accept = new QPushButton(m_acceptGroup);
    accept->addWidget(m_accept);
    column->addWidget(m_acceptGroup);
    QMainWindow* window = GetMainWindow();
    // The slot is looked up by name at run time, so the window's class need not be known here.
    // Without a window that has it the button would do nothing, so its group is hidden.
    if (window != nullptr && window->metaObject()->indexOfSlot("AcceptAndUploadStrippedModel()") >= 0)
        connect(m_accept, SIGNAL(clicked()), window, SLOT(AcceptAndUploadStrippedModel()));
    else
        m_acceptGroup->hide();

    // currentRowChanged also fires for setCurrentRow calls from code, so the sliders and ShowRow
    // reach the model by the same path as a click.
    connect(m_upperList, &QListWidget::currentRowChanged, this, [this](int row) { SelectStep(0, row); });
    connect(m_lowerList, &QListWidget::currentRowChanged, this, [this](int row) { SelectStep(1, row); });
    connect(m_upperList, &QListWidget::itemClicked, this, [this] { LeaveRowMode(); });
    connect(m_lowerList, &QListWidget::itemClicked, this, [this] { LeaveRowMode(); });
    connect(m_upperSlider, &Slider::valueChanged, this, [this](int value, bool) { m_upperList->setCurrentRow(value); });
    connect(m_lowerSlider, &Slider::valueChanged, this, [this](int value, bool) { m_lowerList->setCurrentRow(value); });
    for (int jaw = 0; jaw < 2; ++jaw) {
        Slider* slider = jaw == 0 ? m_upperSlider : m_lowerSlider;
        ListWidget* list = jaw == 0 ? m_upperList : m_lowerList;
        // Like itemClicked above, sliderMoved comes from the user's hand and not from setValue, so
        // ShowRow can move lists and sliders without ending row mode.
        connect(slider, &QSlider::sliderMoved, this, [this, jaw, list](int value) {
            LeaveRowMode();
            if (Geometry::Geometry* model = Model())
                model->setup.currentStepPerJaw[jaw] = value;
            list->setCurrentRow(value);
        });
    }
    connect(m_rowSlider, &Slider::valueChanged, this, [this](int value, bool) { ShowRow(value); });
    connect(m_previous, &QPushButton::clicked, this, [this] { PreviousRow(); });
    connect(m_next, &QPushButton::clicked, this, [this] { NextRow(); });
    RetranslateUi();
}

AlignersTabWidget::~AlignersTabWidget() = default;

// Asks the study each time, so a changed current model is picked up. The result can be null; the
// private methods that use it untested run only after Update has tested it.
Geometry::Geometry* AlignersTabWidget::Model() const
{
    return m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
}

void AlignersTabWidget::RetranslateUi()
{
    m_upperGroup->setTitle(tr("Upper jaw"));
    m_lowerGroup->setTitle(tr("Lower jaw"));
    m_bothGroup->setTitle(tr("Both"));
    m_acceptGroup->setTitle(tr("Accepting aligners"));
    m_accept->setText(tr("Accept"));
    for (auto& captions : m_captions) {
        captions[0]->setText(tr("Initial position"));
        captions[1]->setText(tr("Final position"));
    }
    // The fourth header is not set here, because Update fills it with the selected object's name.
    m_headers[0]->setText(tr("Step"));
    m_headers[1]->setText(tr("Upper"));
    m_headers[2]->setText(tr("Lower"));
}

void AlignersTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

void AlignersTabWidget::RefreshList(ListWidget* list, int jaw)
{
    const auto& steps = Model()->setup.alignerStepNames[jaw];
    if (list->count() == static_cast<int>(steps.size()))
        return;
    list->setUpdatesEnabled(false);
    // Clearing and refilling would otherwise emit currentRowChanged and send passing rows through
    // SelectStep into the model.
    const bool blocked = list->blockSignals(true);
    list->clear();
    for (const auto& step : steps) {
        auto* item = new QListWidgetItem(QString::fromStdWString(step.second), list);
        item->setData(Qt::UserRole, step.first);
    }
    list->blockSignals(blocked);
    list->setUpdatesEnabled(true);
}

// Twelve steps give the range 0 to 11, so the maximum plus one is the count to compare with. With
// no steps the slider stays as it is, since 0 to -1 is no usable range.
void AlignersTabWidget::RefreshSlider(Slider* slider, int jaw)
{
    const int n = static_cast<int>(Model()->setup.alignerStepNames[jaw].size());
    if (n > 0 && n != slider->maximum() + 1) {
        slider->setRange(0, n - 1);
        slider->setValue(0);
    }
}

void AlignersTabWidget::Update(Studies::Study* study)
{
    m_study = study;
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    RefreshList(m_upperList, 0);
    RefreshList(m_lowerList, 1);
    RefreshSlider(m_upperSlider, 0);
    RefreshSlider(m_lowerSlider, 1);
    if (const Geometry::GeometryObject* selected = model->GetSelectedGeometryObject())
        m_headers[3]->setText(QString::fromStdWString(selected->GetState().name));
    RebuildTable();
    m_rowSlider->setEnabled(!model->setup.alignerRowPairs.empty());
}

// Deleting a widget also takes it out of the grid and its parent. The vectors must be emptied as
// well, because ShowRow goes through every pointer in them.
void AlignersTabWidget::RemoveCells()
{
    for (auto* cells : {&m_upperCells, &m_lowerCells, &m_toothCells}) {
        for (auto& cell : *cells) {
            delete cell.first;
            delete cell.second;
        }
        cells->clear();
    }
    for (MyLabel* label : m_rowLabels)
        delete label;
    m_rowLabels.clear();
}

// Compares the table with the model and, where they disagree, replaces all cells. The model's row
// pairs are reused if their number fits and made anew otherwise.
void AlignersTabWidget::RebuildTable()
{
    if (m_rebuilding)
        return;
    Geometry::Geometry* model = Model();
    Geometry::GeometrySetupState& setup = model->setup;
    const Geometry::GeometryObject* selected = model->GetSelectedGeometryObject();
    const bool tooth = selected != nullptr && Geometry::GeometryObjectTypes::IsTooth(selected->GetTypeCode()) &&
                       !selected->IsReferenceCopy();
    const std::vector<int> positions = tooth ? PositionIndices(selected->GetAlignerStepMatrices()) : std::vector<int>();
    const int distinct = positions.empty() ? 0 : positions.back() + 1;

    bool consistent = true;
    if (tooth) {
        // Turns the ticks of the tooth column back into position indices: on, on, off gives 0, 1,
        // 1. That trims to 0, 1, as positions 0, 1, 1 do, so the table still fits; positions 0, 1,
        // 2 would not match.
        std::vector<int> running;
        int ticked = -1;
        for (const auto& cell : m_toothCells) {
            ticked += cell.first->isChecked() ? 1 : 0;
            running.push_back(ticked);
        }
        // Both ends trimmed alike: a tooth that stays put over its last
        // steps, or has no steps at all, matches the ticks the table made for it.
        const auto trimmed = [](std::vector<int> indices) {
            while (indices.size() > 1 && indices[indices.size() - 2] == indices.back())
                indices.pop_back();
            return indices;
        };
        const std::vector<int> expected = positions.empty() && !running.empty() ? std::vector<int>{-1} : positions;
        consistent = trimmed(running) == trimmed(expected);
    }
    const size_t upperSteps = setup.alignerStepNames[0].size();
    const size_t lowerSteps = setup.alignerStepNames[1].size();
    // A row carries one step of each jaw, hence the doubled row count: for 5 upper and 4 lower
    // steps, 5 rows are enough because 10 is not below 9, while 4 rows give 8 and lead to a
    // rebuild. If either jaw has no steps, the table stays untouched.
    if (!((2 * m_rowLabels.size() < upperSteps + lowerSteps || !consistent) && upperSteps > 0 && lowerSteps > 0))
        return;
    RemoveCells();

    size_t count = setup.alignerRowPairs.size();
    bool fresh = count == 0;
    if (fresh)
        count = std::max(upperSteps, lowerSteps);
    // A tooth with more entries than there are rows lengthens the table: 5 stored rows and 7
    // entries give 7, so the stored pairs are dropped and made anew. With 3 entries the count
    // stays 5 and the pairs are kept.
    count = std::max(count, positions.size());
    RowPairs previousRows = setup.alignerRowPairs;
    if (count != setup.alignerRowPairs.size()) {
        setup.alignerRowPairs.clear();
        fresh = true;
    }
    QWidget* table = m_tableArea->widget();
    int numbers[3] = {0, 0, 0};
    uint32_t indices[2] = {0, 0};
    for (size_t r = 0; r < count; ++r) {
        std::pair<QCheckBox*, QLabel*> cells[3];
        for (auto& cell : cells) {
            cell.first = new QCheckBox(table);
            cell.first->setEnabled(false);
            cell.second = CellLabel(QString(), table);
        }
        // The counters rise only for ticked cells after row 0, so ticks on rows 0, 1 and 3 read
        // Start, 1 and 2.
        auto tick = [&](int column, bool on) {
            cells[column].first->setChecked(on);
            if (!on)
                cells[column].second->setText(QStringLiteral("  "));
            else if (r == 0)
                cells[column].second->setText(tr("Start"));
            else
                cells[column].second->setText(QString::number(++numbers[column]));
        };
        // Stored rows are ticked where a jaw's step differs from the row before: (0,0), (1,0),
        // (1,1) ticks rows 0 and 1 for upper, and rows 0 and 2 for lower.
        if (!fresh) {
            const auto& row = setup.alignerRowPairs[r];
            tick(0, r == 0 || row.first != setup.alignerRowPairs[r - 1].first);
            tick(1, r == 0 || row.second != setup.alignerRowPairs[r - 1].second);
            tick(2, r == 0 || (r < positions.size() && positions[r] != positions[r - 1]));
        } else {
            // New rows advance both jaws together until one runs out, and that jaw then stays on
            // its last step: 3 upper and 2 lower steps give (0,0), (1,1), (2,1).
            const size_t steps[2] = {upperSteps, lowerSteps};
            for (int jaw = 0; jaw < 2; ++jaw) {
                const bool on = r < steps[jaw];
                tick(jaw, on);
                if (on && r > 0)
                    ++indices[jaw];
            }
            tick(2, static_cast<int>(r) < distinct);
            setup.alignerRowPairs.emplace_back(indices[0], indices[1]);
        }
        // RowLabelClicked reads the row back from this text, so it has to be the plain row index.
        // The blank on row 0 makes a click there do nothing.
        auto* rowLabel = new MyLabel(r == 0 ? QStringLiteral(" ") : QString::number(r), table);
        rowLabel->setMinimumWidth(50);
        rowLabel->setAlignment(Qt::AlignCenter);
        connect(rowLabel, &MyLabel::clicked, this, &AlignersTabWidget::RowLabelClicked);
        const int gridRow = static_cast<int>(r) + 2;
        m_table->addWidget(rowLabel, gridRow, 0);
        for (int column = 0; column < 3; ++column) {
            m_table->addWidget(cells[column].first, gridRow, 1 + 2 * column);
            m_table->addWidget(cells[column].second, gridRow, 2 + 2 * column);
        }
        m_rowLabels.push_back(rowLabel);
        m_upperCells.push_back(cells[0]);
        m_lowerCells.push_back(cells[1]);
        m_toothCells.push_back(cells[2]);
    }
    m_toothPositions = positions;
    // Remaking rows equal to the old ones adds no undo step and does not mark the study as
    // changed.
    if (fresh && setup.alignerRowPairs != previousRows) {
        // The rows the table made are the model's now: one undo step, and the study is changed.
        auto* set = new History::HistorySet();
        set->Add(new HistoryCommandAlignerRows(set, model, previousRows));
        History::HistoryManager::Instance().AddSet(set);
        if (m_study != nullptr)
            m_study->SetModified();
    }
    m_rowSlider->setEnabled(true);
    // Signals are held back so that setting the range and value does not run ShowRow; it is called
    // once below, when the slider already stands on row 0.
    const bool blocked = m_rowSlider->blockSignals(true);
    m_rowSlider->setRange(0, static_cast<int>(count) - 1);
    m_rowSlider->setValue(0);
    m_rowSlider->blockSignals(blocked);
    m_previous->setEnabled(false);
    m_next->setEnabled(true);
    m_rebuilding = true;
    ShowRow(0);
    m_rebuilding = false;
    m_tableArea->widget()->update();
}

// Puts both jaws on the steps of one table row and marks that row. The row slider must already
// stand on it, because the slider's value, not the parameter, is written to the model at the end
// and sets the arrows.
void AlignersTabWidget::ShowRow(int row)
{
    Geometry::Geometry* model = Model();
    if (model == nullptr || row < 0 || static_cast<size_t>(row) >= model->setup.alignerRowPairs.size())
        return;
    // A copy, since the calls below set off other slots, and a reference into the vector would
    // dangle if the rows were replaced.
    const auto rowPair = model->setup.alignerRowPairs[static_cast<size_t>(row)];
    // The row first: the jaw steps' gingiva update places the teeth by it.
    model->setup.currentAlignerStep = row;
    m_upperSlider->setValue(static_cast<int>(rowPair.first));
    m_lowerSlider->setValue(static_cast<int>(rowPair.second));
    // A slider already at the step changes nothing: the lists are given the
    // row's steps themselves (the first row of a new table, a list rebuilt).
    if (m_upperList->currentRow() != static_cast<int>(rowPair.first))
        m_upperList->setCurrentRow(static_cast<int>(rowPair.first));
    if (m_lowerList->currentRow() != static_cast<int>(rowPair.second))
        m_lowerList->setCurrentRow(static_cast<int>(rowPair.second));
    // The labels marked last time are not remembered, so all names are blanked first. Row 0 gets
    // no new mark.
    for (MyLabel* label : m_rowLabels)
        Repolish(label, QString());
    for (auto* cells : {&m_upperCells, &m_lowerCells, &m_toothCells}) {
        for (auto& cell : *cells)
            Repolish(cell.second, QString());
    }
    if (row > 0 && static_cast<size_t>(row) < m_rowLabels.size()) {
        m_tableArea->ensureWidgetVisible(m_rowLabels[static_cast<size_t>(row)], 50, 50);
        Repolish(m_rowLabels[static_cast<size_t>(row)], QStringLiteral("CurrentAlignerStepMiddle"));
        // The place is a step index, not a table row, so ticked cells are counted from 0: with
        // ticks on rows 0, 1 and 3, place 2 marks the label on row 3.
        auto highlight = [](std::vector<std::pair<QCheckBox*, QLabel*>>& cells, int place) {
            int ticked = -1;
            for (auto& cell : cells) {
                if (cell.first->isChecked() && ++ticked == place) {
                    Repolish(cell.second, QStringLiteral("CurrentAlignerStepSide"));
                    return;
                }
            }
        };
        highlight(m_upperCells, static_cast<int>(rowPair.first));
        highlight(m_lowerCells, static_cast<int>(rowPair.second));
        if (!m_toothPositions.empty()) {
            // Rows past the tooth's last entry keep its last position: with positions 0, 1, 1, row
            // 4 uses entry 2 and so position 1.
            const size_t at = std::min(static_cast<size_t>(row), m_toothPositions.size() - 1);
            highlight(m_toothCells, m_toothPositions[at]);
        }
    }
    const int value = m_rowSlider->value();
    const int maximum = m_rowSlider->maximum();
    // A table of one row has maximum 0, which turns both arrows off.
    m_previous->setEnabled(maximum != 0 && value > 0);
    m_next->setEnabled(maximum != 0 && value < maximum);
    model->setup.currentAlignerStep = value;
    m_tableArea->widget()->update();
    model->ComponentsChanged();
}

// Stores the step, then brings the slider and the jaw's objects in line with it. A list without a
// current item reports row -1, which the model gets as it is while the slider stops at its
// minimum.
void AlignersTabWidget::SelectStep(int jaw, int row)
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    model->setup.currentStepPerJaw[jaw] = row;
    Slider* slider = jaw == 0 ? m_upperSlider : m_lowerSlider;
    const bool blocked = slider->blockSignals(true);
    slider->setValue(row);
    slider->blockSignals(blocked);
    model->UpdateJawObjectsFromTeeth(jaw == 0, jaw == 1, nullptr, false);
    m_study->GeometryRepaint();
}

// The value -1 means that no table row is in force. The row slider and the marks in the table are
// left alone, and visibilityChangedSlot takes the row from that slider when the page is shown
// again.
void AlignersTabWidget::LeaveRowMode()
{
    Geometry::Geometry* model = Model();
    if (model == nullptr)
        return;
    model->setup.currentAlignerStep = -1;
    m_study->GeometryRepaint();
}

// Works only as a slot, because the label comes from sender(). The space on row 0 is no number for
// toInt, and with another sender ok stays false, so both cases return early.
void AlignersTabWidget::RowLabelClicked()
{
    auto* label = qobject_cast<MyLabel*>(sender());
    bool ok = false;
    const int row = label != nullptr ? label->text().toInt(&ok, 10) : 0;
    if (!ok)
        return;
    // Blocked so that the slider does not run ShowRow in addition to the call below; PreviousRow
    // and NextRow do the same.
    const bool blocked = m_rowSlider->blockSignals(true);
    m_rowSlider->setValue(row);
    m_rowSlider->blockSignals(blocked);
    ShowRow(row);
}

void AlignersTabWidget::PreviousRow()
{
    if (m_rowSlider->value() <= 0)
        return;
    const bool blocked = m_rowSlider->blockSignals(true);
    m_rowSlider->setValue(m_rowSlider->value() - 1);
    m_rowSlider->blockSignals(blocked);
    ShowRow(m_rowSlider->value());
}

void AlignersTabWidget::NextRow()
{
    if (m_rowSlider->value() >= m_rowSlider->maximum())
        return;
    const bool blocked = m_rowSlider->blockSignals(true);
    m_rowSlider->setValue(m_rowSlider->value() + 1);
    m_rowSlider->blockSignals(blocked);
    ShowRow(m_rowSlider->value());
}

// Being static, it needs no page object. A study without a model is still updated and repainted;
// only the mode flag is skipped.
void AlignersTabWidget::HideFromStudy(Studies::Study* study)
{
    if (study == nullptr)
        return;
    if (Geometry::Geometry* model = study->GetCurrentGeometry())
        model->setup.alignerMode = false;
    study->UpdateComponents();
    study->GeometryRepaint();
}

// Showing the page writes the steps and the row that its lists and slider display back into the
// model. They are set after SetSetupStage, so they stand whatever that call leaves in these
// fields.
void AlignersTabWidget::visibilityChangedSlot(bool visible)
{
    m_tabVisible = visible;
    m_content->setVisible(visible);
    update();
    if (!visible) {
        HideFromStudy(m_study);
        return;
    }
    if (Geometry::Geometry* model = Model()) {
        model->setup.alignerMode = true;
        model->SetSetupStage(0, false);
        model->setup.currentStepPerJaw[0] = m_upperList->currentRow();
        model->setup.currentStepPerJaw[1] = m_lowerList->currentRow();
        model->setup.currentAlignerStep = m_rowSlider->value();
    }
    if (m_study != nullptr) {
        m_study->UpdateComponents();
        m_study->GeometryRepaint();
    }
}

// The model's row pairs and the study pointer stay. With no row labels left, the next Update
// builds the table again if both jaws have steps.
void AlignersTabWidget::Clear()
{
    m_upperList->clear();
    m_lowerList->clear();
    RemoveCells();
    m_toothPositions.clear();
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
}

} // namespace Components
} // namespace Vreo
