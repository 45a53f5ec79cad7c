// The sample study tried as a new user tries it: the analysis tab with Bolton
// and teeth picked on the model, then a distance, an angle, a plane and a
// guide line added through the window's menus and tool buttons and undone;
// the tooth widths and the symmetry axis drawn on the model; the best
// occlusion searched from the 3D objects tab.
// Picks are right clicks in the 3D view at the pixel of a known point of the
// sample's crowns.

#include "app/mainwindow.h"
#include "app/samplestudy/samplestudy.h"
#include "app/shellwidgets.h"
#include "applicationsettings/settings.h"
#include "components/analysis/analisystabwidget.h"
#include "components/dialogs/whereaddresources.h"
#include "components/measurements/measurementstabwidget.h"
#include "components/pictures/picturedialogs.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/picturetabwidget.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/measurementedit.h"
#include "geometry/geometry.h"
#include "geometry/measurements/customplane.h"
#include "geometry/measurements/guideline.h"
#include "geometry/measurements/measurement.h"
#include "geometry/measurements/symetry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "menuclicks.h"
#include "samplestudywindowtest.h"
#include "studies/study.h"
#include "support/waits.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "views/objects3dtabwidget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using Vreo::App::MainWindow;
using Vreo::History::HistoryManager;
using Vreo::Math::GeometryObjectPoint;
using Vreo::Math::Point;

namespace {

// The angle at b between the rays to a and c, in degrees.
float Angle(const Point& a, const Point& b, const Point& c)
{
    const Point u = a - b;
    const Point v = c - b;
    const double dot = double(u.x) * v.x + double(u.y) * v.y + double(u.z) * v.z;
    return float(std::acos(dot / (double(u.Length()) * double(v.Length()))) * 180.0 / M_PI);
}

class MainWindowFirstUseTest : public SampleStudyWindowTest
{
protected:
    Vreo::Geometry::Geometry& Model() { return *window().GetStudy()->GetCurrentGeometry(); }

    // A toolbar or menu entry as the user triggers it: a click on its
    // button when it has one shown, else through its menu.
    static void Click(QAction* action)
    {
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
        action->trigger();
        Settle();
    }

