#pragma once

#include "components/widgets/tabvisibility.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QUrl;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Measurements {
class Analyse;
class PARIndexAnalyse;
class Symetry;
}
namespace Studies {
class Study;
}
namespace Components {

class LabelWidget;
class MeasurementEdit;
class PARIndexBuccalOcclusionWidget;
class PARIndexCenterlineWidget;
class PARIndexOverbiteWidget;
class PARIndexOverjetWidget;
class PARIndexSegmentSumWidget;
class TipDialog;
class ViewPictureWidget;

// The right-hand tab of the model analyses of the current model of a study:
// the analysis combo, one page per analysis kind and the tooth chart, whose
// fields start picking their tooth measurement when focused. It keeps no
// analysis data: Update recomputes every page from the model.
class AnalisysTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    AnalisysTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~AnalisysTabWidget() override;

    // The combo, the page, the chart fields and (unless fieldsOnly) every page.
    void Update(Studies::Study* study, bool fieldsOnly);
    void Retranslate();
    // Set while the main window moves its dock tabs: no tip is shown then.
    void SetTabsMoving(bool moving) { m_tabsMoving = moving; }
    QSize sizeHint() const override { return QSize(150, 0); }

    // For tests and the window.
    QComboBox* GetAnalysisCombo() const { return m_analysisCombo; }
    QStackedWidget* GetPageStack() const { return m_pages; }
    QWidget* GetChart() const { return m_chart; }
    QLabel* GetMeasuredNameLabel() const { return m_measuredName; }
    QPushButton* GetJuxtapositionButton() const { return m_juxtaposition; }
    TipDialog* GetTipDialog() const { return m_tip; }
    const std::vector<MeasurementEdit*>& GetMeasurementEdits() const { return m_measurementEdits; }
    // The first field of the list with the key; null for none.
    MeasurementEdit* GetMeasurementEdit(int key) const;
    QWidget* GetBoltonPage() const { return m_boltonPage; }
    QWidget* GetTonnPage() const { return m_tonnPage; }
    QWidget* GetAnterioPage() const { return m_anterioPage; }
    QWidget* GetLundstromPage() const { return m_lundstromPage; }
    QWidget* GetPontPage() const { return m_pontPage; }
    QWidget* GetPopovithPage() const { return m_popovithPage; }
    QWidget* GetKorkhausPage() const { return m_korkhausPage; }
    QWidget* GetTeethHeightsPage() const { return m_teethHeightsPage; }
    QWidget* GetSymetryPage() const { return m_symetryPage; }
    QWidget* GetPARIndexPage() const { return m_parIndexPage; }
    QWidget* GetRusianPage() const { return m_rusianPage; }
    ViewPictureWidget* GetRusianPicture() const { return m_rusianPicture; }
    QTextEdit* GetBoltonVerdict() const { return m_boltonVerdict; }
    // The PAR rows: 11 components and the sum; name and score labels.
    const std::vector<LabelWidget*>& GetPARNameLabels() const { return m_parNames; }
    const std::vector<LabelWidget*>& GetPARScoreLabels() const { return m_parScores; }
    PARIndexSegmentSumWidget* GetPARSegmentWindow() const { return m_parSegmentWindow; }
    PARIndexBuccalOcclusionWidget* GetPARBuccalWindow() const { return m_parBuccalWindow; }
    PARIndexOverjetWidget* GetPAROverjetWindow() const { return m_parOverjetWindow; }
    PARIndexOverbiteWidget* GetPAROverbiteWindow() const { return m_parOverbiteWindow; }
    PARIndexCenterlineWidget* GetPARCenterlineWindow() const { return m_parCenterlineWindow; }
    // The symmetry page's controls.
    QRadioButton* GetSymetryMaxillaButton() const { return m_symetryMaxilla; }
    QRadioButton* GetSymetryMandibleButton() const { return m_symetryMandible; }
    QPushButton* GetSymetryNewAxisButton() const { return m_symetryNewAxis; }
    QPushButton* GetSymetryAxisFromGridButton() const { return m_symetryAxisFromGrid; }
    QCheckBox* GetSymetryShowAllBox() const { return m_symetryShowAll; }
    QTabWidget* GetSymetryTabs() const { return m_symetryTabs; }
    QTableWidget* GetSymetryFreeTable() const { return m_symetryFreeTable; }
    QTableWidget* GetSymetryAnalysisTable() const { return m_symetryAnalysisTable; }
    // The highlight style of the current skin.
    static QString HighlightStyle();
    // Opens the written juxtaposition (the desktop's handler when not set).
    void SetShellOpen(std::function<bool(const QUrl&)> open) { m_shellOpen = std::move(open); }

public:
    // What showing or hiding the page does to the study; the window does it
    // for a page not made yet.
    static void ShowInStudy(Studies::Study* study, bool shown);

public slots:
    void visibilityChangedSlot(bool visible) override;
    void AnalysisIndexChangedSlot(int index);
    void CreateJuxtapositionClicked();

