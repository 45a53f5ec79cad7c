// What the screens show a new user on the sample study, measured on the
// window's own pixels in every skin: the Arches tab's folded "Arch length"
// group shows its title and the mark that unfolds it; the disabled letter
// buttons of the bars read (3:1, where their enabled letters read at 4.5:1);
// the IPA tab's "Bracket position" window, opened by a tooth of its chart,
// reads (4.5:1).

#include "app/mainwindow.h"
#include "app/shellwidgets.h"
#include "components/appliances/bracketstabwidget.h"
#include "components/widgets/groupbox.h"
#include "components/widgets/toothedit.h"
#include "geometry/geometry.h"
#include "quietdialogs.h"
#include "sampleopenedwindowtest.h"
#include "studies/study.h"
#include "support/waits.h"
#include "textcontrast.h"
#include "toothformat.h"
#include "views/baseviewwidget.h"
#include "views/glwidget.h"
#include "windowinput.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <string>

using Vreo::App::MainWindow;
using Vreo::Components::GroupBox;

namespace {

void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

// The rectangle of w, in its window's coordinates.
QRect InWindow(const QWidget* w, const QRect& r)
{
    return QRect(w->mapTo(w->window(), r.topLeft()), r.size());
}

std::string Describe(const TextContrast::Glyphs& glyphs)
{
    return QStringLiteral("%1 on %2: %3:1")
        .arg(glyphs.glyph.name(), glyphs.behind.name())
        .arg(glyphs.contrast, 0, 'f', 2)
        .toStdString();
}

class MainWindowScreensTest : public SampleOpenedWindowTest
{
protected:
    static void SetUpTestSuite()
    {
        SampleOpenedWindowTest::SetUpTestSuite();
        s_window->resize(1280, 960);
    }

    void SetUp() override { Vreo::Components::SegmentationDialogs::Set(&m_dialogs); }

    void TearDown() override
    {
        window().SkinDarkAction->trigger();
        Vreo::Components::SegmentationDialogs::Set(nullptr);
    }

    static void UseSkin(const Skin& skin)
    {
        (window().*skin.action)->trigger();
        Settle();
    }

    TestSupport::QuietDialogs m_dialogs;
};

// The shown "Arch length" group of the Arches tab.
GroupBox* ArchLengthGroup(MainWindow& window)
{
    for (GroupBox* box : window.findChildren<GroupBox*>())
        if (box->title() == QStringLiteral("Arch length") && box->isVisible())
            return box;
    return nullptr;
}

// Clicks the group's fold mark as the user does: the pointer comes over the
// box, onto the mark, and presses there.
void ClickMark(GroupBox* box)
{
    const QPoint at = box->MarkRect().center();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(box, &enter);
    QTest::mouseMove(box, at - QPoint(2, 0));
    Settle();
    QTest::mouseMove(box, at);
    Settle();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
    Settle();
}

} // namespace

TEST_F(MainWindowScreensTest, TheFoldedArchLengthGroupShowsItsTitleAndTheMarkThatUnfoldsIt)
{
    for (const Skin& skin : kSkins) {
        SCOPED_TRACE(skin.name);
        UseSkin(skin);
        ASSERT_NO_FATAL_FAILURE(ClickTab(window().ShowTabArchesAction));
        GroupBox* box = ArchLengthGroup(window());
        ASSERT_NE(box, nullptr);
        ASSERT_FALSE(box->IsExpanded()) << "the group starts folded";

        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const QRect mark = box->MarkRect();
        ASSERT_FALSE(mark.isEmpty());
        // Both lie inside the folded box, which is shown whole.
        EXPECT_TRUE(box->rect().contains(title)) << box->height() << " high";
        EXPECT_TRUE(box->rect().contains(mark)) << box->height() << " high";
        const QImage folded = window().grab().toImage();
        const TextContrast::Glyphs words = TextContrast::MeasureGlyphs(folded, InWindow(box, title));
        EXPECT_GE(words.contrast, 4.5) << "the title " << Describe(words);
        const TextContrast::Glyphs sign = TextContrast::MeasureGlyphs(folded, InWindow(box, mark));
        EXPECT_GE(sign.contrast, 3.0) << "the fold mark " << Describe(sign);
        // Folded, the box is its title line, with no empty frame below it.
        EXPECT_LE(box->height(), std::max(title.bottom(), mark.bottom()) + 4) << box->height() << " high";

        // A click on the mark unfolds the group: its figures show, and the mark turns.
        ClickMark(box);
        ASSERT_TRUE(box->IsExpanded());
        int shownFigures = 0;
        for (QLabel* label : box->findChildren<QLabel*>())
            shownFigures += label->isVisible() && !label->text().isEmpty() ? 1 : 0;
        EXPECT_GE(shownFigures, 4);
        const QImage unfolded = window().grab().toImage();
        const QRect markNow = InWindow(box, box->MarkRect());
        EXPECT_TRUE(folded.copy(InWindow(box, mark)) != unfolded.copy(markNow)) << "the mark shows the group unfolded";
        EXPECT_GE(TextContrast::MeasureGlyphs(unfolded, markNow).contrast, 3.0);
        // Folded again for the next skin.
        ClickMark(box);
        ASSERT_FALSE(box->IsExpanded());
    }
}

