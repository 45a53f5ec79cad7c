#pragma once

#include "geometry/brackets/toothprescription.h"

#include <memory>

namespace Vreo {
namespace Brackets {

// The Roth prescription: a fixed table; a code it does not list gets
// angulation 0, inclination 0 and shift 2.
class ToothPrescriptionRoth : public ToothPrescription
{
public:
    float GetAngleY(int32_t toothCode) const override;
    float GetAngleX(int32_t toothCode) const override;
    float GetOffsetZ(int32_t toothCode) const override;

    // The set-up builder's factory: one stateless instance serves all teeth.
    static std::unique_ptr<ToothPrescription> Create();
};

} // namespace Brackets
} // namespace Vreo