    void MeasurementFocusInSlot(MeasurementEdit* field);
    void MeasurementFocusOutSlot(MeasurementEdit* field);
    void MeasurementDoubleClickSlot(MeasurementEdit* field);
    void HoverLeaveInSlot(MeasurementEdit* field);
    void SetBackgroundColor(MeasurementEdit* field);
    void SetBackgroundColor(int key);
    void ClearAllMeasurementsEditsBackgroundColor();

    void BoltonPartialIndexHoverEnterInSlot(MeasurementEdit* field);
    void BoltonPartialMaxillaIndexHoverEnterInSlot(MeasurementEdit* field);
    void BoltonPartialMandibleIndexHoverEnterInSlot(MeasurementEdit* field);
    void BoltonEntireIndexHoverEnterInSlot(MeasurementEdit* field);
    void BoltonEntireMaxillaIndexHoverEnterInSlot(MeasurementEdit* field);
    void BoltonEntireMandibleIndexHoverEnterInSlot(MeasurementEdit* field);
    void TonnMaxillaMeasuredHoverEnterInSlot(MeasurementEdit* field);
    void TonnMandibleMeasuredHoverEnterInSlot(MeasurementEdit* field);
    void AnterioMaxillaSpacePCHoverEnterInSlot(MeasurementEdit* field);
    void AnterioMaxillaSpaceIHoverEnterInSlot(MeasurementEdit* field);
    void AnterioMaxillaSpaceCPHoverEnterInSlot(MeasurementEdit* field);
    void AnterioMandibleSpacePCHoverEnterInSlot(MeasurementEdit* field);
    void AnterioMandibleSpaceIHoverEnterInSlot(MeasurementEdit* field);
    void AnterioMandibleSpaceCPHoverEnterInSlot(MeasurementEdit* field);
    void AnterioMaxillaWidthPCHoverEnterInSlot(MeasurementEdit* field);
    void AnterioMaxillaWidthIHoverEnterInSlot(MeasurementEdit* field);
    void AnterioMaxillaWidthCPHoverEnterInSlot(MeasurementEdit* field);
    void AnterioMandibleWidthPCHoverEnterInSlot(MeasurementEdit* field);
    void AnterioMandibleWidthIHoverEnterInSlot(MeasurementEdit* field);
    void AnterioMandibleWidthCPHoverEnterInSlot(MeasurementEdit* field);
    void LundstromMaxillaS1HoverEnterInSlot(MeasurementEdit* field);
    void LundstromMaxillaS2HoverEnterInSlot(MeasurementEdit* field);
    void LundstromMaxillaS3HoverEnterInSlot(MeasurementEdit* field);
    void LundstromMaxillaS4HoverEnterInSlot(MeasurementEdit* field);
    void LundstromMaxillaS5HoverEnterInSlot(MeasurementEdit* field);
    void LundstromMaxillaS6HoverEnterInSlot(MeasurementEdit* field);
    void LundstromMandibleS1HoverEnterInSlot(MeasurementEdit* field);
    void LundstromMandibleS2HoverEnterInSlot(MeasurementEdit* field);
    void LundstromMandibleS3HoverEnterInSlot(MeasurementEdit* field);
    void LundstromMandibleS4HoverEnterInSlot(MeasurementEdit* field);
    void LundstromMandibleS5HoverEnterInSlot(MeasurementEdit* field);
    void LundstromMandibleS6HoverEnterInSlot(MeasurementEdit* field);
    void PontUperIncisorsSimHoverEnterInSlot(MeasurementEdit* field);
    void PontMaxillaAnterioMeasuredHoverEnterInSlot(MeasurementEdit* field);
    void PontMandibleAnterioMeasuredHoverEnterInSlot(MeasurementEdit* field);
    void PontMaxillaPosteriorMeasuredHoverEnterInSlot(MeasurementEdit* field);
    void PontMandiblePosteriorMeasuredHoverEnterInSlot(MeasurementEdit* field);
    void PopovithMaxillaRightMeasured(MeasurementEdit* field);
    void PopovithMandibleRightMeasured(MeasurementEdit* field);
    void PopovithMaxillaLeftMeasured(MeasurementEdit* field);
    void PopovithMandibleLeftMeasured(MeasurementEdit* field);
    void PopovithLowerIncisorsSum(MeasurementEdit* field);
    void KorkhausUperIncisorsSimHoverEnterInSlot(MeasurementEdit* field);
    void KorkhausMaxillaMeasuredHoverEnterInSlot(MeasurementEdit* field);
    void KorkhausMandibleMeasuredHoverEnterInSlot(MeasurementEdit* field);

