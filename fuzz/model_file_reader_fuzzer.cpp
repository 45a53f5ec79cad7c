// Fuzz target: a model file (*.q7m) read into a fresh model document.
//
// An input that starts with "R" is no file but the makings of one, so that the
// mutations reach the inflated mesh block (which zlib hides from them): byte 1
// is the version byte, then u32 vertex count, u32 face count and the raw block;
// the harness deflates the block into a mesh chunk with the true sizes.
//
// Besides the sanitizers, it checks what the reader promises: the per-file
// face tables are gone when it returns, every face of every object names a
// vertex of that object, and a model whose load failed is still usable.
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

void PutU32(std::string& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The file that an "R" input describes; the input itself otherwise.
std::string MakeFile(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (size < 10 || data[0] != 'R')
        return input;
    const std::string raw = input.substr(10);
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), 1) != Z_OK)
        return input;
    packed.resize(packedSize);
    std::string file = std::string("Q7M") + input[1];
    PutU32(file, 256);
    PutU32(file, static_cast<uint32_t>(16 + packed.size()));
    file.append(input, 2, 8); // vertex and face count
    PutU32(file, static_cast<uint32_t>(raw.size()));
    PutU32(file, static_cast<uint32_t>(packed.size()));
    return file + packed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(MakeFile(data, size), std::ios::binary);
    {
        Vreo::Geometry::Geometry document(nullptr);
        const bool loaded = document.LoadVREOStream(in, L"fuzz.q7m", nullptr, (size & 1) != 0);
        Check(document.modelFileFaceTables.IsEmpty(), "face tables kept after the load");
        for (const Vreo::Geometry::GeometryObject* object : document.objects) {
            Check(object != nullptr, "null object");
            for (uint32_t f = 0; f < object->faceCount; ++f) {
                for (uint32_t v : object->faces[f].vertices)
                    Check(v < object->vertexCount, "face index beyond the object's vertices");
            }
        }
        if (loaded)
            Check(document.GetGeometryName() == L"fuzz.q7m", "model name");
        // The document answers its queries after any outcome.
        unsigned char digest[16];
        document.GetStateDigest(digest);
        (void)document.IsModelOriginal();
    }
    Vreo::History::HistoryManager::Instance().Clear();
    return 0;
}
