#include "components/widgets/toothedit.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace Vreo {
namespace Components {

namespace {

// Digits 1..8 in 5 x 7 pixels, one row a string.
const char* const kDigits[8][7] = {
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
};

// The Palmer picture of a tooth index: its place in the quadrant as a digit
// and the quadrant's corner of two lines.
QImage PalmerPicture(int toothIndex)
{
    QImage image(35, 15, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (toothIndex < 0 || toothIndex > 31)
        return image;
    const int quadrant = toothIndex / 8;
    const QRgb black = qRgba(0, 0, 0, 255);
    const char* const* digit = kDigits[toothIndex % 8];
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 5; ++x) {
            if (digit[y][x] == '#')
                image.setPixel(16 + x, 4 + y, black);
        }
    }
    const int row = quadrant < 2 ? 13 : 1;
    const int column = (quadrant == 0 || quadrant == 3) ? 33 : 1;
    for (int x = 1; x <= 33; ++x)
        image.setPixel(x, row, black);
    for (int y = 1; y <= 13; ++y)
        image.setPixel(column, y, black);
    return image;
}

} // namespace

ToothEdit::ToothEdit(const std::wstring& imagePath, int number, QWidget* parent)
    : QWidget(parent), m_number(number)
{
    // A missing file goes not to the image reader, which would look for it
    // with every image format's suffix. The tooth pictures of the tabs are
    // drawn here when no file gives them.
    const QString path = QString::fromStdWString(imagePath);
    if (QFileInfo(path).isFile())
        m_image.load(path);
    if (m_image.isNull()) {
        m_image = PalmerPicture(number);
        m_drawn = true;
    }
}

void ToothEdit::mousePressEvent(QMouseEvent* event)
{
    emit FocusIn(this);
    event->ignore();
}

void ToothEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_drawn) {
        QImage tinted = m_image;
        QPainter tint(&tinted);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(tinted.rect(), palette().color(foregroundRole()));
        tint.end();
        painter.drawImage(0, 0, tinted);
    } else {
        painter.drawImage(0, 0, m_image);
    }
    if (m_selected) {
        painter.setPen(QPen(Qt::red, 1));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

} // namespace Components
} // namespace Vreo
