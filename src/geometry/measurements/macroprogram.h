#pragma once

#include "geometry/measurements/macroprogramitem.h"

#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Measurements {

class MacroPrograms;

// A named sequence of transform steps; owns its items.
class MacroProgram
{
public:
    // The owner is not owned.
    MacroProgram(MacroPrograms* owner, const std::wstring& name) : owner(owner), name(name) {}

    MacroProgram(const MacroProgram&) = delete;
    MacroProgram& operator=(const MacroProgram&) = delete;

    MacroPrograms* owner; // not owned
    std::wstring name;
    std::vector<std::unique_ptr<MacroProgramItem>> items;
};

} // namespace Measurements
} // namespace Vreo
