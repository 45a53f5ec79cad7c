#pragma once

#include "geometry/objects/gridsettings.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"

namespace Vreo {
namespace Geometry {

class GeometryObjectObserver;

// The reference grid of a model document: three orthogonal 300 x 300 mm
// squares of lines 10 mm apart, placed by a position and turned by three
// angles, each plane shown or hidden. Values come from the application
// settings; the document is the listener.
class Grid
{
public:
    // Position and rotation zero, then the raw settings. A null listener
    // makes a grid that tells nobody.
    explicit Grid(GeometryObjectObserver* listener = nullptr);

    // The settings values as they are stored.
    void LoadRawSettings();
    // The settings values as the settings dialog shows them (anatomical axes:
    // X sagittal, Y axial, Z coronal), turned into model axes: position
    // (-X, -Z, Y), rotation (X, Z, -Y).
    void LoadFromSettings();

    // record: a grid command as its own undo step first. Then the value is
    // stored and the listener told objects repaint, components changed, modified.
    void SetPosition(const Math::Point& position, bool record);
    void SetRotation(const Math::Point& angles, bool record);
    // A changed value is stored and told as above; never recorded.
    void SetXYPlaneVisible(bool show);
    void SetYZPlaneVisible(bool show);
    void SetZXPlaneVisible(bool show);

    const Math::Point& GetPosition() const { return m_settings.position; }
    const Math::Point& GetRotation() const { return m_settings.rotation; }
    bool IsXYShown() const { return m_settings.showXY; }
    bool IsYZShown() const { return m_settings.showYZ; }
    bool IsZXShown() const { return m_settings.showZX; }
    GridSettings& GetSettings() { return m_settings; }
    const GridSettings& GetSettings() const { return m_settings; }
    GeometryObjectObserver* GetListener() const { return m_listener; }

    // Translation by the position, then rotations about X, Y and Z.
    Math::Matrix GetTransform() const;
    // The planes through the transformed points (1,0,0), (0,0,0), (0,0,1);
    // (0,1,0), (0,0,0), (0,0,1); and (0,1,0), (0,0,0), (1,0,0).
    Math::Plane GetXYPlane() const;
    Math::Plane GetYZPlane() const;
    Math::Plane GetZXPlane() const;

    // Draws the shown planes in the settings' grid colour (current OpenGL
    // context, inside the caller's model matrix; lighting is left off).
    void Draw() const;

private:
    Math::Plane PlaneThrough(const Math::Point& a, const Math::Point& b, const Math::Point& c) const;
    void SetShow(bool& flag, bool show);
    void Notify();

    GridSettings m_settings;
    GeometryObjectObserver* m_listener; // not owned
};

} // namespace Geometry
} // namespace Vreo
