/*
 * Hands title and parent to the base tab and keeps the last visibility reported.
 */
#include "app/tabwidgets.h"

namespace Vreo {
namespace App {

ShellTab::ShellTab(const QString& title, QWidget* parent) : Components::TabVisibility(title, parent) {}

void ShellTab::visibilityChangedSlot(bool visible) { m_tabVisible = visible; }

} // namespace App
} // namespace Vreo
