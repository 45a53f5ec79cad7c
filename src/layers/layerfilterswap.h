#pragma once

#include "layers/layerfilter.h"

namespace Vreo {
namespace Layers {

// Mirrors a layer: every row left to right (flag set), or the order of the rows.
class LayerFilterSwap : public LayerUnaryFilter
{
public:
    explicit LayerFilterSwap(bool leftRight = true) : m_leftRight(leftRight) {}
    void SetLeftRight(bool leftRight) { m_leftRight = leftRight; }
    bool Apply(GrayBitmap& layer) override;

private:
    bool m_leftRight;
};

} // namespace Layers
} // namespace Vreo
