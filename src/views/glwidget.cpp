// GLWidget: construction, the Qt OpenGL entry points, the projection and
// the matrices, picking, key events and the context-menu actions.
#include "views/glwidget.h"

#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "jobs/meshalgorithms.h"
#include "opengl/glhelper.h"
#include "opengl/tilerendering.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"
#include "views/keyboardstate.h"
#include "views/viewrenderflags.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QExposeEvent>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Vreo {
namespace Components {

namespace {

int g_liveViews = 0;

constexpr int kCursorCount = 13;
std::array<QCursor*, kCursorCount> g_cursors{};

const char* const kCursorFiles[kCursorCount] = {
    "main.png",          "mouseboth.png",      "mouseleft.png",     "mouseright.png",  "mousebothblue.png",
    "mouseleftblue.png", "mouserightblue.png", "mousebothred.png",  "mouseleftred.png", "mouserightred.png",
    "mousebothyellow.png", "mouseleftyellow.png", "mouserightyellow.png"};

void CreateCursors()
{
    if (g_cursors[0] != nullptr)
        return;
    for (int i = 0; i < kCursorCount; ++i) {
        const QPixmap pixmap(QStringLiteral(":/resources/cursors/") + QLatin1String(kCursorFiles[i]));
        g_cursors[size_t(i)] = pixmap.isNull() ? new QCursor(Qt::ArrowCursor) : new QCursor(pixmap, 9, 10);
    }
}

void DeleteCursors()
{
    for (QCursor*& cursor : g_cursors) {
        delete cursor;
        cursor = nullptr;
    }
}

QGLFormat ViewFormat()
{
    QGLFormat format(QGL::DoubleBuffer | QGL::DepthBuffer | QGL::Rgba);
    format.setAlpha(true);
    return format;
}

// The context every view shares its objects with, for the whole process: a
// window's views that go take no buffer with them that the next window's
// views, or a set library's brackets made in them, still draw with. Never
// shown.
QGLWidget* ShareRoot()
{
    static QGLWidget* const root = new QGLWidget(ViewFormat());
    return root;
}

OpenGL::GLHelper& GL()
{
    return OpenGL::GLHelper::Instance();
}

ApplicationSettings::Settings& AppSettings()
{
    return *ApplicationSettings::Settings::GetInstance();
}

// The software rasterizer keeps the binned triangles of a context's frames
// (some 50 MB for a 300k-triangle mesh) in its scenes until it starts a new
// frame in the same scene: it takes the first scene that is done, and a frame
// started while that one still draws (or a frame flushed in parts) goes on in
// the next. One pixel of the swapped back buffer cleared to its own colour a
// few times, without waiting between, starts small frames in the scenes one
// after the other, and what they held goes; the wait at the end makes the next
// frame start in the first scene again. The buffer is left as it was.
void LetGoOfFrame()
{
    constexpr int kScenes = 3;
    GLubyte pixel[4] = {0, 0, 0, 0};
    glPushAttrib(GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT | GL_PIXEL_MODE_BIT);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f);
    for (int i = 0; i < kScenes; ++i) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glPopAttrib();
    glFinish();
}

} // namespace

