// The card wizard's examination pages offscreen: the oral cavity headings and soft
// tissue pages, their "в норме" rules and their storing.
#include "components/card/rusiancardwizard.h"

#include "components/widgets/groupbutton.h"
#include "components/card/russianarcpicture.h"
#include "components/card/russiangroupbox.h"
#include "components/card/russianjurnalpicture.h"
#include "components/card/russiantable.h"
#include "components/pictures/viewpicturewidget.h"
#include "rusiancard/rusiancarddata.h"
#include "geometry/geometry.h"
#include "studies/savedstudies.h"
#include "studies/study.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "components/card/cardwizardinput.h"
#include "components/card/cardwizarditems.h"
#include "support/shownpicture.h"
#include "support/waits.h"

#include <functional>
#include <memory>

using namespace Vreo;
using Components::RusianCardWizard;
using Components::RussianGroupBox;
using RusianCard::RusianCardData;
using W = RusianCardWizard;
using namespace CardWizardInput;
using namespace CardWizardItems;

namespace {

// Fixture for the page tests. A test fills the card, opens a wizard on it, shows a page by its
// node, works the widgets and reads the card again once the page has been left or the wizard
// closed. Loading and storing are thus checked through the same path a user takes.
class ExaminationPagesTest : public ::testing::Test
{
protected:
    // Builds a new wizard on the fixture's card, so whatever the test put into the card before
    // this call is what the pages load. An ASSERT in here returns from Open only; the calling test
    // goes on.
    void Open()
    {
        wizard = std::make_unique<RusianCardWizard>(&study, &card, U(u"МЕДИЦИНСКАЯ КАРТА"), nullptr);
        wizard->show();
        // The tests send keys and move the focus, which need an active window, so the wait is for
        // activation and not just for the window to appear.
        wizard->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.get(), TestSupport::kWindowWaitMs));
    }
    // Choosing another tree entry also leaves the page shown until then, and leaving stores it.
    // That is why many tests call Show with a neighbouring node just before they read the card.
    void Show(int node) { wizard->itemTree->setCurrentItem(wizard->GetNodeItem(node)); }

    Studies::Study study{false};
    RusianCardData card;
    // Declared after the study and the card it was given pointers to, so it is destroyed before
    // them.
    std::unique_ptr<RusianCardWizard> wizard;
};

// The soft tissue fields of the card, page by page, in box order.
std::vector<bool*> SoftTissueFields(RusianCardData& c, int node)
{
    // The order must match the box order of SoftTissueBoxes, as the tests pair the two lists by
    // index. The "normal" flag comes last on these pages. The default branch answers for the
    // mucosa page, 21.1.6.
    switch (node) {
    case W::Item21_1_1:
        return {&c.UpperLipFrenulumShort, &c.UpperLipFrenulumWide, &c.UpperLipFrenulumLow, &c.UpperLipFrenulumNormal};
    case W::Item21_1_2:
        return {&c.LowerLipFrenulumShort, &c.LowerLipFrenulumWide, &c.LowerLipFrenulumLow, &c.LowerLipFrenulumNormal};
    case W::Item21_1_3:
        return {&c.TongueFrenulumShort, &c.TongueFrenulumWide, &c.TongueFrenulumNormal};
    default:
        return {&c.MucosaHyperaemic, &c.MucosaOedematous, &c.MucosaHypertrophied, &c.MucosaAphthae,
                &c.MucosaUlcers,     &c.MucosaAngularCheilitis, &c.MucosaNormal};
    }
}

std::vector<QCheckBox*>& SoftTissueBoxes(RusianCardWizard& w, int node)
{
    // The member names lag the page numbers by one: the boxes of page 21.1.1 are in
    // Item20_1_1CheckBoxes. The reference is to the wizard's own vector and is good only as long
    // as that wizard lives.
    switch (node) {
    case W::Item21_1_1:
        return w.Item20_1_1CheckBoxes;
    case W::Item21_1_2:
        return w.Item20_1_2CheckBoxes;
    case W::Item21_1_3:
        return w.Item20_1_3CheckBoxes;
    default:
        return w.Item20_1_6CheckBoxes;
    }
}

// Ticked boxes as a string of 0 and 1, in box order.
std::string States(const std::vector<QCheckBox*>& boxes)
{
    // Gives a whole page as one comparable value: "1010" means the first and third boxes are
    // ticked, and a failed comparison prints both patterns.
    std::string states;
    for (QCheckBox* box : boxes)
        states += box->isChecked() ? '1' : '0';
    return states;
}

// Runs each case through three stages: the flags are loaded as stored, the boxes are clicked, and
// the page is left. The state after the clicks is compared twice, on the boxes and in the card, so
// a rule applied on screen but not stored would show.
TEST_F(ExaminationPagesTest, NormalBoxesAndFindingsUntickEachOtherOnClicksButNotOnLoading)
{
    // The page, the stored flags, the boxes clicked in turn, the states after loading
    // and after the clicks.
    struct Case
    {
        int node;
        // One character per field in the order of SoftTissueFields, so its length depends on the
        // page: four for the lips, three for the tongue frenulum, seven for the mucosa.
        std::string stored;
        std::vector<int> clicks;
        std::string loaded;
        std::string after;
    };
    // Clicks are traced in order: {2, 0, 3} on "0000" gives "0010", "1010", then "0001". On the
    // mucosa page unticking one finding of "1100001" also drops "в норме", since the first finding
    // is still ticked, while on the lip page "1001" becomes "0001". The last row ticks and unticks
    // a finding: "в норме" goes at the first click and does not return at the second.
    const std::vector<Case> cases = {
        {W::Item21_1_1, "1010", {}, "1010", "1010"},   // two findings together
        {W::Item21_1_1, "1010", {3}, "1010", "0001"},  // "в норме" unticks them
        {W::Item21_1_1, "0001", {1}, "0001", "0100"},  // a finding unticks "в норме"
        {W::Item21_1_1, "1001", {}, "1001", "1001"},   // loading both leaves both
        {W::Item21_1_1, "1001", {0}, "1001", "0001"},  // unticking a finding changes nothing else
        {W::Item21_1_2, "0000", {2, 0, 3}, "0000", "0001"},
        {W::Item21_1_2, "0001", {1}, "0001", "0100"},
        {W::Item21_1_2, "0001", {3}, "0001", "0000"},  // unticking "в норме" ticks nothing
        {W::Item21_1_3, "110", {}, "110", "110"},
        {W::Item21_1_3, "001", {0, 1}, "001", "110"},
        {W::Item21_1_3, "110", {2}, "110", "001"},
        {W::Item21_1_6, "0001100", {}, "0001100", "0001100"},
        {W::Item21_1_6, "1111111", {}, "1111111", "1111111"},
        {W::Item21_1_6, "1100000", {6}, "1100000", "0000001"},
        {W::Item21_1_6, "1100000", {6, 3}, "1100000", "0001000"},
        {W::Item21_1_6, "1100001", {1}, "1100001", "1000000"}, // another finding still ticked
        {W::Item21_1_6, "0000001", {5, 5}, "0000001", "0000000"},
    };
    for (const Case& c : cases) {
        // A whole new card clears what the preceding case stored. It has to be ready before Open,
        // because opening already loads the card into the pages.
        card = RusianCardData();
        std::vector<bool*> fields = SoftTissueFields(card, c.node);
        // Guards the loop below, which indexes the string by field number.
        ASSERT_EQ(fields.size(), c.stored.size());
        for (size_t i = 0; i < fields.size(); ++i)
            *fields[i] = c.stored[i] == '1';
        Open();
        Show(c.node);
        std::vector<QCheckBox*>& boxes = SoftTissueBoxes(*wizard, c.node);
        EXPECT_EQ(c.loaded, States(boxes)) << c.node << " " << c.stored;
        for (int click : c.clicks)
            Click(boxes[click]);
        EXPECT_EQ(c.after, States(boxes)) << c.node << " " << c.stored;
        // Moves on to the next tree entry; leaving the page is what writes the boxes into the
        // card.
        wizard->NextItemClickedSlot();
        fields = SoftTissueFields(card, c.node);
        std::string stored;
        for (bool* field : fields)
            stored += *field ? '1' : '0';
        EXPECT_EQ(c.after, stored) << c.node << " " << c.stored;
        // The wizard goes before the next case replaces the card, since it works on that same
        // object.
        wizard.reset();
    }
}

// Tongue and vestibule keep a single number instead of flags: 0 for no choice, otherwise the
// position of the ticked box counted from one. A number with no box shows nothing and is stored as
// 0 when the page is left.
TEST_F(ExaminationPagesTest, TongueAndVestibuleKeepOneChoiceAndStoreZeroForAnUnknownCode)
{
    struct Case
    {
        int node;
        int stored;
        std::vector<int> clicks;
        std::string shown;
        int expected;
    };
    // Tongue 2 shows as "010". Tongue 1 with a click on box 1 moves the tick and stores 2; tongue
    // 3 with a click on its own box 2 clears it and stores 0. The same number can be valid on one
    // page and not on the other: 3 is the last tongue choice, but the vestibule has two boxes and
    // shows "00".
    const std::vector<Case> cases = {
        {W::Item21_1_4, 0, {}, "000", 0},
        {W::Item21_1_4, 2, {}, "010", 2},
        {W::Item21_1_4, 4, {}, "000", 0},
        {W::Item21_1_4, -1, {}, "000", 0},
        {W::Item21_1_4, 3, {2}, "000", 0},    // the ticked "в норме" clicked again
        {W::Item21_1_4, 1, {1}, "010", 2},    // "микроглоссия" replaces "макроглоссия"
        {W::Item21_1_5, 1, {1}, "01", 2},
        {W::Item21_1_5, 3, {}, "00", 0},
        {W::Item21_1_5, 0, {0}, "10", 1},
    };
    for (const Case& c : cases) {
        card = RusianCardData();
        (c.node == W::Item21_1_4 ? card.Tongue : card.Vestibule) = c.stored;
        Open();
        Show(c.node);
        std::vector<QCheckBox*>& boxes =
            c.node == W::Item21_1_4 ? wizard->Item20_1_4CheckBoxes : wizard->Item20_1_5CheckBoxes;
        for (int click : c.clicks)
            Click(boxes[click]);
        EXPECT_EQ(c.shown, States(boxes)) << c.node << " " << c.stored;
        wizard->NextItemClickedSlot();
        EXPECT_EQ(c.expected, c.node == W::Item21_1_4 ? card.Tongue : card.Vestibule) << c.node << " " << c.stored;
        wizard.reset();
    }
}

// The titles of the frames of a page, depth first, each with its nesting depth.
std::vector<std::pair<int, QString>> Frames(QWidget* page)
{
    // Collected by a recursive walk over the children. Comparing the result checks the titles,
    // their order and the nesting in one go.
    std::vector<std::pair<int, QString>> frames;
    // A std::function and not a plain auto lambda, because the body has to call itself by name.
    std::function<void(QWidget*, int)> walk = [&](QWidget* widget, int depth) {
        // children() also lists objects that are not widgets, such as layouts; the cast gives null
        // for them and they are skipped.
        for (QObject* child : widget->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w == nullptr)
                continue;
            // The depth grows only below a RussianGroupBox. Plain container widgets are walked
            // through without counting, so the numbers give the nesting of frames, not of widgets.
            int next = depth;
            if (auto* box = qobject_cast<RussianGroupBox*>(w)) {
                frames.emplace_back(depth, box->title());
                next = depth + 1;
            }
            walk(w, next);
        }
    };
    walk(page, 0);
    return frames;
}

TEST_F(ExaminationPagesTest, TheOralCavityHeadingsHoldTheirSubPagesInTreeOrder)
{
    Open();
    Show(W::Item21_1);
    // Titles are compared character for character, so the trailing space of "21.1.2. Уздечка
    // нижней губы: " is part of the expectation.
    const std::vector<std::pair<int, QString>> soft = {
        {0, U(u"21.1. Мягкие ткани полости рта:")}, {1, U(u"21.1.1. Уздечка верхней губы:")},
        {1, U(u"21.1.2. Уздечка нижней губы: ")},   {1, U(u"21.1.3. Уздечка языка:")},
        {1, U(u"21.1.4. Язык:")},                   {1, U(u"21.1.5. Преддверие полости рта:")},
        {1, U(u"21.1.6. Слизистая оболочка:")}};
    EXPECT_EQ(soft, Frames(wizard->shownPage));
    // Counts through the nodes, which relies on the six sub-page values following one another in
    // the enumeration.
    for (int node = W::Item21_1_1; node <= W::Item21_1_6; ++node)
        EXPECT_NE(nullptr, wizard->GetNodePage(node)) << node;

    Show(W::Item21);
    const std::vector<std::pair<int, QString>> frames = Frames(wizard->shownPage);
    // The loop below reads frames 0 to 7: the heading itself and the seven entries of the soft
    // tissue list.
    ASSERT_LE(8u, frames.size());
    EXPECT_EQ(std::make_pair(0, U(u"21. ОСМОТР ПОЛОСТИ РТА")), frames[0]);
    // Under heading 21 the soft tissue frames are the same but one level deeper and one place
    // later, hence the + 1 on both the depth and the index.
    for (size_t i = 0; i < soft.size(); ++i)
        EXPECT_EQ(std::make_pair(soft[i].first + 1, soft[i].second), frames[i + 1]) << i;
    // The frames of 21.2, 21.3 and 21.4 follow at the depth of 21.1.
    std::vector<QString> second;
    // Keeps the number in front of the first space, so "21.1. Мягкие ткани полости рта:" becomes
    // "21.1." and the rest of the titles does not matter here.
    for (const auto& frame : frames)
        if (frame.first == 1)
            second.push_back(frame.second.section(QLatin1Char(' '), 0, 0));
    EXPECT_EQ((std::vector<QString>{"21.1.", "21.2.", "21.3.", "21.4."}), second);
    // No heading frame is checkable; each nested page brings its own filler.
    for (QWidget* page : {wizard->GetNodePage(W::Item21), wizard->GetNodePage(W::Item21_1_3)}) {
        auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
        ASSERT_NE(nullptr, layout);
        // The frame and then the filler. The large stretch of the second item lets it take the
        // spare height, which keeps the frame at the top.
        ASSERT_EQ(2, layout->count());
        EXPECT_EQ(5000, layout->stretch(1));
        EXPECT_FALSE(qobject_cast<QGroupBox*>(layout->itemAt(0)->widget())->isCheckable());
    }
    // The mucosa boxes go on in the next row where the frame ends, in their order.
    const auto& mucosa = wizard->Item20_1_6CheckBoxes;
    // Where a row breaks depends on the width, so the checks that follow hold for this size.
    ASSERT_EQ(QSize(800, 600), wizard->size());
    for (size_t i = 0; i < mucosa.size(); ++i) {
        EXPECT_LE(mucosa[i]->geometry().right(), mucosa[i]->parentWidget()->contentsRect().right()) << i;
        if (i > 0) {
            // Reading order: a box stands either in a lower row than the one before it, or in the
            // same row further right.
            EXPECT_TRUE(mucosa[i]->y() > mucosa[i - 1]->y() ||
                        (mucosa[i]->y() == mucosa[i - 1]->y() && mucosa[i]->x() > mucosa[i - 1]->x()))
                << i;
        }
    }
    // At least one break must have happened, otherwise the order check would pass with everything
    // in a single row.
    EXPECT_GT(mucosa.back()->y(), mucosa.front()->y());
    // In a wider wizard they sit in one row.
    wizard->resize(1366, 768);
    // Lets the resize and the layout it causes take effect before positions are read.
    QApplication::processEvents();
    for (QCheckBox* box : mucosa)
        EXPECT_EQ(mucosa.front()->y(), box->y());
}

