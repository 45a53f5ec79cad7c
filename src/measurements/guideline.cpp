#include "measurements/guideline.h"

namespace Vreo {
namespace Measurements {

GuideLine::GuideLine() = default;

GuideLine::~GuideLine() = default;

} // namespace Measurements
} // namespace Vreo
