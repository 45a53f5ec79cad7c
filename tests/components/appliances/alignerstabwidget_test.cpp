// The aligners tab on a study: the step lists, the aligner rows it makes,
// choosing a row, the gingiva following the row's teeth, and activating the tab.
#include "components/appliances/alignerstabwidget.h"
#include "components/widgets/listwidget.h"
#include "components/widgets/mylabel.h"
#include "components/widgets/slider.h"
#include "geometry/brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/objects/geometryobject.h"
#include "history/historymanager.h"
#include "studies/study.h"
#include "support/waits.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using Vreo::Components::AlignersTabWidget;
using Vreo::History::HistoryManager;

namespace {

using Rows = std::vector<std::pair<uint32_t, uint32_t>>;

// Drives the aligners tab with a small study and checks that lists, table, sliders and model
// agree. An update reads the step names from the model, pairs them into rows if there are none,
// and builds the cells; choosing a row then writes its steps per jaw back to the model. The
// helpers turn the table's cells into string lists, so a whole column can be compared at once.
// Each test makes its own study and updates the tab before it uses the rows, because these exist
// only after an update.
QStringList Texts(const std::vector<std::pair<QCheckBox*, QLabel*>>& cells)
{
    QStringList texts;
    for (const auto& cell : cells)
        texts << cell.second->text();
    return texts;
}

// A cell counts as highlighted when its label has an object name. The result joins text and name,
// as in "3=CurrentAlignerStepSide", so it shows both which cell is marked and how.
QStringList Highlighted(const std::vector<std::pair<QCheckBox*, QLabel*>>& cells)
{
    QStringList names;
    for (const auto& cell : cells) {
        if (!cell.second->objectName().isEmpty())
            names << cell.second->text() + QLatin1Char('=') + cell.second->objectName();
    }
    return names;
}

} // namespace

// Qt Test runs each private slot as a test, except init, which it calls before each of them.
// MakeStudy is a plain private method and so is not run by itself.
class AlignersTabWidgetTest : public QObject
{
    Q_OBJECT

private:
    // A study with one model of 5 upper and 3 lower steps and no rows.
    void MakeStudy(Vreo::Studies::Study& study)
    {
        study.AddGeometry(study.NewGeometry(false, false));
        study.SelectGeometry(0);
        Vreo::Geometry::Geometry* model = study.GetCurrentGeometry();
        // A failed check returns from this helper only; the calling test goes on.
        QVERIFY(model != nullptr);
        // The keys start at 10 and 20, away from the list positions, so a mix-up of step number
        // and position cannot pass unnoticed.
        for (int i = 0; i < 5; ++i)
            model->setup.alignerStepNames[0][10 + i] = L"U" + std::to_wstring(i);
        for (int i = 0; i < 3; ++i)
            model->setup.alignerStepNames[1][20 + i] = L"L" + std::to_wstring(i);
    }

private slots:
    // Empties the process-wide history before each test, so the undo counts do not depend on which
    // tests ran earlier.
    void init() { HistoryManager::Instance().Clear(); }