    // Opens the menu of the bar and clicks the entry.
    static void ClickMenuEntry(QMenu* menu, QAction* action)
    {
        ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), menu));
        ASSERT_NO_FATAL_FAILURE(MenuClicks::ClickEntry(menu, action));
        Settle();
        EXPECT_FALSE(menu->isVisible());
    }

    // The surface point under a pixel, as the view picks it.
    bool SurfaceAt(const QPoint& pixel, GeometryObjectPoint& hit)
    {
        Vreo::Math::Matrix m;
        view->GetViewMatrix(m, true, true, true);
        float x = 0.0f;
        float y = 0.0f;
        view->ScreenToView(pixel.x(), pixel.y(), x, y);
        return view->PickObjectPoint(x, y, m, hit);
    }

    // The world point of an object point of the model.
    Point World(const GeometryObjectPoint& point)
    {
        return point.point.Transform(Model().GetGeometryObjectMatrix(point.objectType));
    }

    // What the model holds that the edits below change.
    struct Snapshot
    {
        size_t measurements = 0;
        size_t planes = 0;
        size_t guides = 0;
        std::vector<Point> firstVertices;
        int32_t mode = 0;
        bool operator==(const Snapshot& o) const
        {
            if (measurements != o.measurements || planes != o.planes || guides != o.guides ||
                firstVertices.size() != o.firstVertices.size())
                return false;
            for (size_t i = 0; i < firstVertices.size(); ++i) {
                if ((firstVertices[i] - o.firstVertices[i]).Length() > 1e-6f)
                    return false;
            }
            return true;
        }
    };

    Snapshot Take()
    {
        Snapshot s;
        Vreo::Geometry::Geometry& model = Model();
        for (Vreo::Measurements::Measurement* m : model.measurements)
            s.measurements += m != nullptr ? 1 : 0;
        s.planes = model.customPlanes.size();
        s.guides = model.guideLines.size();
        for (Vreo::Geometry::GeometryObject* object : model.objects) {
            for (uint32_t v = 0; v < std::min<uint32_t>(object->vertexCount, 50); ++v)
                s.firstVertices.push_back(object->vertices[v].position);
        }
        s.mode = model.parameters.interactionMode;
        return s;
    }

    // Ctrl+Z on the window until the history is back at the count.
    void UndoTo(size_t count)
    {
        for (int guard = 0; guard < 10 && HistoryManager::Instance().GetUndoCount() > count; ++guard) {
            // Shortcuts go to the active window; another program's window
            // on the same display without a window manager may have taken it.
            QApplication::setActiveWindow(&window());
            QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
            Settle();
        }
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), count);
    }

    // The window as the screen shows it (the OpenGL views with it), saved
    // and read back.
    static QImage Screenshot(const QString& name)
    {
        const QString file = QDir::temp().filePath(name);
        // Another test's window on the same display may lie over it.
        window().raise();
        Settle();
        const QRect frame = window().geometry();
        const QPixmap shot =
            window().screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        EXPECT_TRUE(shot.save(file));
        std::printf("SCREENSHOT %s\n", qPrintable(file));
        return QImage(file);
    }

    // Chooses the analysis in the tab's combo with the keys, as the user does.
    static void ChooseAnalysis(Vreo::Components::AnalisysTabWidget* tab, const QString& name)
    {
        QComboBox* combo = tab->GetAnalysisCombo();
        const int index = combo->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        ChooseByKeys(combo, index);
        Settle();
        ASSERT_EQ(combo->currentIndex(), index);
    }

    // The Analysis tab shown, Bolton chosen and the chart field of the key
    // clicked in the active window: its picks have started.
    void ClickBoltonField(int key, Vreo::Components::MeasurementEdit*& field)
    {
        Click(window().ShowTabAnalysisAction);
        auto* tab = window().findChild<Vreo::Components::AnalisysTabWidget*>();
        ASSERT_NE(tab, nullptr);
        ASSERT_NO_FATAL_FAILURE(ChooseAnalysis(tab, QStringLiteral("Bolton")));
        field = tab->GetMeasurementEdit(key);
        ASSERT_NE(field, nullptr);
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        ASSERT_EQ(Model().parameters.interactionMode, 15);
        ASSERT_EQ(Model().parameters.toothMeasurementKind, key);
    }

    // The chart field of the key clicked, then both contacts of the sample
    // tooth picked a fifth in; the two pixels picked.
    std::vector<QPoint> MeasureToothWidth(Vreo::Components::AnalisysTabWidget* tab, int key)
    {
        std::vector<QPoint> pixels;
        Vreo::Components::MeasurementEdit* field = tab->GetMeasurementEdit(key);
        EXPECT_NE(field, nullptr);
        if (field == nullptr)
            return pixels;
        // Focus comes only in the active window (see UndoTo).
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        EXPECT_EQ(Model().parameters.interactionMode, 15);
        return PickContacts(key);
    }

    // Another window (a dialog of parent, or a window of its own) shown,
    // made the active one and closed.
    static void ActivateAnotherWindow(QWidget* parent)
    {
        QDialog other(parent);
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other, TestSupport::kWindowWaitMs));
        QApplication::setActiveWindow(&other);
        Settle();
        other.close();
        Settle();
    }

    // The view's frame as it paints it now.
    QImage Frame()
    {
        view->updateGL();
        view->makeCurrent();
        return view->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    }

    // Pixels inside the rectangle of exactly one of the colours of the settings' keys.
    static int ColourPixels(const QImage& image, const QRect& area, std::initializer_list<int> keys)
    {
        std::vector<QRgb> wanted;
        for (int key : keys) {
            const Vreo::Math::Color c = Vreo::ApplicationSettings::Settings::GetInstance()->GetColor(key);
            wanted.push_back(qRgb(c.GetRed255(), c.GetGreen255(), c.GetBlue255()));
        }
        const QRect inside = area.intersected(image.rect());
        int count = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x)
                count += std::find(wanted.begin(), wanted.end(), image.pixel(x, y)) != wanted.end() ? 1 : 0;
        }
        return count;
    }

    static QRect Around(const std::vector<QPoint>& pixels, int margin)
    {
        QRect box(pixels.front(), QSize(1, 1));
        for (const QPoint& p : pixels)
            box = box.united(QRect(p, QSize(1, 1)));
        return box.adjusted(-margin, -margin, margin, margin);
    }

    // The pixels of the view on a surface, on a grid of the step, in rows.
    std::vector<QPoint> SurfacePixels(int step)
    {
        std::vector<QPoint> pixels;
        GeometryObjectPoint hit;
        for (int y = step; y < view->height(); y += step) {
            for (int x = step; x < view->width(); x += step) {
                if (SurfaceAt(QPoint(x, y), hit))
                    pixels.push_back(QPoint(x, y));
            }
        }
        return pixels;
    }
};

