#pragma once

#include <QListView>

namespace Vreo {
namespace Components {

// A list view that reports a double click with a signal of its own.
class ListView : public QListView
{
    Q_OBJECT

public:
    ListView() = default;

    QSize sizeHint() const override { return QSize(200, 100); }

signals:
    void mouseDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace Components
} // namespace Vreo
