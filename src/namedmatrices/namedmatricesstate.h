#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Vreo {
namespace NamedMatrices {

// Names and roles of the matrix sets of one model; the keys of the names are
// the set ids that exist. A role id is -1 (none) or an existing id.
struct NamedMatricesState
{
    std::map<int32_t, std::wstring> names;
    int32_t initialSetId = -1;
    int32_t currentSetId = -1;

    bool operator==(const NamedMatricesState& other) const
    {
        return names == other.names && initialSetId == other.initialSetId && currentSetId == other.currentSetId;
    }
    bool operator!=(const NamedMatricesState& other) const { return !(*this == other); }
};

} // namespace NamedMatrices
} // namespace Vreo
