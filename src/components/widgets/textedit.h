#pragma once

#include <QTextEdit>

namespace Vreo {
namespace Components {

// A rich-text edit with a small preferred size.
class TextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TextEdit(QWidget* parent = nullptr) : QTextEdit(parent) {}

    QSize sizeHint() const override { return QSize(150, 0); }
};

} // namespace Components
} // namespace Vreo