// The same inputs are reached from three pages that contain them: heading 21, heading 21.1 and the
// whole card. All three must store alike, and a new wizard must then show the same states on page
// 21.1.
TEST_F(ExaminationPagesTest, TheHeadingPagesStoreEverySoftTissueInput)
{
    for (int node : {W::Item21, W::Item21_1, W::WholeCard}) {
        card = RusianCardData();
        // The two "normal" flags start ticked, so the clicks below also have to clear them through
        // the page's rules and the card has to show that.
        card.UpperLipFrenulumNormal = true;
        card.MucosaNormal = true;
        Open();
        // The whole card is what a new wizard shows, so it needs no call to Show.
        if (node != W::WholeCard)
            Show(node);
        // The first click replaces the stored "в норме" and the second adds to it, giving "1010".
        // The two mucosa clicks further down do the same and give "0001100".
        Click(wizard->Item20_1_1CheckBoxes[0]);
        Click(wizard->Item20_1_1CheckBoxes[2]);
        Click(wizard->Item20_1_2CheckBoxes[1]);
        Click(wizard->Item20_1_3CheckBoxes[2]);
        Click(wizard->Item20_1_4CheckBoxes[0]);
        Click(wizard->Item20_1_5CheckBoxes[1]);
        Click(wizard->Item20_1_6CheckBoxes[3]);
        Click(wizard->Item20_1_6CheckBoxes[4]);
        // The whole card is left by Escape, the headings by going to the next entry, so both ways
        // of leaving are seen to store.
        if (node == W::WholeCard)
            QTest::keyClick(wizard.get(), Qt::Key_Escape);
        else
            wizard->NextItemClickedSlot();
        EXPECT_TRUE(card.UpperLipFrenulumShort);
        EXPECT_FALSE(card.UpperLipFrenulumWide);
        EXPECT_TRUE(card.UpperLipFrenulumLow);
        EXPECT_FALSE(card.UpperLipFrenulumNormal);
        EXPECT_TRUE(card.LowerLipFrenulumWide);
        EXPECT_FALSE(card.LowerLipFrenulumShort);
        EXPECT_TRUE(card.TongueFrenulumNormal);
        EXPECT_FALSE(card.TongueFrenulumShort);
        EXPECT_EQ(1, card.Tongue);
        EXPECT_EQ(2, card.Vestibule);
        EXPECT_TRUE(card.MucosaAphthae);
        EXPECT_TRUE(card.MucosaUlcers);
        EXPECT_FALSE(card.MucosaNormal);
        EXPECT_FALSE(card.MucosaHyperaemic);
        wizard.reset();
        // Shown again.
        Open();
        // Read back on 21.1 for all three passes, whichever page did the storing.
        Show(W::Item21_1);
        EXPECT_EQ("1010", States(wizard->Item20_1_1CheckBoxes)) << node;
        EXPECT_EQ("0100", States(wizard->Item20_1_2CheckBoxes));
        EXPECT_EQ("001", States(wizard->Item20_1_3CheckBoxes));
        EXPECT_EQ("100", States(wizard->Item20_1_4CheckBoxes));
        EXPECT_EQ("01", States(wizard->Item20_1_5CheckBoxes));
        EXPECT_EQ("0001100", States(wizard->Item20_1_6CheckBoxes));
        wizard.reset();
    }
}


// These two pages follow the one-number rule of the tongue page. The table names the card field
// through a pointer to member, so one loop serves both fields.
TEST_F(ExaminationPagesTest, TeethChoicesStoreTheirCodes)
{
    struct Case
    {
        int node;
        int32_t RusianCardData::*field;
        int stored;
        // Index of the box to click, or -1 for loading and storing without a click.
        int clicked;
        std::string shown;
        int expected;
    };
    // Period 1 with a click on box 2 gives "001" and 3. Period 5 has no box, shows "000" and is
    // stored as 0. Hygiene 3 with a click on box 2 unticks the box already chosen and also gives
    // 0.
    const std::vector<Case> cases = {
        {W::Item21_2_1, &RusianCardData::OcclusionPeriod, 2, -1, "010", 2},
        {W::Item21_2_1, &RusianCardData::OcclusionPeriod, 5, -1, "000", 0},
        {W::Item21_2_1, &RusianCardData::OcclusionPeriod, 1, 2, "001", 3},
        {W::Item21_2_2, &RusianCardData::OralHygiene, 0, 1, "010", 2},
        {W::Item21_2_2, &RusianCardData::OralHygiene, 3, 2, "000", 0},
    };
    for (const Case& c : cases) {
        card = RusianCardData();
        // The member access in c.field binds tighter than .*, so this reads as card.*(c.field) and
        // needs no parentheses.
        card.*c.field = c.stored;
        Open();
        Show(c.node);
        std::vector<QCheckBox*>& boxes =
            c.node == W::Item21_2_1 ? wizard->Item20_2_1CheckBoxes : wizard->Item20_2_2CheckBoxes;
        if (c.clicked >= 0)
            Click(boxes[c.clicked]);
        EXPECT_EQ(c.shown, States(boxes)) << c.node << " " << c.stored;
        wizard->NextItemClickedSlot();
        EXPECT_EQ(c.expected, card.*c.field) << c.node << " " << c.stored;
        wizard.reset();
    }
    // The heading holds the two choices and the dental formula.
    Open();
    Show(W::Item21_2);
    for (int node : {W::Item21_2_1, W::Item21_2_2, W::Item21_2_3, W::Item21_2_4})
        EXPECT_NE(nullptr, wizard->GetNodePage(node)) << node;
    EXPECT_NE(nullptr, wizard->Item20_2_4ToothPicture);
}

// The contact findings' frames, in page order.
std::vector<QGroupBox*> ContactFrames(RusianCardWizard& w)
{
    // Reads the members at the moment of the call. The list holds plain pointers, so it is fetched
    // again where it is needed and not kept while pages change.
    return {w.Item20_3_3_1GroupBox, w.Item20_3_3_2GroupBox, w.Item20_3_3_3GroupBox, w.Item20_3_3_4GroupBox};
}

std::string FrameStates(const std::vector<QGroupBox*>& frames)
{
    std::string states;
    for (QGroupBox* frame : frames)
        states += frame->isChecked() ? '1' : '0';
    return states;
}

// "Правильный" and the four findings exclude each other, but only when clicked. The test covers
// loading a card that breaks the rule, clicks in both directions, and a finding's own page, where
// "Правильный" is not on screen and only its stored flag can change.
TEST_F(ExaminationPagesTest, RightContactUnticksTheFindingsAndKeepsTheirValues)
{
    // Stored "Правильный" with a diastema (a card of an older version): loading shows
    // both as stored, and leaving the page unchanged stores them as they were.
    card.NeighbourContactNormal = true;
    card.DiastemaUpper = true;
    card.DiastemaUpperMm = 2.5f;
    card.Tremas = true;
    card.TremasLower = true;
    Open();
    Show(W::Item21_3_3);
    EXPECT_TRUE(wizard->Item20_3_3CheckBox->isChecked());
    // Frames one and three, the upper diastema and the tremas, are ticked beside "Правильный",
    // because loading applies no exclusion.
    EXPECT_EQ("1010", FrameStates(ContactFrames(*wizard)));
    EXPECT_DOUBLE_EQ(2.5, wizard->Item20_3_3_1SpinBox->value());
    EXPECT_TRUE(wizard->Item20_3_3_3LowerCheckBox->isChecked());
    // Going to 21.3.4 stores page 21.3.3; the three flags must come through although they
    // contradict each other.
    Show(W::Item21_3_4);
    EXPECT_TRUE(card.NeighbourContactNormal);
    EXPECT_TRUE(card.DiastemaUpper);
    EXPECT_TRUE(card.Tremas);
    Show(W::Item21_3_3);
    // "Правильный" ticked by a click unticks the frames.
    Click(wizard->Item20_3_3CheckBox);
    // The card came with "Правильный" ticked, so the first click only unticks it. The second ticks
    // it, and that is the one that clears the frames.
    Click(wizard->Item20_3_3CheckBox);
    EXPECT_EQ("0000", FrameStates(ContactFrames(*wizard)));
    // Each finding ticked by a click unticks "Правильный"; 21.3.3.2 as its siblings.
    for (int i = 0; i < 4; ++i) {
        // The frame clicked in the preceding pass has unticked "Правильный", so it is ticked again
        // here, which also clears that frame. This is why only the fourth frame is left after the
        // loop.
        if (!wizard->Item20_3_3CheckBox->isChecked())
            Click(wizard->Item20_3_3CheckBox);
        ASSERT_TRUE(wizard->Item20_3_3CheckBox->isChecked());
        std::vector<QGroupBox*> frames = ContactFrames(*wizard);
        ClickTitle(frames[i]);
        EXPECT_FALSE(wizard->Item20_3_3CheckBox->isChecked()) << i;
        EXPECT_TRUE(frames[i]->isChecked()) << i;
    }
    EXPECT_EQ("0001", FrameStates(ContactFrames(*wizard)));
    ClickTitle(wizard->Item20_3_3_1GroupBox);
    ClickTitle(wizard->Item20_3_3_3GroupBox);
    // Findings do not exclude one another: the fourth stays ticked while the first and third are
    // added.
    EXPECT_EQ("1011", FrameStates(ContactFrames(*wizard)));
    // "Правильный" by a click: frames unticked, their content kept.
    wizard->Item20_3_3_1SpinBox->setValue(1.75);
    // "Правильный" is unticked at this point, so a single click ticks it.
    Click(wizard->Item20_3_3CheckBox);
    EXPECT_EQ("0000", FrameStates(ContactFrames(*wizard)));
    EXPECT_DOUBLE_EQ(1.75, wizard->Item20_3_3_1SpinBox->value());
    wizard->NextItemClickedSlot();
    EXPECT_TRUE(card.NeighbourContactNormal);
    EXPECT_FALSE(card.DiastemaUpper);
    // The width is stored even though its finding is false, so ticking the frame again later
    // brings the old value back.
    EXPECT_FLOAT_EQ(1.75f, card.DiastemaUpperMm);
    EXPECT_FALSE(card.Tremas);
    EXPECT_FALSE(card.Crowding);
    wizard.reset();

    // The finding's page alone has no "Правильный": unticking its frame touches nothing
    // else, ticking it clears the stored "Правильный".
    // (The whole card, shown at opening, holds 21.3.3: the card is set after it.)
    Open();
    Show(W::Item21_3_3_2);
    card.DiastemaUpper = true;
    Show(W::Item21_3_3_1);
    EXPECT_TRUE(wizard->Item20_3_3_1GroupBox->isChecked());
    ClickTitle(wizard->Item20_3_3_1GroupBox);
    // The frame has just been unticked, and that direction leaves the stored "Правильный" as it
    // was.
    EXPECT_TRUE(card.NeighbourContactNormal);
    ClickTitle(wizard->Item20_3_3_1GroupBox);
    EXPECT_TRUE(wizard->Item20_3_3_1GroupBox->isChecked());
    // The flag is read after the page is left. The frame was ticked again before that, so the
    // diastema is stored as true and "Правильный" as false.
    wizard->NextItemClickedSlot();
    EXPECT_FALSE(card.NeighbourContactNormal);
    EXPECT_TRUE(card.DiastemaUpper);
}

// Follows the widths and boxes of the contact pages from the card to the screen and back, first on
// the single pages and then on the heading 21.3.3 that holds them together.
TEST_F(ExaminationPagesTest, ContactPagesShowAndStoreEveryInput)
{
    // A width beyond the spin box's range shows and stores its limit.
    struct Case
    {
        float stored;
        double shown;
    };
    // The box takes 0 to 99.99, so 120 becomes 99.99 and -3 becomes 0, while 1.15 passes
    // unchanged. The width is loaded although the finding is false; it is shown greyed until the
    // frame is ticked.
    for (const Case& c : std::vector<Case>{{120.0f, 99.99}, {-3.0f, 0.0}, {1.15f, 1.15}}) {
        card = RusianCardData();
        card.DiastemaLower = false;
        card.DiastemaLowerMm = c.stored;
        Open();
        Show(W::Item21_3_3_2);
        EXPECT_DOUBLE_EQ(c.shown, wizard->Item20_3_3_2SpinBox->value()) << c.stored;
        EXPECT_FALSE(wizard->Item20_3_3_2SpinBox->isEnabled());
        ClickTitle(wizard->Item20_3_3_2GroupBox);
        EXPECT_TRUE(wizard->Item20_3_3_2SpinBox->isEnabled());
        wizard->NextItemClickedSlot();
        EXPECT_TRUE(card.DiastemaLower);
        // The expected double is narrowed first: 99.99 as a double and as a float differ, and an
        // exact comparison without the cast would fail.
        EXPECT_EQ(static_cast<float>(c.shown), card.DiastemaLowerMm) << c.stored;
        wizard.reset();
    }

    // Crowding: the box under "боковой справа" in the upper row is segment 2; Tab
    // walks the boxes in segment order.
    card = RusianCardData();
    Open();
    Show(W::Item21_3_3_4);
    ClickTitle(wizard->Item20_3_3_4GroupBox);
    std::array<QCheckBox*, 6>& boxes = wizard->Item20_3_3_4CheckBoxes;
    const QList<QLabel*> captions = wizard->Item20_3_3_4GroupBox->findChildren<QLabel*>();
    QLabel* right = nullptr;
    // The captions have no member of their own in the wizard, so the one needed is found by its
    // text.
    for (QLabel* label : captions)
        if (label->text() == U(u"боковой справа"))
            right = label;
    ASSERT_NE(nullptr, right);
    // Right to left on screen: segment 2 first, under "боковой справа" at the left.
    EXPECT_LT(boxes[2]->x(), boxes[1]->x());
    EXPECT_LT(boxes[1]->x(), boxes[0]->x());
    EXPECT_LT(boxes[5]->x(), boxes[4]->x());
    EXPECT_LT(boxes[4]->x(), boxes[3]->x());
    EXPECT_LT(boxes[2]->x(), right->geometry().right());
    // The captions stand between the two rows: segment 2 belongs to the row above them, segment 5
    // to the row below.
    EXPECT_LT(boxes[2]->y(), right->y());
    EXPECT_GT(boxes[5]->y(), right->y());
    // Indexes 0 to 4 are each followed by the next box, so Tab goes by segment number although the
    // boxes stand from right to left on the screen.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(boxes[i + 1], boxes[i]->nextInFocusChain()) << i;
    Click(boxes[2]);
    Click(boxes[3]);
    // Leaving stores the frame and its six cells. Boxes 2 and 3 are the last of the upper row and
    // the first of the lower one, so a mix-up of the rows would show in the array.
    Show(W::Item21_3_3_3);
    EXPECT_TRUE(card.Crowding);
    EXPECT_EQ((std::array<bool, 6>{false, false, true, true, false, false}), card.CrowdingCell);
    ClickTitle(wizard->Item20_3_3_3GroupBox);
    Click(wizard->Item20_3_3_3UpperCheckBox);
    // The heading loads what the two single pages stored one after the other: tremas and crowding,
    // hence "0011".
    Show(W::Item21_3_3);
    EXPECT_TRUE(card.Tremas);
    EXPECT_TRUE(card.TremasUpper);
    EXPECT_FALSE(card.TremasLower);
    EXPECT_EQ("0011", FrameStates(ContactFrames(*wizard)));
    EXPECT_TRUE(wizard->Item20_3_3_3UpperCheckBox->isChecked());
    EXPECT_TRUE(wizard->Item20_3_3_4CheckBoxes[3]->isChecked());
}

