// The drill and surgical guide report commands on the real window: their
// forms answered by a timer, what the window keeps, the flags written on
// the model in one undo step, and the preview that follows.

#include "app/mainwindow.h"
#include "components/dialogs/drillguidedialog.h"
#include "components/dialogs/surgicalguidedialog.h"
#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "geometry/measurements/pointtopointmeasurement.h"
#include "geometry/measurements/referencepointmeasurement.h"
#include "geometry/objects/geometrygroup.h"
#include "geometry/objects/geometryobject.h"
#include "geometry/objects/implantdisplay.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "meshkernels/meshfixtures.h"
#include "sharedmainwindowtest.h"
#include "studies/study.h"
#include "support/pdfwords.h"
#include "utils/stringutils.h"
#include "views/panoramicviewwidget.h"
#include "views/viewrenderflags.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QPageSize>
#include <QPageLayout>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>

using Vreo::App::MainWindow;
using Vreo::Components::DrillGuideDialog;
using Vreo::Components::SurgicalGuideDialog;
using Vreo::Geometry::GeometryGroup;
using Vreo::Geometry::GeometryObject;
using Vreo::History::HistoryManager;

namespace {

// Answers the form of type Form with the step, then closes the preview.
template <typename Form>
class Answerer
{
public:
    // The window's command stays inside the form's modal event loop until the form closes, so a
    // test cannot act on the form after calling Run. An Answerer has to be built before Run and
    // live through it; its timer fires inside that nested loop and does the work there.
    explicit Answerer(std::function<void(Form&)> step) : m_step(std::move(step))
    {
        // The connection has the timer itself as sender, so it ends when the timer is destroyed.
        // m_timer is declared after m_step and therefore goes first, which keeps a late poll from
        // reaching a destroyed step. The captured this pointer also means the object must stay
        // where it was built.
        QObject::connect(&m_timer, &QTimer::timeout, [this]() { Poll(); });
        m_timer.start(10);
    }
    bool formSeen = false;
    bool previewSeen = false;
    QString previewTitle;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* form = qobject_cast<Form*>(modal)) {
            // The flag is set before the step runs, so a poll that arrives while the step is still
            // working, or before the form has gone, does not answer twice. The step must close the
            // form itself through a button or reject(); later polls just return, and Run would
            // stay blocked.
            if (!formSeen) {
                formSeen = true;
                m_step(*form);
            }
            return;
        }
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            previewSeen = true;
            // Rejecting ends the preview's event loop and lets the command return. The flag set
            // just before is what a test reads afterwards to learn that the command went past the
            // form.
            preview->reject();
        }
    }
    std::function<void(Form&)> m_step;
    QTimer m_timer;
};

// Gives the row texts from top to bottom, so that comparing with a QStringList checks the order of
// the entries as well as their names.
QStringList Rows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// The tests share one window, reached through a static accessor, so what one leaves behind would
// be seen by the next. Study and undo history are therefore reset on both sides of a test. The
// window's report fields are not reset here; a test that depends on an earlier value of one sets
// it first.
class MainWindowGuidesTest : public SharedMainWindowTest
{
protected:
    void SetUp() override
    {
        // The study goes before the history is cleared, so that neither steps recorded against the
        // old model nor one added by the closing itself can count in the next test's undo checks.
        window().SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        window().SetStudy(nullptr);
        HistoryManager::Instance().Clear();
    }

    Vreo::Geometry::Geometry& OpenStudy()
    {
        // The new study is handed to the window and not deleted by the tests. The returned model
        // belongs to that study, so the reference must not be used after the next SetStudy call.
        window().SetStudy(new Vreo::Studies::Study(true));
        return *window().GetStudy()->GetCurrentGeometry();
    }
    // The id is what an object's groupId refers to, and 0 is an ordinary id. The group is pushed
    // straight into the model without a history entry, so undo counts in the tests show what the
    // commands add and not this preparation.
    static GeometryGroup* AddGroup(Vreo::Geometry::Geometry& model, int32_t id, const std::wstring& name)
    {
        auto* group = new GeometryGroup(&model);
        group->SetId(id);
        group->GetState().name = name;
        model.groups.push_back(group);
        return group;
    }
    // Pass -1 as group for an object that stands alone; other values name the id of a group made
    // with AddGroup. The before-treatment flag is cleared so that a test starts with a known value
    // and sets it where it matters. As with the groups, nothing is recorded in the history.
    static GeometryObject* AddObject(Vreo::Geometry::Geometry& model, int32_t code, const std::wstring& name,
                                     int32_t group)
    {
        auto* object = new GeometryObject(&model, false);
        object->SetTypeCode(code);
        object->GetState().name = name;
        object->GetState().groupId = group;
        object->GetState().beforeTreatment = false;
        object->AddObserver(&model);
        model.objects.push_back(object);
        return object;
    }
    // Calls the slot by name on the window. Both are on the same thread, so the call is direct and
    // returns after the form and the preview have closed. A failed ASSERT leaves just this helper
    // and not the calling test, which is one reason the tests go on to check formSeen.
    static void Run(const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(&window(), slot)); }
};

TEST_F(MainWindowGuidesTest, TheSurgicalGuideFormWritesTheFlagsInOneStep)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    GeometryGroup* upper = AddGroup(model, 0, L"Upper jaw");
    GeometryGroup* lower = AddGroup(model, 1, L"Lower jaw");
    upper->GetState().beforeTreatment = false;
    lower->GetState().beforeTreatment = false;
    AddObject(model, 5, L"Tooth 11", 0);
    AddObject(model, 6, L"Tooth 41", 1);
    // An ungrouped object whose number is also the lower group's.
    GeometryObject* splint = AddObject(model, 1, L"Splint", -1);

    Answerer<SurgicalGuideDialog> answer([](SurgicalGuideDialog& form) {
        EXPECT_EQ("Surgical Guide", form.windowTitle());
        EXPECT_EQ(QSize(700, 500), form.minimumSize());
        EXPECT_EQ(QSize(700, 500), form.maximumSize());
        EXPECT_EQ(Qt::WindowModal, form.windowModality());
        const QStringList rows{"Upper jaw", "Lower jaw", "Splint"};
        // Groups come first in model order, then objects without a group. The two teeth are
        // missing because their groups stand for them. Row 1 is thus the group with id 1, and row
        // 2 the splint with type code 1.
        EXPECT_EQ(rows, Rows(form.GetLowerJawList()));
        EXPECT_EQ(rows, Rows(form.GetBeforeTreatmentList()));
        EXPECT_EQ(rows, Rows(form.GetAfterTreatmentList()));
        EXPECT_TRUE(form.IsMaxillaChecked());
        // Sixty letters go in and fifty are expected back in SurgicalGuidePatientName, which pins
        // the length limit of the field.
        form.GetPatientNameEdit()->setText(QString(60, 'n'));
        form.GetJournalNumberEdit()->setText("J-7");
        form.GetBothButton()->click();
        form.GetLowerJawList()->item(1)->setCheckState(Qt::Checked);
        form.GetAfterTreatmentList()->item(2)->setCheckState(Qt::Checked);
        form.GetPrintButton()->click();
    });
    Run("PrintSurgicalGuideActionTriggered");
    ASSERT_TRUE(answer.formSeen);
    EXPECT_TRUE(answer.previewSeen);
    MainWindow& w = window();
    EXPECT_EQ(QString(50, 'n'), w.SurgicalGuidePatientName);
    EXPECT_EQ("J-7", w.SurgicalGuideJournalNumber);
    EXPECT_FALSE(w.SurgicalGuidePlanMaxilla);
    EXPECT_FALSE(w.SurgicalGuidePlanMandible);
    EXPECT_TRUE(w.SurgicalGuidePlanBoth);
    // Both lists now hold the number 1, once for the lower jaw group and once for the splint. The
    // number alone cannot tell them apart, so the flags checked below are what shows that each
    // tick reached the right item.
    EXPECT_EQ(std::vector<uint32_t>{1}, w.SurgicalGuideLowerJawIds);
    EXPECT_EQ(std::vector<uint32_t>{1}, w.SurgicalGuideAfterTreatmentIds);
    EXPECT_TRUE(w.SurgicalGuideBeforeTreatmentIds.empty());
    // Group 1 is the lower jaw; the object numbered 1 is not. The object is after treatment, group 1 not.
    EXPECT_TRUE(lower->GetState().followsIndirectMatrix);
    EXPECT_FALSE(splint->GetState().followsIndirectMatrix);
    EXPECT_TRUE(splint->GetState().afterTreatment);
    EXPECT_FALSE(lower->GetState().afterTreatment);
    EXPECT_FALSE(upper->GetState().followsIndirectMatrix);
    // Two flags on two different items were written, yet one Undo has to take both back. A command
    // that recorded them separately would give 2 here and leave one flag set after the single
    // Undo.
    EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(lower->GetState().followsIndirectMatrix);
    EXPECT_FALSE(splint->GetState().afterTreatment);
    EXPECT_EQ("J-7", w.SurgicalGuideJournalNumber) << "the fields are not undone";
}

