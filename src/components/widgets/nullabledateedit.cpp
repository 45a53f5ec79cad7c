#include "components/widgets/nullabledateedit.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace Vreo {
namespace Components {

NullableDateEdit::NullableDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setSpecialValueText(QStringLiteral(" "));
}

void NullableDateEdit::SetNullableDate(const QDate& date)
{
    setDate(date.isValid() ? date : minimumDate());
}

QDate NullableDateEdit::NullableDate() const { return IsNull() ? QDate() : date(); }

void NullableDateEdit::StartFromToday()
{
    setDate(QDate::currentDate());
    setCurrentSectionIndex(0);
    setSelectedSection(currentSection());
}

void NullableDateEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool digit = !text.isEmpty() && text.at(0).isDigit();
    const bool step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                      event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (IsNull() && !isReadOnly() && (digit || step)) {
        // The blank takes no digits: typing starts on today's date, its day selected.
        StartFromToday();
        if (step) {
            event->accept();
            return;
        }
    }
    if (m_movedOn && !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isLetterOrNumber()) {
        m_movedOn = false;
        event->accept();
        return;
    }
    const int section = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    m_movedOn = digit && currentSectionIndex() != section;
}

void NullableDateEdit::mousePressEvent(QMouseEvent* event)
{
    m_movedOn = false;
    QDateEdit::mousePressEvent(event);
    QCalendarWidget* calendar = calendarPopup() ? calendarWidget() : nullptr;
    if (!IsNull() || calendar == nullptr || !calendar->isVisible())
        return;
    // The calendar of a blank date opens on today; only a date picked there is taken
    // (the blocked signals keep the popup from taking the shown one), and closing it
    // without a pick leaves the blank.
    const QSignalBlocker blocker(calendar);
    const QDate today = QDate::currentDate();
    calendar->setSelectedDate(today);
    calendar->setCurrentPage(today.year(), today.month());
}

void NullableDateEdit::focusInEvent(QFocusEvent* event)
{
    m_movedOn = false;
    QDateEdit::focusInEvent(event);
}

void NullableDateEdit::stepBy(int steps)
{
    if (IsNull()) {
        StartFromToday();
        return;
    }
    QDateEdit::stepBy(steps);
}

} // namespace Components
} // namespace Vreo
