#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

namespace Vreo {
namespace Components {

// A picture fitted into the widget with its aspect ratio kept, optionally
// over a grey grid; a click can hide the widget and its parent.
class ScaledViewPictureWidget : public QWidget
{
    Q_OBJECT

public:
    ScaledViewPictureWidget(QWidget* parent, bool hideOnClick, bool drawGrid);

    // An image equal to the one shown changes nothing.
    void SetImage(const QImage& image);
    const QImage& GetImage() const { return picture; }
    const QImage& GetFittedImage() const { return fittedImage; }
    // Where the grid's vertical and horizontal lines lie for a size.
    static std::vector<int> GridLines(int extent);

signals:
    void Clicked();

public slots:
    void ClickedSlot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The fitted copy for the current size, made again only when the size
    // or the picture changed.
    void Fit();

    QImage fittedImage;
    QImage picture;
    QWidget* parentWidget;
    const bool hideOnClick;
    const bool drawGrid;
    QSize fittedFor;
};

} // namespace Components
} // namespace Vreo
