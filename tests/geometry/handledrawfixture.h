#pragma once

// The fixture of the handle drawing tests: the shared GL widget made current,
// a framebuffer object bound, and a view matrix in the projection (the
// modelview stays the identity) through which model points map to pixels.

#include "math/matrix.h"
#include "math/point.h"
#include "opengl/gltestsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace HandleDraw {

// Any pixel within one of (x, y) has the colour (red, green and blue compared).
inline bool ColourNear(int x, int y, const GLTest::Pixel& colour)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const GLTest::Pixel p = GLTest::ReadPixel(x + dx, y + dy);
            if (p[0] == colour[0] && p[1] == colour[1] && p[2] == colour[2])
                return true;
        }
    }
    return false;
}

class HandleDrawFixture : public testing::Test
{
protected:
    // Derived fixtures call this first and stop when the test is skipped or
    // has failed.
    void SetUp() override
    {
        widget = GLTest::SharedWidget();
        if (widget == nullptr)
            FAIL() << "no OpenGL context in this process";
        widget->makeCurrent();
        framebuffer = std::make_unique<GLTest::Framebuffer>();
        ASSERT_TRUE(framebuffer->IsValid());
        UseView(TopView());
    }
    void TearDown() override { framebuffer.reset(); }

    // Seen along -z: 20 mm reach 0.8 of the half width, 25.6 pixels from the centre.
    static Vreo::Math::Matrix TopView()
    {
        Vreo::Math::Matrix m;
        m.Scale(0.04f, 0.04f, 0.04f);
        return m;
    }
    // The view goes into the projection; the modelview stays the identity.
    void UseView(const Vreo::Math::Matrix& view)
    {
        m_view = view;
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixd(view.m);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    // The pixel that a model point lands on.
    void PixelOf(const Vreo::Math::Point& p, int& x, int& y) const
    {
        const Vreo::Math::Point q = p.Transform(m_view);
        x = static_cast<int>(std::floor((q.x + 1.0f) * 32.0f));
        y = static_cast<int>(std::floor((q.y + 1.0f) * 32.0f));
    }
    bool ColourAt(const Vreo::Math::Point& p, const GLTest::Pixel& colour) const
    {
        int x = 0;
        int y = 0;
        PixelOf(p, x, y);
        return ColourNear(x, y, colour);
    }

    QGLWidget* widget = nullptr;
    std::unique_ptr<GLTest::Framebuffer> framebuffer;

private:
    Vreo::Math::Matrix m_view;
};

} // namespace HandleDraw
