/*
 * Gives the motion sets their meshes and draws them. Loading fills one record for each entry of
 * the library's constant data, with pointers straight into that data; only the two vertex buffers
 * of a record are heap objects. The records live in one shared vector, so loading must come before
 * lookups and releasing after the last draw. A draw builds the buffers on demand and then renders
 * the head or the arm.
 */
#include "setlibraries/motionmodelset.h"

#include "opengl/vertexbuffer.h"
#include "setlibraries/meshdraw.h"
#include "setlibraries/setdata.h"

#include <new>
#include <vector>

namespace SetLibraries {

namespace {

constexpr uint32_t kMotionMagic = 0x3144534Du; // "MSD1"
constexpr uint32_t kTablesPerSet = 6;
constexpr int kDrawFlags = Vreo::OpenGL::VertexBuffer::kPositions | Vreo::OpenGL::VertexBuffer::kNormals;

// Never destroyed: at exit the statics' destructors run before the library's unloading
// (Detach), which lets go of the sets and their buffers.
std::vector<MotionModelSet>& ModelSets()
{
    using Sets = std::vector<MotionModelSet>;
    // Raw bytes have no destructor, so a vector placed in them is not destroyed at exit. The
    // alignment makes the bytes fit to hold it.
    alignas(Sets) static unsigned char storage[sizeof(Sets)];
    static Sets* const sets = new (storage) Sets();
    return *sets;
}

template <typename T>
void Take(uint32_t m, uint32_t table, uint32_t& count, const T*& data)
{
    // A table that SetDataAt turns down comes back as count 0 and a null pointer, which leaves an
    // empty mesh part in the record.
    const SetDataTable t = SetDataAt(kMotionMagic, m, table, kTablesPerSet);
    count = t.count;
    data = static_cast<const T*>(t.data);
}

} // namespace

void LoadMotionModelSets()
{
    std::vector<MotionModelSet>& sets = ModelSets();
    // The records do not delete their buffers themselves, so clearing only forgets the pointers;
    // buffers already built have to go through ReleaseMotionModelSets first.
    sets.clear();
    const uint32_t count = SetDataEntryCount(kMotionMagic);
    sets.resize(count);
    for (uint32_t m = 0; m < count; ++m) {
        MotionModelSet& s = sets[m];
        // The table numbers follow the data's layout: 0 to 2 for the head and 3 to 5 for the arm,
        // each time vertices, faces, critical points.
        Take(m, 0, s.HeadVertexCount, s.HeadVertices);
        Take(m, 1, s.HeadFaceCount, s.HeadFaces);
        Take(m, 2, s.HeadCriticalPointCount, s.HeadCriticalPoints);
        Take(m, 3, s.ArmVertexCount, s.ArmVertices);
        Take(m, 4, s.ArmFaceCount, s.ArmFaces);
        Take(m, 5, s.ArmCriticalPointCount, s.ArmCriticalPoints);
    }
}

void ReleaseMotionModelSets()
{
    std::vector<MotionModelSet>& sets = ModelSets();
    for (MotionModelSet& s : sets) {
        delete s.HeadBuffer;
        delete s.ArmBuffer;
    }
    // Swapping with an empty vector also frees the storage, which clear would keep and no
    // destructor frees later. Pointers from GetMotionModelSet dangle from here on.
    std::vector<MotionModelSet>().swap(sets);
}

MotionModelSet* GetMotionModelSet(int m)
{
    std::vector<MotionModelSet>& sets = ModelSets();
    return m >= 0 && static_cast<std::size_t>(m) < sets.size() ? &sets[m] : nullptr;
}

void MotionModelSet::GetHeadVertexAt(int index, float* x, float* y, float* z) const
{
    ReadEntry(HeadVertices, HeadVertexCount, index, x, y, z);
}

void MotionModelSet::GetArmVertexAt(int index, float* x, float* y, float* z) const
{
    ReadEntry(ArmVertices, ArmVertexCount, index, x, y, z);
}

void MotionModelSet::GetHeadFaceAt(int index, int* a, int* b, int* c) const
{
    ReadEntry(HeadFaces, HeadFaceCount, index, a, b, c);
}

void MotionModelSet::GetArmFaceAt(int index, int* a, int* b, int* c) const
{
    ReadEntry(ArmFaces, ArmFaceCount, index, a, b, c);
}

void MotionModelSet::GetHeadCriticalPointAt(int index, float* x, float* y, float* z) const
{
    ReadEntry(HeadCriticalPoints, HeadCriticalPointCount, index, x, y, z);
}

void MotionModelSet::GetArmCriticalPointAt(int index, float* x, float* y, float* z) const
{
    ReadEntry(ArmCriticalPoints, ArmCriticalPointCount, index, x, y, z);
}

void MotionModelSet::BuildVertexBuffers()
{
    if (HeadBuffer != nullptr || ArmBuffer != nullptr) {
        return;
    }
    if (BuildMeshBuffer(HeadBuffer, HeadVertices, HeadFaces, HeadFaceCount) != BuildResult::Built) {
        return; // no head buffer: the next draw tries again; no room: neither part is drawn
    }
    BuildMeshBuffer(ArmBuffer, ArmVertices, ArmFaces, ArmFaceCount);
}

void MotionModelSet::RenderHead()
{
    BuildVertexBuffers();
    if (HeadBuffer != nullptr) {
        HeadBuffer->OGLRender(kDrawFlags);
    }
}

void MotionModelSet::RenderArm()
{
    BuildVertexBuffers();
    if (ArmBuffer != nullptr) {
        ArmBuffer->OGLRender(kDrawFlags);
    }
}

} // namespace SetLibraries
