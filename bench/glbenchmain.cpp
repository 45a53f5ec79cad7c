// The main of benchmarks that draw: a QApplication and a shown GL widget whose
// context stays current while the benchmarks run, made known to the GL helper
// (Xvfb where there is no X server).

#include "opengl/glhelper.h"

#include <QApplication>
#include <QGLWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    QGLWidget widget;
    widget.resize(64, 64);
    widget.show();
    QApplication::processEvents();
    if (!widget.isValid()) {
        std::fprintf(stderr, "No OpenGL context: run under xvfb-run -a -s '-screen 0 1280x1024x24'\n");
        return 1;
    }
    widget.makeCurrent();
    Vreo::OpenGL::GLHelper& gl = Vreo::OpenGL::GLHelper::Instance();
    gl.ContextMadeCurrent();
    std::fprintf(stderr, "Renderer: %s\n", gl.GetRenderer().c_str());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    widget.doneCurrent();
    return 0;
}
