#pragma once

// The shared body of the mesh reader fuzz targets: the bytes go through one
// reader; besides the sanitizers the harness checks what the readers promise:
// every face names a vertex of its object and texture records are one per face.

#include "geometry/objects/geometryobject.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace MeshReaderFuzz {

inline void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

template <typename Reader>
int Run(const uint8_t* data, size_t size, const wchar_t* fileName)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Reader reader(fileName, nullptr, nullptr, nullptr);
    std::vector<Vreo::Geometry::GeometryObject*> objects = reader.ImportBytes(bytes);
    for (Vreo::Geometry::GeometryObject* object : objects) {
        Check(object != nullptr, "null object");
        for (uint32_t f = 0; f < object->faceCount; ++f) {
            Check(object->faces[f].CornersBelow(object->vertexCount), "face corner past the vertices");
        }
        Check(object->textureCoordinateCount == 0 || object->textureCoordinateCount == object->faceCount,
              "texture records not one per face");
        delete object;
    }
    return 0;
}

} // namespace MeshReaderFuzz
