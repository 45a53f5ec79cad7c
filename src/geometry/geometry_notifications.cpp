// Geometry: passing notifications and view requests on to the observers; the
// named-matrix owners.
#include "geometry/geometry.h"

#include "geometry/geometryobserver.h"
#include "geometry/objects/geometryobject.h"

namespace Vreo {
namespace Geometry {

void Geometry::Repaint()
{
    // While the update count is not zero the request is dropped, not queued. Code that ends a
    // batch of updates has to ask for the repaint it needs.
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObserver* observer : m_observers)
        observer->GeometryRepaint();
}

// Dropped during an update batch like Repaint, and called directly by NotifyUpdateComponents.
void Geometry::ComponentsChanged()
{
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObserver* observer : m_observers)
        observer->UpdateComponents();
}

void Geometry::ObjectsRepaint()
{
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObserver* observer : m_observers)
        observer->GeometryObjectsRepaint();
}

void Geometry::LayersChanged()
{
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObserver* observer : m_observers)
        observer->LayersChanged();
}

// Has no update-count check, unlike the repaint requests: a change made inside a batch must still
// reach the observers, since nothing here would report it later.
void Geometry::Modified()
{
    for (GeometryObserver* observer : m_observers)
        observer->GeometryModified();
}

// The drawing calls ignore the update count and go to the observers in list order.
void Geometry::DrawText3D(double x1, double y1, double x2, double y2, const std::list<std::wstring>& lines, int colour,
                          int fontSize, int fillColour)
{
    for (GeometryObserver* observer : m_observers)
        observer->DrawText3D(x1, y1, x2, y2, lines, colour, fontSize, fillColour);
}

void Geometry::DrawTextAt(float x, float y, const std::wstring& text, int colour)
{
    for (GeometryObserver* observer : m_observers)
        observer->DrawTextAt(x, y, text, colour);
}

void Geometry::DrawTextAtPixel(int x, int y, const std::wstring& text, int colour)
{
    for (GeometryObserver* observer : m_observers)
        observer->DrawTextAtPixel(x, y, text, colour);
}

// One number can be returned, so only the first observer is asked. Without observers the width is
// 0.
int Geometry::TextWidth(int value)
{
    return m_observers.empty() ? 0 : m_observers.front()->TextWidth(value);
}

void Geometry::GetOwners(std::vector<NamedMatrices::NamedMatricesOwner*>& owners)
{
    // The vector is emptied first, so earlier contents are lost. Null objects are passed on as
    // null pointers, which keeps each owner at the same index as its object in the list.
    owners.clear();
    owners.reserve(objects.size());
    for (GeometryObject* object : objects)
        owners.push_back(object);
}

void Geometry::NotifyUpdateComponents()
{
    ComponentsChanged();
}

void Geometry::NotifyRepaint()
{
    // Leads to ObjectsRepaint and not to Repaint, so observers receive GeometryObjectsRepaint, and
    // nothing during an update batch.
    ObjectsRepaint();
}

void Geometry::NotifyModified()
{
    // Goes through Modified, so unlike the two notifications above it is delivered during an
    // update batch as well.
    Modified();
}

void Geometry::PicturesChanged()
{
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObserver* observer : m_observers)
        observer->PicturesChanged();
}

void Geometry::TabValueChanged(int value)
{
    // Sent whatever the update count, as are TabValueChanged2 and FloatingWindowsUpdate.
    for (GeometryObserver* observer : m_observers)
        observer->TabValueChanged(value);
}

void Geometry::TabValueChanged2(int value)
{
    for (GeometryObserver* observer : m_observers)
        observer->TabValueChanged2(value);
}

void Geometry::FloatingWindowsUpdate()
{
    for (GeometryObserver* observer : m_observers)
        observer->FloatingWindowsUpdate();
}

void Geometry::SetViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                             History::HistorySet* pSet)
{
    // The camera request is lost during an update batch, and then nothing is added to pSet either.
    // Otherwise every observer gets the same set.
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObserver* observer : m_observers)
        observer->SetViewCamera(centre, angles, zoom, pSet);
}

void Geometry::GetViewCamera(Math::Point& centre, Math::Point& angles, float& zoom)
{
    // The first observer that returns true ends the search, so list order decides which view
    // answers. This method sets no defaults and reports no failure: callers should fill the three
    // arguments beforehand in case no observer answers. The update count plays no part, as this
    // only reads.
    for (GeometryObserver* observer : m_observers) {
        if (observer->GetViewCamera(centre, angles, zoom))
            return;
    }
}

void Geometry::SetViewCameraOfView(const Math::Point& centre, const Math::Point& angles, float zoom, int view,
                                   History::HistorySet* pSet)
{
    // Every observer receives the view number; the choice of view is left to them.
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObserver* observer : m_observers)
        observer->SetViewCameraOfView(centre, angles, zoom, view, pSet);
}

void Geometry::SetFocusedViewCamera(const Math::Point& centre, const Math::Point& angles, float zoom,
                                    History::HistorySet* pSet)
{
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObserver* observer : m_observers)
        observer->SetFocusedViewCamera(centre, angles, zoom, pSet);
}

void Geometry::SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* pSet)
{
    // Held back during an update batch, so a jaw visibility change asked for there has to be
    // repeated afterwards.
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObserver* observer : m_observers)
        observer->SetJawsVisibilityOfView(upper, lower, view, pSet);
}

void Geometry::SetJawsVisibility(bool upper, bool lower, History::HistorySet* pSet)
{
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObserver* observer : m_observers)
        observer->SetJawsVisibility(upper, lower, pSet);
}

void Geometry::ScaledViewRequest(int a, int b, int c)
{
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObserver* observer : m_observers)
        observer->ScaledViewRequest(a, b, c);
}

void Geometry::SelectedImplantChanged(int index)
{
    // Observers are not told of a selection made during an update batch, so they can still hold
    // the previous index when it ends.
    if (GetUpdateCount() != 0)
        return;
    for (GeometryObserver* observer : m_observers)
        observer->SelectedImplantChanged(index);
}

} // namespace Geometry
} // namespace Vreo
