// One surgical guide paint request (twelve pages into a PDF) on a model of two
// jaws of about a million triangles each, against the yardstick: 21 bare
// renders of the same meshes (glDrawElements from buffers) into a 900 x 900
// framebuffer, each read back. Needs an X server, e.g. (one command line):
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/app/bench_surgicalguide
//     --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "app/mainwindow.h"
#include "applicationsettings/settings.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/meshfixtures.h"
#include "opengl/glhelper.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"

#include "guidebenchsupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QPrinter>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Vreo;

namespace {

// Shared by the framebuffer, the viewport and the image read back: glReadPixels writes 900 * 900 *
// 4 = 3,240,000 bytes straight into the image, so all three must agree.
constexpr int kSize = 900;

// Flat arrays as OpenGL reads them: three floats per vertex, with position and normal at the same
// index. The arrays are kept after Upload because the draw call still takes its count from
// indices.size().
struct Mesh
{
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<unsigned> indices;
    unsigned vbo[3] = {0, 0, 0};
};

// The torus jaw, shown before and after treatment, its mesh kept for the bare renders.
Geometry::GeometryObject* AddJaw(Geometry::Geometry& model, bool lower, Mesh& mesh)
{
    Geometry::GeometryObject* object = GuideBench::AddTorusJaw(model, lower);
    object->GetState().followsIndirectMatrix = lower;
    object->GetState().beforeTreatment = true;
    object->GetState().afterTreatment = true;
    // Vertex k lands at floats 3k to 3k + 2, so the face indices below can be copied unchanged.
    // That holds only if the mesh starts empty: a second object appended to it would need its
    // indices offset.
    for (uint32_t k = 0; k < object->vertexCount; ++k) {
        const Geometry::MeshVertex& mv = object->vertices[k];
        mesh.positions.insert(mesh.positions.end(), {mv.position.x, mv.position.y, mv.position.z});
        mesh.normals.insert(mesh.normals.end(), {mv.normal.x, mv.normal.y, mv.normal.z});
    }
    for (uint32_t k = 0; k < object->faceCount; ++k)
        for (uint32_t c : object->faces[k].vertices)
            mesh.indices.push_back(c);
    return object;
}

// Needs a current OpenGL context, to which the buffer names in vbo then belong.
void Upload(Mesh& mesh)
{
    auto& e = OpenGL::GLHelper::Instance().EntryPoints();
    e.glGenBuffersARB(3, mesh.vbo);
    e.glBindBufferARB(GL_ARRAY_BUFFER, mesh.vbo[0]);
    // Sizes are in bytes, 4 per float or index: 1000 vertices give 3000 floats, 12000 bytes.
    e.glBufferDataARB(GL_ARRAY_BUFFER, mesh.positions.size() * 4, mesh.positions.data(), GL_STATIC_DRAW);
    e.glBindBufferARB(GL_ARRAY_BUFFER, mesh.vbo[1]);
    e.glBufferDataARB(GL_ARRAY_BUFFER, mesh.normals.size() * 4, mesh.normals.data(), GL_STATIC_DRAW);
    e.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, mesh.vbo[2]);
    e.glBufferDataARB(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * 4, mesh.indices.data(), GL_STATIC_DRAW);
    // While a buffer is bound, pointer arguments of vertex and draw calls are read as offsets into
    // it, which would break later drawing from client memory in this context.
    e.glBindBufferARB(GL_ARRAY_BUFFER, 0);
    e.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, 0);
}

struct Fixture
{
    std::unique_ptr<App::MainWindow> window;
    Mesh jaws[2];
    Components::GLWidget* view = nullptr;
    QString pdf;

    Fixture()
    {
        ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
        window = std::make_unique<App::MainWindow>();
        window->show();
        auto* study = new Studies::Study(true);
        Geometry::Geometry* model = study->GetCurrentGeometry();
        AddJaw(*model, false, jaws[0]);
        AddJaw(*model, true, jaws[1]);
        window->SetStudy(study);
        window->UpdateComponents();
        // Runs the events already pending from showing the window, so they don't fall into the
        // first timed iteration.
        QApplication::processEvents();
        view = window->GetOneViewWidget()->GetViews().front();
        // The bare renders make this same view current again, so the buffers created here are
        // valid there.
        view->makeCurrent();
        Upload(jaws[0]);
        Upload(jaws[1]);
        pdf = QDir::temp().filePath(QStringLiteral("bench_surgicalguide.pdf"));
    }
};

// Built on the first call, which must come after QApplication exists, and shared by both
// benchmarks, so the model is set up once and outside the timed loops.
Fixture& Get()
{
    static Fixture fixture;
    return fixture;
}

void BM_SurgicalGuidePaintRequest(benchmark::State& state)
{
    Fixture& f = Get();
    for (auto _ : state) {
        // Created per iteration, so the printer's setup and destruction count in the measured
        // time.
        QPrinter printer(QPrinter::ScreenResolution);
        GuideBench::SetUpPdfPrinter(printer, f.pdf);
        f.window->paintRequestedPrintSurgicalGuide(&printer);
    }
}
// Wall-clock time also counts waiting outside the main thread's CPU time.
BENCHMARK(BM_SurgicalGuidePaintRequest)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TwentyOneBareRenders(benchmark::State& state)
{
    Fixture& f = Get();
    auto& e = OpenGL::GLHelper::Instance().EntryPoints();
    for (auto _ : state) {
        f.view->makeCurrent();
        QOpenGLFramebufferObject fbo(kSize, kSize, QOpenGLFramebufferObject::Depth);
        fbo.bind();
        for (int render = 0; render < 21; ++render) {
            glViewport(0, 0, kSize, kSize);
            glClearColor(1, 1, 1, 0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glEnable(GL_DEPTH_TEST);
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            // 60 units across 900 pixels, so 15 pixels per unit.
            glOrtho(-30, 30, -30, 30, -100, 100);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            // Steps of 17 degrees, from 0 to 340 for the last render, so no angle repeats.
            glRotatef(float(render) * 17.0f, 1.0f, 0.0f, 0.0f);
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_NORMAL_ARRAY);
            for (const Mesh& mesh : f.jaws) {
                e.glBindBufferARB(GL_ARRAY_BUFFER, mesh.vbo[0]);
                // Records the buffer bound at this moment, with nullptr as offset 0, hence the
                // bind before each pointer call.
                glVertexPointer(3, GL_FLOAT, 0, nullptr);
                e.glBindBufferARB(GL_ARRAY_BUFFER, mesh.vbo[1]);
                glNormalPointer(GL_FLOAT, 0, nullptr);
                e.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, mesh.vbo[2]);
                glDrawElements(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
            }
            e.glBindBufferARB(GL_ARRAY_BUFFER, 0);
            e.glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER, 0);
            glDisableClientState(GL_VERTEX_ARRAY);
            glDisableClientState(GL_NORMAL_ARRAY);
            QImage image(kSize, kSize, QImage::Format_RGBA8888);
            // Waits for the drawing to finish, so the rendering is timed too. Rows of 3600 bytes
            // fit the default 4-byte pack alignment without padding.
            glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
            benchmark::DoNotOptimize(image.constBits());
        }
        fbo.release();
    }
}
BENCHMARK(BM_TwentyOneBareRenders)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The static fixture outlives main, but widgets must be destroyed before QApplication, so the
    // window goes here. If no benchmark ran, this call first builds the fixture.
    Get().window.reset();
    return 0;
}
