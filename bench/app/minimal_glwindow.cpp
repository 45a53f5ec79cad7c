// Yardstick of the start-up benchmark: a bare QMainWindow with one
// QOpenGLWidget drawing one triangle, started the same way as the program,
// printing "FIRST_FRAME <ms>" (since MIROVA_T0_NS) once its first frame is on
// the screen, then quitting.
#include <QApplication>
#include <QMainWindow>
#include <QOpenGLWidget>
#include <QTimer>

#include <GL/gl.h>

#include <cstdio>
#include <ctime>

namespace {

qint64 NowNs()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<qint64>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

class View : public QOpenGLWidget
{
public:
    explicit View(qint64 t0) : m_t0(t0)
    {
        connect(this, &QOpenGLWidget::frameSwapped, this, [this]() {
            if (m_done)
                return;
            m_done = true;
            makeCurrent();
            glFinish();
            std::printf("FIRST_FRAME %.1f\n", (NowNs() - m_t0) / 1e6);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    }

protected:
    void paintGL() override
    {
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBegin(GL_TRIANGLES);
        glColor3f(1.0f, 0.5f, 0.2f);
        glVertex2f(-0.5f, -0.5f);
        glVertex2f(0.5f, -0.5f);
        glVertex2f(0.0f, 0.5f);
        glEnd();
    }

private:
    qint64 m_t0;
    bool m_done = false;
};

} // namespace

int main(int argc, char** argv)
{
    const qint64 t0 = qEnvironmentVariableIsSet("MIROVA_T0_NS") ? qgetenv("MIROVA_T0_NS").toLongLong() : NowNs();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setMinimumSize(800, 700);
    window.setCentralWidget(new View(t0));
    window.showMaximized();
    return app.exec();
}
