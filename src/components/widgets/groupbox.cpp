#include "components/widgets/groupbox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace Vreo {
namespace Components {

namespace {
QString& HoverStyleSheet()
{
    static QString styleSheet;
    return styleSheet;
}
} // namespace

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) { setMouseTracking(true); }

void GroupBox::SetContent(QWidget* content) { m_content = content; }

void GroupBox::SetContentVisible(bool visible)
{
    if (m_content == nullptr)
        return;
    Fold(visible);
}

void GroupBox::Fold(bool expanded)
{
    m_content->setVisible(expanded);
    m_expanded = expanded;
    FitFoldedHeight();
    update();
}

void GroupBox::FitFoldedHeight()
{
    // Folded, the box is as high as its title line (for a title not given
    // yet, as high as one would be).
    if (m_expanded || m_content == nullptr) {
        setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (option.text.isEmpty())
        option.text = QStringLiteral("X");
    const QRect title = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    setMaximumHeight(title.bottom() + 4);
}

void GroupBox::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitFoldedHeight();
}

QRect GroupBox::MarkRect() const
{
    if (m_content == nullptr)
        return QRect();
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect title = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const int side = qMax(6, fontMetrics().height() * 3 / 5);
    return QRect(title.right() + 1 + side / 2, title.center().y() - side / 2, side, side);
}

void GroupBox::paintEvent(QPaintEvent* event)
{
    const QRect mark = MarkRect();
    if (mark.isEmpty()) {
        QGroupBox::paintEvent(event);
        return;
    }
    {
        // Folded, the title alone: no empty frame under it.
        QStylePainter title(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        if (!m_expanded)
            option.subControls &= ~QStyle::SC_GroupBoxFrame;
        title.drawComplexControl(QStyle::CC_GroupBox, option);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QPainterPath arrow;
    const QRectF r(mark);
    if (m_expanded) {
        arrow.moveTo(r.left(), r.top() + r.height() / 4);
        arrow.lineTo(r.right(), r.top() + r.height() / 4);
        arrow.lineTo(r.center().x(), r.bottom() - r.height() / 8);
    } else {
        arrow.moveTo(r.left() + r.width() / 4, r.top());
        arrow.lineTo(r.right() - r.width() / 8, r.center().y());
        arrow.lineTo(r.left() + r.width() / 4, r.bottom());
    }
    arrow.closeSubpath();
    painter.drawPath(arrow);
}

void GroupBox::SetHoverStyleSheet(const QString& styleSheet) { HoverStyleSheet() = styleSheet; }

const QString& GroupBox::GetHoverStyleSheet() { return HoverStyleSheet(); }

void GroupBox::SetHover(bool hover)
{
    m_hover = hover;
    if (hover) {
        // The frame drawn below the title, as without the hover look, so
        // that the unfolded content starts under the title.
        setStyleSheet(HoverStyleSheet() +
                      QStringLiteral(" QGroupBox { margin-top: %1px; }"
                                     " QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; }")
                          .arg(fontMetrics().height() + 1));
        setCursor(Qt::PointingHandCursor);
    } else {
        setStyleSheet(QString());
        setCursor(Qt::ArrowCursor);
    }
}

void GroupBox::enterEvent(QEvent*)
{
    if (!m_expanded && isEnabled())
        SetHover(true);
    else
        m_hover = false;
}

void GroupBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_expanded)
        return;
    // The title strip, and the fold mark on it.
    SetHover(event->pos().y() < kTitleStripHeight || MarkRect().contains(event->pos()));
}

void GroupBox::leaveEvent(QEvent*) { SetHover(false); }

void GroupBox::mousePressEvent(QMouseEvent*)
{
    if (!m_hover)
        return;
    if (m_content != nullptr)
        Fold(!m_expanded);
    emit ColapseChanged();
}

} // namespace Components
} // namespace Vreo
