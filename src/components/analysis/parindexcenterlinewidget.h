#pragma once

#include "components/analysis/parindexchoicewidget.h"

namespace Vreo {
namespace Components {

// The PAR centreline choice, -1 while no button is chosen.
class PARIndexCenterlineWidget : public PARIndexChoiceWidget
{
    Q_OBJECT

public:
    explicit PARIndexCenterlineWidget(QWidget* parent);

    int32_t GetValue() const { return GroupValue(m_group); }
    void SetValue(int32_t value) { SetGroupValue(m_group, value); }
    QButtonGroup* GetGroup() const { return m_group; }

private:
    QButtonGroup* m_group = nullptr;
};

} // namespace Components
} // namespace Vreo
