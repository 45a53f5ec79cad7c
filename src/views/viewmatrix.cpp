#include "views/viewmatrix.h"

#include "opengl/tilerendering.h"
#include "opengl/viewprojection.h"

#include <cmath>

namespace Vreo {
namespace Components {

using OpenGL::TileRendering;
namespace VP = OpenGL::ViewProjection;

Math::Matrix ViewMatrices::Combined() const
{
    Math::Matrix m = projection;
    m.Multiply(modelView);
    return m;
}

ViewMatrices ComputeViewMatrices(const ViewMatrixInput& in)
{
    ViewMatrices out;
    const double a = double(float(in.width) / float(in.height > 0 ? in.height : 1));
    if (in.perspective) {
        const float g = std::tan(30.0f / float(a) * 3.14159f / 360.0f);
        double l = -g * a, r = g * a, b = -g, t = g;
        TileRendering::NarrowBox(l, r, b, t);
        out.projection = VP::Frustum(l, r, b, t, 1.0, 50.0);
    } else {
        double l = -a, r = a, b = -1.0, t = 1.0;
        TileRendering::NarrowBox(l, r, b, t);
        out.projection = VP::Ortho(l, r, b, t, 1.0, 50.0);
    }
    VP::MirrorZ(out.projection);

    Math::Matrix& mv = out.modelView;
    mv.SetIdentity();
    mv.Translate(0.0f, 0.0f, 10.0f);
    if (in.stereoEye != 0.0f) {
        const float b = in.stereoEye * 0.005f * float(in.eyeDistance);
        const float c = std::sqrt(b * b + 100.0f);
        const float d = std::asin(std::fabs(b / c)) * 57.29747f;
        mv.Translate(std::sin(d * 3.1415f / 180.0f) * (-b), 0.0f, 0.0f);
        VP::Rotate(mv, in.stereoEye * d, 0.0f, 1.0f, 0.0f);
    }
    mv.Scale(0.05f, 0.05f, 0.05f);
    if (in.withScale)
        mv.Scale(in.scale, in.scale, in.scale);
    if (in.withPan)
        mv.Translate(in.pan.x, in.pan.y, in.pan.z);
    if (in.withRotation)
        mv.Multiply(in.rotation);
    return out;
}

Math::Matrix ComputeViewMatrix(const ViewMatrixInput& input)
{
    return ComputeViewMatrices(input).Combined();
}

float PixelsPerMillimetre(const Math::Matrix& scaleOnly, int width)
{
    Math::Matrix inverse = scaleOnly;
    if (!inverse.Invert())
        return 0.0f;
    const Math::Point p = Math::Point(0.0f, 0.0f, 0.0f).Transform(scaleOnly);
    const Math::Point a = Math::Point(p.x, p.y, p.z).Transform(inverse);
    const Math::Point b = Math::Point(1.0f, 0.0f, p.z).Transform(inverse);
    const float span = 2.0f * std::fabs(b.x - a.x);
    return span > 0.0f ? float(width) / span : 0.0f;
}

void RulerStep(float v, int& step, int& subdivisions)
{
    struct Row
    {
        float above;
        int step;
        int subdivisions;
    };
    static const Row rows[] = {{1000, 100, 5}, {500, 50, 5}, {300, 30, 6}, {200, 20, 4},
                               {100, 10, 10},  {50, 5, 5},   {20, 2, 4}};
    step = 1;
    subdivisions = 10;
    for (const Row& row : rows) {
        if (v > row.above) {
            step = row.step;
            subdivisions = row.subdivisions;
            return;
        }
    }
}

} // namespace Components
} // namespace Vreo
