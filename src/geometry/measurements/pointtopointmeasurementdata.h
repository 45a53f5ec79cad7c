#pragma once

#include "geometry/measurements/pickedpointsmeasurement.h"

namespace Vreo {
namespace Measurements {

// What a point-to-point measurement stores and its undo command copies whole.
using PointToPointMeasurementData = TwoPointMeasurementData;

} // namespace Measurements
} // namespace Vreo
