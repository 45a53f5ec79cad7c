// The collector of a study's region notes.
#include "geometry/notes/regionnote.h"

#include "geometry/geometry.h"
#include "studies/study.h"

namespace Vreo {
namespace Notes {

namespace {

void Collect(Geometry::Geometry* model, std::vector<RegionNote*>& notes, const int32_t* modelIndex)
{
    if (model == nullptr)
        return;
    for (auto& entry : model->regions) {
        entry.second.key = entry.first;
        if (modelIndex != nullptr)
            entry.second.modelIndex = *modelIndex;
        notes.push_back(&entry.second);
    }
}

} // namespace

std::vector<RegionNote*> GetRegionNotes(Studies::Study* study, bool currentOnly, bool firstOnly)
{
    std::vector<RegionNote*> notes;
    if (study == nullptr)
        return notes;
    if (firstOnly) {
        Collect(study->GetGeometry(0), notes, nullptr);
    } else if (currentOnly) {
        Collect(study->GetCurrentGeometry(), notes, nullptr);
    } else {
        const auto& models = study->GetModels();
        for (size_t i = 0; i < models.size(); ++i) {
            const int32_t index = static_cast<int32_t>(i);
            Collect(models[i].get(), notes, &index);
        }
    }
    return notes;
}

} // namespace Notes
} // namespace Vreo
