#pragma once

#include "components/card/scaledpicture.h"

#include <QPoint>
#include <QRect>

#include <array>

class QImage;

namespace Vreo {
namespace RusianCard {
class RusianCardData;
}
namespace Components {

class RusianTooth;

// The tooth chart of the dental formula: the 52 teeth with the card's status
// letters; a click or an arrow key picks a tooth and reports it by ChangeTooth.
// A widget narrower than the chart shows it scaled down to its width.
class RussianToothPicture : public ScaledPicture
{
    Q_OBJECT

public:
    RussianToothPicture(RusianCard::RusianCardData* card, QWidget* parent);
    ~RussianToothPicture() override;

    void SetToothCell(RusianTooth* cell) { toothCell = cell; }
    int GetSelectedTooth() const { return selectedTooth; }
    // The tooth number of the t-th tooth (0..51) of the chart order.
    static int ToothNumber(int t);
    // The position (0..51) of a tooth number, or -1.
    static int ToothPosition(int tooth);
    // The tooth the navigation rule gives for a key from a tooth.
    static int Neighbour(int tooth, int key);
    // In the chart's own coordinates, those of the widget at its size hint.
    const QRect& ToothRect(int t) const { return toothRects[t]; }
    // The anchor of the i-th (0-based) status string of the 260 in card order.
    const QPoint& LetterAnchor(int i) const { return letterAnchors[i]; }

signals:
    void ChangeTooth(int tooth);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage* chartImage;
    int selectedTooth = -1;
    RusianCard::RusianCardData* card;
    RusianTooth* toothCell = nullptr;
    std::array<QRect, 52> toothRects;
    std::array<QPoint, 260> letterAnchors;
};

} // namespace Components
} // namespace Vreo
