#pragma once

// Helpers shared by the mesh readers.

#include "scene/meshface.h"
#include "scene/meshtexturecoordinates.h"
#include "scene/meshvertex.h"

#include <charconv>
#include <cstdint>
#include <limits>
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

// Loads a texture image only where an OpenGL context is current (the worker
// is handed the shared one); elsewhere the image is left out.
void LoadTextureIfContext(GeometryObject& object, const std::wstring& path);

} // namespace Importers
} // namespace Geometry
} // namespace Vreo