// Runs the same steps on 21.3.4 and 21.3.5, which differ only in their widgets and fields.
// "Preserved" and "broken" exclude each other on clicks, and here, unlike on the contact pages,
// "preserved" also empties the text.
TEST_F(ExaminationPagesTest, OrderPagesKeepPreservedAndBrokenApart)
{
    struct Page
    {
        int node;
        // Pointers to members: they name a widget or a field without an object and are applied to
        // the current wizard and card, so the table can outlive the wizards of the loop.
        QCheckBox* RusianCardWizard::*saved;
        RussianGroupBox* RusianCardWizard::*broken;
        QLineEdit* RusianCardWizard::*text;
        bool RusianCardData::*savedField;
        bool RusianCardData::*brokenField;
        std::wstring RusianCardData::*textField;
        const char16_t* title;
    };
    const std::vector<Page> pages = {
        {W::Item21_3_4, &W::SequenceSaveCheckBox, &W::SequenceBrokenGroupBox, &W::SequenceBrokenEdit,
         &RusianCardData::SequenceKept, &RusianCardData::SequenceBroken, &RusianCardData::SequenceBrokenText,
         u"21.3.4. Последовательность расположения зубов:"},
        {W::Item21_3_5, &W::SymmetricalSaveCheckBox, &W::SymmetricalBrokenGroupBox, &W::SymmetricalBrokenEdit,
         &RusianCardData::SymmetryKept, &RusianCardData::SymmetryBroken, &RusianCardData::SymmetryBrokenText,
         u"21.3.5. Симметричность расположения зубов:"}};
    for (const Page& p : pages) {
        // Both stored: loading leaves both; a text with the frame unticked stays, greyed.
        card = RusianCardData();
        card.*p.savedField = true;
        card.*p.brokenField = true;
        card.*p.textField = L"1.3 и 1.4";
        Open();
        Show(p.node);
        RusianCardWizard& w = *wizard;
        // The parentheses around w.*p.broken are needed because -> binds tighter than .*. The
        // parent is the page's numbered frame, whose title tells the two pages apart.
        EXPECT_EQ(U(p.title), static_cast<QGroupBox*>((w.*p.broken)->parentWidget())->title());
        EXPECT_EQ(U(u"нарушена "), (w.*p.broken)->title());
        EXPECT_TRUE((w.*p.saved)->isChecked());
        EXPECT_TRUE((w.*p.broken)->isChecked());
        EXPECT_EQ(U(u"1.3 и 1.4"), (w.*p.text)->text());
        // "сохранена" unticked then ticked: the frame is wiped.
        Click(w.*p.saved);
        // The first click unticks, the second ticks; it is the tick that unticks the other frame,
        // empties its text and disables it.
        Click(w.*p.saved);
        EXPECT_FALSE((w.*p.broken)->isChecked());
        EXPECT_TRUE((w.*p.text)->text().isEmpty());
        EXPECT_FALSE((w.*p.text)->isEnabled());
        ClickTitle(w.*p.broken);
        EXPECT_FALSE((w.*p.saved)->isChecked());
        // Typed after the frame was ticked, because the line editor is disabled until then.
        Type(w.*p.text, U(u"скученность"));
        w.NextItemClickedSlot();
        EXPECT_FALSE(card.*p.savedField);
        EXPECT_TRUE(card.*p.brokenField);
        EXPECT_EQ(L"скученность", card.*p.textField);
        wizard.reset();

        // The opposite case: a text whose frame is not ticked. It is shown but cannot be edited,
        // and leaving the page gives it back unchanged instead of dropping it.
        card = RusianCardData();
        card.*p.textField = L"стар";
        Open();
        Show(p.node);
        EXPECT_FALSE((wizard.get()->*p.broken)->isChecked());
        EXPECT_FALSE((wizard.get()->*p.text)->isEnabled());
        EXPECT_EQ(U(u"стар"), (wizard.get()->*p.text)->text());
        wizard->NextItemClickedSlot();
        EXPECT_EQ(L"стар", card.*p.textField);
        wizard.reset();
    }
}

// Items 24 to 27 in three rounds: a new card closed untouched, a card with every input set, and
// the same card opened again. A last step loads a diagnosis code that has no entry.
TEST_F(ExaminationPagesTest, ClosingPagesStoreTextsCodeAndConsent)
{
    // A new card: blank consent date and time, "Выбрать"; closed untouched, nothing invented.
    Open();
    Show(W::Item27);
    // A single space is what the editors show for a null date or time, so the field looks empty.
    EXPECT_EQ(QStringLiteral(" "), wizard->Item26DateEdit->text());
    EXPECT_EQ(QStringLiteral(" "), wizard->Item26TimeEdit->text());
    EXPECT_TRUE(wizard->Item26DateEdit->calendarPopup());
    Show(W::Item25);
    EXPECT_EQ(U(u"Выбрать"), wizard->Item24CodeComboBox->currentText());
    EXPECT_EQ(22, wizard->Item24CodeComboBox->count());
    // The list skips K07.7, and K07.8 stands at index 20. The stored code is the index in this
    // list and cannot be worked out from the diagnosis number.
    EXPECT_EQ(-1, wizard->Item24CodeComboBox->findText(QStringLiteral("K07.7"), Qt::MatchStartsWith));
    EXPECT_EQ(20, wizard->Item24CodeComboBox->findText(QStringLiteral("K07.8"), Qt::MatchStartsWith));
    Show(W::Item27);
    wizard->close();
    // Both the moment and its date are invalid: opening and closing the page must not put today's
    // date into the card.
    EXPECT_FALSE(card.ConsentDateTime.isValid());
    EXPECT_FALSE(card.ConsentDateTime.date().isValid());
    wizard.reset();

    // Every input set, stored, shown again; HTML-looking text survives as typed.
    const QString html = QStringLiteral("<b>ОПТГ</b> &amp; ТРГ\n2-я строка");
    Open();
    Show(W::Item24);
    wizard->Item23TextEdit->setPlainText(html);
    Show(W::Item25);
    wizard->Item24CodeComboBox->setCurrentIndex(15);
    wizard->Item24MainTextEdit->setPlainText(U(u"Дистальная окклюзия"));
    wizard->Item24ConcomitantTextEdit->setPlainText(U(u"<i>нет</i>"));
    Show(W::Item26);
    wizard->Item25TextEdit->setPlainText(U(u"брекет-система\nретенция"));
    Show(W::Item27);
    // Consent and refusal can be ticked together; the page does not make them exclude each other,
    // and both flags are expected below.
    Click(wizard->Item26ConsentCheckBox);
    Click(wizard->Item26RefusalCheckBox);
    // Two editors fill one field: 17 May 2024 and 14:30 are joined into a single ConsentDateTime.
    wizard->Item26DateEdit->setDate(QDate(2024, 5, 17));
    wizard->Item26TimeEdit->setTime(QTime(14, 30));
    QTest::keyClick(wizard.get(), Qt::Key_Escape);
    // The text holds a tag, an entity and a line break. An editor that read it as rich text would
    // give back something else.
    EXPECT_EQ(html.toStdWString(), card.AdditionalExaminations);
    EXPECT_EQ(15, card.ClinicalDiagnosisCode);
    EXPECT_EQ(L"Дистальная окклюзия", card.ClinicalDiagnosisMain);
    EXPECT_EQ(L"<i>нет</i>", card.ClinicalDiagnosisConcomitant);
    EXPECT_EQ(L"брекет-система\nретенция", card.TreatmentPlan);
    EXPECT_TRUE(card.ConsentGiven);
    EXPECT_TRUE(card.ConsentRefused);
    EXPECT_EQ(QDateTime(QDate(2024, 5, 17), QTime(14, 30)), card.ConsentDateTime);
    wizard.reset();

    // Reopened and closed untouched: every text as stored.
    Open();
    Show(W::Item24);
    EXPECT_EQ(html, wizard->Item23TextEdit->toPlainText());
    Show(W::Item25);
    // Index 15, stored above as the code, comes back as the entry K07.2.
    EXPECT_EQ(U(u"K07.2 Аномалии соотношений зубных дуг"), wizard->Item24CodeComboBox->currentText());
    EXPECT_EQ(U(u"<i>нет</i>"), wizard->Item24ConcomitantTextEdit->toPlainText());
    Show(W::Item27);
    EXPECT_EQ(QStringLiteral("17.05.2024"), wizard->Item26DateEdit->text());
    EXPECT_EQ(QTime(14, 30), wizard->Item26TimeEdit->time());
    // Only the date changed: the time stays.
    wizard->Item26DateEdit->setDate(QDate(2024, 6, 1));
    // Leaving the page joins the new date with the time still in its editor, so 14:30 survives.
    Show(W::Item25);
    EXPECT_EQ(QDateTime(QDate(2024, 6, 1), QTime(14, 30)), card.ConsentDateTime);
    // Choosing K01.0 keeps it shown and stores 11; the diagnosis text is left alone.
    wizard->Item24CodeComboBox->setCurrentIndex(11);
    EXPECT_EQ(U(u"K01.0 Ретенированные зубы"), wizard->Item24CodeComboBox->currentText());
    EXPECT_EQ(U(u"Дистальная окклюзия"), wizard->Item24MainTextEdit->toPlainText());
    wizard->close();
    EXPECT_EQ(11, card.ClinicalDiagnosisCode);
    EXPECT_EQ(html.toStdWString(), card.AdditionalExaminations);
    EXPECT_EQ(L"<i>нет</i>", card.ClinicalDiagnosisConcomitant);
    wizard.reset();

    // A code beyond the list leaves no current entry.
    card.ClinicalDiagnosisCode = 40;
    // The code was set to 40, and the 22 entries end at index 21.
    Open();
    Show(W::Item25);
    EXPECT_EQ(-1, wizard->Item24CodeComboBox->currentIndex());
    // Items 24 and 26 have no filler: the text area takes the page's height.
    Show(W::Item26);
    // One item in the layout is the frame alone. On these pages the text area is meant to grow, so
    // a filler would take its height.
    EXPECT_EQ(1, wizard->shownPage->layout()->count());
    EXPECT_GT(wizard->Item25TextEdit->height(), wizard->pageArea->viewport()->height() / 2);
}


// On the sagittal pages a ticked frame means "not normal", while the card stores the "normal"
// flag. A new card has that flag false, so both frames start ticked. The test also follows the two
// sizes, which are enabled by their boxes.
TEST_F(ExaminationPagesTest, SagittalFramesAreTickedForANewCardAndStoreTheirOpposite)
{
    Open();
    Show(W::Item21_4_1);
    RusianCardWizard& w = *wizard;
    EXPECT_TRUE(w.Item20_4_1_1GroupBox->isChecked());
    EXPECT_TRUE(w.Item20_4_1_2GroupBox->isChecked());
    for (QCheckBox* box : {w.SagitalSlitCheckBox, w.IncisiveReverseOcclusionCheckBox, w.ReverseSagitalSlitCheckBox,
                           w.DistalOcclusionRightCheckBox, w.MesialOcclusionLeftCheckBox})
        EXPECT_FALSE(box->isChecked());
    for (QDoubleSpinBox* spin : {w.SagitalSlitSpinBox, w.ReverseSagitalSlitSpinBox}) {
        // The size belongs to a box that is not ticked yet, so it is greyed and shows zero with
        // two decimals.
        EXPECT_FALSE(spin->isEnabled());
        EXPECT_EQ(QStringLiteral("0.00"), spin->text());
        EXPECT_LE(100, spin->minimumWidth());
    }
    EXPECT_EQ(U(u"слева "), w.DistalOcclusionLeftCheckBox->text());
    Click(w.SagitalSlitCheckBox);
    EXPECT_TRUE(w.SagitalSlitSpinBox->isEnabled());
    w.SagitalSlitSpinBox->setValue(3.25);
    // Unticking the box disables the size but does not clear it. Both the editor and, further
    // down, the card still hold 3.25.
    Click(w.SagitalSlitCheckBox);
    EXPECT_FALSE(w.SagitalSlitSpinBox->isEnabled());
    EXPECT_DOUBLE_EQ(3.25, w.SagitalSlitSpinBox->value());
    Click(w.ReverseSagitalSlitCheckBox);
    w.ReverseSagitalSlitSpinBox->setValue(1.5);
    Click(w.IncisiveReverseOcclusionCheckBox);
    Click(w.MesialOcclusionRightCheckBox);
    Click(w.DistalOcclusionLeftCheckBox);
    // Unticking the lateral frame by hand: normal, its boxes cleared.
    ClickTitle(w.Item20_4_1_2GroupBox);
    // The two lateral boxes ticked just before are cleared together with the frame, so the card
    // must not report a mesial or distal side beside a normal lateral part.
    EXPECT_FALSE(w.MesialOcclusionRightCheckBox->isChecked());
    Show(W::Item21_4_2);
    // The front frame is still ticked, hence not normal; the lateral one was unticked, hence
    // normal.
    EXPECT_FALSE(card.AnteriorSagittalNormal);
    EXPECT_FALSE(card.SagittalIncisalDisocclusion);
    EXPECT_FLOAT_EQ(3.25f, card.SagittalIncisalDisocclusionMm);
    EXPECT_TRUE(card.ReverseIncisalOcclusion);
    EXPECT_TRUE(card.ReverseIncisalDisocclusion);
    EXPECT_FLOAT_EQ(1.5f, card.ReverseIncisalDisocclusionMm);
    EXPECT_TRUE(card.LateralSagittalNormal);
    EXPECT_FALSE(card.MesialOcclusionRight);
    EXPECT_FALSE(card.DistalOcclusionLeft);

    // Shown again: the normal lateral part unticked with its content disabled.
    card.SagittalIncisalDisocclusion = true;
    card.SagittalIncisalDisocclusionMm = 120.0f;
    Show(W::Item21_4_1_1);
    EXPECT_TRUE(w.SagitalSlitSpinBox->isEnabled());
    EXPECT_DOUBLE_EQ(99.99, w.SagitalSlitSpinBox->value());
    // Enabled at loading because the reverse gap was stored as true above: the stored flag drives
    // the editor just as a click does.
    EXPECT_TRUE(w.ReverseSagitalSlitSpinBox->isEnabled());
    Show(W::Item21_4_1_2);
    EXPECT_FALSE(w.Item20_4_1_2GroupBox->isChecked());
    EXPECT_FALSE(w.DistalOcclusionRightCheckBox->isEnabled());
    // Neither page has a filler.
    EXPECT_EQ(1, w.shownPage->layout()->count());
}

// The states of the 21.4.2.1 inputs as a string: the three frames, then "прямая",
// "в норме", ">1/3", ">1/2", "травмирующая".
std::string VerticalStates(RusianCardWizard& w)
{
    // Two groups divided by a space, so "010 00010" reads as the deep frame ticked with ">1/2"
    // ticked. The test builds the same string from the card's flags.
    std::string s;
    for (QGroupBox* frame : {static_cast<QGroupBox*>(w.VerticalIncisiveGroupBox),
                             static_cast<QGroupBox*>(w.DeepIncisiveGroupBox),
                             static_cast<QGroupBox*>(w.DeepIncisiveDisocclusionGroupBox)})
        s += frame->isChecked() ? '1' : '0';
    s += ' ';
    for (QCheckBox* box : {w.DirectIncisiveOcclusionCheckBox, w.IncisiveOkCheckBox, w.DeepIncisiveThirdCheckBox,
                           w.DeepIncisiveHalfCheckBox, w.TraumaticOcclusionCheckBox})
        s += box->isChecked() ? '1' : '0';
    return s;
}

