#pragma once

#include "measurements/analyse.h"
#include "measurements/parindexsettings.h"

namespace Vreo {
namespace Measurements {

// PAR index of the occlusion.
class PARIndexAnalyse : public Analyse
{
public:
    explicit PARIndexAnalyse(Geometry::Geometry* owner);

    int32_t GetKindConstant() const override;

    // The scoring options; exchanged whole by the analysis command.
    PARIndexSettings settings;
};

} // namespace Measurements
} // namespace Vreo
