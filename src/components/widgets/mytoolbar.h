#pragma once

#include "components/widgets/mydockwidget.h"

#include <QToolBar>

namespace Vreo {
namespace Components {

// A toolbar of the main window: half transparent while the pointer is outside it.
class MyToolbar : public QToolBar
{
    Q_OBJECT

public:
    MyToolbar(const QString& title, QWidget* parent);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

} // namespace Components
} // namespace Vreo
