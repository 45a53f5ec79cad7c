/*
 * Draws a picture fitted into the widget, lets the mouse move or resize a rectangle over it, and
 * cuts that part out of the full-size picture. The rectangle is held in widget coordinates;
 * CropImage alone converts it to picture pixels, repeating the fit that paintEvent draws, so the
 * two must change together. A press records the rectangle and the part hit, moves compute a new
 * rectangle from that record, and the release ends the drag. The first paint places a default
 * rectangle if none was set.
 */
#include "components/pictures/imagecropper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

// The croppingRect and rectAtPress are in widget coordinates, and a null croppingRect means not
// placed yet. The deltas follow from the proportion: its width over its height, then its height
// over its width.
struct ImageCropper::State
{
    QPixmap picture;
    QRectF croppingRect;
    QRectF rectAtPress;
    CursorPosition cursorPosition = CursorPositionUndefined;
    bool pressed = false;
    bool proportionFixed = false;
    QPointF pressPosition{0.0, 0.0};
    QSizeF proportion{1.0, 1.0};
    QSizeF deltas{1.0, 1.0};
    QColor background = Qt::black;
    QColor border = Qt::white;
    // The fitted copy of the picture for the widget size.
    QPixmap scaled;
    // Starts as -1 x -1, which no widget has, so the first paint always fills the cache.
    QSize scaledFor;
    qint64 scaledKey = 0;
};

ImageCropper::ImageCropper(QWidget* parent) : QWidget(parent), d(std::make_unique<State>())
{
    setMinimumSize(300, 300);
    // Without tracking, moves would arrive only while a button is down and the cursor could not
    // follow the part hovered over.
    setMouseTracking(true);
}

// Defined here because the unique_ptr can delete State only where the struct is complete.
ImageCropper::~ImageCropper() = default;

QRectF ImageCropper::GetCroppingRect() const
{
    return d->croppingRect;
}

// Takes widget coordinates and does not apply a fixed proportion. A null rectangle makes the next
// paint put the default one back.
void ImageCropper::SetCroppingRect(const QRectF& rect)
{
    d->croppingRect = rect;
    update();
}

void ImageCropper::setImage(const QPixmap& image)
{
    d->picture = image;
    update();
}

void ImageCropper::setBackgroundColor(const QColor& color)
{
    d->background = color;
    update();
}

void ImageCropper::setCroppingRectBorderColor(const QColor& color)
{
    d->border = color;
    update();
}

void ImageCropper::setProportion(const QSizeF& proportion)
{
    if (!qFuzzyCompare(proportion.width(), d->proportion.width()) ||
        !qFuzzyCompare(proportion.height(), d->proportion.height())) {
        d->proportion = proportion;
        // A proportion of 4:3 gives 1.333 and 0.75. Neither side may be zero, as each divides the
        // other.
        d->deltas.setWidth(static_cast<float>(proportion.width()) / static_cast<float>(proportion.height()));
        d->deltas.setHeight(static_cast<float>(proportion.height()) / static_cast<float>(proportion.width()));
    }
    if (d->proportionFixed && !d->croppingRect.isNull()) {
        const float ratio = static_cast<float>(d->croppingRect.width()) / static_cast<float>(d->croppingRect.height());
        const float wanted = static_cast<float>(d->proportion.width()) / static_cast<float>(d->proportion.height());
        if (ratio != wanted) {
            // The shorter side is kept and the other follows, with the top left corner in place:
            // at 4:3, 150 x 150 becomes 200 x 150, and 90 x 120 becomes 90 x 67.5.
            if (d->croppingRect.width() < d->croppingRect.height())
                d->croppingRect.setHeight(d->croppingRect.width() * d->deltas.height());
            else
                d->croppingRect.setWidth(d->croppingRect.height() * d->deltas.width());
            update();
        }
    }
}

void ImageCropper::setProportionFixed(bool fixed)
{
    if (fixed == d->proportionFixed)
        return;
    d->proportionFixed = fixed;
    // Passing the stored proportion leaves the factors alone; the call is for its second half,
    // which reshapes the rectangle when the proportion has just become fixed.
    setProportion(d->proportion);
}

ImageCropper::CursorPosition ImageCropper::HitTest(const QRectF& rect, const QPointF& point)
{
    // The edges count as inside, but a point beyond them hits nothing, so an edge can be grabbed
    // only from within.
    if (!(point.x() >= rect.left() && point.x() <= rect.right() && point.y() >= rect.top() &&
          point.y() <= rect.bottom()))
        return CursorPositionUndefined;
    const int x = static_cast<int>(point.x());
    const int y = static_cast<int>(point.y());
    const int left = static_cast<int>(rect.left());
    const int right = static_cast<int>(rect.right());
    const int top = static_cast<int>(rect.top());
    const int bottom = static_cast<int>(rect.bottom());
    // Both bounds are exclusive: with the left edge at 100, x = 109 is near it and x = 110 is not.
    const auto near = [](int coordinate, int edge) { return edge - 10 < coordinate && coordinate < edge + 10; };
    const bool nearTop = near(y, top);
    const bool nearBottom = near(y, bottom);
    const bool nearLeft = near(x, left);
    const bool nearRight = near(x, right);
    // Corners come before edges, since a point near a corner is near two edges as well. In a
    // rectangle so small that the bands overlap, left wins over right and top over bottom.
    if (nearTop && nearLeft)
        return CursorPositionTopLeft;
    if (nearBottom && nearLeft)
        return CursorPositionBottomLeft;
    if (nearTop && nearRight)
        return CursorPositionTopRight;
    if (nearBottom && nearRight)
        return CursorPositionBottomRight;
    if (nearLeft)
        return CursorPositionLeft;
    if (nearRight)
        return CursorPositionRight;
    if (nearTop)
        return CursorPositionTop;
    if (nearBottom)
        return CursorPositionBottom;
    return CursorPositionMiddle;
}

