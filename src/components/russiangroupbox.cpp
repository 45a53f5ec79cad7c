/*
 * Clears or enables all inputs below a group box when the user ticks or unticks it. Both
 * constructors connect the clicked signal to Clicked, which walks the whole tree of child objects;
 * SetChecked gives code the same effect.
 */
#include "components/russiangroupbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>

namespace Vreo {
namespace Components {

namespace {

// The text field of a spin box or combo box belongs to that input.
bool IsInnerEdit(const QLineEdit* line)
{
    // Without this test the walk would also clear the inner editor of a spin box, leaving it blank
    // after its value was set to 0.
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

void RussianGroupBox::SetChecked(bool checked)
{
    // setChecked does not emit clicked, so the slot has to be called by hand.
    setChecked(checked);
    Clicked(checked);
}

void RussianGroupBox::Clicked(bool checked)
{
    // Every descendant, breadth first.
    QObjectList objects = children();
    // The list grows while it is walked, so the size is read again on each pass and an index is
    // used, as appending may invalidate iterators.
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
            // No clicked signal follows from this, and none is needed: the inner group's own
            // inputs are in the list too.
            input = group;
            if (!checked && group->isCheckable())
                group->setChecked(false);
        }
        if (input != nullptr && checked)
            input->setEnabled(true);
    }
}

} // namespace Components
} // namespace Vreo