// Five choices of the front part exclude one another: the three frames, "прямая" and "в норме".
// The remaining boxes belong to a frame and lose their tick with it. Each case clicks its way to a
// state and compares it on the page and in the card.
TEST_F(ExaminationPagesTest, VerticalFindingsExcludeOneAnotherAndNormalWipesThem)
{
    // Steps: 'V', 'D', 'E' click the frames (vertical, deep, deep disocclusion),
    // 'p' "прямая", 'n' "в норме", 't' ">1/3", 'h' ">1/2", 'r' "травмирующая".
    struct Case
    {
        std::string clicks;
        std::string after;
    };
    // "ErV" ticks the deep disocclusion frame, then "травмирующая" in it; ticking the vertical
    // frame clears both and leaves "100 00000". "Dth" shows that the two overlaps replace each
    // other, "Dhh" that the second click on one leaves none.
    const std::vector<Case> cases = {
        {"Dh", "010 00010"},
        {"Dhn", "000 01000"},     // ">1/2" wiped with its frame
        {"DhnD", "010 00000"},    // ticked again: ">1/2" stays unticked
        {"Dth", "010 00010"},     // one overlap or none
        {"Dhh", "010 00000"},
        {"VD", "010 00000"},
        {"DEr", "001 00001"},
        {"ErV", "100 00000"},
        {"Dhp", "000 10000"},
        {"pn", "000 01000"},
        {"np", "000 10000"},
        {"Vn", "000 01000"},
        {"nn", "000 00000"},      // unticking "в норме" ticks nothing
    };
    for (const Case& c : cases) {
        card = RusianCardData();
        Open();
        Show(W::Item21_4_2_1);
        RusianCardWizard& w = *wizard;
        // The steps run in the order of the letters, and order matters: "pn" ends with "в норме",
        // "np" with "прямая".
        for (char step : c.clicks) {
            switch (step) {
            case 'V': ClickTitle(w.VerticalIncisiveGroupBox); break;
            case 'D': ClickTitle(w.DeepIncisiveGroupBox); break;
            case 'E': ClickTitle(w.DeepIncisiveDisocclusionGroupBox); break;
            case 'p': Click(w.DirectIncisiveOcclusionCheckBox); break;
            case 'n': Click(w.IncisiveOkCheckBox); break;
            case 't': Click(w.DeepIncisiveThirdCheckBox); break;
            case 'h': Click(w.DeepIncisiveHalfCheckBox); break;
            case 'r': Click(w.TraumaticOcclusionCheckBox); break;
            }
        }
        EXPECT_EQ(c.after, VerticalStates(w)) << c.clicks;
        wizard->NextItemClickedSlot();
        // Same layout as VerticalStates, so one expected string serves both. The empty std::string
        // in front makes + join characters; two chars on their own would be added as numbers.
        const std::string stored = std::string() + (card.VerticalIncisalDisocclusion ? '1' : '0') +
                                   (card.DeepIncisalOcclusion ? '1' : '0') +
                                   (card.DeepIncisalDisocclusion ? '1' : '0') + ' ' +
                                   (card.DirectIncisalOcclusion ? '1' : '0') +
                                   (card.VerticalAnteriorNormal ? '1' : '0') + (card.DeepOverlapOverThird ? '1' : '0') +
                                   (card.DeepOverlapOverHalf ? '1' : '0') + (card.TraumaticOcclusion ? '1' : '0');
        EXPECT_EQ(c.after, stored) << c.clicks;
        wizard.reset();
    }

    // Loading every flag leaves them all, both overlaps included; gaps over 99 show 99.
    card = RusianCardData();
    Open();
    // The whole card shown at opening holds the page under test. Another page is shown first, so
    // that the flags written next are not overwritten when the whole card is left.
    Show(W::Item21_3_5);
    card.VerticalIncisalDisocclusion = card.DeepIncisalOcclusion = card.DeepIncisalDisocclusion = true;
    card.DirectIncisalOcclusion = card.VerticalAnteriorNormal = card.TraumaticOcclusion = true;
    card.DeepOverlapOverHalf = card.DeepOverlapOverThird = true;
    card.VerticalGapMm = 150;
    card.VerticalGapTeeth = 4;
    card.LateralDisocclusion = card.VerticalLateralNormal = card.LateralDisocclusionLeft = true;
    Show(W::Item21_4_2);
    // Loading ticks everything stored, even combinations that clicks cannot produce, so an old
    // contradictory card is shown as it is.
    EXPECT_EQ("111 11111", VerticalStates(*wizard));
    EXPECT_EQ(99, wizard->VerticalSlitSpinBox->value());
    EXPECT_EQ(4, wizard->VerticalSlitTeethSpinBox->value());
    EXPECT_TRUE(wizard->DisocclusionGroupBox->isChecked());
    EXPECT_TRUE(wizard->DisocclusionOkCheckBox->isChecked());
    // 21.4.2.2: "в норме" wipes the frame, the frame unticks "в норме".
    Click(wizard->DisocclusionOkCheckBox);
    // The box was loaded ticked: the first click unticks it, the second ticks it and clears the
    // frame with its side boxes.
    Click(wizard->DisocclusionOkCheckBox);
    EXPECT_FALSE(wizard->DisocclusionGroupBox->isChecked());
    EXPECT_FALSE(wizard->DisocclusionLeftCheckBox->isChecked());
    ClickTitle(wizard->DisocclusionGroupBox);
    EXPECT_FALSE(wizard->DisocclusionOkCheckBox->isChecked());
    Click(wizard->DisocclusionRightCheckBox);
    // Unticking the vertical frame by hand sets its numbers to 0.
    ClickTitle(wizard->VerticalIncisiveGroupBox);
    // The gap goes from 99 to 0 with the frame, unlike the diastema widths and the sagittal sizes,
    // which stay when they are switched off.
    EXPECT_EQ(0, wizard->VerticalSlitSpinBox->value());
    Show(W::Item21_4);
    EXPECT_FALSE(card.VerticalIncisalDisocclusion);
    EXPECT_EQ(0, card.VerticalGapMm);
    // The left side was loaded as true but cleared by "в норме"; only the right one was ticked
    // afterwards.
    EXPECT_TRUE(card.LateralDisocclusion);
    EXPECT_TRUE(card.LateralDisocclusionRight);
    EXPECT_FALSE(card.LateralDisocclusionLeft);
    EXPECT_FALSE(card.VerticalLateralNormal);
}

// There are two levels of enabling here: the frame enables the direction boxes, and a direction
// enables the size of its own row. The upper and lower rows each allow one direction or none, and
// a row without a direction has no size.
TEST_F(ExaminationPagesTest, TheCentreShiftSizesFollowTheFrameAndTheDirections)
{
    // A stored shift with no direction keeps its size usable until a direction changes.
    card.CentreShift = true;
    card.CentreShiftUpperMm = 3;
    Open();
    Show(W::Item21_4_3_2);
    Show(W::Item21_4_3_1);
    RusianCardWizard& w = *wizard;
    EXPECT_EQ(U(u"Cмещение косметического центра "), w.OffsetSectionGroupBox->title());
    // 0x43 is the Latin capital C. The title does not start with the Cyrillic letter of the same
    // look, so the expected string above must use the Latin one as well.
    EXPECT_EQ(0x43, w.OffsetSectionGroupBox->title().at(0).unicode());
    // No direction is stored, yet the size of 3 can be edited: loading does not apply the
    // direction rule to a shift that already has a size.
    EXPECT_TRUE(w.OffsetUpperSpinBox->isEnabled());
    EXPECT_EQ(3, w.OffsetUpperSpinBox->value());
    // The frame's click: its content enabled, both sizes zeroed and disabled, "в норме" unticked.
    Click(w.OffsetSectionOkCheckBox);
    EXPECT_FALSE(w.OffsetSectionGroupBox->isChecked());
    // Ticking the frame again starts from nothing: the 3 loaded before is gone, and the sizes stay
    // disabled until a direction is chosen.
    ClickTitle(w.OffsetSectionGroupBox);
    EXPECT_TRUE(w.OffsetSectionGroupBox->isChecked());
    EXPECT_FALSE(w.OffsetSectionOkCheckBox->isChecked());
    for (QSpinBox* spin : {w.OffsetUpperSpinBox, w.OffsetLowerSpinBox}) {
        EXPECT_EQ(0, spin->value());
        EXPECT_FALSE(spin->isEnabled());
    }
    EXPECT_TRUE(w.OffsetUpperRightCheckBox->isEnabled());
    Click(w.OffsetUpperRightCheckBox);
    // A direction opens the size of its own row and no other; the lower one stays disabled.
    EXPECT_TRUE(w.OffsetUpperSpinBox->isEnabled());
    EXPECT_FALSE(w.OffsetLowerSpinBox->isEnabled());
    w.OffsetUpperSpinBox->setValue(2);
    Click(w.OffsetUpperLeftCheckBox); // the other direction of the row
    EXPECT_FALSE(w.OffsetUpperRightCheckBox->isChecked());
    // Going from right to left keeps the 2, because the row has a direction again as soon as the
    // click is handled.
    EXPECT_EQ(2, w.OffsetUpperSpinBox->value());
    Click(w.OffsetLowerRightCheckBox);
    w.OffsetLowerSpinBox->setValue(4);
    Click(w.OffsetLowerRightCheckBox); // no direction left: the size goes
    EXPECT_EQ(0, w.OffsetLowerSpinBox->value());
    EXPECT_FALSE(w.OffsetLowerSpinBox->isEnabled());
    // The size starts anew from 0 after the row was emptied, so the 1 set next is the value that
    // reaches the card, not the earlier 4.
    Click(w.OffsetLowerLeftCheckBox);
    w.OffsetLowerSpinBox->setValue(1);
    Show(W::Item21_4_3_2);
    EXPECT_TRUE(card.CentreShift);
    EXPECT_FALSE(card.CentreShiftNormal);
    EXPECT_TRUE(card.CentreShiftUpperLeft);
    EXPECT_FALSE(card.CentreShiftUpperRight);
    EXPECT_EQ(2, card.CentreShiftUpperMm);
    EXPECT_TRUE(card.CentreShiftLowerLeft);
    EXPECT_EQ(1, card.CentreShiftLowerMm);
    // A stored direction enables its row at loading.
    Show(W::Item21_4_3);
    // After a reload the direction is in the card, so its row opens with the stored 2 and needs no
    // click.
    EXPECT_TRUE(w.OffsetUpperSpinBox->isEnabled());
    EXPECT_EQ(2, w.OffsetUpperSpinBox->value());
    EXPECT_TRUE(w.OffsetLowerLeftCheckBox->isChecked());
    // Unticking the frame by hand clears directions and sizes.
    ClickTitle(w.OffsetSectionGroupBox);
    EXPECT_FALSE(w.OffsetUpperLeftCheckBox->isChecked());
    EXPECT_EQ(0, w.OffsetUpperSpinBox->value());
}

// The card has no field for "в норме" on this page, so the tick works on the boxes while the page
// is open and is lost when it is left. The test checks the mutual exclusion and then that loss.
TEST_F(ExaminationPagesTest, CrossOcclusionNormalIsNeitherLoadedNorStored)
{
    card.CrossBite = true;
    card.CrossBiteRightLingual = true;
    card.CrossBiteLeftVestibularLower = true;
    Open();
    Show(W::Item21_4_3_1);
    Show(W::Item21_4_3_2);
    RusianCardWizard& w = *wizard;
    std::array<QCheckBox*, 8>& boxes = w.CrossOcclusionCheckBoxes;
    // Eight boxes and then a sign for "в норме", plus for ticked. The boxes go in pairs, left side
    // at even indexes and right side at odd ones.
    auto states = [&] {
        std::string s;
        for (QCheckBox* box : boxes)
            s += box->isChecked() ? '1' : '0';
        return s + (w.Item20_4_3_2OkCheckBox->isChecked() ? "+" : "-");
    };
    // The two stored flags land on box 3, the right lingual kind, and box 6, the left lower
    // vestibular one.
    EXPECT_EQ("00010010-", states());
    // The "справа" column stands before "слева": the right box of a row is left of its left box.
    EXPECT_LT(boxes[1]->x(), boxes[0]->x());
    Click(w.Item20_4_3_2OkCheckBox);
    EXPECT_EQ("00000000+", states());
    Click(boxes[4]);
    EXPECT_EQ("00001000-", states());
    // From "00001000" the click on 5 adds a right-side kind, and the click on 1 replaces it, since
    // both are on the right. Box 4 is on the left and stays: "01001000".
    Click(boxes[5]);
    Click(boxes[1]); // one kind a side
    EXPECT_EQ("01001000-", states());
    Click(w.Item20_4_3_2OkCheckBox);
    // The click before this one ticked "в норме" and this one unticks it. Boxes 2, 7 and 0 are
    // then ticked in turn, with "в норме" clicked after each.
    Click(w.Item20_4_3_2OkCheckBox);
    Click(boxes[2]);
    Click(w.Item20_4_3_2OkCheckBox);
    Click(boxes[7]);
    Click(w.Item20_4_3_2OkCheckBox);
    Click(boxes[0]);
    Click(w.Item20_4_3_2OkCheckBox);
    EXPECT_EQ("00000000+", states());
    // One kind for the left and one for the right, the same two flags the test began with, now set
    // by clicks. The two palatal flags must stay false.
    Click(boxes[6]);
    Click(boxes[3]);
    Show(W::Item21_4_3_1);
    EXPECT_TRUE(card.CrossBite);
    EXPECT_TRUE(card.CrossBiteLeftVestibularLower);
    EXPECT_TRUE(card.CrossBiteRightLingual);
    EXPECT_FALSE(card.CrossBiteLeftPalatal);
    EXPECT_FALSE(card.CrossBiteRightPalatal);
    // Ticked "в норме" is not stored: the page comes back with it unticked.
    Show(W::Item21_4_3_2);
    Click(w.Item20_4_3_2OkCheckBox);
    Show(W::Item21_4_3_1);
    Show(W::Item21_4_3_2);
    EXPECT_EQ("00000000-", states());
}

// Compares the numbered titles below heading 21.4 in page order, then looks at the three direction
// headings, which group their parts and must not have a check box.
TEST_F(ExaminationPagesTest, TheOcclusionHeadingHoldsItsTenFramesInOrder)
{
    Open();
    Show(W::Item21_4);
    std::vector<QString> titles;
    // The prefix drops frames inside the pages that carry no item number, such as the one for the
    // shift of the centre.
    for (const auto& frame : Frames(wizard->shownPage))
        if (frame.second.startsWith(QStringLiteral("21.4")))
            titles.push_back(frame.second);
    const std::vector<QString> expected = {
        U(u"21.4. Окклюзия"), U(u"21.4.1. Сагиттальное направление:"), U(u"21.4.1.1. Передний отдел"),
        U(u"21.4.1.2. Боковой отдел"), U(u"21.4.2. Вертикальное направление"), U(u"21.4.2.1. Передний отдел"),
        U(u"21.4.2.2. Боковой отдел"), U(u"21.4.3. Трансверсальное направление"), U(u"21.4.3.1. Передний отдел"),
        U(u"21.4.3.2. Боковой отдел зубных рядов ")};
    EXPECT_EQ(expected, titles);
    for (int node : {W::Item21_4_1, W::Item21_4_2, W::Item21_4_3}) {
        auto* frame = qobject_cast<QGroupBox*>(wizard->GetNodePage(node)->layout()->itemAt(0)->widget());
        ASSERT_NE(nullptr, frame);
        EXPECT_FALSE(frame->isCheckable()) << node;
    }
}


