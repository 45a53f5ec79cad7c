#pragma once

// Chooses the tooth description format in the settings dialog, opened from
// the window's menu entry, as the user does (0 FDI, 1 PALMER: the tabs' tooth
// charts show pictures, 2 UNIVERSAL).

#include "app/mainwindow.h"
#include "sharedmainwindowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

inline void ChooseToothFormat(Vreo::App::MainWindow& window, int format)
{
    bool answered = false;
    QTimer::singleShot(50, [format, &answered] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("ToothDescriptionFormat"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OkButton"));
        if (combo == nullptr || ok == nullptr) {
            dialog->reject();
            return;
        }
        ChooseByKeys(combo, format);
        QTest::mouseClick(ok, Qt::LeftButton);
        answered = true;
    });
    window.ApplicationSettingsAction->trigger();
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
    EXPECT_TRUE(answered) << "the settings dialog has its tooth format chooser and its Ok";
}
