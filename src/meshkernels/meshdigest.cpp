#include "meshkernels/meshdigest.h"

#include "math/md5.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace Vreo {
namespace Geometry {
namespace MeshKernels {

namespace {

// Values gathered per Update: 16 KiB, a whole number of 64-byte MD5 blocks.
constexpr std::size_t kChunkValues = 4096;

// Writes the value little-endian, as MD5::AddInt feeds it.
inline void Store32(unsigned char* p, int32_t value)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(p, &value, 4);
#else
    const auto bits = static_cast<uint32_t>(value);
    p[0] = static_cast<unsigned char>(bits);
    p[1] = static_cast<unsigned char>(bits >> 8);
    p[2] = static_cast<unsigned char>(bits >> 16);
    p[3] = static_cast<unsigned char>(bits >> 24);
#endif
}

// Asks for the memory of records [first, first + n) ahead of use.
template <typename Record>
inline void Prefetch(const Record* records, std::size_t first, std::size_t n)
{
#if defined(__GNUC__)
    const char* begin = reinterpret_cast<const char*>(records + first);
    const char* end = reinterpret_cast<const char*>(records + first + n);
    for (const char* p = begin; p < end; p += 64)
        __builtin_prefetch(p);
#else
    (void)records;
    (void)first;
    (void)n;
#endif
}

// Feeds `count` records, `perRecord` values each, a chunk at a time; put(r, out)
// writes the values of record r to out. While a chunk is digested the records
// of the next one are fetched, so memory and MD5 overlap on big meshes.
template <std::size_t perRecord, typename Record, typename Put>
void FeedRecords(Math::MD5& digest, const Record* records, std::size_t count, Put put)
{
    constexpr std::size_t kRecordsPerChunk = kChunkValues / perRecord;
    unsigned char bytes[4 * perRecord * kRecordsPerChunk];
    for (std::size_t first = 0; first < count; first += kRecordsPerChunk) {
        const std::size_t n = std::min(kRecordsPerChunk, count - first);
        unsigned char* out = bytes;
        for (std::size_t i = 0; i < n; ++i, out += 4 * perRecord)
            put(records[first + i], out);
        const std::size_t next = first + n;
        if (next < count)
            Prefetch(records, next, std::min(kRecordsPerChunk, count - next));
        digest.Update(bytes, 4 * perRecord * n);
    }
}

} // namespace

int32_t DigestFloatValue(float value)
{
    const double scaled = static_cast<double>(value) * 1000.0;
    if (scaled > -2147483649.0 && scaled < 2147483648.0)
        return static_cast<int32_t>(scaled);
    return INT32_MIN;
}

void AddIntsToDigest(Math::MD5& digest, const int32_t* values, std::size_t count)
{
    if (values == nullptr)
        return;
    FeedRecords<1>(digest, values, count, [](int32_t value, unsigned char* out) { Store32(out, value); });
}

void AddFloatsToDigest(Math::MD5& digest, const float* values, std::size_t count)
{
    if (values == nullptr)
        return;
    FeedRecords<1>(digest, values, count,
                   [](float value, unsigned char* out) { Store32(out, DigestFloatValue(value)); });
}

void AddMeshToDigest(Math::MD5& digest, const MeshVertex* vertices, uint32_t vertexCount, const MeshFace* faces,
                     uint32_t faceCount)
{
    if (faces != nullptr) {
        FeedRecords<3>(digest, faces, faceCount, [](const MeshFace& face, unsigned char* out) {
            const uint32_t* corners = face.vertices;
            Store32(out, static_cast<int32_t>(corners[0]));
            Store32(out + 4, static_cast<int32_t>(corners[1]));
            Store32(out + 8, static_cast<int32_t>(corners[2]));
        });
    }
    if (vertices != nullptr) {
        FeedRecords<3>(digest, vertices, vertexCount, [](const MeshVertex& vertex, unsigned char* out) {
            const Math::Point& p = vertex.position;
            Store32(out, DigestFloatValue(p.x));
            Store32(out + 4, DigestFloatValue(p.y));
            Store32(out + 8, DigestFloatValue(p.z));
        });
    }
}

} // namespace MeshKernels
} // namespace Geometry
} // namespace Vreo
