#pragma once

#include <QString>

#include <functional>

namespace Vreo {
namespace Geometry {

// The information boxes of the model document (title, text, an OK button).
// The program installs a handler that shows them; without one the text goes
// to the log. Tests install their own to read what would be shown.
using InformationHandler = std::function<void(const QString& title, const QString& text)>;

// A null handler restores the default.
void SetInformationHandler(InformationHandler handler);
void ShowInformation(const QString& title, const QString& text);

} // namespace Geometry
} // namespace Vreo
