/*
 * Renders a study's current model offscreen and copies the result into an image. RenderView sets
 * rotation, scale and pan for a preset view, and FitToView then adjusts scale and pan to the
 * model. ScreenShot paints one buffer-sized tile at a time through PaintScene, reads the pixels
 * back and assembles them with a painter. The matrices for drawing, fitting and the ruler are
 * computed from the same camera fields through MatrixInput, so RenderView has to come before
 * ScreenShot when a preset view is wanted.
 */
#include "views/glframebufferobject.h"
#include "views/rulerscale.h"
#include "views/screenshotimage.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "math/geometryobjecttypes.h"
#include "opengl/glhelper.h"
#include "opengl/tilerendering.h"
#include "opengl/viewprojection.h"
#include "studies/study.h"
#include "utils/log.h"
#include "views/viewrenderflags.h"
#include "views/viewfit.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <new>
#include <vector>

namespace Vreo {
namespace Components {

namespace {

ApplicationSettings::Settings& AppSettings()
{
    return *ApplicationSettings::Settings::GetInstance();
}

bool UpdatesEnabled()
{
    return OpenGL::GLHelper::Instance().GetUpdatesEnabled();
}

} // namespace

// The depth attachment serves the depth test in PaintScene, and RGBA8 keeps the alpha that a
// transparent screenshot reads back. The given scale holds until RenderView, which restarts from a
// quarter of it: 1 becomes 0.25.
GLFramebufferObject::GLFramebufferObject(int width, int height, int type, float initial)
    : QGLFramebufferObject(width, height, QGLFramebufferObject::Depth, GL_TEXTURE_2D, GL_RGBA8)
    , scale(initial)
    , viewType(type)
    , lateralAngle(float(AppSettings().InitialSagitalViewRotation))
    , initialScale(initial * 0.25f)
{
}

GLFramebufferObject::~GLFramebufferObject() = default;

ViewMatrixInput GLFramebufferObject::MatrixInput(bool withRotation, bool withScale, bool withPan) const
{
    ViewMatrixInput input;
    // An empty buffer counts as one pixel, so the matrix code never gets a zero size.
    input.width = width() > 0 ? width() : 1;
    input.height = height() > 0 ? height() : 1;
    input.perspective = false;
    input.scale = scale;
    input.pan = pan;
    input.rotation = rotation;
    input.withRotation = withRotation;
    input.withScale = withScale;
    input.withPan = withPan;
    return input;
}

void GLFramebufferObject::GetViewMatrix(Math::Matrix& matrix, bool withRotation, bool withScale,
                                        bool withPan) const
{
    // While updates are off the caller gets identity, so measures taken from the matrix then
    // ignore the camera.
    if (!UpdatesEnabled()) {
        matrix.SetIdentity();
        return;
    }
    matrix = ComputeViewMatrix(MatrixInput(withRotation, withScale, withPan));
}

float GLFramebufferObject::GetPixelsPerMillimetre() const
{
    Math::Matrix scaleOnly;
    // Rotation and pan are left out so that the result depends on the scale alone.
    GetViewMatrix(scaleOnly, false, true, false);
    return PixelsPerMillimetre(scaleOnly, width());
}

void GLFramebufferObject::RenderView(int type)
{
    if (!UpdatesEnabled())
        return;
    glViewport(0, 0, width(), height());
    Math::Matrix m;
    OpenGL::ViewProjection::ApplyOffscreenView(m, type, lateralAngle, showUpperJaw, showLowerJaw);
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model != nullptr)
        OpenGL::ViewProjection::CompensateOrientation(m, model->GetGlobalMatrix());
    // The camera has to be complete before the fit, which reads rotation, scale and pan through
    // MatrixInput. Without a model, or when the fit fails, these starting values stay.
    rotation = m;
    scale = initialScale;
    pan = model != nullptr ? model->GetGlobalMatrix().GetTranslation() : Math::Point(0.0f, 0.0f, 0.0f);
    FitToView();
    // Lowers the scale after the fit, by an amount that depends on the view type. With a
    // constructor scale of 1 and no fit, type 2 ends at 0.25 - 0.15 = 0.10 and type 0 at 0.20;
    // types 6 to 8 keep the fitted scale.
    if (type == 2 || type == 3 || type == 9)
        scale -= 0.15f;
    else if (type == 0 || type == 1 || type == 4 || type == 5)
        scale -= 0.05f;
}

void GLFramebufferObject::FitToView()
{
    Geometry::Geometry* model = m_study != nullptr ? m_study->GetCurrentGeometry() : nullptr;
    if (model == nullptr)
        return;
    // Uses the same object type range as PaintScene, so the fit measures what is drawn.
    const FitResult fit = Components::FitToView(
        *model, 0u, uint32_t(Geometry::GeometryObjectTypes::TypeCodeMinus2()), lateralAngle,
        MatrixInput(true, true, true));
    if (!fit.fitted)
        return;
    scale = fit.scale;
    pan = fit.pan;
}

void GLFramebufferObject::PaintScene()
{
    OpenGL::GLHelper& gl = OpenGL::GLHelper::Instance();
    // The context is a view's: cull the back faces as the views do, whether
    // or not a view has painted in it before.
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const GLfloat c[4] = {gl.GetColorMultiplierRed(), gl.GetColorMultiplierGreen(), gl.GetColorMultiplierBlue(),
                          1.0f};
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const GLfloat front[4] = {0.0f, 0.0f, 100.0f, 0.0f};
    const GLfloat back[4] = {0.0f, 0.0f, -100.0f, 0.0f};
    // OpenGL transforms a light position by the modelview matrix current at the call, so identity
    // is loaded first and the lights stay fixed to the viewer instead of turning with the model.
    // The zero fourth component makes them directional.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, front);
    glLightfv(GL_LIGHT1, GL_POSITION, back);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, c);
    glLightfv(GL_LIGHT0, GL_SPECULAR, c);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, c);
    glLightfv(GL_LIGHT1, GL_SPECULAR, c);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glMaterialfv(GL_FRONT, GL_SPECULAR, AppSettings().ShowShiningModel ? c : none);
    glMaterialfv(GL_FRONT, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, c);
    glMaterialf(GL_FRONT, GL_SHININESS, 100.0f);
    // Clears to the colour the caller has set; ScreenShot chooses it before each tile.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);

    const ViewMatrices matrices = ComputeViewMatrices(MatrixInput(true, true, true));
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(matrices.projection.m);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(matrices.modelView.m);
    if (m_study != nullptr) {
        if (Geometry::Geometry* model = m_study->GetCurrentGeometry()) {
            model->SetRenderOptions(showUpperJaw, showLowerJaw);
            model->PaintScene(0u, uint32_t(Geometry::GeometryObjectTypes::TypeCodeMinus2()));
        }
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    // From here on one unit is one pixel with the origin at the bottom left, and with depth test
    // and lighting off the ruler lies flat over the model.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    OpenGL::TileRendering::Ortho(0.0, width(), 0.0, height(), -500.0, 500.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.375f, 0.375f, 0.0f);
    if (AppSettings().ShowRuler) {
        DrawRuler(nullptr);
        QPainter painter(this);
        DrawRuler(&painter);
        // Ends painting on this buffer before ScreenShot releases it and reads the pixels.
        painter.end();
    }
}

