// Fuzz target: a study file through the chunk walker, with the object chunks read as the
// study reader reads them (fields, then the mesh block, decoded) and the group and model
// chunks through the bounded field reading. Any other chunk is read by a sequence of
// reads that its identifier's low bits choose, with counts and sizes taken from the data.
//
// Besides the sanitizers, it checks what the readers promise: no read leaves its chunk,
// the remaining count only falls, and a decoded mesh is consistent.
#include "studies/boundedread.h"
#include "studies/compressedblock.h"
#include "studies/meshblock.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

using namespace Vreo::Studies;

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

class ChunkGuard
{
public:
    ChunkGuard(std::istream& stream, StudyChunkReader& chunk, uint64_t payloadStart)
        : m_stream(stream), m_chunk(chunk), m_end(payloadStart + chunk.Length()), m_remaining(chunk.Remaining())
    {
    }
    // After every read.
    void Verify()
    {
        Check(m_chunk.Remaining() <= m_remaining, "remaining count grew");
        m_remaining = m_chunk.Remaining();
        if (m_stream.good()) {
            const std::streamoff at = m_stream.tellg();
            Check(at >= 0 && static_cast<uint64_t>(at) <= m_end, "read past the end of the chunk");
        }
    }

private:
    std::istream& m_stream;
    StudyChunkReader& m_chunk;
    uint64_t m_end;
    uint64_t m_remaining;
};

void ReadObject(StudyChunkReader& chunk, ChunkGuard& guard, MeshFaceLayout layout)
{
    bool visible = false;
    int32_t type = 0;
    Vreo::Math::Color color(0, 0, 0, 0);
    std::wstring name;
    Vreo::Math::Matrix matrix;
    Vreo::Math::Point centre;
    int32_t parent = 0;
    bool ok = chunk.ReadBool(visible) && chunk.ReadI32(type) && chunk.ReadPackedColor(color);
    if (chunk.Id() == ChunkId::GEOMETRYOBJECT_OLD) {
        // A u16 byte count and that many local-code-page bytes.
        uint16_t length = 0;
        ok = ok && chunk.ReadU16(length) && chunk.ReadLocalString(length, name);
    } else {
        ok = ok && chunk.ReadWString(name);
    }
    ok = ok && chunk.ReadMatrix(matrix) && chunk.ReadPoint(centre) && chunk.ReadI32(parent);
    guard.Verify();
    if (!ok) {
        return;
    }
    StoredMeshBlock block;
    const MeshBlockStatus read = ReadMeshBlock(chunk, layout, block);
    guard.Verify();
    if (read != MeshBlockStatus::Ok) {
        return;
    }
    bool lowerJaw = false;
    chunk.ReadBool(lowerJaw);
    guard.Verify();
    std::vector<MeshBlockFace> faces;
    std::vector<Vreo::Math::Point> vertices;
    const MeshBlockStatus decoded = DecodeMeshBlock(block, layout, faces, vertices);
    if (decoded != MeshBlockStatus::Ok) {
        Check(faces.empty() && vertices.empty(), "refused mesh left data");
        return;
    }
    Check(faces.size() == block.header.faceCount && vertices.size() == block.header.vertexCount, "mesh counts");
    for (const MeshBlockFace& f : faces) {
        Check(f.vertices[0] < vertices.size() && f.vertices[1] < vertices.size() && f.vertices[2] < vertices.size(),
              "face index beyond the vertices");
    }
    // What decodes encodes to the same packed mesh.
    MeshBlockEncoder encoder;
    Check(encoder.Encode(faces.data(), static_cast<uint32_t>(faces.size()), vertices.data(),
                         static_cast<uint32_t>(vertices.size()), layout)
              == MeshBlockEncoder::Result::Ok,
          "decoded mesh does not encode");
    Check(encoder.Header().rawSize == block.header.rawSize, "raw size of the re-encoded mesh");
}

