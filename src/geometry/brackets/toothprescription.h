#pragma once

#include <cstdint>

namespace Vreo {
namespace Brackets {

// The corrections an ideal set-up applies to a tooth on top of its place on
// the arch, by tooth code (upper FDI 11..28, lower 256 + FDI): angles in
// degrees, the shift in millimetres. Pure lookups, callable from any thread.
class ToothPrescription
{
public:
    virtual ~ToothPrescription() = default;

    virtual float GetAngleY(int32_t toothCode) const = 0;
    virtual float GetAngleX(int32_t toothCode) const = 0;
    virtual float GetOffsetZ(int32_t toothCode) const = 0;
};

} // namespace Brackets
} // namespace Vreo