// The age beside an X-ray date is worked out when a page is loaded and stored when it is left. The
// first part runs pairs of birth and X-ray dates, the second shows that editing a date does not
// change the age until a page is loaded again.
TEST_F(ExaminationPagesTest, XRayDatesShowTheirAgeInYearsAndNullDatesStayNull)
{
    struct Case
    {
        QDate birth;
        QDate taken;
        int age;
    };
    // The age is the difference of the years: December 2010 to January 2018 gives 8 although only
    // seven full years have passed. It is held between 0 and 99, so 120 becomes 99 and an X-ray
    // dated before the birth gives 0. If either date is null the age is 0.
    const std::vector<Case> cases = {
        {QDate(2010, 12, 15), QDate(2018, 1, 1), 8}, // years only
        {QDate(2010, 1, 1), QDate(2010, 12, 31), 0},
        {QDate(), QDate(2018, 1, 1), 0},             // no birth date: no age
        {QDate(2010, 1, 1), QDate(), 0},
        {QDate(1900, 1, 1), QDate(2020, 1, 1), 99},  // clamped to the box
        {QDate(2020, 1, 1), QDate(2010, 1, 1), 0},
    };
    for (const Case& c : cases) {
        card = RusianCardData();
        card.BirthDate = c.birth;
        card.OpgDate = c.taken;
        card.LateralCephDate = c.taken;
        Open();
        Show(W::Item22);
        RusianCardWizard& w = *wizard;
        EXPECT_EQ(c.age, w.OrthopantomogramAgeSpinBox->value()) << c.birth.toString().toStdString() << c.taken.toString().toStdString();
        EXPECT_EQ(c.age, w.LateralCephalogramAgeSpinBox->value());
        EXPECT_TRUE(w.OrthopantomogramAgeSpinBox->isReadOnly());
        EXPECT_EQ(c.taken.isValid() ? c.taken.toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral(" "),
                  w.OrthopantomogramDateEdit->text());
        // Spoils the stored ages while the page is open. After closing they must equal the ages on
        // the page, which shows that storing writes them.
        card.OpgAge = card.LateralCephAge = -5;
        wizard->close();
        EXPECT_EQ(c.taken, card.OpgDate);
        EXPECT_EQ(c.taken, card.LateralCephDate);
        // This date was not set in any case, and closing must leave it null.
        EXPECT_FALSE(card.FrontalCephDate.isValid());
        EXPECT_EQ(c.age, card.OpgAge);
        EXPECT_EQ(c.age, card.LateralCephAge);
        wizard.reset();
    }

    // The age is not recomputed on the page; each date editor stores its own date.
    card = RusianCardData();
    card.BirthDate = QDate(2012, 6, 1);
    Open();
    Show(W::Item22);
    RusianCardWizard& w = *wizard;
    w.OrthopantomogramDateEdit->setDate(QDate(2022, 3, 3));
    w.LateralCephalogramDateEdit->setDate(QDate(2022, 3, 4));
    w.FrontalCephalogramDateEdit->setDate(QDate(2022, 3, 5));
    // The birth year is 2012, so the new dates would make it 10; the page still shows the 0 it was
    // loaded with.
    EXPECT_EQ(0, w.OrthopantomogramAgeSpinBox->value());
    // The frontal cephalogram's editor uses the short format of the locale, while the
    // orthopantomogram above is shown as dd.MM.yyyy.
    EXPECT_EQ(QLocale().toString(QDate(2022, 3, 5), QLocale::ShortFormat), w.FrontalCephalogramDateEdit->text());
    Show(W::Item22_1);
    EXPECT_EQ(QDate(2022, 3, 3), card.OpgDate);
    EXPECT_EQ(QDate(2022, 3, 4), card.LateralCephDate);
    EXPECT_EQ(QDate(2022, 3, 5), card.FrontalCephDate);
    // 2022 - 2012, worked out now that a page with this field has been loaded again.
    EXPECT_EQ(10, w.OrthopantomogramAgeSpinBox->value());
    // The frontal cephalogram shown alone stores its date as well.
    Show(W::Item22_3);
    w.FrontalCephalogramDateEdit->setDate(QDate(2023, 1, 2));
    Show(W::Item22_2);
    EXPECT_EQ(QDate(2023, 1, 2), card.FrontalCephDate);
    EXPECT_EQ(10, w.LateralCephalogramAgeSpinBox->value());
}

// The blank dates of a new card: each takes a date typed in its own display format,
// starts a step and its calendar from today, and stays null until a date is entered.
struct BlankDate
{
    // Given to SCOPED_TRACE, so a failure inside the loop says which editor it was about.
    const char* what;
    int node;
    Components::NullableDateEdit* RusianCardWizard::*edit;
    // A plain function pointer; the lambdas in the table capture nothing and convert to it.
    QDate (*stored)(const RusianCardData&);
};

const BlankDate kBlankDates[] = {
    {"birth", W::Item4, &RusianCardWizard::Item3DateEdit, [](const RusianCardData& c) { return c.BirthDate; }},
    {"orthopantomogram", W::Item22_1, &RusianCardWizard::OrthopantomogramDateEdit,
     [](const RusianCardData& c) { return c.OpgDate; }},
    {"lateral cephalogram", W::Item22_2, &RusianCardWizard::LateralCephalogramDateEdit,
     [](const RusianCardData& c) { return c.LateralCephDate; }},
    {"frontal cephalogram", W::Item22_3, &RusianCardWizard::FrontalCephalogramDateEdit,
     [](const RusianCardData& c) { return c.FrontalCephDate; }},
    {"consent", W::Item27, &RusianCardWizard::Item26DateEdit,
     [](const RusianCardData& c) { return c.ConsentDateTime.date(); }},
};

// A click on the editor's text, away from the calendar button.
void ClickText(QDateEdit* edit)
{
    // Four pixels from the left edge, at half the height.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(4, edit->height() / 2));
}

void ClickCalendarButton(QDateEdit* edit)
{
    // Six pixels from the right edge, where the drop-down button of the editor is.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 6, edit->height() / 2));
}

// Takes each editor through typing, leaving it blank, stepping with the arrow keys and picking
// from the calendar. Where a value was entered by typing or in the calendar, the card is read
// after the "next" button, the way a user would leave the page.
TEST_F(ExaminationPagesTest, EveryBlankDateTakesTypedDigitsAndOpensItsCalendarOnToday)
{
    const QDate today = QDate::currentDate();
    for (const BlankDate& b : kBlankDates) {
        SCOPED_TRACE(b.what);
        // Typed with the separators, and as digits only where the month is a number.
        for (bool separators : {true, false}) {
            card = RusianCardData();
            Open();
            Show(b.node);
            Components::NullableDateEdit* edit = (*wizard).*b.edit;
            ASSERT_NE(nullptr, edit);
            EXPECT_EQ(QStringLiteral(" "), edit->text());
            // Built in the editor's own format, so the test follows the locale. With dd.MM.yyyy
            // this is "15.06.2012", and without separators "15062012".
            QString typed = QDate(2012, 6, 15).toString(edit->displayFormat());
            if (!separators) {
                // A format with a month name cannot be typed as digits alone, so this round is
                // left out for it.
                if (edit->displayFormat().contains(QStringLiteral("MMM")))
                    continue;
                typed.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            }
            ClickText(edit);
            QTest::keyClicks(edit, typed);
            EXPECT_EQ(QDate(2012, 6, 15), edit->date()) << typed.toStdString() << " shows "
                                                        << edit->text().toStdString();
            Click(wizard->nextItemButton);
            EXPECT_EQ(QDate(2012, 6, 15), b.stored(card)) << typed.toStdString();
            wizard.reset();
        }

        // Focus, Escape from the calendar: still blank and stored as null. Up and Down start
        // on today.
        card = RusianCardData();
        Open();
        Show(b.node);
        Components::NullableDateEdit* edit = (*wizard).*b.edit;
        ClickText(edit);
        // Opens the calendar while the editor is still blank. It has to start at today's month and
        // day, not at the earliest date the editor can hold.
        ClickCalendarButton(edit);
        QCalendarWidget* calendar = edit->calendarWidget();
        ASSERT_NE(nullptr, calendar);
        ASSERT_TRUE(calendar->isVisible());
        EXPECT_EQ(today.year(), calendar->yearShown());
        EXPECT_EQ(today.month(), calendar->monthShown());
        EXPECT_EQ(today, calendar->selectedDate());
        // The key goes to the part of the calendar that has the focus, or to the calendar itself
        // if none has.
        QTest::keyClick(calendar->focusWidget() != nullptr ? calendar->focusWidget() : calendar, Qt::Key_Escape);
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_EQ(QStringLiteral(" "), edit->text());
        Click(wizard->nextItemButton);
        // Opening the calendar and turning it down is not an entry, so the field stays null.
        EXPECT_TRUE(b.stored(card).isNull());
        Show(b.node);
        // Fetched again from the wizard, because the page was left and shown anew in between.
        edit = (*wizard).*b.edit;
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
            // Blanked before each key, so that both start from no date. The first step lands on
            // today itself and not on the day before or after.
            edit->SetNullableDate(QDate());
            ClickText(edit);
            QTest::keyClick(edit, key);
            EXPECT_EQ(today, edit->date()) << key;
        }
        // A day picked in the calendar (Return on today's) is taken.
        edit->SetNullableDate(QDate());
        ClickCalendarButton(edit);
        calendar = edit->calendarWidget();
        ASSERT_TRUE(calendar->isVisible());
        QTest::keyClick(calendar->focusWidget() != nullptr ? calendar->focusWidget() : calendar, Qt::Key_Return);
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_EQ(today, edit->date());
        Click(wizard->nextItemButton);
        EXPECT_EQ(today, b.stored(card));
        wizard.reset();
    }
}

// "Не определяется" style boxes govern the teeth text: while this one is ticked the text is empty
// and disabled. The test follows the rule on loading, on clicks and across the pages 22.1 and
// 22.1.3, then checks the frames of heading 22.
TEST_F(ExaminationPagesTest, BoneDestructionNoneEmptiesAndDisablesTheTeeth)
{
    card.BoneDestructionNone = true;
    card.BoneDestructionTeeth = L"3.6";
    card.CleftRight = card.CleftLeft = true;
    Open();
    Show(W::Item22_1);
    RusianCardWizard& w = *wizard;
    EXPECT_TRUE(w.DestructionNotPresentCheckBox->isChecked());
    // The stored "3.6" is not shown, since the tick beside it says there is no destruction.
    EXPECT_TRUE(w.DestructionTeethEdit->text().isEmpty());
    EXPECT_FALSE(w.DestructionTeethEdit->isEnabled());
    // Both stored sides show: one side or none acts on clicks only.
    EXPECT_TRUE(w.CleftRightCheckBox->isChecked());
    EXPECT_TRUE(w.CleftLeftCheckBox->isChecked());
    Click(w.DestructionNotPresentCheckBox);
    EXPECT_TRUE(w.DestructionTeethEdit->isEnabled());
    // Unticking makes the editor usable again but does not bring "3.6" back.
    EXPECT_TRUE(w.DestructionTeethEdit->text().isEmpty());
    Type(w.DestructionTeethEdit, U(u"4.6, 4.7"));
    // Leaving 22.1 stores the text, and its sub-page loads it from the card at once.
    Show(W::Item22_1_3);
    EXPECT_FALSE(card.BoneDestructionNone);
    EXPECT_EQ(L"4.6, 4.7", card.BoneDestructionTeeth);
    EXPECT_EQ(U(u"4.6, 4.7"), w.DestructionTeethEdit->text());
    Click(w.DestructionNotPresentCheckBox);
    EXPECT_FALSE(w.DestructionTeethEdit->isEnabled());
    Show(W::Item22_1_4);
    EXPECT_TRUE(card.BoneDestructionNone);
    // Ticking the box dropped the teeth typed before, in the card as well as on the page.
    EXPECT_EQ(L"", card.BoneDestructionTeeth);

    // The heading of 22: the date rows of 22.1 and 22.2, the four findings, the date of 22.3.
    Show(W::Item22);
    std::vector<QString> titles;
    // The depth is ignored here; only the order counts. One frame, "альвеолярного отростка", has
    // no number and follows the title of 22.1.2.
    for (const auto& frame : Frames(w.shownPage))
        titles.push_back(frame.second);
    const std::vector<QString> expected = {
        U(u"22. РЕНТГЕНОЛОГИЧЕСКОЕ ИССЛЕДОВАНИЕ "), U(u"22.1. Ортопантомография челюстей"),
        U(u"22.1.1. Асимметрия развития тел челюстей"), U(u"22.1.2. Врожденная расщелина"),
        U(u"альвеолярного отростка"), U(u"22.1.3. Деструкция костной ткани челюсти в области"),
        U(u"22.1.4. Атрофия костных перегородок в области"), U(u"22.2. ТРГ головы в боковой проекции"),
        U(u"22.3. Телерентгенография головы в прямой проекции")};
    EXPECT_EQ(expected, titles);
    EXPECT_EQ(QStringLiteral("dd.MM.yyyy"), w.LateralCephalogramDateEdit->displayFormat());
}


// The four tests store a number the way the tongue page does. The gaps are spin boxes with their
// own rounding and limits, which the second half checks on page 23.1.4.
TEST_F(ExaminationPagesTest, FunctionalTestsShowTheirCodesAndGapsToTwoDecimals)
{
    struct Case
    {
        int32_t RusianCardData::*field;
        std::vector<QCheckBox*> RusianCardWizard::*boxes;
        int stored;
        // Compared before the click, so it describes what the stored number shows; the effect of
        // the click is checked through the card.
        std::string shown;
        int clicked;
        int expected;
    };
    // Code 4 ticks the last of four boxes. 5 and -1 have no box and show nothing; with a click on
    // box 1 the former becomes 2, without a click the latter becomes 0. Clicking the chosen third
    // box of the midline question clears it, so 3 becomes 0.
    const std::vector<Case> cases = {
        {&RusianCardData::EschlerBittnerProfile, &W::Item22_1_1CheckBoxes, 4, "0001", -1, 4},
        {&RusianCardData::EschlerBittnerProfile, &W::Item22_1_1CheckBoxes, 5, "0000", 1, 2},
        {&RusianCardData::BackwardShiftPossible, &W::Item22_1_2ShiftCheckBoxes, 2, "01", 0, 1},
        {&RusianCardData::CentreLineOnOpening, &W::Item22_1_2MidlineCheckBoxes, 3, "001", 2, 0},
        {&RusianCardData::LipClosureTest, &W::Item22_1_3CheckBoxes, 1, "10", 1, 2},
        {&RusianCardData::LipClosureTest, &W::Item22_1_3CheckBoxes, -1, "00", -1, 0},
    };
    for (const Case& c : cases) {
        card = RusianCardData();
        card.*c.field = c.stored;
        Open();
        Show(W::Item23_1);
        std::vector<QCheckBox*>& boxes = wizard.get()->*c.boxes;
        EXPECT_EQ(c.shown, States(boxes)) << c.stored;
        if (c.clicked >= 0)
            Click(boxes[c.clicked]);
        Show(W::Item24);
        EXPECT_EQ(c.expected, card.*c.field) << c.stored;
        wizard.reset();
    }

    // The two Ilyina-Markosyan questions are answered independently.
    card = RusianCardData();
    card.CentreLineOnOpening = 2;
    Open();
    Show(W::Item23_1_2);
    Click(wizard->Item22_1_2ShiftCheckBoxes[1]);
    // The click on the shift question left the midline answer at 2. The next click changes the
    // midline to its first answer and in turn leaves the shift alone.
    EXPECT_EQ("010", States(wizard->Item22_1_2MidlineCheckBoxes));
    Click(wizard->Item22_1_2MidlineCheckBoxes[0]);
    EXPECT_EQ("01", States(wizard->Item22_1_2ShiftCheckBoxes));
    EXPECT_EQ(U(u"возможен:"), wizard->Item22_1_2ShiftCheckBoxes[0]->text());
    Show(W::Item23_1_4);
    EXPECT_EQ(2, card.BackwardShiftPossible);
    EXPECT_EQ(1, card.CentreLineOnOpening);

    // Gaps: rounded to two decimals, clamped to 0..99.99.
    struct Gap
    {
        float stored;
        QString shown;
        float expected;
    };
    // 2.345 is shown and stored as 2.35, and 120 is cut to 99.99. The rounding reaches the card
    // although nothing was edited, because leaving the page stores what the spin box holds.
    for (const Gap& g : std::vector<Gap>{{2.345f, "2.35", 2.35f}, {120.0f, "99.99", 99.99f}, {-1.0f, "0.00", 0.0f}}) {
        // The card is changed while 23.1.3 is shown, which does not hold the gaps; 23.1.4 then
        // loads the new values.
        Show(W::Item23_1_3);
        card.IncisorGapMaxOpening = g.stored;
        card.IncisorGapRest = g.stored;
        Show(W::Item23_1_4);
        EXPECT_EQ(g.shown, wizard->Item22_1_4MaxOpeningSpinBox->text()) << g.stored;
        EXPECT_EQ(g.shown, wizard->Item22_1_4RestSpinBox->text());
        Show(W::Item23_1_3);
        EXPECT_FLOAT_EQ(g.expected, card.IncisorGapMaxOpening) << g.stored;
        EXPECT_FLOAT_EQ(g.expected, card.IncisorGapRest);
    }
    Show(W::Item23);
    std::vector<QString> titles;
    // Keeps the titles that start with the item number, reduced to that number.
    for (const auto& frame : Frames(wizard->shownPage))
        if (frame.second.startsWith(QStringLiteral("23")))
            titles.push_back(frame.second.section(QLatin1Char(' '), 0, 0));
    EXPECT_EQ((std::vector<QString>{"23.", "23.1.", "23.1.1.", "23.1.2.", "23.1.3.", "23.1.4."}), titles);
    // "Профиль:" stands before the boxes on the 23.1.1 row.
    QLabel* profile = nullptr;
    for (QLabel* label : wizard->shownPage->findChildren<QLabel*>())
        if (label->text() == U(u"Профиль:"))
            profile = label;
    ASSERT_NE(nullptr, profile);
    EXPECT_LT(profile->x(), wizard->Item22_1_1CheckBoxes[0]->x());
    // The x positions compared above are relative to the parent, so they mean something only if
    // both widgets have the same one.
    EXPECT_EQ(profile->parentWidget(), wizard->Item22_1_1CheckBoxes[0]->parentWidget());
}


