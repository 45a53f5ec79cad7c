/*
 * Exposes the two choices as plain numbers read straight from the button groups. A user's pick in
 * the measurement list reaches SelectFromMeasurement, which checks the single button and leaves
 * the cross bite score alone.
 */
#pragma once

#include "components/analysis/parindexmeasuredwidget.h"

namespace Vreo {
namespace Components {

// The PAR overjet choices: "From measurement" (0, else -1) in a group of its
// own and the anterior cross bites 0-4.
class PARIndexOverjetWidget : public PARIndexMeasuredWidget
{
    Q_OBJECT

public:
    explicit PARIndexOverjetWidget(QWidget* parent);

    int32_t GetFromMeasurement() const { return GroupValue(m_fromMeasurement) == 0 ? 0 : -1; }
    // Here 0 means chosen, because it is the button's id. Any other flag is mapped to -1000, which
    // no button has, and so clears the choice.
    void SetFromMeasurement(int32_t flag) { SetGroupValue(m_fromMeasurement, flag == 0 ? 0 : -1000); }
    int32_t GetAntCrossBites() const { return GroupValue(m_crossBites); }
    void SetAntCrossBites(int32_t value) { SetGroupValue(m_crossBites, value); }
    QButtonGroup* GetFromMeasurementGroup() const { return m_fromMeasurement; }
    QButtonGroup* GetCrossBitesGroup() const { return m_crossBites; }

public slots:
    void ShowOverjetButtonClicked();
    void MakeOverjetButtonClicked();

protected:
    bool IsListed(const Measurements::Measurement* measurement) const override;
    int32_t Score(float value) const override;
    void SelectFromMeasurement() override { SetFromMeasurement(0); }

private:
    QButtonGroup* m_fromMeasurement = nullptr;
    QButtonGroup* m_crossBites = nullptr;
};

} // namespace Components
} // namespace Vreo
