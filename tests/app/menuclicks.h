// Menu clicks of the window tests: a bar menu opened by a click on its
// title, an entry of an open menu clicked where it is drawn.
#pragma once

#include "support/waits.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace MenuClicks {

inline void OpenBarMenu(QMenuBar* bar, QMenu* menu)
{
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu]() { return menu->isVisible(); }, TestSupport::kWindowWaitMs))
        << menu->title().toStdString();
}

inline void ClickEntry(QMenu* menu, QAction* action)
{
    const QRect place = menu->actionGeometry(action);
    ASSERT_FALSE(place.isEmpty()) << action->text().toStdString();
    ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, place.center());
}

// The entry of a sub-menu of an open menu: the sub-menu opened under the
// mouse on its entry (or by a click or the Right key when the hover was not
// seen), then the entry clicked.
inline void ClickSubmenuEntry(QMenu* menu, QMenu* submenu, QAction* action)
{
    const QRect entry = menu->actionGeometry(submenu->menuAction());
    QTest::mouseMove(menu, entry.center() - QPoint(4, 0));
    QTest::mouseMove(menu, entry.center());
    if (!QTest::qWaitFor([submenu]() { return submenu->isVisible(); }, 1500))
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entry.center());
    if (!QTest::qWaitFor([submenu]() { return submenu->isVisible(); }, 1500))
        QTest::keyClick(menu, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([submenu]() { return submenu->isVisible(); }, TestSupport::kWindowWaitMs))
        << submenu->title().toStdString();
    const QRect place = submenu->actionGeometry(action);
    ASSERT_FALSE(place.isEmpty()) << action->text().toStdString();
    QTest::mouseClick(submenu, Qt::LeftButton, Qt::NoModifier, place.center());
}

} // namespace MenuClicks
