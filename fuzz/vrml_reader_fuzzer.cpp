// Fuzz target: bytes read as a .wrl mesh file, with the files it names (see
// RunWithCompanions).
#include "jobs/importers/vrmlimporter.h"

#include "meshreader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Vreo::Geometry::Importers::VRMLImporter;
    return MeshReaderFuzz::RunWithCompanions<VRMLImporter>(data, size, "input.wrl", {"t.png"});
}