TEST_F(MainWindowFirstUseTest, BoltonWithTheTeethPickedOnTheModelShowsTheirWidthsInChartAndPage)
{
    Click(window().ShowTabAnalysisAction);
    auto* tab = window().findChild<Vreo::Components::AnalisysTabWidget*>();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(window().GetTabStack()->currentWidget(), tab);
    QComboBox* combo = tab->GetAnalysisCombo();
    const int bolton = combo->findText(QStringLiteral("Bolton"));
    ASSERT_GE(bolton, 0);
    // The user opens the combo and chooses the entry.
    ChooseByKeys(combo, bolton);
    Settle();
    ASSERT_EQ(combo->currentIndex(), bolton);
    EXPECT_EQ(tab->GetPageStack()->currentWidget(), tab->GetBoltonPage());

    const std::vector<int> keys = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13,
                                   16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 29};
    std::vector<float> widths(32, 0.0f);
    for (int key : keys) {
        SCOPED_TRACE(key);
        Vreo::Components::MeasurementEdit* field = tab->GetMeasurementEdit(key);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isVisible());
        // Focus comes only in the active window (see UndoTo).
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        ASSERT_EQ(Model().parameters.interactionMode, 15);
        ASSERT_EQ(Model().parameters.toothMeasurementKind, key);
        EXPECT_EQ(tab->GetMeasuredNameLabel()->text(), field->GetName());

        const Vreo::App::SampleTooth& tooth = Tooth(key);
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        GeometryObjectPoint under[2];
        for (int i = 0; i < 2; ++i) {
            const GeometryObjectPoint contact = Contact(tooth, i);
            const QPoint pixel = CrownPixel(tooth, contact);
            ASSERT_TRUE(SurfaceAt(pixel, under[i])) << "nothing under the contact's pixel " << i;
            PickAt(pixel);
        }
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 2) << "a step per pick";
        Vreo::Measurements::Measurement* measurement = Model().GetToothMeasurement(key);
        ASSERT_NE(measurement, nullptr);
        ASSERT_TRUE(measurement->IsComplete());
        widths[size_t(key)] = measurement->GetValue();
        EXPECT_NEAR(widths[size_t(key)], (World(under[0]) - World(under[1])).Length(), 1e-3f);
        // The picks lie a fifth of the way in from the contacts.
        const float width = (World(Contact(tooth, 0)) - World(Contact(tooth, 1))).Length();
        EXPECT_NEAR(widths[size_t(key)], 0.8f * width, 0.5f) << "the sample crown's width";
        EXPECT_EQ(field->text(), QLocale().toString(double(widths[size_t(key)]), 'f', 1));
    }

    const auto sum = [&widths](std::initializer_list<int> of) {
        float s = 0.0f;
        for (int k : of)
            s += widths[size_t(k)];
        return s;
    };
    const float upper6 = sum({0, 1, 2, 8, 9, 10});
    const float lower6 = sum({16, 17, 18, 24, 25, 26});
    const float upper12 = upper6 + sum({3, 4, 5, 11, 12, 13});
    const float lower12 = lower6 + sum({19, 20, 21, 27, 28, 29});
    std::vector<QString> page;
    for (QLineEdit* edit : tab->GetBoltonPage()->findChildren<QLineEdit*>())
        page.push_back(edit->text());
    ASSERT_EQ(page.size(), 18u);
    const auto text = [](float v) { return QLocale().toString(double(v), 'f', 1); };
    EXPECT_EQ(page[0], text(lower6 / upper6 * 100.0f));
    EXPECT_EQ(page[3], text(upper6));
    EXPECT_EQ(page[6], text(lower6));
    EXPECT_EQ(page[9], text(lower12 / upper12 * 100.0f));
    EXPECT_EQ(page[12], text(upper12));
    EXPECT_EQ(page[15], text(lower12));

    const QImage shot = Screenshot(QStringLiteral("mirova_bolton_picked.png"));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), window().size() * window().devicePixelRatioF());
}

// The name under the chart's caption follows the analysis chosen after a
// field's click: the measurement it picks, or none.
TEST_F(MainWindowFirstUseTest, TheCurrentMeasurementNameFollowsTheAnalysisChosenAfterAFieldsClick)
{
    Click(window().ShowTabAnalysisAction);
    auto* tab = window().findChild<Vreo::Components::AnalisysTabWidget*>();
    ASSERT_NE(tab, nullptr);
    QComboBox* combo = tab->GetAnalysisCombo();
    QString symmetry;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).startsWith(QStringLiteral("Sym")))
            symmetry = combo->itemText(i);
    }
    ASSERT_FALSE(symmetry.isEmpty());
    // After the analysis, the name shown: the picked tooth's, or none.
    const struct
    {
        QString analysis;
        QString name;
    } cases[] = {{QStringLiteral("Popovich"), QStringLiteral("Tooth 12")}, {symmetry, QString()}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.analysis.toStdString());
        ChooseByKeys(combo, combo->findText(QStringLiteral("Bolton")));
        Settle();
        Vreo::Components::MeasurementEdit* tooth21 = tab->GetMeasurementEdit(8);
        ASSERT_TRUE(tooth21->isVisible());
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(tooth21, Qt::LeftButton);
        Settle();
        ASSERT_EQ(tab->GetMeasuredNameLabel()->text().toStdString(), "Tooth 21");

        const int index = combo->findText(each.analysis);
        ASSERT_GE(index, 0);
        // The combo's list opened by a click and the entry clicked in it. On an
        // X server shared with other test programs another window may take the
        // focus, which closes the list before the click: it is opened again.
        QAbstractItemView* list = combo->view();
        bool clicked = false;
        for (int attempt = 0; attempt < 3 && !clicked; ++attempt) {
            QApplication::setActiveWindow(&window());
            QTest::mouseClick(combo, Qt::LeftButton);
            Settle();
            if (!list->isVisible())
                continue;
            const QRect entry = list->visualRect(list->model()->index(index, 0));
            ASSERT_TRUE(list->viewport()->rect().contains(entry.center()));
            // A release right after the list opened is not taken as a choice.
            QTest::qWait(QApplication::doubleClickInterval() + 50);
            QTest::mouseMove(list->viewport(), entry.center());
            Settle();
            if (!list->isVisible())
                continue;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
            Settle();
            clicked = true;
        }
        ASSERT_TRUE(clicked) << "the analysis list never stayed open for a click";
        ASSERT_EQ(combo->currentIndex(), index);
        EXPECT_EQ(tab->GetMeasuredNameLabel()->text().toStdString(), each.name.toStdString());
        if (!each.name.isEmpty()) {
            ASSERT_EQ(Model().parameters.interactionMode, 15);
            EXPECT_EQ(tab->GetMeasurementEdit(int(Model().parameters.toothMeasurementKind))->GetName().toStdString(),
                      each.name.toStdString());
        }
    }
}