// Whether the picture shows a cross in a box: its centre pixel is dark.
bool Crossed(QWidget* picture, const QRect& box)
{
    // Box coordinates are those of the unscaled picture. Shown turns the centre into the pixel
    // where the scaled widget draws it, so the check works at both sizes used in the tests.
    const QImage shot = picture->grab().toImage();
    return qGray(shot.pixel(TestSupport::Shown(picture, box.center()))) < 100;
}

// Each arch has a form number: -1 for not stated, 0 for normal, 1 to 5 for a crossed box on the
// picture. A click on the picture writes straight to the card, and the normal-form box stands for
// both arches being 0. The test goes through clicks, loading and storing of the two together.
TEST_F(ExaminationPagesTest, ArchFormsAreMarkedOnThePictureAgainstTheNormalFormBox)
{
    // A new card: both forms unstated, the box unticked, no cross.
    Open();
    const QMetaObject* meta = wizard->metaObject();
    // Pins the tenth method the wizard class adds to its base. A signal, slot or invokable method
    // inserted, removed or moved in front of it shifts the index and fails here.
    EXPECT_EQ(QByteArray("UpdateArchImage(int)"), meta->method(meta->methodOffset() + 9).methodSignature());
    Show(W::Item21_3_2);
    RusianCardWizard& w = *wizard;
    Components::RussianArcPicture* picture = w.Item20_3_2ArcPicture;
    // Not stated is different from normal: with -1 the box for the normal form must stay unticked.
    EXPECT_EQ(-1, card.ArchFormUpper);
    EXPECT_FALSE(w.Item20_3_2CheckBox->isChecked());
    // At 800 x 600 the picture is scaled down to the page area's width.
    ASSERT_EQ(QSize(800, 600), w.size());
    EXPECT_EQ(QSize(800, 550), picture->sizeHint());
    EXPECT_LT(picture->width(), 800);
    EXPECT_LE(picture->mapTo(w.pageArea->viewport(), QPoint(picture->width(), 0)).x(), w.pageArea->viewport()->width());
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, TestSupport::Shown(picture, QPoint(400, 120)));
    EXPECT_EQ(2, card.ArchFormUpper);
    EXPECT_TRUE(Crossed(picture, Components::RussianArcPicture::Box(2, 0)));
    // The same box again removes the cross and gives 0, not the -1 the card started with.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, TestSupport::Shown(picture, QPoint(400, 120)));
    EXPECT_EQ(0, card.ArchFormUpper);
    card.ArchFormUpper = -1;
    // The upper form was put back to -1 in the card. Leaving with the normal-form box unticked
    // does not replace it, so the page opens again as for a new card.
    Show(W::Item21_3_1);
    // Wide enough for the picture's own size, where the box edges are its pixels.
    w.resize(1366, 768);
    Show(W::Item21_3_2);
    QApplication::processEvents();
    // Fetched again, as the page has been left and shown anew since the pointer was taken.
    picture = w.Item20_3_2ArcPicture;
    ASSERT_GE(picture->width(), 800);
    EXPECT_FALSE(w.Item20_3_2CheckBox->isChecked());
    // Box takes the form, 1 to 5, and the arch, 0 for the upper and 1 for the lower.
    for (int form = 1; form <= 5; ++form)
        for (int arch = 0; arch < 2; ++arch)
            EXPECT_FALSE(Crossed(picture, Components::RussianArcPicture::Box(form, arch))) << form;
    // Hits and misses at the box corners (edges included).
    struct Press
    {
        QPoint at;
        int upper;
        int lower;
    };
    // The presses build on each other. (111, 103) and (141, 133) are opposite corners of one box,
    // so the second undoes the first and gives 0, and (111, 134), one pixel lower, misses. A
    // choice in one arch leaves the other alone: the upper 5 stays while the lower goes from 4 to
    // 3.
    const std::vector<Press> presses = {
        {{111, 103}, 1, -1}, {{141, 133}, 0, -1}, {{111, 134}, 0, -1}, {{400, 120}, 2, -1},
        {{540, 360}, 5, -1}, {{245, 412}, 5, 4},  {{277, 412}, 5, 4},  {{689, 170}, 5, 3},
    };
    for (const Press& p : presses) {
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, p.at);
        EXPECT_EQ(p.upper, card.ArchFormUpper) << p.at.x() << "," << p.at.y();
        EXPECT_EQ(p.lower, card.ArchFormLower) << p.at.x() << "," << p.at.y();
    }
    // Within an arch one cross replaces another: the upper box 2 and the lower box 4 were chosen
    // on the way and are empty again.
    EXPECT_TRUE(Crossed(picture, Components::RussianArcPicture::Box(5, 0)));
    EXPECT_TRUE(Crossed(picture, Components::RussianArcPicture::Box(3, 1)));
    EXPECT_FALSE(Crossed(picture, Components::RussianArcPicture::Box(2, 0)));
    EXPECT_FALSE(Crossed(picture, Components::RussianArcPicture::Box(4, 1)));
    // Ticking the box sets both to 0 and removes the crosses at once.
    Click(w.Item20_3_2CheckBox);
    EXPECT_EQ(0, card.ArchFormUpper);
    EXPECT_EQ(0, card.ArchFormLower);
    EXPECT_FALSE(Crossed(picture, Components::RussianArcPicture::Box(5, 0)));
    // With both 0 a miss leaves the box; a lower form unticks it.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // A click outside the boxes must not run the rule that unticks the normal form.
    EXPECT_TRUE(w.Item20_3_2CheckBox->isChecked());
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(260, 395));
    EXPECT_FALSE(w.Item20_3_2CheckBox->isChecked());
    EXPECT_EQ(0, card.ArchFormUpper);
    // Only the clicked arch gets a form; the upper one keeps the 0 that the tick gave it.
    EXPECT_EQ(4, card.ArchFormLower);
    // A second click clears it without ticking the box again.
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(260, 395));
    EXPECT_EQ(0, card.ArchFormLower);
    // Both arches are 0 once more, but the tick follows from that only when the page is loaded,
    // not after a click.
    EXPECT_FALSE(w.Item20_3_2CheckBox->isChecked());
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(540, 395));
    Show(W::Item21_3_1);
    EXPECT_EQ(5, card.ArchFormLower);

    // Both 0 opens ticked and changes nothing; 0 and 3 opens unticked and keeps 3.
    card.ArchFormUpper = 0;
    card.ArchFormLower = 3;
    Show(W::Item21_3_2);
    EXPECT_FALSE(w.Item20_3_2CheckBox->isChecked());
    // One normal arch is not enough for the tick. The lower form 3 keeps its cross and is still
    // there after the page is left.
    EXPECT_TRUE(Crossed(w.Item20_3_2ArcPicture, Components::RussianArcPicture::Box(3, 1)));
    Show(W::Item21_3_1);
    EXPECT_EQ(3, card.ArchFormLower);
    card.ArchFormLower = 0;
    Show(W::Item21_3_2);
    // Now both are 0 in the card, so loading ticks the box.
    EXPECT_TRUE(w.Item20_3_2CheckBox->isChecked());
    Show(W::Item21_3_1);
    EXPECT_EQ(0, card.ArchFormUpper);
    EXPECT_EQ(0, card.ArchFormLower);
    // Ticked on the page after forms were clicked: leaving stores 0 for both.
    Show(W::Item21_3);
    // The heading opened with the box ticked, as both forms are 0, so this click unticks it.
    Click(w.Item20_3_2CheckBox);
    QTest::mouseClick(w.Item20_3_2ArcPicture, Qt::LeftButton, Qt::NoModifier,
                      TestSupport::Shown(w.Item20_3_2ArcPicture, QPoint(120, 150)));
    EXPECT_EQ(1, card.ArchFormLower);
    // Ticked by code and not by a click. Leaving the page must still store 0 for both arches, so
    // the tick counts at that moment and the form 1 just clicked does not.
    w.Item20_3_2CheckBox->setChecked(true);
    Show(W::Item21_3_1);
    EXPECT_EQ(0, card.ArchFormLower);
}

// Twelve sizes in one array, matched by index with the spin boxes and labels. The test checks the
// limits and rounding, the vertical and Tab order, and the place of the column beside or below the
// picture depending on the width.
TEST_F(ExaminationPagesTest, ArchSizesSitBesideTheirPictureAndStoreTwelveValues)
{
    for (int i = 0; i < 12; ++i)
        card.ArchSizes[i] = 10.0f + i + 0.125f;
    // Beyond the spin box, which stops at 999. The first size, 10.125, is shown with two decimals
    // as 10.13.
    card.ArchSizes[11] = 1234.0f;
    Open();
    Show(W::Item21_3_1);
    RusianCardWizard& w = *wizard;
    // The picture shows whole, without scroll bars.
    EXPECT_GE(w.Item20_3_1Picture->width(), 270);
    // Visible scroll bars would mean that part of the picture is cut off at this width.
    for (const QScrollBar* bar : w.Item20_3_1Picture->findChildren<QScrollBar*>())
        EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(U(u"Лонгитудинальная длина (Nance)"), w.Item20_3_1Labels[0]->text());
    EXPECT_EQ(U(u"Лонгитудинальная длина (Nance)"), w.Item20_3_1Labels[11]->text());
    EXPECT_EQ(U(u"Ширина апикального базиса (Haus)"), w.Item20_3_1Labels[6]->text());
    EXPECT_EQ(QStringLiteral("10.13"), w.Item20_3_1SpinBoxes[0]->text());
    EXPECT_DOUBLE_EQ(999.0, w.Item20_3_1SpinBoxes[11]->value());
    // Ends at 11 because each pass compares a box with its successor.
    for (int i = 0; i < 11; ++i) {
        EXPECT_LT(w.Item20_3_1SpinBoxes[i]->y(), w.Item20_3_1SpinBoxes[i + 1]->y()) << i;
        // The focus is put on box i and Tab is sent to whatever widget then has it; the focus must
        // arrive at box i + 1.
        w.Item20_3_1SpinBoxes[i]->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(w.Item20_3_1SpinBoxes[i + 1], QApplication::focusWidget()) << i;
    }
    // At 800 x 600 the sizes go under the picture; in a wider wizard beside it.
    const auto place = [&w](const QWidget* widget) { return QRect(widget->mapTo(w.shownPage, QPoint()), widget->size()); };
    ASSERT_EQ(QSize(800, 600), w.size());
    // Positions are mapped to the shown page first, because the picture and the boxes need not
    // share a parent.
    EXPECT_GT(place(w.Item20_3_1SpinBoxes[0]).top(), place(w.Item20_3_1Picture).bottom());
    w.resize(1280, 768);
    QApplication::processEvents();
    EXPECT_GT(place(w.Item20_3_1SpinBoxes[0]).left(), place(w.Item20_3_1Picture).right());
    // Beside also means that the first size starts above the picture's lower edge, not just to the
    // right of it.
    EXPECT_LT(place(w.Item20_3_1SpinBoxes[0]).top(), place(w.Item20_3_1Picture).bottom());
    // Multiples of 1.5 from 0 to 16.5, which a float holds exactly, all different, so a swapped
    // index would be noticed.
    for (int i = 0; i < 12; ++i)
        w.Item20_3_1SpinBoxes[i]->setValue(i * 1.5);
    Show(W::Item21_3_2);
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(i * 1.5f, card.ArchSizes[i]) << i;
    // The heading holds the five sub-pages in tree order.
    Show(W::Item21_3);
    for (int node : {W::Item21_3_1, W::Item21_3_2, W::Item21_3_3, W::Item21_3_4, W::Item21_3_5})
        EXPECT_NE(nullptr, w.GetNodePage(node)) << node;
    EXPECT_LT(w.Item20_3_1Picture->mapTo(w.shownPage, QPoint()).y(),
              w.Item20_3_2ArcPicture->mapTo(w.shownPage, QPoint()).y());
}

