#pragma once

#include "history/historycommand.h"

namespace Vreo {
namespace Geometry {
class Geometry;
class GeometryObject;
}

namespace History {
namespace Geometry {

// Undo of an attachment put on a tooth: listed in the model and linked to the
// tooth, or held (and owned) by the command while undone.
class HistoryCommandAttachment : public HistoryCommand
{
public:
    // The attachment is listed and linked already, or (listed false) it has
    // just been taken out of both lists and the command holds it.
    HistoryCommandAttachment(HistorySet* owner, Vreo::Geometry::Geometry* model,
                             Vreo::Geometry::GeometryObject* attachment, Vreo::Geometry::GeometryObject* tooth,
                             bool listed = true);
    ~HistoryCommandAttachment() override;

    void Before() override;
    void Swap() override;
    void After() override;
    void Discard() override;

private:
    Vreo::Geometry::Geometry* m_model;           // not owned
    Vreo::Geometry::GeometryObject* m_attachment; // owned while not listed
    Vreo::Geometry::GeometryObject* m_tooth;      // not owned
    bool m_listed;
};

} // namespace Geometry
} // namespace History
} // namespace Vreo