TEST_F(MainWindowFirstUseTest, ADistanceAnAngleAPlaneAndAGuideAddedOnTheModelAreEachUndone)
{
    const Vreo::App::SampleTooth& incisor = Tooth(0);
    const Vreo::App::SampleTooth& canine = Tooth(2);
    const Vreo::App::SampleTooth& molar = Tooth(12);
    // Points inside crowns: seen from the front, the pick lands on the
    // crown's face in front of them.
    const auto tipOf = [](const Vreo::App::SampleTooth& tooth) {
        GeometryObjectPoint p = Contact(tooth, 0);
        p.point = tooth.base + (tooth.tip - tooth.base) * 0.6f;
        return p;
    };
    const std::vector<GeometryObjectPoint> targets = {tipOf(incisor), tipOf(canine), tipOf(molar)};

    Click(window().ShowTabMeasurementAction);
    auto* tab = window().GetMeasurementsTab();
    ASSERT_NE(tab, nullptr);

    struct Case
    {
        const char* name;
        std::function<void()> start;
        int picks;
        std::function<size_t()> count;
    };
    MainWindow& w = window();
    const Case cases[] = {
        {"distance", [&w]() { ClickMenuEntry(w.MeasurementsMenu, w.PointToPointMeasurementAction); }, 2,
         [this]() { return Model().measurements.size(); }},
        {"angle", [&w]() { ClickMenuEntry(w.MeasurementsMenu, w.AngleMeasurementAction); }, 3,
         [this]() { return Model().measurements.size(); }},
        {"plane", [&w]() { ClickMenuEntry(w.PlanesMenu, w.HorizontalPlaneAction); }, 3,
         [this]() { return Model().customPlanes.size(); }},
        {"guide line",
         [tab]() {
             // The guides' page of the tab is opened by its title button.
             QAbstractButton* title = nullptr;
             for (QAbstractButton* b : tab->GetToolBox()->findChildren<QAbstractButton*>()) {
                 if (b->text() == QStringLiteral("Guides"))
                     title = b;
             }
             ASSERT_NE(title, nullptr);
             QTest::mouseClick(title, Qt::LeftButton);
             Settle();
             QToolBar* bar = tab->GetGuidesToolBar();
             QAction* add = nullptr;
             for (QAction* a : bar->actions()) {
                 if (a->text() == QStringLiteral("Add guide"))
                     add = a;
             }
             ASSERT_NE(add, nullptr);
             QWidget* button = bar->widgetForAction(add);
             ASSERT_NE(button, nullptr);
             ASSERT_TRUE(button->isVisible());
             QTest::mouseClick(button, Qt::LeftButton);
             Settle();
         },
         2, [this]() { return Model().guideLines.size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Snapshot before = Take();
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        const size_t items = c.count();
        c.start();
        const int mode = Model().parameters.interactionMode;
        EXPECT_NE(mode, before.mode) << "the tool did not start";
        const size_t started = HistoryManager::Instance().GetUndoCount();
        std::vector<GeometryObjectPoint> hits;
        for (int i = 0; i < c.picks; ++i) {
            const QPoint pixel = PixelOf(targets[size_t(i)]);
            GeometryObjectPoint under;
            ASSERT_TRUE(SurfaceAt(pixel, under)) << "nothing under pick " << i << " at " << pixel.x() << " " << pixel.y() << " of " << view->width() << "x" << view->height() << " visible " << view->isVisible();
            hits.push_back(under);
            PickAt(pixel);
            EXPECT_GT(HistoryManager::Instance().GetUndoCount(), started + size_t(i)) << "pick " << i << " recorded no step";
        }
        EXPECT_EQ(c.count(), items + 1);
        if (c.count() == items + 1) {
            const std::string name = c.name;
            if (name == "distance" || name == "angle") {
                Vreo::Measurements::Measurement* m = Model().measurements.back();
                ASSERT_TRUE(m->IsComplete());
                if (name == "distance")
                    EXPECT_NEAR(m->GetValue(), (World(hits[0]) - World(hits[1])).Length(), 1e-3f);
                else
                    EXPECT_NEAR(m->GetValue(), Angle(World(hits[0]), World(hits[1]), World(hits[2])), 0.05f);
            } else if (name == "plane") {
                EXPECT_TRUE(Model().customPlanes.back()->IsComplete());
            } else {
                EXPECT_TRUE(Model().guideLines.back()->IsComplete());
            }
        }
        if (std::string(c.name) == "guide line")
            Screenshot(QStringLiteral("mirova_guide_added.png"));
        UndoTo(steps);
        EXPECT_EQ(c.count(), items);
        EXPECT_TRUE(Take() == before) << "the model is not as before";
        EXPECT_EQ(Model().parameters.interactionMode, before.mode);
    }
    // Ctrl+Z left Ctrl down as far as the program knows, and the view marks
    // the selected object's rotation centre (a green cross) while it is held:
    // Ctrl let go as the user does, the view shows no mark of anything undone.
    QTest::keyRelease(view, Qt::Key_Control);
    Settle();
    const QImage shot = Screenshot(QStringLiteral("mirova_all_undone.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    const QRect area(view->mapTo(&window(), QPoint(0, 0)) * window().devicePixelRatioF(),
                     view->size() * window().devicePixelRatioF());
    int green = 0;
    for (int y = area.top(); y <= area.bottom() && y < shot.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < shot.width(); ++x)
            green += shot.pixel(x, y) == qRgb(0, 255, 0) ? 1 : 0;
    }
    EXPECT_EQ(0, green) << "green marks left in the view";
}

TEST_F(MainWindowFirstUseTest, TheAnalysisDrawsItsToothWidthsAndTheSymmetryAxisOnTheModel)
{
    Click(window().ShowTabAnalysisAction);
    auto* tab = window().findChild<Vreo::Components::AnalisysTabWidget*>();
    ASSERT_NE(tab, nullptr);
    ASSERT_NO_FATAL_FAILURE(ChooseAnalysis(tab, QStringLiteral("Bolton")));

    // The width of 11 and that of 21, each drawn between its picks in the
    // measurement colours (the one being measured in the active colour).
    std::vector<QRect> boxes;
    for (int key : {0, 8}) {
        SCOPED_TRACE(key);
        const std::vector<QPoint> picked = MeasureToothWidth(tab, key);
        ASSERT_EQ(picked.size(), 2u);
        boxes.push_back(Around(picked, 4));
        ASSERT_TRUE(Model().GetToothMeasurement(key)->IsComplete());
    }
    QImage shot = Frame();
    shot.save(QDir::temp().filePath(QStringLiteral("mirova_analysis_widths.png")));
    EXPECT_EQ(Model().parameters.toothMeasurementKind, 8);
    EXPECT_GT(ColourPixels(shot, boxes[0], {6}), 10) << "the width of 11 is not drawn";
    EXPECT_GT(ColourPixels(shot, boxes[1], {7}), 10) << "the width of 21 is not drawn as measured";

    // Another tab shown: the analysis is not drawn.
    Click(window().ShowTabMeasurementAction);
    shot = Frame();
    for (const QRect& box : boxes)
        EXPECT_EQ(ColourPixels(shot, box, {6, 7}), 0) << "drawn with the analysis tab hidden";

    // The symmetry: three picks make the axis and the transverse line,
    // drawn across the model in the axis colour.
    Click(window().ShowTabAnalysisAction);
    QString symmetry;
    for (int i = 0; i < tab->GetAnalysisCombo()->count(); ++i) {
        if (tab->GetAnalysisCombo()->itemText(i).startsWith(QStringLiteral("Sym")))
            symmetry = tab->GetAnalysisCombo()->itemText(i);
    }
    ASSERT_NO_FATAL_FAILURE(ChooseAnalysis(tab, symmetry));
    EXPECT_EQ(tab->GetPageStack()->currentWidget(), tab->GetSymetryPage());
    EXPECT_EQ(Model().parameters.interactionMode, 16);
    const QRect whole(QPoint(0, 0), view->size());
    EXPECT_EQ(ColourPixels(Frame(), whole, {8}), 0);
    // Two points on the midline of the palate, then one beside it.
    const std::vector<QPoint> surface = SurfacePixels(8);
    ASSERT_FALSE(surface.empty());
    const auto nearest = [&surface](const QPoint& to) {
        QPoint best = surface.front();
        for (const QPoint& p : surface) {
            if ((p - to).manhattanLength() < (best - to).manhattanLength())
                best = p;
        }
        return best;
    };
    const int w = view->width();
    const int h = view->height();
    for (const QPoint& pixel : {nearest(QPoint(w / 2, h * 2 / 3)), nearest(QPoint(w / 2, h / 3)),
                                nearest(QPoint(w * 3 / 4, h / 2))})
        PickAt(pixel);
    ASSERT_EQ(Model().symmetry->GetAxisPoints().size(), 3u);
    shot = Frame();
    shot.save(QDir::temp().filePath(QStringLiteral("mirova_symmetry_axis.png")));
    EXPECT_GT(ColourPixels(shot, whole, {8}), view->width() / 2) << "the symmetry axis is not drawn";
    EXPECT_EQ(ColourPixels(shot, boxes[1], {7}), 0) << "the symmetry draws no tooth widths";
}

// A click on a chart field starts its picks even when another window was the
// active one before (as the load's progress dialog is): the field's focus
// comes only when the window is brought to the front, perhaps never.
TEST_F(MainWindowFirstUseTest, AClickOnABoltonFieldInAnInactiveWindowStartsItsPicks)
{
    Click(window().ShowTabAnalysisAction);
    auto* tab = window().findChild<Vreo::Components::AnalisysTabWidget*>();
    ASSERT_NE(tab, nullptr);
    ASSERT_NO_FATAL_FAILURE(ChooseAnalysis(tab, QStringLiteral("Bolton")));
    ASSERT_NO_FATAL_FAILURE(ActivateAnotherWindow(nullptr));
    ASSERT_FALSE(window().isActiveWindow());

    for (int key : {0, 8}) {
        SCOPED_TRACE(key);
        Vreo::Components::MeasurementEdit* field = tab->GetMeasurementEdit(key);
        ASSERT_NE(field, nullptr);
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        ASSERT_EQ(Model().parameters.interactionMode, 15) << "the click started nothing";
        ASSERT_EQ(Model().parameters.toothMeasurementKind, key);
        const size_t before = Model().measurements.size();
        const Vreo::Geometry::GeometryObject* selected = Model().GetSelectedGeometryObject();
        const std::vector<QPoint> picked = PickContacts(key);
        EXPECT_EQ(Model().GetSelectedGeometryObject(), selected) << "a pick selected an object";
        EXPECT_EQ(Model().measurements.size(), before) << "a pick went to another tool";
        Vreo::Measurements::Measurement* width = Model().GetToothMeasurement(key);
        ASSERT_NE(width, nullptr);
        ASSERT_TRUE(width->IsComplete());
        EXPECT_GT(width->GetValue(), 1.0f);
        EXPECT_EQ(field->text(), QLocale().toString(double(width->GetValue()), 'f', 1));
        EXPECT_GT(ColourPixels(Frame(), Around(picked, 4), {7}), 10) << "the width is not drawn";
    }
    // The window brought to the front starts the field's picks no second time.
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    QApplication::setActiveWindow(&window());
    Settle();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
}

// The focus coming back to a chart field (a menu closed, the window brought to
// the front again) chooses nothing: after the other model of the study is
// chosen in its menu, the field that kept the focus starts no picks on it,
// and its picks on the first model go on when that one is chosen again.
TEST_F(MainWindowFirstUseTest, TheFocusComingBackToABoltonFieldStartsNoPicks)
{
    Vreo::Components::MeasurementEdit* field = nullptr;
    ASSERT_NO_FATAL_FAILURE(ClickBoltonField(0, field));
    // The focus comes with the window's activation: late on a loaded machine, and not
    // at all after a window that took it (a progress dialog shown while the machine is
    // slow), as Xvfb has no window manager to give it back; the window asks for it.
    const auto focused = [&field]() {
        return QTest::qWaitFor(
            [&field]() {
                if (!window().isActiveWindow()) {
                    QApplication::setActiveWindow(&window());
                }
                return field->hasFocus();
            },
            TestSupport::kWindowWaitMs);
    };
    ASSERT_TRUE(focused());

    const auto entryOf = [](const Vreo::Geometry::Geometry* model) -> QAction* {
        Vreo::Studies::Study* study = window().GetStudy();
        for (QAction* entry : window().GeometryActionGroup->actions()) {
            if (study->GetGeometry(entry->data().toUInt()) == model)
                return entry;
        }
        return nullptr;
    };
    Vreo::Geometry::Geometry* first = &Model();
    Vreo::Geometry::Geometry* second = nullptr;
    for (uint32_t i = 0; i < window().GetStudy()->GetGeometryCount(); ++i) {
        if (window().GetStudy()->GetGeometry(i) != first)
            second = window().GetStudy()->GetGeometry(i);
    }
    ASSERT_NE(second, nullptr) << "the sample has one model";
    ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window().ManageModelsMenu, entryOf(second)));
    ASSERT_EQ(&Model(), second);
    ASSERT_TRUE(focused());
    const int32_t mode = Model().parameters.interactionMode;
    EXPECT_NE(mode, 15) << "the closed menu started the field's picks on the chosen model";
    const size_t steps = HistoryManager::Instance().GetUndoCount();
    const QImage shown = Frame();

    // A menu opened and closed with Escape.
    ASSERT_NO_FATAL_FAILURE(MenuClicks::OpenBarMenu(window().menuBar(), window().HelpMenu));
    QTest::keyClick(window().HelpMenu, Qt::Key_Escape);
    Settle();
    ASSERT_FALSE(window().HelpMenu->isVisible());
    EXPECT_EQ(Model().parameters.interactionMode, mode) << "the closed menu started the field's picks";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    EXPECT_TRUE(Frame() == shown) << "the view turned to the field's jaw";
    // The window brought to the front after another one.
    ASSERT_NO_FATAL_FAILURE(ActivateAnotherWindow(&window()));
    QApplication::setActiveWindow(&window());
    Settle();
    ASSERT_TRUE(focused());
    EXPECT_EQ(Model().parameters.interactionMode, mode) << "the activated window started the field's picks";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    EXPECT_TRUE(Frame() == shown) << "the view turned to the field's jaw";

    // Back on the first model the field's picks measure its tooth.
    ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window().ManageModelsMenu, entryOf(first)));
    ASSERT_EQ(&Model(), first);
    ASSERT_EQ(Model().parameters.interactionMode, 15);
    ASSERT_EQ(Model().parameters.toothMeasurementKind, 0);
    const std::vector<QPoint> picked = PickContacts(0);
    Vreo::Measurements::Measurement* width = Model().GetToothMeasurement(0);
    ASSERT_NE(width, nullptr);
    ASSERT_TRUE(width->IsComplete());
    EXPECT_EQ(field->text(), QLocale().toString(double(width->GetValue()), 'f', 1));
    EXPECT_NE(field->text(), QLocale().toString(0.0, 'f', 1));
    EXPECT_GT(ColourPixels(Frame(), Around(picked, 4), {7}), 10) << "the width is not drawn";
    // The other model measured nothing.
    const Vreo::Measurements::Measurement* untouched = second->GetToothMeasurement(0);
    EXPECT_TRUE(untouched == nullptr || !untouched->IsComplete());
}

