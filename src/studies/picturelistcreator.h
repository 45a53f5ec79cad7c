#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Studies {
class Study;
}
namespace Images {

class InternalImage;

// The one listing of a study's pictures. Its order (models in their order,
// each model's pictures in list order) defines the study-wide picture index
// that the X-ray index and stored analyses use.
class PictureListCreator
{
public:
    // The current model's pictures (activeOnly) or all models' pictures,
    // then, for all models and withWorkingModel, the working model's. A
    // non-empty filter keeps the pictures whose name contains it (case
    // sensitive for the current model, not for all). Each listed picture
    // learns its model index and its position in that model's list.
    static std::vector<InternalImage*> GetInternalImageList(const Studies::Study* study, bool activeOnly,
                                                            const QString& filter, bool withWorkingModel);
    // The picture's study-wide index (its position among all models'
    // pictures, unfiltered), the one the X-ray index holds; -1 when the
    // study does not hold it.
    static int32_t GetStudyIndex(const Studies::Study* study, const InternalImage* picture);
};

} // namespace Images
} // namespace Vreo