    void PARIndex1ClickedSlot();
    void PARIndex2ClickedSlot();
    void PARIndex3ClickedSlot();
    void PARIndex4ClickedSlot();
    void PARIndex5ClickedSlot();
    void PARIndex6ClickedSlot();
    void PARIndex7ClickedSlot();
    void PARIndex8ClickedSlot();
    void PARIndex9ClickedSlot();
    void PARIndex10ClickedSlot();
    void PARIndex11ClickedSlot();
    void SymetryMaxillaMandibleClickedSlot(bool checked);
    void SymetryTabCurrentChangedSlot(int index);
    void SymetryShowAllStateChangedSlot(int state);
    void SymetryTableCurrentCellChangedSlot(int row, int column, int previousRow, int previousColumn);
    void SymetryNewAxisClickedSlot();
    void SymetryAxisFromGridClickedSlot();
    void PARIndexBuccalOcclusionWidgetApplyChangesSlot();
    void PARIndexCenterlineWidgetApplyChangesSlot();
    void PARIndexOverjetWidgetApplyChangesSlot();
    void PARIndexOverbiteWidgetApplyChangesSlot();

protected:
    void changeEvent(QEvent* event) override;

private:
    Geometry::Geometry* CurrentModel() const;
    // Clears all highlights, highlights the keys' fields, then the hovered one.
    void Highlight(MeasurementEdit* hovered, std::initializer_list<int> keys);
    void FillAnalysisCombo(Geometry::Geometry& model);
    void UpdateFields(Geometry::Geometry& model);

    void CreateChart();
    void RetranslateChart();
    QWidget* CreateChartField(int key, int x, int y);
    // A smaller font where a width of 10 mm or more would not fit the field.
    static void FitChartFont(QLineEdit* field);

    // Page pieces.
    MeasurementEdit* AddSumField(std::vector<QLineEdit*>& fields, QGridLayout* grid, int row, int column,
                                 void (AnalisysTabWidget::*slot)(MeasurementEdit*));
    QLineEdit* AddResultField(std::vector<QLineEdit*>& fields, QGridLayout* grid, int row, int column);
    // A fixed-size empty widget in the row (a spacer of the page grids).
    void AddSpacer(QGridLayout* grid, int row, int width, int height, int columns);
    QWidget* AddSeparator(QGridLayout* grid, int row, int columns);
    QWidget* NewPage(QGridLayout*& grid, bool sideMargins, int spacing);

