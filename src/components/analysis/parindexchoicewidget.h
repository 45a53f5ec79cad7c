#pragma once

#include <QWidget>

#include <cstdint>
#include <utility>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

namespace Vreo {
namespace Components {

// The frame of a PAR scoring window: a fixed-size tool window of titled
// groups of scored radio buttons over an Apply / Cancel row. Apply emits
// applyChanges and hides the window; Cancel only hides it.
class PARIndexChoiceWidget : public QWidget
{
    Q_OBJECT

public:
    QPushButton* GetApplyButton() const { return m_apply; }
    QPushButton* GetCancelButton() const { return m_cancel; }

    // The id of the group's checked button, -1 for none.
    static int32_t GroupValue(const QButtonGroup* group);
    // Checks exactly the button of the id (none for an id without button).
    static void SetGroupValue(QButtonGroup* group, int32_t value);
    // Unchecks every button of the group.
    static void ClearGroup(QButtonGroup* group) { SetGroupValue(group, -1000); }

signals:
    void applyChanges();

public slots:
    virtual void ApplyButtonClicked();
    void CancelButtonClicked();

protected:
    PARIndexChoiceWidget(QWidget* parent, const QString& title, int width, int height);
    // A group box of the layout with one row per (score, text): the score as
    // a label in column 0, the radio button (id = score) in column 1. The
    // buttons join the given button group, or a new one owned by the window.
    QGroupBox* AddGroup(const QString& title, const std::vector<std::pair<int, QString>>& rows, int stretch,
                        QButtonGroup*& group, QGridLayout** grid = nullptr);
    // The Apply / Cancel row under the groups.
    void AddButtonRow();
    QVBoxLayout* Layout() const { return m_layout; }

private:
    QVBoxLayout* m_layout;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Components
} // namespace Vreo
