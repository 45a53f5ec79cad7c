#pragma once

#include <cstdint>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Geometry {

class Geometry;

// The display byte of the model's parameter record that draws the implants'
// safety zones (the others switch the layers and the axes).
constexpr int kSafetyZoneDisplayByte = 6;

bool IsShowingImplantSafetyZones(const Geometry& model);
// A changed value: the parameter record into pSet (or its own undo step),
// the flag stored, then a repaint. Equal: nothing.
void SetShowImplantSafetyZones(Geometry& model, bool shown, History::HistorySet* pSet);
// Makes the implant the current one, by the rules of Geometry::SelectImplant.
void SetCurrentImplant(Geometry& model, int32_t index, History::HistorySet* pSet);

// The drilling insert that stands in for an implant without a tool layer
// (mm), kept with the parameter record; plain values, no undo.
float GetInsertDiameter(const Geometry& model);
float GetInsertHeightToStopper(const Geometry& model);
void SetInsertDiameter(Geometry& model, float diameter);
void SetInsertHeightToStopper(Geometry& model, float height);

} // namespace Geometry
} // namespace Vreo
