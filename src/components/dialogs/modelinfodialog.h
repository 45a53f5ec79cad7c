#pragma once

#include <QDialog>

class QComboBox;
class QLabel;

namespace Vreo {
namespace Studies {
class Study;
}
namespace Components {

// For a chosen model of the study: how often it was saved, whether it still
// matches the digest recorded when it became the original, and its digest.
class ModelInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ModelInfoDialog(QWidget* parent);

    // Lists the study's models and shows the first; null does nothing.
    void SetStudy(Studies::Study* study);

    QComboBox* GetModelChooser() const { return m_chooser; }
    QLabel* GetCounterLabel() const { return m_counter; }
    QLabel* GetStatusLabel() const { return m_status; }
    QLabel* GetDigestLabel() const { return m_digest; }

public slots:
    void OkClickSlot();
    void OnCurrentIndexChanged(int index);

private:
    Studies::Study* m_study = nullptr; // not owned
    QComboBox* m_chooser;
    QLabel* m_counter;
    QLabel* m_status;
    QLabel* m_digest;
};

} // namespace Components
} // namespace Vreo
