#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {

// A chunk of a study file that this version reads no further: its identifier, its length
// and its payload as the file held them, written back unchanged when the study is saved.
// The length counts texts by their UTF-16 length, so it exceeds the payload by 4 bytes
// per character beyond the Basic Multilingual Plane.
struct FileChunk
{
    uint32_t id = 0;
    uint32_t length = 0;
    std::vector<uint8_t> payload;
};

using FileChunks = std::vector<FileChunk>;

} // namespace Geometry
} // namespace Vreo
