#pragma once

#include <QDialog>

class QPushButton;

namespace Vreo {
namespace Components {

// "How to add a new model?": run with exec(); the result is kOnlySTL or
// kMergeModels, anything else (the window closed) cancels.
class HowAddNewModelDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kOnlySTL = 9998;
    static constexpr int kMergeModels = 9999;

    explicit HowAddNewModelDialog(QWidget* parent = nullptr);

    QPushButton* GetOnlySTLButton() const { return m_onlySTLButton; }
    QPushButton* GetMergeModelsButton() const { return m_mergeModelsButton; }

public slots:
    void OnlySTL();
    void MergeModels();

private:
    QPushButton* m_onlySTLButton;
    QPushButton* m_mergeModelsButton;
};

} // namespace Components
} // namespace Vreo
