#pragma once

#include "components/card/scaledpicture.h"

#include <QRect>

#include <array>

class QAbstractButton;
class QImage;

namespace Vreo {
namespace RusianCard {
class RusianCardData;
}
namespace Components {

// The arch forms of the card: a click on a form's upper or lower box marks that
// form for the upper or lower arch in the card, a second click clears it.
class RussianArcPicture : public ScaledPicture
{
    Q_OBJECT

public:
    RussianArcPicture(RusianCard::RusianCardData* card, QAbstractButton* normalForm, QWidget* parent);
    ~RussianArcPicture() override;

    // The upper (arch 0) or lower (arch 1) box of form 1..5.
    static QRect Box(int form, int arch);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage* image;
    QAbstractButton* normalForm;
    RusianCard::RusianCardData* card;
};

} // namespace Components
} // namespace Vreo
