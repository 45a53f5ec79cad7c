// The card's own widgets on their own: the check frame's reset walk, the tooth
// surface cell and the tooth chart, with the red frames read back from grab().

#include "components/card/russiangroupbox.h"
#include "components/card/russiantooth.h"
#include "components/card/russiantoothpicture.h"
#include "rusiancard/rusiancarddata.h"
#include "support/waits.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using Vreo::Components::RusianTooth;
using Vreo::Components::RussianGroupBox;
using Vreo::Components::RussianToothPicture;

namespace {

// A checkable frame with inputs of every kind and a nested checkable frame
// holding a ticked box, all filled.
struct Frames
{
    // The page is held by value and parents the outer frame, directly or through it every other
    // widget, so its destructor frees them all. The raw pointers below own nothing and must not be
    // deleted.
    QWidget page;
    RussianGroupBox* outer;
    RussianGroupBox* inner;
    QCheckBox* innerBox;
    QCheckBox* box;
    QLineEdit* line;
    QSpinBox* spin;
    QDoubleSpinBox* doubleSpin;
    QTextEdit* text;
    QComboBox* combo;

    // Only the outer frame depends on the argument; the inner one is checkable in both variants.
    // Every input but the plain enabled state gets a value that differs from its reset value.
    explicit Frames(bool checkable)
    {
        outer = new RussianGroupBox(QStringLiteral("outer"), &page);
        outer->setCheckable(checkable);
        auto* layout = new QVBoxLayout(outer);
        box = new QCheckBox(QStringLiteral("a"), outer);
        line = new QLineEdit(QStringLiteral("text"), outer);
        spin = new QSpinBox(outer);
        doubleSpin = new QDoubleSpinBox(outer);
        text = new QTextEdit(QStringLiteral("more"), outer);
        combo = new QComboBox(outer);
        // Three entries let the fixture choose index 2, so a reset to index 0 can be told from a
        // combo box left alone.
        combo->addItems({QStringLiteral(u"Выбрать"), QStringLiteral("K00.1"), QStringLiteral("K00.2")});
        inner = new RussianGroupBox(QStringLiteral("inner"), outer);
        inner->setCheckable(true);
        auto* innerLayout = new QVBoxLayout(inner);
        innerBox = new QCheckBox(QStringLiteral("b"), inner);
        innerLayout->addWidget(innerBox);
        for (QWidget* w : std::initializer_list<QWidget*>{box, line, spin, doubleSpin, text, combo, inner})
            layout->addWidget(w);
        if (checkable)
            outer->setChecked(true);
        inner->setChecked(true);
        innerBox->setChecked(true);
        box->setChecked(true);
        spin->setValue(7);
        doubleSpin->setValue(2.5);
        combo->setCurrentIndex(2);
        page.resize(300, 400);
    }
};

TEST(RussianGroupBoxTest, UntickingClearsEveryLevelButKeepsDoubleSpinBoxes)
{
    Frames f(true);
    f.page.show();
    // The click below aims at a pixel of the laid-out frame, so the page has to be on screen
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.page, TestSupport::kWindowWaitMs));
    // A click on the frame's own check box.
    QTest::mouseClick(f.outer, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    // An assertion, because a click that missed the check box would leave nothing for the checks
    // below to say about the reset.
    ASSERT_FALSE(f.outer->isChecked());
    EXPECT_FALSE(f.box->isChecked());
    EXPECT_TRUE(f.line->text().isEmpty());
    EXPECT_EQ(0, f.spin->value());
    // The two spin box classes are treated differently: the QSpinBox went from 7 to 0, while the
    // QDoubleSpinBox keeps its 2.5.
    EXPECT_DOUBLE_EQ(2.5, f.doubleSpin->value());
    EXPECT_TRUE(f.text->toPlainText().isEmpty());
    EXPECT_EQ(0, f.combo->currentIndex());
    EXPECT_FALSE(f.inner->isChecked());
    EXPECT_FALSE(f.innerBox->isChecked());
}

