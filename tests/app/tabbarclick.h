// A click on a button of the window's side tab bar, through the window
// system as the pointer comes: move, press, release. Needs Qt's private GUI
// headers on the test's include path.
#pragma once

#include "app/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

namespace TabBarClick {

inline void SettleEvents()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

inline void ClickSideButton(Vreo::App::MainWindow& window, QAction* action)
{
    ASSERT_NE(action, nullptr);
    QWidget* button = window.TabBar->widgetForAction(action);
    ASSERT_NE(button, nullptr) << action->text().toStdString();
    ASSERT_TRUE(button->isVisible()) << action->text().toStdString();
    QWindow* handle = window.windowHandle();
    const QPointF local = window.mapFromGlobal(button->mapToGlobal(button->rect().center()));
    const QPointF global = button->mapToGlobal(button->rect().center());
    QWindowSystemInterface::handleMouseEvent(handle, local, global, Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
    QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
    SettleEvents();
    QWindowSystemInterface::handleMouseEvent(handle, local, global, Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(handle, local, global, Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
    QWindowSystemInterface::sendWindowSystemEvents(QEventLoop::AllEvents);
    SettleEvents();
}

} // namespace TabBarClick