TEST_F(MainWindowGuidesTest, CancellingTheSurgicalGuideFormChangesNothing)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    GeometryGroup* upper = AddGroup(model, 0, L"Upper jaw");
    window().SurgicalGuidePatientName = "Earlier";
    {
        // The enclosing block ends this Answerer before the next one is made. If its timer kept
        // running, it could be the one to close the second preview, and unchanged.previewSeen
        // would then stay false although a preview had opened.
        Answerer<SurgicalGuideDialog> answer([](SurgicalGuideDialog& form) {
            form.GetPatientNameEdit()->setText("Other");
            form.GetLowerJawList()->item(0)->setCheckState(Qt::Checked);
            form.GetCancelButton()->click();
        });
        Run("PrintSurgicalGuideActionTriggered");
        ASSERT_TRUE(answer.formSeen);
        EXPECT_FALSE(answer.previewSeen);
        EXPECT_EQ("Earlier", window().SurgicalGuidePatientName);
        EXPECT_FALSE(upper->GetState().followsIndirectMatrix);
    }
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());

    // Accepting what the model already has adds no step but still previews.
    upper->GetState().beforeTreatment = true;
    // The form is accepted untouched while the group carries the before-treatment flag. No step
    // may result, so the form has to open with its ticks taken from the model; a list that opened
    // empty would clear the flag and add an undo step.
    Answerer<SurgicalGuideDialog> unchanged([](SurgicalGuideDialog& form) { form.GetPrintButton()->click(); });
    Run("PrintSurgicalGuideActionTriggered");
    EXPECT_TRUE(unchanged.previewSeen);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(MainWindowGuidesTest, TheDrillGuideFormListsImplantsAndWaitsForTheCurve)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    Vreo::App::ViewLayout* const before = window().GetActiveViewWidget();
    // Accepting the form should switch to the panoramic layout. Starting on another layout is a
    // precondition, since otherwise there would be no switch to count as an undo step or to take
    // back.
    ASSERT_NE(window().GetPanoramicViewWidget(), before);
    // Both implants get the same name on purpose: a choice stored by name could not tell them
    // apart. The second row is ticked below and DrillGuideImplantIndices must hold 1, the position
    // in the list.
    for (int i = 0; i < 2; ++i) {
        auto* implant = new Vreo::Implants::Implant(&model);
        implant->parameters.name = L"Implant 36";
        model.implants.push_back(implant);
    }
    {
        Answerer<DrillGuideDialog> answer([](DrillGuideDialog& form) {
            EXPECT_EQ("Drill Guide", form.windowTitle());
            EXPECT_EQ(QSize(500, 500), form.maximumSize());
            EXPECT_EQ((QStringList{"Implant 36", "Implant 36"}), Rows(form.GetImplantList()));
            EXPECT_FALSE(form.GetPrintButton()->isEnabled());
            // The print button has to follow the check box in both directions, so it is switched
            // on, off and on again. The last switch is needed for the click at the end of the
            // step, as a disabled button ignores click().
            form.GetPanoramicCurveCheckBox()->setChecked(true);
            EXPECT_TRUE(form.GetPrintButton()->isEnabled());
            form.GetPanoramicCurveCheckBox()->setChecked(false);
            EXPECT_FALSE(form.GetPrintButton()->isEnabled());
            form.GetPanoramicCurveCheckBox()->setChecked(true);
            form.GetPatientNameEdit()->setText("Anna");
            form.GetPatientInfoEdit()->setText("ref 12");
            form.GetImplantList()->item(1)->setCheckState(Qt::Checked);
            form.GetPrintButton()->click();
        });
        Run("PrintDrillGuideActionTriggered");
        ASSERT_TRUE(answer.formSeen);
        EXPECT_TRUE(answer.previewSeen);
        EXPECT_EQ("Anna", window().DrillGuidePatientName);
        EXPECT_EQ("ref 12", window().DrillGuidePatientInfo);
        EXPECT_EQ(std::vector<uint32_t>{1}, window().DrillGuideImplantIndices);
        // The panoramic layout became the active one as one undo step.
        EXPECT_EQ(window().GetPanoramicViewWidget(), window().GetActiveViewWidget());
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
    }
    {
        // Accepted again on the panoramic layout: no further step.
        Answerer<DrillGuideDialog> again([](DrillGuideDialog& form) {
            form.GetPanoramicCurveCheckBox()->setChecked(true);
            form.GetPrintButton()->click();
        });
        Run("PrintDrillGuideActionTriggered");
        EXPECT_TRUE(again.previewSeen);
        // No implant was ticked this time, so the earlier {1} must be replaced by an empty list.
        // Accepting writes the new choice over the old one and does not add to it.
        EXPECT_TRUE(window().DrillGuideImplantIndices.empty());
        EXPECT_EQ(1u, HistoryManager::Instance().GetUndoCount());
        // The undo goes through the window's own command and takes back the single step from the
        // first acceptance. That the count falls from 1 to 0 confirms that the second acceptance
        // recorded nothing.
        window().UndoActionTriggered();
        EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
        EXPECT_EQ(before, window().GetActiveViewWidget()) << "undo brings the layout back";
        // The second acceptance has overwritten both fields, so known values are put in again.
        // Without them the cancelled form below would have nothing distinct to leave alone.
        window().DrillGuidePatientName = "Anna";
        window().DrillGuideImplantIndices = {1};
    }
    Answerer<DrillGuideDialog> cancel([](DrillGuideDialog& form) {
        form.GetPatientNameEdit()->setText("Other");
        form.GetCancelButton()->click();
    });
    Run("PrintDrillGuideActionTriggered");
    EXPECT_TRUE(cancel.formSeen);
    EXPECT_FALSE(cancel.previewSeen);
    EXPECT_EQ("Anna", window().DrillGuidePatientName);
    EXPECT_EQ(std::vector<uint32_t>{1}, window().DrillGuideImplantIndices);
    EXPECT_EQ(before, window().GetActiveViewWidget()) << "a cancelled form switches nothing";
}

TEST_F(MainWindowGuidesTest, WithoutAStudyNoFormOpens)
{
    // SetUp has left the window without a study. The steps reject the form in case one opens after
    // all, so that a failure shows up as formSeen being true and not as a test that hangs in a
    // modal loop. The two Answerers can run together because each reacts to its own form type.
    Answerer<DrillGuideDialog> drill([](DrillGuideDialog& form) { form.reject(); });
    Answerer<SurgicalGuideDialog> surgical([](SurgicalGuideDialog& form) { form.reject(); });
    Run("PrintDrillGuideActionTriggered");
    Run("PrintSurgicalGuideActionTriggered");
    EXPECT_FALSE(drill.formSeen);
    EXPECT_FALSE(surgical.formSeen);
}

