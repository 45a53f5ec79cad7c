/*
 * Draws a list row as a line of text with a thumbnail below, looking the picture up afresh from
 * the row number. NameLine and paint both split rows the same way: the study's pictures from
 * PictureListCreator come first, unfiltered and across models, and external pictures follow. The
 * two splits must stay in step, or a name would appear over another picture's thumbnail. Without a
 * model, row 0 is already the first external picture.
 */
#include "components/pictures/picturesitemdelegate.h"

#include "geometry/geometry.h"
#include "images/externalimage.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "studies/picturelistcreator.h"

#include <QPainter>

#include <vector>

namespace Vreo {
namespace Components {

using Images::PictureListCreator;

PicturesItemDelegate::PicturesItemDelegate() : QItemDelegate(nullptr) {}

QString PicturesItemDelegate::NameLine(int row) const
{
    if (m_external == nullptr || row < 0)
        return QString();
    const size_t r = static_cast<size_t>(row);
    if (m_model == nullptr)
        return r < m_external->images.size() ? QString::fromStdWString(m_external->images[r]->GetName()) : QString();
    const std::vector<Images::InternalImage*> kept =
        PictureListCreator::GetInternalImageList(m_model->GetStudy(), false, QString(), false);
    // The marks are appended in a fixed order, so a calibrated X-ray picture named A without a
    // date reads "A (CA) (*) [no date]". The X-ray index is compared with the row directly, which
    // works because this list is neither filtered nor limited to one model.
    if (r < kept.size()) {
        const Images::InternalImage* picture = kept[r];
        QString line = QString::fromStdWString(picture->GetName());
        if (picture->IsCalibrated())
            line += QStringLiteral(" (CA)");
        if (m_model->GetXRayIndex() == row)
            line += QStringLiteral(" (*)");
        if (picture->HasDate())
            line += picture->GetDate().toString(QStringLiteral(" [yyyy-MM-dd]"));
        else
            line += tr(" [no date]");
        return line;
    }
    // With 3 kept pictures, row 4 becomes external picture 1. The subtraction can't wrap, since
    // smaller rows have returned above.
    const size_t e = r - kept.size();
    return e < m_external->images.size() ? QString::fromStdWString(m_external->images[e]->GetName()) : QString();
}

void PicturesItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (painter == nullptr)
        return;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    // The view's painter is shared between rows, so pen and font changes are undone by the restore
    // at the end.
    painter->save();
    painter->fillRect(option.rect, option.palette.color(QPalette::Current, selected ? QPalette::Highlight : QPalette::Window));
    painter->setPen(option.palette.color(QPalette::Current, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    const QRect& rect = option.rect;
    const int row = index.row();
    const QString line = NameLine(row);
    if (!line.isEmpty()) {
        const int textWidth = painter->fontMetrics().horizontalAdvance(line);
        painter->drawText(QPoint((rect.right() - rect.left() - textWidth) / 2, rect.top() + painter->fontMetrics().height()),
                          line);
    }
    const QImage* thumbnail = nullptr;
    if (row >= 0) {
        const size_t r = static_cast<size_t>(row);
        size_t kept = 0;
        if (m_model != nullptr) {
            const std::vector<Images::InternalImage*> pictures =
                PictureListCreator::GetInternalImageList(m_model->GetStudy(), false, QString(), false);
            kept = pictures.size();
            if (r < kept)
                thumbnail = pictures[r]->GetSmallImageVersion();
        }
        // The test against kept stops a study picture that has no thumbnail from falling through
        // to an external one.
        if (thumbnail == nullptr && r >= kept && m_external != nullptr && r - kept < m_external->images.size())
            thumbnail = m_external->images[r - kept]->GetSmallImageVersion();
    }
    if (thumbnail != nullptr && !thumbnail->isNull())
        painter->drawImage(QPoint((rect.right() - rect.left() - thumbnail->width()) / 2, rect.bottom() - thumbnail->height()),
                           *thumbnail);
    painter->restore();
}

QSize PicturesItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QItemDelegate::sizeHint(option, index);
    const int h = QFontMetrics(option.font).height();
    // One and a half text lines plus 150 pixels for the picture: a font height of 16 gives 8 + 16
    // + 150 = 174.
    size.setHeight(h / 2 + h + 150);
    return size;
}

// Without an editor widget the rows can't be edited in place.
QWidget* PicturesItemDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return nullptr;
}

} // namespace Components
} // namespace Vreo
