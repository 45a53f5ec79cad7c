// Reading stored geometry buffers: sizes checked in 64 bits before anything
// is allocated, indices checked against the vertex count.
#include "meshkernels/meshbuffer.h"

#include "meshfixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using Vreo::Geometry::MeshKernels::MeshBufferError;
using Vreo::Geometry::MeshKernels::ReadMeshBuffer;
using Vreo::Math::Point;

namespace {

// Starts a stored buffer with its vertex count. The count is not tied to what follows, so a test
// can claim vertices it never supplies and then pad or append as it needs.
std::vector<char> Header(uint32_t n)
{
    std::vector<char> bytes(4);
    std::memcpy(bytes.data(), &n, 4);
    return bytes;
}

// Adds the four raw bytes of a count or an index at the end of the buffer. The value is a copy, so
// the source pointer stays valid when the insert reallocates.
void Append(std::vector<char>& bytes, uint32_t value)
{
    const char* p = reinterpret_cast<const char*>(&value);
    bytes.insert(bytes.end(), p, p + 4);
}

TEST(MeshBuffer, ReadsPositionsAndIndices)
{
    // The offset and the size give coordinates that a float holds exactly, so the positions can be
    // compared with plain equality below.
    const MeshFixtures::Mesh cube = MeshFixtures::Cube(3.0f, Point(-1, 0.5f, 2));
    std::vector<char> buffer = MeshFixtures::StoredBuffer(cube);
    buffer.push_back('x'); // bytes after the faces are ignored
    std::vector<Point> positions;
    std::vector<uint32_t> indices;
    // On success the reader must leave this output alone, so 99 has to survive the call.
    uint32_t badFace = 99;
    ASSERT_EQ(MeshBufferError::kNone, ReadMeshBuffer(buffer.data(), buffer.size(), positions, indices, &badFace));
    EXPECT_EQ(99u, badFace);
    // These sizes are asserted because the loops below index straight into both arrays.
    ASSERT_EQ(8u, positions.size());
    ASSERT_EQ(36u, indices.size());
    for (uint32_t v = 0; v < 8; ++v)
        EXPECT_EQ(cube.vertices[v].position, positions[v]);
    for (uint32_t f = 0; f < 12; ++f)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(cube.faces[f].vertices[c], indices[3 * f + c]);
}

TEST(MeshBuffer, EmptyMeshIsEightBytes)
{
    std::vector<char> buffer = Header(0);
    Append(buffer, 0);
    // Both outputs start filled, so finding them empty shows that the reader drops old contents
    // even when there is nothing to store.
    std::vector<Point> positions{Point(1, 1, 1)};
    std::vector<uint32_t> indices{4};
    EXPECT_EQ(MeshBufferError::kNone, ReadMeshBuffer(buffer.data(), buffer.size(), positions, indices));
    EXPECT_TRUE(positions.empty());
    EXPECT_TRUE(indices.empty());
}

TEST(MeshBuffer, RejectsShortTruncatedOverflowingAndBadBuffers)
{
    // Four vertices and four faces take 4 + 48 + 4 + 48 = 104 bytes; the cut-off sizes in the
    // table are measured against that.
    const std::vector<char> tetrahedron = MeshFixtures::StoredBuffer(MeshFixtures::Tetrahedron());
    // 12 n + 8 wraps to 16 in 32 bits for n = 0x15555556; 12 (n + m) + 8 wraps
    // to 16 for n = 1, m = 0x15555555.
    std::vector<char> positionsWrap = Header(0x15555556u);
    // With 64 bytes present, a needed size that wrapped to 16 would seem to fit. In 64 bits the
    // need is 4294967312 bytes, which does not.
    positionsWrap.resize(64, '\0');
    std::vector<char> facesWrap = Header(1);
    // One vertex ends at byte 4 + 12 = 16, so the face count appended next lands exactly where the
    // reader looks for it.
    facesWrap.resize(16, '\0');
    Append(facesWrap, 0x15555555u);
    facesWrap.resize(64, '\0');
    std::vector<char> maxCounts = Header(0xFFFFFFFFu);
    maxCounts.resize(64, '\0');
    // Positions for n = 2 but no room for the face count.
    std::vector<char> noFaceCount = Header(2);
    // The face count would occupy bytes 28 to 31, and the buffer stops after 31 bytes, one short.
    noFaceCount.resize(4 + 24 + 3, '\0');
    // An index equal to the vertex count, in the last face.
    std::vector<char> indexAtCount = tetrahedron;
    const uint32_t four = 4;
    // The last four bytes are corner 2 of face 3. Valid indices run from 0 to 3, so 4 is the
    // smallest bad one.
    std::memcpy(indexAtCount.data() + indexAtCount.size() - 4, &four, 4);
    std::vector<char> hugeIndex = tetrahedron;
    const uint32_t huge = 0xFFFFFFFFu;
    std::memcpy(hugeIndex.data() + 4 + 4 * 12 + 4 + 12 + 4, &huge, 4); // face 1, corner 1
    // The sizes add up here, 8 + 12 = 20 bytes, so the failure must come from the indices: with no
    // vertices even index 0 is out of range.
    std::vector<char> facesWithoutVertices = Header(0);
    Append(facesWithoutVertices, 1);
    for (int i = 0; i < 3; ++i)
        Append(facesWithoutVertices, 0);

    // The size is kept apart from the bytes so that one intact tetrahedron can be passed at
    // several shortened lengths.
    struct Case
    {
        std::string name;
        std::vector<char> bytes;
        size_t size;
        MeshBufferError error;
        uint32_t badFace;
    };
    const Case cases[] = {
        {"no bytes", {}, 0, MeshBufferError::kTooShort, 0},
        {"seven bytes", tetrahedron, 7, MeshBufferError::kTooShort, 0},
        {"count but no positions", tetrahedron, 8, MeshBufferError::kPositionsTruncated, 0},
        {"positions one byte short", tetrahedron, 4 + 48 + 3, MeshBufferError::kPositionsTruncated, 0},
        {"no face count", noFaceCount, noFaceCount.size(), MeshBufferError::kPositionsTruncated, 0},
        {"vertex count wrapping in 32 bits", positionsWrap, positionsWrap.size(),
         MeshBufferError::kPositionsTruncated, 0},
        {"largest vertex count", maxCounts, maxCounts.size(), MeshBufferError::kPositionsTruncated, 0},
        {"face count wrapping in 32 bits", facesWrap, facesWrap.size(), MeshBufferError::kFacesTruncated, 0},
        {"faces one byte short", tetrahedron, tetrahedron.size() - 1, MeshBufferError::kFacesTruncated, 0},
        {"index equal to the vertex count", indexAtCount, indexAtCount.size(), MeshBufferError::kBadIndex, 3},
        {"largest index", hugeIndex, hugeIndex.size(), MeshBufferError::kBadIndex, 1},
        {"faces without vertices", facesWithoutVertices, facesWithoutVertices.size(), MeshBufferError::kBadIndex,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed read must empty the outputs too, so they start with contents that would show
        // up.
        std::vector<Point> positions{Point(1, 2, 3)};
        std::vector<uint32_t> indices{7, 8};
        uint32_t badFace = 12345;
        EXPECT_EQ(c.error, ReadMeshBuffer(c.bytes.empty() ? nullptr : c.bytes.data(), c.size, positions, indices,
                                          &badFace));
        EXPECT_TRUE(positions.empty());
        EXPECT_TRUE(indices.empty());
        // The face number is written for a bad index alone; after the other errors the starting
        // 12345 must still be there.
        EXPECT_EQ(c.error == MeshBufferError::kBadIndex ? c.badFace : 12345u, badFace);
    }
}

TEST(MeshBuffer, ReadsUnalignedBuffers)
{
    const std::vector<char> cube = MeshFixtures::StoredBuffer(MeshFixtures::Cube());
    // One spare byte in front pushes the counts, floats and indices off their four-byte
    // boundaries, so the reader cannot rely on aligned access.
    std::vector<char> shifted(cube.size() + 1);
    std::memcpy(shifted.data() + 1, cube.data(), cube.size());
    std::vector<Point> positions;
    std::vector<uint32_t> indices;
    ASSERT_EQ(MeshBufferError::kNone, ReadMeshBuffer(shifted.data() + 1, cube.size(), positions, indices));
    // Vertex 6 is the cube corner opposite the origin and 7 is the final index of the last face,
    // so values from both sections are checked.
    EXPECT_EQ(Point(1, 1, 1), positions[6]);
    EXPECT_EQ(7u, indices.back());
}

} // namespace
