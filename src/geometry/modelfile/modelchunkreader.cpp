/*
 * Adds to the bounded reader a fit test that also demands a reader without failures, and a skip
 * that moves the stream over the unread payload.
 */
#include "geometry/modelfile/modelchunkreader.h"

namespace Vreo {
namespace Geometry {
namespace ModelFile {

ModelChunkReader::ModelChunkReader(std::istream& stream, uint64_t length, uint64_t available)
    : BoundedReader(stream, length, available)
{
}

bool ModelChunkReader::CanRead(uint64_t count, uint64_t recordSize) const
{
    return Ok() && BoundedReader::CanRead(count, recordSize);
}

bool ModelChunkReader::SkipRest()
{
    if (m_status == Status::EndOfStream)
        return false;
    const uint64_t rest = m_remaining;
    // With an unknown size this test cannot tell, and a cut shows only when the skip below fails.
    if (m_available != kUnknownSize && rest > m_available) {
        SkipStream(m_available);
        return Fail(Status::EndOfStream);
    }
    return SkipStream(rest) || Fail(Status::EndOfStream);
}

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo
