// One view drawing a mesh of about a million triangles (smooth faces, and
// flat faces only), against bare draws of the same triangles in the same
// context and camera (an indexed glDrawElements and a flat glDrawArrays); the mesh upload; a four-view
// repaint against one view; the fit to view over a million vertices; a
// six-view screenshot at twice the layout size against rendering the same
// tiles into a framebuffer object read with glReadPixels.

#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "opengl/glhelper.h"
#include "opengl/tilerendering.h"
#include "opengl/vertexbuffer.h"
#include "studies/study.h"
#include "views/glwidget.h"
#include "views/viewlayouts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QOpenGLFramebufferObject>
#include <QThread>

#include <cmath>
#include <memory>
#include <vector>

using namespace Vreo;
using namespace Vreo::Components;

namespace Vreo {
namespace Components {

// Draws one frame of the view into whatever framebuffer is bound.
class GLWidgetTestAccess
{
public:
    static void Paint(GLWidget* view) { view->paintGL(); }
};

} // namespace Components
} // namespace Vreo

namespace {

constexpr int kGrid = 708; // 2 x 708 x 708 = 1,002,528 triangles

// State shared by the benchmarks, filled once by main. object is a plain pointer that Scene does
// not delete; the vectors hold a copy of its mesh for the bare draws.
struct Scene
{
    std::unique_ptr<Studies::Study> study;
    std::unique_ptr<OneViewWidget> one;
    std::unique_ptr<FourViewWidget> four;
    std::unique_ptr<SixViewWidget> six;
    Geometry::GeometryObject* object = nullptr;
    std::vector<float> positions; // unique vertices
    std::vector<float> normals;
    std::vector<unsigned> indices;
    unsigned vbo[3] = {0, 0, 0};
    OpenGL::VertexBuffer flat;
};

// Benchmark functions receive only their State, so they reach the scene through this pointer to
// main's local. It must be set before the benchmarks run.
Scene* g_scene = nullptr;

void Settle()
{
    // Ten rounds of event handling with 5 ms pauses, at least 50 ms in all, give the window system
    // time to deliver show and resize events.
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

// A torus of 40 mm, wound as the model files hold meshes.
void BuildTorus(Scene& s)
{
    Geometry::Geometry* model = s.study->GetCurrentGeometry();
    auto* object = new Geometry::GeometryObject(model, false);
    object->SetTypeCode(0);
    object->AddObserver(model);
    model->objects.push_back(object);
    const uint32_t n = kGrid;
    object->CreateVertices(n * n);
    object->CreateFaces(2 * n * n);
    const double twoPi = 6.283185307179586;
    for (uint32_t i = 0; i < n; ++i) {
        for (uint32_t j = 0; j < n; ++j) {
            const double u = twoPi * i / n, v = twoPi * j / n;
            // The tube of radius 6 runs along a circle of radius 20, so r lies between 14 and 26.
            // For i = j = 0 both angles are 0 and the point is (26, 0, 0).
            const double r = 20.0 + 6.0 * std::cos(v);
            Math::Point p(float(r * std::cos(u)), float(r * std::sin(u)), float(6.0 * std::sin(v)));
            object->vertices[i * n + j].position = p;
        }
    }
    uint32_t f = 0;
    for (uint32_t i = 0; i < n; ++i) {
        for (uint32_t j = 0; j < n; ++j) {
            // The modulo closes the grid in both directions without duplicate seam vertices. At i
            // = j = 707, a is 501263, b wraps to 707, c to 0 and d to 500556.
            const uint32_t a = i * n + j, b = ((i + 1) % n) * n + j, c = ((i + 1) % n) * n + (j + 1) % n,
                           d = i * n + (j + 1) % n;
            // Both triangles share the diagonal a-c and turn the same way; with culling on, a
            // reversed one would vanish where its neighbour shows.
            const uint32_t tri[2][3] = {{a, c, b}, {a, d, c}};
            for (const auto& t : tri) {
                Geometry::MeshFace& face = object->faces[f++];
                face.vertices[0] = t[0];
                face.vertices[1] = t[1];
                face.vertices[2] = t[2];
                face.flags = Geometry::MeshFace::kSmooth;
            }
        }
    }
    // Nothing in this function sets the normals, so they are copied only after this call.
    object->RefreshMesh();
    object->GetState().color = Math::Color(0.9f, 0.8f, 0.7f, 1.0f);
    s.object = object;
    // Vertices are copied in their own order, three floats each, so the face indices below stay
    // valid for the copied arrays without renumbering.
    for (uint32_t v = 0; v < object->vertexCount; ++v) {
        const Geometry::MeshVertex& mv = object->vertices[v];
        s.positions.insert(s.positions.end(), {mv.position.x, mv.position.y, mv.position.z});
        s.normals.insert(s.normals.end(), {mv.normal.x, mv.normal.y, mv.normal.z});
    }
    for (uint32_t k = 0; k < object->faceCount; ++k)
        for (uint32_t c : object->faces[k].vertices)
            s.indices.push_back(c);
}

// Needs a current context that the bare draws can use too. It stores the mesh twice: as shared
// vertices with indices in vbo, and with the corners written out in flat.
void UploadYardsticks(Scene& s)
{
    auto& e = OpenGL::GLHelper::Instance().EntryPoints();
    e.glGenBuffersARB(3, s.vbo);
    e.glBindBufferARB(GL_ARRAY_BUFFER, s.vbo[0]);
    e.glBufferDataARB(GL_ARRAY_BUFFER, s.positions.size() * 4, s.positions.data(), GL_STATIC_DRAW);
    e.glBindBufferARB(GL_ARRAY_BUFFER, s.vbo[1]);
    e.glBufferDataARB(GL_ARRAY_BUFFER, s.normals.size() * 4, s.normals.data(), GL_STATIC_DRAW);
    e.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, s.vbo[2]);
    e.glBufferDataARB(GL_ELEMENT_ARRAY_BUFFER, s.indices.size() * 4, s.indices.data(), GL_STATIC_DRAW);
    // Unbinding matters because, while a buffer is bound, OpenGL takes vertex and index pointers
    // as offsets into it, which would upset later drawing from client memory.
    e.glBindBufferARB(GL_ARRAY_BUFFER, 0);
    e.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, 0);
    const int triangles = int(s.indices.size() / 3);
    s.flat.Allocate(OpenGL::VertexBuffer::kPositions | OpenGL::VertexBuffer::kNormals, triangles);
    float* p = s.flat.GetPositions();
    float* nn = s.flat.GetNormals();
    // Each index becomes a corner of its own, so a shared vertex is repeated for every face using
    // it. If indices[4] is 10, floats 30 to 32 are copied to 12 to 14.
    for (size_t k = 0; k < s.indices.size(); ++k) {
        for (int c = 0; c < 3; ++c) {
            p[3 * k + c] = s.positions[3 * s.indices[k] + c];
            nn[3 * k + c] = s.normals[3 * s.indices[k] + c];
        }
    }
    s.flat.SetTriangleCount(triangles);
    s.flat.Upload();
}

