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

    virtual float GetAngulation(int32_t toothCode) const = 0;
    virtual float GetInclination(int32_t toothCode) const = 0;
    virtual float GetShift(int32_t toothCode) const = 0;
};

} // namespace Brackets
} // namespace Vreo