// Always starts from the rectangle at the press, with delta as the whole way since then, so
// successive moves add up no error. Modes other than edges and corners return the rectangle
// unchanged.
QRectF ImageCropper::Resized(const QRectF& atPress, CursorPosition mode, const QPointF& delta, bool fixed,
                             const QSizeF& deltas)
{
    QRectF r = atPress;
    const double dx = delta.x();
    const double dy = delta.y();
    const double W = deltas.width();
    const double H = deltas.height();
    if (!fixed) {
        switch (mode) {
        case CursorPositionTop: r.setTop(r.top() + dy); break;
        case CursorPositionBottom: r.setBottom(r.bottom() + dy); break;
        case CursorPositionLeft: r.setLeft(r.left() + dx); break;
        case CursorPositionRight: r.setRight(r.right() + dx); break;
        case CursorPositionTopLeft: r.setLeft(r.left() + dx); r.setTop(r.top() + dy); break;
        case CursorPositionTopRight: r.setTop(r.top() + dy); r.setRight(r.right() + dx); break;
        case CursorPositionBottomLeft: r.setBottom(r.bottom() + dy); r.setLeft(r.left() + dx); break;
        case CursorPositionBottomRight: r.setBottom(r.bottom() + dy); r.setRight(r.right() + dx); break;
        default: break;
        }
    } else {
        // An edge drag changes the other side as well: at 4:3, pulling the top of 200 x 150 up by
        // 30 gives a height of 180 and moves the right edge out by 40, to 240 x 180.
        const auto top = [&] { r.setTop(r.top() + dy); r.setRight(r.right() - W * dy); };
        const auto bottom = [&] { r.setBottom(r.bottom() + dy); r.setRight(r.right() + W * dy); };
        switch (mode) {
        case CursorPositionTop: top(); break;
        case CursorPositionBottom: bottom(); break;
        case CursorPositionLeft: r.setTop(r.top() + H * dx); r.setLeft(r.left() + dx); break;
        case CursorPositionRight: r.setTop(r.top() - H * dx); r.setRight(r.right() + dx); break;
        // In each corner mode the axis that gives the larger rectangle leads and the other
        // follows. Dragging the bottom right corner by (40, 10) at 4:3 compares 10 with 0.75 * 40
        // = 30, so x leads and 200 x 150 becomes 240 x 180.
        case CursorPositionTopLeft:
            if (dy > H * dx) {
                r.setTop(r.top() + H * dx);
                r.setLeft(r.left() + dx);
            } else {
                r.setTop(r.top() + dy);
                r.setLeft(r.left() + W * dy);
            }
            break;
        case CursorPositionTopRight:
            if (dy > -(H * dx)) {
                r.setTop(r.top() - H * dx);
                r.setRight(r.right() + dx);
            } else {
                top();
            }
            break;
        case CursorPositionBottomLeft:
            if (H * dx < -dy) {
                r.setBottom(r.bottom() - H * dx);
                r.setLeft(r.left() + dx);
            } else {
                r.setBottom(r.bottom() + dy);
                r.setLeft(r.left() - W * dy);
            }
            break;
        case CursorPositionBottomRight:
            if (dy < H * dx) {
                r.setBottom(r.bottom() + H * dx);
                r.setRight(r.right() + dx);
            } else {
                bottom();
            }
            break;
        default: break;
        }
    }
    // A side of exactly zero is refused too; mouseMoveEvent then keeps the last valid rectangle.
    if (r.left() >= r.right() || r.top() >= r.bottom())
        return QRectF();
    return r;
}

void ImageCropper::UpdateCursor()
{
    switch (d->cursorPosition) {
    case CursorPositionUndefined: setCursor(Qt::ArrowCursor); break;
    case CursorPositionMiddle: setCursor(d->pressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor); break;
    case CursorPositionTop:
    case CursorPositionBottom: setCursor(Qt::SizeVerCursor); break;
    case CursorPositionLeft:
    case CursorPositionRight: setCursor(Qt::SizeHorCursor); break;
    case CursorPositionTopLeft:
    case CursorPositionBottomRight: setCursor(Qt::SizeFDiagCursor); break;
    case CursorPositionTopRight:
    case CursorPositionBottomLeft: setCursor(Qt::SizeBDiagCursor); break;
    }
}

