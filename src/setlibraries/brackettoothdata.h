#pragma once

// The geometry of one bracket tooth: bracket mesh, critical points and J
// mesh, in place in the library's constant data, and the bracket's vertex
// buffer built at its first draw.

#include <cstdint>

namespace Vreo {
namespace OpenGL {
class VertexBuffer;
}
} // namespace Vreo

namespace SetLibraries {

class BracketToothData
{
public:
    uint32_t VertexCount = 0;
    const float* Vertices = nullptr;
    uint32_t FaceCount = 0;
    const int32_t* Faces = nullptr;
    uint32_t CriticalPointCount = 0;
    const float* CriticalPoints = nullptr;
    uint32_t JVertexCount = 0;
    const float* JVertices = nullptr;
    uint32_t JFaceCount = 0;
    const int32_t* JFaces = nullptr;
    Vreo::OpenGL::VertexBuffer* Buffer = nullptr;

    void GetFaceAt(int index, int* a, int* b, int* c) const;
    void GetVertexAt(int index, float* x, float* y, float* z) const;
    void GetCriticalPointAt(int index, float* x, float* y, float* z) const;
    void GetJFaceAt(int index, int* a, int* b, int* c) const;
    void GetJVertexAt(int index, float* x, float* y, float* z) const;
    void BuildVertexBuffer();
    void Render();
};

// The block of a bracket tooth (0-6, 8-14, 16-22, 24-30); null for any other index.
BracketToothData* GetBracketToothData(int tooth);
void LoadBracketToothData();
// Frees the teeth's vertex buffers when the library is unloaded (their GL names go with the context).
void ReleaseBracketToothData();

inline bool IsBracketTooth(int tooth) { return tooth >= 0 && tooth < 32 && tooth % 8 != 7; }

} // namespace SetLibraries
