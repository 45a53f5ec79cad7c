#pragma once

#include "components/analysis/parindexchoicewidget.h"

class QComboBox;
class QLabel;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Measurements {
class Measurement;
}
namespace Components {

// A PAR scoring window that also lists the model's measurements of one kind
// with the score each gives: choosing one selects "From measurement" with
// its score; "Show" shows its section, "Make ..." toggles the picking of a
// new one. Apply puts cut models back and hides the listed kind first.
class PARIndexMeasuredWidget : public PARIndexChoiceWidget
{
    Q_OBJECT

public:
    // The label "-" for a negative score; the measured score becomes it.
    void SetMeasuredScore(int32_t score);
    int32_t GetMeasuredScore() const { return m_measuredScore; }
    // Refills the list from the model (null only empties it), keeping the
    // entry position.
    void SetGeometry(Geometry::Geometry* model);
    Geometry::Geometry* GetGeometry() const { return m_model; }

    QComboBox* GetMeasurementCombo() const { return m_combo; }
    QLabel* GetMeasuredScoreLabel() const { return m_measuredLabel; }
    QPushButton* GetShowButton() const { return m_show; }
    QPushButton* GetMakeButton() const { return m_make; }
    const std::vector<int32_t>& GetScores() const { return m_scores; }

public slots:
    void FromMeasurementIndexChangedSlot(int index);
    void ApplyButtonClicked() override;

protected:
    PARIndexMeasuredWidget(QWidget* parent, const QString& title, int width, int height);
    // The label, combo and the two buttons in the grid: the label at
    // (labelRow, 0), the combo row below it.
    void AddMeasurementRows(QGridLayout* grid, int labelRow, const QString& makeText);
    virtual bool IsListed(const Measurements::Measurement* measurement) const = 0;
    virtual int32_t Score(float value) const = 0;
    // Selects "From measurement" alone.
    virtual void SelectFromMeasurement() = 0;

private:
    Geometry::Geometry* m_model = nullptr; // not owned
    std::vector<int32_t> m_scores;
    int32_t m_measuredScore = -1;
    QLabel* m_measuredLabel = nullptr;
    QComboBox* m_combo = nullptr;
    QPushButton* m_show = nullptr;
    QPushButton* m_make = nullptr;
};

} // namespace Components
} // namespace Vreo
