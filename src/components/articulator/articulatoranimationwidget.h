#pragma once

#include <QDialog>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace Vreo {
namespace Studies {
class Study;
}
namespace Components {

// Steps one articulator quantity of the study's current model between a
// minimum and a maximum on a timer (optionally recomputing the occlusion at
// every step); stopping or closing puts the quantity and the condyle mode
// back as they were. Only switching the occlusion on is recorded.
class ArticulatorAnimationWidget : public QDialog
{
    Q_OBJECT

public:
    // The positions of the types in the type box.
    enum Type : int {
        kProtrusion = 0,
        kRotationAroundCondyles = 1,
        kRotationAroundRightCondyle = 2,
        kRotationAroundLeftCondyle = 3,
        kArticulatorExamine = 4,
    };

    ArticulatorAnimationWidget(QWidget* parent, Studies::Study* study);

    QComboBox* GetTypeBox() const { return m_type; }
    QDoubleSpinBox* GetMinimumBox() const { return m_minimum; }
    QDoubleSpinBox* GetMaximumBox() const { return m_maximum; }
    QSpinBox* GetIntervalBox() const { return m_interval; }
    QCheckBox* GetPingPongBox() const { return m_pingPong; }
    QCheckBox* GetLoopBox() const { return m_loop; }
    QCheckBox* GetOcclusionBox() const { return m_occlusion; }
    QPushButton* GetPlayButton() const { return m_play; }
    QPushButton* GetStopButton() const { return m_stop; }
    QPushButton* GetCancelButton() const { return m_cancel; }
    QLabel* GetMinimumUnit() const { return m_minimumUnit; }
    QLabel* GetMaximumUnit() const { return m_maximumUnit; }
    QTimer* GetTimer() const { return m_timer; }

public slots:
    void PlayButtonClicked();
    void StopButtonClicked();
    void TimerTimeoutSlot();
    void TypeChanged(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void SetOptionsEnabled(bool enabled);
    // The chosen type's quantity of the current model, and setting it (no undo).
    float ReadValue() const;
    void ApplyValue(float value);

    Studies::Study* m_study;
    QComboBox* m_type = nullptr;
    QDoubleSpinBox* m_minimum = nullptr;
    QDoubleSpinBox* m_maximum = nullptr;
    QSpinBox* m_interval = nullptr;
    QCheckBox* m_pingPong = nullptr;
    QCheckBox* m_loop = nullptr;
    QCheckBox* m_occlusion = nullptr;
    QLabel* m_minimumUnit = nullptr;
    QLabel* m_maximumUnit = nullptr;
    float m_currentValue = 0.0f;
    bool m_rising = true;
    bool m_running = false;
    float m_savedValue = 0.0f;
    int m_savedCondyleMode = 0;
    QTimer* m_timer = nullptr;
    QPushButton* m_play = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace Components
} // namespace Vreo
