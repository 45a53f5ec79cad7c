// The start-up splash and the about box.

#include "app/shellwidgets.h"
#include "applicationsettings/settings.h"
#include "utils/version.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

using Vreo::App::AboutDialog;
using Vreo::App::SplashScreen;

TEST(ShellWidgetsTest, SplashStaysOnAClick)
{
    QPixmap picture(200, 100);
    picture.fill(Qt::white);
    SplashScreen splash(picture);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash, TestSupport::kWindowWaitMs));
    QTest::mouseClick(&splash, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::qWait(20);
    EXPECT_TRUE(splash.isVisible());
    splash.close();
    EXPECT_FALSE(splash.isVisible());
}

TEST(ShellWidgetsTest, AboutBoxShowsTheVersionAndOkAccepts)
{
    AboutDialog about(nullptr);
    const auto& v = Vreo::Utils::kVersionNumbers;
    const QString expected = QString::fromStdWString(Vreo::ApplicationSettings::Settings::GetApplicationName()) +
                             QStringLiteral(" version %1.%2.%3_%4").arg(v[0]).arg(v[1]).arg(v[3]).arg(v[2]);
    EXPECT_EQ(about.GetVersionLabel()->text(), expected);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.minimumSize(), QSize(529, 350));
    EXPECT_EQ(about.maximumSize(), QSize(529, 850));
    EXPECT_FALSE(about.windowFlags() & Qt::WindowContextHelpButtonHint);
    about.show();
    about.GetOkButton()->click();
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

// The progress window keeps its fixed size, grown for a caption wider than
// it: each caption of a long job shows whole, none is cut at its sides.
TEST(ShellWidgetsTest, TheProgressWindowShowsEachCaptionWhole)
{
    Vreo::App::ProgressDialog dialog(nullptr, Qt::CustomizeWindowHint);
    dialog.setCancelButton(nullptr);
    dialog.setFixedSize(dialog.size());
    const QSize first = dialog.size();
    auto* label = dialog.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    for (const QString& caption :
         {QStringLiteral("Checking collisions between teeth"), QStringLiteral("Creating brackets set..."),
          QStringLiteral("Conturing..."), QStringLiteral("Calculating the positions of the teeth on both wires")}) {
        SCOPED_TRACE(caption.toStdString());
        dialog.SetCaption(caption);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestSupport::kWindowWaitMs));
        // The window system may still report a size the window had before (its
        // configure events of an earlier showing come late on a loaded server):
        // the window is looked at once it has the size it was given.
        ASSERT_TRUE(
            QTest::qWaitFor([&]() { return dialog.size() == dialog.minimumSize(); }, TestSupport::kWindowWaitMs))
            << "the window did not take its size";
        EXPECT_EQ(label->text(), caption);
        const int wide = label->fontMetrics().horizontalAdvance(caption);
        EXPECT_GE(label->contentsRect().width(), wide) << "the caption is cut";
        EXPECT_TRUE(dialog.rect().contains(label->geometry())) << "the label reaches past the window";
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "the window can be resized";
        EXPECT_GE(dialog.width(), first.width()) << "the window shrank";
        dialog.hide();
    }
}
