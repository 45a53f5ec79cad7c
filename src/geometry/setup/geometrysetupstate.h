#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {

// The set-up and aligner state of a model document that the tooth transforms read.
struct GeometrySetupState
{
    // Per mille: 0 the initial position, 1000 the planned one.
    int32_t setupProgress = 0;
    // Progress used instead for the current set-up object (the tooth being previewed).
    int32_t secondProgress = 0;
    int32_t currentSetupObject = -1; // type code, -1 none
    // A tooth was moved by hand in the set-up since the stage was last
    // chosen: the other tabs show the planned layout it was moved in.
    bool movedByHand = false;
    bool alignerMode = false;
    int32_t currentAlignerStep = -1; // negative: the step of the tooth's jaw
    int32_t currentStepPerJaw[2] = {-1, -1}; // upper, lower
    // The aligner steps of each jaw (upper, lower): step id -> step name.
    std::map<int32_t, std::wstring> alignerStepNames[2];
    // The step pair of each row of the aligners tab, in row order.
    std::vector<std::pair<uint32_t, uint32_t>> alignerRowPairs;

    // ---- Set-up step record (historycommandgeometry.cpp) ----
    // The three words that setting the set-up stage writes and its undo swaps.
    struct StepRecord
    {
        int32_t stage = 0;
        int32_t step = 0;
        int32_t third = 0; // kept with the study
    };
    StepRecord stepRecord;

    // The transforms read the progress values: the stage for every tooth,
    // the step for the previewed one.
    void ApplyStepRecord()
    {
        setupProgress = stepRecord.stage;
        secondProgress = stepRecord.step;
    }
};

} // namespace Geometry
} // namespace Vreo