TEST_F(MainWindowGuidesTest, TheSurgicalReportHeaderAdvancesByItsBoxesAndLines)
{
    // The page is 1000 wide and 1400 high with a left margin of 30. The header's sizes follow from
    // these: a box height P / 10 of 140, a logo width W / 8 of 125 and a logo inset W / 20 of 50.
    constexpr int W = 1000, P = 1400, L = 30;
    QImage page(W, P, QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QImage icon(50, 50, QImage::Format_RGB32);
    icon.fill(Qt::blue);
    const struct
    {
        QImage logo, icon;
    } images[] = {{logo, icon}, {QImage(), QImage()}};
    // The second pass hands in null images and expects the same advance, so the boxes keep their
    // height when there is nothing to put in them. It paints over the same page without a logo,
    // which leaves the red pixels of the first pass for the checks below.
    for (const auto& c : images) {
        QPainter painter(&page);
        int top = 100;
        window().SurgicalGuideReportHeader(painter, L, top, P, W, "Title", c.logo, c.icon);
        // The metrics are taken for the page image, because a font given in points has a height
        // that depends on the resolution of the device it is drawn on.
        const int normal = QFontMetrics(QFont("Helvetica", 10, QFont::Normal, false), &page).height();
        const int italic = QFontMetrics(QFont("Helvetica", 10, QFont::Normal, true), &page).height();
        // The header moves top down by two boxes of 140 and by two text lines, one normal and one
        // italic, with 5 pixels after each. From 100 that makes 390 plus the two line heights. A
        // caller continues drawing from this value.
        EXPECT_EQ(100 + 2 * (P / 10) + normal + 5 + italic + 5, top);
        // The header leaves the painter in 12 point bold. Text drawn next without setting a font
        // comes out that way, so this belongs to what callers can rely on.
        EXPECT_EQ(12, painter.font().pointSize());
        EXPECT_TRUE(painter.font().bold());
    }
    // A logo twice as wide as high: W/8 wide, centred in its P/10 box.
    const int left = L + W / 20, width = W / 8, height = static_cast<int>(100 * (float(width) / 200));
    // The scaled height is 100 * 125 / 200 = 62.5, cut to 62. Centred in the box of 140 the logo
    // starts at 100 + (140 - 62) / 2 = 139 and covers x from 80 to 205. The probes sit two pixels
    // inside the edges and at least three outside, which leaves room for rounding.
    const int logoTop = 100 + (P / 10 - height) / 2;
    EXPECT_EQ(QColor(Qt::red).rgb(), page.pixel(left + 2, logoTop + 2));
    EXPECT_EQ(QColor(Qt::red).rgb(), page.pixel(left + width - 2, logoTop + height - 2));
    EXPECT_EQ(QColor(Qt::white).rgb(), page.pixel(left + 2, logoTop - 3));
    EXPECT_EQ(QColor(Qt::white).rgb(), page.pixel(left + width + 3, logoTop + 5));

    // Footers count the pages on.
    QPainter painter(&page);
    // The page number is passed by reference and goes up by one with each footer, so two calls
    // take it from 1 to 3. It ends one beyond the total of 2, because it names the next page and
    // not the last one printed.
    int current = 1;
    window().SurgicalGuideReportFooter(painter, L, P, W, current, 2);
    window().SurgicalGuideReportFooter(painter, L, P, W, current, 2);
    EXPECT_EQ(3, current);
}

TEST_F(MainWindowGuidesTest, TheHeaderAndFooterTextsReadBackFromAPdf)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("guide.pdf");
    window().SurgicalGuidePatientName = "";
    window().SurgicalGuideJournalNumber = "J-12";
    {
        // The block matters: the painter is declared after the printer and so is destroyed first,
        // which finishes the PDF. Reading the file with pdftotext before that point would find it
        // incomplete.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setFullPage(true);
        QPainter painter(&printer);
        const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
        int top = paper.height() / 20;
        // Starting at 3 of 12 shows that the footer prints the number it is given and puts the two
        // numbers in the right places; 1 of 1 would look the same with them swapped.
        int current = 3;
        window().SurgicalGuideReportHeader(painter, 0, top, paper.height() - paper.height() / 10, paper.width(),
                                           "Virtual surgery", QImage(), QImage());
        window().SurgicalGuideReportFooter(painter, 0, paper.height() - paper.height() / 10, paper.width(), current,
                                           12);
    }
    QProcess process;
    // pdftotext has to be on the search path. The final dash sends the text to standard output,
    // and simplified() then turns the blanks and line breaks of the layout into single spaces, so
    // the phrases below can be looked up as plain strings.
    process.start("pdftotext", {"-layout", file, "-"});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    EXPECT_TRUE(text.contains("Client name :")) << text.toStdString();
    EXPECT_TRUE(text.contains("Client reference : J-12"));
    EXPECT_TRUE(text.contains("Creation date : " + QDate::currentDate().toString(Qt::TextDate)));
    EXPECT_TRUE(text.contains("Virtual surgery"));
    EXPECT_TRUE(text.contains("creators of"));
    EXPECT_TRUE(text.contains("Page 3 / 12"));
    EXPECT_TRUE(text.contains("created in the Mirova software")) << text.toStdString();
    // A remaining %1 would mean that a text was printed without its value filled in.
    EXPECT_FALSE(text.contains("%1"));
}

// ---- The surgical guide report pages ----

QString RunTool(const QString& program, const QStringList& arguments)
{
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A missing
    // tool, a timeout or a nonzero exit code is therefore recorded as a failure, and the caller
    // still gets back whatever output there was, possibly none.
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(0, process.exitCode()) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf)
{
    // Without a Pages line in the output the result is -1, which cannot be mistaken for the number
    // of pages a test expects.
    const QRegularExpressionMatch match =
        QRegularExpression("Pages:\\s+(\\d+)").match(RunTool("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PageText(const QString& pdf, int page)
{
    // Pages count from 1. Giving the same number as first and last page limits the text to that
    // one page.
    return RunTool("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
}

// Pixels that are not near-white inside the rectangle.
long Ink(const QImage& image, const QRect& r)
{
    // QRect's right() and bottom() are the last column and row inside the rectangle, hence the <=
    // in the loops. The rectangle has to lie within the image. One channel below 230 is enough to
    // count, so a pale tint at 229 is ink while 230, 230, 230 passes as white.
    long count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 230 || qGreen(p) < 230 || qBlue(p) < 230)
                ++count;
        }
    }
    return count;
}

// Pixels with a channel above 100 that are not near-white inside the rectangle.
long Lit(const QImage& image, const QRect& r)
{
    // Separates lit surfaces from dark ones, which Ink cannot do. A pixel of 40, 120, 200 counts
    // because its blue is above 100; a black or dark grey one at 60, 60, 60 does not, and neither
    // does the paper.
    long count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const bool white = qRed(p) >= 230 && qGreen(p) >= 230 && qBlue(p) >= 230;
            if (!white && std::max({qRed(p), qGreen(p), qBlue(p)}) > 100)
                ++count;
        }
    }
    return count;
}

