// Fuzz target: one chunk given to the study's own reader of its identifier, on a study
// whose working model holds objects, a group, pictures with a cephalometry and an implant,
// so that the readers that look things up find them. The input is the chunk as a study
// file holds it: u32 identifier, u32 length, payload.
//
// Besides the sanitizers, it checks what the readers promise: no reader reads past its
// chunk, and the study still saves what it holds afterwards.
#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilewriter.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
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

void Populate(Vreo::Studies::Study& study)
{
    Vreo::Studies::Study::GeometryPtr model = study.NewGeometry(true, false);
    study.workingModel = model;
    study.AddGeometry(model);
    for (int32_t code : {0x10000, 0x1101, 0x1102}) {
        auto* object = new Vreo::Geometry::GeometryObject(model.get(), false);
        object->SetTypeCode(code);
        model->objects.push_back(object);
    }
    for (int i = 0; i < 2; ++i) {
        auto* picture = new Vreo::Images::InternalImage(-1);
        picture->AddObserver(model.get());
        model->pictures.push_back(picture);
    }
    model->pictures[1]->cephalometry = std::make_unique<Vreo::Cephalometry::Cephalometry>(model.get());
    study.load.currentCephalometryIndex = 1;
    model->implants.push_back(new Vreo::Implants::Implant(model.get()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) {
        return 0;
    }
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes, std::ios::binary);
    Vreo::Studies::StudyChunkWalker walker(in, size, 0);
    if (walker.Next() != Vreo::Studies::StudyChunkWalker::Step::Chunk) {
        return 0;
    }
    Vreo::Studies::Study study(false);
    Populate(study);
    Vreo::Studies::StudyChunkReader& chunk = walker.Chunk();
    const uint64_t end = 8 + static_cast<uint64_t>(chunk.Length());
    Vreo::Studies::Study::KeptChunkCursor cursor;
    study.LoadChunk(chunk, false, cursor);
    if (in.good()) {
        const std::streamoff at = in.tellg();
        Check(at >= 0 && static_cast<uint64_t>(at) <= end, "a reader read past the end of its chunk");
    }
    // What the reader left in the study is written as the study writes it.
    std::ostringstream out(std::ios::binary);
    Vreo::Studies::StudyFileWriter writer(out);
    Check(writer.WriteHeader(study.GetStudySignature()) && study.SaveLayerContainer(writer) && study.SaveGeometry(writer)
              && study.SaveStudyTail(writer),
          "the study does not save what it read");
    return 0;
}
