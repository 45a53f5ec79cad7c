#pragma once

#include <QImage>
#include <QWizard>

#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace Vreo {
namespace Cephalometry {
class Cephalometry;
struct CephalometryLine;
struct CephalometryPoint;
}
namespace Components {

class CephalometryHelpPicture;
class ColorPickWidget;
class GroupButton;

// Writes a cephalometric analysis definition page by page: its name, the
// points, the lines, the functions and the help picture marks. It edits a
// working definition of its own; point and line IDs are kept equal to their
// list positions, every reference following a removal or a move.
class CephalometryWizard : public QWizard
{
    Q_OBJECT

public:
    enum PageId
    {
        kNamePage = 0,
        kPointsPage = 1,
        kLinesPage = 2,
        kFunctionsPage = 3,
        kPicturesPage = 4
    };

    CephalometryWizard(const QString& title, QWidget* parent);
    ~CephalometryWizard() override;

    // Loads the definition file into the working definition and the lists.
    void OpenDefinition(const std::wstring& path);
    // The current page's title and the Next button's state.
    void UpdatePageState();
    // Asks for the file and writes the working definition. A failed write
    // names the file and asks again; cancelling asks before discarding.
    // True when written.
    bool SaveDefinition();

    const Cephalometry::Cephalometry& GetDefinition() const { return *definition; }
    int GetNextPointId() const { return nextPointId; }

    // The widgets, for the tab and for tests.
    QLineEdit* GetNameEdit() const { return nameEdit; }
    struct PointsPage
    {
        QLineEdit* name = nullptr;
        QLineEdit* sign = nullptr;
        QLineEdit* description = nullptr;
        ColorPickWidget* color = nullptr;
        QCheckBox* project = nullptr;
        QCheckBox* middle = nullptr;
        QCheckBox* cross = nullptr;
        QCheckBox* rotate = nullptr;
        GroupButton* derivations = nullptr;
        QComboBox* firstPoint = nullptr;
        QComboBox* secondPoint = nullptr;
        QComboBox* firstLine = nullptr;
        QComboBox* secondLine = nullptr;
        QComboBox* rotationCentre = nullptr;
        QComboBox* rotatedPoint = nullptr;
        QSpinBox* angle = nullptr;
        QCheckBox* hide = nullptr;
        QPushButton* add = nullptr;
        QPushButton* save = nullptr;
        QListWidget* list = nullptr;
        QPushButton* remove = nullptr;
        QToolButton* up = nullptr;
        QToolButton* down = nullptr;
    };
    struct LinesPage
    {
        QLineEdit* name = nullptr;
        QLineEdit* sign = nullptr;
        ColorPickWidget* color = nullptr;
        QComboBox* firstPoint = nullptr;
        QComboBox* secondPoint = nullptr;
        QCheckBox* perpendicularFirst = nullptr;
        QCheckBox* perpendicularSecond = nullptr;
        QCheckBox* endFirst = nullptr;
        QCheckBox* endSecond = nullptr;
        QCheckBox* parallelX = nullptr;
        QCheckBox* parallelY = nullptr;
        QCheckBox* hide = nullptr;
        QPushButton* add = nullptr;
        QPushButton* save = nullptr;
        QListWidget* list = nullptr;
        QPushButton* remove = nullptr;
    };
    struct FunctionsPage
    {
        QComboBox* kind = nullptr;
        QLineEdit* name = nullptr;
        QLabel* signLabel = nullptr;
        QLineEdit* sign = nullptr;
        QLabel* argLabels[4] = {nullptr, nullptr, nullptr, nullptr};
        QComboBox* args[4] = {nullptr, nullptr, nullptr, nullptr};
        QLabel* valueLabel = nullptr;
        QDoubleSpinBox* value = nullptr;
        QLabel* deviationLabel = nullptr;
        QDoubleSpinBox* deviation = nullptr;
        QCheckBox* angle = nullptr;
        QPushButton* add = nullptr;
        QPushButton* save = nullptr;
        QListWidget* list = nullptr;
        QToolButton* up = nullptr;
        QToolButton* down = nullptr;
        QPushButton* remove = nullptr;
    };
    struct PicturesPage
    {
        QPushButton* showAll = nullptr;
        QPushButton* addPicture = nullptr;
        QComboBox* pictures = nullptr;
        QListWidget* list = nullptr;
        QScrollArea* scroll = nullptr;
        CephalometryHelpPicture* picture = nullptr;
        QPushButton* prev = nullptr;
        QPushButton* next = nullptr;
    };
    const PointsPage& Points() const { return points; }
    const LinesPage& Lines() const { return lines; }
    const FunctionsPage& Functions() const { return functions; }
    const PicturesPage& Pictures() const { return pictures; }
    int GetChosenRow() const { return chosenRow; }

public slots:
    void SelectPointOnClick(int row);
    void SelectLineOnClick(int row);
    void SelectFunctionOnClick(int row);
    void SelectFinalOnClick(int row);
    void FinalShowAllPointsClicked();
    void AddPointClickedSlot();
    void RemovePointClickedSlot();
    void OnNext();
    void OnBack();
    void OnFinish();
    void MovePointUpClickedSlot();
    void MovePointDownClickedSlot();
    void AddLineClickedSlot();
    void RemoveLineClickedSlot();
    void AddFunctionClickedSlot();
    void RemoveFunctionClickedSlot();
    void FunctionIDChangedSlot(int kind);
    void AddHelpPictureButtonClicked();
    void NextPointButtonClicked();
    void PrevPointButtonClicked();
    void HelpPictureChangedSlot(int index);
    void MoveFunctionUpClickedSlot();
    void MoveFunctionDownClickedSlot();
    void DoThrowChangedSlot(int state);
    void SavePointClickedSlot();
    void SaveLineClickedSlot();
    void SaveFunctionClickedSlot();
    void PararelToFirstChangedSlot(int state);
    void PararelToSecondChangedSlot(int state);
    void MidPointChangedSlot(int state);
    void CrosLineChangedSlot(int state);
    void ButtonChanged(QAbstractButton* button);
    void DoRotateChangedSlot(int state);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    void BuildNamePage(QWizardPage* page);
    void BuildPointsPage(QWizardPage* page);
    void BuildLinesPage(QWizardPage* page);
    void BuildFunctionsPage(QWizardPage* page);
    void BuildPicturesPage(QWizardPage* page);