// Adds what is needed to print a report into a PDF and look at its pages. The ruler and shine
// settings live in an application-wide object, so they are saved in SetUp and written back in
// TearDown. With the ruler off, pages that should be empty can be tested for zero ink.
class SurgicalGuidePagesTest : public MainWindowGuidesTest
{
protected:
    void SetUp() override
    {
        MainWindowGuidesTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        Vreo::ApplicationSettings::Settings& settings = *Vreo::ApplicationSettings::Settings::GetInstance();
        m_ruler = settings.ShowRuler;
        m_shining = settings.ShowShiningModel;
        settings.ShowRuler = false;
        // Flat faces seen face-on would be all highlight.
        settings.ShowShiningModel = false;
    }
    void TearDown() override
    {
        Vreo::ApplicationSettings::Settings& settings = *Vreo::ApplicationSettings::Settings::GetInstance();
        settings.ShowRuler = m_ruler;
        settings.ShowShiningModel = m_shining;
        MainWindowGuidesTest::TearDown();
    }
    static GeometryObject* AddCube(Vreo::Geometry::Geometry& model, int32_t code)
    {
        // The cube has an edge of 20 and runs from -10 to 10 on each axis. It belongs to no group,
        // so its own flags decide where it appears. The type code tells which part it stands for:
        // the tests use 0x0 for the upper jaw and 0x10000 for the lower.
        GeometryObject* cube = AddObject(model, code, L"Cube", -1);
        const MeshFixtures::Mesh mesh = MeshFixtures::Cube(20.0f, Vreo::Math::Point(-10.0f, -10.0f, -10.0f));
        EXPECT_TRUE(cube->CreateVertices(mesh.VertexCount()));
        EXPECT_TRUE(cube->CreateFaces(mesh.FaceCount()));
        std::copy(mesh.vertices.begin(), mesh.vertices.end(), cube->vertices.get());
        std::copy(mesh.faces.begin(), mesh.faces.end(), cube->faces.get());
        // Wound as model files hold meshes, so that the views' culling keeps the outside.
        for (uint32_t f = 0; f < cube->faceCount; ++f)
            std::swap(cube->faces[f].vertices[1], cube->faces[f].vertices[2]);
        // Comes last, after the vertices are copied and the faces rewound, so that what is derived
        // from the mesh matches its final form.
        cube->RefreshMesh();
        return cube;
    }
    static Vreo::Measurements::ReferencePointMeasurement* AddPoint(Vreo::Geometry::Geometry& model,
                                                                  const std::wstring& name)
    {
        // The point gets a name but no picked position. The report finds it by that name and
        // prints its values as 0.00, which is how the table test recognises its cells.
        auto* point = new Vreo::Measurements::ReferencePointMeasurement(&model, 0);
        point->SetName(name);
        model.measurements.push_back(point);
        return point;
    }
    QString Paint(const QString& name, QPageLayout::Orientation orientation = QPageLayout::Portrait,
                  void (MainWindow::*painter)(QPrinter*) = &MainWindow::paintRequestedPrintSurgicalGuide,
                  QPageSize::PageSizeId size = QPageSize::A4)
    {
        // The report's paint function is called directly with a PDF printer, without the preview
        // in between. The member pointer lets the drill guide tests use the same path. The
        // returned file name is given even if nothing was painted, in which case no file exists.
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setFullPage(true);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(size));
        printer.setPageOrientation(orientation);
        const QString pdf = m_dir.filePath(name + ".pdf");
        printer.setOutputFileName(pdf);
        m_paper = printer.paperRect(QPrinter::DevicePixel).toRect();
        (window().*painter)(&printer);
        // When the variable names a directory, a copy of the PDF is kept there for looking at,
        // since the temporary directory goes away with the test. QFile::copy does not overwrite,
        // so a file of the same name from an earlier run stays as it was.
        if (const QByteArray keep = qgetenv("MIROVA_PRINT_SNAPSHOT_DIR"); !keep.isEmpty())
            QFile::copy(pdf, QDir(QString::fromLocal8Bit(keep)).filePath(name + ".pdf"));
        // Every page's words print whole, inside the paper and apart.
        if (QFile::exists(pdf)) {
            // The PDF is read while the printer is still alive, so the paint function must have
            // ended its painter before returning. The existence check keeps the runs that should
            // paint nothing out of this test.
            const QStringList faults = TestSupport::PrintedPageFaults(pdf);
            EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << "\n" << faults.join('\n').toStdString();
        }
        return pdf;
    }
    QImage Raster(const QString& pdf, int page)
    {
        // At 30 dots per inch an A4 page comes out at about 248 by 351 pixels, enough to find ink
        // and cheap to scan. With -singlefile the tool adds just .png to the prefix. The name
        // depends on the page alone, but the picture is loaded at once, so a later PDF may
        // overwrite the file.
        const QString prefix = m_dir.filePath(QString("page%1").arg(page));
        RunTool("pdftoppm", {"-r", "30", "-png", "-singlefile", "-f", QString::number(page), "-l",
                             QString::number(page), pdf, prefix});
        return QImage(prefix + ".png");
    }
    QTemporaryDir m_dir;
    QRect m_paper;
    // SetUp replaces these with the real settings before it changes them. The values here stand
    // only if it stops before reaching that point.
    bool m_ruler = true;
    bool m_shining = true;
};

TEST_F(SurgicalGuidePagesTest, FitImageRectScalesByTheFactorAndCentresOnTheArea)
{
    // The scale is the smaller of w / iw and h / ih, times the factor. In the first case 300 / 900
    // gives 300 by 300, centred at x = (1000 - 300) / 2 = 350. With 1.1 the side is 330 and y
    // becomes 100 + (300 - 330) / 2 = 85, so the result may reach beyond the area. The 3 by 3
    // image shows that small ones are enlarged.
    const struct
    {
        int x, y, w, h, iw, ih;
        float factor;
        QRect expected;
    } cases[] = {
        {0, 0, 1000, 300, 900, 900, 1.0f, QRect(350, 0, 300, 300)},
        {10, 20, 400, 1000, 900, 450, 1.0f, QRect(10, 420, 400, 200)},
        {0, 100, 1000, 300, 900, 900, 1.1f, QRect(335, 85, 330, 330)},
        {0, 0, 100, 100, 100, 100, 1.0f, QRect(0, 0, 100, 100)},
        {0, 0, 7, 7, 3, 3, 1.0f, QRect(0, 0, 7, 7)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, MainWindow::FitImageRect(c.x, c.y, c.w, c.h, c.iw, c.ih, c.factor))
            << c.w << "x" << c.h << " factor " << c.factor;
}

TEST_F(SurgicalGuidePagesTest, ShowSurgicalGuideObjectsMatchesJawAndStage)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    GeometryGroup* group = AddGroup(model, 0, L"Lower");
    GeometryObject* grouped = AddObject(model, 5, L"In group", 0);
    GeometryObject* object = AddObject(model, 6, L"Alone", -1);
    const struct
    {
        // The first three values describe the item, the next four the request. An item shows if
        // its jaw is asked for and at least one of its stages is too. Case 2 fails on the jaw,
        // case 4 on the stage, and case 5 has no stage at all and stays hidden although everything
        // is asked for. In case 6 both stages are set and asking for one suffices.
        bool lowerJaw, before, after;
        bool upper, lower, askBefore, askAfter;
        bool visible;
    } cases[] = {
        {false, true, false, true, false, true, false, true},  {false, true, false, false, true, true, true, false},
        {true, false, true, false, true, false, true, true},   {true, false, true, false, true, true, false, false},
        {false, false, false, true, true, true, true, false},  {true, true, true, false, true, false, true, true},
    };
    for (const auto& c : cases) {
        // The states of a group and of an object are different types; the casts to their common
        // base let one loop set the flag on both.
        for (auto* state : {static_cast<Vreo::Geometry::MoveableState*>(&group->GetState()),
                            static_cast<Vreo::Geometry::MoveableState*>(&object->GetState())})
            state->followsIndirectMatrix = c.lowerJaw;
        group->GetState().beforeTreatment = object->GetState().beforeTreatment = c.before;
        group->GetState().afterTreatment = object->GetState().afterTreatment = c.after;
        // The visibility changes are collected in a set that stays local to the case. It is
        // executed here and not handed to the HistoryManager, which is why the undo count after
        // the loop is still 0.
        Vreo::History::HistorySet set;
        window().ShowSurgicalGuideObjects(&set, c.upper, c.lower, c.askBefore, c.askAfter);
        EXPECT_EQ(c.visible, group->IsVisible());
        EXPECT_EQ(c.visible, object->IsVisible());
        if (c.visible) {
            EXPECT_TRUE(grouped->GetState().visible) << "a grouped object is not hidden by its own flags";
        }
        set.Execute();
    }
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(SurgicalGuidePagesTest, FindReferencePointTakesTheFirstReferencePointOfExactlyThatName)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    // The model is filled with near misses ahead of the right answer: a distance that is also
    // named 11 but is another kind of measurement, and a point named 110 that merely begins with
    // it. The second point named 11 shows that the earlier one wins.
    auto* distance = new Vreo::Measurements::PointToPointMeasurement(&model, 0);
    distance->SetName(L"11");
    model.measurements.push_back(distance);
    AddPoint(model, L"110");
    auto* first = AddPoint(model, L"11");
    AddPoint(model, L"11");
    EXPECT_EQ(first, window().FindReferencePoint(L"11"));
    EXPECT_EQ(nullptr, window().FindReferencePoint(L"1"));
    EXPECT_EQ(nullptr, window().FindReferencePoint(L"A"));
    window().SetStudy(nullptr);
    EXPECT_EQ(nullptr, window().FindReferencePoint(L"11"));
}

