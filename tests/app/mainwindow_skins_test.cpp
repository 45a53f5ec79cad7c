// The skins: each slot applies its style sheet; "Dark" and "Light" also change
// the toolbar icons and the group boxes' hover style, the others do not; every
// skin folder holds every icon the program's code names.

#include "app/mainwindow.h"
#include "applicationsettings/settings.h"
#include "components/widgets/groupbox.h"
#include "components/widgets/statelabel.h"
#include "support/sourcedir.h"
#include "support/waits.h"
#include "textcontrast.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using Vreo::App::MainWindow;
using Vreo::ApplicationSettings::Settings;

namespace {

// Both image helpers render at 24 by 24, so images from an action and from a file can be compared
// pixel by pixel.
QImage IconImage(const QAction* action) { return action->icon().pixmap(QSize(24, 24)).toImage(); }

// The folder is that of the skin the settings hold at the time of the call, so the same name gives
// another image after SetLayoutIndex or after a slot that stores its skin. Loading through QIcon
// gives the file the same scaling as the action's icon.
QImage FileImage(const wchar_t* folderName)
{
    return QIcon(QString::fromStdWString(Settings::GetInstance()->GetLayoutResourceFolder(folderName)))
        .pixmap(QSize(24, 24))
        .toImage();
}

TEST(MainWindowSkinsTest, SlotsApplyTheirSheetAndOnlyDarkAndLightTheIcons)
{
    // The settings object is shared by the whole process, so what is set here also reaches the
    // window and FileImage.
    Settings* settings = Settings::GetInstance();
    settings->DisableUpdate = true;
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestSupport::kWindowWaitMs));
    // The icons of the light folder, so that a change back to the stored skin shows.
    settings->SetLayoutIndex(1);
    // Storing the index alone is not enough here: the window is told to reload, and the image read
    // next proves that it took the light folder.
    window.LayoutChanged();
    const QImage light = IconImage(window.FourViewAction);
    EXPECT_EQ(light, FileImage(L"toolbar/fourview.png"));
    // LayoutChanged is deliberately not called after this. The window keeps the light icons while
    // the settings name another skin, so a slot that reloads icons without need would alter the
    // image.
    settings->SetLayoutIndex(0);

    struct Case
    {
        const char* name;
        // The lambdas capture the window by reference, so the table must not outlive it.
        std::function<void()> slot;
        const char* sheet;
        // True where the slot must also replace the toolbar icons and the group boxes' hover
        // style.
        bool icons;
    };
    const Case cases[] = {
        {"Beige", [&] { window.SkinBeigeActionTriggered(); }, ":/beige.qss", false},
        {"Moon", [&] { window.SkinMoonActionTriggered(); }, ":/moon.qss", false},
        {"Grey", [&] { window.SkinGreyActionTriggered(); }, ":/grey.qss", false},
        {"Dark", [&] { window.SkinDarkActionTriggered(); }, ":/dark.qss", true},
        {"Light", [&] { window.SkinLightActionTriggered(); }, ":/light.qss", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage before = IconImage(window.FourViewAction);
        // The key identifies the icon object's contents, not its look. It tells a reloaded icon
        // from an untouched one even when both render to equal pixels.
        const qint64 beforeKey = window.FourViewAction->icon().cacheKey();
        // The hover style is static and would carry over from the previous case. Emptying it first
        // means that a filled value afterwards can only come from this slot.
        Vreo::Components::GroupBox::SetHoverStyleSheet(QString());
        c.slot();
        EXPECT_EQ(qApp->styleSheet(), MainWindow::ReadStyleSheet(QString::fromLatin1(c.sheet)));
        // The comparison above would also pass if the sheet could not be read and both sides were
        // empty.
        EXPECT_FALSE(qApp->styleSheet().isEmpty());
        const QImage after = IconImage(window.FourViewAction);
        if (c.icons) {
            // The icons of the skin the settings stored.
            EXPECT_EQ(after, FileImage(L"toolbar/fourview.png"));
            EXPECT_NE(window.FourViewAction->icon().cacheKey(), beforeKey);
            EXPECT_TRUE(Vreo::Components::GroupBox::GetHoverStyleSheet().startsWith(QStringLiteral("QGroupBox{")));
        } else {
            EXPECT_EQ(after, before);
            EXPECT_EQ(window.FourViewAction->icon().cacheKey(), beforeKey);
            EXPECT_TRUE(Vreo::Components::GroupBox::GetHoverStyleSheet().isEmpty());
        }
    }
}

