#pragma once

#include "components/card/scaledpicture.h"

#include <QRect>

class QImage;

namespace Vreo {
namespace RusianCard {
class RusianCardData;
}
namespace Components {

// The orthodontist's diary table: 48 boxes, material x 3 + stage, each click
// toggling its flag in the card.
class RussianJurnalPicture : public ScaledPicture
{
    Q_OBJECT

public:
    RussianJurnalPicture(RusianCard::RusianCardData* card, QWidget* parent);
    ~RussianJurnalPicture() override;

    // The box of flag i (0..47).
    static QRect Cell(int i);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage* image;
    RusianCard::RusianCardData* card;
};

} // namespace Components
} // namespace Vreo
