#pragma once

// The geometry of one length and side of a motion set: head and arm meshes
// with their critical points, in place in the library's constant data, and
// the two vertex buffers built at the first draw.

#include <cstdint>

namespace Vreo {
namespace OpenGL {
class VertexBuffer;
}
} // namespace Vreo

namespace SetLibraries {

class MotionModelSet
{
public:
    uint32_t HeadVertexCount = 0;
    const float* HeadVertices = nullptr;
    uint32_t HeadFaceCount = 0;
    const int32_t* HeadFaces = nullptr;
    uint32_t HeadCriticalPointCount = 0;
    const float* HeadCriticalPoints = nullptr;
    uint32_t ArmVertexCount = 0;
    const float* ArmVertices = nullptr;
    uint32_t ArmFaceCount = 0;
    const int32_t* ArmFaces = nullptr;
    uint32_t ArmCriticalPointCount = 0;
    const float* ArmCriticalPoints = nullptr;
    Vreo::OpenGL::VertexBuffer* HeadBuffer = nullptr;
    Vreo::OpenGL::VertexBuffer* ArmBuffer = nullptr;

    void GetHeadVertexAt(int index, float* x, float* y, float* z) const;
    void GetArmVertexAt(int index, float* x, float* y, float* z) const;
    void GetHeadFaceAt(int index, int* a, int* b, int* c) const;
    void GetArmFaceAt(int index, int* a, int* b, int* c) const;
    void GetHeadCriticalPointAt(int index, float* x, float* y, float* z) const;
    void GetArmCriticalPointAt(int index, float* x, float* y, float* z) const;

    // Builds both buffers once; needs a current OpenGL context.
    void BuildVertexBuffers();
    void RenderHead();
    void RenderArm();
};

// The model sets of the library's data, m from 0; null beyond the count.
// Built once, when the library is loaded.
MotionModelSet* GetMotionModelSet(int m);
void LoadMotionModelSets();
// The sets' vertex buffers, deleted when the library is unloaded.
void ReleaseMotionModelSets();

} // namespace SetLibraries
