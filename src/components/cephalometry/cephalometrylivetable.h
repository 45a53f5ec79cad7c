#pragma once

#include <QDialog>
#include <QModelIndex>

#include <functional>
#include <vector>

class QStandardItemModel;
class QTableView;
class QTextEdit;

namespace Vreo {
namespace Cephalometry {
class Cephalometry;
}
namespace Components {

// A window above the main window with the values of one cephalometry: a row
// per function with its value, norm and a star rating of the deviation, and
// the diagnosis text. A click on a row toggles that function's highlight.
class CephalometryLiveTable : public QDialog
{
    Q_OBJECT

public:
    CephalometryLiveTable(Cephalometry::Cephalometry* cephalometry, QWidget* parent);
    ~CephalometryLiveTable() override;

    // Rows are not rebuilt.
    void SetCephalometry(Cephalometry::Cephalometry* cephalometry);
    // When set, the cephalometry is looked up through it at each use (null:
    // none shown), so that a removed one is never read.
    void SetSource(std::function<Cephalometry::Cephalometry*()> source);
    Cephalometry::Cephalometry* GetCephalometry() const;
    // Every row and the diagnosis from the cephalometry.
    void Update();

    QTableView* GetView() const { return view; }
    QStandardItemModel* GetModel() const { return model; }
    QTextEdit* GetDiagnosis() const { return diagnosis; }

    // The stars for a value against its norm; empty for a zero deviation.
    static QString Stars(float value, float expected, float deviation);

public slots:
    void OnResultTableClicked(const QModelIndex& index);
    void OnDiagnosisTextEditEdited();

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The columns of the cells (row x 7 + column) sized to their contents.
    void ResizeColumns(const std::vector<int>& changedCells);

    Cephalometry::Cephalometry* cephalometry; // not owned
    std::function<Cephalometry::Cephalometry*()> source;
    QTableView* view;
    QStandardItemModel* model;
    QTextEdit* diagnosis;
    // The width each cell asks for, as the view measures it; empty until
    // the first sizing and after a change of font or style.
    std::vector<int> cellWidths;
};

} // namespace Components
} // namespace Vreo
