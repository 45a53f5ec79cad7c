#pragma once

#include <QListWidget>
#include <QStyledItemDelegate>

namespace Vreo {
namespace Components {

// The item delegate of ListWidget; it opens the style-option set-up to the list.
class ListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ListItemDelegate(QObject* parent = nullptr) : QStyledItemDelegate(parent) {}

    void InitOption(QStyleOptionViewItem* option, const QModelIndex& index) const { initStyleOption(option, index); }
};

// The single-selection list of the tabs.
class ListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ListWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(150, 0); }

    // Where the item's icon is drawn, in viewport co-ordinates.
    QRect ItemIconRect(QListWidgetItem* item) const;

public slots:
    void SelectionChanged();
};

} // namespace Components
} // namespace Vreo
