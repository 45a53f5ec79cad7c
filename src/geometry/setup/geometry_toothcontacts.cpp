// Geometry: the contacts between neighbouring teeth, recomputed on request.
#include "geometry/geometry.h"

#include "geometry/history/historycommandgeometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <memory>

namespace Vreo {
namespace Geometry {

void Geometry::CalculateToothContacts()
{
    // The parameter record holds the contacts: undo brings the old ones back.
    auto set = std::make_unique<History::HistorySet>();
    RecordParameters(set.get());
    History::HistoryManager::Instance().AddSet(set.release());
    parameters.toothContacts.Calculate(*this);
    Repaint();
}

} // namespace Geometry
} // namespace Vreo
