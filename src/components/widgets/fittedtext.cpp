#include "components/widgets/fittedtext.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace Vreo {
namespace Components {

namespace {

// The gap the edit leaves on each side of its text inside the contents.
constexpr int kHorizontalMargin = 2;

} // namespace

int LineEditWidthFor(const QLineEdit* edit, const QString& text)
{
    const QMargins textMargins = edit->textMargins();
    const QMargins contents = edit->contentsMargins();
    const int inner = edit->fontMetrics().horizontalAdvance(text) + 2 * kHorizontalMargin + textMargins.left() +
                      textMargins.right() + contents.left() + contents.right();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (edit->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QSize size =
        edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, edit->fontMetrics().height()), edit);
    // The cursor's place after the last glyph and a pixel of air.
    return size.width() + 2;
}

} // namespace Components
} // namespace Vreo