TEST_F(SurgicalGuidePagesTest, TheTablePainterDrawsItsBandsLinesAndBoldEnds)
{
    QImage page(800, 800, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setPen(QColor(71, 72, 88));
    MainWindow::ReportTable table;
    table.painter = &painter;
    table.x = 100;
    table.y = 0;
    table.width = 700;
    table.height = 800;
    // Five rows and three bands above them share the height of 800. The bands are an empty one,
    // the title and the subtitle. Two columns share the width of 700, so the vertical lines fall
    // at 100 and 450; the outer right and bottom lines would lie at 800, just off the page.
    table.rows = {{"a", "b"}, {"1", "2"}, {"3", "4"}, {"5", "6"}, {"c", "d"}};
    // The bytes after the T are the UTF-8 form of one letter. The hex escape ends there because t
    // is not a hex digit; a letter from a to f in its place would be taken into the escape.
    table.title = "T\xc3\xa4tel";
    window().PaintReportTable(table);
    // Bands of 800 / 8 = 100: the grid from 300, rows of 100, line 2 at 500 two pixels wide.
    const QRgb ink = QColor(71, 72, 88).rgb();
    for (const int y : {300, 400, 500, 600, 700})
        EXPECT_EQ(ink, page.pixel(150, y)) << y;
    // The probe is one pixel wide and covers y from 497 to 503, away from the cell texts, so its
    // ink is the thickness of the line: 2 for the line at 500 against 1 for its neighbours.
    EXPECT_EQ(2, Ink(page, QRect(150, 497, 1, 7))) << "line 2";
    EXPECT_EQ(1, Ink(page, QRect(150, 397, 1, 7)));
    EXPECT_EQ(1, Ink(page, QRect(150, 597, 1, 7)));
    for (const int x : {100, 450})
        EXPECT_EQ(ink, page.pixel(x, 350)) << x;
    EXPECT_EQ(0, Ink(page, QRect(0, 0, 800, 100))) << "the first band stays empty";
    EXPECT_GT(Ink(page, QRect(100, 100, 700, 100)), 0) << "the title";
    EXPECT_EQ(0, Ink(page, QRect(100, 200, 700, 100))) << "no subtitle";
    // 50 is QFont::Normal, so the bold used for the first and last rows has not been left on the
    // painter.
    EXPECT_EQ(50, painter.font().weight());
    painter.end();

    QImage empty(100, 100, QImage::Format_RGB32);
    empty.fill(Qt::white);
    QPainter other(&empty);
    table.painter = &other;
    table.x = table.y = 0;
    table.width = table.height = 100;
    // A table without rows draws nothing, not even the title, which is still set from above.
    table.rows.clear();
    window().PaintReportTable(table);
    other.end();
    EXPECT_EQ(0, Ink(empty, empty.rect()));
}

TEST_F(SurgicalGuidePagesTest, TwelvePagesWithCaptionsTablesAndTheModelPutBack)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    GeometryObject* upper = AddCube(model, 0x0);
    AddPoint(model, L"11");
    AddPoint(model, L"36");
    // A mode other than none is chosen so that the check at the end can tell whether the report,
    // which changes the mode for some of its rows, has put it back.
    model.parameters.condyleMode = 2;
    window().SurgicalGuidePatientName = QString::fromUtf8("Zo\xc3\xab Kowalska");
    window().SurgicalGuideJournalNumber = "J-12";
    window().UpdateComponents();
    // Cleared after the preparation, so that a count of 0 at the end speaks for the painting
    // alone.
    HistoryManager::Instance().Clear();
    const QString pdf = Paint("surgical");
    ASSERT_EQ(12, PageCount(pdf));
    for (int page = 1; page <= 10; ++page)
        EXPECT_EQ("J-12 - " + window().SurgicalGuidePatientName, PageText(pdf, page).simplified()) << page;
    const QString tables[2][3] = {
        {"Vertical (y) changes relative to the Frankfort Horizontal Plane",
         "Sagittal (z) changes relative to the Frontal Plane",
         "Transverse (x) changes relative to the Mid-Sagittal Plane"},
        {"Vertical (y) distances relative to the Frankfort Horizontal Plane",
         "Sagittal (z) distances relative to the Frontal Plane",
         "Transverse (x) distances relative to the Mid-Sagittal Plane"}};
    for (int page = 0; page < 2; ++page) {
        const QString text = PageText(pdf, 11 + page);
        EXPECT_TRUE(text.contains(QString::fromUtf8("Patient name: Zo\xc3\xab Kowalska"))) << text.toStdString();
        EXPECT_TRUE(text.contains("Journal number: J-12"));
        int last = -1;
        for (const QString& title : tables[page]) {
            // Looking for a position beyond the previous title's checks that the three tables
            // stand in this order on the page; a missing title gives -1 and fails as well.
            EXPECT_GT(text.indexOf(title), last) << title.toStdString();
            last = text.indexOf(title);
        }
        EXPECT_EQ(page == 0 ? 1 : 0, text.count("(positive values towards coronal)"));
        EXPECT_EQ(3, text.count(QRegularExpression("16\\s+13\\s+11\\s+A\\s+21\\s+23\\s+26")));
        EXPECT_EQ(3, text.count(QRegularExpression("46\\s+43\\s+41\\s+B\\s+31\\s+33\\s+36")));
        // "11" found: one value per table in the upper row, "36" two in the lower rows.
        EXPECT_EQ(9, text.count(QRegularExpression("\\b0\\.00\\b"))) << text.toStdString();
    }
    // The first table's "11" value sits in the third column of its first value row.
    const QString words = RunTool("pdftotext", {"-f", "11", "-l", "11", "-bbox", pdf, "-"});
    const QRegularExpressionMatch size = QRegularExpression("page width=\"([\\d.]+)\" height=\"([\\d.]+)\"").match(words);
    ASSERT_TRUE(size.hasMatch());
    const double pageWidth = size.captured(1).toDouble(), pageHeight = size.captured(2).toDouble();
    const QRegularExpressionMatch value = QRegularExpression(
        "xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">0\\.00<").match(words);
    ASSERT_TRUE(value.hasMatch());
    const double centreX = (value.captured(1).toDouble() + value.captured(3).toDouble()) / 2 / pageWidth;
    const double centreY = (value.captured(2).toDouble() + value.captured(4).toDouble()) / 2 / pageHeight;
    // The table begins at a tenth of the width and is 0.8 wide with seven columns, so the middle
    // of the third column lies at 0.1 + 0.8 * 2.5 / 7, about 0.386.
    EXPECT_NEAR(0.1 + 0.8 * 2.5 / 7, centreX, 0.004);
    // The table starts at 0.23 and is 0.18 high, split into eight bands. Three stand above the
    // grid, and the five rows take 0.18 * 5 / 8 = 0.1125. The middle of the second row is then at
    // 0.23 + 0.0675 + 0.03375, about 0.331.
    EXPECT_NEAR(0.23 + 0.18 * 3 / 8 + 0.1125 * 1.5 / 5, centreY, 0.006);

    // The model as it was, nothing to undo.
    EXPECT_TRUE(upper->IsVisible());
    EXPECT_FALSE(upper->GetState().followsIndirectMatrix);
    EXPECT_EQ(2, model.parameters.condyleMode);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    // These flags are shared through one instance, so a value left over from the report would
    // change how the window's ordinary views are drawn afterwards.
    EXPECT_FALSE(Vreo::Components::ViewRenderFlags::Instance().whiteBackground);
    EXPECT_FALSE(Vreo::Components::ViewRenderFlags::Instance().transparentBackground);
    EXPECT_FALSE(Vreo::Components::ViewRenderFlags::Instance().orthographicOffscreen);
}

TEST_F(SurgicalGuidePagesTest, EachPageRendersOnlyItsJawsAndStages)
{
    // One cube: an upper jaw before treatment, or a lower jaw after it.
    const struct
    {
        bool lowerJaw;
        // Ink on pages 1 to 10; page 3 counts its bottom half apart.
        bool ink[10];
        bool page3Bottom;
    } cases[] = {
        {false, {true, false, false, false, false, true, true, false, false, false}, false},
        {true, {false, true, true, true, true, false, false, true, true, true}, true},
    };
    for (const auto& c : cases) {
        Vreo::Geometry::Geometry& model = OpenStudy();
        GeometryObject* cube = AddCube(model, c.lowerJaw ? 0x10000 : 0x0);
        // The type code and this flag are set to agree, as the report picks the jaw by the flag.
        // With exactly one stage set as well, the cube belongs to a single jaw and stage, and the
        // ink table shows which pages ask for that pair.
        cube->GetState().followsIndirectMatrix = c.lowerJaw;
        cube->GetState().beforeTreatment = !c.lowerJaw;
        cube->GetState().afterTreatment = c.lowerJaw;
        window().UpdateComponents();
        const QString pdf = Paint(c.lowerJaw ? "lower" : "upper", QPageLayout::Landscape);
        for (int page = 1; page <= 10; ++page) {
            const QImage image = Raster(pdf, page);
            ASSERT_FALSE(image.isNull());
            // Leave out the caption along the right edge.
            const QRect body(0, 0, image.width() * 9 / 10, image.height());
            EXPECT_EQ(c.ink[page - 1], Ink(image, body) > 0) << "page " << page << (c.lowerJaw ? " lower" : " upper");
            if (page == 3) {
                // Page 3 carries two pictures, one above the other. The upper area stops two
                // pixels short of the middle, so that a soft edge of the lower picture is not
                // counted as ink in the upper one.
                const QRect top(0, 0, body.width(), image.height() / 2 - 2);
                EXPECT_EQ(0, Ink(image, top)) << "the upper jaw after treatment is empty";
                EXPECT_EQ(c.page3Bottom, Ink(image, QRect(0, image.height() / 2, body.width(), image.height() / 2)) > 0);
            }
        }
        EXPECT_TRUE(cube->IsVisible());
        EXPECT_EQ(c.lowerJaw, cube->GetState().followsIndirectMatrix);
    }
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(SurgicalGuidePagesTest, TheLowerRowsTakeNoCondyleAndTheModelsOwnCondyle)
{
    // A lower jaw turned 15 degrees about the left condyle, with "46" picked
    // on it, and "16" on the upper jaw.
    for (const int32_t condyle : {1, 2}) {
        SCOPED_TRACE(condyle);
        Vreo::Geometry::Geometry& model = OpenStudy();
        AddCube(model, 0x0);
        GeometryObject* lower = AddCube(model, 0x10000);
        lower->GetState().followsIndirectMatrix = true;
        // The two condyles get different angles with opposite signs, so a report that used the
        // wrong one would print other values for the lower jaw.
        model.parameters.rotationAroundLeftCondyle = 15.0f;
        model.parameters.rotationAroundRightCondyle = -12.0f;
        model.parameters.condyleMode = condyle;
        // The upper point lies on the cube's face at z = 10 and the lower one on a corner of the
        // cube. The object type ties a point to its jaw, and so decides whether the turning of the
        // lower jaw moves it.
        Vreo::Math::GeometryObjectPoint upperPoint, lowerPoint;
        upperPoint.point = Vreo::Math::Point(4.0f, 6.0f, 10.0f);
        upperPoint.objectType = 0x0;
        lowerPoint.point = Vreo::Math::Point(10.0f, 10.0f, -10.0f);
        lowerPoint.objectType = 0x10000;
        auto* upper16 = new Vreo::Measurements::ReferencePointMeasurement(&model, L"16", upperPoint, 0);
        auto* lower46 = new Vreo::Measurements::ReferencePointMeasurement(&model, L"46", lowerPoint, 0);
        model.measurements.push_back(upper16);
        model.measurements.push_back(lower46);
        window().UpdateComponents();
        HistoryManager::Instance().Clear();
        // What the rows should hold: the point's six values under each mode.
        const auto values = [&model](const Vreo::Measurements::ReferencePointMeasurement* point, int32_t mode) {
            // GetCoordinates works from the model's current mode, so the mode is swapped for the
            // call and put back at once. The order of the six values follows from the column table
            // below: distances x, y, z in 0 to 2, then changes x, y, z in 3 to 5.
            const int32_t own = model.parameters.condyleMode;
            model.parameters.condyleMode = mode;
            std::vector<float> v(6);
            point->GetCoordinates(v[0], v[1], v[2], v[3], v[4], v[5]);
            model.parameters.condyleMode = own;
            return v;
        };
        const std::vector<float> upperOwn = values(upper16, condyle);
        const std::vector<float> lowerNone = values(lower46, 100);
        const std::vector<float> lowerOwn = values(lower46, condyle);
        // Guards the comparison itself. If the condyle made no difference, rows 2 and 3 would hold
        // the same numbers and the checks below could not tell them apart. Value 4 is the vertical
        // change.
        EXPECT_GT(std::fabs(lowerOwn[4] - lowerNone[4]), 0.5f) << "the condyle turns the lower jaw";

        const QString pdf = Paint(QString("condyle%1").arg(condyle));
        ASSERT_EQ(12, PageCount(pdf));
        // Page 11 holds the changes (vertical, sagittal, transverse), page 12 the distances.
        const int columns[2][3] = {{4, 5, 3}, {1, 2, 0}};
        // Three free words between the upper and the lower tooth numbers are the three value rows.
        // This fits because one point is found per row, 16 in the first and 46 in the other two,
        // so each row prints a single number.
        const QRegularExpression rows(
            "16\\s+13\\s+11\\s+A\\s+21\\s+23\\s+26\\s+(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+46\\s+43\\s+41\\s+B\\s+31\\s+33\\s+36");
        for (int page = 0; page < 2; ++page) {
            const QString text = PageText(pdf, 11 + page);
            QRegularExpressionMatchIterator it = rows.globalMatch(text);
            for (int table = 0; table < 3; ++table) {
                ASSERT_TRUE(it.hasNext()) << "page " << 11 + page << " table " << table << "\n" << text.toStdString();
                const QRegularExpressionMatch match = it.next();
                const int k = columns[page][table];
                const auto text2 = [](float v) {
                    return QString::fromStdString(Vreo::Utils::StringUtils::FloatToString(v, 2));
                };
                EXPECT_EQ(text2(upperOwn[size_t(k)]), match.captured(1)) << "row 1, value " << k;
                EXPECT_EQ(text2(lowerNone[size_t(k)]), match.captured(2)) << "row 2, value " << k;
                EXPECT_EQ(text2(lowerOwn[size_t(k)]), match.captured(3)) << "row 3, value " << k;
            }
        }
        EXPECT_EQ(condyle, model.parameters.condyleMode);
        EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    }
}

TEST_F(SurgicalGuidePagesTest, WithoutAPrinterOrStudyNothingIsPainted)
{
    window().paintRequestedPrintSurgicalGuide(nullptr);
    // SetUp has closed the study. QPrinter creates its file when a painter begins on it, so a
    // missing file shows that painting was not even started.
    const QString pdf = Paint("none");
    EXPECT_FALSE(QFile::exists(pdf));
}

// ---- The drill guide report pages ----

class DrillGuidePagesTest : public SurgicalGuidePagesTest
{
protected:
    void SetUp() override
    {
        SurgicalGuidePagesTest::SetUp();
        // The base fixture leaves the window's report fields alone, so values from the form tests
        // could still be there. The letter outside ASCII also takes the name through the PDF's
        // text encoding.
        window().DrillGuidePatientName = QString::fromUtf8("Zo\xc3\xab Nowak");
        window().DrillGuidePatientInfo = "ref 7";
        window().DrillGuideImplantIndices.clear();
    }
    void TearDown() override
    {
        // The default locale is application-wide, and one test changes it. m_locale was built with
        // the fixture, before that change, and so still holds the original.
        QLocale::setDefault(m_locale);
        // PaintDrill leaves the window on the panoramic layout. It is switched back before the
        // base class clears the history, so that a step from the switch cannot remain and the form
        // tests can start on another layout.
        window().SetActiveViewWidget(window().GetOneViewWidget());
        SurgicalGuidePagesTest::TearDown();
    }
    // A visible implant with a body of the radius and height; a tool layer
    // of radius 1.1 at the offset when tool is set.
    static Vreo::Implants::Implant* AddImplant(Vreo::Geometry::Geometry& model, const std::wstring& name,
                                              double radius, double height, bool tool, double toolOffset)
    {
        auto* implant = new Vreo::Implants::Implant(&model);
        implant->parameters.name = name;
        // Producer and line are made from the name, so the text of a page shows which implant it
        // was printed for.
        implant->definition->producer = L"Prod " + name;
        implant->definition->line = L"Line " + name;
        Vreo::Implants::ImplantLayer* body = implant->definition->GetLayer(Vreo::Implants::LayerImplant);
        // Two radii and one height describe a straight cylinder: a radius for each end and the
        // length between them. The report prints diameters, so a radius of 2.0 appears as 4.00.
        body->SetRadii({radius, radius});
        body->SetHeights({height});
        if (tool) {
            Vreo::Implants::ImplantLayer* insert = implant->definition->GetLayer(Vreo::Implants::LayerInsert);
            insert->SetRadii({1.1, 1.1});
            insert->SetHeights({3.0});
            insert->offset = toolOffset;
        }
        // Called once the layers are complete, because the body is built from their radii, heights
        // and offset.
        EXPECT_TRUE(implant->Generate());
        model.implants.push_back(implant);
        return implant;
    }
    static void AddPicture(Vreo::Geometry::Geometry& model, const std::wstring& name, const QSize& size)
    {
        auto* picture = new Vreo::Images::InternalImage(-1);
        QImage image(size, QImage::Format_RGB32);
        // This blue counts both as ink and as lit, so the picture is found by either pixel test.
        image.fill(QColor(40, 120, 200));
        EXPECT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(image), name, L"", false, false));
        model.pictures.push_back(picture);
    }
    QString PaintDrill(const QString& name, QPageSize::PageSizeId size = QPageSize::A4,
                       QPageLayout::Orientation orientation = QPageLayout::Portrait)
    {
        // The layout the command switches to and lays out before the preview
        // (opening a study shows the study's own).
        window().SetActiveViewWidget(window().GetPanoramicViewWidget());
        QTest::qWait(50);
        return Paint(name, orientation, &MainWindow::paintRequestedPrintDrillGuide, size);
    }
    // The pages' texts with the lines' runs of blanks made one.
    static QString Simple(const QString& text) { return text.simplified(); }
    QLocale m_locale;
};

