// Fuzz target: a study file read by the study reader into a fresh study, as load mode 1
// reads it (the initial working model, the chunks, the steps after the last one).
//
// Besides the sanitizers, it checks what the reader promises: every object of every
// model has faces that name its own vertices, a failed read reports no cut, a complete
// read no cut flag, and the study answers its queries after any outcome.
#include "geometry/geometry.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "studies/study.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

void CheckObjects(const std::vector<Vreo::Geometry::GeometryObject*>& objects)
{
    for (const Vreo::Geometry::GeometryObject* object : objects) {
        Check(object != nullptr, "null object");
        Check((object->faceCount == 0) == (object->faces == nullptr), "face array and count");
        Check((object->vertexCount == 0) == (object->vertices == nullptr), "vertex array and count");
        for (uint32_t f = 0; f < object->faceCount; ++f) {
            for (uint32_t v : object->faces[f].vertices) {
                Check(v < object->vertexCount, "face index beyond the object's vertices");
            }
        }
    }
}

void CheckModel(const Vreo::Geometry::Geometry& model)
{
    CheckObjects(model.objects);
    CheckObjects(model.savedObjects);
    for (const Vreo::Geometry::GeometryGroup* group : model.groups) {
        Check(group != nullptr, "null group");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    {
        Vreo::Studies::Study study(false);
        study.workingModel = study.NewGeometry(true, false);
        // Either flag: the odd sizes drop the pictures and notes, every third skips the normals.
        if (size % 3 == 0) {
            study.SetSkipNormals();
        }
        const bool read = study.ReadStudyStream(in, size, (size & 1) != 0);
        using End = Vreo::Studies::Study::StudyReadEnd;
        Check(read == (study.lastStudyReadEnd != End::Failed), "result and end of the read");
        Check(study.cutStudyFileRead == (study.lastStudyReadEnd == End::Cut), "cut flag");
        for (const auto& model : study.GetModels()) {
            Check(model != nullptr, "null model");
            CheckModel(*model);
        }
        if (study.GetWorkingModel()) {
            CheckModel(*study.GetWorkingModel());
        }
        (void)study.GetCurrentGeometry();
        Vreo::History::HistoryManager::Instance().Clear();
    }
    Vreo::History::HistoryManager::Instance().Clear();
    return 0;
}
