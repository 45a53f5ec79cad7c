// The arch wires of the two jaws.
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"

namespace Vreo {
namespace Arches {

ArchMaxilla::ArchMaxilla(Geometry::Geometry* owner) : Arch(owner)
{
}

ArchMaxilla::~ArchMaxilla() = default;

ArchMandible::ArchMandible(Geometry::Geometry* owner) : Arch(owner)
{
}

ArchMandible::~ArchMandible() = default;

} // namespace Arches
} // namespace Vreo
