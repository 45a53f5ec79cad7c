// Input and pixel helpers of the window tests: clicks on toolbar buttons,
// folded groups, combo boxes by keys, typed values, the file dialog's
// answer, and the red of unaccepted brackets in the views' pictures.
#pragma once

#include "app/mainwindow.h"
#include "app/shellwidgets.h"
#include "components/widgets/groupbox.h"
#include "filedialoganswer.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "support/pixelcount.h"
#include "views/glwidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace WindowInput {

using Vreo::Brackets::Bracket;
using Vreo::Components::GLWidget;
using Vreo::Geometry::Geometry;


inline void Settle(int ms = 150)
{
    QApplication::processEvents();
    QTest::qWait(ms);
}

// A fresh picture of the view, drawn by its own picture path: a frame read
// off the window may be an older one, or another window's where one lies
// over it.
inline QImage Frame(GLWidget& view)
{
    float pixelsPerMillimetre = 0.0f;
    std::unique_ptr<QImage> image(view.ScreenShot(unsigned(view.width()), unsigned(view.height()), pixelsPerMillimetre));
    return image ? *image : QImage();
}

inline void Shot(GLWidget& view, const char* name)
{
    const QByteArray folder = qgetenv("MIROVA_TAB_SHOTS");
    if (!folder.isEmpty())
        Frame(view).save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
}

using FileDialogAnswer::AnswerFileDialog;

// A click on the toolbar's button of the action.
inline void ClickAction(QToolBar* bar, QAction* action)
{
    ASSERT_NE(bar, nullptr);
    QWidget* button = bar->widgetForAction(action);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

// A click on the action's button shown in one of the window's toolbars.
inline void ClickShownToolButton(QWidget& window, QAction* action, int settleMs = 150)
{
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        QWidget* button = bar->widgetForAction(action);
        if (button == nullptr || !button->isVisible())
            continue;
        QApplication::setActiveWindow(&window);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        Settle(settleMs);
        return;
    }
    FAIL() << "no button shown for " << action->text().toStdString();
}

// Unfolds the folded group the widget sits in, as a click on it does.
inline void Unfold(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (auto* group = qobject_cast<Vreo::Components::GroupBox*>(w)) {
            if (!group->IsExpanded()) {
                // The pointer comes over the folded group, then clicks it.
                QEvent enter(QEvent::Enter);
                QApplication::sendEvent(group, &enter);
                QTest::mouseClick(group, Qt::LeftButton, Qt::NoModifier, QPoint(group->width() / 2, 4));
                EXPECT_TRUE(group->IsExpanded()) << group->title().toStdString();
            }
        }
    }
    Settle(50);
}

// Picks the combo's item of the text with the keyboard.
inline void ChooseWithKeys(QComboBox* combo, const QString& prefix)
{
    const int wanted = combo->findText(prefix, Qt::MatchStartsWith);
    ASSERT_GE(wanted, 0) << prefix.toStdString();
    Unfold(combo);
    combo->setFocus();
    while (combo->currentIndex() != wanted) {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, before < wanted ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_NE(before, combo->currentIndex());
    }
    Settle(50);
}

// Types the value into the spin box and leaves it with Enter.
inline void TypeValue(QDoubleSpinBox* box, const QString& text)
{
    Unfold(box);
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
}

inline GLWidget* FrontView(Vreo::App::MainWindow& window)
{
    for (GLWidget* view : window.findChildren<GLWidget*>()) {
        if (view->isVisible() && view->GetViewType() == GLWidget::kFront)
            return view;
    }
    return nullptr;
}

// The pixel rectangle of the model points seen through the view.
inline QRect PixelBox(GLWidget& view, const Geometry& model, const std::vector<Vreo::Math::Point>& points)
{
    Vreo::Math::Matrix m;
    view.GetViewMatrix(m, true, true, true);
    m.Multiply(model.GetGlobalMatrix());
    const int w = view.width() / 2;
    const int h = view.height() / 2;
    QRect box;
    for (const Vreo::Math::Point& p : points) {
        const Vreo::Math::Point q = p.Transform(m);
        const QPoint at(w + int(std::lround(q.x * float(w))), h - int(std::lround(q.y * float(h))));
        box = box.isNull() ? QRect(at, at) : box.united(QRect(at, at));
    }
    return box.adjusted(-3, -3, 3, 3);
}

// The bracket's own points: its frame and handle centre on the tooth.
inline std::vector<Vreo::Math::Point> BracketPoints(const Bracket& b)
{
    std::vector<Vreo::Math::Point> points;
    for (const auto& p : b.settings.placementPoints)
        points.push_back(p.point);
    points.push_back(b.settings.handlePoints[0]);
    return points;
}

// Lit pixels of an unaccepted bracket's red in the rectangle.
inline int RedPixels(const QImage& image, const QRect& box)
{
    return TestSupport::PixelsIn(
        image, box, [](const QColor& c) { return c.red() > 120 && c.green() < c.red() / 3 && c.blue() < c.red() / 3; });
}

// Red pixels inside the boxes of the teeth's used and fitted brackets (all
// teeth when none are named) in every shown view, once the views repainted.
inline int BracketRed(Vreo::App::MainWindow& window, const Geometry& model, const std::vector<int32_t>& teeth = {})
{
    Settle(600);
    int red = 0;
    for (GLWidget* view : window.findChildren<GLWidget*>()) {
        if (!view->isVisible())
            continue;
        const QImage image = Frame(*view);
        for (const auto& entry : model.brackets) {
            const bool named = teeth.empty() || std::find(teeth.begin(), teeth.end(), entry.first) != teeth.end();
            if (named && entry.second.IsUsedAndFitted())
                red += RedPixels(image, PixelBox(*view, model, BracketPoints(entry.second)));
        }
    }
    return red;
}

} // namespace WindowInput