void GLFramebufferObject::DrawRuler(QPainter* painter)
{
    // The ruler is laid out for the whole buffer, so an image split into several tiles would
    // repeat it in each. During tile rendering it is drawn only for a single tile, and only if the
    // offscreen ruler flag is set.
    const bool single = OpenGL::TileRendering::GetTileCount() == 1;
    if (OpenGL::TileRendering::IsActive() && !(single && ViewRenderFlags::Instance().offscreenRuler))
        return;
    const int w = width();
    const int h = height();
    Math::Matrix scaleOnly;
    GetViewMatrix(scaleOnly, false, true, false);
    const float k = PixelsPerMillimetre(scaleOnly, w);
    if (k <= 0.0f)
        return;
    DrawRulerScale(painter, w, h, k);
}

QImage* GLFramebufferObject::ScreenShot(unsigned w, unsigned h, float& pixelsPerMillimetre)
{
    // Set before the image is made, so the caller has the value even when null is returned.
    pixelsPerMillimetre = GetPixelsPerMillimetre();
    QPainter* painter = nullptr;
    QImage* image = NewScreenShotImage(w, h, painter);
    if (image == nullptr)
        return nullptr;
    const ViewRenderFlags& flags = ViewRenderFlags::Instance();
    const Math::Color background = AppSettings().GetColor(0);
    const int fw = width();
    const int fh = height();
    OpenGL::TileRendering::Begin(int(w), int(h), fw, fh);
    do {
        if (UpdatesEnabled()) {
            glViewport(0, 0, fw, fh);
            bind();
            const float alpha = flags.transparentBackground ? 0.0f : 1.0f;
            if (OpenGL::TileRendering::IsActive() && flags.whiteBackground)
                glClearColor(1.0f, 1.0f, 1.0f, alpha);
            else
                glClearColor(background.r, background.g, background.b, alpha);
            // A masked channel would keep its old content through both the clear and the drawing.
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            PaintScene();
            release();
        }
        // After painting, the buffer has been released and must be bound again for reading. With
        // updates off nothing is painted, the existing content is read, and a binding made by the
        // caller is kept.
        const bool wasBound = isBound();
        if (!wasBound)
            bind();
        QImage tile(fw, fh, QImage::Format_ARGB32);
        std::vector<unsigned char> pixels(size_t(fw) * size_t(fh) * 4);
        // Rows must follow each other without padding, as the offsets below assume; an alignment
        // of 8 would pad rows of odd width.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, fw, fh, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (!wasBound)
            release();
        for (int y = 0; y < fh; ++y) {
            // OpenGL returns the bottom row first while QImage starts at the top: with a height of
            // 900, image row 0 comes from row 899.
            const unsigned char* row = pixels.data() + size_t(fh - 1 - y) * size_t(fw) * 4;
            QRgb* out = reinterpret_cast<QRgb*>(tile.scanLine(y));
            for (int x = 0; x < fw; ++x) {
                const unsigned char* p = row + 4 * size_t(x);
                out[x] = qRgba(p[0], p[1], p[2], flags.forceOpaqueScreenshot ? 255 : p[3]);
            }
        }
        // Tiles are always full buffer size; the painter clips what reaches past the image edge.
        painter->drawImage(OpenGL::TileRendering::GetTileOffsetX(), OpenGL::TileRendering::GetTileOffsetY(), tile);
    } while (OpenGL::TileRendering::NextTile());
    // The painter must finish and go before the caller, who owns the image, can delete it.
    painter->end();
    delete painter;
    return image;
}

} // namespace Components
} // namespace Vreo
