#pragma once

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Images {
class InternalImage;
}
namespace Studies {
class Study;
}
namespace Geometry {

// What a model document asks of the study it belongs to; the study installs
// the answers when it is made.
struct StudyQueries
{
    // Every picture of the study's models in the study-wide picture order.
    std::vector<Images::InternalImage*> (*pictures)(const Studies::Study& study) = nullptr;
    // The index of the study's current model.
    uint32_t (*currentModelIndex)(const Studies::Study& study) = nullptr;
};

void SetStudyQueries(const StudyQueries& queries);
const StudyQueries& GetStudyQueries();
// The answers; no pictures and index 0 while none are installed.
std::vector<Images::InternalImage*> GetStudyPictures(const Studies::Study& study);
uint32_t GetStudyCurrentModelIndex(const Studies::Study& study);

} // namespace Geometry
} // namespace Vreo
