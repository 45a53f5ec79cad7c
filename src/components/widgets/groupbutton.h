#pragma once

#include <QButtonGroup>

namespace Vreo {
namespace Components {

// A button group with at most one checked button; the checked one can be unchecked again.
class GroupButton : public QButtonGroup
{
    Q_OBJECT

public:
    explicit GroupButton(QObject* parent = nullptr);

public slots:
    void myButtonClicked(QAbstractButton* button);
};

} // namespace Components
} // namespace Vreo