// The view's frame set-up without the model: clear, camera, lights.
void BareFrameStart(GLWidget* view)
{
    view->makeCurrent();
    glViewport(0, 0, view->width(), view->height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    // Lets glColor4f below set the lit material; with lighting on, the current colour would
    // otherwise be ignored.
    glEnable(GL_COLOR_MATERIAL);
    // The view's own culling, so both draw the same fragments.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    view->SetupProjection();
    // OpenGL applies the last matrix call to a vertex first: the model is rotated, then panned,
    // then scaled. Swapping these calls would move the picture, since the pan is in units before
    // scaling.
    glScalef(view->GetScale(), view->GetScale(), view->GetScale());
    glTranslatef(view->GetPan().x, view->GetPan().y, view->GetPan().z);
    glMultMatrixd(view->GetRotation().m);
    glColor4f(0.9f, 0.8f, 0.7f, 1.0f);
}

void BM_ViewFrame(benchmark::State& state)
{
    GLWidget* view = g_scene->one->GetFrontView();
    for (auto _ : state) {
        view->updateGL();
        view->makeCurrent();
        // Waits until the queued drawing is done; without it the loop could time little more than
        // issuing the commands. It acts on the current context, hence makeCurrent first.
        glFinish();
    }
    state.counters["triangles"] = double(g_scene->object->faceCount);
}

// The torus with flat faces only, as scans come: drawn flat shaded from one
// vertex a face (against BM_BareDrawArrays, three corners a face).
void BM_ViewFrameFlatFaces(benchmark::State& state)
{
    GLWidget* view = g_scene->one->GetFrontView();
    Geometry::GeometryObject* object = g_scene->object;
    // Changes the faces of the shared mesh in place, so the drawing buffer no longer matches them
    // and is marked dirty for a refill at the next draw.
    const auto setFlags = [object](uint8_t flags) {
        for (uint32_t f = 0; f < object->faceCount; ++f)
            object->faces[f].flags = flags;
        object->MarkBufferDirty();
    };
    setFlags(0);
    view->updateGL(); // the refill, outside the timing
    for (auto _ : state) {
        view->updateGL();
        view->makeCurrent();
        glFinish();
    }
    state.counters["buffer_vertices"] = double(object->GetIndexedVertexCount());
    state.counters["triangles"] = double(object->faceCount);
    // The other benchmarks draw the same object, so the smooth flags are put back, and the frame
    // after it takes the refill out of their timing.
    setFlags(Geometry::MeshFace::kSmooth);
    view->updateGL();
}

void BM_BareDrawElements(benchmark::State& state)
{
    GLWidget* view = g_scene->one->GetFrontView();
    auto& e = OpenGL::GLHelper::Instance().EntryPoints();
    for (auto _ : state) {
        BareFrameStart(view);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        e.glBindBufferARB(GL_ARRAY_BUFFER, g_scene->vbo[0]);
        // With a buffer bound, nullptr means offset 0 in that buffer. The call also remembers
        // which buffer was bound, so binding the normals next does not disturb the positions.
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        e.glBindBufferARB(GL_ARRAY_BUFFER, g_scene->vbo[1]);
        glNormalPointer(GL_FLOAT, 0, nullptr);
        e.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, g_scene->vbo[2]);
        glDrawElements(GL_TRIANGLES, GLsizei(g_scene->indices.size()), GL_UNSIGNED_INT, nullptr);
        // The bindings and client arrays are reset in each round because the view draws in this
        // same context and would inherit them.
        e.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, 0);
        e.glBindBufferARB(GL_ARRAY_BUFFER, 0);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        view->swapBuffers();
        glFinish();
    }
}

