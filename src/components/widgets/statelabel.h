#pragma once

class QLabel;

namespace Vreo {
namespace Components {

// The state a label tells (a step done, the current step or tooth); each skin
// gives every state a colour that reads on its pages.
enum class LabelState { Plain, Done, Current };

// Marks the label with the state (its "state" property, which the skins'
// style sheets select) and restyles it.
void SetLabelState(QLabel* label, LabelState state);

LabelState GetLabelState(const QLabel* label);

} // namespace Components
} // namespace Vreo
