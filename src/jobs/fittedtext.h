#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QFontMetrics;
class QPrinter;

class QPainter;

namespace Vreo {
namespace Components {

// The painter's font, set smaller in steps (down to 4 points) until the text,
// laid out with the flags, fits the box.
QFont FittedFont(const QPainter& painter, const QRect& box, int flags, const QString& text);

// Draws the text into the box in the fitted font; the painter's font is kept.
void DrawFittedText(QPainter& painter, const QRect& box, int flags, const QString& text);

// The text cut into lines no wider than width: at blanks where it can, else
// inside a word. An empty text gives one empty line.
QStringList WrapToWidth(const QString& text, const QFontMetrics& metrics, int width);

// Prints the lines from (50, 50) down, 15 pixels apart, on a new page after
// the line at 1000. A line wider than the page less 50 pixels each side goes
// on in the next line; with shrink the font is first made small enough for the
// widest line (down to 4 points).
void PrintTextLines(QPrinter* printer, const QStringList& lines, bool shrink);

} // namespace Components
} // namespace Vreo