TEST(RussianGroupBoxTest, TickingEnablesWhatARuleDisabledAndLoadingClearsNothing)
{
    Frames f(true);
    f.outer->setChecked(false); // loading: plain setChecked wipes nothing
    EXPECT_TRUE(f.box->isChecked());
    EXPECT_EQ(QStringLiteral("text"), f.line->text());
    EXPECT_EQ(2, f.combo->currentIndex());
    // Disabling the editor directly stands for a page rule that switched it off, which differs
    // from being greyed by the unticked frame.
    f.line->setEnabled(false);
    f.inner->setChecked(false);
    f.innerBox->setEnabled(false);
    // QGroupBox's own setChecked leaves explicitly disabled children disabled when it ticks, so
    // the two enabled checks below depend on what SetChecked adds.
    f.outer->SetChecked(true);
    EXPECT_TRUE(f.outer->isChecked());
    EXPECT_TRUE(f.line->isEnabled());
    // Also inside a nested frame that is itself unticked.
    EXPECT_TRUE(f.innerBox->isEnabled());
    EXPECT_EQ(7, f.spin->value());
}

TEST(RussianGroupBoxTest, SetCheckedOnAPlainFrameResetsItsContentOnly)
{
    Frames f(false);
    // Without a check box there is no tick to change, yet the call still runs the same reset walk:
    // 7 becomes 0, the nested frame is unticked and 2.5 stays.
    f.outer->SetChecked(false);
    EXPECT_FALSE(f.outer->isCheckable());
    EXPECT_FALSE(f.box->isChecked());
    EXPECT_EQ(0, f.spin->value());
    EXPECT_FALSE(f.inner->isChecked());
    EXPECT_FALSE(f.innerBox->isChecked());
    EXPECT_DOUBLE_EQ(2.5, f.doubleSpin->value());
}

// Whether the pixel of a grab is pure red.
bool Red(const QImage& image, const QPoint& at)
{
    // The colour must match exactly, so a pixel blended with its neighbours does not count as red.
    return image.pixelColor(at) == QColor(QStringLiteral("red"));
}

TEST(RusianToothTest, ANewCellSelectsNothingAndOpensNoMenu)
{
    RusianTooth cell(-1, nullptr, nullptr);
    cell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell, TestSupport::kWindowWaitMs));
    bool menuShown = false;
    // Started before the click, so that a menu which did open and held up the click would still be
    // recorded and closed.
    QTimer::singleShot(100, [&]() {
        menuShown = cell.GetStatusMenu()->isVisible();
        cell.GetStatusMenu()->close();
    });
    QTest::mouseClick(&cell, Qt::RightButton, Qt::NoModifier, QPoint(50, 10));
    // Longer than the 100 ms timer, so its lambda has run before the flag is read.
    QTest::qWait(150);
    EXPECT_FALSE(menuShown);
    QTest::mouseClick(&cell, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_TRUE(cell.SurfaceRegion(cell.GetSelectedSurface()).isEmpty());
    const QImage image = cell.grab().toImage();
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            ASSERT_FALSE(Red(image, QPoint(x, y))) << x << "," << y;
}

