#pragma once

#include <QModelIndex>
#include <QTableView>

#include <vector>

class QAction;
class QMenu;
class QStandardItemModel;

namespace Vreo {
namespace RusianCard {
class RusianCardData;
}
namespace Components {

// The tooth anomalies of one jaw: six kinds of anomaly against sixteen teeth. A
// cell becoming current opens the menu of its row's marks at the cell.
class RusianTable : public QTableView
{
    Q_OBJECT

public:
    RusianTable(bool upper, QWidget* parent);
    ~RusianTable() override;

    void LoadFromCard(const RusianCard::RusianCardData* card);
    void StoreToCard(RusianCard::RusianCardData* card) const;

    QStandardItemModel* GetModel() const { return model; }
    QMenu* GetMenu() const { return menu; }

public slots:
    void ActionTriggered(QAction* action);
    void updateSelection();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // The card rows of this jaw: 0-5 upper, 6-11 lower.
    int CardRow(int row) const { return upper ? row : row + 6; }
    void SetMark(int row, int column, int code);

    QMenu* menu = nullptr;
    QStandardItemModel* model;
    QModelIndex currentCell;
    bool upper;
    QAction* plusAction;
    QAction* removeAction;
    // The marks of rows 3, 4 and 5, in code order.
    std::vector<QAction*> anomalyActions;
};

} // namespace Components
} // namespace Vreo
