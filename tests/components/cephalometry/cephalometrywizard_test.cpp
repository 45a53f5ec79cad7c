// The definition wizard driven page by page: navigation and its rules, the
// messages of the points, lines and functions pages, text cleaning, IDs and
// references through moves and removals, help picture marks, saving, and
// the tab's create and edit commands.
#include "components/cephalometry/cephalometrywizard.h"

#include "applicationsettings/settings.h"
#include "cephalometry/cephalometry.h"
#include "components/cephalometry/cephalometryhelppicture.h"
#include "components/cephalometry/cephalometrytabwidget.h"
#include "components/widgets/colorpickwidget.h"
#include "components/pictures/picturedialogs.h"
#include "support/smallcephalometry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Vreo;
using ApplicationSettings::Settings;
using Components::CephalometryWizard;

namespace {

// Scripted replacement for the message boxes and file dialogs. It registers itself on construction
// and resets the hook to null on destruction, so two must not overlap: the end of the inner one
// would also unregister the outer one. What the program says is collected in said, in call order,
// so a test can compare the whole conversation and not just the last message.
class Answers : public Components::PictureDialogs
{
public:
    Answers() { PictureDialogs::Set(this); }
    ~Answers() override { PictureDialogs::Set(nullptr); }
    void Critical(QWidget*, const QString& title, const QString& text) override { said << title + ": " + text; }
    bool Question(QWidget*, const QString& title, const QString& text) override
    {
        // The question is recorded before it is answered, so it appears in said even when no
        // answer was scripted. With answers empty the reply is No, which keeps an unexpected
        // question from confirming anything.
        said << title + ": " + text;
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    QString SaveFileName(QWidget*, const QString& title, const QString& path, const QString& filter) override
    {
        said << title + ": " + path + " " + filter;
        // "=" takes the proposed path, as a user who just presses Save.
        const QString answer = saveAs.isEmpty() ? QString() : saveAs.takeFirst();
        // An empty string stands for a cancelled dialog, so a test that scripts no path behaves
        // like a user who presses Cancel.
        return answer == "=" ? path : answer;
    }
    // No modal loop runs here. The callback gets the dialog, works it directly and returns the
    // result code; without a callback the dialog counts as rejected.
    int Exec(QDialog* dialog) override { return onExec ? onExec(dialog) : QDialog::Rejected; }

    QStringList said;
    QList<bool> answers;
    QStringList saveAs;
    std::function<int(QDialog*)> onExec;
};

// The tests' small analysis (support/smallcephalometry.h).
const char* const kDefinition = TestSupport::kSmallCephalometry;

// The same analysis with IDs that are not list positions.
const char* const kGaps = R"(<?xml version="1.0" encoding="UTF-8"?>
<Cephalometry Name="Gaps" UseR="0">
 <Points>
  <Point ID="10" Name="Sella" Sign="S"/>
  <Point ID="20" Name="Nasion" Sign="N"/>
  <Point ID="30" Name="A_point" Sign="A"/>
  <Point ID="40" Name="Middle" Sign="M" Function="2" Arg1="10" Arg2="20" Arg3="0"/>
 </Points>
 <Lines>
  <Line ID="7" Name="SN" Sign="SN" P1="10" P2="20"/>
  <Line ID="9" Name="NA" Sign="NA" P1="20" P2="30"/>
 </Lines>
 <Functions>
  <Function ID="0" Name="SNA" Sign="SNA" Task="4" ARG1="10" ARG2="20" ARG3="30" Angle="0" Exp="82" Dev="3.5"/>
  <Function ID="1" Name="SN-NA" Sign="SN/NA" Task="5" ARG1="7" ARG2="9" Angle="1" Exp="10" Dev="2"/>
  <Function ID="2" Name="M-A" Sign="M-A" Task="1" ARG1="40" ARG2="30" Exp="5" Dev="1"/>
 </Functions>
</Cephalometry>
)";

// A failed ASSERT leaves this function but not its caller. The test is marked as failed, yet goes
// on with a missing file unless the caller checks.
void Write(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Gives the row texts from top to bottom, so one comparison checks order, count and wording
// together.
QStringList Rows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Every function's value with the points placed by name.
std::map<std::wstring, float> Values(const Cephalometry::Cephalometry& definition)
{
    // Positions are keyed by name because names survive renumbering while IDs and list positions
    // do not. That lets the same analysis be measured before and after a move or removal.
    static const std::map<std::wstring, Math::Point> kAt = {{L"Sella", {0.0f, 0.0f, 0.0f}},
                                                            {L"Nasion", {0.0f, 60.0f, 10.0f}},
                                                            {L"A_point", {0.0f, 55.0f, -40.0f}},
                                                            {L"B_point", {0.0f, 50.0f, -80.0f}}};
    // The measuring is done on a copy, so the wizard's own definition gets no positions and no
    // placed flags.
    Cephalometry::Cephalometry placed(nullptr);
    placed.points = definition.points;
    placed.lines = definition.lines;
    placed.functions = definition.functions;
    for (auto& p : placed.points) {
        const auto at = kAt.find(p.name);
        // A name outside the table, such as Middle, keeps the position it was copied with and is
        // still marked as placed below.
        if (at != kAt.end())
            p.position = at->second;
        p.placed = true;
    }
    std::map<std::wstring, float> values;
    // Results are keyed by function name, so two functions with the same name would leave one
    // entry, the later one's. Expected value and deviation are not passed on and do not affect the
    // comparison.
    for (const auto& f : placed.functions)
        values[f.name] = placed.GetFunctionValue(f.task, f.arg1, f.arg2, f.arg3, f.arg4, f.angle, false);
    return values;
}

// Delivers the event synchronously through sendEvent, so its effects can be checked right after
// the call without running the event loop. The position is in the widget's own coordinates; the
// global one is derived from it.
void Send(QWidget& widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, const QPoint& at)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The last two button arguments differ on purpose: button is the one that changed, buttons the
// ones still held. On release the left button has changed and none is held, hence NoButton.
void ClickAt(QWidget& widget, const QPoint& at)
{
    Send(widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
    Send(widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
}

// Gives each test its own temporary folder holding a fresh Steiner.xml, plus helpers that work the
// wizard through its real buttons. Tests therefore share no files through this fixture and may
// change theirs freely.
class CephalometryWizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(dir.isValid());
        fixture = dir.filePath("Steiner.xml");
        Write(fixture, kDefinition);
    }

    // Returns a shown wizard on its first page with the file loaded. The definition is opened
    // before show, and the enter event comes last because the Next button stays disabled until the
    // pointer has entered the window.
    std::unique_ptr<CephalometryWizard> Opened(const QString& file)
    {
        auto wizard = std::make_unique<CephalometryWizard>("Edit cephalometry", nullptr);
        wizard->OpenDefinition(file.toStdWString());
        wizard->show();
        QApplication::processEvents();
        Enter(*wizard);
        return wizard;
    }
    // click() on a disabled button does nothing, so this silently stays on the page when the rules
    // forbid leaving it. GoTo relies on that to notice a refusal.
    static void Next(CephalometryWizard& w)
    {
        w.button(QWizard::NextButton)->click();
        QApplication::processEvents();
    }
    static void Back(CephalometryWizard& w)
    {
        w.button(QWizard::BackButton)->click();
        QApplication::processEvents();
    }
    // Walks forward through Next, so the enabling rules of the pages in between apply as they
    // would for a user. It cannot go back: with a page at or before the current one the loop does
    // not run.
    static void GoTo(CephalometryWizard& w, int page)
    {
        while (w.currentId() < page) {
            const int was = w.currentId();
            Next(w);
            // Without this check a disabled Next would loop forever. The ASSERT leaves GoTo but
            // not the test, which then continues on the page where it got stuck.
            ASSERT_NE(was, w.currentId()) << "Next did not leave page " << was;
        }
    }
    // Imitates the pointer entering the window. The wizard refreshes its title and the Next button
    // on this event, so tests send it after changes that do not refresh them at once.
    static void Enter(CephalometryWizard& w)
    {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&w, &enter);
    }

    // QTemporaryDir deletes the folder and its contents when the fixture object is destroyed, so
    // files written under it need no cleanup in the tests.
    QTemporaryDir dir;
    QString fixture;
};

// ---- The frame ----

TEST_F(CephalometryWizardTest, TheFrameAndItsPages)
{
    CephalometryWizard w("Creating cephalometry", nullptr);
    EXPECT_EQ("Creating cephalometry", w.windowTitle());
    EXPECT_EQ(QSize(600, 600), w.size());
    EXPECT_EQ(QSize(600, 600), w.minimumSize());
    EXPECT_EQ(Qt::ApplicationModal, w.windowModality());
    EXPECT_EQ(QWizard::ClassicStyle, w.wizardStyle());
    EXPECT_EQ((QList<int>{0, 1, 2, 3, 4}), w.pageIds());
    // Next starts disabled and stays so through show(); the enter event further down is what
    // enables it. A test that skips Enter cannot leave the first page.
    EXPECT_FALSE(w.button(QWizard::NextButton)->isEnabled());
    EXPECT_TRUE(w.hasMouseTracking());
    w.show();
    QApplication::processEvents();
    EXPECT_EQ("Creating cephalometry", w.windowTitle()) << "until the pointer comes";
    EXPECT_FALSE(w.button(QWizard::NextButton)->isEnabled());
    Enter(w);
    EXPECT_EQ("Edit analyse name", w.windowTitle());
    EXPECT_TRUE(w.button(QWizard::NextButton)->isEnabled()) << "also with an empty name";
}

// Builds an analysis from nothing and checks at each page what is needed to go on: three points,
// no line, and one function.
TEST_F(CephalometryWizardTest, NextFollowsThePointAndFunctionCounts)
{
    Answers answers;
    CephalometryWizard w("Creating cephalometry", nullptr);
    w.show();
    QApplication::processEvents();
    Enter(w);
    Next(w);
    ASSERT_EQ(CephalometryWizard::kPointsPage, w.currentId());
    EXPECT_EQ("Edit points", w.windowTitle());
    const auto& p = w.Points();
    for (int i = 0; i < 3; ++i) {
        // Checked before each add, so with 0, 1 and 2 points. The check after the loop then sees
        // 3, the smallest count that lets the user on.
        EXPECT_FALSE(w.button(QWizard::NextButton)->isEnabled()) << i << " points";
        p.name->setText(QString("P%1").arg(i));
        p.sign->setText(QString("s%1").arg(i));
        p.add->click();
    }
    // No enter event was sent since the last add, so adding a point refreshes Next by itself.
    // Removing one does not, which is why Enter is called after the removal below.
    EXPECT_TRUE(w.button(QWizard::NextButton)->isEnabled());
    EXPECT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    // Removing one disables Next again at the next refresh.
    p.list->setCurrentRow(2);
    p.remove->click();
    Enter(w);
    EXPECT_FALSE(w.button(QWizard::NextButton)->isEnabled());
    // Brings the count back to three. The new point lands at position 2, behind P0 and P1, which
    // is the order the boxes of the lines page show below.
    p.name->setText("P3");
    p.sign->setText("s3");
    p.add->click();

    Next(w);
    ASSERT_EQ(CephalometryWizard::kLinesPage, w.currentId());
    EXPECT_EQ("Edit lines", w.windowTitle());
    // Lines are optional: Next is enabled here with none defined.
    EXPECT_TRUE(w.button(QWizard::NextButton)->isEnabled());
    // Entry 0 is the prompt, so entry i stands for point i - 1. The tests below rely on this
    // shift: choosing index 1 stores point 0.
    EXPECT_EQ((QStringList{"Choose first point", "P0[ s0 ]", "P1[ s1 ]", "P3[ s3 ]"}),
              [&] {
                  QStringList entries;
                  for (int i = 0; i < w.Lines().firstPoint->count(); ++i)
                      entries << w.Lines().firstPoint->itemText(i);
                  return entries;
              }());
    Next(w);
    ASSERT_EQ(CephalometryWizard::kFunctionsPage, w.currentId());
    EXPECT_EQ("Edit functions", w.windowTitle());
    EXPECT_FALSE(w.button(QWizard::NextButton)->isEnabled());
    const auto& f = w.Functions();
    // Twelve kinds and the prompt. Because the prompt takes entry 0, the index in this box equals
    // the task number stored in the function.
    EXPECT_EQ(13, f.kind->count());
    EXPECT_EQ("Choose type function", f.kind->itemText(0));
    EXPECT_EQ("Difference in the length of the sections", f.kind->itemText(12));
    f.kind->setCurrentIndex(1);
    f.name->setText("P0-P1");
    f.sign->setText("d");
    // Entries 1 and 2 are P0 and P1. Both must be set and differ, or the add would be refused with
    // a message.
    f.args[0]->setCurrentIndex(1);
    f.args[1]->setCurrentIndex(2);
    f.add->click();
    EXPECT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    EXPECT_TRUE(w.button(QWizard::NextButton)->isEnabled());
    Next(w);
    ASSERT_EQ(CephalometryWizard::kPicturesPage, w.currentId());
    EXPECT_EQ("Edit help pictures", w.windowTitle());

    // One Back a page: the functions page, then the lines page with its
    // point boxes refilled, then the points page.
    Back(w);
    EXPECT_EQ(CephalometryWizard::kFunctionsPage, w.currentId());
    Back(w);
    EXPECT_EQ(CephalometryWizard::kLinesPage, w.currentId());
    // The prompt and the three points. A refill that appended without clearing would show more.
    EXPECT_EQ(4, w.Lines().secondPoint->count());
    EXPECT_EQ("None", w.Points().firstLine->itemText(0));
    Back(w);
    EXPECT_EQ(CephalometryWizard::kPointsPage, w.currentId());
}

// Opening must fill the pages without the user visiting them: the wizard is still on its name page
// while the lists of the later ones are read.
TEST_F(CephalometryWizardTest, OpeningADefinitionFillsTheNameAndTheLists)
{
    auto w = Opened(fixture);
    EXPECT_EQ("Steiner", w->GetNameEdit()->text());
    EXPECT_EQ((QStringList{"Sella [ S ]", "Nasion [ N ]", "A_point [ A ]", "B_point [ B ]", "Middle [ M ]"}),
              Rows(w->Points().list));
    EXPECT_EQ((QStringList{"SN [ SN ]\tP1:Sella\tP2:Nasion", "NA [ NA ]\tP1:Nasion\tP2:A_point"}),
              Rows(w->Lines().list));
    // Skeletal is a header and has no symbol, so its brackets hold nothing but the two spaces
    // around it.
    EXPECT_EQ((QStringList{"Skeletal [  ]", "SNA [ SNA ]", "S-N [ S-N ]", "SN-NA [ SN/NA ]", "M-B [ M-B ]"}),
              Rows(w->Functions().list));
    // Five points take the IDs 0 to 4, so the next one is 5.
    EXPECT_EQ(5, w->GetNextPointId());
}

// The wizard treats an ID as an index into its list, so files with other IDs are renumbered on
// load. For example 10, 20, 30, 40 become 0, 1, 2, 3, and whatever refers to them has to change
// with them.
TEST_F(CephalometryWizardTest, LoadedIdsBecomePositionsAndReferencesFollow)
{
    const QString gaps = dir.filePath("gaps.xml");
    Write(gaps, kGaps);
    // The same analysis as its author meant it, with IDs at their positions.
    QByteArray positional(kGaps);
    const std::pair<const char*, const char*> ids[] = {
        {"\"10\"", "\"0\""}, {"\"20\"", "\"1\""}, {"\"30\"", "\"2\""}, {"\"40\"", "\"3\""}};
    // The quotes are part of the pattern, so a whole attribute value is matched and not the digits
    // inside a longer one. This also turns SN-NA's expected value of 10 into 0, which Values does
    // not read.
    for (const auto& id : ids)
        positional.replace(id.first, id.second);
    positional.replace("ID=\"7\"", "ID=\"0\"").replace("ID=\"9\"", "ID=\"1\"");
    positional.replace("ARG1=\"7\" ARG2=\"9\"", "ARG1=\"0\" ARG2=\"1\"");
    const QString meant = dir.filePath("meant.xml");
    Write(meant, positional);
    Cephalometry::Cephalometry original(nullptr);
    ASSERT_TRUE(original.LoadDefinition(meant.toStdWString()));
    auto w = Opened(gaps);
    const auto& d = w->GetDefinition();
    for (size_t i = 0; i < d.points.size(); ++i)
        EXPECT_EQ(static_cast<int>(i), d.points[i].id);
    EXPECT_EQ(0, d.lines[0].id);
    EXPECT_EQ(1, d.lines[1].id);
    // Middle refers to points 10 and 20, which are now 0 and 1. A derived point's arguments must
    // follow the renumbering just as the ends of lines do.
    EXPECT_EQ(0, d.points[3].arg1);
    EXPECT_EQ(1, d.points[3].arg2);
    EXPECT_EQ(1, d.lines[1].p1);
    EXPECT_EQ(2, d.lines[1].p2);
    // The arguments of SN-NA are line IDs, so 7 and 9 must go through the line numbering. The
    // arguments of the next function are points, and there 40 becomes 3.
    EXPECT_EQ(0, d.functions[1].arg1);
    EXPECT_EQ(1, d.functions[1].arg2);
    EXPECT_EQ(3, d.functions[2].arg1);
    // Point names shown for the lines, values unchanged by the renumbering.
    EXPECT_EQ("NA [ NA ]\tP1:Nasion\tP2:A_point", w->Lines().list->item(1)->text());
    const auto before = Values(original);
    const auto after = Values(d);
    for (const auto& v : before)
        EXPECT_FLOAT_EQ(v.second, after.at(v.first)) << QString::fromStdWString(v.first).toStdString();
}

// ---- Points page ----

TEST_F(CephalometryWizardTest, EveryMessageOfThePointsPage)
{
    // One refused input: the texts to type, the clicks that choose a derivation, and the single
    // message expected. The derivation runs after the texts are set and before Add.
    struct Case
    {
        const char* name;
        const char* sign;
        std::function<void(const CephalometryWizard::PointsPage&)> derivation;
        const char* title;
        const char* text;
    };
    auto none = [](const CephalometryWizard::PointsPage&) {};
    // Entry 0 of a box means nothing chosen, so a derivation that sets one box of two reaches the
    // message about the other. Name and symbol are valid in the derivation cases, since they must
    // not be what stops the add.
    const Case cases[] = {
        {"", "X", none, "Adding point error", "Point name is empty"},
        {"   ", "X", none, "Adding point error", "Point name is empty"},
        {"Gonion", "", none, "Adding point error", "Point symbol is empty"},
        {"Sella", "X", none, "Adding point error", "Point name already exists"},
        {"Gonion", "S", none, "Adding point error", "Point symbol already exists"},
        {"Gonion", "Go", [](const auto& p) { p.rotate->click(); }, "Adding point error", "Choose rotate center point"},
        {"Gonion", "Go",
         [](const auto& p) {
             p.rotate->click();
             p.rotationCentre->setCurrentIndex(1);
         },
         "Adding point error", "Choose point to rotate"},
        {"Gonion", "Go", [](const auto& p) { p.project->click(); }, "Adding point error", "Choose line to throw"},
        {"Gonion", "Go",
         [](const auto& p) {
             p.project->click();
             p.firstLine->setCurrentIndex(1);
         },
         "Adding point error", "Choose point to throw"},
        {"Gonion", "Go", [](const auto& p) { p.middle->click(); }, "Adding point error",
         "Choose first point to midpoint"},
        {"Gonion", "Go",
         [](const auto& p) {
             p.middle->click();
             p.firstPoint->setCurrentIndex(1);
         },
         "Adding point error", "Choose second point to midpoint"},
        {"Gonion", "Go", [](const auto& p) { p.cross->click(); }, "Adding point error", "Choose first cross line"},
        {"Gonion", "Go",
         [](const auto& p) {
             p.cross->click();
             p.firstLine->setCurrentIndex(1);
         },
         "Adding point error", "Choose second cross line"},
        {"Gonion", "Go",
         [](const auto& p) {
             p.cross->click();
             p.firstLine->setCurrentIndex(2);
             p.secondLine->setCurrentIndex(2);
         },
         "Adding point error", "Lines can not be the same"},
    };
    for (const Case& c : cases) {
        // A new wizard for each case, because a refused add may leave its texts and checked boxes
        // on the page, and they would leak into the next case.
        auto w = Opened(fixture);
        GoTo(*w, CephalometryWizard::kPointsPage);
        Answers answers;
        const auto& p = w->Points();
        p.name->setText(c.name);
        p.sign->setText(c.sign);
        c.derivation(p);
        p.add->click();
        // Comparing the whole list proves that there was exactly one message, so a check that
        // reports and then runs on into the next one would fail here.
        EXPECT_EQ(QStringList{QString(c.title) + ": " + c.text}, answers.said) << c.text;
        EXPECT_EQ(5u, w->GetDefinition().points.size()) << c.text;
        EXPECT_EQ(5, p.list->count()) << c.text;
    }
    // Removing an end of a line.
    auto w = Opened(fixture);
    GoTo(*w, CephalometryWizard::kPointsPage);
    Answers answers;
    // Row 1 is Nasion, an end of both SN and NA. The removal is refused with a message and the
    // point stays.
    w->Points().list->setCurrentRow(1);
    w->Points().remove->click();
    EXPECT_EQ(QStringList{"Removing point error: Point is use in function!"}, answers.said);
    EXPECT_EQ(5u, w->GetDefinition().points.size());
}

// Follows points through add, select and save, and pins how the two buttons differ: Add deletes
// spaces in the name, while Save turns a run of them into one underscore.
TEST_F(CephalometryWizardTest, PointTextsAreCleanedAndDerivationsStored)
{
    auto w = Opened(fixture);
    GoTo(*w, CephalometryWizard::kPointsPage);
    Answers answers;
    const auto& p = w->Points();
    // Add drops the spaces; a name differing only in case is accepted.
    p.name->setText("  sella   turcica ");
    p.sign->setText(" s  t ");
    p.description->setText("  as  typed ");
    p.color->SetColor(1, 2, 3);
    p.hide->setChecked(true);
    p.rotate->click();
    // Checking one derivation shows the boxes it needs and keeps the others hidden. Rotation needs
    // a centre, a point and an angle, so firstPoint stays hidden.
    EXPECT_FALSE(p.rotationCentre->isHidden());
    EXPECT_FALSE(p.angle->isHidden());
    EXPECT_TRUE(p.firstPoint->isHidden());
    EXPECT_EQ("Chose center point", p.rotationCentre->itemText(0));
    EXPECT_EQ("Sella[ S ]", p.rotationCentre->itemText(1));
    p.rotationCentre->setCurrentIndex(1);
    p.rotatedPoint->setCurrentIndex(2);
    p.angle->setValue(30);
    p.add->click();
    ASSERT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    // A reference into the definition's vector. It is read before the next point is added; after
    // that the vector may have moved its elements.
    const auto& added = w->GetDefinition().points.back();
    EXPECT_EQ(L"sellaturcica", added.name);
    EXPECT_EQ(L"st", added.sign);
    EXPECT_EQ(L"  as  typed ", added.description);
    EXPECT_EQ(5, added.id);
    // Kind 4 is a rotation: arg1 is the centre, arg2 the rotated point and arg3 the angle. Box
    // entries 1 and 2 became points 0 and 1.
    EXPECT_EQ(4, added.function);
    EXPECT_EQ(0, added.arg1);
    EXPECT_EQ(1, added.arg2);
    EXPECT_FLOAT_EQ(30.0f, added.arg3);
    // The box says hide while the field says show, so the checked box is stored inverted.
    EXPECT_FALSE(added.showIt);
    EXPECT_EQ(1, added.color[0]);
    EXPECT_EQ(3, added.color[2]);
    EXPECT_EQ("sellaturcica[ st ]", p.list->item(5)->text());
    EXPECT_EQ(6, w->GetNextPointId());
    // Add mode: fields emptied, derivation boxes unchecked and hidden.
    EXPECT_TRUE(p.name->text().isEmpty());
    EXPECT_FALSE(p.rotate->isChecked());
    EXPECT_TRUE(p.rotationCentre->isHidden());
    // Unlike the derivation boxes, hide keeps its state after an add, so the next point starts
    // with the same choice.
    EXPECT_TRUE(p.hide->isChecked());

    // Selecting shows the point; 30.7 degrees shows 30. Save makes "_".
    const_cast<Cephalometry::CephalometryPoint&>(w->GetDefinition().points.back()).arg3 = 30.7f;
    // Selecting fills the page from the definition, including the angle just changed there. The
    // value is cut, not rounded: 30.7 gives 30 where rounding would give 31.
    p.list->setCurrentRow(5);
    // With a row selected the page has two ways out: this button adds a copy, while Save, now
    // visible, overwrites the selected point.
    EXPECT_EQ("Save point as new", p.add->text());
    EXPECT_FALSE(p.save->isHidden());
    EXPECT_TRUE(p.rotate->isChecked());
    EXPECT_EQ(1, p.rotationCentre->currentIndex());
    EXPECT_EQ(2, p.rotatedPoint->currentIndex());
    EXPECT_EQ(30, p.angle->value());
    p.name->setText("sella   turcica");
    p.save->click();
    ASSERT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    // Three spaces gave one underscore. The ID below stays 5, because saving changes the point in
    // place and so keeps references to it valid.
    EXPECT_EQ(L"sella_turcica", w->GetDefinition().points.back().name);
    EXPECT_EQ(5, w->GetDefinition().points.back().id);
    EXPECT_EQ("sella_turcica[ st ]", p.list->item(5)->text());
    EXPECT_EQ("Add point", p.add->text());
    EXPECT_TRUE(p.save->isHidden());

    // A projected point: the line and the point boxes.
    p.name->setText("Proj");
    p.sign->setText("P");
    p.project->click();
    // Entry 2 is line NA, stored as 1, and entry 4 is B_point, stored as 3. In a projection arg1
    // is therefore a line index and arg2 a point index.
    p.firstLine->setCurrentIndex(2);
    p.firstPoint->setCurrentIndex(4);
    p.add->click();
    ASSERT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    EXPECT_EQ(1, w->GetDefinition().points.back().function);
    EXPECT_EQ(1, w->GetDefinition().points.back().arg1);
    EXPECT_EQ(3, w->GetDefinition().points.back().arg2);
    // A checked box clicked again unchecks and hides its boxes.
    p.middle->click();
    EXPECT_FALSE(p.firstPoint->isHidden());
    p.middle->click();
    EXPECT_TRUE(p.firstPoint->isHidden());
    EXPECT_TRUE(p.secondPoint->isHidden());
}

// Measures all functions before and after the changes. If a reference were left pointing at the
// old position, a function would read another point and its value would differ.
TEST_F(CephalometryWizardTest, MovingAndRemovingPointsKeepsEveryValue)
{
    Cephalometry::Cephalometry original(nullptr);
    ASSERT_TRUE(original.LoadDefinition(fixture.toStdWString()));
    const auto before = Values(original);
    auto w = Opened(fixture);
    GoTo(*w, CephalometryWizard::kPointsPage);
    Answers answers;
    const auto& p = w->Points();
    const auto& d = w->GetDefinition();

    // Sella down below Nasion, B point up over A point.
    p.list->setCurrentRow(0);
    p.down->click();
    // The selection moves along with the point, so pressing the button again would carry the same
    // point further down.
    EXPECT_EQ(1, p.list->currentRow());
    EXPECT_TRUE(p.name->text().isEmpty());
    EXPECT_EQ("Add point", p.add->text());
    EXPECT_EQ("Sella [ S ]", p.list->item(1)->text());
    // Row 3 is still B_point, since the first move swapped rows 0 and 1 alone. Moving it up puts
    // it at 2 and A_point at 3.
    p.list->setCurrentRow(3);
    p.up->click();
    EXPECT_EQ(2, p.list->currentRow());
    EXPECT_EQ(L"Nasion", d.points[0].name);
    EXPECT_EQ(L"Sella", d.points[1].name);
    EXPECT_EQ(L"B_point", d.points[2].name);
    for (size_t i = 0; i < d.points.size(); ++i)
        EXPECT_EQ(static_cast<int>(i), d.points[i].id);
    // SN ran from 0 to 1. After the swap Sella is 1 and Nasion 0, so the ends are now 1 and 0: the
    // same points in the same direction.
    EXPECT_EQ(1, d.lines[0].p1); // SN
    EXPECT_EQ(0, d.lines[0].p2);
    EXPECT_EQ(1, d.points[4].arg1); // Middle of S and N
    EXPECT_EQ(0, d.points[4].arg2);
    auto moved = Values(d);
    for (const auto& v : before)
        EXPECT_FLOAT_EQ(v.second, moved.at(v.first)) << QString::fromStdWString(v.first).toStdString();

    // Move up on the first row and down on the last do nothing.
    p.list->setCurrentRow(0);
    p.up->click();
    p.list->setCurrentRow(4);
    p.down->click();
    EXPECT_EQ(L"Nasion", d.points[0].name);
    EXPECT_EQ(L"Middle", d.points[4].name);

    // Removing B point: the editor shows it, M-B loses its second point.
    p.list->setCurrentRow(2);
    // B_point is neither an end of a line nor an argument of a derived point, so it may go. Its
    // use in a function does not prevent that, unlike Nasion's use in the lines, which was refused
    // above.
    p.remove->click();
    EXPECT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    // The removed point's data stay in the editor with the page in add mode, so pressing Add would
    // bring it back.
    EXPECT_EQ("B_point", p.name->text());
    EXPECT_EQ("Add point", p.add->text());
    ASSERT_EQ(4u, d.points.size());
    EXPECT_EQ(L"Middle", d.points[3].name);
    EXPECT_EQ(3, d.points[3].id);
    // Middle moved from 4 to 3 and arg1 followed it. The removed point's argument becomes -1, so
    // it cannot be mistaken for the point that took over its index.
    EXPECT_EQ(3, d.functions[4].arg1);
    EXPECT_EQ(-1, d.functions[4].arg2);
    EXPECT_EQ(L"A_point", d.points[static_cast<size_t>(d.lines[1].p2)].name);
    const auto removed = Values(d);
    for (const auto& v : before) {
        // M-B has lost an argument and has no value to compare. The other functions must be
        // unaffected by the shift of the later points.
        if (v.first != L"M-B") {
            EXPECT_FLOAT_EQ(v.second, removed.at(v.first)) << QString::fromStdWString(v.first).toStdString();
        }
    }
    // Four points are left, yet the counter still says 5 as it did after loading.
    EXPECT_EQ(5, w->GetNextPointId()) << "removing does not lower it";
}

// ---- Lines page ----

TEST_F(CephalometryWizardTest, EveryMessageOfTheLinesPage)
{
    // One refused line. first and second are box entries, so 0 is the prompt, 2 Nasion, 3 A_point
    // and 4 B_point.
    struct Case
    {
        const char* name;
        const char* sign;
        int first, second;
        bool parallelX;
        const char* text;
    };
    // The pair 3 and 2 runs from A_point to Nasion, while NA runs the other way. It is still
    // refused, so the ends are compared without regard to direction. Equal ends are refused with
    // parallelX checked as well.
    const Case cases[] = {
        {"AB", "AB", 0, 2, false, "Please select line points"},
        {"AB", "AB", 3, 0, false, "Please select line points"},
        {"AB", "AB", 3, 3, false, "Selected line points must be different"},
        {"AB", "AB", 3, 3, true, "Selected line points must be different"},
        {"", "AB", 3, 4, false, "Line name is empty"},
        {"AB", "  ", 3, 4, false, "Line symbol is empty"},
        {"SN", "AB", 3, 4, false, "Line name already exists"},
        {"AB", "NA", 3, 4, false, "Line symbol already exists"},
        {"AB", "AB", 3, 2, false, "Line contains this points already exists : NA"},
    };
    for (const Case& c : cases) {
        auto w = Opened(fixture);
        GoTo(*w, CephalometryWizard::kLinesPage);
        Answers answers;
        const auto& l = w->Lines();
        l.name->setText(c.name);
        l.sign->setText(c.sign);
        l.firstPoint->setCurrentIndex(c.first);
        l.secondPoint->setCurrentIndex(c.second);
        l.parallelX->setChecked(c.parallelX);
        l.add->click();
        // All messages of this page share one title, so the table holds just the text. The full
        // list is compared to rule out a second message.
        EXPECT_EQ(QStringList{QString("Adding line error: ") + c.text}, answers.said) << c.text;
        EXPECT_EQ(2u, w->GetDefinition().lines.size()) << c.text;
    }
}

TEST_F(CephalometryWizardTest, LinesAreCleanedTheirKindsStoredAndRemovedWithTheirReferences)
{
    auto w = Opened(fixture);
    GoTo(*w, CephalometryWizard::kLinesPage);
    Answers answers;
    const auto& l = w->Lines();
    const auto& d = w->GetDefinition();
    // A parallel line needs its first point only.
    l.name->setText("Frankfort  horizontal");
    l.sign->setText("FH");
    l.firstPoint->setCurrentIndex(4);
    l.parallelX->setChecked(true);
    l.endFirst->setChecked(true);
    l.add->click();
    ASSERT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    ASSERT_EQ(3u, d.lines.size());
    EXPECT_EQ(L"Frankfort_horizontal", d.lines[2].name);
    EXPECT_EQ(2, d.lines[2].id);
    EXPECT_EQ(3, d.lines[2].p1);
    // No second point was chosen, and 0 is stored for it. That is a real index, so the row text
    // below names Sella as the second end even though the line does not use one.
    EXPECT_EQ(0, d.lines[2].p2);
    // Kind 3 is a line parallel to X through its first point alone. Here that is B_point, entry 4
    // and so index 3.
    EXPECT_EQ(3, d.lines[2].parallel);
    EXPECT_TRUE(d.lines[2].endFirst);
    EXPECT_EQ("Frankfort_horizontal [ FH ]\tP1:B_point[ B ]\tP2:Sella[ S ]", l.list->item(2)->text());
    // After an add parallelX stays as it was, while endFirst and the point boxes are reset. The
    // next block depends on this.
    EXPECT_TRUE(l.parallelX->isChecked()) << "kept";
    EXPECT_FALSE(l.endFirst->isChecked());
    EXPECT_EQ(0, l.firstPoint->currentIndex());

    // Perpendicular and parallel with no second point: logged, nothing added.
    l.name->setText("Odd");
    l.sign->setText("O");
    l.firstPoint->setCurrentIndex(1);
    // parallelX is still checked from the add above, so checking this box makes the combination
    // meant here.
    l.perpendicularFirst->setChecked(true);
    l.add->click();
    EXPECT_TRUE(answers.said.isEmpty());
    EXPECT_EQ(3u, d.lines.size());

    // Selecting shows exactly its kind; the two perpendicular boxes exclude each other.
    l.parallelX->setChecked(false);
    // parallelX was unchecked just before, so its check mark can come from nothing but the
    // selected line. The perpendicular box was left checked and has to be cleared by the
    // selection.
    l.list->setCurrentRow(2);
    EXPECT_TRUE(l.parallelX->isChecked());
    EXPECT_FALSE(l.perpendicularFirst->isChecked());
    EXPECT_EQ("Save line as new", l.add->text());
    l.perpendicularSecond->setChecked(true);
    // The box checked last wins: checking the first one unchecks the second.
    l.perpendicularFirst->setChecked(true);
    EXPECT_FALSE(l.perpendicularSecond->isChecked());

    // Save: an empty name has exactly one message; then saved in place.
    l.name->setText(" ");
    l.save->click();
    EXPECT_EQ(QStringList{"Adding line error: Line name is empty"}, answers.said);
    answers.said.clear();
    l.name->setText("FH line");
    // Entry 1 is Sella. A perpendicular line needs this second point, which the stored line did
    // not have.
    l.secondPoint->setCurrentIndex(1);
    l.save->click();
    ASSERT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    EXPECT_EQ(L"FH_line", d.lines[2].name);
    // perpendicularFirst is checked and a second point chosen, so the kind changes from 3 to 1.
    // Saving replaces the kind as well as the texts and keeps the ID.
    EXPECT_EQ(1, d.lines[2].parallel);
    EXPECT_EQ(2, d.lines[2].id);

    // Removing SN: the editor shows it, NA becomes line 0, SN-NA loses its first line.
    l.list->setCurrentRow(0);
    l.remove->click();
    EXPECT_EQ("SN", l.name->text());
    // The boxes show SN's ends, Sella and Nasion, as entries 1 and 2.
    EXPECT_EQ(1, l.firstPoint->currentIndex());
    EXPECT_EQ(2, l.secondPoint->currentIndex());
    ASSERT_EQ(2u, d.lines.size());
    EXPECT_EQ(L"NA", d.lines[0].name);
    EXPECT_EQ(0, d.lines[0].id);
    EXPECT_EQ(1, d.lines[1].id);
    // Argument 1 named the removed line and becomes -1. Argument 2 named NA, which moved from 1 to
    // 0, and follows it.
    EXPECT_EQ(-1, d.functions[3].arg1);
    EXPECT_EQ(0, d.functions[3].arg2);
    EXPECT_EQ(-1, l.list->currentRow());
}

// ---- Functions page ----

TEST_F(CephalometryWizardTest, EveryMessageOfTheFunctionsPage)
{
    // One refused function. kind is the entry in the kind box, boxes the entries of the argument
    // boxes from the first on, and save says whether Save or Add is pressed.
    struct Case
    {
        int kind;
        const char* name;
        const char* sign;
        std::vector<int> boxes;
        bool save;
        const char* text;
    };
    // The cases also fix the order of the checks. An empty symbol is reported before a missing
    // kind, and equal arguments before unchosen ones: with both boxes at the prompt, 0 and 0, the
    // message is that they can not be the same.
    const Case cases[] = {
        {1, "", "d", {1, 2}, false, "Function name is empty"},
        {1, "Len", "", {1, 2}, false, "Function symbol is empty"},
        {0, "Len", "", {}, false, "Function symbol is empty"},
        {0, "Len", "d", {}, false, "Function type is not choose"},
        {1, "SNA", "d", {1, 2}, false, "Function name is already exists"},
        {1, "Len", "S-N", {1, 2}, false, "Function symbol is already exists"},
        {1, "Len", "d", {0, 0}, false, "Function arguments can not be the same"},
        {1, "Len", "d", {1, 0}, false, "Function arguments is not choose"},
        {2, "Len", "d", {1, 0}, false, "Function arguments is not choose"},
        {4, "Ang", "a", {1, 2, 1}, false, "Function arguments can not be the same"},
        {4, "Ang", "a", {1, 2, 0}, false, "Function arguments is not choose"},
        {6, "Len", "d", {2, 2, 1}, false, "Function arguments can not be the same"},
        {6, "Len", "d", {1, 2, 0}, false, "Function arguments is not choose"},
        {8, "Pro", "p", {1, 2, 3, 0}, false, "Function arguments is not choose"},
        // Save also refuses equal pairs of kinds 8 and 12.
        {8, "Pro", "p", {1, 1, 2, 3}, true, "Function arguments can not be the same"},
        {12, "Dif", "f", {1, 2, 3, 3}, true, "Function arguments can not be the same"},
    };
    for (const Case& c : cases) {
        auto w = Opened(fixture);
        GoTo(*w, CephalometryWizard::kFunctionsPage);
        Answers answers;
        const auto& f = w->Functions();
        // Selecting a row loads its function into the editor, so it must come before the fields
        // are set. Done later, it would overwrite the case's input.
        if (c.save)
            f.list->setCurrentRow(2);
        // The kind is set before the arguments because it decides which boxes are used and whether
        // they list points or lines.
        f.kind->setCurrentIndex(c.kind);
        f.name->setText(c.name);
        f.sign->setText(c.sign);
        for (size_t i = 0; i < c.boxes.size(); ++i)
            f.args[i]->setCurrentIndex(c.boxes[i]);
        (c.save ? f.save : f.add)->click();
        EXPECT_EQ(QStringList{QString("Adding function error: ") + c.text}, answers.said) << c.text;
        EXPECT_EQ(5u, w->GetDefinition().functions.size()) << c.text;
        // Row 2 is the one a Save case has selected. The count alone would not show that a refused
        // Save had overwritten it, so its name is checked too.
        EXPECT_EQ(L"S-N", w->GetDefinition().functions[2].name) << c.text;
    }
}

// One long session on the functions page in which later steps build on earlier ones. Row numbers
// and IDs below depend on the functions added and removed before them.
TEST_F(CephalometryWizardTest, FunctionsAreAddedSavedRemovedAndMoved)
{
    auto w = Opened(fixture);
    GoTo(*w, CephalometryWizard::kFunctionsPage);
    Answers answers;
    const auto& f = w->Functions();
    const auto& d = w->GetDefinition();
    // The kind decides the boxes: a point and a line box for kind 2.
    f.kind->setCurrentIndex(2);
    EXPECT_FALSE(f.args[1]->isHidden());
    EXPECT_TRUE(f.args[2]->isHidden());
    EXPECT_TRUE(f.angle->isHidden());
    EXPECT_EQ("Choose point", f.args[0]->itemText(0));
    EXPECT_EQ("Choose line", f.args[1]->itemText(0));
    EXPECT_EQ("NA [ NA ]", f.args[1]->itemText(2));
    EXPECT_EQ("Choose point", f.args[3]->itemText(0)) << "box 4 always lists the points";
    // Point 1 and line 1 are different elements.
    f.name->setText(" Gonial   angle ");
    f.sign->setText("Go angle");
    // Both boxes are at entry 1, so both arguments are stored as 0: Sella and the line SN. The
    // check for equal arguments must not compare a point with a line, or this add would be
    // refused.
    f.args[0]->setCurrentIndex(1);
    f.args[1]->setCurrentIndex(1);
    f.value->setValue(3.5);
    f.deviation->setValue(0.5);
    f.add->click();
    ASSERT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    ASSERT_EQ(6u, d.functions.size());
    // Spaces at the ends are dropped and the run in the middle becomes one underscore. Add does
    // this here, whereas on the points page it deletes the spaces.
    EXPECT_EQ(L"Gonial_angle", d.functions[5].name);
    EXPECT_EQ(L"Go_angle", d.functions[5].sign);
    EXPECT_EQ(5, d.functions[5].id);
    EXPECT_EQ(2, d.functions[5].task);
    EXPECT_EQ(0, d.functions[5].arg1);
    EXPECT_EQ(0, d.functions[5].arg2);
    EXPECT_EQ(0, d.functions[5].arg3);
    // The angle box is hidden for this kind, yet the flag is stored as true.
    EXPECT_TRUE(d.functions[5].angle);
    EXPECT_FLOAT_EQ(3.5f, d.functions[5].expected);
    EXPECT_EQ("Gonial_angle [ Go_angle ]", f.list->item(5)->text());
    EXPECT_EQ(0, f.kind->currentIndex());
    // After an add the deviation goes back to 1, not to 0 and not to the 0.5 just entered.
    EXPECT_DOUBLE_EQ(1.0, f.deviation->value());

    // A header needs only a name.
    f.kind->setCurrentIndex(7);
    EXPECT_TRUE(f.sign->isHidden());
    f.name->setText("Dental");
    f.sign->setText("ignored");
    f.add->click();
    ASSERT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    // The symbol field is hidden for a header, and text left in it is not stored. Without this the
    // row would show a symbol the user could not see while adding.
    EXPECT_EQ(L"", d.functions[6].sign);
    EXPECT_FLOAT_EQ(0.0f, d.functions[6].deviation);
    EXPECT_TRUE(d.functions[6].angle);
    EXPECT_EQ("Dental [  ]", f.list->item(6)->text());

    // Selecting, then "Save function as new" with the same name is refused.
    f.list->setCurrentRow(1);
    EXPECT_EQ("Save function as new", f.add->text());
    // SNA is kind 4 with three points. Its arguments 0 and 2 show as entries 1 and 3, again one
    // higher because of the prompt.
    EXPECT_EQ(4, f.kind->currentIndex());
    EXPECT_EQ(1, f.args[0]->currentIndex());
    EXPECT_EQ(3, f.args[2]->currentIndex());
    EXPECT_FALSE(f.angle->isChecked());
    // The editor still holds the name SNA, and Add compares it with the whole list, the selected
    // function included. Save below accepts the same name because a function does not clash with
    // itself.
    f.add->click();
    EXPECT_EQ(QStringList{"Adding function error: Function name is already exists"}, answers.said);
    answers.said.clear();
    // Saved under its own name; turned into a header it keeps its ID.
    f.kind->setCurrentIndex(7);
    f.save->click();
    ASSERT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    EXPECT_EQ(7, d.functions[1].task);
    EXPECT_EQ(1, d.functions[1].id);
    // Turning a function into a header clears what a header does not use: symbol, expected value
    // and arguments. Otherwise the values of the old angle would remain in the definition.
    EXPECT_EQ(L"", d.functions[1].sign);
    EXPECT_FLOAT_EQ(0.0f, d.functions[1].expected);
    EXPECT_EQ(0, d.functions[1].arg3);

    // Removing the first puts it into the editor; adding it again gives a repeated ID.
    f.list->setCurrentRow(0);
    f.remove->click();
    EXPECT_EQ("Skeletal", f.name->text());
    EXPECT_EQ(7, f.kind->currentIndex());
    EXPECT_EQ("Add function", f.add->text());
    // Five functions were loaded and two added, which makes seven; one removal leaves six.
    ASSERT_EQ(6u, d.functions.size());
    f.add->click();
    ASSERT_TRUE(answers.said.isEmpty()) << answers.said.join("\n").toStdString();
    // The new ID equals the number of functions before the add: five gave 5 earlier, and the six
    // left give 6 here.
    EXPECT_EQ(6, d.functions.back().id);
    EXPECT_EQ(L"Skeletal", d.functions.back().name);

    // Moves: up on the first row nothing; down on the last no row; down without a row selects the first.
    const std::wstring first = d.functions[0].name;
    f.list->setCurrentRow(0);
    f.up->click();
    EXPECT_EQ(first, d.functions[0].name);
    f.down->click();
    // The function that was first is now second, and the selection below went with it.
    EXPECT_EQ(first, d.functions[1].name);
    EXPECT_EQ(1, f.list->currentRow());
    EXPECT_TRUE(f.name->text().isEmpty()) << "the editor is emptied";
    f.list->setCurrentRow(f.list->count() - 1);
    f.down->click();
    // Down on the last row moves nothing but drops the selection. The next press starts from row
    // -1 and so arrives at row 0, again without moving a function.
    EXPECT_EQ(-1, f.list->currentRow());
    EXPECT_EQ(L"Skeletal", d.functions.back().name);
    f.down->click();
    EXPECT_EQ(0, f.list->currentRow());
    QStringList expected;
    for (const auto& function : d.functions)
        expected << QString::fromStdWString(function.name + L" [ " + function.sign + L" ]");
    // Rebuilt from the definition and not from fixed texts, so it proves that list and definition
    // kept the same order through the whole session.
    EXPECT_EQ(expected, Rows(f.list));
}

// ---- Help pictures page ----

TEST_F(CephalometryWizardTest, HelpPictureMarksAreStoredPerPoint)
{
    auto w = Opened(fixture);
    GoTo(*w, CephalometryWizard::kPicturesPage);
    const auto& p = w->Pictures();
    const auto& d = w->GetDefinition();
    // The index in this box is the number stored in a point's helpPicture, so the last picture is
    // stored as 3.
    ASSERT_EQ(4, p.pictures->count());
    EXPECT_EQ("Default right", p.pictures->itemText(0));
    EXPECT_EQ("SWIP", p.pictures->itemText(3));
    // Middle is derived and left out. Rows equal point indexes here because Middle is the last
    // point; with a derived point further up they would not.
    EXPECT_EQ((QStringList{"Sella", "Nasion", "A_point", "B_point"}), Rows(p.list)) << "hand-placed only";
    EXPECT_TRUE(p.addPicture->isHidden());
    EXPECT_TRUE(p.next->isHidden());
    ASSERT_EQ(0, p.list->currentRow());
    EXPECT_EQ(QPoint(10, 20), p.picture->GetPosition()) << "Sella's stored mark";
    EXPECT_FALSE(p.picture->size().isEmpty());

    p.list->setCurrentRow(1);
    // The click places the mark in the picture. Choosing another row then writes it to the point
    // that was selected, which is why the row is changed before Nasion's fields are read.
    ClickAt(*p.picture, QPoint(120, 80));
    p.list->setCurrentRow(2);
    EXPECT_EQ(120, d.points[1].pictureX);
    EXPECT_EQ(80, d.points[1].pictureY);
    EXPECT_EQ(0, d.points[1].helpPicture);
    ClickAt(*p.picture, QPoint(60, 70));
    p.list->setCurrentRow(1);
    // The mark returns from the definition: the picture showed A_point's mark in between.
    EXPECT_EQ(QPoint(120, 80), p.picture->GetPosition());
    EXPECT_EQ(60, d.points[2].pictureX);

    // Show all: every hand-placed mark, the mouse ignored.
    p.showAll->click();
    // In this mode no row is chosen, so there is no point to which a click could belong.
    EXPECT_EQ(-1, w->GetChosenRow());
    ASSERT_EQ(4u, p.picture->GetMarkers().size());
    EXPECT_EQ(QPoint(120, 80), p.picture->GetMarkers()[1]);
    ClickAt(*p.picture, QPoint(5, 5));
    // Sella's mark is still at 10, 20 after the click at 5, 5, so the click moved nothing.
    EXPECT_EQ(QPoint(10, 20), p.picture->GetMarkers()[0]);
    EXPECT_TRUE(p.picture->IsShowAll());
    p.list->setCurrentRow(3);
    // Choosing a row ends the mode, and clicks place marks again, now for B_point.
    EXPECT_FALSE(p.picture->IsShowAll());

    // Another picture clears every mark; Finish stores the mark being made.
    p.pictures->setCurrentIndex(3);
    // The new picture number goes to all points, the derived one included, and the old marks are
    // dropped because their coordinates belonged to the other picture.
    for (const auto& point : d.points) {
        EXPECT_EQ(3, point.helpPicture);
        EXPECT_EQ(0, point.pictureX);
    }
    // B_point is still the chosen row after the change of picture. No other row is selected
    // afterwards, so Finish itself has to store this mark.
    ClickAt(*p.picture, QPoint(40, 45));
    w->button(QWizard::FinishButton)->click();
    EXPECT_EQ(40, d.points[3].pictureX);
    EXPECT_EQ(45, d.points[3].pictureY);
    EXPECT_EQ(3, d.points[3].helpPicture);
    EXPECT_EQ(QDialog::Accepted, w->result());
}

// ---- Saving and the tab ----

TEST_F(CephalometryWizardTest, SavingAsksAgainAfterAFailureAndBeforeDiscarding)
{
    auto w = Opened(fixture);
    Answers answers;
    const QString target = dir.filePath("out.xml");
    // The name typed without its suffix is given ".xml".
    answers.saveAs = QStringList{dir.filePath("missing/out.xml"), QString(), dir.filePath("out")};
    answers.answers = {false}; // do not discard
    // One call runs through all three rounds. The failed write asks for a path again, the
    // cancelled dialog asks about discarding, and the No to that asks for a path once more.
    EXPECT_TRUE(w->SaveDefinition());
    // The proposed path is the settings folder and the analysis name. It stays the same in each
    // round and does not take over the path that failed.
    const QString proposed = QString::fromStdWString(Settings::GetCephalometryFolder()) + "/Steiner.xml";
    EXPECT_EQ((QStringList{"Save cephalometry XML as: " + proposed + " XML files (*.xml)",
                           "Save cephalometry: Can not write the file " + dir.filePath("missing/out.xml"),
                           "Save cephalometry XML as: " + proposed + " XML files (*.xml)",
                           "Save cephalometry: The cephalometry definition is not saved. Discard it?",
                           "Save cephalometry XML as: " + proposed + " XML files (*.xml)"}),
              answers.said);
    Cephalometry::Cephalometry back(nullptr);
    ASSERT_TRUE(back.LoadDefinition(target.toStdWString()));
    EXPECT_EQ(L"Steiner", back.name);
    ASSERT_EQ(5u, back.functions.size());
    // Compares the maps with ==, so names and floats must match exactly. Saving and loading must
    // not change a value at all.
    EXPECT_EQ(Values(w->GetDefinition()), Values(back));

    answers.said.clear();
    answers.answers = {true};
    // The scripted paths are used up, so the dialog counts as cancelled, and Yes to discarding
    // ends the loop with false. That leaves two entries: the file dialog and the question.
    EXPECT_FALSE(w->SaveDefinition());
    EXPECT_EQ(2, answers.said.size());
}

TEST_F(CephalometryWizardTest, TheTabCreatesAndEditsDefinitions)
{
    const QString folder = QString::fromStdWString(Settings::GetCephalometryFolder());
    // Works in the folder the settings name, not in the fixture's temporary one, and erases what
    // is in it here and again at the end. The test needs a known start, since the tab lists the
    // definitions found there.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    Write(folder + "/Steiner.xml", kDefinition);
    Components::CephalometryTabWidget tab(QStringLiteral("Cephalometry"), nullptr);
    tab.Update(nullptr);
    ASSERT_EQ(1, tab.GetDefinitions()->count());
    Answers answers;

    // Create: a definition written through the pages, saved and listed.
    QString title;
    // Runs in place of the modal dialog, inside the trigger() call below. It captures by
    // reference, so title can be read as soon as trigger() returns.
    answers.onExec = [&](QDialog* dialog) {
        auto* w = qobject_cast<CephalometryWizard*>(dialog);
        if (w == nullptr)
            return int(QDialog::Rejected);
        title = w->windowTitle();
        EXPECT_FALSE(w->windowFlags() & Qt::WindowContextHelpButtonHint);
        w->show();
        QApplication::processEvents();
        // Without the enter event Next would still be disabled, and the calls below would stay on
        // the name page.
        Enter(*w);
        w->GetNameEdit()->setText("Mine");
        Next(*w);
        const char* names[] = {"Sella", "Nasion", "Menton"};
        for (const char* name : names) {
            w->Points().name->setText(name);
            // The first two letters give Se, Na and Me, which differ, as symbols must.
            w->Points().sign->setText(QString(name).left(2));
            w->Points().add->click();
        }
        // Two steps, from the points over the lines to the functions. The lines page is passed
        // without adding one.
        Next(*w);
        Next(*w);
        w->Functions().kind->setCurrentIndex(1);
        w->Functions().name->setText("Face height");
        w->Functions().sign->setText("N-Me");
        // Entries 2 and 3 are Nasion and Menton, stored as points 1 and 2. These are the two
        // points given positions after loading.
        w->Functions().args[0]->setCurrentIndex(2);
        w->Functions().args[1]->setCurrentIndex(3);
        w->Functions().add->click();
        Next(*w);
        w->button(QWizard::FinishButton)->click();
        // Finish has accepted the wizard, so this hands the tab the same code a real exec() would,
        // and the tab goes on to save.
        return w->result();
    };
    answers.saveAs = QStringList{"="};
    tab.GetAddNewAction()->trigger();
    EXPECT_EQ("Creating cephalometry", title);
    EXPECT_TRUE(QFile::exists(folder + "/Mine.xml")) << answers.said.join("\n").toStdString();
    QStringList listed;
    for (int i = 0; i < tab.GetDefinitions()->count(); ++i)
        listed << tab.GetDefinitions()->itemText(i);
    // Both files are listed after the command, in alphabetical order, so the new definition comes
    // first. The edit part below uses that order.
    ASSERT_EQ((QStringList{"Mine.xml", "Steiner.xml"}), listed);
    Cephalometry::Cephalometry mine(nullptr);
    ASSERT_TRUE(mine.LoadDefinition((folder + "/Mine.xml").toStdWString()));
    ASSERT_EQ(3u, mine.points.size());
    ASSERT_EQ(1u, mine.functions.size());
    mine.points[1].position = Math::Point(0.0f, 0.0f, 60.0f);
    mine.points[2].position = Math::Point(0.0f, 0.0f, -60.0f);
    const auto& f = mine.functions[0];
    // Kind 1 is the distance between two points. They lie at 60 and -60 on the same axis, which
    // gives 120, so the points and arguments survived the file.
    EXPECT_FLOAT_EQ(120.0f, mine.GetFunctionValue(f.task, f.arg1, f.arg2, f.arg3, f.arg4, f.angle, false));

    // Edit: the selected file opened, its name in the name field; Cancel writes nothing.
    tab.GetDefinitions()->setCurrentIndex(1);
    QString name;
    answers.onExec = [&](QDialog* dialog) {
        auto* w = qobject_cast<CephalometryWizard*>(dialog);
        title = w != nullptr ? w->windowTitle() : QString();
        // Read inside the callback, while the wizard is still open, because the file must already
        // be loaded when the dialog is executed.
        name = w != nullptr ? w->GetNameEdit()->text() : QString();
        return int(QDialog::Rejected);
    };
    answers.said.clear();
    tab.GetEditAction()->trigger();
    EXPECT_EQ("Edit cephalometry", title);
    EXPECT_EQ("Steiner", name);
    // A rejected wizard leads to no file dialog and no question about discarding, since both would
    // have been recorded.
    EXPECT_TRUE(answers.said.isEmpty());
    QDir(folder).removeRecursively();
}

} // namespace