TEST(RusianToothTest, ArrowsFromNoSurfaceAndTheSameToothAgain)
{
    struct Case
    {
        int tooth;
        int from;
        std::vector<Qt::Key> keys;
        int to;
    };
    // Right from no surface starts at 0 and a second Right gives 1. Left starts at the last
    // surface, which depends on the tooth: 6 for 26, 5 for 14, 4 for 11. Once a surface is
    // selected the walk wraps between 1 and the last: 4 goes to 1 on tooth 11, and 1 goes to 5 on
    // tooth 14.
    const Case cases[] = {
        {26, -1, {Qt::Key_Right}, 0},
        {26, -1, {Qt::Key_Right, Qt::Key_Right}, 1},
        {26, -1, {Qt::Key_Left}, 6},
        {14, -1, {Qt::Key_Left}, 5},
        {11, -1, {Qt::Key_Left}, 4},
        {11, 4, {Qt::Key_Right}, 1},
        {14, 1, {Qt::Key_Left}, 5},
    };
    for (const Case& c : cases) {
        RusianTooth cell(-1, nullptr, nullptr);
        cell.SetTooth(c.tooth);
        // Set after the tooth, because showing a new number puts the selection back to 1.
        cell.SetSelectedSurface(c.from);
        for (Qt::Key key : c.keys)
            QTest::keyClick(&cell, key);
        EXPECT_EQ(c.to, cell.GetSelectedSurface()) << c.tooth << " from " << c.from;
    }
    // The number shown already keeps the surface; a new one starts at 1.
    RusianTooth cell(-1, nullptr, nullptr);
    cell.SetTooth(26);
    cell.SetSelectedSurface(4);
    cell.SetTooth(26);
    EXPECT_EQ(4, cell.GetSelectedSurface());
    cell.SetTooth(36);
    EXPECT_EQ(1, cell.GetSelectedSurface());
    // A letter with no surface changes no letter.
    cell.SetSurfaceLetters({L"a", L"b", L"c", L"d", L"e", L"f"});
    cell.SetSelectedSurface(-1);
    // Built by hand so that the event carries a Cyrillic letter as its text; sendEvent then
    // delivers it before returning.
    QKeyEvent press(QEvent::KeyPress, 0x041A, Qt::NoModifier, QString(QChar(0x041A)));
    QApplication::sendEvent(&cell, &press);
    EXPECT_EQ((std::array<std::wstring, 6>{L"a", L"b", L"c", L"d", L"e", L"f"}), cell.GetSurfaceLetters());
}

TEST(RusianToothTest, TheRedOutlineFollowsTheHitTestOfAFirstKindTooth)
{
    RusianTooth cell(-1, nullptr, nullptr);
    cell.SetTooth(11);
    cell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell, TestSupport::kWindowWaitMs));
    struct Case
    {
        QPoint click;
        int surface;
        QPoint outline; // a pixel on that surface's red outline
        QPoint elsewhere; // a pixel on another surface's edge only
    };
    // Surface 3 the right triangle, 4 the bottom trapezoid.
    const Case cases[] = {{{95, 50}, 3, {98, 50}, {50, 98}}, {{50, 95}, 4, {50, 98}, {98, 50}}};
    // The two rows use the same two pixels crosswise, so the second pass also checks that the
    // outline drawn by the first is gone.
    for (const Case& c : cases) {
        QTest::mouseClick(&cell, Qt::LeftButton, Qt::NoModifier, c.click);
        ASSERT_EQ(c.surface, cell.GetSelectedSurface());
        // Ties the two answers together: the region reported for the surface must contain the
        // point whose click selected it.
        EXPECT_TRUE(cell.SurfaceRegion(c.surface).containsPoint(c.click, Qt::OddEvenFill));
        const QImage image = cell.grab().toImage();
        EXPECT_TRUE(Red(image, c.outline)) << c.surface;
        EXPECT_FALSE(Red(image, c.elsewhere)) << c.surface;
    }
}

