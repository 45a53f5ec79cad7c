/*
 * Undoes and redoes placing an attachment on a tooth by moving it into or out of two lists
 * together, the model's objects and the tooth's linked objects. Swap reads m_listed for the
 * direction and flips it, so one command serves both ways. Discard reads the same flag to tell
 * whether the attachment is the command's to release.
 */
#include "geometry/history/historycommandattachment.h"

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"

#include <algorithm>
#include <vector>

namespace Vreo {
namespace History {
namespace Geometry {

HistoryCommandAttachment::HistoryCommandAttachment(HistorySet* owner, Vreo::Geometry::Geometry* model,
                                                   Vreo::Geometry::GeometryObject* attachment,
                                                   Vreo::Geometry::GeometryObject* tooth, bool listed)
    : HistoryCommand(owner), m_model(model), m_attachment(attachment), m_tooth(tooth), m_listed(listed)
{
}

HistoryCommandAttachment::~HistoryCommandAttachment() = default;

void HistoryCommandAttachment::Before()
{
    m_model->Increment();
}

void HistoryCommandAttachment::Swap()
{
    std::vector<Vreo::Geometry::GeometryObject*>& linked = m_tooth->GetLinkedObjects();
    std::vector<Vreo::Geometry::GeometryObject*>& objects = m_model->objects;
    if (m_listed) {
        objects.erase(std::remove(objects.begin(), objects.end(), m_attachment), objects.end());
        linked.erase(std::remove(linked.begin(), linked.end(), m_attachment), linked.end());
        m_attachment->ClearObservers();
    } else {
        // Taking the attachment out cleared its observers, so the model has to be registered
        // again. The sort then restores the model's object order after the plain append.
        m_attachment->AddObserver(m_model);
        objects.push_back(m_attachment);
        linked.push_back(m_attachment);
        m_model->SortGeometryObjects();
    }
    m_listed = !m_listed;
}

void HistoryCommandAttachment::After()
{
    m_model->Decrement();
    m_model->ComponentsChanged();
    m_model->ObjectsRepaint();
}

void HistoryCommandAttachment::Discard()
{
    // A listed attachment stays with the model. Otherwise it is deleted only when Release returns
    // true, and the cleared pointer makes a second call harmless.
    if (!m_listed && m_attachment != nullptr && m_attachment->Release()) {
        delete m_attachment;
    }
    m_attachment = nullptr;
}

} // namespace Geometry
} // namespace History
} // namespace Vreo
