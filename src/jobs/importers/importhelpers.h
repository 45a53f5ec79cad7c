#pragma once

// Helpers shared by the mesh readers.

#include "scene/meshface.h"
#include "scene/meshtexturecoordinates.h"
#include "scene/meshvertex.h"

#include <QImage>

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {

class GeometryObject;

namespace Importers {

// The whole file into bytes; false when it cannot be opened or read.
bool ReadFileBytes(const std::wstring& fileName, std::string& bytes);

inline int ClampToInt(uint64_t value)
{
    return value > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                            : static_cast<int>(value);
}

// A decimal float (sign, digits, ".", exponent) over the whole of [first, last).
inline bool ParseFloat(const char* first, const char* last, float& value)
{
    if (first != last && *first == '+') {
        ++first;
    }
    if (first == last) {
        return false;
    }
    const std::from_chars_result result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

inline bool ParseFloat(const std::string& text, float& value)
{
    return ParseFloat(text.data(), text.data() + text.size(), value);
}

// A decimal integer (optional sign) over the whole text.
inline bool ParseInteger(const char* first, const char* last, int64_t& value)
{
    if (first != last && *first == '+') {
        ++first;
    }
    if (first == last) {
        return false;
    }
    const std::from_chars_result result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

inline bool ParseInteger(const std::string& text, int64_t& value)
{
    return ParseInteger(text.data(), text.data() + text.size(), value);
}

// Gives the object the records (texture records only when there are any).
// False when an array cannot be made (logged by the object; that kind is not
// copied).
bool FillObject(GeometryObject& object, const std::vector<MeshVertex>& vertices, const std::vector<MeshFace>& faces,
                const std::vector<MeshTextureCoordinates>& textures);

// The parts of the text split at the separator; empty parts dropped or kept.
std::vector<std::string> Split(const std::string& text, char separator, bool keepEmpty);

// Leading and trailing blanks, tabs, CR and LF removed.
std::string Trimmed(const std::string& text);

// The files one mesh file names (material files, texture images): each read
// at most once an import, and only within its bound. What cannot be read is a
// warning that names the file; the mesh is read on without it.
class MeshCompanions
{
public:
    // A material file names a few colours and a texture.
    static constexpr int64_t kMaterialFileBytes = int64_t{1} << 20;
    static constexpr int kMaterialLineBytes = 4096;
    static constexpr int64_t kMaterialBytesPerImport = int64_t{4} << 20;
    // A texture image: at most 8192 x 8192 pixels (256 MB as RGBA), no side
    // longer than 16384.
    static constexpr int64_t kTextureFileBytes = int64_t{256} << 20;
    static constexpr int kTextureSide = 16384;
    static constexpr int64_t kTexturePixels = int64_t{8192} * 8192;
    static constexpr int64_t kTexturePixelsPerImport = 2 * kTexturePixels;

    // Hands every line of the material file to line. False when the file was
    // read before in this import (quietly) or cannot be read within its bounds
    // (with a warning); the caller then keeps nothing of it.
    bool ReadMaterialFile(const std::wstring& path, const std::function<void(const std::string&)>& line);
    // Gives the object the texture image of the path, decoded once an import
    // (the objects share it); a texture that cannot be read leaves the object
    // without an image, with a warning.
    void GiveTexture(GeometryObject& object, const std::wstring& path);

    // One line each, in the order they came.
    const std::vector<std::string>& Warnings() const { return warnings; }
    void Warn(const std::string& warning) { warnings.push_back(warning); }
    // Writes the warnings to the program log.
    void LogWarnings() const;

private:
    QImage ReadTexture(const std::wstring& path);

    std::set<std::wstring> materialFiles;
    int64_t materialBytes = 0;
    std::map<std::wstring, QImage> textures;
    int64_t texturePixels = 0;
    std::vector<std::string> warnings;
};

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