TEST_F(DrillGuidePagesTest, ABareModelPrintsTheCoverAndTheOverviewOnEveryPaper)
{
    const struct
    {
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        const char* name;
    } papers[] = {{QPageSize::A4, QPageLayout::Portrait, "a4"}, {QPageSize::Letter, QPageLayout::Landscape, "letter"}};
    const QString today = QDate::currentDate().toString(Qt::TextDate);
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.name);
        OpenStudy();
        HistoryManager::Instance().Clear();
        const QString pdf = PaintDrill(QString("bare-") + paper.name, paper.size, paper.orientation);
        // A model without implants or pictures still gets two pages, the cover and the overview.
        ASSERT_EQ(2, PageCount(pdf));
        const QString cover = Simple(PageText(pdf, 1));
        int last = -1;
        for (const QString& line : {QString("creators of"), QString("Mirova"), QString("DRILLING PROTOCOL"),
                                    QString::fromUtf8("Client name : Zo\xc3\xab Nowak"), "Creation date : " + today,
                                    QString("Client reference : ref 7"), QString("created in the Mirova software"),
                                    QString("Page 1 / 2")}) {
            // The search starts after the previous hit, so the lines have to come in this order.
            // Taking the larger value keeps the position when a line is missing and indexOf gives
            // -1; the following lines are then still checked from the right place.
            EXPECT_GT(cover.indexOf(line, last + 1), last) << line.toStdString() << "\n" << cover.toStdString();
            last = std::max(last, cover.indexOf(line, last + 1));
        }
        EXPECT_FALSE(cover.contains("%1"));
        const QString overview = Simple(PageText(pdf, 2));
        for (const QString& line : {QString::fromUtf8("Client name : Zo\xc3\xab Nowak"), QString("General overview of case"),
                                    QString("creators of"), QString("Page 2 / 2"), QString("said software")})
            EXPECT_TRUE(overview.contains(line)) << line.toStdString() << "\n" << overview.toStdString();
        // The page number centred at the foot.
        const QString words = RunTool("pdftotext", {"-f", "2", "-l", "2", "-bbox", pdf, "-"});
        const QRegularExpressionMatch size =
            QRegularExpression("page width=\"([\\d.]+)\" height=\"([\\d.]+)\"").match(words);
        const QRegularExpressionMatch first =
            QRegularExpression("xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">Page<")
                .match(words);
        // The final 2 is found as the last word before the page closes, which keeps a 2 from the
        // date or another text out of the measurement.
        const QRegularExpressionMatch end =
            QRegularExpression("xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">2</word>\\s*</page>")
                .match(words);
        ASSERT_TRUE(size.hasMatch() && first.hasMatch() && end.hasMatch()) << words.toStdString();
        const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
        // The left edge of Page and the right edge of the last number enclose the whole footer
        // text, so their mean is its centre. The lower edge is expected at 1 - 1 / 40 = 0.975 of
        // the height.
        EXPECT_NEAR(0.5, (first.captured(1).toDouble() + end.captured(1).toDouble()) / 2 / width, 0.01);
        EXPECT_NEAR(1.0 - 1.0 / 40, first.captured(2).toDouble() / height, 0.01);
        EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    }
}

