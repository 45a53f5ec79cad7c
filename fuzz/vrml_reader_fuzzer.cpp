// Fuzz target: bytes read as a .wrl mesh file.
#include "meshprocessing/importers/vrmlimporter.h"

#include "meshreader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return MeshReaderFuzz::Run<Vreo::Geometry::Importers::VRMLImporter>(data, size, L"/nonexistent-mirova-fuzz/input.wrl");
}
