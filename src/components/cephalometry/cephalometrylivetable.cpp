/*
 * Shows the functions of an analysis as table rows and keeps its diagnosis text in step with an
 * editor. A refresh computes the values, writes only the cells that differ and passes their
 * numbers on to the column sizing, which keeps a width for each cell. The sign cell of a row also
 * carries the function's arguments and value as item data, and a click reads them back from there.
 * The analysis is asked for anew at each use, while the number of rows is fixed at construction.
 * Edits of the diagnosis go straight into the analysis.
 */
#include "components/cephalometry/cephalometrylivetable.h"

#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "geometry/pictures/geometrypictures.h"
#include "images/internalimage.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLocale>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vreo {
namespace Components {

namespace {

// Cells are numbered row by row with this width: cell 16 is row 2, column 2. It must match the
// number of header labels, and the column mask in ResizeColumns needs it to fit into an unsigned.
constexpr int kColumns = 7;

// A cell changes only when its text does, so that a refresh costs little
// more than its values; true when it changed.
bool SetText(QStandardItemModel* model, int row, int column, const QString& text)
{
    QStandardItem* item = model->item(row, column);
    if (item == nullptr) {
        item = new QStandardItem;
        model->setItem(row, column, item);
    } else if (item->text() == text) {
        return false;
    }
    item->setText(text);
    return true;
}

void SetData(QStandardItem* item, const QVariant& value, int role)
{
    // Setting equal data is skipped here, since item data that is set can make the model announce
    // a change to the view.
    if (item->data(role) != value)
        item->setData(value, role);
}

QString Number(float value)
{
    return QLocale().toString(static_cast<double>(value), 'f', 2);
}

// The table's view, which lends its item options to the sizing of single cells.
class LiveTableView : public QTableView
{
public:
    using QTableView::QTableView;
    // The options are protected in the base class. ResizeColumns casts the view to this type, so
    // the constructor must go on creating it as one.
    QStyleOptionViewItem ItemOptions() const { return viewOptions(); }
};

} // namespace

CephalometryLiveTable::CephalometryLiveTable(Cephalometry::Cephalometry* cephalometry, QWidget* parent)
    : QDialog(parent)
    , cephalometry(cephalometry)
    , view(new LiveTableView(this))
    , model(new QStandardItemModel(this))
    , diagnosis(new QTextEdit(this))
{
    setWindowTitle(tr("Cephalometry results"));
    setMinimumWidth(550);
    setMinimumHeight(700);
    setWindowFlags(Qt::WindowStaysOnTopHint);

    // This is the only place where the row count is set; Update fills no more rows than this, even
    // if another analysis has more functions.
    const int rows = cephalometry != nullptr ? static_cast<int>(cephalometry->functions.size()) : 0;
    model->setColumnCount(kColumns);
    model->setRowCount(rows);
    model->setHorizontalHeaderLabels({tr("Name"), tr("Sign"), tr("Unit"), tr("Value"), tr("Expected"),
                                      tr("Deviation"), tr("Difference")});
    QStringList headers;
    for (int row = 0; row < rows; ++row)
        headers << QString::number(row);
    model->setVerticalHeaderLabels(headers);
    view->setModel(model);
    view->resizeRowsToContents();
    view->resizeColumnsToContents();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(view, &QTableView::clicked, this, &CephalometryLiveTable::OnResultTableClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view, 1);
    auto* group = new QGroupBox(tr("Diagnosis"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(diagnosis);
    layout->addWidget(group);
    // Each change of the text is written to the analysis, which is why Update blocks the editor's
    // signals while it fills it.
    connect(diagnosis, &QTextEdit::textChanged, this, &CephalometryLiveTable::OnDiagnosisTextEditEdited);
}

CephalometryLiveTable::~CephalometryLiveTable() = default;

void CephalometryLiveTable::SetCephalometry(Cephalometry::Cephalometry* newCephalometry)
{
    cephalometry = newCephalometry;
}

void CephalometryLiveTable::SetSource(std::function<Cephalometry::Cephalometry*()> newSource)
{
    source = std::move(newSource);
}

Cephalometry::Cephalometry* CephalometryLiveTable::GetCephalometry() const
{
    // A source that is set decides alone: when it returns null there is no fall back to the stored
    // pointer.
    return source ? source() : cephalometry;
}

QString CephalometryLiveTable::Stars(float value, float expected, float deviation)
{
    // A hand-made file may carry a zero deviation: no rating then.
    if (!(deviation != 0.0f))
        return QString();
    const float ratio = std::fabs(value - expected) / deviation;
    // A value or deviation that is not a number passes the test for zero above and ends here
    // without a rating.
    if (!std::isfinite(ratio))
        return QString();
    const int n = static_cast<int>(std::floor(ratio));
    if (n > 4)
        return QStringLiteral("****(*)");
    return QString(std::max(0, n), QLatin1Char('*'));
}

void CephalometryLiveTable::Update()
{
    Cephalometry::Cephalometry* c = GetCephalometry();
    if (c == nullptr)
        return;
    // A picture index naming no picture counts as uncalibrated.
    bool calibrated = false;
    if (const auto* document = dynamic_cast<const Geometry::Geometry*>(c->owner)) {
        if (Images::InternalImage* picture = Geometry::GetXRayPicture(*document))
            calibrated = picture->IsCalibrated();
    }
    for (Cephalometry::CephalometryPoint& point : c->points) {
        if (point.id == 1) {
            point.color[0] = 255;
            point.color[1] = 0;
            point.color[2] = 0;
            break;
        }
    }
    // The analysis may have more or fewer functions than the table has rows; the smaller number
    // keeps both accesses in range.
    const int rows = std::min(model->rowCount(), static_cast<int>(c->functions.size()));
    // The cells whose texts changed; only their columns are sized again.
    std::vector<int> changed;
    const auto text = [this, &changed](int row, int column, const QString& value) {
        if (SetText(model, row, column, value))
            changed.push_back(row * kColumns + column);
    };
    for (int r = 0; r < rows; ++r) {
        const Cephalometry::CephalometryFunction& f = c->functions[static_cast<size_t>(r)];
        text(r, 0, QString::fromStdWString(f.name));
        // Such a function shows only its name; the remaining cells of its row are not written.
        if (f.task == 7)
            continue;
        text(r, 1, QString::fromStdWString(f.sign));
        text(r, 2, QString::fromStdWString(Cephalometry::Cephalometry::GetFunctionUnit(f.task)));
        // The item exists by now, because the text of column 1 was set just before. Roles 0 to 4
        // hold the task and its arguments, 5 the value and 6 the angle; OnResultTableClicked reads
        // them in the same order.
        QStandardItem* sign = model->item(r, 1);
        SetData(sign, f.task, Qt::UserRole);
        SetData(sign, f.arg1, Qt::UserRole + 1);
        SetData(sign, f.arg2, Qt::UserRole + 2);
        SetData(sign, f.arg3, Qt::UserRole + 3);
        SetData(sign, f.arg4, Qt::UserRole + 4);
        // These three tasks are computed on an uncalibrated picture too; the others show a dash as
        // value and as rating.
        const bool computed = calibrated || f.task == 4 || f.task == 5 || f.task == 10;
        float value = 0.0f;
        if (computed) {
            value = c->GetFunctionValue(f.task, f.arg1, f.arg2, f.arg3, f.arg4, f.angle, false);
            text(r, 3, Number(value));
            SetData(sign, value, Qt::UserRole + 5);
            SetData(sign, f.angle, Qt::UserRole + 6);
        } else {
            text(r, 3, QStringLiteral("-"));
        }
        text(r, 4, Number(f.expected));
        text(r, 5, Number(f.deviation));
        text(r, 6, computed ? Stars(value, f.expected, f.deviation) : QStringLiteral("-"));
    }
    {
        // Without the blocker, filling the editor would run OnDiagnosisTextEditEdited and write
        // the text back. Equal text is left alone because setPlainText would throw away the cursor
        // position.
        const QSignalBlocker blocker(diagnosis);
        const QString text = QString::fromStdWString(c->diagnosisText);
        if (diagnosis->toPlainText() != text)
            diagnosis->setPlainText(text);
    }
    ResizeColumns(changed);
}

void CephalometryLiveTable::ResizeColumns(const std::vector<int>& changedCells)
{
    if (changedCells.empty())
        return;
    // As the view sizes a column to its contents, but with the width of each
    // cell kept: only the cells whose texts changed are measured again.
    const int cells = model->rowCount() * kColumns;
    // The style sheet and font must be applied before the options are taken, or the cells would be
    // measured with the wrong font.
    view->ensurePolished();
    const QStyleOptionViewItem option = static_cast<LiveTableView*>(view)->ItemOptions();
    const auto measure = [this, &option](int cell) {
        const QModelIndex index = model->index(cell / kColumns, cell % kColumns);
        cellWidths[static_cast<size_t>(cell)] = view->itemDelegate(index)->sizeHint(option, index).width();
    };
    // The first sizing, or one after changeEvent has emptied the widths, has to measure the whole
    // table, as the maximum below runs over unchanged cells too.
    if (cellWidths.size() != static_cast<size_t>(cells)) {
        cellWidths.assign(static_cast<size_t>(cells), 0);
        for (int cell = 0; cell < cells; ++cell)
            measure(cell);
    } else {
        for (int cell : changedCells)
            measure(cell);
    }
    unsigned columns = 0;
    // Several changed cells in one column set the same bit: cells 3 and 10 both give bit 3, and
    // column 3 is sized once.
    for (int cell : changedCells)
        columns |= 1u << (cell % kColumns);
    QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < kColumns; ++column) {
        if ((columns & (1u << column)) == 0)
            continue;
        // The maximum over the whole column lets it shrink as well as grow when its widest text
        // changes.
        int content = 0;
        for (int cell = column; cell < cells; cell += kColumns)
            content = std::max(content, cellWidths[static_cast<size_t>(cell)]);
        if (view->showGrid())
            content += 1;
        // The header's own hint keeps the title readable above narrow values.
        header->resizeSection(column, std::max(content, header->sectionSizeHint(column)));
    }
}

void CephalometryLiveTable::changeEvent(QEvent* event)
{
    // Another font or style measures every cell again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        cellWidths.clear();
    QDialog::changeEvent(event);
}

void CephalometryLiveTable::OnResultTableClicked(const QModelIndex& index)
{
    Cephalometry::Cephalometry* c = GetCephalometry();
    if (c == nullptr || !index.isValid())
        return;
    // Whichever column was clicked, the function's data is in the sign cell of that row.
    const QModelIndex cell = model->index(index.row(), 1);
    const auto value = [&cell](int role) { return cell.data(Qt::UserRole + role); };
    c->ToggleHighlight(value(0).toInt(), value(1).toInt(), value(2).toInt(), value(3).toInt(), value(4).toInt(),
                       index.row(), value(5).toFloat(), value(6).toBool());
}

void CephalometryLiveTable::OnDiagnosisTextEditEdited()
{
    if (Cephalometry::Cephalometry* c = GetCephalometry())
        c->diagnosisText = diagnosis->toPlainText().toStdWString();
}

void CephalometryLiveTable::enterEvent(QEvent* event)
{
    setWindowOpacity(0.9);
    QDialog::enterEvent(event);
}

void CephalometryLiveTable::leaveEvent(QEvent* event)
{
    setWindowOpacity(0.5);
    QDialog::leaveEvent(event);
}

} // namespace Components
} // namespace Vreo
