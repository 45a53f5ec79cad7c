/*
 * Draws one tooth as a square divided into surfaces and lets the user give each surface a status
 * letter. The selected surface is the shared state: mouse and arrow keys move it, and the letter
 * keys and the status menu write into the letter slot it points to. Changes are then passed to the
 * wizard, if one is set, and the focus target is repainted to follow. SurfaceRegion is the common
 * geometry for hit testing, letter placement and the red outline. SetTooth changes the tooth but
 * not the letters, which the caller supplies through SetSurfaceLetters.
 */
#include "components/card/russiantooth.h"

#include "components/card/rusiancardwizard.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace Vreo {
namespace Components {

namespace {

// The first character of an entry is what gets stored as the surface letter, so an entry must
// begin with its letter.
const char16_t* const kStatusEntries[] = {u"С - кариес в стадии пятна", u"К - кариозная полость", u"П - пломба",
                                          u"Г - гипоплазия",            u"Ф - флюороз",           u"R - корень"};

} // namespace

RusianTooth::RusianTooth(int toothKind, QWidget* target, QWidget* parent)
    : QWidget(parent), focusTarget(target), kind(toothKind), statusMenu(new QMenu())
{
    setObjectName(QStringLiteral("RussianTooth"));
    setMinimumSize(100, 100);
    setMaximumSize(100, 100);
    for (const char16_t* entry : kStatusEntries)
        statusMenu->addAction(QString::fromUtf16(entry));
    connect(statusMenu, SIGNAL(triggered(QAction*)), this, SLOT(ActionTriggered(QAction*)));
}

// The menu was created without a parent, so nothing else deletes it.
RusianTooth::~RusianTooth() { delete statusMenu; }

// The tens digit is the quadrant and the units digit the position counted from the midline.
// Quadrants 1 to 4 have eight positions and 5 to 8 have five, so 16 gives kind 3, 54 gives kind 2,
// 55 gives kind 3, and 56 gives 0.
int RusianTooth::KindOfTooth(int tooth)
{
    const int quadrant = tooth / 10;
    const int position = tooth % 10;
    if (quadrant >= 1 && quadrant <= 4 && position >= 1 && position <= 8)
        return position <= 2 ? 1 : (position <= 5 ? 2 : 3);
    if (quadrant >= 5 && quadrant <= 8 && position >= 1 && position <= 5)
        return position <= 2 ? 1 : (position <= 4 ? 2 : 3);
    return 0;
}

void RusianTooth::SetTooth(int tooth)
{
    // The old number moves along even when the same tooth is set again, after which previous and
    // current are equal.
    previousTooth = currentTooth;
    currentTooth = tooth;
    // A number that is no tooth keeps the former kind, so the cell goes on showing that shape.
    if (const int toothKind = KindOfTooth(tooth))
        kind = toothKind;
    if (currentTooth != previousTooth)
        selectedSurface = 1;
    repaint();
}

void RusianTooth::SetSurfaceLetters(const std::array<std::wstring, 6>& letters) { surfaceLetters = letters; }

void RusianTooth::SetSelectedSurfaceLetter(const std::wstring& letter)
{
    // The selection can be 0 or -1 when no surface is chosen, and the letter is then dropped.
    if (selectedSurface >= 1 && selectedSurface <= 6)
        surfaceLetters[selectedSurface - 1] = letter;
}

// Surfaces 1 to 4 are left, top, right and bottom, and 5 and 6 fill the middle. In the 100 by 100
// cell the inner lines lie at 33 and 66 and the centre at 50. Kind 1 has no middle field: its
// sides meet on the line from (33, 50) to (66, 50).
QPolygon RusianTooth::SurfaceRegion(int surface) const
{
    const int w = width();
    const int h = height();
    const QPoint tl(1, 1), tr(w - 1, 1), bl(1, h - 1), br(w - 1, h - 1);
    const int x1 = static_cast<int>(w / 3.0), x2 = static_cast<int>(2 * w / 3.0), xm = static_cast<int>(w * 0.5);
    const int y1 = static_cast<int>(h / 3.0), y2 = static_cast<int>(2 * h / 3.0), ym = static_cast<int>(h * 0.5);
    if (kind == 1) {
        const QPoint l(x1, ym), r(x2, ym);
        switch (surface) {
        case 1: return QPolygon({tl, l, bl});
        case 2: return QPolygon({tl, l, r, tr});
        case 3: return QPolygon({tr, r, br});
        case 4: return QPolygon({bl, l, r, br});
        default: return QPolygon();
        }
    }
    if (kind != 2 && kind != 3)
        return QPolygon();
    const QPoint a(x1, y1), b(x2, y1), c(x2, y2), d(x1, y2), m1(xm, y1), m2(xm, y2);
    switch (surface) {
    case 1: return QPolygon({tl, a, d, bl});
    case 2: return QPolygon({tl, a, b, tr});
    case 3: return QPolygon({tr, b, c, br});
    case 4: return QPolygon({bl, d, c, br});
    // Kind 2 has one middle field; kind 3 splits it at xm into surface 5 on the left and 6 on the
    // right.
    case 5: return kind == 2 ? QPolygon({a, b, c, d}) : QPolygon({a, m1, m2, d});
    case 6: return kind == 3 ? QPolygon({m1, b, c, m2}) : QPolygon();
    default: return QPolygon();
    }
}

QPoint RusianTooth::LetterAnchor(int surface) const
{
    const QPolygon region = SurfaceRegion(surface);
    if (region.isEmpty())
        return QPoint();
    int x = 0, y = 0;
    for (const QPoint& point : region) {
        x += point.x();
        y += point.y();
    }
    // The anchor is the mean of the corners, rounded to the nearest pixel. For kind 1, surface 1,
    // the corners (1, 1), (33, 50) and (1, 99) give x = 35 / 3, rounded to 12, and y = 50.
    const double n = region.size();
    return QPoint(static_cast<int>(std::floor(x / n + 0.5)), static_cast<int>(std::floor(y / n + 0.5)));
}

void RusianTooth::mousePressEvent(QMouseEvent* event)
{
    if (kind >= 1 && kind <= 3) {
        static const int kOrder1[] = {1, 2, 4, 3};
        static const int kOrder2[] = {1, 2, 4, 3, 5};
        static const int kOrder3[] = {1, 2, 4, 3, 6, 5};
        // The chosen array must hold SurfaceCount(kind) entries, that is 4, 5 or 6, because the
        // loop below reads that many.
        const int* order = kind == 1 ? kOrder1 : (kind == 2 ? kOrder2 : kOrder3);
        // A press that hits no surface leaves -1, which removes the outline and keeps the status
        // menu closed.
        selectedSurface = -1;
        for (int i = 0; i < SurfaceCount(kind); ++i)
            if (SurfaceRegion(order[i]).containsPoint(event->pos(), Qt::OddEvenFill)) {
                selectedSurface = order[i];
                break;
            }
    }
    repaint();
    // The menu blocks until it closes, so the focus moves on after the choice has been handled.
    if (event->button() == Qt::RightButton && selectedSurface > 0)
        statusMenu->exec(event->globalPos());
    if (focusTarget != nullptr)
        focusTarget->setFocus(Qt::OtherFocusReason);
}

void RusianTooth::ActionTriggered(QAction* action)
{
    // The letter is stored before the wizard is called, so it is already in surfaceLetters when
    // ChangeTooth runs.
    if (selectedSurface >= 1 && selectedSurface <= 6)
        surfaceLetters[selectedSurface - 1] = action->text().left(1).toStdWString();
    if (wizard != nullptr)
        wizard->ChangeTooth(currentTooth);
    if (focusTarget != nullptr) {
        focusTarget->setFocus(Qt::OtherFocusReason);
        focusTarget->repaint();
    }
    repaint();
}

void RusianTooth::keyPressEvent(QKeyEvent* event)
{
    const int last = SurfaceCount(kind);
    bool letterKey = true;
    switch (event->key()) {
    case Qt::Key_Left:
        // Stepping left from surface 1, or from no selection, wraps to the last surface of this
        // kind.
        --selectedSurface;
        if (selectedSurface <= 0 && last > 0)
            selectedSurface = last;
        letterKey = false;
        break;
    case Qt::Key_Right:
        ++selectedSurface;
        if (selectedSurface > last && last > 0)
            selectedSurface = 1;
        letterKey = false;
        break;
    case Qt::Key_Return:
        // Return ends the editing of surfaces: the outline goes and the focus target takes the
        // keyboard.
        selectedSurface = -1;
        if (focusTarget != nullptr)
            focusTarget->setFocus(Qt::OtherFocusReason);
        letterKey = false;
        break;
    // Qt reports a Cyrillic letter key by the Unicode value of its capital, so these cases match
    // the letter and not the place of the key.
    case 0x0421: SetSelectedSurfaceLetter(L"\u0421"); break;
    case 0x041A: SetSelectedSurfaceLetter(L"\u041A"); break;
    case 0x041F: SetSelectedSurfaceLetter(L"\u041F"); break;
    case 0x0413: SetSelectedSurfaceLetter(L"\u0413"); break;
    case 0x0424: SetSelectedSurfaceLetter(L"\u0424"); break;
    default: letterKey = false; break;
    }
    qDebug() << event->key();
    // A status typed here goes into the card at once, so it is not lost with the page.
    if (letterKey && wizard != nullptr)
        wizard->StoreToothStatuses();
    repaint();
    if (letterKey && focusTarget != nullptr)
        focusTarget->repaint();
}

void RusianTooth::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const QPoint tl(1, 1), tr(w - 1, 1), bl(1, h - 1), br(w - 1, h - 1);
    painter.drawLine(tl, bl);
    painter.drawLine(tl, tr);
    painter.drawLine(bl, br);
    painter.drawLine(tr, br);
    // These dividing lines repeat the arithmetic of SurfaceRegion, so a change to one must be made
    // in the other, or clicks and outline no longer fit the drawing.
    const int x1 = static_cast<int>(w / 3.0), x2 = static_cast<int>(2 * w / 3.0), xm = static_cast<int>(w * 0.5);
    const int y1 = static_cast<int>(h / 3.0), y2 = static_cast<int>(2 * h / 3.0), ym = static_cast<int>(h * 0.5);
    if (kind == 1) {
        const QPoint l(x1, ym), r(x2, ym);
        painter.drawLine(l, r);
        painter.drawLine(l, tl);
        painter.drawLine(l, bl);
        painter.drawLine(r, tr);
        painter.drawLine(r, br);
    } else if (kind == 2 || kind == 3) {
        const QPoint a(x1, y1), b(x2, y1), c(x2, y2), d(x1, y2);
        painter.drawLine(a, d);
        painter.drawLine(a, b);
        painter.drawLine(d, c);
        painter.drawLine(b, c);
        painter.drawLine(a, tl);
        painter.drawLine(b, tr);
        painter.drawLine(d, bl);
        painter.drawLine(c, br);
        if (kind == 3)
            painter.drawLine(QPoint(xm, y1), QPoint(xm, y2));
    }
    for (int surface = 1; surface <= SurfaceCount(kind); ++surface)
        if (!surfaceLetters[surface - 1].empty())
            painter.drawText(LetterAnchor(surface), QString::fromStdWString(surfaceLetters[surface - 1]));
    // For 0 or -1 the region is empty and no outline is drawn.
    const QPolygon selected = SurfaceRegion(selectedSurface);
    if (!selected.isEmpty()) {
        painter.setPen(QPen(QColor(QStringLiteral("red")), 5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(selected);
    }
}

} // namespace Components
} // namespace Vreo