GLWidget::GLWidget(QWidget* parent, BaseViewWidget* owner, int type, float scale, int panel)
    : QGLWidget(ViewFormat(), nullptr, ShareRoot()), layout(owner), panelIndex(panel), viewType(type),
      initialScale(scale * 0.25f)
{
    // Only the views are windows of their own: each is made on its own, then
    // put in its layout without giving its parents (and their other children)
    // windows too. Bringing a layout forward then maps its views alone.
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setParent(parent);
    ++g_liveViews;
    // The tooth collisions of the drags measure with the views' GL contexts.
    Geometry::Geometry::SetPenetrationDepthFunction(&Mesh::CalculatePenetrationDept);
    Geometry::Geometry::SetTextWidthFunction(&GLWidget::TextWidth);
    Geometry::Geometry::SetTextBoxFunction(&GLWidget::OverlayTextBox);
    Geometry::Geometry::SetModifierKeysFunction([](bool& control, bool& shift) {
        const KeyboardState& keys = KeyboardState::GetInstance();
        control = keys.IsKeyPressed(Qt::Key_Control);
        shift = keys.IsKeyPressed(Qt::Key_Shift);
    });
    CreateCursors();

    lateralAngle = float(AppSettings().InitialSagitalViewRotation);
    camera.showGrid = AppSettings().ShowGridAtStartup;
    camera.scale = scale;
    camera.viewMouseMode = 1;
    camera.objectMouseMode = 1;

    setFocusPolicy(Qt::StrongFocus);
    setAutoBufferSwap(false);
    setAutoFillBackground(false);

    const int viewTypes[6] = {kTop, kBottom, kLeft, kRight, kFront, kBack};
    for (int i = 0; i < 6; ++i) {
        viewActions[i] = new QAction(this);
        viewActions[i]->setData(viewTypes[i]);
    }
    for (QAction*& action : noteActions)
        action = new QAction(this);
    connect(noteActions[0], &QAction::triggered, this, &GLWidget::SetPictureActionTriggered);
    connect(noteActions[1], &QAction::triggered, this, &GLWidget::SetNoteActionTriggered);
    connect(noteActions[2], &QAction::triggered, this, &GLWidget::SetNewestNoteActionTriggered);
    connect(noteActions[3], &QAction::triggered, this, &GLWidget::SetOldestNoteActionTriggered);
    connect(noteActions[4], &QAction::triggered, this, &GLWidget::SetMinimumToothDistanceTriggered);
    connect(noteActions[5], &QAction::triggered, this, &GLWidget::SetToothMesialStrippingTriggered);
    connect(noteActions[6], &QAction::triggered, this, &GLWidget::SetToothDistalStrippingTriggered);

    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MacNoShadow);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_MouseNoMask);
    setAttribute(Qt::WA_MouseTracking);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(1.0);
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
    if (g_cursors[0] != nullptr)
        setCursor(*g_cursors[0]);

    contextMenu = new QMenu();
    RetranslateUi();
}

GLWidget::~GLWidget()
{
    GL().UnregisterWidget(this);
    if (--g_liveViews == 0)
        DeleteCursors();
    delete contextMenu;
}

const QCursor* GLWidget::MainCursor()
{
    return g_cursors[0];
}

const QCursor* GLWidget::Cursor(int index)
{
    return index >= 0 && index < kCursorCount ? g_cursors[size_t(index)] : nullptr;
}

Geometry::Geometry* GLWidget::GetModel() const
{
    if (study == nullptr)
        return nullptr;
    return study->GetGeometry(modelIndex < 0 ? Studies::Study::kCurrentIndex : uint32_t(modelIndex));
}

void GLWidget::RetranslateUi()
{
    const char* viewTexts[6] = {"Top", "Bottom", "Left", "Right", "Front", "Back"};
    for (int i = 0; i < 6; ++i)
        viewActions[i]->setText(tr(viewTexts[i]));
    const char* noteTexts[7] = {"Set picture",
                                "Set note",
                                "Set newest note",
                                "Set oldest note",
                                "Set minimal tooth distance",
                                "Set tooth mesial stripping",
                                "Set tooth distal stripping"};
    for (int i = 0; i < 7; ++i)
        noteActions[i]->setText(tr(noteTexts[i]));
}

// ---- OpenGL entry points ----

void GLWidget::initializeGL()
{
    GL().ContextMadeCurrent();
    const GLfloat zero[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const GLfloat front[4] = {0.0f, 0.0f, 100.0f, 0.0f};
    const GLfloat back[4] = {0.0f, 0.0f, -100.0f, 0.0f};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, front);
    glLightfv(GL_LIGHT1, GL_POSITION, back);
    glLightfv(GL_LIGHT0, GL_AMBIENT, zero);
    glLightfv(GL_LIGHT1, GL_AMBIENT, zero);
    glDisable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glEnable(GL_DEPTH_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Layers::LayerContainer::OGLInit();
}

void GLWidget::resizeGL(int w, int h)
{
    if (!GL().GetUpdatesEnabled())
        return;
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, int(w * ratio), int(h * ratio));
    SetupProjection();
    updateGL();
}

GLWidget* GLWidget::s_paintingView = nullptr;

GLWidget* GLWidget::GetPaintingView()
{
    return s_paintingView;
}

int GLWidget::s_paintHolds = 0;

namespace {

std::vector<QPointer<GLWidget>>& HeldViews()
{
    static std::vector<QPointer<GLWidget>> views;
    return views;
}

} // namespace

void GLWidget::HoldPaints()
{
    ++s_paintHolds;
}

