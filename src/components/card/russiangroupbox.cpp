/*
 * Extends the checkable group box in two ways: unchecking it empties the inputs inside, and a
 * title too long for the width is wrapped instead of forcing the box wide. One measurement of the
 * title feeds the minimum size, the top margin and the painting, so text, frame and contents stay
 * in step. The extra title height is stored when size, font or style changes and is used again
 * when the frame is drawn.
 */
#include "components/card/russiangroupbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextEdit>

#include <algorithm>

namespace Vreo {
namespace Components {

namespace {

// The text field of a spin box or combo box belongs to that input.
bool IsInnerEdit(const QLineEdit* line)
{
    // Without this test the walk in Clicked, which reaches a spin box before its children, would
    // set it to 0 and then blank the text just shown.
    const QObject* owner = line->parent();
    return qobject_cast<const QAbstractSpinBox*>(owner) != nullptr || qobject_cast<const QComboBox*>(owner) != nullptr;
}

} // namespace

RussianGroupBox::RussianGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
    connect(this, SIGNAL(clicked(bool)), this, SLOT(Clicked(bool)));
}

RussianGroupBox::RussianGroupBox(QWidget* parent) : QGroupBox(parent)
{
    connect(this, SIGNAL(clicked(bool)), this, SLOT(Clicked(bool)));
}

RussianGroupBox::~RussianGroupBox() = default;

// QGroupBox emits clicked only for user action, not from setChecked, so the inputs are updated by
// a direct call. Plain setChecked on this class leaves their contents alone.
void RussianGroupBox::SetChecked(bool checked)
{
    setChecked(checked);
    Clicked(checked);
}

void RussianGroupBox::Clicked(bool checked)
{
    // Every descendant, breadth first.
    QObjectList objects = children();
    // The list grows during the loop, so the size is read anew on each pass and an index is used
    // where an iterator would become invalid.
    for (int i = 0; i < objects.size(); ++i) {
        QObject* object = objects[i];
        objects.append(object->children());
        QWidget* input = nullptr;
        if (auto* box = qobject_cast<QCheckBox*>(object)) {
            input = box;
            if (!checked)
                box->setChecked(false);
        } else if (auto* line = qobject_cast<QLineEdit*>(object);
                   line != nullptr && !IsInnerEdit(line)) {
            input = line;
            if (!checked)
                line->clear();
        } else if (auto* spin = qobject_cast<QSpinBox*>(object)) {
            input = spin;
            if (!checked)
                spin->setValue(0);
        } else if (auto* text = qobject_cast<QTextEdit*>(object)) {
            input = text;
            if (!checked)
                text->clear();
        } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
            input = combo;
            if (!checked)
                combo->setCurrentIndex(0);
        } else if (auto* group = qobject_cast<QGroupBox*>(object)) {
            input = group;
            // This is the plain QGroupBox call. The nested group's inputs are emptied anyway,
            // because the same walk reaches them later.
            if (!checked && group->isCheckable())
                group->setChecked(false);
        }
        if (input != nullptr && checked)
            input->setEnabled(true);
    }
}

// Asks the style for the one-line label as if the box had the given width, which lets callers
// measure widths other than the present one.
QRect RussianGroupBox::LabelRect(int width) const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, height());
    return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
}

QRect RussianGroupBox::TitleRectAt(int width) const
{
    const QRect label = LabelRect(width);
    if (title().isEmpty() || label.right() < width)
        return label;
    // A label starting at 10 and 300 wide ends at 309, so at width 200 it does not fit: room
    // becomes 200 - 10 - 8 = 182. Two lines of 16 then give a rectangle 182 wide and 32 high. The
    // lower bound of 1 keeps the room positive in a very narrow box, and the huge height leaves
    // the line count unlimited.
    const int room = std::max(1, width - label.left() - 8);
    const QRect wrapped = fontMetrics().boundingRect(QRect(0, 0, room, 1 << 20),
                                                     Qt::TextWordWrap | Qt::TextShowMnemonic, title());
    return QRect(label.left(), label.top(), room, std::max(label.height(), wrapped.height()));
}

QRect RussianGroupBox::TitleRect() const { return TitleRectAt(width()); }

bool RussianGroupBox::TitleMayWrap() const
{
    if (title().isEmpty() || layout() == nullptr)
        return false;
    // Only a title wider than the layout's minimum can hold the box open; otherwise the standard
    // hint serves.
    return LabelRect(0).right() + 8 > layout()->totalMinimumSize().width();
}

// As narrow as the contents and the title's longest word allow.
QSize RussianGroupBox::minimumSizeHint() const
{
    if (!TitleMayWrap())
        return QGroupBox::minimumSizeHint();
    int word = 0;
    for (const QString& part : title().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        word = std::max(word, fontMetrics().horizontalAdvance(part));
    const QSize contents = QWidget::minimumSizeHint();
    // With the label at 10 and a longest word of 70, the width is at least 96. TitleRectAt then
    // has 96 - 10 - 8 = 78 left, enough for that word.
    return QSize(std::max(contents.width(), LabelRect(0).left() + word + 16), contents.height());
}

void RussianGroupBox::UpdateMargins()
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect inside = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const QRect all = option.rect;
    const int extra = TitleRect().height() - LabelRect(width()).height();
    // Stops the cycle in which new margins cause a layout pass, a resize and another call. The
    // margin is compared too, because QGroupBox resets it by itself while the extra height may be
    // unchanged.
    if (extra == m_extra && contentsMargins().top() == inside.top() - all.top() + extra)
        return;
    m_extra = extra;
    setContentsMargins(inside.left() - all.left(), inside.top() - all.top() + extra, all.right() - inside.right(),
                       all.bottom() - inside.bottom());
    updateGeometry();
}

void RussianGroupBox::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        UpdateMargins();
}

void RussianGroupBox::resizeEvent(QResizeEvent* event)
{
    // The base class sets its own margins here, so it has to run before UpdateMargins adds the
    // title's further lines.
    QGroupBox::resizeEvent(event);
    UpdateMargins();
}

// A wrapped title: the frame and the check box where the style puts them, the
// frame lowered by the title's further lines.
void RussianGroupBox::paintEvent(QPaintEvent* event)
{
    const QRect label = LabelRect(width());
    const QRect titleRect = TitleRect();
    if (titleRect == label) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QStyleOptionFrame frame;
    // Copies only the fields common to all style options; the frame's own fields and its rectangle
    // are filled in afterwards.
    frame.QStyleOption::operator=(option);
    frame.features = option.features;
    frame.lineWidth = option.lineWidth;
    frame.midLineWidth = option.midLineWidth;
    frame.rect = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this)
                     .adjusted(0, m_extra, 0, 0);
    painter.drawPrimitive(QStyle::PE_FrameGroupBox, frame);
    if (isCheckable()) {
        QStyleOptionButton box;
        // The copied state carries the checked or unchecked look over to the indicator.
        box.QStyleOption::operator=(option);
        box.rect = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, this);
        painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
    }
    style()->drawItemText(&painter, titleRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                          palette(), isEnabled(), title(), QPalette::WindowText);
}

} // namespace Components
} // namespace Vreo
