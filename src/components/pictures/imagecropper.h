#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <memory>

// A picture fitted into the widget with a crop rectangle that is moved and
// resized by its edges and corners, optionally at a fixed proportion.
class ImageCropper : public QWidget
{
    Q_OBJECT

public:
    // Where the mouse is against the crop rectangle.
    enum CursorPosition {
        CursorPositionUndefined = 0,
        CursorPositionMiddle,
        CursorPositionTop,
        CursorPositionBottom,
        CursorPositionLeft,
        CursorPositionRight,
        CursorPositionTopLeft,
        CursorPositionTopRight,
        CursorPositionBottomLeft,
        CursorPositionBottomRight,
    };

    explicit ImageCropper(QWidget* parent);
    ~ImageCropper() override;

    // The part of the picture under the crop rectangle.
    QPixmap CropImage() const;

    QRectF GetCroppingRect() const;
    void SetCroppingRect(const QRectF& rect);
    static CursorPosition HitTest(const QRectF& rect, const QPointF& point);
    // The rectangle a drag of (dx, dy) in a mode makes from the one at the
    // press; null when it would turn inside out.
    static QRectF Resized(const QRectF& atPress, CursorPosition mode, const QPointF& delta, bool proportionFixed,
                          const QSizeF& deltas);

public slots:
    void setImage(const QPixmap& image);
    void setBackgroundColor(const QColor& color);
    void setCroppingRectBorderColor(const QColor& color);
    void setProportion(const QSizeF& proportion);
    void setProportionFixed(bool fixed);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateCursor();

    struct State;
    std::unique_ptr<State> d;
};
