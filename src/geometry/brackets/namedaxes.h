#pragma once

#include "math/axisdescriptor.h"

namespace Vreo {
namespace Brackets {

// The named axes of a tooth with their translated names, letters and
// colours: sagittal (X, red), axial (Y, yellow) and coronal (Z, blue). Every
// label and colour of these axes in the views comes from here.
Math::AxisDescriptor GetNamedAxisSagittal();
Math::AxisDescriptor GetNamedAxisAxial();
Math::AxisDescriptor GetNamedAxisCoronal();

} // namespace Brackets
} // namespace Vreo
