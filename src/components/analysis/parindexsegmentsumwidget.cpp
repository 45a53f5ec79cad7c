/*
 * Shows name and value pairs in a small fixed-size tool window, as a read-only table of two
 * columns without headers. AddRow appends below the rows already there, so rows have to be added
 * in display order, and Clear has to come first when a new list replaces an old one.
 */
#include "components/analysis/parindexsegmentsumwidget.h"

#include "components/widgets/floatingwindow.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Vreo {
namespace Components {

PARIndexSegmentSumWidget::PARIndexSegmentSumWidget(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_table(new QTableWidget(0, 2, this))
{
    setWindowTitle(tr("PAR Index segment"));
    MakeFloatingWindow(this);
    setFixedSize(300, 200);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(m_table);
    m_table->setColumnWidth(0, 180);
    m_table->setColumnWidth(1, 70);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setMinimumSectionSize(24);
}

// The old row count is the index of the new last row, so on an empty table the first call fills
// row 0.
void PARIndexSegmentSumWidget::AddRow(const QString& name, const QString& value)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->setRowHeight(row, 24);
    const QString texts[2] = {name, value};
    for (int column = 0; column < 2; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        item->setBackground(QColor(106, 115, 145));
        item->setForeground(QColor(0, 0, 0));
        // setItem gives the item to the table, which deletes it later.
        m_table->setItem(row, column, item);
    }
}

void PARIndexSegmentSumWidget::Clear()
{
    m_table->clearContents();
    m_table->setRowCount(0);
}

} // namespace Components
} // namespace Vreo
