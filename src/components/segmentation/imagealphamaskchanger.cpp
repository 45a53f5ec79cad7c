/*
 * Keeps a polygon in source image pixels and paints it, scaled to the current zoom, as a
 * translucent mask over the picture. Mouse handlers change the source points, then RebuildPolygon
 * derives the display polygon that painting reads, so it has to follow each change of points or
 * scale. Painting works in two cached layers: Background holds checkerboard and picture, and
 * Composite adds the mask and repaints just the part that changed. Dragging state carries over
 * from press to move to release.
 */
#include "components/segmentation/imagealphamaskchanger.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Vreo {
namespace Components {

ImageAlphaMaskChanger::ImageAlphaMaskChanger(QWidget* parent)
    : QWidget(parent), m_scrollArea(qobject_cast<QScrollArea*>(parent))
{
    setMouseTracking(true);
}

void ImageAlphaMaskChanger::SetImage(const QImage* image, const std::vector<QPointF>& points)
{
    // A null pointer gives an empty source, and a picture without an alpha channel is converted to
    // ARGB32, so a non-null source has alpha.
    m_source = image == nullptr ? QImage()
               : image->hasAlphaChannel() ? *image
                                          : image->convertToFormat(QImage::Format_ARGB32);
    setFixedSize(m_source.size());
    m_displayed = m_source;
    m_backgroundStale = true;
    m_points = QVector<QPointF>(points.begin(), points.end());
    if (!m_points.isEmpty())
        RebuildPolygon();
    update();
}

// Taken from the real widths instead of m_zoom, because rounding and the kept aspect ratio can
// make the displayed picture differ slightly from the requested size. A 400 pixel source shown 200
// wide gives 0.5; an empty source gives 1.0.
double ImageAlphaMaskChanger::Scale() const
{
    return m_source.width() > 0 ? static_cast<double>(m_displayed.width()) / m_source.width() : 1.0;
}

void ImageAlphaMaskChanger::RebuildPolygon()
{
    const double scale = Scale();
    m_polygon.clear();
    for (const QPointF& p : m_points)
        m_polygon << p * scale;
}

void ImageAlphaMaskChanger::resetPoints()
{
    m_points.clear();
    m_polygon.clear();
    // m_dragging may still be set here; the next mouse move finds the index -1 and ends the drag.
    m_dragged = -1;
    update();
}

void ImageAlphaMaskChanger::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->localPos();
    if (event->button() == Qt::MiddleButton) {
        m_panning = true;
        // Screen coordinates, because scrolling moves this widget under the cursor and would shift
        // local positions during the pan.
        m_lastPan = event->screenPos();
    } else if (event->button() == Qt::LeftButton) {
        const double scale = Scale();
        for (int i = 0; i < m_points.size(); ++i) {
            // Tested in display pixels, so the grab radius stays the same at every zoom. The first
            // point in list order within reach wins.
            if (QLineF(m_points[i] * scale, at).length() < 9.0) {
                m_dragged = i;
                m_dragging = true;
                break;
            }
        }
    } else if (event->button() == Qt::RightButton) {
        const double scale = Scale();
        const QPointF c = scale > 0.0 ? at / scale : at;
        bool inserted = false;
        for (int i = 0; i < m_points.size(); ++i) {
            const QPointF& a = m_points[i];
            const QPointF& n = m_points[(i + 1) % m_points.size()];
            // The click belongs to an edge when going through it lengthens the edge by at most 4
            // source pixels. For an edge of 10 and a click 3 off its middle, the legs add up to
            // about 11.7, within 14. The first edge that passes is taken, including the closing
            // one from last point to first.
            if (QLineF(a, n).length() + 4.0 >= QLineF(a, c).length() + QLineF(c, n).length()) {
                m_points.insert(i + 1, c);
                // Keeps a drag in progress on its point: with point 3 held, an insertion after
                // point 1 moves it to index 4.
                if (m_dragged > i)
                    ++m_dragged;
                inserted = true;
                break;
            }
        }
        if (!inserted)
            m_points.append(c);
        RebuildPolygon();
        update();
    }
}

void ImageAlphaMaskChanger::mouseMoveEvent(QMouseEvent* event)
{
    if (m_panning && m_scrollArea != nullptr) {
        const QPointF now = event->screenPos();
        QScrollBar* h = m_scrollArea->horizontalScrollBar();
        QScrollBar* v = m_scrollArea->verticalScrollBar();
        // Subtracting makes the picture follow the cursor: 15 pixels to the right lowers the bar's
        // value by 15.
        h->setValue(h->value() - static_cast<int>(now.x() - m_lastPan.x()));
        v->setValue(v->value() - static_cast<int>(now.y() - m_lastPan.y()));
        m_lastPan = now;
    }
    if (!m_dragging)
        return;
    if (m_dragged < 0 || m_dragged >= m_points.size()) {
        // The point went with resetPoints.
        m_dragging = false;
        m_panning = false;
        m_dragged = -1;
        return;
    }
    const double scale = Scale();
    m_points[m_dragged] = scale > 0.0 ? event->localPos() / scale : event->localPos();
    RebuildPolygon();
    update();
}

