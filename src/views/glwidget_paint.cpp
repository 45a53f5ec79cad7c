// GLWidget: one frame of the view: lights and material, the camera, the
// model document's layers in their fixed order and depth settings, the
// pivot, the section outline, the flat pass and the focus frame.
#include "views/glwidget.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/objects/grid.h"
#include "math/geometryobjecttypes.h"
#include "opengl/glhelper.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"

#include <GL/glu.h>

namespace Vreo {
namespace Components {

namespace {

// Draws a frame through the fixed-function GL state machine: PaintScene sets blending, material
// and camera, passes the study's layers to PaintModelPass, then changes to a pixel projection for
// the flat parts and ends with the overlays. Each step relies on the depth test, depth mask and
// matrices left by the one before, so steps cannot be reordered freely. PaintModelPass uses study
// without a check and is therefore called behind a null test. It lends the model this view's paint
// settings and takes them back at its end.
OpenGL::GLHelper& GL()
{
    return OpenGL::GLHelper::Instance();
}

ApplicationSettings::Settings& AppSettings()
{
    return *ApplicationSettings::Settings::GetInstance();
}

} // namespace

void GLWidget::PaintScene()
{
    // 1. Lights and material.
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The result depends on painting order: a fragment with alpha 0.4 keeps 60 percent of what is
    // already in the buffer.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const GLfloat c[4] = {GL().GetColorMultiplierRed(), GL().GetColorMultiplierGreen(),
                          GL().GetColorMultiplierBlue(), 1.0f};
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, c);
    glLightfv(GL_LIGHT0, GL_SPECULAR, c);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, c);
    glLightfv(GL_LIGHT1, GL_SPECULAR, c);
    // With shine switched off the highlight colour is black, so the shininess set below has
    // nothing to show.
    const GLfloat* specular = AppSettings().ShowShiningModel ? c : none;
    glEnable(GL_COLOR_MATERIAL);
    // From here the current colour drives the diffuse part of lit surfaces on both faces, while
    // specular and ambient stay with the material calls.
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialfv(GL_FRONT, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, c);
    glMaterialf(GL_FRONT, GL_SHININESS, 100.0f);
    // The depth clear obeys the depth mask, so a mask left off would keep the last frame's depths.
    // PaintModelPass switches it back on after each block that switches it off.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);

    // 2. Camera.
    SetupProjection();
    // GL applies these to a vertex in reverse: rotation, then pan, then scale. The pan therefore
    // follows the view's axes but grows with the zoom: a pan of 3 at scale 2 shifts the picture by
    // 6 units.
    glScalef(camera.scale, camera.scale, camera.scale);
    glTranslatef(camera.pan.x, camera.pan.y, camera.pan.z);
    glMultMatrixd(camera.rotation.m);

    // 3. to 18. The model pass.
    if (study != nullptr)
        PaintModelPass();

    // 19.
    glDisable(GL_DEPTH_TEST);
    // What follows is drawn in plain colours on top of the models, without shading or hiding by
    // depth.
    glDisable(GL_LIGHTING);

    // 20. Section outline.
    if (study != nullptr) {
        Geometry::Geometry* current = study->GetCurrentGeometry();
        if (current != nullptr && layout != nullptr && layout->IsOutlineShown(this) && current->IsCephalometryShown())
            crossSectionOutline.Draw();
    }

    // 21. Flat pass in pixel coordinates, y up.
    const int w = width();
    const int h = height();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel from here on, counted from the bottom left, whereas Qt mouse positions
    // count y from the top.
    OpenGL::TileRendering::Ortho(0.0, w, 0.0, h, -500.0, 500.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Moves whole-number coordinates off the pixel boundaries, so that rounding does not push a
    // line into the neighbouring pixel.
    glTranslatef(0.375f, 0.375f, 0.0f);

    // 22. Rotate-mode corners and the focus frame.
    if (!OpenGL::TileRendering::IsActive()) {
        // The corners and the frame are aids for working in the window, so a tiled render leaves
        // them out of its image.
        DrawRotateModeCorners();
        if (GL().GetUpdatesEnabled() && layout != nullptr && layout->GetFocusedView() == this) {
            const Math::Color frame = AppSettings().GetColor(27);
            GL().SetColor(frame.r, frame.g, frame.b, 1.0f);
            glLineWidth(1.0f);
            glBegin(GL_LINES);
            // The pairs give the left, right, bottom and top edge. Pixels count from zero, so in a
            // view 800 wide the last column is 799 and a line at 800 would fall outside.
            glVertex2i(0, 0);
            glVertex2i(0, h - 1);
            glVertex2i(w - 1, 0);
            glVertex2i(w - 1, h - 1);
            glVertex2i(0, 0);
            glVertex2i(w - 1, 0);
            glVertex2i(0, h - 1);
            glVertex2i(w - 1, h - 1);
            glEnd();
        }
    }

    // 23. Distance legend and region notes.
    Geometry::Geometry* model = GetModel();
    if (study != nullptr && layout != nullptr && showDistanceMap && layout->AreModelsShown(this) && model != nullptr) {
        // The size test keeps the legend inside the view: at a width of 401 it starts at x = 151.
        // The region notes are painted at any size.
        if (model->IsPendingModeOne() && w > 400 && h > 400)
            model->PaintOcclusionLegend(w - 250, 20);
        model->PaintRegionNotes(w, h);
    }

    // 24. Axes and ruler lines.
    if (AppSettings().ShowCoordinate)
        DrawCoordinateAxes(nullptr);
    if (AppSettings().ShowRuler)
        DrawRuler(nullptr);

    // 25.
    glDisable(GL_BLEND);
    // The overlay pass starts without blending and culling, so a part of it that needs either has
    // to switch it on.
    glDisable(GL_CULL_FACE);

    // 26.
    PaintOverlayPass();
}

