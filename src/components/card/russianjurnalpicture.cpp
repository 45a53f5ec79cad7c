/*
 * Shows a diary table as a scaled picture and lets clicks tick its boxes. A press is mapped back
 * to picture coordinates and toggles the matching flag directly in the card; the repaint then
 * crosses out the boxes whose flag is set. The hit test and the drawing both go through Cell, so
 * they agree on where a box lies. The card is not owned here and has to outlive the widget.
 */
#include "components/card/russianjurnalpicture.h"

#include "rusiancard/rusiancarddata.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace Vreo {
namespace Components {

namespace {

// Corners (left, top, right, bottom) of each material's boxes, stage by stage.
constexpr int kCells[16][3][4] = {
    {{430, 49, 442, 60}, {588, 49, 599, 60}, {746, 49, 758, 60}},
    {{401, 79, 413, 90}, {558, 79, 570, 90}, {716, 79, 728, 90}},
    {{430, 79, 442, 90}, {588, 79, 599, 90}, {746, 79, 758, 90}},
    {{460, 79, 472, 90}, {617, 79, 629, 90}, {775, 79, 786, 90}},
    {{416, 106, 428, 118}, {574, 106, 586, 118}, {732, 106, 744, 118}},
    {{444, 106, 457, 118}, {603, 106, 614, 118}, {760, 106, 772, 118}},
    {{401, 138, 413, 150}, {558, 138, 570, 150}, {716, 138, 728, 150}},
    {{430, 138, 442, 150}, {588, 138, 599, 150}, {746, 138, 758, 150}},
    {{460, 138, 472, 150}, {617, 138, 629, 150}, {775, 138, 786, 150}},
    {{401, 172, 413, 185}, {558, 172, 570, 185}, {716, 172, 728, 185}},
    {{430, 172, 442, 185}, {588, 172, 599, 185}, {746, 172, 758, 185}},
    {{460, 172, 472, 185}, {617, 172, 629, 185}, {775, 172, 786, 185}},
    {{430, 205, 442, 216}, {588, 205, 599, 216}, {746, 205, 758, 216}},
    {{430, 264, 442, 273}, {588, 264, 599, 273}, {746, 264, 758, 273}},
    {{430, 233, 442, 244}, {588, 233, 599, 244}, {746, 233, 758, 244}},
    {{430, 291, 442, 302}, {588, 291, 599, 302}, {746, 291, 758, 302}}};

} // namespace

RussianJurnalPicture::RussianJurnalPicture(RusianCard::RusianCardData* cardIn, QWidget* parent)
    : ScaledPicture(QSize(850, 330), parent), image(new QImage(QStringLiteral(":/resources/russianjurnal.PNG"))),
      card(cardIn)
{
    setFocusPolicy(Qt::StrongFocus);
}

RussianJurnalPicture::~RussianJurnalPicture() { delete image; }

// Flag i is material i / 3 at stage i % 3, so flag 4 is row 1, column 1 of the table: corners
// (558, 79) and (570, 90). Both corners belong to the rectangle, which makes it 13 wide and 12
// high. An i outside 0 to 47 would read past the table.
QRect RussianJurnalPicture::Cell(int i)
{
    const int* c = kCells[i / 3][i % 3];
    return QRect(QPoint(c[0], c[1]), QPoint(c[2], c[3]));
}

void RussianJurnalPicture::mousePressEvent(QMouseEvent* event)
{
    for (int i = 0; i < static_cast<int>(card->DiaryDocumentation.size()); ++i)
        if (Cell(i).contains(ToPicture(event->pos())))
            card->DiaryDocumentation[i] = !card->DiaryDocumentation[i];
    repaint();
}

void RussianJurnalPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaling the painter lets the picture and the crosses use the same unscaled coordinates that
    // ToPicture gives for clicks.
    painter.scale(Scale(), Scale());
    painter.drawImage(0, 0, *image);
    painter.setPen(QPen(QColor(QStringLiteral("black")), 2));
    for (int i = 0; i < static_cast<int>(card->DiaryDocumentation.size()); ++i)
        if (card->DiaryDocumentation[i]) {
            const QRect cell = Cell(i);
            painter.drawLine(cell.topLeft(), cell.bottomRight());
            painter.drawLine(cell.topRight(), cell.bottomLeft());
        }
    painter.end();
}

} // namespace Components
} // namespace Vreo