namespace {

// The icon's rectangle inside a tool button that shows only its icon.
QRect IconRect(const QToolButton* button)
{
    return QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, button->iconSize(), button->rect());
}

// Whether the icon draws letters: its enabled picture, laid on what is behind
// the disabled one, stands out as text does (4.5:1).
bool ReadsAsText(const QToolButton* button, const QColor& behind)
{
    QImage canvas(button->iconSize(), QImage::Format_RGB32);
    canvas.fill(behind);
    QPainter painter(&canvas);
    button->icon().paint(&painter, canvas.rect(), Qt::AlignCenter, QIcon::Normal);
    painter.end();
    return TextContrast::MeasureGlyphs(canvas, canvas.rect()).contrast >= 4.5;
}

} // namespace

// The disabled buttons of the main bars and of the Notes, Measurement and
// Cephalometry tabs' bars whose icons are letters ("RO", "TR", "SC", "PR",
// "CE", ...): at least 3:1 on the screen.
TEST_F(MainWindowScreensTest, DisabledLetterButtonsReadInEverySkin)
{
    QAction* MainWindow::*const tabs[] = {&MainWindow::ShowTabObject3DAction, &MainWindow::ShowTabNotesAction,
                                          &MainWindow::ShowTabMeasurementAction, &MainWindow::ShowTabCefalometryAction};
    QStringList faults;
    int measured = 0;
    for (const Skin& skin : kSkins) {
        UseSkin(skin);
        for (QAction* MainWindow::*tab : tabs) {
            ASSERT_NO_FATAL_FAILURE(ClickTab(window().*tab));
            const QImage grab = window().grab().toImage();
            for (QToolButton* button : window().findChildren<QToolButton*>()) {
                if (!button->isVisible() || button->isEnabled() || button->icon().isNull() ||
                    button->toolButtonStyle() != Qt::ToolButtonIconOnly || button->window() != &window())
                    continue;
                const TextContrast::Glyphs glyphs =
                    TextContrast::MeasureGlyphs(grab, InWindow(button, IconRect(button)));
                if (!ReadsAsText(button, glyphs.behind))
                    continue;
                ++measured;
                if (glyphs.contrast < 3.0)
                    faults << QStringLiteral("%1 %2 \"%3\": ")
                                      .arg(QLatin1String(skin.name), (window().*tab)->text(), button->text()) +
                                  QString::fromStdString(Describe(glyphs));
            }
        }
    }
    faults.removeDuplicates();
    // The sample leaves several letter buttons disabled in each skin.
    EXPECT_GE(measured, 5 * 4);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(QLatin1Char('\n')).toStdString();
}

namespace {

QWidget* ShownWindowTitled(const QString& title)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->windowTitle() == title)
            return top;
    return nullptr;
}

} // namespace

// A tooth clicked on the IPA tab's chart of tooth pictures (the PALMER format
// of the settings) opens the "Bracket position" window;
// its labels and buttons read at 4.5:1 in every skin.
TEST_F(MainWindowScreensTest, TheBracketPositionWindowReadsInEverySkin)
{
    // The chart shows its teeth as pictures.
    ASSERT_NO_FATAL_FAILURE(ChooseToothFormat(window(), 1));
    for (const Skin& skin : kSkins) {
        SCOPED_TRACE(skin.name);
        UseSkin(skin);
        ASSERT_NO_FATAL_FAILURE(ClickTab(window().ShowTabIPAAction));
        Vreo::Components::ToothEdit* tooth = nullptr;
        for (auto* edit : window().findChildren<Vreo::Components::ToothEdit*>())
            if (edit->isVisible() && edit->isEnabled() && tooth == nullptr)
                tooth = edit;
        ASSERT_NE(tooth, nullptr);
        QTest::mouseClick(tooth, Qt::LeftButton, Qt::NoModifier, tooth->rect().center());
        Settle();
        QWidget* helper = ShownWindowTitled(QStringLiteral("Bracket position"));
        ASSERT_NE(helper, nullptr) << "the tooth's click opens the window";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(helper, TestSupport::kWindowWaitMs));
        Settle();
        const QImage grab = helper->grab().toImage();
        int texts = 0;
        for (QWidget* w : helper->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w))
                text = label->text();
            else if (auto* button = qobject_cast<QPushButton*>(w))
                text = button->text();
            if (text.isEmpty() || !w->isVisible())
                continue;
            ++texts;
            const QRect room = qobject_cast<QLabel*>(w) != nullptr ? static_cast<QLabel*>(w)->contentsRect()
                                                                   : w->rect().adjusted(4, 4, -4, -4);
            const QRect words = QStyle::alignedRect(
                w->layoutDirection(),
                qobject_cast<QLabel*>(w) != nullptr ? static_cast<QLabel*>(w)->alignment() : Qt::AlignCenter,
                w->fontMetrics().size(0, text).boundedTo(room.size()), room);
            const TextContrast::Glyphs glyphs = TextContrast::MeasureGlyphs(grab, InWindow(w, words));
            EXPECT_GE(glyphs.contrast, 4.5) << text.toStdString() << ": " << Describe(glyphs);
        }
        EXPECT_EQ(texts, 8) << "the six moves and the two steps";
        // Leaving the tab takes the window away.
        ASSERT_NO_FATAL_FAILURE(ClickTab(window().ShowTabObject3DAction));
        EXPECT_EQ(ShownWindowTitled(QStringLiteral("Bracket position")), nullptr);
    }
    ChooseToothFormat(window(), 0);
}

