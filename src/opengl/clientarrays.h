#pragma once

#include "opengl/glhelper.h"

namespace Vreo {
namespace OpenGL {

// The fixed-function client arrays one draw of a vertex buffer uses.
struct ClientArrays
{
    bool positions = false;
    bool normals = false;
    bool colors = false;
    bool textureCoordinates = false;

    void Enable() const
    {
        if (positions)
            glEnableClientState(GL_VERTEX_ARRAY);
        if (normals)
            glEnableClientState(GL_NORMAL_ARRAY);
        if (colors)
            glEnableClientState(GL_COLOR_ARRAY);
        if (textureCoordinates)
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }

    void Disable() const
    {
        if (positions)
            glDisableClientState(GL_VERTEX_ARRAY);
        if (normals)
            glDisableClientState(GL_NORMAL_ARRAY);
        if (colors)
            glDisableClientState(GL_COLOR_ARRAY);
        if (textureCoordinates)
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }

    // After a draw from buffer objects, with no buffer bound: no pointer may
    // keep an offset into a buffer that goes later.
    void ClearBufferPointers() const
    {
        if (positions)
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
        if (normals)
            glNormalPointer(GL_FLOAT, 0, nullptr);
        if (colors)
            glColorPointer(4, GL_FLOAT, 0, nullptr);
        if (textureCoordinates)
            glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
    }
};

} // namespace OpenGL
} // namespace Vreo
