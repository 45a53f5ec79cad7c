// Fuzz target: bytes read as a .obj mesh file.
#include "meshprocessing/importers/objimporter.h"

#include "meshreader_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return MeshReaderFuzz::Run<Vreo::Geometry::Importers::ObjImporter>(data, size, L"/nonexistent-mirova-fuzz/input.obj");
}
