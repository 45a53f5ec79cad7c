#pragma once

#include "geometry/setup/bestocclusionparameters.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Components {

class DoubleSpinBox;

// The "Find best occlusion tool": the object or group to move, the axes,
// steps and step sizes of the search, the number of trials they make, and
// "Calculate", which accepts the dialog.
class FindBestOcclustionWidget : public QDialog
{
    Q_OBJECT

public:
    explicit FindBestOcclustionWidget(QWidget* parent);

    // The top-level groups holding jaw parts, then the jaw parts in no group.
    void FillObjects(Geometry::Geometry* model);
    Geometry::BestOcclusionParameters GetParameters() const;

    // The widgets, for the tab and the tests.
    QComboBox* GetObjectBox() const { return m_objects; }
    // 0 use, 1 X, 2 Y, 3 Z.
    QCheckBox* GetTranslationBox(int i) const { return m_translation[i]; }
    QCheckBox* GetRotationBox(int i) const { return m_rotation[i]; }
    QSpinBox* GetTranslationSteps() const { return m_translationSteps; }
    QSpinBox* GetRotationSteps() const { return m_rotationSteps; }
    DoubleSpinBox* GetTranslationStep() const { return m_translationStep; }
    DoubleSpinBox* GetRotationStep() const { return m_rotationStep; }
    QLabel* GetCountLabel() const { return m_count; }
    QPushButton* GetCalculateButton() const { return m_calculate; }

public slots:
    void stateChangedSlot(int);
    void valueChangedSlot(int);
    void CalculateClickSlot();

private:
    struct Entry
    {
        bool isGroup;
        int32_t id;
    };

    void UpdateSteps();

    QComboBox* m_objects = nullptr;
    QCheckBox* m_translation[4] = {};
    QSpinBox* m_translationSteps = nullptr;
    DoubleSpinBox* m_translationStep = nullptr;
    QCheckBox* m_rotation[4] = {};
    QSpinBox* m_rotationSteps = nullptr;
    DoubleSpinBox* m_rotationStep = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_calculate = nullptr;
    std::vector<Entry> m_entries;
};

} // namespace Components
} // namespace Vreo
