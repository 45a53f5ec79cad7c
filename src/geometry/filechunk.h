#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {

// A chunk of a study file that this version reads no further: its identifier and its
// payload as the file held it, written back unchanged when the study is saved.
struct FileChunk
{
    uint32_t id = 0;
    std::vector<uint8_t> payload;
};

using FileChunks = std::vector<FileChunk>;

} // namespace Geometry
} // namespace Vreo
