#pragma once

// A main window made and shown once for all the tests of a suite.

#include "app/mainwindow.h"
#include "app/shellwidgets.h"
#include "applicationsettings/settings.h"
#include "support/waits.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

// Chooses the item of the combo box with the keys, as the user does: Home,
// then Down to it.
inline void ChooseByKeys(QComboBox* combo, int index)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

class SharedMainWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Vreo::ApplicationSettings::Settings::GetInstance()->DisableUpdate = true;
        s_window = new Vreo::App::MainWindow();
        s_window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(s_window, TestSupport::kWindowWaitMs));
    }

    static void TearDownTestSuite()
    {
        delete s_window;
        s_window = nullptr;
    }

    static Vreo::App::MainWindow& window() { return *s_window; }

    // Clicks the side button of the tab's action, as the user does, and lets
    // the switch settle.
    static void ClickTab(QAction* action)
    {
        QWidget* button = window().TabBar->widgetForAction(action);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled()) << action->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QTest::qWait(10);
        }
    }

    static inline Vreo::App::MainWindow* s_window = nullptr;
};
