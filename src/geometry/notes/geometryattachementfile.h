#pragma once

#include <string>
#include <utility>
#include <cstdint>
#include <vector>

namespace Vreo {
namespace Notes {

// A file attached to a model through the notes tab: the file's bytes as they
// are, its file name and its extension (the dot included).
struct GeometryAttachementFile
{
    GeometryAttachementFile() = default;
    GeometryAttachementFile(std::wstring name, std::wstring ext, std::vector<uint8_t> content)
        : bytes(std::move(content)), fileName(std::move(name)), extension(std::move(ext))
    {
    }

    std::vector<uint8_t> bytes;
    std::wstring fileName;
    std::wstring extension;
};

} // namespace Notes
} // namespace Vreo