void BM_BareDrawArrays(benchmark::State& state)
{
    GLWidget* view = g_scene->one->GetFrontView();
    for (auto _ : state) {
        BareFrameStart(view);
        // The mask names the same two arrays that UploadYardsticks allocated and filled.
        g_scene->flat.OGLRender(OpenGL::VertexBuffer::kPositions | OpenGL::VertexBuffer::kNormals);
        view->swapBuffers();
        glFinish();
    }
}

void BM_Upload(benchmark::State& state)
{
    GLWidget* view = g_scene->one->GetFrontView();
    view->makeCurrent();
    for (auto _ : state) {
        // Marked in every round so that no round can rely on the buffer filled by the one before;
        // glFinish then makes the timing wait for the transfer.
        g_scene->object->MarkBufferDirty();
        g_scene->object->PrepareDraw(false, false);
        glFinish();
    }
}

void BM_FourViewRepaint(benchmark::State& state)
{
    for (auto _ : state) {
        for (GLWidget* view : g_scene->four->GetViews())
            view->updateGL();
        g_scene->four->GetViews().front()->makeCurrent();
        glFinish();
    }
}

void BM_FitToView(benchmark::State& state)
{
    GLWidget* view = g_scene->one->GetFrontView();
    // The angle stays changed after this function, as does the zoom, so a benchmark run later on
    // this view would see a different camera.
    view->SetLateralAngle(10.0f);
    for (auto _ : state)
        view->ZoomToFit();
    // Holds the count of the last fit only, not a sum over the iterations.
    state.counters["vertex_passes"] = view->GetLastFitVertexPasses();
    state.counters["vertices"] = double(g_scene->object->vertexCount);
}

