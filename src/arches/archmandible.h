#pragma once

#include "arches/arch.h"

namespace Vreo {
namespace Arches {

// The arch wire of the lower jaw.
class ArchMandible : public Arch
{
public:
    explicit ArchMandible(Geometry::Geometry* owner);
    ~ArchMandible() override;
};

} // namespace Arches
} // namespace Vreo
