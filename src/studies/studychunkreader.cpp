/*
 * Splits a stream into chunks and gives each payload a reader bounded by the chunk length. Next()
 * first finishes the previous chunk, then checks what is left of the file, reads the header and
 * creates the new reader. Two tallies run side by side: bytes really taken from the stream, and
 * bytes as chunk lengths count them. They differ once a text holds characters beyond the BMP, so
 * they must not be mixed.
 */
#include "studies/studychunkreader.h"

#include "studies/studyfilevalues.h"

#include <algorithm>

namespace Vreo {
namespace Studies {

StudyChunkReader::StudyChunkReader(std::istream& stream, uint32_t id, uint32_t length, uint64_t available)
    : StudyFileReader(stream, length, available), m_id(id), m_length(length)
{
}

bool StudyChunkReader::Finish()
{
    return SkipRest();
}

StudyChunkReader StudyChunkReader::Nested(uint32_t id, uint32_t length)
{
    // A length beyond this payload is cut down: 100 with 60 remaining gives a nested reader of 60,
    // and its Length() is 60 too.
    return StudyChunkReader(m_stream, id, static_cast<uint32_t>(std::min<uint64_t>(length, Remaining())), Available());
}

bool StudyChunkReader::EndNested(const StudyChunkReader& nested)
{
    // This is the nested use as chunk lengths count it, which goes off m_remaining; Consumed() is
    // the true byte count and goes off m_available.
    const uint64_t counted = nested.Limit() - nested.Remaining();
    if (!nested.Ok() || !Take(0) || counted > m_remaining) {
        return Fail(nested.Ok() ? Status::BeyondLimit : nested.GetStatus());
    }
    // The nested reader took its bytes from the same stream.
    m_remaining -= counted;
    m_consumed += nested.Consumed();
    if (m_available != kUnknownSize) {
        m_available -= std::min(nested.Consumed(), m_available);
    }
    return true;
}

StudyChunkWalker::StudyChunkWalker(std::istream& stream, uint64_t fileSize, uint64_t position)
    : m_stream(stream), m_fileSize(fileSize), m_position(position), m_offset(position)
{
    if (m_fileSize == StudyFileReader::kUnknownSize) {
        const uint64_t left = StreamBytesLeft(stream);
        if (left != StudyFileReader::kUnknownSize) {
            m_fileSize = position + left;
        }
    }
}

bool StudyChunkWalker::FinishCurrent()
{
    if (!m_chunk) {
        return true;
    }
    // Finish() has to run before Consumed() is read, so that the skipped bytes are included in the
    // position.
    const bool finished = m_chunk->Finish();
    m_position += m_chunk->Consumed();
    m_offset += kChunkHeaderSize + m_chunk->Length();
    m_chunk.reset();
    return finished;
}

StudyChunkWalker::Step StudyChunkWalker::Next()
{
    // m_step starts as Chunk, so the first call passes, and FinishCurrent() has nothing to finish
    // then.
    if (m_step != Step::Chunk) {
        return m_step;
    }
    if (!FinishCurrent()) {
        return m_step = Step::CutPayload;
    }
    const bool sized = m_fileSize != StudyFileReader::kUnknownSize;
    const uint64_t left = !sized ? StudyFileReader::kUnknownSize : (m_fileSize > m_position ? m_fileSize - m_position : 0);
    if (left == 0) {
        return m_step = Step::End;
    }
    if (left < 4) {
        return m_step = Step::TrailingBytes;
    }
    StudyFileReader header(m_stream, kChunkHeaderSize, left);
    uint32_t id = 0;
    uint32_t length = 0;
    if (!header.ReadU32(id)) {
        // Only a stream of unknown size gets here at its end.
        if (!sized && header.Consumed() == 0) {
            return m_step = Step::End;
        }
        // With a known size at least 4 bytes were due here, so the stream itself failed.
        return m_step = sized ? Step::StreamError : Step::TrailingBytes;
    }
    if (!header.ReadU32(length)) {
        m_position += header.Consumed();
        return m_step = (sized && left >= kChunkHeaderSize) ? Step::StreamError : Step::MissingLength;
    }
    m_position += kChunkHeaderSize;
    ++m_count;
    m_chunk.emplace(m_stream, id, length, sized ? left - kChunkHeaderSize : StudyFileReader::kUnknownSize);
    return m_step;
}

} // namespace Studies
} // namespace Vreo