TEST_F(DrillGuidePagesTest, VisibleImplantsAndPicturesGetPagesAndTheModelComesBack)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    GeometryObject* jaw = AddCube(model, 0x0);
    GeometryObject* guide = AddCube(model, 0x1F500);
    GeometryGroup* group = AddGroup(model, 3, L"Teeth");
    // These two values belong to the model as a whole. They are what the report falls back on for
    // an implant without a tool layer, here Implant C with 3.50 and 9.25.
    Vreo::Geometry::SetInsertDiameter(model, 3.5f);
    Vreo::Geometry::SetInsertHeightToStopper(model, 9.25f);
    // The tool ends beyond the body: no height to stopper.
    AddImplant(model, L"Implant A", 2.0, 10.0, true, 12.0);
    // A hidden implant must get no page and its name must not turn up on another one.
    AddImplant(model, L"Implant B", 2.0, 10.0, false, 0.0)->GetState().visible = false;
    // No tool layer: the model's insert.
    AddImplant(model, L"Implant C", 1.65, 8.0, false, 0.0);
    AddPicture(model, L"Panorama X", QSize(400, 300));
    model.parameters.selectedImplant = 1;
    // Marks Implant A, while the last implant page belongs to C. That is why the panoramic view is
    // expected to end on the whole jaw and not on the close-up.
    window().DrillGuideImplantIndices = {0};
    window().UpdateComponents();
    HistoryManager::Instance().Clear();

    const QString pdf = PaintDrill("implants");
    // Cover, overview, one page each for the visible implants A and C, and one for the picture.
    ASSERT_EQ(5, PageCount(pdf));
    // The body radii 2.0 and 1.65 print as 4.00 and 3.30, the tool radius 1.1 as 2.20. The tool of
    // A ends at 12 in a body 10 high, so the height to stopper is 0.00 and not -2.00. Empty
    // strings fill up the row of the picture page and are skipped.
    const QString expected[3][8] = {
        {"Producer : Prod Implant A", "Line : Line Implant A", "Implant : Implant A", "Implant diameter : 4.00",
         "Implant height : 10.00", "Tool diameter : 2.20", "Height to stopper : 0.00", "Page 3 / 5"},
        {"Producer : Prod Implant C", "Line : Line Implant C", "Implant : Implant C", "Implant diameter : 3.30",
         "Implant height : 8.00", "Tool diameter : 3.50", "Height to stopper : 9.25", "Page 4 / 5"},
        {"Client name", "Client reference : ref 7", "Panorama X", "creators of", "Page 5 / 5", "", "", ""}};
    for (int page = 0; page < 3; ++page) {
        const QString text = Simple(PageText(pdf, 3 + page));
        int last = -1;
        for (const QString& line : expected[page]) {
            if (line.isEmpty())
                continue;
            EXPECT_GT(text.indexOf(line, last + 1), last) << line.toStdString() << "\n" << text.toStdString();
            last = std::max(last, text.indexOf(line, last + 1));
        }
    }
    for (int page = 1; page <= 5; ++page)
        EXPECT_FALSE(PageText(pdf, page).contains("Implant B")) << page;

    // Each page's pictures: the overview's renders, the panoramic view, the picture.
    const QImage overview = Raster(pdf, 2);
    const QRect renders(0, overview.height() / 3, overview.width(), overview.height() * 2 / 5);
    EXPECT_GT(Ink(overview, renders), 50);
    EXPECT_GT(Lit(overview, renders), 50) << "the jaws lit, not dark";
    for (int page = 3; page <= 5; ++page) {
        const QImage image = Raster(pdf, page);
        // Covers the middle fifth of the height without the outer tenths at the sides, where the
        // picture is expected and the header and footer texts do not reach.
        const QRect middle(image.width() / 10, image.height() * 2 / 5, image.width() * 4 / 5, image.height() / 5);
        EXPECT_GT(Ink(image, middle), 200) << page;
        // The model lit on the view's background, the picture's blue: not a dark square.
        EXPECT_GT(Lit(image, middle), 200) << page;
    }

    // The model as it was, nothing to undo; the layout shows the last page's mode.
    EXPECT_FALSE(Vreo::Geometry::IsShowingImplantSafetyZones(model));
    EXPECT_EQ(1, model.parameters.selectedImplant);
    // The opacity of the jaw, the guide and the group has to be back at 1 after the report,
    // whatever the pages used for drawing them.
    EXPECT_FLOAT_EQ(1.0f, jaw->GetState().color.a);
    EXPECT_FLOAT_EQ(1.0f, guide->GetState().color.a);
    EXPECT_FLOAT_EQ(1.0f, group->GetState().color.a);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
    auto* panoramic = qobject_cast<Vreo::Components::PanoramicViewWidget*>(window().GetPanoramicViewWidget());
    ASSERT_NE(nullptr, panoramic);
    EXPECT_EQ(Vreo::Components::PanoramicViewWidget::kWholeJaw, panoramic->GetDisplayMode());
    EXPECT_FALSE(Vreo::Components::ViewRenderFlags::Instance().whiteBackground);
    EXPECT_FALSE(Vreo::Components::ViewRenderFlags::Instance().transparentBackground);
    EXPECT_FALSE(Vreo::Components::ViewRenderFlags::Instance().orthographicOffscreen);
}

