/*
 * A tool window around a read-only two-column table; rows appear in the order AddRow is called, so
 * a refill is Clear and then the rows from first to last.
 */
#pragma once

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace Vreo {
namespace Components {

// The floating list of one PAR segment group: segment names and scores, then the sum.
class PARIndexSegmentSumWidget : public QWidget
{
public:
    explicit PARIndexSegmentSumWidget(QWidget* parent)
        : QWidget(parent, Qt::Tool), m_table(new QTableWidget(0, 2, this))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_table);
        m_table->horizontalHeader()->hide();
        m_table->verticalHeader()->hide();
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

    void AddRow(const QString& name, const QString& value)
    {
        // The row count before the insert is the index of the new last row, which must exist
        // before setItem can fill it.
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        m_table->setItem(row, 0, new QTableWidgetItem(name));
        m_table->setItem(row, 1, new QTableWidgetItem(value));
    }
    void Clear() { m_table->setRowCount(0); }
    QTableWidget* GetTable() const { return m_table; }

private:
    QTableWidget* m_table;
};

} // namespace Components
} // namespace Vreo
