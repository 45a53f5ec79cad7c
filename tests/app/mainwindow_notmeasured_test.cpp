// The Analysis tab of the sample study, whose teeth nobody measured yet, as a
// user goes through its pages: no result reads a number until the widths it
// needs are picked on the model, each "not measured" is shown whole on its
// page, and after the four upper incisors are picked exactly the results
// made from them read numbers.

#include "app/mainwindow.h"
#include "components/analysis/analisystabwidget.h"
#include "components/widgets/labelwidget.h"
#include "components/widgets/measurementedit.h"
#include "geometry/geometry.h"
#include "geometry/measurements/measurement.h"
#include "samplestudywindowtest.h"
#include "studies/study.h"
#include "tabbarclick.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include <set>
#include <vector>

using Vreo::Components::AnalisysTabWidget;
using Vreo::Components::MeasurementEdit;

namespace {

const QString kNotMeasured = QStringLiteral("not measured");

// A page of the tab and the places (in the page's order) of its fields that
// read a number once teeth 11, 12, 21 and 22 are measured.
struct Page
{
    const char* analysis;
    QWidget* (AnalisysTabWidget::*page)() const;
    std::set<size_t> fromUpperIncisors;
};

// Pont: the incisors' sum and the four expected widths; Korkhaus: the sum and
// both expected lengths. The others need more than the upper incisors.
const Page kPages[] = {
    {"Bolton", &AnalisysTabWidget::GetBoltonPage, {}},
    {"Tonn", &AnalisysTabWidget::GetTonnPage, {}},
    {"Anterio", &AnalisysTabWidget::GetAnterioPage, {}},
    {"Lundstrom", &AnalisysTabWidget::GetLundstromPage, {}},
    {"Pont", &AnalisysTabWidget::GetPontPage, {0, 2, 5, 8, 11}},
    {"Popovich", &AnalisysTabWidget::GetPopovithPage, {}},
    {"Korkhaus", &AnalisysTabWidget::GetKorkhausPage, {0, 2, 5}},
};

const int kUpperIncisors[] = {0, 1, 8, 9};

bool IsNumber(const QString& text)
{
    bool number = false;
    QLocale().toDouble(text, &number);
    return number;
}

class MainWindowNotMeasuredTest : public SampleStudyWindowTest
{
protected:
    AnalisysTabWidget* Tab() { return window().findChild<AnalisysTabWidget*>(); }

    // The analysis chosen in the tab's combo with the keys.
    void Choose(const char* analysis)
    {
        QComboBox* combo = Tab()->GetAnalysisCombo();
        const int index = combo->findText(QString::fromUtf8(analysis));
        ASSERT_GE(index, 0) << analysis;
        QApplication::setActiveWindow(&window());
        ChooseByKeys(combo, index);
        Settle();
        ASSERT_EQ(combo->currentIndex(), index) << analysis;
    }

    // Each result field of the page shown: a number where expected, else the
    // words whole inside the tab's visible width. MIROVA_PAGE_SHOTS names a
    // folder for a picture of the tab.
    void CheckPage(const Page& page, const std::set<size_t>& numbers)
    {
        SCOPED_TRACE(page.analysis);
        const QString shots = qEnvironmentVariable("MIROVA_PAGE_SHOTS");
        if (!shots.isEmpty())
            Tab()->grab().save(QStringLiteral("%1/notmeasured-%2-%3.png")
                                   .arg(shots, QString::fromLatin1(page.analysis))
                                   .arg(++m_shots));
        QWidget* shown = (Tab()->*page.page)();
        ASSERT_EQ(Tab()->GetPageStack()->currentWidget(), shown);
        const auto* scroll = Tab()->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << "the tab scrolls sideways";
        const QWidget* viewport = scroll->viewport();
        const QList<QLineEdit*> fields = shown->findChildren<QLineEdit*>();
        ASSERT_FALSE(fields.isEmpty());
        for (int i = 0; i < fields.size(); ++i) {
            const QLineEdit* field = fields[i];
            const QString text = field->text();
            SCOPED_TRACE(i);
            ASSERT_TRUE(field->isVisible());
            if (numbers.count(size_t(i)) != 0) {
                EXPECT_TRUE(IsNumber(text)) << text.toStdString();
                continue;
            }
            EXPECT_EQ(text.toStdString(), kNotMeasured.toStdString());
            EXPECT_LE(field->fontMetrics().horizontalAdvance(text) + 8, field->width()) << "the words cut";
            const int right = field->mapTo(viewport, QPoint(field->width(), 0)).x();
            EXPECT_LE(right, viewport->width()) << "the field runs past the tab's edge";
        }
    }

