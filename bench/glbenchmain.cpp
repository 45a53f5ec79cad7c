// The main of benchmarks that draw: a QApplication and a shown GL widget whose
// context stays current while the benchmarks run (Xvfb where there is no X server).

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
        std::fprintf(stderr, "no OpenGL context\n");
        return 1;
    }
    widget.makeCurrent();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
