#pragma once

namespace Vreo {
namespace Implants {

// The shape of an implant as its library defines it. The layers that make up
// the shape come with the implant library.
class ImplantDefinition
{
public:
    ImplantDefinition() = default;
    virtual ~ImplantDefinition();

    ImplantDefinition(const ImplantDefinition&) = delete;
    ImplantDefinition& operator=(const ImplantDefinition&) = delete;
};

} // namespace Implants
} // namespace Vreo