TEST(MainWindowSkinsTest, SheetTextStopsAtAZeroByteAndHoverStyleNeedsItsBlock)
{
    // The length is given because a plain C string would end at the zero byte: 22 characters of
    // the first rule, the zero, then 8 characters of the second make 31. Only the first 22 may
    // come back.
    EXPECT_EQ(MainWindow::StyleSheetFromBytes(QByteArray("QLabel { color: red; }\0QMenu {}", 31)),
              QStringLiteral("QLabel { color: red; }"));
    // A lone 0xE9 byte is not valid UTF-8. Expecting the Latin-1 text means each byte must become
    // one character, with no replacement character.
    EXPECT_EQ(MainWindow::StyleSheetFromBytes(QByteArray("QMenu { color: \xe9; }")),
              QString::fromLatin1("QMenu { color: \xe9; }"));
    struct Case
    {
        const char* sheet;
        const char* hover;
    };
    // In the first case the rule is cut out from between its neighbours and its selector shortened
    // to QGroupBox. The second lacks the named selector and the third has it without braces, so
    // both must give an empty string.
    const Case cases[] = {
        {"QLabel {} QGroupBox#COLLAPSE_EXPAND { border: 1px; } QMenu {}", "QGroupBox{ border: 1px; }"},
        {"QGroupBox { color: red; }", ""},
        {"QGroupBox#COLLAPSE_EXPAND border: 1px;", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainWindow::GroupBoxHoverStyle(QString::fromLatin1(c.sheet)), QString::fromLatin1(c.hover)) << c.sheet;
}

// A label telling a state (a step done, the current step or tooth) has its
// own colour in every skin, which reads on the skin's scrolled pages.
TEST(MainWindowSkinsTest, EverySkinColoursTheStateLabelsSoThatTheyRead)
{
    using Vreo::Components::LabelState;
    for (const char* sheet : {":/dark.qss", ":/light.qss", ":/beige.qss", ":/moon.qss", ":/grey.qss"}) {
        SCOPED_TRACE(sheet);
        qApp->setStyleSheet(MainWindow::ReadStyleSheet(QString::fromLatin1(sheet)));
        QScrollArea area;
        // The page starts without a parent; setWidget below hands it to the scroll area, which
        // deletes it, and the labels with it, at the end of each pass.
        auto* page = new QWidget();
        auto* column = new QVBoxLayout(page);
        QLabel* labels[3];
        const LabelState states[3] = {LabelState::Plain, LabelState::Done, LabelState::Current};
        for (int i = 0; i < 3; ++i) {
            labels[i] = new QLabel(QStringLiteral("Step %1 - Select points").arg(i), page);
            // The label's own sheet sets only the font, so the colour still has to come from the
            // skin's sheet even when a label carries a style of its own.
            labels[i]->setStyleSheet(QStringLiteral("font: bold;"));
            Vreo::Components::SetLabelState(labels[i], states[i]);
            EXPECT_EQ(Vreo::Components::GetLabelState(labels[i]), states[i]);
            column->addWidget(labels[i]);
        }
        area.setWidget(page);
        area.setWidgetResizable(true);
        area.resize(300, 200);
        area.show();
        // The colours and the grab are read after the area is shown, when the style sheet has been
        // applied to the labels.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area, TestSupport::kWindowWaitMs));
        const QImage grab = area.grab().toImage();
        QColor colours[3];
        for (int i = 0; i < 3; ++i) {
            colours[i] = labels[i]->palette().color(QPalette::WindowText);
            // The rectangle is in the area's coordinates because the grab is of the area, and it
            // has the size of the text, not of the label, which the layout may stretch.
            const QRect text(labels[i]->mapTo(&area, QPoint(0, 0)), labels[i]->fontMetrics().size(0, labels[i]->text()));
            const QColor behind = TextContrast::Behind(grab, text);
            EXPECT_GE(TextContrast::Contrast(colours[i], behind), 4.5)
                << i << ": " << colours[i].name().toStdString() << " on " << behind.name().toStdString();
        }
        // Together the three comparisons cover each pair of states, so no two may share a colour.
        EXPECT_NE(colours[1], colours[0]);
        EXPECT_NE(colours[2], colours[0]);
        EXPECT_NE(colours[2], colours[1]);
    }
    // The sheet belongs to the application and would otherwise stay in force for later tests.
    qApp->setStyleSheet(QString());
}

// The skin icon names the program's code uses: "toolbar/..." names, names in a
// skin folder path (":/layout_light/arrow_down.png") and the icons given to
// the window's actions.
QStringList SkinIconNamesInCode()
{
    // Each pattern captures the name relative to the skin folder: ":/layout_light/arrow_down.png"
    // gives "arrow_down.png". The last one lets a NewAction call run over several lines but stops
    // at a semicolon, so it cannot pick up a string from a later statement.
    const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("\"(toolbar/[A-Za-z0-9_.-]+\\.png)\"")),
        QRegularExpression(QStringLiteral("\":/layout_[a-z]+/([A-Za-z0-9_/.-]+\\.png)\"")),
        QRegularExpression(QStringLiteral("NewAction\\([^;]*?,\\s*\"([A-Za-z0-9_/.-]+\\.png)\"")),
    };
    QStringList names;
    QDirIterator it(TestSupport::SourceDir() + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpression& pattern : patterns) {
            QRegularExpressionMatchIterator match = pattern.globalMatch(text);
            while (match.hasNext()) {
                const QString name = match.next().captured(1);
                // A name may occur in several files or match two patterns, such as a "toolbar/"
                // name passed to NewAction; it is kept once.
                if (!names.contains(name))
                    names << name;
            }
        }
    }
    names.sort();
    return names;
}

