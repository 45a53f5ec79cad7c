#pragma once

class QLineEdit;
class QString;

namespace Vreo {
namespace Components {

// The least width at which the line edit shows the text whole: the text's
// advance with the edit's text margins and its style's frame.
int LineEditWidthFor(const QLineEdit* edit, const QString& text);

} // namespace Components
} // namespace Vreo
