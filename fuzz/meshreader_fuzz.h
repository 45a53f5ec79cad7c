#pragma once

// The shared body of the mesh reader fuzz targets: the bytes go through one
// reader; besides the sanitizers the harness checks what the readers promise:
// every face names a vertex of its object, texture records are one per face
// and a texture image is within its bound.
//
// RunWithCompanions: the input is the mesh file and the files it names, cut at
// each kSeparator line: the first part is written as the mesh file into a
// temporary folder, the next ones as the companions named by the target (an
// OBJ file's "m.mtl", a texture "t.png"); a companion without its part is
// missing. The reader then reads the mesh file from that folder.

#include "geometry/objects/geometryobject.h"
#include "jobs/importers/importhelpers.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

namespace MeshReaderFuzz {

inline void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

inline void CheckObjects(std::vector<Vreo::Geometry::GeometryObject*>& objects)
{
    using Vreo::Geometry::Importers::MeshCompanions;
    for (Vreo::Geometry::GeometryObject* object : objects) {
        Check(object != nullptr, "null object");
        for (uint32_t f = 0; f < object->faceCount; ++f) {
            Check(object->faces[f].CornersBelow(object->vertexCount), "face corner past the vertices");
        }
        Check(object->textureCoordinateCount == 0 || object->textureCoordinateCount == object->faceCount,
              "texture records not one per face");
        const QImage& image = object->GetImage();
        Check(image.width() <= MeshCompanions::kTextureSide && image.height() <= MeshCompanions::kTextureSide &&
                  int64_t{image.width()} * image.height() <= MeshCompanions::kTexturePixels,
              "texture beyond its bound");
        delete object;
    }
    objects.clear();
}

template <typename Reader>
int Run(const uint8_t* data, size_t size, const wchar_t* fileName)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Reader reader(fileName, nullptr, nullptr, nullptr);
    std::vector<Vreo::Geometry::GeometryObject*> objects = reader.ImportBytes(bytes);
    CheckObjects(objects);
    return 0;
}

constexpr char kSeparator[] = "\n--- next file ---\n";

// The folder of this process's inputs, made at the first call and removed at exit.
inline const std::string& Folder()
{
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/mirova-fuzz-XXXXXX";
        Check(mkdtemp(&pattern[0]) != nullptr, "no temporary folder");
        return pattern;
    }();
    return folder;
}

inline void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Check(static_cast<bool>(out), "input not written");
}

template <typename Reader>
int RunWithCompanions(const uint8_t* data, size_t size, const char* meshName,
                      const std::vector<const char*>& companionNames)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() < companionNames.size()) {
        const size_t at = input.find(kSeparator, start);
        if (at == std::string::npos) {
            break;
        }
        parts.push_back(input.substr(start, at - start));
        start = at + sizeof(kSeparator) - 1;
    }
    parts.push_back(input.substr(start));
    const std::string folder = Folder();
    static const bool removedAtExit = std::atexit([] {
                                          std::error_code ignored;
                                          std::filesystem::remove_all(Folder(), ignored);
                                      }) == 0;
    Check(removedAtExit, "no clean-up at exit");
    Write(folder + "/" + meshName, parts[0]);
    for (size_t k = 0; k < companionNames.size(); ++k) {
        const std::string path = folder + "/" + companionNames[k];
        if (k + 1 < parts.size()) {
            Write(path, parts[k + 1]);
        } else {
            unlink(path.c_str());
        }
    }
    const std::string meshPath = folder + "/" + meshName;
    Reader reader(std::wstring(meshPath.begin(), meshPath.end()), nullptr, nullptr, nullptr);
    std::vector<Vreo::Geometry::GeometryObject*> objects = reader.Import();
    CheckObjects(objects);
    return 0;
}

} // namespace MeshReaderFuzz
