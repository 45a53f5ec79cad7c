#pragma once

#include <QGroupBox>

namespace Vreo {
namespace Components {

// The titled frame of a card page. Made checkable by its page, unticking it by a
// click clears every input inside it; loading a state with setChecked clears nothing.
class RussianGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    RussianGroupBox(const QString& title, QWidget* parent);
    explicit RussianGroupBox(QWidget* parent);
    ~RussianGroupBox() override;

    // setChecked, then Clicked with the same state.
    void SetChecked(bool checked);

public slots:
    void Clicked(bool checked);
};

} // namespace Components
} // namespace Vreo
