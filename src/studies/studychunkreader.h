#pragma once

#include "studies/studyfilereader.h"

#include <cstdint>
#include <istream>
#include <optional>

namespace Vreo {
namespace Studies {

// The reader of one chunk's payload: a StudyFileReader limited to the chunk length, so a
// chunk reader cannot run into the next chunk. Finish() moves over what the reader left
// (a newer payload with further fields, or fields after a failed one), so the next chunk
// header is read where it begins.
class StudyChunkReader : public StudyFileReader
{
public:
    // The stream is positioned at the payload; `available` as for StudyFileReader.
    StudyChunkReader(std::istream& stream, uint32_t id, uint32_t length, uint64_t available = kUnknownSize);

    uint32_t Id() const { return m_id; }
    uint32_t Length() const { return m_length; }
    // The payload version of a family of consecutive identifiers (id & 0xF).
    uint32_t SubVersion() const { return m_id & 0xF; }

    // Skips the rest of the payload. False when the file ends inside it (the chunk is cut).
    bool Finish();

    // A chunk nested in this payload, whose header was just read: a reader of its `length`
    // bytes (as chunk lengths count them), which must fit what remains of this one. After
    // the nested reader is done (Finish()), EndNested counts off what it took.
    StudyChunkReader Nested(uint32_t id, uint32_t length);
    bool EndNested(const StudyChunkReader& nested);

private:
    uint32_t m_id;
    uint32_t m_length;
};

// Walks the chunks of a study file (or a model file: same framing) from the end of its
// header: each Next() reads one chunk header and hands out a StudyChunkReader for its
// payload; the following Next() first finishes that chunk.
//
//   StudyChunkWalker walker(file, fileSize);
//   while (walker.Next() == StudyChunkWalker::Step::Chunk) {
//       StudyChunkReader& chunk = walker.Chunk();
//       ... read the payload ...
//   }
//   walker.LastStep() tells how the walk ended.
class StudyChunkWalker
{
public:
    enum class Step {
        Chunk,         // a chunk header was read: Chunk() is its reader
        End,           // the file ends right after the last chunk
        TrailingBytes, // 1 to 3 bytes after the last chunk: no identifier (a normal end for the study reader)
        MissingLength, // an identifier without its length at the end of the file
        CutPayload,    // the file ends inside the payload of the last chunk
        StreamError,   // the stream failed where the file still had bytes
    };

    // `fileSize`: the size of the whole file (StudyFileReader::kUnknownSize: measured by
    // seeking); `position`: the offset of the stream's read position in the file.
    StudyChunkWalker(std::istream& stream, uint64_t fileSize = StudyFileReader::kUnknownSize,
                     uint64_t position = 4);

    StudyChunkWalker(const StudyChunkWalker&) = delete;
    StudyChunkWalker& operator=(const StudyChunkWalker&) = delete;

    // After anything but Chunk, every further call answers the same.
    Step Next();
    Step LastStep() const { return m_step; }
    // Valid after Next() answered Chunk, until the next call of Next().
    StudyChunkReader& Chunk() { return *m_chunk; }

    // Offset of the current chunk as the file's chunk lengths count it: 4 + the sum of
    // 8 + length of the chunks before it (for progress).
    uint64_t Offset() const { return m_offset; }
    // The true position in the file where the current chunk's payload begins (after the
    // walk: where it ended). Differs from Offset() by what texts beyond the BMP add to lengths.
    uint64_t Position() const { return m_position; }
    // Number of chunk headers read.
    uint64_t ChunkCount() const { return m_count; }

private:
    bool FinishCurrent();

    std::istream& m_stream;
    uint64_t m_fileSize;
    uint64_t m_position;
    uint64_t m_offset;
    uint64_t m_count = 0;
    Step m_step = Step::Chunk;
    std::optional<StudyChunkReader> m_chunk;
};

} // namespace Studies
} // namespace Vreo
