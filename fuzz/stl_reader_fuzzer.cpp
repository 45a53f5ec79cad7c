// Fuzz target: bytes read as a .stl mesh file.
#include "jobs/importers/stlimporter.h"

#include "meshreader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return MeshReaderFuzz::Run<Vreo::Geometry::Importers::STLImporter>(data, size, L"/nonexistent-mirova-fuzz/input.stl");
}
