#pragma once

// Walks a whole study file by its framing alone: the header's kind, then every chunk's
// identifier and length, which must end exactly at the end of the file. A chunk of a
// family that carries texts ends where its layout (chunklayouts.h) says: 4 bytes short of
// its length per character beyond the Basic Multilingual Plane. Written apart from the
// library's chunk walker so that it can judge what the writers produce.

#include "chunklayouts.h"

#include <algorithm>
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
    uint64_t size = 0; // of the payload: the length less 4 per character beyond the plane in its texts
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

// Reads a payload along its layout, counting as chunk lengths count.
class PayloadReader : public PayloadWalker
{
public:
    PayloadReader(const std::string& bytes, uint64_t at, uint32_t length)
        : m_bytes(bytes), m_at(at), m_length(length), m_left{length}
    {
    }

    bool More() const override { return m_error.empty() && m_left.back() != 0; }
    void Fixed(uint64_t size) override { Take(size); }
    void Text() override
    {
        const uint32_t count = U32(0);
        const uint64_t at = m_at;
        if (!Take(4ull * count)) {
            return;
        }
        uint64_t beyond = 0;
        for (uint64_t i = 0; i < count; ++i) {
            const uint32_t unit = LittleEndian32(m_bytes, at + 4 * i);
            beyond += unit > 0xFFFF && unit <= 0x10FFFF ? 1 : 0;
        }
        for (uint64_t& left : m_left) {
            left -= std::min(left, 4 * beyond);
        }
    }
    uint32_t U32(uint32_t) override
    {
        const uint64_t at = m_at;
        return Take(4) ? LittleEndian32(m_bytes, at) : 0;
    }
    uint64_t Length() const override { return m_length; }
    uint32_t BeginNested(uint32_t) override
    {
        const uint32_t id = U32(0);
        const uint32_t length = U32(0);
        if (m_error.empty() && length > m_left.back()) {
            m_error = "a nested chunk runs past the end of its chunk";
        }
        m_left.push_back(length);
        return id;
    }
    void EndNested() override
    {
        Take(m_left.back());
        m_left.pop_back();
    }
    bool NextItem() override { return More(); }

    // The rest of the payload; answers where the chunk ends, or an error.
    bool Finish(uint64_t& end, std::string& error)
    {
        Take(m_left.front());
        end = m_at;
        error = m_error;
        return m_error.empty();
    }

private:
    bool Take(uint64_t size)
    {
        if (!m_error.empty()) {
            return false;
        }
        if (size > m_left.back()) {
            m_error = "a field or text runs past the end of its chunk";
            return false;
        }
        if (size > m_bytes.size() - m_at) {
            m_error = "a field or text runs past the end of the file";
            return false;
        }
        m_at += size;
        for (uint64_t& left : m_left) {
            left -= size;
        }
        return true;
    }

    const std::string& m_bytes;
    uint64_t m_at;
    uint32_t m_length;
    std::vector<uint64_t> m_left; // the chunk's count, then those of nested chunks
    std::string m_error;
};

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
        PayloadReader payload(bytes, at + 8, chunk.length);
        if (RunChunkLayout(chunk.id, payload)) {
            uint64_t end = 0;
            std::string error;
            if (!payload.Finish(end, error)) {
                report.error = "chunk at " + std::to_string(at) + ": " + error;
                return report;
            }
            chunk.size = end - at - 8;
            report.chunks.push_back(chunk);
            at = end;
            continue;
        }
        if (chunk.length > bytes.size() - at - 8) {
            report.error = "chunk at " + std::to_string(at) + " runs past the end of the file";
            return report;
        }
        chunk.size = chunk.length;
        report.chunks.push_back(chunk);
        at += 8 + static_cast<uint64_t>(chunk.length);
    }
    report.ok = true;
    return report;
}

// The file with the save counter of every CHECKSUM chunk (0xB00) set to 0: two saves of
// one study differ only there.
inline std::string WithoutSaveCounters(const std::string& bytes)
{
    std::string out = bytes;
    const FramingReport report = ValidateStudyFraming(bytes);
    for (const FramedChunk& chunk : report.chunks) {
        if (chunk.id == 0xB00 && chunk.size >= 4) {
            out.replace(chunk.offset + 8, 4, std::string(4, '\0'));
        }
    }
    return out;
}

// The save counters of the CHECKSUM chunks, in file order.
inline std::vector<uint32_t> SaveCounters(const std::string& bytes)
{
    std::vector<uint32_t> counters;
    for (const FramedChunk& chunk : ValidateStudyFraming(bytes).chunks) {
        if (chunk.id == 0xB00 && chunk.size >= 4) {
            counters.push_back(LittleEndian32(bytes, chunk.offset + 8));
        }
    }
    return counters;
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