// The picks of a field go on in the layout chosen after the field's click.
TEST_F(MainWindowFirstUseTest, TheFieldsPicksGoOnInTheLayoutChosenAfterItsClick)
{
    Click(window().SixViewAction);
    Vreo::Components::MeasurementEdit* field = nullptr;
    ASSERT_NO_FATAL_FAILURE(ClickBoltonField(0, field));
    Click(window().OneViewAction);
    ASSERT_TRUE(view->isVisible());
    const std::vector<QPoint> picked = PickContacts(0);
    Vreo::Measurements::Measurement* width = Model().GetToothMeasurement(0);
    ASSERT_NE(width, nullptr);
    ASSERT_TRUE(width->IsComplete()) << "the picks in the one view were lost";
    EXPECT_EQ(field->text(), QLocale().toString(double(width->GetValue()), 'f', 1));
    EXPECT_NE(field->text(), QLocale().toString(0.0, 'f', 1));
    EXPECT_GT(ColourPixels(Frame(), Around(picked, 4), {7}), 10) << "the width is not drawn";
}

TEST_F(MainWindowFirstUseTest, TheObjectsTabFindsTheBestOcclusionOfTheChosenJawAsOneUndoStep)
{
    Click(window().ShowTabObject3DAction);
    Vreo::Components::Objects3DTabWidget* tab = window().GetObjects3DTab();
    ASSERT_NE(tab, nullptr);
    QPushButton* button = nullptr;
    for (QPushButton* b : tab->findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("Find best occlusion"))
            button = b;
    }
    ASSERT_NE(button, nullptr) << "no opener of the best-occlusion search";
    Screenshot(QStringLiteral("mirova_objects_tab.png"));
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled());

    Vreo::Geometry::GeometryObject* lower = Model().GetGeometryObjectOfType(s_arches->lower.typeCode);
    ASSERT_NE(lower, nullptr);
    const Vreo::Math::Matrix start = lower->GetMatrix();
    const size_t steps = HistoryManager::Instance().GetUndoCount();

    // The dialog: the lower jaw, Z translation alone in 4 steps of 1 mm.
    QString title;
    QString count;
    QStringList items;
    QTimer::singleShot(0, [&]() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        auto* objects = dialog->findChild<QComboBox*>();
        ASSERT_NE(objects, nullptr);
        for (int i = 0; i < objects->count(); ++i)
            items << objects->itemText(i);
        const int wanted = objects->findText(QString::fromStdWString(lower->GetName()));
        ASSERT_GE(wanted, 0);
        ChooseByKeys(objects, wanted);
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            if (box->text() == QStringLiteral("Use rotation for calculations") ||
                box->text() == QStringLiteral("X-axis translation"))
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        }
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("Required")))
                count = label->text();
        }
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Calculate"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    EXPECT_EQ(title, QStringLiteral("Find best occlusion tool"));
    EXPECT_TRUE(items.contains(QString::fromStdWString(lower->GetName())));
    EXPECT_EQ(count, QStringLiteral("Required calculation steps: 4 "));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog is left open";

    // The sample's crowns stand apart: of the trials -1.5, -0.5, 0.5 and
    // 1.5 mm along z the highest brings the lower jaw nearest to the upper
    // one, applied as one step.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    const Point moved = lower->GetMatrix().GetTranslation() - start.GetTranslation();
    EXPECT_NEAR(moved.x, 0.0f, 1e-4f);
    EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    EXPECT_NEAR(moved.z, 1.5f, 1e-4f);
    UndoTo(steps);
    EXPECT_TRUE(lower->GetMatrix().GetTranslation() == start.GetTranslation());

    // Cancelled: no search.
    QTimer::singleShot(0, []() {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
}

// Answers the file question of "Add picture" with one file and confirms the
// picture's info dialog as it opens.
class AddPictureAnswers : public Vreo::Components::PictureDialogs
{
public:
    explicit AddPictureAnswers(const QString& file) : m_file(file) { PictureDialogs::Set(this); }
    ~AddPictureAnswers() override { PictureDialogs::Set(nullptr); }
    QStringList OpenFileNames(QWidget*, const QString&, const QString&, const QString&) override
    {
        return QStringList(m_file);
    }
    void Critical(QWidget*, const QString& title, const QString& text) override { said << title + ": " + text; }
    int Exec(QDialog* dialog) override
    {
        shown << dialog->metaObject()->className();
        // The sample's active model is not the first: the picture goes to it.
        if (auto* where = qobject_cast<Vreo::Components::WhereAddResources*>(dialog)) {
            where->GetActiveButton()->click();
            return where->result();
        }
        auto* info = qobject_cast<Vreo::Components::PictureInfoDialog*>(dialog);
        return info != nullptr && info->GetConfirmButton()->isEnabled() ? QDialog::Accepted : QDialog::Rejected;
    }

    QStringList shown;
    QStringList said;

private:
    QString m_file;
};

// "Add picture" on the picture tab is one undo step the window offers at
// once: the Undo entry of the toolbar and the Edit menu is enabled as the
// picture shows, Ctrl+Z takes it away and the redo shortcut brings it back.
TEST_F(MainWindowFirstUseTest, APictureAddedOnThePictureTabIsUndoneAtOnceAndRedone)
{
    QToolButton* side = qobject_cast<QToolButton*>(window().TabBar->widgetForAction(window().ShowTabPicturesAction));
    ASSERT_NE(side, nullptr);
    QTest::mouseClick(side, Qt::LeftButton);
    Settle();
    auto* tab = window().findChild<Vreo::Components::PictureTabWidget*>();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->isVisible());
    QToolButton* add = qobject_cast<QToolButton*>(tab->GetToolBar()->widgetForAction(tab->AddPictureAction));
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(add->isEnabled());

    QImage photo(61, 43, QImage::Format_RGB32);
    photo.fill(qRgb(200, 40, 90));
    const QString file = s_dir->filePath(QStringLiteral("smile.png"));
    ASSERT_TRUE(photo.save(file, "PNG"));
    QAction* undo = window().UndoAction;
    QAction* redo = window().RedoAction;
    // The steps of the opening and the layout go first.
    if (window().ClearHistoryAction->isEnabled()) {
        ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(window().EditMenu, window().ClearHistoryAction));
    }
    ASSERT_FALSE(undo->isEnabled());
    const size_t before = Model().pictures.size();
    const size_t entries = tab->GetList()->GetEntries().size();
    {
        AddPictureAnswers answers(file);
        QTest::mouseClick(add, Qt::LeftButton);
        Settle();
        EXPECT_EQ(QStringList({"Vreo::Components::WhereAddResources", "Vreo::Components::PictureInfoDialog"}),
                  answers.shown);
        EXPECT_TRUE(answers.said.isEmpty()) << answers.said.join('\n').toStdString();
    }
    ASSERT_EQ(before + 1, Model().pictures.size());
    EXPECT_EQ(L"smile", Model().pictures.back()->GetName());
    ASSERT_NE(Model().pictures.back()->GetImage(), nullptr);
    EXPECT_EQ(photo.size(), Model().pictures.back()->GetImage()->size());
    EXPECT_EQ(entries + 1, tab->GetList()->GetEntries().size());
    EXPECT_TRUE(undo->isEnabled());
    QWidget* undoButton = window().FirstToolbar->widgetForAction(undo);
    ASSERT_NE(undoButton, nullptr);
    EXPECT_TRUE(undoButton->isEnabled());
    EXPECT_TRUE(window().EditMenu->actions().contains(undo));
    EXPECT_FALSE(redo->isEnabled());

    QApplication::setActiveWindow(&window());
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(before, Model().pictures.size());
    EXPECT_EQ(entries, tab->GetList()->GetEntries().size());
    EXPECT_FALSE(undo->isEnabled());
    ASSERT_TRUE(redo->isEnabled());

    const QKeySequence redoKeys = redo->shortcut();
    ASSERT_FALSE(redoKeys.isEmpty());
    QApplication::setActiveWindow(&window());
    QTest::keySequence(&window(), redoKeys);
    Settle();
    ASSERT_EQ(before + 1, Model().pictures.size());
    EXPECT_EQ(L"smile", Model().pictures.back()->GetName());
    EXPECT_EQ(entries + 1, tab->GetList()->GetEntries().size());
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
}

} // namespace