TEST_F(DrillGuidePagesTest, EveryPictureOnItsOwnPageInOrder)
{
    // Six pictures: the third does not decode, the fifth is decoded already.
    Vreo::Geometry::Geometry& model = OpenStudy();
    AddCube(model, 0x0);
    const QColor colours[6] = {QColor(200, 40, 40), QColor(40, 160, 40), QColor(90, 90, 90),
                               QColor(40, 40, 200), QColor(200, 160, 40), QColor(160, 40, 200)};
    for (int i = 0; i < 6; ++i) {
        auto* picture = new Vreo::Images::InternalImage(-1);
        QImage image(QSize(300 + 20 * i, 200), QImage::Format_RGB32);
        image.fill(colours[i]);
        ASSERT_TRUE(picture->LoadFromImage(std::make_unique<QImage>(image), L"Picture " + std::to_wstring(i + 1),
                                           L"", false, false));
        model.pictures.push_back(picture);
    }
    // The encoded bytes are replaced by 64 equal ones, which no image reader accepts, so this
    // picture stays in the list but cannot be shown.
    model.pictures[2]->state.bytes.assign(64, uint8_t(7));
    // Asking for the image decodes the fifth picture ahead of the report, so both ways into a
    // picture page are covered: decoded during printing and already at hand.
    ASSERT_NE(nullptr, model.pictures[4]->GetImage());
    window().UpdateComponents();

    const QString pdf = PaintDrill("pictures");
    // Cover and overview plus six pictures. The one that fails to decode still has its page, and
    // it also counts in the total that the footers print.
    ASSERT_EQ(8, PageCount(pdf));
    // The page that does not decode stays empty and takes no number.
    const struct
    {
        // The physical page, the picture's index from 0 and the number printed in the footer. Up
        // to page 4 page and number agree; after the empty page 5 the number is one behind, so
        // page 6 reads Page 5 / 8.
        int page, picture, number;
    } pages[] = {{3, 0, 3}, {4, 1, 4}, {6, 3, 5}, {7, 4, 6}, {8, 5, 7}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        const QString text = Simple(PageText(pdf, p.page));
        EXPECT_TRUE(text.contains(QString("Picture %1").arg(p.picture + 1))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString("Page %1 / 8").arg(p.number))) << text.toStdString();
        const QImage image = Raster(pdf, p.page);
        ASSERT_FALSE(image.isNull());
        // The picture is centred and has one colour, so the middle of the page is enough to
        // identify it. The tolerance of 8 allows for changes through scaling and compression.
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        EXPECT_NEAR(colours[p.picture].red(), centre.red(), 8);
        EXPECT_NEAR(colours[p.picture].green(), centre.green(), 8);
        EXPECT_NEAR(colours[p.picture].blue(), centre.blue(), 8);
    }
    EXPECT_TRUE(Simple(PageText(pdf, 5)).isEmpty()) << PageText(pdf, 5).toStdString();
    const QImage empty = Raster(pdf, 5);
    EXPECT_EQ(0, Ink(empty, empty.rect()));
}

TEST_F(DrillGuidePagesTest, ToolValuesInTheLocaleAndTheMarkedImplantsClose)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
    AddCube(model, 0x0);
    // The tool starts 4 mm down a 10 mm body: 6 mm to the stopper.
    AddImplant(model, L"Implant D", 2.0, 10.0, true, 4.0);
    AddImplant(model, L"Implant E", 2.0, 10.0, true, 12.5);
    // Index 1 is the last implant printed. The panoramic view keeps the mode of the last page, so
    // it must end on the close-up.
    window().DrillGuideImplantIndices = {1};
    // Numbers have to follow the default locale, here with a decimal comma, while the labels
    // around them stay the same. TearDown sets the earlier locale again.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString pdf = PaintDrill("locale");
    ASSERT_EQ(4, PageCount(pdf));
    EXPECT_TRUE(Simple(PageText(pdf, 3)).contains("Height to stopper : 6,00"));
    EXPECT_TRUE(Simple(PageText(pdf, 3)).contains("Tool diameter : 2,20"));
    EXPECT_TRUE(Simple(PageText(pdf, 4)).contains("Height to stopper : 0,00"));
    auto* panoramic = qobject_cast<Vreo::Components::PanoramicViewWidget*>(window().GetPanoramicViewWidget());
    ASSERT_NE(nullptr, panoramic);
    EXPECT_EQ(Vreo::Components::PanoramicViewWidget::kCloseUp, panoramic->GetDisplayMode());
}

TEST_F(DrillGuidePagesTest, WithoutAPrinterOrStudyNothingIsPainted)
{
    // Covers the null printer first; PaintDrill then supplies a real one while no study is open.
    // In both cases the function has to return before a painter begins, so no PDF appears.
    window().paintRequestedPrintDrillGuide(nullptr);
    EXPECT_FALSE(QFile::exists(PaintDrill("none")));
}

} // namespace
