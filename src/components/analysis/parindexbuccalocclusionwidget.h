/*
 * Gives typed access to three independent scores, each kept only as the checked button of its
 * group. Getters and setters go through the static helpers of the base class, so there is no
 * second copy of a score to keep in step.
 */
#pragma once

#include "components/analysis/parindexchoicewidget.h"

namespace Vreo {
namespace Components {

// The PAR choices of one buccal segment: antero-posterior, vertical and
// transverse scores, -1 where no button is chosen.
class PARIndexBuccalOcclusionWidget : public PARIndexChoiceWidget
{
    Q_OBJECT

public:
    explicit PARIndexBuccalOcclusionWidget(QWidget* parent);

    int32_t GetAnteroPosterior() const { return GroupValue(m_anteroPosterior); }
    int32_t GetVertical() const { return GroupValue(m_vertical); }
    int32_t GetTransverse() const { return GroupValue(m_transverse); }
    void SetAnteroPosterior(int32_t value) { SetGroupValue(m_anteroPosterior, value); }
    void SetVertical(int32_t value) { SetGroupValue(m_vertical, value); }
    void SetTransverse(int32_t value) { SetGroupValue(m_transverse, value); }

    QButtonGroup* GetAnteroPosteriorGroup() const { return m_anteroPosterior; }
    QButtonGroup* GetVerticalGroup() const { return m_vertical; }
    QButtonGroup* GetTransverseGroup() const { return m_transverse; }

private:
    // Must start as null: AddGroup creates a button group only for a null pointer and otherwise
    // joins the one given. The window owns the groups.
    QButtonGroup* m_anteroPosterior = nullptr;
    QButtonGroup* m_vertical = nullptr;
    QButtonGroup* m_transverse = nullptr;
};

} // namespace Components
} // namespace Vreo
