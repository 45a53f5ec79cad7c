/*
 * Shows the whole dental chart as a scaled picture, with a frame around the selected tooth and the
 * card's status letters on its surfaces. Teeth are handled under two keys: the index t, 0 to 51,
 * which orders the rectangles and the card's entries, and the two-digit tooth number, which the
 * selection and the ChangeTooth signal use. ToothNumber and ToothPosition convert between them.
 * Clicks pick a tooth by rectangle and arrow keys by Neighbour; both announce it through the
 * signal, and Return hands the keyboard to the tooth cell. The letters are read from the card at
 * each paint and not changed here.
 */
#include "components/card/russiantoothpicture.h"

#include "components/card/russiantooth.h"
#include "rusiancard/rusiancarddata.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace Vreo {
namespace Components {

namespace {

// All values are in unscaled picture coordinates, the same system that ToPicture returns for a
// click.
struct ToothGeometry
{
    // Left, top, width and height, not two corners.
    int rect[4];
    // Up to six x, y pairs, one for each surface letter. Teeth with fewer surfaces leave the rest
    // at zero, and those pairs must not be used as anchors.
    int anchors[12];
};

// Rectangles and letter anchors of the chart picture, in card order.
const ToothGeometry kTeeth[52] = {
    {{367, 6, 54, 38}, {371, 29, 390, 18, 413, 29, 390, 38}},
    {{309, 6, 54, 38}, {313, 29, 332, 18, 355, 29, 332, 38}},
    {{259, 11, 47, 45}, {263, 39, 278, 22, 295, 39, 278, 53, 279, 37}},
    {{207, 17, 47, 52}, {212, 48, 227, 29, 243, 48, 227, 65, 228, 48}},
    {{156, 17, 47, 52}, {161, 48, 176, 29, 192, 48, 176, 65, 177, 48}},
    {{107, 24, 47, 60}, {111, 59, 126, 36, 143, 59, 126, 80, 123, 60, 131, 60}},
    {{55, 24, 47, 60}, {60, 59, 74, 36, 91, 59, 74, 80, 71, 60, 80, 60}},
    {{3, 24, 47, 60}, {8, 59, 23, 36, 40, 59, 23, 80, 19, 60, 29, 60}},
    {{444, 6, 54, 38}, {448, 29, 466, 18, 489, 29, 466, 38}},
    {{502, 6, 54, 38}, {506, 29, 523, 18, 548, 29, 523, 38}},
    {{561, 11, 47, 45}, {564, 39, 580, 22, 596, 39, 580, 54, 578, 37}},
    {{611, 17, 47, 52}, {615, 48, 631, 29, 647, 48, 631, 66, 631, 48}},
    {{663, 17, 47, 52}, {666, 48, 682, 29, 698, 48, 682, 66, 682, 48}},
    {{712, 24, 47, 60}, {717, 59, 732, 36, 748, 59, 732, 80, 728, 60, 738, 60}},
    {{764, 24, 47, 60}, {768, 59, 783, 36, 800, 59, 783, 80, 780, 60, 790, 60}},
    {{815, 24, 47, 60}, {820, 59, 834, 36, 852, 59, 834, 80, 831, 60, 841, 60}},
    {{444, 347, 54, 38}, {448, 373, 466, 362, 489, 373, 466, 382}},
    {{501, 347, 54, 38}, {506, 373, 523, 362, 548, 373, 523, 382}},
    {{559, 337, 47, 45}, {564, 365, 580, 348, 596, 365, 580, 380, 578, 363}},
    {{610, 322, 47, 52}, {615, 353, 631, 334, 647, 353, 631, 371, 631, 353}},
    {{661, 322, 47, 52}, {666, 353, 682, 334, 698, 353, 682, 371, 682, 353}},
    {{712, 306, 47, 63}, {717, 343, 732, 320, 748, 343, 732, 364, 728, 344, 738, 344}},
    {{764, 306, 47, 63}, {768, 343, 783, 320, 800, 343, 783, 364, 780, 344, 790, 344}},
    {{815, 306, 47, 63}, {820, 343, 834, 320, 852, 343, 834, 364, 831, 344, 841, 344}},
    {{368, 347, 54, 38}, {371, 373, 390, 362, 413, 373, 390, 382}},
    {{309, 347, 54, 38}, {313, 373, 332, 362, 355, 373, 332, 382}},
    {{258, 337, 47, 45}, {263, 365, 278, 348, 295, 365, 278, 379, 279, 363}},
    {{207, 322, 47, 52}, {212, 353, 227, 334, 243, 353, 227, 370, 228, 353}},
    {{156, 322, 47, 52}, {161, 353, 176, 334, 192, 353, 176, 370, 177, 353}},
    {{107, 306, 47, 63}, {111, 343, 126, 320, 143, 343, 126, 364, 123, 344, 131, 344}},
    {{55, 306, 47, 63}, {60, 343, 74, 320, 91, 343, 74, 364, 71, 344, 80, 344}},
    {{3, 306, 47, 63}, {8, 343, 23, 320, 40, 343, 23, 364, 19, 344, 29, 344}},
    {{372, 110, 47, 35}, {378, 132, 393, 123, 414, 132, 393, 140}},
    {{321, 110, 47, 35}, {324, 132, 340, 123, 360, 132, 340, 140}},
    {{275, 114, 42, 40}, {278, 139, 290, 124, 306, 139, 290, 151, 291, 139}},
    {{228, 123, 42, 46}, {232, 152, 246, 134, 260, 152, 246, 166, 246, 152}},
    {{183, 123, 42, 46}, {187, 152, 200, 134, 216, 152, 200, 166, 198, 152, 206, 152}},
    {{444, 110, 47, 35}, {447, 132, 462, 123, 482, 132, 462, 140}},
    {{497, 110, 47, 35}, {500, 132, 516, 123, 536, 132, 516, 140}},
    {{550, 114, 42, 40}, {553, 139, 567, 124, 581, 139, 567, 151, 566, 139}},
    {{595, 123, 42, 46}, {599, 152, 613, 134, 627, 152, 613, 166, 613, 152}},
    {{640, 123, 42, 46}, {644, 152, 656, 134, 672, 152, 656, 166, 654, 152, 664, 152}},
    {{444, 248, 47, 34}, {447, 271, 462, 262, 482, 271, 462, 279}},
    {{497, 248, 47, 34}, {500, 271, 516, 262, 536, 271, 516, 279}},
    {{550, 238, 42, 40}, {553, 261, 567, 246, 581, 261, 567, 273, 566, 261}},
    {{595, 223, 42, 46}, {599, 252, 613, 234, 627, 252, 613, 266, 613, 252}},
    {{640, 223, 42, 46}, {644, 252, 656, 234, 672, 252, 656, 266, 654, 252, 664, 252}},
    {{375, 248, 47, 34}, {378, 271, 393, 262, 414, 271, 393, 279}},
    {{322, 248, 47, 34}, {324, 271, 340, 262, 360, 271, 340, 279}},
    {{275, 238, 42, 40}, {278, 261, 290, 246, 306, 261, 290, 273, 291, 261}},
    {{228, 223, 42, 46}, {232, 252, 246, 234, 260, 252, 246, 266, 246, 252}},
    {{183, 223, 42, 46}, {187, 252, 200, 234, 216, 252, 200, 266, 198, 252, 206, 252}},
};

// The four rows of the chart, left to right on the screen.
const std::vector<std::vector<int>>& Rows()
{
    // Neighbour moves left and right by position in these rows, so their order must match the
    // picture. The numbers fall towards the midline and rise after it, which is why 11 stands next
    // to 21.
    static const std::vector<std::vector<int>> rows = {
        {18, 17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27, 28},
        {55, 54, 53, 52, 51, 61, 62, 63, 64, 65},
        {85, 84, 83, 82, 81, 71, 72, 73, 74, 75},
        {48, 47, 46, 45, 44, 43, 42, 41, 31, 32, 33, 34, 35, 36, 37, 38}};
    return rows;
}

} // namespace

// The picture with the frame of a picked tooth.
RussianToothPicture::RussianToothPicture(RusianCard::RusianCardData* cardData, QWidget* parent)
    : ScaledPicture(QSize(874, 393), parent), chartImage(new QImage(QStringLiteral(":/resources/rusiantooth.png"))),
      card(cardData)
{
    // Without a focus policy the widget would not receive the arrow keys that keyPressEvent
    // handles.
    setFocusPolicy(Qt::StrongFocus);
    int anchor = 0;
    for (int t = 0; t < 52; ++t) {
        const ToothGeometry& tooth = kTeeth[t];
        toothRects[t] = QRect(tooth.rect[0], tooth.rect[1], tooth.rect[2], tooth.rect[3]);
        // The anchors are packed into one flat array with no gaps, tooth after tooth. The paint
        // loop counts through it with the same ToothEntryCount, so both loops must keep the same
        // order. The table must also give a tooth at least as many pairs as that count.
        for (int i = 0; i < RusianCard::RusianCardData::ToothEntryCount(t); ++i)
            letterAnchors[anchor++] = QPoint(tooth.anchors[2 * i], tooth.anchors[2 * i + 1]);
    }
}

RussianToothPicture::~RussianToothPicture() { delete chartImage; }

// The order of the card's teeth decides what index t means, so kTeeth has to list its geometry in
// that order.
int RussianToothPicture::ToothNumber(int t) { return RusianCard::RusianCardData::ToothCode(t); }

// Searches the 52 numbers in turn and gives -1 for a number that is not on the chart, which
// callers test before using it as an index.
int RussianToothPicture::ToothPosition(int tooth)
{
    for (int t = 0; t < 52; ++t)
        if (ToothNumber(t) == tooth)
            return t;
    return -1;
}

int RussianToothPicture::Neighbour(int tooth, int key)
{
    // A number off the chart has no row to search, so it comes back unchanged.
    if (ToothPosition(tooth) < 0)
        return tooth;
    const auto& rows = Rows();
    int row = 0;
    int column = 0;
    for (int r = 0; r < 4; ++r) {
        const auto found = std::find(rows[r].begin(), rows[r].end(), tooth);
        if (found != rows[r].end()) {
            row = r;
            column = static_cast<int>(found - rows[r].begin());
        }
    }
    const int count = static_cast<int>(rows[row].size());
    // Moves wrap within the row. From 18, column 0, Left gives (0 + 16 - 1) % 16 = 15, which is
    // tooth 28; adding count first keeps the remainder from going negative.
    if (key == Qt::Key_Left)
        return rows[row][(column + count - 1) % count];
    if (key == Qt::Key_Right)
        return rows[row][(column + 1) % count];
    // Up and down stay in the column of the same side and position.
    const int side = tooth / 10;
    const int position = tooth % 10;
    // Quadrants 1, 4, 5 and 8 fill the left half of the rows on the screen, so a column must be
    // built from these four or from the other four.
    const bool right = side == 1 || side == 4 || side == 5 || side == 8;
    std::vector<int> column4;
    if (position <= 5)
        column4 = right ? std::vector<int>{10 + position, 50 + position, 80 + position, 40 + position}
                        : std::vector<int>{20 + position, 60 + position, 70 + position, 30 + position};
    else
        column4 = right ? std::vector<int>{10 + position, 40 + position} : std::vector<int>{20 + position, 30 + position};
    // Positions 1 to 5 have a column of four teeth, from top to bottom, and 6 to 8 one of two, as
    // the two middle rows end at position 5. From 14 the column is 14, 54, 84, 44: Down gives 54
    // and Up wraps to 44. From 16 both keys give 46.
    const int n = static_cast<int>(column4.size());
    const int at = static_cast<int>(std::find(column4.begin(), column4.end(), tooth) - column4.begin());
    if (key == Qt::Key_Down)
        return column4[(at + 1) % n];
    if (key == Qt::Key_Up)
        return column4[(at + n - 1) % n];
    return tooth;
}

void RussianToothPicture::mousePressEvent(QMouseEvent* event)
{
    // The rectangles are in picture coordinates, so the point has to be converted before the test.
    // A press outside them all keeps the selection and sends no signal.
    const QPoint point = ToPicture(event->pos());
    for (int t = 0; t < 52; ++t)
        if (toothRects[t].contains(point)) {
            const int tooth = ToothNumber(t);
            // The signal goes out before selectedTooth changes, so a directly connected slot still
            // finds the old selection here. The arrow keys do it the other way round.
            emit ChangeTooth(tooth);
            selectedTooth = tooth;
            break;
        }
    repaint();
}

void RussianToothPicture::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        selectedTooth = Neighbour(selectedTooth, event->key());
        emit ChangeTooth(selectedTooth);
        break;
    case Qt::Key_Return:
        // The tooth cell is optional. When it is set, it takes the focus and starts at surface 1,
        // ready for its own arrow and letter keys.
        if (toothCell != nullptr) {
            toothCell->setFocus(Qt::OtherFocusReason);
            toothCell->SetSelectedSurface(1);
        }
        break;
    default:
        break;
    }
    repaint();
}

void RussianToothPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // From here on picture coordinates can be used as they are, and the pen widths and letters
    // scale with the chart.
    painter.scale(Scale(), Scale());
    painter.drawImage(0, 0, *chartImage);
    painter.setPen(QPen(QColor(QStringLiteral("red")), 5));
    // A selection that is not on the chart gives -1, and no frame is drawn.
    const int position = ToothPosition(selectedTooth);
    if (position >= 0) {
        const QRect rect = toothRects[position];
        painter.drawRects(&rect, 1);
    }
    painter.setPen(QPen(QColor(QStringLiteral("red"))));
    // Without a card the chart and the frame still appear, just without letters.
    if (card == nullptr)
        return;
    int anchor = 0;
    // The anchor index advances for empty entries too; otherwise later letters would slip onto the
    // surfaces of earlier ones. If the first tooth has 4 entries, the second starts at anchor 4
    // whether or not the first has letters.
    for (int t = 0; t < 52; ++t)
        for (int i = 0; i < RusianCard::RusianCardData::ToothEntryCount(t); ++i, ++anchor)
            if (!card->DentalFormula[t][i].empty())
                painter.drawText(letterAnchors[anchor], QString::fromStdWString(card->DentalFormula[t][i]));
}

} // namespace Components
} // namespace Vreo