void GLWidget::PaintModelPass()
{
    // A view without a layout shows the models, but no volume and no implant handles. Pick applies
    // the same rule to models and volume.
    const bool volumeShown = layout != nullptr && layout->IsVolumeShown(this);
    const bool modelsShown = layout == nullptr || layout->AreModelsShown(this);
    const uint32_t typeMin = layout != nullptr ? uint32_t(layout->GetPickTypeMin(this)) : 0u;
    const uint32_t typeMax = layout != nullptr ? uint32_t(layout->GetPickTypeMax(this))
                                               : uint32_t(Geometry::GeometryObjectTypes::TypeCodeMinus2());
    const bool implantHandles = layout != nullptr && layout->AllowsImplantHandles();
    Geometry::Geometry* model = GetModel();
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);

    // The jaws this view shows count while it paints; afterwards the model keeps
    // those of the view that set them (the focused one), not of the last painted.
    const bool upperBefore = model == nullptr || model->display.renderOptions[0];
    const bool lowerBefore = model == nullptr || model->display.renderOptions[1];
    if (model != nullptr) {
        model->SetSuperimpositionPaintMode(superimpositionMode);
        model->SetRenderOptions(camera.showUpperJaw, camera.showLowerJaw);
        // The model receives a pointer into this view's camera, which is set back to null at the
        // end. A return added in between would leave that pointer and this view's jaws in the
        // model.
        model->SetPaintingViewRotation(&camera.rotation);
    }
    // 6. The volume's clip plane by the cut mode, on for what lies behind and the volume.
    const int cutMode = camera.volumeCutMode;
    Layers::LayerContainer& volume = study->GetVolume();
    // Only modes 1 to 3 have a cutting plane. Step 8 clears it for any mode but 0, which covers
    // these three.
    if (volumeShown && cutMode >= 1 && cutMode <= 3)
        volume.SetClipPlane(true, Math::Point(), VolumeCutNormal(cutMode));

    // 7. What lies behind the models.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    if (model != nullptr) {
        if (modelsShown)
            model->PaintSpecialPoints(0.4f);
        model->PaintImplants(0.4f);
    }
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);

    // 8. (The volume's rendering comes with its textures.)
    if (volumeShown && cutMode != 0)
        volume.SetClipPlane(false, Math::Point(), Math::Point(1, 0, 0));
    study->DrawVolumeSlice(false, volumeShown);

    // 9.
    glDepthMask(GL_FALSE);
    // With the mask off these lines leave no depth behind, so the objects of step 12 can cover
    // them. That is why several of these layers are painted again later.
    if (model != nullptr) {
        model->PaintMeasurements();
        if (modelsShown) {
            model->PaintAnalysisMeasurements();
            model->PaintXRayPlanes();
            model->PaintContours();
            model->PaintCurrentContourTooth();
            model->PaintContourAxes();
        }
    }
    glDepthMask(GL_TRUE);

    // 10.
    if (model != nullptr) {
        // Painted while depth is still written, unlike the lines after it, so that objects behind
        // an implant stay hidden in step 12.
        model->PaintImplants(1.0f);
        glDepthMask(GL_FALSE);
        model->PaintMeasurements();
        model->PaintAnalysisMeasurements();
        // Shown models get their contact labels once, over the objects (12.).
        if (!modelsShown)
            model->PaintToothContacts();
        model->PaintCephalometry(study, camera.objectMouseMode == 1,
                                 camera.objectMouseMode == 2 || camera.objectMouseMode == 3);
        model->PaintXRayPlanes();
        model->PaintContours();
        model->PaintCurrentContourTooth();
        model->PaintContourAxes();
        glDepthMask(GL_TRUE);
    }

    // 11. The rotation pivot keeps its size on screen.
    if (rotateAboutPivot) {
        GL().SetColor(1.0f, 0.0f, 0.0f, 1.0f);
        // When GLU cannot allocate the quadric, the frame goes on without the pivot mark.
        if (GLUquadric* quadric = gluNewQuadric()) {
            gluQuadricOrientation(quadric, GLU_INSIDE);
            glPushMatrix();
            glTranslatef(rotationPivot.x, rotationPivot.y, rotationPivot.z);
            // Dividing by the scale cancels the camera's zoom: at scale 4 the radius is 0.05,
            // which the matrix enlarges to 0.2 again.
            gluSphere(quadric, 0.2 / camera.scale, 16, 16);
            glPopMatrix();
            gluDeleteQuadric(quadric);
        }
    }

    // 12. The objects.
    if (modelsShown && model != nullptr) {
        model->PaintScene(typeMin, typeMax);
        model->PaintAnalysisMeasurements();
        model->PaintToothContacts();
        model->PaintContours();
        model->PaintCurrentContourTooth();
        model->PaintContourAxes();
        if (showReferenceMarks)
            model->PaintReferenceMarks();
    }

    // 13.
    if (model != nullptr)
        model->PaintMeasurements();

    // 14. Grid and handles.
    if (modelsShown) {
        if (model != nullptr && camera.showGrid && model->IsGridShown())
            model->grid.Draw();
        // Modes 1 to 4 show the handles even during a manipulation, other modes only while none is
        // active. With one active, mode 2 draws them and mode 0 does not.
        if (model != nullptr && implantHandles &&
            ((camera.objectMouseMode >= 1 && camera.objectMouseMode <= 4) || !model->GetManipulationActive()))
            model->PaintManipulationHandles(camera.objectMouseMode == 1, camera.objectMouseMode == 4);
    }

    // 15., 16.
    if (pickVolumePointsForSuperimposition && model != nullptr)
        model->PaintSuperimpositionMarks();
    if (modelsShown && pickModelPointsForSuperimposition && model != nullptr)
        model->PaintSuperimpositionPoints();

    // 17., 18.
    if (model != nullptr) {
        model->PaintCephalometry(study, camera.objectMouseMode == 1,
                                 camera.objectMouseMode == 2 || camera.objectMouseMode == 3);
        model->PaintXRayPlanes();
        model->PaintArticulator();
        if (showOrientation)
            model->PaintOrientationMarks(view);
        model->SetSuperimpositionPaintMode(false);
        model->SetPaintingViewRotation(nullptr);
        model->SetRenderOptions(upperBefore, lowerBefore);
    }
}

} // namespace Components
} // namespace Vreo
