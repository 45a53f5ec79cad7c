#include "geometry/historycommandgeometry.h"

#include "geometry/geometry.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Geometry {

using Vreo::Geometry::GeometryParameters;
using Vreo::Geometry::GeometrySetupState;
using Document = Vreo::Geometry::Geometry;

HistoryCommandGeometry::HistoryCommandGeometry(HistorySet* owner, int32_t mode, Document* geometry,
                                               const GeometryParameters* parameters)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_mode(mode)
{
    if (parameters != nullptr)
        m_parameters = *parameters;
}

HistoryCommandGeometry::HistoryCommandGeometry(HistorySet* owner, Document* geometry,
                                               const GeometrySetupState::StepRecord& steps)
    : HistoryCommand(owner)
    , m_geometry(geometry)
    , m_mode(kSetupSteps)
    , m_setupSteps(steps)
{
}

HistoryCommandGeometry::~HistoryCommandGeometry() = default;

void HistoryCommandGeometry::Before()
{
    if (m_geometry != nullptr && m_mode != kSetupSteps)
        m_geometry->Increment();
}

void HistoryCommandGeometry::Swap()
{
    if (m_geometry == nullptr)
        return;
    switch (m_mode) {
    case kParameters:
        std::swap(m_geometry->parameters, m_parameters);
        // The restored record may show other pictures: rebuild every X-ray
        // and picture-plane texture before the next paint. (Re-running the
        // occlusion when its option or mode changed needs the occlusion
        // jobs; they hook in here.)
        m_geometry->display.xRayTextureDirty = true;
        m_geometry->display.pictureTextureDirty = true;
        break;
    case kRecomputeOcclusion:
        // Recomputed by the occlusion job once it exists; until then only the
        // repaint of After.
        break;
    case kSetupSteps:
        std::swap(m_geometry->setup.stepRecord, m_setupSteps);
        break;
    default:
        break;
    }
}

void HistoryCommandGeometry::After()
{
    if (m_geometry == nullptr || m_mode == kSetupSteps)
        return;
    m_geometry->Decrement();
    if (m_mode == kParameters) {
        m_geometry->ComponentsChanged();
        m_geometry->ObjectsRepaint();
        // The restored record may name other X-ray and plane pictures.
        m_geometry->PicturesChanged();
    } else {
        m_geometry->Repaint();
    }
}

void HistoryCommandGeometry::Discard()
{
}

} // namespace Geometry
} // namespace History
} // namespace Vreo
