/*
 * Keeps one block of geometry per tooth index in a static array and hands out pointers to its
 * entries. Loading points each block at five tables of the set data without copying them, and the
 * entry readers pass the table, its count and the index on to ReadEntry. Loading must come before
 * any reading or drawing. The vertex buffer is the only thing a block owns; it is made at the
 * first draw and freed at release.
 */
#include "setlibraries/brackettoothdata.h"

#include "opengl/vertexbuffer.h"
#include "setlibraries/meshdraw.h"
#include "setlibraries/setdata.h"

namespace SetLibraries {

namespace {

constexpr uint32_t kBracketMagic = 0x3144534Bu; // "KSD1"
constexpr uint32_t kTablesPerTooth = 5;

BracketToothData g_teeth[32];

// Count and pointer come from the same table entry, so they always match. The cast does not check
// the element type: T must be what the table really holds.
template <typename T>
void Take(uint32_t tooth, uint32_t table, uint32_t& count, const T*& data)
{
    const SetDataTable t = SetDataAt(kBracketMagic, tooth, table, kTablesPerTooth);
    count = t.count;
    data = static_cast<const T*>(t.data);
}

} // namespace

void LoadBracketToothData()
{
    for (uint32_t tooth = 0; tooth < 32; ++tooth) {
        BracketToothData& d = g_teeth[tooth];
        Take(tooth, 0, d.VertexCount, d.Vertices);
        Take(tooth, 1, d.FaceCount, d.Faces);
        Take(tooth, 2, d.CriticalPointCount, d.CriticalPoints);
        Take(tooth, 3, d.JVertexCount, d.JVertices);
        Take(tooth, 4, d.JFaceCount, d.JFaces);
    }
}

void ReleaseBracketToothData()
{
    for (BracketToothData& d : g_teeth) {
        delete d.Buffer;
        // Cleared so that a second release deletes nothing.
        d.Buffer = nullptr;
    }
}

BracketToothData* GetBracketToothData(int tooth) { return IsBracketTooth(tooth) ? &g_teeth[tooth] : nullptr; }

void BracketToothData::GetFaceAt(int index, int* a, int* b, int* c) const { ReadEntry(Faces, FaceCount, index, a, b, c); }

void BracketToothData::GetVertexAt(int index, float* x, float* y, float* z) const
{
    ReadEntry(Vertices, VertexCount, index, x, y, z);
}

void BracketToothData::GetCriticalPointAt(int index, float* x, float* y, float* z) const
{
    ReadEntry(CriticalPoints, CriticalPointCount, index, x, y, z);
}

void BracketToothData::GetJFaceAt(int index, int* a, int* b, int* c) const
{
    ReadEntry(JFaces, JFaceCount, index, a, b, c);
}

void BracketToothData::GetJVertexAt(int index, float* x, float* y, float* z) const
{
    ReadEntry(JVertices, JVertexCount, index, x, y, z);
}

void BracketToothData::BuildVertexBuffer()
{
    if (Buffer != nullptr) {
        return;
    }
    BuildMeshBuffer(Buffer, Vertices, Faces, FaceCount);
}

void BracketToothData::Render()
{
    BuildVertexBuffer();
    // Without a buffer after the build nothing is drawn, and the next call tries the build again.
    if (Buffer != nullptr) {
        Buffer->OGLRender(Vreo::OpenGL::VertexBuffer::kPositions | Vreo::OpenGL::VertexBuffer::kNormals);
    }
}

} // namespace SetLibraries
