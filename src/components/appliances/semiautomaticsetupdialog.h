#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Components {

// Before the semi-automatic set-up: each arch's present length, widths 3-3
// and 6-6 and height, and the bracket set chosen for it. Start stores the
// dimensions as the model's before-set-up lengths and accepts.
class SemiAutomaticSetupDialog : public QDialog
{
    Q_OBJECT

public:
    SemiAutomaticSetupDialog(Geometry::Geometry* model, QWidget* parent);

    // The chosen sets' library numbers, valid after an accepted run; -1 for a
    // jaw the study does not have (its group asks for nothing).
    int32_t GetUpperLibrary() const { return m_upperLibrary; }
    int32_t GetLowerLibrary() const { return m_lowerLibrary; }

    // Upper length, width 3-3, width 6-6, lower length, width 3-3, width 6-6,
    // upper height, lower height (mm): the order the model keeps them in.
    const float* GetArchDimensions() const { return m_dimensions; }

    QComboBox* GetUpperBox() const { return m_upperBox; }
    QComboBox* GetLowerBox() const { return m_lowerBox; }
    QPushButton* GetStartButton() const { return m_start; }
    QPushButton* GetCancelButton() const { return m_cancel; }
    // Length, width 3-3, width 6-6 and height of the arch.
    QLabel* GetLabel(bool upper, int row) const { return upper ? m_upperLabels[row] : m_lowerLabels[row]; }

private slots:
    void OkButtonClickedSlot();
    void BracketsChange(int nState);

private:
    void ComputeDimensions();

    QComboBox* m_upperBox = nullptr;
    QComboBox* m_lowerBox = nullptr;
    QGroupBox* m_upperGroup = nullptr;
    QGroupBox* m_lowerGroup = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_upperLabels[4] = {};
    QLabel* m_lowerLabels[4] = {};
    std::vector<int32_t> m_libraryNumbers;
    Geometry::Geometry* m_model;
    int32_t m_upperLibrary = -1;
    int32_t m_lowerLibrary = -1;
    float m_dimensions[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    bool m_upperPresent = true;
    bool m_lowerPresent = true;
    // Per dimension, what is not measured for it (empty: measured).
    QString m_missing[8];
};

} // namespace Components
} // namespace Vreo