void BM_SixViewScreenShot(benchmark::State& state)
{
    SixViewWidget* six = g_scene->six.get();
    for (auto _ : state) {
        // Doubling both sides gives four times the pixels. The caller owns the returned image, and
        // its deletion is part of the timed loop.
        QImage* image = six->ScreenShot(2 * six->GetViewWidth(), 2 * six->GetViewHeight());
        benchmark::DoNotOptimize(image->constBits());
        delete image;
    }
}

// The tiles the screenshot renders (each view at twice its size, in tiles
// of its own size), drawn into a framebuffer object and read back.
void BM_SixViewTilesIntoFbo(benchmark::State& state)
{
    const std::vector<GLWidget*>& views = g_scene->six->GetViews();
    views.front()->makeCurrent();
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        for (GLWidget* view : views) {
            view->makeCurrent();
            // Built in the context just made current and destroyed at the end of this view's turn,
            // so its creation counts in the timing.
            QOpenGLFramebufferObject fbo(view->width(), view->height(),
                                         QOpenGLFramebufferObject::CombinedDepthStencil);
            fbo.bind();
            pixels.resize(size_t(view->width()) * size_t(view->height()) * 4);
            // Twice the width and height in tiles of the view's own size makes 2 x 2 tiles: a 300
            // x 300 view fills 600 x 600 in four paints. Begin sets up the first tile, so the loop
            // paints before asking for the next.
            OpenGL::TileRendering::Begin(2 * view->width(), 2 * view->height(), view->width(), view->height());
            do {
                GLWidgetTestAccess::Paint(view);
                // Each tile overwrites the one before, as only the cost of reading back matters
                // here. Four bytes a pixel keep the rows on OpenGL's default 4-byte alignment, so
                // the buffer needs no padding.
                glReadPixels(0, 0, view->width(), view->height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
            } while (OpenGL::TileRendering::NextTile());
            fbo.release();
        }
        benchmark::DoNotOptimize(pixels.data());
    }
}

} // namespace

BENCHMARK(BM_SixViewScreenShot)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SixViewTilesIntoFbo)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ViewFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ViewFrameFlatFaces)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareDrawElements)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BareDrawArrays)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// A fixed count of five rounds, where MinTime lets the library raise the count until the run lasts
// two seconds.
BENCHMARK(BM_Upload)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FourViewRepaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Registered last, so in the default order its changed angle and zoom reach none of the other
// timings.
BENCHMARK(BM_FitToView)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    // Qt reads this variable while QApplication is constructed, so it must be set before. With
    // DISPLAY set it replaces any platform chosen outside.
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // Declared after app, so whatever widgets it still holds are destroyed before the application
    // object.
    Scene scene;
    g_scene = &scene;
    scene.study = std::make_unique<Studies::Study>(true);
    BuildTorus(scene);
    scene.one = std::make_unique<OneViewWidget>();
    scene.one->resize(800, 600);
    scene.one->show();
    scene.four = std::make_unique<FourViewWidget>();
    scene.four->resize(800, 600);
    scene.four->show();
    scene.six = std::make_unique<SixViewWidget>();
    scene.six->resize(900, 600);
    scene.six->show();
    Settle();
    for (BaseViewWidget* layout : {static_cast<BaseViewWidget*>(scene.one.get()),
                                   static_cast<BaseViewWidget*>(scene.four.get()),
                                   static_cast<BaseViewWidget*>(scene.six.get())}) {
        layout->SetStudy(scene.study.get());
        layout->SetActive(true);
        layout->Activate();
    }
    Settle();
    // The uploads go into the context of the view that the bare draws use, and the helper is told
    // of that context before its entry points are fetched.
    scene.one->GetFrontView()->makeCurrent();
    OpenGL::GLHelper::Instance().ContextMadeCurrent();
    UploadYardsticks(scene);
    // Draws one frame ahead, so first-draw work in this view stays out of the timings.
    scene.one->GetFrontView()->updateGL();
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    // Released while the view whose context it was uploaded in still exists.
    scene.flat.Release();
    scene.four.reset();
    scene.one.reset();
    scene.study.reset();
    return 0;
}
