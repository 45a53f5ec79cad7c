#pragma once

#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QVector>
#include <QWidget>

#include <vector>

class QScrollArea;

namespace Vreo {
namespace Components {

// A picture over a grey checkerboard with a mask polygon the user edits:
// the left button drags a point, the right button inserts one on the nearest
// edge (or appends it), the wheel zooms 0.2-3.0 and the middle button pans
// the scroll area it sits in. Points are kept in source image pixels.
class ImageAlphaMaskChanger : public QWidget
{
    Q_OBJECT

public:
    explicit ImageAlphaMaskChanger(QWidget* parent);

    void SetImage(const QImage* image, const std::vector<QPointF>& points);
    const QVector<QPointF>& GetPoints() const { return m_points; }
    double GetZoom() const { return m_zoom; }
    const QImage& GetDisplayedImage() const { return m_displayed; }
    // The cell side of the checkerboard in pixels.
    int CellSize() const { return static_cast<int>(m_zoom * 10); }

public slots:
    void resetPoints();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& Composite(const QPoint& corner);
    // Display pixels per source pixel.
    double Scale() const;
    void RebuildPolygon();
    // The checkerboard with the displayed image over it, drawn once per
    // widget size, zoom and image.
    const QImage& Background();

    QScrollArea* m_scrollArea = nullptr; // the parent when it is one
    QImage m_source;
    QImage m_displayed;
    double m_zoom = 1.0;
    bool m_panning = false;
    QPointF m_lastPan;
    int m_dragged = -1;
    bool m_dragging = false;
    QVector<QPointF> m_points;
    QPolygonF m_polygon;
    QImage m_background;
    QSize m_backgroundSize;
    int m_backgroundCell = 0;
    bool m_backgroundStale = true; // the displayed image changed
    // The background with the mask drawn on it, for the polygon it was drawn
    // for; a drag redraws only around the points that moved.
    QImage m_composite;
    QPolygonF m_compositePolygon;
    qint64 m_compositeBackground = 0;
};

} // namespace Components
} // namespace Vreo