    void fiveUpperAndThreeLowerStepsMakeFiveRowsAsOneUndoStep()
    {
        Vreo::Studies::Study study(true);
        MakeStudy(study);
        Vreo::Geometry::Geometry* model = study.GetCurrentGeometry();
        // Made after the study, so it is destroyed first and never points to a dead one.
        AlignersTabWidget tab(QStringLiteral("Aligners"), nullptr);
        QVERIFY(tab.GetAcceptGroup()->isHidden());
        // Cleared by hand after the steps were added, so the modified state found below can come
        // only from the update.
        const_cast<Vreo::Studies::StudyResultFlags&>(study.GetResultFlags()).modified = false;
        tab.Update(&study);
        QCOMPARE(tab.GetUpperList()->count(), 5);
        QCOMPARE(tab.GetLowerList()->count(), 3);
        QCOMPARE(tab.GetUpperList()->item(2)->text(), QStringLiteral("U2"));
        // The item carries the step's key from the model: position 2 holds key 12.
        QCOMPARE(tab.GetUpperList()->item(2)->data(Qt::UserRole).toInt(), 12);
        // Sliders count positions from 0, so five steps end at 4 and three at 2.
        QCOMPARE(tab.GetUpperSlider()->maximum(), 4);
        QCOMPARE(tab.GetLowerSlider()->maximum(), 2);
        // There are as many rows as the longer jaw has steps. The shorter jaw stays on its last
        // one: rows 3 and 4 pair the upper steps 3 and 4 with the lower step 2 again.
        QCOMPARE(model->setup.alignerRowPairs, (Rows{{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}}));
        QCOMPARE(Texts(tab.GetUpperCells()),
                 (QStringList{"Start", "1", "2", "3", "4"}));
        // A repeated lower step is shown blank, not as a second "2"; position 0 reads "Start".
        QCOMPARE(Texts(tab.GetLowerCells()), (QStringList{"Start", "1", "2", "  ", "  "}));
        QCOMPARE(tab.GetRowLabels().size(), size_t(5));
        QCOMPARE(tab.GetRowLabels()[0]->text(), QStringLiteral(" "));
        QCOMPARE(tab.GetRowLabels()[4]->text(), QStringLiteral("4"));
        QVERIFY(tab.GetRowSlider()->isEnabled());
        QCOMPARE(tab.GetRowSlider()->maximum(), 4);
        // The tab begins at row 0, so there is nothing before it.
        QVERIFY(!tab.GetPreviousButton()->isEnabled());
        QVERIFY(tab.GetNextButton()->isEnabled());
        // The rows made are one undo step and the study is changed.
        QCOMPARE(HistoryManager::Instance().GetUndoCount(), size_t(1));
        QVERIFY(study.IsModified());
        // A second update with the rows in place makes nothing new.
        tab.Update(&study);
        QCOMPARE(HistoryManager::Instance().GetUndoCount(), size_t(1));
        QCOMPARE(tab.GetRowLabels().size(), size_t(5));
        // Takes back the row pairs only; the step names were written to the model directly, so
        // they are not part of the step.
        HistoryManager::Instance().Undo();
        QVERIFY(model->setup.alignerRowPairs.empty());
        HistoryManager::Instance().Redo();
        QCOMPARE(model->setup.alignerRowPairs.size(), size_t(5));
    }

    void aSelectedToothWithoutStepsLeavesTheTableAsItIs()
    {
        Vreo::Studies::Study study(true);
        MakeStudy(study);
        Vreo::Geometry::Geometry* model = study.GetCurrentGeometry();
        auto* tooth = new Vreo::Geometry::GeometryObject(model, false);
        // The type code has to be set before the selection below, which finds the tooth by it.
        tooth->SetTypeCode(Vreo::Geometry::Geometry::GetObjectTypeOfTooth(0));
        model->objects.push_back(tooth);
        model->SetCurrentObjectId(tooth->GetTypeCode(), true, nullptr);
        QCOMPARE(model->GetSelectedGeometryObject(), tooth);
        // The condition under test: the tooth is selected but has no step positions.
        QVERIFY(tooth->GetAlignerStepMatrices().empty());
        AlignersTabWidget tab(QStringLiteral("Aligners"), nullptr);
        tab.Update(&study);
        QCOMPARE(tab.GetRowLabels().size(), size_t(5));
        // The tooth column still gets one blank cell per row, so it stays as long as the two jaw
        // columns.
        QCOMPARE(Texts(tab.GetToothCells()), (QStringList{"  ", "  ", "  ", "  ", "  "}));
        // Its empty tooth column matches the tooth: the next update keeps the
        // table (each rebuild shows a row, and that notifies the model again).
        const QPointer<Vreo::Components::MyLabel> first(tab.GetRowLabels().front());
        tab.Update(&study);
        QVERIFY2(!first.isNull(), "the table was made anew");
    }

