/*
 * Sorts chunk identifiers for keeping and for saving: one function names the part of the study
 * that holds a kept chunk, the others decide what a stripped save drops. They are plain lookups
 * without state, built on fixed identifier lists and on FindStudyChunkFamily for identifiers that
 * no list names.
 */
#include "studies/studykeptchunks.h"

#include "studies/studychunkids.h"

namespace Vreo {
namespace Studies {

using namespace ChunkId;

KeptChunkOwner KeptChunkOwnerOf(uint32_t id)
{
    // The lists take precedence over the family lookup: an identifier named here gets its owner
    // without its family being asked.
    switch (id) {
    case DICOMBITMAP:
    case VOXELSIZE:
    case FILTERRANGE:
    case FIRSTNAME:
    case LASTNAME:
    case BIRTHDATE:
    case SCANDATA:
    case FILTERRANGE2:
    case LAYER_CONTAINER_PARAMETERS_OLD:
    case LAYER_CONTAINER_FILES:
    case LAYER_CONTAINER_PARAMETERS:
    case LAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD:
        return KeptChunkOwner::Volume;
    case GEOMETRYOBJECT_SURGERY_SCALE_1B70:
    case FC_ZEROMODEL:
    case RusianData_1B10:
    case RusianData_1B11:
    case RusianData_1B13:
    case RusianDataExtra:
    case Interview_1B30:
    case Interview_1B32:
    case DoctorInterview_1B50:
    case DoctorInterview_1B51:
    case DoctorInterview_1B52:
    case DoctorInterview_1B53:
    case DoctorInterview_1C50:
    case DoctorInterview_1C51:
    case Diagnostics_1D50:
    case Diagnostics_1D51:
        return KeptChunkOwner::Tail;
    case GEOMETRYOBJECT_SURGERY_SCALE_340:
    case GEOMETRYOBJECT_NAMEDMATRICES:
    case GEOMETRYOBJECT_TEXTURES:
    case GEOMETRYOBJECT_SPECIALPOINT:
    case GEOMETRYOBJECT_BEFORETREATMENT_E30:
    case GEOMETRYOBJECT_BEFORETREATMENT_E31:
    case GEOMETRYOBJECT_ATTACHMENTVECTORS:
        return KeptChunkOwner::Object;
    default:
        break;
    }
    // Whatever has a family but is in none of the lists belongs to its model section; without a
    // family the place in the file is all there is to go by.
    return FindStudyChunkFamily(id) != nullptr ? KeptChunkOwner::Model : KeptChunkOwner::Unknown;
}

bool IsPictureOrNoteChunk(uint32_t id)
{
    switch (id) {
    case INTERNALIMAGE_600:
    case INTERNALIMAGE_601:
    case INTERNALIMAGE_602:
    case INTERNALIMAGE_603:
    case INTERNALIMAGE_604:
    case REGIONNOTES_620:
    case REGIONNOTES_621:
    case REGIONNOTES_622:
    case REGIONNOTES_623:
    case CEPHALOMETRY_1100:
    case CEPHALOMETRY_1101:
    case CEFALOMETRYPOINT_1200:
    case CEFALOMETRYPOINT_1201:
    case CEFALOMETRYPOINT_1202:
    case CEFALOMETRYPOINT_1300:
    case CEFALOMETRYPOINT_1301:
    case CEFALOMETRYPOINT_1400:
    case CEFALOMETRYPOINT_1401:
    case CEPHALOMETRY_IMAGE:
    case CEPHALOMETRY_SOFT_TISUE_1550:
    case CEPHALOMETRY_SOFT_TISUE_1551:
    case CEPHALOMETRY_HELP_LINE:
        return true;
    default:
        return false;
    }
}

bool IsLeftOutOfStrippedSave(uint32_t id)
{
    // The null test makes the stripped save drop by default: an identifier has to be in the family
    // table to be kept, and even then the pictures, notes, diagnosis field and personal
    // information listed before it are left out.
    return IsPictureOrNoteChunk(id) || id == CephalometryDiagnosisField || id == PersonalInformation_1880
        || id == PersonalInformation_1881 || id == PersonalInformation_1882 || FindStudyChunkFamily(id) == nullptr;
}

} // namespace Studies
} // namespace Vreo
