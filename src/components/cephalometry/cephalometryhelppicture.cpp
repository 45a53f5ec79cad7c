/*
 * Shows a picture at its own size with a labelled cross on it and lets the mouse edit a rectangle
 * whose corners are the first two markers. A press decides what is being dragged and sets one of
 * four flags, the moves shift the corners that flag selects, and a release clears the flags.
 * Because the widget is held at the image's size, mouse positions serve as picture pixels without
 * conversion. Handing in a whole list of markers replaces the two corners and turns the editing
 * off.
 */
#include "components/cephalometry/cephalometryhelppicture.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace Vreo {
namespace Components {

CephalometryHelpPicture::CephalometryHelpPicture(QWidget* parent)
    : QWidget(parent), markers(2, QPoint(0, 0)), labels(2)
{
    // Without tracking, moves arrive only while a button is down, and the open hand over a handle
    // or border would not appear.
    setMouseTracking(true);
}

CephalometryHelpPicture::~CephalometryHelpPicture() = default;

void CephalometryHelpPicture::SetImage(const QImage& picture)
{
    image = picture.copy();
    if (markers.size() < 2)
        markers.resize(2, QPoint(0, 0));
    markers[0] = QPoint(0, 0);
    markers[1] = QPoint(image.width(), image.height());
    // Equal minimum and maximum fix the widget at the image's size; the mouse handlers and
    // LabelOrigin depend on widget and picture coordinates being the same.
    setMinimumSize(image.size());
    setMaximumSize(image.size());
    update();
}

void CephalometryHelpPicture::SetPosition(int x, int y)
{
    if (markers.empty())
        markers.emplace_back(x, y);
    else
        markers[0] = QPoint(x, y);
    update();
}

QPoint CephalometryHelpPicture::GetPosition() const { return markers.empty() ? QPoint(0, 0) : markers[0]; }

void CephalometryHelpPicture::SetLabel(const std::wstring& label)
{
    if (labels.empty())
        labels.push_back(label);
    else
        labels[0] = label;
    update();
}

void CephalometryHelpPicture::SetAllMarkers(const std::vector<QPoint>& positions,
                                            const std::vector<std::wstring>& texts)
{
    markers = positions;
    labels = texts;
    // Missing texts become empty labels and surplus ones are dropped, so label k belongs to marker
    // k.
    labels.resize(markers.size());
    showAll = true;
    update();
}

void CephalometryHelpPicture::SetShowAll(bool on)
{
    showAll = on;
    update();
}

// Shifts the text so that it stays inside near an edge. In a widget 400 wide, x = 380 gives 370, x
// = 20 gives 30 and x = 200 gives 205.
QPoint CephalometryHelpPicture::LabelOrigin(int x, int y) const
{
    int tx = x + 5;
    int ty = y + 5;
    if (x > width() - 50)
        tx = x - 10;
    else if (x < 50)
        tx = x + 10;
    if (y < 50)
        ty = y + 10;
    else if (y > height() - 50)
        ty = y - 5;
    return QPoint(tx, ty);
}

QRect CephalometryHelpPicture::Handle(const QPoint& p) { return QRect(QPoint(p.x() - 7, p.y() - 7), QPoint(p.x() + 7, p.y() + 7)); }

// Reads both corners without a check, so callers first make sure that there are two markers.
QRect CephalometryHelpPicture::EditRectangle() const
{
    return QRect(markers[0].x(), markers[0].y(), markers[1].x() - markers[0].x(), markers[1].y() - markers[0].y());
}

bool CephalometryHelpPicture::OnBorder(const QPoint& p) const
{
    const QRect r = EditRectangle().normalized();
    const int left = r.x();
    const int top = r.y();
    // QRect::right() is one less than x plus width, so the far sides are computed here to pass
    // through the marker itself.
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    const bool inside = p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
    const bool strictly = p.x() > left && p.x() < right && p.y() > top && p.y() < bottom;
    return inside && !strictly;
}

// At most one vertical and one horizontal edge move, with marker 0 preferred when both are near;
// close to a corner, one of each moves. With a reach of 10, an edge at 100 follows a pointer at
// 109 but not one at 110.
void CephalometryHelpPicture::MoveEdges(const QPoint& p, int reach)
{
    if (std::abs(p.x() - A().x()) < reach)
        A().setX(p.x());
    else if (std::abs(p.x() - B().x()) < reach)
        B().setX(p.x());
    if (std::abs(p.y() - A().y()) < reach)
        A().setY(p.y());
    else if (std::abs(p.y() - B().y()) < reach)
        B().setY(p.y());
}

void CephalometryHelpPicture::mousePressEvent(QMouseEvent* event)
{
    if (showAll || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) || markers.size() < 2)
        return;
    // A second button pressed during a drag changes nothing, so the drag keeps the kind it started
    // with.
    if (!(dragging || edgeDrag || firstHandleDrag || secondHandleDrag)) {
        const QPoint p = event->pos();
        if (Handle(A()).contains(p)) {
            firstHandleDrag = true;
            A() = p;
        } else if (Handle(B()).contains(p)) {
            secondHandleDrag = true;
            B() = p;
        } else if (!OnBorder(p)) {
            // Away from handles and border a new rectangle starts with no size at the pointer, and
            // the moves then pull marker 1 away from it.
            dragging = true;
            A() = p;
            B() = p;
        } else {
            edgeDrag = true;
            MoveEdges(p, 10);
        }
        setCursor(Qt::ClosedHandCursor);
    }
    update();
    event->accept();
}

void CephalometryHelpPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (showAll || markers.size() < 2)
        return;
    const QPoint p = event->pos();
    const int w = image.width();
    const int h = image.height();
    if (dragging || edgeDrag || firstHandleDrag || secondHandleDrag) {
        setCursor(Qt::ClosedHandCursor);
        // Past the right or bottom side the corner jumps to the image's far corner: in a 300 x 200
        // picture, a pointer at (310, 50) gives (300, 200).
        const QPoint kept = p.x() < w && p.y() < h ? p : QPoint(w, h);
        if (firstHandleDrag)
            A() = kept;
        else if (secondHandleDrag || dragging)
            B() = kept;
        else
            MoveEdges(p, 20);
        if (A().x() > w && A().y() > h)
            A() = QPoint(w, h);
        if (B().x() > w && B().y() > h)
            B() = QPoint(w, h);
        update();
        event->accept();
        return;
    }
    if (Handle(A()).contains(p) || Handle(B()).contains(p) || OnBorder(p))
        setCursor(Qt::OpenHandCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void CephalometryHelpPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (showAll || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
        return;
    dragging = edgeDrag = firstHandleDrag = secondHandleDrag = false;
    setCursor(Qt::ArrowCursor);
    update();
}

void CephalometryHelpPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image);
    // Outside show-all mode only the mark is drawn; marker 1 takes part in the editing but is not
    // painted.
    const size_t count = showAll ? markers.size() : std::min<size_t>(markers.size(), 1);
    for (size_t k = 0; k < count; ++k) {
        const QPoint& m = markers[k];
        if (k < labels.size() && !labels[k].empty()) {
            painter.setPen(QPen(QColor(0, 0, 255), 2));
            painter.drawText(LabelOrigin(m.x(), m.y()), QString::fromStdWString(labels[k]));
        }
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        painter.drawLine(m.x() - 5, m.y(), m.x() + 5, m.y());
        painter.drawLine(m.x(), m.y() - 5, m.x(), m.y() + 5);
    }
}

} // namespace Components
} // namespace Vreo
