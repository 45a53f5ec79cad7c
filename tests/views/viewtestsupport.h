#pragma once

// The fixture of the view tests: a study with an upper jaw (red, with a
// bump at +x +y that makes it asymmetric) and a lower jaw (blue), settings
// colours that tell background, focus frame and models apart, and pixel
// classification of grabbed view images.

#include "applicationsettings/settings.h"
#include "geometry/documentfixtures.h"
#include "geometry/geometry.h"
#include "geometry/meshobjectfixtures.h"
#include "geometry/objects/geometryobject.h"
#include "meshkernels/meshfixtures.h"
#include "opengl/glhelper.h"
#include "studies/study.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QThread>

#include <cstdlib>
#include <memory>

namespace ViewTest {

// The views need a real window system surface that follows their size: with
// an X server the tests run on xcb (the offscreen platform keeps a GL
// widget's first surface size). Set before main builds the application.
inline bool UseXcbWhenDisplayed()
{
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}
static const bool kPlatformChosen = UseXcbWhenDisplayed();

using Vreo::Math::Color;
using Vreo::Math::Point;

constexpr int kUpperCode = 0x0;      // upper jaw model
constexpr int kLowerCode = 0x10000;  // lower jaw model
// Background and focus frame as the settings give them to the views.
const Color kBackground(0.25f, 0.25f, 0.25f, 1.0f);
const Color kFrame(1.0f, 1.0f, 0.0f, 1.0f);

inline void UseTestColours()
{
    auto* settings = Vreo::ApplicationSettings::Settings::GetInstance();
    settings->Colors.erase(0);
    settings->Colors.emplace(0, kBackground);
    settings->Colors.erase(27);
    settings->Colors.emplace(27, kFrame);
    settings->ShowRuler = false;
    settings->ShowCoordinate = false;
    settings->InitialSagitalViewRotation = 0;
    // Flat faces seen face-on would be all highlight.
    settings->ShowShiningModel = false;
}

// An axis-aligned box of flat faces, wound as the model files hold meshes
// (their x negated: clockwise seen from outside).
inline void AddBox(MeshFixtures::Mesh& mesh, const Point& lo, const Point& hi)
{
    static const float corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                        {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    static const uint32_t faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    const uint32_t base = mesh.VertexCount();
    for (const auto& c : corners)
        mesh.AddVertex(Point(c[0] != 0 ? hi.x : lo.x, c[1] != 0 ? hi.y : lo.y, c[2] != 0 ? hi.z : lo.z));
    for (const auto& f : faces)
        mesh.AddFace(base + f[0], base + f[2], base + f[1], 0);
}

// Two boxes in one mesh: a slab and a bump on its +x +y corner.
inline MeshFixtures::Mesh UpperJawMesh()
{
    MeshFixtures::Mesh mesh;
    AddBox(mesh, Point(-20, -15, 1), Point(20, 15, 9));
    AddBox(mesh, Point(8, 5, 9), Point(20, 15, 15));
    return mesh;
}

inline MeshFixtures::Mesh BoxMesh(const Point& lo, const Point& hi)
{
    MeshFixtures::Mesh mesh;
    AddBox(mesh, lo, hi);
    return mesh;
}

inline Vreo::Geometry::GeometryObject* AddMesh(Vreo::Geometry::Geometry& model, int code,
                                               const MeshFixtures::Mesh& mesh, const Color& colour)
{
    Vreo::Geometry::GeometryObject* object = DocumentTest::AddObject(model, code);
    MeshFixtures::FillObject(*object, mesh);
    object->RefreshMesh();
    object->GetState().color = colour;
    object->MarkBufferDirty();
    return object;
}

// A study whose current model holds the two jaws.
inline std::unique_ptr<Vreo::Studies::Study> MakeStudy()
{
    auto study = std::make_unique<Vreo::Studies::Study>(true);
    Vreo::Geometry::Geometry* model = study->GetCurrentGeometry();
    AddMesh(*model, kUpperCode, UpperJawMesh(), Color(1, 0, 0, 1));
    AddMesh(*model, kLowerCode, BoxMesh(Point(-20, -15, -9), Point(20, 15, -1)), Color(0, 0, 1, 1));
    return study;
}

enum class Kind { kBackground, kUpper, kLower, kFrame, kOther };

inline Kind Classify(QRgb p)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    const int br = int(kBackground.r * 255 + 0.5f), bg = int(kBackground.g * 255 + 0.5f),
              bb = int(kBackground.b * 255 + 0.5f);
    if (std::abs(r - br) <= 2 && std::abs(g - bg) <= 2 && std::abs(b - bb) <= 2)
        return Kind::kBackground;
    if (r > 200 && g > 200 && b < 60)
        return Kind::kFrame;
    if (r > 20 && r > 2 * g + 10 && r > 2 * b + 10)
        return Kind::kUpper;
    if (b > 20 && b > 2 * g + 10 && b > 2 * r + 10)
        return Kind::kLower;
    return Kind::kOther;
}

struct ImageCensus
{
    int upper = 0;
    int lower = 0;
    int background = 0;
    int frame = 0;
    // Pixel box of the model colours.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    // Pixel box of the upper colour alone.
    int upperMinX = 1 << 30, upperMaxX = -1, upperMinY = 1 << 30, upperMaxY = -1;
};

// Counts inside the frame border (border pixels left out: the focus frame lies there).
inline ImageCensus Census(const QImage& image, int border = 2)
{
    ImageCensus c;
    for (int y = border; y < image.height() - border; ++y) {
        for (int x = border; x < image.width() - border; ++x) {
            const Kind k = Classify(image.pixel(x, y));
            if (k == Kind::kBackground)
                ++c.background;
            if (k == Kind::kFrame)
                ++c.frame;
            if (k == Kind::kUpper || k == Kind::kLower) {
                (k == Kind::kUpper ? c.upper : c.lower)++;
                c.minX = std::min(c.minX, x);
                c.maxX = std::max(c.maxX, x);
                c.minY = std::min(c.minY, y);
                c.maxY = std::max(c.maxY, y);
            }
            if (k == Kind::kUpper) {
                c.upperMinX = std::min(c.upperMinX, x);
                c.upperMaxX = std::max(c.upperMaxX, x);
                c.upperMinY = std::min(c.upperMinY, y);
                c.upperMaxY = std::max(c.upperMaxY, y);
            }
        }
    }
    return c;
}

// Whether the outermost ring is the frame colour (a line's last pixel may
// stay out, so the four corners are not asked).
inline bool HasFrame(const QImage& image)
{
    const int w = image.width(), h = image.height();
    for (int x = 1; x < w - 1; ++x) {
        if (Classify(image.pixel(x, 0)) != Kind::kFrame || Classify(image.pixel(x, h - 1)) != Kind::kFrame)
            return false;
    }
    for (int y = 1; y < h - 1; ++y) {
        if (Classify(image.pixel(0, y)) != Kind::kFrame || Classify(image.pixel(w - 1, y)) != Kind::kFrame)
            return false;
    }
    return true;
}

// Lets the window system show and lay out what was just shown.
inline void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

// Shows the widget and waits until the window system has exposed it (the
// views paint only once they are mapped).
inline void ShowAndWait(QWidget* widget)
{
    widget->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(widget, TestSupport::kWindowWaitMs));
    Settle();
}

// Writes the image to $MIROVA_GL_SNAPSHOT_DIR/<name>.png when that is set.
inline void Snapshot(const QImage& image, const QString& name)
{
    const QByteArray dir = qgetenv("MIROVA_GL_SNAPSHOT_DIR");
    if (!dir.isEmpty())
        image.save(QString::fromLocal8Bit(dir) + '/' + name + ".png");
}

} // namespace ViewTest
