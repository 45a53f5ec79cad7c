/*
 * Draws one line of text and tracks whether the pointer is over it. Mouse moves set the hover
 * flag, which picks the pen colour in painting and decides whether a press emits Clicked.
 */
#include "components/widgets/labelwidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace Vreo {
namespace Components {

LabelWidget::LabelWidget()
{
    // Without tracking, moves arrive only while a button is held, and hovering would go unnoticed.
    setMouseTracking(true);
    setMinimumHeight(20);
    setMinimumWidth(50);
}

void LabelWidget::SetText(const QString& text)
{
    m_text = text;
    // Room for the whole text before it is first painted.
    setMinimumWidth(TextRect().width());
    repaint();
}

QRect LabelWidget::TextRect() const { return QFontMetrics(font()).boundingRect(m_text); }

QRect LabelWidget::TextPlace() const
{
    const QRect text = TextRect();
    return QRect(m_alignRight ? width() - text.width() - 1 : 0, 0, text.width(), text.height());
}

void LabelWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_clickable)
        return;
    const QRect text = TextRect();
    const int x = event->pos().x();
    bool inside;
    if (m_alignRight)
        inside = x > width() - text.width() - 1;
    else
        inside = x >= 0 && x < text.width();
    inside = inside && event->pos().y() < text.height();
    m_hover = inside;
    setCursor(inside ? Qt::PointingHandCursor : Qt::ArrowCursor);
    repaint();
}

void LabelWidget::leaveEvent(QEvent*)
{
    if (!m_clickable)
        return;
    m_hover = false;
    setCursor(Qt::ArrowCursor);
    repaint();
}

void LabelWidget::mousePressEvent(QMouseEvent*)
{
    // m_hover can stay true after SetClickable(false), since the move and leave handlers then
    // return early, so both flags are tested.
    if (m_hover && m_clickable)
        emit Clicked();
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect text = painter.fontMetrics().boundingRect(m_text);
    // The minimum size is set only when the measured text changes, as after a font change, so that
    // ordinary repaints do not touch the layout.
    if (text != m_textRect) {
        m_textRect = text;
        setMinimumHeight(text.height());
        setMinimumWidth(text.width());
    }
    if (m_hover) {
        QStyleOption option;
        option.initFrom(this);
        painter.setPen(option.palette.color(option.palette.currentColorGroup(), QPalette::HighlightedText));
    }
    // drawText takes the baseline, put here about four fifths down: a height of 20 gives 16.
    const int y = text.height() - text.height() / 5;
    painter.drawText(TextPlace().left(), y, m_text);
}

} // namespace Components
} // namespace Vreo
