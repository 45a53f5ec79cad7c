#pragma once

#include <cstdint>
#include <string>

namespace Vreo {
namespace Studies {

// A guardian of the patient, listed in the personal information.
struct Guardian
{
    // Change states.
    static constexpr int32_t kUnchanged = 1;
    static constexpr int32_t kAdded = 2;
    static constexpr int32_t kChanged = 3;

    int32_t value = 0;
    std::wstring firstName;
    std::wstring lastName;
    std::wstring pesel;
    std::wstring idCardType;
    std::wstring idCardNumber;
    std::wstring phone;
    std::wstring email;
    int32_t changeState = kUnchanged;

    // The seven texts, in order; value and change state do not count.
    bool operator==(const Guardian& other) const;
    bool operator!=(const Guardian& other) const { return !(*this == other); }
};

} // namespace Studies
} // namespace Vreo