TEST(MainWindowSkinsTest, EverySkinFolderHoldsEveryIconTheCodeNames)
{
    const QStringList names = SkinIconNamesInCode();
    // If the scan found little or nothing, the loops below would pass almost unchecked, so the
    // test stops here.
    ASSERT_GT(names.size(), 60);
    // These names must be among those found. The two arrows have no "toolbar/" prefix, so the
    // first pattern alone would miss them.
    for (const char* name : {"toolbar/begin_position.png", "toolbar/end_position.png", "toolbar/fourview.png",
                             "toolbar/two_views.png", "toolbar/stereo.png", "toolbar/perspective.png",
                             "toolbar/bulb.png", "toolbar/lock_objects.png", "toolbar/lock_grouping.png",
                             "toolbar/frontsection.png", "toolbar/clearpoints.png", "arrow_up.png", "arrow_down.png"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    for (const char* folder : {":/layout_dark/", ":/layout_light/", ":/layout_beige/", ":/layout_moon/",
                               ":/layout_grey/", ":/layout_fenwa/"}) {
        for (const QString& name : names) {
            const QString path = QString::fromLatin1(folder) + name;
            EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
            // Existence alone does not show that the file is a readable image; a null pixmap would
            // reveal one that cannot be decoded.
            EXPECT_FALSE(QIcon(path).pixmap(QSize(24, 24)).isNull()) << path.toStdString();
        }
    }
    // Each sheet must hold the QGroupBox#COLLAPSE_EXPAND block, since without it the hover style
    // comes out empty.
    for (const char* sheet : {":/dark.qss", ":/light.qss", ":/beige.qss", ":/moon.qss", ":/grey.qss"})
        EXPECT_FALSE(MainWindow::GroupBoxHoverStyle(MainWindow::ReadStyleSheet(QString::fromLatin1(sheet))).isEmpty())
            << sheet;
}

} // namespace