// The diary has no input widgets of its own: the picture writes each click directly into the 48
// flags of the card and draws its crosses from them. The test checks the hit areas at a scaled and
// at the full size, then the drawing.
TEST_F(ExaminationPagesTest, TheDiaryTogglesItsFlagsAsItIsClicked)
{
    Open();
    Show(W::Item29);
    Components::RussianJurnalPicture* diary = wizard->Item28JurnalPicture;
    ASSERT_NE(nullptr, diary);
    // At 800 x 600 the diary is scaled down to the page area's width, and a
    // click on a cell where it shows toggles that cell.
    ASSERT_EQ(QSize(800, 600), wizard->size());
    EXPECT_EQ(QSize(850, 330), diary->sizeHint());
    EXPECT_LT(diary->width(), 850);
    const QWidget* viewport = wizard->pageArea->viewport();
    EXPECT_LE(diary->mapTo(viewport, QPoint(diary->width(), 0)).x(), viewport->width());
    // The point is given in the unscaled picture, where it lies in cell 47, and is converted to
    // where the scaled widget shows that cell.
    QTest::mouseClick(diary, Qt::LeftButton, Qt::NoModifier, TestSupport::Shown(diary, QPoint(752, 297)));
    EXPECT_TRUE(card.DiaryDocumentation[47]);
    EXPECT_TRUE(Crossed(diary, Components::RussianJurnalPicture::Cell(47)));
    QTest::mouseClick(diary, Qt::LeftButton, Qt::NoModifier, TestSupport::Shown(diary, QPoint(752, 297)));
    EXPECT_FALSE(card.DiaryDocumentation[47]);
    // Wide enough for the diary's own size, where the cell edges are its pixels.
    wizard->resize(1366, 768);
    QApplication::processEvents();
    ASSERT_GE(diary->width(), 850);
    struct Press
    {
        QPoint at;
        int flag; // -1 none
    };
    // (430, 49) and (442, 60) are both in cell 0, so the second press turns it off again, while
    // (443, 60) is one pixel past the edge. The presses end with cells 1, 9, 39, 42 and 47 on.
    const std::vector<Press> presses = {
        {{593, 55}, 1},  {{436, 268}, 39}, {{436, 238}, 42}, {{430, 49}, 0},   {{442, 60}, 0},
        {{443, 60}, -1}, {{100, 55}, -1},  {{752, 297}, 47}, {{465, 84}, 9},
    };
    // The expected flags are kept beside the card and toggled in step. All 48 are compared after
    // every press, so a press that also changed another cell would show.
    std::array<bool, 48> expected{};
    for (const Press& p : presses) {
        QTest::mouseClick(diary, Qt::LeftButton, Qt::NoModifier, p.at);
        if (p.flag >= 0)
            expected[p.flag] = !expected[p.flag];
        EXPECT_EQ(expected, card.DiaryDocumentation) << p.at.x() << "," << p.at.y();
    }
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(expected[i], Crossed(diary, Components::RussianJurnalPicture::Cell(i))) << i;
    // The card holds the clicks without a saver: shown again after another entry.
    Show(W::Item27);
    Show(W::Item29);
    EXPECT_TRUE(Crossed(wizard->Item28JurnalPicture, Components::RussianJurnalPicture::Cell(39)));
    card.DiaryDocumentation.fill(true);
    // The flags were changed behind the widget's back, so it is told to draw itself again.
    wizard->Item28JurnalPicture->repaint();
    for (int i = 0; i < 48; ++i)
        EXPECT_TRUE(Crossed(wizard->Item28JurnalPicture, Components::RussianJurnalPicture::Cell(i))) << i;
    // Between the boxes nothing is drawn.
    const QImage shot = wizard->Item28JurnalPicture->grab().toImage();
    // With every cell crossed, a light pixel between the cells shows that the crosses stay inside
    // their boxes.
    EXPECT_GT(qGray(shot.pixel(500, 55)), 200);
}


// What a cell's menu showed, and the answer given to it.
struct MenuSeen
{
    // Stays false if the click opened no menu, which is itself an expected result for the cell
    // that is already current.
    bool opened = false;
    QPoint at;
    QStringList entries;
    bool selectedAfterChoice = false; // the table's selection right after the click
    bool selectedAfterEvents = false; // and once the events queued meanwhile are handled
    bool within250Ms = false;          // those were handled within 250 ms of the click
};

// Clicks a cell of the table and answers the menu that opens with the entry of that
// text, or with Escape for an empty text.
MenuSeen ClickCell(Components::RusianTable* table, int row, int column, const QString& entry)
{
    MenuSeen seen;
    // The click does not return until the menu is closed, so the answer has to come from a timer
    // that keeps firing while the menu is open.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Nothing is open yet, or the menu was answered on an earlier tick; each menu is answered
        // once.
        if (menu == nullptr || seen.opened)
            return;
        seen.opened = true;
        seen.at = menu->pos();
        for (QAction* action : menu->actions())
            seen.entries << action->text();
        // An empty text stands for giving up the menu; the entries are recorded before that, so
        // the caller can still check them.
        if (entry.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        for (QAction* action : menu->actions())
            if (action->text() == entry) {
                // The entry is clicked in the middle of its own rectangle, so the choice goes
                // through the menu's normal mouse handling.
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                return;
            }
        // No entry has the text asked for. Closing the menu lets the click return, and the
        // caller's checks then fail instead of the test hanging.
        menu->close();
    });
    poll.start();
    // Taken through the model index, so the click follows the column widths and row heights the
    // table really has.
    const QRect cell = table->visualRect(table->GetModel()->index(row, column));
    QElapsedTimer sinceClick;
    sinceClick.start();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The press selects the cell once the menu has closed; no event has been
    // handled since, so the choice's timer has not run yet.
    seen.selectedAfterChoice = table->selectionModel()->hasSelection();
    // Stopped before the waiting events are handled, so the timer answers nothing that belongs to
    // a later step.
    poll.stop();
    QApplication::processEvents();
    seen.selectedAfterEvents = table->selectionModel()->hasSelection();
    // Measured after the events were handled. The caller uses it to tell whether the selection
    // could still be expected at that point.
    seen.within250Ms = sinceClick.elapsed() < 250;
    return seen;
}

QColor Background(Components::RusianTable* table, int row, int column)
{
    // Asked from the model, not read from the screen, so the colour is exact and free of the
    // selection highlight.
    return table->GetModel()->data(table->GetModel()->index(row, column), Qt::BackgroundRole).value<QColor>();
}

QString CellText(Components::RusianTable* table, int row, int column)
{
    return table->GetModel()->data(table->GetModel()->index(row, column), Qt::DisplayRole).toString();
}

// Each jaw has a table of six rows and sixteen columns. Clicking a cell opens a menu that depends
// on the row, and the choice sets text, colour and a code in the card. The test covers loading,
// the menus, the delayed end of the selection, and storing.
TEST_F(ExaminationPagesTest, AnomalyTablesOfferTheirRowsMarksAndStoreTheirCodes)
{
    card.ToothAnomalies[3][2] = 11;  // unknown position code, upper jaw
    // The card keeps both jaws in one array: rows 0 to 5 for the upper table, 6 to 11 for the
    // lower one, hence the 6 + row.
    card.ToothAnomalies[6 + 4][0] = 2; // lower 38 "П"
    Open();
    Show(W::Item21_2_3);
    RusianCardWizard& w = *wizard;
    Components::RusianTable* upper = w.Item20_2_3UpperTable;
    Components::RusianTable* lower = w.Item20_2_3LowerTable;
    EXPECT_EQ(QStringLiteral("RussianTabble"), upper->objectName());
    EXPECT_EQ(QStringLiteral("18"), upper->GetModel()->horizontalHeaderItem(0)->text());
    EXPECT_EQ(QStringLiteral("28"), upper->GetModel()->horizontalHeaderItem(15)->text());
    EXPECT_EQ(QStringLiteral("38"), lower->GetModel()->horizontalHeaderItem(0)->text());
    EXPECT_EQ(QStringLiteral("48"), lower->GetModel()->horizontalHeaderItem(15)->text());
    EXPECT_EQ(U(u"сроков прорез"), lower->GetModel()->verticalHeaderItem(4)->text());
    EXPECT_LT(upper->y(), lower->y());
    // A code the row does not know leaves the cell white and empty, as if nothing were stored.
    EXPECT_EQ(QColor(255, 255, 255), Background(upper, 3, 2));
    EXPECT_TRUE(CellText(upper, 3, 2).isEmpty());
    EXPECT_EQ(U(u"П"), CellText(lower, 4, 0));
    EXPECT_EQ(QColor(QStringLiteral("blue")), Background(lower, 4, 0));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 16; ++c)
            if (!(r == 3 && c == 2)) {
                EXPECT_EQ(QColor(255, 255, 255), Background(upper, r, c)) << r << c;
            }

    // Row "положения": the ten position marks and "удалять", at the cell's corner.
    MenuSeen seen = ClickCell(upper, 3, 5, U(u"Тр - транспозиция"));
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ((QStringList{U(u"В - вестибулярное"), U(u"О - оральное"), U(u"Д - дистальное"), U(u"М - мезиальное"),
                           U(u"С - супраположение"), U(u"И - инфраположение"), U(u"Т - тортоаномалия"),
                           U(u"Тр - транспозиция"), U(u"Пр - протрузия"), U(u"Рт - ретрузия"), U(u"удалять")}),
              seen.entries);
    const QPoint corner = upper->mapToGlobal(upper->visualRect(upper->GetModel()->index(3, 5)).bottomRight());
    // The menu opens at the lower right corner of the cell, with two pixels allowed for rounding
    // and borders.
    EXPECT_LE((seen.at - corner).manhattanLength(), 2);
    EXPECT_EQ(U(u"Тр"), CellText(upper, 3, 5));
    EXPECT_EQ(QColor(246, 184, 12), Background(upper, 3, 5));
    // The selection goes 250 ms after the choice, not at once (on a loaded
    // machine the 250 ms may have passed before the events are handled).
    EXPECT_TRUE(seen.selectedAfterChoice);
    if (seen.within250Ms) {
        EXPECT_TRUE(seen.selectedAfterEvents);
    }
    EXPECT_TRUE(QTest::qWaitFor([upper] { return !upper->selectionModel()->hasSelection(); },
                                TestSupport::kWindowWaitMs));
    // The current cell again: no menu.
    EXPECT_FALSE(ClickCell(upper, 3, 5, U(u"удалять")).opened);
    // The menu belongs to moving to a cell, so a second click on the current one leaves its mark
    // as it is.
    EXPECT_EQ(U(u"Тр"), CellText(upper, 3, 5));

    struct Choice
    {
        Components::RusianTable* table;
        int row;
        int column;
        const char16_t* entry;
        const char16_t* text;
        QColor colour;
    };
    // The same code has a different text and colour in each row: "РУ" is dark green among the
    // eruption marks, "Рт" violet among the positions. The last choice clears the "П" loaded from
    // the card, which turns the cell white again.
    const std::vector<Choice> choices = {
        {upper, 0, 0, u"+", u"+", QColor(QStringLiteral("yellow"))},
        {upper, 2, 15, u"+", u"+", QColor(QStringLiteral("yellow"))},
        {lower, 5, 3, u"АВ - адентия вторичная", u"АВ", QColor(255, 255, 0)},
        {lower, 4, 7, u"РУ - раннее удаление", u"РУ", QColor(0, 128, 0)},
        {lower, 3, 9, u"Рт - ретрузия", u"Рт", QColor(246, 12, 246)},
        {lower, 4, 0, u"удалять", u"", QColor(255, 255, 255)},
    };
    for (const Choice& c : choices) {
        MenuSeen s = ClickCell(c.table, c.row, c.column, U(c.entry));
        EXPECT_TRUE(s.opened) << c.row << " " << c.column;
        EXPECT_EQ(U(c.text), CellText(c.table, c.row, c.column));
        EXPECT_EQ(c.colour, Background(c.table, c.row, c.column));
        // The first three rows know a single mark, so their menu has just "+" and the entry to
        // remove it.
        if (c.row <= 2) {
            EXPECT_EQ((QStringList{"+", U(u"удалять")}), s.entries);
        }
    }
    // Escape changes nothing and leaves the selection (the last choice's timer has run).
    seen = ClickCell(lower, 4, 0, QString());
    EXPECT_FALSE(seen.opened); // already current
    // At least the timer's 250 ms pass and then the timers due fire (a wait
    // alone may end on its last sleep, before they do).
    QTest::qWait(300);
    QCoreApplication::processEvents();
    // A cell that is not current, so the menu opens; Escape leaves it empty.
    seen = ClickCell(lower, 5, 4, QString());
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ((QStringList{U(u"АП - адентия первичная"), U(u"АВ - адентия вторичная"), U(u"СК - сверхкомплектный"),
                           U(u"удалять")}),
              seen.entries);
    EXPECT_TRUE(CellText(lower, 5, 4).isEmpty());
    QTest::qWait(300);
    // 300 ms have passed, longer than the 250 ms after which a choice drops the selection. No
    // choice was made, so no timer was started and the cell stays selected.
    EXPECT_TRUE(lower->selectionModel()->hasSelection());

    Show(W::Item21_2_2);
    // The code is the place of the entry in its menu, counted from one: "Тр" is the eighth of the
    // positions, "Рт" the tenth, "АВ" the second of the number marks. Removing a mark stores 0.
    EXPECT_EQ(8, card.ToothAnomalies[3][5]);
    // The cell looked empty but was not touched, so its code must come through storing unchanged
    // and not become 0.
    EXPECT_EQ(11, card.ToothAnomalies[3][2]); // unknown code kept
    EXPECT_EQ(1, card.ToothAnomalies[0][0]);
    EXPECT_EQ(1, card.ToothAnomalies[2][15]);
    EXPECT_EQ(2, card.ToothAnomalies[6 + 5][3]);
    EXPECT_EQ(3, card.ToothAnomalies[6 + 4][7]);
    EXPECT_EQ(10, card.ToothAnomalies[6 + 3][9]);
    EXPECT_EQ(0, card.ToothAnomalies[6 + 4][0]);
    EXPECT_EQ(0, card.ToothAnomalies[6 + 5][4]);
    // Shown again from the card.
    Show(W::Item21_2_3);
    // The page is built from the stored codes this time, so text and colour must follow from the
    // card as they did from the menu.
    EXPECT_EQ(U(u"Тр"), CellText(w.Item20_2_3UpperTable, 3, 5));
    EXPECT_EQ(U(u"РУ"), CellText(w.Item20_2_3LowerTable, 4, 7));
    EXPECT_EQ(QColor(0, 128, 0), Background(w.Item20_2_3LowerTable, 4, 7));
}


// One input of the examination items: set through its widget on a page, then the
// field it gives and the widget showing it again.
struct Input
{
    const char* name;
    // Works on any wizard passed in, so the same entry can be set in one wizard and looked for in
    // another.
    std::function<void(RusianCardWizard&)> set;
    std::function<bool(const RusianCardData&)> stored;
    std::function<bool(RusianCardWizard&)> shown;
};