void GLWidget::ReleasePaints(const std::function<void()>& repaint)
{
    if (s_paintHolds == 0) {
        return;
    }
    if (--s_paintHolds > 0) {
        // Under an outer hold the repaint only notes the views it draws.
        if (repaint)
            repaint();
        return;
    }
    std::vector<QPointer<GLWidget>> held;
    held.swap(HeldViews());
    if (repaint)
        repaint(); // draws the views it repaints (and clears their notes)
    for (const QPointer<GLWidget>& view : held) {
        if (view == nullptr || !view->paintHeld)
            continue;
        view->paintHeld = false;
        // A view shown under the hold is painted by the expose of its window.
        if (view->isVisible() && !view->awaitingExpose)
            view->update();
    }
}

void GLWidget::WatchExposes()
{
    if (exposeWatched || !testAttribute(Qt::WA_WState_Created))
        return;
    if (QWindow* window = windowHandle()) {
        window->installEventFilter(this);
        exposeWatched = true;
    }
}

void GLWidget::NoteShown()
{
    WatchExposes();
    if (!exposeWatched)
        return;
    awaitingExpose = true;
    // Should no expose come, the view paints anyway.
    QTimer::singleShot(250, this, [this]() {
        if (!awaitingExpose)
            return;
        awaitingExpose = false;
        update();
    });
}

// The window system exposes a newly shown view's window more than once (its
// map, then the server's own expose). Qt takes each as mapping the window, and
// the frame it would draw at once is asked for instead: the exposes that come
// together and the repaints asked for meanwhile make one frame.
bool GLWidget::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::Expose && watched == windowHandle() &&
        !static_cast<QExposeEvent*>(e)->region().isEmpty()) {
        awaitingExpose = false;
        QExposeEvent mapped{QRegion()};
        watched->event(&mapped);
        update();
        return true;
    }
    return QGLWidget::eventFilter(watched, e);
}

void GLWidget::paintGL()
{
    // The buffers of meshes that went since the last paint (the context is current here).
    GL().DeleteQueuedBuffers();
    if (s_paintHolds > 0) {
        if (!paintHeld) {
            paintHeld = true;
            HeldViews().emplace_back(this);
        }
        return;
    }
    if (awaitingExpose && !OpenGL::TileRendering::IsActive())
        return;
    paintHeld = false; // drawn now: no paint is owed for the hold
    if (GetUpdateCount() != 0 || !GL().GetUpdatesEnabled())
        return;
    if (!OpenGL::TileRendering::IsActive() && drawableSize != size()) {
        // The rasterizer takes the window's size when it first draws after a
        // swap, and keeps it until the next: one swap first, and this frame is
        // drawn at the size the window has now (the first frame of a window
        // made at another size, the first after a resize).
        swapBuffers();
    }
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, int(width() * ratio), int(height() * ratio));
    const ViewRenderFlags& flags = ViewRenderFlags::Instance();
    const float alpha = flags.transparentBackground ? 0.0f : 1.0f;
    Math::Color background = AppSettings().GetColor(0);
    glClearColor(background.r, background.g, background.b, alpha);
    overlayTexts.clear();
    if (!sceneEnabled) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        if (OpenGL::TileRendering::IsActive() && flags.whiteBackground)
            glClearColor(1.0f, 1.0f, 1.0f, alpha);
        GL().SetCurrentWidget(this);
        // The model's texts go over this picture while it is drawn.
        struct PaintingScope
        {
            explicit PaintingScope(GLWidget* view) : previous(s_paintingView) { s_paintingView = view; }
            ~PaintingScope() { s_paintingView = previous; }
            GLWidget* previous;
        } painting(this);
        const bool stereo = layout != nullptr && layout->IsStereo();
        if (!stereo) {
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            stereoEye = 0.0f;
            PaintScene();
        } else {
            stereoEye = -1.0f;
            glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_TRUE);
            PaintScene();
            stereoEye = 1.0f;
            glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
            PaintScene();
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            stereoEye = 0.0f;
        }
    }
    if (!OpenGL::TileRendering::IsActive()) {
        swapBuffers();
        LetGoOfFrame(); // draws after the swap: the size is taken again
        drawableSize = size();
        ++frameCount;
    }
}

// ---- Matrices ----

