#pragma once

#include "components/analysis/parindexmeasuredwidget.h"

namespace Vreo {
namespace Components {

// The PAR overbite choices: open bite ("No open bite" 0, "From measurement"
// 1) or an overbite score 0-3, in one exclusive group.
class PARIndexOverbiteWidget : public PARIndexMeasuredWidget
{
    Q_OBJECT

public:
    explicit PARIndexOverbiteWidget(QWidget* parent);

    int32_t GetOpenBiteChoice() const;
    int32_t GetOverbite() const;
    void SetChoices(int32_t openBite, int32_t overbite);
    QButtonGroup* GetGroup() const { return m_group; }

    // Open bite buttons' ids in the group; the overbite scores are 0-3.
    static constexpr int kNoOpenBiteId = 100;
    static constexpr int kFromMeasurementId = 101;

public slots:
    void ShowOverbiteButtonClicked();
    void MakeOverbiteButtonClicked();

protected:
    bool IsListed(const Measurements::Measurement* measurement) const override;
    int32_t Score(float value) const override;
    void SelectFromMeasurement() override { SetGroupValue(m_group, kFromMeasurementId); }

private:
    QButtonGroup* m_group = nullptr;
};

} // namespace Components
} // namespace Vreo
