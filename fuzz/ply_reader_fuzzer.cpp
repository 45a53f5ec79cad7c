// Fuzz target: bytes read as a .ply mesh file.
#include "meshprocessing/importers/plyimporter.h"

#include "meshreader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return MeshReaderFuzz::Run<Vreo::Geometry::Importers::PlyImporter>(data, size, L"/nonexistent-mirova-fuzz/input.ply");
}
