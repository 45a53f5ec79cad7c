#pragma once

#include <QSize>
#include <QWidget>

namespace Vreo {
namespace Components {

// A drawn picture of a fixed size that a narrower widget shows scaled down to
// its width, keeping its proportions; the subclasses draw and hit-test in the
// picture's own coordinates through Scale and ToPicture.
class ScaledPicture : public QWidget
{
public:
    ScaledPicture(QSize pictureSize, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    // The picture's size in the widget over its own size, at most 1.
    double Scale() const;
    // A point of the widget in the picture's coordinates.
    QPoint ToPicture(const QPoint& point) const;

private:
    QSize m_pictureSize;
};

} // namespace Components
} // namespace Vreo
