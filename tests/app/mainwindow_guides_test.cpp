// The drill and surgical guide report commands on the real window: their
// forms answered by a timer, what the window keeps, the flags written on
// the model in one undo step, and the preview that follows.

#include "app/mainwindow.h"
#include "sharedmainwindowtest.h"
#include "components/drillguidedialog.h"
#include "components/listwidget.h"
#include "components/surgicalguidedialog.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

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
    explicit Answerer(std::function<void(Form&)> step) : m_step(std::move(step))
    {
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
            if (!formSeen) {
                formSeen = true;
                m_step(*form);
            }
            return;
        }
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            previewSeen = true;
            preview->reject();
        }
    }
    std::function<void(Form&)> m_step;
    QTimer m_timer;
};

QStringList Rows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

class MainWindowGuidesTest : public SharedMainWindowTest
{
protected:
    void SetUp() override
    {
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
        window().SetStudy(new Vreo::Studies::Study(true));
        return *window().GetStudy()->GetCurrentGeometry();
    }
    static GeometryGroup* AddGroup(Vreo::Geometry::Geometry& model, int32_t id, const std::wstring& name)
    {
        auto* group = new GeometryGroup(&model);
        group->SetId(id);
        group->GetState().name = name;
        model.groups.push_back(group);
        return group;
    }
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
        EXPECT_EQ(rows, Rows(form.GetLowerJawList()));
        EXPECT_EQ(rows, Rows(form.GetBeforeTreatmentList()));
        EXPECT_EQ(rows, Rows(form.GetAfterTreatmentList()));
        EXPECT_TRUE(form.IsMaxillaChecked());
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
    EXPECT_EQ(std::vector<uint32_t>{1}, w.SurgicalGuideLowerJawIds);
    EXPECT_EQ(std::vector<uint32_t>{1}, w.SurgicalGuideAfterTreatmentIds);
    EXPECT_TRUE(w.SurgicalGuideBeforeTreatmentIds.empty());
    // Group 1 is the lower jaw; the object numbered 1 is not. The object is after treatment, group 1 not.
    EXPECT_TRUE(lower->GetState().followsIndirectMatrix);
    EXPECT_FALSE(splint->GetState().followsIndirectMatrix);
    EXPECT_TRUE(splint->GetState().afterTreatment);
    EXPECT_FALSE(lower->GetState().afterTreatment);
    EXPECT_FALSE(upper->GetState().followsIndirectMatrix);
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
    Answerer<SurgicalGuideDialog> unchanged([](SurgicalGuideDialog& form) { form.GetPrintButton()->click(); });
    Run("PrintSurgicalGuideActionTriggered");
    EXPECT_TRUE(unchanged.previewSeen);
    EXPECT_EQ(0u, HistoryManager::Instance().GetUndoCount());
}

TEST_F(MainWindowGuidesTest, TheDrillGuideFormListsImplantsAndWaitsForTheCurve)
{
    Vreo::Geometry::Geometry& model = OpenStudy();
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
}

TEST_F(MainWindowGuidesTest, WithoutAStudyNoFormOpens)
{
    Answerer<DrillGuideDialog> drill([](DrillGuideDialog& form) { form.reject(); });
    Answerer<SurgicalGuideDialog> surgical([](SurgicalGuideDialog& form) { form.reject(); });
    Run("PrintDrillGuideActionTriggered");
    Run("PrintSurgicalGuideActionTriggered");
    EXPECT_FALSE(drill.formSeen);
    EXPECT_FALSE(surgical.formSeen);
}

TEST_F(MainWindowGuidesTest, TheSurgicalReportHeaderAdvancesByItsBoxesAndLines)
{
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
    for (const auto& c : images) {
        QPainter painter(&page);
        int top = 100;
        window().SurgicalGuideReportHeader(painter, L, top, P, W, "Title", c.logo, c.icon);
        const int normal = QFontMetrics(QFont("Helvetica", 10, QFont::Normal, false), &page).height();
        const int italic = QFontMetrics(QFont("Helvetica", 10, QFont::Normal, true), &page).height();
        EXPECT_EQ(100 + 2 * (P / 10) + normal + 5 + italic + 5, top);
        EXPECT_EQ(12, painter.font().pointSize());
        EXPECT_TRUE(painter.font().bold());
    }
    // A logo twice as wide as high: W/8 wide, centred in its P/10 box.
    const int left = L + W / 20, width = W / 8, height = static_cast<int>(100 * (float(width) / 200));
    const int logoTop = 100 + (P / 10 - height) / 2;
    EXPECT_EQ(QColor(Qt::red).rgb(), page.pixel(left + 2, logoTop + 2));
    EXPECT_EQ(QColor(Qt::red).rgb(), page.pixel(left + width - 2, logoTop + height - 2));
    EXPECT_EQ(QColor(Qt::white).rgb(), page.pixel(left + 2, logoTop - 3));
    EXPECT_EQ(QColor(Qt::white).rgb(), page.pixel(left + width + 3, logoTop + 5));

    // Footers count the pages on.
    QPainter painter(&page);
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
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setFullPage(true);
        QPainter painter(&printer);
        const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
        int top = paper.height() / 20;
        int current = 3;
        window().SurgicalGuideReportHeader(painter, 0, top, paper.height() - paper.height() / 10, paper.width(),
                                           "Virtual surgery", QImage(), QImage());
        window().SurgicalGuideReportFooter(painter, 0, paper.height() - paper.height() / 10, paper.width(), current,
                                           12);
    }
    QProcess process;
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
    EXPECT_FALSE(text.contains("%1"));
}

} // namespace
