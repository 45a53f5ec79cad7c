// Fuzz target: bytes read as a .obj mesh file, with the files it names (see
// RunWithCompanions).
#include "jobs/importers/objimporter.h"

#include "meshreader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Vreo::Geometry::Importers::ObjImporter;
    return MeshReaderFuzz::RunWithCompanions<ObjImporter>(data, size, "input.obj", {"m.mtl", "t.png"});
}