    void CreatePopovithPage();
    void CreateAnterioPage();
    void CreateTonnPage();
    void CreateLundstromPage();
    void CreatePontPage();
    void CreateTeethHeightsPage();
    void CreateKorkhausPage();
    void CreateBoltonPage();
    void CreateSymetryPage();
    void CreatePARIndexPage();
    void CreateRusianPage();
    void RetranslateTonnPage();
    void RetranslateAnterioPage();
    void RetranslateLundstromPage();
    void RetranslatePontPage();
    void RetranslatePopovithPage();
    void RetranslateKorkhausPage();
    void RetranslateBoltonPage();
    void UpdateTonnPage();
    void UpdateAnterioPage();
    void UpdateLundstromPage();
    void UpdatePontPage();
    void UpdatePopovithPage();
    void UpdateKorkhausPage();
    void UpdateBoltonPage();
    void UpdateRusianPage();
    void RetranslatePARIndexPage();
    void RetranslateSymetryPage();
    void UpdateSymetryPage();
    // The current model's symmetry when the slots may act on it; null otherwise.
    Measurements::Symetry* CurrentSymetry(bool checkUpdating) const;
    void UpdatePARIndexPage();
    // A PAR row clicked (1-11): the view turned for it; rows 1-6 list their segments.
    void PARIndexRowClicked(int row);
    // Closes and deletes the five PAR windows and makes them anew.
    void CreatePARIndexWindows();
    // The PAR analysis of the current model; null without one.
    Measurements::PARIndexAnalyse* CurrentPARIndex() const;
    // The current analysis of the current model; null without one.
    Measurements::Analyse* CurrentAnalysis() const;
    // The current analysis when it is of the kind.
    template <typename Kind>
    Kind* CurrentOfKind() const
    {
        return dynamic_cast<Kind*>(CurrentAnalysis());
    }

    bool m_tabsMoving = false;
    TipDialog* m_tip = nullptr;
    QPushButton* m_juxtaposition = nullptr;
    QLabel* m_chartCaption = nullptr;
    Studies::Study* m_study = nullptr; // not owned
    std::function<bool(const QUrl&)> m_shellOpen;
    QComboBox* m_analysisCombo = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_measuredName = nullptr;
    QWidget* m_chart = nullptr;
    std::vector<MeasurementEdit*> m_measurementEdits; // not owning
    int m_resultFieldWidth = 45;
    bool m_updating = false;

    QWidget* m_popovithPage = nullptr;
    QWidget* m_anterioPage = nullptr;
    QWidget* m_tonnPage = nullptr;
    QWidget* m_lundstromPage = nullptr;
    QWidget* m_pontPage = nullptr;
    QWidget* m_teethHeightsPage = nullptr;
    QWidget* m_korkhausPage = nullptr;
    QWidget* m_boltonPage = nullptr;
    QWidget* m_symetryPage = nullptr;
    QWidget* m_parIndexPage = nullptr;
    QWidget* m_rusianPage = nullptr;

    // A label of a page and its text: the translation of text, then of suffix.
    struct PageLabel
    {
        QLabel* label;
        const char* text;
        const char* suffix;
    };
    void SetPageTexts(const std::vector<PageLabel>& labels);
    QLabel* AddPageLabel(std::vector<PageLabel>& labels, QGridLayout* grid, int row, int column, const char* text,
                         const char* suffix = nullptr, int columnSpan = 1, bool bold = false);
    std::vector<PageLabel> m_tonnLabels, m_anterioLabels, m_lundstromLabels, m_pontLabels, m_popovithLabels,
        m_korkhausLabels, m_boltonLabels;
    // Value fields of a page in the order its update fills them.
    std::vector<QLineEdit*> m_tonnFields, m_anterioFields, m_lundstromFields, m_pontFields, m_popovithFields,
        m_korkhausFields, m_boltonFields;
    QTextEdit* m_boltonVerdict = nullptr;
    std::vector<MeasurementEdit*> m_rusianFields;
    ViewPictureWidget* m_rusianPicture = nullptr;
    std::vector<LabelWidget*> m_parNames;
    std::vector<LabelWidget*> m_parScores;
    PARIndexSegmentSumWidget* m_parSegmentWindow = nullptr;
    PARIndexBuccalOcclusionWidget* m_parBuccalWindow = nullptr;
    PARIndexOverjetWidget* m_parOverjetWindow = nullptr;
    PARIndexOverbiteWidget* m_parOverbiteWindow = nullptr;
    PARIndexCenterlineWidget* m_parCenterlineWindow = nullptr;
    bool m_parBuccalRight = true; // the buccal window edits the right side
    QRadioButton* m_symetryMaxilla = nullptr;
    QPushButton* m_symetryNewAxis = nullptr;
    QRadioButton* m_symetryMandible = nullptr;
    QPushButton* m_symetryAxisFromGrid = nullptr;
    QCheckBox* m_symetryShowAll = nullptr;
    QTabWidget* m_symetryTabs = nullptr;
    QTableWidget* m_symetryFreeTable = nullptr;
    QTableWidget* m_symetryAnalysisTable = nullptr;
};

} // namespace Components
} // namespace Vreo
