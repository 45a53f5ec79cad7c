#include "app/samplestudy.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "studies/study.h"

#include <memory>

namespace Vreo {
namespace App {

bool WriteSampleStudy(const std::wstring& path, uint32_t trianglesPerArch)
{
    Studies::Study study(false);
    auto model = std::make_shared<Geometry::Geometry>(&study);
    model->SetGeometryName(L"Sample");
    study.ObserveGeometry(model);
    study.AddGeometry(model);
    AddSampleArches(*model, trianglesPerArch);
    study.SetSaveFile(path, nullptr, true);
    return study.Save();
}

} // namespace App
} // namespace Vreo