    // The chart's shown fields: a number for the measured keys only.
    void CheckChart(const std::set<int>& measured)
    {
        int shown = 0;
        for (MeasurementEdit* field : Tab()->GetMeasurementEdits()) {
            if (!field->isVisible() || field->parentWidget() != Tab()->GetChart())
                continue;
            ++shown;
            SCOPED_TRACE(field->GetNumber());
            EXPECT_EQ(IsNumber(field->text()), measured.count(field->GetNumber()) != 0) << field->text().toStdString();
        }
        EXPECT_GT(shown, 0);
    }

    int m_shots = 0;

    void CheckPARPage()
    {
        Choose("PAR Index");
        ASSERT_FALSE(Tab()->GetPARScoreLabels().empty());
        for (const Vreo::Components::LabelWidget* score : Tab()->GetPARScoreLabels()) {
            EXPECT_EQ(score->GetText().toStdString(), kNotMeasured.toStdString());
            EXPECT_GE(score->width(), score->TextPlace().width()) << "the words cut";
        }
    }
};

TEST_F(MainWindowNotMeasuredTest, NoResultReadsANumberUntilItsTeethArePicked)
{
    ASSERT_NO_FATAL_FAILURE(TabBarClick::ClickSideButton(window(), window().ShowTabAnalysisAction));
    ASSERT_NE(Tab(), nullptr);
    ASSERT_EQ(window().GetTabStack()->currentWidget(), Tab());

    for (const Page& page : kPages) {
        ASSERT_NO_FATAL_FAILURE(Choose(page.analysis));
        CheckPage(page, {});
        CheckChart({});
    }
    CheckPARPage();
    // The Russian analysis' fields, picked like the chart's.
    Choose(u8"\u0410\u043d\u0430\u043b\u0438\u0437 \u041c\u0413\u041c\u0421\u0423");
    int russianShown = 0;
    for (MeasurementEdit* field : Tab()->GetMeasurementEdits()) {
        if (field->isVisible()) {
            ++russianShown;
            EXPECT_FALSE(IsNumber(field->text())) << field->GetNumber() << " " << field->text().toStdString();
        }
    }
    EXPECT_GT(russianShown, 0);

    // The four upper incisors picked on the model from the Pont page's chart.
    ASSERT_NO_FATAL_FAILURE(Choose("Pont"));
    for (int key : kUpperIncisors) {
        SCOPED_TRACE(key);
        MeasurementEdit* field = Tab()->GetMeasurementEdit(key);
        ASSERT_NE(field, nullptr);
        QApplication::setActiveWindow(&window());
        QTest::mouseClick(field, Qt::LeftButton);
        Settle();
        ASSERT_EQ(window().GetStudy()->GetCurrentGeometry()->parameters.toothMeasurementKind, key);
        PickContacts(key);
        const Vreo::Measurements::Measurement* width =
            window().GetStudy()->GetCurrentGeometry()->GetToothMeasurement(key);
        ASSERT_NE(width, nullptr);
        ASSERT_TRUE(width->IsComplete());
    }
    const std::set<int> incisors(std::begin(kUpperIncisors), std::end(kUpperIncisors));
    for (const Page& page : kPages) {
        ASSERT_NO_FATAL_FAILURE(Choose(page.analysis));
        CheckPage(page, page.fromUpperIncisors);
        CheckChart(incisors);
    }
    CheckPARPage();
}

} // namespace
