#pragma once

namespace Vreo {
namespace Layers {

class GrayBitmap;

// Root of the filters that compute or transform layers of a volume.
class LayerFilter
{
public:
    virtual ~LayerFilter() = default;
};

// A filter of one layer at a time.
class LayerUnaryFilter : public LayerFilter
{
public:
    virtual bool Apply(GrayBitmap& layer) = 0;
};

} // namespace Layers
} // namespace Vreo
