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

    // The scoring setters: each byte that changes is its own undo step,
    // recorded before it is stored, then the owner's components change.
    // Defined with the model document (geometry/parindexanalyse_setters.cpp).
    // Bytes 0, 1, 2.
    void SetRightBuccalOcclusion(int32_t anteroPosterior, int32_t vertical, int32_t transverse);
    // Bytes 3, 4, 5 (from measurement: 0 selected, -1 not).
    void SetOverjet(int32_t fromMeasurement, int32_t anteriorCrossBites, int32_t measuredScore);
    // Bytes 6, 7, 8.
    void SetOverbite(int32_t openBite, int32_t overbite, int32_t measuredScore);
    // Byte 9.
    void SetCenterline(int32_t value);
    // Bytes 10, 11, 12.
    void SetLeftBuccalOcclusion(int32_t anteroPosterior, int32_t vertical, int32_t transverse);

    // The scoring options; exchanged whole by the analysis command.
    PARIndexSettings settings;

private:
    void StoreSetting(int index, int32_t value);
};

} // namespace Measurements
} // namespace Vreo