    // ---- Points ----
    // A box: its prompt, then Name + "[ " + Sign + " ]" of every point or line.
    void FillPointBox(QComboBox* box, const QString& prompt) const;
    void FillLineBox(QComboBox* box, const QString& prompt) const;
    void ShowDerivation(int kind);
    void HideArgumentBoxes();
    // Reads the editor into a point; false (after its message) on a failed check.
    bool ReadPointEditor(bool replaceSpaces, int skip, Cephalometry::CephalometryPoint& point);
    void PointsAddMode();
    void ShowPointInEditor(int row);
    void SetPointsNext();
    // Point n moves to newOfOld[n] (-1 removed); every reference follows.
    void RenumberPoints(const std::vector<int>& newOfOld);
    void RenumberLines(const std::vector<int>& newOfOld);
    void RefreshPointRows();

    // ---- Lines ----
    void FillLinePointBoxes();
    void FillPointsLineBox();
    bool ReadLineEditor(int skip, bool checkDuplicate, int& kind, QString& name, QString& sign);
    void LinesAddMode();
    // The editor's line with the ID; false when a point box names no point.
    bool EditorLine(int32_t id, int kind, const QString& name, const QString& sign,
                    Cephalometry::CephalometryLine& line) const;
    QString LineEntry(const QString& name, const QString& sign) const;

    // ---- Functions ----
    void PrepareFunctionsPage(bool fromLines);
    void FunctionsEmptyEditor();
    void ShowFunctionInEditor(int row);
    bool ReadFunctionEditor(bool saving, int skip, QString& name, QString& sign, float& expected, float& deviation);

    // ---- Help pictures ----
    void PreparePicturesPage();
    void StoreMark();
    void ShowMark(int row);
    // The k-th point placed by hand; null for none.
    Cephalometry::CephalometryPoint* HandPlaced(int row);
    std::vector<int> HandPlacedIndices() const;

    std::unique_ptr<Cephalometry::Cephalometry> definition;
    std::vector<QImage> helpPictures;
    bool fillingPictures = false;
    int nextPointId = 0;
    int helpPagePoint = 0;
    int chosenRow = -1;
    bool refreshed = false; // UpdatePageState has run

    QLineEdit* nameEdit = nullptr;
    PointsPage points;
    LinesPage lines;
    FunctionsPage functions;
    PicturesPage pictures;
};

} // namespace Components
} // namespace Vreo
