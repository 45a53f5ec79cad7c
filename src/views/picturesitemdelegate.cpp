/*
 * Scales the pictures once, when the list is set, and afterwards paints and measures the rows from
 * those cached pixmaps. A row finds its thumbnail by its number alone, so the pictures have to be
 * set again whenever the rows change. Painting and measuring use the same test for a thumbnail, so
 * a row without one is both drawn and sized as a plain item.
 */
#include "views/picturesitemdelegate.h"

#include "geometry/geometry.h"
#include "images/internalimage.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace Vreo {
namespace Components {

PicturesItemDelegate::PicturesItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

void PicturesItemDelegate::SetGeometry(Geometry::Geometry* model)
{
    m_model = model;
}

void PicturesItemDelegate::SetPictures(const std::vector<Images::InternalImage*>& pictures)
{
    m_thumbnails.clear();
    for (Images::InternalImage* picture : pictures) {
        // A missing picture still gets an empty pixmap, which keeps the later thumbnails at the
        // index of their own row.
        const QImage* image = picture != nullptr ? picture->GetImage() : nullptr;
        if (image == nullptr || image->isNull())
            m_thumbnails.emplace_back();
        else
            m_thumbnails.push_back(QPixmap::fromImage(image->scaledToHeight(kThumbnailHeight, Qt::SmoothTransformation)));
    }
}

bool PicturesItemDelegate::IsXRayRow(int row) const
{
    // The test for a negative row keeps an invalid model index, whose row is -1, from matching a
    // negative X-ray index.
    return m_model != nullptr && row >= 0 && row == m_model->GetXRayIndex();
}

void PicturesItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    if (IsXRayRow(index.row()))
        row.font.setBold(true);
    const int n = index.row();
    if (n >= 0 && size_t(n) < m_thumbnails.size() && !m_thumbnails[size_t(n)].isNull()) {
        const QPixmap& thumbnail = m_thumbnails[size_t(n)];
        row.icon = QIcon(thumbnail);
        row.decorationSize = thumbnail.size();
        row.features |= QStyleOptionViewItem::HasDecoration;
    }
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
}

QSize PicturesItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int n = index.row();
    if (n >= 0 && size_t(n) < m_thumbnails.size() && !m_thumbnails[size_t(n)].isNull()) {
        // The row becomes at least 32 + 4 = 36 pixels high, and stays higher if the text needs
        // more.
        size.setHeight(std::max(size.height(), kThumbnailHeight + 4));
        size.setWidth(size.width() + m_thumbnails[size_t(n)].width() + 4);
    }
    return size;
}

} // namespace Components
} // namespace Vreo
