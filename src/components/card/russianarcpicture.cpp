/*
 * Lets the user mark one of five arch forms for the upper and the lower arch by clicking boxes in
 * a picture. Clicks are converted to the picture's own 800 by 550 coordinates and painting is
 * scaled from them, so both share one box table at any widget size. The card holds the state: 0
 * for no mark, otherwise the form's number.
 */
#include "components/card/russianarcpicture.h"

#include "rusiancard/rusiancarddata.h"

#include <QAbstractButton>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace Vreo {
namespace Components {

namespace {

// Corners (left, top, right, bottom) of each form's upper and lower box.
constexpr int kBoxes[5][2][4] = {
    {{111, 103, 141, 133}, {111, 140, 141, 170}}, {{386, 103, 415, 133}, {386, 140, 415, 170}},
    {{660, 103, 689, 133}, {660, 140, 689, 170}}, {{245, 345, 276, 376}, {245, 381, 276, 412}},
    {{528, 345, 558, 376}, {528, 381, 558, 412}}};

} // namespace

RussianArcPicture::RussianArcPicture(RusianCard::RusianCardData* cardIn, QAbstractButton* normalFormIn,
                                     QWidget* parent)
    : ScaledPicture(QSize(800, 550), parent), image(new QImage(QStringLiteral(":/resources/rusianmeasurearc.png"))),
      normalForm(normalFormIn), card(cardIn)
{
    setFocusPolicy(Qt::StrongFocus);
}

// Only the image is owned; the card and the button are borrowed and must outlive the clicks and
// repaints.
RussianArcPicture::~RussianArcPicture() { delete image; }

QRect RussianArcPicture::Box(int form, int arch)
{
    // Form must be 1 to 5, since 0 would index before the table. Both corners belong to the box:
    // 111 to 141 is 31 pixels wide.
    const int* b = kBoxes[form - 1][arch];
    return QRect(QPoint(b[0], b[1]), QPoint(b[2], b[3]));
}

void RussianArcPicture::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = ToPicture(event->pos());
    for (int form = 1; form <= 5; ++form)
        for (int arch = 0; arch < 2; ++arch)
            if (Box(form, arch).contains(at)) {
                int32_t& field = arch == 0 ? card->ArchFormUpper : card->ArchFormLower;
                // One field per arch means a new form replaces the old one: with 2 stored, a click
                // on 4 stores 4, and another click on 4 stores 0.
                field = field == form ? 0 : form;
            }
    // Any marked form excludes the normal one. Clearing the last mark does not check the button
    // again.
    if (card->ArchFormUpper != 0)
        normalForm->setChecked(false);
    if (card->ArchFormLower != 0)
        normalForm->setChecked(false);
    repaint();
}

void RussianArcPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(Scale(), Scale());
    painter.drawImage(0, 0, *image);
    painter.setPen(QPen(QColor(QStringLiteral("black")), 5));
    for (int form = 1; form <= 5; ++form)
        for (int arch = 0; arch < 2; ++arch)
            if ((arch == 0 ? card->ArchFormUpper : card->ArchFormLower) == form) {
                const QRect box = Box(form, arch);
                painter.drawLine(box.topLeft(), box.bottomRight());
                painter.drawLine(box.topRight(), box.bottomLeft());
            }
    painter.end();
}

} // namespace Components
} // namespace Vreo
