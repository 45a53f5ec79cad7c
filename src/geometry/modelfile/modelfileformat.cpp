/*
 * Checks the file header and steps from chunk header to chunk header by the stored lengths. The
 * walker shares its stream with whoever reads the payloads, so Next seeks to an offset it computed
 * itself and does not rely on where the stream stands.
 */
#include "geometry/modelfile/modelfileformat.h"

#include "utils/littleendian.h"

namespace Vreo {
namespace Geometry {
namespace ModelFile {

namespace {

bool ReadU32(std::istream& stream, uint32_t& value)
{
    unsigned char b[4];
    stream.read(reinterpret_cast<char*>(b), 4);
    if (stream.gcount() != 4)
        return false;
    value = Utils::Get32(b);
    return true;
}

} // namespace

int ModelFileVersion(const unsigned char header[4])
{
    if (header[0] != 'Q' || header[1] != '7' || header[2] != 'M')
        return 0;
    const int version = header[3];
    return version == 1 || version == 3 || version == 4 ? version : 0;
}

// The start is held within the file, so the unsigned subtraction of bytes left cannot wrap.
ModelChunkWalker::ModelChunkWalker(std::istream& stream, uint64_t fileSize, uint64_t position)
    : m_stream(stream), m_fileSize(fileSize), m_position(position < fileSize ? position : fileSize)
{
}

ModelChunkWalker::Step ModelChunkWalker::Next()
{
    // The first step other than Chunk is final.
    if (m_step != Step::Chunk)
        return m_step;
    if (m_inChunk) {
        m_inChunk = false;
        if (PayloadCut())
            return m_step = Step::CutPayload;
        // The chunk's reader may have stopped anywhere inside the payload, or
        // failed; the next header is where the length says.
        m_stream.clear();
        // A first chunk at offset 4 with length 10 has its payload at 12 and the next header at
        // 22.
        m_stream.seekg(static_cast<std::streamoff>(EndOffset()));
        if (m_stream.fail())
            return m_step = Step::StreamError;
        m_position = EndOffset();
    }
    const uint64_t left = m_fileSize - m_position;
    if (left == 0)
        return m_step = Step::End;
    if (left < 4)
        return m_step = Step::TrailingBytes;
    uint32_t id = 0;
    if (!ReadU32(m_stream, id))
        return m_step = Step::StreamError;
    // The position still points at the identifier, so TrailingByteCount includes its bytes.
    if (left < kChunkHeaderSize)
        return m_step = Step::MissingLength;
    uint32_t length = 0;
    if (!ReadU32(m_stream, length))
        return m_step = Step::StreamError;
    m_id = id;
    m_length = length;
    m_offset = m_position;
    m_inChunk = true;
    ++m_count;
    return m_step;
}

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
