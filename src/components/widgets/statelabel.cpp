/*
 * Stores a label's state as a dynamic property and reads it back from there, so the property is
 * the only record of it.
 */
#include "components/widgets/statelabel.h"

#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace Vreo {
namespace Components {

namespace {

const char kProperty[] = "state";

} // namespace

void SetLabelState(QLabel* label, LabelState state)
{
    if (label == nullptr || GetLabelState(label) == state)
        return;
    switch (state) {
    case LabelState::Plain:
        // An invalid QVariant removes a dynamic property.
        label->setProperty(kProperty, QVariant());
        break;
    case LabelState::Done:
        label->setProperty(kProperty, QStringLiteral("done"));
        break;
    case LabelState::Current:
        label->setProperty(kProperty, QStringLiteral("current"));
        break;
    }
    // A style sheet's property selectors are not evaluated again when the property changes;
    // polishing anew applies the matching rules.
    label->style()->unpolish(label);
    label->style()->polish(label);
    label->update();
}

LabelState GetLabelState(const QLabel* label)
{
    const QString state = label->property(kProperty).toString();
    if (state == QLatin1String("done"))
        return LabelState::Done;
    if (state == QLatin1String("current"))
        return LabelState::Current;
    // A label never marked has no property and reads as Plain.
    return LabelState::Plain;
}

} // namespace Components
} // namespace Vreo
