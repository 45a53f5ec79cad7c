#pragma once

#include "arches/arch.h"

namespace Vreo {
namespace Arches {

// The arch wire of the upper jaw.
class ArchMaxilla : public Arch
{
public:
    explicit ArchMaxilla(Geometry::Geometry* owner);
    ~ArchMaxilla() override;
};

} // namespace Arches
} // namespace Vreo
