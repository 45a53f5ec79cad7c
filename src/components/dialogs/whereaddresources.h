#pragma once

#include <QDialog>

class QPushButton;

namespace Vreo {
namespace Studies {
class Study;
}
namespace Components {

// Asks whether pictures or notes go to the main model or to the active model.
// exec() gives 0 when the window was closed (nothing is added); after 1 the
// choice tells the target: 0 the main model, 1 the active model.
class WhereAddResources : public QDialog
{
    Q_OBJECT

public:
    WhereAddResources(const Studies::Study* study, QWidget* parent);

    int GetChoice() const { return m_choice; }
    QPushButton* GetMainButton() const { return m_main; }
    QPushButton* GetActiveButton() const { return m_active; }

public slots:
    void MainModePushButtonClickedSlot();
    void ActiveModePushButtonClickedSlot();

private:
    QPushButton* m_main = nullptr;
    QPushButton* m_active = nullptr;
    int m_choice = 0;
};

} // namespace Components
} // namespace Vreo