    void choosingARowSetsTheJawStepsAndHighlightsTheirCells()
    {
        Vreo::Studies::Study study(true);
        MakeStudy(study);
        Vreo::Geometry::Geometry* model = study.GetCurrentGeometry();
        AlignersTabWidget tab(QStringLiteral("Aligners"), nullptr);
        tab.Update(&study);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab, TestSupport::kWindowWaitMs));
        // Row 3 pairs upper step 3 with lower step 2, which is why the two sliders and lists end
        // at different positions.
        QTest::mouseClick(tab.GetRowLabels()[3], Qt::LeftButton);
        QCOMPARE(tab.GetRowSlider()->value(), 3);
        QCOMPARE(tab.GetUpperSlider()->value(), 3);
        QCOMPARE(tab.GetLowerSlider()->value(), 2);
        QCOMPARE(tab.GetUpperList()->currentRow(), 3);
        QCOMPARE(tab.GetLowerList()->currentRow(), 2);
        QCOMPARE(model->setup.currentAlignerStep, 3);
        QCOMPARE(model->setup.currentStepPerJaw[0], 3);
        QCOMPARE(model->setup.currentStepPerJaw[1], 2);
        QCOMPARE(Highlighted(tab.GetUpperCells()), QStringList{"3=CurrentAlignerStepSide"});
        // Row 3's own lower cell is blank because its step repeats, so the mark goes to the cell
        // with the text "2", one row higher.
        QCOMPARE(Highlighted(tab.GetLowerCells()), QStringList{"2=CurrentAlignerStepSide"});
        QCOMPARE(tab.GetRowLabels()[3]->objectName(), QStringLiteral("CurrentAlignerStepMiddle"));
        QVERIFY(tab.GetPreviousButton()->isEnabled() && tab.GetNextButton()->isEnabled());

        // The arrows walk the rows; at the end ">" is off.
        QTest::mouseClick(tab.GetNextButton(), Qt::LeftButton);
        QCOMPARE(tab.GetRowSlider()->value(), 4);
        QVERIFY(!tab.GetNextButton()->isEnabled());
        // The mark is taken off the old row again; otherwise two rows would look chosen.
        QCOMPARE(tab.GetRowLabels()[3]->objectName(), QString());

        // Dragging a jaw slider leaves the row mode.
        emit tab.GetUpperSlider()->sliderMoved(1);
        // -1 means that no row is chosen: one jaw was moved alone, so the steps need not match any
        // pair.
        QCOMPARE(model->setup.currentAlignerStep, -1);
        QCOMPARE(model->setup.currentStepPerJaw[0], 1);

        // Row 0's blank label chooses nothing; the slider still reaches it.
        QTest::mouseClick(tab.GetRowLabels()[0], Qt::LeftButton);
        QCOMPARE(model->setup.currentAlignerStep, -1);
        tab.GetRowSlider()->setValue(0);
        QCOMPARE(model->setup.currentAlignerStep, 0);
        // Row 0 is the start position, and none of its jaw cells is marked even though the row is
        // current.
        QVERIFY(Highlighted(tab.GetUpperCells()).isEmpty());
        QVERIFY(!tab.GetPreviousButton()->isEnabled());
    }

    // With the soft tissue simulated, each row ">" and the slider show puts
    // the upper gingiva where the row's step puts the tooth, not the row
    // before: tooth 11 (rest point at the origin) moves 1 mm along x a step.
    void theGingivaFollowsTheTeethToEachRowShown()
    {
        Vreo::Studies::Study study(true);
        MakeStudy(study);
        Vreo::Geometry::Geometry* model = study.GetCurrentGeometry();
        // A precondition: the gingiva follows the teeth only with this switch on, and the test
        // relies on the model's default.
        QVERIFY(model->parameters.jawObjectsFromTeeth);
        auto* tooth = new Vreo::Geometry::GeometryObject(model, false);
        tooth->SetTypeCode(Vreo::Geometry::Geometry::GetObjectTypeOfTooth(0));
        model->objects.push_back(tooth);
        // A bare subscript has an effect only where it inserts a missing entry, as a map's does;
        // the lookup below needs the record to be there.
        model->brackets[Vreo::Geometry::Geometry::GetToothNumberIndex(tooth->GetTypeCode())];
        Vreo::Brackets::Bracket* record = model->GetBracketOfType(tooth->GetTypeCode());
        QVERIFY(record != nullptr);
        const Vreo::Math::Point points[] = {{0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
        for (int i = 0; i < 4; ++i)
            record->settings.referenceEntries[i].point = points[i];
        record->settings.derivedPoints[0].point = Vreo::Math::Point(0.0f, 0.0f, 1.0f);
        // Set by hand, as the axis points above are written directly into the record.
        record->settings.axisReady = true;
        QVERIFY(record->IsAxisReady());
        // The matrices are keyed by position 0 to 4, not by the keys 10 to 14 of the step names.
        // Step 3 moves the tooth 3 mm.
        for (int step = 0; step < 5; ++step) {
            Vreo::Math::Matrix m;
            m.Translate(float(step), 0.0f, 0.0f);
            tooth->GetAlignerStepMatrixMap()[step] = m;
        }
        auto* gingiva = new Vreo::Geometry::GeometryObject(model, false);
        gingiva->SetTypeCode(0x0700);
        // One vertex is enough to read the movement; the second call runs only if the first
        // succeeds.
        QVERIFY(gingiva->CreateVertices(1) && gingiva->CreateFaces(1));
        gingiva->vertices[0].position = Vreo::Math::Point();
        model->objects.push_back(gingiva);

        AlignersTabWidget tab(QStringLiteral("Aligners"), nullptr);
        // Makes the row pairs first, so there are rows to show when the next call activates the
        // tab.
        tab.Update(&study);
        tab.visibilityChangedSlot(true);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab, TestSupport::kWindowWaitMs));
        QCOMPARE(model->setup.alignerRowPairs, (Rows{{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}}));
        // Starts at 1 because the tab stands on row 0; four clicks reach the last row.
        for (int row = 1; row <= 4; ++row) {
            QTest::mouseClick(tab.GetNextButton(), Qt::LeftButton);
            QCOMPARE(tab.GetRowSlider()->value(), row);
            // The origin put through the tooth's transform gives its shift, so this confirms the
            // tooth has moved before the gingiva is compared with it.
            QCOMPARE(Vreo::Math::Point().Transform(tooth->GetTransform()).x, float(row));
            // Reads the vertex's offset, not its position. The tolerance of 1e-4 allows for float
            // rounding but is far below the 1 mm between rows.
            QVERIFY2(std::abs(gingiva->vertices[0].offset.x - float(row)) < 1e-4f,
                     qPrintable(QStringLiteral("row %1: the gingiva is %2 mm along").arg(row).arg(gingiva->vertices[0].offset.x)));
        }
        // The slider dragged back to the start.
        tab.GetRowSlider()->setValue(0);
        QCOMPARE(model->setup.currentAlignerStep, 0);
        QVERIFY2(std::abs(gingiva->vertices[0].offset.x) < 1e-4f,
                 qPrintable(QStringLiteral("row 0: the gingiva is %1 mm along").arg(gingiva->vertices[0].offset.x)));
        tab.visibilityChangedSlot(false);
    }

    void activatingTurnsTheAlignerViewOnAndTheStageToZeroWithoutUndo()
    {
        Vreo::Studies::Study study(true);
        MakeStudy(study);
        Vreo::Geometry::Geometry* model = study.GetCurrentGeometry();
        AlignersTabWidget tab(QStringLiteral("Aligners"), nullptr);
        tab.Update(&study);
        // A stage other than 0, so that the reset on activation can be seen.
        model->SetSetupStage(700, false);
        // Counted after the update has made its rows, which is a step of its own; activation must
        // add none to it.
        const size_t steps = HistoryManager::Instance().GetUndoCount();
        // The row is chosen while the tab is not active yet; activating must keep row 2 and not go
        // back to the start.
        tab.GetRowSlider()->setValue(2);
        tab.visibilityChangedSlot(true);
        QVERIFY(model->setup.alignerMode);
        QCOMPARE(model->GetSetupStage(), 0);
        QCOMPARE(model->setup.currentAlignerStep, 2);
        QCOMPARE(model->setup.currentStepPerJaw[0], 2);
        QCOMPARE(HistoryManager::Instance().GetUndoCount(), steps);
        tab.visibilityChangedSlot(false);
        QVERIFY(!model->setup.alignerMode);
        // Empties the lists and the table and turns the arrow off, as no rows are left to walk
        // through.
        tab.Clear();
        QCOMPARE(tab.GetUpperList()->count(), 0);
        QVERIFY(tab.GetRowLabels().empty());
        QVERIFY(!tab.GetNextButton()->isEnabled());
    }
};

// Supplies the main function with a Qt application, which widgets need before they can be created.
// The include after it brings in the meta-object code, needed because the class is declared in a
// source file and not in a header.
QTEST_MAIN(AlignersTabWidgetTest)
#include "alignerstabwidget_test.moc"
