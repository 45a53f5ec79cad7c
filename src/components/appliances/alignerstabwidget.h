#pragma once

#include "components/widgets/tabvisibility.h"

#include <utility>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace Vreo {
namespace Geometry {
class Geometry;
}
namespace Studies {
class Study;
}
namespace Components {

class ListWidget;
class MyLabel;
class Slider;

// The "Aligners" tab: the steps of each jaw with a slider along them, the
// table of aligner rows (which upper and lower step each aligner carries)
// with a slider and two arrows, and "Accept". While the tab is shown the
// model's teeth take their aligner positions.
class AlignersTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    AlignersTabWidget(const QString& title, QWidget* parent);
    ~AlignersTabWidget() override;

    // Shows the study's current model.
    void Update(Studies::Study* study);
    // Empties the lists and the table.
    void Clear();

    ListWidget* GetUpperList() const { return m_upperList; }
    ListWidget* GetLowerList() const { return m_lowerList; }
    Slider* GetUpperSlider() const { return m_upperSlider; }
    Slider* GetLowerSlider() const { return m_lowerSlider; }
    Slider* GetRowSlider() const { return m_rowSlider; }
    QPushButton* GetPreviousButton() const { return m_previous; }
    QPushButton* GetNextButton() const { return m_next; }
    QGroupBox* GetAcceptGroup() const { return m_acceptGroup; }
    // Per table row: the upper, lower and tooth (check box, label) pairs and the row label.
    const std::vector<std::pair<QCheckBox*, QLabel*>>& GetUpperCells() const { return m_upperCells; }
    const std::vector<std::pair<QCheckBox*, QLabel*>>& GetLowerCells() const { return m_lowerCells; }
    const std::vector<std::pair<QCheckBox*, QLabel*>>& GetToothCells() const { return m_toothCells; }
    const std::vector<MyLabel*>& GetRowLabels() const { return m_rowLabels; }

    // What hiding the page does to the study; the window does it for a page
    // not made yet.
    static void HideFromStudy(Studies::Study* study);

public slots:
    void visibilityChangedSlot(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    Geometry::Geometry* Model() const;
    void RetranslateUi();
    void RefreshList(ListWidget* list, int jaw);
    void RefreshSlider(Slider* slider, int jaw);
    void RebuildTable();
    void RemoveCells();
    void ShowRow(int row);
    void SelectStep(int jaw, int row);
    void LeaveRowMode();
    void RowLabelClicked();
    void PreviousRow();
    void NextRow();

    Studies::Study* m_study = nullptr; // not owned
    QWidget* m_content = nullptr;
    QGroupBox* m_upperGroup = nullptr;
    QGroupBox* m_lowerGroup = nullptr;
    QGroupBox* m_bothGroup = nullptr;
    QGroupBox* m_acceptGroup = nullptr;
    ListWidget* m_upperList = nullptr;
    ListWidget* m_lowerList = nullptr;
    Slider* m_upperSlider = nullptr;
    Slider* m_lowerSlider = nullptr;
    Slider* m_rowSlider = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_accept = nullptr;
    QScrollArea* m_tableArea = nullptr;
    QGridLayout* m_table = nullptr;
    QLabel* m_headers[4] = {};
    // Initial and final position captions of the upper, lower and both groups.
    QLabel* m_captions[3][2] = {};
    std::vector<std::pair<QCheckBox*, QLabel*>> m_upperCells;
    std::vector<std::pair<QCheckBox*, QLabel*>> m_lowerCells;
    std::vector<std::pair<QCheckBox*, QLabel*>> m_toothCells;
    std::vector<MyLabel*> m_rowLabels;
    QScrollArea* m_scroll = nullptr;
    // The selected tooth's position index per aligner entry.
    std::vector<int> m_toothPositions;
    // Set while the table is rebuilt: showing its first row notifies the
    // model, whose update must not rebuild it again from inside.
    bool m_rebuilding = false;
};

} // namespace Components
} // namespace Vreo
