/*
 * Free functions over the model's parameter record: the safety zone flag and the two insert sizes
 * are read and written in place, while the choice of an implant is passed on to the model.
 */
#include "geometry/objects/implantdisplay.h"

#include "geometry/geometry.h"

namespace Vreo {
namespace Geometry {

bool IsShowingImplantSafetyZones(const Geometry& model)
{
    return model.parameters.displayBytes[kSafetyZoneDisplayByte];
}

void SetShowImplantSafetyZones(Geometry& model, bool shown, History::HistorySet* pSet)
{
    // A reference, so the assignment below changes the record itself.
    bool& field = model.parameters.displayBytes[kSafetyZoneDisplayByte];
    if (field == shown)
        return;
    // Recording comes before the write, while the record still holds the old flag.
    model.RecordParameters(pSet);
    field = shown;
    model.ObjectsRepaint();
}

void SetCurrentImplant(Geometry& model, int32_t index, History::HistorySet* pSet)
{
    model.SelectImplant(index, pSet);
}

float GetInsertDiameter(const Geometry& model)
{
    return model.parameters.drillGuideValues[0];
}

float GetInsertHeightToStopper(const Geometry& model)
{
    return model.parameters.drillGuideValues[1];
}

void SetInsertDiameter(Geometry& model, float diameter)
{
    model.parameters.drillGuideValues[0] = diameter;
}

void SetInsertHeightToStopper(Geometry& model, float height)
{
    model.parameters.drillGuideValues[1] = height;
}

} // namespace Geometry
} // namespace Vreo
