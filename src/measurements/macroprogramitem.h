#pragma once

#include "math/point.h"

#include <memory>

namespace Vreo {
namespace Measurements {

class MacroProgram;
class Measurement;

// The values of one step of a macro program, exchanged whole by its undo command.
struct MacroProgramItemData
{
    Math::Point rotation;    // degrees about X, Y and Z
    Math::Point translation; // millimetres
    float scale = 1.0f;
    bool maxilla = true;
    bool mandible = true;
};

// One step of a macro program: a transform applied to the chosen jaws and the
// measurement it is shown with.
class MacroProgramItem
{
public:
    // Takes ownership of the measurement (may be null).
    MacroProgramItem(MacroProgram* program, Measurement* measurement);
    virtual ~MacroProgramItem();

    MacroProgramItem(const MacroProgramItem&) = delete;
    MacroProgramItem& operator=(const MacroProgramItem&) = delete;

    MacroProgram* GetProgram() const { return m_program; }
    Measurement* GetMeasurement() const { return m_measurement.get(); }

    MacroProgramItemData data;

private:
    MacroProgram* m_program; // not owned
    std::unique_ptr<Measurement> m_measurement;
};

} // namespace Measurements
} // namespace Vreo
