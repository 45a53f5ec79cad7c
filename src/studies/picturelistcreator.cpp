#include "studies/picturelistcreator.h"

#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "studies/study.h"

namespace Vreo {
namespace Images {

namespace {

void AppendPictures(std::vector<InternalImage*>& list, const Geometry::Geometry& model, int32_t modelIndex,
                    const QString& filter, Qt::CaseSensitivity sensitivity)
{
    const std::vector<InternalImage*> pictures = model.pictures;
    for (size_t j = 0; j < pictures.size(); ++j) {
        InternalImage* picture = pictures[j];
        if (picture == nullptr)
            continue;
        if (!filter.isEmpty() && !QString::fromStdWString(picture->GetName()).contains(filter, sensitivity))
            continue;
        picture->listModelIndex = modelIndex;
        picture->listIndexInModel = static_cast<int32_t>(j);
        list.push_back(picture);
    }
}

} // namespace

std::vector<InternalImage*> PictureListCreator::GetInternalImageList(const Studies::Study* study, bool activeOnly,
                                                                     const QString& filter, bool withWorkingModel)
{
    std::vector<InternalImage*> list;
    if (study == nullptr)
        return list;
    const auto& models = study->GetModels();
    if (activeOnly) {
        const uint32_t current = study->GetCurrentGeometryIndex();
        if (current < models.size() && models[current])
            AppendPictures(list, *models[current], static_cast<int32_t>(current), filter, Qt::CaseSensitive);
        return list;
    }
    for (size_t i = 0; i < models.size(); ++i) {
        if (models[i])
            AppendPictures(list, *models[i], static_cast<int32_t>(i), filter, Qt::CaseInsensitive);
    }
    if (withWorkingModel && study->GetWorkingModel())
        AppendPictures(list, *study->GetWorkingModel(), static_cast<int32_t>(models.size()), filter,
                       Qt::CaseInsensitive);
    return list;
}

int32_t PictureListCreator::GetStudyIndex(const Studies::Study* study, const InternalImage* picture)
{
    if (picture == nullptr)
        return -1;
    const std::vector<InternalImage*> all = GetInternalImageList(study, false, QString(), false);
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == picture)
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace Images
} // namespace Vreo