// With "Measure teeth" on, a tooth clicked on the IPA tab's chart of tooth
// pictures brings the "Bracket position" window to its place on the screen,
// over the view's top left: the view's hint of the tooth's picks shows whole
// beside it, the screen's pixels of the hint those the view paints.
TEST_F(MainWindowScreensTest, TheBracketPositionWindowLeavesTheToothPointsHintInSight)
{
    using Vreo::Components::GLWidget;
    ASSERT_NO_FATAL_FAILURE(ChooseToothFormat(window(), 1));
    const QPoint place = window().pos();
    window().move(0, 0);
    Settle();
    ASSERT_NO_FATAL_FAILURE(WindowInput::ClickShownToolButton(window(), window().OneViewAction));
    GLWidget* view = window().GetOneViewWidget()->GetViews().front();
    ASSERT_NE(view, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClickTab(window().ShowTabIPAAction));
    auto* tab = window().findChild<Vreo::Components::BracketsTabWidget*>();
    ASSERT_NE(tab, nullptr);
    QPushButton* measure = tab->GetToothMeasuringButton();
    WindowInput::Unfold(measure);
    ASSERT_TRUE(measure->isEnabled());
    QTest::mouseClick(measure, Qt::LeftButton);
    Settle();
    Vreo::Geometry::Geometry& model = *window().GetStudy()->GetCurrentGeometry();
    ASSERT_TRUE(model.IsToothMeasuring());
    Vreo::Components::ToothEdit* tooth = tab->GetToothPicture(model.GetSelectedBracketTooth());
    ASSERT_NE(tooth, nullptr);
    ASSERT_TRUE(tooth->isVisible());
    QTest::mouseClick(tooth, Qt::LeftButton, Qt::NoModifier, tooth->rect().center());
    Settle();
    QWidget* helper = ShownWindowTitled(QStringLiteral("Bracket position"));
    ASSERT_NE(helper, nullptr) << "the tooth's click opens the window";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(helper, TestSupport::kWindowWaitMs));
    WindowInput::Settle();
    ASSERT_TRUE(model.IsToothMeasuring());
    const QRect frame = helper->frameGeometry();
    const QRect covered(view->mapFromGlobal(frame.topLeft()), frame.size());
    // The window lies over the place of the view's first text line.
    ASSERT_TRUE(covered.intersects(QRect(10, 45, 300, 14))) << "the window is not over the view's texts";

    // What the screen shows, then what the view paints.
    const QPoint origin = view->mapToGlobal(QPoint(0, 0));
    const QImage screen = view->screen()
                              ->grabWindow(0, origin.x(), origin.y(), view->width(), view->height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    view->updateGL();
    view->makeCurrent();
    const QImage own = view->grabFrameBuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), own.size());
    GLWidget::OverlayText hint;
    for (const GLWidget::OverlayText& text : view->GetOverlayTexts())
        if (text.text.startsWith(QStringLiteral("Right mouse click to pick tooth points")))
            hint = text;
    ASSERT_FALSE(hint.text.isEmpty()) << "no hint of the tooth's picks";
    EXPECT_FALSE(hint.rect.intersects(covered)) << "the window covers \"" << hint.text.toStdString() << "\"";
    const QRect area = hint.rect.intersected(own.rect());
    ASSERT_FALSE(area.isEmpty());
    int ink = 0;
    int same = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb painted = own.pixel(x, y);
            ink += qGray(painted) > 200 ? 1 : 0;
            const QRgb shown = screen.pixel(x, y);
            same += std::abs(qRed(painted) - qRed(shown)) + std::abs(qGreen(painted) - qGreen(shown)) +
                                std::abs(qBlue(painted) - qBlue(shown)) <
                            30
                        ? 1
                        : 0;
        }
    }
    EXPECT_GT(ink, 100) << "the view paints no hint";
    const int all = area.width() * area.height();
    EXPECT_GE(same, all * 98 / 100) << "the screen shows " << same << " of the hint's " << all << " pixels";

    ASSERT_NO_FATAL_FAILURE(ClickTab(window().ShowTabObject3DAction));
    EXPECT_EQ(ShownWindowTitled(QStringLiteral("Bracket position")), nullptr);
    ClickTab(window().ShowTabIPAAction);
    WindowInput::Unfold(measure);
    QTest::mouseClick(measure, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(model.IsToothMeasuring());
    ClickTab(window().ShowTabObject3DAction);
    window().move(place);
    ChooseToothFormat(window(), 0);
}
