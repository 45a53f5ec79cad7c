// Fuzz target: bytes read as a .ply mesh file, with the files it names (see
// RunWithCompanions).
#include "jobs/importers/plyimporter.h"

#include "meshreader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Vreo::Geometry::Importers::PlyImporter;
    return MeshReaderFuzz::RunWithCompanions<PlyImporter>(data, size, "input.ply", {"t.png"});
}
