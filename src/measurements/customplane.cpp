#include "measurements/customplane.h"

namespace Vreo {
namespace Measurements {

CustomPlane::CustomPlane() = default;

CustomPlane::~CustomPlane() = default;

} // namespace Measurements
} // namespace Vreo