TEST(RussianToothPictureTest, ANewChartAndItsKeys)
{
    Vreo::RusianCard::RusianCardData card;
    RussianToothPicture chart(&card, nullptr);
    RusianTooth cell(-1, nullptr, nullptr);
    chart.SetToothCell(&cell);
    // At the picture's own size: the pixels below are the picture's.
    chart.resize(chart.sizeHint());
    chart.show();
    cell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart, TestSupport::kWindowWaitMs));
    // The spy's count runs through the whole test: 1 after Down, still 1 after the other keys and
    // the miss, 3 after the two clicks on tooth 11.
    QSignalSpy changes(&chart, &RussianToothPicture::ChangeTooth);
    QTest::keyClick(&chart, Qt::Key_Down);
    ASSERT_EQ(1, changes.size());
    EXPECT_EQ(-1, changes[0][0].toInt());
    EXPECT_EQ(-1, chart.GetSelectedTooth());
    // Keypad Enter and other keys only repaint.
    QTest::keyClick(&chart, Qt::Key_Enter);
    QTest::keyClick(&chart, Qt::Key_A);
    EXPECT_EQ(1, changes.size());
    chart.activateWindow();
    // Return is the main key, Enter the keypad one. Return selects surface 1 in the linked cell
    // and sends no ChangeTooth.
    QTest::keyClick(&chart, Qt::Key_Return);
    EXPECT_EQ(1, cell.GetSelectedSurface());
    EXPECT_EQ(1, changes.size());

    // Pixels of tooth 11: (367, 6) its top-left, (420, 43) inside, (421, 43) no tooth.
    EXPECT_EQ(QPoint(367, 6), chart.ToothRect(RussianToothPicture::ToothPosition(11)).topLeft());
    EXPECT_TRUE(chart.ToothRect(RussianToothPicture::ToothPosition(11)).contains(420, 43));
    // Together with the check above this fixes the right edge of tooth 11 at x = 420: it covers
    // 367 to 420, 54 pixels, and no other tooth begins at the next one.
    for (int t = 0; t < 52; ++t)
        EXPECT_FALSE(chart.ToothRect(t).contains(421, 43)) << RussianToothPicture::ToothNumber(t);
    // A click on no tooth changes nothing and tells nothing; on the selected tooth it tells again.
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(421, 43));
    EXPECT_EQ(1, changes.size());
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    ASSERT_EQ(3, changes.size());
    EXPECT_EQ(11, changes[1][0].toInt());
    EXPECT_EQ(11, changes[2][0].toInt());
    // The red frame of the selected tooth.
    const QImage image = chart.grab().toImage();
    // MIROVA_CARD_SHOTS names a folder for the picture.
    const QString shots = qEnvironmentVariable("MIROVA_CARD_SHOTS");
    if (!shots.isEmpty())
        image.save(shots + QStringLiteral("/toothchart.png"));
    // x = 367 is the left edge of tooth 11. The same edge of tooth 21, which is not selected, must
    // not be red.
    EXPECT_TRUE(Red(image, QPoint(367, 30)));
    EXPECT_FALSE(Red(image, chart.ToothRect(RussianToothPicture::ToothPosition(21)).topLeft() + QPoint(0, 20)));
}

TEST(RussianToothPictureTest, LettersOfToothTwentySixAtTheirAnchors)
{
    Vreo::RusianCard::RusianCardData card;
    RussianToothPicture chart(&card, nullptr);
    const int t26 = RussianToothPicture::ToothPosition(26);
    int first = 0;
    // Letters are numbered through the whole chart, so the first letter of tooth 26 comes after
    // the entries of all teeth placed before it.
    for (int t = 0; t < t26; ++t)
        first += Vreo::RusianCard::RusianCardData::ToothEntryCount(t);
    // Entries 5 and 4 of the tooth share y = 60 and stand 10 pixels apart, 738 and 728.
    EXPECT_EQ(QPoint(738, 60), chart.LetterAnchor(first + 5));
    EXPECT_EQ(QPoint(728, 60), chart.LetterAnchor(first + 4));
    // A letter drawn there is red ink near its anchor.
    card.DentalFormula[t26][5] = L"R";
    // The letter was put into the card after the chart was built; the chart must take it from the
    // card when it is drawn.
    chart.resize(chart.sizeHint());
    const QImage image = chart.grab().toImage();
    int red = 0;
    // The window runs from 10 pixels above the anchor to 1 below and 8 to its right. The loose
    // colour limits accept smoothed glyph edges, which an exact red would miss.
    for (int y = 50; y <= 61; ++y)
        for (int x = 738; x <= 746; ++x)
            red += image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80 ? 1 : 0;
    EXPECT_GT(red, 3);
}

} // namespace
