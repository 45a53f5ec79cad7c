#pragma once

#include <cstdint>

namespace Vreo {
namespace History {
class HistoryCommand;
class HistorySet;
} // namespace History
namespace Geometry {

class Geometry;

// The undo commands of a cephalometry belong to the study (their swaps find
// the study's current analysis); the model document makes them through this
// factory, which the study installs when it is made. mode is the command's
// mode; index the point (modes 0 and 1) or the element of the mode.
using CephalometryCommandFactory = History::HistoryCommand* (*)(History::HistorySet* owner, Geometry& document,
                                                                int32_t mode, int32_t index);

void SetCephalometryCommandFactory(CephalometryCommandFactory factory);
CephalometryCommandFactory GetCephalometryCommandFactory();
// The command, or null without a factory or without its subject.
History::HistoryCommand* MakeCephalometryCommand(History::HistorySet* owner, Geometry& document, int32_t mode,
                                                 int32_t index);

} // namespace Geometry
} // namespace Vreo
