#pragma once

namespace Vreo {
namespace Geometry {

// Texture coordinates of one face: (u, v) of corners 0, 1 and 2.
struct MeshTextureCoordinates
{
    float uv[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Geometry
} // namespace Vreo
