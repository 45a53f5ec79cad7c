#pragma once

#include <QDialog>

#include <string>

class QPushButton;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Components {

class CheckBox;

// The three locks of a model (implants movements, object movements, object
// grouping): whether each is set and in force, with a Lock or Unlock button.
class LockStudyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LockStudyDialog(QWidget* parent);

    void SetGeometry(Geometry::Geometry* model, const std::string& owner);
    void RefreshLocks();

    CheckBox* GetSetBox(int row) const { return m_set[row]; }
    CheckBox* GetInForceBox(int row) const { return m_inForce[row]; }
    QPushButton* GetRowButton(int row) const { return m_buttons[row]; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    void OkClickSlot();
    void ImplantsButtonClickSlot();
    void ObjectMovementsButtonClickSlot();
    void ObjectGroupingButtonClickSlot();

private:
    void RowClicked(int row);

    Geometry::Geometry* m_model = nullptr;
    std::string m_owner;
    CheckBox* m_set[3] = {};
    CheckBox* m_inForce[3] = {};
    QPushButton* m_buttons[3] = {};
    QPushButton* m_ok = nullptr;
};

} // namespace Components
} // namespace Vreo
