// Geometry: the named matrix sets of its objects. Changing the initial or the
// current set snapshots the parameter record into the same undo step, because
// the tooth contacts kept there are cleared by the change.
#include "geometry/geometry.h"

#include "geometry/objects/geometryobject.h"
#include "geometry/history/historycommandgeometry.h"
#include "scene/recordtarget.h"
#include "math/geometryobjecttypes.h"

namespace Vreo {
namespace Geometry {

namespace {

// The set a matrix-set change records into: the caller's, or its own, which
// becomes one undo step when the change is done.
class MatrixSetStep
{
public:
    MatrixSetStep(Geometry& document, History::HistorySet* given)
        : m_document(document), m_records(given), m_set(m_records.Get())
    {
        m_set->Add(new History::Geometry::HistoryCommandGeometry(
            m_set, History::Geometry::HistoryCommandGeometry::kParameters, &document, &document.parameters));
        document.parameters.toothContacts.Clear();
    }

    History::HistorySet* Set() const { return m_set; }

    void Finish()
    {
        if (!m_records.Commit())
            return;
        m_document.Modified();
        m_document.ObjectsRepaint();
        m_document.ComponentsChanged();
    }

private:
    Geometry& m_document;
    RecordTarget m_records;
    History::HistorySet* m_set;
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