void ImageCropper::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Set before UpdateCursor, which shows the closed hand only while pressed.
        d->pressed = true;
        d->pressPosition = event->localPos();
        d->rectAtPress = d->croppingRect;
    }
    d->cursorPosition = HitTest(d->croppingRect, event->localPos());
    UpdateCursor();
}

void ImageCropper::mouseMoveEvent(QMouseEvent* event)
{
    if (!d->pressed) {
        d->cursorPosition = HitTest(d->croppingRect, event->localPos());
        UpdateCursor();
        return;
    }
    // The mode stays as it was at the press, so a drag goes on when the pointer leaves the edge. A
    // press outside the rectangle drags nothing.
    if (d->cursorPosition == CursorPositionUndefined)
        return;
    const QPointF delta = event->localPos() - d->pressPosition;
    if (d->cursorPosition == CursorPositionMiddle) {
        // The position is not limited to the picture or the widget.
        d->croppingRect.moveTo(d->rectAtPress.topLeft() + delta);
    } else {
        const QRectF r = Resized(d->rectAtPress, d->cursorPosition, delta, d->proportionFixed, d->deltas);
        if (!r.isNull())
            d->croppingRect = r;
    }
    update();
}

void ImageCropper::mouseReleaseEvent(QMouseEvent*)
{
    d->pressed = false;
    UpdateCursor();
}

void ImageCropper::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The fitted copy is made again only for a new size or picture.
    if (d->scaledFor != size() || d->scaledKey != d->picture.cacheKey()) {
        d->scaled = d->picture.isNull() ? QPixmap()
                                        : d->picture.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
        d->scaledFor = size();
        d->scaledKey = d->picture.cacheKey();
    }
    painter.fillRect(rect(), d->background);
    // Equal heights mean the picture fills the height and is centred across; otherwise it fills
    // the width and is centred down.
    if (height() == d->scaled.height())
        painter.drawPixmap((width() - d->scaled.width()) / 2, 0, d->scaled);
    else
        painter.drawPixmap(0, (height() - d->scaled.height()) / 2, d->scaled);

    // Placed here rather than in the constructor, as the centre depends on the widget's size: 400
    // x 300 puts the top left corner at (125, 75).
    if (d->croppingRect.isNull()) {
        d->croppingRect.setSize(QSizeF(150, 150));
        d->croppingRect.moveTo((width() - 150) * 0.5, (height() - 150) * 0.5);
    }
    QPainterPath outside;
    // With the odd-even rule the area covered by both rectangles stays unfilled, so only the
    // surroundings are darkened.
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRect(QRectF(rect()));
    outside.addRect(d->croppingRect);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 120));
    painter.drawPath(outside);

    const QRectF& r = d->croppingRect;
    painter.setPen(d->border);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    // Nine 6 x 6 handles mark corners, edge middles and centre. They are only drawn; HitTest uses
    // its own, wider bands.
    const int L = static_cast<int>(r.left() - 2);
    const int R = static_cast<int>(r.right() - 2);
    const int T = static_cast<int>(r.top() - 2);
    const int B = static_cast<int>(r.bottom() - 2);
    const int X = static_cast<int>(r.center().x() - 3);
    const int Y = static_cast<int>(r.center().y() - 3);
    for (const QPoint& corner : {QPoint(L, T), QPoint(X, T), QPoint(R, T), QPoint(L, Y), QPoint(X, Y), QPoint(R, Y),
                                 QPoint(L, B), QPoint(X, B), QPoint(R, B)})
        painter.fillRect(QRect(corner, QSize(6, 6)), d->border);
    QPen dashed(d->border);
    dashed.setStyle(Qt::DashLine);
    painter.setPen(dashed);
    painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

QPixmap ImageCropper::CropImage() const
{
    // Must give the same fit as paintEvent. A 1200 x 600 picture in a 400 x 300 widget is shown at
    // 400 x 200, with top = 50 and both factors 3.
    const QSize s = d->picture.size().scaled(size(), Qt::KeepAspectRatio);
    float left = 0.0f;
    float top = 0.0f;
    if (height() == s.height())
        left = static_cast<float>(width() - s.width()) * 0.5f;
    else
        top = static_cast<float>(height() - s.height()) * 0.5f;
    const float xf = static_cast<float>(d->picture.width()) / static_cast<float>(s.width());
    const float yf = static_cast<float>(d->picture.height()) / static_cast<float>(s.height());
    const QRectF& r = d->croppingRect;
    // In that example the default rectangle at (125, 75), 150 x 150, becomes (375, 75), 450 x 450.
    // Copying from the original keeps its full resolution; an empty part, as before the first
    // paint, copies the whole picture.
    const QRect part(static_cast<int>(std::lround((r.left() - left) * xf)),
                     static_cast<int>(std::lround((r.top() - top) * yf)), static_cast<int>(std::lround(r.width() * xf)),
                     static_cast<int>(std::lround(r.height() * yf)));
    return d->picture.copy(part);
}
