/*
 * Holds the placement and plane visibility of the reference grid and derives its transform and
 * planes from them. Loading from the application settings overwrites the values silently, while
 * the setters report to the listener through Notify. Position and rotation can first be recorded
 * for undo; visibility changes are not.
 */
#include "geometry/objects/grid.h"

#include "applicationsettings/settings.h"
#include "geometry/objects/geometryobjectobserver.h"
#include "geometry/history/historycommandgrid.h"
#include "history/historymanager.h"

namespace Vreo {
namespace Geometry {

using ApplicationSettings::Settings;

Grid::Grid(GeometryObjectObserver* listener) : m_listener(listener)
{
    LoadRawSettings();
}

void Grid::LoadRawSettings()
{
    const Settings& settings = *Settings::GetInstance();
    m_settings.showXY = settings.GetGridXY();
    m_settings.showYZ = settings.GetGridYZ();
    m_settings.showZX = settings.GetGridZX();
    m_settings.position = Math::Point(settings.GetXPosGrid(), settings.GetYPosGrid(), settings.GetZPosGrid());
    m_settings.rotation = Math::Point(settings.GetXRotGrid(), settings.GetYRotGrid(), settings.GetZRotGrid());
}

// Settings position (1, 2, 3) becomes (-1, -3, 2) and rotation (10, 20, 30) becomes (10, 30, -20).
// The visibility flags keep their names, because the plane getters already follow the settings'
// axes.
void Grid::LoadFromSettings()
{
    const Settings& settings = *Settings::GetInstance();
    m_settings.showXY = settings.GetGridXY();
    m_settings.showYZ = settings.GetGridYZ();
    m_settings.showZX = settings.GetGridZX();
    m_settings.position = Math::Point(-settings.GetXPosGrid(), -settings.GetZPosGrid(), settings.GetYPosGrid());
    m_settings.rotation = Math::Point(settings.GetXRotGrid(), settings.GetZRotGrid(), -settings.GetYRotGrid());
}

void Grid::SetPosition(const Math::Point& position, bool record)
{
    // The command is given m_settings while it still holds the old position, so this must come
    // before the assignment.
    if (record)
        History::HistoryManager::Instance().AddCommand(
            new History::Geometry::HistoryCommandGrid(nullptr, History::Geometry::HistoryCommandGrid::kSettings, this,
                                                      &m_settings));
    m_settings.position = position;
    Notify();
}

void Grid::SetRotation(const Math::Point& angles, bool record)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(
            new History::Geometry::HistoryCommandGrid(nullptr, History::Geometry::HistoryCommandGrid::kSettings, this,
                                                      &m_settings));
    m_settings.rotation = angles;
    Notify();
}

void Grid::SetShow(bool& flag, bool show)
{
    // An unchanged flag returns early, so the document is not reported as modified. SetPosition
    // and SetRotation notify even for an equal value.
    if (flag == show)
        return;
    flag = show;
    Notify();
}

void Grid::SetXYPlaneVisible(bool show)
{
    SetShow(m_settings.showXY, show);
}

void Grid::SetYZPlaneVisible(bool show)
{
    SetShow(m_settings.showYZ, show);
}

void Grid::SetZXPlaneVisible(bool show)
{
    SetShow(m_settings.showZX, show);
}

void Grid::Notify()
{
    if (m_listener == nullptr)
        return;
    m_listener->ObjectsRepaint();
    m_listener->ComponentsChanged();
    m_listener->Modified();
}

Math::Matrix Grid::GetTransform() const
{
    Math::Matrix transform;
    // With the translation first in the product, points are turned about the grid's origin and
    // then moved, so (0, 0, 0) lands on the position whatever the angles are.
    transform.Translate(m_settings.position.x, m_settings.position.y, m_settings.position.z);
    transform.RotateX(m_settings.rotation.x);
    transform.RotateY(m_settings.rotation.y);
    transform.RotateZ(m_settings.rotation.z);
    return transform;
}

Math::Plane Grid::PlaneThrough(const Math::Point& a, const Math::Point& b, const Math::Point& c) const
{
    const Math::Matrix transform = GetTransform();
    Math::Plane plane;
    // The order of the three points sets which way the normal faces, so swapping two of them would
    // reverse it.
    plane.SetFromPoints(a.Transform(transform), b.Transform(transform), c.Transform(transform));
    return plane;
}

Math::Plane Grid::GetXYPlane() const
{
    // These points span model x and z, the plane y = 0 before the transform, since the settings' Y
    // axis maps to model z.
    return PlaneThrough(Math::Point(1, 0, 0), Math::Point(0, 0, 0), Math::Point(0, 0, 1));
}

Math::Plane Grid::GetYZPlane() const
{
    return PlaneThrough(Math::Point(0, 1, 0), Math::Point(0, 0, 0), Math::Point(0, 0, 1));
}

Math::Plane Grid::GetZXPlane() const
{
    // Settings Z maps to model -y, so this plane spans model x and y.
    return PlaneThrough(Math::Point(0, 1, 0), Math::Point(0, 0, 0), Math::Point(1, 0, 0));
}

} // namespace Geometry
} // namespace Vreo