void ReadGroup(StudyChunkReader& chunk, ChunkGuard& guard)
{
    try {
        bool visible = false;
        BoundedRead(1, visible, chunk);
        uint32_t colour = BoundedReadU32(2, chunk);
        std::wstring name;
        BoundedReadRequire(3, chunk.ReadWString(name));
        float centre[3] = {0, 0, 0};
        BoundedRead(4, centre, chunk, 3);
        colour += BoundedReadU32(5, chunk);
        bool flags[6] = {};
        for (bool& flag : flags) {
            BoundedRead(6, flag, chunk);
        }
        (void)BoundedReadDouble(7, chunk);
        (void)colour;
    } catch (const BoundedReadError& e) {
        Check(e.Number() >= 1 && e.Number() <= 7, "error number");
    }
    guard.Verify();
}

void ReadGeneric(StudyChunkReader& chunk, ChunkGuard& guard)
{
    uint32_t selector = chunk.Id();
    for (int step = 0; step < 8 && chunk.Ok(); ++step, selector >>= 2) {
        uint32_t count = 0;
        switch ((selector ^ static_cast<uint32_t>(step)) & 7) {
        case 0: {
            std::string s;
            chunk.ReadString8(s);
            break;
        }
        case 1: {
            std::wstring s;
            chunk.ReadLocalString(s);
            break;
        }
        case 2: {
            std::vector<uint32_t> v;
            if (chunk.ReadU32(count)) {
                chunk.ReadU32Array(v, count);
            }
            break;
        }
        case 3: {
            std::vector<Vreo::Math::Point> v;
            if (chunk.ReadU32(count)) {
                chunk.ReadPoints(v, count);
            }
            break;
        }
        case 4: {
            uint32_t raw = 0;
            std::vector<uint8_t> out;
            if (chunk.ReadU32(raw) && chunk.ReadU32(count)) {
                const InflateStatus status = ReadCompressedBlock(chunk, count, raw, out);
                Check(status != InflateStatus::Ok || out.size() == raw, "inflated size");
            }
            break;
        }
        case 5: {
            std::wstring s;
            chunk.ReadWString(s);
            break;
        }
        case 6: {
            if (chunk.ReadU32(count)) {
                chunk.Skip(count);
            }
            break;
        }
        default: {
            double d;
            Vreo::Math::Matrix m;
            chunk.ReadDouble(d) && chunk.ReadMatrix(m);
            break;
        }
        }
        guard.Verify();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) {
        return 0;
    }
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size), std::ios::binary);
    in.ignore(4); // the header's kind is the study reader's business
    StudyChunkWalker walker(in, size);
    uint64_t lastPosition = 4;
    while (walker.Next() == StudyChunkWalker::Step::Chunk) {
        StudyChunkReader& chunk = walker.Chunk();
        Check(walker.Position() >= lastPosition + 8 && walker.Position() <= size, "chunk position");
        lastPosition = walker.Position();
        ChunkGuard guard(in, chunk, walker.Position());
        switch (chunk.Id()) {
        case ChunkId::GEOMETRYOBJECT_OLD:
        case ChunkId::GEOMETRYOBJECT_310:
            ReadObject(chunk, guard, MeshFaceLayout::Face13);
            break;
        case ChunkId::GEOMETRYOBJECT_311:
        case ChunkId::GEOMETRYOBJECT_312:
        case ChunkId::GEOMETRYOBJECT_1650:
            ReadObject(chunk, guard, MeshFaceLayout::Face14);
            break;
        case ChunkId::GEOMETRYGROUP_320:
        case ChunkId::GEOMETRYGROUP_321:
        case ChunkId::GEOMETRYGROUP_322:
        case ChunkId::GEOMETRYGROUP_323:
        case ChunkId::GEOMETRYGROUP_324:
            ReadGroup(chunk, guard);
            break;
        default:
            ReadGeneric(chunk, guard);
            break;
        }
    }
    const StudyChunkWalker::Step end = walker.LastStep();
    Check(walker.Position() <= size, "walk past the end of the file");
    Check(end != StudyChunkWalker::Step::End || walker.Position() == size, "end before the end of the file");
    return 0;
}
