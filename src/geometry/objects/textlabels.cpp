/*
 * Turns 3D points into normalised device coordinates by reading back the current OpenGL matrices,
 * and hands them with the text to the document. Both label functions translate the model-view
 * matrix to their point and pop it afterwards, so they need a current context with model-view as
 * the matrix mode.
 */
#include "geometry/objects/textlabels.h"

#include "geometry/geometry.h"
#include "math/matrix.h"

#include <QtGui/qopengl.h>

#include <cmath>

namespace Vreo {
namespace Geometry {

Math::Point ProjectOrigin()
{
    Math::Matrix projection;
    Math::Matrix modelView;
    glGetDoublev(GL_PROJECTION_MATRIX, projection.m);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.m);
    projection.Multiply(modelView);
    return Math::Point(0.0f, 0.0f, 0.0f).Transform(projection);
}

void DrawTextLabel(const Math::Point& anchor, const std::wstring& text, int colour, Geometry* document)
{
    glPushMatrix();
    glTranslatef(anchor.x, anchor.y, anchor.z);
    Math::Matrix m;
    glGetDoublev(GL_MODELVIEW_MATRIX, m.m);
    Math::Matrix inverse = m;
    inverse.Invert();
    const Math::Point e = Math::Point(0.0f, 0.0f, 0.0f).Transform(m);
    const Math::Point d = Math::Point(0.8f, 0.8f, 0.8f).Transform(m) - e;
    // The eye-space length of a model step of 0.8 along each axis: about 1.39 at scale 1 and 2.77
    // at scale 2, so the text drops further as the view is enlarged.
    const float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const Math::Point offset(-0.01f * float(text.size()), -(s + 0.05f), -0.1f);
    // Taking the difference of two transformed points cancels the inverse's translation, leaving
    // an offset from the anchor that p can project.
    const Math::Point objectOffset = (e + offset).Transform(inverse) - e.Transform(inverse);
    Math::Matrix p;
    glGetDoublev(GL_PROJECTION_MATRIX, p.m);
    p.Multiply(m);
    const Math::Point ndc = objectOffset.Transform(p);
    if (document != nullptr)
        document->DrawTextAt(ndc.x, ndc.y, text, colour);
    glPopMatrix();
}

void DrawCalloutLabel(const Math::Point& anchor, const Math::Point& labelPoint, const std::list<std::wstring>& lines,
                      int colour, Geometry* document, int fontSize, int flag)
{
    Math::Point first;
    glPushMatrix();
    glTranslatef(anchor.x, anchor.y, anchor.z);
    if (document != nullptr)
        first = ProjectOrigin();
    // Popped before the next translation, so that labelPoint is not taken relative to anchor.
    glPopMatrix();
    glPushMatrix();
    glTranslatef(labelPoint.x, labelPoint.y, labelPoint.z);
    if (document != nullptr) {
        const Math::Point second = ProjectOrigin();
        document->DrawText3D(first.x, first.y, second.x, second.y, lines, colour, fontSize, flag);
    }
    glPopMatrix();
}

} // namespace Geometry
} // namespace Vreo
