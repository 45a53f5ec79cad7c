// Yardstick of the start-up benchmark: a plain Qt window with one QGLWidget,
// started the same way as the program, printing "FIRST_FRAME <ms>" (since
// MIROVA_T0_NS) once its first frame is painted, then quitting.
#include <QApplication>
#include <QGLWidget>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

qint64 NowNs()
{
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<qint64>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

class View : public QGLWidget
{
public:
    explicit View(qint64 t0) : m_t0(t0) {}

protected:
    void paintGL() override
    {
        glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QGLWidget::paintEvent(event);
        if (!m_done) {
            m_done = true;
            makeCurrent();
            glFinish();
            std::printf("FIRST_FRAME %.1f\n", (NowNs() - m_t0) / 1e6);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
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
