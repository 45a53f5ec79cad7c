#pragma once

// The model commands behind the segmentation tab's buttons and its set-up
// options.

#include "history/historycommand.h"

#include <cstdint>

namespace Vreo {
namespace History {
class HistorySet;
}
namespace Geometry {

class Geometry;

// One undo step each (pending replacements and the parameter record).
// Interaction mode 19 (add) or 20 (remove contour points), the picked
// points emptied.
void StartAddingContourPoints(Geometry& model);
void StartRemovingContourPoints(Geometry& model);
// Interaction mode 0; the picked points stay.
void ClearInteractionMode(Geometry& model);
// The set-up stage becomes the last required step below it, or 0.
void GoToPreviousRequiredStep(Geometry& model);
// A new layout "Intermediate" holding every tooth's current transform, one
// undo step; its id.
int32_t AddNewIntermediateMatrix(Geometry& model);
// A copy of the contours is kept (the accepted snapshot); every contour not
// created is emptied (undo per point), no contour or cone tooth, state 3;
// notifies.
void AcceptToothContours(Geometry& model, History::HistorySet* pSet);
// The largest displacement (mm) of the tooth's four reference points between
// its initial position and the position at the translation and rotation
// fractions (per mille), and the cosine of its axis turn; 0 and 1 for a tooth
// without reference points or axis.
void MeasureToothMotion(const Geometry& model, int32_t typeCode, int32_t translation, int32_t rotation,
                        float& displacement, float& cosine);
// Over the whole movement: the selected tooth's smallest and largest
// reference point displacement and its axis cosine; per jaw (0 upper, 1
// lower) the smallest and largest displacement and the smallest cosine.
struct SetupDeviations
{
    float toothMin = 0.0f;
    float toothMax = 0.0f;
    float toothCosine = 1.0f;
    float jawMin[2] = {0.0f, 0.0f};
    float jawMax[2] = {0.0f, 0.0f};
    float jawCosine[2] = {1.0f, 1.0f};
};
SetupDeviations GetSetupDeviations(const Geometry& model);

// The set-up options kept in the parameter record. A change of the tooth
// position source or of either curve switch is its own undo step; the
// movement restriction is only stored.
void SetToothPositionFromMeasurements(Geometry& model, bool fromMeasurements);
void SetShowArchCurves(Geometry& model, bool shown);
void SetShowArchCurvesInGlobalScope(Geometry& model, bool global);
void SetMovementRestriction(Geometry& model, bool restricted);
// The smile picture index; with record and a change the parameter record is
// recorded into pSet (or its own undo step); the refresh flag is stored; a
// change notifies.
void SetSetupPictureIndex(Geometry& model, int32_t index, bool record, bool refresh, History::HistorySet* pSet);

} // namespace Geometry
} // namespace Vreo
