/*
 * Keeps the list to one selected row and works out where an item's icon lies by asking the style
 * with the delegate's own option.
 */
#include "components/widgets/listwidget.h"

#include <QApplication>
#include <QStyle>

namespace Vreo {
namespace Components {

ListWidget::ListWidget(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new ListItemDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListWidget::SelectionChanged);
}

void ListWidget::SelectionChanged()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.size() > 1)
        setCurrentItem(selected.last());
}

QRect ListWidget::ItemIconRect(QListWidgetItem* item) const
{
    const QStyleOptionViewItem options = viewOptions();
    const QModelIndex index = indexFromItem(item);
    const QStyle* style = options.widget != nullptr ? options.widget->style() : QApplication::style();
    QStyleOptionViewItem option = options;
    // The delegate fills in the item's icon and text, from which the style works out the
    // decoration's size.
    if (auto* delegate = qobject_cast<ListItemDelegate*>(itemDelegate()))
        delegate->InitOption(&option, index);
    QRect rect = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, options.widget);
    const QRect itemRect = visualItemRect(item);
    // The option was not given the item's rectangle, so the place is corrected here. An item at
    // top 40, 30 high, with an icon 16 high gives 47.
    rect.moveLeft(rect.left() + itemRect.left());
    rect.moveTop(itemRect.top() + (itemRect.height() - rect.height()) / 2);
    return rect;
}

} // namespace Components
} // namespace Vreo
