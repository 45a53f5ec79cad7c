#pragma once

#include <QDateEdit>

namespace Vreo {
namespace Components {

// A date editor that may hold no date: it then rests on its minimum date, shows a blank
// and reads back as null. The first digit typed, a step (Up, Down, the wheel) or the
// calendar start from today's date; until one of them enters a date it stays null.
// A separator typed after a section that was filled and left is taken as that section's
// end, so that "15.06.2012" can be typed as it is written.
class NullableDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit NullableDateEdit(QWidget* parent = nullptr);

    // Shows the date, or the blank for a null or invalid one.
    void SetNullableDate(const QDate& date);
    // The date shown; null while the editor shows the blank.
    QDate NullableDate() const;
    bool IsNull() const { return date() == minimumDate(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void stepBy(int steps) override;

private:
    // Shows today's date with its first section selected, ready to be typed over.
    void StartFromToday();

    // The last key was a digit that filled its section and moved to the next one.
    bool m_movedOn = false;
};

} // namespace Components
} // namespace Vreo
