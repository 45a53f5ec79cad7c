#pragma once

#include <QWidget>

class QTableWidget;

namespace Vreo {
namespace Components {

// The floating list of one PAR segment group: segment names and scores, then the sum.
class PARIndexSegmentSumWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PARIndexSegmentSumWidget(QWidget* parent);

    void AddRow(const QString& name, const QString& value);
    void Clear();
    QTableWidget* GetTable() const { return m_table; }

private:
    QTableWidget* m_table;
};

} // namespace Components
} // namespace Vreo
