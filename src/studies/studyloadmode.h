#pragma once

#include <cstdint>

namespace Vreo {
namespace Studies {

// What Study::Load does; kept as a 32-bit number (an unknown value loads nothing).
enum StudyLoadMode : int32_t {
    kLoadDicom = 0,                 // a DICOM series into the volume
    kLoadStudyFile = 1,             // a study file
    kLoadReplaceWithModelFile = 2,  // a model file in place of the working model's content
    kLoadModelFile = 3,             // a model file, or a study file, as further models
    kLoadMaxillaSTL = 4,            // an upper jaw STL file into the working model
    kLoadMandibleSTL = 5,           // a lower jaw STL file into the working model
    kLoadArticulator = 6,           // a jaw-motion recording into the working model
    kLoadSTLObject = 7,             // one STL object into the current model
    kLoadTestFolder = 8,            // every study file of a folder (test)
    kLoadXRayVolume = 9,            // an X-ray picture as a thin volume
};

} // namespace Studies
} // namespace Vreo
