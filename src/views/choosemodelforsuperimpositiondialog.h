#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace Vreo {
namespace Studies {
class Study;
}
namespace Components {

// The choice of the two models of the current study that a superimposition
// compares. Each list keeps the model index of every row, so empty entries
// of the study's model list shift no choice.
class ChooseModelForSuperimpositionDialog : public QDialog
{
    Q_OBJECT

public:
    ChooseModelForSuperimpositionDialog(Studies::Study* study, QWidget* parent = nullptr);

    // Refills the first list from the study; "Compare" is disabled.
    void FillLists(Studies::Study* study);
    int32_t GetFirstModelIndex() const { return firstModelIndex; }
    int32_t GetSecondModelIndex() const { return secondModelIndex; }
    // "Model " + letter of the index + " - " + the model's name.
    static QString RowText(int index, const std::wstring& name);

    QListWidget* GetFirstList() const { return firstList; }
    QListWidget* GetSecondList() const { return secondList; }
    QPushButton* GetCompareButton() const { return compareButton; }
    // The model index of each row.
    const std::vector<int32_t>& GetFirstRows() const { return firstRows; }
    const std::vector<int32_t>& GetSecondRows() const { return secondRows; }

public slots:
    void CompareClickedSlot();
    void CancelClickedSlot();
    void SelectOnClickFirst(int row);
    void SelectOnClickSecond(int row);

private:
    void AddRows(QListWidget* list, std::vector<int32_t>& rows, int32_t except);

    Studies::Study* study = nullptr; // not owned
    int32_t firstModelIndex = 0;
    int32_t secondModelIndex = 0;
    QLabel* firstLabel;
    QLabel* secondLabel;
    QPushButton* compareButton;
    QPushButton* cancelButton;
    QListWidget* firstList;
    QListWidget* secondList;
    std::vector<int32_t> firstRows;
    std::vector<int32_t> secondRows;
};

} // namespace Components
} // namespace Vreo
