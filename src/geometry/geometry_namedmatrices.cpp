// Geometry: the named matrix sets of its objects. Changing the initial or the
// current set snapshots the parameter record into the same undo step, because
// the tooth contacts kept there are cleared by the change.
#include "geometry/geometry.h"

#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <memory>

namespace Vreo {
namespace Geometry {

namespace {

// The set a matrix-set change records into: the caller's, or its own, which
// becomes one undo step when the change is done.
class MatrixSetStep
{
public:
    MatrixSetStep(Geometry& document, History::HistorySet* given) : m_document(document), m_set(given)
    {
        if (m_set == nullptr) {
            m_own = std::make_unique<History::HistorySet>();
            m_set = m_own.get();
        }
        m_set->Add(new History::Geometry::HistoryCommandGeometry(
            m_set, History::Geometry::HistoryCommandGeometry::kParameters, &document, &document.parameters));
        document.parameters.toothContacts.Clear();
    }

    History::HistorySet* Set() const { return m_set; }

    void Finish()
    {
        if (m_own == nullptr)
            return;
        History::HistoryManager::Instance().AddSet(m_own.release());
        m_document.Modified();
        m_document.ObjectsRepaint();
        m_document.ComponentsChanged();
    }

private:
    Geometry& m_document;
    History::HistorySet* m_set;
    std::unique_ptr<History::HistorySet> m_own;
};

} // namespace

void Geometry::SetInitialMatrixSet(int32_t id, History::HistorySet* pSet)
{
    MatrixSetStep step(*this, pSet);
    NamedMatricesManager::SetInitialMatrixSet(id, step.Set());
    step.Finish();
}

void Geometry::SetCurrentMatrixSet(int32_t id, History::HistorySet* pSet)
{
    MatrixSetStep step(*this, pSet);
    NamedMatricesManager::SetCurrentMatrixSet(id, step.Set());
    step.Finish();
}

void Geometry::ShowMatrixSet(int32_t id)
{
    for (GeometryObject* object : objects) {
        if (object == nullptr || !GeometryObjectTypes::IsTooth(object->GetTypeCode()) || object->IsReferenceCopy())
            continue;
        object->SetMatrix(object->GetNamedMatrices().GetMatrix(id));
    }
}

} // namespace Geometry
} // namespace Vreo
