#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

#include <vector>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Images {
class InternalImage;
}
namespace Components {

// Paints a row of a picture list: a thumbnail of the picture before its
// text, and the row of the model's X-ray picture in bold.
class PicturesItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kThumbnailHeight = 32;

    explicit PicturesItemDelegate(QObject* parent = nullptr);

    // The model whose X-ray index marks its row (not owned; may be null).
    void SetGeometry(Geometry::Geometry* model);
    // The pictures of the rows, in row order (not owned); their thumbnails
    // are made here.
    void SetPictures(const std::vector<Images::InternalImage*>& pictures);
    bool IsXRayRow(int row) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Geometry::Geometry* m_model = nullptr;
    std::vector<QPixmap> m_thumbnails;
};

} // namespace Components
} // namespace Vreo
