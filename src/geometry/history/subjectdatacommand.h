#pragma once

#include "geometry/geometry.h"
#include "history/historycommand.h"

#include <utility>

namespace Vreo {
namespace Geometry {

// Undo of an edit of a measurement's or plane's data record: the record
// copied at construction is exchanged whole with the subject's. With a
// document, components and objects repaint follow each exchange.
template <typename Subject>
class SubjectDataCommand : public History::HistoryCommand
{
public:
    SubjectDataCommand(History::HistorySet* owner, Geometry* document, Subject* subject)
        : History::HistoryCommand(owner), m_document(document), m_subject(subject), m_data(subject->data)
    {
    }
    void Before() override {}
    void Swap() override { std::swap(m_subject->data, m_data); }
    void After() override
    {
        if (m_document == nullptr)
            return;
        m_document->ComponentsChanged();
        m_document->ObjectsRepaint();
    }
    void Discard() override {}

private:
    Geometry* m_document; // not owned, may be null
    Subject* m_subject;   // not owned
    decltype(Subject::data) m_data;
};

} // namespace Geometry
} // namespace Vreo
