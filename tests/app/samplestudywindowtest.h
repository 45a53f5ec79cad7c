#pragma once

// The shared main window with the sample study opened in its one-view
// layout before each test, and the crowns as the generator made them, for
// the pixels of picks.

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <vector>

// The views follow their widgets' sizes only on a real window system; set
// before the test's application is made.
inline const bool kSampleStudyWindowXcb = []() {
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}();

class SampleStudyWindowTest : public SharedMainWindowTest
{
protected:
    static constexpr uint32_t kTriangles = 20000;

    static void SetUpTestSuite()
    {
        SharedMainWindowTest::SetUpTestSuite();
        s_window->resize(1280, 960);
        s_dir = new QTemporaryDir();
        s_path = s_dir->filePath(QStringLiteral("sample.qzt"));
        ASSERT_TRUE(Vreo::App::WriteSampleStudy(s_path.toStdWString(), kTriangles));
        s_scratch = new Vreo::Studies::Study(true);
        s_arches = new Vreo::App::SampleArches(
            Vreo::App::AddSampleArches(*s_scratch->GetCurrentGeometry(), kTriangles));
    }

    static void TearDownTestSuite()
    {
        delete s_arches;
        delete s_scratch;
        delete s_dir;
        s_arches = nullptr;
        s_scratch = nullptr;
        s_dir = nullptr;
        SharedMainWindowTest::TearDownTestSuite();
    }

    void SetUp() override
    {
        Vreo::History::HistoryManager::Instance().Clear();
        window().OpenFileFromCommandLine(s_path.toStdWString());
        ASSERT_NE(window().GetStudy(), nullptr);
        ASSERT_TRUE(window().OneViewAction->isEnabled());
        window().OneViewAction->trigger();
        Settle();
        view = window().GetOneViewWidget()->GetViews().front();
        ASSERT_NE(view, nullptr);
        // Xvfb has no window manager to give the window back its activation
        // after the load's progress dialog.
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        Settle();
        ASSERT_TRUE(window().isActiveWindow());
    }

    void TearDown() override
    {
        window().SetStudy(nullptr);
        Vreo::History::HistoryManager::Instance().Clear();
    }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QTest::qWait(5);
        }
    }

    // The pixel of the view where a point of an object of the shown model lies.
    QPoint PixelOf(const Vreo::Math::Point& at, int32_t objectType)
    {
        Vreo::Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        m.Multiply(window().GetStudy()->GetCurrentGeometry()->GetGeometryObjectMatrix(objectType));
        const Vreo::Math::Point p = at.Transform(m);
        const int hw = view->width() / 2;
        const int hh = view->height() / 2;
        return QPoint(int(std::lround(hw + p.x * hw)), int(std::lround(hh - p.y * hh)));
    }

    QPoint PixelOf(const Vreo::Math::GeometryObjectPoint& point) { return PixelOf(point.point, point.objectType); }

    // A pixel on a crown: the point moved a fifth towards the crown's tip, so
    // that the gum or the neighbour in front does not hide it.
    QPoint CrownPixel(const Vreo::App::SampleTooth& tooth, const Vreo::Math::GeometryObjectPoint& target)
    {
        return PixelOf(target.point + (tooth.tip - target.point) * 0.2f, target.objectType);
    }

    // A pick: the right button pressed and let go on the pixel.
    void PickAt(const QPoint& pixel)
    {
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, pixel);
        Settle();
    }

    // A contact point of the sample tooth (0 mesial, 1 distal).
    static Vreo::Math::GeometryObjectPoint Contact(const Vreo::App::SampleTooth& tooth, int i)
    {
        const auto& entry = tooth.bracket.settings.referenceEntries[i];
        Vreo::Math::GeometryObjectPoint point;
        point.point = entry.point;
        point.objectType = entry.objectType;
        point.faceIndex = entry.faceIndex;
        return point;
    }

    // Right clicks on both contacts of the sample tooth a fifth in; the two
    // pixels picked.
    std::vector<QPoint> PickContacts(int key)
    {
        std::vector<QPoint> pixels;
        const Vreo::App::SampleTooth& tooth = Tooth(key);
        for (int i = 0; i < 2; ++i) {
            pixels.push_back(CrownPixel(tooth, Contact(tooth, i)));
            PickAt(pixels.back());
        }
        return pixels;
    }

    static const Vreo::App::SampleTooth& Tooth(int key)
    {
        const Vreo::App::SampleJaw& jaw = key < 16 ? s_arches->upper : s_arches->lower;
        for (const Vreo::App::SampleTooth& tooth : jaw.teeth) {
            if (tooth.toothIndex == key)
                return tooth;
        }
        ADD_FAILURE() << "no crown for key " << key;
        return jaw.teeth.front();
    }

    Vreo::Components::GLWidget* view = nullptr;

    static inline QTemporaryDir* s_dir = nullptr;
    static inline QString s_path;
    static inline Vreo::Studies::Study* s_scratch = nullptr;
    static inline Vreo::App::SampleArches* s_arches = nullptr;
};
