#include "components/widgets/groupbox.h"

#include <QMouseEvent>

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
    m_content->setVisible(visible);
    m_expanded = visible;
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
    SetHover(event->pos().y() < kTitleStripHeight);
}

void GroupBox::leaveEvent(QEvent*) { SetHover(false); }

void GroupBox::mousePressEvent(QMouseEvent*)
{
    if (!m_hover)
        return;
    const bool expanded = !m_expanded;
    if (m_content != nullptr) {
        m_content->setVisible(expanded);
        m_expanded = expanded;
    }
    emit ColapseChanged();
}

} // namespace Components
} // namespace Vreo
