#pragma once

// Walks a whole study file by its framing alone: the header's kind, then every chunk's
// identifier and length, which must end exactly at the end of the file. Written apart
// from the library's chunk walker so that it can judge what the writers produce.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace StudyTest {

struct FramedChunk
{
    uint32_t id = 0;
    uint64_t offset = 0; // of the chunk header in the file
    uint32_t length = 0;
};

struct FramingReport
{
    bool ok = false;
    std::string error;
    uint32_t signature = 0; // bytes 0-2 of the file, first byte lowest
    uint32_t version = 0;
    std::vector<FramedChunk> chunks;

    std::vector<uint32_t> Ids() const
    {
        std::vector<uint32_t> ids;
        for (const FramedChunk& c : chunks) {
            ids.push_back(c.id);
        }
        return ids;
    }
};

inline uint32_t LittleEndian32(const std::string& bytes, uint64_t at)
{
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at]))
        | static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8
        | static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16
        | static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

// The kinds a study reader accepts: "QZ`", "Q7S" and "QZ" 0x05.
inline FramingReport ValidateStudyFraming(const std::string& bytes,
                                          const std::vector<uint32_t>& accepted = {0x605A51, 0x533751, 0x055A51})
{
    FramingReport report;
    if (bytes.size() < 4) {
        report.error = "file shorter than its header";
        return report;
    }
    const uint32_t header = LittleEndian32(bytes, 0);
    report.signature = header & 0xFFFFFF;
    report.version = header >> 24;
    bool known = false;
    for (uint32_t s : accepted) {
        known = known || s == report.signature;
    }
    if (!known) {
        report.error = "unknown file kind";
        return report;
    }
    uint64_t at = 4;
    while (at < bytes.size()) {
        if (bytes.size() - at < 8) {
            report.error = "incomplete chunk header at " + std::to_string(at);
            return report;
        }
        FramedChunk chunk;
        chunk.offset = at;
        chunk.id = LittleEndian32(bytes, at);
        chunk.length = LittleEndian32(bytes, at + 4);
        if (chunk.length > bytes.size() - at - 8) {
            report.error = "chunk at " + std::to_string(at) + " runs past the end of the file";
            return report;
        }
        report.chunks.push_back(chunk);
        at += 8 + static_cast<uint64_t>(chunk.length);
    }
    report.ok = true;
    return report;
}

inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline FramingReport ValidateStudyFile(const std::string& path)
{
    return ValidateStudyFraming(ReadWholeFile(path));
}

} // namespace StudyTest