ViewMatrixInput GLWidget::GetViewMatrixInput(bool withRotation, bool withScale, bool withPan) const
{
    ViewMatrixInput input;
    input.width = width() > 0 ? width() : 1;
    input.height = height() > 0 ? height() : 1;
    const bool perspectiveLayout = layout == nullptr || layout->IsPerspective();
    input.perspective = perspectiveLayout &&
                        !(OpenGL::TileRendering::IsActive() && ViewRenderFlags::Instance().orthographicOffscreen);
    input.stereoEye = (layout != nullptr && layout->IsStereo()) ? stereoEye : 0.0f;
    input.eyeDistance = AppSettings().EyesDistanceInStereoMode;
    input.scale = camera.scale;
    input.pan = camera.pan;
    input.rotation = camera.rotation;
    input.withRotation = withRotation;
    input.withScale = withScale;
    input.withPan = withPan;
    return input;
}

void GLWidget::SetupProjection()
{
    const ViewMatrices matrices = ComputeViewMatrices(GetViewMatrixInput(false, false, false));
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(matrices.projection.m);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(matrices.modelView.m);
}

void GLWidget::GetViewMatrix(Math::Matrix& matrix, bool withRotation, bool withScale, bool withPan) const
{
    if (!GL().GetUpdatesEnabled()) {
        matrix.SetIdentity();
        return;
    }
    matrix = ComputeViewMatrix(GetViewMatrixInput(withRotation, withScale, withPan));
}

float GLWidget::GetPixelsPerMillimetre() const
{
    Math::Matrix scaleOnly;
    GetViewMatrix(scaleOnly, false, true, false);
    return PixelsPerMillimetre(scaleOnly, width());
}

Math::Point GLWidget::ScreenToView(int x, int y, float depth) const
{
    float vx = 0.0f;
    float vy = 0.0f;
    ScreenToView(x, y, vx, vy);
    return Math::Point(vx, vy, depth);
}

void GLWidget::ScreenToView(int x, int y, float& vx, float& vy) const
{
    const int halfWidth = width() / 2 > 0 ? width() / 2 : 1;
    const int halfHeight = height() / 2 > 0 ? height() / 2 : 1;
    vx = float(x - halfWidth) / float(halfWidth);
    vy = float(halfHeight - y) / float(halfHeight);
}

// ---- Picking ----

bool GLWidget::IsPointPickingActive() const
{
    Geometry::Geometry* model = GetModel();
    if (study == nullptr || layout == nullptr || model == nullptr)
        return false;
    GLWidget* self = const_cast<GLWidget*>(this);
    if (layout->CanPickInView(self) && model->IsPickingPoints() && layout->AreModelsShown(self))
        return true;
    if ((volumePickingAllowed || model->IsInteractionReady()) && layout->AreModelsShown(self))
        return true;
    if ((volumePickingAllowed || model->IsMeasurementMode()) && layout->IsVolumeShown(self))
        return true;
    return model->IsPickingEnabled();
}

bool GLWidget::PickObjectPoint(float x, float y, const Math::Matrix& viewMatrix,
                               Math::GeometryObjectPoint& point) const
{
    Geometry::Geometry* model = GetModel();
    if (study == nullptr || layout == nullptr || model == nullptr)
        return false;
    GLWidget* self = const_cast<GLWidget*>(this);
    return model->PickObjectPointInRange(x, y, viewMatrix, point, uint32_t(layout->GetPickTypeMin(self)),
                                         uint32_t(layout->GetPickTypeMax(self)));
}

bool GLWidget::GetPickRay(float x, float y, const Math::Matrix& viewMatrix, Math::Point& first,
                          Math::Point& second) const
{
    Math::Matrix inverse = viewMatrix;
    inverse.Invert();
    first = Math::Point(x, y, -0.75f).Transform(inverse);
    second = Math::Point(x, y, -0.5f).Transform(inverse);
    return true;
}

bool GLWidget::PickVolumePoint(float x, float y, const Math::Matrix& viewMatrix, Math::VolumePoint& point) const
{
    if (study == nullptr || layout == nullptr || !layout->IsVolumeShown(const_cast<GLWidget*>(this)))
        return false;
    Layers::LayerContainer& volume = study->GetVolume();
    const int cutMode = camera.volumeCutMode;
    if (cutMode >= 1 && cutMode <= 3)
        volume.SetClipPlane(true, Math::Point(), VolumeCutNormal(cutMode));
    const bool picked = volume.PickVoxel(camera.rotation, x, y, viewMatrix, point);
    if (cutMode != 0)
        volume.SetClipPlane(false, Math::Point(), Math::Point(1, 0, 0));
    return picked;
}

} // namespace Components
} // namespace Vreo