void ImageAlphaMaskChanger::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        m_panning = false;
    else if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void ImageAlphaMaskChanger::wheelEvent(QWheelEvent* event)
{
    const double step = static_cast<double>(0.1f);
    const double zoom = m_zoom + (event->angleDelta().y() > 0 ? step : -step);
    // A step past the limits leaves the zoom unchanged. The bounds lie half a step outside 0.2 and
    // 3.0, so the inexact sum of steps cannot shut out the end values.
    if (zoom > 0.15 && zoom < 3.05)
        m_zoom = zoom;
    const QSize size(static_cast<int>(std::lround(m_source.width() * m_zoom)),
                     static_cast<int>(std::lround(m_source.height() * m_zoom)));
    // Scaled from the source each time, so losses do not build up over repeated zooming. This must
    // precede RebuildPolygon, which reads the displayed width through Scale.
    m_displayed = m_source.isNull() ? QImage() : m_source.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
    m_backgroundStale = true;
    RebuildPolygon();
    setFixedSize(m_displayed.size());
    event->accept();
    update();
}

const QImage& ImageAlphaMaskChanger::Background()
{
    const int cell = std::max(1, CellSize());
    if (!m_backgroundStale && m_backgroundSize == size() && m_backgroundCell == cell && !m_background.isNull())
        return m_background;
    m_backgroundStale = false;
    m_backgroundSize = size();
    m_backgroundCell = cell;
    m_background = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    QPainter p(&m_background);
    p.setPen(Qt::NoPen);
    // The integer quotient plus 0.5 rounds up to one more row, covering any remainder: height 25
    // with cell 10 gives 2, then 3 rows. Surplus cells fall outside the image.
    const int rows = static_cast<int>(std::lround(height() / cell + 0.5));
    const int columns = static_cast<int>(std::lround(width() / cell + 0.5));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            p.setBrush((r + c) % 2 == 0 ? QColor(Qt::gray) : QColor(Qt::lightGray));
            p.drawRect(c * cell, r * cell, cell, cell);
        }
    }
    // Centred by the same expression as the corner in paintEvent, which keeps the mask aligned
    // with the picture.
    p.drawImage(QPoint(width() / 2 - m_displayed.width() / 2, height() / 2 - m_displayed.height() / 2), m_displayed);
    return m_background;
}

namespace {

const QColor kMaskColor(50, 50, 255, 150);

// Where the mask of two polygons of the same size can differ: the box of
// the points that moved and of their neighbours, before and after.
bool ChangedArea(const QPolygonF& before, const QPolygonF& after, QRectF& area, bool& moved)
{
    moved = false;
    // Without equal counts the points cannot be paired by index, so the caller has to redraw
    // everything.
    if (before.size() != after.size())
        return false;
    const int n = after.size();
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    const auto add = [&](const QPointF& q) {
        if (!moved) {
            left = right = q.x();
            top = bottom = q.y();
            moved = true;
            return;
        }
        left = std::min(left, q.x());
        right = std::max(right, q.x());
        top = std::min(top, q.y());
        bottom = std::max(bottom, q.y());
    };
    for (int i = 0; i < n; ++i) {
        if (before[i] == after[i])
            continue;
        // Moving a point also moves the two edges to its neighbours, so their positions bound the
        // change. The index wraps: with 5 points, i = 0 visits 4, 0 and 1.
        for (int k = i - 1; k <= i + 1; ++k) {
            const int j = (k + n) % n;
            add(before[j]);
            add(after[j]);
        }
    }
    area = QRectF(QPointF(left, top), QPointF(right, bottom));
    return true;
}

void DrawMask(QPainter& p, const QPolygonF& polygon)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kMaskColor);
    p.drawPolygon(polygon);
}

} // namespace

const QImage& ImageAlphaMaskChanger::Composite(const QPoint& corner)
{
    const QImage& background = Background();
    const QPolygonF placed = m_polygon.translated(corner);
    QRectF changed;
    bool moved = false;
    // ChangedArea stands last, so it runs only when the cached picture matches the current
    // background. With nothing moved the cached picture is returned as it is.
    const bool comparable = !m_composite.isNull() && m_compositeBackground == background.cacheKey() &&
                            m_composite.size() == background.size() &&
                            ChangedArea(m_compositePolygon, placed, changed, moved);
    if (!comparable) {
        m_composite = background.copy();
        QPainter p(&m_composite);
        DrawMask(p, placed);
    } else if (moved) {
        // The 2 pixel margin takes in edge pixels touched by rounding, and the intersection keeps
        // the copy inside the picture.
        const QRect dirty = changed.toAlignedRect().adjusted(-2, -2, 2, 2) & m_composite.rect();
        QPainter p(&m_composite);
        p.setClipRect(dirty);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        // The old mask has to be replaced by plain background first; the mask colour is
        // translucent and would darken where it is drawn twice. The clip then limits the full
        // polygon to the cleared area.
        p.drawImage(dirty.topLeft(), background, dirty);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        DrawMask(p, placed);
    }
    m_compositePolygon = placed;
    m_compositeBackground = background.cacheKey();
    return m_composite;
}

void ImageAlphaMaskChanger::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPoint corner(width() / 2 - m_displayed.width() / 2, height() / 2 - m_displayed.height() / 2);
    // The mask over the picture (drawn straight on it, as a transparent
    // overlay of the picture's size would show): the polygon, then its points.
    p.drawImage(0, 0, Composite(corner));
    // The point handles go straight onto the widget, so the cached composite holds the mask alone
    // and its changed area need not allow for their radius.
    p.translate(corner);
    p.setPen(QPen(Qt::black));
    p.setBrush(Qt::green);
    for (const QPointF& point : m_polygon)
        p.drawEllipse(point, 5.0, 5.0);
}

} // namespace Components
} // namespace Vreo
