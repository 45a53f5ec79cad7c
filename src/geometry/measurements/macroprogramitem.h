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
    Math::Point rotation;    // the camera's Euler angles, degrees about X, Y and Z
    Math::Point translation; // the camera's pan
    float scale = 1.0f;      // the camera's zoom
    bool maxilla = true;
    bool mandible = true;
};

// One step of a macro program: the view's camera and jaws under which its
// measurement is taken.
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
    // The item takes the new measurement and hands back the one it held.
    std::unique_ptr<Measurement> ReplaceMeasurement(std::unique_ptr<Measurement> measurement);

    MacroProgramItemData data;

private:
    MacroProgram* m_program; // not owned
    std::unique_ptr<Measurement> m_measurement;
};

} // namespace Measurements
} // namespace Vreo