// One entry for an input of most kinds on the examination pages. The whole-card test runs the list
// four ways: set, shown again, stored in the card and read back from a file.
const std::vector<Input>& ExaminationInputs()
{
    using C = const RusianCardData&;
    using Wz = RusianCardWizard&;
    // Built once and shared. Inside a frame the order of the steps matters: the title is clicked
    // first, because it enables what it holds. Fractions such as 41.25, 4.5 and 2.75 are exact in
    // a float, so the checks can compare with ==. For "lateral sagittal normal" the tick is
    // inverted: an unticked frame means normal.
    static const std::vector<Input> inputs = {
        {"upper frenulum low", [](Wz w) { Click(w.Item20_1_1CheckBoxes[2]); }, [](C c) { return c.UpperLipFrenulumLow; },
         [](Wz w) { return w.Item20_1_1CheckBoxes[2]->isChecked(); }},
        {"lower frenulum wide", [](Wz w) { Click(w.Item20_1_2CheckBoxes[1]); },
         [](C c) { return c.LowerLipFrenulumWide; }, [](Wz w) { return w.Item20_1_2CheckBoxes[1]->isChecked(); }},
        {"tongue frenulum short", [](Wz w) { Click(w.Item20_1_3CheckBoxes[0]); },
         [](C c) { return c.TongueFrenulumShort; }, [](Wz w) { return w.Item20_1_3CheckBoxes[0]->isChecked(); }},
        {"tongue", [](Wz w) { Click(w.Item20_1_4CheckBoxes[1]); }, [](C c) { return c.Tongue == 2; },
         [](Wz w) { return w.Item20_1_4CheckBoxes[1]->isChecked(); }},
        {"vestibule", [](Wz w) { Click(w.Item20_1_5CheckBoxes[0]); }, [](C c) { return c.Vestibule == 1; },
         [](Wz w) { return w.Item20_1_5CheckBoxes[0]->isChecked(); }},
        {"mucosa ulcers", [](Wz w) { Click(w.Item20_1_6CheckBoxes[4]); }, [](C c) { return c.MucosaUlcers; },
         [](Wz w) { return w.Item20_1_6CheckBoxes[4]->isChecked(); }},
        {"occlusion period", [](Wz w) { Click(w.Item20_2_1CheckBoxes[2]); }, [](C c) { return c.OcclusionPeriod == 3; },
         [](Wz w) { return w.Item20_2_1CheckBoxes[2]->isChecked(); }},
        {"hygiene", [](Wz w) { Click(w.Item20_2_2CheckBoxes[1]); }, [](C c) { return c.OralHygiene == 2; },
         [](Wz w) { return w.Item20_2_2CheckBoxes[1]->isChecked(); }},
        {"anomaly 16 position", [](Wz w) { ClickCell(w.Item20_2_3UpperTable, 3, 2, U(u"М - мезиальное")); },
         [](C c) { return c.ToothAnomalies[3][2] == 4; },
         [](Wz w) { return CellText(w.Item20_2_3UpperTable, 3, 2) == U(u"М"); }},
        {"anomaly 46 number", [](Wz w) { ClickCell(w.Item20_2_3LowerTable, 5, 13, U(u"СК - сверхкомплектный")); },
         [](C c) { return c.ToothAnomalies[11][13] == 3; },
         [](Wz w) { return CellText(w.Item20_2_3LowerTable, 5, 13) == U(u"СК"); }},
        {"arch size 4", [](Wz w) { w.Item20_3_1SpinBoxes[3]->setValue(41.25); },
         [](C c) { return c.ArchSizes[3] == 41.25f; }, [](Wz w) { return w.Item20_3_1SpinBoxes[3]->value() == 41.25; }},
        {"arch form", [](Wz w) { QTest::mouseClick(w.Item20_3_2ArcPicture, Qt::LeftButton, {},
                                                      TestSupport::Shown(w.Item20_3_2ArcPicture, QPoint(400, 150))); },
         [](C c) { return c.ArchFormLower == 2; },
         [](Wz w) { return Crossed(w.Item20_3_2ArcPicture, Components::RussianArcPicture::Box(2, 1)); }},
        {"upper diastema", [](Wz w) { ClickTitle(w.Item20_3_3_1GroupBox); w.Item20_3_3_1SpinBox->setValue(2.5); },
         [](C c) { return c.DiastemaUpper && c.DiastemaUpperMm == 2.5f; },
         [](Wz w) { return w.Item20_3_3_1GroupBox->isChecked() && w.Item20_3_3_1SpinBox->value() == 2.5; }},
        {"crowding", [](Wz w) { ClickTitle(w.Item20_3_3_4GroupBox); Click(w.Item20_3_3_4CheckBoxes[4]); },
         [](C c) { return c.Crowding && c.CrowdingCell[4]; },
         [](Wz w) { return w.Item20_3_3_4CheckBoxes[4]->isChecked(); }},
        {"sequence broken", [](Wz w) { ClickTitle(w.SequenceBrokenGroupBox); Type(w.SequenceBrokenEdit, U(u"1.2")); },
         [](C c) { return c.SequenceBroken && c.SequenceBrokenText == L"1.2"; },
         [](Wz w) { return w.SequenceBrokenEdit->text() == U(u"1.2"); }},
        {"symmetry kept", [](Wz w) { Click(w.SymmetricalSaveCheckBox); }, [](C c) { return c.SymmetryKept; },
         [](Wz w) { return w.SymmetricalSaveCheckBox->isChecked(); }},
        {"sagittal slit", [](Wz w) { Click(w.SagitalSlitCheckBox); w.SagitalSlitSpinBox->setValue(4.5); },
         [](C c) { return c.SagittalIncisalDisocclusion && c.SagittalIncisalDisocclusionMm == 4.5f; },
         [](Wz w) { return w.SagitalSlitSpinBox->value() == 4.5; }},
        {"lateral sagittal normal", [](Wz w) { ClickTitle(w.Item20_4_1_2GroupBox); },
         [](C c) { return c.LateralSagittalNormal; }, [](Wz w) { return !w.Item20_4_1_2GroupBox->isChecked(); }},
        {"deep over half", [](Wz w) { ClickTitle(w.DeepIncisiveGroupBox); Click(w.DeepIncisiveHalfCheckBox); },
         [](C c) { return c.DeepIncisalOcclusion && c.DeepOverlapOverHalf; },
         [](Wz w) { return w.DeepIncisiveHalfCheckBox->isChecked(); }},
        {"lateral disocclusion left", [](Wz w) { ClickTitle(w.DisocclusionGroupBox); Click(w.DisocclusionLeftCheckBox); },
         [](C c) { return c.LateralDisocclusionLeft; }, [](Wz w) { return w.DisocclusionLeftCheckBox->isChecked(); }},
        {"centre shift", [](Wz w) {
             // Frame, direction, size: the frame enables the directions, and the direction enables
             // the size of its row. In another order the 3 would be zeroed by the later clicks.
             ClickTitle(w.OffsetSectionGroupBox);
             Click(w.OffsetLowerRightCheckBox);
             w.OffsetLowerSpinBox->setValue(3);
         },
         [](C c) { return c.CentreShift && c.CentreShiftLowerRight && c.CentreShiftLowerMm == 3; },
         [](Wz w) { return w.OffsetLowerSpinBox->value() == 3; }},
        {"cross bite", [](Wz w) { ClickTitle(w.Item20_4_3_2GroupBox); Click(w.CrossOcclusionCheckBoxes[3]); },
         [](C c) { return c.CrossBite && c.CrossBiteRightLingual; },
         [](Wz w) { return w.CrossOcclusionCheckBoxes[3]->isChecked(); }},
        {"opg date", [](Wz w) { w.OrthopantomogramDateEdit->setDate(QDate(2021, 2, 3)); },
         [](C c) { return c.OpgDate == QDate(2021, 2, 3); },
         [](Wz w) { return w.OrthopantomogramDateEdit->date() == QDate(2021, 2, 3); }},
        {"asymmetry upper", [](Wz w) { Click(w.AsymetryUpCheckBox); }, [](C c) { return c.JawAsymmetryUpper; },
         [](Wz w) { return w.AsymetryUpCheckBox->isChecked(); }},
        {"cleft palate", [](Wz w) { Click(w.CleftPalateCheckBox); }, [](C c) { return c.CleftPalate; },
         [](Wz w) { return w.CleftPalateCheckBox->isChecked(); }},
        {"destruction teeth", [](Wz w) { Type(w.DestructionTeethEdit, U(u"3.6")); },
         [](C c) { return c.BoneDestructionTeeth == L"3.6"; },
         [](Wz w) { return w.DestructionTeethEdit->text() == U(u"3.6"); }},
        {"septa none", [](Wz w) { Click(w.AtrofyAreaNotPresentCheckBox); }, [](C c) { return c.SeptaAtrophyNone; },
         [](Wz w) { return w.AtrofyAreaNotPresentCheckBox->isChecked(); }},
        {"lateral ceph date", [](Wz w) { w.LateralCephalogramDateEdit->setDate(QDate(2021, 4, 5)); },
         [](C c) { return c.LateralCephDate == QDate(2021, 4, 5); },
         [](Wz w) { return w.LateralCephalogramDateEdit->date() == QDate(2021, 4, 5); }},
        {"frontal ceph date", [](Wz w) { w.FrontalCephalogramDateEdit->setDate(QDate(2021, 6, 7)); },
         [](C c) { return c.FrontalCephDate == QDate(2021, 6, 7); },
         [](Wz w) { return w.FrontalCephalogramDateEdit->date() == QDate(2021, 6, 7); }},
        {"eschler-bittner", [](Wz w) { Click(w.Item22_1_1CheckBoxes[3]); },
         [](C c) { return c.EschlerBittnerProfile == 4; }, [](Wz w) { return w.Item22_1_1CheckBoxes[3]->isChecked(); }},
        {"back shift", [](Wz w) { Click(w.Item22_1_2ShiftCheckBoxes[1]); },
         [](C c) { return c.BackwardShiftPossible == 2; },
         [](Wz w) { return w.Item22_1_2ShiftCheckBoxes[1]->isChecked(); }},
        {"lip closure", [](Wz w) { Click(w.Item22_1_3CheckBoxes[0]); }, [](C c) { return c.LipClosureTest == 1; },
         [](Wz w) { return w.Item22_1_3CheckBoxes[0]->isChecked(); }},
        {"gap at rest", [](Wz w) { w.Item22_1_4RestSpinBox->setValue(2.75); },
         [](C c) { return c.IncisorGapRest == 2.75f; }, [](Wz w) { return w.Item22_1_4RestSpinBox->value() == 2.75; }},
        {"additional methods", [](Wz w) { w.Item23TextEdit->setPlainText(QStringLiteral("<b>CT</b>")); },
         [](C c) { return c.AdditionalExaminations == L"<b>CT</b>"; },
         [](Wz w) { return w.Item23TextEdit->toPlainText() == QStringLiteral("<b>CT</b>"); }},
        {"diagnosis code", [](Wz w) { w.Item24CodeComboBox->setCurrentIndex(16); },
         [](C c) { return c.ClinicalDiagnosisCode == 16; }, [](Wz w) { return w.Item24CodeComboBox->currentIndex() == 16; }},
        {"treatment plan", [](Wz w) { w.Item25TextEdit->setPlainText(U(u"элайнеры")); },
         [](C c) { return c.TreatmentPlan == L"элайнеры"; },
         [](Wz w) { return w.Item25TextEdit->toPlainText() == U(u"элайнеры"); }},
        {"consent", [](Wz w) {
             // Tick, date and time together; the check on the card needs both the flag and the
             // joined date and time.
             Click(w.Item26ConsentCheckBox);
             w.Item26DateEdit->setDate(QDate(2024, 1, 9));
             w.Item26TimeEdit->setTime(QTime(9, 15));
         },
         [](C c) { return c.ConsentGiven && c.ConsentDateTime == QDateTime(QDate(2024, 1, 9), QTime(9, 15)); },
         [](Wz w) { return w.Item26ConsentCheckBox->isChecked() && w.Item26TimeEdit->time() == QTime(9, 15); }},
        {"diary", [](Wz w) { QTest::mouseClick(w.Item28JurnalPicture, Qt::LeftButton, {},
                                                 TestSupport::Shown(w.Item28JurnalPicture, QPoint(593, 211))); },
         [](C c) { return c.DiaryDocumentation[37]; },
         [](Wz w) { return Crossed(w.Item28JurnalPicture, Components::RussianJurnalPicture::Cell(37)); }},
    };
    return inputs;
}

// Goes the long way round with the whole card: fill it, leave and return, close, save the study,
// read it into another one and open that in a new wizard. After each station the same list of
// inputs is checked, so a failure shows where a value was lost.
TEST_F(ExaminationPagesTest, TheWholeCardStoresEveryInputOfItems1To29AndTheStudyKeepsIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::unique_ptr<Studies::Study> saved = StudyTest::SampleStudy(1, 1);
    RusianCardData& modelCard = *saved->GetModels().front()->rusianCard;
    // Differs from the date that is typed into the birth date page later. The age checked below
    // comes from the typed one, so a stale value would be noticed.
    modelCard.BirthDate = QDate(2011, 5, 5);
    wizard = std::make_unique<RusianCardWizard>(saved.get(), &modelCard, U(u"МЕДИЦИНСКАЯ КАРТА"), nullptr);
    wizard->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.get(), TestSupport::kWindowWaitMs));
    // Items 1 to 20 first, then the examination.
    FillPages(*wizard);
    // The wizard opened on the whole card, so every input of the list is on screen and no page has
    // to be chosen.
    for (const Input& input : ExaminationInputs())
        input.set(*wizard);
    // Other entries shown and back: the whole card again.
    wizard->NextItemClickedSlot();
    wizard->PrevItemClickedSlot();
    // Next and back must land on the whole card again; on a single page most inputs of the list
    // could not be looked up.
    ASSERT_EQ(W::WholeCard, wizard->GetShownNode());
    ExpectShown(*wizard);
    for (const Input& input : ExaminationInputs())
        EXPECT_TRUE(input.shown(*wizard)) << input.name;
    // Closes the wizard, which stores the page for the last time before the card is compared field
    // by field.
    QTest::keyClick(wizard.get(), Qt::Key_Escape);
    ExpectFilled(modelCard, W::WholeCard);
    for (const Input& input : ExaminationInputs())
        EXPECT_TRUE(input.stored(modelCard)) << input.name;
    // 2021 - 2009: from the birth date typed on page 4, once the page came back.
    EXPECT_EQ(12, modelCard.OpgAge);
    // The first wizard is gone before the study is saved, so the file gets exactly the card
    // checked above.
    wizard.reset();

    // Saved and read back through the study file.
    saved->SetSaveFile(folder.filePath(QStringLiteral("card.qzt")).toStdWString(), nullptr, false);
    ASSERT_TRUE(saved->Save());
    // A separate study, so the values below can only come from the file.
    Studies::Study read(false);
    read.SetStudyFile(folder.filePath(QStringLiteral("card.qzt")).toStdWString(), nullptr);
    ASSERT_TRUE(read.Load(nullptr, false, false));
    RusianCardData& readCard = *read.GetModels().front()->rusianCard;
    ExpectFilled(readCard, W::WholeCard);
    EXPECT_EQ(12, readCard.OpgAge);
    for (const Input& input : ExaminationInputs())
        EXPECT_TRUE(input.stored(readCard)) << input.name;
    // And shown by a new wizard on the card read.
    wizard = std::make_unique<RusianCardWizard>(&read, &readCard, U(u"МЕДИЦИНСКАЯ КАРТА"), nullptr);
    // Nothing was entered in this wizard; what it shows comes from the card that was read.
    wizard->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wizard.get(), TestSupport::kWindowWaitMs));
    ExpectShown(*wizard);
    for (const Input& input : ExaminationInputs())
        EXPECT_TRUE(input.shown(*wizard)) << input.name;
    // The passport part leaves items 19 to 27 alone.
    Show(W::PassportPart);
    // Written while the passport part is on screen. If leaving it stored more than its own items,
    // the old plan and tongue code would overwrite these two.
    readCard.TreatmentPlan = L"kept";
    readCard.Tongue = 3;
    Show(W::Item1);
    EXPECT_EQ(L"kept", readCard.TreatmentPlan);
    EXPECT_EQ(3, readCard.Tongue);
    // The wizard is a member of the fixture and would outlive the two studies, which are local to
    // this test, so it is released while they still exist.
    wizard.reset();
}


TEST_F(ExaminationPagesTest, HtmlLookingNotesSurviveAnOpenAndClose)
{
    // Each text editor loads its field as plain text, so storing gives it back unchanged.
    const std::wstring note = L"<b>срочно</b> &lt;1&gt; <i>K07.2</i>";
    // One row for each text editor. Item 25 has two of them, the main and the concomitant
    // diagnosis, and therefore appears twice.
    struct Case
    {
        int node;
        std::wstring RusianCardData::*field;
    };
    const std::vector<Case> cases = {
        {W::Item17_1, &RusianCardData::ReferralMainDiagnosis},
        {W::Item17_2, &RusianCardData::ReferralComplicationDiagnosis},
        {W::Item19_8, &RusianCardData::PastDiseasesOtherText},
        {W::Item24, &RusianCardData::AdditionalExaminations},
        {W::Item25, &RusianCardData::ClinicalDiagnosisMain},
        {W::Item25, &RusianCardData::ClinicalDiagnosisConcomitant},
        {W::Item26, &RusianCardData::TreatmentPlan},
    };
    for (const Case& c : cases) {
        card = RusianCardData();
        // Set in every case, though it matters to one row: the text of 19.8 belongs to this tick.
        card.PastDiseasesOther = true;
        card.*c.field = note;
        Open();
        Show(c.node);
        // Nothing is edited. Closing alone stores the page, which is enough to change the note if
        // the editor had read the tags or entities as formatting.
        wizard->close();
        EXPECT_EQ(note, card.*c.field) << c.node;
        wizard.reset();
    }
}

} // namespace
