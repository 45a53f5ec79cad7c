/*
 * Each click unchecks the other buttons and leaves the clicked one in the state its click gave it.
 */
#include "components/widgets/groupbutton.h"

#include <QAbstractButton>

namespace Vreo {
namespace Components {

GroupButton::GroupButton(QObject* parent) : QButtonGroup(parent)
{
    // An exclusive group would not let a click uncheck its checked button.
    setExclusive(false);
    connect(this, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this, &GroupButton::myButtonClicked);
}

void GroupButton::myButtonClicked(QAbstractButton* button)
{
    for (QAbstractButton* other : buttons()) {
        if (other == button)
            other->setChecked(button->isChecked());
        else
            other->setChecked(false);
    }
}

} // namespace Components
} // namespace Vreo
