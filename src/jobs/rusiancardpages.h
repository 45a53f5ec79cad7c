#pragma once

// The values of the medical card drawn over the nine page pictures of the
// printed form, in page pixels at 600 dpi.

#include <QPen>
#include <QString>
#include <QTransform>

#include <string>

class QPainter;
class QRect;

namespace Vreo {
namespace RusianCard {
class RusianCardData;
}
namespace Geometry {

// Where a page of the form goes on paper of the given size (pixels, the
// painter's origin at the paper's corner): its picture reaches to 4 mm of its
// right edge (page 2), so each page is drawn a little smaller round the
// paper's middle and keeps 6 mm of blank paper on every side.
QTransform CardPageTransform(double paperWidth, double paperHeight);

class CardPagePainter
{
public:
    CardPagePainter(QPainter& painter, const RusianCard::RusianCardData& card, const std::wstring& cardNumber);

    // The items of page 1 to 9 (8 and 9 have none).
    void DrawPage(int page);

    // Alignment flags of the boxes.
    static constexpr int kCentred = 132;
    static constexpr int kLeftTop = 1;
    static constexpr int kWrapped = 4096;
    static constexpr int kOneLine = 0;

private:
    void Page1();
    void Page2();
    void Page3();
    void Page4();
    void Page5();
    void Page6();
    void Page7();
    // The lines of a long text in a block of at most maxLines ruled lines; a text cut
    // there ends with "…".
    void TextBlock(int x, int y0, int maxLines, const std::wstring& text);

    void PointText(int x, int y, const QString& text);
    // The box is kept on the page; a text that does not fit is cut and ends with "…".
    void BoxText(int x, int y, int w, int h, int flags, const QString& text);
    void ChoiceCircle(int cx, int cy);
    void CrossMark(int x, int y, int w = 56, int h = 53);
    void Line(int x1, int y1, int x2, int y2);
    void UseChoicePen();
    void UseLinePen();

    // A circle or a cross at the position of the chosen option (1-based); nothing for
    // another value.
    template <size_t N>
    void Choice(int value, const int (&positions)[N][2], bool circle);
    void Cross(bool set, int x, int y)
    {
        if (set) {
            CrossMark(x, y);
        }
    }

    QPainter& m_painter;
    const RusianCard::RusianCardData& m_card;
    std::wstring m_cardNumber;
    QPen m_linePen;
    QPen m_choicePen;
};

// A date as dd-MM-yyyy; an invalid date as nothing.
QString CardDate(const class QDate& date);
// Line breaks replaced by ",".
QString OneLine(const std::wstring& text);

} // namespace Geometry
} // namespace Vreo
