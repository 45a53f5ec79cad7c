#pragma once

#include <QItemDelegate>

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Images {
class ExternalImageList;
}
namespace Components {

// Paints a row of a list view of the study's pictures (row r = picture r of
// all models, then the external pictures): the name line at the top (only
// with an external picture list) and the small picture at the bottom.
class PicturesItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    PicturesItemDelegate();

    // The model whose X-ray picture is marked; its study is the one listed.
    void SetGeometry(Geometry::Geometry* model) { m_model = model; }
    Geometry::Geometry* GetGeometry() const { return m_model; }
    void SetExternalImageList(Images::ExternalImageList* list) { m_external = list; }
    // The name line of row r; empty when none is drawn.
    QString NameLine(int row) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    Geometry::Geometry* m_model = nullptr;            // not owned
    Images::ExternalImageList* m_external = nullptr; // not owned
};

} // namespace Components
} // namespace Vreo
