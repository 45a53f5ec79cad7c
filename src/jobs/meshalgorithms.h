#pragma once

#include <vector>

namespace Vreo {
namespace Geometry {
class GeometryObject;
}
namespace Math {
class IndexedMesh;
}

namespace Mesh {

// How far two mesh objects overlap (negative) or lie apart (positive) along
// the line from the second object's box centre to the first's, in model
// units: both are rendered off-screen at 512 x 512 over +-40 units around the
// model origin, each fragment writing its signed distance from the plane
// through the second centre; per pixel the start of the first object's solid
// interval that reaches past the second's nearest distance (pieces of the
// first wholly nearer than the second are left out) minus the second's
// farthest distance, the smallest of them (at most 1000000, about that much
// when the projections share no pixel). Needs a current OpenGL
// context with GLSL 1.20, framebuffer objects and float colour targets; NaN
// when a shader does not compile, the program does not link or the target
// is incomplete (reported on Qt's debug channel). The program, target and
// buffer are made once per context and reused.
float CalculatePenetrationDept(Geometry::GeometryObject* first, Geometry::GeometryObject* second);

// Moves each inner vertex of the path toward the average of itself and its
// mesh neighbours (read from the unchanged mesh) by factor, iterations times;
// the end vertices stay. Paths of fewer than three vertices are left alone.
void SmoothVertexPath(Math::IndexedMesh& mesh, const std::vector<int>& path, int iterations, float factor);

// For tests: replacements of the shader texts and of the colour target's
// internal format (0: the normal one); set only while testing. Replaced
// resources are made for one call and not kept.
struct PenetrationDepthOverrides
{
    const char* vertexShader = nullptr;
    const char* fragmentShader = nullptr;
    int colorInternalFormat = 0;
    int colorFormat = 0;
};
void SetPenetrationDepthOverrides(const PenetrationDepthOverrides* overrides);

} // namespace Mesh
} // namespace Vreo
