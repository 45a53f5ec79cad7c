#pragma once

// The model commands behind the segmentation tab's buttons, and the set-up
// switches and smile picture placement the tab keeps per model.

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
// A new layout holding every tooth's shown transform, one undo step; its id.
int32_t CreateLayoutFromBrackets(Geometry& model);
int32_t CreateLayoutFrom3DArch(Geometry& model);
int32_t CreateLayoutFromArch(Geometry& model);

// The segmentation tab's set-up switches and the smile picture of a model.
struct SetupTabSettings
{
    bool archCurvesShown = false;
    bool archCurvesInGlobalScope = false;
    bool movementRestricted = false;
    bool toothPositionFromMeasurements = false;
    // The picture behind the set-up: its index (-1 none), the vertical,
    // horizontal and depth offsets, rotation (degrees), scale, transparency
    // (0..100) and tilt; the refresh flag asks the views to rebuild it.
    int32_t pictureIndex = -1;
    float pictureOffsets[3] = {0.0f, 0.0f, 0.0f};
    int32_t pictureRotation = 0;
    float pictureScale = 1.0f;
    int32_t pictureAlpha = 100;
    bool pictureTilt = false;
    bool pictureRefresh = false;
    // The set-up stage shown again when the tab is shown.
    int32_t stageOnShow = 0;
};
// The model's record, made on first use.
SetupTabSettings& GetSetupTabSettings(const Geometry& model);
// Undo record of a model's tab settings: exchanged with the live record.
class HistoryCommandSetupTabSettings : public History::HistoryCommand
{
public:
    HistoryCommandSetupTabSettings(History::HistorySet* owner, Geometry* model);
    void Before() override {}
    void Swap() override;
    void After() override;
    void Discard() override {}

private:
    Geometry* m_model;
    SetupTabSettings m_settings;
};
// Records the model's tab settings into the set, or as an undo step of its own.
void RecordSetupTabSettings(Geometry& model, History::HistorySet* pSet);
// The smile picture index; with record and a change the settings are recorded
// into pSet (or their own undo step); the refresh flag is stored; a change
// notifies.
void SetSetupPictureIndex(Geometry& model, int32_t index, bool record, bool refresh, History::HistorySet* pSet);

} // namespace Geometry
} // namespace Vreo
